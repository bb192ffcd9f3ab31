#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "base/error.h"
#include "ui/keymap/context.h"

namespace vuvodo {

// How deeply a predicate may nest ("(", "!", and the operands of "&&" and "||"); predicates
// come from user files and are walked recursively.
inline constexpr size_t kMaxContextPredicateDepth = 128;

// Where a binding applies: a small boolean expression over a view's `Context`, such as
// "EditorView && !IMEOpen" or "mode == vi". A plain value: a tree that owns its operands.
class ContextPredicate {
 public:
  struct Identifier {
    std::string name;
  };
  struct Equal {
    std::string key;
    std::string value;
  };
  struct NotEqual {
    std::string key;
    std::string value;
  };
  struct Not {
    std::unique_ptr<ContextPredicate> operand;
  };
  struct And {
    std::unique_ptr<ContextPredicate> left;
    std::unique_ptr<ContextPredicate> right;
  };
  struct Or {
    std::unique_ptr<ContextPredicate> left;
    std::unique_ptr<ContextPredicate> right;
  };
  struct Constant {
    bool value;
  };
  using Variant = std::variant<Identifier, Equal, NotEqual, Not, And, Or, Constant>;

  ContextPredicate(Variant variant) : variant_(std::move(variant)) {}
  // Copies are deep: operands are never shared.
  ContextPredicate(const ContextPredicate& other);
  ContextPredicate& operator=(const ContextPredicate& other);
  ContextPredicate(ContextPredicate&&) noexcept = default;
  ContextPredicate& operator=(ContextPredicate&&) noexcept = default;

  // Reads an expression: identifiers ([A-Za-z0-9_-]+), "!", "&&", "||", "==", "!=" and
  // parentheses. "==" and "!=" bind tightest, then "!", "&&", "||"; both of the last group to
  // the left. Malformed text fails with "error parsing context predicate"; nesting deeper than
  // kMaxContextPredicateDepth fails with that message and "nested too deeply".
  static base::Result<ContextPredicate> parse(std::string_view text);

  bool eval(const Context& context) const;

  const Variant& variant() const { return variant_; }

  friend bool operator==(const ContextPredicate& a, const ContextPredicate& b);

 private:
  Variant variant_;
};

}  // namespace vuvodo
