/*
 * Draws the resource center panel under each golden theme and checks it against a named golden
 * frame, once with no tips used and once with three. A case first calls open_center, which applies
 * the theme, builds the tips model, hosts the panel and lets pending work finish, and then calls
 * expect_frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/onboarding/resource_center/resource_center_view.h"
#include "app/widgets/testing/golden_fixture.h"
#include "ui/core/action_registry.h"

namespace vorn::resource_center {
namespace {

using tips::Tip;
using tips::TipHint;

class ResourceCenterGoldenTest : public widget_testing::WidgetGoldenTest {
 protected:
  void open_center(const std::vector<Tip>& used) {
    use_theme();
    auto model = app.update([&](vuvodo::MutableAppContext& store) {
      return store.add_model<tips::TipsCompleted>([&](auto&) {
        auto tips = tips::TipsCompleted::from_stored(std::nullopt, false, false, nullptr);
        // Tips are ticked before the model enters the store, so the panel's first render already
        // shows them.
        for (const Tip& tip : used) tips.mark_feature_used_and_write_to_user_defaults(tip);
        return tips;
      });
    });
    open_host<ResourceCenterView, widget_testing::Pick>(
        [&](auto& cx) {
          return cx.template add_typed_action_view<ResourceCenterView>(
              [&](ResourceCenterView::Cx& rcx) {
                return ResourceCenterView::create(settings.receiver, server_api, model, rcx);
              });
        },
        {280, 640});
    // Without this the frame could be taken while work queued by opening the panel is still
    // waiting.
    platform->run_until_idle();
  }

  std::shared_ptr<server::ServerApi> server_api = std::make_shared<server::ServerApi>();
};

TEST_P(ResourceCenterGoldenTest, GettingStartedFromTheStart) {
  open_center({});
  expect_frame("onboarding/resource_center", "resource_center_fresh");
}

TEST_P(ResourceCenterGoldenTest, ThreeTipsTicked) {
  // Ticks items 1, 2 and 4 of the five in Getting Started, so the frame mixes ticked and unticked
  // rows.
  open_center({Tip::hint(TipHint::CreateBlock), Tip::hint(TipHint::BlockSelect),
               Tip::action(tips::TipAction::CommandPalette)});
  expect_frame("onboarding/resource_center", "resource_center_three_done");
}

INSTANTIATE_TEST_SUITE_P(Themes, ResourceCenterGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::resource_center
