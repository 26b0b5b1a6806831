#include "drivers/opengl/QVOpenGLDisplay.h"

#include "platform/core/QVDisplayFormat.h"

void SetOpenGLDisplayFormat()
{
    DisplayRecord& record = *GetDriverDisplayRecord();
    record.pitch = record.width * 4;
    record.centreX = record.width / 2;
    record.centreY = record.height / 2;
    record.bitsPerPixel = 32;
    SetPixelMasks(0x7C00, 0x03E0, 0x001F);
    sPixelLayout& layout = GetPixelLayout();
    layout.packedRedShift = 0;
    layout.packedGreenShift = 8;
    layout.packedBlueShift = 16;
    layout.packedAlphaShift = 24;
    SetBitsPerPixel(32);
}
