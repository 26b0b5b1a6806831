#pragma once
// The few plain types that cross between the program and the drivers.
#include <cstdint>

typedef std::uint32_t u32;
