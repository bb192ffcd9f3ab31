// The refer-a-friend body against the loopback service: loading on focus, the e-mail entries it
// refuses, what it sends, and the toasts each outcome leaves.

#include "app/workspace/referral_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/editor/view/editor_bindings.h"
#include "app/services/server/test_signed_in_service.h"
#include "app/widgets/testing/golden_fixture.h"
#include "app/workspace/workspace_render_referral_modal.h"
#include "base/test_log_capture.h"
#include "ui/elements/child_view.h"

namespace vorn::workspace {
namespace {

using toast_stack::ToastStack;

// The referral view with its toasts hanging below it, drawn as the workspace draws them.
struct ReferralWithToasts {
  using Event = int;
  static std::string_view ui_name() { return "ReferralWithToasts"; }
  // The children are placed by view id and not owned as elements, so each handle has to name a
  // live view whenever this struct is drawn.
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    return render_referral_modal(vuvodo::boxed(vuvodo::ChildView(referral.id())),
                                 vuvodo::boxed(vuvodo::ChildView(toasts.id())));
  }
  vuvodo::ViewHandle<ReferralView> referral;
  vuvodo::ViewHandle<ToastStack> toasts;
};
using Host = widget_testing::Host<ReferralWithToasts, ReferralAction>;

TEST(ReferralEmails, EntriesAreSplitAtCommasTrimmedAndCheckedInOrder) {
  struct ReferralEmailsCase {
    std::string text;
    std::vector<std::string> addresses;
    std::optional<std::string> error;
  };
  // The first row ends in the UTF-8 bytes of U+2003, an em space, so trimming has to cover Unicode
  // white space as well as ASCII blanks and tabs. Empty text still counts as one empty entry, as
  // does whatever follows a trailing comma. The last row shows that a repeated address is neither
  // dropped nor refused.
  const ReferralEmailsCase cases[] = {
      {" a@example.com ,\tb@example.org\xE2\x80\x83", {"a@example.com", "b@example.org"}, {}},
      {"", {""}, "Please enter an email."},
      {"a@example.com, ,b@example.com",
       {"a@example.com", "", "b@example.com"},
       "Please enter an email."},
      {"a@example.com,", {"a@example.com", ""}, "Please enter an email."},
      {"a@example.com,x", {"a@example.com", "x"}, "Please ensure the following email is valid: x"},
      // The first bad entry is the one named.
      {"x,", {"x", ""}, "Please ensure the following email is valid: x"},
      {"a@example.com,a@example.com", {"a@example.com", "a@example.com"}, {}},
  };
  for (const ReferralEmailsCase& c : cases) {
    SCOPED_TRACE(c.text);
    const ReferralEmails parsed = parse_referral_emails(c.text);
    // The list holds every entry even when an error is set, so a caller has to look at the error
    // before using the addresses.
    EXPECT_EQ(parsed.addresses, c.addresses);
    EXPECT_EQ(parsed.error, c.error);
  }
}

class ReferralViewTest : public widget_testing::WidgetFrameTest {
 protected:
  // Puts the static channel state back to a default value, so that nothing set there during one
  // test carries over into the next.
  ~ReferralViewTest() override { channel::ChannelState::set({}); }

  // Opens the window and fills in the three handles; the other helpers dereference them, so a test
  // calls this first. The status is not requested yet, because that waits for the view to gain
  // focus.
  void open() {
    editor::init(app);
    watch::Channel<settings::Lifecycle> lifecycle =
        watch::channel(settings::Lifecycle{std::nullopt, false});
    host = open_host<ReferralWithToasts, ReferralAction>(
        [&](vuvodo::ViewContext<Host>& cx) {
          // The toast stack is made before the referral view, whose create takes the stack's
          // handle, and the host struct comes last because it draws both.
          stack = cx.add_view<ToastStack>(
              [&](vuvodo::ViewContext<ToastStack>&) { return ToastStack(settings.receiver); });
          view = cx.add_typed_action_view<ReferralView>([&](ReferralView::Cx& vcx) {
            return ReferralView::create(signed_in.api, settings.receiver, lifecycle.receiver,
                                        *stack, vcx);
          });
          return cx.add_view<ReferralWithToasts>([&](vuvodo::ViewContext<ReferralWithToasts>&) {
            return ReferralWithToasts{*view, *stack};
          });
        },
        // Room on the left for the toast, which hangs past the body's right edge.
        {900, 560}, {.top = 10, .left = 300});
    // Settles the work queued by opening, so that a test starts from a quiet window.
    platform->run_until_idle();
  }

  // Runs f on the live view inside one store update and hands its result back through both calls.
  // The plain auto return type makes that result a copy, so nothing refers into the store
  // afterwards.
  template <typename F>
  auto with_view(F f) {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.update_view(*view,
                               [&](ReferralView& v, ReferralView::Cx& cx) { return f(v, cx); });
    });
  }
  // Replaces the whole text of the e-mail field without key presses; an empty string clears it.
  void type(const std::string& text) {
    app.update([&](vuvodo::MutableAppContext& store) {
      store.update_view(
          store.view(*view).email_editor(),
          [&](editor::EditorView& e, editor::EditorView::Cx& cx) { e.set_buffer_text(text, cx); });
    });
  }
  std::string typed() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.view(store.view(*view).email_editor()).buffer_text(store);
    });
  }
  // Copies the toasts out, so a test can keep and compare them after the store update has ended.
  std::vector<toast_stack::Toast> toasts() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      const auto& shown = store.view(*stack).toasts();
      return std::vector<toast_stack::Toast>(shown.begin(), shown.end());
    });
  }
  std::vector<std::string> toast_texts() {
    std::vector<std::string> out;
    for (const auto& toast : toasts()) out.push_back(toast.message);
    return out;
  }
  bool loaded() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return std::holds_alternative<api_state::Loaded>(store.view(*view).state());
    });
  }
  // Focus starts the request and the answer comes later, so this waits until the state is Loaded
  // before the test goes on.
  void focus_and_load() {
    focus(*view);
    ASSERT_TRUE(wait_for([&] { return loaded(); }));
  }
  // Keeps the test platform running until the condition holds or ten seconds have passed. The
  // condition sleeps 1 ms before each check, which gives the loopback service's work time to
  // proceed instead of spinning.
  bool wait_for(const std::function<bool()>& done) {
    return platform->run_until(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return done();
        },
        std::chrono::steady_clock::now() + std::chrono::seconds(10));
  }

  // Members are destroyed in reverse order, so the view handles below are released before this
  // service goes away.
  server::testing::SignedInService signed_in;
  // The handles are optional because they have no value until open has run.
  std::optional<vuvodo::ViewHandle<Host>> host;
  std::optional<vuvodo::ViewHandle<ReferralView>> view;
  std::optional<vuvodo::ViewHandle<ToastStack>> stack;
};

TEST_F(ReferralViewTest, BeforeTheStatusLoadsNothingIsSentOrCopiedAndNothingShows) {
  open();
  base::LogCapture log("vorn::referral_view");
  // An empty field would earn "Please enter an email." once the status is loaded. Having no toast
  // here therefore shows that the loaded state is checked before the text is.
  type("");
  with_view([](ReferralView& v, ReferralView::Cx& cx) {
    v.send_referral(cx);
    v.handle_action(ReferralAction::CopyLink, cx);
  });
  EXPECT_THAT(toasts(), ::testing::IsEmpty());
  // The match is exact, so each call logs one warning, in call order, and nothing else is logged.
  EXPECT_THAT(
      log.lines(),
      ::testing::ElementsAre("warning: Attempting to send email referrals before API is available",
                             "warning: Attempting to copy link before API request is complete"));
  EXPECT_EQ(platform->clipboard_writes(), 0u);
}

TEST_F(ReferralViewTest, AFailedStatusShowsTheFailureAndTheNextFocusLoadsAgain) {
  // The failure is scripted before the view gains focus, since focus is what sends the request.
  signed_in.service.script_operation("GetReferralStatus", {500, R"({"error":"down"})"});
  open();
  base::LogCapture log("vorn::referral_view");
  focus(*view);
  ASSERT_TRUE(wait_for([&] {
    return app.update([&](vuvodo::MutableAppContext& s) {
      return std::holds_alternative<api_state::Failed>(s.view(*view).state());
    });
  }));
  // Only the fixed start of the message is compared; the rest depends on the error.
  EXPECT_THAT(log.lines(), ::testing::Contains(::testing::StartsWith(
                               "warning: Error loading referral info from server: ")));
  signed_in.service.script_operation("GetReferralStatus", {200, R"({"data":{"referralStatus":)"
                                                                R"({"referralCode":"ADA1",)"
                                                                R"("numberClaimed":2}}})"});
  // Focus goes to the host first, so that focusing the view again is a real change of focus and
  // starts a second load.
  focus(*host);
  focus(*view);
  // Read without waiting: the state turns from Failed to Loading as soon as focus arrives, before
  // the answer can be handled.
  EXPECT_TRUE(app.update([&](vuvodo::MutableAppContext& s) {
    return std::holds_alternative<api_state::Loading>(s.view(*view).state());
  }));
  ASSERT_TRUE(wait_for([&] { return loaded(); }));
  const auto info = app.update([&](vuvodo::MutableAppContext& s) {
    return std::get<api_state::Loaded>(s.view(*view).state()).info;
  });
  EXPECT_EQ(info.number_claimed, 2);
  // The link is put together from the service's own address, "/referral/" and the code in the
  // answer, here ADA1.
  EXPECT_EQ(info.url, signed_in.service.url() + "/referral/ADA1");
}

TEST_F(ReferralViewTest, InvalidEntriesShowTheirErrorAndSendNothing) {
  open();
  focus_and_load();
  base::LogCapture log("vorn::referral_view");
  // Enter in the field does what the Send button does.
  type("ada@example.com,x");
  press("enter");
  // Running until idle is enough here, since a refused entry shows its toast without waiting for
  // the service.
  platform->run_until_idle();
  EXPECT_EQ(toast_texts(),
            std::vector<std::string>{"Please ensure the following email is valid: x"});
  EXPECT_EQ(toasts().back().flavor, ui_builder::ToastFlavor::Error);
  expect_toast("workspace", "referral_invalid_address_toast", ui_builder::ToastFlavor::Error);
  EXPECT_EQ(typed(), "ada@example.com,x") << "the field keeps its text";
  for (const std::string& line : log.lines()) {
    EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("ada@"))) << "no address is logged";
  }
  type("");
  with_view([](ReferralView& v, ReferralView::Cx& cx) {
    v.handle_action(ReferralAction::SendReferral, cx);
  });
  // The newest toast is last, and the one from the first attempt may still be in the list before
  // it.
  EXPECT_EQ(toast_texts().back(), "Please enter an email.");
  expect_toast("workspace", "referral_enter_an_email_toast", ui_builder::ToastFlavor::Error);
  EXPECT_TRUE(signed_in.service.operation_requests("SendInvite").empty());
}

TEST_F(ReferralViewTest, ValidAddressesAreSentOnceThenTheFieldClears) {
  open();
  focus_and_load();
  type(" bob@example.com , carol@example.org ");
  // Both calls are made within one update, so the first request's result cannot be handled between
  // them and the second call meets a send still in progress.
  with_view([](ReferralView& v, ReferralView::Cx& cx) {
    v.send_referral(cx);
    // Refused while the first request runs: at most one is under way.
    v.send_referral(cx);
  });
  ASSERT_TRUE(wait_for([&] { return !toasts().empty(); }));
  EXPECT_EQ(toast_texts(), std::vector<std::string>{"Successfully sent emails."});
  EXPECT_EQ(toasts().back().flavor, ui_builder::ToastFlavor::Success);
  const auto requests = signed_in.service.operation_requests("SendInvite");
  // Asserted, not merely expected, because the next check indexes the first request.
  ASSERT_EQ(requests.size(), 1u);
  // Parsing both sides leaves JSON spacing out of the comparison, while the order of the addresses
  // still counts. The blanks typed around each address are gone.
  EXPECT_EQ(nlohmann::json::parse(requests[0].body)["variables"]["recipient_emails"],
            nlohmann::json::parse(R"(["bob@example.com","carol@example.org"])"));
  EXPECT_EQ(typed(), "");
  // The sending flag has to drop after a success, or the second attempt below would be refused.
  EXPECT_FALSE(app.update([&](vuvodo::MutableAppContext& s) {
    return std::get<api_state::Loaded>(s.view(*view).state()).sending;
  }));

  // A failure keeps the addresses for another try.
  signed_in.service.script_operation("SendInvite", {500, R"({"error":"no"})"});
  type("bob@example.com");
  with_view([](ReferralView& v, ReferralView::Cx& cx) { v.send_referral(cx); });
  // The success toast is still in the stack, so the failure has arrived only when there are two.
  ASSERT_TRUE(wait_for([&] { return toasts().size() == 2; }));
  EXPECT_EQ(toast_texts().back(), "Failed to send emails. Please try again.");
  EXPECT_EQ(toasts().back().flavor, ui_builder::ToastFlavor::Error);
  EXPECT_EQ(typed(), "bob@example.com");
}

TEST_F(ReferralViewTest, CopyLinkPutsTheLinkOnTheClipboardAndSaysSo) {
  open();
  focus_and_load();
  // Clicks at the position the button saved under this name, which passes through the real click
  // handler and not straight to handle_action.
  click_saved("referral_view:copy_link");
  platform->run_until_idle();
  // No status was scripted in this test, so ADA1 is the code in the test service's standard
  // answer.
  EXPECT_EQ(platform->read_from_clipboard().value(),
            vuvodo::platform::ClipboardContent(
                vuvodo::platform::PlainText{signed_in.service.url() + "/referral/ADA1"}));
  EXPECT_EQ(toast_texts(), std::vector<std::string>{"Link copied."});
  EXPECT_EQ(toasts().back().flavor, ui_builder::ToastFlavor::Success);
}

}  // namespace
}  // namespace vorn::workspace
