#pragma once
// The symbolic names of DirectX 6 result codes, so that a failure message
// says "DDERR_SURFACELOST" rather than a number. Filled once at start-up.

// Inserts the names; a code already named keeps its first name.
void FillResultCodeNames();

// The name of the code, or null for a code not in the table (a printf-style
// message then shows "(null)"). The text lives as long as the table.
const char* ResultCodeName(long code);
