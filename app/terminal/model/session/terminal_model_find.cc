/*
 * Searches the blocks for the find query, which is kept with its flags from one call to the next.
 * update_find drops the old matches, applies one change, compiles the query and goes through the
 * visible blocks the filter allows. update_find_matches searches just the newest visible block,
 * with the automata set earlier. Both return the number of matches in the whole find state.
 */
#include <algorithm>

#include "app/terminal/model/session/terminal_model.h"

namespace vorn::terminal {

size_t TerminalModel::update_find(const FindOption& option, bool preserve_focus) {
  const bool refresh = std::holds_alternative<find_option::Refresh>(option);
  // Only a plain refresh can keep the focus; a changed query or flag drops it with the matches.
  if (refresh && preserve_focus) {
    find_state_.clear_matches_keep_focus();
  } else {
    find_state_.clear_matches();
  }
  if (auto* query = std::get_if<find_option::Query>(&option)) find_query_ = query->text;
  if (auto* flag = std::get_if<find_option::CaseSensitive>(&option))
    find_case_sensitive_ = flag->on;
  if (auto* flag = std::get_if<find_option::Regex>(&option)) find_regex_ = flag->on;
  if (!find_query_) return 0;

  // A pattern that does not compile finds nothing, without telling the user.
  auto dfas = RegexDFAs::new_with_config(*find_query_, find_regex_, find_case_sensitive_);
  find_state_.set_dfas(dfas ? std::optional<RegexDFAs>(std::move(*dfas)) : std::nullopt);

  const auto& blocks = block_list_.blocks();
  auto search = [&](size_t index) {
    const Block& block = *blocks[index];
    find_state_.update_matches(index, block.command_grid.grid_handler(),
                               block.output_grid.grid_handler(), preserve_focus);
  };
  if (const auto& filter = find_state_.block_filter()) {
    // The ranges are copied, so sorting leaves the stored filter as it was. Pairs are inclusive
    // and may be written either way round: {7, 2} covers blocks 2 to 7 and sorts by 2.
    auto ranges = *filter;
    std::stable_sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) {
      return std::min(a.first, a.second) < std::min(b.first, b.second);
    });
    for (const auto& [a, b] : ranges) {
      for (size_t index = std::min(a, b); index <= std::max(a, b); ++index) {
        // A range may reach past the last block. The bounds test must come first, since it keeps
        // blocks[index] from being read there.
        if (index >= blocks.size() || blocks[index]->height() < kHeightEpsilon) continue;
        search(index);
      }
    }
  } else {
    for (size_t index = 0; index < blocks.size(); ++index) {
      if (blocks[index]->height() != 0) search(index);
    }
  }
  // The focus can return only now that the new matches exist.
  if (refresh && preserve_focus) find_state_.restore_focus();
  return find_state_.num_matches();
}

// With no query both searches return 0 early. The case and regex flags stay for the next query.
void TerminalModel::clear_find_query() {
  find_query_.reset();
  find_state_.set_dfas(std::nullopt);
  find_state_.clear_matches();
  find_state_.release_texts();
}

size_t TerminalModel::update_find_matches() {
  if (!find_query_) return 0;
  const auto& blocks = block_list_.blocks();
  size_t newest = 0;
  // The test runs before the decrement, so block 0 is still looked at and the body never sees a
  // wrapped index.
  for (size_t index = blocks.size(); index-- > 0;) {
    if (blocks[index]->height() >= kHeightEpsilon) {
      newest = index;
      break;
    }
  }
  const Block& block = *blocks[newest];
  find_state_.update_matches(newest, block.command_grid.grid_handler(),
                             block.output_grid.grid_handler(), true);
  return find_state_.num_matches();
}

}  // namespace vorn::terminal
