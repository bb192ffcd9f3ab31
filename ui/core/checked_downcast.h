#pragma once

#include <type_traits>

#include "base/fatal.h"
#include "ui/common/type_id.h"

namespace vuvodo {

// The downcasts of subscription and observation callbacks: the types were fixed when the
// callback was registered, so a mismatch is a broken invariant.
template <typename U>
U& checked_downcast(AnyMut any) {
  U* typed = any.downcast<U>();
  if (typed == nullptr) {
    base::fatal("downcast is type safe");
  }
  return *typed;
}

template <typename U>
requires std::is_const_v<U> U& checked_downcast(AnyRef any) {
  U* typed = any.downcast<std::remove_const_t<U>>();
  if (typed == nullptr) {
    base::fatal("downcast is type safe");
  }
  return *typed;
}

}  // namespace vuvodo
