#pragma once

// Runs a piece of work on a thread of its own with a stack of a chosen size
// and waits for it to end. The tests of deep formulas read them on a small
// stack, so that a reader whose stack grows with the nesting fails there (a
// crash), and not only beyond the 8 MB of a Linux main thread.
//
// POSIX threads on Linux. On Windows the thread is made by CreateThread with
// the size as its reserve: winpthreads would pass the size on as the first
// commit, and the stack would still grow to the program's default reserve.

#include <cstddef>
#include <exception>
#include <functional>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace test_support {

// 256 KB: a quarter of the 1 MB that Windows gives a thread by default.
inline constexpr std::size_t Small_Stack_Bytes = 256 * 1024;

namespace small_stack_detail {
struct Job {
    const std::function<void()>* work;
    std::exception_ptr error;
};

inline void Run(Job& job) {
    try {
        (*job.work)();
    } catch (...) {
        job.error = std::current_exception();
    }
}
}  // namespace small_stack_detail

// Runs work on a new thread whose stack holds stack_bytes and returns when the
// thread has ended; an exception that work throws is thrown again here.
inline void Run_On_Stack(std::size_t stack_bytes, const std::function<void()>& work) {
    using small_stack_detail::Job;
    Job job{&work, nullptr};
#ifdef _WIN32
    const auto start = [](void* p) -> DWORD {
        small_stack_detail::Run(*static_cast<Job*>(p));
        return 0;
    };
    HANDLE thread =
        CreateThread(nullptr, stack_bytes, start, &job, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (thread == nullptr) throw std::runtime_error("CreateThread failed");
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
#else
    const auto start = [](void* p) -> void* {
        small_stack_detail::Run(*static_cast<Job*>(p));
        return nullptr;
    };
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) throw std::runtime_error("pthread_attr_init failed");
    pthread_t thread;
    int failed = pthread_attr_setstacksize(&attributes, stack_bytes);
    if (failed == 0) failed = pthread_create(&thread, &attributes, start, &job);
    pthread_attr_destroy(&attributes);
    if (failed != 0) throw std::runtime_error("no thread with that stack");
    pthread_join(thread, nullptr);
#endif
    if (job.error) std::rethrow_exception(job.error);
}

}  // namespace test_support
