/*
 * Checks the share modal at three levels: the mapping from request state to footer, the conversion
 * of a terminal block into the shared record, and the modal itself in a host window with a test
 * service. The fixture runs "echo first" and "ls" before each modal test, so both blocks exist to
 * be chosen. A test opens the modal for one of them, sends actions, waits for the answer, then
 * reads back state, toasts, clipboard and received requests. Changes made through with_modal run
 * the main queue afterwards, so a test that must act before the answer arrives updates the app
 * directly.
 */
#include "app/workspace/share_modal/share_modal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/services/server/test_signed_in_service.h"
#include "app/terminal/elements/view_test_support.h"
#include "app/widgets/testing/golden_fixture.h"
#include "app/workspace/share_modal/share_footer.h"
#include "app/workspace/share_modal/shared_block_from_terminal.h"

namespace vorn::share_modal {
namespace {

namespace a = share_modal_action;
namespace sr = share_request;
using widget_testing::Pick;
using ShareHost = widget_testing::Host<ShareModal, Pick>;

// Pending and a build without a service have no action, so their button cannot start a request.
// Failed carries the same action as NotStarted, which makes trying again an ordinary new request.
TEST(ShareFooterTest, EachRequestStateHasItsStatusAndButton) {
  struct ShareFooterCase {
    ShareRequestState state;
    ShareFooter footer;
  };
  const ShareFooterCase cases[] = {
      {sr::NotStarted{}, {std::nullopt, false, "Create and Copy Link", a::GenerateAndCopyLink{}}},
      {sr::Pending{}, {"creating link...", false, "Pending", std::nullopt}},
      {sr::Failed{}, {"Error: request failed", false, "Try again", a::GenerateAndCopyLink{}}},
      {sr::Succeeded{"https://x.test/block/b1"},
       {"https://x.test/block/b1", true, "Copy Link", a::Copy{}}},
  };
  for (const auto& c : cases) {
    // The variant's index is printed on a mismatch and tells which row of the table failed.
    EXPECT_EQ(share_footer(c.state, true), c.footer) << c.state.index();
  }
  // A build without a service offers no request that can only fail.
  const ShareFooter without = {"This build has no service to share blocks with.", true,
                               "Create and Copy Link", std::nullopt};
  EXPECT_EQ(share_footer(sr::NotStarted{}, false), without);
}

TEST(SharedBlockFromTerminalTest, TextsStylingDirectoryAndTheMomentOfConversion) {
  terminal::testing::ModelFixture terminal;
  terminal.run("ls", "\x1b[31mred\x1b[0m plain\r\n");
  terminal.run("true", "");
  // Held to the end of the test, because colored and silent refer into the block list and the
  // conversion reads their grids.
  auto locked = terminal.model->lock();
  const auto& blocks = locked->block_list().blocks();
  // The list ends with one more block after the two that ran, so "ls" is third from the end and
  // "true" is second from the end.
  const terminal::Block& colored = *blocks[blocks.size() - 3];
  const terminal::Block& silent = *blocks[blocks.size() - 2];
  const auto before = std::chrono::system_clock::now();
  const server::block::Block first = shared_block_from(colored);
  const server::block::Block second = shared_block_from(colored);
  EXPECT_EQ(first.command.substr(0, 2), "ls");
  // The red escape sequence sits between the words in the raw output. The plain text must join
  // them as "red plain" with no escape left, while the styled text must still hold one.
  EXPECT_NE(first.output.find("red plain"), std::string::npos) << first.output;
  EXPECT_EQ(first.output.find('\x1b'), std::string::npos);
  EXPECT_NE(first.stylized_output.find("\x1b["), std::string::npos);
  EXPECT_EQ(first.pwd, std::nullopt);
  EXPECT_EQ(first.id, std::nullopt);
  EXPECT_EQ(first.time_started_term.offset, std::chrono::seconds(0));
  // The chain before, first start, first completion, second start must not decrease. It shows that
  // the stamps come from each conversion and not from the time the command ran, which would be
  // earlier than before.
  EXPECT_GE(first.time_started_term.instant, before);
  EXPECT_GE(first.time_completed_term.instant, first.time_started_term.instant);
  EXPECT_GE(second.time_started_term.instant, first.time_completed_term.instant);
  EXPECT_EQ(first.time_started_pty, std::nullopt);

  // A command that printed nothing gives empty strings in both forms, with no stray styling codes.
  const server::block::Block empty = shared_block_from(silent);
  EXPECT_EQ(empty.output, "");
  EXPECT_EQ(empty.stylized_output, "");
}

class ShareModalTest : public widget_testing::WidgetFrameTest {
 protected:
  // The base SetUp comes first, since the lines after it use the app and the platform. The view
  // handle is kept in modal while the host is being built, so the tests can reach the view inside
  // the host.
  void SetUp() override {
    WidgetFrameTest::SetUp();
    terminal.run("echo first", "first\r\n");
    terminal.run("ls", "a\r\nb\r\n");
    ShareModal::init(app);
    open_host<ShareModal, Pick>(
        [&](vuvodo::ViewContext<ShareHost>& cx) {
          modal = cx.add_typed_action_view<ShareModal>([&](ShareModal::Cx& mcx) {
            return ShareModal::create(terminal.model, service.api, settings.receiver, size(), mcx);
          });
          return *modal;
        },
        {1000, 800});
    platform->run_until_idle();
  }

  static terminal::PaneSizeInfo size() {
    terminal::PaneSizeInfo info;
    info.cell_width = 8;
    info.cell_height = 16;
    return info;
  }
  // Runs f in one app update, then runs the platform until idle. Several actions inside one f
  // therefore happen before any queued answer is handled, whereas separate calls let work run in
  // between.
  template <typename F>
  void with_modal(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) {
      modal->update(store, [&](ShareModal& view, ShareModal::Cx& cx) { f(view, cx); });
    });
    platform->run_until_idle();
  }
  // The block's index is looked up from its command at the time of the call, so it is right for
  // the list as it stands then.
  void open_for(const std::string& command) {
    const terminal::BlockIndex index = terminal.block_running(command);
    with_modal([&](ShareModal& view, ShareModal::Cx& cx) {
      view.open_with_size_and_model_update(
          terminal.model, size(), terminal::Palette(terminal::testing::plain_colors()), index, cx);
    });
  }
  void act(ShareModalAction action) {
    with_modal([&](ShareModal& view, ShareModal::Cx& cx) { view.handle_action(action, cx); });
  }
  // Goes through app.update to reach the view but does not run the queue, so reading cannot let an
  // answer in.
  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      return f(store.view(*modal), store);
    });
  }
  ShareRequestState state() {
    return read([](const ShareModal& view, auto&) { return view.request_state(); });
  }
  // Runs the platform until the state is no longer Pending, for ten seconds at most. A state that
  // was never Pending ends the wait at once, so callers also check which state they got.
  bool wait_for_answer() {
    return platform->run_until([&] { return !std::holds_alternative<sr::Pending>(state()); },
                               std::chrono::steady_clock::now() + std::chrono::seconds(10));
  }
  std::vector<std::string> toasts() {
    return read([](const ShareModal& view, vuvodo::MutableAppContext& store) {
      std::vector<std::string> out;
      for (const auto& toast : store.view(view.toast_stack()).toasts())
        out.push_back(toast.message);
      return out;
    });
  }
  // Content other than plain text reads as an empty string.
  std::string clipboard() {
    const auto content = platform->read_from_clipboard().value();
    const auto* text = std::get_if<vuvodo::platform::PlainText>(&content);
    return text ? text->text : "";
  }
  // The command of each ShareBlock request the service received, in the order it reports them. The
  // size of the list also tells how many requests were sent.
  std::vector<std::string> shared_commands() {
    std::vector<std::string> out;
    for (const auto& request : service.service.operation_requests("ShareBlock")) {
      out.push_back(nlohmann::json::parse(request.body)["variables"]["command"]);
    }
    return out;
  }

  terminal::testing::ModelFixture terminal;
  server::testing::SignedInService service;
  // Empty until SetUp fills it. Being declared last, the handle is released before the service and
  // the terminal.
  std::optional<vuvodo::ViewHandle<ShareModal>> modal;
};

TEST_F(ShareModalTest, ALinkIsMadeCopiedAndAnnouncedAndCopiedAgainOnRequest) {
  open_for("ls");
  act(a::Copy{});
  EXPECT_EQ(platform->clipboard_writes(), 0u) << "nothing to copy before a link";
  // A second click while the request runs sends nothing; both in one update, before the answer
  // can arrive.
  with_modal([](ShareModal& view, ShareModal::Cx& cx) {
    view.handle_action(a::GenerateAndCopyLink{}, cx);
    EXPECT_EQ(view.request_state(), ShareRequestState(sr::Pending{}));
    view.handle_action(a::GenerateAndCopyLink{}, cx);
  });
  ASSERT_TRUE(wait_for_answer());
  const std::string link = service.service.url() + "/block/b1";
  EXPECT_EQ(state(), ShareRequestState(sr::Succeeded{link}));
  // The two clicks above must add up to one request, since the second found the state already
  // Pending.
  ASSERT_EQ(shared_commands().size(), 1u);
  EXPECT_EQ(shared_commands()[0].substr(0, 2), "ls");
  EXPECT_EQ(clipboard(), link);
  EXPECT_EQ(toasts(), std::vector<std::string>{"Link copied."});
  expect_toast("workspace/share_modal", "link_copied_toast", toast_stack::ToastFlavor::Success);

  act(a::Copy{});
  // One write came from the arriving link and one from this Copy. No second request is needed,
  // because the link is kept in the Succeeded state.
  EXPECT_EQ(platform->clipboard_writes(), 2u);
  EXPECT_EQ(toasts(), (std::vector<std::string>{"Link copied.", "Link copied."}));
}

TEST_F(ShareModalTest, AFailedRequestOffersTryAgainAndCopiesNothing) {
  // Without a signed-in user the request ends in Failed, which gives the test its error without
  // touching the service.
  service.api->set_user(std::nullopt);
  open_for("ls");
  act(a::GenerateAndCopyLink{});
  ASSERT_TRUE(wait_for_answer());
  EXPECT_EQ(state(), ShareRequestState(sr::Failed{}));
  EXPECT_EQ(share_footer(state(), true).button_label, "Try again");
  EXPECT_EQ(platform->clipboard_writes(), 0u);
  EXPECT_TRUE(toasts().empty());
}

TEST_F(ShareModalTest, CloseForgetsTheBlockAndAnAnswerArrivingAfterwardIsDropped) {
  open_for("ls");
  // Moves the preview off the top, so that the later check for 0 proves that closing resets the
  // position.
  act(a::Scroll{2.5f});
  // Sent without running the main queue after it, so the answer cannot arrive before the Escape.
  std::uint64_t request = 0;
  app.update([&](vuvodo::MutableAppContext& store) {
    modal->update(store, [&](ShareModal& view, ShareModal::Cx& cx) {
      view.handle_action(a::GenerateAndCopyLink{}, cx);
      // The number is taken while the request is current. It is handed back below to play the part
      // of a late answer.
      request = view.current_request();
    });
  });
  EXPECT_EQ(logged([&] { press("escape"); }), std::vector<std::string>{"event Close"});
  EXPECT_EQ(state(), ShareRequestState(sr::NotStarted{}));
  read([](const ShareModal& view, auto&) {
    EXPECT_EQ(view.selected_block(), std::nullopt);
    EXPECT_EQ(view.scroll_top(), 0);
    return 0;
  });
  open_for("ls");
  with_modal([&](ShareModal& view, ShareModal::Cx& cx) {
    // The modal is open again for the same block, so only the request number can tell this old
    // answer from a wanted one.
    view.on_save_block_returned(request, std::string("https://x.test/block/old"), cx);
  });
  EXPECT_EQ(state(), ShareRequestState(sr::NotStarted{}));
  EXPECT_EQ(platform->clipboard_writes(), 0u);
  EXPECT_TRUE(toasts().empty());
}

TEST_F(ShareModalTest, OpeningForAnotherBlockDropsTheEarlierBlocksAnswer) {
  open_for("ls");
  act(a::GenerateAndCopyLink{});
  const std::uint64_t request =
      read([](const ShareModal& view, auto&) { return view.current_request(); });
  // There is no Close in between: opening for another block must by itself leave the earlier
  // request behind.
  open_for("echo first");
  EXPECT_EQ(state(), ShareRequestState(sr::NotStarted{}));
  with_modal([&](ShareModal& view, ShareModal::Cx& cx) {
    view.on_save_block_returned(request, std::string("https://x.test/block/ls"), cx);
  });
  EXPECT_EQ(state(), ShareRequestState(sr::NotStarted{}));
  EXPECT_EQ(platform->clipboard_writes(), 0u);
}

TEST_F(ShareModalTest, TheChosenBlockIsSharedEvenAfterTheListChanged) {
  open_for("echo first");
  // Adds a block after the choice was made, so the modal must find "echo first" in a list that has
  // grown.
  terminal.run("pwd", "/tmp\r\n");
  act(a::GenerateAndCopyLink{});
  ASSERT_TRUE(wait_for_answer());
  ASSERT_EQ(shared_commands().size(), 1u);
  EXPECT_EQ(shared_commands()[0].substr(0, 10), "echo first");

  // Once the block has been cleared away, another block at its old place is not shared.
  act(a::Close{});
  open_for("ls");
  // The lock is a temporary that is released at the end of this statement, before the runs below
  // change the model.
  terminal.model->lock()->block_list_mut().reset_and_clear();
  terminal.run("echo one", "1\r\n");
  terminal.run("echo two", "2\r\n");
  terminal.run("echo six", "6\r\n");
  act(a::GenerateAndCopyLink{});
  EXPECT_EQ(state(), ShareRequestState(sr::NotStarted{}));
  // Still the one request from the first half, so nothing was sent for the cleared block.
  EXPECT_EQ(shared_commands().size(), 1u);
}

}  // namespace
}  // namespace vorn::share_modal
