#pragma once
// What every menu and dialog of the game shares: the colours of its texts,
// its three-frame buttons, the click of a press, and the end of every press
// at a release.
#include "framework/gui/QVCommandInterpreter.h"
#include "platform/QVTypes.h"

class cQVButtonSpot;

namespace nDialogColour {
const u32 kGreen = 0xFF00FF00;
const u32 kDarkGreen = 0xFF008000;
const u32 kBlack = 0xFF000000;
const u32 kRed = 0xFFFF0000;
const u32 kDarkRed = 0xFF800000;
const u32 kBlue = 0xFF0000FF;
} // namespace nDialogColour

// Black is transparent in every dialog image but the main menu's.
const u32 kDialogKey = 0;

// A button keyed on black with green labels, dark green while pressed and
// black when checked or disabled.
cQVButtonSpot* MakeDialogButton(int x, int y, const char* imageFile, const char* label, int id);

// The click every dialog plays on a press; silent until the game's sounds
// are loaded.
void PlayClickSound();

// Releases, without reporting them, the spots that a release left pressed:
// the walk hands a release to the first spot under it that reports an id,
// and a button pressed elsewhere would stay pressed and take the next click
// wherever it lands.
void ReleasePressedSpots(const tHotSpotList& spots, int x, int y);
