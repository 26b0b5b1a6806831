#pragma once
// The program's copy of the driver's display format: 20 integers that tell
// the display's size and how the driver packs colours for its rasterizer.
// Program code builds packed colours only through MakeColor and takes them
// apart only through the accessors, never by fixed bit positions.
#include <vector>

#include "platform/QVDisplayRecord.h"
#include "platform/QVTypes.h"

void UnpackDisplayFormat(const int* format);
std::vector<int> PackDisplayFormat();
DisplayRecord* GetDisplayRecord();

u32 MakeColor(unsigned r, unsigned g, unsigned b, unsigned a);
u32 GetRed(u32 colour);
u32 GetGreen(u32 colour);
u32 GetBlue(u32 colour);
u32 GetAlpha(u32 colour);
