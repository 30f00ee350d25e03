#pragma once

// A growable array that keeps its first Inline elements in place and goes to
// the heap only beyond them, so that the usual small contents never allocate.
// For trivially copyable elements; clear() keeps whatever room it has.

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

template <class T, std::size_t Inline>
class Small_Buffer {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    Small_Buffer() = default;
    Small_Buffer(const Small_Buffer&) = delete;
    Small_Buffer& operator=(const Small_Buffer&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    T& back() { return data()[size_ - 1]; }

    void clear() { size_ = 0; }
    void pop_back() { --size_; }
    void push_back(const T& value) {
        resize(size_ + 1);
        back() = value;
    }
    // New elements are left as they are (uninitialized on first use).
    void resize(std::size_t n) {
        if (n > Inline && n > heap_.size()) {
            std::vector<T> bigger(n < 2 * heap_.size() ? 2 * heap_.size() : n);
            std::memcpy(bigger.data(), data(), size_ * sizeof(T));
            heap_.swap(bigger);
            data_ = heap_.data();
        }
        size_ = n;
    }
    void assign(const T* values, std::size_t n) {
        resize(n);
        if (n != 0) std::memcpy(data(), values, n * sizeof(T));
    }

private:
    T inline_[Inline];
    std::vector<T> heap_;  // all the elements once they outgrow inline_
    T* data_ = inline_;
    std::size_t size_ = 0;
};
