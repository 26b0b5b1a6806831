/*
 * Builds each slot's file name and the label shown for it, reading each existing file only as far
 * as its FNAM record.
 */
#include "game/save/SlotFiles.h"

#include <cstdio>

#include "game/save/ChunkFile.h"
#include "game/save/SaveFormat.h"

namespace {

const int kMostSkipped = 1000;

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
    // The fallback is taken from the first record before any skipping, so it names that record's
    // length.
    std::string label = SizeLabel(file.CurrentChunkLength());
    for (int skipped = 0; skipped < kMostSkipped; ++skipped) {
        if (file.CurrentChunkLength() == 0 || file.CurrentChunkId() == kLabelTag)
            break;
        file.SkipChunk();
    }
    const u32 length = file.CurrentChunkLength();
    if (length == 0 || file.CurrentChunkId() != kLabelTag)
        return label;
    // One extra zero byte ends the text when the data holds none; a zero inside the data ends it
    // earlier.
    std::vector<char> data(static_cast<std::size_t>(length) + 1, '\0');
    if (!file.ReadChunkData(data.data()))
        return label;
    return std::string(data.data()).substr(0, kLongestSavedText);
}

} // namespace

std::string SaveSlotFileName(int slot)
{
    char name[32];
    // Slot 3 gives "game03.crv".
    std::snprintf(name, sizeof name, "game%02d.crv", slot);
    return name;
}

void FillSaveSlotList(std::vector<std::string>& labels)
{
    labels.assign(kSaveSlotCount, std::string());
    // One handle serves every slot, reopened and closed for each file.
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
