#include "app/terminal/event_loop/event_loop.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <span>

#include "base/fatal.h"
#include "base/free_heap_pages.h"
#include "base/logging.h"
#include "base/startup_trace.h"
#include "base/thread_name.h"

namespace vorn::terminal {
namespace {

spdlog::logger& loop_log() {
  static const auto logger = base::logger("vorn::terminal::event_loop");
  return *logger;
}

// Replies written in one turn of the loop at most. A program that reads them as fast as they
// come would otherwise take the whole queue before the loop reads on in its output, where its
// end (and the order to drop the rest) may already wait.
constexpr size_t kRepliesPerTurn = 16 * 1024;

tty::PtySize pty_size(const SizeInfo& size) {
  return {static_cast<uint32_t>(size.lines), static_cast<uint32_t>(size.columns), size.width,
          size.height};
}

}  // namespace

EventLoop::EventLoop(tty::Pty pty, SharedTerminalModel model,
                     std::shared_ptr<ChannelEventListener> listener, EventLoopOptions options)
    : pty_(std::move(pty)),
      model_(std::move(model)),
      listener_(std::move(listener)),
      channel_(std::make_shared<MessageChannel>()),
      options_(std::move(options)) {
  model_->lock()->set_hook_nonce(options_.hook_nonce);
}

EventLoop::~EventLoop() {
  if (channel_) channel_->close();
}

void EventLoop::update_recording() {
  const bool wanted = options_.recording_enabled && options_.recording_enabled();
  if (!wanted) {
    // Switching recording off and on again tries a file that could not be created once more.
    recording_failed_ = false;
    if (recording_.is_open()) recording_.close();
  } else if (!recording_.is_open() && !recording_failed_) {
    recording_failed_ = !recording_.open(options_.recording_path);
  }
}

EventLoop::ReadOutcome EventLoop::pty_read() {
  // Read without the model lock: the lock is held for parsing only.
  size_t filled = 0;
  ReadOutcome outcome = ReadOutcome::kMore;
  while (filled < read_buffer_.size()) {
    auto result = pty_->read(std::span<char>(read_buffer_).subspan(filled));
    if (!result) {
      loop_log().error("Error reading from PTY in event loop: {}", result.error().to_string());
      outcome = ReadOutcome::kError;
      break;
    }
    if (result->status == tty::ReadStatus::kWouldBlock) {
      outcome = ReadOutcome::kDrained;
      break;
    }
    if (result->status == tty::ReadStatus::kEndOfInput) {
      outcome = ReadOutcome::kEndOfInput;
      break;
    }
    filled += result->size;
  }
  const std::string_view bytes(read_buffer_.data(), filled);
  if (bytes.empty()) return outcome;
  if (recording_.is_open()) recording_.append(bytes);
  // Let go between slices, so a frame waiting for the model gets it between two of them.
  std::optional<tty::Shell> asked;
  bool bootstrapped = false;
  for (size_t at = 0; at < bytes.size(); at += kParseSliceSize) {
    bool freed_memory = false;
    {
      auto model = model_->lock();
      processor_.advance(*model, replies_, bytes.substr(at, kParseSliceSize));
      if (auto shell = model->take_bootstrap_request()) asked = shell;
      bootstrapped = model->shell_bootstrapped();
      blocks_to_finish_ = model->block_list().has_blocks_to_finish();
      freed_memory = model->block_list_mut().take_freed_memory();
    }
    if (freed_memory) base::return_free_heap_pages();
    if (blocks_to_finish_) finish_blocks_step();
  }
  if (asked) {
    hand_bootstrap(*asked);
  } else if (bootstrapped) {
    // The shell has read the file it sourced.
    bootstrap_file_.reset();
  }
  // What was read before an error still reaches the model, but nothing is woken for it.
  if (outcome != ReadOutcome::kError) listener_->send_event(event::Wakeup{});
  return outcome;
}

void EventLoop::finish_blocks_step() {
  bool freed_memory = false;
  {
    auto model = model_->lock();
    blocks_to_finish_ = model->block_list_mut().finish_blocks_step();
    freed_memory = model->block_list_mut().take_freed_memory();
  }
  if (freed_memory) base::return_free_heap_pages();
}

void EventLoop::hand_bootstrap(tty::Shell shell) {
  if (!options_.bootstrap) return;
  base::startup_trace::mark("shell asked for its bootstrap");
  BootstrapInput input = options_.bootstrap(shell);
  // The file of an earlier start goes before the new one is kept.
  bootstrap_file_ = std::move(input.file);
  if (!input.bytes.empty()) input_queue_.push_back(std::move(input.bytes));
}

bool EventLoop::drain_recv_channel() {
  while (auto message = channel_->try_recv()) {
    if (std::holds_alternative<message::Shutdown>(*message)) return false;
    if (auto* input = std::get_if<message::Input>(&*message)) {
      if (!input->bytes.empty()) input_queue_.push_back(std::move(input->bytes));
    } else if (auto* resize = std::get_if<message::Resize>(&*message)) {
      if (auto resized = pty_->resize(pty_size(resize->size)); !resized) {
        loop_log().error("{}", resized.error().to_string());
      }
    } else {
      model_->lock()->block_list_mut().clear_visible_screen();
    }
  }
  return true;
}

bool EventLoop::has_pending_writes() const { return !input_queue_.empty() || !replies_.empty(); }

bool EventLoop::write_pending() {
  size_t replies_written = 0;
  while (true) {
    const bool input = !input_queue_.empty();
    if (!input && (replies_.empty() || replies_written >= kRepliesPerTurn)) return true;
    // Input may land between two replies, or inside one the program has left half read.
    const std::string_view bytes =
        input ? std::string_view(input_queue_.front()).substr(written_of_input_) : replies_.front();
    auto written = pty_->write(bytes);
    if (!written) {
      loop_log().error("Error writing to PTY in event loop: {}", written.error().to_string());
      return false;
    }
    if (*written == 0) return true;  // full: the next writable readiness goes on
    if (!input) {
      replies_.consume(*written);
      replies_written += *written;
      continue;
    }
    written_of_input_ += *written;
    if (written_of_input_ == input_queue_.front().size()) {
      input_queue_.pop_front();
      written_of_input_ = 0;
    }
  }
}

void EventLoop::report_child_exit() {
  // What the shell printed before it went still reaches the model.
  while (pty_read() == ReadOutcome::kMore) {
  }
  {
    // Sent under the lock, so it follows every event of the output parsed before.
    auto model = model_->lock();
    model->block_list_mut().finish_blocks();
    blocks_to_finish_ = false;
    listener_->send_event(event::ChildExited{});
  }
  listener_->send_event(event::Wakeup{});
}

void EventLoop::run() {
  read_buffer_.assign(kReadBufferSize, 0);
  bool kill = true;
  while (true) {
    update_recording();
    const bool want_write = has_pending_writes();
    struct pollfd fds[3] = {
        {channel_->wake_fd(), POLLIN, 0},
        {pty_->master_fd(), static_cast<short>(POLLIN | (want_write ? POLLOUT : 0)), 0},
        {pty_->child_exit_fd(), POLLIN, 0},
    };
    if (::poll(fds, 3, blocks_to_finish_ ? 0 : -1) < 0) {
      if (errno == EINTR) continue;
      base::fatal(fmt::format("EventLoop polling error: {}", std::strerror(errno)));
    }
    if (fds[2].revents != 0 && pty_->try_wait()) {
      report_child_exit();
      kill = false;
      break;
    }
    if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
      const ReadOutcome outcome = pty_read();
      if (outcome == ReadOutcome::kError) break;
      if (outcome == ReadOutcome::kEndOfInput) {
        // Linux reports EIO once the shell side has closed: the session is over.
        report_child_exit();
        break;
      }
    }
    if ((fds[1].revents & POLLOUT) || has_pending_writes()) {
      if (!write_pending()) break;
    }
    if (fds[0].revents & POLLIN) {
      if (!drain_recv_channel()) break;
      if (!write_pending()) break;
    }
    if (blocks_to_finish_) finish_blocks_step();
  }
  // A pane closed before its blocks were finished still sends their completions.
  model_->lock()->block_list_mut().finish_blocks();
  channel_->close();
  if (kill) {
    if (auto status = std::move(*pty_).kill(); !status) {
      loop_log().error("Failed to kill PTY process {}", status.error().to_string());
    }
  }
  pty_.reset();
  recording_.close();
}

TerminalManager::TerminalManager(std::unique_ptr<EventLoop> loop)
    : notifier_(std::make_shared<SharedNotifier>(loop->notifier())) {
  thread_.emplace([loop = std::move(loop)] {
    base::set_thread_name("PTY reader");
    loop->run();
  });
}

TerminalManager::~TerminalManager() {
  if (auto sent = notify(message::Shutdown{}); !sent) {
    base::logger("vorn::terminal::terminal_manager")
        ->info("Failed to send Shutdown {}", sent.error().to_string());
  }
  if (thread_ && thread_->joinable()) thread_->join();
}

base::Result<void> TerminalManager::notify(Message message) const {
  std::lock_guard lock(notifier_->mutex);
  return notifier_->notifier.notify(std::move(message));
}

}  // namespace vorn::terminal
