/*
 * Lays out short texts with a real FontStore and checks the lines, runs, glyph indices and widths
 * that come back. The suite loads Hack once into a store that its tests share, and expected widths
 * are whole numbers of Hack's fixed cell. Character positions count code points, not bytes, which
 * the tests with CJK, emoji and malformed text pin down. The last test calls the same store from
 * several threads at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/read_file.h"
#include "ui/platform/linux/font_store.h"

namespace vuvodo::linux_platform {
namespace {

using fonts::FontId;
using text_layout::ClipDirection;
using text_layout::Line;
using text_layout::StyleRun;
using text_layout::TextFrame;

// The advance of every Hack glyph, in font units of 2048 per em.
constexpr float kHackAdvance = 1233.0f / 2048.0f;
constexpr float kSize = 13;
// About 7.83 pixels. The tests use limits such as 10.5 cells, which fall in the middle of a glyph,
// so float rounding cannot move a break.
constexpr float kCell = kHackAdvance * kSize;

class FontStoreLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    store = std::make_shared<FontStore>();
    hack_bytes =
        base::read_file("/usr/share/fonts/truetype/hack/Hack-Regular.ttf", 16 << 20).value_or("");
    hack = store->select_font(*store->load_family_from_bytes("Hack", {hack_bytes}), {});
  }
  static void TearDownTestSuite() { store.reset(); }

  // The run's end is a count of characters, so the text is passed as UTF-32, where size() gives
  // that count even beyond ASCII.
  static std::vector<StyleRun> whole(std::u32string_view text, TextStyle style = {}) {
    return {{0, text.size(), {hack, style}}};
  }

  // The characters each line of a frame holds, from its first glyph to its end.
  static std::vector<std::string> line_texts(const TextFrame& frame, const std::string& text) {
    std::vector<std::string> texts;
    for (const Line& line : frame.lines) {
      // A character index is used as a byte offset here, which holds for ASCII text only. at()
      // throws if a line has no run or its first run has no glyph.
      const std::size_t first = line.runs.at(0).glyphs.at(0).index;
      texts.push_back(text.substr(first, line.char_end - first));
    }
    return texts;
  }

  static inline std::shared_ptr<FontStore> store;
  static inline std::string hack_bytes;
  static inline FontId hack{};
};

// Ten cells fit in the width of 10.5. "jumps over " has eleven characters, yet stays whole because
// its trailing space may hang past the limit. The alphabet has no break opportunity and is cut
// after each tenth letter, while "co-operation", at twelve, breaks after its hyphen.
TEST_F(FontStoreLayoutTest, ParagraphWrapsAtBreakOpportunitiesAndInsideOverlongWords) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"The quick brown fox jumps over the lazy dog",
       {"The quick ", "brown fox ", "jumps over ", "the lazy ", "dog"}},
      {"abcdefghijklmnopqrstuvwxyz", {"abcdefghij", "klmnopqrst", "uvwxyz"}},
      {"well-known co-operation", {"well-known ", "co-", "operation"}},
      // The newline ends its line and draws nothing.
      {"one\ntwo three", {"one", "two three"}},
  };
  for (const Case& c : cases) {
    const std::vector<StyleRun> runs{{0, c.text.size(), {hack, {}}}};
    // NAN as the frame height sets no limit on the number of lines.
    const TextFrame frame = store->layout_text(c.text, runs, kSize, 1.2f, 10.5f * kCell, NAN);
    EXPECT_EQ(line_texts(frame, c.text), c.lines) << c.text;
  }
}

// The text is 8 characters in 15 bytes, and the style run ends at 8. Hack draws "Hi ", the second
// space and "!", so the two fallback stretches between them make five runs.
TEST_F(FontStoreLayoutTest, MixedScriptsFallBackPerCharacterWithMonotoneIndices) {
  const std::string text = "Hi 漢字 😀!";
  const std::vector<StyleRun> runs{{0, 8, {hack, {}}}};
  const Line line = store->layout_line(text, runs, kSize, 1.2f, 1000, ClipDirection::End);
  std::vector<std::size_t> indices;
  std::vector<FontId> fonts;
  for (const auto& run : line.runs) {
    fonts.push_back(run.font_id);
    for (const auto& glyph : run.glyphs) indices.push_back(glyph.index);
  }
  EXPECT_EQ(indices, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(line.char_end, 8u);
  ASSERT_EQ(line.runs.size(), 5u);
  EXPECT_EQ(fonts[0], hack);
  EXPECT_NE(fonts[1], hack);
  EXPECT_EQ(fonts[2], hack);
  EXPECT_TRUE(store->face(fonts[3])->is_color());
  // Runs must abut: each starts where the widths before it add up to, and the total is the width
  // of the line.
  float x = 0;
  for (const auto& run : line.runs) {
    EXPECT_FLOAT_EQ(run.glyphs.front().position.x, x);
    x += run.width;
  }
  EXPECT_FLOAT_EQ(line.width, x);
  EXPECT_FALSE(line.clip_direction);
  // The CJK and emoji fonts are taller than Hack, and the line takes the tallest.
  EXPECT_GT(line.height, (1901 + 483) / 2048.0f * kSize);
}

// Glyphs start at 0, 1, 2, 3 and 4 cells. The third starts at 2, before the limit of 2.5, and is
// kept whole, so the line is 3 cells wide. The run still reports the 5 cells it had before the
// cut.
TEST_F(FontStoreLayoutTest, LineIsCutAtTheFirstGlyphStartingPastTheWidth) {
  const std::string text = "hello";
  const Line line =
      store->layout_line(text, whole(U"hello"), kSize, 1.2f, 2.5f * kCell, ClipDirection::Start);
  ASSERT_EQ(line.runs.size(), 1u);
  EXPECT_EQ(line.runs[0].glyphs.size(), 3u);
  EXPECT_FLOAT_EQ(line.width, 3 * kCell);
  EXPECT_FLOAT_EQ(line.runs[0].width, 5 * kCell);
  EXPECT_EQ(line.char_end, 3u);
  EXPECT_EQ(line.clip_direction, ClipDirection::Start);
  EXPECT_EQ(line.font_size, kSize);
  EXPECT_EQ(line.line_height_ratio, 1.2f);
}

TEST_F(FontStoreLayoutTest, StylesAndFontsFollowTheRuns) {
  const TextStyle red{base::ColorU{255, 0, 0, 255}, base::ColorU{0, 0, 0, 255}};
  const std::string text = "ab cd";
  // Characters 2..3 lie outside every run and take the default font.
  const std::vector<StyleRun> runs{{0, 2, {hack, red}}, {3, 5, {hack, {}}}};
  const Line line = store->layout_line(text, runs, kSize, 1.2f, 1000, ClipDirection::End);
  ASSERT_EQ(line.runs.size(), 3u);
  EXPECT_EQ(line.runs[0].style, red);
  // The gap holds a space that Hack could draw, so another font here shows that uncovered
  // characters do not borrow from a neighbouring run.
  EXPECT_NE(line.runs[1].font_id, hack);
  EXPECT_EQ(line.runs[1].style, TextStyle{});
  EXPECT_EQ(line.runs[2].font_id, hack);
}

// The emoji takes four bytes in UTF-8 and two units in UTF-16, but the letter after it must still
// have index 1.
TEST_F(FontStoreLayoutTest, AboveTheBmpCountsAsOneCharacter) {
  const std::string text = "😀a";
  const std::vector<StyleRun> runs{{0, 2, {hack, {}}}};
  const Line line = store->layout_line(text, runs, kSize, 1.2f, 1000, ClipDirection::End);
  ASSERT_EQ(line.runs.size(), 2u);
  EXPECT_EQ(line.runs[1].glyphs.at(0).index, 1u);
  EXPECT_EQ(line.char_end, 2u);
}

TEST_F(FontStoreLayoutTest, TextTooTallForTheFrameEndsInOneCutLine) {
  const std::string text = "aaaa bbbb cccc";
  const auto runs = whole(U"aaaa bbbb cccc");
  const TextFrame all = store->layout_text(text, runs, kSize, 1.2f, 5.5f * kCell, NAN);
  ASSERT_EQ(all.lines.size(), 3u);
  // The widest line is "aaaa ", so its trailing space counts towards the frame's width.
  EXPECT_FLOAT_EQ(all.width, 5 * kCell);
  const float line_height = all.lines[0].height;

  const TextFrame two = store->layout_text(text, runs, kSize, 1.2f, 5.5f * kCell, 2 * line_height);
  ASSERT_EQ(two.lines.size(), 2u);
  EXPECT_EQ(line_texts(two, text)[0], "aaaa ");
  EXPECT_EQ(two.lines[1].runs[0].glyphs.front().index, 5u);
  EXPECT_EQ(two.lines[1].clip_direction, ClipDirection::End);
  // The last line that fits takes all the remaining text and is then cut. From character 5, glyphs
  // starting at 0 to 5 cells lie within 5.5 cells, which makes six glyphs and an end of 11.
  EXPECT_EQ(two.lines[1].char_end, 11u);
  EXPECT_FALSE(two.lines[0].clip_direction);

  const TextFrame none = store->layout_text("", {}, kSize, 1.2f, 100, NAN);
  EXPECT_TRUE(none.lines.empty());
  EXPECT_EQ(none.width, 0);
}

TEST_F(FontStoreLayoutTest, MalformedUtf8IsLaidOutAsReplacementCharacters) {
  // The literal is split because "\xfeb" would be read as one hex escape. Each of the two bad
  // bytes counts as a character, giving four in all.
  const std::string text =
      "a\xff\xfe"
      "b";
  const std::vector<StyleRun> runs{{0, 4, {hack, {}}}};
  const Line line = store->layout_line(text, runs, kSize, 1.2f, 1000, ClipDirection::End);
  EXPECT_EQ(line.char_end, 4u);
}

TEST_F(FontStoreLayoutTest, ThreadsLayOutAndRasteriseTogether) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 20; ++i) {
        const std::string text =
            "thread " + std::to_string(t) + " line " + std::to_string(i) + " 漢";
        const std::vector<StyleRun> runs{{0, text.size(), {hack, {}}}};
        const Line line = store->layout_line(text, runs, kSize, 1.2f, 1000, ClipDirection::End);
        for (const auto& run : line.runs) {
          for (const auto& glyph : run.glyphs) {
            // The sizes run from 13 to 32, so threads keep setting different sizes on the faces
            // they share. A failed ASSERT leaves only this lambda, not the test.
            ASSERT_TRUE(store->glyph_raster_bounds(run.font_id, glyph.id,
                                                   kSize + static_cast<float>(i), {1, 1}, false));
          }
        }
      }
    });
  }
  // Destroying a thread that has not been joined would end the process.
  for (auto& thread : threads) thread.join();
}

}  // namespace
}  // namespace vuvodo::linux_platform
