/*
 * Checks the composed block list by laying out and painting real frames, then searching the scene
 * for rectangles of a known colour and counting glyphs. Pointer events go through the same
 * harness, and the actions they return are compared. The fixture keeps the model, bookmarks and
 * scroll state across frames while the elements are built anew for each one. Further tests call
 * the indicator placement, preview text and label functions directly.
 */
#include "app/terminal/view/block_list_composition.h"

#include <gtest/gtest.h>

#include "app/terminal/elements/view_test_support.h"
#include "app/terminal/view/block_label.h"
#include "app/terminal/view/bookmark_indicators.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/element_test_support.h"

namespace vorn::terminal {
namespace {

using testing::actions_of;
using testing::InstalledFonts;
using vuvodo::Vector2F;
namespace ev = vuvodo::event;

constexpr Vector2F kWindow{320, 160};  // 10 lines of 16 px

TEST(BookmarkIndicatorTopsTest, SpreadApartAndKeptInView) {
  const struct {
    const char* name;
    std::vector<float> lines_above;
    std::vector<float> tops;
  } cases[] = {
      {"proportional", {0, 50}, {8, 80}},
      {"crowded ones spread 8 apart", {10, 10.1f, 10.2f}, {16, 24, 32}},
      // The last ones never leave the bottom of the view.
      {"at the end", {99, 99.5f, 99.9f}, {144, 152, 160}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(bookmark_indicator_tops(160, 100, c.lines_above), c.tops);
  }
  // An empty list gives no number; the indicator takes the lowest place.
  EXPECT_EQ(bookmark_indicator_tops(160, 0, {0}), (std::vector<float>{8}));
}

class CompositionTest : public ::testing::Test {
 protected:
  CompositionTest() : context(testing::forty_by_ten_context(/*focused=*/false)) {}
  // Composes and paints one frame. Hover and scroll changes made by events survive into the next
  // call because they live in handles the fixture owns, not in the element tree.
  vuvodo::SharedScene compose_frame() {
    auto element =
        std::make_unique<BlockListElement>(fixture.model, context, BlockListMouseStates{}, settings,
                                           nullptr, nullptr, layouts.sender());
    BlockListFrame frame{kWindow.y, 16, &bookmarks, scroll_state};
    // The temporary lock lasts until the end of this statement, so it covers the whole of
    // compose_block_list and is released before the harness paints the frame.
    vuvodo::ElementBox root = compose_block_list(
        std::move(element), fixture.model->lock()->block_list(), frame, settings);
    return harness.frame(std::move(root), kWindow);
  }
  // Finds drawn parts by their exact solid fill, over all layers; a colour off by one in a channel
  // does not match.
  std::vector<vuvodo::RectF> rects_filled(const vuvodo::Scene& scene, base::ColorU color) {
    std::vector<vuvodo::RectF> out;
    for (const auto& layer : scene.layers()) {
      for (const auto& rect : layer.rects) {
        if (rect.background == vuvodo::Fill::solid(color)) out.push_back(rect.bounds);
      }
    }
    return out;
  }
  // The first fill that with_scrollbar passes to the Scrollable, so a rectangle of this colour is
  // taken for the thumb.
  base::ColorU thumb_color() const {
    return settings.theme.disabled_text_color(settings.theme.background).into_solid();
  }
  // Lets a test tell that text was added or removed without reading the text itself.
  static size_t glyph_count(const vuvodo::Scene& scene) {
    size_t count = 0;
    for (const auto& layer : scene.layers()) count += layer.glyphs.size();
    return count;
  }

  testing::ModelFixture fixture;
  TerminalViewRenderContext context;
  settings::Settings settings = testing::test_settings();
  ScreenLayoutChannel layouts;
  Bookmarks bookmarks;
  vuvodo::ScrollStateHandle scroll_state = std::make_shared<vuvodo::ScrollState>();
  vuvodo::testing::FrameHarness harness{InstalledFonts::get().store, InstalledFonts::get().cache};
};

TEST_F(CompositionTest, AShortListHasNoScrollbarNorIndicators) {
  fixture.run("echo hi", "hi\r\n");
  auto scene = compose_frame();
  EXPECT_TRUE(rects_filled(*scene, thumb_color()).empty());
  EXPECT_TRUE(rects_filled(*scene, settings.theme.accent.into_solid()).empty());
}

TEST_F(CompositionTest, ATallListGetsAScrollbarAndEachBookmarkAnIndicator) {
  // The output alone makes 24 lines, well over the 10 that fit in the window.
  for (int i = 0; i < 12; ++i) fixture.run("echo x", "x\r\ny\r\n");
  bookmarks.toggle(3);
  auto scene = compose_frame();
  // The thumb lies in the 15-wide gutter on the right.
  const auto thumbs = rects_filled(*scene, thumb_color());
  ASSERT_EQ(thumbs.size(), 1u);
  EXPECT_GE(thumbs[0].min.x, kWindow.x - kScrollbarGutterWidth);

  const base::ColorU accent = settings.theme.accent.into_solid();
  // The colour expected of an indicator that is not hovered: each channel at 0.48 of the accent,
  // rounded up, with alpha kept. A channel of 255 becomes 123.
  const base::ColorU dimmed{static_cast<uint8_t>(std::ceil(accent.r * 0.48f)),
                            static_cast<uint8_t>(std::ceil(accent.g * 0.48f)),
                            static_cast<uint8_t>(std::ceil(accent.b * 0.48f)), accent.a};
  const auto marks = rects_filled(*scene, dimmed);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].max.x, kWindow.x);
  EXPECT_EQ(marks[0].size(), (Vector2F{15, 4}));
  const float total = fixture.model->lock()->block_list().block_heights().summary().height;
  const float block_top = fixture.model->lock()->block_list().block_top(3);
  // With a single bookmark nothing is spread apart, so its top is the plain proportional position,
  // not less than 8.
  EXPECT_FLOAT_EQ(marks[0].min.y, std::max(8.0f, kWindow.y * block_top / total));

  const size_t glyphs_before = glyph_count(*scene);
  // A point inside the 15 by 4 mark, 5 from its left edge and 2 from its top.
  const Vector2F on_mark = marks[0].min + Vector2F{5, 2};

  // A click jumps to the bookmark.
  std::vector<BlockIndex> jumps;
  // The elements of a braced list are evaluated left to right, so the press is sent before the
  // release. Actions from both are gathered, and the test expects exactly one jump in total.
  for (const auto& result : {harness.send(ev::LeftMouseDown{on_mark, false, false, 1}),
                             harness.send(ev::LeftMouseUp{on_mark, false, false})}) {
    for (const auto& jump : actions_of<terminal_action::JumpToBookmark>(result)) {
      jumps.push_back(jump.block_index);
    }
  }
  EXPECT_EQ(jumps, (std::vector<BlockIndex>{3}));
  scene = compose_frame();

  // Hovering lights the mark up and shows the preview beside it.
  harness.send(ev::MouseMoved{on_mark, false});
  // The move only changes the mouse state; compose_block_list reads it when the next frame is
  // built, so the scene has to be composed again.
  scene = compose_frame();
  // The lit mark uses the full accent colour in place of the dimmed one.
  EXPECT_EQ(rects_filled(*scene, accent).size(), 1u);
  // The preview adds the block's command and output.
  EXPECT_GT(glyph_count(*scene), glyphs_before);
}

// The pointer moving off the blocks (onto the input below them) takes the hovered block's
// buttons away; with no block hovered, nothing is asked.
TEST_F(CompositionTest, ThePointerLeavingTheBlocksEndsTheHover) {
  fixture.run("echo hi", "hi\r\n");
  for (const bool hovered : {true, false}) {
    SCOPED_TRACE(hovered);
    BlockListElement element(fixture.model, context, BlockListMouseStates{}, settings, nullptr,
                             nullptr, layouts.sender());
    vuvodo::ElementBox shown = hovered ? vuvodo::boxed(std::move(element).with_hovered_index(0))
                                       : vuvodo::boxed(std::move(element));
    // The element gets the upper 100 px of the 160 px window, so the pointer at y 140 lies below
    // the blocks but still inside the window.
    harness.frame(vuvodo::boxed(vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({320, 100}),
                                                       std::move(shown))),
                  kWindow);
    const auto ends =
        actions_of<terminal_action::BlockHover>(harness.send(ev::MouseMoved{{100, 140}, false}));
    // Exactly one hover action is expected, with `begin` false, and none when no block was
    // hovered.
    ASSERT_EQ(ends.size(), hovered ? 1u : 0u);
    if (hovered) {
      EXPECT_FALSE(ends[0].begin);
    }
  }
}

TEST_F(CompositionTest, PreviewTextsOfABookmarkedBlock) {
  // A command of two lines is cut to its first with "..." added. Of five output lines the last two
  // are kept, and the note counts the other three.
  fixture.run("make\r\nmake install", "a\r\nb\r\nc\r\nd\r\ne\r\n");
  fixture.run("ls", "one\r\n");
  auto model = fixture.model->lock();
  const auto& blocks = model->block_list().blocks();
  // The two runs land at indices 1 and 2; index 0 is already taken before the first run.
  const BookmarkPreviewText long_one = bookmark_preview_text(*blocks[1]);
  EXPECT_EQ(long_one.command, "make...");
  EXPECT_EQ(long_one.omitted_note, "(3 lines omitted)...");
  EXPECT_EQ(long_one.output, "d\ne");
  const BookmarkPreviewText short_one = bookmark_preview_text(*blocks[2]);
  EXPECT_EQ(short_one.command, "ls");
  EXPECT_EQ(short_one.omitted_note, std::nullopt);
  EXPECT_EQ(short_one.output, "one");
  EXPECT_EQ(short_one.directory, std::nullopt);
}

TEST_F(CompositionTest, LabelShowsTheDurationAndItsTimesOnHover) {
  fixture.run("sleep 1", "");
  auto model = fixture.model->lock();
  const BlockList& blocks = model->block_list();
  Block& block = *blocks.blocks()[1];
  using namespace std::chrono;
  // The times are set by hand so that the expected text does not depend on the clock.
  block.start_ts = LocalDateTime(local_days(year{2026} / March / 3) + hours(16) + minutes(7));
  // 16:07:00 plus 75.5 s is 16:08:15.5; the label shows no seconds, hence 4:08 PM.
  block.completed_ts = *block.start_ts + seconds(75) + milliseconds(500);
  EXPECT_EQ(block_times_tooltip_text(blocks, 1),
            "Started at: Tue Mar 3 at 4:07 PM\nCompleted at: Tue Mar 3 at 4:08 PM");
  EXPECT_EQ(block_times_tooltip_text(blocks, 99), "");

  vuvodo::MouseStateHandle state;
  // Sets the hover directly on the shared handle before building the label, without any pointer
  // event, and returns the number of glyphs painted.
  auto glyphs_of = [&](bool hovered) {
    state.lock()->is_hovered = hovered;
    auto scene =
        harness.frame(render_label_element(1, blocks, "~/src", state, settings, 12), kWindow);
    size_t count = 0;
    for (const auto& layer : scene->layers()) count += layer.glyphs.size();
    return count;
  };
  const size_t with_duration = glyphs_of(false);
  EXPECT_GT(glyphs_of(true), with_duration);  // the tooltip
  // Without a completion there is neither duration nor tooltip.
  block.completed_ts.reset();
  // The prompt "~/src" has five characters, so five glyphs mean that nothing else was drawn.
  EXPECT_EQ(glyphs_of(false), 5u);
  EXPECT_EQ(glyphs_of(true), 5u);
  EXPECT_GT(with_duration, 5u);
}

}  // namespace
}  // namespace vorn::terminal
