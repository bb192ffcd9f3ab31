#include "app/editor/time.h"

#include <algorithm>

namespace vorn::editor {

std::uint64_t Global::get(ReplicaId replica) const {
  for (const Entry& entry : entries()) {
    if (entry.replica_id == replica) return entry.value;
  }
  return 0;
}

void Global::observe(Local timestamp) {
  std::span<Entry> entries = spilled_.empty() ? std::span<Entry>(inline_.data(), inline_size_)
                                              : std::span<Entry>(spilled_);
  auto it = std::lower_bound(
      entries.begin(), entries.end(), timestamp.replica_id,
      [](const Entry& entry, ReplicaId replica) { return entry.replica_id < replica; });
  if (it != entries.end() && it->replica_id == timestamp.replica_id) {
    it->value = std::max(it->value, timestamp.value);
    return;
  }
  const Entry entry{timestamp.replica_id, timestamp.value};
  const auto index = it - entries.begin();
  if (spilled_.empty() && inline_size_ < inline_.size()) {
    std::copy_backward(inline_.begin() + index, inline_.begin() + inline_size_,
                       inline_.begin() + inline_size_ + 1);
    inline_[index] = entry;
    ++inline_size_;
    return;
  }
  if (spilled_.empty()) spilled_.assign(inline_.begin(), inline_.begin() + inline_size_);
  spilled_.insert(spilled_.begin() + index, entry);
}

void Global::join(const Global& other) {
  // Summing fragment summaries joins one-replica versions over and over: that case is a max.
  if (inline_size_ == 1 && other.inline_size_ == 1 && spilled_.empty() && other.spilled_.empty() &&
      inline_[0].replica_id == other.inline_[0].replica_id) {
    inline_[0].value = std::max(inline_[0].value, other.inline_[0].value);
    return;
  }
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
