// Buffer::edit: every range is cut out of the fragments it covers, which are marked deleted,
// and the new text becomes a new insertion placed at the range's start. The new fragment tree
// and the changed insertion splits are built aside and replace the old ones only on success.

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

}  // namespace

class Buffer::EditBuilder {
 public:
  explicit EditBuilder(Buffer& buffer) : buffer_(buffer), cursor_(buffer.fragments_) {}

  base::Result<std::vector<Operation>> run(const std::vector<CharRange>& ranges,
                                           const Text& new_text) {
    std::vector<Operation> operations;
    for (const CharRange& range : ranges) {
      base::Result<Operation> operation = edit_range(range, new_text);
      if (!operation) return tl::unexpected(operation.error());
      operations.push_back(std::move(*operation));
    }
    if (base::Result<void> flushed = flush_current(); !flushed) {
      return tl::unexpected(flushed.error());
    }
    tree().push_tree(cursor_.suffix());
    return operations;
  }

  // Replaces the buffer's trees with the ones built.
  void commit() && {
    buffer_.fragments_ = std::move(tree());
    for (auto& [id, splits] : changed_splits_) {
      buffer_.insertion_splits_.insert_or_assign(id, std::move(splits));
    }
  }

 private:
  // The fragment in hand: taken from the old tree, possibly cut on its left already.
  struct Current {
    Fragment fragment;
    std::size_t start;                   // its visible start in the old text
    std::size_t original_start;          // its window in its insertion before any cut
    std::vector<InsertionSplit> pieces;  // the pieces cut off its left, in order
    std::size_t end() const { return start + fragment.visible_len(); }
  };

  base::Result<Operation> edit_range(const CharRange& range, const Text& new_text) {
    const Local local = buffer_.local_clock_.tick();
    const Lamport lamport = buffer_.lamport_clock_.tick();
    OperationEditArgs args;
    if (new_text.len() > 0) args.new_text = new_text;
    args.local_timestamp = local;
    args.lamport_timestamp = lamport;

    if (base::Result<void> advanced = advance_to(range.start); !advanced) {
      return tl::unexpected(advanced.error());
    }
    if (current_ && current_->start < range.start) {
      base::Result<Fragment> left = cut(range.start);
      if (!left) return tl::unexpected(left.error());
      push(std::move(*left));
    }
    base::Result<const Fragment*> last = last_fragment();
    if (!last) return tl::unexpected(last.error());
    args.start_id = (*last)->insertion->id;
    args.start_offset = (*last)->text.end();
    args.end_id = args.start_id;
    args.end_offset = args.start_offset;

    if (new_text.len() > 0) {
      std::optional<vuvodo::TextStyle> style = new_text.style();
      if (!style) {
        style = range.start == range.end ? style_from_left_visible_or_recently_deleted_fragment()
                                         : current_->fragment.text.style();
      }
      last = last_fragment();
      push(build_fragment_to_insert(**last, current_ ? &current_->fragment : nullptr,
                                    new_text.with_style(style), local, lamport));
    }

    while (current_ && current_->start < range.end) {
      Fragment& fragment = current_->fragment;
      args.version_in_range.observe(fragment.insertion->id);
      if (current_->end() > range.end) {
        base::Result<Fragment> left = cut(range.end);
        if (!left) return tl::unexpected(left.error());
        left->deletions.insert(local);
        push(std::move(*left));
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
      load_current();
    }
    return Operation{std::move(args)};
  }

  // Moves every fragment that ends at or before `target` into the new tree (deleted ones at the
  // target too) and takes the next one in hand.
  base::Result<void> advance_to(std::size_t target) {
    if (current_ && current_->end() > target) return {};
    if (base::Result<void> flushed = flush_current(); !flushed) return flushed;
    tree().push_tree(cursor_.slice({target}, Bias::Right));
    load_current();
    return {};
  }

  void load_current() {
    current_.reset();
    const Fragment* fragment = cursor_.item();
    if (!fragment) return;
    current_ = Current{*fragment, cursor_.seek_position().value, fragment->text.start(), {}};
    cursor_.next();
  }

  // Pushes the fragment in hand; if it was cut, its insertion's splits list the pieces.
  base::Result<void> flush_current() {
    if (!current_) return {};
    Current current = std::move(*current_);
    current_.reset();
    if (!current.pieces.empty()) {
      const Local insertion_id = current.fragment.insertion->id;
      const InsertionSplits* old_splits = splits_of(insertion_id);
      if (!old_splits)
        return base::make_error("Current fragment does not exist in insertion_splits");
      auto cursor = old_splits->cursor<CharOffset, Empty>();
      InsertionSplits splits = cursor.slice({current.original_start}, Bias::Right);
      current.pieces.push_back({current.fragment.len(), current.fragment.id});
      splits.extend(std::move(current.pieces));
      cursor.next();
      splits.push_tree(cursor.suffix());
      changed_splits_.insert_or_assign(insertion_id, std::move(splits));
    }
    push(std::move(current.fragment));
    return {};
  }

  // Cuts the fragment in hand at visible offset `at` (strictly inside it): returns the left
  // piece, with a new id after the new tree's last fragment; the fragment keeps the rest.
  base::Result<Fragment> cut(std::size_t at) {
    base::Result<const Fragment*> last = last_fragment();
    if (!last) return tl::unexpected(last.error());
    Fragment& fragment = current_->fragment;
    const Text& whole = fragment.insertion->text;
    const std::size_t split = fragment.text.start() + (at - current_->start);
    Fragment left = fragment;
    left.id = FragmentId::between((*last)->id, fragment.id);
    left.text = whole.slice(fragment.text.start(), split);
    fragment.text = whole.slice(split, fragment.text.end());
    current_->start = at;
    current_->pieces.push_back({left.len(), left.id});
    return left;
  }

  // Fragments are gathered and appended in packed leaves; a push of each alone would leave a
  // leaf per fragment behind every edit.
  void push(Fragment fragment) { pending_.push_back(std::move(fragment)); }

  Fragments& tree() {
    if (!pending_.empty()) {
      new_tree_.extend(std::move(pending_));
      pending_.clear();
    }
    return new_tree_;
  }

  base::Result<const Fragment*> last_fragment() const {
    const Fragment* last = pending_.empty() ? new_tree_.last() : &pending_.back();
    if (!last) return base::make_error("New fragment tree should have at least one item");
    return last;
  }

  const InsertionSplits* splits_of(Local insertion_id) const {
    if (auto it = changed_splits_.find(insertion_id); it != changed_splits_.end()) {
      return &it->second;
    }
    auto it = buffer_.insertion_splits_.find(insertion_id);
    return it == buffer_.insertion_splits_.end() ? nullptr : &it->second;
  }

  Fragment build_fragment_to_insert(const Fragment& left, const Fragment* right, Text text,
                                    Local local, Lamport lamport) {
    const FragmentId id = FragmentId::between(left.id, right ? right->id : FragmentId::max_value());
    InsertionSplits splits;
    splits.push({text.len(), id});
    changed_splits_.insert_or_assign(local, std::move(splits));
    auto insertion = std::make_shared<Insertion>(
        Insertion{local, left.insertion->id, left.text.end(), text, lamport});
    return Fragment{id, std::move(insertion), std::move(text), {}, false};
  }

  // Text typed right after a deletion takes the deleted text's style, once; otherwise the
  // style of the visible text to its left applies.
  std::optional<vuvodo::TextStyle> style_from_left_visible_or_recently_deleted_fragment() {
    const std::size_t total = tree().summary().text.chars;
    auto cursor = new_tree_.cursor<CharOffset, Empty>();
    cursor.seek({total}, Bias::Left);
    if (cursor.item() && cursor.item()->is_visible()) cursor.next();

    std::optional<Fragment> candidate;
    std::optional<Local> newest;
    for (const Fragment* fragment = cursor.item(); fragment && !fragment->is_visible();
         cursor.next(), fragment = cursor.item()) {
      const Local deletion = *fragment->deletions.rbegin();
      if (!newest || deletion > *newest) {
        newest = deletion;
        candidate = *fragment;
      }
    }
    if (candidate && !candidate->style_reused) {
      candidate->style_reused = true;
      auto by_id = new_tree_.cursor<FragmentIdDimension, Empty>();
      Fragments rebuilt = by_id.slice({candidate->id}, Bias::Left);
      std::optional<vuvodo::TextStyle> style = candidate->text.style();
      rebuilt.push(std::move(*candidate));
      by_id.next();
      rebuilt.push_tree(by_id.suffix());
      new_tree_ = std::move(rebuilt);
      return style;
    }

    auto left = new_tree_.cursor<CharOffset, Empty>();
    left.seek({total}, Bias::Left);
    while (left.item() && !left.item()->is_visible()) left.prev();
    return left.item() ? left.item()->text.style() : std::nullopt;
  }

  Buffer& buffer_;
  sum_tree::Cursor<Fragment, CharOffset, Empty> cursor_;
  Fragments new_tree_;
  std::vector<Fragment> pending_;  // to append to `new_tree_`
  std::optional<Current> current_;
  InsertionSplitMap changed_splits_;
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
