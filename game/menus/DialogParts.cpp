/*
 * Shared helpers for the game's menus and dialogs: the standard green button, the click sound, and
 * the release of spots a release left pressed.
 */
#include "game/menus/DialogParts.h"

#include "framework/gui/QVButtonSpot.h"
#include "framework/gui/QVHotSpot.h"
#include "game/model/GameSounds.h"
#include "platform/IQVDigitalSound.h"

cQVButtonSpot* MakeDialogButton(int x, int y, const char* imageFile, const char* label, int id)
{
    cQVButtonSpot* button = new cQVButtonSpot(x, y, imageFile, label, id, kDialogKey);
    button->SetColors(nDialogColour::kGreen, nDialogColour::kDarkGreen, nDialogColour::kBlack);
    return button;
}

void PlayClickSound()
{
    // The slot stays null until the sounds are loaded, and the click is silent until then.
    if (cIQVDigitalSound* click = gGameSounds[kSoundClick])
        click->Play();
}

void ReleasePressedSpots(const tHotSpotList& spots, int x, int y)
{
    for (cQVHotSpot* spot : spots) {
        // Each spot still pressed is handed the release point.
        if (spot->IsPressed())
            spot->OnMouseUp(x, y);
    }
}
