// Memory for the one large document, straight from the system: it comes zero-filled, and a page is mapped in only
// when the program first touches it, so tables that a session never uses cost nothing.
#pragma once

#include <cstddef>

// bytes of zero-filled memory, page aligned; throws std::bad_alloc when the system has none.
void* AllocateZeroPages(std::size_t bytes);
// Gives back memory from AllocateZeroPages; bytes as allocated.
void FreeZeroPages(void* memory, std::size_t bytes);
// Sets bytes of memory from AllocateZeroPages to zero. Whole pages go back to the system and come again zero-filled
// when next touched, so clearing a table that was never used costs nothing.
void ZeroFill(void* memory, std::size_t bytes);
