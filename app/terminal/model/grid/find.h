#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/terminal/model/grid/search_text.h"
#include "app/terminal/model/grid/selection.h"
#include "base/error.h"

namespace re2 {
class RE2;
}

namespace vorn::terminal {

class GridHandler;

// The compiled form of one find query. RE2 runs in linear time, so user patterns are safe.
class RegexDFAs {
 public:
  // Longest query accepted, and the memory RE2 may use for it.
  static constexpr size_t kMaxQueryBytes = 4096;
  static constexpr int64_t kMaxMemory = 8 << 20;

  // Without `regex` the query matches itself literally; without `case_sensitive` case is
  // ignored. An invalid pattern is an error (find then shows no matches).
  static base::Result<RegexDFAs> new_with_config(std::string_view query, bool regex,
                                                 bool case_sensitive);

  const re2::RE2& pattern() const { return *pattern_; }
  // Whether the text searched must hold the blank cells that end each line.
  bool blank_tails() const;

 private:
  explicit RegexDFAs(std::shared_ptr<const re2::RE2> pattern) : pattern_(std::move(pattern)) {}
  std::shared_ptr<const re2::RE2> pattern_;
};

// Every match of one grid, bottommost first and right to left within a line. Matches never span
// an unwrapped row boundary; at most `kMaxMatchesPerGrid` are kept.
inline constexpr size_t kMaxMatchesPerGrid = 100000;
std::vector<PointRange> find_matches(const GridHandler& grid, const RegexDFAs& dfas);
// The same over the grid's text read before; `text` holds blank tails as `dfas` needs them.
std::vector<PointRange> find_matches(const GridHandler& grid, const SearchText& text,
                                     const RegexDFAs& dfas);

// Where the find focus is: a match of one block's command or output grid.
struct FocusedMatch {
  size_t block_index = 0;
  bool is_output = false;
  size_t match_index = 0;
  friend bool operator==(const FocusedMatch&, const FocusedMatch&) = default;
};

struct BlockMatches {
  std::vector<PointRange> command_matches;
  std::vector<PointRange> output_matches;
};

// The matches of every block, by block index (ordered, so stepping can walk neighbours).
class BlockListMatches {
 public:
  bool empty() const { return blocks_.empty(); }
  void clear() { blocks_.clear(); }
  void insert(size_t block_index, BlockMatches matches) {
    blocks_[block_index] = std::move(matches);
  }
  const BlockMatches* get(size_t block_index) const {
    auto it = blocks_.find(block_index);
    return it == blocks_.end() ? nullptr : &it->second;
  }
  const std::map<size_t, BlockMatches>& blocks() const { return blocks_; }

  // Steps the focus one match up or down; both wrap around the ends.
  FocusedMatch next_match_up(const FocusedMatch& focus) const;
  FocusedMatch next_match_down(const FocusedMatch& focus) const;
  FocusedMatch previous_block_bottommost_match(size_t block_index) const;
  FocusedMatch next_block_topmost_match(size_t block_index) const;
  // The block's bottommost match: its output's first when it has output matches.
  std::optional<FocusedMatch> bottommost_match(size_t block_index) const;

 private:
  std::map<size_t, BlockMatches> blocks_;
};

// The find bar's query state for one block list.
class FindState {
 public:
  void set_dfas(std::optional<RegexDFAs> dfas) { dfas_ = std::move(dfas); }
  const std::optional<RegexDFAs>& dfas() const { return dfas_; }
  void set_block_filter(std::optional<std::vector<std::pair<size_t, size_t>>> filter) {
    block_filter_ = std::move(filter);
  }
  const std::optional<std::vector<std::pair<size_t, size_t>>>& block_filter() const {
    return block_filter_;
  }
  // Each search of the block list starts with one of these two.
  void clear_matches() {
    start_pass();
    matches_.clear();
    focused_.reset();
  }
  // A refresh that keeps the user's place: `restore_focus` after the search puts the focus back
  // on the match it was on, though matches above or below it came or went.
  void clear_matches_keep_focus();
  void restore_focus();
  // Frees the grid texts kept for the next search.
  void release_texts() { texts_.clear(); }

  // Searches one block's two grids and stores their matches; unless `keep_focus`, focuses the
  // block's bottommost match.
  void update_matches(size_t block_index, const GridHandler& command, const GridHandler& output,
                      bool keep_focus);
  size_t num_matches() const;
  void reset_focused_match_index();
  void focus_up();
  void focus_down();

  const BlockListMatches& matches() const { return matches_; }
  const std::optional<FocusedMatch>& focused_match() const { return focused_; }
  // Where the focused match stands among all matches, counted from the top from 0.
  std::optional<size_t> focused_position() const;

 private:
  // The text of the grid, read again only when the grid has changed since.
  const SearchText& text_of(const Grid& grid, bool blank_tails);
  // Forgets the texts of grids the last search did not look at.
  void start_pass();

  // Each keystroke of a query searches the same grids again; their texts are kept while the
  // grids are unchanged, for those searched in the current or the last search.
  struct KeptText {
    uint64_t version;
    uint64_t pass;
    SearchText text;
  };
  std::unordered_map<const Grid*, KeptText> texts_;
  uint64_t pass_ = 0;

  std::optional<RegexDFAs> dfas_;
  BlockListMatches matches_;
  std::optional<FocusedMatch> focused_;
  // Where the focused match started, kept across a refresh.
  std::optional<Point> kept_focus_start_;
  std::optional<std::vector<std::pair<size_t, size_t>>> block_filter_;
};

}  // namespace vorn::terminal
