#pragma once
// Where the tests click: the centres of the dialogs' buttons and slots.

namespace nPlace {
const int kX = 300;
const int kMainNewGame = 114, kMainLoad = 176, kMainScores = 238, kMainQuit = 300;
const int kEscNewGame = 111, kEscLoad = 165, kEscSave = 219, kEscScores = 273, kEscReturn = 327, kEscQuit = 381;
const int kBoxRightX = 420, kBoxSecondX = 320, kBoxY = 300;
const int kNewGameOkX = 370, kNewGameCancelX = 270, kNewGameButtonY = 334;
const int kDifficultyX = 256;
const int kSlotConfirmX = 390, kSlotCancelX = 240, kSlotButtonY = 399;
const int kScoresOkX = 420, kScoresCreditsX = 310, kScoresY = 402;
const int kEndOkX = 320, kEndOkY = 348;
// On a slot dialog's panel, off every slot and button.
const int kPanelX = 160, kPanelY = 70;

inline int SlotY(int slot)
{
    return 115 + 36 * slot;
}

inline int DifficultyY(int level)
{
    return 244 + 24 * (level - 100);
}
} // namespace nPlace

const char kEscapeKey = 27;
const char kEnterKey = 13;
