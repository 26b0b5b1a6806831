/*
 * Keeps a list of text lines and draws them in one colour, one line-height apart, starting a small
 * margin inside the rectangle's top-left corner.
 */
#include "framework/gui/QVTextWindowSpot.h"

#include "platform/IQVPlatformWindow.h"

namespace {

const int kMargin = 2;

} // namespace

cQVTextWindowSpot::cQVTextWindowSpot(const int* rectangle, const char* text, const u32& colour, int id)
    : cQVHotSpot(rectangle, id), m_colour(colour)
{
    if (text)
        m_lines.push_back(text);
}

void cQVTextWindowSpot::Draw(cIQVPlatformWindow* window)
{
    // The line height is measured from sample text on each draw and is the same for every line.
    const int lineHeight = window->GetTextHeight("Test Text");
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // Example: top 50 and a line height of 12 put the third line at 50 + 2 + 24 = 76.
        window->DrawText(m_rect[0] + kMargin, m_rect[1] + kMargin + static_cast<int>(i) * lineHeight,
                         m_lines[i].c_str(), &m_colour, true);
    }
}

void cQVTextWindowSpot::AddLine(const std::string& line)
{
    m_lines.push_back(line);
}

// A null text is no line, as in the constructor.
void cQVTextWindowSpot::AddLine(const char* line)
{
    if (line)
        m_lines.push_back(line);
}

void cQVTextWindowSpot::Clear()
{
    // Removes all lines; the rectangle and colour are kept.
    m_lines.clear();
}

void cQVTextWindowSpot::SetColor(const u32& colour)
{
    m_colour = colour;
}
