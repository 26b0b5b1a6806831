#pragma once

class cIQVApplication;

// Sets the display record from the option "screen" (width, height), keeping
// 640 x 480 when a value is missing or is no sane display size.
void ApplyScreenOption(const cIQVApplication& application);
