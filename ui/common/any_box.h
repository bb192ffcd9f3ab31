#pragma once

#include <memory>
#include <utility>

#include "ui/common/type_id.h"

namespace vuvodo {

// An owned, move-only value of a type known only at run time: emitted events, global-action
// arguments, task results.
class AnyBox {
 public:
  AnyBox() = default;

  template <typename T>
  static AnyBox make(T value) {
    AnyBox box;
    box.value_ = std::make_unique<Holder<T>>(std::move(value));
    return box;
  }

  explicit operator bool() const { return value_ != nullptr; }

  // The value as a type-erased reference; the box must hold a value.
  AnyRef as_ref() const { return value_->as_ref(); }

  template <typename T>
  const T* downcast() const {
    return value_ ? value_->as_ref().template downcast<T>() : nullptr;
  }
  // The value itself, for moving it out; null when the box holds another type or nothing.
  template <typename T>
  T* downcast_mut() {
    return value_ ? value_->as_mut().template downcast<T>() : nullptr;
  }

 private:
  struct Concept {
    virtual ~Concept() = default;
    virtual AnyRef as_ref() const = 0;
    virtual AnyMut as_mut() = 0;
  };
  template <typename T>
  struct Holder final : Concept {
    explicit Holder(T v) : value(std::move(v)) {}
    AnyRef as_ref() const override { return AnyRef::of(value); }
    AnyMut as_mut() override { return AnyMut::of(value); }
    T value;
  };

  std::unique_ptr<Concept> value_;
};

}  // namespace vuvodo
