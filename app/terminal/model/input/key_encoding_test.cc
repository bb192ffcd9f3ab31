/*
 * Compares the bytes made for key presses and mouse events with sequences written out in full. The
 * key tests call each encoder alone and then the chain in keystroke_to_program_bytes, where the
 * order of the encoders shows. The mouse tests build a MouseState with the mouse() helper and
 * encode it under the SGR, normal and UTF-8 mode bits. Modes are passed in as arguments, so no
 * test depends on another.
 */
#include "app/terminal/model/input/key_encoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/terminal/model/grid/terminal_mode.h"
#include "app/terminal/model/grid/test_points.h"
#include "app/terminal/model/input/mouse_report.h"

namespace vorn::terminal {
namespace {

using testing::at;

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kMeta{.meta = true};
constexpr uint32_t kAppCursor = term_mode::kCursorKeys;

// For f12 the modifiers add up to 1 + 4 + 2 + 1 = 8. Meta alone counts as 3 but adds nothing
// beside ctrl, which leaves 5. f0 and f21 lie just outside the range of known keys.
TEST(KeyEncoding, FunctionKeys) {
  struct Case {
    std::string_view key;
    KeyModifiers mods;
    std::optional<std::string> bytes;
  } cases[] = {
      {"f1", kNone, "\x1bOP"},
      {"f5", kShift, "\x1b[15;2~"},
      {"f12", {.ctrl = true, .alt = true, .shift = true}, "\x1b[24;8~"},
      {"f3", kMeta, "\x1b[1;3R"},
      {"f3", {.ctrl = true, .meta = true}, "\x1b[1;5R"},
      {"f20", kCtrl, "\x1b[34;5~"},
      {"f21", kNone, std::nullopt},
      {"f0", kNone, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(fn_keystroke_to_escape_sequence(c.key, c.mods), c.bytes);
}

TEST(KeyEncoding, CursorKeysInBothModes) {
  EXPECT_EQ(cursor_movement_keystroke_to_escape_sequence("up", kNone, 0), "\x1b[A");
  EXPECT_EQ(cursor_movement_keystroke_to_escape_sequence("up", kNone, kAppCursor), "\x1bOA");
  // A modifier brings back the ESC [ form even in application mode.
  EXPECT_EQ(cursor_movement_keystroke_to_escape_sequence("up", kShift, kAppCursor), "\x1b[1;2A");
  EXPECT_EQ(cursor_movement_keystroke_to_escape_sequence("end", kCtrl, 0), "\x1b[1;5F");
  EXPECT_EQ(cursor_movement_keystroke_to_escape_sequence("pageup", kNone, 0), std::nullopt);
  EXPECT_EQ(build_escape_sequence(kAppCursor, "H"), "\x1bOH");
}

TEST(KeyEncoding, ControlDigitsAndMeta) {
  // The result has to hold the value 0, which is not the same as holding none.
  EXPECT_EQ(keystroke_to_c0_control_code(" ", kCtrl), 0x00);
  EXPECT_EQ(keystroke_to_c0_control_code("2", kCtrl), 0x00);
  EXPECT_EQ(keystroke_to_c0_control_code("8", kCtrl), 0x7F);
  EXPECT_EQ(keystroke_to_c0_control_code("9", kCtrl), std::nullopt);
  EXPECT_EQ(keystroke_to_c0_control_code("2", {.ctrl = true, .shift = true}), std::nullopt);
  // The literal is split because "a" is a hex digit and would otherwise be taken into the \x1b
  // escape.
  EXPECT_EQ(meta_keystroke_to_escape_sequence("a", kMeta), "\x1b" "a");
  EXPECT_EQ(meta_keystroke_to_escape_sequence("a", kNone), std::nullopt);
  EXPECT_EQ(meta_keystroke_to_escape_sequence("backspace", kMeta), "\x1b\x7f");
  EXPECT_EQ(meta_keystroke_to_escape_sequence("enter", kMeta), "\x1b\r");
  EXPECT_EQ(meta_keystroke_to_escape_sequence("tab", kMeta), "\x1b\t");
  EXPECT_EQ(meta_keystroke_to_escape_sequence("escape", kMeta), "\x1b\x1b");
  // Two bytes but one character, so it counts as a character key, while "pageup" below does not.
  EXPECT_EQ(meta_keystroke_to_escape_sequence("\xc3\xa9", kMeta), "\x1b\xc3\xa9");
  EXPECT_EQ(meta_keystroke_to_escape_sequence("pageup", kMeta), std::nullopt);
}

// Takes the row first, counted from 0, while the reports put the column first and count from 1:
// row 4, column 9 is sent as 10;5. delta matters only for the wheel.
MouseState mouse(MouseButton b, MouseAction::Kind k, size_t row, size_t col, float delta = 0) {
  return MouseState{b, {k, delta}, at(row, col)};
}

TEST(MouseReport, SgrEncoding) {
  constexpr uint32_t kSgr = term_mode::kReportMouseClicks | term_mode::kSgrMouse;
  using K = MouseAction::Kind;
  EXPECT_EQ(mouse(MouseButton::Left, K::Pressed, 0, 0).to_escape_sequence(kSgr, 0),
            "\x1b[<0;1;1M");
  // SGR keeps the button number on release and marks it with a small m in place of M.
  EXPECT_EQ(mouse(MouseButton::Left, K::Released, 0, 0).to_escape_sequence(kSgr, 0),
            "\x1b[<0;1;1m");
  EXPECT_EQ(mouse(MouseButton::Right, K::Pressed, 4, 9).to_escape_sequence(kSgr, 0),
            "\x1b[<2;10;5M");
  // A positive delta sends button 64 and a negative one 65, with one whole report for each step; a
  // delta of zero sends nothing.
  EXPECT_EQ(mouse(MouseButton::Wheel, K::Scrolled, 1, 2, 2.5f).to_escape_sequence(kSgr, 0),
            "\x1b[<64;3;2M\x1b[<64;3;2M\x1b[<64;3;2M");
  EXPECT_EQ(mouse(MouseButton::Wheel, K::Scrolled, 1, 2, -0.2f).to_escape_sequence(kSgr, 0),
            "\x1b[<65;3;2M");
  EXPECT_EQ(mouse(MouseButton::Wheel, K::Scrolled, 1, 2, 0).to_escape_sequence(kSgr, 0),
            std::nullopt);
  EXPECT_EQ(MouseState{}.to_escape_sequence(kSgr, 0), std::nullopt);  // no point
}

// The first encoder that applies wins: a function or cursor key with meta keeps its own
// sequence (meta as the Alt digit) instead of becoming ESC plus its name.
TEST(KeyEncoding, ProgramBytesTryTheEncodersInTurn) {
  const struct {
    const char* key;
    KeyModifiers mods;
    uint32_t mode;
    // For Ctrl+Alt+space the expected string is given an explicit length, since its second byte is
    // NUL and would end an ordinary literal.
    std::optional<std::string> bytes;
  } cases[] = {
      {"f3", kMeta, 0, "\x1b[1;3R"},
      {"3", kCtrl, 0, "\x1b"},
      {"8", kCtrl, kAppCursor, "\x7f"},
      {"up", kNone, kAppCursor, "\x1bOA"},
      {"up", kMeta, kAppCursor, "\x1b[1;3A"},
      {"down", {.ctrl = true, .alt = true, .shift = true}, 0, "\x1b[1;8B"},
      {"a", kMeta, 0, "\x1b" "a"},
      {"a", kNone, 0, std::nullopt},
      {"pageup", kShift, 0, std::nullopt},
      {"9", kCtrl, 0, std::nullopt},
      // Ctrl+Alt with a key that has a control byte: ESC and that byte.
      {"y", {.ctrl = true, .alt = true}, 0, "\x1b\x19"},
      {"Y", {.ctrl = true, .alt = true, .shift = true}, 0, "\x1b\x19"},
      {"a", {.ctrl = true, .meta = true}, 0, "\x1b\x01"},
      {"3", {.ctrl = true, .alt = true}, 0, "\x1b\x1b"},
      {" ", {.ctrl = true, .alt = true}, 0, std::string("\x1b\0", 2)},
      {"9", {.ctrl = true, .alt = true}, 0, std::nullopt},
      {"up", {.ctrl = true, .alt = true}, 0, "\x1b[1;7A"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keystroke_to_program_bytes(c.key, c.mods, c.mode), c.bytes) << c.key;
  }
}

TEST(MouseReport, NormalEncodingAndNoMode) {
  using K = MouseAction::Kind;
  constexpr uint32_t kNormal = term_mode::kReportMouseClicks;
  // Without a mouse mode bit nothing is reported.
  EXPECT_EQ(mouse(MouseButton::Left, K::Pressed, 0, 0).to_escape_sequence(0, 0), std::nullopt);
  // Each of the three bytes is 32 plus its value: button 0 gives 0x20, column 10 gives 0x2a and
  // row 5 gives 0x25.
  EXPECT_EQ(mouse(MouseButton::Left, K::Pressed, 4, 9).to_escape_sequence(kNormal, 0),
            "\x1b[M" "\x20" "\x2a" "\x25");
  // The normal encoding does not say which button was released: it sends 3, so 0x23, for the right
  // button too.
  EXPECT_EQ(mouse(MouseButton::Right, K::Released, 4, 9).to_escape_sequence(kNormal, 0),
            "\x1b[M" "\x23" "\x2a" "\x25");
  // The expected number of reports is the whole part of the delta's size plus one: 2 for a delta
  // of 1 here, 3 for 2.5 and 1 for -0.2 in the SGR test. The button byte is 64 + 32 = 0x60.
  EXPECT_EQ(mouse(MouseButton::Wheel, K::Scrolled, 0, 0, 1).to_escape_sequence(kNormal, 0),
            "\x1b[M" "\x60\x21\x21" "\x1b[M" "\x60\x21\x21");
  // Column 301 plus 32 is 333, which does not fit in one byte, so there is no report at all.
  EXPECT_EQ(mouse(MouseButton::Left, K::Pressed, 0, 300).to_escape_sequence(kNormal, 0),
            std::nullopt);
  // In UTF-8 mode the same 333 (U+014D) is sent as the two bytes C5 8D.
  EXPECT_EQ(mouse(MouseButton::Left, K::Pressed, 0, 300)
                .to_escape_sequence(kNormal | term_mode::kUtf8Mouse, 0),
            "\x1b[M\x20\xc5\x8d\x21");
}

}  // namespace
}  // namespace vorn::terminal
