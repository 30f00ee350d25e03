#pragma once

// Heap bytes held by the whole benchmark program, counted by its own global
// operator new and delete (Heap_Count.cpp). Sizes are the allocator's usable
// sizes, so a count is what the blocks really take, not what was asked for.

#include <cstddef>

namespace heap_count {

std::size_t Current();  // bytes held now
std::size_t Peak();     // the most held since the last Reset_Peak
void Reset_Peak();      // peak := current

}  // namespace heap_count
