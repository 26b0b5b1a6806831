#include "drivers/opengl/QVOpenGLDisplay.h"

#include "platform/core/QVDisplayFormat.h"

// Completes the driver's display record for 32-bit pixels, then sets the display pixel masks and
// the packed-colour byte shifts.
void SetOpenGLDisplayFormat()
{
    DisplayRecord& record = *GetDriverDisplayRecord();
    record.pitch = record.width * 4;
    // These are integer halves: a width of 641 gives centreX 320.
    record.centreX = record.width / 2;
    record.centreY = record.height / 2;
    record.bitsPerPixel = 32;
    SetPixelMasks(0x7C00, 0x03E0, 0x001F);
    SetPackedShifts(0, 8, 16, 24);
    SetBitsPerPixel(32);
}
