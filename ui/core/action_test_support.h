#pragma once

// Shared by the action tests: a window whose chain is root -> pane -> editor, three view types
// that record what reaches them, and the actions they take.

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/core/action_registry.h"
#include "ui/core/test_fixture.h"
#include "ui/elements/empty.h"
#include "ui/keymap/trigger_test_support.h"

namespace vuvodo::testing {

enum class EditAction { Copy, Paste, Close };
// An action type no view takes.
enum class UnhandledAction { Nothing };

}  // namespace vuvodo::testing

template <>
struct fmt::formatter<vuvodo::testing::EditAction> : fmt::formatter<std::string_view> {
  auto format(vuvodo::testing::EditAction action, format_context& ctx) const {
    using vuvodo::testing::EditAction;
    std::string_view text = action == EditAction::Copy    ? "Copy"
                            : action == EditAction::Paste ? "Paste"
                                                          : "Close";
    return fmt::formatter<std::string_view>::format(text, ctx);
  }
};

template <>
struct fmt::formatter<vuvodo::testing::UnhandledAction> : fmt::formatter<std::string_view> {
  auto format(vuvodo::testing::UnhandledAction, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format("Nothing", ctx);
  }
};

namespace vuvodo::testing {

// A view of the chain; `Name` is its type's ui name and keymap context. It records each typed
// action as "<ui name> <action>".
template <typename Name>
struct ChainView {
  using Event = int;
  using Action = EditAction;
  static std::string_view ui_name() { return Name::kText; }
  ElementBox render(const AppContext&) const { return std::make_unique<Empty>(); }
  void handle_action(const EditAction& action, ViewContext<ChainView>&) {
    log->push_back(fmt::format("{} {}", ui_name(), action));
  }
  Log log;
};

struct RootName {
  static constexpr std::string_view kText = "Root";
};
struct PaneName {
  static constexpr std::string_view kText = "Pane";
};
struct EditorName {
  static constexpr std::string_view kText = "Editor";
};
using Root = ChainView<RootName>;
using Pane = ChainView<PaneName>;
using Editor = ChainView<EditorName>;

class ActionStoreTest : public StoreTest {
 protected:
  void SetUp() override {
    auto added = app.add_window<Root>(platform::WindowStyle::Normal,
                                      [&](ViewContext<Root>&) { return Root{log}; });
    window_id = added.window_id;
    platform_window = added.platform_window;
    root = added.root_view;
    app.update([&](MutableAppContext& store) {
      pane = store.add_view<Pane>(window_id, [&](ViewContext<Pane>&) { return Pane{log}; });
      editor = store.add_view<Editor>(window_id, [&](ViewContext<Editor>&) { return Editor{log}; });
    });
    chain = {root->id(), pane->id(), editor->id()};
  }
  void TearDown() override {
    if (platform_window) {
      headless(*platform_window).close();
    }
  }

  // Lets these view types take typed actions, as creating them through
  // add_typed_action_view does.
  template <typename... Views>
  void take_typed_actions() {
    app.update([](MutableAppContext& store) { (store.add_typed_action<Views>(), ...); });
  }

  WindowId window_id{0};
  std::shared_ptr<platform::Window> platform_window;
  std::optional<ViewHandle<Root>> root;
  std::optional<ViewHandle<Pane>> pane;
  std::optional<ViewHandle<Editor>> editor;
  // Root first, editor last.
  std::vector<EntityId> chain;
};

}  // namespace vuvodo::testing
