#pragma once

namespace base {

// Hands the pages of freed heap memory back to the system, in every thread's arena. The
// allocator keeps what a burst of work freed (start-up's temporaries, a long output's rows before
// they were compacted), so without this an idle process stays at its high-water mark. Safe on
// any thread; it takes each arena's lock in turn, for a few milliseconds at most.
void return_free_heap_pages();

}  // namespace base
