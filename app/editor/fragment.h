#pragma once

#include <algorithm>
#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "app/editor/deletions.h"
#include "app/editor/fragment_id.h"
#include "app/editor/reference_count.h"
#include "app/editor/text.h"
#include "app/editor/time.h"

namespace vorn::editor {

// The lengths an insertion's text had as edits joined it, shared by its forms.
struct SharedLengths {
  ReferenceCount references;
  std::vector<std::uint32_t> values;
};

inline void intrusive_ptr_add_ref(const SharedLengths* lengths) { lengths->references.add(); }
inline void intrusive_ptr_release(const SharedLengths* lengths) {
  if (lengths->references.release()) delete lengths;
}

// The text one edit inserted, named by the edit's local timestamp. Never changes, but for text
// typed on at its end: the edits right after it that do that join it (a keystroke each, mostly)
// and give it a new form, with the longer text, in place of the old one. The text itself is
// read through the windows of its fragments, which share it.
struct Insertion {
  Local id;
  // The insertion of the fragment left of the insertion point, and where that fragment ended.
  Local parent_id;
  std::size_t offset_in_parent = 0;
  std::size_t len = 0;  // of its text
  // The value of its Lamport timestamp, whose replica is the one of its id.
  std::uint64_t lamport_value = 0;
  // How many edits joined it: their timestamps follow `id` one by one.
  std::uint32_t joined = 0;
  // In what would be padding after `joined`: the insertion fits an 80-byte heap block.
  ReferenceCount references;
  // The text's length as of each timestamp from `id` on, while edits have joined it. Shared by
  // the insertion's forms, each reading the first `joined + 1` entries.
  boost::intrusive_ptr<SharedLengths> lengths;

  // The timestamp of the last edit that made its text.
  Local last_timestamp() const { return {id.replica_id, id.value + joined}; }
  // How many of its characters, from its start, there were as of timestamp value `seen` of
  // its replica.
  std::size_t len_as_of(std::uint64_t seen) const {
    if (seen < id.value) return 0;
    if (!lengths) return len;
    return lengths->values[std::min<std::uint64_t>(seen - id.value, joined)];
  }
};

inline void intrusive_ptr_add_ref(const Insertion* insertion) { insertion->references.add(); }
inline void intrusive_ptr_release(const Insertion* insertion) {
  if (insertion->references.release()) delete insertion;
}

// Fragments share their insertion; a pointer to it is 8 bytes, a shared_ptr 16.
using InsertionPtr = boost::intrusive_ptr<const Insertion>;

inline InsertionPtr make_insertion(Insertion insertion) {
  return InsertionPtr(new Insertion(std::move(insertion)));
}

struct FragmentSummary {
  TextSummary text;  // visible text only
  // The base insertion's characters, deleted ones too. Its fragments lie in document order in
  // the order of their windows and tile it, so a seek by these finds the fragment holding a
  // base offset, and the base insertion, cut by nearly every edit, keeps no split tree.
  std::size_t base_chars = 0;
  FragmentId max_fragment_id;
  Global max_version;

  FragmentSummary& operator+=(const FragmentSummary& other);
  // The same sum as adding one by one, with the last id copied once rather than at each step.
  static FragmentSummary sum_of(std::span<const FragmentSummary> summaries);
};

inline const TextSummary& text_summary_of(const FragmentSummary& summary) { return summary.text; }
inline std::size_t chars_of(const FragmentSummary& summary) { return summary.text.chars; }

// A piece of one insertion in document order. Deleted text stays, marked by the edits that
// deleted it.
struct Fragment {
  // The id of the base insertion, the buffer's initial text.
  static constexpr Local kBaseInsertionId{};

  FragmentId id;
  InsertionPtr insertion;
  // A window onto the insertion's text. The flag after it sits in the window's padding: a
  // leaf holds a dozen fragments.
  [[no_unique_address]] Text text;
  bool style_reused = false;
  Deletions deletions;

  bool is_visible() const { return deletions.empty(); }
  bool is_base() const { return insertion->id == kBaseInsertionId; }
  std::size_t len() const { return text.len(); }
  std::size_t visible_len() const { return is_visible() ? len() : 0; }

  FragmentSummary summary() const;
  // The same, with the summary of the window's text already known.
  FragmentSummary summary_with(const TextSummary& window) const;

  // The byte offset, from the fragment's start, of a point relative to its start.
  std::size_t byte_offset_for_point(Point point) const;
};

struct InsertionSplitSummary {
  std::size_t extent = 0;
  InsertionSplitSummary& operator+=(const InsertionSplitSummary& other) {
    extent += other.extent;
    return *this;
  }
};

inline std::size_t chars_of(const InsertionSplitSummary& summary) { return summary.extent; }

// Which fragment holds the next `extent` characters of an insertion.
struct InsertionSplit {
  std::size_t extent = 0;
  FragmentId fragment_id;

  InsertionSplitSummary summary() const { return {extent}; }
};

// Seeks the fragment tree by an offset into the base insertion.
struct BaseOffset {
  std::size_t value = 0;
  void add_summary(const FragmentSummary& summary) { value += summary.base_chars; }
  friend auto operator<=>(const BaseOffset&, const BaseOffset&) = default;
};

// Seeks the fragment tree by fragment id. It points at the id it reached, in the tree or in the
// seek's target, so a step is a pointer copy; the ids must outlive it. None stands before all.
struct FragmentIdDimension {
  const FragmentId* value = nullptr;
  void add_summary(const FragmentSummary& summary) { value = &summary.max_fragment_id; }
  friend std::strong_ordering operator<=>(const FragmentIdDimension& a,
                                          const FragmentIdDimension& b) {
    if (!a.value || !b.value) return (a.value != nullptr) <=> (b.value != nullptr);
    return *a.value <=> *b.value;
  }
  friend bool operator==(const FragmentIdDimension& a, const FragmentIdDimension& b) {
    return (a <=> b) == 0;
  }
};

}  // namespace vorn::editor
