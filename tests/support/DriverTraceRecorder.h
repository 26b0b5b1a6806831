#pragma once
// Native platform tests link this as the driver's trace hook and read what
// the shared driver code traced.
#include <string>
#include <vector>

std::vector<std::string>& RecordedDriverTraces();
