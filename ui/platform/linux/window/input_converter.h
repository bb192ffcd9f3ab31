#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/common/event.h"
#include "ui/platform/linux/window/click_counter.h"
#include "ui/platform/linux/window/key_names.h"

namespace vuvodo::linux_platform {

// One converted event and, for a key-down, the text it committed: typed into the window only
// when the framework does not handle the key itself.
struct ConvertedInput {
  Event event;
  std::string text_if_unhandled;
};

// Turns one window's SDL input events into framework events. A key-down waits for the
// text-input event SDL sends right after it, so the pair becomes one `KeyDown` with the text
// as its characters; dropped files arrive as one event once the drop is complete. While an
// input method shows uncommitted text (SDL's text editing), key-downs are flagged composing.
class InputConverter {
 public:
  explicit InputConverter(const KeyNames& key_names) : key_names_(key_names) {}

  // The events that are complete once `event` has been seen, in order.
  std::vector<ConvertedInput> convert(const SDL_Event& event);
  // A key-down still waiting for its text, released at the end of a turn.
  std::optional<ConvertedInput> flush();
  bool is_composing() const { return composing_; }
  void end_composition() { composing_ = false; }

 private:
  std::optional<event::KeyDown> key_down(const SDL_KeyboardEvent& key);

  const KeyNames& key_names_;
  std::optional<event::KeyDown> pending_key_;
  // The character the pending keypad key types if no text follows it.
  std::string pending_keypad_text_;

  std::vector<std::string> dropped_;
  Vector2F mouse_;
  ClickCounter clicks_;
  // Taken into each key-down before its text arrives, so the key that commits the last
  // uncommitted text still counts as composing.
  bool composing_ = false;
};

}  // namespace vuvodo::linux_platform
