// Add-next-occurrence: select the word under each cursor, then add the matches one by one.

#include <algorithm>

#include "app/editor/buffer_chars.h"
#include "app/editor/view/editor_model.h"
#include "app/editor/view/resolved.h"
#include "app/editor/words.h"
#include "base/fatal.h"

namespace vorn::editor {

using base::sum_tree::Bias;

namespace {

// Grows cursors to words and then adds further matches of the selected text, one per call. If a
// cursor is present or the selected texts differ, add_next_occurrence expands the cursors and
// returns. Once all selections hold the same text, it lists the exact matches from the first
// selection onwards, wraps round to the start of the buffer and selects the first match that is
// not yet covered. The new selection is inserted by start position, so the list stays in order.
std::string text_of(const Buffer& buffer, const Selection& selection) {
  return text_in_range(buffer, resolved_offset(buffer, selection.start),
                       resolved_offset(buffer, selection.end));
}

// Tells the word walk whether it begins inside a word. With a cursor at 3 in "foo bar" the answer
// is true, so the word ends at 3 and not at 7.
bool is_word_char_before(const Buffer& buffer, std::size_t offset) {
  if (offset == 0) return false;
  CharsWithStyle chars = buffer.stylized_chars_at(offset);
  std::optional<StylizedChar> c = chars.rev().next();
  return c && !words::is_word_separator(c->character);
}

}  // namespace

void EditorModel::add_next_occurrence(Cx& cx) {
  const Buffer& text = buffer(cx);
  const DisplayMap& map = display_map(cx);
  // False for an empty list, which then returns early, before front() is used below. A cursor also
  // makes it false, so the query is never empty in the search, where an empty one would keep
  // matching without moving on.
  bool same_text = !selections_.empty();
  std::string query;
  for (const Selection& selection : selections_) {
    if (selection.is_cursor_only(text)) {
      same_text = false;
      break;
    }
    std::string selected = text_of(text, selection);
    if (&selection == &selections_.front()) {
      query = std::move(selected);
    } else if (selected != query) {
      same_text = false;
      break;
    }
  }

  if (!same_text) {
    for (Selection& selection : selections_) {
      // Selections that already cover text are kept as they are, even when their texts differ.
      if (!selection.is_cursor_only(text)) continue;
      const Point at = resolved_point(text, selection.head());
      const std::size_t offset = resolved_offset(text, selection.head());
      base::Result<WordBoundaries> back = text.word_starts_backward_from_offset_inclusive(at);
      if (!back) base::fatal("a cursor should lie in the text");
      const Point start = back->next().value_or(at);
      const Point end = WordBoundaries(text, offset, WordDirection::ForwardToEnds,
                                       is_word_char_before(text, offset))
                            .next()
                            .value_or(at);
      selection = Selection::between(resolved_anchor(text, start, Bias::Left),
                                     resolved_anchor(text, end, Bias::Left));
    }
    return;
  }

  const std::size_t first_start = resolved_offset(text, selections_.front().start);
  const std::string whole = buffer_text(cx);
  const std::size_t query_chars = char_count(query);
  // Every exact match, left to right, not overlapping, as character ranges.
  std::vector<CharRange> after;
  // Matches before the first selection are tried last. With matches at 0, 4 and 8 and the first
  // selection at 4, the order is 4, 8, 0.
  std::vector<CharRange> before;
  std::size_t scanned_bytes = 0;
  std::size_t scanned_chars = 0;
  // Resumes after the whole match, so "aa" in "aaaa" is found at 0 and 2 but not at 1.
  for (std::size_t found = whole.find(query); found != std::string::npos;
       found = whole.find(query, found + query.size())) {
    // find gives byte positions, while the buffer wants characters. Counting only the stretch
    // since the last match avoids counting the text from its start each time.
    scanned_chars +=
        char_count(std::string_view(whole).substr(scanned_bytes, found - scanned_bytes));
    scanned_bytes = found;
    const CharRange match{scanned_chars, scanned_chars + query_chars};
    (match.start >= first_start ? after : before).push_back(match);
  }
  after.insert(after.end(), before.begin(), before.end());
  for (const CharRange& match : after) {
    base::Result<Point> start_point = text.point_for_offset(match.start);
    base::Result<Point> end_point = text.point_for_offset(match.end);
    if (!start_point || !end_point) base::fatal("an occurrence should lie in the text");
    base::Result<DisplayPoint> start = map.to_display_point(cx, *start_point);
    base::Result<DisplayPoint> end = map.to_display_point(cx, *end_point);
    if (!start || !end) base::fatal("an occurrence should have display points");
    // Covered when the first selection from its start on begins at or before its end, or
    // when the drag that adds to the selections overlaps it.
    base::Result<Anchor> start_anchor = map.anchor_before(cx, *start, Bias::Left);
    if (!start_anchor) base::fatal("an occurrence should have an anchor");
    const std::size_t next = selection_insertion_index(text, *start_anchor);
    if (next < selections_.size()) {
      const auto [tail, head] = selections_[next].display_range(map, cx);
      if (std::min(tail, head) <= *end) continue;
    }
    // A replacing drag needs no check here, as update_selection already mirrors it into
    // selections_.
    if (pending_selection_ && !pending_selection_->replace_existing) {
      const auto [tail, head] = pending_selection_->selection.display_range(map, cx);
      // Both comparisons are strict, so touching is no overlap: a match over columns 4 to 6 may
      // still be added beside a drag over 6 to 8.
      if (std::min(tail, head) < *end && std::max(tail, head) > *start) continue;
    }
    Selection added = Selection::between(resolved_anchor(text, match.start, Bias::Left),
                                         resolved_anchor(text, match.end, Bias::Left));
    const std::size_t index = selection_insertion_index(text, added.start);
    selections_.insert(selections_.begin() + static_cast<std::ptrdiff_t>(index), std::move(added));
    // Stops after one addition. If all matches are covered, the loop runs out and the selections
    // stay unchanged.
    return;
  }
}

}  // namespace vorn::editor
