/*
 * Draws the checklist in a test window and compares the frame with a stored image, once for each
 * golden theme. `open_tips` does the setup in a fixed order: theme, registered action, model with
 * the given tips marked, window, then a second frame that can place the panel. Each test then only
 * names the tips to mark and the image to expect.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/onboarding/tips/tips_view.h"
#include "app/widgets/testing/golden_fixture.h"
#include "ui/core/action_registry.h"
#include "ui/core/entity_access.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/save_position.h"
#include "ui/elements/stack.h"

namespace vorn::tips {
namespace {

// A window with a stand-in for the tab bar's pill at its top right and the checklist under it.
struct TipsGoldenRoot {
  using Event = int;
  static std::string_view ui_name() { return "TipsGoldenRoot"; }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    vuvodo::Stack stack;
    // The box is saved under the name the checklist anchors to; without it the panel would have no
    // position to hang from.
    stack.add_child(vuvodo::boxed(
        vuvodo::Container(
            vuvodo::Align(
                vuvodo::SavePosition(vuvodo::ConstrainedBox(
                                         vuvodo::SizeConstraint::strict({120, 24}),
                                         vuvodo::Container(vuvodo::Empty()).with_background(pill)),
                                     std::string(kWelcomeTipsPillPosition)),
                {1, -1}))
            .with_padding(vuvodo::Insets::uniform(10))
            .with_background(background)));
    // Added after the background and the pill, so the panel is drawn over them.
    if (tips) stack.add_child(tips->child_view());
    return vuvodo::boxed(std::move(stack));
  }
  std::optional<vuvodo::ViewHandle<TipsView>> tips;
  vuvodo::Fill pill;
  vuvodo::Fill background;
};

class TipsViewGoldenTest : public widget_testing::WidgetGoldenTest {
 protected:
  void open_tips(const std::vector<TipAction>& used) {
    // Comes before the settings are read below for the root's accent and background fills.
    use_theme();
    // Registered before the view exists, because `TipsView::create` looks up the rows' keys once;
    // a binding added later would not appear in the frame.
    app.register_actions({vuvodo::RegisteredAction::make("workspace:toggle_command_palette",
                                                         "Palette", widget_testing::Pick{"palette"})
                              .with_key_binding("ctrl-shift-p")});
    const theme::VornTheme theme = settings.receiver.read()->ui_builder.theme;
    auto model = app.update([&](vuvodo::MutableAppContext& store) {
      return store.add_model<TipsCompleted>([&](auto&) {
        // With no stored text and a null store the model starts empty and its marks stay in
        // memory.
        TipsCompleted tips = TipsCompleted::from_stored(std::nullopt, false, false, nullptr);
        for (TipAction action : used) {
          tips.mark_feature_used_and_write_to_user_defaults(Tip::action(action));
        }
        return tips;
      });
    });
    open_host<TipsGoldenRoot, widget_testing::Pick>(
        [&](auto& cx) {
          // The checklist is made before the root, which holds its handle and draws it as a child.
          auto tips = cx.template add_typed_action_view<TipsView>([&](TipsView::Cx& tips_cx) {
            return TipsView::create(model, settings.receiver, tips_cx);
          });
          root = cx.template add_view<TipsGoldenRoot>([&](auto&) {
            return TipsGoldenRoot{tips, theme::to_element_fill(theme.accent),
                                  theme::to_element_fill(theme.background)};
          });
          return *root;
        },
        {290, 560});
    // The panel hangs from the pill's position, which the first frame saves.
    platform->run_until_idle();
    // Notifying the root asks for another frame, this time with the pill's position known.
    app.update([&](vuvodo::MutableAppContext& store) {
      store.update_view(*root, [](TipsGoldenRoot&, auto& cx) { cx.notify(); });
    });
    platform->run_until_idle();
  }

  // Empty until the callback in `open_tips` fills it, so that method must run before it is
  // dereferenced.
  std::optional<vuvodo::ViewHandle<TipsGoldenRoot>> root;
};

TEST_P(TipsViewGoldenTest, TwoTipsDone) {
  // Two done rows among undone ones put both looks in one frame, and the unfinished checklist
  // keeps the overlay away.
  open_tips({TipAction::CommandPalette, TipAction::SplitPane});
  expect_frame("onboarding/tips", "tips_two_done");
}

TEST_P(TipsViewGoldenTest, AllRowsDoneShowTheOverlay) {
  // Taken from the checklist itself, so the test marks every row whether the build has five or
  // six; one row short and no overlay would appear.
  std::vector<TipAction> all(welcome_checklist_actions().begin(),
                             welcome_checklist_actions().end());
  open_tips(all);
  expect_frame("onboarding/tips", "tips_all_done");
}

INSTANTIATE_TEST_SUITE_P(Themes, TipsViewGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::tips
