#include "base/free_heap_pages.h"

#include <malloc.h>

namespace base {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitizerHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitizerHeap = true;
#else
constexpr bool kSanitizerHeap = false;
#endif
#else
constexpr bool kSanitizerHeap = false;
#endif

}  // namespace

void return_free_heap_pages() {
  // Under AddressSanitizer the heap is the sanitizer's own and the C library's allocator was
  // never set up: its trim then sets it up unlocked, and two first calls at once crash in it.
  if constexpr (!kSanitizerHeap) malloc_trim(0);
}

void share_one_heap_arena() {
  if constexpr (!kSanitizerHeap) mallopt(M_ARENA_MAX, 1);
}

}  // namespace base
