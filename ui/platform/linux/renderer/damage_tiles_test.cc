/*
 * Checks the damage rectangles DamageTiles reports between two frames. The table-driven test gives
 * both frames the same background, lets each case draw more into the second one and compares the
 * result with exact rectangles, so the order of the rectangles counts too. Two separate tests
 * cover records that swap order and a drawable that changes size.
 */
#include "ui/platform/linux/renderer/damage_tiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vuvodo::linux_platform {
namespace {

// Tiles are 32 x 16 px; the drawable of 320 x 160 has 10 x 10 of them.
constexpr Vector2I kSize{320, 160};

// One row of the table.
struct DamageCase {
  const char* name;
  // Draws into the second frame only, over the same background as the first.
  std::function<void(DamageTiles&)> change;
  // As x, y, width and height in pixels, from the top row of tiles down and left to right within a
  // row.
  std::vector<ScissorRect> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamageTilesTest : public ::testing::TestWithParam<DamageCase> {};

// LineAcrossTwoTileRows, for example, touches columns 0 to 9 in rows 0 and 1; both rows give a run
// of the same columns, so they join into one rectangle of 320 x 32.
TEST_P(DamageTilesTest, GivesTheRectanglesOfTheChangedTiles) {
  DamageTiles before;
  before.reset(kSize);
  before.add(0, 0, 320, 160, 1);
  DamageTiles after;
  after.reset(kSize);
  after.add(0, 0, 320, 160, 1);
  GetParam().change(after);
  EXPECT_EQ(after.damage_since(before), GetParam().expected);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageTilesTest,
    testing::Values(
        DamageCase{"Nothing", [](DamageTiles&) {}, {}},
        DamageCase{
            "OnePixel", [](DamageTiles& t) { t.add(40, 20, 41, 21, 2); }, {{32, 16, 32, 16}}},
        // A box on a tile's edge stays inside that tile; one pixel more reaches the next.
        DamageCase{"BoxEndingOnATileEdge",
                   [](DamageTiles& t) { t.add(32, 16, 64, 32, 2); },
                   {{32, 16, 32, 16}}},
        DamageCase{"LineAcrossTwoTileRows",
                   [](DamageTiles& t) { t.add(10, 10, 300, 30, 2); },
                   {{0, 0, 320, 32}}},
        DamageCase{"TwoSeparateAreas",
                   [](DamageTiles& t) {
                     t.add(0, 0, 10, 10, 2);
                     // 200 / 32 and 100 / 16 are both 6, so this box lies in the tile starting at
                     // 192, 96.
                     t.add(200, 100, 210, 110, 3);
                   },
                   {{0, 0, 32, 16}, {192, 96, 32, 16}}},
        DamageCase{"ClippedToTheDrawable",
                   [](DamageTiles& t) { t.add(-50, 150, 5000, 9000, 2); },
                   {{0, 144, 320, 16}}},
        DamageCase{"OutsideTheDrawable", [](DamageTiles& t) { t.add(400, 0, 500, 10, 2); }, {}},
        DamageCase{"ManyAreasBecomeTheirBounds",
                   [](DamageTiles& t) {
                     // A diagonal of ten single tiles: none lies under another, so there are ten
                     // runs, over the limit of eight, and their bounds are the whole drawable.
                     for (int i = 0; i < 10; ++i) t.add(i * 32, i * 16, i * 32 + 1, i * 16 + 1, 2);
                   },
                   {{0, 0, 320, 160}}}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// The same records in another order blend to other pixels.
TEST(DamageTilesOrderTest, ReorderedRecordsDamageTheirTile) {
  DamageTiles before;
  before.reset(kSize);
  // Both frames mix the hashes 2 and 3 into the first tile; the order alone differs.
  before.add(0, 0, 1, 1, 2);
  before.add(0, 0, 1, 1, 3);
  DamageTiles after;
  after.reset(kSize);
  after.add(0, 0, 1, 1, 3);
  after.add(0, 0, 1, 1, 2);
  EXPECT_EQ(after.damage_since(before), (std::vector<ScissorRect>{{0, 0, 32, 16}}));
}

// With no common grid the answer is the new drawable's exact size, not rounded up to the 128 x 64
// its tiles span.
TEST(DamageTilesSizeTest, AnotherSizeIsWhollyDamaged) {
  DamageTiles before;
  before.reset(kSize);
  DamageTiles after;
  after.reset({100, 50});
  EXPECT_EQ(after.damage_since(before), (std::vector<ScissorRect>{{0, 0, 100, 50}}));
}

}  // namespace
}  // namespace vuvodo::linux_platform
