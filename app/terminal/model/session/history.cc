/*
 * Combines the shell's history file with the commands of running sessions for the same user,
 * machine and shell, and gives each session its own view. init_session either finishes at once or
 * returns a read, whose result must come back through shell_history_loaded; until then, inits and
 * appends for that host wait in pending_ and are replayed in order. Positions count through the
 * combined list, file entries first. The start indices and hidden sets store such positions, so
 * inserting or removing earlier entries would make them point at the wrong commands.
 */
#include "app/terminal/model/session/history.h"

#include "base/logging.h"

namespace vorn::terminal {
namespace {

auto& history_log() {
  static const auto logger = base::logger("vorn::terminal::history");
  return logger;
}

constexpr std::string_view kNoStartIndex =
    "session_start_index should be set before appending command";
constexpr std::string_view kNoShellHistory = "shell history should be set before appending command";
constexpr std::string_view kNoSessionCommands =
    "session commands should be set before appending commands";

}  // namespace

ShellHost ShellHost::from(tty::Shell shell, const HostInfo& host_info) {
  if (const SSHSession* ssh = host_info.remote()) {
    return {ssh->user, ssh->machine, shell};
  }
  // With no remote session the variant must hold a LocalSession; otherwise std::get throws.
  const auto& local = std::get<LocalSession>(host_info.host);
  return {local.user, local.machine, shell};
}

size_t ShellHostHash::operator()(const ShellHost& host) const noexcept {
  const size_t user = std::hash<std::string>()(host.user);
  const size_t machine = std::hash<std::string>()(host.machine);
  // Multiplying by 31 makes the order of the fields count: hashes 2 and 3 with shell 1 give 2016,
  // swapped they give 2946. Overflow of size_t simply wraps.
  return (user * 31 + machine) * 31 + static_cast<size_t>(host.shell);
}

// Returns a read only to the first session of a host whose history is not loaded. Nothing comes
// back for a repeated id, for a loaded host, or while another session's read is under way.
std::optional<ShellHistoryRead> History::init_session(SessionId session_id,
                                                      const Session& session) {
  if (session_start_index_.contains(session_id) || pending_sessions_.contains(session_id)) {
    history_log()->error("In init_session but history was already initialized for session {}",
                         session_id);
    return std::nullopt;
  }
  ShellHost shell_host = ShellHost::from(session.shell(), session.host_info());
  history_log()->info("Setting shell history for shell \"{}\" and session id {}", session.shell(),
                      session_id);
  if (shell_history_.contains(shell_host)) {
    history_log()->info("History file already read for ({}), not re-loading", session.shell());
    finish_init(session_id, shell_host);
    return std::nullopt;
  }
  pending_sessions_.emplace(session_id, shell_host);
  // `first` is true only if the host had no queue yet. The init is queued either way, so each
  // waiting session is finished when the file arrives.
  auto [pending, first] = pending_.try_emplace(shell_host);
  pending->second.push_back({PendingOperation::Kind::kInit, session_id, {}});
  if (!first) {
    return std::nullopt;  // the host's file is already being read
  }
  return ShellHistoryRead{std::move(shell_host),
                          [session, home_dir = home_dir_] { return session.history(home_dir); }};
}

void History::shell_history_loaded(const ShellHost& shell_host, std::vector<std::string> commands) {
  const auto pending = pending_.find(shell_host);
  if (pending == pending_.end()) {
    return;  // nothing waits for this host
  }
  // The queue is taken out before its entry is erased, since the erase invalidates `pending`.
  std::vector<PendingOperation> operations = std::move(pending->second);
  pending_.erase(pending);
  // Creates the entry even when the file held no commands. That marks the host as read, and
  // finish_init's at() depends on it.
  auto& entries = shell_history_[shell_host];
  for (auto& command : commands) {
    entries.push_back({std::nullopt, std::move(command)});
  }
  // Order decides what a session sees. With 3 file entries and the queue init A, append "ls" by A,
  // init B, A starts at 3, "ls" takes position 3 and B starts at 4, so B sees it.
  for (auto& operation : operations) {
    switch (operation.kind) {
      case PendingOperation::Kind::kInit:
        pending_sessions_.erase(operation.session_id);
        finish_init(operation.session_id, shell_host);
        break;
      case PendingOperation::Kind::kAppend:
        record_command(operation.session_id, std::move(operation.commands.front()));
        break;
      case PendingOperation::Kind::kAppendAll:
        if (auto recorded = record_commands(operation.session_id, operation.commands); !recorded) {
          // append_commands already reported success when it queued the list, so the log is the
          // one place left for the error.
          history_log()->error("{}", recorded.error().to_string());
        }
        break;
    }
  }
}

// Needs the host's file entries to be loaded. The start index is the current length of the
// combined list: everything below it was there before the session.
void History::finish_init(SessionId session_id, const ShellHost& shell_host) {
  auto& session_commands = session_commands_[shell_host];
  const CombinedList combined{&shell_history_.at(shell_host), &session_commands};
  session_start_index_.insert_or_assign(session_id, HistoryStartIndex{shell_host, combined.size()});
  auto& hidden = duplicate_indices_[session_id];
  hidden.clear();
  // Everything is visible at this point: keep each text at its last position only.
  std::unordered_set<std::string_view> seen;
  // Walks from the end, so the first sighting of a text is its latest use. For ls, cd, ls,
  // position 0 is hidden and the session sees cd, ls.
  for (size_t position = combined.size(); position-- > 0;) {
    if (!seen.insert(combined[position].command).second) {
      hidden.insert(position);
    }
  }
}

// The views point into the stored entries and copy no text, so they should not be kept across a
// later append. Returns nothing for a session whose init is missing or still waiting.
std::optional<std::vector<std::string_view>> History::commands(SessionId session_id) const {
  const auto start = session_start_index_.find(session_id);
  const auto hidden = duplicate_indices_.find(session_id);
  if (start == session_start_index_.end() || hidden == duplicate_indices_.end()) {
    return std::nullopt;
  }
  const auto shell_history = shell_history_.find(start->second.shell_host);
  const auto session_commands = session_commands_.find(start->second.shell_host);
  if (shell_history == shell_history_.end() || session_commands == session_commands_.end()) {
    return std::nullopt;
  }
  const CombinedList combined{&shell_history->second, &session_commands->second};
  std::vector<std::string_view> visible;
  for (size_t position = 0; position < combined.size(); ++position) {
    const HistoryEntry& entry = combined[position];
    if (hidden->second.contains(position)) {
      continue;
    }
    // Shows what existed at the start, file entries, and the session's own commands. With a start
    // of 4, another session's command at 5 is left out and this session's at 6 is shown.
    if (position < start->second.index || !entry.session_id || entry.session_id == session_id) {
      visible.push_back(entry.command);
    }
  }
  return visible;
}

base::Result<History::AppendTarget> History::append_target_of(SessionId session_id) {
  const auto start = session_start_index_.find(session_id);
  if (start == session_start_index_.end()) {
    return base::make_error(std::string(kNoStartIndex));
  }
  const auto shell_history = shell_history_.find(start->second.shell_host);
  if (shell_history == shell_history_.end()) {
    return base::make_error(std::string(kNoShellHistory));
  }
  const auto session_commands = session_commands_.find(start->second.shell_host);
  if (session_commands == session_commands_.end()) {
    return base::make_error(std::string(kNoSessionCommands));
  }
  // Both members refer to the live lists, so a push through `session_commands` also lengthens
  // `combined`.
  return AppendTarget{{&shell_history->second, &session_commands->second},
                      &session_commands->second};
}

void History::append_command(SessionId session_id, std::string command) {
  if (const auto pending = pending_sessions_.find(session_id); pending != pending_sessions_.end()) {
    // A pending session's host has a queue until the replay, so this appends to an existing one,
    // behind the session's init.
    pending_[pending->second].push_back(
        {PendingOperation::Kind::kAppend, session_id, {std::move(command)}});
    return;
  }
  record_command(session_id, std::move(command));
}

void History::record_command(SessionId session_id, std::string command) {
  auto target = append_target_of(session_id);
  if (!target) {
    history_log()->error("{}", target.error().to_string());
    return;
  }
  auto& hidden = duplicate_indices_[session_id];
  // Hides earlier uses of the text for this session only; other sessions keep their own sets. The
  // scan must come before the push, or it would hide the new entry too.
  for (size_t position = 0; position < target->combined.size(); ++position) {
    if (target->combined[position].command == command) {
      hidden.insert(position);
    }
  }
  target->session_commands->push_back({session_id, std::move(command)});
}

base::Result<void> History::append_commands(SessionId session_id,
                                            const std::vector<std::string>& commands) {
  if (const auto pending = pending_sessions_.find(session_id); pending != pending_sessions_.end()) {
    pending_[pending->second].push_back({PendingOperation::Kind::kAppendAll, session_id, commands});
    // Success here only means queued; a failure can still come up during the replay.
    return {};
  }
  return record_commands(session_id, commands);
}

base::Result<void> History::record_commands(SessionId session_id,
                                            const std::vector<std::string>& commands) {
  // Within the list too, only the last occurrence of a text stays visible; empty ones never.
  std::vector<bool> hidden_in_list(commands.size(), false);
  std::unordered_set<std::string_view> texts;
  for (size_t i = commands.size(); i-- > 0;) {
    // The empty check comes first, so an empty text never enters `texts` and cannot hide older
    // entries.
    hidden_in_list[i] = commands[i].empty() || !texts.insert(commands[i]).second;
  }
  auto target = append_target_of(session_id);
  if (!target) {
    return tl::unexpected(target.error());
  }
  auto& hidden = duplicate_indices_[session_id];
  if (!texts.empty()) {
    for (size_t position = 0; position < target->combined.size(); ++position) {
      if (texts.contains(target->combined[position].command)) {
        hidden.insert(position);
      }
    }
  }
  // Must be read before the pushes, because the combined size grows with them.
  const size_t first_new = target->combined.size();
  for (const auto& command : commands) {
    target->session_commands->push_back({session_id, command});
  }
  // Hidden commands are stored too, which keeps command i at first_new + i. With 5 entries before
  // and the list "a", "", "a", positions 5 and 6 are hidden and 7 stays visible.
  for (size_t i = 0; i < commands.size(); ++i) {
    if (hidden_in_list[i]) {
      hidden.insert(first_new + i);
    }
  }
  return {};
}

// Counts the commands of every session on that host, hidden ones included, but no file entries.
// Nothing is returned until a session there has finished its init.
std::optional<size_t> History::total_history_session_commands_for(const Session& session) const {
  const auto found = session_commands_.find(ShellHost::from(session.shell(), session.host_info()));
  if (found == session_commands_.end()) {
    return std::nullopt;
  }
  return found->second.size();
}

}  // namespace vorn::terminal
