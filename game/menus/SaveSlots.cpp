#include "game/menus/SaveSlots.h"

#include <cstdio>

#include "framework/gui/QVPictureSpot.h"
#include "framework/gui/QVTextWindowSpot.h"
#include "game/menus/DialogParts.h"
#include "game/save/ChunkFile.h"
#include "platform/IQVPlatformWindow.h"

const int kSlotDialogRect[4] = {154, 60, 486, 420};
const int kSlotConfirmPosition[2] = {344, 383};
const int kSlotCancelPosition[2] = {194, 383};

namespace {

const u32 kLabelTag = ChunkTag("FNAM");
const int kMostSkipped = 1000;
const std::string::size_type kLongestLabel = 255;
const int kTitleCentre = 319;
const int kTitleTop = 62;
const int kTitleBottom = 80;

std::string SizeLabel(u32 length)
{
    char text[32];
    std::snprintf(text, sizeof text, "size %d", static_cast<int>(length));
    return text;
}

// The chunk file keeps every record within the file, so the label's buffer
// is as large as the file at most.
std::string ReadSlotLabel(cChunkFile& file)
{
    std::string label = SizeLabel(file.CurrentChunkLength());
    for (int skipped = 0; skipped < kMostSkipped; ++skipped) {
        if (file.CurrentChunkLength() == 0 || file.CurrentChunkId() == kLabelTag)
            break;
        file.SkipChunk();
    }
    const u32 length = file.CurrentChunkLength();
    if (length == 0 || file.CurrentChunkId() != kLabelTag)
        return label;
    std::vector<char> data(static_cast<std::size_t>(length) + 1, '\0');
    if (!file.ReadChunkData(data.data()))
        return label;
    return std::string(data.data()).substr(0, kLongestLabel);
}

} // namespace

std::string SaveSlotFileName(int slot)
{
    char name[32];
    std::snprintf(name, sizeof name, "game%02d.crv", slot);
    return name;
}

void FillSaveSlotList(std::vector<std::string>& labels)
{
    labels.assign(kSaveSlotCount, std::string());
    cChunkFileHandle file;
    for (int slot = 0; slot < kSaveSlotCount; ++slot) {
        if (!file->OpenRead(SaveSlotFileName(slot).c_str())) {
            labels[slot] = "Empty Slot";
            continue;
        }
        labels[slot] = ReadSlotLabel(*file);
        file->Close();
    }
}

cQVPictureSpot* MakeSlotDialogBackground()
{
    return new cQVPictureSpot(kSlotDialogRect[0], kSlotDialogRect[1], "bmp\\loadsave.bmp", kDialogKey);
}

cQVTextWindowSpot* MakeSlotDialogTitle(cIQVPlatformWindow& window, const char* title)
{
    const int width = window.GetTextWidth(title);
    const int left = kTitleCentre - width / 2;
    const int rect[4] = {left, kTitleTop, left + width, kTitleBottom};
    return new cQVTextWindowSpot(rect, title, nDialogColour::kBlue, 0);
}

void GetSaveSlotRect(int slot, int* rect)
{
    rect[0] = 174;
    rect[1] = 105 + 36 * slot;
    rect[2] = 444;
    rect[3] = 125 + 36 * slot;
}
