/*
 * Drives the shared-blocks page against a test service and checks what it lists, copies, links to
 * and withdraws. The fixture opens one page per test; share() stores blocks through the service's
 * API without touching the page, so they show up only after load() selects the page and waits for
 * the answer. Actions go in through act_with() or with_page(), and small readers turn the view's
 * state into plain strings to compare. The row time test needs no page, only a fixed time zone.
 */
#include "app/workspace/settings_modal/show_blocks_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/services/server/shared_block_operations.h"
#include "app/services/server/test_signed_in_service.h"
#include "app/widgets/testing/golden_fixture.h"

namespace vorn::settings_modal {
namespace {

using test_service::Answer;
using widget_testing::Pick;
using PageHost = widget_testing::Host<ShowBlocksView, Pick>;
using Strings = std::vector<std::string>;

// Dereferences the parse result unchecked, so the text must be valid RFC 3339.
server::OffsetDateTime show_blocks_time(const char* text) { return *server::parse_rfc3339(text); }

// The local time zone for one test: US Eastern, written out so no zone database is needed.
class EasternTime {
 public:
  EasternTime() {
    // Copied into a string at once, because the pointer from getenv may no longer hold the old
    // value after the setenv below.
    if (const char* tz = std::getenv("TZ")) previous_ = tz;
    // Five hours behind UTC, with daylight time from the second Sunday in March to the first
    // Sunday in November.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
  }
  // Puts the earlier zone back even when the test fails, so later tests in the process do not run
  // in Eastern time.
  ~EasternTime() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Empty when TZ was not set at all, which is not the same as TZ set to an empty string.
  std::optional<std::string> previous_;
};

TEST(ShowBlocksRowTextTest, ExecutedOnIsWrittenInLocalTime) {
  EasternTime eastern;
  struct ExecutedOnCase {
    const char* time;
    const char* text;
  };
  // The cases cover the turns of the clock. 02:07 UTC less five hours is 9:07 PM on the day
  // before; 04:30 UTC in July is only four hours ahead, so it gives half past midnight, written
  // 12:30 AM; 17:00 UTC in December is noon, written 12:00 PM.
  const ExecutedOnCase cases[] = {
      {"2024-03-06T02:07:00Z", "Tue, Mar 5 2024 at 9:07 PM"},
      {"2024-01-09T09:05:00-05:00", "Tue, Jan 9 2024 at 9:05 AM"},
      // The offset the service wrote plays no part, only the instant.
      {"2024-01-09T15:05:00+01:00", "Tue, Jan 9 2024 at 9:05 AM"},
      {"2024-07-04T04:30:00Z", "Thu, Jul 4 2024 at 12:30 AM"},
      {"2024-12-31T17:00:00Z", "Tue, Dec 31 2024 at 12:00 PM"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(executed_on_text(show_blocks_time(c.time)), c.text) << c.time;
  }
}

// Holds the signed-in test service and a handle to the page under test. Changes go through
// with_page() and state is read through read(), both inside an app update.
class ShowBlocksViewTest : public widget_testing::WidgetFrameTest {
 protected:
  void SetUp() override {
    WidgetFrameTest::SetUp();
    // The handle is kept from inside the callback, as the tests need the page itself and not just
    // its host. Opening alone sends no list request: the state is still NotStarted until the page
    // is selected.
    open_host<ShowBlocksView, Pick>(
        [&](vuvodo::ViewContext<PageHost>& cx) {
          page = cx.add_typed_action_view<ShowBlocksView>([&](ShowBlocksView::Cx& pcx) {
            return ShowBlocksView::create(settings.receiver, service.api, pcx);
          });
          return *page;
        },
        {800, 600});
    platform->run_until_idle();
  }

  // Shares a block with this command, started at `time`.
  void share(const std::string& command, const char* time) {
    // The block goes out without an id; tests that need one read it back from the loaded row with
    // row_id().
    server::block::Block block{.id = std::nullopt,
                               .command = command,
                               .output = "",
                               .stylized_command = command,
                               .stylized_output = "",
                               .pwd = std::nullopt,
                               .time_started_pty = std::nullopt,
                               .time_completed_pty = std::nullopt,
                               .time_started_term = show_blocks_time(time),
                               .time_completed_term = show_blocks_time(time)};
    ASSERT_TRUE(server::save_block(*service.api, block));
  }
  // Runs `f` in a single update and only then lets the pending work run. Several actions inside
  // one `f` therefore all happen before any answer is handled, while separate calls let work run
  // in between.
  template <typename F>
  void with_page(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) {
      page->update(store, [&](ShowBlocksView& view, ShowBlocksView::Cx& cx) { f(view, cx); });
    });
    platform->run_until_idle();
  }
  void act(ShowBlocksAction::CopyUrl action) { act_with(ShowBlocksAction{std::move(action)}); }
  void act_with(ShowBlocksAction action) {
    with_page(
        [&](ShowBlocksView& view, ShowBlocksView::Cx& cx) { view.handle_action(action, cx); });
  }
  // Passes on the result of `f` with its exact type. The lambdas given here return values, so
  // nothing refers into the view once the update is over.
  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      return f(store.view(*page), store);
    });
  }
  template <typename S>
  bool holds() {
    return read([](const ShowBlocksView& view, auto&) {
      return std::holds_alternative<S>(view.request_state());
    });
  }
  void select_page() {
    with_page([](ShowBlocksView& view, ShowBlocksView::Cx& cx) { view.on_page_selected(cx); });
  }
  // Gives up after ten seconds, so an answer that never comes fails the caller's assertion instead
  // of hanging the run.
  bool wait(const std::function<bool()>& done) {
    return platform->run_until(done, std::chrono::steady_clock::now() + std::chrono::seconds(10));
  }
  // Ends on Loaded and on Failed alike, so a test has to check which it got. It relies on the
  // selection having left NotStarted, since that state would end the wait at once.
  void load() {
    select_page();
    ASSERT_TRUE(wait([&] { return !holds<blocks_request::Loading>(); }));
  }
  // The commands of the listed rows with their status, in the page's order.
  Strings rows() {
    return read([](const ShowBlocksView& view, auto&) {
      Strings out;
      if (const auto* loaded = std::get_if<blocks_request::Loaded>(&view.request_state())) {
        for (const auto& row : loaded->blocks) {
          // Indexed by the numeric value of UnshareStatus, so the strings must follow the order of
          // that enum and a new status needs a string of its own.
          static constexpr const char* kStatus[] = {"", " (unsharing)", " (failed)", " (gone)"};
          out.push_back(row.command + kStatus[static_cast<int>(row.unshare_status)]);
        }
      }
      return out;
    });
  }
  // Throws when the list is not loaded or has no such row, which fails the test rather than
  // returning a wrong id.
  std::string row_id(size_t index) {
    return read([index](const ShowBlocksView& view, auto&) {
      return std::get<blocks_request::Loaded>(view.request_state()).blocks.at(index).id;
    });
  }
  Strings toasts() {
    return read([](const ShowBlocksView& view, vuvodo::MutableAppContext& store) {
      Strings out;
      for (const auto& toast : store.view(view.toast_stack()).toasts())
        out.push_back(toast.message);
      return out;
    });
  }
  // Takes the full path a user takes: open the row's menu, choose Unshare, confirm. The answer may
  // still be outstanding on return, so callers wait for the row's status to change.
  void unshare_row(size_t index) {
    act_with(ShowBlocksAction{ShowBlocksAction::OverflowClick{index}});
    act_with(ShowBlocksAction{ShowBlocksAction::Unshare{}});
    act_with(ShowBlocksAction{ShowBlocksAction::ConfirmUnshare{}});
  }
  // Counts what reached the service, not what the page believes it sent.
  size_t unshare_requests() { return service.service.operation_requests("UnshareBlock").size(); }

  server::testing::SignedInService service;
  std::optional<vuvodo::ViewHandle<ShowBlocksView>> page;
};

TEST_F(ShowBlocksViewTest, BlocksAreListedNewestFirstWithOneRequestAtATime) {
  EXPECT_TRUE(holds<blocks_request::NotStarted>());
  // The two ties are one instant, as 02:00+02:00 is midnight UTC, and are expected in the order
  // they were shared. "newest" is 04:00 UTC on March 1.
  share("oldest", "2024-01-01T00:00:00Z");
  share("tie first", "2024-02-01T00:00:00Z");
  share("newest", "2024-03-01T09:00:00+05:00");
  share("tie second", "2024-02-01T02:00:00+02:00");
  // Both selections in one update, before the first answer can arrive.
  with_page([](ShowBlocksView& view, ShowBlocksView::Cx& cx) {
    view.on_page_selected(cx);
    view.on_page_selected(cx);
  });
  ASSERT_TRUE(wait([&] { return !holds<blocks_request::Loading>(); }));
  // The second selection found the state already Loading and sent nothing.
  EXPECT_EQ(service.service.operation_requests("GetBlocksForUser").size(), 1u);
  EXPECT_EQ(rows(), (Strings{"newest", "tie first", "tie second", "oldest"}));

  // A failed reload drops the rows.
  service.service.script_operation("GetBlocksForUser",
                                   Answer{.status = 500, .body = R"({"error":"down"})"});
  load();
  EXPECT_TRUE(holds<blocks_request::Failed>());
  EXPECT_TRUE(rows().empty());
}

TEST_F(ShowBlocksViewTest, CopyLinkPutsTheLinkOnTheClipboardWithAToast) {
  act(ShowBlocksAction::CopyUrl{"https://x.test/block/b1"});
  const auto content = platform->read_from_clipboard().value();
  // The clipboard holds one of several kinds of content, so the kind is asserted before the text
  // is taken out.
  ASSERT_TRUE(std::holds_alternative<vuvodo::platform::PlainText>(content));
  EXPECT_EQ(std::get<vuvodo::platform::PlainText>(content).text, "https://x.test/block/b1");
  EXPECT_EQ(toasts(), Strings{"Link copied."});
  expect_toast("workspace/settings_modal", "shared_blocks_link_copied_toast",
               toast_stack::ToastFlavor::Success);
}

// An id of exactly 22 characters gets the "/block/" path; 21 and 23 go directly under the root, as
// does the empty id, which leaves just the slash. The ids containing "?" or "@" get no link at
// all.
TEST_F(ShowBlocksViewTest, LinksNameTheBlockByItsIdLength) {
  const std::string root = service.service.url();
  const std::string id22(22, 'a');
  struct BlockLinkCase {
    std::string id;
    std::optional<std::string> link;
  };
  const BlockLinkCase cases[] = {
      {id22, root + "/block/" + id22},
      {std::string(21, 'b'), root + "/" + std::string(21, 'b')},
      {std::string(23, 'c'), root + "/" + std::string(23, 'c')},
      {"", root + "/"},
      {"x?y=1", std::nullopt},
      {"@evil.test", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(shared_block_link(c.id), c.link) << c.id;
}

TEST_F(ShowBlocksViewTest, UnshareAsksFirstThenWithdrawsTheBlockShownInTheRow) {
  share("older", "2024-01-01T00:00:00Z");
  share("newer", "2024-02-01T00:00:00Z");
  load();
  // Row 1 is the older block, as the newest comes first. Its id is kept to show later that the
  // request named this block.
  const std::string older_id = row_id(1);

  // Cancelling, or a click beside the dialog, sends nothing.
  act_with(ShowBlocksAction{ShowBlocksAction::OverflowClick{1}});
  EXPECT_EQ(read([](const ShowBlocksView& view, auto&) { return view.overflow_menu_index(); }),
            std::optional<size_t>(1));
  act_with(ShowBlocksAction{ShowBlocksAction::Unshare{}});
  EXPECT_EQ(read([](const ShowBlocksView& view, auto&) { return view.confirm_unshare_block(); }),
            std::optional<std::string>(older_id));
  EXPECT_EQ(read([](const ShowBlocksView& view, auto&) { return view.overflow_menu_index(); }),
            std::nullopt);
  act_with(ShowBlocksAction{ShowBlocksAction::CancelUnshare{}});
  // Confirming after a cancel has no block to act on, so no request may go out.
  act_with(ShowBlocksAction{ShowBlocksAction::ConfirmUnshare{}});
  EXPECT_EQ(unshare_requests(), 0u);

  // A row whose withdrawal runs is not withdrawn twice: both confirmations in one update,
  // before the answer can arrive.
  with_page([](ShowBlocksView& view, ShowBlocksView::Cx& cx) {
    // The second pass meets a row that is already Unsharing; the single request counted below
    // shows that it sent nothing.
    for (int twice = 0; twice < 2; ++twice) {
      view.handle_action(ShowBlocksAction{ShowBlocksAction::OverflowClick{1}}, cx);
      view.handle_action(ShowBlocksAction{ShowBlocksAction::Unshare{}}, cx);
      view.handle_action(ShowBlocksAction{ShowBlocksAction::ConfirmUnshare{}}, cx);
      EXPECT_EQ(std::get<blocks_request::Loaded>(view.request_state()).blocks[1].unshare_status,
                UnshareStatus::Unsharing);
    }
  });
  // Waits on the row's status, not on the request count, because the service sees the request
  // before the page has its answer.
  ASSERT_TRUE(wait([&] { return rows().at(1) != "older (unsharing)"; }));
  EXPECT_EQ(rows(), (Strings{"newer", "older (gone)"}));
  EXPECT_EQ(toasts(), Strings{"Block was successfully unshared."});
  ASSERT_EQ(unshare_requests(), 1u);
  const auto body =
      nlohmann::json::parse(service.service.operation_requests("UnshareBlock")[0].body);
  EXPECT_EQ(body["variables"]["id"], older_id);

  // The withdrawn row stays in the list as gone until a reload, which no longer brings it.
  load();
  EXPECT_EQ(rows(), Strings{"newer"});
}

TEST_F(ShowBlocksViewTest, AFailedWithdrawalKeepsTheRowAndMayBeTriedAgain) {
  share("only", "2024-01-01T00:00:00Z");
  load();
  service.service.script_operation("UnshareBlock",
                                   Answer{.status = 500, .body = R"({"error":"no"})"});
  unshare_row(0);
  ASSERT_TRUE(wait([&] { return rows().at(0) != "only (unsharing)"; }));
  EXPECT_EQ(rows(), Strings{"only (failed)"});
  EXPECT_EQ(toasts(), Strings{"Failed to unshare block. Please try again."});
  expect_toast("workspace/settings_modal", "unshare_failed_toast", toast_stack::ToastFlavor::Error);
  // A failed row accepts the same three actions again. Only the number of requests is checked
  // after this, not how the second attempt ended.
  unshare_row(0);
  ASSERT_TRUE(wait([&] { return rows().at(0) != "only (unsharing)"; }));
  EXPECT_EQ(unshare_requests(), 2u);
}

TEST_F(ShowBlocksViewTest, AnOutcomeIsAppliedToItsBlockWhereverTheReloadPutIt) {
  share("first", "2024-01-01T00:00:00Z");
  load();
  const std::string first_id = row_id(0);
  // A block shared meanwhile takes row 0 in the reloaded list.
  share("second", "2024-02-01T00:00:00Z");
  load();
  ASSERT_EQ(rows(), (Strings{"second", "first"}));
  // Reports the outcome directly, without a request. The id belonged to row 0 when it was read and
  // now sits at row 1, so an outcome applied by the old index would mark "second" as gone.
  with_page([&](ShowBlocksView& view, ShowBlocksView::Cx& cx) {
    view.on_block_unshare_complete({}, first_id, cx);
  });
  EXPECT_EQ(rows(), (Strings{"second", "first (gone)"}));
  // An outcome for a block no longer listed changes nothing.
  with_page([&](ShowBlocksView& view, ShowBlocksView::Cx& cx) {
    view.on_block_unshare_complete({}, "unknown", cx);
  });
  // Still the one toast from the first outcome: the unknown id added none.
  EXPECT_EQ(toasts(), Strings{"Block was successfully unshared."});
}

TEST_F(ShowBlocksViewTest, OnlyAHighlightChangeLeavesTheOverflowMenuOpen) {
  share("only", "2024-01-01T00:00:00Z");
  load();
  act_with(ShowBlocksAction{ShowBlocksAction::OverflowClick{0}});
  auto menu = read([](const ShowBlocksView& view, auto&) { return view.overflow_menu(); });
  // Sends the action to the menu itself, not to the page, so the page learns of it only through
  // what the menu reports.
  auto menu_action = [&](menu::MenuAction action) {
    app.update([&](vuvodo::MutableAppContext& store) {
      menu.update(store,
                  [&](ShowBlocksView::OverflowMenu& m, ShowBlocksView::OverflowMenu::Cx& cx) {
                    m.handle_action(action, cx);
                  });
    });
    platform->run_until_idle();
  };
  // Moves the highlight only, so the page must keep index 0 as the open menu; the close that
  // follows must clear it.
  menu_action(menu::MenuAction{menu::MenuSelect{menu::SelectNext{}}});
  EXPECT_EQ(read([](const ShowBlocksView& view, auto&) { return view.overflow_menu_index(); }),
            std::optional<size_t>(0));
  menu_action(menu::MenuAction{menu::MenuClose{}});
  EXPECT_EQ(read([](const ShowBlocksView& view, auto&) { return view.overflow_menu_index(); }),
            std::nullopt);
}

}  // namespace
}  // namespace vorn::settings_modal
