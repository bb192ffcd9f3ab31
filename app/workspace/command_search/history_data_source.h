/*
 * Declares the command search source for shell history and the result it produces. The source owns
 * a list of commands, and each query turns the matching ones into results that own a copy of their
 * command. A result can therefore outlive both the query and the source.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/workspace/command_search/command_search_result.h"
#include "base/fuzzy_match.h"

namespace vorn::search::history {

// One history command that matched.
class HistorySearchResult final : public CommandSearchResult {
 public:
  HistorySearchResult(std::string command, base::FuzzyMatchResult match)
      : command_(std::move(command)), match_result_(std::move(match)) {}

  vuvodo::ElementBox render_icon(bool selected, const settings::Settings& settings) const override;
  vuvodo::ElementBox render_item(bool selected, const settings::Settings& settings) const override;
  // Equal for all commands under an empty query, which leaves the order to the sort's handling of
  // ties.
  double score() const override { return static_cast<double>(match_result_.score); }
  // Accept and execute carry the same command and differ only in the event's type, which tells the
  // receiver whether to run it.
  CommandSearchEvent accept_result() const override { return search_event::Accept{command_}; }
  CommandSearchEvent execute_result() const override { return search_event::Execute{command_}; }

  const std::string& command() const { return command_; }
  const base::FuzzyMatchResult& match_result() const { return match_result_; }

 private:
  std::string command_;
  base::FuzzyMatchResult match_result_;
};

// The shell history of one session, oldest first.
class HistoryDataSource final : public CommandSearchDataSource {
 public:
  // Holds its own list, so commands added to the session later are not found until a new source is
  // made.
  explicit HistoryDataSource(std::vector<std::string> commands) : commands_(std::move(commands)) {}
  CommandSearchResults run_query(Query query) const override;
  // Counts the commands held, not those a query matches.
  size_t size() const override { return commands_.size(); }

 private:
  std::vector<std::string> commands_;
};

}  // namespace vorn::search::history
