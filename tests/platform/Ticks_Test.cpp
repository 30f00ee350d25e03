#include <gtest/gtest.h>

#include <thread>

#include "platform/Ticks.h"

TEST(Ticks, MillisecondsAndMicrosecondsAdvanceTogether) {
    const std::int64_t us0 = Tick_Microseconds();
    const std::uint32_t ms0 = Tick_Count();
    // Until the microsecond clock has moved on by 20 ms, however long that takes.
    while (Tick_Microseconds() - us0 < 20000) std::this_thread::yield();
    const std::uint32_t ms1 = Tick_Count();
    const std::int64_t us1 = Tick_Microseconds();
    const std::uint32_t ms_elapsed = ms1 - ms0;  // right across a wrap as well
    EXPECT_GE(ms_elapsed, 19u);
    EXPECT_GE(us1 - us0, 20000);
    EXPECT_LE(static_cast<std::int64_t>(ms_elapsed), (us1 - us0) / 1000 + 1);
}
