#include "app/editor/edits.h"

#include <algorithm>

namespace vorn::editor {

Edits::Edits(const Fragments& fragments, const Global& since)
    : since_(since), cursor_(fragments, ChangedSince{since}) {}

std::optional<Edit> Edits::next() {
  std::optional<Edit> edit;
  while (const Fragment* fragment = cursor_.item()) {
    const std::size_t new_offset = cursor_.sum_position().value;
    const std::size_t old_offset = new_offset - delta_;
    const bool was_visible = known(fragment->insertion->id) &&
                             std::none_of(fragment->deletions.begin(), fragment->deletions.end(),
                                          [this](Local deletion) { return known(deletion); });
    const bool is_visible = fragment->is_visible();
    const std::size_t length = fragment->len();
    if (is_visible != was_visible) {
      if (edit && edit->new_range.end != new_offset) return edit;
      if (!edit) edit = Edit{{old_offset, old_offset}, {new_offset, new_offset}};
      if (is_visible) {
        edit->new_range.end += length;
        delta_ += static_cast<std::ptrdiff_t>(length);
      } else {
        edit->old_range.end += length;
        delta_ -= static_cast<std::ptrdiff_t>(length);
      }
    }
    cursor_.next();
  }
  return edit;
}

}  // namespace vorn::editor
