#pragma once

// Starting tasks: the store's relays, which poll a wait or a stream on the main thread and hand
// what it gives to the store, and the spawn operations of the view and model contexts, which
// register the callbacks that receive it.

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "base/bounded_channel.h"
#include "base/fatal.h"
#include "base/logging.h"
#include "base/poll_context.h"
#include "ui/core/checked_downcast.h"
#include "ui/core/model_context.h"
#include "ui/core/mutable_app_context.h"
#include "ui/core/ref_cell.h"
#include "ui/core/view_context.h"

namespace vuvodo {
namespace detail {

// The empty output of background work that returns nothing.
struct NoOutput {};

// Takes a typed value out of a relayed box; another type is a broken invariant.
template <typename T>
T take_boxed(AnyBox& box) {
  T* value = box.downcast_mut<T>();
  if (value == nullptr) {
    base::fatal("downcast is type safe");
  }
  return std::move(*value);
}

// Polls its wait on the main thread each time the wait wakes it, until the output is there.
// It is kept alive by whatever will wake it, and holds the store only weakly.
template <typename Wait>
class WaitRelay : public std::enable_shared_from_this<WaitRelay<Wait>> {
 public:
  WaitRelay(Wait wait, std::weak_ptr<RefCell<MutableAppContext>> store, TaskId task_id)
      : wait_(std::move(wait)), store_(std::move(store)), task_id_(task_id) {}

  void run() {
    if (!wait_) {
      return;  // woken again after it finished
    }
    auto cell = store_.lock();
    if (!cell) {
      wait_.reset();
      return;
    }
    std::shared_ptr<Foreground> foreground = cell->borrow()->foreground;
    base::PollContext cx(foreground->waker([self = this->shared_from_this()] { self->run(); }),
                         foreground->timers());
    std::optional<base::WaitOutput<Wait>> output = wait_->poll(cx);
    if (!output) {
      return;
    }
    wait_.reset();
    cell->borrow_mut()->relay_task_output(task_id_, AnyBox::make(std::move(*output)));
  }

 private:
  std::optional<Wait> wait_;
  std::weak_ptr<RefCell<MutableAppContext>> store_;
  TaskId task_id_;
};

// Drains its stream on the main thread each time the stream wakes it: every waiting item is
// delivered in the same run, each as its own update, until the stream waits, ends or is stopped.
// Its record owns it, and the stream's wakers reach it only while it lives: once the record has
// gone with its view, it stops.
template <typename Stream>
class StreamRelay : public std::enable_shared_from_this<StreamRelay<Stream>> {
 public:
  StreamRelay(Stream stream, std::weak_ptr<RefCell<MutableAppContext>> store, TaskId task_id)
      : stream_(std::move(stream)), store_(std::move(store)), task_id_(task_id) {}

  void run() {
    if (!stream_) {
      return;
    }
    auto cell = store_.lock();
    if (!cell) {
      stream_.reset();
      return;
    }
    std::shared_ptr<Foreground> foreground = cell->borrow()->foreground;
    auto wake = [weak = this->weak_from_this()] {
      if (auto self = weak.lock()) self->run();
    };
    base::PollContext cx(foreground->waker(std::move(wake)), foreground->timers());
    for (;;) {
      if (!cell->borrow()->task_callbacks.contains(task_id_)) {
        stream_.reset();  // its view went: nobody takes what comes
        return;
      }
      auto item = stream_->poll_next(cx);
      if (!item && item.error() == base::RecvError::kLagged) {
        item = newest_after_lag(cx);
      }
      if (!item && item.error() != base::RecvError::kClosed) {
        return;  // the stream wakes the relay when it has more
      }
      if (item &&
          !cell->borrow_mut()->relay_task_output(task_id_, AnyBox::make(std::move(*item)))) {
        continue;
      }
      stream_.reset();
      // The item's update may have dropped the view, and the record with it.
      if (cell->borrow()->task_callbacks.contains(task_id_)) {
        cell->borrow_mut()->stream_completed(task_id_);
      }
      return;
    }
  }

 private:
  // The stream dropped items this relay had not taken: what is still waiting is stale too, so
  // only the newest goes on. Logged once per relay.
  auto newest_after_lag(base::PollContext& cx) {
    if (!lag_logged_) {
      lag_logged_ = true;
      base::logger("vuvodo::core")->warn("Task {} fell behind its stream; skipping to the newest item",
                                         task_id_);
    }
    auto newest = stream_->poll_next(cx);
    while (newest || newest.error() == base::RecvError::kLagged) {
      auto next = stream_->poll_next(cx);
      if (!next && next.error() != base::RecvError::kLagged) {
        return newest ? std::move(newest) : std::move(next);
      }
      if (next) newest = std::move(next);
    }
    return newest;
  }

  bool lag_logged_ = false;
  std::optional<Stream> stream_;
  std::weak_ptr<RefCell<MutableAppContext>> store_;
  TaskId task_id_;
};

// The main-thread stage of background work: one value from its output channel.
template <typename Output>
class BackgroundOutput {
 public:
  explicit BackgroundOutput(base::Receiver<Output> receiver) : receiver_(std::move(receiver)) {}

  std::optional<Output> poll(base::PollContext& cx) {
    auto received = receiver_.poll_next(cx);
    if (received) {
      return std::move(*received);
    }
    if (received.error() == base::RecvError::kClosed) {
      base::fatal("background task ended without sending its output");
    }
    return std::nullopt;
  }

 private:
  base::Receiver<Output> receiver_;
};

// Starts `work` on the pool and returns the wait for its output.
template <typename Work>
auto start_background(Background& background, Work work) {
  using Result = std::invoke_result_t<Work&>;
  using Output = std::conditional_t<std::is_void_v<Result>, NoOutput, Result>;
  auto [sender, receiver] = base::make_bounded_channel<Output>(1);
  background.spawn([work = std::move(work), sender = std::move(sender)]() mutable {
    auto sent = [&] {
      if constexpr (std::is_void_v<Result>) {
        work();
        return sender.send(NoOutput{});
      } else {
        return sender.send(work());
      }
    }();
    if (!sent) {
      base::logger("vuvodo::core")->error("Error sending background task result to main thread");
    }
  });
  return BackgroundOutput<Output>(std::move(receiver));
}

// Runs `f(T&, ViewContext<T>&)` on a view the store has lent out to a task record.
template <typename T, typename F>
decltype(auto) with_view_context(AnyView& view, MutableAppContext& store, WindowId window_id,
                                 EntityId view_id, F&& f) {
  T& self = checked_downcast<T>(view.as_any_mut());
  ViewContext<T> cx(store, window_id, view_id);
  return f(self, cx);
}

// Calls a callback with the entity, the output (none for work without one) and the context.
template <typename Output, typename Self, typename Callback, typename Cx>
void call_with_output(Callback& callback, Self& self, AnyBox& output, Cx& cx) {
  if constexpr (std::is_same_v<Output, NoOutput>) {
    callback(self, cx);
  } else {
    callback(self, take_boxed<Output>(output), cx);
  }
}

}  // namespace detail

template <typename Wait>
TaskId MutableAppContext::spawn_local(Wait wait) {
  TaskId task_id = next_task_id++;
  if (weak_self.expired()) {
    base::fatal("weak ref to app should be defined");
  }
  auto relay = std::make_shared<detail::WaitRelay<Wait>>(std::move(wait), weak_self, task_id);
  foreground->post([relay] { relay->run(); });
  return task_id;
}

template <typename Stream>
TaskId MutableAppContext::spawn_stream_local(Stream stream,
                                             task_callback::OnViewFromStream record) {
  TaskId task_id = next_task_id++;
  if (weak_self.expired()) {
    base::fatal("weak ref to app should be defined");
  }
  auto relay = std::make_shared<detail::StreamRelay<Stream>>(std::move(stream), weak_self, task_id);
  record.relay = relay;
  task_callbacks.insert_or_assign(task_id, std::move(record));
  foreground->post([relay] { relay->run(); });
  return task_id;
}

template <typename T>
template <typename Wait, typename Callback>
void ViewContext<T>::spawn_local(Wait wait, Callback callback) {
  using Output = base::WaitOutput<Wait>;
  TaskId task_id = store_.spawn_local(std::move(wait));
  store_.task_callbacks.insert_or_assign(
      task_id,
      task_callback::OnViewFromFuture{
          window_id_, view_id_,
          [callback = std::move(callback)](AnyView& view, AnyBox output, MutableAppContext& store,
                                           WindowId window_id, EntityId view_id) mutable {
            detail::with_view_context<T>(
                view, store, window_id, view_id, [&](T& self, ViewContext<T>& cx) {
                  detail::call_with_output<Output>(callback, self, output, cx);
                });
          }});
}

template <typename T>
template <typename Work, typename Callback>
void ViewContext<T>::spawn(Work work, Callback callback) {
  spawn_local(detail::start_background(*store_.background, std::move(work)), std::move(callback));
}

template <typename T>
template <typename Stream, typename OnItem, typename OnDone>
void ViewContext<T>::spawn_stream_local(Stream stream, OnItem on_item, OnDone on_done) {
  using Item = base::StreamItem<Stream>;
  store_.spawn_stream_local(
      std::move(stream),
      task_callback::OnViewFromStream{
          window_id_, view_id_, nullptr,
          [on_item = std::move(on_item)](AnyView& view, AnyBox item, MutableAppContext& store,
                                         WindowId window_id, EntityId view_id) mutable {
            return detail::with_view_context<T>(view, store, window_id, view_id,
                                                [&](T& self, ViewContext<T>& cx) {
                                                  on_item(self, detail::take_boxed<Item>(item), cx);
                                                  return cx.stream_stop_requested();
                                                });
          },
          [on_done = std::move(on_done)](AnyView& view, MutableAppContext& store,
                                         WindowId window_id, EntityId view_id) mutable {
            detail::with_view_context<T>(view, store, window_id, view_id, on_done);
          }});
}

template <typename T>
template <typename Wait, typename Callback>
void ModelContext<T>::spawn_local(Wait wait, Callback callback) {
  using Output = base::WaitOutput<Wait>;
  TaskId task_id = store_.spawn_local(std::move(wait));
  store_.task_callbacks.insert_or_assign(
      task_id, task_callback::OnModelFromFuture{
                   model_id_, [callback = std::move(callback)](AnyMut model, AnyBox output,
                                                               MutableAppContext& store,
                                                               EntityId model_id) mutable {
                     T& self = checked_downcast<T>(model);
                     ModelContext<T> cx(store, model_id);
                     detail::call_with_output<Output>(callback, self, output, cx);
                   }});
}

template <typename T>
template <typename Work, typename Callback>
void ModelContext<T>::spawn(Work work, Callback callback) {
  spawn_local(detail::start_background(*store_.background, std::move(work)), std::move(callback));
}

}  // namespace vuvodo
