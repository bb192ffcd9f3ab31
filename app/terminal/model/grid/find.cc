/*
 * Finds a query's matches in terminal grids and moves a focus through them. A compiled pattern
 * runs over a grid's text, and byte ranges in that text are turned back into cell points. Matches
 * are stored per block with the bottommost first, so a larger match index lies further up, and all
 * focus movement and counting depends on that order. Across refreshes, the find state reuses the
 * texts of unchanged grids and tries to put the focus back on the match it was on.
 */
#include "app/terminal/model/grid/find.h"

#include <re2/re2.h>

#include <string_view>
#include <utility>

#include "app/terminal/model/grid/grid_handler.h"
#include "base/fatal.h"

namespace vorn::terminal {
namespace {

using namespace cell_flags;

// Lines searched at a time, from the bottom up, so that a grid with more matches than are kept
// is not searched to the top.
constexpr size_t kLinesPerSearch = 1024;

// Whether a pattern can tell where its text begins or ends (anchors), or can match any byte.
// Such a pattern sees each logical line as a text of its own; any other finds the same matches
// in a run of lines joined by `SearchText::kLineEnd`. Errs on the side of the line-by-line
// search.
bool looks_at_text_edges(std::string_view query, bool regex) {
  // A literal query has no anchors. For a regex the test is purely textual, so `[^a]` also goes
  // line by line, which is slower but finds the right matches.
  if (!regex) return false;
  if (query.find_first_of("^$") != std::string_view::npos) return true;
  for (std::string_view edge : {"\\A", "\\z", "\\C"}) {
    if (query.find(edge) != std::string_view::npos) return true;
  }
  return false;
}

// Whether no match can hold a space: then the blank cells that end a line need not be read.
bool never_matches_space(std::string_view query, bool regex) {
  // A regex may match a space without containing one, as `.` does, so only literal queries
  // qualify.
  return !regex && query.find(' ') == std::string_view::npos;
}

// Appends the [begin, end) byte ranges of the non-empty matches in `text`, left to right,
// shifted by `offset`.
void search(const re2::RE2& pattern, std::string_view text, size_t offset,
            std::vector<std::pair<size_t, size_t>>& out) {
  const re2::StringPiece input(text.data(), text.size());
  re2::StringPiece found;
  size_t pos = 0;
  // The whole text is passed along with a start position, so `^` still means the start of the line
  // and not the place where the search resumes.
  while (pos <= text.size() && pattern.Match(input, pos, text.size(), RE2::UNANCHORED, &found, 1)) {
    const auto begin = static_cast<size_t>(found.data() - text.data());
    // For example, `a*` on "baa" first matches nothing at byte 0, then [1, 3).
    if (found.empty()) {  // an empty match selects nothing; look one byte further
      pos = begin + 1;
      continue;
    }
    pos = begin + found.size();
    out.push_back({offset + begin, offset + pos});
  }
}

// A match's last cell covers the right half of a double-width character too.
Point widen(const Grid& grid, Point p) {
  // The column check keeps the point inside the row.
  if (grid.absolute_row(p.row)[p.col.value].has(kWide) && p.col.value + 1 < grid.columns()) {
    ++p.col;
  }
  return p;
}

}  // namespace

base::Result<RegexDFAs> RegexDFAs::new_with_config(std::string_view query, bool regex,
                                                   bool case_sensitive) {
  if (query.size() > kMaxQueryBytes) return base::make_error("Query too long");
  RE2::Options options;
  // The literal flag is also read back later from the compiled pattern to decide how the grid text
  // is built and split.
  options.set_literal(!regex);
  options.set_case_sensitive(case_sensitive);
  // Of the matches starting at one place the longest, not the first alternative's.
  options.set_longest_match(true);
  options.set_max_mem(kMaxMemory);
  // A bad pattern is reported through the returned error, so RE2 need not log it as well.
  options.set_log_errors(false);
  auto pattern =
      std::make_shared<const re2::RE2>(re2::StringPiece(query.data(), query.size()), options);
  if (!pattern->ok()) return base::make_error(pattern->error());
  return RegexDFAs(std::move(pattern));
}

bool RegexDFAs::blank_tails() const {
  return !never_matches_space(pattern_->pattern(), !pattern_->options().literal());
}

std::vector<PointRange> find_matches(const GridHandler& grid, const RegexDFAs& dfas) {
  // The text is built for this one call; `FindState` passes in texts it keeps instead.
  return find_matches(grid, SearchText(grid.grid(), dfas.blank_tails()), dfas);
}

std::vector<PointRange> find_matches(const GridHandler& handler, const SearchText& text,
                                     const RegexDFAs& dfas) {
  const Grid& grid = handler.grid();
  const re2::RE2& pattern = dfas.pattern();
  const bool by_line = looks_at_text_edges(pattern.pattern(), !pattern.options().literal());
  const std::string_view all = text.text();
  const auto& lines = text.lines();
  std::vector<PointRange> matches;
  std::vector<std::pair<size_t, size_t>> found;
  size_t end = lines.size();
  while (end > 0 && matches.size() < kMaxMatchesPerGrid) {
    // With 3000 lines the runs are 1976 to 3000, 952 to 1976 and 0 to 952, the upper bound
    // excluded.
    const size_t first = end > kLinesPerSearch ? end - kLinesPerSearch : 0;
    found.clear();
    if (by_line) {
      for (size_t i = first; i < end; ++i) {
        const auto [begin, stop] = lines[i];
        // The line's own start goes in as the offset, so the ranges found refer to the whole text,
        // as in the other branch.
        search(pattern, all.substr(begin, stop - begin), begin, found);
      }
    } else {
      const size_t begin = lines[first].first;
      search(pattern, all.substr(begin, lines[end - 1].second - begin), begin, found);
    }
    // Bottommost first, right to left within a line.
    for (auto it = found.rbegin(); it != found.rend() && matches.size() < kMaxMatchesPerGrid;
         ++it) {
      // The byte range excludes its end, so the last matched byte is one before it; that byte
      // exists because empty matches were dropped.
      matches.push_back(
          {text.cell_at(grid, it->first), widen(grid, text.cell_at(grid, it->second - 1))});
    }
    end = first;
  }
  return matches;
}

std::optional<FocusedMatch> BlockListMatches::bottommost_match(size_t block_index) const {
  const BlockMatches* m = get(block_index);
  if (!m) return std::nullopt;
  // Output lies below the command, so its first match is the lowest in the block.
  if (!m->output_matches.empty()) return FocusedMatch{block_index, true, 0};
  if (!m->command_matches.empty()) return FocusedMatch{block_index, false, 0};
  return std::nullopt;
}

FocusedMatch BlockListMatches::previous_block_bottommost_match(size_t block_index) const {
  if (blocks_.empty()) base::fatal("Blocklist should have at least one block with matches.");
  // Steps to lower block indexes and wraps from the first to the last. With blocks 2, 5 and 9,
  // going up from 2 leads to 9. The starting block comes last, so a lone block gives its own
  // bottommost match.
  auto it = blocks_.lower_bound(block_index);
  while (true) {
    it = it == blocks_.begin() ? std::prev(blocks_.end()) : std::prev(it);
    if (auto m = bottommost_match(it->first)) return *m;
    if (it->first == block_index)
      base::fatal("Blocklist should have at least one block with matches.");
  }
}

FocusedMatch BlockListMatches::next_block_topmost_match(size_t block_index) const {
  if (blocks_.empty()) base::fatal("Blocklist should have at least one block with matches.");
  auto it = blocks_.upper_bound(block_index);
  while (true) {
    if (it == blocks_.end()) it = blocks_.begin();
    const BlockMatches& m = it->second;
    // The topmost match is the last entry of a list, and the command is asked first because it
    // lies above the output.
    if (!m.command_matches.empty()) {
      return FocusedMatch{it->first, false, m.command_matches.size() - 1};
    }
    if (!m.output_matches.empty()) {
      return FocusedMatch{it->first, true, m.output_matches.size() - 1};
    }
    // Tested after the block's own matches, so that a full circle can still end on the block it
    // started from.
    if (it->first == block_index)
      base::fatal("Blocklist should have at least one block with matches.");
    ++it;
  }
}

FocusedMatch BlockListMatches::next_match_up(const FocusedMatch& f) const {
  const BlockMatches* m = get(f.block_index);
  if (!m) base::fatal("Blocklist should have at least one block with matches.");
  if (f.is_output) {
    // With two output matches and one command match, going up visits output 0, output 1, command 0
    // and then the previous block.
    if (f.match_index + 1 >= m->output_matches.size()) {
      if (!m->command_matches.empty()) return FocusedMatch{f.block_index, false, 0};
      return previous_block_bottommost_match(f.block_index);
    }
    return FocusedMatch{f.block_index, true, f.match_index + 1};
  }
  if (f.match_index + 1 >= m->command_matches.size()) {
    return previous_block_bottommost_match(f.block_index);
  }
  return FocusedMatch{f.block_index, false, f.match_index + 1};
}

FocusedMatch BlockListMatches::next_match_down(const FocusedMatch& f) const {
  const BlockMatches* m = get(f.block_index);
  if (!m) base::fatal("Blocklist should have at least one block with matches.");
  if (f.is_output) {
    if (f.match_index == 0) return next_block_topmost_match(f.block_index);
    return FocusedMatch{f.block_index, true, f.match_index - 1};
  }
  if (f.match_index == 0) {
    // Going down from the lowest command match enters the output at its top, which is its highest
    // index.
    if (!m->output_matches.empty()) {
      return FocusedMatch{f.block_index, true, m->output_matches.size() - 1};
    }
    return next_block_topmost_match(f.block_index);
  }
  return FocusedMatch{f.block_index, false, f.match_index - 1};
}

const SearchText& FindState::text_of(const Grid& grid, bool blank_tails) {
  const uint64_t version = grid.version();
  auto it = texts_.find(&grid);
  // A text is reused only if the grid has not changed and the trailing blanks were treated the
  // same way; a text built without them cannot serve a pattern that may match a space.
  if (it == texts_.end() || it->second.version != version ||
      it->second.text.blank_tails() != blank_tails) {
    if (it != texts_.end()) texts_.erase(it);
    it = texts_.emplace(&grid, KeptText{version, pass_, SearchText(grid, blank_tails)}).first;
  }
  // Marks the text as used in this pass, which spares it at the next `start_pass`.
  it->second.pass = pass_;
  return it->second.text;
}

void FindState::start_pass() {
  // Drops texts the ending pass did not touch, so those of grids no longer searched do not pile
  // up. The comparison must come before the counter moves on, or every text would go.
  std::erase_if(texts_, [&](const auto& entry) { return entry.second.pass != pass_; });
  ++pass_;
}

void FindState::update_matches(size_t block_index, const GridHandler& command,
                               const GridHandler& output, bool keep_focus) {
  if (!dfas_) return;
  const bool blank_tails = dfas_->blank_tails();
  BlockMatches found{find_matches(command, text_of(command.grid(), blank_tails), *dfas_),
                     find_matches(output, text_of(output.grid(), blank_tails), *dfas_)};
  // Blocks without matches get no entry, so the walks between blocks need not step over them.
  if (!found.command_matches.empty() || !found.output_matches.empty()) {
    matches_.insert(block_index, std::move(found));
  }
  if (!keep_focus) {
    // Unless the focus is kept, each updated block with matches takes it, and the last one updated
    // wins.
    if (auto m = matches_.bottommost_match(block_index)) focused_ = m;
  }
}

void FindState::clear_matches_keep_focus() {
  // Forgets a point left from an earlier call, which could otherwise be mistaken for the present
  // focus.
  kept_focus_start_.reset();
  if (focused_) {
    if (const BlockMatches* m = matches_.get(focused_->block_index)) {
      const auto& in_grid = focused_->is_output ? m->output_matches : m->command_matches;
      if (focused_->match_index < in_grid.size()) {
        // The index may name another match after the next search, so the start point is saved, and
        // this has to happen before the matches are cleared.
        kept_focus_start_ = in_grid[focused_->match_index].start;
      }
    }
  }
  start_pass();
  matches_.clear();
}

void FindState::restore_focus() {
  // The saved point is used up here, whichever way the focus is settled.
  const std::optional<Point> start = std::exchange(kept_focus_start_, std::nullopt);
  if (!focused_) return;
  const BlockMatches* m = matches_.get(focused_->block_index);
  if (m == nullptr) {
    reset_focused_match_index();
    return;
  }
  const auto& in_grid = focused_->is_output ? m->output_matches : m->command_matches;
  if (start) {
    for (size_t i = 0; i < in_grid.size(); ++i) {
      if (in_grid[i].start == *start) {
        focused_->match_index = i;
        return;
      }
    }
  }
  // Reflowed text has other points: the same place in the list is the best guess.
  if (focused_->match_index >= in_grid.size()) reset_focused_match_index();
}

std::optional<size_t> FindState::focused_position() const {
  if (!focused_) return std::nullopt;
  const BlockMatches* focused_block = matches_.get(focused_->block_index);
  if (focused_block == nullptr) return std::nullopt;
  // Matches are kept bottommost first: count those below the focus.
  size_t below = focused_->match_index;
  // A focus in the command has all of its block's output matches below it.
  if (!focused_->is_output) below += focused_block->output_matches.size();
  for (auto it = matches_.blocks().upper_bound(focused_->block_index);
       it != matches_.blocks().end(); ++it) {
    below += it->second.command_matches.size() + it->second.output_matches.size();
  }
  const size_t total = num_matches();
  if (below >= total) return std::nullopt;
  // Counts from the top, starting at 0. With 5 matches and 3 below the focus the position is 1.
  // The check above keeps the unsigned subtraction from wrapping.
  return total - 1 - below;
}

size_t FindState::num_matches() const {
  auto count = [](const BlockMatches& m) {
    return m.command_matches.size() + m.output_matches.size();
  };
  size_t total = 0;
  if (block_filter_) {
    for (auto [a, b] : *block_filter_) {
      // Filter pairs may come in either order and include both ends; a filter with no pairs gives
      // 0.
      for (size_t i = std::min(a, b); i <= std::max(a, b); ++i) {
        if (const BlockMatches* m = matches_.get(i)) total += count(*m);
      }
    }
    return total;
  }
  for (const auto& [index, m] : matches_.blocks()) total += count(m);
  return total;
}

void FindState::reset_focused_match_index() {
  focused_.reset();
  if (matches_.empty()) return;
  // Starts over at the bottommost match of the block with the highest index.
  focused_ = matches_.bottommost_match(matches_.blocks().rbegin()->first);
}

void FindState::focus_up() {
  // With no matches the focus stays as it is, since the walk ends the program when the focused
  // block has no entry.
  if (focused_ && !matches_.empty()) focused_ = matches_.next_match_up(*focused_);
}

void FindState::focus_down() {
  if (focused_ && !matches_.empty()) focused_ = matches_.next_match_down(*focused_);
}

}  // namespace vorn::terminal
