#pragma once

#include <string>
#include <variant>

#include "app/settings/settings.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::banner {

// One item of a banner's line: plain text or a link.
struct BannerItem {
  struct Text {
    std::string text;
  };
  struct Link {
    std::string text;
    std::string url;
    // Shared by every copy, so the hover survives re-rendering.
    vuvodo::MouseStateHandle mouse_state;
  };
  std::variant<Text, Link> value;

  static BannerItem text(std::string text) { return {Text{std::move(text)}}; }
  static BannerItem link(std::string text, std::string url) {
    return {Link{std::move(text), std::move(url), {}}};
  }

  // In the settings' large interface font; a link is underlined 2 pixels thick without making
  // the line taller.
  vuvodo::ElementBox render(const settings::Settings& settings) const;
};

}  // namespace vorn::banner
