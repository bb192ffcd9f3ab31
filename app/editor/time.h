#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <memory>
#include <span>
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

// A version vector: the highest local value seen per replica (absent counts as 0). A buffer has
// one replica, so one entry is held inline: a copy is a plain copy, with no allocation and no
// shared count, and never sees later changes. Every fragment summary holds one, so the rare
// longer vector sits behind a pointer and the inline entry is kept in plain fields, which pack
// tighter than an entry and its count.
class Global {
 public:
  Global() = default;
  // Inline for one-replica versions: summaries are copied and summed over and over.
  Global(const Global& other)
      : inline_value_(other.inline_value_),
        inline_replica_(other.inline_replica_),
        has_inline_(other.has_inline_),
        spilled_(other.spilled_ ? copy_spilled(other) : nullptr) {}
  Global(Global&&) noexcept = default;
  Global& operator=(const Global& other) {
    inline_value_ = other.inline_value_;
    inline_replica_ = other.inline_replica_;
    has_inline_ = other.has_inline_;
    if (spilled_ || other.spilled_) assign_spilled(other);
    return *this;
  }
  Global& operator=(Global&&) noexcept = default;

  struct Entry {
    ReplicaId replica_id;
    std::uint64_t value;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  // The highest value observed for `replica`, 0 when none.
  std::uint64_t get(ReplicaId replica) const;

  void observe(Local timestamp) {
    if (!spilled_ && (!has_inline_ || inline_replica_ == timestamp.replica_id)) {
      inline_value_ = has_inline_ ? std::max(inline_value_, timestamp.value) : timestamp.value;
      inline_replica_ = timestamp.replica_id;
      has_inline_ = true;
      return;
    }
    observe_spilled(timestamp);
  }

  // Element-wise maximum with `other`. Summing fragment summaries joins one-replica versions
  // over and over: that case is a max, inline.
  void join(const Global& other) {
    if (has_inline_ && other.has_inline_ && !spilled_ && !other.spilled_ &&
        inline_replica_ == other.inline_replica_) {
      inline_value_ = std::max(inline_value_, other.inline_value_);
      return;
    }
    join_entries(other);
  }

  // Joins the version of every item in [first, last). A node's summary joins a dozen versions,
  // mostly all of this one replica: their maximum is kept in a register until one is not.
  template <typename It, typename VersionOf>
  void join_each(It first, It last, VersionOf version_of) {
    if (has_inline_ && !spilled_) {
      std::uint64_t value = inline_value_;
      for (; first != last; ++first) {
        const Global& other = version_of(*first);
        if (!other.has_inline_ || other.spilled_ || other.inline_replica_ != inline_replica_) break;
        value = std::max(value, other.inline_value_);
      }
      inline_value_ = value;
    }
    for (; first != last; ++first) join(version_of(*first));
  }

  // True when some replica here has a value above `other`'s for it.
  bool changed_since(const Global& other) const;

  friend bool operator==(const Global& a, const Global& b);

 private:
  // The observation of a second replica's timestamp, or of any once there are several.
  void observe_spilled(Local timestamp);
  void join_entries(const Global& other);
  static std::unique_ptr<std::vector<Entry>> copy_spilled(const Global& other);
  void assign_spilled(const Global& other);
  // Sorted by replica; `scratch` holds the inline entry while the span is read.
  std::span<const Entry> entries(Entry& scratch) const;

  std::uint64_t inline_value_ = 0;
  ReplicaId inline_replica_ = 0;
  bool has_inline_ = false;
  std::unique_ptr<std::vector<Entry>> spilled_;  // every entry, once a second replica is seen
};

}  // namespace vorn::editor
