#pragma once

// For the tab bar's tests: a view that draws whatever element tree the test gives it, hosted
// by a root that records the workspace actions reaching it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/view/editor_view.h"
#include "app/settings/lifecycle.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/tab_bar.h"
#include "app/workspace/workspace_action.h"

namespace vorn::workspace::testing {

// Draws `draw()` afresh at every render.
struct Drawn {
  using Event = int;
  static std::string_view ui_name() { return "Drawn"; }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const { return draw(); }
  std::function<vuvodo::ElementBox()> draw;
};

using DrawnHost = widget_testing::Host<Drawn, WorkspaceAction>;

inline TabBarProps tabs_named(std::vector<std::string> titles, std::size_t active = 0) {
  TabBarProps props;
  for (auto& title : titles) {
    TabBarTab tab;
    tab.title = std::move(title);
    props.tabs.push_back(std::move(tab));
  }
  props.active_tab_index = active;
  return props;
}

// A window showing a tab bar drawn from `props`, which tests may change between frames.
template <typename Base>
class TabBarFixture : public Base {
 protected:
  void open_bar(vuvodo::Vector2F size = {900, 60}) {
    this->template open_host<Drawn, WorkspaceAction>(
        [&](vuvodo::ViewContext<DrawnHost>& cx) {
          drawn = cx.template add_view<Drawn>([&](vuvodo::ViewContext<Drawn>&) {
            return Drawn{
                [this] { return render_tab_bar(props, update, *this->settings.receiver.read()); }};
          });
          return *drawn;
        },
        size);
    this->platform->run_until_idle();
  }

  // The single-line editor a renamed tab shows.
  void add_rename_editor(std::string text) {
    this->app.update([&](vuvodo::MutableAppContext& store) {
      rename_editor =
          store.add_view<editor::EditorView>(this->window_id, [&](editor::EditorView::Cx& cx) {
            auto buffer = cx.add_model<editor::Buffer>(
                [&](vuvodo::ModelContext<editor::Buffer>&) { return editor::Buffer(0, text); });
            editor::EditorView view = editor::EditorView::for_buffer(
                buffer, std::nullopt, this->settings.receiver, lifecycle.receiver, false, cx);
            view.single_line = true;
            return view;
          });
    });
    props.rename_editor = rename_editor;
  }

  // Draws the next frame from the props as they are now.
  void redraw() {
    this->app.update([&](vuvodo::MutableAppContext& store) {
      drawn->update(store, [](Drawn&, vuvodo::ViewContext<Drawn>& cx) { cx.notify(); });
    });
    this->platform->run_until_idle();
  }

  void move_to(vuvodo::Vector2F at) {
    this->window->dispatch_event(vuvodo::event::MouseMoved{at});
    this->platform->run_until_idle();
  }
  vuvodo::Vector2F centre_of(std::string_view key) {
    auto rect = this->saved_position(key);
    EXPECT_TRUE(rect) << key;
    return rect ? (rect->min + rect->max) * 0.5f : vuvodo::Vector2F{};
  }

  TabBarProps props;
  UpdateStage update = UpdateStage::NoUpdate;
  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  std::optional<vuvodo::ViewHandle<editor::EditorView>> rename_editor;
  std::optional<vuvodo::ViewHandle<Drawn>> drawn;
};

}  // namespace vorn::workspace::testing
