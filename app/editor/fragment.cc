/*
 * Builds the summaries the fragment tree is sought by: a fragment yields its own, and neighbours'
 * summaries are added up in document order. Deleted text adds nothing to the visible lengths, yet
 * still counts in the base characters, the last id and the version.
 */
#include "app/editor/fragment.h"

namespace vorn::editor {

FragmentSummary& FragmentSummary::operator+=(const FragmentSummary& other) {
  text += other.text;
  base_chars += other.base_chars;
  // Taken from the right operand, not compared, so summaries must be added left to right.
  max_fragment_id = other.max_fragment_id;
  max_version.join(other.max_version);
  return *this;
}

FragmentSummary FragmentSummary::sum_of(std::span<const FragmentSummary> summaries) {
  FragmentSummary sum;
  if (summaries.empty()) return sum;
  // Summed in locals, which stay in registers, rather than in the result.
  TextSummary text;
  std::size_t base_chars = 0;
  for (const FragmentSummary& summary : summaries) {
    text += summary.text;
    base_chars += summary.base_chars;
  }
  sum.text = text;
  sum.base_chars = base_chars;
  // The version starts as the first one's, so every join after takes the one-replica path.
  sum.max_version = summaries.front().max_version;
  // Starts at the second summary, since the first one's version is already in.
  sum.max_version.join_each(
      summaries.begin() + 1, summaries.end(),
      [](const FragmentSummary& summary) -> const Global& { return summary.max_version; });
  sum.max_fragment_id = summaries.back().max_fragment_id;
  return sum;
}

FragmentSummary Fragment::summary() const {
  return summary_with(is_visible() ? text.summary() : TextSummary());
}

FragmentSummary Fragment::summary_with(const TextSummary& window) const {
  FragmentSummary summary;
  summary.max_version.observe(insertion->last_timestamp());
  // A hidden fragment still reports its insertion and deletion timestamps.
  for (Local deletion : deletions) summary.max_version.observe(deletion);
  if (is_visible()) summary.text = window;
  if (is_base()) summary.base_chars = len();
  summary.max_fragment_id = id;
  return summary;
}

std::size_t Fragment::byte_offset_for_point(Point point) const {
  // Goes from point to character offset to byte offset.
  return text.byte_offset(text.offset_for_point(point));
}

}  // namespace vorn::editor
