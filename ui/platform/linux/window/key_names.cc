#include "ui/platform/linux/window/key_names.h"

#include <xkbcommon/xkbcommon.h>

#include <array>
#include <utility>

#include "base/utf8.h"

namespace vuvodo::linux_platform {
namespace {

std::optional<std::string> special_name(SDL_Keycode sym) {
  if (sym >= SDLK_F1 && sym <= SDLK_F12) {
    return "f" + std::to_string(sym - SDLK_F1 + 1);
  }
  if (sym >= SDLK_F13 && sym <= SDLK_F24) {
    int n = sym - SDLK_F13 + 13;
    // Keystrokes name function keys up to f20.
    return n <= 20 ? std::optional<std::string>("f" + std::to_string(n)) : std::nullopt;
  }
  static const std::array<std::pair<SDL_Keycode, const char*>, 15> kNames = {{
      {SDLK_KP_ENTER, "numpadenter"},
      {SDLK_TAB, "tab"},
      {SDLK_RETURN, "enter"},
      {SDLK_ESCAPE, "escape"},
      {SDLK_BACKSPACE, "backspace"},
      {SDLK_UP, "up"},
      {SDLK_DOWN, "down"},
      {SDLK_LEFT, "left"},
      {SDLK_RIGHT, "right"},
      {SDLK_INSERT, "insert"},
      {SDLK_DELETE, "delete"},
      {SDLK_HOME, "home"},
      {SDLK_END, "end"},
      {SDLK_PAGEUP, "pageup"},
      {SDLK_PAGEDOWN, "pagedown"},
  }};
  for (const auto& [key, name] : kNames) {
    if (key == sym) {
      return name;
    }
  }
  return std::nullopt;
}

}  // namespace

std::unordered_map<char32_t, char32_t> KeyNames::read_shifted_characters() {
  std::unordered_map<char32_t, char32_t> table;
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (context == nullptr) {
    return table;
  }
  xkb_keymap* keymap = xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (keymap != nullptr) {
    xkb_keymap_key_for_each(
        keymap,
        [](xkb_keymap* map, xkb_keycode_t code, void* data) {
          const xkb_keysym_t* plain = nullptr;
          const xkb_keysym_t* shifted = nullptr;
          if (xkb_keymap_key_get_syms_by_level(map, code, 0, 0, &plain) != 1 ||
              xkb_keymap_key_get_syms_by_level(map, code, 0, 1, &shifted) != 1) {
            return;
          }
          char32_t from = xkb_keysym_to_utf32(plain[0]);
          char32_t to = xkb_keysym_to_utf32(shifted[0]);
          if (from >= 0x20 && to >= 0x20) {
            static_cast<std::unordered_map<char32_t, char32_t>*>(data)->emplace(from, to);
          }
        },
        &table);
    xkb_keymap_unref(keymap);
  }
  xkb_context_unref(context);
  return table;
}

const std::unordered_map<char32_t, char32_t>& KeyNames::shifted() const {
  if (!shifted_) {
    shifted_ = read_shifted_characters();
  }
  return *shifted_;
}

std::optional<std::string> KeyNames::name(const SDL_Keysym& key) const {
  if (auto special = special_name(key.sym)) {
    return special;
  }
  // SDL's keycode of a character key is the character the layout types without modifiers.
  if (key.sym < 0x20 || key.sym == 0x7F || (key.sym & SDLK_SCANCODE_MASK) != 0) {
    return std::nullopt;
  }
  char32_t c = static_cast<char32_t>(key.sym);
  if ((key.mod & KMOD_SHIFT) != 0) {
    if (auto found = shifted().find(c); found != shifted().end()) {
      c = found->second;
    }
  }
  std::string text;
  base::append_utf8(text, c);
  return text;
}

std::string KeyNames::control_characters(const SDL_Keysym& key, const std::string& name) {
  if (name == "enter" || name == "numpadenter") {
    return "\r";
  }
  if (name == "tab") {
    return "\t";
  }
  if (name == "backspace") {
    return "\x7f";
  }
  if (name == "escape") {
    return "\x1b";
  }
  if ((key.mod & KMOD_CTRL) != 0 && name.size() == 1) {
    char c = name[0];
    if (c >= 'a' && c <= 'z') {
      return std::string(1, static_cast<char>(c - 'a' + 1));
    }
    if (c >= 'A' && c <= 'Z') {
      return std::string(1, static_cast<char>(c - 'A' + 1));
    }
  }
  return "";
}

}  // namespace vuvodo::linux_platform
