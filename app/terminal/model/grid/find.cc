#include "app/terminal/model/grid/find.h"

#include <re2/re2.h>

#include "app/terminal/model/grid/grid_handler.h"
#include "base/fatal.h"
#include "base/utf8.h"

namespace vorn::terminal {
namespace {

using namespace cell_flags;

// One logical line (rows joined by WRAPLINE) as UTF-8, with the cell of every byte.
struct LogicalLine {
  std::string text;
  std::vector<Point> cells;
};

LogicalLine read_line(const Grid& grid, size_t first_row, size_t last_row) {
  LogicalLine line;
  for (size_t r = first_row; r <= last_row; ++r) {
    const Row& row = grid.absolute_row(r);
    for (size_t col = 0; col < row.size(); ++col) {
      const Cell& cell = row[col];
      if (cell.has(kWideSpacer | kLeadingWideSpacer)) continue;
      size_t before = line.text.size();
      base::append_utf8(line.text, cell.c);
      for (char32_t c : row.zero_width(col)) base::append_utf8(line.text, c);
      line.cells.insert(line.cells.end(), line.text.size() - before, Point{r, col});
    }
  }
  return line;
}

bool wraps(const Grid& grid, size_t row) {
  const Row& r = grid.absolute_row(row);
  return r[r.size() - 1].has(kWrapline);
}

// A match's last cell covers the right half of a double-width character too.
Point widen(const Grid& grid, Point p) {
  if (grid.absolute_row(p.row)[p.col].has(kWide) && p.col + 1 < grid.columns()) ++p.col;
  return p;
}

}  // namespace

base::Result<RegexDFAs> RegexDFAs::new_with_config(std::string_view query, bool regex,
                                                   bool case_sensitive) {
  if (query.size() > kMaxQueryBytes) return base::make_error("Query too long");
  RE2::Options options;
  options.set_literal(!regex);
  options.set_case_sensitive(case_sensitive);
  // Of the matches starting at one place the longest, not the first alternative's.
  options.set_longest_match(true);
  options.set_max_mem(kMaxMemory);
  options.set_log_errors(false);
  auto pattern = std::make_shared<const re2::RE2>(re2::StringPiece(query.data(), query.size()),
                                                  options);
  if (!pattern->ok()) return base::make_error(pattern->error());
  return RegexDFAs(std::move(pattern));
}

std::vector<PointRange> find_matches(const GridHandler& handler, const RegexDFAs& dfas) {
  const Grid& grid = handler.grid();
  std::vector<PointRange> matches;
  size_t end_row = grid.total_lines();
  while (end_row > 0 && matches.size() < kMaxMatchesPerGrid) {
    size_t last = end_row - 1;
    size_t first = last;
    while (first > 0 && wraps(grid, first - 1)) --first;
    LogicalLine line = read_line(grid, first, last);
    std::vector<PointRange> in_line;
    re2::StringPiece input(line.text);
    re2::StringPiece found;
    size_t pos = 0;
    while (pos <= line.text.size() &&
           dfas.pattern().Match(input, pos, line.text.size(), RE2::UNANCHORED, &found, 1)) {
      size_t begin = static_cast<size_t>(found.data() - line.text.data());
      size_t length = found.size();
      if (length == 0) {  // an empty match selects nothing; look one byte further
        pos = begin + 1;
        continue;
      }
      in_line.push_back({line.cells[begin], widen(grid, line.cells[begin + length - 1])});
      pos = begin + length;
    }
    for (auto it = in_line.rbegin(); it != in_line.rend() && matches.size() < kMaxMatchesPerGrid;
         ++it) {
      matches.push_back(*it);
    }
    end_row = first;
  }
  return matches;
}

std::optional<FocusedMatch> BlockListMatches::bottommost_match(size_t block_index) const {
  const BlockMatches* m = get(block_index);
  if (!m) return std::nullopt;
  if (!m->output_matches.empty()) return FocusedMatch{block_index, true, 0};
  if (!m->command_matches.empty()) return FocusedMatch{block_index, false, 0};
  return std::nullopt;
}

FocusedMatch BlockListMatches::previous_block_bottommost_match(size_t block_index) const {
  if (blocks_.empty()) base::fatal("Blocklist should have at least one block with matches.");
  auto it = blocks_.lower_bound(block_index);
  while (true) {
    it = it == blocks_.begin() ? std::prev(blocks_.end()) : std::prev(it);
    if (auto m = bottommost_match(it->first)) return *m;
    if (it->first == block_index) base::fatal("Blocklist should have at least one block with matches.");
  }
}

FocusedMatch BlockListMatches::next_block_topmost_match(size_t block_index) const {
  if (blocks_.empty()) base::fatal("Blocklist should have at least one block with matches.");
  auto it = blocks_.upper_bound(block_index);
  while (true) {
    if (it == blocks_.end()) it = blocks_.begin();
    const BlockMatches& m = it->second;
    if (!m.command_matches.empty()) {
      return FocusedMatch{it->first, false, m.command_matches.size() - 1};
    }
    if (!m.output_matches.empty()) {
      return FocusedMatch{it->first, true, m.output_matches.size() - 1};
    }
    if (it->first == block_index) base::fatal("Blocklist should have at least one block with matches.");
    ++it;
  }
}

FocusedMatch BlockListMatches::next_match_up(const FocusedMatch& f) const {
  const BlockMatches* m = get(f.block_index);
  if (!m) base::fatal("Blocklist should have at least one block with matches.");
  if (f.is_output) {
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
    if (!m->output_matches.empty()) {
      return FocusedMatch{f.block_index, true, m->output_matches.size() - 1};
    }
    return next_block_topmost_match(f.block_index);
  }
  return FocusedMatch{f.block_index, false, f.match_index - 1};
}

void FindState::update_matches(size_t block_index, const GridHandler& command,
                               const GridHandler& output, bool keep_focus) {
  if (!dfas_) return;
  BlockMatches found{find_matches(command, *dfas_), find_matches(output, *dfas_)};
  if (!found.command_matches.empty() || !found.output_matches.empty()) {
    matches_.insert(block_index, std::move(found));
  }
  if (!keep_focus) {
    if (auto m = matches_.bottommost_match(block_index)) focused_ = m;
  }
}

size_t FindState::num_matches() const {
  auto count = [](const BlockMatches& m) {
    return m.command_matches.size() + m.output_matches.size();
  };
  size_t total = 0;
  if (block_filter_) {
    for (auto [a, b] : *block_filter_) {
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
  focused_ = matches_.bottommost_match(matches_.blocks().rbegin()->first);
}

void FindState::focus_up() {
  if (focused_ && !matches_.empty()) focused_ = matches_.next_match_up(*focused_);
}

void FindState::focus_down() {
  if (focused_ && !matches_.empty()) focused_ = matches_.next_match_down(*focused_);
}

}  // namespace vorn::terminal
