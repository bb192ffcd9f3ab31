#include "app/editor/time.h"

#include <algorithm>

namespace vorn::editor {
namespace {

template <typename Entries>
auto find_replica(Entries& entries, ReplicaId replica) {
  return std::lower_bound(entries.begin(), entries.end(), replica,
                          [](const auto& entry, ReplicaId r) { return entry.first < r; });
}

}  // namespace

std::uint64_t Global::get(ReplicaId replica) const {
  if (!entries_) return 0;
  auto it = find_replica(*entries_, replica);
  return it != entries_->end() && it->first == replica ? it->second : 0;
}

void Global::observe(Local timestamp) {
  if (entries_) {
    auto it = find_replica(*entries_, timestamp.replica_id);
    if (it != entries_->end() && it->first == timestamp.replica_id &&
        it->second >= timestamp.value) {
      return;
    }
  }
  Entries changed = entries_ ? *entries_ : Entries();
  auto it = find_replica(changed, timestamp.replica_id);
  if (it != changed.end() && it->first == timestamp.replica_id) {
    it->second = timestamp.value;
  } else {
    changed.insert(it, {timestamp.replica_id, timestamp.value});
  }
  entries_ = std::make_shared<const Entries>(std::move(changed));
}

void Global::join(const Global& other) {
  if (!other.entries_ || other.entries_ == entries_) return;
  if (!entries_) {
    entries_ = other.entries_;
    return;
  }
  for (const auto& [replica, value] : *other.entries_) observe({replica, value});
}

bool Global::changed_since(const Global& other) const {
  if (!entries_) return false;
  for (const auto& [replica, value] : *entries_) {
    if (value > other.get(replica)) return true;
  }
  return false;
}

bool operator==(const Global& a, const Global& b) {
  if (a.entries_ == b.entries_) return true;
  const Global::Entries empty;
  return (a.entries_ ? *a.entries_ : empty) == (b.entries_ ? *b.entries_ : empty);
}

}  // namespace vorn::editor
