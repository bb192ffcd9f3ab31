#pragma once

namespace base {

// Hands the pages of freed heap memory back to the system, in every thread's arena. The
// allocator keeps what a burst of work freed (start-up's temporaries, a long output's rows before
// they were compacted), so without this an idle process stays at its high-water mark. Safe on
// any thread; it takes each arena's lock in turn, for a few milliseconds at most.
void return_free_heap_pages();

// Has every thread allocate from the one main arena of the heap. The allocator otherwise gives
// threads that allocate at the same time arenas of their own, up to eight per processor, and each
// keeps the pages its thread freed between the blocks still in use: start-up's work on the
// pool's threads left megabytes split so, which no trim can hand back. The per-thread caches
// still take most small blocks without the arena's lock. Call it first in main, before any
// thread starts.
void share_one_heap_arena();

}  // namespace base
