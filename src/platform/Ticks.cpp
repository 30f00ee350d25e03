#include "platform/Ticks.h"

#include <chrono>

// The low 32 bits of the milliseconds, so the count wraps as a tick counter does;
// differences of two counts stay right across the wrap.
std::uint32_t Tick_Count() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

std::int64_t Tick_Microseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}
