/*
 * Holds the deletions in a set made only on the first one, and clones it on copy.
 */
#include "app/editor/deletions.h"

namespace vorn::editor {

Deletions::Deletions(std::initializer_list<Local> deletions) {
  // An empty list must leave the pointer null, because empty() tests nothing else.
  if (deletions.size() > 0) set_ = std::make_unique<Set>(deletions);
}

Deletions::Deletions(const Deletions& other)
    : set_(other.set_ ? std::make_unique<Set>(*other.set_) : nullptr) {}

Deletions& Deletions::operator=(const Deletions& other) {
  if (this != &other) set_ = other.set_ ? std::make_unique<Set>(*other.set_) : nullptr;
  return *this;
}

void Deletions::insert(Local deletion) {
  if (!set_) set_ = std::make_unique<Set>();
  set_->insert(deletion);
}

}  // namespace vorn::editor
