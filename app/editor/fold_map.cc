/*
 * Keeps the buffer cut into a sequence of transforms, plain stretches and folds, each measured
 * both as buffer text and as shown text. Lookups seek to a transform by one measure, read the
 * other, and carry the remaining distance across. The anchored folds are the source of truth:
 * folding, unfolding and buffer edits all end in apply_edits, which lays out afresh the transforms
 * they touch. Lookups are right only once the map has been given every buffer edit, since offsets
 * are resolved against the buffer's present text.
 */
#include "app/editor/fold_map.h"

#include <algorithm>
#include <utility>

#include "base/fatal.h"

namespace vorn::editor {

using base::sum_tree::Bias;
using base::sum_tree::Empty;

namespace {

constexpr char32_t kEllipsis = U'\u2026';

// Both sides get the same summary, so inside a plain stretch a distance in shown text equals the
// distance in buffer text. The position lookups depend on this.
Transform plain_transform(const Buffer& buffer, std::size_t start, std::size_t end) {
  const TextSummary summary = buffer.text_summary_for_range(start, end);
  return {{summary, summary}, std::nullopt};
}

Transform fold_transform(const Buffer& buffer, std::size_t start, std::size_t end) {
  const TextSummary ellipsis{1, 3, {0, 1}, 1, {0, 1}};
  return {{ellipsis, buffer.text_summary_for_range(start, end)}, kEllipsis};
}

// Anchors of this buffer always compare; a failure means the folds are corrupt.
std::strong_ordering compare(const Buffer& buffer, const Anchor& a, const Anchor& b) {
  base::Result<std::strong_ordering> order = buffer.cmp(a, b);
  if (!order) base::fatal("anchors should be comparable");
  return *order;
}

// Character offsets in the buffer as it is now. Start can lie after end.
struct ResolvedFold {
  std::size_t start;
  std::size_t end;
};

std::optional<ResolvedFold> resolve(const Buffer& buffer, const Fold& fold) {
  base::Result<TextSummary> start = buffer.summary_for_anchor(fold.start);
  base::Result<TextSummary> end = buffer.summary_for_anchor(fold.end);
  if (!start || !end) return std::nullopt;
  return ResolvedFold{start->chars, end->chars};
}

// The order `apply_edits` walks in; among equal starts the wider edit first.
void sort_by_start(std::vector<Edit>& edits) {
  std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
    return a.old_range.start != b.old_range.start ? a.old_range.start < b.old_range.start
                                                  : a.old_range.end > b.old_range.end;
  });
}

}  // namespace

FoldMap::FoldMap(const Buffer& buffer) {
  transforms_.push(plain_transform(buffer, 0, buffer.len()));
}

// Everything that can be refused is worked out in the first loop, and folds_ is changed only after
// it. The folds must be in place before apply_edits runs, as it reads them to lay out the new
// transforms.
base::Result<void> FoldMap::fold(const Buffer& buffer, std::vector<PointRange> ranges) {
  std::vector<Edit> edits;
  std::vector<Fold> made;
  for (const PointRange& range : ranges) {
    base::Result<std::size_t> start = buffer.to_char_offset(range.start);
    if (!start) return tl::unexpected(start.error());
    base::Result<std::size_t> end = buffer.to_char_offset(range.end);
    if (!end) return tl::unexpected(end.error());
    if (*end < *start) return base::make_error("fold range ends before it starts");
    // Folding changes no text, so old and new range are equal; the edit only marks which
    // transforms to rebuild.
    edits.push_back({{*start, *end}, {*start, *end}});
    // With a fold over [3, 6), text typed at 3 moves the start to 4. On an empty fold at 3 the two
    // biases pull apart: three characters typed there leave the start at 6 and the end at 3.
    base::Result<Anchor> start_anchor = buffer.anchor_at(*start, Bias::Right);
    if (!start_anchor) return tl::unexpected(start_anchor.error());
    base::Result<Anchor> end_anchor = buffer.anchor_at(*end, Bias::Left);
    if (!end_anchor) return tl::unexpected(end_anchor.error());
    made.push_back({*start_anchor, *end_anchor});
  }
  // Sorted by start, the enclosing fold first among equal starts.
  for (const Fold& fold : made) {
    auto position = std::lower_bound(
        folds_.begin(), folds_.end(), fold, [&](const Fold& held, const Fold& added) {
          const std::strong_ordering by_start = compare(buffer, held.start, added.start);
          if (by_start != 0) return by_start < 0;
          // The arguments are swapped against the line above, which puts the later end first.
          return compare(buffer, added.end, held.end) < 0;
        });
    folds_.insert(position, fold);
  }
  sort_by_start(edits);
  return apply_edits(buffer, edits);
}

// Both comparisons that let a fold stay are strict, so touching is enough to remove it: a cursor
// at 2 or at 5 takes away the fold [2, 5).
base::Result<void> FoldMap::unfold(const Buffer& buffer, std::vector<PointRange> ranges) {
  std::vector<Edit> edits;
  for (const PointRange& range : ranges) {
    base::Result<Anchor> first =
        buffer.to_char_offset(range.start).and_then([&](std::size_t offset) {
          return buffer.anchor_at(offset, Bias::Left);
        });
    if (!first) return tl::unexpected(first.error());
    base::Result<Anchor> last = buffer.to_char_offset(range.end).and_then(
        [&](std::size_t offset) { return buffer.anchor_at(offset, Bias::Right); });
    if (!last) return tl::unexpected(last.error());
    // The predicate also records the range to rebuild for each fold it drops. By the time
    // apply_edits runs the fold is gone from folds_, so its text is laid out plain unless another
    // fold covers it.
    std::erase_if(folds_, [&](const Fold& fold) {
      const bool stays =
          compare(buffer, fold.start, *last) > 0 || compare(buffer, fold.end, *first) < 0;
      if (stays) return false;
      // A fold that is empty, or whose start was pushed past its end by typing, hides nothing:
      // removing it changes no transform.
      std::optional<ResolvedFold> resolved = resolve(buffer, fold);
      if (resolved && resolved->start < resolved->end) {
        edits.push_back({{resolved->start, resolved->end}, {resolved->start, resolved->end}});
      }
      return true;
    });
  }
  sort_by_start(edits);
  return apply_edits(buffer, edits);
}

// Works group by group: widen an edit to whole transforms, absorb later edits that reach into
// them, then replace those transforms with ones built from folds_. Take a fold over [3, 6) in ten
// characters and one character typed at 3. The touched transforms are [0, 3) and [3, 6), so
// old_end is 6 and new_end is 7; the fold now resolves to [4, 7), giving a plain [0, 4) and a fold
// [4, 7), and shift becomes 1.
base::Result<void> FoldMap::apply_edits(const Buffer& buffer, std::span<const Edit> edits) {
  for (const Edit& edit : edits) {
    if (edit.old_range.end < edit.old_range.start || edit.new_range.end < edit.new_range.start) {
      return base::make_error("edit ends before it starts");
    }
  }
  // The edits go into a copy, which shares every node it leaves alone, so that on an error
  // nothing changes. Positions past the groups already laid out are moved by `shift`.
  Transforms updated = transforms_;
  std::ptrdiff_t shift = 0;
  auto width = [](const CharRange& range) {
    return static_cast<std::ptrdiff_t>(range.end) - static_cast<std::ptrdiff_t>(range.start);
  };
  // Adding a negative shift to an unsigned offset wraps round and back, so the sum is right as
  // long as the position itself is not below zero.
  auto moved = [&](std::size_t old_offset) { return CharOffset{old_offset + shift}; };

  for (std::size_t i = 0; i < edits.size();) {
    const Edit& edit = edits[i++];
    // Widen to the boundaries of the transforms the edit touches.
    auto first = updated.cursor<CharOffset, Empty>();
    first.seek(moved(edit.old_range.start), Bias::Left);
    const std::size_t old_start = first.seek_position().value - shift;
    // The text between the transform's start and the edit is unchanged, so it has the same length
    // before and after.
    const std::size_t new_start = edit.new_range.start - (edit.old_range.start - old_start);
    std::ptrdiff_t delta = width(edit.new_range) - width(edit.old_range);
    auto after = updated.cursor<CharOffset, Empty>();
    auto past = [&](std::size_t old_end) {
      after.seek(moved(old_end), Bias::Right);
      after.next();
      return after.seek_position().value - shift;
    };
    std::size_t old_end = past(edit.old_range.end);
    // An edit starting right at old_end joins the group too. Each one taken in can push old_end
    // further and bring the next within reach.
    while (i < edits.size() && edits[i].old_range.start <= old_end) {
      const Edit& next = edits[i++];
      // Widened as the first edit is: one ending on a boundary takes in the transform after it,
      // which a fold anchored in deleted text there may have grown into.
      if (next.old_range.end >= old_end) old_end = past(next.old_range.end);
      // Added even when the edit lies wholly inside the group, as new_end depends on the total
      // growth.
      delta += width(next.new_range) - width(next.old_range);
    }
    const std::size_t new_end = new_start + (old_end - old_start) + delta;
    // The transforms from the first touched one up to `old_end`; past the last transform, all.
    const bool to_the_end = after.item() == nullptr;
    std::size_t touched = 0;
    // An empty last transform starts at old_end itself, so the comparison alone would leave it
    // behind; to_the_end takes it in.
    while (first.item() && (to_the_end || first.seek_position().value - shift < old_end)) {
      ++touched;
      first.next();
    }

    // Lay the folds of [new_start, new_end) out afresh.
    base::Result<Anchor> anchor = buffer.anchor_at(new_start, Bias::Left);
    if (!anchor) return tl::unexpected(anchor.error());
    auto fold = std::lower_bound(folds_.begin(), folds_.end(), *anchor,
                                 [&](const Fold& held, const Anchor& start) {
                                   return compare(buffer, held.start, start) < 0;
                                 });
    // Hands out each remaining fold once, passing over those whose anchors do not resolve.
    auto next_resolved = [&]() -> std::optional<ResolvedFold> {
      while (fold != folds_.end()) {
        if (std::optional<ResolvedFold> resolved = resolve(buffer, *fold++)) return resolved;
      }
      return std::nullopt;
    };
    std::vector<Transform> laid_out;
    // The buffer offset that laid_out reaches so far. It grows by buffer characters, not shown
    // ones, so a fold counts for all it hides.
    std::size_t built = new_start;
    auto lay = [&](Transform transform) {
      built += transform.summary().buffer.chars;
      laid_out.push_back(std::move(transform));
    };
    std::optional<ResolvedFold> pending = next_resolved();
    while (pending && pending->start < new_end) {
      ResolvedFold merged = *pending;
      if (merged.start < built) base::fatal("assertion failed: fold.start >= sum.buffer.chars");
      pending = next_resolved();
      // With <=, folds that only touch merge as well: [2, 5), [4, 7) and [7, 8) become one fold
      // over [2, 8) with a single ellipsis.
      while (pending && pending->start <= merged.end) {
        merged.end = std::max(merged.end, pending->end);
        pending = next_resolved();
      }
      if (merged.start > built) lay(plain_transform(buffer, built, merged.start));
      // An empty or inverted fold adds nothing here; the text up to its start has been laid out
      // plain.
      if (merged.end > merged.start) lay(fold_transform(buffer, merged.start, merged.end));
    }
    if (built < new_end) lay(plain_transform(buffer, built, new_end));

    updated.replace(moved(edit.old_range.start), Bias::Left, touched, std::move(laid_out));
    // Must follow the replace, which still finds its place with the shift of the groups before.
    shift += static_cast<std::ptrdiff_t>(new_end - new_start) -
             static_cast<std::ptrdiff_t>(old_end - old_start);
  }
  transforms_ = std::move(updated);
  return {};
}

bool FoldMap::is_line_folded(std::uint32_t row) const {
  auto cursor = transforms_.cursor<DisplayPointDimension, DisplayPointDimension>();
  cursor.seek({display_point(row, 0)}, Bias::Right);
  while (const Transform* transform = cursor.item()) {
    if (transform->display_text) return true;
    // A transform ending on this same row may be followed by a fold on it, so the walk goes on;
    // one ending on a later row covers the rest of the row.
    const std::uint32_t end_row =
        cursor.sum_position().value.row() + transform->summary().display.lines.row;
    if (end_row != row) return false;
    cursor.next();
  }
  return false;
}

base::Result<DisplayOffset> FoldMap::to_display_offset(const Buffer& buffer,
                                                       DisplayPoint point) const {
  auto cursor = transforms_.cursor<DisplayPointDimension, TransformSummary>();
  cursor.seek({point}, Bias::Right);
  const TransformSummary& start = cursor.sum_position();
  const Point overshoot = point.point - start.display.lines;
  // A point on a boundary needs no buffer lookup. This also answers for the very end of the text,
  // where the seek leaves no transform to read.
  if (overshoot == Point()) return DisplayOffset{start.display.chars};
  const Transform* transform = cursor.item();
  if (!transform)
    return base::make_error("display point " + debug_string(point) + " is out of range");
  if (transform->display_text) base::fatal("assertion failed: transform.display_text.is_none()");
  // Take "hello world\nnext" with [2, 5) folded, and point (1, 2). The last stretch starts at
  // shown offset 3 and buffer offset 5; the point is buffer offset 14, so the result is 3 + (14 -
  // 5) = 12.
  return buffer.to_char_offset(start.buffer.lines + overshoot).map([&](std::size_t offset) {
    return DisplayOffset{start.display.chars + (offset - start.buffer.chars)};
  });
}

DisplayPoint FoldMap::to_display_point(Point point) const {
  auto cursor = transforms_.cursor<Point, TransformSummary>();
  cursor.seek(point, Bias::Right);
  const TransformSummary& start = cursor.sum_position();
  // Inside a fold the buffer distance can exceed the one column shown, hence the limit below: with
  // [2, 5) folded, column 4 gives candidate 4 and is held to 3, just after the ellipsis.
  const Point candidate = start.display.lines + (point - start.buffer.lines);
  return DisplayPoint{std::min(candidate, cursor.end().display.lines)};
}

base::Result<std::uint32_t> FoldMap::line_len(const Buffer& buffer, std::uint32_t row) const {
  base::Result<DisplayOffset> start = to_display_offset(buffer, display_point(row, 0));
  if (!start) return tl::unexpected(start.error());
  const TextSummary& total = transforms_.summary().display;
  std::size_t end = total.chars;
  if (row < total.lines.row) {
    base::Result<DisplayOffset> next_row = to_display_offset(buffer, display_point(row + 1, 0));
    if (!next_row) return tl::unexpected(next_row.error());
    // The newline before the next row is not part of this one. The last row has none and ends at
    // the total.
    end = next_row->value - 1;
  }
  return static_cast<std::uint32_t>(end - start->value);
}

base::Result<FoldChars> FoldMap::chars_with_style_at(const Buffer& buffer,
                                                     DisplayPoint point) const {
  return to_display_offset(buffer, point).map([&](DisplayOffset offset) {
    return FoldChars(transforms_, buffer, offset);
  });
}

TextSummary FoldMap::text_summary(const Buffer& buffer, DisplayOffset start,
                                  DisplayOffset end) const {
  TextSummary summary;
  auto cursor = transforms_.cursor<DisplayOffsetDimension, TransformSummary>();
  cursor.seek({start}, Bias::Right);
  while (const Transform* transform = cursor.item()) {
    const TransformSummary& at = cursor.sum_position();
    if (at.display.chars >= end.value) break;
    const std::size_t from = std::max(start.value, at.display.chars);
    const std::size_t to = std::min(end.value, cursor.end().display.chars);
    // A fold is one character wide, so any overlap takes all of it. Whole stretches use their
    // stored summary, and only a partly covered one is measured in the buffer.
    if (transform->display_text || (from == at.display.chars && to == cursor.end().display.chars)) {
      summary += transform->summary().display;
    } else {
      summary += buffer.text_summary_for_range(at.buffer.chars + (from - at.display.chars),
                                               at.buffer.chars + (to - at.display.chars));
    }
    cursor.next();
  }
  return summary;
}

FoldChars::FoldChars(const Transforms& transforms, const Buffer& buffer, DisplayOffset offset)
    : cursor_(transforms), display_offset_(offset), buffer_(&buffer) {
  cursor_.seek({offset}, Bias::Right);
}

// While buffer_chars_ is set, characters come from the current plain stretch. An ellipsis is
// returned with the cursor still on its fold, so the following call sees the offset at the fold's
// end and moves on first.
std::optional<StylizedChar> FoldChars::next() {
  while (true) {
    if (buffer_chars_) {
      std::optional<StylizedChar> c;
      if (buffer_chars_->remaining > 0) c = buffer_chars_->chars.next();
      if (c) {
        --buffer_chars_->remaining;
        ++display_offset_.value;
        return c;
      }
      buffer_chars_.reset();
      cursor_.next();
    } else if (cursor_.end().display.chars == display_offset_.value) {
      cursor_.next();
    }
    const Transform* transform = cursor_.item();
    if (!transform) return std::nullopt;
    if (transform->display_text) {
      ++display_offset_.value;
      return StylizedChar{*transform->display_text, {}};
    }
    const TransformSummary& start = cursor_.sum_position();
    // With "hello world" folded over [2, 5), shown offset 5 becomes 5 - 3 + 5 = 7, leaving 11 - 7
    // = 4 characters. Without that count the reader would run on into text hidden by a following
    // fold.
    const std::size_t offset = display_offset_.value - start.display.chars + start.buffer.chars;
    buffer_chars_ =
        BufferChars{buffer_->stylized_chars_at(offset), cursor_.end().buffer.chars - offset};
  }
}

}  // namespace vorn::editor
