#pragma once
// fxplex's Glide start-up, apart from the operating-system window: board
// query and selection, the resolution, the context on the window, and the
// Glide state every frame starts from.
#include <cstdint>

// The resolution that a display width asks for: 800 x 600 for 800, else
// 640 x 480. Sets the display size.
int ChooseGlideResolution(int requestedWidth);
// Steps before the window exists; throws "Glide Error - could not find
// Voodoo card" without a board, and "Glide Error - could not query Voodoo
// hardware" when the hardware query fails.
void FindGlideBoard();
// Opens Glide on the window, asking for one depth buffer; throws "Failed to
// initialize glide device". Then the 5-6-5 display layout, the back buffer
// layout.
void OpenGlide(std::uintptr_t window, int resolution);
// The state every frame starts from: no culling, W-buffer, texture times
// vertex colour, bilinear, wrapping.
void SetGlideStartState();
