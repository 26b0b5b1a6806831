#pragma once
// The eight save slots that the save and load dialogs show: their files,
// their labels and the layout both dialogs share.
#include <string>
#include <vector>

class cIQVPlatformWindow;
class cQVPictureSpot;
class cQVTextWindowSpot;

enum { kSaveSlotCount = 8 };

// "game00.crv" to "game07.crv".
std::string SaveSlotFileName(int slot);

// Eight labels, slot 0 first: "Empty Slot" for a file that does not open;
// the file's FNAM record up to its first zero byte, cut at 255 bytes like a
// typed label; otherwise "size %d" with the length of the file's first
// record. At most 1000 records are skipped looking for FNAM.
void FillSaveSlotList(std::vector<std::string>& labels);

// The layout of both slot dialogs: the panel, the title centred over it in
// blue, and slot i's field.
cQVPictureSpot* MakeSlotDialogBackground();
cQVTextWindowSpot* MakeSlotDialogTitle(cIQVPlatformWindow& window, const char* title);
void GetSaveSlotRect(int slot, int* rect);

extern const int kSlotDialogRect[4];
extern const int kSlotConfirmPosition[2];
extern const int kSlotCancelPosition[2];
