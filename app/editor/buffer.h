#pragma once

// The editor wing (app/editor/): the multi-cursor text buffer and its maps (here) and the editor
// view and element (view/). It builds on settings/ and below.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/editor/anchor.h"
#include "app/editor/buffer_event.h"
#include "app/editor/fragment.h"
#include "app/editor/insertion_split_index.h"
#include "app/editor/operation.h"
#include "app/editor/row_starts.h"
#include "app/editor/text.h"
#include "app/editor/time.h"
#include "base/error.h"
#include "base/sum_tree/bias.h"
#include "base/sum_tree/sum_tree.h"

namespace vuvodo {
template <typename T>
class ModelContext;
}  // namespace vuvodo

namespace vorn::editor {

using Fragments = base::sum_tree::SumTree<Fragment>;

class CharsWithStyle;
class TextStyleRuns;
class WordBoundaries;

// The text model behind every editor: fragments of insertions in document order, deleted text
// kept and marked, every character with an optional style. Positions are character offsets
// unless a name says bytes. As a model it emits an `Event` for each edit made through its
// model context.
class Buffer {
 public:
  using Event = editor::Event;

  Buffer(ReplicaId replica_id, std::string base_text);

  std::size_t len() const { return fragments_.summary().text.chars; }
  std::uint32_t row_count() const { return fragments_.summary().text.lines.row + 1; }

  base::Result<Point> point_for_offset(std::size_t offset) const;
  // The column is not clipped to its row: past the row's end it runs on into the next rows.
  base::Result<std::size_t> to_char_offset(Point point) const;
  base::Result<std::size_t> to_byte_offset(Point point) const;
  TextSummary text_summary_for_range(std::size_t start, std::size_t end) const;

  base::Result<Anchor> anchor_at(std::size_t offset, base::sum_tree::Bias bias) const;
  base::Result<Anchor> anchor_at(Point point, base::sum_tree::Bias bias) const;
  base::Result<FragmentId> fragment_id_for_anchor(const Anchor& anchor) const;
  // The visible text before the anchor's current position.
  base::Result<TextSummary> summary_for_anchor(const Anchor& anchor) const;
  base::Result<std::strong_ordering> cmp(const Anchor& a, const Anchor& b) const;

  CharsWithStyle stylized_chars_at(std::size_t offset) const;
  base::Result<CharsWithStyle> chars_at(Point point) const;
  TextStyleRuns text_style_runs() const;
  // Word starts walking back from a point: the inclusive walk yields the point itself when the
  // character before it is a separator, the exclusive one never does (except at 0).
  base::Result<WordBoundaries> word_starts_backward_from_offset_exclusive(Point point) const;
  base::Result<WordBoundaries> word_starts_backward_from_offset_inclusive(Point point) const;

  // Replaces every range (offsets into the text before the call, sorted, not overlapping) with
  // `new_text`. Deleted text stays as marked fragments. On an error nothing changes. Given the
  // buffer's model context, a change notifies the buffer's observers and then emits its edits.
  base::Result<std::vector<Operation>> edit(std::span<const CharRange> ranges, Text new_text,
                                            bool forwarded_flag,
                                            vuvodo::ModelContext<Buffer>* cx = nullptr);
  base::Result<std::vector<Operation>> edit(std::span<const CharRange> ranges, std::string new_text,
                                            bool forwarded_flag,
                                            vuvodo::ModelContext<Buffer>* cx = nullptr) {
    return edit(ranges, Text::from(std::move(new_text)), forwarded_flag, cx);
  }

  // Four spaces at the start of each row of `start_row`..`end_row` (end exclusive).
  base::Result<std::vector<Operation>> indent(std::uint32_t start_row, std::uint32_t end_row,
                                              vuvodo::ModelContext<Buffer>* cx = nullptr);
  struct RowRange {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
  };
  // Up to four leading whitespace characters of each row, never the row's line break.
  base::Result<std::vector<Operation>> unindent(std::span<const RowRange> rows,
                                                vuvodo::ModelContext<Buffer>* cx = nullptr);

  const Fragments& fragments() const { return fragments_; }
  const Global& version() const { return version_; }
  Local last_edit() const { return last_edit_; }

 private:
  class EditBuilder;

  // Text typed at the end of the text the last edit inserted joins that insertion (a new form
  // of it with the longer text, in one fragment), so a character typed costs a few bytes, not a
  // fragment and an insertion. Its operation; none when the text cannot join: another style,
  // another place, an insertion cut or with deleted text after it.
  std::optional<Operation> join_typed_on(std::size_t at, const Text& new_text);

  // Deleted fragments at one place pile up as text is typed and deleted there again and again.
  // After an edit deleted text, the deleted fragments at each place it deleted from are packed
  // (adjacent pieces of one insertion join; an insertion deleted whole is dropped unless its
  // deletion is the newest there) so that neither the edits nor the memory there grow with them.
  void pack_deleted_at(std::size_t offset);
  // The fragment holding a dropped insertion's place.
  base::Result<FragmentId> buried_fragment_id(const Anchor& anchor) const;
  // The fragment holding character `offset` of an insertion that has fragments, the one before
  // it when the offset ends a fragment and the bias is left.
  base::Result<FragmentId> fragment_id_in(Local insertion_id, std::size_t offset,
                                          base::sum_tree::Bias bias) const;

  // Where dropped insertions lie: at a fragment kept from the deleted fragments they were among.
  // A grave merged into another place's grave forwards to it.
  struct Grave {
    Local insertion_id;
    std::size_t window_start = 0;
    std::optional<std::uint32_t> forward;
  };
  // An insertion dropped whole: its length, for the offsets of its anchors, and its grave.
  struct Buried {
    Local insertion_id;
    std::uint32_t length = 0;
    std::uint32_t grave = 0;
  };
  using GraveKey = std::pair<Local, std::size_t>;  // a kept fragment's insertion, window start

  // The insertion the last edit made, when that edit inserted text at one place: where the
  // text ends now.
  struct TypedOn {
    Local insertion_id;
    std::size_t end = 0;
  };
  std::optional<TypedOn> typed_on_;

  Fragments fragments_;
  // The visible text's rows, for conversions between offsets and points.
  RowStarts row_starts_;
  InsertionSplitIndex insertion_splits_;  // of every insertion but the base
  Global version_;
  Local last_edit_;
  ReplicaId replica_id_;
  Local local_clock_;
  Lamport lamport_clock_;
  std::vector<Buried> buried_;  // sorted by insertion id
  std::vector<Grave> graves_;
  std::map<GraveKey, std::uint32_t> grave_of_;  // the graves that are not forwarded
};

}  // namespace vorn::editor
