#pragma once
// The driver-side display a test converts pictures to: 5-6-5 at 16 bits, or
// 32-bit packed colours with red at 16 and alpha at 24.
void Use565Display();
void Use32BitDisplay();
