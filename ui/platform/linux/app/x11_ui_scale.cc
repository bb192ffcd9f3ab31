/*
 * Opens a brief X connection, takes the server's resource text and scans it line by line for the
 * DPI entry. The parser is a separate function that needs no display. A missing server, text or
 * entry and a malformed number all end in a scale of 1.
 */
#include "ui/platform/linux/app/x11_ui_scale.h"

#include <X11/Xlib.h>

#include <charconv>
#include <cmath>
#include <string>

namespace vuvodo::linux_platform {
namespace {

constexpr float kUnscaledDpi = 96.0f;
// Beyond ten times a 1x screen a value is a typing slip, not a display.
constexpr float kLargestDpi = 960.0f;

std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

float ui_scale_from_resources(std::string_view resources) {
  while (!resources.empty()) {
    const size_t end = resources.find('\n');
    const std::string_view line = resources.substr(0, end);
    // Without a final newline `end` is npos, and npos + 1 would wrap to 0 and repeat the same line
    // forever.
    resources = end == std::string_view::npos ? std::string_view() : resources.substr(end + 1);
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || trimmed(line.substr(0, colon)) != "Xft.dpi") continue;
    const std::string_view value = trimmed(line.substr(colon + 1));
    float dpi = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), dpi);
    // The whole value must be consumed: "192dpi" parses as 192 but stops at the "d" and is
    // rejected.
    const bool valid = error == std::errc() && rest == value.data() + value.size() &&
                       std::isfinite(dpi) && dpi > 0 && dpi <= kLargestDpi;
    // The first matching entry decides, even when invalid; 144 gives 144 / 96 = 1.5.
    return valid ? dpi / kUnscaledDpi : 1.0f;
  }
  return 1.0f;
}

float x11_ui_scale() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 1.0f;
  const char* resources = XResourceManagerString(display);
  // The display owns this string, so it is parsed before the connection closes.
  const float scale = resources != nullptr ? ui_scale_from_resources(resources) : 1.0f;
  XCloseDisplay(display);
  return scale;
}

}  // namespace vuvodo::linux_platform
