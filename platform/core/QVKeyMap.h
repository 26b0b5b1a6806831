#pragma once
// The driver-wide table that turns Windows virtual keys into the framework's
// key codes (PC keyboard set-1 scan codes, Escape 1). Keys it does not list
// map to 0.

enum { kVirtualKeyCount = 256 };

extern int gKeyMap[kVirtualKeyCount];

// Clears the table and fills in every listed key; each driver calls it once
// when its window is created.
void BuildKeyMap();

// The key code of a virtual key; only the low 8 bits of the key count.
int KeyCodeOf(unsigned virtualKey);
