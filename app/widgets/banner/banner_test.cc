/*
 * Checks the banner's layout, its buttons, the path from a press to the owner and its response to
 * changed settings. The fixture opens a window whose root view owns the banner and records the
 * events it emits. Layout and clicks go through a separate harness, which is given the element
 * that `render` returns. One further test measures banner items on their own, without a window.
 */
#include "app/widgets/banner/banner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/theme/element_fill.h"
#include "app/settings/ui_builder/widget_pictures_test_support.h"
#include "ui/core/action_registry.h"
#include "ui/core/test_fixture.h"
#include "ui/elements/event_test_support.h"
#include "ui/elements/size_constraint.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::banner {
namespace {

using vuvodo::ui_components::testing::all_glyphs;
using vuvodo::ui_components::testing::all_rects;
using vuvodo::ui_components::testing::ComponentHarness;

// The click positions below count back from this width of 600.
constexpr vuvodo::Vector2F kWindow{600, 100};

// The owner of a banner: keeps what the banner emits.
struct Owner {
  using Event = int;
  static std::string_view ui_name() { return "Owner"; }
  // The owner draws nothing, because the tests render the banner directly.
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    return vuvodo::boxed(vuvodo::Empty());
  }
  std::vector<BannerAction> events;
  std::optional<vuvodo::ViewHandle<Banner>> banner;
};

// Each test gets its own window, owner and settings channel. Banners read through the channel's
// receiver, so a test changes their settings through `settings.sender`.
class BannerTest : public vuvodo::testing::StoreTest {
 protected:
  BannerTest() {
    auto added = app.add_window<Owner>(vuvodo::platform::WindowStyle::Normal,
                                       [](vuvodo::ViewContext<Owner>&) { return Owner{}; });
    window = added.platform_window;
    owner = added.root_view;
    window_id = added.window_id;
  }
  // The window opened by the constructor is closed here, while the base fixture still exists.
  ~BannerTest() override { headless(*window).close(); }

  // Made by the owner, which listens to it.
  vuvodo::ViewHandle<Banner> make_banner(bool permanently_dismissible,
                                         std::vector<BannerItem> items) {
    // Creating the view and subscribing to it both need the owner's view context, which is reached
    // through the store's update and then the owner's.
    return app.update([&](vuvodo::MutableAppContext& store) {
      return owner->update(store, [&](Owner& self, vuvodo::ViewContext<Owner>& cx) {
        auto banner = cx.add_typed_action_view<Banner>([&](vuvodo::ViewContext<Banner>& bcx) {
          return permanently_dismissible
                     ? Banner::create_permanently_dismissible(settings.receiver, items, bcx)
                     : Banner::create(settings.receiver, items, bcx);
        });
        // Each action the banner emits is appended to `events`, which `owner_events` later copies
        // out.
        cx.subscribe_to_view(banner,
                             [](Owner& o, vuvodo::ViewHandle<Banner>, const BannerAction& action,
                                vuvodo::ViewContext<Owner>&) { o.events.push_back(action); });
        self.banner = banner;
        return banner;
      });
    });
  }

  // Builds a new element from the settings as they are now, so a test can change them after making
  // the banner and see the result.
  vuvodo::ElementBox render(const vuvodo::ViewHandle<Banner>& banner) {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return banner.as_ref(store).render(store); });
  }

  std::vector<BannerAction> owner_events() {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return owner->as_ref(store).events; });
  }

  watch::Channel<settings::Settings> settings = watch::channel(settings::Settings::create(
      {vuvodo::fonts::FamilyId{0}, ComponentHarness::family("Roboto"), vuvodo::fonts::FamilyId{2}},
      {}));
  std::shared_ptr<vuvodo::platform::Window> window;
  std::optional<vuvodo::ViewHandle<Owner>> owner;
  vuvodo::WindowId window_id;
};

// What a click at `at` raised, as the actions' debug texts.
std::vector<std::string> click(ComponentHarness& harness, vuvodo::Vector2F at) {
  // Press and release land on the same point to make a click; only what the release raises is
  // collected.
  harness.send(vuvodo::event::LeftMouseDown{at, false, false, 1});
  auto result = harness.send(vuvodo::event::LeftMouseUp{at, false, false});
  std::vector<std::string> texts;
  for (const auto& dispatched : result.dispatched_actions) {
    // Dispatched actions of other kinds are left out of the result.
    if (const auto* typed = std::get_if<vuvodo::TypedAction>(&dispatched.action)) {
      texts.push_back(typed->action->debug_text());
    }
  }
  return texts;
}

TEST_F(BannerTest, TheStripIsThreeFontSizesTallOnTheOverlaySurface) {
  auto banner =
      make_banner(false, {BannerItem::text("Seems like your shell is taking a while to start..."),
                          BannerItem::link("More info", "https://docs.invalid/help/known-issues")});
  ComponentHarness harness;
  auto scene = harness.frame(render(banner), kWindow);
  const auto rects = all_rects(*scene);
  ASSERT_FALSE(rects.empty());
  // The default large font size of 14 gives a height of 3 * 14 = 42, and the strip fills the
  // window's width of 600 although its items are narrower. The background is the first rectangle
  // drawn.
  EXPECT_EQ(rects[0].bounds, (vuvodo::RectF{{0, 0}, {600, 42}}));
  const auto snapshot = settings.receiver.read();
  const settings::Settings& current = *snapshot;
  EXPECT_EQ(rects[0].background, theme::to_element_fill(current.ui_builder.overlay_background()));
  // Left padding 18 - 14 plus the item spacing of 14.
  const auto glyphs = all_glyphs(*scene);
  ASSERT_FALSE(glyphs.empty());
  EXPECT_NEAR(glyphs.front().position.x, 18.0f, 1.0f);
}

TEST_F(BannerTest, LeftPaddingShrinksWithTheFontButNeverBelowZero) {
  // Size 18 is the turning point: 18 - 14 leaves 4, 18 - 18 leaves 0, and 18 - 20 would be -2 but
  // is held at 0.
  EXPECT_EQ(banner_left_padding(14), 4.0f);
  EXPECT_EQ(banner_left_padding(18), 0.0f);
  EXPECT_EQ(banner_left_padding(20), 0.0f);

  settings.sender.update([](settings::Settings& next) { next.ui_large_font_size = 20; });
  auto banner = make_banner(false, {BannerItem::text("Big")});
  ComponentHarness harness;
  auto scene = harness.frame(render(banner), kWindow);
  const auto rects = all_rects(*scene);
  ASSERT_FALSE(rects.empty());
  // The new size gives 3 * 20 = 60.
  EXPECT_EQ(rects[0].bounds.size().y, 60.0f);
  const auto glyphs = all_glyphs(*scene);
  ASSERT_FALSE(glyphs.empty());
  // With no padding left, only the item's margin of 20 stands before the text; one point is
  // allowed for the glyph's own position.
  EXPECT_GE(glyphs.front().position.x, 20.0f - 1.0f);
}

TEST_F(BannerTest, ButtonsDispatchTheirDismissalAndTheBannerHandsItOnUnchanged) {
  auto banner =
      make_banner(true, {BannerItem::text("Vorn doesn't currently support your default shell, "
                                          "falling back to zsh.")});
  ComponentHarness harness;
  // The banner has to be laid out before a click can hit its buttons.
  harness.frame(render(banner), kWindow);
  // The close button's 20 points end 18 before the right edge; the text button 18 before it.
  EXPECT_EQ(click(harness, {600 - 18 - 10, 21}), std::vector<std::string>{"Dismiss(Temporary)"});
  // The text button ends at 600 - 18 - 20 - 18 = 544, so x = 539 is just inside it. The height 21
  // is the middle of the 42-point strip.
  EXPECT_EQ(click(harness, {600 - 18 - 20 - 18 - 5, 21}),
            std::vector<std::string>{"Dismiss(Permanent)"});

  // The harness only reports what a click dispatches, so the second half of the path is tested by
  // sending the action to the banner's view through the store.
  const BannerAction permanent{BannerAction::Dismiss{DismissalKind::Permanent}};
  app.update([&](vuvodo::MutableAppContext& store) {
    store.dispatch_typed_action_for_view(window_id, banner.id(),
                                         vuvodo::ActionHolder<BannerAction>(permanent));
  });
  // Pending work is run before the owner's events are read.
  platform->run_until_idle();
  // Exactly one event is expected, which also shows that the harness clicks above did not reach
  // the owner.
  EXPECT_EQ(owner_events(), std::vector<BannerAction>{permanent});
}

TEST_F(BannerTest, AnOrdinaryBannerHasOnlyTheCloseButton) {
  auto banner =
      make_banner(false, {BannerItem::text("Seems like your completions are not working...")});
  ComponentHarness harness;
  harness.frame(render(banner), kWindow);
  // This is the point that hits the text button in a permanently dismissible banner; here it must
  // raise nothing.
  EXPECT_TRUE(click(harness, {600 - 18 - 20 - 18 - 5, 21}).empty());
  EXPECT_EQ(click(harness, {600 - 18 - 10, 21}), std::vector<std::string>{"Dismiss(Temporary)"});
}

TEST_F(BannerTest, AThemeChangeShowsAtTheNextRender) {
  auto banner = make_banner(false, {BannerItem::text("x")});
  // The theme changes after the banner is made, so the test would fail if the banner kept the
  // colours it was created with.
  settings.sender.update(
      [](settings::Settings& next) { next.toggle_theme(theme::ThemeKind::Light); });
  ComponentHarness harness;
  auto scene = harness.frame(render(banner), kWindow);
  // Read after the change, so the expected colour comes from the light theme.
  const auto snapshot = settings.receiver.read();
  const settings::Settings& light = *snapshot;
  EXPECT_EQ(all_rects(*scene)[0].background,
            theme::to_element_fill(light.ui_builder.overlay_background()));
}

using BannerItemLayoutTest = testing::WidgetPicturesTest;

TEST_F(BannerItemLayoutTest, AnUnderlinedLinkIsNoTallerThanPlainText) {
  settings::Settings current = settings::Settings::create(
      {vuvodo::fonts::FamilyId{0}, family("Roboto"), vuvodo::fonts::FamilyId{2}}, {});
  vuvodo::Scene scene(1, vuvodo::fonts::ThinStrokes::Never);
  scene.start_layer(std::nullopt);
  // With no upper bound on either side, each item takes its natural size and the heights can be
  // compared.
  const vuvodo::SizeConstraint free{{0, 0}, {vuvodo::kUnbounded, vuvodo::kUnbounded}};
  auto text = BannerItem::text("More info").render(current);
  auto link = BannerItem::link("More info", "https://docs.invalid/x").render(current);
  const vuvodo::Vector2F text_size = place(*text, scene, {0, 0}, free);
  const vuvodo::Vector2F link_size = place(*link, scene, {0, 0}, free);
  EXPECT_FLOAT_EQ(link_size.y, text_size.y);
  // Starts false, so the test also fails when no underline is drawn at all.
  bool two_point_underline = false;
  for (const auto& rect : all_rects(scene)) {
    // A border at the bottom but not at the top, 2 wide, picks out the link's underline.
    if (rect.border.bottom && !rect.border.top && rect.border.width == 2.0f) {
      // The drawn box is 2 taller than the text while the link reports the same height as the
      // text, so the underline hangs below the line.
      two_point_underline = rect.bounds.size().y == text_size.y + 2;
    }
  }
  EXPECT_TRUE(two_point_underline);
}

}  // namespace
}  // namespace vorn::banner
