// The recycling allocator behind `CellExtra`.
#include <new>

#include "app/terminal/model/grid/cell.h"

namespace vorn::terminal {
namespace {

// Freed blocks of one thread, kept for that thread's next allocations. A block freed on
// another thread than the one that made it is plain heap memory there, so no locking is needed.
class FreeList {
 public:
  // Enough for the marks of a few screens of heavily combined text.
  static constexpr size_t kMaxKept = 4096;

  ~FreeList() {
    while (void* block = take()) ::operator delete(block);
    closed_ = true;
  }

  void* take() {
    Node* node = head_;
    if (node == nullptr) return nullptr;
    head_ = node->next;
    --size_;
    return node;
  }
  // False when the block must go back to the heap: the list is full or the thread is ending.
  bool keep(void* block) {
    if (closed_ || size_ == kMaxKept) return false;
    head_ = new (block) Node{head_};
    ++size_;
    return true;
  }

 private:
  struct Node {
    Node* next;
  };
  static_assert(sizeof(Node) <= sizeof(CellExtra));

  Node* head_ = nullptr;
  size_t size_ = 0;
  bool closed_ = false;
};

thread_local FreeList free_list;

}  // namespace

void* CellExtra::operator new(size_t size) {
  if (void* block = free_list.take()) return block;
  return ::operator new(size);
}

void CellExtra::operator delete(void* block, size_t) {
  if (!free_list.keep(block)) ::operator delete(block);
}

}  // namespace vorn::terminal
