#include "ui/platform/linux/window/input_converter.h"

namespace vuvodo::linux_platform {
namespace {

constexpr float kLinesPerWheelNotch = 3.0f;

bool is_modifier_key(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_LCTRL:
    case SDLK_RCTRL:
    case SDLK_LALT:
    case SDLK_RALT:
    case SDLK_LGUI:
    case SDLK_RGUI:
      return true;
    default:
      return false;
  }
}

// The pointer's command modifier is Ctrl on Linux, as other Linux programs take it: Ctrl+click
// opens a link and adds to a selection. Super+click belongs to the window manager.
event::ModifiersState modifiers(SDL_Keymod mod) {
  return {.alt = (mod & KMOD_ALT) != 0,
          .cmd = (mod & KMOD_CTRL) != 0,
          .shift = (mod & KMOD_SHIFT) != 0,
          .ctrl = (mod & KMOD_CTRL) != 0};
}

}  // namespace

std::optional<ConvertedInput> InputConverter::flush() {
  if (!pending_key_) {
    return std::nullopt;
  }
  // No text followed: a keypad character is typed all the same, as layouts whose Shift does
  // not reach the keypad's digits give none for them.
  ConvertedInput input{std::move(*pending_key_), std::move(pending_keypad_text_)};
  pending_key_.reset();
  pending_keypad_text_.clear();
  return input;
}

std::optional<event::KeyDown> InputConverter::key_down(const SDL_KeyboardEvent& key) {
  auto name = key_names_.name(key.keysym);
  if (!name) {
    return std::nullopt;
  }
  uint16_t mod = key.keysym.mod;
  event::KeyDown down;
  down.keystroke = Keystroke{.ctrl = (mod & KMOD_CTRL) != 0,
                             .alt = (mod & KMOD_ALT) != 0,
                             .shift = (mod & KMOD_SHIFT) != 0 &&
                                      !KeyNames::shift_picks_keypad_level(key.keysym.sym),
                             .cmd = (mod & KMOD_GUI) != 0,
                             .meta = false,
                             .key = *name};
  down.chars = KeyNames::control_characters(key.keysym, *name);
  // Command and control keys are shortcuts; their digits are not typed.
  const bool shortcut = down.keystroke.ctrl || down.keystroke.cmd;
  pending_keypad_text_ = shortcut ? std::string() : KeyNames::keypad_characters(key.keysym, *name);
  if (down.chars.empty()) down.chars = pending_keypad_text_;
  down.details = {.left_alt = (mod & KMOD_LALT) != 0, .right_alt = (mod & KMOD_RALT) != 0};
  down.is_composing = composing_;
  return down;
}

std::vector<ConvertedInput> InputConverter::convert(const SDL_Event& event) {
  std::vector<ConvertedInput> out;
  if (event.type == SDL_TEXTINPUT) {
    composing_ = false;
    if (pending_key_) {
      pending_key_->chars = event.text.text;
      Keystroke& keystroke = pending_key_->keystroke;
      // An Alt key that changed the character typed is AltGr choosing another level of the
      // layout ("@" on a German AltGr+Q): a character, never an Alt or Meta shortcut.
      if (keystroke.alt && !keystroke.ctrl && keystroke.key != event.text.text) {
        keystroke.alt = false;
        pending_key_->details = {};
      }
      // Command and control keys are shortcuts; their letters are not typed.
      const Keystroke& keys = pending_key_->keystroke;
      std::string typed = keys.cmd || keys.ctrl ? std::string() : std::string(event.text.text);
      out.push_back({std::move(*pending_key_), std::move(typed)});
      pending_key_.reset();
      pending_keypad_text_.clear();
    } else {
      // Text an input method committed without a key of ours (a click in its candidate list).
      out.push_back({event::TypedCharacters{event.text.text}, {}});
    }
    return out;
  }
  if (auto waiting = flush()) {
    out.push_back(std::move(*waiting));
  }
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (is_modifier_key(event.key.keysym.sym)) {
        // The state the key's own event carries: SDL's current one may already hold the keys
        // read after it, the release of this one too.
        out.push_back({event::ModifierStateChanged{
                           mouse_, modifiers(static_cast<SDL_Keymod>(event.key.keysym.mod))},
                       {}});
      } else if (event.type == SDL_KEYDOWN) {
        pending_key_ = key_down(event.key);
      }
      break;
    case SDL_TEXTEDITING:
      composing_ = event.edit.text[0] != '\0';
      break;
    case SDL_MOUSEMOTION: {
      mouse_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
      auto m = modifiers(SDL_GetModState());
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
        out.push_back({event::LeftMouseDragged{mouse_, m.cmd, m.shift}, {}});
      } else {
        out.push_back({event::MouseMoved{mouse_, m.cmd, m.shift}, {}});
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN: {
      mouse_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      auto m = modifiers(SDL_GetModState());
      uint32_t clicks = clicks_.press(event.button.button, mouse_, event.button.timestamp);
      if (event.button.button == SDL_BUTTON_LEFT) {
        out.push_back({event::LeftMouseDown{mouse_, m.cmd, m.shift, clicks}, {}});
      } else if (event.button.button == SDL_BUTTON_RIGHT) {
        out.push_back({event::RightMouseDown{mouse_, m.cmd, m.shift, clicks}, {}});
      } else {
        out.push_back({event::MiddleMouseDown{mouse_, m.cmd, m.shift, clicks}, {}});
      }
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        mouse_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
        auto m = modifiers(SDL_GetModState());
        out.push_back({event::LeftMouseUp{mouse_, m.cmd, m.shift}, {}});
      }
      break;
    case SDL_MOUSEWHEEL: {
      // Positive y scrolls towards the top of the content, as the framework expects; a
      // "natural" scrolling device reports itself flipped.
      float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      // X11 wheels report notches, not pixels; a notch moves the desktop's step of lines, as
      // in other X11 programs. A fraction of a notch (a smooth-scrolling device) moves as much
      // less.
      const float lines = kLinesPerWheelNotch * sign;
      out.push_back(
          {event::ScrollWheel{
               mouse_, {event.wheel.preciseX * lines, event.wheel.preciseY * lines}, false},
           {}});
      break;
    }
    case SDL_DROPBEGIN:
      dropped_.clear();
      break;
    case SDL_DROPFILE:
      if (event.drop.file != nullptr) {
        dropped_.emplace_back(event.drop.file);
      }
      break;
    case SDL_DROPCOMPLETE:
      if (!dropped_.empty()) {
        out.push_back({event::DragAndDropFiles{std::move(dropped_)}, {}});
        dropped_.clear();
      }
      break;
    default:
      break;
  }
  return out;
}

}  // namespace vuvodo::linux_platform
