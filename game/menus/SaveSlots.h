#pragma once
// The layout that the save and load dialogs share over the eight slots
// (whose files and labels are game/save/SlotFiles.h's).
class cIQVPlatformWindow;
class cQVPictureSpot;
class cQVTextWindowSpot;

// The layout of both slot dialogs: the panel, the title centred over it in
// blue, and slot i's field.
cQVPictureSpot* MakeSlotDialogBackground();
cQVTextWindowSpot* MakeSlotDialogTitle(cIQVPlatformWindow& window, const char* title);
void GetSaveSlotRect(int slot, int* rect);

extern const int kSlotDialogRect[4];
extern const int kSlotConfirmPosition[2];
extern const int kSlotCancelPosition[2];
