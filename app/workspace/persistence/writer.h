#pragma once

#include <SQLiteCpp/Database.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/settings/watch/channel.h"
#include "app/workspace/persistence/model_event.h"
#include "base/bounded_channel.h"
#include "base/error.h"

namespace vorn::sqlite {

inline constexpr std::size_t kWriterChannelCapacity = 1024;

// Why what the application sends is not reaching the session database, in words for the user;
// none while it is.
using SavingProblem = std::optional<std::string>;

// How long the writer waits before it tries again to store the blocks a failed write kept.
inline constexpr std::chrono::milliseconds kUnsavedBlocksRetry{5000};

struct WriterOptions {
  // Told each time the problem changes; none tells nobody.
  std::optional<watch::Sender<SavingProblem>> saving_problem;
  std::chrono::milliseconds unsaved_blocks_retry = kUnsavedBlocksRetry;
};

// Reads the session-restoration setting; asked at every block and layout save.
using RestoreSessionFlag = std::function<bool()>;

class PendingAppState;

// Sends persistence requests to the writer thread. Copies are further senders; the thread ends
// once every sender is gone or its handles finish it.
class WriterSender {
 public:
  WriterSender(base::BoundedSender<ModelEvent> channel, std::shared_ptr<PendingAppState> pending);

  // Waits while the channel is full, except for a layout save, which never waits: it replaces
  // any layout not yet written. False when the writer is gone.
  bool send(ModelEvent event) const;
  // Never waits: false, dropping the event, when the channel is full or the writer is gone. A
  // layout save goes as `send` sends it.
  bool try_send(ModelEvent event) const;

 private:
  friend class WriterHandles;
  // Wakes the writer with an empty request, waiting for room as `send` does.
  void wake() const;

  base::BoundedSender<ModelEvent> channel_;
  std::shared_ptr<PendingAppState> pending_;
};

// The writer thread and the first sender.
class WriterHandles {
 public:
  WriterHandles(std::thread thread, WriterSender sender,
                std::shared_ptr<std::atomic<bool>> finishing);
  WriterHandles(WriterHandles&&) = default;
  WriterHandles& operator=(WriterHandles&&) = delete;
  ~WriterHandles() { finish(); }

  const WriterSender& sender() const { return *sender_; }

  // Has the thread write everything sent so far and end, however many senders are still held
  // (a view or a task may keep one past the quit), and waits for it.
  void finish();

 private:
  std::thread thread_;
  std::optional<WriterSender> sender_;
  std::shared_ptr<std::atomic<bool>> finishing_;
};

// Starts the thread "SQLite Writer", which owns `db` from now on and runs each request as one
// transaction, in arrival order. A block whose write fails (a full disk) is kept, the newest of
// each pane up to what a pane stores, and written in order once writing works again.
base::Result<WriterHandles> start_writer(std::unique_ptr<SQLite::Database> db,
                                         RestoreSessionFlag restore_session,
                                         WriterOptions options = {});

}  // namespace vorn::sqlite
