/*
 * Pins the exact debug text of events, which kinds a layer can cover, and copying. The first two
 * run tables of events through event::debug_string and event::is_coverable; the last changes a
 * copy and then looks at the original.
 */
#include "ui/common/event.h"

#include <gtest/gtest.h>

namespace vuvodo {
namespace {

TEST(EventTest, DebugTextNamesTheVariantAndItsFieldsInOrder) {
  struct Case {
    Event event;
    const char* text;
  };
  // Whole numbers print without a fraction, so 2 gives "2" while 1.5 stays "1.5", and "é" is
  // printed as it is, not as an escape.
  const Case cases[] = {
      {event::MouseMoved{{1.5, 2}, true, false},
       "MouseMoved { position: Vector2F { x: 1.5, y: 2 }, cmd: true, shift: false }"},
      {event::RightMouseDown{{0, 0}, false, true, 2},
       "RightMouseDown { position: Vector2F { x: 0, y: 0 }, cmd: false, shift: true, "
       "click_count: 2 }"},
      {event::TypedCharacters{"é"}, "TypedCharacters { chars: \"é\" }"},
      {event::DragAndDropFiles{{"/tmp/a b"}}, "DragAndDropFiles { paths: [\"/tmp/a b\"] }"},
      {event::ModifierStateChanged{{3, 4}, {true, false, false, true}},
       "ModifierStateChanged { mouse_position: Vector2F { x: 3, y: 4 }, modifiers: "
       "ModifiersState { alt: true, cmd: false, shift: false, ctrl: true } }"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(event::debug_string(c.event), c.text);
  }
  // Only the two ends of the text are checked, so the fields inside the keystroke are left to its
  // own tests. The empty braces give default details, hence both alt flags read false.
  std::string key = event::debug_string(event::KeyDown{{.cmd = true, .key = "t"}, "t", {}, false});
  EXPECT_TRUE(key.starts_with("KeyDown { keystroke: Keystroke")) << key;
  EXPECT_TRUE(
      key.ends_with("chars: \"t\", details: KeyEventDetails { left_alt: false, right_alt: false }, "
                    "is_composing: false }"))
      << key;
}

// A layer painted above covers the wheel and the buttons; a move, a key or a drop is never
// covered.
TEST(EventTest, OnlyTheWheelAndTheButtonsAreCoverable) {
  const std::pair<Event, bool> cases[] = {
      {event::ScrollWheel{}, true},         {event::LeftMouseDown{}, true},
      {event::LeftMouseUp{}, true},         {event::LeftMouseDragged{}, true},
      {event::MiddleMouseDown{}, true},     {event::RightMouseDown{}, true},
      {event::MouseMoved{}, false},         {event::ModifierStateChanged{}, false},
      {event::TypedCharacters{"a"}, false}, {event::DragAndDropFiles{}, false},
  };
  for (const auto& [event, coverable] : cases) {
    EXPECT_EQ(event::is_coverable(event), coverable) << event::debug_string(event);
  }
}

TEST(EventTest, CopiesAreDeep) {
  Event original = event::DragAndDropFiles{{"/a"}};
  Event copy = original;
  std::get<event::DragAndDropFiles>(copy).paths.push_back("/b");
  // After the push the copy holds two paths; if the list were shared, this would read 2.
  EXPECT_EQ(std::get<event::DragAndDropFiles>(original).paths.size(), 1u);
}

}  // namespace
}  // namespace vuvodo
