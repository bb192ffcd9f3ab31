#pragma once

#include <utility>

#include "base/fatal.h"

namespace vuvodo {

// A single-threaded cell with a run-time borrow check: any number of shared borrows or one
// exclusive borrow at a time. A conflicting borrow is a broken invariant and stops the program.
template <typename T>
class RefCell {
 public:
  template <typename... Args>
  explicit RefCell(Args&&... args) : value_(std::forward<Args>(args)...) {}

  RefCell(const RefCell&) = delete;
  RefCell& operator=(const RefCell&) = delete;

  class Ref {
   public:
    explicit Ref(RefCell* cell) : cell_(cell) { ++cell_->borrows_; }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref() { --cell_->borrows_; }
    const T& operator*() const { return cell_->value_; }
    const T* operator->() const { return &cell_->value_; }

   private:
    RefCell* cell_;
  };

  class RefMut {
   public:
    explicit RefMut(RefCell* cell) : cell_(cell) { cell_->borrows_ = kExclusive; }
    RefMut(const RefMut&) = delete;
    RefMut& operator=(const RefMut&) = delete;
    ~RefMut() { cell_->borrows_ = 0; }
    T& operator*() const { return cell_->value_; }
    T* operator->() const { return &cell_->value_; }

   private:
    RefCell* cell_;
  };

  Ref borrow() {
    if (borrows_ == kExclusive) {
      base::fatal("already mutably borrowed");
    }
    return Ref(this);
  }

  RefMut borrow_mut() {
    if (borrows_ != 0) {
      base::fatal("already borrowed");
    }
    return RefMut(this);
  }

 private:
  static constexpr int kExclusive = -1;

  T value_;
  int borrows_ = 0;
};

}  // namespace vuvodo
