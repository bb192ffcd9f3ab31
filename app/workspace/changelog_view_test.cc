/*
 * Runs the changelog view against a local HTTP server, from the request through parsing to the
 * emitted event, the header and the editor text. Each test sets the server's answer if it needs
 * one, calls `open`, then drives the view through `check` or `update` and looks at it through
 * `read`. The server's request count shows when the view fetched and when it answered from what it
 * had kept. The last test covers the date text alone, without a view.
 */
#include "app/workspace/changelog_view.h"

#include <gtest/gtest.h>

#include "app/editor/view/editor_bindings.h"
#include "app/services/autoupdate/release_fetch.h"
#include "app/widgets/testing/widget_fixture.h"
#include "base/test_http_server.h"
#include "base/test_log_capture.h"

namespace vorn::workspace {
namespace {

using widget_testing::Pick;

// The tag is both the running release and the key its changelog is listed under, so a lookup
// succeeds only where the two match.
constexpr const char* kChangelogTag = "v0.2022.09.07.14.56.stable_00";

// Builds a version list in which every channel has a version but only stable has a changelog,
// filed under `kChangelogTag`. The `changelog` argument is pasted in as raw JSON. Doubled braces
// are format escapes: the six that end the text become three, closing stable, the changelogs and
// the whole list.
std::string version_list_with_changelog(std::string_view changelog) {
  std::string text = "{";
  for (const char* name : {"dev", "preview", "canary", "beta", "stable"}) {
    text += fmt::format("\"{}\": {{\"version\": \"v0.2022.09.07.14.56.{}_00\"}}, ", name, name);
  }
  return text + fmt::format(
                    "\"changelogs\": {{\"dev\": {{}}, \"beta\": {{}}, \"canary\": {{}}, "
                    "\"preview\": {{}}, \"stable\": {{\"{}\": {}}}}}}}",
                    kChangelogTag, changelog);
}

// The offset matters: 23:30 at UTC-5 is 04:30 on the 8th in UTC, so a date converted to UTC would
// show the wrong day.
constexpr std::string_view kChangelogJson =
    "{\"date\": \"2022-09-07T23:30:00-05:00\", \"sections\": [{\"title\": \"New features\", "
    "\"items\": [\"Split panes\", \"Tab colours\"]}, {\"title\": \"Fixes\", \"items\": "
    "[\"Faster start\"]}]}";

class ChangelogViewTest : public ::testing::Test, public widget_testing::WidgetHarness {
 protected:
  using View = ChangelogView;

  // Opens the view on `channel` with the real fetch aimed at the test server. The release tag
  // stays the stable one whatever the channel.
  void open(channel::Channel channel = channel::Channel::Stable) {
    editor::register_bindings(app, {});
    autoupdate::UpdaterConfig config;
    config.channel = channel;
    config.release_tag = kChangelogTag;
    config.channel_versions_url = server.url() + "/channel_versions.json";
    config.release_base_url = server.url() + "/releases";
    open_host<View, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<View, Pick>>& cx) {
          auto view = cx.template add_typed_action_view<View>([&](View::Cx& vcx) {
            // The fetch copies `config` because it runs on the background pool after `open` has
            // returned.
            return View::create(
                settings.receiver, lifecycle.receiver,
                [config] { return autoupdate::get_current_changelog(config); }, channel,
                kChangelogTag, vcx);
          });
          changelog = view;
          return view;
        },
        {560, 560});
  }
  template <typename F>
  void update(F&& f) {
    app.update(
        [&](vuvodo::MutableAppContext& store) { changelog->update(store, std::forward<F>(f)); });
    // Lets the work and events set off by the change settle, so callers can look at the result at
    // once.
    platform->run_until_idle();
  }
  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      return f(store.view(*changelog), store);
    });
  }
  // Asks for the changelog and waits for the answer.
  std::vector<std::string> check(ChangelogRequestType request) {
    // Returns what was logged meanwhile, such as "event ChangelogAvailable(User)". A changelog
    // already loaded never enters `Fetching`, so the wait below ends at once.
    return logged([&] {
      update([&](View& view, View::Cx& cx) { view.check_for_changelog(request, cx); });
      // The answer comes from another thread, so being idle once is not enough; this polls the
      // state for up to ten seconds.
      platform->run_until(
          [&] {
            return read([](const View& view, auto&) {
              return view.changelog_state() != ChangelogState::Fetching;
            });
          },
          std::chrono::steady_clock::now() + std::chrono::seconds(10));
      // The state can change before the event has been delivered, so the queue is drained once
      // more inside the log capture.
      platform->run_until_idle();
    });
  }
  std::string editor_text() {
    return read([](const View& view, vuvodo::MutableAppContext& store) {
      return store.view(view.editor()).buffer_text(store);
    });
  }

  base::http::testing::TestHttpServer server;
  watch::Channel<settings::Lifecycle> lifecycle =
      watch::channel(settings::Lifecycle{std::nullopt, false});
  std::optional<vuvodo::ViewHandle<View>> changelog;
};

TEST_F(ChangelogViewTest, ALoadedChangelogIsKeptAndReEmittedWithoutAnotherFetch) {
  server.answer("/channel_versions.json", {.body = version_list_with_changelog(kChangelogJson)});
  open();
  EXPECT_EQ(check(ChangelogRequestType::Automatic),
            std::vector<std::string>{"event ChangelogAvailable(Automatic)"});
  EXPECT_EQ(read([](const View& view, auto&) { return view.changelog_state(); }),
            ChangelogState::Loaded);
  // Dated in its own offset: late on the 7th in UTC-5 is still the 7th.
  EXPECT_EQ(read([](const View& view, auto&) { return view.header_text(); }),
            std::string(kChangelogTag) + " September  7, 2022");
  // Each section is its title and a colon, one dashed line per item, then two blank lines, the
  // last section included.
  EXPECT_EQ(editor_text(),
            "New features:\n- Split panes\n- Tab colours\n\n\nFixes:\n- Faster start\n\n\n");
  // The repeated check emits again with the new request type, while the server still counts one
  // request.
  EXPECT_EQ(check(ChangelogRequestType::User),
            std::vector<std::string>{"event ChangelogAvailable(User)"});
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ChangelogViewTest, AFailedOrEmptyFetchIsNoChangelogAndTheNextCheckTriesAgain) {
  // The body is not JSON, so this check fails in parsing and is logged as a warning; the next one
  // parses but finds no entry, which is only an info line.
  server.answer("/channel_versions.json", {.body = "<html>502</html>"});
  open();
  base::LogCapture log("vorn::changelog_view");
  EXPECT_EQ(check(ChangelogRequestType::Automatic),
            std::vector<std::string>{"event NoChangelog(Automatic)"});
  EXPECT_NE(log.text().find("warning: Error checking for changelog "), std::string::npos);
  EXPECT_EQ(read([](const View& view, auto&) { return view.sections_to_show().size(); }), 0u);

  // A list whose changelogs name other releases only.
  std::string other_release = version_list_with_changelog(kChangelogJson);
  // The tag also occurs as stable's version, so the search includes the `": {"date` that follows
  // it only as a changelog key. The opening quote and the tag are replaced, hence the size plus
  // one; the closing quote stays.
  other_release.replace(other_release.find(std::string("\"") + kChangelogTag + "\": {\"date"),
                        std::string_view(kChangelogTag).size() + 1,
                        "\"v0.2000.01.01.00.00.stable_00");
  server.answer("/channel_versions.json", {.body = other_release});
  EXPECT_EQ(check(ChangelogRequestType::User), std::vector<std::string>{"event NoChangelog(User)"});
  EXPECT_EQ(log.count("info: No changelog found for current version and channel"), 1u);

  server.answer("/channel_versions.json", {.body = version_list_with_changelog(kChangelogJson)});
  EXPECT_EQ(check(ChangelogRequestType::User),
            std::vector<std::string>{"event ChangelogAvailable(User)"});
  // One request for each of the three checks: neither the failure nor the empty answer was kept as
  // a result.
  EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(ChangelogViewTest, PreviewShowsItsOwnSectionAndAHeaderEvenWithoutAChangelog) {
  open(channel::Channel::Preview);
  // No check has been made, so the one section comes from the channel alone, and the header below
  // ends in its space with no date after it.
  auto sections = read([](const View& view, auto&) { return view.sections_to_show(); });
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0].title, "Preview-exclusive features");
  EXPECT_EQ(sections[0].items.size(), 2u);
  EXPECT_EQ(read([](const View& view, auto&) { return view.header_text(); }),
            std::string(kChangelogTag) + " ");
}

TEST_F(ChangelogViewTest, EnteringShowsTheTextInTheEditorUntilEscapeFocusesTheViewAgain) {
  server.answer("/channel_versions.json", {.body = version_list_with_changelog(kChangelogJson)});
  open();
  check(ChangelogRequestType::Automatic);
  update([](View& view, View::Cx& cx) {
    // Puts other text in the editor first, to show that entering writes the changelog afresh
    // instead of trusting what is there.
    cx.update_view(view.editor(), [](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
      editor.set_buffer_text("scribbled over", ecx);
    });
    view.handle_action(View::EnterChangelog{}, cx);
  });
  EXPECT_TRUE(read([](const View& view, auto&) { return view.entered(); }));
  EXPECT_EQ(editor_text(),
            "New features:\n- Split panes\n- Tab colours\n\n\nFixes:\n- Faster start\n\n\n");
  // Escape in the text gives the focus back to the changelog.
  press("escape");
  platform->run_until_idle();
  EXPECT_TRUE(app.update([&](vuvodo::MutableAppContext& store) {
    return store.windows.at(window_id).focused_view == changelog->id();
  }));
  // Regaining the focus is what leaves the entered state, so the list is drawn again.
  EXPECT_FALSE(read([](const View& view, auto&) { return view.entered(); }));
  // The help names the keys as this keyboard presses them.
  ASSERT_FALSE(platform->accessibility_contents().empty());
  EXPECT_EQ(platform->accessibility_contents().back().help,
            "Press Ctrl+Shift+I to inspect the changelog, escape to close it.");
}

TEST(ChangelogDateText, PadsTheDayToTwoCharacters) {
  struct ChangelogDateCase {
    const char* date;
    const char* text;
  };
  // The second and third cases fall on another day in UTC (04:30 on the 8th and 22:00 on the 7th),
  // and each must keep the day of its own offset. A one-digit day gets a second space, a two-digit
  // day does not.
  const ChangelogDateCase cases[] = {
      {"2022-09-07T14:56:00Z", "September  7, 2022"},
      {"2022-09-07T23:30:00-05:00", "September  7, 2022"},
      {"2022-09-08T01:00:00+03:00", "September  8, 2022"},
      {"2023-12-25T00:00:00Z", "December 25, 2023"},
  };
  for (const ChangelogDateCase& c : cases) {
    autoupdate::Changelog changelog{*server::parse_rfc3339(c.date), {}};
    EXPECT_EQ(changelog_date_text(changelog), c.text) << c.date;
  }
}

}  // namespace
}  // namespace vorn::workspace
