// Replaces every form of the global operator new and delete with malloc and
// free that keep a running count of the bytes held and of their peak.

#include "Heap_Count.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The forms of operator new go through Allocate or Allocate_Aligned, and the forms of delete
// through Release. Both sides measure a block with malloc_usable_size, so freeing it takes off
// what allocating it added. The forms must stay replaced together, or Release would subtract
// blocks that were never counted. Direct calls of malloc are not seen.
std::atomic<std::size_t> current_bytes{0};
std::atomic<std::size_t> peak_bytes{0};

void Count_In(void* p) {
    const std::size_t size = malloc_usable_size(p);
    // fetch_add returns the value before the addition, hence the second + size.
    const std::size_t now = current_bytes.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t peak = peak_bytes.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, and the test is repeated. With now = 500 and peak read as
    // 400, another thread storing 600 ends the loop without lowering the peak.
    while (now > peak && !peak_bytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

void* Allocate(std::size_t size) {
    // operator new must return a non-null pointer even for size 0, where malloc may return null.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    Count_In(p);
    return p;
}

// For 100 bytes aligned to 64, (100 + 63) / 64 * 64 asks for 128.
void* Allocate_Aligned(std::size_t size, std::align_val_t align) {
    const std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = ((size == 0 ? 1 : size) + a - 1) / a * a;
    void* p = std::aligned_alloc(a, rounded);
    if (p == nullptr) throw std::bad_alloc();
    Count_In(p);
    return p;
}

void Release(void* p) noexcept {
    if (p == nullptr) return;
    // The size must be read before free, while the block is still valid.
    current_bytes.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

namespace heap_count {

std::size_t Current() { return current_bytes.load(std::memory_order_relaxed); }
std::size_t Peak() { return peak_bytes.load(std::memory_order_relaxed); }
// The peak is exact only if no other thread allocates between this load and store.
void Reset_Peak() { peak_bytes.store(Current(), std::memory_order_relaxed); }

}  // namespace heap_count

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the program, so failure becomes null
    // here.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return Allocate_Aligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return Allocate_Aligned(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return Allocate_Aligned(size, align);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return Allocate_Aligned(size, align);
    } catch (...) {
        return nullptr;
    }
}

// Size and alignment arguments can be ignored below: free also takes blocks from aligned_alloc.
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Release(p); }
