#include "app/editor/time.h"

#include <algorithm>

namespace vorn::editor {

Global::Global(const Global& other)
    : inline_(other.inline_),
      inline_size_(other.inline_size_),
      spilled_(other.spilled_ ? std::make_unique<std::vector<Entry>>(*other.spilled_) : nullptr) {}

Global& Global::operator=(const Global& other) {
  if (this != &other) {
    inline_ = other.inline_;
    inline_size_ = other.inline_size_;
    if (!other.spilled_) {
      spilled_.reset();
    } else if (spilled_) {
      *spilled_ = *other.spilled_;
    } else {
      spilled_ = std::make_unique<std::vector<Entry>>(*other.spilled_);
    }
  }
  return *this;
}

std::uint64_t Global::get(ReplicaId replica) const {
  for (const Entry& entry : entries()) {
    if (entry.replica_id == replica) return entry.value;
  }
  return 0;
}

void Global::observe(Local timestamp) {
  std::span<Entry> entries =
      spilled_ ? std::span<Entry>(*spilled_) : std::span<Entry>(inline_.data(), inline_size_);
  auto it = std::lower_bound(
      entries.begin(), entries.end(), timestamp.replica_id,
      [](const Entry& entry, ReplicaId replica) { return entry.replica_id < replica; });
  if (it != entries.end() && it->replica_id == timestamp.replica_id) {
    it->value = std::max(it->value, timestamp.value);
    return;
  }
  const Entry entry{timestamp.replica_id, timestamp.value};
  const auto index = it - entries.begin();
  if (!spilled_ && inline_size_ < inline_.size()) {
    std::copy_backward(inline_.begin() + index, inline_.begin() + inline_size_,
                       inline_.begin() + inline_size_ + 1);
    inline_[index] = entry;
    ++inline_size_;
    return;
  }
  if (!spilled_) {
    spilled_ =
        std::make_unique<std::vector<Entry>>(inline_.begin(), inline_.begin() + inline_size_);
  }
  spilled_->insert(spilled_->begin() + index, entry);
}

void Global::join_entries(const Global& other) {
  for (const Entry& entry : other.entries()) observe({entry.replica_id, entry.value});
}

bool Global::changed_since(const Global& other) const {
  return std::any_of(entries().begin(), entries().end(),
                     [&](const Entry& entry) { return entry.value > other.get(entry.replica_id); });
}

bool operator==(const Global& a, const Global& b) {
  return std::ranges::equal(a.entries(), b.entries());
}

}  // namespace vorn::editor
