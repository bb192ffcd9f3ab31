/*
 * Feeds raw escape sequences to a terminal surface and checks the cells, cursor, modes, events and
 * replies they leave behind. Most tests drive a TestTerminal through `feed` and read the result
 * back from its grid, its recorded events or its collected replies. Positions inside escape
 * sequences count from 1, while `cell`, `line` and `on_screen` count from 0, so "1;79H" is column
 * 78. Table tests build a new terminal for each case, so no state passes between cases; the others
 * often feed one terminal in steps, where each step starts from what the last one left.
 */
#include "app/terminal/model/grid/grid_handler.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/terminal/model/grid/test_terminal.h"

namespace vorn::terminal {
namespace {

using testing::on_screen;

using testing::TestTerminal;
using namespace cell_flags;

TEST(GridHandlerPrinting, WrapsAtTheLastColumn) {
  TestTerminal t;
  // The cursor starts at column 78: 'a' and 'b' fill the last two cells, and only the arrival of
  // 'c' performs the wrap, which marks cell 79 with kWrapline.
  t.feed("\x1b[1;79Habc");
  EXPECT_EQ(t.cell(0, 78).c, U'a');
  EXPECT_EQ(t.cell(0, 79).c, U'b');
  EXPECT_TRUE(t.cell(0, 79).has(kWrapline));
  EXPECT_EQ(t.cell(1, 0).c, U'c');
  EXPECT_EQ(t.cursor(), on_screen(1, 1));

  TestTerminal nowrap;
  // With wrapping off, 'b', 'c' and 'd' all land in column 79, each over the one before, so the
  // line ends in "ad".
  nowrap.feed("\x1b[?7l\x1b[1;79Habcd");
  EXPECT_EQ(nowrap.line(0), std::string(78, ' ') + "ad");
  EXPECT_EQ(nowrap.cursor(), on_screen(0, 79));
  // The pending wrap is recorded even when wrapping is off; the mode decides only whether the next
  // character acts on it.
  EXPECT_TRUE(nowrap.grid().cursor.wrap_pending);
}

// A run printed at once leaves what its characters printed one by one leave, in every mode the
// run paths special-case, from a cursor near the end of a line and over older wide characters.
TEST(GridHandlerPrinting, RunsActLikeSingleCharacters) {
  // Mixes narrow and double-width characters with combining marks, including a mark after a wide
  // character, two marks on one letter and wide characters side by side.
  const std::u32string text =
      U"a\u65E5\u0301b\U0001F600\u00E9\u0300\u0301\u5B57\u5B57c\u0308\u6F22d\U0001F601e\u00C0f";
  // The setups cover wrapping off, insert mode, DEC graphics, a coloured cursor clamped to the
  // last column, starts one and two cells from the edge, a start on the right half of an older
  // wide character, and a full row with its wrap pending.
  for (std::string_view setup :
       {"", "\x1b[?7l", "\x1b[4h", "\x1b(0", "\x1b[3;78H\x1b[1;31m", "\x1b[1;9H", "\x1b[1;10H",
        "\xe6\xbc\xa2\xe5\xad\x97\xe6\xbc\xa2\x1b[1;2H", "abcdefghij"}) {
    for (bool ascii : {true, false}) {
      TestTerminal bulk(4, 10);
      TestTerminal single(4, 10);
      bulk.feed(setup);
      single.feed(setup);
      if (ascii) {
        // These 36 characters fill three rows of ten and six cells more, so a start further along
        // the first row, or lower down, also makes the 4-line screen scroll.
        std::string_view bytes = "abcdefghijklmnopqrstuvwxyz0123456789";
        // Both handlers are called directly, past the parser, so the whole text is sure to arrive
        // as one run on one side and as single characters on the other.
        bulk.handler.input_ascii({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        for (char c : bytes) single.handler.input(static_cast<char32_t>(c));
      } else {
        bulk.handler.input_run(text);
        for (char32_t c : text) single.handler.input(c);
      }
      for (size_t line = 0; line < 4; ++line) {
        EXPECT_EQ(bulk.grid().visible_row(VisibleLine(line)),
                  single.grid().visible_row(VisibleLine(line)))
            << setup << " ascii=" << ascii << " line " << line;
        for (size_t col = 0; col < 10; ++col) {
          EXPECT_EQ(bulk.cell(line, col), single.cell(line, col)) << setup << line << "," << col;
        }
      }
      EXPECT_EQ(bulk.cursor(), single.cursor()) << setup;
      EXPECT_EQ(bulk.grid().max_cursor, single.grid().max_cursor) << setup;
      // A cursor in the last column has the same position before and after printing there; only
      // this flag tells the two states apart.
      EXPECT_EQ(bulk.grid().cursor.wrap_pending, single.grid().cursor.wrap_pending) << setup;
    }
  }
}

TEST(GridHandlerPrinting, WideCharacterAtTheLastColumn) {
  TestTerminal t;
  // A two-cell character does not fit in the single cell left, so that cell becomes a leading
  // spacer and the character goes to the next line.
  t.feed("\x1b[1;80H\xe6\x97\xa5");  // U+65E5, two cells
  EXPECT_TRUE(t.cell(0, 79).has(kLeadingWideSpacer));
  EXPECT_EQ(t.cell(1, 0).c, U'\u65E5');
  EXPECT_TRUE(t.cell(1, 0).has(kWide));
  EXPECT_TRUE(t.cell(1, 1).has(kWideSpacer));
  EXPECT_EQ(t.cursor(), on_screen(1, 2));

  TestTerminal nowrap;
  // Without wrapping there is no place for the character, and it is dropped: neither line receives
  // anything.
  nowrap.feed("\x1b[?7l\x1b[1;80H\xe6\x97\xa5");
  EXPECT_EQ(nowrap.line(0), "");
  EXPECT_EQ(nowrap.line(1), "");
}

TEST(GridHandlerPrinting, OverwritingHalfAWideCharacterBlanksTheOtherHalf) {
  struct Case {
    std::string_view input;
    std::string_view line;
  };
  // In the second case the text ends with the cursor at column 4; backspace moves it to 3, the
  // right half of the second character. Writing 'a' there turns column 2 into a space. In the
  // third case the new character covers columns 1 and 2, halves of two different characters, so
  // columns 0 and 3 are both blanked.
  const Case cases[] = {
      {"\xe6\xbc\xa2\xe5\xad\x97\ra", "a \xe5\xad\x97"},
      {"\xe6\xbc\xa2\xe5\xad\x97\ba", "\xe6\xbc\xa2 a"},
      {"\xe6\xbc\xa2\xe5\xad\x97\xe6\xbc\xa2\x1b[1;2H\xe5\x9b\xbd", " \xe5\x9b\xbd \xe6\xbc\xa2"},
      // The same through the one-character path (insert mode off, DEC graphics on).
      {"\xe6\xbc\xa2\xe5\xad\x97\r\x1b(0a\x1b(B", "\xe2\x96\x92 \xe5\xad\x97"},
      // A wide character whose own start cell was the right half of another.
      {"\xe6\xbc\xa2\xe5\xad\x97\x1b[1;2H\xe5\x9b\xbd\xe5\x9b\xbd", " \xe5\x9b\xbd\xe5\x9b\xbd"},
      // Overwriting a whole wide character leaves nothing behind.
      {"\xe6\xbc\xa2\xe5\xad\x97\rab", "ab\xe5\xad\x97"},
  };
  for (const auto& c : cases) {
    TestTerminal t(2, 10);
    t.feed(c.input);
    EXPECT_EQ(t.line(0), c.line) << c.input;
    for (size_t col = 0; col < 10; ++col) {
      // Every spacer still follows its wide character.
      EXPECT_EQ(t.cell(0, col).has(kWideSpacer), col > 0 && t.cell(0, col - 1).has(kWide))
          << c.input << " at " << col;
    }
  }
}

TEST(GridHandlerPrinting, CombiningMarksAttachToTheBaseCell) {
  TestTerminal t;
  t.feed("\xe6\x97\xa5\xcc\x81");  // wide character, then U+0301
  // The cursor is already at column 2, past the spacer, yet the mark must go to the character's
  // left cell, not to the spacer before the cursor.
  ASSERT_EQ(t.zero_width(0, 0).size(), 1u);
  EXPECT_EQ(t.zero_width(0, 0)[0], U'\u0301');
  EXPECT_TRUE(t.zero_width(0, 1).empty());
  TestTerminal start;
  // With no character before it, the mark is kept on the cell under the cursor instead of being
  // lost.
  start.feed("\xcc\x81");
  EXPECT_EQ(start.zero_width(0, 0).size(), 1u);
}

// "e" + U+0301 is written "é" below; each operation must keep the mark on its own letter.
TEST(GridHandlerPrinting, CombiningMarksTravelWithTheirCharacters) {
  const std::string e = "e\xcc\x81";
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
  };
  // The scroll region case puts the two marked lines on rows 1 and 2, the whole region. The final
  // linefeed on its bottom row scrolls the first out, so the second, mark included, moves to row 1
  // and row 2 is left empty.
  const Case cases[] = {
      {"insert blank", "a" + e + "b\x1b[1G\x1b[2@", {"  a" + e + "b"}},
      {"delete chars", "ab" + e + "c\x1b[1G\x1b[1P", {"b" + e + "c"}},
      {"delete the marked one", "a" + e + "c\x1b[2G\x1b[1P", {"ac"}},
      {"erase chars", "a" + e + "c\x1b[2G\x1b[1X", {"a c"}},
      {"erase to line end", "a" + e + "c\x1b[2G\x1b[K", {"a"}},
      {"overwrite", "a" + e + "c\x1b[2Gx", {"axc"}},
      {"insert mode", "a" + e + "\x1b[1G\x1b[4hx\x1b[4l", {"xa" + e}},
      {"scroll region", "\x1b[2;3r\x1b[2H" + e + "\r\n" + e + "2\n", {"", e + "2", ""}},
      {"reverse index", "\x1b[1H" + e + "\x1bM", {"", e, ""}},
      {"delete line", e + "\r\n" + e + "2\x1b[1H\x1b[M", {e + "2", "", ""}},
  };
  for (const Case& c : cases) {
    TestTerminal t(3, 6);
    t.feed(c.input);
    for (size_t line = 0; line < c.lines.size(); ++line) {
      EXPECT_EQ(t.line(line), c.lines[line]) << c.name << ", line " << line;
    }
  }
}

TEST(GridHandlerPrinting, DecSpecialGraphicsAreVisibleSymbols) {
  TestTerminal t;
  // In this charset 'b' and 'e' print the visible symbols for tab and line feed and do not move
  // the cursor. The last 'q' comes after the switch back to ASCII and stays a letter.
  t.feed("\x1b(0qxlbe\x1b(Bq");
  EXPECT_EQ(t.line(0), "\u2500\u2502\u250c\u2409\u240aq");
  // Through G1 with shift-out.
  TestTerminal g1;
  // Only G1 gets the graphics set here. Shift-out makes it active for the first 'j', and shift-in
  // returns to G0, which still holds ASCII.
  g1.feed("\x1b)0\x0ej\x0fj");
  EXPECT_EQ(g1.line(0), "\u2518j");
}

TEST(GridHandlerPrinting, InsertModeShiftsTheRow) {
  TestTerminal t(2, 10);
  // The ten letters fill the row and leave a wrap pending; the carriage return cancels it, so 'X'
  // is inserted at column 0 of the same row and pushes 'j' off the edge.
  t.feed("abcdefghij\r\x1b[4hX");
  EXPECT_EQ(t.line(0), "Xabcdefghi");
}

// The colours and flags a character takes after SGR sequences that mix forms: an attribute
// later in a sequence overrides an earlier one, a reset in the middle drops what came before
// it, and what is malformed or unknown leaves the rest of the sequence applied.
TEST(GridHandlerAttributes, SgrSequencesSetTheColoursAndFlagsOfText) {
  constexpr std::string_view kEverything = "\x1b[1;2;3;4;7;8;9;31;42m";
  // The flags that kEverything turns on; cases starting from it show which of them a sequence
  // removes.
  constexpr uint16_t kAll = kBold | kDim | kItalic | kUnderline | kReverse | kHidden | kStrike;
  const Color fg = NamedColor::Foreground;
  const Color bg = NamedColor::Background;
  // "CSI 1;1;...;1;4m" with `ones` ones: past 31 the sequence holds too many values.
  auto ones_then_underline = [](int ones) {
    std::string sgr = "\x1b[";
    for (int i = 0; i < ones; ++i) sgr += "1;";
    return sgr + "4m";
  };
  // An out-of-range colour is skipped but the values after it still count: in "38;2;300;1;1;32"
  // the ones set bold and 32 sets green. The counts 31 and 32 sit on either side of the limit: 31
  // ones and the 4 make 32 values and apply, one more and the whole sequence is ignored. Code 21
  // removes bold alone, while 22 removes bold and dim.
  struct Case {
    std::string_view setup;
    std::string sgr;
    uint16_t flags;
    Color fg;
    Color bg;
  } cases[] = {
      {"", "\x1b[m", 0, fg, bg},
      {"", "\x1b[1;4;35m", kBold | kUnderline, NamedColor::Magenta, bg},
      {"", "\x1b[38;5;208;48;2;1;2;3m", 0, Color::indexed(208), Color::spec({1, 2, 3, 255})},
      {"", "\x1b[31;1;0;4m", kUnderline, fg, bg},
      {"", "\x1b[4;4:2m", kDoubleUnderline, fg, bg},
      {"", "\x1b[4:3;4m", kUnderline, fg, bg},
      {"", "\x1b[38;2;300;1;1;32m", kBold, NamedColor::Green, bg},
      {"", "\x1b[38:2::10:20:30m", 0, Color::spec({10, 20, 30, 255}), bg},
      {"", "\x1b[58;5;1m", kBold, fg, bg},
      {"", "\x1b[;1m", kBold, fg, bg},
      {"", "\x1b[90;107m", 0, NamedColor::BrightBlack, NamedColor::BrightWhite},
      {"", "\x1b[38;5m", 0, fg, bg},
      {"", "\x1b[26;53;108;1m", kBold, fg, bg},
      {"", ones_then_underline(31), kBold | kUnderline, fg, bg},
      {"", ones_then_underline(32), 0, fg, bg},
      {kEverything, "\x1b[22;23;24;27;28;29m", 0, NamedColor::Red, NamedColor::Green},
      {kEverything, "\x1b[21m", kAll & ~kBold, NamedColor::Red, NamedColor::Green},
      {kEverything, "\x1b[39;49m", kAll, fg, bg},
      {kEverything, "\x1b[4:0m", kAll & ~kUnderline, NamedColor::Red, NamedColor::Green},
      {kEverything, "\x1b[25;5;6m", kAll, NamedColor::Red, NamedColor::Green},
      {kEverything, "\x1b[0;38:5:17m", 0, Color::indexed(17), bg},
      {kEverything, "\x1b[4:3;24m", kAll & ~kUnderline, NamedColor::Red, NamedColor::Green},
  };
  for (const auto& c : cases) {
    TestTerminal t;
    t.feed(c.setup);
    t.feed(c.sgr + "x");
    const Cell& cell = t.cell(0, 0);
    EXPECT_EQ(cell.c, U'x');
    // The cursor mark shares the flags field with the text attributes, so it is masked out before
    // comparing with the attributes a case lists.
    EXPECT_EQ(cell.flags & ~kMaxCursorMark, c.flags) << fmt::format("{:?} {:?}", c.setup, c.sgr);
    EXPECT_EQ(cell.fg, c.fg) << fmt::format("{:?} {:?}", c.setup, c.sgr);
    EXPECT_EQ(cell.bg, c.bg) << fmt::format("{:?} {:?}", c.setup, c.sgr);
  }
}

TEST(GridHandlerCursor, OriginModeAndRegion) {
  TestTerminal t;
  t.feed("\x1b[6;10r\x1b[?6h\x1b[1;1H");
  EXPECT_EQ(t.cursor(), on_screen(5, 0));
  t.feed("\x1b[20;1H");
  EXPECT_EQ(t.cursor(), on_screen(9, 0));
  t.feed("\x1b[3;1H\x1b[A");  // line 7, then up one
  EXPECT_EQ(t.cursor(), on_screen(6, 0));
  t.feed("\x1b[1G");
  EXPECT_EQ(t.cursor().line.value, 6u);
  // CPR counts from the top of the screen also under origin mode.
  t.feed("\x1b[6n");
  EXPECT_EQ(t.replies.bytes, "\x1b[7;1R");
}

TEST(GridHandlerCursor, ScrollingRegionValidation) {
  TestTerminal t;
  // Without a bottom the region runs to the end of the screen. The start is 0-based and the end
  // exclusive, giving 2 and 24 on 24 lines. Accepting a region also sends the cursor home.
  t.feed("\x1b[10;5H\x1b[3r");
  EXPECT_EQ(t.handler.scroll_region_start().value, 2u);
  EXPECT_EQ(t.handler.scroll_region_end().value, 24u);
  EXPECT_EQ(t.cursor(), on_screen(0, 0));
  t.feed("\x1b[10;5H\x1b[5;5r");  // empty: rejected
  EXPECT_EQ(t.handler.scroll_region_start().value, 2u);
  EXPECT_EQ(t.cursor(), on_screen(9, 4));
  t.feed("\x1b[30;40r");  // empty once clamped to the screen
  EXPECT_EQ(t.handler.scroll_region_start().value, 2u);
}

TEST(GridHandlerCursor, LinefeedScrollsOnlyTheRegion) {
  TestTerminal t(6, 10);
  t.feed("0\r\n1\r\n2\r\n3\r\n4\r\n5\x1b[2;4r\x1b[4;1H\n");
  EXPECT_EQ(t.line(0), "0");
  EXPECT_EQ(t.line(1), "2");
  EXPECT_EQ(t.line(2), "3");
  EXPECT_EQ(t.line(3), "");
  EXPECT_EQ(t.line(4), "4");
  // Below the region a linefeed stops at the last line.
  t.feed("\x1b[6;1H\n\n");
  EXPECT_EQ(t.cursor().line.value, 5u);
  EXPECT_EQ(t.line(5), "5");
}

TEST(GridHandlerTabs, TabsAndWrapPending) {
  TestTerminal t;
  // A tab leaves a '\t' in the cell it starts from, then jumps to the next stop at column 8.
  t.feed("\ta");
  EXPECT_EQ(t.cell(0, 0).c, U'\t');
  EXPECT_EQ(t.cell(0, 8).c, U'a');
  // 'x' in the last column leaves a wrap pending. The first tab only carries out that wrap, ending
  // at column 0 of the next line; it takes a second one to reach column 8.
  t.feed("\x1b[2;80Hx\t");
  EXPECT_EQ(t.cursor(), on_screen(2, 0));
  t.feed("\t");
  EXPECT_EQ(t.cursor(), on_screen(2, 8));
  // Removes all stops and sets a single one at column 5, so both the forward tab from column 0 and
  // the backward tab from column 29 can only end there.
  t.feed("\x1b[3g\x1b[1;1H\x1b[5C\x1bH\x1b[1;1H\t");
  EXPECT_EQ(t.cursor().col.value, 5u);
  t.feed("\x1b[1;30H\x1b[Z");
  EXPECT_EQ(t.cursor().col.value, 5u);
}

TEST(GridHandlerErase, EraseFamily) {
  TestTerminal t(4, 10);
  t.feed("0123456789\r\n0123456789\r\n0123456789\x1b[2;5H\x1b[1J");
  EXPECT_EQ(t.line(0), "");
  EXPECT_EQ(t.line(1), "     56789");
  EXPECT_EQ(t.line(2), "0123456789");
  // Only eight cells remain from column 2 on, so a count of 20 is cut to the end of the row.
  t.feed("\x1b[3;3H\x1b[20P");
  EXPECT_EQ(t.line(2), "01");
  t.feed("\x1b[3;1H\x1b[2@");
  EXPECT_EQ(t.line(2), "  01");
  t.feed("\x1b[3;1H\x1b[3X");
  EXPECT_EQ(t.line(2), "   1");
  // Erased cells take the current background colour, yet the line still reads as empty because
  // they hold no text.
  t.feed("\x1b[44m\x1b[2;1H\x1b[K");
  EXPECT_EQ(t.cell(1, 9).bg, Color(NamedColor::Blue));
  EXPECT_EQ(t.line(1), "");
}

// Editing next to or across a double-width character blanks both of its halves; a character
// pushed off the edge goes whole. The row starts as 漢字漢字ab (each of 漢字 two cells).
TEST(GridHandlerErase, EditsKeepWideCharactersWhole) {
  const std::string kan = "\xe6\xbc\xa2", ji = "\xe5\xad\x97", koku = "\xe5\x9b\xbd";
  struct Case {
    const char* name;
    std::string edit;
    std::string line;
  };
  // The row fills all ten columns: wide characters at 0, 2, 4 and 6, then 'a' at 8 and 'b' at 9.
  // In "ICH pushing one off" the shift by three would start the last wide character at column 9,
  // where only its left half fits, so it disappears whole. In "DCH ending on a left half" columns
  // 0 to 2 go, and the remaining right half at 3 becomes the leading space.
  const Case cases[] = {
      {"ICH on a right half", "\x1b[1;2H\x1b[@", "   " + ji + kan + ji + "a"},
      {"ICH pushing one off", "\x1b[1;1H\x1b[3@", "   " + kan + ji + kan},
      {"DCH on a right half", "\x1b[1;2H\x1b[P", " " + ji + kan + ji + "ab"},
      {"DCH ending on a left half", "\x1b[1;1H\x1b[3P", " " + kan + ji + "ab"},
      {"ECH on a right half", "\x1b[1;2H\x1b[X", "  " + ji + kan + ji + "ab"},
      {"ECH ending on a left half", "\x1b[1;1H\x1b[3X", "    " + kan + ji + "ab"},
      {"EL 0 from a right half", "\x1b[1;2H\x1b[K", ""},
      {"EL 1 to a left half", "\x1b[1;3H\x1b[1K", "    " + kan + ji + "ab"},
      {"ED 0 from a right half", "\x1b[1;4H\x1b[J", kan},
      {"insert mode on a right half", "\x1b[4h\x1b[1;2Hx", " x " + ji + kan + ji + "a"},
      {"insert mode before a wide character", "\x1b[4h\x1b[1;1Hx", "x" + kan + ji + kan + ji + "a"},
      {"insert mode, wide, on a right half", "\x1b[4h\x1b[1;2H" + koku,
       " " + koku + " " + ji + kan + ji},
  };
  for (const auto& c : cases) {
    TestTerminal t(2, 10);
    t.feed(kan + ji + kan + ji + "ab");
    t.feed(c.edit);
    EXPECT_EQ(t.line(0), c.line) << c.name;
    EXPECT_EQ(t.split_wide_cell(), "") << c.name;
  }
}

TEST(GridHandlerErase, ClearScreenAllDependsOnTheSurface) {
  // On the normal surface ED 2 moves the three used lines into history, so the screen is empty but
  // the text is kept. The alternate one clears in place and its history stays at 0.
  TestTerminal block(3, 5, GridHandlerOptions{.history_limit = 100});
  block.feed("a\r\nb\r\nc\x1b[2J");
  EXPECT_EQ(block.grid().history_size(), 3u);
  EXPECT_EQ(block.line(2), "");
  TestTerminal alt(3, 5, GridHandlerOptions{.history_limit = 0, .alt_screen = true});
  alt.feed("a\r\nb\r\nc\x1b[2J");
  EXPECT_EQ(alt.grid().history_size(), 0u);
  EXPECT_EQ(alt.line(0), "");
}

TEST(GridHandlerModes, MouseModesExcludeEachOther) {
  TestTerminal t;
  t.feed("\x1b[?1000h");
  // Drops the event of the first mode change, so the count below covers the switch alone: one
  // event, although one mode goes off and another on.
  t.events->events.clear();
  t.feed("\x1b[?1002h");
  EXPECT_TRUE(t.handler.has_mode(term_mode::kReportCellMouseMotion));
  EXPECT_FALSE(t.handler.has_mode(term_mode::kReportMouseClicks));
  EXPECT_EQ(t.events->events.size(), 1u);
  // The two mouse encodings replace each other in the same way, the later one winning.
  t.feed("\x1b[?1005h\x1b[?1006h");
  EXPECT_TRUE(t.handler.has_mode(term_mode::kSgrMouse));
  EXPECT_FALSE(t.handler.has_mode(term_mode::kUtf8Mouse));
}

TEST(GridHandlerModes, ResetStateKeepsModes) {
  TestTerminal t;
  // The literal is split before "c" because a hex escape takes in every hex digit that follows:
  // "\x1bc" would be read as one number, not as ESC and 'c'.
  t.feed(
      "\x1b[?2004h\x1b[3g\x1b[5 qhello\x1b"
      "c");
  EXPECT_TRUE(t.handler.has_mode(term_mode::kBracketedPaste));
  // The reset brings back the default tab stops that "3g" had removed, while bracketed paste above
  // survives it.
  EXPECT_TRUE(t.handler.is_tab_stop(Column(8)));
  EXPECT_EQ(t.line(0), "");
  EXPECT_EQ(t.handler.cursor_shape(), CursorShape::Block);
  ASSERT_FALSE(t.events->events.empty());
  // "5 q" chose a blinking style, so the reset has to announce that blinking stopped, and it does
  // so in its last event.
  auto* last = std::get_if<grid_event::CursorBlinkingChanged>(&t.events->events.back());
  ASSERT_NE(last, nullptr);
  EXPECT_FALSE(last->blinking);
}

TEST(GridHandlerReplies, ReplyStrings) {
  struct Case {
    std::string_view query;
    std::string_view reply;
  } cases[] = {
      {"\x1b[c", "\x1b[?6c"}, {"\x1bZ", "\x1b[?6c"},           {"\x1b[>c", "\x1b[>0;95;0c"},
      {"\x1b[=c", ""},        {"\x1b[5n", "\x1b[0n"},          {"\x1b[6n", "\x1b[1;1R"},
      {"\x1b[7n", ""},        {"\x1b[14t", "\x1b[4;480;800t"}, {"\x1b[18t", "\x1b[8;24;80t"},
  };
  for (const auto& c : cases) {
    TestTerminal t;
    t.feed(c.query);
    EXPECT_EQ(t.replies.bytes, c.reply);
  }
}

TEST(GridHandlerReplies, ClipboardStoreAndGuardedLoad) {
  TestTerminal t;
  // Of four stores only the first gets through. The second has an unknown selector, "!!" is not
  // base64, and "/w==" decodes to the byte 0xFF, which is not valid UTF-8.
  t.feed("\x1b]52;s;aGk=\x07\x1b]52;x;aGk=\x07\x1b]52;c;!!\x07\x1b]52;c;/w==\x07");
  ASSERT_EQ(t.events->events.size(), 1u);
  auto& store = std::get<grid_event::ClipboardStore>(t.events->events[0]);
  EXPECT_EQ(store.kind, ClipboardKind::Selection);
  EXPECT_EQ(store.text, "hi");

  t.events->events.clear();
  t.feed("\x1b]52;c;?\x07");
  EXPECT_TRUE(t.events->events.empty()) << "reading the clipboard needs the setting";

  t.handler.set_clipboard_read_allowed(true);
  // One request ends with BEL and the other with ESC backslash, to check that each reply closes
  // the way its own request did.
  t.feed("\x1b]52;c;?\x07\x1b]52;p;?\x1b\\");
  ASSERT_EQ(t.events->events.size(), 2u);
  auto& bel = std::get<grid_event::ClipboardLoad>(t.events->events[0]);
  auto& st = std::get<grid_event::ClipboardLoad>(t.events->events[1]);
  EXPECT_EQ((*bel.formatter)("hi"), "\x1b]52;c;aGk=\x07");
  EXPECT_EQ((*st.formatter)("hi"), "\x1b]52;p;aGk=\x1b\\");
  EXPECT_EQ(st.kind, ClipboardKind::Selection);
  // A load writes nothing to the reply writer itself; the answer exists only as the string the
  // formatter returns.
  EXPECT_TRUE(t.replies.bytes.empty());
}

TEST(GridHandlerReplies, DiscardingWriterSendsNothing) {
  auto events = std::make_shared<testing::RecordingEvents>();
  GridHandler prompt(SizeInfo{}, {}, events);
  SingleScreenHandler receiver(prompt);
  Processor processor;
  DiscardingWriter discard;
  // The same handler and processor serve both calls, and only the writer differs, so nothing from
  // this first call may show up in the queue below.
  processor.advance(receiver, discard, std::string_view("\x1b[c\x1b[6n"));
  ReplyQueue queue;
  processor.advance(receiver, queue, std::string_view("\x1b[c\x1b[5n"));
  EXPECT_EQ(queue.front(), "\x1b[?6c");
  // The queue gives out one reply at a time, and the next comes to the front only after all bytes
  // of the current one are consumed.
  queue.consume(queue.front().size());
  EXPECT_EQ(queue.front(), "\x1b[0n");
  queue.consume(queue.front().size());
  EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace vorn::terminal
