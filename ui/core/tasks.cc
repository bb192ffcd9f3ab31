// The store's side of tasks: delivering outputs, stream items and stream ends to their records,
// and announcing finished tasks.

#include <memory>
#include <utility>

#include "base/fatal.h"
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

}  // namespace vuvodo
