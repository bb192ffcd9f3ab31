#include "app/editor/edits.h"

#include <algorithm>

namespace vorn::editor {

Edits::Edits(const Fragments& fragments, const Global& since)
    : since_(since), cursor_(fragments, ChangedSince{since}) {}

std::optional<Edit> Edits::next() {
  std::optional<Edit> edit;
  while (const Fragment* fragment = cursor_.item()) {
    const std::size_t new_offset = cursor_.sum_position().value;
    // Text typed on at an insertion's end joins it: the window's first characters may have
    // been there before and the rest not.
    const Insertion& insertion = *fragment->insertion;
    const std::size_t existed = std::clamp(insertion.len_as_of(since_.get(insertion.id.replica_id)),
                                           fragment->text.start(), fragment->text.end()) -
                                fragment->text.start();
    const bool deletion_known = std::any_of(fragment->deletions.begin(), fragment->deletions.end(),
                                            [this](Local deletion) { return known(deletion); });
    const std::size_t was = deletion_known ? 0 : existed;
    const std::size_t now = fragment->visible_len();
    if (was != now) {
      // Inserted text follows the characters that were there; deleted text starts the window.
      const std::size_t at = now > was ? new_offset + was : new_offset;
      if (edit && edit->new_range.end != at) return edit;
      const std::size_t old_at = at - delta_;
      if (!edit) edit = Edit{{old_at, old_at}, {at, at}};
      if (now > was) {
        edit->new_range.end += now - was;
        delta_ += static_cast<std::ptrdiff_t>(now - was);
      } else {
        edit->old_range.end += was;
        delta_ -= static_cast<std::ptrdiff_t>(was);
      }
    }
    cursor_.next();
  }
  return edit;
}

}  // namespace vorn::editor
