// Buffer::edit: every range is cut out of the fragments it covers, which are marked deleted,
// and the new text becomes a new insertion placed at the range's start. Ranges are applied one
// by one to the live fragment tree, each replacing just the fragments it touches; the changed
// insertion splits are gathered aside and stored only once every range has succeeded.

#include <algorithm>
#include <optional>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/edits.h"
#include "app/sum_tree/cursor.h"
#include "ui/core/model_context.h"

namespace vorn::editor {

using sum_tree::Bias;
using sum_tree::Empty;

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

FragmentIdDimension at(const FragmentId& id) { return {&id}; }

}  // namespace

class Buffer::EditBuilder {
 public:
  explicit EditBuilder(Buffer& buffer) : buffer_(buffer) {}

  // Applies the ranges in order. On an error the fragment tree is put back as it was.
  base::Result<std::vector<Operation>> run(const std::vector<CharRange>& ranges,
                                           const Text& new_text) {
    std::vector<Operation> operations;
    // Offsets are given in the text before the call; earlier ranges have moved later ones.
    std::ptrdiff_t shift = 0;
    for (const CharRange& range : ranges) {
      const CharRange moved{range.start + shift, range.end + shift};
      base::Result<Operation> operation = edit_range(moved, new_text);
      if (!operation) {
        undo();
        return tl::unexpected(operation.error());
      }
      shift += static_cast<std::ptrdiff_t>(new_text.len()) -
               static_cast<std::ptrdiff_t>(range.end - range.start);
      operations.push_back(std::move(*operation));
    }
    return operations;
  }

  // Stores the insertion splits the edit changed.
  void commit() && {
    for (SplitChange& change : split_changes_) {
      InsertionSplits& splits = buffer_.insertion_splits_[change.insertion_id];
      if (change.replaced) {
        splits.replace(CharOffset{change.window_start}, Bias::Right,
                       CharOffset{change.window_end}, Bias::Right, std::move(change.splits));
      } else {
        splits = InsertionSplits();
        splits.extend(std::move(change.splits));
      }
    }
  }

 private:
  // The fragment in hand: copied from the tree, possibly cut on its left already.
  struct Current {
    Fragment fragment;
    std::size_t start;                   // its visible start
    std::size_t window_start;            // its window in its insertion before any cut
    std::size_t window_end;
    std::vector<InsertionSplit> pieces;  // the pieces cut off its left, in order
    std::size_t end() const { return start + fragment.visible_len(); }
  };

  // The splits of one insertion to change at commit: the split of a cut fragment's old window
  // replaced by its pieces, or the splits of a new insertion.
  struct SplitChange {
    Local insertion_id;
    bool replaced;
    std::size_t window_start;
    std::size_t window_end;
    std::vector<InsertionSplit> splits;
  };

  // A replacement made in the tree: the ids of the fragments put in and the fragments they
  // took the place of, to put back on an error.
  struct Applied {
    FragmentId first;
    FragmentId last;
    std::vector<Fragment> removed;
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
    touched_.clear();
    restyled_.reset();
    const Fragment* right = cursor_->item();

    if (right && (cursor_->seek_position().value < range.start || range.start < range.end)) {
      load_current();
    }
    if (current_ && current_->start < range.start) push(cut(range.start));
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
        Fragment left = cut(range.end);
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
      if (base::Result<void> flushed = flush_current(); !flushed) return tl::unexpected(flushed.error());
      if (cursor_->item() && cursor_->seek_position().value < range.end) load_current();
    }
    if (base::Result<void> flushed = flush_current(); !flushed) return tl::unexpected(flushed.error());

    apply(right);
    return Operation{std::move(args)};
  }

  // Puts the worked-out pieces in place of the fragments the range touched; with none touched
  // they go right before `right` (at the end without one).
  void apply(const Fragment* right) {
    // Ids are copied out before the tree changes under the cursors.
    const FragmentId next = right ? right->id : FragmentId::max_value();
    cursor_.reset();
    left_cursor_.reset();
    if (restyled_) {
      const FragmentId id = restyled_->id;
      replace(id, id, Bias::Right, {std::move(*restyled_)});
    }
    if (touched_.empty()) {
      replace(next, next, Bias::Left, std::move(pieces_));
    } else {
      replace(touched_.front(), touched_.back(), Bias::Right, std::move(pieces_));
    }
  }

  // Puts `fragments` in place of those from `first` to `last` (with left end bias, none: they
  // go before `first`).
  void replace(const FragmentId& first, const FragmentId& last, Bias end_bias,
               std::vector<Fragment> fragments) {
    Applied applied{fragments.front().id, fragments.back().id, {}};
    buffer_.fragments_.replace(at(first), Bias::Left, at(last), end_bias, std::move(fragments),
                               &applied.removed);
    applied_.push_back(std::move(applied));
  }

  // Takes every replacement back, newest first.
  void undo() {
    cursor_.reset();
    left_cursor_.reset();
    for (auto it = applied_.rbegin(); it != applied_.rend(); ++it) {
      buffer_.fragments_.replace(at(it->first), Bias::Left, at(it->last), Bias::Right,
                                 std::move(it->removed));
    }
    applied_.clear();
  }

  const Fragment& last() const { return pieces_.empty() ? *left_ : pieces_.back(); }

  void load_current() {
    const Fragment& fragment = *cursor_->item();
    touched_.push_back(fragment.id);
    current_ = Current{fragment, cursor_->seek_position().value, fragment.text.start(),
                       fragment.text.end(), {}};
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
      split_changes_.push_back({insertion_id, true, current.window_start, current.window_end,
                                std::move(current.pieces)});
    }
    push(std::move(current.fragment));
    return {};
  }

  // Cuts the fragment in hand at visible offset `at` (strictly inside it): returns the left
  // piece, with a new id after the last fragment; the fragment keeps the rest.
  Fragment cut(std::size_t at) {
    Fragment& fragment = current_->fragment;
    const Text& whole = fragment.insertion->text;
    const std::size_t split = fragment.text.start() + (at - current_->start);
    Fragment left = fragment;
    left.id = FragmentId::between(last().id, fragment.id);
    left.text = whole.slice(fragment.text.start(), split);
    fragment.text = whole.slice(split, fragment.text.end());
    current_->start = at;
    current_->pieces.push_back({left.len(), left.id});
    return left;
  }

  void push(Fragment fragment) { pieces_.push_back(std::move(fragment)); }

  Fragment build_fragment_to_insert(const Fragment& left, const Fragment* right, Text text,
                                    Local local, Lamport lamport) {
    const FragmentId id = FragmentId::between(left.id, right ? right->id : FragmentId::max_value());
    split_changes_.push_back({local, false, 0, 0, {{text.len(), id}}});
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
    const Fragment* candidate = nullptr;
    std::optional<Local> newest;
    // Walking leftwards, a tie goes to the fragment further left.
    for (const Fragment* fragment = walk.item(); fragment && !fragment->is_visible();
         walk.prev(), fragment = walk.item()) {
      const Local deletion = *fragment->deletions.rbegin();
      if (!newest || deletion >= *newest) {
        newest = deletion;
        candidate = fragment;
      }
    }
    if (candidate && !candidate->style_reused) {
      restyled_ = *candidate;
      restyled_->style_reused = true;
      return candidate->text.style();
    }
    return walk.item() ? walk.item()->text.style() : std::nullopt;
  }

  Buffer& buffer_;
  std::optional<sum_tree::Cursor<Fragment, CharOffset, Empty>> cursor_;
  std::optional<sum_tree::Cursor<Fragment, CharOffset, Empty>> left_cursor_;
  const Fragment* left_ = nullptr;  // the fragment before the range's start
  std::vector<Fragment> pieces_;    // what replaces the touched fragments
  std::vector<FragmentId> touched_;  // the fragments the pieces replace
  std::optional<Fragment> restyled_;
  std::optional<Current> current_;
  std::vector<SplitChange> split_changes_;
  std::vector<Applied> applied_;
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
  EditBuilder builder(*this);
  base::Result<std::vector<Operation>> operations = builder.run(*kept, new_text);
  if (!operations) {
    local_clock_ = old_local_clock;
    lamport_clock_ = old_lamport_clock;
    return operations;
  }
  std::move(builder).commit();

  last_edit_ = operations->back().edit.local_timestamp;
  version_.observe(last_edit_);
  if (cx) {
    cx->notify();
    Event event{{}, forwarded_flag};
    Edits edits(fragments_, old_version);
    while (std::optional<Edit> edit = edits.next()) event.edits.push_back(*edit);
    if (!event.edits.empty()) cx->emit(std::move(event));
  }
  return operations;
}

}  // namespace vorn::editor
