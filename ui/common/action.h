#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

#include "ui/common/type_id.h"

namespace vuvodo {

// A typed action value in object-safe form, as bindings and the dispatcher carry it. Action
// values are immutable once made; the dispatcher finds typed-action handlers by `type()`.
class Action {
 public:
  virtual ~Action() = default;

  virtual TypeId type() const = 0;
  // For dispatch logging.
  virtual std::string debug_text() const = 0;
  virtual AnyRef as_any() const = 0;

  template <typename A>
  const A* downcast() const {
    return as_any().downcast<A>();
  }
};

// Adapts an action value type to Action. Its debug text is its fmt form, which every action
// type has: the log names actions by it.
template <typename A>
class ActionHolder final : public Action {
  static_assert(fmt::is_formattable<A>::value,
                "an action type needs a fmt::formatter giving its name for the log");

 public:
  explicit ActionHolder(A value) : value_(std::move(value)) {}

  TypeId type() const override { return TypeId::of<A>(); }
  std::string debug_text() const override { return fmt::format("{}", value_); }
  AnyRef as_any() const override { return AnyRef::of(value_); }

 private:
  const A value_;
};

// An action shared by the binding that holds it and every match that hands it out; the count
// is atomic.
using SharedAction = std::shared_ptr<const Action>;

template <typename A>
SharedAction share_action(A value) {
  return std::make_shared<const ActionHolder<A>>(std::move(value));
}

}  // namespace vuvodo
