// The reward card: its message for each way the theme was earned, and that enter does what its
// button does.

#include "app/workspace/reward_view.h"

#include <gtest/gtest.h>

#include "app/widgets/testing/widget_fixture.h"

namespace vorn::workspace {
namespace {

using RewardHost = widget_testing::Host<RewardView, RewardAction>;

class RewardViewTest : public widget_testing::WidgetTest {
 protected:
  // Registers the enter binding before the window opens, then records each event of the card as
  // one "try it out" line.
  void open() {
    init_reward_view(app);
    host = open_host<RewardView, RewardAction>(
        [&](vuvodo::ViewContext<RewardHost>& cx) {
          auto made = cx.add_typed_action_view<RewardView>(
              [&](RewardView::Cx& vcx) { return RewardView::create(settings.receiver, vcx); });
          // The callback holds its own copy of the log pointer, so it does not depend on the
          // fixture's member.
          cx.subscribe_to_view(made, [log = log](RewardHost&, const auto&, const RewardView::Event&,
                                                 vuvodo::ViewContext<RewardHost>&) {
            log->push_back("try it out");
          });
          return made;
        },
        {316, 389});
    // The host made the card, so its handle is read back from the host once the window exists.
    view = *app.update([&](vuvodo::MutableAppContext& s) { return s.view(*host).widget; });
    platform->run_until_idle();
  }

  std::optional<vuvodo::ViewHandle<RewardHost>> host;
  std::optional<vuvodo::ViewHandle<RewardView>> view;
};

TEST_F(RewardViewTest, TheMessageNamesHowTheThemeWasEarned) {
  open();
  // Asks the view again at each call, so the second check sees the changed flag.
  auto message = [&] {
    return app.update([&](vuvodo::MutableAppContext& s) { return s.view(*view).message(); });
  };
  EXPECT_EQ(message(), "You earned an exclusive Vorn theme for referring someone to Vorn.");
  app.update([&](vuvodo::MutableAppContext& s) {
    s.update_view(*view, [](RewardView& v, RewardView::Cx&) { v.earned_by_being_referred = true; });
  });
  EXPECT_EQ(message(), "You earned an exclusive Vorn theme for being referred to Vorn.");
}

TEST_F(RewardViewTest, EnterDoesWhatTheButtonDoes) {
  open();
  // Each logged call is expected to give a single line, so the enter press below is counted apart
  // from this click.
  EXPECT_EQ(logged([&] {
              click_saved("reward_view:try_it_out");
              platform->run_until_idle();
            }),
            std::vector<std::string>{"try it out"});
  // The key press is routed by focus, so the card has to be focused for its binding to match.
  focus(*view);
  EXPECT_EQ(logged([&] {
              press("enter");
              platform->run_until_idle();
            }),
            std::vector<std::string>{"try it out"});
}

}  // namespace
}  // namespace vorn::workspace
