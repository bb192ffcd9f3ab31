#pragma once

// The pixels a window shows, read back from the X server, for the tests that find places on
// screen by colour.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ui/platform/linux/renderer/png_file.h"
#include "ui/scene/bitmap.h"

// Last: Xlib's macros would rename what comes after it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "tests/e2e/x_errors.h"

namespace vorn::e2e {

namespace fs = std::filesystem;

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

struct Box {
  int left = 0, top = 0, right = 0, bottom = 0;  // inclusive
  int center_x() const { return (left + right) / 2; }
  int center_y() const { return (top + bottom) / 2; }
  friend bool operator==(const Box&, const Box&) = default;
};

// What the window shows, read back from the X server.
class Screenshot {
 public:
  // None when the window has gone (or is not shown): the X server's error is caught.
  static std::optional<Screenshot> of(const std::string& display_name, const std::string& xid) {
    Display* display = XOpenDisplay(display_name.c_str());
    if (display == nullptr) return std::nullopt;
    const Window window = std::stoul(xid);
    XWindowAttributes attributes{};
    XImage* image = nullptr;
    const bool answered = without_x_errors(display, [&] {
      if (XGetWindowAttributes(display, window, &attributes) == 0) return;
      image =
          XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    });
    std::optional<Screenshot> shot;
    if (answered && image != nullptr) {
      vuvodo::Bitmap bitmap{{attributes.width, attributes.height}, {}};
      bitmap.rgba.reserve(static_cast<size_t>(attributes.width) * attributes.height * 4);
      for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
          const unsigned long pixel = XGetPixel(image, x, y);
          bitmap.rgba.insert(bitmap.rgba.end(),
                             {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                              static_cast<uint8_t>(pixel), 0xFF});
        }
      }
      shot = Screenshot(std::move(bitmap));
    }
    if (image != nullptr) XDestroyImage(image);
    XCloseDisplay(display);
    return shot;
  }

  // What the window shows once it holds still: two shots 200 ms apart alike in `area` (the
  // whole window by default) that show more than one colour there (a window before its first
  // frame is one colour). None within 10 s.
  static std::optional<Screenshot> settled(const std::string& display_name, const std::string& xid,
                                           std::optional<Box> area = std::nullopt) {
    std::optional<Screenshot> last = of(display_name, xid);
    for (int shot = 0; shot < 50; ++shot) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      std::optional<Screenshot> next = of(display_name, xid);
      if (last && next && next->bitmap_.size == last->bitmap_.size) {
        const Box box = area.value_or(next->whole());
        const std::vector<Rgb> pixels = next->crop(box);
        if (pixels == last->crop(box) &&
            std::any_of(pixels.begin(), pixels.end(), [&](Rgb p) { return p != pixels[0]; })) {
          return next;
        }
      }
      last = std::move(next);
    }
    return std::nullopt;
  }

  Box whole() const { return {0, 0, width() - 1, height() - 1}; }
  const vuvodo::Bitmap& bitmap() const { return bitmap_; }
  int width() const { return bitmap_.size.x; }
  int height() const { return bitmap_.size.y; }
  Rgb at(int x, int y) const {
    const uint8_t* p = &bitmap_.rgba[(static_cast<size_t>(y) * width() + x) * 4];
    return {p[0], p[1], p[2]};
  }

  // The lowest band of rows where the colour is painted (the newest text printed with it) in
  // `area` (the whole window by default), as the box around its pixels there.
  std::optional<Box> find(Rgb colour, std::optional<Box> area = std::nullopt) const {
    const Box within = area.value_or(whole());
    const auto row_has_in = [&](int y) { return row_has(y, colour, within.left, within.right); };
    int bottom = within.bottom;
    while (bottom >= within.top && !row_has_in(bottom)) --bottom;
    if (bottom < within.top) return std::nullopt;
    Box box{within.right + 1, bottom, within.left - 1, bottom};
    for (int y = bottom; y >= within.top && row_has_in(y); --y) {
      box.top = y;
      for (int x = within.left; x <= within.right; ++x) {
        if (at(x, y) != colour) continue;
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
      }
    }
    return box;
  }

  // Whether row `y` shows the colour between columns `left` and `right` (the whole row by
  // default).
  bool row_has(int y, Rgb colour, int left = 0, int right = -1) const {
    if (right < 0) right = width() - 1;
    for (int x = left; x <= right; ++x) {
      if (at(x, y) == colour) return true;
    }
    return false;
  }

  // How many pixels of the lower half show the amber of an error toast, blended over the
  // window as the toasts stand at the bottom.
  int error_toast_pixels() const {
    int count = 0;
    for (int y = height() / 2; y < height(); ++y) {
      for (int x = 0; x < width(); ++x) {
        const Rgb p = at(x, y);
        count += p.r > 110 && p.r > p.g + 30 && p.g > p.b + 30;
      }
    }
    return count;
  }

  std::vector<Rgb> crop(const Box& box) const {
    std::vector<Rgb> out;
    for (int y = box.top; y <= box.bottom; ++y) {
      for (int x = box.left; x <= box.right; ++x) out.push_back(at(x, y));
    }
    return out;
  }

  // The pixels of `box` as a picture, to compare with a golden.
  vuvodo::Bitmap bitmap_of(const Box& box) const {
    vuvodo::Bitmap out{{box.right - box.left + 1, box.bottom - box.top + 1}, {}};
    for (const Rgb& pixel : crop(box))
      out.rgba.insert(out.rgba.end(), {pixel.r, pixel.g, pixel.b, 0xFF});
    return out;
  }

  // Whether `area` holds a light pixel, as text is drawn on the dark theme's surfaces.
  bool shows_light_text(const Box& area) const {
    for (const Rgb& pixel : crop(area)) {
      if (pixel.r > 200 && pixel.g > 200 && pixel.b > 200) return true;
    }
    return false;
  }

  // Beside the test's log, named after the test, for a failure to be looked at.
  void save_for_failure(const std::string& what) const {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // A parameterised test's name holds a "/".
    std::string name = test->name();
    std::replace(name.begin(), name.end(), '/', '.');
    const fs::path path = fs::current_path() / fmt::format("{}.{}.png", name, what);
    if (vuvodo::linux_platform::write_png(path, bitmap_)) {
      ADD_FAILURE() << "what the window showed: " << path.string();
    }
  }

 private:
  explicit Screenshot(vuvodo::Bitmap bitmap) : bitmap_(std::move(bitmap)) {}
  vuvodo::Bitmap bitmap_;
};

// Where `colour` shows once it stays put: two shots in a row find it at the same place. The
// window may still show a frame from before the last change. None within `timeout`.
inline std::optional<Box> settled_place_of(
    const std::string& display_name, const std::string& xid, Rgb colour,
    std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
  std::optional<Box> seen;
  for (auto deadline = std::chrono::steady_clock::now() + timeout;
       std::chrono::steady_clock::now() < deadline;
       std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
    std::optional<Box> now;
    if (std::optional<Screenshot> shot = Screenshot::of(display_name, xid))
      now = shot->find(colour);
    if (now && now == seen) return now;
    seen = now;
  }
  return std::nullopt;
}

// A command that prints eight cells on the background `colour`, which a test then finds on
// screen, then `word` (for the test to know it ran). Typed as it stands: no bracket in it.
inline std::string coloured_cells_then(Rgb colour, const std::string& word) {
  return fmt::format("printf '\\033\\13348;2;{};{};{}m%8s\\033\\1330m\\n' ''; echo {}", colour.r,
                     colour.g, colour.b, word);
}

// The smallest box holding every pixel that differs between two shots of one size.
inline std::optional<Box> changed_area(const Screenshot& a, const Screenshot& b) {
  if (a.width() != b.width() || a.height() != b.height()) return std::nullopt;
  std::optional<Box> box;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.at(x, y) == b.at(x, y)) continue;
      if (!box) box = Box{x, y, x, y};
      box->left = std::min(box->left, x);
      box->right = std::max(box->right, x);
      box->top = std::min(box->top, y);
      box->bottom = std::max(box->bottom, y);
    }
  }
  return box;
}

}  // namespace vorn::e2e
