#include "app/workspace/palettes/command_render_info.h"

#include <algorithm>

#include "app/workspace/palettes/palette_filter.h"
#include "base/char_positions.h"
#include "ui/common/unicode_text.h"

namespace vorn::navigation_palette {
namespace {

namespace cc = terminal::command_context;

size_t characters(std::string_view text) { return vuvodo::count_characters(text).value_or(0); }

std::string finished_status(const std::optional<int64_t>& minutes) {
  if (!minutes) return "No timestamp found";
  if (*minutes > 59) return "Completed over 1 hour ago";
  if (*minutes == 1) return "Completed 1 minute ago";
  return "Completed " + std::to_string(*minutes) + " minutes ago";
}

}  // namespace

CommandRenderInfo CommandRenderInfo::from_context(const terminal::CommandContext& context) {
  if (const auto* running = std::get_if<cc::Running>(&context.value)) {
    return {running->command, "Running...", 10, 5};
  }
  if (const auto* last = std::get_if<cc::LastRun>(&context.value)) {
    const bool empty = last->command.empty();
    return {last->command, finished_status(last->minutes_ago), empty ? 0.0f : 10.0f,
            empty ? 0.0f : 5.0f};
  }
  return {std::nullopt, "Empty Session", 0, 0};
}

std::string search_line(const terminal::SessionNavigationData& session) {
  const CommandRenderInfo info = CommandRenderInfo::from_context(session.command_context);
  std::string line = session.prompt;
  if (info.command) line += " " + *info.command;
  return line + " " + info.status;
}

std::vector<
    std::tuple<int64_t, std::optional<SessionHighlightIndices>, terminal::SessionNavigationData>>
filter_sessions(const std::vector<terminal::SessionNavigationData>& sessions,
                std::string_view query) {
  std::vector<std::string> lines;
  if (!query.empty()) {
    lines.reserve(sessions.size());
    for (const auto& session : sessions) lines.push_back(search_line(session));
  }
  std::vector<
      std::tuple<int64_t, std::optional<SessionHighlightIndices>, terminal::SessionNavigationData>>
      out;
  for (palette::FuzzyCandidate& candidate : palette::fuzzy_filter(
           sessions.size(), [&](size_t i) -> std::string_view { return lines[i]; }, query)) {
    const terminal::SessionNavigationData& session = sessions[candidate.index];
    if (query.empty()) {
      out.emplace_back(0, std::nullopt, session);
      continue;
    }
    const CommandRenderInfo info = CommandRenderInfo::from_context(session.command_context);
    const size_t prompt_end = characters(session.prompt);
    const size_t command_start = prompt_end + 1;
    const size_t command_end =
        info.command ? command_start + characters(*info.command) : prompt_end;
    const size_t status_start = command_end + 1;
    const size_t status_end = status_start + characters(info.status);
    SessionHighlightIndices split;
    if (info.command) split.command_indices.emplace();
    for (size_t at :
         base::character_positions(lines[candidate.index], candidate.matched_bytes)) {
      if (at < prompt_end) {
        split.prompt_indices.push_back(at);
      } else if (info.command && at >= command_start && at < command_end) {
        split.command_indices->push_back(at - command_start);
      } else if (at >= status_start && at < status_end) {
        split.status_indices.push_back(at - status_start);
      }
    }
    out.emplace_back(candidate.score, std::move(split), session);
  }
  return out;
}

void sort_by_last_focus(std::vector<terminal::SessionNavigationData>& sessions) {
  std::stable_sort(
      sessions.begin(), sessions.end(),
      [](const terminal::SessionNavigationData& a, const terminal::SessionNavigationData& b) {
        if (!a.last_focus_ts || !b.last_focus_ts) {
          return a.last_focus_ts.has_value() && !b.last_focus_ts.has_value();
        }
        return *a.last_focus_ts > *b.last_focus_ts;
      });
}

}  // namespace vorn::navigation_palette
