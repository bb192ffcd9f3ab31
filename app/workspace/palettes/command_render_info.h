#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/terminal/model/session/session_navigation_data.h"

namespace vorn::navigation_palette {

// The command line of a session's row: the command, its status text and their margins.
struct CommandRenderInfo {
  std::optional<std::string> command;
  std::string status;
  float command_margin = 0;
  float status_margin = 0;

  static CommandRenderInfo from_context(const terminal::CommandContext& context);
  friend bool operator==(const CommandRenderInfo&, const CommandRenderInfo&) = default;
};

// The matched characters of one session, each list counted from the start of its own part.
struct SessionHighlightIndices {
  std::vector<size_t> prompt_indices;
  std::optional<std::vector<size_t>> command_indices;
  std::vector<size_t> status_indices;
  friend bool operator==(const SessionHighlightIndices&, const SessionHighlightIndices&) = default;
};

// One row of the palette.
struct FilteredSession {
  terminal::SessionNavigationData session;
  std::optional<SessionHighlightIndices> highlight_indices;
};

// What the filter matches a session against: the prompt, the command (when there is a command
// context) and the status, joined by single spaces.
std::string search_line(const terminal::SessionNavigationData& session);

// The sessions whose search line matches the query ignoring case, best first; equal scores keep
// the given order. An empty query keeps every session, without highlights.
std::vector<
    std::tuple<int64_t, std::optional<SessionHighlightIndices>, terminal::SessionNavigationData>>
filter_sessions(const std::vector<terminal::SessionNavigationData>& sessions,
                std::string_view query);

// The sessions, most recently focused first; never-focused ones last, ties in the given order.
void sort_by_last_focus(std::vector<terminal::SessionNavigationData>& sessions);

}  // namespace vorn::navigation_palette
