#include "app/editor/buffer.h"

#include <algorithm>

#include "app/editor/buffer_chars.h"
#include "base/sum_tree/cursor.h"

namespace vorn::editor {

using base::sum_tree::Bias;
using base::sum_tree::Empty;

Buffer::Buffer(ReplicaId replica_id, std::string base_text)
    : insertion_splits_(replica_id),
      replica_id_(replica_id),
      local_clock_{replica_id, 1},
      lamport_clock_{replica_id, 1} {
  Text text = Text::from(std::move(base_text));
  InsertionPtr base =
      make_insertion({Fragment::kBaseInsertionId, Local(), 0, text.len(), 0, 0, {}, {}});

  Fragments fragments;
  fragments.push({FragmentId::min_value(), base, text.slice(0, 0), false, {}});
  if (text.len() > 0) {
    const FragmentId id = FragmentId::between(FragmentId::min_value(), FragmentId::max_value());
    fragments.push({id, base, text, false, {}});
  }
  fragments_ = std::move(fragments);
  row_starts_ = RowStarts(text.as_str());
}

base::Result<Point> Buffer::point_for_offset(std::size_t offset) const {
  if (offset > len()) return base::make_error("offset is out of range");
  return row_starts_.point_for_offset(offset);
}

namespace {

// The fragment a point lies in (left bias), the visible bytes before it, and the point
// relative to the fragment's start.
struct PointLocation {
  const Fragment* fragment;
  ByteOffset start;
  Point overshoot;
};

base::Result<PointLocation> locate_point(const Fragments& fragments, Point point) {
  auto cursor = fragments.cursor<Point, ByteOffset>();
  cursor.seek(point, Bias::Left);
  const Fragment* fragment = cursor.item();
  if (!fragment) return base::make_error("point is out of range");
  return PointLocation{fragment, cursor.sum_position(), point - cursor.seek_position()};
}

}  // namespace

base::Result<std::size_t> Buffer::to_char_offset(Point point) const {
  if (point > fragments_.summary().text.lines) return base::make_error("point is out of range");
  return row_starts_.offset_for_point(point);
}

base::Result<std::size_t> Buffer::to_byte_offset(Point point) const {
  return locate_point(fragments_, point).map([](const PointLocation& at) {
    return at.start.value + at.fragment->byte_offset_for_point(at.overshoot);
  });
}

TextSummary Buffer::text_summary_for_range(std::size_t start, std::size_t end) const {
  TextSummary summary;
  auto cursor = fragments_.cursor<CharOffset, Empty>();
  cursor.seek({start}, Bias::Right);
  if (const Fragment* fragment = cursor.item()) {
    const std::size_t fragment_start = cursor.seek_position().value;
    summary += fragment->text.slice(start - fragment_start, end - fragment_start).summary();
    cursor.next();
  }
  if (cursor.seek_position().value < end) {
    summary += cursor.summary<TextSummary>({end}, Bias::Right);
    if (const Fragment* fragment = cursor.item()) {
      summary += fragment->text.slice(0, end - cursor.seek_position().value).summary();
    }
  }
  return summary;
}

base::Result<Anchor> Buffer::anchor_at(std::size_t offset, Bias bias) const {
  if (offset > len()) return base::make_error("offset is out of range");
  if (bias == Bias::Right && offset == len()) return Anchor::end();
  if (bias == Bias::Left && offset == 0) return Anchor::start();
  auto cursor = fragments_.cursor<CharOffset, Empty>();
  cursor.seek({offset}, bias);
  const Fragment& fragment = *cursor.item();
  return Anchor::middle(fragment.insertion->id,
                        fragment.text.start() + offset - cursor.seek_position().value, bias);
}

base::Result<Anchor> Buffer::anchor_at(Point point, Bias bias) const {
  return to_char_offset(point).and_then(
      [&](std::size_t offset) { return anchor_at(offset, bias); });
}

base::Result<FragmentId> Buffer::fragment_id_for_anchor(const Anchor& anchor) const {
  if (anchor.insertion_id != Fragment::kBaseInsertionId &&
      !insertion_splits_.contains(anchor.insertion_id)) {
    return buried_fragment_id(anchor);
  }
  return fragment_id_in(anchor.insertion_id, anchor.offset, anchor.bias);
}

base::Result<FragmentId> Buffer::fragment_id_in(Local insertion_id, std::size_t offset,
                                                Bias bias) const {
  if (insertion_id != Fragment::kBaseInsertionId) {
    return insertion_splits_.fragment_id_at(insertion_id, offset, bias);
  }
  // Only base fragments move the seek, so it stops on the one a split tree of them would give.
  auto cursor = fragments_.cursor<BaseOffset, Empty>();
  cursor.seek({offset}, bias);
  const Fragment* fragment = cursor.item();
  if (!fragment) return base::make_error("split offset is out of range");
  return fragment->id;
}

base::Result<TextSummary> Buffer::summary_for_anchor(const Anchor& anchor) const {
  switch (anchor.kind) {
    case Anchor::Kind::Start:
      return TextSummary();
    case Anchor::Kind::End:
      return fragments_.summary().text;
    case Anchor::Kind::Middle:
      break;
  }
  return fragment_id_for_anchor(anchor).and_then(
      [&](const FragmentId& id) -> base::Result<TextSummary> {
        auto cursor = fragments_.cursor<FragmentIdDimension, TextSummary>();
        cursor.seek({&id}, Bias::Left);
        const Fragment* fragment = cursor.item();
        if (!fragment || fragment->id != id) return base::make_error("fragment id does not exist");
        TextSummary summary = cursor.sum_position();
        if (fragment->is_visible()) {
          const std::size_t end = std::min(anchor.offset, fragment->text.end());
          const std::size_t start = fragment->text.start();
          summary += fragment->text.slice(0, end > start ? end - start : 0).summary();
        }
        return summary;
      });
}

base::Result<std::strong_ordering> Buffer::cmp(const Anchor& a, const Anchor& b) const {
  if (a == b) return std::strong_ordering::equal;
  if (a.kind != b.kind || a.kind != Anchor::Kind::Middle) {
    if (a.kind == b.kind) return std::strong_ordering::equal;
    return static_cast<int>(a.kind) <=> static_cast<int>(b.kind);
  }
  base::Result<FragmentId> a_id = fragment_id_for_anchor(a);
  if (!a_id) return tl::unexpected(a_id.error());
  base::Result<FragmentId> b_id = fragment_id_for_anchor(b);
  if (!b_id) return tl::unexpected(b_id.error());
  if (auto order = *a_id <=> *b_id; order != 0) return order;
  if (auto order = a.offset <=> b.offset; order != 0) return order;
  return static_cast<int>(a.bias) <=> static_cast<int>(b.bias);
}

CharsWithStyle Buffer::stylized_chars_at(std::size_t offset) const {
  return CharsWithStyle(fragments_, offset);
}

base::Result<CharsWithStyle> Buffer::chars_at(Point point) const {
  return to_char_offset(point).map(
      [&](std::size_t offset) { return CharsWithStyle(fragments_, offset); });
}

TextStyleRuns Buffer::text_style_runs() const { return TextStyleRuns(fragments_); }

base::Result<WordBoundaries> Buffer::word_starts_backward_from_offset_exclusive(Point point) const {
  return to_char_offset(point).map([&](std::size_t offset) {
    return WordBoundaries(*this, offset, WordDirection::BackwardToStarts, false);
  });
}

base::Result<WordBoundaries> Buffer::word_starts_backward_from_offset_inclusive(Point point) const {
  return to_char_offset(point).map([&](std::size_t offset) {
    return WordBoundaries(*this, offset, WordDirection::BackwardToStarts, true);
  });
}

}  // namespace vorn::editor
