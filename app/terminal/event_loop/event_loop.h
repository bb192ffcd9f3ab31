#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/config/flag_states.h"
#include "app/terminal/event_loop/notifier.h"
#include "app/terminal/event_loop/pty_recording.h"
#include "app/terminal/event_loop/shell_bootstrap.h"
#include "app/terminal/model/blocks/channel_event_listener.h"
#include "app/terminal/model/session/terminal_model.h"
#include "app/terminal/model/vt/processor.h"
#include "app/terminal/model/vt/reply_writer.h"
#include "app/terminal/tty/hook_nonce.h"
#include "app/terminal/tty/pty.h"
#include "base/fair_mutex.h"

namespace vorn::terminal {

using SharedTerminalModel = std::shared_ptr<base::FairMutex<TerminalModel>>;

struct EventLoopOptions {
  // The nonce handed to the shell; hook messages without it are ignored.
  std::string hook_nonce;
  // The pipe that hands it over, held until the loop ends.
  std::optional<tty::HookNoncePipe> nonce_pipe = std::nullopt;
  // The raw output is copied here, in the application's working directory, while
  // `recording_enabled` says so (asked every turn of the loop).
  std::filesystem::path recording_path = "./vorn.pty.recording";
  std::function<bool()> recording_enabled = [] {
    return features::is_enabled(features::FeatureFlag::RecordingMode);
  };
  // The script handed to a shell whose InitShell the model takes, queued for the PTY as soon
  // as the hook is parsed, so the shell runs it while the window is still being made. Without
  // one nothing is written.
  PrepareBootstrap bootstrap = nullptr;
};

// Everything one session's "PTY reader" thread owns: it reads the shell's output and parses it
// into the model under the model's fair mutex, writes the user's input, the shell's bootstrap
// and the terminal's replies when the PTY takes them, applies size changes, and notices when the
// shell has gone. Only this thread writes to the PTY.
class EventLoop {
 public:
  // The most read from the PTY before it is parsed.
  static constexpr size_t kReadBufferSize = 65'535;
  // The most parsed under one hold of the model lock: the user interface waits for the lock
  // at most about that long.
  static constexpr size_t kParseSliceSize = 8'192;

  EventLoop(tty::Pty pty, SharedTerminalModel model, std::shared_ptr<ChannelEventListener> listener,
            EventLoopOptions options);
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;
  ~EventLoop();

  Notifier notifier() const { return Notifier(channel_); }

  // The thread's body: returns once the shell has gone or a Shutdown arrived (killing it).
  void run();

 private:
  enum class ReadOutcome { kMore, kDrained, kEndOfInput, kError };
  // Reads until the PTY has nothing more or the buffer is full, then parses what was read.
  ReadOutcome pty_read();
  // False when a Shutdown was received.
  bool drain_recv_channel();
  // Writes the user's input, then replies, until the PTY takes no more. False on a write error.
  bool write_pending();
  bool has_pending_writes() const;
  void update_recording();
  // Queues the bootstrap of the shell that asked for it, ahead of the user's later input.
  void hand_bootstrap(tty::Shell shell);
  // The shell has gone: everything it printed is parsed, then the user interface is told.
  void report_child_exit();
  // One step of the finished blocks' work, in a hold of its own.
  void finish_blocks_step();

  std::optional<tty::Pty> pty_;
  SharedTerminalModel model_;
  std::shared_ptr<ChannelEventListener> listener_;
  std::shared_ptr<MessageChannel> channel_;
  EventLoopOptions options_;
  Processor processor_;
  // Bounded: a program that floods queries without reading loses replies, never memory. The
  // model drops those still queued when the program that asked has finished.
  ReplyQueue replies_;
  // The user's input is never dropped and goes before any reply, so that an interrupt reaches
  // a program that floods queries.
  std::deque<std::string> input_queue_;
  size_t written_of_input_ = 0;
  // Kept until the shell reports its bootstrap done, or the next InitShell replaces it.
  std::optional<BootstrapFile> bootstrap_file_;
  std::vector<char> read_buffer_;
  // The model has finished blocks whose work is left (as of the last hold of the lock): steps
  // of it go between parse slices, and the loop does not wait for the PTY until it is done.
  bool blocks_to_finish_ = false;
  PtyRecording recording_;
  // Set when the recording file could not be created: not retried every turn, only once
  // recording has been switched off and on again.
  bool recording_failed_ = false;
};

// Owns a session's I/O thread: dropping it stops the loop (killing the shell) and waits for
// the thread.
class TerminalManager {
 public:
  // Spawns the "PTY reader" thread running `loop`.
  explicit TerminalManager(std::unique_ptr<EventLoop> loop);
  TerminalManager(const TerminalManager&) = delete;
  TerminalManager& operator=(const TerminalManager&) = delete;
  ~TerminalManager();

  const std::shared_ptr<SharedNotifier>& notifier() const { return notifier_; }
  // Sends through the shared notifier.
  base::Result<void> notify(Message message) const;

 private:
  std::shared_ptr<SharedNotifier> notifier_;
  std::optional<std::thread> thread_;
};

}  // namespace vorn::terminal
