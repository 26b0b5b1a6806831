#pragma once
// The driver's one description of its display: the display record, how
// colours sit in display pixels, and how they sit in the packed 32-bit
// colours that cross the platform interfaces. The program gets a copy as 20
// integers through the factory's GetDisplayFormat.
#include "platform/QVDisplayRecord.h"
#include "platform/QVTypes.h"

struct sPixelLayout
{
    // Display pixels: low bits of an 8-bit channel dropped, then shifted.
    int redLoss, redShift;
    int greenLoss, greenShift;
    int blueLoss, blueShift;
    int redMask, greenMask, blueMask;
    // Packed colours: where each 8-bit channel sits.
    int packedBlueShift, packedRedShift, packedGreenShift, packedAlphaShift;
};

// The driver's own record and packed colours are named apart from the
// program's GetDisplayRecord and MakeColor, which answer from the program's
// copy of the format: one test program may link both.
sPixelLayout& GetPixelLayout();
DisplayRecord* GetDriverDisplayRecord();
int GetBitsPerPixel();
void SetBitsPerPixel(int bits);

// Sets width and height and completes the record for a 16-bit display:
// pitch width x 2, centre at half the size.
void SetDisplaySize(int width, int height);

// Learns loss, shift and mask of each channel from the display's masks.
void SetPixelMasks(u32 redMask, u32 greenMask, u32 blueMask);
// Where each 8-bit channel sits in the packed colours the driver takes.
void SetPackedShifts(int red, int green, int blue, int alpha);

// A display pixel from 8-bit channels; alpha is not used.
int PackColor(int r, int g, int b, int a);
u32 MakeDriverColor(int r, int g, int b, int a);

// Writes the 20 integers of the display format.
void PackDisplayFormat(int* out);
