// Packing the deleted fragments at one place. Of a run of deleted fragments between two visible
// ones only a little can still be seen: where the run lies (anchors into any of them resolve
// there), and the fragment deleted last, whose style the next text typed there may take once.
// So adjacent pieces of one insertion join into one fragment, and every insertion that lies
// whole in one deleted fragment is dropped, except the fragment deleted last. A dropped
// insertion's anchors are sent to a grave: the fragment kept there.

#include <algorithm>
#include <optional>
#include <vector>

#include "app/editor/buffer.h"
#include "base/sum_tree/cursor.h"

namespace vorn::editor {

using base::sum_tree::Bias;
using base::sum_tree::Empty;

namespace {

Local newest_deletion(const Fragment& fragment) { return fragment.deletions.newest(); }

// The insertion has no other fragment. The base insertion also holds the sentinel.
bool holds_whole_insertion(const Fragment& fragment) {
  return !fragment.is_base() && fragment.text.start() == 0 &&
         fragment.text.end() == fragment.insertion->len;
}

bool buried_before(const auto& buried, Local id) { return buried.insertion_id < id; }

}  // namespace

void Buffer::pack_deleted_at(std::size_t offset) {
  auto cursor = fragments_.cursor<CharOffset, Empty>();
  cursor.seek({offset}, Bias::Left);
  const Fragment* left = cursor.item();
  if (!left || !left->is_visible() || cursor.seek_position().value + left->len() != offset) return;
  const Fragment visible = *left;
  auto before = cursor;
  before.prev();
  // None before the sentinel, which keeps the least id.
  const std::optional<FragmentId> before_id =
      before.item() ? std::optional<FragmentId>(before.item()->id) : std::nullopt;
  std::vector<Fragment> run;  // moved from below
  for (cursor.next(); cursor.item() && !cursor.item()->is_visible(); cursor.next()) {
    run.push_back(*cursor.item());
  }
  if (run.size() < 2) return;
  const FragmentId after_id = cursor.item() ? cursor.item()->id : FragmentId::max_value();
  const std::size_t run_length = run.size();

  // Adjacent pieces of one insertion join; the piece deleted last gives the joined one its
  // flag (the style is the insertion's either way).
  struct Join {
    Local insertion_id;
    std::size_t window_start;
    std::size_t pieces;
  };
  std::vector<Join> joins;
  std::vector<Fragment> joined;
  std::vector<GraveKey> old_keys;
  old_keys.reserve(run.size());
  for (Fragment& fragment : run) {
    old_keys.push_back({fragment.insertion->id, fragment.text.start()});
    if (!joined.empty()) {
      Fragment& previous = joined.back();
      std::optional<Text> through = previous.insertion == fragment.insertion
                                        ? previous.text.through(fragment.text)
                                        : std::nullopt;
      if (through) {
        const Local newest = std::max(newest_deletion(previous), newest_deletion(fragment));
        if (newest_deletion(fragment) > newest_deletion(previous)) {
          previous.style_reused = fragment.style_reused;
        }
        previous.text = std::move(*through);
        // Every deletion here is older than any later edit, so the newest stands for them all.
        previous.deletions = {newest};
        if (joins.empty() || joins.back().insertion_id != previous.insertion->id ||
            joins.back().window_start != previous.text.start()) {
          joins.push_back({previous.insertion->id, previous.text.start(), 1});
        }
        ++joins.back().pieces;
        continue;
      }
    }
    joined.push_back(std::move(fragment));
  }

  // The fragment deleted last (the first of equals) stays, as does every piece of an
  // insertion that has fragments elsewhere.
  std::size_t newest = 0;
  for (std::size_t i = 1; i < joined.size(); ++i) {
    if (newest_deletion(joined[i]) > newest_deletion(joined[newest])) newest = i;
  }
  std::vector<Fragment> kept;
  std::vector<const Fragment*> dropped;
  kept.reserve(joined.size() + 1);
  kept.push_back(visible);
  for (std::size_t i = 0; i < joined.size(); ++i) {
    if (i != newest && holds_whole_insertion(joined[i])) {
      dropped.push_back(&joined[i]);
    } else {
      kept.push_back(joined[i]);
    }
  }
  if (joins.empty() && dropped.empty()) return;

  for (const Join& join : joins) {
    // The base insertion has no splits of its own to join.
    if (join.insertion_id == Fragment::kBaseInsertionId) continue;
    InsertionSplits& splits = insertion_splits_.splits(join.insertion_id);
    auto at = splits.cursor<CharOffset, Empty>();
    at.seek({join.window_start}, Bias::Right);
    std::size_t extent = 0;
    FragmentId id = at.item()->fragment_id;
    for (std::size_t i = 0; i < join.pieces; ++i, at.next()) extent += at.item()->extent;
    InsertionSplit split[] = {{extent, std::move(id)}};
    splits.replace(CharOffset{join.window_start}, Bias::Right, join.pieces, std::span(split));
  }

  // The kept fragments take ids afresh between the ones around them, where that makes an id
  // shorter or the order needs it: a new fragment gets an id between its neighbours', so ids
  // at a place typed over again and again would otherwise grow a digit every few edits.
  const FragmentId* left_id = before_id ? &*before_id : &kept.front().id;
  for (std::size_t i = before_id ? 0 : 1; i < kept.size(); left_id = &kept[i++].id) {
    Fragment& fragment = kept[i];
    FragmentId id = FragmentId::between(*left_id, after_id);
    if (*left_id < fragment.id && fragment.id.digits().size() <= id.digits().size()) continue;
    fragment.id = std::move(id);
    if (fragment.is_base()) continue;
    InsertionSplit split[] = {{fragment.len(), fragment.id}};
    insertion_splits_.replace(fragment.insertion->id, fragment.text.start(), 1, std::span(split));
  }

  // One grave for the run: the first the run's fragments had, the others forwarded to it.
  const Fragment& survivor = joined[newest];
  std::optional<std::uint32_t> grave;
  for (const GraveKey& key : old_keys) {
    auto it = grave_of_.find(key);
    if (it == grave_of_.end()) continue;
    if (grave) {
      graves_[it->second].forward = *grave;
    } else {
      grave = it->second;
    }
    grave_of_.erase(it);
  }
  if (!grave && !dropped.empty()) {
    grave = static_cast<std::uint32_t>(graves_.size());
    graves_.emplace_back();
  }
  if (grave) {
    graves_[*grave] = {survivor.insertion->id, survivor.text.start(), std::nullopt};
    grave_of_[{survivor.insertion->id, survivor.text.start()}] = *grave;
  }
  for (const Fragment* fragment : dropped) {
    const Local id = fragment->insertion->id;
    insertion_splits_.erase(id);
    auto at = std::lower_bound(
        buried_.begin(), buried_.end(), id,
        [](const Buried& buried, Local key) { return buried_before(buried, key); });
    buried_.insert(at, {id, static_cast<std::uint32_t>(fragment->len()), *grave});
  }

  fragments_.replace(CharOffset{offset}, Bias::Left, 1 + run_length, std::span(kept));
}

base::Result<FragmentId> Buffer::buried_fragment_id(const Anchor& anchor) const {
  auto it =
      std::lower_bound(buried_.begin(), buried_.end(), anchor.insertion_id,
                       [](const Buried& buried, Local key) { return buried_before(buried, key); });
  if (it == buried_.end() || it->insertion_id != anchor.insertion_id) {
    return base::make_error("split does not exist for insertion id");
  }
  if (anchor.offset > it->length || (anchor.offset == it->length && anchor.bias == Bias::Right)) {
    return base::make_error("split offset is out of range");
  }
  std::uint32_t grave = it->grave;
  while (graves_[grave].forward) grave = *graves_[grave].forward;
  return fragment_id_in(graves_[grave].insertion_id, graves_[grave].window_start, Bias::Right);
}

}  // namespace vorn::editor
