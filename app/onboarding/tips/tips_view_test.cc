/*
 * Drives the tips view inside a host view that owns it and checks its rows, the actions they run
 * and the events it sends. Actions are registered first, then the view is opened, then clicks and
 * keys are handed to its handle_action; the results are read from the log, where the host's
 * subscription adds "dismiss" or "close" and a run action shows up as a line such as "owner
 * Pick(palette)". Call open_tips before act, target or tip_items, because they dereference handles
 * that it fills, and register actions before it, because the rows show the keys bound when the
 * view was made.
 */
#include "app/onboarding/tips/tips_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/onboarding/tips/tip_shortcut.h"
#include "app/widgets/testing/widget_fixture.h"
#include "ui/keymap/registered_action.h"

namespace vorn::tips {
namespace {

using widget_testing::Host;
using widget_testing::Pick;
using TipsHost = Host<TipsView, Pick>;

class TipsViewTest : public widget_testing::WidgetTest {
 protected:
  // With empty `keys` the action is registered but has no binding, so its row can run it yet shows
  // no key.
  void register_action(std::string_view name, std::string pick, std::string_view keys) {
    auto action = vuvodo::RegisteredAction::make(name, "Tip action", Pick{std::move(pick)});
    if (!keys.empty()) action = std::move(action).with_key_binding(keys);
    app.register_actions({std::move(action)});
  }

  void open_tips() {
    // The model comes first because the view's create takes a handle to it.
    model = app.update([](vuvodo::MutableAppContext& store) {
      return store.add_model<TipsCompleted>([](auto&) { return TipsCompleted{}; });
    });
    host = open_host<TipsView, Pick>([&](vuvodo::ViewContext<TipsHost>& cx) {
      auto view = cx.add_typed_action_view<TipsView>([&](TipsView::Cx& tips_cx) {
        return TipsView::create(*model, settings.receiver, tips_cx);
      });
      // Kept so that the helpers can reach the view directly, without going through the host.
      tips = view;
      cx.subscribe_to_view(
          view, [log = log](TipsHost&, const auto&, const TipsView::Event& event, auto&) {
            // Anything that is not Dismiss is logged as "close", so a further event kind would
            // read as "close" too.
            log->push_back(std::holds_alternative<TipsView::Dismiss>(event) ? "dismiss" : "close");
          });
      return view;
    });
  }

  // Hands the action straight to the view; no mouse or key event passes through the window.
  void act(TipsAction action) {
    app.update([&](vuvodo::MutableAppContext& store) {
      store.update_view(*tips,
                        [&](TipsView& view, TipsView::Cx& cx) { view.handle_action(action, cx); });
    });
  }
  // An empty `view` still sets a target, one that names the window but no view in it.
  void target(std::optional<vuvodo::EntityId> view) {
    app.update([&](vuvodo::MutableAppContext& store) {
      store.update_view(*tips, [&](TipsView& tips_view, TipsView::Cx&) {
        tips_view.set_action_target({window_id, view});
      });
    });
  }
  std::vector<TipItem> tip_items() {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(*tips).tip_items(); });
  }

  // All three stay empty until open_tips runs.
  std::optional<vuvodo::ModelHandle<TipsCompleted>> model;
  std::optional<vuvodo::ViewHandle<TipsHost>> host;
  std::optional<vuvodo::ViewHandle<TipsView>> tips;
};

TEST_F(TipsViewTest, RowsShowTheKeyBoundWhenTheViewWasMadeTheLastRegistrationWinning) {
  const features::testing::ScopedFlag ai_search(features::FeatureFlag::OpenAI, true);
  // Same name, two keys: the row is expected to show ctrl-shift-p, the second one.
  register_action("workspace:toggle_command_palette", "old palette", "ctrl-shift-o");
  register_action("workspace:toggle_command_palette", "palette", "ctrl-shift-p");
  register_action("pane_group:add_right", "split", "");
  open_tips();
  const std::vector<TipItem> items = tip_items();
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].title, "Workflows");
  EXPECT_TRUE(items[0].keystrokes.empty());  // no such action registered
  EXPECT_EQ(items[1].title, "Command Palette");
  EXPECT_EQ(items[1].keystrokes, std::vector{*vuvodo::Keystroke::parse("ctrl-shift-p")});
  EXPECT_EQ(items[2].title, "Split Pane");
  EXPECT_TRUE(items[2].keystrokes.empty());  // registered without a key
  // With the flag on, the AI row takes index 4 and moves the theme picker to 5; with it off, the
  // theme picker is at 4.
  EXPECT_EQ(items[4].tip, Tip::action(TipAction::AICommandSearch));
  EXPECT_EQ(items[5].tip, Tip::action(TipAction::ThemePicker));
}

// Without its service there is no AI command search to run: its row is left out.
TEST_F(TipsViewTest, WithoutTheAICommandSearchItsRowIsLeftOut) {
  const features::testing::ScopedFlag ai_search(features::FeatureFlag::OpenAI, false);
  open_tips();
  std::vector<Tip> rows;
  for (const TipItem& item : tip_items()) rows.push_back(item.tip);
  EXPECT_EQ(rows, (std::vector<Tip>{
                      Tip::action(TipAction::Workflows), Tip::action(TipAction::CommandPalette),
                      Tip::action(TipAction::SplitPane), Tip::action(TipAction::HistorySearch),
                      Tip::action(TipAction::ThemePicker)}));
}

TEST_F(TipsViewTest, RowsAndKeysRunTheirActionInTheTargetViewAndNowhereElse) {
  register_action("workspace:toggle_command_palette", "palette", "ctrl-shift-p");
  register_action("pane_group:add_right", "split", "ctrl-shift-d");
  open_tips();
  const vuvodo::EntityId host_id = host->id();

  EXPECT_TRUE(logged([&] { act(tips_action::Click{1}); }).empty()) << "no target yet";
  target(std::nullopt);
  EXPECT_TRUE(logged([&] { act(tips_action::Click{1}); }).empty()) << "a target without a view";
  // An id far above the host's own, so that it matches no view in the app.
  target(vuvodo::EntityId{host_id.value + 100000});
  EXPECT_TRUE(logged([&] { act(tips_action::Click{1}); }).empty()) << "a view that is gone";

  // From here the host is the target, so the same click on row 1 that did nothing above now runs
  // the palette action.
  target(host_id);
  EXPECT_EQ(logged([&] { act(tips_action::Click{1}); }),
            (std::vector<std::string>{"owner Pick(palette)"}));
  EXPECT_EQ(logged([&] { act(tips_action::Click{2}); }),
            (std::vector<std::string>{"owner Pick(split)"}));
  EXPECT_TRUE(logged([&] { act(tips_action::Click{0}); }).empty()) << "unregistered action";
  // Index 17 is past the end of the list, which has six rows at most.
  EXPECT_TRUE(logged([&] { act(tips_action::Click{17}); }).empty()) << "no such row";
  // The key is looked up among the rows' bindings: ctrl-shift-d belongs to the split action, so it
  // has the same effect as clicking row 2.
  EXPECT_EQ(logged([&] { act(tips_action::KeyDown{*vuvodo::Keystroke::parse("ctrl-shift-d")}); }),
            (std::vector<std::string>{"owner Pick(split)"}));
  EXPECT_TRUE(logged([&] {
                act(tips_action::KeyDown{*vuvodo::Keystroke::parse("ctrl-shift-z")});
              }).empty());
  // A click marks nothing by itself: the feature marks its tip when it runs.
  EXPECT_TRUE(app.update([&](vuvodo::MutableAppContext& store) {
    return store.model(*model).features_used().empty();
  }));
}

// No target is set here: these two go to the owner as events and need no view to run in.
TEST_F(TipsViewTest, CloseAndSkipReachTheOwnerAsTheirEvents) {
  open_tips();
  EXPECT_EQ(logged([&] { act(tips_action::Close{}); }), (std::vector<std::string>{"close"}));
  EXPECT_EQ(logged([&] { act(tips_action::DismissTips{}); }),
            (std::vector<std::string>{"dismiss"}));
}

}  // namespace
}  // namespace vorn::tips
