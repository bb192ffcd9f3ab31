/*
 * Runs the thread that writes to the session database, and the handles that feed it.
 * `WriterSender` queues events in a bounded channel, but puts a layout in the shared
 * `PendingAppState` and queues only a wake-up for it. `Writer::run` handles events in order and
 * after each one also writes the kept blocks and the pending layout. Blocks whose write fails stay
 * in `unsaved_` until a later try succeeds. `WriterHandles::finish` sets the shared flag, wakes
 * the thread and joins it.
 */
#include "app/workspace/persistence/writer.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "app/workspace/persistence/pending_app_state.h"
#include "app/workspace/persistence/writer_transactions.h"
#include "base/logging.h"
#include "base/thread_name.h"

namespace vorn::sqlite {
namespace {

const std::shared_ptr<spdlog::logger>& log() {
  static const auto logger = base::logger("vorn::sqlite");
  return logger;
}

// `unsaved_`, `next_retry_` and `problem_` need no lock, as only the thread inside `run` uses
// them; `pending_` and `finishing_` are shared with the handles.
class Writer {
 public:
  Writer(std::unique_ptr<SQLite::Database> db, base::Receiver<ModelEvent> events,
         std::shared_ptr<PendingAppState> pending, RestoreSessionFlag restore_session,
         std::shared_ptr<const std::atomic<bool>> finishing, WriterOptions options)
      : db_(std::move(db)),
        events_(std::move(events)),
        pending_(std::move(pending)),
        restore_session_(std::move(restore_session)),
        finishing_(std::move(finishing)),
        options_(std::move(options)) {}

  void run() {
    while (true) {
      // With blocks waiting, the wait ends at the retry time even if no event comes; otherwise it
      // has no limit.
      auto event = unsaved_.empty() ? events_.recv() : events_.recv_until(next_retry_);
      if (!event && event.error() == base::RecvError::kTimedOut) {
        write_unsaved_blocks();
        continue;
      }
      if (!event) {
        // Every sender is gone: the normal end of a run, not a fault.
        log()->debug("The SQLite Writer has no more senders and stops");
        return;
      }
      handle_and_write_layout(*event);
      // Looked at only after an event, which is why `finish` must send a wake-up as well as set
      // the flag.
      if (finishing_->load()) {
        // What is queued now was sent before the finish: all of it is written before the end.
        while (auto queued = events_.try_recv()) handle_and_write_layout(*queued);
        return;
      }
    }
  }

 private:
  // A block still to be stored, and whether its failure was logged.
  struct UnsavedBlock {
    app_state::PaneUuid pane_uuid;
    std::shared_ptr<const terminal::SerializedBlock> block;
    bool failure_logged = false;
  };

  void handle_and_write_layout(ModelEvent& event) {
    std::visit([this](auto& e) { handle(e); }, event);
    write_unsaved_blocks();
    // A layout whose wake-up found the channel full waits here until the next event.
    write_pending_layout();
  }

  void handle(SaveBlock& event) {
    // Asked when the event is handled, not when it was sent; a block that arrives while
    // restoration is off is dropped.
    if (!restore_session_()) return;
    // A pane keeps no more than its newest blocks, so older unsaved ones would go anyway.
    const auto of_pane = [&](const UnsavedBlock& unsaved) {
      return unsaved.pane_uuid == event.pane_uuid;
    };
    // The oldest goes before the new one is added, so a pane has at most `kKeptBlocksPerPane` + 1
    // blocks waiting.
    if (std::ranges::count_if(unsaved_, of_pane) > static_cast<long>(kKeptBlocksPerPane)) {
      unsaved_.erase(std::ranges::find_if(unsaved_, of_pane));
    }
    unsaved_.push_back({std::move(event.pane_uuid), std::move(event.block)});
  }
  void handle(const DeleteBlocks& event) {
    // Without this, the next try would store blocks of the pane after its rows were deleted.
    std::erase_if(unsaved_, [&](const UnsavedBlock& unsaved) {
      return unsaved.pane_uuid == event.pane_uuid;
    });
    report(delete_blocks(*db_, event.pane_uuid), "Error deleting block ");
  }
  // The event is only a wake-up: the layout itself lies in `pending_` and is written after the
  // event is handled.
  void handle(const SaveAppState&) {}
  void handle(const SaveWorkflows& event) {
    report(save_workflows(*db_, event.workflows), "Error saving workflows ");
  }

  void write_pending_layout() {
    // `take` runs before the setting is asked, so a layout sent while restoration is off is
    // dropped, not saved later.
    if (auto state = pending_->take(); state && restore_session_()) {
      report(save_app_state(*db_, *state), "Error saving app state ");
    }
  }

  // In the order they finished; the first that fails waits with the rest for the next try.
  void write_unsaved_blocks() {
    // Returning here leaves `problem_` alone; going on would clear a problem that another failed
    // write has just reported.
    if (unsaved_.empty()) return;
    while (!unsaved_.empty()) {
      UnsavedBlock& unsaved = unsaved_.front();
      auto saved = save_block(*db_, unsaved.pane_uuid, *unsaved.block);
      if (!saved) {
        const std::string error = saved.error().to_string();
        // Each block logs its first failure only, however often it is tried again.
        if (!std::exchange(unsaved.failure_logged, true))
          log()->error("Error saving block {}", error);
        tell_problem(error);
        next_retry_ = std::chrono::steady_clock::now() + options_.unsaved_blocks_retry;
        return;
      }
      unsaved_.pop_front();
    }
    tell_problem(std::nullopt);
  }

  void report(const base::Result<void>& result, std::string_view what) {
    if (result) {
      // A small write can succeed while a large block still does not fit, so the problem stands
      // until no block waits.
      if (unsaved_.empty()) tell_problem(std::nullopt);
      return;
    }
    log()->error("{}{}", what, result.error().to_string());
    tell_problem(result.error().to_string());
  }

  void tell_problem(SavingProblem problem) {
    if (problem == problem_ || !options_.saving_problem) return;
    problem_ = problem;
    // Only the newest problem matters, and the writer never waits for a window.
    options_.saving_problem->update_without_waiting(
        [&](SavingProblem& told) { told = std::move(problem); });
  }

  std::unique_ptr<SQLite::Database> db_;
  base::Receiver<ModelEvent> events_;
  std::shared_ptr<PendingAppState> pending_;
  RestoreSessionFlag restore_session_;
  std::shared_ptr<const std::atomic<bool>> finishing_;
  WriterOptions options_;
  std::deque<UnsavedBlock> unsaved_;
  // Has a meaning only while `unsaved_` is not empty; `run` reads it only then.
  base::Deadline next_retry_;
  SavingProblem problem_;
};

}  // namespace

WriterSender::WriterSender(base::BoundedSender<ModelEvent> channel,
                           std::shared_ptr<PendingAppState> pending)
    : channel_(std::move(channel)), pending_(std::move(pending)) {}

bool WriterSender::send(ModelEvent event) const {
  if (auto* save = std::get_if<SaveAppState>(&event)) {
    // True ends the send with no event queued; otherwise an empty `SaveAppState` must wake the
    // writer.
    if (pending_->store(std::move(save->app_state))) {
      return true;
    }
    auto sent = channel_.try_send(SaveAppState{});
    // A full channel still counts as sent, since the writer looks for a pending layout after each
    // queued event. Only a closed one is a failure.
    if (!sent && sent.error().reason == base::SendError::kClosed) {
      pending_->wake_not_queued();
      return false;
    }
    return true;
  }
  return channel_.send(std::move(event)).has_value();
}

bool WriterSender::try_send(ModelEvent event) const {
  if (std::holds_alternative<SaveAppState>(event)) return send(std::move(event));
  return channel_.try_send(std::move(event)).has_value();
}

// Goes straight to the channel, because `send` would store the empty layout in place of a pending
// one.
void WriterSender::wake() const { (void)channel_.send(SaveAppState{}); }

WriterHandles::WriterHandles(std::thread thread, WriterSender sender,
                             std::shared_ptr<std::atomic<bool>> finishing)
    : thread_(std::move(thread)), sender_(std::move(sender)), finishing_(std::move(finishing)) {}

// May run twice, as the destructor calls it too: after the join the thread is no longer joinable.
// `sender()` must not be called afterwards.
void WriterHandles::finish() {
  // Handles moved from hold no thread.
  if (thread_.joinable()) {
    // Set before the wake-up: a writer woken first could find the flag still false and wait again,
    // and the join would not return.
    finishing_->store(true);
    sender_->wake();
    thread_.join();
  }
  sender_.reset();
}

base::Result<WriterHandles> start_writer(std::unique_ptr<SQLite::Database> db,
                                         RestoreSessionFlag restore_session,
                                         WriterOptions options) {
  auto [sender, receiver] = base::make_bounded_channel<ModelEvent>(kWriterChannelCapacity);
  auto pending = std::make_shared<PendingAppState>();
  auto finishing = std::make_shared<std::atomic<bool>>(false);
  try {
    // The thread's callable holds the only reference to the `Writer`, so the database and the
    // channel's receiver go when the thread ends.
    std::thread thread([writer = std::make_shared<Writer>(std::move(db), std::move(receiver),
                                                          pending, std::move(restore_session),
                                                          finishing, std::move(options))] {
      base::set_thread_name("SQLite Writer");
      writer->run();
    });
    return WriterHandles(std::move(thread), WriterSender(std::move(sender), std::move(pending)),
                         std::move(finishing));
  } catch (const std::system_error& e) {
    return base::make_error(e.what());
  }
}

}  // namespace vorn::sqlite
