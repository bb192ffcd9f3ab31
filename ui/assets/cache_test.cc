/*
 * Exercises the cache from the outside, through paths and the pixels that come back, with pictures
 * held in memory or written to a temporary directory. The tests cover error texts, scaling and
 * cropping, sharing of bitmaps, pictures drawn ahead of time and the limits on which files may be
 * read. The parser for drawn picture names and the bounded table are tested here directly. Most
 * tests build a fresh cache, so nothing remembered by one can satisfy another.
 */
#include "ui/assets/cache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "base/test_temp_dir.h"
#include "ui/assets/drawn_svg_path.h"
#include "ui/assets/test_images.h"

namespace vuvodo::assets {
namespace {

using testing::kSquareSvg;
using testing::MapProvider;
using testing::png_bytes;

void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A PNG signature and header chunk claiming the given size, with no pixel data behind it.
std::string png_header_claiming(uint32_t width, uint32_t height) {
  // Most significant byte first, as PNG stores its numbers; each cast keeps the low eight bits, so
  // 300 becomes 00 00 01 2C.
  auto be32 = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
  };
  // The explicit length of 5 keeps the zero bytes, at which a plain C string would end. Two sizes
  // of 4 bytes and these 5 make up the 13 announced as the chunk length below.
  std::string chunk = "IHDR" + be32(width) + be32(height) + std::string("\x08\x06\0\0\0", 5);
  uint32_t crc = 0xFFFFFFFF;
  for (unsigned char c : chunk) {
    crc ^= c;
    // The bracket is all ones when the low bit is set and zero otherwise, so the constant is mixed
    // in only for a set bit.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  // The checksum covers the chunk's type and data but not its length, which is why the length is
  // added only here.
  return "\x89PNG\r\n\x1a\n" + be32(13) + chunk + be32(~crc);
}

// No asset directories are given, so a path missing from `files` is an error and never reaches the
// disk.
std::unique_ptr<Cache> cache_of(std::map<std::string, std::string, std::less<>> files) {
  return std::make_unique<Cache>(std::make_unique<MapProvider>(std::move(files)),
                                 std::vector<std::filesystem::path>{});
}

TEST(AssetCacheTest, ErrorsNameWhatWentWrong) {
  struct Case {
    const char* name;
    std::string bytes;
    Vector2I size;
    std::string error_start;
  };
  // The first two match no known signature: they decode to an unrecognized source and fail when a
  // bitmap is asked of it. The broken PNG is 16 bytes long, too short for the header size check,
  // so libpng reports it. The oversized one is 33 bytes and is refused by that check, before
  // libpng sees it.
  const Case cases[] = {
      {"gif", "GIF89a\x01\0\x01\0\0\0\0;", {4, 4}, "Unrecognized image format."},
      {"empty", "", {4, 4}, "Unrecognized image format."},
      {"broken svg", "<not svg", {4, 4}, "SVG data is malformed"},
      {"broken png", "\x89PNG\r\n\x1a\n garbage", {4, 4}, "Format error decoding Png"},
      {"broken jpeg", "\xFF\xD8\xFF\xE0 garbage", {4, 4}, "Format error decoding Jpeg"},
      {"svg at zero size", kSquareSvg, {0, 4}, "Could not could create pixmap for bounds [0, 4]"},
      {"oversized png", png_header_claiming(100000, 100000), {4, 4}, "Image of 100000x100000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto cache = cache_of({{"a", c.bytes}});
    // Failures are not remembered: a second request fails the same way.
    for (int attempt = 0; attempt < 2; ++attempt) {
      auto bitmap = cache->image("a", c.size, true, false);
      ASSERT_FALSE(bitmap);
      // rfind with position 0 can match only at the start, so this compares the prefix and leaves
      // the rest of the text to the libraries.
      EXPECT_EQ(bitmap.error().to_string().rfind(c.error_start, 0), 0u)
          << bitmap.error().to_string();
    }
  }
}

TEST(AssetCacheTest, RastersFitOrFillKeepingTheirAspectRatio) {
  struct Case {
    const char* name;
    bool fit;
    bool keep_source_size;
    Vector2I expected;
  };
  // Fitting takes the smaller of 40/100 and 40/50, so 100x50 becomes 40x20. Filling takes the
  // larger, 0.8, and crops 80x40 down to 40x40. At source size the asked size plays no part.
  const Case cases[] = {
      {"fit", true, false, {40, 20}},
      {"fill, cropped", false, false, {40, 40}},
      {"kept at source size", true, true, {100, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto cache = cache_of({{"p.png", png_bytes(100, 50)}});
    auto bitmap = cache->image("p.png", {40, 40}, c.fit, c.keep_source_size);
    ASSERT_TRUE(bitmap) << bitmap.error().to_string();
    EXPECT_EQ((*bitmap)->size, c.expected);
    EXPECT_EQ((*bitmap)->rgba.size(), static_cast<size_t>(c.expected.x) * c.expected.y * 4);
  }
}

TEST(AssetCacheTest, FillingCropsTheMiddle) {
  // Filling 40×40 scales 100×50 to 80×40 and keeps columns 20..59: red then blue.
  auto cache = cache_of({{"p.png", png_bytes(100, 50)}});
  auto bitmap = cache->image("p.png", {40, 40}, false, false);
  ASSERT_TRUE(bitmap);
  // Reads the red channel of the top row. With 20 columns cropped, x = 19 samples source column
  // 49, the last red one, and x = 20 samples column 50.
  auto red_at = [&](int x) { return (*bitmap)->rgba[static_cast<size_t>(x) * 4]; };
  EXPECT_EQ(red_at(0), 255);
  EXPECT_EQ(red_at(19), 255);
  EXPECT_EQ(red_at(20), 0);
  EXPECT_EQ(red_at(39), 0);
}

TEST(AssetCacheTest, ASquareSvgInAWideBoxFillsTheHeightAtTheLeft) {
  auto cache = cache_of({{"i.svg", kSquareSvg}});
  auto bitmap = cache->image("i.svg", {20, 10}, true, false);
  ASSERT_TRUE(bitmap) << bitmap.error().to_string();
  ASSERT_EQ((*bitmap)->size, (Vector2I{20, 10}));
  // The box is twice as wide as it is high, so the square is drawn 10x10 from the left edge and
  // columns 10 to 19 stay transparent.
  auto alpha_at = [&](int x, int y) { return (*bitmap)->rgba[(y * 20 + x) * 4 + 3]; };
  EXPECT_EQ(alpha_at(0, 0), 255);
  EXPECT_EQ(alpha_at(9, 9), 255);
  EXPECT_EQ(alpha_at(10, 0), 0);
  EXPECT_EQ(alpha_at(19, 9), 0);
}

TEST(AssetCacheTest, RepeatedRequestsShareOneBitmap) {
  auto cache = cache_of({{"i.svg", kSquareSvg}});
  auto first = cache->image("i.svg", {32, 32}, true, false);
  auto second = cache->image("i.svg", {32, 32}, true, false);
  auto other_size = cache->image("i.svg", {16, 16}, true, false);
  ASSERT_TRUE(first && second && other_size);
  // Comparing addresses shows that the second request got the stored bitmap and not an equal copy.
  EXPECT_EQ(first->get(), second->get());
  EXPECT_NE(first->get(), other_size->get());
}

TEST(AssetCacheTest, APictureDrawnDuringTheBuildStandsInForItsSvgAtItsSizeOnly) {
  // The drawn picture is red and blue where the SVG is white, so a pixel tells which was used.
  auto cache =
      cache_of({{"i.svg", kSquareSvg}, {drawn_svg_path("i.svg", {4, 4}), png_bytes(4, 4)}});
  struct Case {
    const char* name;
    Vector2I size;
    bool keep_source_size;
    bool drawn;
  };
  const Case cases[] = {
      {"its size", {4, 4}, false, true},
      {"its size, source size kept", {4, 4}, true, true},
      {"another size", {8, 8}, false, false},
      {"its width at another height", {4, 8}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto bitmap = cache->image("i.svg", c.size, true, c.keep_source_size);
    ASSERT_TRUE(bitmap) << bitmap.error().to_string();
    ASSERT_EQ((*bitmap)->size, c.size);
    // The top right pixel lies inside the white square in every SVG case, even at 4x8, where the
    // square covers only the upper 4 rows. In the drawn picture it is blue, so red is 0 there and
    // 255 in the SVG, while blue and alpha agree.
    const uint8_t* top_right = &(*bitmap)->rgba[static_cast<size_t>(c.size.x - 1) * 4];
    EXPECT_EQ(top_right[0], c.drawn ? 0 : 255);
    EXPECT_EQ(top_right[2], 255);
    EXPECT_EQ(top_right[3], 255);
  }
}

TEST(DrawnSvgTest, ParsesOnlyAPathAndAPositiveSize) {
  const auto icon = parse_drawn_svg("svg/add.svg=14x28");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->svg_path, "svg/add.svg");
  EXPECT_EQ(icon->size, (Vector2I{14, 28}));
  // These fail for different reasons: no equals sign, fewer than two numbers, a side that is not
  // positive, or text left over after the height.
  for (const char* bad : {"svg/add.svg", "svg/add.svg=14", "svg/add.svg=14x", "svg/add.svg=0x14",
                          "svg/add.svg=14x-1", "svg/add.svg=14x14px", "svg/add.svg=x14"}) {
    EXPECT_FALSE(parse_drawn_svg(bad)) << bad;
  }
}

TEST(AssetCacheTest, FittingAndFillingOnePictureAtOneSizeAreTwoBitmaps) {
  auto cache = cache_of({{"p.png", png_bytes(100, 50)}});
  auto fitted = cache->image("p.png", {40, 40}, true, false);
  auto filled = cache->image("p.png", {40, 40}, false, false);
  ASSERT_TRUE(fitted && filled);
  // The fit flag is part of the key; without it the second request would get the 40x20 bitmap of
  // the first.
  EXPECT_EQ((*fitted)->size, (Vector2I{40, 20}));
  EXPECT_EQ((*filled)->size, (Vector2I{40, 40}));
}

TEST(AssetCacheTest, FilesAreReadOnlyFromTheAssetDirectories) {
  base::TempDir temp;
  auto assets = temp.path() / "assets";
  std::filesystem::create_directories(assets / "sub");
  write_file(assets / "sub" / "in.svg", kSquareSvg);
  write_file(temp.path() / "outside.svg", kSquareSvg);
  std::filesystem::create_symlink(temp.path() / "outside.svg", assets / "link.svg");
  // The provider holds nothing, so each path below is looked up in the asset directory.
  Cache cache(std::make_unique<MapProvider>(std::map<std::string, std::string, std::less<>>{}),
              {assets});
  struct Case {
    std::string path;
    bool found;
  };
  // The link lies inside the directory but resolves to a file outside it, and "sub" resolves
  // inside but is a directory, so both are refused.
  const Case cases[] = {
      {"sub/in.svg", true},
      {(assets / "sub" / "in.svg").string(), true},
      {"sub/../sub/in.svg", true},
      {"../outside.svg", false},
      {(temp.path() / "outside.svg").string(), false},
      {"link.svg", false},
      {"sub", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(cache.image(c.path, {8, 8}, true, false).has_value(), c.found);
  }
}

TEST(AssetCacheTest, ThePathIsNeverTakenFromTheCurrentDirectory) {
  base::TempDir temp;
  write_file(temp.path() / "here.svg", kSquareSvg);
  auto previous = std::filesystem::current_path();
  std::filesystem::current_path(temp.path());
  // With neither provider nor directories, `file_for` has no root to try, although the file does
  // exist under the current directory.
  Cache cache;
  auto bitmap = cache.image("here.svg", {8, 8}, true, false);
  // The current directory belongs to the whole process, so it is put back for the tests that
  // follow.
  std::filesystem::current_path(previous);
  EXPECT_FALSE(bitmap);
}

TEST(BoundedMapTest, ForgetsTheOldestEntriesPastEitherBound) {
  BoundedMap<int, int> by_count(2, 100);
  // Adding 2 makes three entries against a bound of two, so 0, the oldest, goes.
  for (int i = 0; i < 3; ++i) by_count.insert(i, i, 1);
  EXPECT_EQ(by_count.find(0), nullptr);
  EXPECT_NE(by_count.find(1), nullptr);
  EXPECT_NE(by_count.find(2), nullptr);

  BoundedMap<int, int> by_cost(10, 10);
  by_cost.insert(0, 0, 6);
  // The total would be 12 against a bound of 10, so the first entry goes and 6 remains.
  by_cost.insert(1, 1, 6);
  EXPECT_EQ(by_cost.find(0), nullptr);
  EXPECT_NE(by_cost.find(1), nullptr);
  // One entry over the whole bound is still kept until the next one arrives.
  by_cost.insert(2, 2, 50);
  EXPECT_EQ(by_cost.size(), 1u);
  EXPECT_NE(by_cost.find(2), nullptr);
}

}  // namespace
}  // namespace vuvodo::assets
