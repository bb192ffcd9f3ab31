#include "app/editor/fragment.h"

namespace vorn::editor {

FragmentSummary& FragmentSummary::operator+=(const FragmentSummary& other) {
  text += other.text;
  base_chars += other.base_chars;
  max_fragment_id = other.max_fragment_id;
  max_version.join(other.max_version);
  return *this;
}

FragmentSummary FragmentSummary::sum_of(std::span<const FragmentSummary> summaries) {
  FragmentSummary sum;
  for (const FragmentSummary& summary : summaries) {
    sum.text += summary.text;
    sum.base_chars += summary.base_chars;
    sum.max_version.join(summary.max_version);
  }
  if (!summaries.empty()) sum.max_fragment_id = summaries.back().max_fragment_id;
  return sum;
}

FragmentSummary Fragment::summary() const {
  return summary_with(is_visible() ? text.summary() : TextSummary());
}

FragmentSummary Fragment::summary_with(const TextSummary& window) const {
  FragmentSummary summary;
  summary.max_version.observe(insertion->id);
  for (Local deletion : deletions) summary.max_version.observe(deletion);
  if (is_visible()) summary.text = window;
  if (is_base()) summary.base_chars = len();
  summary.max_fragment_id = id;
  return summary;
}

std::size_t Fragment::byte_offset_for_point(Point point) const {
  return text.byte_offset(text.offset_for_point(point));
}

}  // namespace vorn::editor
