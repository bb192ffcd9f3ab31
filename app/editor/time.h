#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace vorn::editor {

using ReplicaId = std::uint16_t;

// A per-replica sequence timestamp: names an insertion and marks the fragments an edit deletes.
struct Local {
  ReplicaId replica_id = 0;
  std::uint64_t value = 0;

  // The current timestamp; the clock moves on by one.
  Local tick() { return {replica_id, value++}; }

  friend auto operator<=>(const Local&, const Local&) = default;
};

// A Lamport timestamp, carried by every insertion.
struct Lamport {
  ReplicaId replica_id = 0;
  std::uint64_t value = 0;

  Lamport tick() { return {replica_id, value++}; }

  friend bool operator==(const Lamport&, const Lamport&) = default;
};

// A version vector: the highest local value seen per replica (absent counts as 0). Copies share
// the entries; a change to shared entries copies them first, so other holders never see it.
class Global {
 public:
  // The highest value observed for `replica`, 0 when none.
  std::uint64_t get(ReplicaId replica) const;

  void observe(Local timestamp);

  // Element-wise maximum with `other`.
  void join(const Global& other);

  // True when some replica here has a value above `other`'s for it.
  bool changed_since(const Global& other) const;

  friend bool operator==(const Global& a, const Global& b);

 private:
  using Entries = std::vector<std::pair<ReplicaId, std::uint64_t>>;  // sorted by replica

  std::shared_ptr<const Entries> entries_;
};

}  // namespace vorn::editor
