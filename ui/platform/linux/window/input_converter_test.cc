#include "ui/platform/linux/window/input_converter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <variant>

#include "ui/common/linux_key_bindings.h"

namespace vuvodo::linux_platform {
namespace {

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod) {
  SDL_Event event{};
  event.type = type;
  event.key.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  return event;
}

// A modifier key reports the state its own event carries. The loop may convert a press only
// after SDL has read the release too, when SDL's current state no longer holds the key: here
// SDL has read nothing, so its current state holds no modifier at all.
TEST(InputConverterTest, AModifierKeyReportsTheStateOfItsOwnEvent) {
  const KeyNames names;
  InputConverter converter(names);
  struct Case {
    SDL_Event event;
    bool shift;
    bool ctrl;
  };
  const Case cases[] = {
      {key(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT), true, false},
      {key(SDL_KEYDOWN, SDLK_RCTRL, KMOD_LSHIFT | KMOD_RCTRL), true, true},
      {key(SDL_KEYUP, SDLK_LSHIFT, KMOD_RCTRL), false, true},
      {key(SDL_KEYUP, SDLK_RCTRL, KMOD_NONE), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "key " << c.event.key.keysym.sym << " mod " << c.event.key.keysym.mod);
    const auto converted = converter.convert(c.event);
    ASSERT_EQ(converted.size(), 1u);
    const auto* change = std::get_if<event::ModifierStateChanged>(&converted.front().event);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->modifiers.shift, c.shift);
    EXPECT_EQ(change->modifiers.ctrl, c.ctrl);
  }
}

SDL_Event text_input(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
  return event;
}

// Keypad keys are key-downs, so bindings fire from them: the digit while Num Lock is on, the
// navigation key printed under it otherwise, and the other of the two with Shift.
TEST(InputConverterTest, KeypadKeysArriveAsKeyDowns) {
  const KeyNames names;
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    const char* text;  // the text-input event that follows, if any
    const char* keystroke;
    const char* typed;
  };
  const Case cases[] = {
      {SDLK_KP_1, KMOD_NUM, "1", "1", "1"},
      {SDLK_KP_0, KMOD_NUM, "0", "0", "0"},
      {SDLK_KP_PERIOD, KMOD_NUM, ".", ".", "."},
      {SDLK_KP_PLUS, KMOD_NUM, "+", "+", "+"},
      {SDLK_KP_1, KMOD_NUM | KMOD_LCTRL, nullptr, "ctrl-1", ""},
      {SDLK_KP_1, KMOD_NONE, nullptr, "end", ""},
      {SDLK_KP_8, KMOD_NONE, nullptr, "up", ""},
      {SDLK_KP_PERIOD, KMOD_NONE, nullptr, "delete", ""},
      {SDLK_KP_1, KMOD_LSHIFT, "1", "1", "1"},
      // A layout whose Shift does not reach the digits sends no text: the digit is typed.
      {SDLK_KP_2, KMOD_LSHIFT, nullptr, "2", "2"},
      {SDLK_KP_3, KMOD_NUM, nullptr, "3", "3"},
      {SDLK_KP_5, KMOD_LSHIFT, "5", "5", "5"},
      {SDLK_KP_PERIOD, KMOD_RSHIFT, ".", ".", "."},
      {SDLK_KP_1, KMOD_NUM | KMOD_LSHIFT, nullptr, "end", ""},
      {SDLK_KP_8, KMOD_NUM | KMOD_LSHIFT, nullptr, "up", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keystroke);
    InputConverter converter(names);
    std::vector<ConvertedInput> converted = converter.convert(key(SDL_KEYDOWN, c.sym, c.mod));
    if (c.text != nullptr) {
      EXPECT_TRUE(converted.empty());
      converted = converter.convert(text_input(c.text));
    } else if (auto flushed = converter.flush()) {
      converted.push_back(std::move(*flushed));
    }
    ASSERT_EQ(converted.size(), 1u);
    const auto* down = std::get_if<event::KeyDown>(&converted.front().event);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->keystroke, *parse_written_keystroke(c.keystroke));
    EXPECT_EQ(converted.front().text_if_unhandled, c.typed);
    EXPECT_EQ(down->chars, c.typed);
  }
  // The operators have one level: Shift stays held with them.
  {
    InputConverter converter(names);
    EXPECT_TRUE(converter.convert(key(SDL_KEYDOWN, SDLK_KP_PLUS, KMOD_LSHIFT)).empty());
    const std::vector<ConvertedInput> plus = converter.convert(text_input("+"));
    ASSERT_EQ(plus.size(), 1u);
    const auto* down = std::get_if<event::KeyDown>(&plus.front().event);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->keystroke.key, "+");
    EXPECT_TRUE(down->keystroke.shift);
  }
  // Keypad 5 without Num Lock names no key.
  InputConverter converter(names);
  EXPECT_TRUE(converter.convert(key(SDL_KEYDOWN, SDLK_KP_5, KMOD_NONE)).empty());
  EXPECT_FALSE(converter.flush());
}

}  // namespace
}  // namespace vuvodo::linux_platform
