// Zero-filled memory from anonymous mappings.
#include "platform/ZeroPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <new>

void* AllocateZeroPages(std::size_t bytes) {
    // An anonymous private mapping is handed out zero-filled, and its pages are supplied only when
    // first touched.
    void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    return memory;
}

void FreeZeroPages(void* memory, std::size_t bytes) {
    // Null is accepted and does nothing.
    if (memory)
        ::munmap(memory, bytes);
}

void ZeroFill(void* memory, std::size_t bytes) {
    const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(memory), end = begin + bytes;
    // first rounds begin up and last rounds end down to a page boundary. With 4096-byte pages,
    // begin 4096 and bytes 10000: end is 14096, first is 4096 and last is 12288. madvise drops
    // 8192 bytes, and memset clears 0 head bytes and 1808 tail bytes.
    const std::uintptr_t first = (begin + page - 1) / page * page, last = end / page * page;
    // With no whole page inside the range, or when madvise refuses, every byte is cleared by
    // memset instead.
    if (first >= last || ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) != 0) {
        std::memset(memory, 0, bytes);
        return;
    }
    std::memset(memory, 0, first - begin);
    std::memset(reinterpret_cast<void*>(last), 0, end - last);
}
