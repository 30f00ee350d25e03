#pragma once

#include <cstdint>

// Milliseconds of a monotonic clock, the stand-in for GetTickCount.
std::uint32_t Tick_Count();

// Microseconds of the same clock, for finer timing shown beside it.
std::int64_t Tick_Microseconds();
