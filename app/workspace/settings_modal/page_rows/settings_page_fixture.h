/*
 * Hosts a single settings page and gives its tests the means to drive it. A test calls `open_page`
 * first; `act` and `read` go through `page`, which is empty until then. The page's handles share
 * the `defaults` recorder with the fixture, so a test can see there what the page wrote.
 */
#pragma once

// For the settings pages' tests: one page in a host window over the global resource handles,
// whose defaults file records the keys written, with its actions, reads and text fields.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/editor/view/editor_view.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "app/workspace/settings_modal/page_rows/settings_page_test_support.h"
#include "ui/core/app.h"
#include "ui/core/handles.h"

namespace vorn::settings_modal {

template <typename Page>
class SettingsPageFixture : public ::testing::Test, public widget_testing::WidgetHarness {
 protected:
  using View = Page;

  // Opens the page `create(GlobalResourceHandles&, View::Cx&)` returns; its owner takes Pick.
  template <typename Create>
  void open_page(Create create) {
    // The handles are filled and given the recorder before the window opens, because `create`
    // receives them while the host is being built.
    handles.emplace(vorn::testing::global_resource_handles(app, settings));
    handles->user_defaults = defaults;
    open_host<View, widget_testing::Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<View, widget_testing::Pick>>& cx) {
          // `View` depends on the template parameter, so the compiler needs `template` here and
          // `typename` before `View::Cx`.
          auto view = cx.template add_typed_action_view<View>(
              [&](typename View::Cx& vcx) { return create(*handles, vcx); });
          page = view;
          return view;
        },
        {900, 900});
    platform->run_until_idle();
  }
  void act(typename View::Action action) {
    app.update([&](vuvodo::MutableAppContext& store) {
      page->update(store,
                   [&](View& view, typename View::Cx& cx) { view.handle_action(action, cx); });
    });
    platform->run_until_idle();
  }
  // Passes the store along with the view, so `f` can also look at other views or at app state.
  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      return f(store.view(*page), store);
    });
  }
  // Unlike `act`, this does not run the platform until idle; a test that relies on queued work has
  // to do that itself.
  void type_into(const vuvodo::ViewHandle<editor::EditorView>& editor, std::string text) {
    app.update([&](vuvodo::MutableAppContext& store) {
      editor.update(store, [&](editor::EditorView& view, editor::EditorView::Cx& ecx) {
        view.set_buffer_text(text, ecx);
      });
    });
  }

  std::shared_ptr<RecordingUserDefaults> defaults = std::make_shared<RecordingUserDefaults>();
  std::optional<GlobalResourceHandles> handles;
  std::optional<vuvodo::ViewHandle<View>> page;
};

}  // namespace vorn::settings_modal
