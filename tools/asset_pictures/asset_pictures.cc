// Draws the pictures that the program embeds (theme backgrounds, the application icon and a
// few illustrations) and writes them as JPEG and PNG files under the given directory. The
// pictures are made here, from shapes and gradients, so the build owns every pixel it ships.

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>

#include "tools/asset_pictures/canvas.h"

namespace asset_pictures {
namespace {

// Paints the pictures in memory and saves them one after another. A drawing function makes its own
// canvas, paints from back to front, since later shapes cover earlier ones, and returns it. The
// full-size scenes add grain last, so it lies over all their shapes. `main` walks a table that
// pairs a relative path with a drawing function, and the path's extension picks the writer. Random
// values come in sequence from a fixed seed, so adding or removing one draw changes the shapes
// after it.
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr float kPi = 3.14159265f;

// False means that the file could not be opened or closed. Fatal errors inside libjpeg don't come
// back here: the standard error manager prints them and exits the process.
bool write_jpeg(const std::filesystem::path& path, const Canvas& canvas) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  // Set before `jpeg_create_compress`, which may already report errors through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(canvas.width());
  info.image_height = static_cast<JDIMENSION>(canvas.height());
  // JPEG has no alpha, so anything translucent is saved as it looks over black.
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs the input colour space set above, and resets the quality, so `jpeg_set_quality` has to
  // follow it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 80, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> rows = canvas.rgb8();
  while (info.next_scanline < info.image_height) {
    // `jpeg_write_scanlines` advances `next_scanline`, which ends the loop. At 1280 pixels a row
    // takes 3840 bytes, so row 2 starts at byte 7680.
    JSAMPROW row = rows.data() + static_cast<size_t>(info.next_scanline) * 3 * canvas.width();
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Closing flushes what stdio still holds and can fail too, so its result counts.
  return std::fclose(file) == 0;
}

// Uses libpng's simplified API, which wants colours not multiplied by alpha, as `rgba8` returns
// them. The row stride of 0 lets libpng work it out from the width.
bool write_png(const std::filesystem::path& path, const Canvas& canvas) {
  std::vector<uint8_t> rows = canvas.rgba8();
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(canvas.width());
  image.height = static_cast<png_uint_32>(canvas.height());
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, rows.data(), 0, nullptr) != 0;
}

// A city at dusk: towers with lit windows over a sky gradient.
Canvas city(Rgb sky_top, Rgb sky_bottom, Rgb far, Rgb near, Rgb window, uint32_t seed) {
  Canvas c(kWidth, kHeight);
  c.vertical_gradient(sky_top, sky_bottom);
  Random random(seed);
  // The far towers go first so that the near, lower ones cover their feet: far heights run from
  // 180 to 520, near ones from 135 to 390.
  for (int layer = 0; layer < 2; ++layer) {
    Rgb body = layer == 0 ? far : near;
    // Starts left of the picture, so the first tower is cut by the edge instead of lining up with
    // it.
    float x = -20;
    while (x < kWidth) {
      float w = random.between(50, 130);
      float h = random.between(180, 520) * (layer == 0 ? 1.0f : 0.75f);
      float top = kHeight - h;
      // Six pixels narrower than its slot, which leaves a strip of sky or far towers between
      // neighbours.
      c.rect(x, top, w - 6, h, body, 1);
      for (float wy = top + 14; wy < kHeight - 10; wy += 22) {
        // Keeps windows off the tower's right side: with w = 100 they start at 10, 28, 46 and 64,
        // and the last ends at 72 of the 94 pixels drawn.
        for (float wx = x + 10; wx < x + w - 20; wx += 18) {
          // Takes one draw per window, lit or not, so a change to the window grid also changes the
          // towers that follow.
          if (random.next() < (layer == 0 ? 0.25f : 0.4f)) {
            c.rect(wx, wy, 8, 11, window, layer == 0 ? 0.45f : 0.85f);
          }
        }
      }
      x += w;
    }
  }
  c.grain(0.02f, seed);
  return c;
}

Canvas jellyfish() {
  Canvas c(kWidth, kHeight);
  c.vertical_gradient(hex(0x0b1830), hex(0x1b1026));
  Random random(7);
  for (int i = 0; i < 9; ++i) {
    // The 300 pixels kept free below hold the tentacles: they hang 12 * 0.22 * r = 2.64 r, about
    // 290 for the largest r of 110.
    float x = random.between(80, kWidth - 80), y = random.between(80, kHeight - 300);
    float r = random.between(40, 110);
    Rgb glow = mix(hex(0x4fc3ff), hex(0xc77dff), random.next());
    // With softness r the halo is full out to 1.1 r and gone at 2.1 r. It is drawn first to stay
    // behind the bell.
    c.disc(x, y, r * 1.6f, glow, 0.10f, r);
    c.ellipse(x, y, r, r * 0.7f, 0, glow, 0.55f);
    // The lower half of the bell fades into the tentacles.
    c.ellipse(x, y + r * 0.45f, r * 0.95f, r * 0.4f, 0, mix(glow, hex(0x0b1830), 0.6f), 0.5f);
    for (int t = 0; t < 6; ++t) {
      // Spreads six tentacles evenly from x - 0.8 r to x + 0.8 r.
      float tx = x - r * 0.8f + t * r * 0.32f;
      float prev_x = tx, prev_y = y;
      for (int k = 1; k <= 12; ++k) {
        // Adding t to the phase makes neighbouring tentacles sway differently.
        float ny = y + k * r * 0.22f, nx = tx + std::sin(k * 0.8f + t) * r * 0.12f;
        // Opacity falls along the tentacle, from about 0.42 at k = 1 to 0.03 at k = 12.
        c.line(prev_x, prev_y, nx, ny, 2.5f, glow, 0.45f * (1 - k / 13.0f));
        prev_x = nx;
        prev_y = ny;
      }
    }
  }
  c.grain(0.02f, 7);
  return c;
}

Canvas koi() {
  Canvas c(kWidth, kHeight);
  c.vertical_gradient(hex(0x10262b), hex(0x211719));
  Random random(11);
  for (int i = 0; i < 14; ++i) {
    float x = random.between(0, kWidth), y = random.between(0, kHeight);
    c.disc(x, y, random.between(60, 200), hex(0x9fd3d9), 0.04f, 3);
  }
  for (int i = 0; i < 7; ++i) {
    // The margins keep whole fish in the picture, as the tail reaches at most 80 + 26 = 106 pixels
    // from the centre.
    float x = random.between(150, kWidth - 150), y = random.between(120, kHeight - 120);
    float angle = random.between(0, 2 * kPi);
    // The unit vector of the heading; tail, patch and eye are placed along it.
    float dx = std::cos(angle), dy = std::sin(angle);
    Rgb body = random.next() < 0.6f ? hex(0xff5a36) : hex(0xf2efe9);
    c.ellipse(x, y, 70, 24, angle, body, 0.95f);
    c.ellipse(x - dx * 80, y - dy * 80, 26, 14, angle + 0.6f, body, 0.8f);
    c.ellipse(x + dx * 10, y + dy * 10, 22, 10, angle, hex(0xf2efe9), 0.6f);
    // 52 pixels forward and 9 to the side, as (dy, -dx) is perpendicular to the heading. At angle
    // 0 the eye is at (x + 52, y - 9), inside the body.
    c.disc(x + dx * 52 + dy * 9, y + dy * 52 - dx * 9, 3, hex(0x111111), 1);
  }
  c.grain(0.02f, 11);
  return c;
}

Canvas leafy() {
  Canvas c(kWidth, kHeight);
  c.vertical_gradient(hex(0x0c1a0a), hex(0x000000));
  Random random(5);
  for (int i = 0; i < 90; ++i) {
    // Centres may lie up to 50 pixels outside, so leaves also run across the edges.
    float x = random.between(-50, kWidth + 50), y = random.between(-50, kHeight + 50);
    // Half a turn is enough, as an ellipse looks the same turned by pi.
    float angle = random.between(0, kPi);
    float length = random.between(50, 140);
    Rgb green = mix(hex(0x1f4d14), hex(0x7fc24a), random.next());
    c.ellipse(x, y, length, length * 0.32f, angle, green, random.between(0.5f, 0.95f));
    // The midrib runs 0.9 of the length to both sides of the centre, so it ends short of the
    // leaf's tips.
    c.line(x - std::cos(angle) * length * 0.9f, y - std::sin(angle) * length * 0.9f,
           x + std::cos(angle) * length * 0.9f, y + std::sin(angle) * length * 0.9f, 2,
           hex(0xb7e08a), 0.35f);
  }
  c.grain(0.02f, 5);
  return c;
}

Canvas marble() {
  Canvas c(kWidth, kHeight);
  c.vertical_gradient(hex(0xf1f1ef), hex(0xdadad8));
  // Broad grey veins first, then fainter, finer warm ones. The different seeds keep the two sets
  // from following the same paths.
  c.veins(hex(0x8c8c8c), 260, 0.55f, 3);
  c.veins(hex(0xb5a99a), 120, 0.25f, 9);
  c.grain(0.015f, 3);
  return c;
}

Canvas red_rock() {
  Canvas c(kWidth, kHeight);
  c.vertical_gradient(hex(0xe8a87c), hex(0x5a2e2a));
  const uint32_t layers[] = {0xb4553d, 0x96432f, 0x7a3327, 0x5c2622, 0x3b1c1d, 0x182224};
  for (int i = 0; i < 6; ++i) {
    // Each layer fills everything below its curve, so they go from the highest, at 260, to the
    // lowest, at 710. Lower layers are flatter and ripple faster. The loop count must match
    // `layers`.
    c.wave_layer(260.0f + i * 90, 40.0f - i * 4, 0.004f + i * 0.0015f, i * 1.7f, hex(layers[i]), 1);
  }
  c.grain(0.025f, 13);
  return c;
}

Canvas snowy() {
  Canvas c(kWidth, kHeight);
  c.vertical_gradient(hex(0xdfe9f1), hex(0xffffff));
  // The ridges go from far to near, each one lower and covering the foot of the one before.
  c.wave_layer(520, 50, 0.003f, 0.5f, hex(0xc9d7e2), 1);
  c.wave_layer(610, 35, 0.005f, 2.0f, hex(0xe8eef3), 1);
  c.wave_layer(700, 20, 0.007f, 4.0f, hex(0xffffff), 1);
  Random random(17);
  for (int i = 0; i < 400; ++i) {
    c.disc(random.between(0, kWidth), random.between(0, kHeight), random.between(1, 4),
           hex(0xffffff), 0.9f);
  }
  c.grain(0.01f, 17);
  return c;
}

// Confetti over a purple gradient, for the referral views.
Canvas referral(Rgb from, Rgb to, uint32_t seed) {
  Canvas c(kWidth, kHeight);
  c.diagonal_gradient(from, to);
  Random random(seed);
  const uint32_t colors[] = {0xcd51ff, 0x00c2ff, 0xffd166, 0xff6b9a, 0xffffff};
  for (int i = 0; i < 160; ++i) {
    float x = random.between(0, kWidth), y = random.between(0, kHeight);
    // Colours go round by index, so each of the five is used 32 times in 160 pieces. Since 3 and 5
    // share no factor, every colour appears both as dots and as strokes.
    Rgb color = hex(colors[i % 5]);
    if (i % 3 == 0) {
      c.disc(x, y, random.between(3, 7), color, 0.8f);
    } else {
      float angle = random.between(0, kPi);
      c.line(x, y, x + std::cos(angle) * 16, y + std::sin(angle) * 16, 5, color, 0.8f);
    }
  }
  c.grain(0.02f, seed);
  return c;
}

Canvas team() {
  Canvas c(kWidth, kHeight);
  c.diagonal_gradient(hex(0x0d2a4a), hex(0x3a1457));
  // A one-pixel line centred on a whole coordinate is shared by the two columns beside it at half
  // strength, so the grid is fainter than 0.06.
  for (int x = 0; x < kWidth; x += 64) c.line(x, 0, x, kHeight, 1, hex(0xffffff), 0.06f);
  for (int y = 0; y < kHeight; y += 64) c.line(0, y, kWidth, y, 1, hex(0xffffff), 0.06f);
  Random random(23);
  for (int i = 0; i < 12; ++i) {
    c.disc(random.between(0, kWidth), random.between(0, kHeight), random.between(80, 220),
           hex(0x00c2ff), 0.06f, 60);
  }
  c.grain(0.02f, 23);
  return c;
}

// The application mark: a prompt chevron and a cursor bar on a rounded gradient square.
void mark(Canvas& c, float x, float y, float size) {
  // The mark is laid out on a 48-unit grid. At size 120 a unit is 2.5 pixels, so the square starts
  // 5 pixels in and is 110 wide.
  float s = size / 48;
  c.rounded_rect_gradient(x + 2 * s, y + 2 * s, 44 * s, 44 * s, 11 * s, hex(0x00c2ff),
                          hex(0xcd51ff));
  // Both chevron strokes end at (23, 24), where their round ends form the joint.
  c.line(x + 14 * s, y + 16 * s, x + 23 * s, y + 24 * s, 4 * s, hex(0xffffff), 1);
  c.line(x + 23 * s, y + 24 * s, x + 14 * s, y + 32 * s, 4 * s, hex(0xffffff), 1);
  c.line(x + 27 * s, y + 32 * s, x + 36 * s, y + 32 * s, 4 * s, hex(0xffffff), 1);
}

// Nothing is painted behind the mark, so the area around its rounded corners stays transparent.
Canvas dev_icon() {
  Canvas c(256, 256);
  mark(c, 0, 0, 256);
  return c;
}

// Three workflow cards, as on the team settings page.
Canvas team_workflows() {
  Canvas c(250, 224);
  for (int i = 0; i < 3; ++i) {
    // Cards step 68 down and 12 right. The third ends at x = 244 and y = 208, still inside the 250
    // by 224 canvas.
    float y = 16 + i * 68;
    float x = 20 + i * 12;
    c.rounded_rect(x, y, 200, 56, 8, hex(0x2b2f3a), 1);
    c.rounded_rect(x + 12, y + 12, 16, 16, 4, i == 0 ? hex(0x00c2ff) : hex(0xcd51ff), 1);
    c.rounded_rect(x + 38, y + 14, 110 - i * 20, 8, 4, hex(0xe6e6e6), 1);
    c.rounded_rect(x + 38, y + 32, 140, 6, 3, hex(0x8a8f9c), 1);
  }
  return c;
}

Canvas install_image() {
  Canvas c(640, 400);
  c.diagonal_gradient(hex(0x101820), hex(0x1e1030));
  // The mark, the arrow and the grey square are all centred on y = 200, with the arrow in the gap
  // between the other two.
  mark(c, 110, 140, 120);
  c.rounded_rect_gradient(410, 140, 120, 120, 24, hex(0x3a3f4b), hex(0x23262e));
  c.line(262, 200, 372, 200, 6, hex(0xffffff), 0.8f);
  c.line(372, 200, 350, 182, 6, hex(0xffffff), 0.8f);
  c.line(372, 200, 350, 218, 6, hex(0xffffff), 0.8f);
  return c;
}

}  // namespace
}  // namespace asset_pictures

// Exits with 2 on wrong usage and 1 at the first picture that can't be written; pictures written
// before it stay on disk.
int main(int argc, char** argv) {
  using namespace asset_pictures;
  if (argc != 2) {
    std::fprintf(stderr, "usage: asset_pictures OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  // `path` is relative to the output directory. `std::function` lets plain functions and lambdas
  // that fill in arguments share one table.
  struct Picture {
    const char* path;
    std::function<Canvas()> draw;
  };
  const Picture pictures[] = {
      {"jpg/dark_city_bg.jpg",
       [] {
         return city(hex(0x06141a), hex(0x0c2c35), hex(0x0a1e25), hex(0x050f13), hex(0xffd38a), 1);
       }},
      {"jpg/pink_city_bg.jpg",
       [] {
         return city(hex(0xffd9ec), hex(0xfbeff6), hex(0xf2b8d5), hex(0xe58bb8), hex(0xffffff), 2);
       }},
      {"jpg/jellyfish_bg.jpg", jellyfish},
      {"jpg/koi_bg.jpg", koi},
      {"jpg/leafy_bg.jpg", leafy},
      {"jpg/marble_bg.jpg", marble},
      {"jpg/red_rock_bg.jpg", red_rock},
      {"jpg/snowy_bg.jpg", snowy},
      {"jpg/sent_referral_reward_bg.jpg", [] { return referral(hex(0x334567), hex(0x5b2a86), 3); }},
      {"jpg/received_referral_reward_bg.jpg",
       [] { return referral(hex(0xffffff), hex(0xefd9ff), 4); }},
      {"jpg/vorn-team-bg.jpg", team},
      {"png/dev_icon.png", dev_icon},
      {"png/team_workflows.png", team_workflows},
      {"resources/mac/vorn_install_image.png", install_image},
  };
  for (const auto& picture : pictures) {
    const std::filesystem::path path = root / picture.path;
    // Opening a file for writing doesn't create its folders. Folders that exist already are no
    // error.
    std::filesystem::create_directories(path.parent_path());
    const Canvas canvas = picture.draw();
    // Any extension other than exactly `.jpg` is written as PNG.
    const bool written =
        path.extension() == ".jpg" ? write_jpeg(path, canvas) : write_png(path, canvas);
    if (!written) {
      std::fprintf(stderr, "asset_pictures: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
