#pragma once

#include <boost/container/flat_set.hpp>
#include <initializer_list>
#include <memory>

#include "app/editor/time.h"

namespace vorn::editor {

// The edits that deleted a fragment, oldest first; none while it is visible. Nearly every
// fragment is visible, so the set is held behind a pointer, null until a first deletion: a
// fragment keeps 8 bytes for it rather than an empty set's 24. Copies are deep.
class Deletions {
 public:
  Deletions() = default;
  Deletions(std::initializer_list<Local> deletions);
  Deletions(const Deletions& other);
  Deletions(Deletions&&) noexcept = default;
  Deletions& operator=(const Deletions& other);
  Deletions& operator=(Deletions&&) noexcept = default;

  bool empty() const { return !set_; }
  void insert(Local deletion);
  // The newest deletion; there must be one.
  Local newest() const { return *set_->rbegin(); }

  const Local* begin() const { return set_ ? set_->begin().get_ptr() : nullptr; }
  const Local* end() const { return set_ ? set_->end().get_ptr() : nullptr; }

 private:
  using Set = boost::container::flat_set<Local>;
  std::unique_ptr<Set> set_;  // never empty
};

}  // namespace vorn::editor
