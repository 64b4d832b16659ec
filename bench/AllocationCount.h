// Counts the heap allocations of the program that includes it, so that a bench can show what a pass of the chain
// takes from the heap. It replaces the global operator new, so exactly one source file of a program includes it.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {

inline std::size_t allocations = 0; // calls of operator new so far, on any thread

// The heap allocations that run() makes, per call, over calls runs after one call that is not counted.
template <class Run> double AllocationsPerCall(Run&& run, int calls = 10) {
    run();
    const std::size_t before = allocations;
    for (int i = 0; i < calls; ++i)
        run();
    return static_cast<double>(allocations - before) / calls;
}

} // namespace bench

void* operator new(std::size_t bytes) {
    ++bench::allocations;
    if (void* p = std::malloc(bytes ? bytes : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t bytes) {
    return operator new(bytes);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
