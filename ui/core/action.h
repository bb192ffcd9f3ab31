#pragma once

#include <fmt/format.h>

#include <string>

#include "ui/core/type_id.h"

namespace vuvodo {

// A typed action value in object-safe form, as bindings and the dispatcher carry it. Action
// values are immutable once made.
class Action {
 public:
  virtual ~Action() = default;

  virtual TypeId type() const = 0;
  // For dispatch logging.
  virtual std::string debug_text() const = 0;
  virtual AnyRef as_any() const = 0;
};

// Adapts an action value type (formattable with fmt, for its debug text) to Action.
template <typename A>
class ActionHolder final : public Action {
 public:
  explicit ActionHolder(A value) : value_(std::move(value)) {}

  TypeId type() const override { return TypeId::of<A>(); }
  std::string debug_text() const override { return fmt::format("{}", value_); }
  AnyRef as_any() const override { return AnyRef::of(value_); }

 private:
  const A value_;
};

}  // namespace vuvodo
