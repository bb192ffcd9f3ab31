/*
 * Drives the alternate screen with escape sequences and selections, then checks the cursor
 * handover, attributes, missing history and selected text.
 */
#include "app/terminal/model/grid/alt_screen.h"

#include <gtest/gtest.h>

#include "app/terminal/model/grid/test_terminal.h"

namespace vorn::terminal {
namespace {

using testing::at;
using testing::on_screen;

// The receiver refers to the handler inside `alt`, so `alt` must be declared first: members are
// built in order and destroyed in reverse.
struct AltFixture {
  std::shared_ptr<testing::RecordingEvents> events = std::make_shared<testing::RecordingEvents>();
  AltScreen alt{SizeInfo{10, 20, 4, 10}, events};
  SingleScreenHandler receiver{alt.grid_handler()};
  Processor processor;
  DiscardingWriter writer;
  void feed(std::string_view bytes) { processor.advance(receiver, writer, bytes); }
  // Plays a mouse drag as one begin and one update; the sides say which half of a cell each anchor
  // is on.
  std::optional<std::string> drag(Point a, Side as, Point b, Side bs) {
    alt.grid_handler().select(select_action::Begin{a, as, SelectionType::Simple});
    alt.grid_handler().select(select_action::Update{b, bs});
    return alt.selection_to_string();
  }
};

TEST(AltScreen, NeverKeepsHistoryAndTakesTheCursorOver) {
  AltFixture f;
  Grid shown(4, 10, 100);
  shown.cursor.point = on_screen(2, 3);
  // A coloured template cell makes it visible that entering blanks the rows with the cursor's
  // background.
  shown.cursor.template_cell.bg = NamedColor::Blue;
  f.alt.enter(shown);
  EXPECT_EQ(f.alt.grid_handler().grid().cursor.point, on_screen(2, 3));
  EXPECT_EQ(shown.saved_cursor.point, on_screen(2, 3));
  EXPECT_EQ(f.alt.grid_handler().grid().visible_row(VisibleLine(0))[0].bg, Color(NamedColor::Blue));
  f.feed("\x1b[0m1\r\n2\r\n3\r\n4\r\n5\r\n6");
  EXPECT_EQ(f.alt.grid_handler().grid().history_size(), 0u);
}

TEST(AltScreen, UnderlineAttributes) {
  AltFixture f;
  // A plain underline replaces the double one instead of adding to it; afterwards 24 removes the
  // underline and 5, blinking, leaves no flag.
  f.feed("\x1b[4:2m\x1b[4m");
  uint16_t flags = f.alt.grid_handler().grid().cursor.template_cell.flags;
  EXPECT_TRUE(flags & cell_flags::kUnderline);
  EXPECT_FALSE(flags & cell_flags::kDoubleUnderline);
  f.feed("\x1b[24m\x1b[5m");
  EXPECT_EQ(f.alt.grid_handler().grid().cursor.template_cell.flags, 0);
}

TEST(AltScreen, SelectionText) {
  AltFixture f;
  f.feed("abcd");
  EXPECT_EQ(f.drag(at(0, 1), Side::Left, at(0, 1), Side::Left), std::nullopt);   // a click
  EXPECT_EQ(f.drag(at(0, 1), Side::Right, at(0, 2), Side::Left), std::nullopt);  // nothing between
  EXPECT_EQ(f.drag(at(0, 1), Side::Left, at(0, 1), Side::Right), std::nullopt);  // one cell
  // Columns 1 and 2 of "abcd" are covered from left edge to right edge, giving "bc".
  EXPECT_EQ(f.drag(at(0, 1), Side::Left, at(0, 2), Side::Right), "bc");
  f.alt.leave();
  EXPECT_EQ(f.alt.selection_to_string(), std::nullopt);
}

}  // namespace
}  // namespace vorn::terminal
