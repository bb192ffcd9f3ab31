#include "ui/platform/linux/window/key_names.h"

#include <xcb/xcb.h>
// The XKB header names a field `explicit`, which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "base/utf8.h"

namespace vuvodo::linux_platform {
namespace {

struct KeypadKey {
  SDL_Keycode sym;
  const char* with_num_lock;
  const char* without;
};

const KeypadKey* keypad_key(SDL_Keycode sym) {
  static const std::array<KeypadKey, 15> kKeys = {{
      {SDLK_KP_0, "0", "insert"},
      {SDLK_KP_1, "1", "end"},
      {SDLK_KP_2, "2", "down"},
      {SDLK_KP_3, "3", "pagedown"},
      {SDLK_KP_4, "4", "left"},
      {SDLK_KP_5, "5", nullptr},
      {SDLK_KP_6, "6", "right"},
      {SDLK_KP_7, "7", "home"},
      {SDLK_KP_8, "8", "up"},
      {SDLK_KP_9, "9", "pageup"},
      {SDLK_KP_PERIOD, ".", "delete"},
      {SDLK_KP_DIVIDE, "/", "/"},
      {SDLK_KP_MULTIPLY, "*", "*"},
      {SDLK_KP_MINUS, "-", "-"},
      {SDLK_KP_PLUS, "+", "+"},
  }};
  for (const KeypadKey& keypad : kKeys) {
    if (keypad.sym == sym) return &keypad;
  }
  return nullptr;
}

// A keypad key is the character it types while Num Lock is on, and otherwise the navigation
// key printed under it, as other Linux programs read it. Shift swaps the two, as X's keypad
// levels do: Shift+End types 1 with Num Lock off, Shift+1 is End with it on.
std::optional<std::string> keypad_name(const SDL_Keysym& key) {
  const KeypadKey* keypad = keypad_key(key.sym);
  if (keypad == nullptr) return std::nullopt;
  const bool digit = ((key.mod & KMOD_NUM) != 0) != ((key.mod & KMOD_SHIFT) != 0);
  const char* name = digit ? keypad->with_num_lock : keypad->without;
  return name != nullptr ? std::optional<std::string>(name) : std::nullopt;
}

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

using ShiftedTable = std::unordered_map<char32_t, char32_t>;

// Level one and two of each key in `layout` (a key with fewer layouts uses its first).
ShiftedTable shifted_characters(xkb_keymap* keymap, xkb_layout_index_t layout) {
  struct Walk {
    ShiftedTable table;
    xkb_layout_index_t layout;
  } walk{{}, layout};
  xkb_keymap_key_for_each(
      keymap,
      [](xkb_keymap* map, xkb_keycode_t code, void* data) {
        auto* walk = static_cast<Walk*>(data);
        xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(map, code);
        if (layouts == 0) return;
        xkb_layout_index_t layout = walk->layout < layouts ? walk->layout : 0;
        const xkb_keysym_t* plain = nullptr;
        const xkb_keysym_t* shifted = nullptr;
        if (xkb_keymap_key_get_syms_by_level(map, code, layout, 0, &plain) != 1 ||
            xkb_keymap_key_get_syms_by_level(map, code, layout, 1, &shifted) != 1) {
          return;
        }
        char32_t from = xkb_keysym_to_utf32(plain[0]);
        char32_t to = xkb_keysym_to_utf32(shifted[0]);
        if (from >= 0x20 && to >= 0x20) walk->table.emplace(from, to);
      },
      &walk);
  return std::move(walk.table);
}

// The layout xkbcommon uses by default (XKB_DEFAULT_* or the system's rules), for a session
// without an X server that has XKB.
ShiftedTable default_shifted_characters() {
  ShiftedTable table;
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (context == nullptr) return table;
  if (xkb_keymap* keymap =
          xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS)) {
    table = shifted_characters(keymap, 0);
    xkb_keymap_unref(keymap);
  }
  xkb_context_unref(context);
  return table;
}

}  // namespace

// The core keyboard of the X server, over a connection of its own so that its change
// notifications are read here, between key presses, and never disturb SDL's connection.
class KeyNames::ServerKeyboard {
 public:
  static std::unique_ptr<ServerKeyboard> connect() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
      xcb_disconnect(connection);
      return nullptr;
    }
    uint8_t first_event = 0;
    int32_t device = -1;
    xkb_context* context = nullptr;
    if (xkb_x11_setup_xkb_extension(
            connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &first_event, nullptr) != 0) {
      device = xkb_x11_get_core_keyboard_device_id(connection);
      context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    }
    if (device == -1 || context == nullptr) {
      if (context != nullptr) xkb_context_unref(context);
      xcb_disconnect(connection);
      return nullptr;
    }
    // A new keyboard or keymap, and a switch of the active group (layout); no other state, so
    // nothing piles up between reads.
    const uint16_t events = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY |
                            XCB_XKB_EVENT_TYPE_STATE_NOTIFY;
    const uint16_t every_event =
        XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
    const uint16_t map_parts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS |
                               XCB_XKB_MAP_PART_MODIFIER_MAP |
                               XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS |
                               XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
    xcb_xkb_select_events_details_t details{};
    details.affectState = XCB_XKB_STATE_PART_GROUP_STATE;
    details.stateDetails = XCB_XKB_STATE_PART_GROUP_STATE;
    xcb_xkb_select_events_aux(connection, static_cast<xcb_xkb_device_spec_t>(device), events, 0,
                              every_event, map_parts, map_parts, &details);
    xcb_flush(connection);
    return std::unique_ptr<ServerKeyboard>(
        new ServerKeyboard(connection, context, device, first_event));
  }

  ~ServerKeyboard() {
    xkb_context_unref(context_);
    xcb_disconnect(connection_);
  }
  ServerKeyboard(const ServerKeyboard&) = delete;
  ServerKeyboard& operator=(const ServerKeyboard&) = delete;

  // Reads every waiting notification; true when one of them changed the keymap or the group.
  bool changed() {
    bool changed = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      // Every XKB notification arrives under the extension's one event code.
      if ((event->response_type & 0x7F) == first_event_) changed = true;
      std::free(event);
    }
    return changed;
  }

  // The shifted characters of the active group; none when the server does not answer.
  std::optional<std::unordered_map<char32_t, char32_t>> read() const {
    xkb_keymap* keymap =
        xkb_x11_keymap_new_from_device(context_, connection_, device_, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap == nullptr) return std::nullopt;
    xkb_layout_index_t layout = 0;
    if (xkb_state* state = xkb_x11_state_new_from_device(keymap, connection_, device_)) {
      layout = xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE);
      xkb_state_unref(state);
    }
    auto table = shifted_characters(keymap, layout);
    xkb_keymap_unref(keymap);
    return table;
  }

 private:
  ServerKeyboard(xcb_connection_t* connection, xkb_context* context, int32_t device,
                 uint8_t first_event)
      : connection_(connection), context_(context), device_(device), first_event_(first_event) {}

  xcb_connection_t* connection_;
  xkb_context* context_;
  int32_t device_;
  uint8_t first_event_;
};

KeyNames::KeyNames() = default;
KeyNames::~KeyNames() = default;

const KeyNames::ShiftedCharacters& KeyNames::shifted() const {
  if (!server_tried_) {
    server_tried_ = true;
    server_ = ServerKeyboard::connect();
  }
  if (server_ && server_->changed()) {
    shifted_.reset();
  }
  if (!shifted_) {
    if (server_) shifted_ = server_->read();
    if (!shifted_) shifted_ = default_shifted_characters();
  }
  return *shifted_;
}

std::optional<std::string> KeyNames::name(const SDL_Keysym& key) const {
  if (auto special = special_name(key.sym)) {
    return special;
  }
  if (auto keypad = keypad_name(key)) {
    return keypad;
  }
  // SDL's keycode of a character key is the character the layout types without modifiers.
  if (key.sym < 0x20 || key.sym == 0x7F || (key.sym & SDLK_SCANCODE_MASK) != 0) {
    return std::nullopt;
  }
  char32_t c = static_cast<char32_t>(key.sym);
  if ((key.mod & KMOD_SHIFT) != 0) {
    // Read once: a second read may find a change of keymap and free the table found in.
    const ShiftedCharacters& table = shifted();
    if (auto found = table.find(c); found != table.end()) {
      c = found->second;
    }
  }
  std::string text;
  base::append_utf8(text, c);
  return text;
}

bool KeyNames::shift_picks_keypad_level(SDL_Keycode sym) {
  const KeypadKey* keypad = keypad_key(sym);
  return keypad != nullptr &&
         (keypad->without == nullptr || std::string_view(keypad->with_num_lock) != keypad->without);
}

std::string KeyNames::keypad_characters(const SDL_Keysym& key, const std::string& name) {
  const KeypadKey* keypad = keypad_key(key.sym);
  return keypad != nullptr && name == keypad->with_num_lock ? name : std::string();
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
