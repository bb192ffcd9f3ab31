#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <thread>

#include <SQLiteCpp/Database.h>

#include "app/workspace/persistence/model_event.h"
#include "base/bounded_channel.h"
#include "base/error.h"

namespace vorn::sqlite {

inline constexpr std::size_t kWriterChannelCapacity = 1024;

// Reads the session-restoration setting; asked at every block and layout save.
using RestoreSessionFlag = std::function<bool()>;

class PendingAppState;

// Sends persistence requests to the writer thread. Copies are further senders; the thread ends
// once every sender is gone.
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
  base::BoundedSender<ModelEvent> channel_;
  std::shared_ptr<PendingAppState> pending_;
};

// The writer thread and the first sender.
class WriterHandles {
 public:
  WriterHandles(std::thread thread, WriterSender sender);
  WriterHandles(WriterHandles&&) = default;
  WriterHandles& operator=(WriterHandles&&) = delete;
  ~WriterHandles() { finish(); }

  const WriterSender& sender() const { return *sender_; }

  // Drops this sender and waits for the thread, which ends once every other sender is gone too.
  void finish();

 private:
  std::thread thread_;
  std::optional<WriterSender> sender_;
};

// Starts the thread "SQLite Writer", which owns `db` from now on and runs each request as one
// transaction, in arrival order.
base::Result<WriterHandles> start_writer(std::unique_ptr<SQLite::Database> db,
                                         RestoreSessionFlag restore_session);

}  // namespace vorn::sqlite
