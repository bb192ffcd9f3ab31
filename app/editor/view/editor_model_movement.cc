// How the selections of an editor move; nothing here edits text.

#include <algorithm>

#include "app/editor/buffer_chars.h"
#include "app/editor/movement.h"
#include "app/editor/view/editor_model.h"
#include "app/editor/view/resolved.h"
#include "app/editor/words.h"
#include "base/fatal.h"
#include "base/logging.h"

namespace vorn::editor {

using base::sum_tree::Bias;

namespace {

// Turns movement and selection commands into new anchors for the entries of selections_. A command
// resolves one end of a selection to a buffer or display point, works out a target and stores it
// as an anchor, moving either the head alone or the whole selection. Vertical moves carry a goal
// column from step to step, and the other cursor moves clear it. A mouse drag lives in
// pending_selection_ from begin_selection until end_selection, which inserts it into the list by
// its start. Points that must lie in the text are fatal when they fail to convert.
DisplayPoint display_point_of(const DisplayMap& map, const vuvodo::AppContext& cx,
                              const Anchor& anchor) {
  base::Result<DisplayPoint> point = map.to_display_point(cx, anchor);
  if (!point) base::fatal("selection anchors should have display points");
  return *point;
}

// Left takes the anchor before the point and Right the one after it. A point without an anchor is
// fatal, which is why move_vertically limits its column to the row's length before it calls this.
Anchor anchor_for(const DisplayMap& map, const vuvodo::AppContext& cx, DisplayPoint point,
                  Bias bias) {
  base::Result<Anchor> anchor = bias == Bias::Left ? map.anchor_before(cx, point, Bias::Left)
                                                   : map.anchor_after(cx, point, Bias::Right);
  if (!anchor) base::fatal("a display point in the text should have an anchor");
  return *anchor;
}

// The row has to exist, as a missing length is fatal; callers compare with row 0 or the last row
// first.
std::uint32_t display_len(const DisplayMap& map, const vuvodo::AppContext& cx, std::uint32_t row) {
  base::Result<std::uint32_t> length = map.line_len(cx, row);
  if (!length) base::fatal("a display row in the text should have a length");
  return *length;
}

// With select the tail stays and the head moves; without it both ends land on the anchor. Goal
// columns are left to the caller, which clears or sets them afterwards.
void place(const Buffer& buffer, Selection& selection, const Anchor& anchor, bool select) {
  if (select) {
    selection.set_head(buffer, anchor);
  } else {
    selection.collapse_to(anchor);
  }
}

// The first word end after `offset`, counting `offset` itself when a word ends there.
std::optional<Point> word_end_at_or_after(const Buffer& buffer, std::size_t offset) {
  bool in_word = false;
  if (offset > 0) {
    CharsWithStyle before = buffer.stylized_chars_at(offset);
    before.rev();
    std::optional<StylizedChar> c = before.next();
    // Starting the walk as if inside a word makes an end exactly at the offset count. In "foo
    // bar.baz" at offset 3 the character before is 'o', so the answer is column 3; with false it
    // would be 7.
    in_word = c && !words::is_word_separator(c->character);
  }
  return WordBoundaries(buffer, offset, WordDirection::ForwardToEnds, in_word).next();
}

}  // namespace

// Calls target once per selection with its state before the move, then clears the goals, since the
// old column no longer applies. The list keeps its length here, so two cursors sent to the same
// point are both still in it.
void EditorModel::move_cursor(Cx& cx, bool select,
                              base::UniqueFunction<Point(const Buffer&, const Selection&)> target) {
  const Buffer& text = buffer(cx);
  for (Selection& selection : selections_) {
    const Point point = target(text, selection);
    base::Result<std::size_t> offset = text.to_char_offset(point);
    if (!offset) base::fatal("a movement target should lie in the text");
    place(text, selection, resolved_anchor(text, *offset, Bias::Left), select);
    selection.clear_goals();
  }
}

void EditorModel::move_to_paragraph_end(Cx& cx, bool select) {
  move_cursor(cx, select, [](const Buffer& text, const Selection& selection) {
    const Point end = resolved_point(text, selection.end);
    const std::uint32_t length = buffer_row_len(text, end.row);
    // At a row's end the move goes on to the end of the next row, so that repeated calls make
    // progress. In "ab\ncde\nf" offset 4 goes to 6, then 6 to 8, and 8 stays because no row
    // follows.
    if (end.column == length && end.row + 1 < text.row_count()) {
      return Point{end.row + 1, buffer_row_len(text, end.row + 1)};
    }
    return Point{end.row, length};
  });
}

void EditorModel::move_to_paragraph_start(Cx& cx, bool select) {
  move_cursor(cx, select, [](const Buffer& text, const Selection& selection) {
    // Measures from the head, whereas move_to_paragraph_end measures from the end of the
    // selection. In "ab\ncde\nf" a cursor at 5 goes to 3, and one at 3 goes to 0.
    const Point head = resolved_point(text, selection.head());
    if (head.column == 0 && head.row > 0) return Point{head.row - 1, 0};
    return Point{head.row, 0};
  });
}

void EditorModel::move_to_buffer_start(Cx& cx, bool select) {
  move_cursor(cx, select, [](const Buffer&, const Selection&) { return Point{0, 0}; });
}

void EditorModel::cursor_line_start(Cx& cx, bool select) {
  move_cursor(cx, select, [](const Buffer& text, const Selection& selection) {
    return Point{resolved_point(text, selection.head()).row, 0};
  });
}

void EditorModel::cursor_line_end(Cx& cx, bool select) {
  move_cursor(cx, select, [](const Buffer& text, const Selection& selection) {
    // Uses the row of the later end whatever the direction: in "ab\ncde\nf" the selection {1, 4}
    // goes to 6, the end of row 1.
    const std::uint32_t row = resolved_point(text, selection.end).row;
    return Point{row, buffer_row_len(text, row)};
  });
}

void EditorModel::move_to_buffer_end(Cx& cx) {
  const Buffer& text = buffer(cx);
  const Anchor end = resolved_anchor(text, text.len(), Bias::Left);
  for (Selection& selection : selections_) {
    selection.collapse_to(end);
    selection.clear_goals();
  }
}

// Picks a starting point for each selection, moves it one display row and limits the column to the
// new row's length. When selecting, the start is the head; otherwise it is the cursor or an edge
// of the selection.
void EditorModel::move_vertically(Cx& cx, NewCursorDirection direction, bool select) {
  const Buffer& text = buffer(cx);
  const DisplayMap& map = display_map(cx);
  const bool up = direction == NewCursorDirection::Above;
  const DisplayPoint last = map.max_point(cx);
  for (Selection& selection : selections_) {
    DisplayPoint base;
    std::optional<std::uint32_t> goal;
    if (select) {
      base = display_point_of(map, cx, selection.head());
      goal = selection.end_goal_column;
    } else if (!selection.is_cursor_only(text)) {
      // A non-empty selection leaves from its start going up and from its end going down. The goal
      // stays empty, so the column comes from that edge and not from an earlier move.
      base = display_point_of(map, cx, up ? selection.start : selection.end);
    } else {
      base = display_point_of(map, cx, selection.end);
      goal = selection.end_goal_column;
    }
    // The wanted column, kept apart from the limited one in target. In "abcdef\nab\nabcdef" a
    // cursor at column 5 moves down to (1, 2) but keeps 5, so the next move down reaches (2, 5).
    const std::uint32_t column = goal.value_or(base.column());
    DisplayPoint target;
    if (up) {
      // Row 0 has no row above, so the target is the very start, while the goal survives. In
      // "abc\nabcdef" column 2 goes up to (0, 0) and then down to (1, 2).
      target = base.row() == 0
                   ? display_point(0, 0)
                   : display_point(base.row() - 1,
                                   std::min(column, display_len(map, cx, base.row() - 1)));
    } else {
      target = base.row() >= last.row()
                   ? last
                   : display_point(base.row() + 1,
                                   std::min(column, display_len(map, cx, base.row() + 1)));
    }
    place(text, selection, anchor_for(map, cx, target, up ? Bias::Left : Bias::Right), select);
    // Has to store column and not target.column(), or a short row would shorten the goal for good.
    // Both goals are set because add_cursor reads the start's and the end's separately.
    selection.start_goal_column = selection.end_goal_column = column;
  }
}

void EditorModel::move_horizontally(Cx& cx, bool right, bool select) {
  const Buffer& text = buffer(cx);
  const DisplayMap& map = display_map(cx);
  for (Selection& selection : selections_) {
    // A plain arrow on a non-empty selection only collapses it to the edge on that side, without a
    // further step: {1, 5} moved left becomes {1, 1}, not {0, 0}.
    if (!select && !selection.is_cursor_only(text)) {
      selection.collapse_to(right ? selection.end : selection.start);
      selection.clear_goals();
      continue;
    }
    const DisplayPoint from = display_point_of(map, cx, selection.head());
    // Remains the target for a left move at (0, 0), where neither left branch applies and the
    // cursor stays put.
    DisplayPoint to = from;
    if (right) {
      base::Result<DisplayPoint> next = movement::right(map, cx, from);
      if (!next) base::fatal("a display point in the text should have a right neighbour");
      to = *next;
    } else if (from.column() > 0) {
      to = display_point(from.row(), from.column() - 1);
    } else if (from.row() > 0) {
      // Column 0 steps over the row break to the end of the row above: in "abc\ndef" offset 4 goes
      // to 3.
      to = display_point(from.row() - 1, display_len(map, cx, from.row() - 1));
    }
    place(text, selection, anchor_for(map, cx, to, right ? Bias::Right : Bias::Left), select);
    selection.clear_goals();
  }
}

// Works on display rows, so with a fold it goes to the end of the row as displayed, while
// cursor_line_end goes to the end of the buffer row.
void EditorModel::cursor_end(Cx& cx) {
  const Buffer& text = buffer(cx);
  const DisplayMap& map = display_map(cx);
  for (Selection& selection : selections_) {
    base::Result<DisplayPoint> end = map.to_display_point(cx, selection.end);
    if (!end) base::fatal("Should be able to get end point of selection.");
    base::Result<std::uint32_t> length = map.line_len(cx, end->row());
    if (!length) base::fatal("Should be able to get length of line of end point of selection.");
    place(text, selection, anchor_for(map, cx, display_point(end->row(), *length), Bias::Right),
          false);
    selection.clear_goals();
  }
}

void EditorModel::cursor_forward_one_word(Cx& cx, bool select) {
  const Buffer& text = buffer(cx);
  const DisplayMap& map = display_map(cx);
  for (Selection& selection : selections_) {
    const Anchor& from = select ? selection.head() : selection.end;
    // Passing false starts the walk as if outside a word, so a word end at the starting point is
    // not found again. In "foo bar.baz" a cursor at 1 goes to 3, and the next move goes to 7.
    std::optional<Point> boundary =
        WordBoundaries(text, resolved_offset(text, from), WordDirection::ForwardToEnds, false)
            .next();
    // With no word end ahead the selection is left as it was: it is not collapsed and keeps its
    // goals.
    if (!boundary) continue;
    base::Result<DisplayPoint> point = map.to_display_point(cx, *boundary);
    if (!point) base::fatal("a word boundary should have a display point");
    place(text, selection, anchor_for(map, cx, *point, Bias::Right), select);
    selection.clear_goals();
  }
}

void EditorModel::cursor_backward_one_word(Cx& cx, bool select) {
  const Buffer& text = buffer(cx);
  for (Selection& selection : selections_) {
    const Anchor& from = select ? selection.head() : selection.start;
    // The exclusive walk ignores a word start at the point itself; otherwise a cursor already at a
    // word start could never move back.
    base::Result<WordBoundaries> walk =
        text.word_starts_backward_from_offset_exclusive(resolved_point(text, from));
    if (!walk) base::fatal("a selection point should lie in the text");
    std::optional<Point> boundary = walk->next();
    if (!boundary) continue;
    place(text, selection, resolved_anchor(text, *boundary, Bias::Left), select);
    selection.clear_goals();
  }
}

void EditorModel::clear_selections(Cx&) {
  // Needed before resize(1), which would add a default selection to an empty list.
  if (selections_.empty()) return;
  selections_.resize(1);
  // Keeps the tail, not the head: {1, 2}, {4, 4}, {7, 7} becomes {1, 1}.
  selections_.front().collapse_to(selections_.front().tail());
}

void EditorModel::reset_selections_to_point(Cx& cx, Point point) {
  if (selections_.empty()) base::fatal("at least one selection exists");
  // Collapsing the first selection comes before clear_selections, which cuts the list and
  // collapses to the tail, by then already at the new point.
  selections_.front().collapse_to(resolved_anchor(buffer(cx), point, Bias::Left));
  clear_selections(cx);
}

// Input is in bytes while anchors are made from character offsets, so both ends are converted
// first. A range that fails to convert is skipped by itself, and if none is left the current
// selections stay.
void EditorModel::select_ranges_by_offset(
    Cx& cx, std::span<const std::pair<std::size_t, std::size_t>> ranges) {
  const Buffer& text = buffer(cx);
  std::vector<Selection> selected;
  for (const auto& [start_byte, end_byte] : ranges) {
    std::optional<std::size_t> start_chars = char_offset_for_byte_offset(text, start_byte);
    std::optional<std::size_t> end_chars = char_offset_for_byte_offset(text, end_byte);
    if (!start_chars || !end_chars) continue;
    base::Result<Anchor> start_anchor = text.anchor_at(*start_chars, Bias::Right);
    base::Result<Anchor> end_anchor = text.anchor_at(*end_chars, Bias::Left);
    if (!start_anchor || !end_anchor) continue;
    selected.push_back(Selection::between(*start_anchor, *end_anchor));
  }
  if (selected.empty()) return;
  // Keeps the list ordered by start, as later insertions look up their index by start position.
  // The stable sort leaves ranges with equal starts in the order given.
  std::stable_sort(selected.begin(), selected.end(), [&](const Selection& a, const Selection& b) {
    return resolved_cmp(text, a.start, b.start) < 0;
  });
  selections_ = std::move(selected);
}

void EditorModel::select_ranges_by_display_point(
    Cx& cx, std::span<const std::pair<DisplayPoint, DisplayPoint>> ranges) {
  const Buffer& text = buffer(cx);
  const DisplayMap& map = display_map(cx);
  std::vector<Selection> selected;
  for (const auto& [start, end] : ranges) {
    base::Result<Anchor> start_anchor = map.anchor_after(cx, start, Bias::Left);
    base::Result<Anchor> end_anchor = map.anchor_before(cx, end, Bias::Left);
    // One bad range abandons the whole call, unlike select_ranges_by_offset, which drops just that
    // range. The new list is built aside, so the current selections are still intact here.
    if (!start_anchor || !end_anchor) return;
    selected.push_back(Selection::between(*start_anchor, *end_anchor));
  }
  std::stable_sort(selected.begin(), selected.end(), [&](const Selection& a, const Selection& b) {
    return resolved_cmp(text, a.start, b.start) < 0;
  });
  if (!selected.empty()) selections_ = std::move(selected);
}

void EditorModel::select_word_right(Cx& cx) {
  const Buffer& text = buffer(cx);
  for (Selection& selection : selections_) {
    const std::size_t start = resolved_offset(text, selection.start);
    std::optional<Point> boundary =
        WordBoundaries(text, start, WordDirection::ForwardToEnds, false).next();
    // The new end is measured from the start, so the old end plays no part. With no word end ahead
    // the selection becomes empty at its start.
    selection.end =
        resolved_anchor(text, boundary.value_or(resolved_point(text, selection.start)), Bias::Left);
  }
}

void EditorModel::select_word_left(Cx& cx) {
  const Buffer& text = buffer(cx);
  for (Selection& selection : selections_) {
    base::Result<WordBoundaries> walk =
        text.word_starts_backward_from_offset_exclusive(resolved_point(text, selection.start));
    if (!walk) base::fatal("a selection point should lie in the text");
    // The walk leaves out the present start, so repeated calls extend the selection word by word.
    // At the first word start, or before it, nothing changes.
    if (std::optional<Point> boundary = walk->next()) {
      selection.start = resolved_anchor(text, *boundary, Bias::Left);
    }
  }
}

void EditorModel::select_word(Cx& cx, DisplayPoint point) {
  const Buffer& text = buffer(cx);
  const DisplayMap& map = display_map(cx);
  base::Result<Point> at = map.to_buffer_point(cx, point, Bias::Left);
  if (!at) return;
  base::Result<WordBoundaries> walk = text.word_starts_backward_from_offset_inclusive(*at);
  base::Result<std::size_t> offset = text.to_char_offset(*at);
  if (!walk || !offset) return;
  // Both searches count a boundary at the point itself. In "foo bar.baz" column 9 gives 8 to 11,
  // and column 3, just after "foo", gives 0 to 3. A side without a boundary falls back to the
  // point.
  const Point start = walk->next().value_or(*at);
  const Point end = word_end_at_or_after(text, *offset).value_or(*at);
  base::Result<DisplayPoint> display_start = map.to_display_point(cx, start);
  base::Result<DisplayPoint> display_end = map.to_display_point(cx, end);
  if (!display_start || !display_end) return;
  const std::pair<DisplayPoint, DisplayPoint> range{*display_start, *display_end};
  select_ranges_by_display_point(cx, std::span(&range, 1));
}

void EditorModel::select_line(Cx& cx, DisplayPoint point) {
  static const auto logger = base::logger("vorn::editor::view");
  const Buffer& text = buffer(cx);
  if (point.row() >= text.row_count()) {
    logger->error("select_line is called with invalid position");
    return;
  }
  const std::pair<DisplayPoint, DisplayPoint> range{
      display_point(point.row(), 0), display_point(point.row(), buffer_row_len(text, point.row()))};
  select_ranges_by_display_point(cx, std::span(&range, 1));
}

void EditorModel::select_all(Cx& cx) {
  const std::pair<DisplayPoint, DisplayPoint> range{display_point(0, 0),
                                                    display_map(cx).max_point(cx)};
  select_ranges_by_display_point(cx, std::span(&range, 1));
}

void EditorModel::add_cursor(Cx& cx, NewCursorDirection direction) {
  const Buffer& text = buffer(cx);
  const DisplayMap& map = display_map(cx);
  // New cursors are gathered apart, because inserting into selections_ during the loop would
  // invalidate its iterators.
  std::vector<Selection> added;
  for (const Selection& selection : selections_) {
    // The qualified name selects the free function; inside this class a plain move_cursor would
    // find the member instead.
    std::optional<std::pair<DisplayPoint, std::uint32_t>> start =
        vorn::editor::move_cursor(direction, map, cx, display_point_of(map, cx, selection.start),
                                  selection.start_goal_column);
    std::optional<std::pair<DisplayPoint, std::uint32_t>> end = vorn::editor::move_cursor(
        direction, map, cx, display_point_of(map, cx, selection.end), selection.end_goal_column);
    if (!start || !end) continue;
    // Stores the returned goals rather than the landing columns. In "abcdef\nab\nabcdef" a cursor
    // at column 5 adds one at (1, 2) with goal 5, and the next call adds (2, 5).
    added.push_back(Selection{anchor_for(map, cx, start->first, Bias::Left),
                              anchor_for(map, cx, end->first, Bias::Left), start->second,
                              end->second, selection.reversed});
  }
  for (Selection& selection : added) {
    // Looked up again for each insertion, as the one before may have shifted the positions.
    const std::size_t index = selection_insertion_index(text, selection.start);
    selections_.insert(selections_.begin() + static_cast<std::ptrdiff_t>(index),
                       std::move(selection));
  }
}

void EditorModel::select(Cx& cx, const SelectAction& action) {
  // std::visit needs a call operator for each alternative of the action, so adding a new kind of
  // step fails to compile until it is handled here.
  struct Step {
    EditorModel& model;
    Cx& cx;
    void operator()(const SelectBegin& step) { model.begin_selection(cx, step.position, step.add); }
    void operator()(const SelectUpdate& step) { model.update_selection(cx, step.position); }
    void operator()(const SelectExtend& step) { model.extend_selection(cx, step.position); }
    void operator()(const SelectEnd&) { model.end_selection(cx); }
  };
  std::visit(Step{*this, cx}, action);
}

void EditorModel::begin_selection(Cx& cx, DisplayPoint position, bool add) {
  const Anchor anchor = anchor_for(display_map(cx), cx, position, Bias::Left);
  // Replaces the list at once, so that extend_selection has a cursor at the press position to
  // extend while the drag runs. With add the list stays untouched until end_selection.
  if (!add) selections_ = {Selection::cursor(anchor)};
  pending_selection_ = PendingSelection{Selection::cursor(anchor), !add};
}

void EditorModel::update_selection(Cx& cx, DisplayPoint position) {
  static const auto logger = base::logger("vorn::editor::view");
  const Anchor anchor = anchor_for(display_map(cx), cx, position, Bias::Left);
  if (!pending_selection_) {
    logger->error("update_selection dispatched with no pending selection");
    return;
  }
  const Buffer& text = buffer(cx);
  pending_selection_->selection.set_head(text, anchor);
  // A replacing drag is mirrored into selections_ at each update; an adding drag changes only the
  // pending selection.
  if (pending_selection_->replace_existing) extend_selection(cx, position);
}

void EditorModel::extend_selection(Cx& cx, DisplayPoint position) {
  const Anchor anchor = anchor_for(display_map(cx), cx, position, Bias::Left);
  if (selections_.empty()) base::fatal("at least one selection exists");
  // Copied out because the assignment below replaces the list that holds it. The tail stays and
  // the other selections go: {1, 3}, {8, 6} extended to 9 becomes {1, 9}.
  Selection first = selections_.front();
  first.set_head(buffer(cx), anchor);
  selections_ = {std::move(first)};
}

void EditorModel::end_selection(Cx& cx) {
  static const auto logger = base::logger("vorn::editor::view");
  // Takes the drag and empties the member in one step, so a second call finds nothing pending and
  // only logs.
  std::optional<PendingSelection> pending = std::exchange(pending_selection_, std::nullopt);
  if (!pending) {
    logger->error("end_selection dispatched with no pending selection");
    return;
  }
  if (pending->replace_existing) selections_.clear();
  // Has to follow the clear above, since an index from the old list could lie past the end of the
  // emptied one. Adding a drag from 1 to 3 to {8, 6} gives {1, 3}, {8, 6}.
  const std::size_t index = selection_insertion_index(buffer(cx), pending->selection.start);
  selections_.insert(selections_.begin() + static_cast<std::ptrdiff_t>(index),
                     std::move(pending->selection));
}

}  // namespace vorn::editor
