/*
 * Checks the picture of a loaded changelog on the Preview channel, once for every theme in the
 * golden list. The fetch given to the view yields nothing; the test hands a fixed changelog
 * straight to `handle_changelog_check`, so the text in the frame needs no server.
 */
#include <gtest/gtest.h>

#include "app/widgets/testing/golden_fixture.h"
#include "app/workspace/changelog_view.h"

namespace vorn::workspace {
namespace {

using widget_testing::Pick;
using ChangelogHost = widget_testing::Host<ChangelogView, Pick>;

class ChangelogViewGoldenTest : public widget_testing::WidgetGoldenTest {};

TEST_P(ChangelogViewGoldenTest, SectionsUnderTheReleaseHeader) {
  use_theme();
  watch::Channel<settings::Lifecycle> lifecycle =
      watch::channel(settings::Lifecycle{std::nullopt, false});
  std::optional<vuvodo::ViewHandle<ChangelogView>> view;
  // `view` is filled while the host is being built, so it may be dereferenced only after this
  // call.
  open_host<ChangelogView, Pick>(
      [&](vuvodo::ViewContext<ChangelogHost>& cx) {
        view = cx.add_typed_action_view<ChangelogView>([&](ChangelogView::Cx& vcx) {
          return ChangelogView::create(
              settings.receiver, lifecycle.receiver,
              [] { return base::Result<std::optional<autoupdate::Changelog>>(std::nullopt); },
              channel::Channel::Preview, "v0.2022.09.07.14.56.preview_00", vcx);
        });
        return *view;
      },
      {480, 500}, {12, 12, 12, 12});
  app.update([&](vuvodo::MutableAppContext& store) {
    view->update(store, [](ChangelogView& v, ChangelogView::Cx& cx) {
      // Spelled as an optional because the handler takes a result of an optional, where an empty
      // one means no changelog.
      std::optional<autoupdate::Changelog> changelog = autoupdate::Changelog{
          *server::parse_rfc3339("2022-09-07T14:56:00-07:00"),
          {{"New features", {"Split panes", "Tab colours"}}, {"Fixes", {"Faster start-up"}}}};
      v.handle_changelog_check(ChangelogRequestType::User, std::move(changelog), cx);
    });
  });
  // Work queued by the update has to finish before the frame is compared.
  platform->run_until_idle();
  expect_frame("workspace", "changelog_view");
}

INSTANTIATE_TEST_SUITE_P(Themes, ChangelogViewGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::workspace
