// Buffer::edit: every range is cut out of the fragments it covers, which are marked deleted,
// and the new text becomes a new insertion placed at the range's start. The ranges are worked
// out in one pass: one cursor walks the old tree forward, never from its root again, and the
// fragments the ranges change are pushed in order, in runs that each take the place of a
// stretch of old fragments. The fragments between runs stay where they are. Only once every
// range has succeeded are the runs put in place, all in one walk over the tree, so an error
// leaves the buffer as it was. Building the new tree from slices of the old one
// instead cost several times as much: a slice copies the leaves at its edges and re-links
// nodes on both edges, where a replacement in place touches one path.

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
// it insert and remove, to where it lies in the text after the edit.
void move_past_earlier_ranges(std::vector<CharRange>& ranges, std::size_t inserted_len) {
  std::size_t shift = 0;  // unsigned wrap-around keeps a negative shift exact
  for (CharRange& range : ranges) {
    const std::size_t removed = range.end - range.start;
    range = {range.start + shift, range.end + shift};
    shift += inserted_len - removed;
  }
}

// An id for a fragment placed between `left` and `right` (none: the end): close to the newer of
// the two, where editing goes on, so that the next edits there find room on the other side and
// text inserted again and again at one place does not halve the room each time. Between two
// pieces of one insertion (text inserted inside a fragment) it lies close to `on_tie`.
FragmentId id_between(const Fragment& left, const Fragment* right, FragmentId::Near on_tie) {
  if (!right) return FragmentId::between(left.id, FragmentId::max_value());
  const std::uint64_t left_time = left.insertion->lamport_value;
  const std::uint64_t right_time = right->insertion->lamport_value;
  const FragmentId::Near near = left_time > right_time   ? FragmentId::Near::Left
                                : right_time > left_time ? FragmentId::Near::Right
                                                         : on_tie;
  return FragmentId::between(left.id, right->id, near);
}

// The summaries of the pieces that a cut `at` characters into a window of one-byte characters
// (none a tab or a control character) makes, where the window's summary tells them: a piece
// within one row measures its length alone, and the other piece is the window less that row's part,
// unless that part held the window's longest row. The summary of a window of two rows gives both
// rows' lengths, so there the other piece is known either way.
struct CutSummaries {
  std::optional<TextSummary> left;
  std::optional<TextSummary> right;
};

TextSummary one_byte_row(std::size_t length) {
  const auto columns = static_cast<std::uint32_t>(length);
  return {length, length, {0, columns}, columns, {0, columns}};
}

// Two rows of one-byte characters and the line break between them; of rows of equal length
// the first is the longest, as in the addition of summaries.
TextSummary one_byte_rows(std::uint32_t first, std::uint32_t second) {
  const std::size_t chars = std::size_t{first} + 1 + second;
  const Point longest = first >= second ? Point{0, first} : Point{1, second};
  return {chars, chars, {1, second}, first, longest};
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
    } else if (window.lines.row == 1) {
      pieces.right = one_byte_rows(window.first_line_len - static_cast<std::uint32_t>(at),
                                   window.lines.column);
    }
  } else if (rest <= window.lines.column) {
    pieces.right = one_byte_row(rest);
    if (window.rightmost_point.row < window.lines.row) {
      TextSummary left = window;
      left.chars -= rest;
      left.bytes -= rest;
      left.lines.column -= static_cast<std::uint32_t>(rest);
      pieces.left = left;
    } else if (window.lines.row == 1) {
      pieces.left = one_byte_rows(window.first_line_len,
                                  window.lines.column - static_cast<std::uint32_t>(rest));
    }
  }
  return pieces;
}

}  // namespace

class Buffer::EditBuilder {
 public:
  explicit EditBuilder(Buffer& buffer, std::size_t ranges)
      : buffer_(buffer), cursor_(buffer.fragments_) {
    split_changes_.reserve(2 * ranges);
    // Per range a cut, the new text, a deleted piece and the fragments passed one by one.
    pending_.reserve(4 * ranges);
    pending_summaries_.reserve(4 * ranges);
  }
  EditBuilder(const EditBuilder&) = delete;
  EditBuilder& operator=(const EditBuilder&) = delete;
  ~EditBuilder() {
    scratch_->clear();
    if (split_changes_.capacity() <= kKeptScratchRanges) kept_scratch() = std::move(scratch_);
  }

  // Works out the ranges (offsets into the text before the edit, sorted) in order; the buffer's
  // tree is only read.
  base::Result<std::vector<Operation>> run(const std::vector<CharRange>& ranges,
                                           const Text& new_text) {
    std::vector<Operation> operations;
    operations.reserve(ranges.size());
    // Every range inserts the same text: it is measured once.
    if (new_text.len() > 0) new_text_summary_ = new_text.summary();
    // The ranges lie far apart in a large tree: their paths are loaded together first, so the
    // walk below does not wait on each of their nodes in turn; what the fragments there point to
    // is loaded a range or two ahead of the walk.
    boost::container::small_vector<CharOffset, 64> starts;
    for (const CharRange& range : ranges) starts.push_back({range.start});
    boost::container::small_vector<const Fragment*, 64> stops(ranges.size());
    buffer_.fragments_.prefetch_paths(std::span<const CharOffset>(starts.data(), starts.size()),
                                      Bias::Left,
                                      std::span<const Fragment*>(stops.data(), stops.size()));
    for (std::size_t k = 0; k < std::min<std::size_t>(2, ranges.size()); ++k) {
      prefetch_fragments_about(stops[k]);
    }
    for (std::size_t k = 0; k < ranges.size(); ++k) {
      const CharRange& range = ranges[k];
      // Two ranges ahead the fragments are loaded; a range ahead, once they have arrived, the
      // insertion of the one the range starts in, which an edit there reads.
      if (k + 2 < ranges.size()) prefetch_fragments_about(stops[k + 2]);
      if (k + 1 < ranges.size() && stops[k + 1]) __builtin_prefetch(stops[k + 1]->insertion.get());
      // Filled where it stays.
      if (base::Result<void> edited = edit_range(range, new_text, operations.emplace_back().edit);
          !edited) {
        return tl::unexpected(edited.error());
      }
    }
    if (base::Result<void> flushed = flush_current(); !flushed) {
      return tl::unexpected(flushed.error());
    }
    return operations;
  }

  // Starts loading a fragment of the old tree with the ones on either side of it in its leaf.
  static void prefetch_fragments_about(const Fragment* fragment) {
    if (!fragment) return;
    constexpr std::ptrdiff_t kLine = 64;
    const char* at = reinterpret_cast<const char*>(fragment);
    for (std::ptrdiff_t offset = -kLine * 2; offset < kLine * 4; offset += kLine) {
      __builtin_prefetch(at + offset);
    }
  }

  // Puts every run of pushed fragments in place of the old fragments it replaces, in one walk
  // over the tree; then stores the insertion splits the edit changed.
  void commit() && {
    std::vector<Fragments::Change<CharOffset>>& changes = scratch_->changes;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
      const Run& run = runs_[i];
      const std::size_t end = i + 1 < runs_.size() ? runs_[i + 1].first : pending_.size();
      changes.push_back({CharOffset{run.start}, run.replaced,
                         std::span(pending_).subspan(run.first, end - run.first),
                         std::span(pending_summaries_).subspan(run.first, end - run.first)});
    }
    buffer_.fragments_.replace(std::span<const Fragments::Change<CharOffset>>(changes), Bias::Left);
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

  // The fragment in hand: copied from the old tree, possibly cut on its left already. A range
  // that ends inside it leaves the rest in hand for the ranges after it.
  struct Current {
    Fragment fragment;
    std::size_t start;         // its visible start in the text before the edit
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

  // Fragments pushed in place of `replaced` old ones, from the one a seek of the old tree to
  // `start` with left bias stops on: those passed one by one and those loaded. A run ends where
  // the cursor passes over old fragments, which stay as they are.
  struct Run {
    std::size_t start;
    std::size_t replaced;
    std::size_t first;  // its first fragment in `pending_`
  };

  // The splits of one insertion to change at commit: the split of a cut fragment's old window
  // replaced by its pieces, or the splits of a new insertion.
  struct SplitChange {
    Local insertion_id;
    bool replaced;
    std::size_t window_start;
    Splits splits;
  };

  // Works out one range and describes it in `args`.
  base::Result<void> edit_range(const CharRange& range, const Text& new_text,
                                OperationEditArgs& args) {
    const Local local = buffer_.local_clock_.tick();
    const Lamport lamport = buffer_.lamport_clock_.tick();
    if (new_text.len() > 0) args.new_text = new_text;
    args.local_timestamp = local;
    args.lamport_timestamp = lamport;

    if (base::Result<void> passed = pass_to(range.start); !passed) {
      return tl::unexpected(passed.error());
    }
    if (!last()) return base::make_error("New fragment tree should have at least one item");
    // Text inserted where a fragment starts leaves that fragment as it is.
    const bool inserts_before_item = !current_ && range.start == range.end && cursor_.item() &&
                                     cursor_.seek_position().value == range.start;
    if (!current_ && cursor_.item() && !inserts_before_item) load_current();
    const bool cut_at_start = current_ && current_->start < range.start;
    if (cut_at_start) {
      Piece left = cut(range.start, new_text.len() > 0);
      push(std::move(left.fragment), left.window);
    }
    args.start_id = last()->insertion->id;
    args.start_offset = last()->text.end();
    args.end_id = args.start_id;
    args.end_offset = args.start_offset;

    if (new_text.len() > 0) {
      std::optional<vuvodo::TextStyle> style = new_text.style();
      if (!style && cut_at_start) {
        style = last()->text.style();
      } else if (!style && range.start == range.end) {
        base::Result<std::optional<vuvodo::TextStyle>> reused =
            style_from_left_visible_or_recently_deleted_fragment();
        if (!reused) return tl::unexpected(reused.error());
        style = std::move(*reused);
      } else if (!style) {
        style = current_->fragment.text.style();
      }
      const Fragment* next = current_ ? &current_->fragment : cursor_.item();
      push(build_fragment_to_insert(*last(), next, new_text.with_style(style), local, lamport),
           new_text_summary_);
    }

    while (current_ && current_->start < range.end) {
      Fragment& fragment = current_->fragment;
      args.version_in_range.observe(fragment.insertion->id);
      if (current_->end() > range.end) {
        Fragment left = std::move(cut(range.end, false).fragment);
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
      if (cursor_.item() && cursor_.seek_position().value < range.end) load_current();
    }
    return {};
  }

  // Moves past every fragment that ends at or before `start`. Those before the last one there
  // stay as they are, whole subtrees at a time; the one ending there (or the sentinel) and the
  // deleted ones after it are pushed one by one, since text typed at `start` looks back at them.
  // Where no deleted fragment follows it, the one ending there stays as it is too, and a new
  // run starts after it.
  base::Result<void> pass_to(std::size_t start) {
    if (current_) {
      if (current_->end() > start) return {};
      if (base::Result<void> flushed = flush_current(); !flushed) return flushed;
    }
    const Fragment* next = runs_.empty() ? nullptr : cursor_.item();
    cursor_.summary<Empty>({start}, Bias::Left);
    const bool new_run = runs_.empty() || cursor_.item() != next;
    if (new_run) {
      // Fragments were passed over: a new run of replacements starts here.
      runs_.push_back({start, 0, pending_.size()});
      const Fragment* left = cursor_.item();
      if (left && left->is_visible() && cursor_.seek_position().value + left->len() == start) {
        const FragmentSummary* left_summary = cursor_.item_summary();
        cursor_.next();
        const Fragment* right = cursor_.item();
        if (!right || right->is_visible()) {
          // A seek with left bias one character further passes the fragment ending at
          // `start` and stops on the visible one after it.
          runs_.back().start = start + 1;
          run_left_ = left;
          return {};
        }
        pending_summaries_.push_back(*left_summary);
        pending_.push_back(*left);
        ++runs_.back().replaced;
      }
    }
    for (const Fragment* fragment = cursor_.item();
         fragment && cursor_.seek_position().value + fragment->visible_len() <= start;
         fragment = cursor_.item()) {
      pending_summaries_.push_back(*cursor_.item_summary());
      pending_.push_back(*fragment);
      ++runs_.back().replaced;
      cursor_.next();
    }
    // Only a run that starts inside a fragment looks at the one before it.
    if (new_run && pending_.size() == runs_.back().first) run_left_ = cursor_.item_before();
    return {};
  }

  // The fragment before the next one pushed: the last one pushed in this run, else the old
  // fragment before the run.
  const Fragment* last() const {
    return pending_.size() > runs_.back().first ? &pending_.back() : run_left_;
  }

  void load_current() {
    const Fragment& fragment = *cursor_.item();
    std::optional<TextSummary> window;
    if (fragment.is_visible()) window = cursor_.item_summary()->text;
    current_ =
        Current{fragment, cursor_.seek_position().value, fragment.text.start(), Splits(), window};
    ++runs_.back().replaced;
    cursor_.next();
  }

  // Pushes the fragment in hand; if it was cut, its insertion's splits will list the pieces.
  base::Result<void> flush_current() {
    if (!current_) return {};
    Current& current = *current_;
    if (!current.pieces.empty()) {
      const Local insertion_id = current.fragment.insertion->id;
      if (!buffer_.insertion_splits_.contains(insertion_id)) {
        current_.reset();
        return base::make_error("Current fragment does not exist in insertion_splits");
      }
      current.pieces.push_back({current.fragment.len(), current.fragment.id});
      split_changes_.push_back(
          {insertion_id, true, current.window_start, std::move(current.pieces)});
    }
    push(std::move(current.fragment), current.window);
    current_.reset();
    return {};
  }

  // Cuts the fragment in hand at visible offset `at` (strictly inside it): returns the left
  // piece, with a new id after the last fragment; the fragment keeps the rest. Text inserted
  // into a fragment that ends its insertion, as into text just typed, is likely inserted into
  // next too: the piece keeps close to the last fragment, so that the room lies between it and
  // the new text. Other cuts walk leftwards through one insertion's text, each in the piece cut
  // off before: they keep the room before the piece.
  Piece cut(std::size_t at, bool for_inserted_text) {
    Fragment& fragment = current_->fragment;
    const std::size_t split = at - current_->start;
    const bool ends_insertion = fragment.text.end() == fragment.insertion->len;
    FragmentId id = for_inserted_text && ends_insertion
                        ? FragmentId::between(last()->id, fragment.id, FragmentId::Near::Left)
                        : id_between(*last(), &fragment, FragmentId::Near::Right);
    Piece left{Fragment{std::move(id), fragment.insertion,
                        fragment.text.slice(0, split), fragment.style_reused, fragment.deletions},
               std::nullopt};
    fragment.text = fragment.text.slice(split, fragment.len());
    std::optional<TextSummary>& window = current_->window;
    // Tabs and control characters are counted where they lie, which a cut cannot tell.
    if (window && window->bytes == window->chars && window->tabs == 0 && window->controls == 0) {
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

  void push(Fragment&& fragment, const std::optional<TextSummary>& window = std::nullopt) {
    pending_summaries_.push_back(window ? fragment.summary_with(*window) : fragment.summary());
    pending_.push_back(std::move(fragment));
  }

  Fragment build_fragment_to_insert(const Fragment& left, const Fragment* right, Text text,
                                    Local local, Lamport lamport) {
    const FragmentId id = id_between(left, right, FragmentId::Near::Right);
    split_changes_.push_back({local, false, 0, {{text.len(), id}}});
    InsertionPtr insertion = make_insertion(
        {local, left.insertion->id, left.text.end(), text.len(), lamport.value, 0, {}, {}});
    return Fragment{id, std::move(insertion), std::move(text), false, {}};
  }

  // Text typed right after a deletion takes the deleted text's style, once; otherwise the
  // style of the visible text to its left applies. Only an insertion at a fragment boundary
  // gets here, and the fragments it looks back at are the last ones pushed.
  base::Result<std::optional<vuvodo::TextStyle>>
  style_from_left_visible_or_recently_deleted_fragment() {
    const std::size_t run_first = runs_.back().first;
    // A run that starts after the visible fragment to the left has no deleted one before it.
    if (pending_.size() == run_first) return last()->text.style();
    std::size_t visible = pending_.size();
    std::optional<std::size_t> candidate;
    Local newest;
    // Walking leftwards, a tie goes to the fragment further left.
    for (; visible > run_first && !pending_[visible - 1].is_visible(); --visible) {
      const Local deletion = pending_[visible - 1].deletions.newest();
      if (!candidate || deletion >= newest) {
        newest = deletion;
        candidate = visible - 1;
      }
    }
    if (visible == run_first) return base::make_error("no visible fragment left of the insertion");
    if (candidate && !pending_[*candidate].style_reused) {
      pending_[*candidate].style_reused = true;
      return pending_[*candidate].text.style();
    }
    return pending_[visible - 1].text.style();
  }

  // The edit's working lists, kept for the next edit on this thread once emptied, so that a
  // keystroke allocates only what it keeps. An edit that started while another held them would
  // get lists of its own.
  struct Scratch {
    std::vector<Run> runs;
    std::vector<Fragment> pending;
    std::vector<FragmentSummary> pending_summaries;
    std::vector<SplitChange> split_changes;
    std::vector<Fragments::Change<CharOffset>> changes;
    void clear() {
      runs.clear();
      changes.clear();
      pending.clear();
      pending_summaries.clear();
      split_changes.clear();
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
  // Walks the old tree forward, never from its root again.
  base::sum_tree::Cursor<Fragment, CharOffset, Empty> cursor_;
  std::vector<Run>& runs_ = scratch_->runs;
  const Fragment* run_left_ = nullptr;  // the old fragment before the last run
  // The fragments of every run in order, with their summaries.
  std::vector<Fragment>& pending_ = scratch_->pending;
  std::vector<FragmentSummary>& pending_summaries_ = scratch_->pending_summaries;
  std::optional<Current> current_;
  std::optional<TextSummary> new_text_summary_;
  std::vector<SplitChange>& split_changes_ = scratch_->split_changes;
};

base::Result<std::vector<Operation>> Buffer::edit(std::span<const CharRange> ranges, Text new_text,
                                                  bool forwarded_flag,
                                                  vuvodo::ModelContext<Buffer>* cx) {
  base::Result<std::vector<CharRange>> kept = ranges_to_process(ranges, new_text.len() > 0, len());
  if (!kept) return tl::unexpected(kept.error());
  if (kept->empty()) return std::vector<Operation>();

  const Global old_version = version_;
  const Local old_local_clock = local_clock_;
  const Lamport old_lamport_clock = lamport_clock_;
  base::Result<std::vector<Operation>> operations;
  const bool inserts_at_one_place =
      kept->size() == 1 && kept->front().start == kept->front().end && new_text.len() > 0;
  std::optional<Operation> joined;
  if (inserts_at_one_place && typed_on_ && typed_on_->end == kept->front().start) {
    joined = join_typed_on(kept->front().start, new_text);
  }
  if (joined) {
    operations = std::vector<Operation>();
    operations->push_back(std::move(*joined));
  } else {
    EditBuilder builder(*this, kept->size());
    operations = builder.run(*kept, new_text);
    if (!operations) {
      local_clock_ = old_local_clock;
      lamport_clock_ = old_lamport_clock;
      return operations;
    }
    std::move(builder).commit();
  }
  typed_on_.reset();
  if (inserts_at_one_place) {
    const Operation& made = operations->front();
    typed_on_ = TypedOn{joined ? made.edit.start_id : made.edit.local_timestamp,
                        kept->front().start + new_text.len()};
  }
  row_starts_.replace(*kept, row_starts_of(new_text.as_str()), new_text.len());
  move_past_earlier_ranges(*kept, new_text.len());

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
