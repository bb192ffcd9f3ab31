/*
 * Draws links in a ComponentHarness, sends them pointer events and checks what was opened, logged
 * and drawn. Opening goes through a SystemOpener that runs a small shell script, which writes the
 * URL it was handed into a file beside itself. The script is a separate process, so the tests poll
 * for that file after a click. The application-wide launcher is shared state: the test that sets
 * it also puts an empty one back.
 */
#include "ui/ui_components/link.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"
#include "base/test_wait.h"
#include "ui/elements/event_test_support.h"
#include "ui/platform/linux/app/system_opener.h"
#include "ui/ui_components/component_test_support.h"
#include "ui/ui_components/default_browser_launcher.h"
#include "ui/ui_components/styled_elements.h"
#include "ui/ui_components/ui_component.h"

namespace vuvodo::ui_components {
namespace {

using testing::all_glyphs;
using testing::all_rects;
using testing::ComponentHarness;

// Stops the compile, before a test can run, if Link no longer meets what UiComponent asks.
static_assert(UiComponent<Link>);

constexpr base::ColorU kLine{0, 128, 255, 255};

// Carries just the font family, without which build stops; size and colour stay unset so that the
// link's own defaults show.
UiComponentStyles hack() { return {.font_family_id = ComponentHarness::family()}; }

// Nothing here asks to hear of a late failure, so nothing is ever posted.
void post_nowhere(base::UniqueFunction<void()>) {}

// The desktop opener run with a stand-in program that writes down what it was handed.
struct RecordingOpener {
  // The script prints to a temporary name and then renames it, so a reader finds either no file or
  // the whole URL, not half of one. `$0` is the script's own path, which puts the output in the
  // temporary directory.
  RecordingOpener()
      : script(dir.write(
            "opener",
            "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.out.tmp\" && mv \"$0.out.tmp\" \"$0.out\"\n",
            std::filesystem::perms::owner_all)),
        opener(post_nowhere, script.string()) {}
  // The launcher keeps a pointer to this recorder, so the recorder must outlive every link or
  // default launcher that uses it.
  BrowserLauncher launcher() const {
    return [this](std::string_view url) { return opener.open_url(url, nullptr); };
  }
  // Empty until the script has renamed its output into place, which is what the tests wait for.
  std::optional<std::string> opened() const {
    std::ifstream in(script.string() + ".out");
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The order matters, as members are built in the order of their declaration: the script is
  // written into `dir`, and the opener is given the script's path.
  base::TempDir dir;
  std::filesystem::path script;
  linux_platform::SystemOpener opener;
};

void click(ComponentHarness& harness, Vector2F at) {
  harness.send(event::LeftMouseDown{at, false, false, 1});
  harness.send(event::LeftMouseUp{at, false, false});
}

TEST(LinkTest, AClickOpensAnAllowedUrlAndLogsEveryFailure) {
  struct Case {
    const char* name;
    std::optional<std::string> url;
    bool broken_launcher;
    std::optional<std::string> opened;
    std::vector<std::string> log;
  };
  // A URL that is let through must arrive unchanged: "MailTo:" passes the scheme check with its
  // capitals and is recorded with them.
  const Case cases[] = {
      {"https", "https://example.com/a?b=c", false, "https://example.com/a?b=c", {}},
      {"mailto, any case", "MailTo:me@example.com", false, "MailTo:me@example.com", {}},
      {"no url", std::nullopt, false, std::nullopt, {}},
      {"a file url is refused",
       "file:///etc/passwd",
       false,
       std::nullopt,
       {"info: Failed to launch web browser refusing to open a URL whose scheme is not http, "
        "https or mailto"}},
      {"a control character is refused",
       "https://example.com/\n--x",
       false,
       std::nullopt,
       {"info: Failed to launch web browser refusing to open a URL with control characters"}},
      {"the launcher fails",
       "https://example.com",
       true,
       std::nullopt,
       {"info: Failed to launch web browser cannot run /nonexistent/opener: No such file or "
        "directory"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingOpener recorder;
    // The program does not exist, so the failure comes back from `open_url` itself. The log is
    // compared right after the click, without waiting for a later report.
    linux_platform::SystemOpener broken(post_nowhere, "/nonexistent/opener");
    // Both launchers refer to locals of this round. Those are declared before the harness, so they
    // are destroyed after it and after the link it holds.
    BrowserLauncher launcher =
        c.broken_launcher
            ? BrowserLauncher([&](std::string_view url) { return broken.open_url(url, nullptr); })
            : recorder.launcher();
    base::LogCapture log("vuvodo::ui_components::link");
    ComponentHarness harness;
    harness.frame(boxed(
        Link{.text = "docs", .url = c.url, .default_style = hack(), .launcher = launcher}.build()));
    click(harness, {5, 5});
    // The script may finish after the click has returned, so an expected opening is waited for.
    // The other cases have no event to wait for and are checked at once.
    if (c.opened) {
      ASSERT_TRUE(base::wait_until([&] { return recorder.opened().has_value(); }));
      EXPECT_EQ(recorder.opened(), c.opened);
    } else {
      EXPECT_EQ(recorder.opened(), std::nullopt);
    }
    EXPECT_EQ(log.lines(), c.log);
  }
}

TEST(LinkTest, TheLinkPointsAHandAndAClickWithoutAUrlIsHandled) {
  ComponentHarness harness;
  // The recording element is moved into the harness, so its answer lives in a shared optional that
  // the test can still read after the events.
  auto answer = std::make_shared<std::optional<bool>>();
  harness.frame(std::make_unique<vuvodo::testing::AnswerRecorder>(
      boxed(Link{.text = "docs", .default_style = hack()}.build()), answer));
  auto moved = harness.send(event::MouseMoved{{5, 5}});
  ASSERT_TRUE(std::holds_alternative<SetCursor>(moved.cursor_request));
  EXPECT_EQ(std::get<SetCursor>(moved.cursor_request).cursor, Cursor::PointingHand);
  // The link has neither a URL nor a launcher here, yet the click must still be answered as
  // handled.
  harness.send(event::LeftMouseDown{{5, 5}, false, false, 1});
  harness.send(event::LeftMouseUp{{5, 5}, false, false});
  EXPECT_EQ(*answer, true);
}

// Links built without a launcher of their own (most of the program's) open through the
// application's, which start-up sets to the desktop's opener.
TEST(LinkTest, ALinkWithoutALauncherOpensThroughTheApplicationsLauncher) {
  RecordingOpener recorder;
  set_default_browser_launcher(recorder.launcher());
  base::LogCapture log("vuvodo::ui_components::link");
  ComponentHarness harness;
  harness.frame(boxed(
      Link{.text = "docs", .url = "https://example.com/docs", .default_style = hack()}.build()));
  click(harness, {5, 5});
  EXPECT_TRUE(base::wait_until([&] { return recorder.opened().has_value(); }));
  // The default launcher points at `recorder`, a local, so it is cleared before the recorder goes
  // away. The wait above uses EXPECT_TRUE, not ASSERT_TRUE, so that this line is reached even when
  // nothing was opened.
  set_default_browser_launcher({});
  EXPECT_EQ(recorder.opened(), "https://example.com/docs");
  EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

TEST(LinkTest, TheUnderlineNeedsABorderWidth) {
  struct Case {
    const char* name;
    std::optional<float> border_width;
    std::optional<Border> underline;
  };
  // Of the four side flags just the third is set, for the underline. A colour without a width must
  // give no border at all, not one of some default width.
  const Case cases[] = {
      {"width and colour", 2.f, Border{Fill::solid(kLine), 2, false, false, true, false}},
      {"colour only", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiComponentStyles style = hack();
    style.border_color = Fill::solid(kLine);
    style.border_width = c.border_width;
    ComponentHarness harness;
    auto scene = harness.frame(boxed(Link{.text = "docs", .default_style = style}.build()));
    // Stays empty unless a rect has a border with a width, so "no underline" and "an underline of
    // another shape" fail differently.
    std::optional<Border> drawn;
    for (const auto& rect : all_rects(*scene)) {
      if (rect.border.width != 0) drawn = rect.border;
    }
    EXPECT_EQ(drawn, c.underline);
  }
}

TEST(LinkTest, TheHoveredStyleShowsUnderThePointerWithTheDefaultsOfALink) {
  constexpr base::ColorU kHover{255, 255, 0, 255};
  Link link{.text = "docs", .default_style = hack()};
  // `with_style` takes the link as an rvalue, so it is moved through and assigned back. The size
  // 20 set here is expected on the hovered text below, so it must reach the hovered style too; the
  // colour is then set on that style alone.
  link = std::move(link).with_style({.font_size = 20});
  link.hovered_style->font_color = kHover;
  {
    // The block gives the lock back before the frame is drawn, because building the link reads the
    // same state.
    auto state = link.mouse_state.lock();
    state->is_hovered = true;
  }
  // Has a pointer state of its own that nobody marks as hovered, so it shows the plain defaults:
  // white at size 14.
  Link idle{.text = "docs", .default_style = hack()};
  ComponentHarness harness;
  auto hovered = all_glyphs(*harness.frame(boxed(std::move(link).build())));
  auto plain = all_glyphs(*harness.frame(boxed(std::move(idle).build())));
  ASSERT_FALSE(hovered.empty());
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(hovered[0].color, kHover);
  EXPECT_EQ(hovered[0].glyph_key.font_size, 20);
  EXPECT_EQ(plain[0].color, kOpaqueWhite);
  EXPECT_EQ(plain[0].glyph_key.font_size, 14);
}

TEST(LinkDeathTest, AStyleWithoutAFontFamilyStops) {
  // EXPECT_DEATH runs this in a child process, so the fatal stop does not end the test run.
  auto build = [] { (void)Link{.text = "x"}.build(); };
  EXPECT_DEATH(build(), "needs a font family");
}

}  // namespace
}  // namespace vuvodo::ui_components
