#include "base/free_heap_pages.h"

#include <malloc.h>

namespace base {

void return_free_heap_pages() { malloc_trim(0); }

}  // namespace base
