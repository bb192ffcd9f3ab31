// The editor's text changes. None records undo or emits `SelectionsChanged`; the buffer's own
// edit events come back as `Edited`.

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <cctype>

#include "app/editor/buffer_chars.h"
#include "app/editor/view/autoclose_symbols.h"
#include "app/editor/view/editor_model.h"
#include "app/editor/view/resolved.h"
#include "base/fatal.h"
#include "base/logging.h"

namespace vorn::editor {

using base::sum_tree::Bias;

namespace {

// Character ranges and replacement text go to the buffer through edit_buffer, which applies them
// in one update and logs a failure. Typing and single-step deletion share insert_internal: it
// reads the selections' offsets, replaces those ranges, then rebuilds selections_ from arithmetic
// on the old offsets. A deletion first widens bare cursors over the characters to remove and then
// inserts an empty string. Typed symbols may also step over, wrap or pair, and autoclosed_pairs_
// carries the number of pairs a later deletion may take back whole.
constexpr std::string_view kInsertFailure = "error inserting text: ";

// ASCII is cast to unsigned char because isalnum is undefined for negative values. Beyond ASCII
// the Unicode letter and number categories count; combining marks and punctuation do not.
bool is_alphanumeric(char32_t c) {
  if (c < 0x80) return std::isalnum(static_cast<unsigned char>(c)) != 0;
  const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
  switch (category) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL:
    case UTF8PROC_CATEGORY_NO:
      return true;
    default:
      return false;
  }
}

std::optional<char32_t> char_after(const Buffer& buffer, std::size_t offset) {
  std::optional<StylizedChar> c = buffer.stylized_chars_at(offset).next();
  return c ? std::optional(c->character) : std::nullopt;
}

std::optional<char32_t> char_before(const Buffer& buffer, std::size_t offset) {
  if (offset == 0) return std::nullopt;
  CharsWithStyle chars = buffer.stylized_chars_at(offset);
  // Reversing the iterator makes it walk back from the offset, so its first item is the character
  // just before it.
  std::optional<StylizedChar> c = chars.rev().next();
  return c ? std::optional(c->character) : std::nullopt;
}

char32_t first_char(std::string_view text) {
  // utf8proc_iterate returns the bytes it read or a negative error, so malformed UTF-8 ends here
  // just as empty text does.
  utf8proc_int32_t code_point = -1;
  if (text.empty() || utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       text.size(), &code_point) <= 0) {
    base::fatal("Autocompleted symobl should have at least one character");
  }
  return static_cast<char32_t>(code_point);
}

}  // namespace

// All ranges get the same text and are offsets into the buffer as it stands before the call. An
// error is logged under the caller's prefix and comes back as false; nothing is thrown or retried
// here.
bool EditorModel::edit_buffer(Cx& cx, std::span<const CharRange> ranges, Text text,
                              bool from_typing, std::string_view failure) {
  static const auto logger = base::logger("vorn::editor::view");
  base::Result<std::vector<Operation>> result =
      buffer_.update(cx.app(), [&](Buffer& value, vuvodo::ModelContext<Buffer>& buffer_cx) {
        return value.edit(ranges, std::move(text), !from_typing, &buffer_cx);
      });
  if (!result) logger->error("{}{}", failure, result.error().to_string());
  return result.has_value();
}

// Replaces what each selection covers, so empty text deletes and a bare cursor only inserts. The
// ranges must be read before the edit and be ascending and disjoint, because the new positions are
// computed from them.
void EditorModel::insert_internal(Cx& cx, std::string_view text,
                                  std::optional<vuvodo::TextStyle> style, bool from_typing,
                                  bool cursor_after) {
  const CharRanges ranges = selection_to_char_offset_ranges(cx);
  edit_buffer(cx, std::span(ranges.data(), ranges.size()),
              Text::from(std::string(text)).with_style(style), from_typing, kInsertFailure);
  const Buffer& buffer_after = buffer(cx);
  const std::size_t inserted = char_count(text);
  std::vector<Selection> rebuilt;
  std::ptrdiff_t shift = 0;
  // Each start moves by the growth of the ranges before it. Putting "XYZ" over 0..2, 3..3 and 6..8
  // gives shifts 0, 1 and 4, so the starts become 0, 4 and 10. The shift is signed because
  // deletions make it negative.
  for (const CharRange& range : ranges) {
    const std::size_t start =
        static_cast<std::size_t>(static_cast<std::ptrdiff_t>(range.start) + shift);
    // A left-leaning anchor stays in front of text inserted later at the same offset; auto-closing
    // depends on this.
    const Anchor end = resolved_anchor(buffer_after, start + inserted, Bias::Left);
    rebuilt.push_back(
        cursor_after ? Selection::cursor(end)
                     : Selection::between(resolved_anchor(buffer_after, start, Bias::Left), end));
    shift += static_cast<std::ptrdiff_t>(inserted) -
             static_cast<std::ptrdiff_t>(range.end - range.start);
  }
  selections_ = std::move(rebuilt);
}

// The order of the checks matters: stepping over comes first, so a symbol that counts as both
// closing and opening moves past its twin before a new pair is considered. Then come plain
// insertion, wrapping and pairing.
void EditorModel::insert_and_maybe_autocomplete_symbols(Cx& cx, std::string_view text) {
  const Buffer& current = buffer(cx);
  const CharRanges ranges = selection_to_char_offset_ranges(cx);

  // Typing a closing symbol that every selection already has after it steps over it.
  if (is_closing_symbol(text) && char_count(text) == 1) {
    const char32_t symbol = first_char(text);
    // At the end of the text char_after is empty and never equals the symbol. In "a)b" with
    // cursors at 1 and 3 the second one fails, so both insert and the text becomes "a))b)".
    const bool everywhere = std::all_of(ranges.begin(), ranges.end(), [&](const CharRange& range) {
      return char_after(current, range.start) == symbol;
    });
    if (everywhere) {
      const DisplayMap& map = display_map(cx);
      const DisplayPoint last = map.max_point(cx);
      for (Selection& selection : selections_) {
        base::Result<DisplayPoint> end = map.to_display_point(cx, selection.end);
        if (!end) base::fatal("selection anchors should have display points");
        base::Result<std::uint32_t> length = map.line_len(cx, end->row());
        if (!length) base::fatal("a display row in the text should have a length");
        // Moves one column within the row, or to column 0 of the next row from a row's end. At the
        // end of the last row the target stays put.
        DisplayPoint target = *end;
        if (end->column() < *length) {
          target = display_point(end->row(), end->column() + 1);
        } else if (end->row() < last.row()) {
          target = display_point(end->row() + 1, 0);
        }
        base::Result<Anchor> anchor = map.anchor_after(cx, target, Bias::Right);
        if (!anchor) base::fatal("a display point in the text should have an anchor");
        selection.collapse_to(*anchor);
        selection.clear_goals();
      }
      // Leaves before any edit, so the buffer has nothing to report and the pair count is
      // unchanged by this branch.
      return;
    }
  }

  std::optional<std::string_view> closing = closing_symbol_for(text);
  if (!closing) {
    insert_internal(cx, text, std::nullopt, true, true);
    return;
  }
  // One bare cursor among the selections rules out wrapping. The mixed set then takes the pairing
  // path below, where selected text is replaced instead of surrounded.
  const bool all_selected = std::none_of(ranges.begin(), ranges.end(),
                                         [](const CharRange& r) { return r.start == r.end; });
  if (all_selected) {
    // Wrap every selection: the symbols go before each start, then after each end, the second
    // edit in offsets of the text after the first.
    const std::size_t opening_len = char_count(text);
    CharRanges before;
    CharRanges after;
    // Zero-width ranges insert without replacing the selected text. For 5..8 and 10..12 with "(",
    // the closing offsets are 8 + 1 = 9 and 12 + 2 = 14, as one more opening symbol precedes each
    // later end.
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      before.push_back({ranges[i].start, ranges[i].start});
      const std::size_t end = ranges[i].end + (i + 1) * opening_len;
      after.push_back({end, end});
    }
    edit_buffer(cx, std::span(before.data(), before.size()), Text::from(std::string(text)), true,
                kInsertFailure);
    edit_buffer(cx, std::span(after.data(), after.size()), Text::from(std::string(*closing)), true,
                kInsertFailure);
    const Buffer& wrapped = buffer(cx);
    const std::size_t closing_len = char_count(*closing);
    std::vector<Selection> rebuilt;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      // Selection i has i + 1 opening and i closing symbols before it. The second range, 10..12,
      // moves by 2 + 1 to 13..15, which covers the original text and leaves out the symbols.
      const std::size_t shift = (i + 1) * opening_len + i * closing_len;
      rebuilt.push_back(
          Selection::between(resolved_anchor(wrapped, ranges[i].start + shift, Bias::Left),
                             resolved_anchor(wrapped, ranges[i].end + shift, Bias::Left)));
    }
    selections_ = std::move(rebuilt);
    return;
  }
  // A missing neighbour at either end of the text counts as clear. One cursor beside a letter or
  // digit is enough to make this false for all of them.
  const bool neighbours_clear = std::all_of(ranges.begin(), ranges.end(), [&](const CharRange& r) {
    const std::optional<char32_t> next = char_after(current, r.start);
    const std::optional<char32_t> previous = char_before(current, r.start);
    return !(next && is_alphanumeric(*next)) && !(previous && is_alphanumeric(*previous));
  });
  // Only quotes look at their neighbours, so an apostrophe after a word stays single while "("
  // after "ab" still gives "ab()".
  if ((text == "\"" || text == "'") && !neighbours_clear) {
    insert_internal(cx, text, std::nullopt, true, true);
    return;
  }
  insert_internal(cx, text, std::nullopt, true, true);
  // The cursors' anchors lean left, so they stay before the closing symbol.
  const CharRanges cursors = selection_to_char_offset_ranges(cx);
  // Calls edit_buffer directly because insert_internal would put the cursors behind the closing
  // symbol. The false marks this half as not typed.
  edit_buffer(cx, std::span(cursors.data(), cursors.size()), Text::from(std::string(*closing)),
              false, kInsertFailure);
  // Counts once per call, however many cursors received a pair, because one deletion removes the
  // pair around all of them.
  ++autoclosed_pairs_;
}

// Turns each bare cursor into a selection of the one character to delete. Existing selections stay
// as they are, so they are deleted without an extra character.
void EditorModel::extend_cursors_for_deletion(Cx& cx, bool right, bool announce) {
  const Buffer& text = buffer(cx);
  for (Selection& selection : selections_) {
    if (!selection.is_cursor_only(text)) continue;
    const std::size_t offset = resolved_offset(text, selection.head());
    if (right) {
      // A cursor at the end of the text has nothing after it to take.
      if (base::Result<Anchor> next = text.anchor_at(offset + 1, Bias::Left)) {
        selection.set_head(text, *next);
      }
    } else if (offset > 0) {
      // The check above keeps the unsigned offset from wrapping at 0; a cursor there stays bare
      // and deletes nothing.
      selection.set_head(text, resolved_anchor(text, offset - 1, Bias::Left));
    }
  }
  if (announce) {
    // Must run before the merge: backspacing at 1 and 2 in "abcd" announces "a" and "b" as
    // separate pieces. It also runs with empty text when nothing could be taken.
    cx.app().announce_action({selected_text(cx), ", deleted", "Action", std::nullopt});
  }
  merge_selections(cx);
}

// Cursors end where the deleted text began, less what earlier deletions took: 1 and 3 in "abcd"
// become 0 and 1.
void EditorModel::backspace(Cx& cx) {
  extend_cursors_for_deletion(cx, false, true);
  insert_internal(cx, "", std::nullopt, false, true);
}

void EditorModel::delete_forward(Cx& cx) {
  extend_cursors_for_deletion(cx, true, true);
  insert_internal(cx, "", std::nullopt, false, true);
}

void EditorModel::remove_before_and_after_cursor(Cx& cx) {
  const Buffer& text = buffer(cx);
  for (Selection& selection : selections_) {
    if (!selection.is_cursor_only(text)) continue;
    const std::size_t offset = resolved_offset(text, selection.head());
    // At the end of the text the head stays where the cursor was.
    selection = Selection::between(resolved_anchor(text, offset == 0 ? 0 : offset - 1, Bias::Left),
                                   selection.head());
    if (base::Result<Anchor> next = text.anchor_at(offset + 1, Bias::Left)) {
      selection.set_head(text, *next);
    }
  }
  // Cursors at 2 and 3 would give 1..3 and 2..4. They have to be joined before insert_internal
  // adds up its shifts, which assume disjoint ranges.
  merge_selections(cx);
  insert_internal(cx, "", std::nullopt, false, true);
}

// While a pair is pending, both directions remove the characters on either side of the cursor.
// Those characters are not inspected, so the count must be back at zero once the cursors have left
// the pair.
void EditorModel::delete_with_autoclosed_pairs(Cx& cx, bool forward) {
  if (autoclosed_pairs_ > 0) {
    remove_before_and_after_cursor(cx);
    --autoclosed_pairs_;
  } else if (forward) {
    delete_forward(cx);
  } else {
    backspace(cx);
  }
}

void EditorModel::shell_cut(Cx& cx) {
  std::string text = selected_text(cx);
  // Without this return, bare cursors would go on to backspace and lose a character nobody
  // selected.
  if (text.empty()) return;
  // The text is collected and emitted before the deletion, so listeners get ShellCut ahead of the
  // buffer's Edited.
  cx.emit(ShellCut{std::move(text)});
  backspace(cx);
}

void EditorModel::clear_buffer(Cx& cx) {
  const CharRange all{0, buffer(cx).len()};
  edit_buffer(cx, std::span(&all, 1), Text::from(""), false, "error clearing text: ");
}

void EditorModel::delete_all(Cx& cx, LineDirection direction, bool cut) {
  const std::vector<std::pair<DisplayPoint, DisplayPoint>> ranges =
      line_boundary_ranges(cx, direction);
  if (cut) {
    // Cutting goes through the selections because shell_cut reads its text from them. If the
    // ranges are empty it returns without an event. The plain deletion below leaves selections_
    // alone.
    select_ranges_by_display_point(cx, ranges);
    shell_cut(cx);
    return;
  }
  const DisplayMap& map = display_map(cx);
  std::vector<CharRange> offsets;
  for (const auto& [start, end] : ranges) {
    base::Result<std::size_t> from = map.to_char_offset(cx, start, Bias::Left);
    base::Result<std::size_t> to = map.to_char_offset(cx, end, Bias::Left);
    if (!from || !to) base::fatal("points should exist");
    // A boundary may lie on either side of its partner, so the two offsets are put in order.
    offsets.push_back({std::min(*from, *to), std::max(*from, *to)});
  }
  std::sort(offsets.begin(), offsets.end(),
            [](const CharRange& a, const CharRange& b) { return a.start < b.start; });
  std::vector<CharRange> merged;
  for (const CharRange& range : offsets) {
    // Comparing with the last run alone is enough because the ranges are sorted by start. Cursors
    // at 2 and 5 in the first row, deleting left, give 0..2 and 0..5, which become a single 0..5.
    if (!merged.empty() && range.start <= merged.back().end) {
      merged.back().end = std::max(merged.back().end, range.end);
    } else {
      merged.push_back(range);
    }
  }
  edit_buffer(cx, merged, Text::from(""), false,
              fmt::format("error deleting all (direction {}): ",
                          direction == LineDirection::Left ? "Left" : "Right"));
}

}  // namespace vorn::editor
