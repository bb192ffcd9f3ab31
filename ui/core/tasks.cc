// The store's side of tasks: delivering outputs, stream items and stream ends to their records,
// announcing finished tasks, and the view-notification timers of element dispatch.

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

#include "base/fatal.h"
#include "base/logging.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo {
namespace {

TaskCallback take_task_callback(std::unordered_map<TaskId, TaskCallback>& callbacks,
                                TaskId task_id) {
  auto node = callbacks.extract(task_id);
  if (node.empty()) {
    base::fatal("no callback is registered for the task");
  }
  return std::move(node.mapped());
}

}  // namespace

bool MutableAppContext::relay_task_output(TaskId task_id, AnyBox output) {
  ++pending_flushes;
  TaskCallback record = take_task_callback(task_callbacks, task_id);
  bool stop = true;
  // A view whose window went during its callback is dropped quietly after the flush.
  std::unique_ptr<AnyView> orphan;
  if (auto* on_model = std::get_if<task_callback::OnModelFromFuture>(&record)) {
    if (auto model = models.extract(on_model->model_id); !model.empty()) {
      on_model->callback(model.mapped()->as_any_mut(), std::move(output), *this,
                         on_model->model_id);
      models.insert_or_assign(on_model->model_id, std::move(model.mapped()));
    }
    task_done(task_id);
  } else if (auto* on_view = std::get_if<task_callback::OnViewFromFuture>(&record)) {
    if (auto view = take_view(on_view->window_id, on_view->view_id)) {
      on_view->callback(*view, std::move(output), *this, on_view->window_id, on_view->view_id);
      orphan = put_back_view(on_view->window_id, on_view->view_id, std::move(view));
    }
    task_done(task_id);
  } else {
    auto& on_stream = std::get<task_callback::OnViewFromStream>(record);
    if (auto view = take_view(on_stream.window_id, on_stream.view_id)) {
      stop = on_stream.on_item(*view, std::move(output), *this, on_stream.window_id,
                               on_stream.view_id);
      orphan = put_back_view(on_stream.window_id, on_stream.view_id, std::move(view));
    }
    // Kept until the stream ends, also when the view has gone, so the end is still delivered.
    task_callbacks.insert_or_assign(task_id, std::move(record));
  }
  flush_effects();
  return stop;
}

void MutableAppContext::stream_completed(TaskId task_id) {
  ++pending_flushes;
  TaskCallback record = take_task_callback(task_callbacks, task_id);
  std::unique_ptr<AnyView> orphan;
  if (auto* on_stream = std::get_if<task_callback::OnViewFromStream>(&record)) {
    if (auto view = take_view(on_stream->window_id, on_stream->view_id)) {
      on_stream->on_done(*view, *this, on_stream->window_id, on_stream->view_id);
      orphan = put_back_view(on_stream->window_id, on_stream->view_id, std::move(view));
    }
  }
  flush_effects();
  orphan.reset();
  task_done(task_id);
}

void MutableAppContext::task_done(TaskId task_id) {
  foreground->post([sender = task_done_channel.sender, task_id] { (void)sender.send(task_id); });
}

std::pair<TimerId, base::Deadline> TimerRequests::notify_after(EntityId view_id,
                                                               std::chrono::nanoseconds delay,
                                                               base::Deadline now) {
  static std::atomic<TimerId> next_timer_id{0};
  delay = std::max(delay, std::chrono::nanoseconds::zero());
  if (delay > base::Deadline::max() - now) {
    base::fatal("timer deadline overflows the clock");
  }
  TimerId id = next_timer_id.fetch_add(1);
  base::Deadline deadline = now + delay;
  requested.insert_or_assign(id, ViewToNotify{view_id, deadline});
  return {id, deadline};
}

void MutableAppContext::schedule_timers(WindowId window_id, TimerRequests requests) {
  if (weak_self.expired()) {
    base::fatal("weak ref to app should be defined");
  }
  for (auto& [timer_id, target] : requests.requested) {
    auto fire = [weak_store = weak_self, timer_id, window_id, view_id = target.view_id] {
      auto cell = weak_store.lock();
      if (!cell) {
        return;
      }
      auto store = cell->borrow_mut();
      // Absent once cancelled or replaced; a closed window's invalidation is dropped unrendered.
      if (store->timers.extract(timer_id).empty()) {
        return;
      }
      base::logger("vuvodo::core")
          ->info("notifying view observers and updating windows for timer id {}", timer_id);
      store->notify_view_observers(window_id, view_id);
      store->update_windows();
    };
    // Replacing a handle cancels the timer it held.
    timers.insert_or_assign(timer_id, foreground->timers().schedule(target.deadline, fire));
  }
  for (TimerId timer_id : requests.cancelled) {
    timers.erase(timer_id);
  }
}

}  // namespace vuvodo
