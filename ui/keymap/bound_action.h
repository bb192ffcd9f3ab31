#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace vuvodo {

// An action value as bindings hold it: immutable, known by its run-time type, with a debug
// text for dispatch logs. The dispatcher looks typed-action handlers up by `type()` and
// downcasts the value back to its action type.
class BoundAction {
 public:
  virtual ~BoundAction() = default;

  virtual std::type_index type() const = 0;
  virtual std::string debug_text() const = 0;

  template <typename A>
  const A* downcast() const {
    return type() == typeid(A) ? static_cast<const A*>(address()) : nullptr;
  }

 protected:
  virtual const void* address() const = 0;
};

// Shared by the binding that holds it and every match that hands it out; the count is atomic.
using SharedAction = std::shared_ptr<const BoundAction>;

template <typename A>
class BoundActionOf final : public BoundAction {
 public:
  explicit BoundActionOf(A value) : value_(std::move(value)) {}

  std::type_index type() const override { return typeid(A); }
  std::string debug_text() const override {
    if constexpr (fmt::is_formattable<A>::value) {
      return fmt::format("{}", value_);
    } else {
      return typeid(A).name();
    }
  }

 private:
  const void* address() const override { return &value_; }

  A value_;
};

template <typename A>
SharedAction share_action(A value) {
  return std::make_shared<const BoundActionOf<A>>(std::move(value));
}

}  // namespace vuvodo
