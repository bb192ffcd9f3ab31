// Typed text joins the insertion it follows: a keystroke changes one fragment and adds a few
// bytes to its insertion's text, where an insertion of its own would cost a fragment, an
// insertion, a run index and a split, several hundred bytes, until a deletion there packs them.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "app/editor/buffer.h"
#include "base/sum_tree/cursor.h"

namespace vorn::editor {

using base::sum_tree::Bias;

std::optional<Operation> Buffer::join_typed_on(std::size_t at, const Text& new_text) {
  auto cursor = fragments_.cursor<CharOffset, base::sum_tree::Empty>();
  cursor.seek({at}, Bias::Left);
  const Fragment* fragment = cursor.item();
  if (!fragment || !fragment->is_visible() || fragment->insertion->id != typed_on_->insertion_id) {
    return std::nullopt;
  }
  const Insertion& insertion = *fragment->insertion;
  const std::size_t start = cursor.seek_position().value;
  // One fragment holding the whole insertion, which no edit since has cut, ending at `at`;
  // no deleted text follows it there, or the typed text would go after that.
  const bool whole = fragment->text.start() == 0 && fragment->text.end() == insertion.len;
  cursor.next();
  const bool deleted_after =
      cursor.item() && !cursor.item()->is_visible() && cursor.seek_position().value == at;
  const bool same_style = !new_text.style() || new_text.style() == fragment->text.style();
  const bool next_tick = local_clock_.value == insertion.last_timestamp().value + 1;
  const std::size_t joined_len = insertion.len + new_text.len();
  if (start + fragment->len() != at || !whole || deleted_after || !same_style || !next_tick ||
      joined_len > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }

  OperationEditArgs args;
  args.local_timestamp = local_clock_.tick();
  args.lamport_timestamp = lamport_clock_.tick();
  args.start_id = insertion.id;
  args.start_offset = insertion.len;
  args.end_id = args.start_id;
  args.end_offset = args.start_offset;
  args.new_text = new_text;

  // The fragment shows the whole text.
  Text longer_text = fragment->text.appended(new_text);
  Insertion form = insertion;
  form.len = longer_text.len();
  // The lengths are shared with the older forms, which read only their first entries; one
  // that another form went on from is copied.
  if (!form.lengths || form.lengths->values.size() != std::size_t{insertion.joined} + 1) {
    boost::intrusive_ptr<SharedLengths> lengths = new SharedLengths;
    if (insertion.lengths) {
      const std::vector<std::uint32_t>& old = insertion.lengths->values;
      lengths->values.assign(old.begin(), old.begin() + insertion.joined + 1);
    } else {
      lengths->values.push_back(static_cast<std::uint32_t>(insertion.len));
    }
    form.lengths = std::move(lengths);
  }
  form.lengths->values.push_back(static_cast<std::uint32_t>(joined_len));
  ++form.joined;

  // The old fragment, and with it the old form, may go with the replacement.
  const FragmentId id = fragment->id;
  Fragment longer{id, make_insertion(std::move(form)), std::move(longer_text), false, {}};
  fragments_.replace(CharOffset{start}, Bias::Right, 1, std::vector<Fragment>{std::move(longer)});
  insertion_splits_.insert(args.start_id, {joined_len, id});
  return Operation{std::move(args)};
}

}  // namespace vorn::editor
