/*
 * Checks how a text element splits its string into style runs, picks a font size, wraps, breaks
 * and paints, with a fake layout platform whose widths and heights can be worked out by hand. The
 * layout and paint cases build a Text, put it in a box of known size, run one frame through the
 * harness and read the glyphs of the returned scene. Pointers filled by keep() are read after that
 * frame, so the harness has to hold the element tree until then. The run tests skip the frame and
 * call style_runs() with a font cache of their own.
 */
#include "ui/elements/text.h"

#include <gtest/gtest.h>

#include <mutex>
#include <tuple>

#include "ui/elements/constrained_box.h"
#include "ui/elements/element_test_support.h"
#include "ui/fonts/fake_font_platform.h"
#include "ui/scene/scene_dump.h"

namespace vuvodo {
namespace {

using testing::FrameHarness;
using testing::keep;
using text_layout::ClipDirection;
using text_layout::Line;
using text_layout::StyleRun;
using text_layout::TextFrame;

// Fixed metrics: every character is one glyph (its index as id) half the font size wide, and a
// line is font size x ratio tall. Lines cut or wrap at the width limit. Remembers the font
// sizes it was asked for.
class FixedLayoutPlatform final : public text_layout::LayoutPlatform {
 public:
  // Counts bytes as characters, so the strings that reach a frame in these tests have to be ASCII.
  Line layout_line(std::string_view text, std::span<const StyleRun> runs, float font_size,
                   float line_height_ratio, float max_width, ClipDirection clip) override {
    std::lock_guard lock(mutex_);
    // The order of the requests matters too: the shrinking test compares the whole sequence.
    sizes.push_back(font_size);
    return line(0, text.size(), runs, font_size, line_height_ratio, max_width, clip);
  }
  // Splits after a fixed number of characters, with no regard for words: at width 10 and font size
  // 10 a glyph is 5 wide, so each line takes 2. Sizes requested through here are not recorded.
  TextFrame layout_text(std::string_view text, std::span<const StyleRun> runs, float font_size,
                        float line_height_ratio, float max_width, float) override {
    TextFrame frame;
    // The floor of 1 keeps the loop moving when the width is less than one glyph; a step of 0
    // would never end.
    size_t per_line = std::max<size_t>(1, static_cast<size_t>(max_width / (font_size / 2)));
    for (size_t start = 0; start < text.size(); start += per_line) {
      // The stretch is already cut to fit, so the infinite width keeps line() from cutting it
      // again.
      frame.lines.push_back(line(start, std::min(text.size(), start + per_line), runs, font_size,
                                 line_height_ratio, INFINITY, ClipDirection::End));
      frame.width = std::max(frame.width, frame.lines.back().width);
    }
    return frame;
  }

  std::vector<float> sizes;

 private:
  // Builds the line for characters [start, end). Glyph and run indices count from the start of the
  // whole string, while x counts from the start of the line: with start 2 and an advance of 5,
  // character 3 sits at x 5.
  static Line line(size_t start, size_t end, std::span<const StyleRun> runs, float font_size,
                   float ratio, float max_width, ClipDirection clip) {
    Line line;
    line.font_size = font_size;
    line.line_height_ratio = ratio;
    line.height = font_size * ratio;
    line.char_end = end;
    float advance = font_size / 2;
    for (const StyleRun& style : runs) {
      text_layout::Run run;
      run.font_id = style.style.font_id;
      run.style = style.style.style;
      // Walks the overlap of the run and the line. A run that lies wholly outside is still pushed,
      // with no glyphs and width 0.
      for (size_t i = std::max(style.start, start); i < std::min(style.end, end); ++i) {
        float x = static_cast<float>(i - start) * advance;
        // A glyph that ends exactly at the limit stays: with width 25 and advance 5, glyph 4 ends
        // at 25 and is kept, while glyph 5 is cut. The clip direction is set just in this case, so
        // a line that fits keeps its default.
        if (x + advance > max_width) {
          line.clip_direction = clip;
          break;
        }
        run.glyphs.push_back({{x, 0}, i, static_cast<fonts::GlyphId>(i)});
        run.width += advance;
      }
      line.width += run.width;
      line.runs.push_back(std::move(run));
    }
    return line;
  }

  std::mutex mutex_;
};

class TextTest : public ::testing::Test {
 protected:
  TextTest() {
    // Id 3 is what the expected scene dump prints as "font 3".
    fonts_platform->families[kFamily] = fonts::FontId{3};
    fonts_platform->fonts[fonts::FontId{3}] = {};
  }

  SharedScene frame(ElementBox root, Vector2F size = {100, 100}) {
    return harness.frame(std::move(root), size);
  }

  static constexpr fonts::FamilyId kFamily{0};
  std::shared_ptr<fonts::FakeFontPlatform> fonts_platform =
      std::make_shared<fonts::FakeFontPlatform>();
  std::shared_ptr<FixedLayoutPlatform> layout_platform = std::make_shared<FixedLayoutPlatform>();
  // Has to come after both platforms, since members are initialised in declaration order and this
  // one reads them.
  FrameHarness harness{layout_platform, std::make_shared<fonts::Cache>(fonts_platform)};
};

TEST_F(TextTest, HighlightIndicesBecomeAlternatingRuns) {
  fonts::Cache cache(fonts_platform);
  TextStyle red{base::ColorU{255, 0, 0, 255}, std::nullopt};
  Highlight bold{{fonts::Style::Normal, fonts::Weight::Bold}, red};
  // Neighbouring indices merge: 2, 3 and 4 become [2, 5), while 7 stands alone as [7, 8), and
  // plain runs fill the gaps. The second range has no indices and must add no run.
  auto text = Text("0123456789", kFamily, 10).with_highlights({{bold, {2, 3, 4, 7}}, {bold, {}}});
  auto runs = text.style_runs(cache);
  std::vector<std::pair<size_t, size_t>> ranges;
  std::vector<bool> highlighted;
  for (const auto& run : runs) {
    ranges.emplace_back(run.start, run.end);
    highlighted.push_back(run.style.style == red);
  }
  EXPECT_EQ(ranges,
            (std::vector<std::pair<size_t, size_t>>{{0, 2}, {2, 5}, {5, 7}, {7, 8}, {8, 10}}));
  EXPECT_EQ(highlighted, (std::vector<bool>{false, true, false, true, false}));

  // An empty string gives no runs at all, rather than one empty run.
  EXPECT_TRUE(Text("", kFamily, 10).style_runs(cache).empty());
}

TEST_F(TextTest, AppendedPiecesAreHighlightedByCharacterAndBadIndicesAreSkipped) {
  fonts::Cache cache(fonts_platform);
  // The accented letters take two bytes each in UTF-8, so the first piece is 3 bytes but 2
  // characters, and the appended run has to start at 2. The empty piece must not add a third run.
  auto text = Text("né", kFamily, 10)
                  .add_text_with_highlights("ïx", {}, {0, 0, 255, 255})
                  .add_text_with_highlights("", {}, {0, 255, 0, 255});
  auto runs = text.style_runs(cache);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].start, 2u) << "characters, not bytes";
  EXPECT_EQ(runs[1].end, 4u);

  // Index 1 goes backwards after 2, and 9 lies past the 4 characters. With both dropped, 2 and 3
  // join into [2, 4), behind a plain [0, 2).
  auto broken = Text("abcd", kFamily, 10).with_highlights({{{}, {2, 1, 9, 3}}});
  auto robust = broken.style_runs(cache);
  ASSERT_EQ(robust.size(), 2u);
  EXPECT_EQ(robust[1].start, 2u);
  EXPECT_EQ(robust[1].end, 4u);
}

TEST_F(TextTest, ALineFitsWithinAThousandthOfItsMaximumHeight) {
  struct Case {
    float max_height;
    float expected_height;
  };
  // The line is 20 tall. It overshoots the first limit by 0.0005 and is kept, and the second by
  // 0.01 and is dropped. The tolerance is thus an absolute 0.001: a relative one would allow about
  // 0.02 here and keep both.
  for (const Case& c : {Case{19.9995f, 20}, Case{19.99f, 0}}) {
    Text* text = nullptr;
    auto scene =
        frame(boxed(ConstrainedBox({{5, 0}, {100, c.max_height}},
                                   keep(Text("ab", kFamily, 20).with_line_height_ratio(1), text))));
    EXPECT_EQ(text->size()->y, c.expected_height) << c.max_height;
    // A dropped line falls back to the constraint's minimum width of 5; a kept one is two glyphs
    // of 10.
    EXPECT_EQ(text->size()->x, c.expected_height == 0 ? 5 : 20);
    EXPECT_EQ(scene->layers()[0].glyphs.size(), c.expected_height == 0 ? 0u : 2u);
  }
}

TEST_F(TextTest, ATooTallLineShrinksToTheLargestSizeThatFits) {
  Text* text = nullptr;
  auto scene = frame(boxed(ConstrainedBox(
      {{0, 0}, {100, 12.5f}},
      keep(Text("ab", kFamily, 14).with_line_height_ratio(1).with_min_font_size(10), text))));
  // Size 14 is tried first and is too tall for 12.5. The search then climbs from the minimum of 10
  // in steps of 1 until 13 fails, and 12, the last size that fitted, is painted.
  EXPECT_EQ(layout_platform->sizes, (std::vector<float>{14, 10, 11, 12, 13}));
  EXPECT_EQ(scene->layers()[0].glyphs[0].glyph_key.font_size, 12);
}

TEST_F(TextTest, WrappedLinesPaintAtMultiplesOfTheLineHeight) {
  // Size 10 and ratio 1.2: a 12-pixel line box with its baseline at round(9.6) = 10.
  auto scene = frame(
      boxed(ConstrainedBox({{0, 0}, {10, 100}}, Text("abcdef", kFamily, 10).with_soft_wrap(true))));
  // The box is 10 wide and a glyph 5, so the string wraps into ab, cd and ef. The glyph at x 0
  // stands for its line, which leaves one baseline per line.
  std::vector<float> baselines;
  for (const auto& glyph : scene->layers()[0].glyphs) {
    if (glyph.position.x == 0) baselines.push_back(glyph.position.y);
  }
  EXPECT_EQ(baselines, (std::vector<float>{10, 22, 34}));
}

// A multi-line command, say: each line break starts a line at the left edge, an empty line keeps
// its height, and a highlight counted over the whole string marks the right character.
TEST_F(TextTest, ALineBreakStartsANewLineWithTheHighlightsInPlace) {
  const base::ColorU plain{7, 7, 7, 255};
  const base::ColorU marked{1, 1, 1, 255};
  // No line is wider than the box, so wrapping must make no difference to the result.
  for (const bool soft_wrap : {false, true}) {
    SCOPED_TRACE(soft_wrap ? "soft-wrapped" : "one line each");
    Text* text = nullptr;
    auto scene = frame(boxed(ConstrainedBox(
        {{0, 0}, {100, 100}}, keep(Text("ab\n\ncd", kFamily, 10)
                                       .with_color(plain)
                                       .with_soft_wrap(soft_wrap)
                                       .with_highlights({{{{}, {marked, std::nullopt}}, {5}}}),
                                   text))));
    std::vector<std::tuple<float, float, bool>> drawn;
    for (const auto& glyph : scene->layers()[0].glyphs) {
      if (glyph.position.y == 22) continue;  // the empty line's stand-in space
      drawn.emplace_back(glyph.position.x, glyph.position.y, glyph.color == marked);
    }
    // Both line breaks count as characters, which puts c at 4 and d at 5, so the highlight on 5
    // must colour d alone. The third line's baseline is 10 + 2 x 12 = 34.
    EXPECT_EQ(drawn, (std::vector<std::tuple<float, float, bool>>{
                         {0, 10, false}, {5, 10, false}, {0, 34, false}, {5, 34, true}}));
    // Three lines of 12, the empty one included; the width is that of the widest line, two glyphs
    // of 5.
    EXPECT_EQ(text->size()->y, 36);
    EXPECT_EQ(text->size()->x, 10);
  }
}

TEST_F(TextTest, PaintDrawsColouredGlyphsRunBackgroundsAndTheFadeOfACutLine) {
  TextStyle marked{base::ColorU{1, 1, 1, 255}, base::ColorU{9, 9, 9, 255}};
  auto scene = frame(
      boxed(ConstrainedBox({{0, 0}, {25, 100}}, Text("abcdefgh", kFamily, 10)
                                                    .with_color({7, 7, 7, 255})
                                                    .with_highlights({{{{}, marked}, {1}}}))));
  // Width 25 holds five glyphs of 5, so f, g and h are cut and the kept glyphs carry the fade. The
  // background belongs to character 1 alone, from x 5 to 10 over the full line height of 12.
  EXPECT_EQ(dump_scene(*scene),
            "layer 0 clip none\n"
            "  rect (5, 0)-(10, 12) background #090909ff\n"
            "  glyph 0 font 3 size 10 at (0, 10) color #070707ff fade 0..25\n"
            "  glyph 1 font 3 size 10 at (5, 10) color #010101ff fade 0..25\n"
            "  glyph 2 font 3 size 10 at (10, 10) color #070707ff fade 0..25\n"
            "  glyph 3 font 3 size 10 at (15, 10) color #070707ff fade 0..25\n"
            "  glyph 4 font 3 size 10 at (20, 10) color #070707ff fade 0..25\n"
            "  covers (5, 0)-(10, 12)\n");
}

TEST_F(TextTest, NeverClaimsAnEvent) {
  Text* text = nullptr;
  frame(keep(Text("ab", kFamily, 10), text));
  EXPECT_TRUE(
      harness.send(event::LeftMouseDown{{1, 1}, false, false, 1}).dispatched_actions.empty());
  // Confirms that the text had been placed, so the unclaimed click is not just a result of there
  // being nothing to hit.
  EXPECT_TRUE(text->origin());
}

}  // namespace
}  // namespace vuvodo
