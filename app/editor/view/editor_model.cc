/*
 * Keeps an editor's selections in step with its text and answers questions about them. Selections
 * are stored as anchors and turned into offsets or display points against the buffer as it is at
 * each call. A selection change ends in `finish_selection_change` and an edit runs through
 * `edit_model`; both merge the list before the undo stack records it and notify last. The binary
 * search in `selection_insertion_index` and the early stop in `selections_intersecting_range`
 * depend on the order that `merge_selections` keeps.
 */
#include "app/editor/view/editor_model.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/editor/buffer_chars.h"
#include "app/editor/utf8.h"
#include "app/editor/view/resolved.h"
#include "base/fatal.h"
#include "base/logging.h"

namespace vorn::editor {

using base::sum_tree::Bias;

EditorModel EditorModel::for_buffer(vuvodo::ModelHandle<Buffer> buffer, std::uint32_t tab_size,
                                    Cx& cx) {
  vuvodo::ModelHandle<DisplayMap> display_map =
      cx.add_model<DisplayMap>([&](vuvodo::ModelContext<DisplayMap>& map_cx) {
        return DisplayMap(map_cx, buffer, tab_size);
      });
  // A change in the text or in its display form alone is enough to notify whoever observes this
  // model.
  cx.observe(buffer, [](EditorModel&, const auto&, Cx& cx) { cx.notify(); });
  cx.observe(display_map, [](EditorModel&, const auto&, Cx& cx) { cx.notify(); });
  // The flag is inverted on the way: a buffer event with `forwarded_flag` set goes out as `Edited`
  // holding false.
  cx.subscribe(buffer, [](EditorModel&, const Buffer::Event& event, Cx& cx) {
    cx.emit(Edited{!event.forwarded_flag});
  });
  const Buffer& text = cx.model(buffer);
  base::Result<Anchor> start = text.anchor_at(std::size_t{0}, Bias::Left);
  if (!start) base::fatal("an anchor should exist at offset 0");
  EditorModel model(buffer, std::move(display_map),
                    UndoStack(UndoItem({{0, 0}}, text.fragments())));
  // The list has to hold at least one selection from here on, since `first_selection` is fatal on
  // an empty one.
  model.selections_.push_back(Selection::cursor(*start));
  return model;
}

// The offsets describe the text at the time of the call, so ranges taken before an edit must not
// be used after it.
CharRanges EditorModel::selection_to_char_offset_ranges(const vuvodo::AppContext& cx) const {
  const Buffer& text = buffer(cx);
  CharRanges ranges;
  for (const Selection& selection : selections_) {
    ranges.push_back(
        {resolved_offset(text, selection.start), resolved_offset(text, selection.end)});
  }
  return ranges;
}

// Binary search by start, so the list must be sorted. With selections 2..5 and 8..10, anchor 8
// gives 1 by an exact match, 6 gives 1 as the place to insert, and 12 gives 2, the list's size.
std::size_t EditorModel::selection_insertion_index(const Buffer& text, const Anchor& anchor) const {
  std::size_t low = 0;
  std::size_t high = selections_.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const std::strong_ordering order = resolved_cmp(text, selections_[middle].start, anchor);
    if (order == 0) return middle;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  // The selection before the gap may still cover the anchor: for 2..5 and anchor 4 the search ends
  // at 1, but 5 > 4 gives 0. An end equal to the anchor does not count as covering it.
  if (low > 0 && resolved_cmp(text, selections_[low - 1].end, anchor) > 0) return low - 1;
  return low;
}

std::vector<std::pair<DisplayPoint, DisplayPoint>> EditorModel::selections_intersecting_range(
    const vuvodo::AppContext& cx, DisplayPoint start, DisplayPoint end) const {
  const DisplayMap& map = display_map(cx);
  // Rows asked for past the text start at its end instead of failing.
  start = std::min(start, map.max_point(cx));
  base::Result<Anchor> start_anchor = map.anchor_before(cx, start, Bias::Left);
  if (!start_anchor) base::fatal("a visible display point should have an anchor");
  std::vector<std::pair<DisplayPoint, DisplayPoint>> ranges;
  // A range is (tail, head) and may run backwards, so both ends must lie after `end` before it
  // counts as past it.
  const auto past_end = [&](const std::pair<DisplayPoint, DisplayPoint>& range) {
    return range.first > end && range.second > end;
  };
  for (std::size_t i = selection_insertion_index(buffer(cx), *start_anchor); i < selections_.size();
       ++i) {
    std::pair<DisplayPoint, DisplayPoint> range = selections_[i].display_range(map, cx);
    // Later selections start further on still, so none of them can reach back into the range.
    if (past_end(range)) break;
    ranges.push_back(range);
  }
  if (pending_selection_ && !pending_selection_->replace_existing) {
    std::pair<DisplayPoint, DisplayPoint> range =
        pending_selection_->selection.display_range(map, cx);
    if (!past_end(range)) ranges.push_back(range);
  }
  return ranges;
}

std::string EditorModel::buffer_text(const vuvodo::AppContext& cx) const {
  std::string text;
  TextStyleRuns runs = buffer(cx).text_style_runs();
  while (std::optional<TextRun> run = runs.next()) text += run->text;
  return text;
}

std::string EditorModel::selected_text(const vuvodo::AppContext& cx) const {
  const Buffer& text = buffer(cx);
  // Only cursors select nothing, not one line feed between each two of them.
  if (std::all_of(selections_.begin(), selections_.end(),
                  [&](const Selection& selection) { return selection.is_cursor_only(text); })) {
    return {};
  }
  std::string selected;
  for (std::size_t i = 0; i < selections_.size(); ++i) {
    // A cursor among non-empty selections adds an empty piece: "ab", a cursor and "cd" give
    // "ab\n\ncd".
    if (i > 0) selected += '\n';
    selected += text_in_range(text, resolved_offset(text, selections_[i].start),
                              resolved_offset(text, selections_[i].end));
  }
  return selected;
}

EditorModel::FirstSelection EditorModel::first_selection(const vuvodo::AppContext& cx) const {
  if (selections_.empty()) base::fatal("at least one selection exists");
  const Buffer& text = buffer(cx);
  const auto [head, tail] = selections_.front().to_byte_offset(text);
  return {head, tail, selections_.front().is_cursor_only(text)};
}

// Compares the first selection's old byte offsets with its present ones. When head and tail have
// swapped sides, the text is measured from the old tail: head 2, tail 4 moving to head 6 reads
// bytes 4 to 6, not 2 to 6.
vuvodo::AccessibilityContent EditorModel::delta_for_a11y(const vuvodo::AppContext& cx,
                                                         std::size_t old_head, std::size_t old_tail,
                                                         bool had_selection) const {
  const FirstSelection now = first_selection(cx);
  const bool flipped = (old_head >= old_tail) != (now.head >= now.tail);
  const std::size_t passed = flipped ? old_tail : old_head;
  const std::size_t low = std::min(now.head, passed);
  const std::size_t high = std::max(now.head, passed);
  // Only the text passed over is read: a key costs the same on a line of any length.
  const Buffer& text = buffer(cx);
  const std::optional<std::size_t> from = char_offset_for_byte_offset(text, low);
  // The old offset may lie past the end if the text has shrunk, so it is capped at the buffer's
  // byte count.
  const std::optional<std::size_t> to =
      char_offset_for_byte_offset(text, std::min(high, text.fragments().summary().text.bytes));
  std::string moved_over = from && to ? text_in_range(text, *from, *to) : std::string();
  if (now.is_cursor) {
    if (!had_selection) return {std::move(moved_over), std::nullopt, "Action", std::nullopt};
    return {"Unselected", std::nullopt, "Action", std::nullopt};
  }
  // Growing 2..4 to 2..6 passes over 4..6, which lies inside the selection and is "selected";
  // shrinking it back passes over the same text, now outside, and is "unselected".
  const bool inside = std::min(now.head, now.tail) <= low && high <= std::max(now.head, now.tail);
  return {std::move(moved_over), fmt::format(", {}", inside ? "selected" : "unselected"), "Action",
          std::nullopt};
}

ModelSnapshot EditorModel::as_snapshot(const vuvodo::AppContext& cx) const {
  const Buffer& text = buffer(cx);
  ModelSnapshot snapshot;
  for (const Selection& selection : selections_) {
    snapshot.selections.push_back(selection.to_offset(text));
  }
  snapshot.styled_text = styled_runs(text.fragments());
  return snapshot;
}

// Compares neighbours only and does not reorder, so new selections must be put in at their sorted
// place: 6..8 followed by 0..1 would become a single 0..8.
void EditorModel::merge_selections(const vuvodo::AppContext& cx) {
  const Buffer& text = buffer(cx);
  std::size_t i = 1;
  while (i < selections_.size()) {
    Selection& previous = selections_[i - 1];
    // The comparison is strict, so touching selections join: 0..3 and 3..5 become 0..5, while 0..3
    // and 4..5 stay apart.
    if (resolved_offset(text, previous.end) < resolved_offset(text, selections_[i].start)) {
      ++i;
      continue;
    }
    // Copied because the erase moves later elements into this slot. `previous` stays valid, as it
    // lies before the erased one, and `i` stays put so that the widened selection is checked
    // against its next neighbour.
    const Selection removed = selections_[i];
    selections_.erase(selections_.begin() + static_cast<std::ptrdiff_t>(i));
    if (resolved_cmp(text, removed.start, previous.start) < 0) previous.start = removed.start;
    if (resolved_cmp(text, removed.end, previous.end) > 0) previous.end = removed.end;
  }
}

// `before` must be read before the change, as the announcement is the difference between it and
// the merged list.
void EditorModel::finish_selection_change(Cx& cx, FirstSelection before) {
  merge_selections(cx);
  record_selection_change(cx);
  autoclosed_pairs_ = 0;
  cx.app().announce_action(delta_for_a11y(cx, before.head, before.tail, !before.is_cursor));
  cx.emit(SelectionsChanged{});
  cx.notify();
}

void EditorModel::edit_model(Cx& cx, EditSteps steps) {
  bool selections_set = static_cast<bool>(steps.after);
  if (steps.select) {
    steps.select(*this, cx);
    merge_selections(cx);
    selections_set = true;
  }
  if (steps.before) steps.before(*this, cx);
  // Read after the selection step, so only the change and the after step count as touching the
  // pairs.
  const std::uint64_t pairs_before = autoclosed_pairs_;
  if (steps.change) steps.change(*this, cx);
  // An edit can bring selections together, as when the one character between two cursors is
  // deleted.
  merge_selections(cx);
  if (steps.after) {
    steps.after(*this, cx);
    merge_selections(cx);
  }
  if (selections_set) cx.emit(SelectionsChanged{});
  record_edit(cx, steps.kind);
  // An edit that leaves the count as it was ends the run of pairs: with 2 open, typing a letter
  // resets it to 0, while opening another makes it 3 and keeps it.
  if (autoclosed_pairs_ == pairs_before) autoclosed_pairs_ = 0;
  cx.notify();
}

std::vector<std::pair<DisplayPoint, DisplayPoint>> EditorModel::line_boundary_ranges(
    const vuvodo::AppContext& cx, LineDirection direction) const {
  const Buffer& text = buffer(cx);
  const DisplayMap& map = display_map(cx);
  std::vector<std::pair<DisplayPoint, DisplayPoint>> ranges;
  for (const Selection& selection : selections_) {
    // Rebuilt from start and end so that a selection made backwards still gives its earlier point
    // first.
    const auto [start, end] =
        Selection::between(selection.start, selection.end).display_range(map, cx);
    if (direction == LineDirection::Left) {
      // With both ends on one row and the end in column 0, this is a cursor at the row's start.
      if (start.row() == end.row() && end.column() == 0) {
        // At a row's start the range reaches back over the line break before it.
        const std::size_t head = resolved_offset(text, selection.head());
        // In "ab\ncd" a cursor at offset 3 gives the range from (0, 2) to (1, 0), which is the
        // line break. At offset 0 there is nothing before it and the range is empty.
        base::Result<Point> before = text.point_for_offset(head == 0 ? 0 : head - 1);
        base::Result<DisplayPoint> from =
            before.and_then([&](Point point) { return map.to_display_point(cx, point); });
        if (!from) base::fatal("points should exist");
        ranges.emplace_back(*from, display_point(end.row(), 0));
      } else {
        ranges.emplace_back(display_point(start.row(), 0), end);
      }
    } else {
      // The display row's own length: folds above and tabs make the buffer row's differ.
      base::Result<std::uint32_t> length = map.line_len(cx, end.row());
      if (!length) base::fatal("points should exist");
      ranges.emplace_back(start, display_point(end.row(), *length));
    }
  }
  return ranges;
}

}  // namespace vorn::editor
