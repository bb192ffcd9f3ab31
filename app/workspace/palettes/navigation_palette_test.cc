/*
 * Checks how the navigation palette describes, filters, orders, lists and highlights terminal
 * sessions. The first tests call the status text, filter and sort functions directly on hand-made
 * sessions. The later ones open a whole palette through the shared fixture, type a query that
 * starts with the '@' prefix and read back the rows, the announcements and the drawn glyphs. In
 * those the session list has to be filled before the palette is shown.
 */
#include "app/workspace/palettes/navigation_palette.h"

#include <gtest/gtest.h>

#include <map>

#include "app/workspace/palettes/palette_test_support.h"
#include "app/workspace/pane_group/pane_view_locator.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::navigation_palette {
namespace {

namespace cc = terminal::command_context;
using palette::testing::session;

// The two numbers in each expected value are 10 and 5 when there is a command to draw and 0 and 0
// when its text is empty or missing, so a session without a command leaves no gap before its
// status.
TEST(CommandRenderInfoTest, StatusTextsAndMarginsFollowTheContext) {
  struct Case {
    terminal::CommandContext context;
    CommandRenderInfo info;
  };
  // The ages sit on the edges of the wording: 60 minutes switches to the hour text while 59 still
  // counts minutes, and only exactly 1 is singular. A negative age is printed as it is, and a
  // missing one has its own text.
  const std::vector<Case> cases = {
      {{cc::Running{"make"}}, {"make", "Running...", 10, 5}},
      {{cc::LastRun{"ls", std::nullopt}}, {"ls", "No timestamp found", 10, 5}},
      {{cc::LastRun{"ls", 60}}, {"ls", "Completed over 1 hour ago", 10, 5}},
      {{cc::LastRun{"ls", 59}}, {"ls", "Completed 59 minutes ago", 10, 5}},
      {{cc::LastRun{"ls", 1}}, {"ls", "Completed 1 minute ago", 10, 5}},
      {{cc::LastRun{"ls", 0}}, {"ls", "Completed 0 minutes ago", 10, 5}},
      {{cc::LastRun{"ls", -3}}, {"ls", "Completed -3 minutes ago", 10, 5}},
      {{cc::LastRun{"", 2}}, {"", "Completed 2 minutes ago", 0, 0}},
      {{cc::Empty{}}, {std::nullopt, "Empty Session", 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info.status);
    EXPECT_EQ(CommandRenderInfo::from_context(c.context), c.info);
  }
}

TEST(NavigationFilterTest, MatchesSplitIntoPromptCommandAndStatus) {
  // "~/src make Running...": prompt 0..4, command 6..9, status 11..20.
  const std::vector<terminal::SessionNavigationData> sessions = {
      session("~/src", {cc::Running{"make"}}, 1, 0),
      session("~/docs", {cc::Empty{}}, 2, 0),
  };
  // The query takes 2..4, 6..9 and 11..13 of the joined text. Each part's offsets are counted from
  // its own start, so 6..9 becomes 0..3 in the command and 11..13 becomes 0..2 in the status. The
  // "~/docs" session drops out because its text has no "r".
  auto found = filter_sessions(sessions, "srcmakerun");
  ASSERT_EQ(found.size(), 1u);
  const auto& split = std::get<1>(found[0]);
  ASSERT_TRUE(split);
  EXPECT_EQ(split->prompt_indices, (std::vector<size_t>{2, 3, 4}));
  EXPECT_EQ(split->command_indices, (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_EQ(split->status_indices, (std::vector<size_t>{0, 1, 2}));

  // A space may match a joining space, which belongs to no part; an empty session has no
  // command part at all.
  found = filter_sessions(sessions, "s e");
  // In "~/src make Running..." the only fit is "s" at 2, the space at 5 and "e" at 9. The space at
  // 5 joins the prompt to the command, which leaves two highlighted characters out of three.
  ASSERT_EQ(found.size(), 2u);
  for (const auto& [score, highlights, s] : found) {
    SCOPED_TRACE(s.prompt);
    ASSERT_TRUE(highlights);
    const size_t total = highlights->prompt_indices.size() + highlights->status_indices.size() +
                         highlights->command_indices.value_or(std::vector<size_t>{}).size();
    EXPECT_EQ(total, 2u) << "the space fell on a joining space";
    if (s.prompt == "~/docs") {
      EXPECT_FALSE(highlights->command_indices);
    }
  }
  // An empty query keeps every session, unhighlighted, in the given order.
  found = filter_sessions(sessions, "");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_FALSE(std::get<1>(found[0]));
  EXPECT_EQ(std::get<2>(found[1]).prompt, "~/docs");
}

// Focus minutes 9, 5 and 5 give "c", then "b" and "e", whose tie keeps their input order. The
// sessions that were never focused follow, also in input order, which makes "cbead".
TEST(NavigationFilterTest, SessionsSortByLastFocusWithNeverFocusedLast) {
  std::vector<terminal::SessionNavigationData> sessions = {
      session("a", {cc::Empty{}}, 1, std::nullopt), session("b", {cc::Empty{}}, 2, 5),
      session("c", {cc::Empty{}}, 3, 9), session("d", {cc::Empty{}}, 4, std::nullopt),
      session("e", {cc::Empty{}}, 5, 5)};
  sort_by_last_focus(sessions);
  std::string order;
  for (const auto& s : sessions) order += s.prompt;
  EXPECT_EQ(order, "cbead");
}

class NavigationPaletteTest : public palette::testing::PaletteFixture {
 protected:
  // One line of the terminal font as drawn, left to right.
  struct DrawnLine {
    std::string weights;  // 'B' for a bold glyph, '.' for a regular one
    std::vector<base::ColorU> colors;
  };
  // The lines drawn in the terminal font, top to bottom.
  std::vector<DrawnLine> terminal_font_lines() {
    auto cache = app.update([](vuvodo::MutableAppContext& store) { return store.font_cache; });
    const vuvodo::fonts::FontId regular = cache->select_font(families.monospace, {});
    const vuvodo::fonts::FontId bold =
        cache->select_font(families.monospace, {.weight = vuvodo::fonts::Weight::Bold});
    // If both weights resolved to one font, every glyph would read as 'B' and the weight strings
    // would prove nothing.
    EXPECT_NE(regular, bold);
    // The ordered maps sort glyphs by baseline and then by x, so the result doesn't depend on
    // paint order. Glyphs share a line only when their y values are exactly equal.
    std::map<float, std::map<float, const vuvodo::scene::Glyph*>> by_baseline;
    // The map keeps pointers to these glyphs, so this variable has to outlive it and the loop
    // below has to bind by reference rather than copy.
    const auto glyphs = vuvodo::ui_components::testing::all_glyphs(last_frame());
    for (const auto& glyph : glyphs) {
      if (glyph.glyph_key.font_id != regular && glyph.glyph_key.font_id != bold) continue;
      by_baseline[glyph.position.y][glyph.position.x] = &glyph;
    }
    std::vector<DrawnLine> lines;
    for (const auto& [y, line] : by_baseline) {
      DrawnLine& drawn = lines.emplace_back();
      for (const auto& [x, glyph] : line) {
        drawn.weights += glyph->glyph_key.font_id == bold ? 'B' : '.';
        drawn.colors.push_back(glyph->color);
      }
    }
    return lines;
  }
};

TEST_F(NavigationPaletteTest, ListsSessionsAndNavigatesToTheChosenOne) {
  *sessions = {session("~/old", {cc::LastRun{"ls", 3}}, 1, 1),
               session("~/new", {cc::Running{"top"}}, 2, 7)};
  open();
  // session() fills in window 1, but the real window id is known only after open(). The palette's
  // session provider reads this same shared vector, so changing it here is enough.
  for (auto& s : *sessions) s.window_id = window_id.value;
  std::vector<uint64_t> navigated;
  app.update([&](vuvodo::MutableAppContext& store) {
    // Stands in for the root view's handler and records which pane the palette asks to go to.
    store.add_action<widget_testing::Host<palette::PaletteView, widget_testing::Pick>,
                     pane_group::PaneViewLocator>(
        "root_view:handle_pane_navigation_event",
        [&](auto&, const pane_group::PaneViewLocator& pane, auto&) {
          navigated.push_back(pane.pane_id.value);
          return true;
        });
  });
  show(palette::PaletteMode::Navigation);
  // The session focused at minute 7 comes before the one focused at minute 1, the reverse of the
  // order they were given in.
  EXPECT_EQ(session_rows(), (std::vector<std::string>{"~/new", "~/old"}));
  down();
  EXPECT_EQ(last_announcement(), "Selected ~/old. Last run command ls.");
  // '@' is the prefix the fixture gives to navigation mode. The rest, "run", matches "Running..."
  // on "~/new", while the text of "~/old" has no "r".
  set_query("@run");
  EXPECT_EQ(session_rows(), std::vector<std::string>{"~/new"});
  // The host logs just the Close event. The jump itself arrives through the action registered
  // above, with pane id 2.
  EXPECT_EQ(logged([&] { enter(); }), std::vector<std::string>{"event Close"});
  EXPECT_EQ(navigated, std::vector<uint64_t>{2});

  show(palette::PaletteMode::Navigation);
  set_query("@zzzz");
  EXPECT_TRUE(session_rows().empty());
  // With no row to choose, Enter must not even close the palette.
  EXPECT_EQ(logged([&] { enter(); }), std::vector<std::string>{});
}

// The matched characters are bold wherever they fall, in the colour of the part they belong to:
// the prompt, the command and the status.
TEST_F(NavigationPaletteTest, MatchedCharactersAreBoldInThePromptTheCommandAndTheStatus) {
  *sessions = {session("~/src", {cc::Running{"make"}}, 2, 7)};
  open();
  show(palette::PaletteMode::Navigation);
  set_query("@srcmkrun");
  ASSERT_EQ(session_rows(), std::vector<std::string>{"~/src"});

  const std::vector<DrawnLine> lines = terminal_font_lines();
  // The session's two lines are the lowest ones in this font. Counting from the end allows for
  // other terminal font text above them.
  ASSERT_GE(lines.size(), 2u);
  const DrawnLine& prompt = lines[lines.size() - 2];
  const DrawnLine& command_and_status = lines.back();
  EXPECT_EQ(prompt.weights, "..BBB");
  // "make" then "Running...".
  ASSERT_EQ(command_and_status.weights, "B.B.BBB.......");
  const base::ColorU command = command_and_status.colors[0];
  const base::ColorU status = command_and_status.colors[4];
  EXPECT_NE(command, status);
  for (size_t i = 0; i < command_and_status.colors.size(); ++i) {
    SCOPED_TRACE(i);
    // Bold and regular glyphs of one part must share a colour, so a match changes the weight only.
    EXPECT_EQ(command_and_status.colors[i], i < 4 ? command : status);
  }
}

}  // namespace
}  // namespace vorn::navigation_palette
