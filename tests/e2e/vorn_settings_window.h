#pragma once

// The settings window of the real program, found by what it shows: the page on show has its
// button in the theme's accent, and the page buttons are of one height. `Frame` is the loopback
// service's test frame, or one built on it, that started the program as `xid` on `xvfb`.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/e2e/vorn_loopback_service_test.h"
#include "tests/e2e/vorn_menu_places.h"

// After the service's headers: X11's macros break them.
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {

// The dark theme's accent, the fill of accent buttons and of the settings page on show.
inline constexpr Rgb kAccent{0x00, 0xC2, 0xFF};

// A band of a button's size: neither a line of text nor the outline of a selected block.
inline bool is_button(const Box& box) {
  const int width = box.right - box.left + 1, height = box.bottom - box.top + 1;
  return width >= 40 && width <= 260 && height >= 20 && height <= 60;
}

template <typename Frame>
class VornSettingsWindow : public Frame {
 protected:
  using Frame::Frame;

  // The first place `look` finds in the window within 20 s; none (and the last shot kept for
  // the failure) when it never does.
  std::optional<Box> look_for(const std::function<std::optional<Box>(const Screenshot&)>& look,
                              const std::string& what) {
    std::optional<Screenshot> shot;
    std::optional<Box> found;
    this->eventually([&] {
      shot = Screenshot::of(this->xvfb.name(), this->xid);
      found = shot ? look(*shot) : std::nullopt;
      return found.has_value();
    });
    if (!found && shot) shot->save_for_failure(what);
    return found;
  }

  // The lowest button-sized band of `colour` within `area` (the whole window by default) that
  // `fits`.
  std::optional<Box> button_of(
      Rgb colour, const std::string& what, std::optional<Box> area = std::nullopt,
      const std::function<bool(const Box&)>& fits = [](const Box&) { return true; }) {
    return look_for(
        [&](const Screenshot& shot) {
          auto band = shot.find(colour, area);
          return band && is_button(*band) && fits(*band) ? band : std::nullopt;
        },
        what);
  }

  // Opens the settings window from the main menu and selects its page at `index` (0 is the
  // first); gives the area of the page, right of the page list. Fails the test when the window
  // does not show.
  std::optional<Box> open_settings_page(int index) {
    this->click_at(this->xid, kVornMenu.x, kVornMenu.y);
    this->click_at(this->xid, kPreferencesItem.x, kPreferencesItem.y);
    const auto [width, height] = this->window_size(this->xid);
    // The window opens on its first page.
    auto first = button_of(kAccent, "no-settings", Box{0, 0, width / 3, height - 1});
    if (!first) {
      ADD_FAILURE() << "no settings window";
      return std::nullopt;
    }
    const int page_height = first->bottom - first->top + 1;
    this->click_at(this->xid, first->center_x(), first->center_y() + index * page_height);
    return Box{first->right + 1, first->top, width - 1, height - 1};
  }
};

}  // namespace vorn::e2e
