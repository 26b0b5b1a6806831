#pragma once
// Counts the calls of the global operator new while counting is on; the test
// executable replaces operator new to do so.

void StartCountingAllocations();
// Stops counting and returns the number of allocations since the start.
long StopCountingAllocations();
