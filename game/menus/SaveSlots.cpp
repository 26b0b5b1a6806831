/*
 * Holds the panel, the title and the slot rectangles that the slot dialogs share. The title is
 * centred on x 319 by measuring it in the dialog's window.
 */
#include "game/menus/SaveSlots.h"

#include "framework/gui/QVPictureSpot.h"
#include "framework/gui/QVTextWindowSpot.h"
#include "game/menus/DialogParts.h"
#include "platform/IQVPlatformWindow.h"

const int kSlotDialogRect[4] = {154, 60, 486, 420};
const int kSlotConfirmPosition[2] = {344, 383};
const int kSlotCancelPosition[2] = {194, 383};

namespace {

const int kTitleCentre = 319;
const int kTitleTop = 62;
const int kTitleBottom = 80;

} // namespace

cQVPictureSpot* MakeSlotDialogBackground()
{
    return new cQVPictureSpot(kSlotDialogRect[0], kSlotDialogRect[1], "bmp\\loadsave.bmp", kDialogKey);
}

cQVTextWindowSpot* MakeSlotDialogTitle(cIQVPlatformWindow& window, const char* title)
{
    const int width = window.GetTextWidth(title);
    // A title 90 wide spans 274 to 364.
    const int left = kTitleCentre - width / 2;
    const int rect[4] = {left, kTitleTop, left + width, kTitleBottom};
    return new cQVTextWindowSpot(rect, title, nDialogColour::kBlue, 0);
}

void GetSaveSlotRect(int slot, int* rect)
{
    rect[0] = 174;
    // Slots are 20 tall and 36 apart. Slot 0 spans y 105 to 125, and slot 7 spans 357 to 377, just
    // above the buttons at 383.
    rect[1] = 105 + 36 * slot;
    rect[2] = 444;
    rect[3] = 125 + 36 * slot;
}
