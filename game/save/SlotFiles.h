#pragma once
// The eight save slots' files and the labels the save and load dialogs show
// for them.
#include <string>
#include <vector>

enum { kSaveSlotCount = 8 };

// "game00.crv" to "game07.crv".
std::string SaveSlotFileName(int slot);

// Eight labels, slot 0 first: "Empty Slot" for a file that does not open;
// the file's FNAM record up to its first zero byte, cut at 255 bytes like a
// typed label; otherwise "size %d" with the length of the file's first
// record. At most 1000 records are skipped looking for FNAM.
void FillSaveSlotList(std::vector<std::string>& labels);
