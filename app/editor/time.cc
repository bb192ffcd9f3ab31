/*
 * Carries the slower path of a version vector, taken once a second replica appears, and the reads
 * that serve both forms. From then on the vector alone holds the entries and the inline fields go
 * stale. `entries` hides which form is in use, so lookups, joins and comparisons walk one sorted
 * span.
 */
#include "app/editor/time.h"

#include <algorithm>

namespace vorn::editor {

std::unique_ptr<std::vector<Global::Entry>> Global::copy_spilled(const Global& other) {
  return std::make_unique<std::vector<Entry>>(*other.spilled_);
}

void Global::assign_spilled(const Global& other) {
  if (!other.spilled_) {
    // The inline fields, already copied by `operator=`, count again once the vector is gone.
    spilled_.reset();
  } else if (spilled_) {
    if (spilled_ != other.spilled_) *spilled_ = *other.spilled_;
  } else {
    spilled_ = copy_spilled(other);
  }
}

std::span<const Global::Entry> Global::entries(Entry& scratch) const {
  if (spilled_) return *spilled_;
  scratch = {inline_replica_, inline_value_};
  return {&scratch, has_inline_ ? 1u : 0u};
}

std::uint64_t Global::get(ReplicaId replica) const {
  Entry scratch;
  for (const Entry& entry : entries(scratch)) {
    if (entry.replica_id == replica) return entry.value;
  }
  return 0;
}

void Global::observe_spilled(Local timestamp) {
  if (!spilled_) {
    // Seeds the vector with the inline entry: {1, 5} then observing {0, 3} gives {0, 3}, {1, 5}.
    spilled_ = std::make_unique<std::vector<Entry>>(1, Entry{inline_replica_, inline_value_});
  }
  auto it = std::lower_bound(
      spilled_->begin(), spilled_->end(), timestamp.replica_id,
      [](const Entry& entry, ReplicaId replica) { return entry.replica_id < replica; });
  if (it != spilled_->end() && it->replica_id == timestamp.replica_id) {
    it->value = std::max(it->value, timestamp.value);
    return;
  }
  // Inserting at the lower bound keeps the order that the search and `operator==` rely on.
  spilled_->insert(it, Entry{timestamp.replica_id, timestamp.value});
}

void Global::join_entries(const Global& other) {
  Entry scratch;
  // Joining a version with itself inserts nothing, so the span stays valid.
  for (const Entry& entry : other.entries(scratch)) observe({entry.replica_id, entry.value});
}

bool Global::changed_since(const Global& other) const {
  Entry scratch;
  const std::span<const Entry> mine = entries(scratch);
  return std::any_of(mine.begin(), mine.end(),
                     [&](const Entry& entry) { return entry.value > other.get(entry.replica_id); });
}

bool operator==(const Global& a, const Global& b) {
  Global::Entry a_scratch;
  Global::Entry b_scratch;
  return std::ranges::equal(a.entries(a_scratch), b.entries(b_scratch));
}

}  // namespace vorn::editor
