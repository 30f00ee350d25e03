// Func_Value runs in every integration step: for a formula of ordinary length
// it must not touch the heap. Counting every allocation of this test program
// makes any new std::string or buffer on that path show up at once.

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "Formula_Test_Support.h"
#include "formula/Func_Value.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Replacements of the global allocation functions; GCC takes the free() in
// them for a mismatch with its own operator new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Allocation_Test = Both_Separators;
RUN_WITH_BOTH_SEPARATORS(Allocation_Test);

TEST_P(Allocation_Test, FuncValueOfOrdinaryFormulasAllocatesNothing) {
    const std::string formulas[] = {
        "2 * x - 3 * y",
        "sin(x)*y + x^2",
        "exp(-x)*cos(3*x) + y/(1+x*x) - sqrt(abs(y))",
        "$FF*x + 1#5E-3*y - PI*e",
        "x*y*x*y*x*y*x*y*x*y*x*y*x*y*x*y",
    };
    for (const std::string& text : formulas) {
        const std::string formula = With_Separator(text);
        double x = 0.1;
        double y = -1.0 / 3;
        Extended sum = 0;
        const long before = allocations.load();
        for (int i = 0; i < 100; ++i) {
            sum = sum + Func_Value(formula, x, y);
            x += 0.0123456789;
            y *= -1.000123;
        }
        EXPECT_EQ(allocations.load() - before, 0) << formula;
        EXPECT_NE(sum, 0) << formula;
    }
}

}  // namespace
