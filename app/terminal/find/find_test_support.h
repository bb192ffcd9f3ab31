#pragma once

// A find bar in a headless window of the widget harness, with real fonts, for the bar's view and
// rendering tests. The host logs every event the bar emits.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/services/server/server_api.h"
#include "app/settings/lifecycle.h"
#include "app/terminal/find/find.h"
#include "app/widgets/testing/widget_fixture.h"
#include "ui/core/action_registry.h"

namespace vorn::terminal::find::testing {

using widget_testing::Pick;

template <typename Base>
class FindFixture : public Base {
 protected:
  // A 520 x 90 window whose host shows the bar.
  void open_bar(vuvodo::Vector2F size = {520, 90}) {
    this->template open_host<Find, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<Find, Pick>>& cx) {
          auto find = cx.template add_typed_action_view<Find>([&](Find::Cx& find_cx) {
            return Find::create(this->settings.receiver, server_api, lifecycle.receiver, find_cx);
          });
          bar.emplace(find);
          return find;
        },
        size);
    this->platform->run_until_idle();
  }

  // `f(Find&, Find::Cx&)` as one update of the bar.
  template <typename F>
  decltype(auto) update(F&& f) {
    return this->app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      return bar->update(store, std::forward<F>(f));
    });
  }
  template <typename F>
  decltype(auto) read(F&& f) {
    return this->app.update(
        [&](vuvodo::MutableAppContext& store) -> decltype(auto) { return f(store.view(*bar)); });
  }
  void set_matches(std::size_t count, std::optional<std::size_t> focused) {
    update([&](Find& find, Find::Cx& cx) {
      find.match_count = count;
      find.focused_match_index = focused;
      cx.notify();
    });
    this->platform->run_until_idle();
  }
  void act(FindAction action) {
    update([&](Find& find, Find::Cx& cx) { find.handle_action(action, cx); });
    this->platform->run_until_idle();
  }
  // Types `text` into the query field as the user would.
  void type(std::string_view text) {
    update([&](Find& find, Find::Cx& cx) {
      cx.update_view(find.editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
        view.user_insert(text, editor_cx);
      });
    });
    this->platform->run_until_idle();
  }
  void focus_bar() {
    this->focus(*bar);
    this->platform->run_until_idle();
  }
  void send_key(std::string_view keystroke) {
    this->press(keystroke);
    this->platform->run_until_idle();
  }
  std::optional<std::size_t> focused_index() {
    return read([](const Find& find) { return find.focused_match_index; });
  }
  const vuvodo::AccessibilityContent& last_announcement() {
    return this->platform->accessibility_contents().back();
  }

  std::shared_ptr<const server::ServerApi> server_api = std::make_shared<server::ServerApi>();
  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  std::optional<vuvodo::ViewHandle<Find>> bar;
};

}  // namespace vorn::terminal::find::testing
