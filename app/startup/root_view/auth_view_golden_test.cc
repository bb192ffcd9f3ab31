// The sign-in screen in its modal frame, with and without the common-questions panel, and as it
// tells of a refused pasted link.

#include <gtest/gtest.h>

#include "app/startup/root_view/auth_view.h"
#include "app/widgets/testing/golden_fixture.h"

namespace vorn::root_view {
namespace {

using AuthHost = widget_testing::Host<AuthView, AuthViewAction>;

// Hosts the sign-in view for frame comparisons; the tests differ only in what they do to the view
// between opening it and comparing the frame.
class AuthViewGoldenTest : public widget_testing::WidgetGoldenTest {
 protected:
  vuvodo::ViewHandle<AuthView> open() {
    use_theme();
    auto host = open_host<AuthView, AuthViewAction>(
        [&](vuvodo::ViewContext<AuthHost>& cx) {
          return cx.add_typed_action_view<AuthView>([&](AuthView::Cx& auth_cx) {
            // Secure storage, teams client, workflow saver and crash reports are all absent: these
            // tests only draw the page and never sign in or out.
            return AuthView::create(std::make_shared<server::ServerApi>(), nullptr, nullptr,
                                    std::nullopt, nullptr, settings.receiver, auth_cx);
          });
        },
        {400, 640});
    // Pending work has to finish first, so that the tests start from a settled page.
    platform->run_until_idle();
    return *app.update([&](vuvodo::MutableAppContext& s) { return s.view(host).widget; });
  }
};

TEST_P(AuthViewGoldenTest, SignInCard) {
  open();
  expect_frame("startup/root_view", "sign_in_card");
}

TEST_P(AuthViewGoldenTest, CommonQuestionsOverTheCard) {
  open();
  // The click finds its target by the name of a saved position, so the page has to be open before
  // it.
  click_saved("auth_view_body:common_questions");
  platform->run_until_idle();
  expect_frame("startup/root_view", "sign_in_common_questions");
}

// Under the sign-in link, in the space the card leaves there.
TEST_P(AuthViewGoldenTest, APastedLinkRefused) {
  const vuvodo::ViewHandle<AuthView> view = open();
  app.update([&](vuvodo::MutableAppContext& s) {
    // Calls the page directly instead of pasting a link, so the notice appears without a clipboard
    // read or a sign-in state.
    s.update_view(s.view(view).body(s), [](auth::AuthViewBody& page, auth::AuthViewBody::Cx& cx) {
      page.show_refused_link(cx);
    });
  });
  platform->run_until_idle();
  expect_frame("startup/root_view", "sign_in_refused_link");
}

// Runs each test above once for each entry of the golden theme list.
INSTANTIATE_TEST_SUITE_P(Themes, AuthViewGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::root_view
