/*
 * Builds the message box's panel, its buttons and a two-layer text, and breaks that text into
 * lines. The constructor adds buttons from right to left in the order of kButtons, and only those
 * whose flag is set. It then fills a black layer and a green layer with the same lines, which
 * BreakMessageLines measures in the box's own window. A press clicks before the base box handles
 * it, and every mouse-up also releases the box's pressed spots.
 */
#include "game/menus/GameMessageBox.h"

#include <algorithm>

#include "framework/app/QVUtility.h"
#include "framework/gui/QVButtonSpot.h"
#include "framework/gui/QVPictureSpot.h"
#include "framework/gui/QVTextWindowSpot.h"
#include "game/menus/DialogParts.h"
#include "platform/IQVPlatformWindow.h"

namespace {

// A line, as measured by the window's GetTextWidth, must stay below this width unless it holds a
// single word.
const int kLineLimit = 288;
const int kBoxRect[4] = {160, 120, 480, 320};
// The shadow sits one pixel right of and below the text rectangle. It is added first, so the green
// text is drawn on top of it.
const int kShadowRect[4] = {181, 141, 448, 304};
const int kTextRect[4] = {180, 140, 448, 304};
const int kFirstButtonX = 380;
const int kButtonStep = 100;
const int kButtonY = 284;

struct sButton
{
    int flag;
    const char* label;
};
// Both the placement order and the ids come from this table: the first flag that is set gets the
// rightmost place.
const sButton kButtons[] = {
    {cGameMessageBox::kOk, "Ok"},
    {cGameMessageBox::kCancel, "Cancel"},
    {cGameMessageBox::kYes, "Yes"},
    {cGameMessageBox::kNo, "No"},
};

} // namespace

cGameMessageBox::cGameMessageBox(cQVCommandInterpreter* parent, const char* text, int flags)
    : cQVMessageBoxModal(parent)
{
    std::copy(kBoxRect, kBoxRect + 4, m_rect);
    AddSpot(new cQVPictureSpot(kBoxRect[0], kBoxRect[1], "bmp\\msgbox.bmp", kDialogKey));
    int made = 0;
    for (const sButton& button : kButtons) {
        if (flags & button.flag)
            AddSpot(MakeDialogButton(kFirstButtonX - kButtonStep * made++, kButtonY, "bmp\\dlgbutt.bmp",
                                     button.label, button.flag));
    }
    cQVTextWindowSpot* shadow = new cQVTextWindowSpot(kShadowRect, nullptr, nDialogColour::kBlack, 0);
    AddSpot(shadow);
    cQVTextWindowSpot* lines = new cQVTextWindowSpot(kTextRect, nullptr, nDialogColour::kGreen, 0);
    AddSpot(lines);
    // A null text becomes an empty one. m_window must already be set by the base by this point,
    // because the lines are measured in it.
    for (const std::string& line : BreakMessageLines(text ? text : "", *m_window)) {
        shadow->AddLine(line);
        lines->AddLine(line);
    }
}

void cGameMessageBox::OnMouseUp(int x, int y, unsigned buttons)
{
    cQVMessageBoxModal::OnMouseUp(x, y, buttons);
    ReleasePressedSpots(m_ownSpots, x, y);
}

void cGameMessageBox::OnSpotPressed(int id)
{
    PlayClickSound();
    cQVMessageBoxModal::OnSpotPressed(id);
}

std::vector<std::string> BreakMessageLines(const std::string& text, cIQVPlatformWindow& window)
{
    std::vector<std::string> words;
    Tokenize(text, words, " ");
    auto width = [&window](const std::string& s) { return window.GetTextWidth(s.c_str()); };
    // The blank is measured once and added to every join test, even when the line is still empty.
    const int blank = width(" ");

    std::vector<std::string> lines;
    std::size_t next = 0;
    while (next < words.size()) {
        // A line opens with the next word whole, however wide; a word led by
        // a newline opens an empty line instead and ends it below.
        std::string line;
        if (words[next][0] != '\n') {
            line = words[next++];
            // A first word at or over the limit is pushed alone, and the next word opens a new
            // line.
            if (width(line) >= kLineLimit) {
                lines.push_back(line);
                continue;
            }
        }
        while (next < words.size()) {
            std::string& word = words[next];
            // Each leading newline ends the current line and is stripped. Tracing the words "A"
            // and "\n\nB" gives the lines "A", "" and "B".
            if (word[0] == '\n') {
                lines.push_back(line);
                line.clear();
                word.erase(0, 1);
                if (word.empty())
                    ++next;
                continue;
            }
            // The three widths are added separately rather than measuring the joined string.
            if (width(line) + blank + width(word) >= kLineLimit)
                break;
            if (!line.empty())
                line += ' ';
            line += word;
            ++next;
        }
        // The line is pushed here when the words run out or the next word does not fit.
        lines.push_back(line);
    }
    return lines;
}
