/*
 * An edit field keeps its text as typed, within a length limit. Draw drops leading characters
 * until the tail fits inside the rectangle and then draws it, adding a caret when the field is
 * active.
 */
#include "framework/gui/QVEditSpot.h"

#include "platform/IQVPlatformWindow.h"

namespace {

const int kMargin = 2;
// Only this much of a longer text is ever considered for showing.
const std::string::size_type kMaxShownLength = 511;
const int kBackspace = 8;
const int kFirstPrintable = 32;
const int kLastPrintable = 126;

} // namespace

cQVEditSpot::cQVEditSpot(const int* rectangle, int id) : cQVHotSpot(rectangle, id)
{
}

void cQVEditSpot::OnChar(int character)
{
    const int code = character & 0xFF;
    if (code == kBackspace) {
        if (!m_text.empty())
            m_text.erase(m_text.size() - 1);
    } else if (code >= kFirstPrintable && code <= kLastPrintable && m_text.size() < kMaxTypedLength) {
        m_text += static_cast<char>(code);
    }
}

void cQVEditSpot::SetText(const std::string& text)
{
    m_text = text;
}

std::string& cQVEditSpot::GetText()
{
    return m_text;
}

void cQVEditSpot::SetColors(const u32& active, const u32& inactive)
{
    m_activeColour = active;
    m_inactiveColour = inactive;
}

// Drops leading characters one at a time until the tail fits with room for
// two caret widths, or nothing is left.
void cQVEditSpot::Draw(cIQVPlatformWindow* window)
{
    const std::string shown = m_text.substr(0, kMaxShownLength);
    const int room = m_rect[2] - m_rect[0];
    // Space for two caret characters is kept free beside the text.
    const int bar = window->GetTextWidth("||");
    std::string::size_type start = 0;
    int width = window->GetTextWidth(shown.c_str());
    // Example: room 100, bar 6 and text 120 wide drop characters from the front until the tail is
    // at most 94 wide.
    while (!shown.empty() && bar + width > room && start < shown.size()) {
        ++start;
        width = window->GetTextWidth(shown.c_str() + start);
    }
    const int x = m_rect[0] + kMargin;
    const int y = m_rect[1] + kMargin;
    if (!m_active) {
        window->DrawText(x, y, shown.c_str() + start, &m_inactiveColour, true);
        return;
    }
    window->DrawText(x, y, shown.c_str() + start, &m_activeColour, true);
    // The caret sits right after the shown tail, at its measured width.
    window->DrawText(x + width, y, "|", &m_activeColour, true);
}
