#pragma once

#include <algorithm>
#include <boost/container/small_vector.hpp>
#include <boost/container/static_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/fatal.h"
#include "base/sum_tree/bias.h"
#include "base/sum_tree/dimension.h"
#include "base/sum_tree/node.h"

namespace base::sum_tree {

template <Item T, Dimension<SummaryOf<T>> S, Dimension<SummaryOf<T>> U>
class Cursor;

// A persistent sequence of items in a balanced tree whose nodes cache the sum of their
// entries' summaries. Copies share nodes (one atomic count increment); a change copies only
// the nodes on the right edge that are still shared. A moved-from tree may only be assigned to
// or destroyed.
template <Item T>
class SumTree {
 public:
  using Summary = SummaryOf<T>;
  using NodeType = Node<T>;
  using Leaf = LeafNode<T>;
  using Internal = InternalNode<T>;

  // The empty tree: one leaf without items.
  SumTree() : SumTree(Leaf{}) {}

  explicit SumTree(Leaf leaf) : root_(std::make_shared<NodeType>(std::move(leaf))) {}

  // The tree `push` would make of one item in an empty tree: a root leaf holding it.
  static SumTree from_item(T item) {
    Leaf leaf;
    leaf.summary = item.summary();
    leaf.item_summaries.push_back(leaf.summary);
    leaf.items.push_back(std::move(item));
    return SumTree(std::move(leaf));
  }

  // An internal node over 1 to 12 trees of equal height, moved out of `trees`.
  static SumTree from_child_trees(std::span<SumTree> trees) {
    if (trees.empty() || trees.size() > NODE_CAPACITY) {
      base::fatal("from_child_trees: a node takes 1 to 12 child trees");
    }
    Internal internal;
    internal.height = static_cast<std::uint8_t>(trees.front().height() + 1);
    for (SumTree& tree : trees) {
      internal.child_summaries.push_back(tree.summary());
      internal.summary += tree.summary();
      internal.child_trees.push_back(std::move(tree));
    }
    return SumTree(std::make_shared<NodeType>(std::move(internal)));
  }

  // Appends one item at the right end.
  void push(T item) {
    Leaf leaf;
    leaf.summary = item.summary();
    leaf.item_summaries.push_back(leaf.summary);
    leaf.items.push_back(std::move(item));
    SumTree wrapped[] = {SumTree(std::move(leaf))};
    push_tree(from_child_trees(wrapped));
  }

  // Appends every item of `other`, in order, at the right end.
  void push_tree(SumTree other) {
    if (other.is_empty()) return;
    // Into an empty tree, a tree is taken whole rather than taken apart level by level; a
    // single entry (what `push` appends) still joins the root leaf.
    if (is_empty() && other.node().entry_count() > 1) {
      *this = std::move(other);
      return;
    }
    if (height() < other.height()) {
      if (other.root_.use_count() == 1) {
        for (SumTree& child : other.root_->internal().child_trees) push_tree(std::move(child));
      } else {
        for (const SumTree& child : other.node().child_trees()) push_tree(child);
      }
      return;
    }
    if (std::optional<SumTree> sibling = push_tree_recursive(std::move(other))) {
      SumTree halves[] = {std::move(*this), std::move(*sibling)};
      *this = from_child_trees(halves);
    }
  }

  // Appends the items in order, packed into full leaves.
  void extend(std::vector<T> items) {
    for (std::size_t start = 0; start < items.size(); start += NODE_CAPACITY) {
      Leaf leaf;
      const std::size_t end = std::min(items.size(), start + NODE_CAPACITY);
      for (std::size_t i = start; i < end; ++i) {
        Summary summary = items[i].summary();
        leaf.summary += summary;
        leaf.item_summaries.push_back(std::move(summary));
        leaf.items.push_back(std::move(items[i]));
      }
      push_tree(SumTree(std::move(leaf)));
    }
  }

  // One run of items to replace: `count` items (fewer at the end of the tree), from the one a
  // seek to `start` stops on, give way to `items`. A caller that knows the items' summaries may
  // pass them, one per item, in `summaries`; they are moved out as the items are.
  template <typename D>
  struct Change {
    D start;
    std::size_t count = 0;
    std::span<T> items;
    std::span<Summary> summaries;
  };

  // Makes every change, each where a seek of the tree as it was stops; each change's run lies
  // after the run of the change before it. One walk down the paths to the seeks' stops and
  // along the replaced items, and back up: only nodes on those paths are touched, once however
  // many changes share them, and those still shared are copied first. The replaced items go to
  // `removed` in order when given. The items are moved out of the changes' spans, so a caller
  // can keep its buffers for the next edit.
  template <SeekDimension<Summary> D>
  void replace(std::span<const Change<D>> changes, Bias bias, std::vector<T>* removed = nullptr) {
    bool changes_anything = false;
    for (const Change<D>& change : changes) {
      if (!change.summaries.empty() && change.summaries.size() != change.items.size()) {
        base::fatal("replace: one summary per item");
      }
      changes_anything = changes_anything || change.count > 0 || !change.items.empty();
    }
    if (!changes_anything) return;
    Walk<D> walk{changes, bias, removed};
    Trees level;
    if (!replace_in(D(), walk, changes.size(), level)) {
      while (level.size() > 1) {
        // Read before the move: argument order is unspecified, and the move empties `level`.
        const std::size_t height = level.front().height() + 1;
        Summaries summaries;
        for (const SumTree& tree : level) summaries.push_back(tree.summary());
        level =
            group(std::move(level), std::span<Summary>(summaries.data(), summaries.size()), height);
      }
      *this = level.empty() ? SumTree() : std::move(level.front());
    }
    // A root left with one child hands its place to that child.
    while (!root_->is_leaf() && root_->entry_count() == 1) {
      SumTree only = std::move(unique_node().internal().child_trees.front());
      *this = std::move(only);
    }
  }

  template <SeekDimension<Summary> D>
  void replace(const D& start, Bias bias, std::size_t count, std::span<T> items,
               std::vector<T>* removed = nullptr, std::span<Summary> summaries = {}) {
    const Change<D> change[] = {{start, count, items, summaries}};
    replace(std::span<const Change<D>>(change), bias, removed);
  }

  template <SeekDimension<Summary> D>
  void replace(const D& start, Bias bias, std::size_t count, std::vector<T> items,
               std::vector<T>* removed = nullptr) {
    replace(start, bias, count, std::span<T>(items), removed);
  }

  // Starts loading every node on the paths that seeks to `targets` (sorted) take, level by
  // level, and in the leaves the item each seek stops on with its neighbours: the loads of
  // all paths are in flight together, so a walk that then visits the paths one after the other
  // finds their nodes and items in the cache instead of waiting on each in turn. `stops` gets,
  // one per target, the item its seek stops on (null past the end), for a walk that wants to
  // load what those items point to ahead of its visits.
  template <SeekDimension<Summary> D>
  void prefetch_paths(std::span<const D> targets, Bias bias, std::span<const T*> stops) const {
    if (stops.size() != targets.size()) base::fatal("prefetch_paths: one stop per target");
    // Where each target's path has got to: a node and the position at its start.
    struct Step {
      const NodeType* node;
      D position;
    };
    boost::container::small_vector<Step, 64> steps(targets.size(), Step{root_.get(), D()});
    // Finds in each target's node the entry its seek goes on into: a child of an internal node
    // (the last one when the target lies past them all), an item of a leaf or none past them.
    // Targets in one node follow each other: each scan goes on from where the last one stopped.
    const auto for_each_entry = [&](bool leaves, auto&& visit) {
      const NodeType* previous = nullptr;
      std::size_t index = 0;
      D position;
      for (std::size_t i = 0; i < steps.size(); ++i) {
        Step& step = steps[i];
        const bool new_node = step.node != previous;
        if (new_node) {
          previous = step.node;
          index = 0;
          position = step.position;
        }
        const NodeArray<Summary>& summaries = step.node->child_summaries();
        const std::size_t from = index;
        const std::size_t last = leaves ? summaries.size() : summaries.size() - 1;
        for (; index < last; ++index) {
          D end = position;
          add_summary(end, summaries[index]);
          if (!passes(end, targets[i], bias)) break;
          position = std::move(end);
        }
        visit(step, index, position, new_node || index != from);
      }
    };
    for (std::size_t height = root_->height(); height > 0; --height) {
      for_each_entry(false, [&](Step& step, std::size_t index, const D& position, bool new_entry) {
        const NodeType* child = &step.node->child_trees()[index].node();
        if (new_entry) child->prefetch_summaries(height == 1);
        step = {child, position};
      });
    }
    // By now the first leaves have arrived, and the rest are on their way.
    std::size_t target = 0;
    for_each_entry(true, [&](Step& step, std::size_t index, const D&, bool new_entry) {
      if (new_entry) step.node->prefetch_items_around(index);
      stops[target++] = step.node->item_or_null(index);
    });
  }

  // The sum over all items.
  const Summary& summary() const { return root_->summary(); }

  const T* last() const {
    const NodeType* node = root_.get();
    while (!node->is_leaf()) node = &node->child_trees().back().node();
    return node->items().empty() ? nullptr : &node->items().back();
  }

  bool is_empty() const { return root_->is_leaf() && root_->leaf().items.empty(); }

  std::uint8_t height() const { return root_->height(); }

  const NodeType& node() const { return *root_; }

  template <Dimension<Summary> S, Dimension<Summary> U>
  Cursor<T, S, U> cursor() const {
    return Cursor<T, S, U>(*this);
  }

 private:
  explicit SumTree(std::shared_ptr<NodeType> root) : root_(std::move(root)) {}

  // Copy on write: the node is copied first if anything else holds it.
  NodeType& unique_node() {
    if (root_.use_count() != 1) root_ = std::make_shared<NodeType>(*root_);
    return *root_;
  }

  // Merges `other` (no taller than this tree) into the right edge. Returns the sibling split
  // off at this level, of this tree's height, when the node overflowed.
  std::optional<SumTree> push_tree_recursive(SumTree other) {
    NodeType& node = unique_node();
    if (node.is_leaf()) return push_leaf(node.leaf(), std::move(other));

    Internal& internal = node.internal();
    internal.summary += other.summary();
    const std::size_t height_difference = internal.height - other.height();
    NodeArray<Summary> summaries_to_append;
    NodeArray<SumTree> trees_to_append;
    if (height_difference == 0) {
      const NodeType& other_node = other.node();
      summaries_to_append = other_node.child_summaries();
      if (other.root_.use_count() == 1) {
        trees_to_append = std::move(other.root_->internal().child_trees);
      } else {
        trees_to_append = other_node.child_trees();
      }
    } else if (height_difference == 1 && other.node().entry_count() >= NODE_MIN_FILL) {
      summaries_to_append.push_back(other.summary());
      trees_to_append.push_back(std::move(other));
    } else {
      SumTree& last_child = internal.child_trees.back();
      std::optional<SumTree> sibling = last_child.push_tree_recursive(std::move(other));
      internal.child_summaries.back() = last_child.summary();
      if (sibling) {
        summaries_to_append.push_back(sibling->summary());
        trees_to_append.push_back(std::move(*sibling));
      }
    }

    if (internal.child_trees.size() + trees_to_append.size() <= NODE_CAPACITY) {
      for (Summary& summary : summaries_to_append) {
        internal.child_summaries.push_back(std::move(summary));
      }
      for (SumTree& tree : trees_to_append) internal.child_trees.push_back(std::move(tree));
      return std::nullopt;
    }

    Internal right;
    right.height = internal.height;
    split({internal.summary, internal.child_summaries, internal.child_trees},
          std::move(summaries_to_append), std::move(trees_to_append),
          {right.summary, right.child_summaries, right.child_trees});
    return SumTree(std::make_shared<NodeType>(std::move(right)));
  }

  std::optional<SumTree> push_leaf(Leaf& leaf, SumTree other) {
    const NodeType& other_node = other.node();
    const NodeArray<T>& other_items = other_node.items();
    const NodeArray<Summary>& other_summaries = other_node.child_summaries();
    if (leaf.items.size() + other_items.size() <= NODE_CAPACITY) {
      leaf.summary += other_node.summary();
      for (const T& item : other_items) leaf.items.push_back(item);
      for (const Summary& summary : other_summaries) leaf.item_summaries.push_back(summary);
      return std::nullopt;
    }

    Leaf right;
    split({leaf.summary, leaf.item_summaries, leaf.items}, other_summaries, other_items,
          {right.summary, right.item_summaries, right.items});
    return SumTree(std::move(right));
  }

  // The entries of one node, of either kind, with their summaries and their sum.
  template <typename Entry>
  struct Entries {
    Summary& summary;
    NodeArray<Summary>& summaries;
    NodeArray<Entry>& entries;
  };

  // Spreads a node's entries followed by `more` over the node and `right`. The node keeps the
  // first half, with the odd entry (13 split 7 and 6); both sums are recomputed.
  template <typename Entry>
  static void split(Entries<Entry> node, NodeArray<Summary> more_summaries,
                    NodeArray<Entry> more_entries, Entries<Entry> right) {
    boost::container::static_vector<Summary, 2 * NODE_CAPACITY> all_summaries(
        std::make_move_iterator(node.summaries.begin()),
        std::make_move_iterator(node.summaries.end()));
    boost::container::static_vector<Entry, 2 * NODE_CAPACITY> all_entries(
        std::make_move_iterator(node.entries.begin()), std::make_move_iterator(node.entries.end()));
    for (Summary& summary : more_summaries) all_summaries.push_back(std::move(summary));
    for (Entry& entry : more_entries) all_entries.push_back(std::move(entry));

    const std::size_t count = all_entries.size();
    const std::size_t midpoint = (count + (count & 1)) / 2;
    node.summaries.clear();
    node.entries.clear();
    node.summary = Summary();
    for (std::size_t i = 0; i < count; ++i) {
      Entries<Entry>& half = i < midpoint ? node : right;
      half.summary += all_summaries[i];
      half.summaries.push_back(std::move(all_summaries[i]));
      half.entries.push_back(std::move(all_entries[i]));
    }
  }

  template <typename D>
  struct Walk {
    std::span<const Change<D>> changes;
    Bias bias;
    std::vector<T>* removed;
    std::size_t next = 0;       // the first change whose stop is not reached yet
    std::size_t remaining = 0;  // items the change last reached still removes
  };

  // The trees that take one tree's place; mostly just itself.
  using Trees = boost::container::small_vector<SumTree, 2>;
  // A node's new entries while they are gathered, with their summaries: those kept are not
  // read again from their nodes.
  using Summaries = boost::container::small_vector<Summary, NODE_CAPACITY + 2>;
  using Children = boost::container::small_vector<SumTree, NODE_CAPACITY + 2>;

  static Summary sum_of_all(const NodeArray<Summary>& summaries) {
    return sum_of(std::span<const Summary>(summaries.data(), summaries.size()));
  }

  // A seek passes an entry ending at `end` when its target lies beyond, or exactly there with
  // right bias.
  template <typename D>
  static bool passes(const D& end, const D& target, Bias bias) {
    return end < target || (end == target && bias == Bias::Right);
  }

  // Makes, within this subtree, which starts at `position`, the rest of the removal under way
  // and the changes before `limit` whose seeks stop here. True when the subtree, changed in
  // place, keeps its place in its parent; otherwise `out` gets the trees, all of this one's
  // height, that take it (none when it was emptied). The common case, a node changed in place,
  // so hands nothing back up.
  template <typename D>
  bool replace_in(D position, Walk<D>& walk, std::size_t limit, Trees& out) {
    NodeType& node = unique_node();
    if (node.is_leaf()) return replace_in_leaf(node.leaf(), std::move(position), walk, limit, out);

    Internal& internal = node.internal();
    node.prefetch_child_trees();
    const std::size_t count = internal.child_trees.size();
    // Filled only once a child is replaced by other than one tree: until then the changed
    // children take their own places and their siblings stay where they are.
    bool reshaped = false;
    Summaries summaries;
    Children children;
    std::size_t i = 0;
    if (walk.remaining == 0) {
      // The children before the one the next change's seek stops in are passed at once.
      const D& target = walk.changes[walk.next].start;
      for (; i + 1 < count; ++i) {
        D end = position;
        add_summary(end, internal.child_summaries[i]);
        if (!passes(end, target, walk.bias)) break;
        position = std::move(end);
      }
    }
    for (; i < count; ++i) {
      const bool done = walk.remaining == 0 && walk.next == limit;
      if (done && !reshaped) break;
      SumTree& child = internal.child_trees[i];
      D end = position;
      add_summary(end, internal.child_summaries[i]);
      // The changes whose seeks stop in this child; the last child takes those that pass
      // everything.
      std::size_t child_limit = walk.next;
      if (i + 1 == count) {
        child_limit = limit;
      } else {
        while (child_limit < limit && !passes(end, walk.changes[child_limit].start, walk.bias)) {
          ++child_limit;
        }
      }
      if (walk.remaining == 0 && child_limit == walk.next) {
        if (reshaped) {
          summaries.push_back(std::move(internal.child_summaries[i]));
          children.push_back(std::move(child));
        }
        position = std::move(end);
        continue;
      }
      Trees replaced;
      const bool in_place = child.replace_in(std::move(position), walk, child_limit, replaced);
      position = std::move(end);
      if (in_place && !reshaped) {
        internal.child_summaries[i] = child.summary();
        continue;
      }
      if (in_place) replaced.push_back(std::move(child));
      if (!reshaped) {
        reshaped = true;
        for (std::size_t j = 0; j < i; ++j) {
          summaries.push_back(std::move(internal.child_summaries[j]));
          children.push_back(std::move(internal.child_trees[j]));
        }
      }
      for (SumTree& tree : replaced) {
        summaries.push_back(tree.summary());
        children.push_back(std::move(tree));
      }
    }
    if (reshaped && (children.empty() || children.size() > NODE_CAPACITY)) {
      out = group(std::move(children), std::span<Summary>(summaries.data(), summaries.size()),
                  internal.height);
      return false;
    }
    if (reshaped) {
      internal.child_summaries.clear();
      internal.child_trees.clear();
      for (std::size_t i = 0; i < children.size(); ++i) {
        internal.child_summaries.push_back(std::move(summaries[i]));
        internal.child_trees.push_back(std::move(children[i]));
      }
    }
    internal.summary = sum_of_all(internal.child_summaries);
    return true;
  }

  template <typename D>
  bool replace_in_leaf(Leaf& leaf, D position, Walk<D>& walk, std::size_t limit, Trees& out) {
    const std::size_t count = leaf.items.size();
    // The old items [first, last) give way to the change's items (to none for the removal
    // going on from the leaf before).
    struct Cut {
      std::size_t first;
      std::size_t last;
      const Change<D>* change;
    };
    boost::container::small_vector<Cut, 4> cuts;
    std::size_t index = 0;
    std::size_t total = count;
    const auto cut_from = [&](const Change<D>* change) {
      const std::size_t last = index + std::min(walk.remaining, count - index);
      walk.remaining -= last - index;
      for (std::size_t i = index; i < last; ++i) add_summary(position, leaf.item_summaries[i]);
      cuts.push_back({index, last, change});
      total = total - (last - index) + (change ? change->items.size() : 0);
      index = last;
    };
    if (walk.remaining > 0) cut_from(nullptr);
    for (; walk.next < limit; ++walk.next) {
      const Change<D>& change = walk.changes[walk.next];
      while (index < count) {
        D end = position;
        add_summary(end, leaf.item_summaries[index]);
        if (!passes(end, change.start, walk.bias)) break;
        position = std::move(end);
        ++index;
      }
      walk.remaining = change.count;
      cut_from(&change);
    }
    if (walk.removed) {
      for (const Cut& cut : cuts) {
        for (std::size_t i = cut.first; i < cut.last; ++i) {
          walk.removed->push_back(std::move(leaf.items[i]));
        }
      }
    }
    const auto inserted = [](const Cut& cut) {
      return cut.change ? cut.change->items : std::span<T>();
    };
    const auto known = [](const Cut& cut) {
      return cut.change ? cut.change->summaries : std::span<Summary>();
    };

    if (cuts.size() == 1 && total <= NODE_CAPACITY) {
      // In place: the common edit, a few items in one leaf.
      const Cut& cut = cuts.front();
      const std::span<T> items = inserted(cut);
      const std::span<Summary> summaries = known(cut);
      // The summaries first: unknown ones are measured on the items before they move.
      if (!summaries.empty() || items.empty()) {
        splice(leaf.item_summaries, cut.first, cut.last, std::make_move_iterator(summaries.begin()),
               summaries.size());
      } else {
        NodeArray<Summary> measured;
        for (const T& item : items) measured.push_back(item.summary());
        splice(leaf.item_summaries, cut.first, cut.last, std::make_move_iterator(measured.begin()),
               measured.size());
      }
      splice(leaf.items, cut.first, cut.last, std::make_move_iterator(items.begin()), items.size());
      leaf.summary = sum_of_all(leaf.item_summaries);
      return total > 0;
    }
    if (total == 0) return false;
    // Packed afresh into the fewest leaves that hold them: the kept entries keep their
    // summaries, only the inserted items without one are measured. This node keeps the first
    // group, whose entries before the first cut stay where they are; every other entry is moved
    // once, into its leaf, but for the rest of the first group, which waits aside meanwhile.
    struct Segment {
      bool kept;
      std::size_t first;  // kept entries [first, last) of this leaf
      std::size_t last;
      std::span<T> items;  // or a change's items
      std::span<Summary> summaries;
      std::size_t size() const { return kept ? last - first : items.size(); }
    };
    boost::container::small_vector<Segment, 2 * 4 + 1> segments;
    std::size_t kept_from = 0;
    for (const Cut& cut : cuts) {
      segments.push_back({true, kept_from, cut.first, {}, {}});
      segments.push_back({false, 0, 0, inserted(cut), known(cut)});
      kept_from = cut.last;
    }
    segments.push_back({true, kept_from, count, {}, {}});
    std::size_t segment = 0;
    std::size_t offset = 0;  // into the segment
    const auto move_entries = [&](std::size_t n, NodeArray<Summary>& summaries,
                                  NodeArray<T>& items) {
      while (n > 0) {
        Segment& from = segments[segment];
        if (offset == from.size()) {
          ++segment;
          offset = 0;
          continue;
        }
        if (from.kept) {
          summaries.push_back(std::move(leaf.item_summaries[from.first + offset]));
          items.push_back(std::move(leaf.items[from.first + offset]));
        } else {
          T& item = from.items[offset];
          summaries.push_back(from.summaries.empty() ? item.summary()
                                                     : std::move(from.summaries[offset]));
          items.push_back(std::move(item));
        }
        ++offset;
        --n;
      }
    };
    std::size_t staying = 0;
    NodeArray<Summary> first_summaries;
    NodeArray<T> first_items;
    // This node, already owned here, goes first; `leaf` still refers to it.
    out.push_back(std::move(*this));
    // Items only inserted, at one place, mark where the leaf may split.
    std::optional<Inserted> only_inserted;
    if (cuts.size() == 1 && cuts.front().change && cuts.front().first == cuts.front().last) {
      only_inserted = Inserted{cuts.front().first, cuts.front().change->items.size()};
    }
    for_each_leaf_group(total, only_inserted, [&](std::size_t begin, std::size_t end) {
      if (begin == 0) {
        staying = std::min(end, segments.front().last);
        offset = staying;
        move_entries(end - staying, first_summaries, first_items);
        return;
      }
      out.push_back(SumTree(Leaf{}));
      Leaf& filled = out.back().root_->leaf();
      move_entries(end - begin, filled.item_summaries, filled.items);
      filled.summary = sum_of_all(filled.item_summaries);
    });
    leaf.item_summaries.erase(leaf.item_summaries.begin() + staying, leaf.item_summaries.end());
    leaf.items.erase(leaf.items.begin() + staying, leaf.items.end());
    for (Summary& summary : first_summaries) leaf.item_summaries.push_back(std::move(summary));
    for (T& item : first_items) leaf.items.push_back(std::move(item));
    leaf.summary = sum_of_all(leaf.item_summaries);
    return false;
  }

  // Puts `count` entries read from `replacements` in place of those in [first, last), shifting
  // the entries after them once rather than once per entry.
  template <typename Entry, typename Iterator>
  static void splice(NodeArray<Entry>& entries, std::size_t first, std::size_t last,
                     Iterator replacements, std::size_t count) {
    const std::size_t reused = std::min(last - first, count);
    for (std::size_t i = 0; i < reused; ++i, ++replacements) entries[first + i] = *replacements;
    if (count > reused) {
      entries.insert(entries.begin() + last, replacements, replacements + (count - reused));
    } else {
      entries.erase(entries.begin() + first + reused, entries.begin() + last);
    }
  }

  // Splits `count` entries into the fewest nodes that hold them, of nearly equal fill.
  template <typename F>
  static void for_each_group(std::size_t count, F&& visit) {
    const std::size_t groups = (count + NODE_CAPACITY - 1) / NODE_CAPACITY;
    std::size_t begin = 0;
    for (std::size_t g = 0; g < groups; ++g) {
      const std::size_t end = begin + (count - begin) / (groups - g);
      visit(begin, end);
      begin = end;
    }
  }

  // Items inserted into a leaf, nothing removed: `count` of them from entry `at` on.
  struct Inserted {
    std::size_t at;
    std::size_t count;
  };

  // Splits the `count` entries of an overflowing leaf. Items inserted in its first half split
  // it where they start, or where they end when they start it, so that the entries after them
  // fill one leaf: items inserted again and again at one place then leave full leaves behind,
  // where halves would leave each half full.
  template <typename F>
  static void for_each_leaf_group(std::size_t count, const std::optional<Inserted>& inserted,
                                  F&& visit) {
    if (inserted && 2 * inserted->at < count) {
      const std::size_t split = inserted->at > 0 ? inserted->at : inserted->count;
      if (split > 0 && split <= NODE_CAPACITY && count - split <= NODE_CAPACITY && split < count) {
        visit(0, split);
        visit(split, count);
        return;
      }
    }
    for_each_group(count, std::forward<F>(visit));
  }

  // Internal nodes of `height` over `children`, as few as hold them; the children's summaries
  // are moved out of `summaries`.
  template <typename List>
  static Trees group(List children, std::span<Summary> summaries, std::size_t height) {
    Trees nodes;
    for_each_group(children.size(), [&](std::size_t begin, std::size_t end) {
      // Filled in its node, so the entries are moved once.
      Internal empty;
      empty.height = static_cast<std::uint8_t>(height);
      SumTree node(std::make_shared<NodeType>(std::move(empty)));
      Internal& internal = node.root_->internal();
      for (std::size_t i = begin; i < end; ++i) {
        internal.summary += summaries[i];
        internal.child_summaries.push_back(std::move(summaries[i]));
        internal.child_trees.push_back(std::move(children[i]));
      }
      nodes.push_back(std::move(node));
    });
    return nodes;
  }

  std::shared_ptr<NodeType> root_;
};

}  // namespace base::sum_tree
