#pragma once

#include <string_view>

#include "ui/core/handles.h"
#include "ui/core/mutable_app_context.h"

namespace vorn::notebook {

// Where the notebook's code blocks run: a session's command input, which takes the command
// through its ordinary execution path and checks, exactly as if it had been typed and entered.
class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  // Nothing happens when the target has gone.
  virtual void try_execute_command(std::string_view command, vuvodo::MutableAppContext& store) = 0;
};

// A view reached weakly whose `try_execute_command(text, ViewContext<V>&)` runs commands.
template <typename V>
class ViewCommandTarget final : public CommandTarget {
 public:
  explicit ViewCommandTarget(vuvodo::WeakViewHandle<V> view) : view_(view) {}

  void try_execute_command(std::string_view command, vuvodo::MutableAppContext& store) override {
    const std::optional<vuvodo::ViewHandle<V>> view = view_.upgrade(store);
    if (!view) return;
    view->update(store, [&](V& target, vuvodo::ViewContext<V>& cx) {
      target.try_execute_command(command, cx);
    });
  }

 private:
  vuvodo::WeakViewHandle<V> view_;
};

}  // namespace vorn::notebook
