// Buffer::edit: every range is cut out of the fragments it covers, which are marked deleted,
// and the new text becomes a new insertion placed at the range's start. Ranges are applied one
// by one to the live fragment tree, each replacing just the fragments it touches; the changed
// insertion splits are gathered aside and stored only once every range has succeeded.

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/edits.h"
#include "base/sum_tree/cursor.h"
#include "ui/core/model_context.h"

namespace vorn::editor {

using base::sum_tree::Bias;
using base::sum_tree::Empty;

namespace {

// The ranges an edit processes: empty ones only when there is text to insert.
base::Result<std::vector<CharRange>> ranges_to_process(std::span<const CharRange> ranges,
                                                       bool has_new_text, std::size_t length) {
  std::vector<CharRange> kept;
  for (const CharRange& range : ranges) {
    if (!has_new_text && range.end <= range.start) continue;
    if (range.start > length || range.end > length)
      return base::make_error("offset is out of range");
    if (range.end < range.start || (!kept.empty() && range.start < kept.back().end)) {
      return base::make_error("edit ranges must be sorted and must not overlap");
    }
    kept.push_back(range);
  }
  return kept;
}

// Offsets are given in the text before the edit: each range is moved by what the ranges before
// it insert and remove, to where it lies when its turn comes.
void move_past_earlier_ranges(std::vector<CharRange>& ranges, std::size_t inserted_len) {
  std::size_t shift = 0;  // unsigned wrap-around keeps a negative shift exact
  for (CharRange& range : ranges) {
    const std::size_t removed = range.end - range.start;
    range = {range.start + shift, range.end + shift};
    shift += inserted_len - removed;
  }
}

// The summaries of the pieces that a cut `at` characters into a window of one-byte characters
// makes, where the window's summary tells them: a piece within one row measures its length
// alone, and the other piece is the window less that row's part, unless that part held the
// window's longest row.
struct CutSummaries {
  std::optional<TextSummary> left;
  std::optional<TextSummary> right;
};

TextSummary one_byte_row(std::size_t length) {
  const auto columns = static_cast<std::uint32_t>(length);
  return {length, length, {0, columns}, columns, {0, columns}};
}

CutSummaries cut_one_byte_window(const TextSummary& window, std::size_t at) {
  CutSummaries pieces;
  const std::size_t rest = window.chars - at;
  if (window.lines.row == 0) {
    pieces.left = one_byte_row(at);
    pieces.right = one_byte_row(rest);
  } else if (at <= window.first_line_len) {
    pieces.left = one_byte_row(at);
    if (window.rightmost_point.row > 0) {
      TextSummary right = window;
      right.chars -= at;
      right.bytes -= at;
      right.first_line_len -= static_cast<std::uint32_t>(at);
      pieces.right = right;
    }
  } else if (rest <= window.lines.column) {
    pieces.right = one_byte_row(rest);
    if (window.rightmost_point.row < window.lines.row) {
      TextSummary left = window;
      left.chars -= rest;
      left.bytes -= rest;
      left.lines.column -= static_cast<std::uint32_t>(rest);
      pieces.left = left;
    }
  }
  return pieces;
}

}  // namespace

class Buffer::EditBuilder {
 public:
  explicit EditBuilder(Buffer& buffer, std::size_t ranges) : buffer_(buffer) {
    split_changes_.reserve(2 * ranges);
    applied_.reserve(2 * ranges);
    // A cut, the new text and the rest of the cut fragment: most ranges need no more.
    pieces_.reserve(4);
    piece_summaries_.reserve(4);
    removed_.reserve(2 * ranges);
  }
  EditBuilder(const EditBuilder&) = delete;
  EditBuilder& operator=(const EditBuilder&) = delete;
  ~EditBuilder() {
    scratch_->clear();
    if (split_changes_.capacity() <= kKeptScratchRanges) kept_scratch() = std::move(scratch_);
  }

  // Applies the ranges, each already moved past the ones before it, in order. On an error the
  // fragment tree is put back as it was.
  base::Result<std::vector<Operation>> run(const std::vector<CharRange>& ranges,
                                           const Text& new_text) {
    std::vector<Operation> operations;
    operations.reserve(ranges.size());
    for (const CharRange& range : ranges) {
      base::Result<Operation> operation = edit_range(range, new_text);
      if (!operation) {
        undo();
        return tl::unexpected(operation.error());
      }
      operations.push_back(std::move(*operation));
    }
    return operations;
  }

  // Stores the insertion splits the edit changed.
  void commit() && {
    for (SplitChange& change : split_changes_) {
      if (change.replaced) {
        buffer_.insertion_splits_.replace(change.insertion_id, change.window_start, 1,
                                          std::span(change.splits.data(), change.splits.size()));
      } else {
        buffer_.insertion_splits_.insert(change.insertion_id, std::move(change.splits.front()));
      }
    }
  }

 private:
  using Splits = boost::container::small_vector<InsertionSplit, 4>;

  // The fragment in hand: copied from the tree, possibly cut on its left already.
  struct Current {
    Fragment fragment;
    std::size_t start;         // its visible start
    std::size_t window_start;  // its window start in its insertion before any cut
    Splits pieces;             // the pieces cut off its left, in order
    // The summary of its visible window, while it is known without a walk over its
    // insertion's run index.
    std::optional<TextSummary> window;
    std::size_t end() const { return start + fragment.visible_len(); }
  };

  // A piece cut off the fragment in hand, with its window's summary when that is known.
  struct Piece {
    Fragment fragment;
    std::optional<TextSummary> window;
  };

  // The splits of one insertion to change at commit: the split of a cut fragment's old window
  // replaced by its pieces, or the splits of a new insertion.
  struct SplitChange {
    Local insertion_id;
    bool replaced;
    std::size_t window_start;
    Splits splits;
  };

  // A replacement made in the tree: where, how many fragments it put in and where in
  // `removed_` those they took the place of are, to put back on an error.
  struct Applied {
    CharOffset start;
    Bias bias;
    std::size_t inserted;
    std::size_t removed_start;
    std::size_t removed_end;
  };

  base::Result<Operation> edit_range(const CharRange& range, const Text& new_text) {
    const Local local = buffer_.local_clock_.tick();
    const Lamport lamport = buffer_.lamport_clock_.tick();
    OperationEditArgs args;
    if (new_text.len() > 0) args.new_text = new_text;
    args.local_timestamp = local;
    args.lamport_timestamp = lamport;

    // Read the tree; nothing changes until the range is fully worked out.
    cursor_.emplace(buffer_.fragments_);
    cursor_->seek({range.start}, Bias::Right);
    left_cursor_.emplace(*cursor_);
    left_cursor_->prev();
    left_ = left_cursor_->item();
    if (!left_) return base::make_error("New fragment tree should have at least one item");
    pieces_.clear();
    piece_summaries_.clear();
    touched_ = 0;
    restyled_.clear();
    const Fragment* right = cursor_->item();

    if (right && (cursor_->seek_position().value < range.start || range.start < range.end)) {
      load_current();
    }
    if (current_ && current_->start < range.start) {
      Piece left = cut(range.start);
      push(std::move(left.fragment), left.window);
    }
    args.start_id = last().insertion->id;
    args.start_offset = last().text.end();
    args.end_id = args.start_id;
    args.end_offset = args.start_offset;

    if (new_text.len() > 0) {
      std::optional<vuvodo::TextStyle> style = new_text.style();
      if (!style) {
        style = range.start == range.end ? style_from_left_visible_or_recently_deleted_fragment()
                                         : current_->fragment.text.style();
      }
      const Fragment* next = current_ ? &current_->fragment : right;
      push(build_fragment_to_insert(last(), next, new_text.with_style(style), local, lamport));
    }

    while (current_ && current_->start < range.end) {
      Fragment& fragment = current_->fragment;
      args.version_in_range.observe(fragment.insertion->id);
      if (current_->end() > range.end) {
        Fragment left = std::move(cut(range.end).fragment);
        left.deletions.insert(local);
        push(std::move(left));
        args.end_id = fragment.insertion->id;
        args.end_offset = fragment.text.start();
        break;
      }
      if (current_->end() == range.end) {
        args.end_id = fragment.insertion->id;
        args.end_offset = fragment.text.end();
      }
      if (fragment.is_visible()) fragment.deletions.insert(local);
      if (base::Result<void> flushed = flush_current(); !flushed) {
        return tl::unexpected(flushed.error());
      }
      if (cursor_->item() && cursor_->seek_position().value < range.end) load_current();
    }
    if (base::Result<void> flushed = flush_current(); !flushed) {
      return tl::unexpected(flushed.error());
    }

    apply(range.start);
    return Operation{std::move(args)};
  }

  // Puts the worked-out pieces in place of the fragments the range touched, or with none
  // touched, before the fragment at the range's start. Positions are those of the read: the
  // restyled fragment has no extent, so it moves nothing.
  void apply(std::size_t start) {
    cursor_.reset();
    left_cursor_.reset();
    if (const std::size_t count = restyled_.size(); count > 0) {
      replace({start}, Bias::Left, count, restyled_);
    }
    replace({start}, Bias::Right, touched_, pieces_, piece_summaries_);
  }

  // Moves `fragments` into the tree; the vector keeps its room for the next range.
  void replace(CharOffset start, Bias bias, std::size_t count, std::vector<Fragment>& fragments,
               std::span<const FragmentSummary> summaries = {}) {
    const std::size_t removed_start = removed_.size();
    buffer_.fragments_.replace(start, bias, count, std::span(fragments), &removed_, summaries);
    applied_.push_back({start, bias, fragments.size(), removed_start, removed_.size()});
    fragments.clear();
  }

  // Takes every replacement back, newest first.
  void undo() {
    cursor_.reset();
    left_cursor_.reset();
    for (auto it = applied_.rbegin(); it != applied_.rend(); ++it) {
      buffer_.fragments_.replace(
          it->start, it->bias, it->inserted,
          std::span(removed_).subspan(it->removed_start, it->removed_end - it->removed_start));
    }
    applied_.clear();
  }

  const Fragment& last() const { return pieces_.empty() ? *left_ : pieces_.back(); }

  void load_current() {
    const Fragment& fragment = *cursor_->item();
    ++touched_;
    std::optional<TextSummary> window;
    if (fragment.is_visible()) window = cursor_->item_summary()->text;
    current_ = Current{fragment, cursor_->seek_position().value, fragment.text.start(), {}, window};
    cursor_->next();
  }

  // Pushes the fragment in hand; if it was cut, its insertion's splits will list the pieces.
  base::Result<void> flush_current() {
    if (!current_) return {};
    Current current = std::move(*current_);
    current_.reset();
    if (!current.pieces.empty()) {
      const Local insertion_id = current.fragment.insertion->id;
      if (!buffer_.insertion_splits_.contains(insertion_id)) {
        return base::make_error("Current fragment does not exist in insertion_splits");
      }
      current.pieces.push_back({current.fragment.len(), current.fragment.id});
      split_changes_.push_back(
          {insertion_id, true, current.window_start, std::move(current.pieces)});
    }
    push(std::move(current.fragment), current.window);
    return {};
  }

  // Cuts the fragment in hand at visible offset `at` (strictly inside it): returns the left
  // piece, with a new id after the last fragment; the fragment keeps the rest.
  Piece cut(std::size_t at) {
    Fragment& fragment = current_->fragment;
    const Text& whole = fragment.insertion->text;
    const std::size_t split = fragment.text.start() + (at - current_->start);
    Piece left{fragment, std::nullopt};
    left.fragment.id = FragmentId::between(last().id, fragment.id);
    left.fragment.text = whole.slice(fragment.text.start(), split);
    fragment.text = whole.slice(split, fragment.text.end());
    std::optional<TextSummary>& window = current_->window;
    if (window && window->bytes == window->chars) {
      CutSummaries pieces = cut_one_byte_window(*window, at - current_->start);
      left.window = pieces.left;
      window = pieces.right;
    } else {
      window.reset();
    }
    current_->start = at;
    // The base insertion's splits are read off the fragment tree itself.
    if (!fragment.is_base()) current_->pieces.push_back({left.fragment.len(), left.fragment.id});
    return left;
  }

  void push(Fragment fragment, const std::optional<TextSummary>& window = std::nullopt) {
    piece_summaries_.push_back(window ? fragment.summary_with(*window) : fragment.summary());
    pieces_.push_back(std::move(fragment));
  }

  Fragment build_fragment_to_insert(const Fragment& left, const Fragment* right, Text text,
                                    Local local, Lamport lamport) {
    const FragmentId id = FragmentId::between(left.id, right ? right->id : FragmentId::max_value());
    split_changes_.push_back({local, false, 0, {{text.len(), id}}});
    auto insertion = std::make_shared<Insertion>(
        Insertion{local, left.insertion->id, left.text.end(), text, lamport});
    return Fragment{id, std::move(insertion), std::move(text), {}, false};
  }

  // Text typed right after a deletion takes the deleted text's style, once; otherwise the
  // style of the visible text to its left applies. Only an insertion at a fragment boundary
  // gets here, so the fragments left of it are those before the cursor.
  std::optional<vuvodo::TextStyle> style_from_left_visible_or_recently_deleted_fragment() {
    if (!pieces_.empty()) return pieces_.back().text.style();
    auto walk = *left_cursor_;
    boost::container::small_vector<const Fragment*, 8> deleted;  // right to left
    std::size_t candidate = 0;
    std::optional<Local> newest;
    // Walking leftwards, a tie goes to the fragment further left.
    for (const Fragment* fragment = walk.item(); fragment && !fragment->is_visible();
         walk.prev(), fragment = walk.item()) {
      const Local deletion = *fragment->deletions.rbegin();
      if (!newest || deletion >= *newest) {
        newest = deletion;
        candidate = deleted.size();
      }
      deleted.push_back(fragment);
    }
    // The sentinel is visible, so the walk ends on a fragment.
    const Fragment& visible = *walk.item();
    if (newest && !deleted[candidate]->style_reused) {
      restyled_.push_back(visible);
      for (std::size_t i = deleted.size(); i-- > candidate;) restyled_.push_back(*deleted[i]);
      restyled_.back().style_reused = true;
      return restyled_.back().text.style();
    }
    return visible.text.style();
  }

  // The edit's working lists, kept for the next edit on this thread once emptied, so that a
  // keystroke allocates only what it keeps. An edit that started while another held them would
  // get lists of its own.
  struct Scratch {
    std::vector<Fragment> pieces;
    std::vector<FragmentSummary> piece_summaries;
    std::vector<Fragment> restyled;
    std::vector<SplitChange> split_changes;
    std::vector<Applied> applied;
    std::vector<Fragment> removed;
    void clear() {
      pieces.clear();
      piece_summaries.clear();
      restyled.clear();
      split_changes.clear();
      applied.clear();
      removed.clear();
    }
  };
  // Lists grown by a very large edit are not kept.
  static constexpr std::size_t kKeptScratchRanges = 1024;

  static std::unique_ptr<Scratch>& kept_scratch() {
    thread_local std::unique_ptr<Scratch> kept;
    return kept;
  }
  static std::unique_ptr<Scratch> take_scratch() {
    std::unique_ptr<Scratch>& kept = kept_scratch();
    return kept ? std::move(kept) : std::make_unique<Scratch>();
  }

  Buffer& buffer_;
  std::unique_ptr<Scratch> scratch_ = take_scratch();
  std::optional<base::sum_tree::Cursor<Fragment, CharOffset, Empty>> cursor_;
  std::optional<base::sum_tree::Cursor<Fragment, CharOffset, Empty>> left_cursor_;
  const Fragment* left_ = nullptr;                    // the fragment before the range's start
  std::vector<Fragment>& pieces_ = scratch_->pieces;  // what replaces the touched fragments
  std::vector<FragmentSummary>& piece_summaries_ = scratch_->piece_summaries;
  std::size_t touched_ = 0;  // how many fragments the pieces replace
  // The visible fragment left of the range and the deleted ones after it up to one whose style
  // is taken, marked so: they replace as many.
  std::vector<Fragment>& restyled_ = scratch_->restyled;
  std::optional<Current> current_;
  std::vector<SplitChange>& split_changes_ = scratch_->split_changes;
  std::vector<Applied>& applied_ = scratch_->applied;
  std::vector<Fragment>& removed_ = scratch_->removed;
};

base::Result<std::vector<Operation>> Buffer::edit(std::span<const CharRange> ranges, Text new_text,
                                                  bool forwarded_flag,
                                                  vuvodo::ModelContext<Buffer>* cx) {
  base::Result<std::vector<CharRange>> kept = ranges_to_process(ranges, new_text.len() > 0, len());
  if (!kept) return tl::unexpected(kept.error());
  if (kept->empty()) return std::vector<Operation>();
  move_past_earlier_ranges(*kept, new_text.len());

  const Global old_version = version_;
  const Local old_local_clock = local_clock_;
  const Lamport old_lamport_clock = lamport_clock_;
  EditBuilder builder(*this, kept->size());
  base::Result<std::vector<Operation>> operations = builder.run(*kept, new_text);
  if (!operations) {
    local_clock_ = old_local_clock;
    lamport_clock_ = old_lamport_clock;
    return operations;
  }
  std::move(builder).commit();
  const std::vector<std::size_t> inserted_rows = row_starts_of(new_text.as_str());
  for (const CharRange& range : *kept) {
    row_starts_.replace(range.start, range.end, inserted_rows, new_text.len());
  }

  last_edit_ = operations->back().edit.local_timestamp;
  version_.observe(last_edit_);
  std::optional<Event> event;
  if (cx) {
    cx->notify();
    event.emplace(Event{{}, forwarded_flag});
    Edits edits(fragments_, old_version);
    while (std::optional<Edit> edit = edits.next()) event->edits.push_back(*edit);
  }
  // After the edits are read: packing drops fragments this edit deleted.
  for (const CharRange& range : *kept) {
    if (range.start < range.end) pack_deleted_at(range.start + new_text.len());
  }
  if (event && !event->edits.empty()) cx->emit(std::move(*event));
  return operations;
}

}  // namespace vorn::editor
