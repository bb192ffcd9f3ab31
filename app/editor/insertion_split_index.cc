#include "app/editor/insertion_split_index.h"

#include <utility>

#include "base/fatal.h"
#include "base/sum_tree/cursor.h"

namespace vorn::editor {

using base::sum_tree::Bias;
using base::sum_tree::Empty;

const InsertionSplitIndex::Splits* InsertionSplitIndex::find(Local id) const {
  if (!is_own(id)) return nullptr;
  auto it = splits_.find(id.value);
  return it == splits_.end() ? nullptr : &it->second;
}

InsertionSplitIndex::Splits* InsertionSplitIndex::find(Local id) {
  return const_cast<Splits*>(std::as_const(*this).find(id));
}

bool InsertionSplitIndex::contains(Local id) const { return find(id) != nullptr; }

base::Result<FragmentId> InsertionSplitIndex::fragment_id_at(Local id, std::size_t offset,
                                                             Bias bias) const {
  const Splits* splits = find(id);
  if (!splits) return base::make_error("split does not exist for insertion id");
  if (const InsertionSplit* only = std::get_if<InsertionSplit>(splits)) {
    // As a seek over a tree of this one split decides.
    if (offset < only->extent || (offset == only->extent && bias == Bias::Left)) {
      return only->fragment_id;
    }
    return base::make_error("split offset is out of range");
  }
  auto cursor = std::get<InsertionSplits>(*splits).cursor<CharOffset, Empty>();
  cursor.seek({offset}, bias);
  const InsertionSplit* split = cursor.item();
  if (!split) return base::make_error("split offset is out of range");
  return split->fragment_id;
}

void InsertionSplitIndex::insert(Local id, InsertionSplit split) {
  if (!is_own(id)) base::fatal("insertion id belongs to another replica");
  splits_.insert_or_assign(id.value, std::move(split));
}

void InsertionSplitIndex::erase(Local id) {
  if (is_own(id)) splits_.erase(id.value);
}

InsertionSplits& InsertionSplitIndex::splits(Local id) {
  Splits* splits = find(id);
  if (!splits) base::fatal("split does not exist for insertion id");
  if (InsertionSplit* only = std::get_if<InsertionSplit>(splits)) {
    *splits = InsertionSplits::from_item(std::move(*only));
  }
  return std::get<InsertionSplits>(*splits);
}

void InsertionSplitIndex::replace(Local id, std::size_t start, std::size_t count,
                                  std::span<InsertionSplit> with) {
  if (start == 0 && count == 1 && with.size() == 1) {
    if (Splits* splits = find(id)) {
      if (InsertionSplit* only = std::get_if<InsertionSplit>(splits)) {
        *only = std::move(with.front());
        return;
      }
    }
  }
  splits(id).replace(CharOffset{start}, Bias::Right, count, with);
}

}  // namespace vorn::editor
