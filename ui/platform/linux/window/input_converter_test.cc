#include "ui/platform/linux/window/input_converter.h"

#include <gtest/gtest.h>

#include <variant>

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
    SCOPED_TRACE(testing::Message() << "key " << c.event.key.keysym.sym << " mod "
                                    << c.event.key.keysym.mod);
    const auto converted = converter.convert(c.event);
    ASSERT_EQ(converted.size(), 1u);
    const auto* change = std::get_if<event::ModifierStateChanged>(&converted.front().event);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->modifiers.shift, c.shift);
    EXPECT_EQ(change->modifiers.ctrl, c.ctrl);
  }
}

}  // namespace
}  // namespace vuvodo::linux_platform
