#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "app/terminal/model/hooks/session_id.h"
#include "app/terminal/model/session/host_info.h"
#include "app/terminal/model/session/session.h"
#include "app/terminal/model/session/shell.h"
#include "base/error.h"
#include "base/unique_function.h"

namespace vorn::terminal {

// Whose history: all local shells of one kind share one; each remote user, host and shell has
// its own.
struct ShellHost {
  std::string user;
  std::string machine;
  tty::Shell shell;

  static ShellHost from(tty::Shell shell, const HostInfo& host_info);

  friend bool operator==(const ShellHost&, const ShellHost&) = default;
};

struct ShellHostHash {
  size_t operator()(const ShellHost& host) const noexcept;
};

struct HistoryEntry {
  std::optional<SessionId> session_id;  // absent for commands read from the history file
  std::string command;
};

struct HistoryStartIndex {
  ShellHost shell_host;
  size_t index;  // the length of the host's combined list when the session was set up
};

// The read of a shell host's history file that `History` waits for.
struct ShellHistoryRead {
  ShellHost shell_host;
  // Blocks on the file or on ssh: run it off the main thread and hand its result to
  // `History::shell_history_loaded` on the main thread.
  base::UniqueFunction<std::vector<std::string>()> read;
};

// The command history of every session, per shell host, in memory. A session sees what existed
// when it was set up plus what it records itself, each text once at its latest position.
// Main thread only.
class History {
 public:
  // Kept as a model of the user interface, which observes it without events.
  using Event = std::monostate;

  // `home_dir` stands for a leading "~/" of local history files.
  explicit History(std::optional<std::string> home_dir) : home_dir_(std::move(home_dir)) {}

  // Sets up the session's view. The first session of a host also needs the host's history
  // file: the read is returned, and until its result arrives the session's view is not set
  // up and what it records waits, in order.
  [[nodiscard]] std::optional<ShellHistoryRead> init_session(SessionId session_id,
                                                             const Session& session);
  void shell_history_loaded(const ShellHost& shell_host, std::vector<std::string> commands);

  // The session's visible commands, oldest first; nothing when it is not set up.
  std::optional<std::vector<std::string_view>> commands(SessionId session_id) const;
  // Whether the session's view is set up, without building it.
  bool knows(SessionId session_id) const { return session_start_index_.contains(session_id); }

  void append_command(SessionId session_id, std::string command);
  base::Result<void> append_commands(SessionId session_id,
                                     const std::vector<std::string>& commands);

  std::optional<size_t> total_history_session_commands_for(const Session& session) const;

 private:
  // What a session did while its host's history file was being read.
  struct PendingOperation {
    enum class Kind { kInit, kAppend, kAppendAll };
    Kind kind;
    SessionId session_id;
    std::vector<std::string> commands;  // exactly one for kAppend
  };

  // A host's shell history followed by its session commands; positions index this.
  struct CombinedList {
    const std::vector<HistoryEntry>* shell_history;
    const std::vector<HistoryEntry>* session_commands;

    size_t size() const { return shell_history->size() + session_commands->size(); }
    const HistoryEntry& operator[](size_t position) const {
      return position < shell_history->size()
                 ? (*shell_history)[position]
                 : (*session_commands)[position - shell_history->size()];
    }
  };

  // Where a set-up session's commands go, and the list they join.
  struct AppendTarget {
    CombinedList combined;
    std::vector<HistoryEntry>* session_commands;
  };

  void finish_init(SessionId session_id, const ShellHost& shell_host);
  base::Result<AppendTarget> append_target_of(SessionId session_id);
  void record_command(SessionId session_id, std::string command);
  base::Result<void> record_commands(SessionId session_id,
                                     const std::vector<std::string>& commands);

  std::optional<std::string> home_dir_;
  std::unordered_map<ShellHost, std::vector<HistoryEntry>, ShellHostHash> shell_history_;
  std::unordered_map<ShellHost, std::vector<HistoryEntry>, ShellHostHash> session_commands_;
  std::unordered_map<SessionId, std::unordered_set<size_t>> duplicate_indices_;
  std::unordered_map<SessionId, HistoryStartIndex> session_start_index_;
  // Hosts whose history file is being read, with what their sessions did meanwhile.
  std::unordered_map<ShellHost, std::vector<PendingOperation>, ShellHostHash> pending_;
  std::unordered_map<SessionId, ShellHost> pending_sessions_;
};

}  // namespace vorn::terminal
