/*
 * Checks the cache against a fake platform that counts its calls: a count that stays put means a
 * hit, one that rises means a miss. The fixture's `line` helper fixes the runs, font size and
 * ratio, so most tests vary only the text, width or direction. Frames pass only when a test calls
 * `finish_frame`.
 */
#include "ui/text_layout/layout_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vuvodo::text_layout {
namespace {

// Lays every character out as one 10-point glyph and counts the requests.
class CountingLayout final : public LayoutPlatform {
 public:
  Line layout_line(std::string_view text, std::span<const StyleRun>, float font_size, float ratio,
                   float max_width, ClipDirection clip) override {
    // Also counts the call made from `layout_text`, so one frame miss raises both counters.
    ++lines;
    Line line;
    line.font_size = font_size;
    line.line_height_ratio = ratio;
    Run run;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const float x = 10.0f * static_cast<float>(i);
      // The glyph at the limit itself still fits: with a width of 30, x = 0, 10, 20 and 30 stay
      // and 40 is cut. A NaN width compares false and cuts nothing.
      if (x > max_width) {
        line.clip_direction = clip;
        break;
      }
      run.glyphs.push_back({{x, 0}, i, static_cast<fonts::GlyphId>(text[i])});
    }
    line.runs.push_back(run);
    return line;
  }
  TextFrame layout_text(std::string_view text, std::span<const StyleRun> runs, float font_size,
                        float ratio, float max_width, float) override {
    ++frames;
    return {{layout_line(text, runs, font_size, ratio, max_width, ClipDirection::End)}, 0};
  }
  // Atomic because the threaded test lays out from several threads at once.
  std::atomic<int> lines = 0;
  std::atomic<int> frames = 0;
};

class LayoutCacheTest : public ::testing::Test {
 protected:
  std::shared_ptr<const Line> line(std::string_view text, float max_width = 1000,
                                   ClipDirection clip = ClipDirection::End) {
    return cache.layout_line(text, runs, 13, 1.2f, max_width, clip);
  }
  std::vector<StyleRun> runs{{0, 5, {fonts::FontId{1}, {}}}};
  // Declared before `cache`, whose initializer copies this pointer; members are built in
  // declaration order.
  std::shared_ptr<CountingLayout> platform = std::make_shared<CountingLayout>();
  LayoutCache cache{platform};
};

TEST_F(LayoutCacheTest, UsedInConsecutiveFramesIsComputedOnce) {
  auto first = line("hello");
  cache.finish_frame();
  // Finds the entry in the previous generation and moves it back to the current one, which is what
  // lets it survive the next `finish_frame`.
  auto second = line("hello");
  cache.finish_frame();
  auto third = line("hello");
  EXPECT_EQ(platform->lines, 1);
  // Compares pointers, not contents: the very same object must come back.
  EXPECT_EQ(first, second);
  EXPECT_EQ(second, third);
}

TEST_F(LayoutCacheTest, SkippingAFrameReleasesTheEntry) {
  // The returned shared pointer dies at the end of this statement, so from here only the cache
  // keeps the line alive.
  std::weak_ptr<const Line> weak = line("hello");
  cache.finish_frame();
  // The first call moved the entry to the previous generation; this one drops it.
  cache.finish_frame();
  EXPECT_TRUE(weak.expired());
  line("hello");
  EXPECT_EQ(platform->lines, 2);
}

TEST_F(LayoutCacheTest, AHandedOutResultOutlivesItsEntry) {
  auto kept = line("hello");
  cache.finish_frame();
  cache.finish_frame();
  EXPECT_EQ(kept->runs[0].glyphs.size(), 5u);
}

TEST_F(LayoutCacheTest, EveryPartOfTheRequestIsPartOfTheKey) {
  line("hello");
  // Spells out the defaults of the call above, so it must hit.
  line("hello", 1000, ClipDirection::End);
  EXPECT_EQ(platform->lines, 1);
  struct Case {
    std::string name;
    std::function<void()> request;
  };
  // Each request differs from all earlier ones in at least one part, so each must add exactly one
  // layout. The direction case repeats the width of 30 from the case before it and differs from
  // that one only in direction.
  const std::vector<Case> cases{
      {"text", [&] { line("hellp"); }},
      {"max width", [&] { line("hello", 30); }},
      {"clip direction", [&] { line("hello", 30, ClipDirection::Start); }},
      {"font size", [&] { cache.layout_line("hello", runs, 14, 1.2f, 1000, ClipDirection::End); }},
      {"ratio", [&] { cache.layout_line("hello", runs, 13, 1.5f, 1000, ClipDirection::End); }},
      {"run font",
       [&] {
         std::vector<StyleRun> other{{0, 5, {fonts::FontId{2}, {}}}};
         cache.layout_line("hello", other, 13, 1.2f, 1000, ClipDirection::End);
       }},
      {"run colour",
       [&] {
         std::vector<StyleRun> other{{0, 5, {fonts::FontId{1}, {base::ColorU{1, 2, 3, 4}, {}}}}};
         cache.layout_line("hello", other, 13, 1.2f, 1000, ClipDirection::End);
       }},
      {"run range",
       [&] {
         std::vector<StyleRun> other{{0, 4, {fonts::FontId{1}, {}}}};
         cache.layout_line("hello", other, 13, 1.2f, 1000, ClipDirection::End);
       }},
  };
  int expected = 1;
  for (const Case& c : cases) {
    c.request();
    EXPECT_EQ(platform->lines, ++expected) << c.name;
  }
}

// At width 25 the glyphs at 0, 10 and 20 fit and the one at 30 is cut, so both lines carry a
// direction. Were it left out of the key, the second request would get the first one's End.
TEST_F(LayoutCacheTest, CutLinesKeepTheirOwnFadeDirection) {
  EXPECT_EQ(line("hello", 25, ClipDirection::End)->clip_direction, ClipDirection::End);
  EXPECT_EQ(line("hello", 25, ClipDirection::Start)->clip_direction, ClipDirection::Start);
}

TEST_F(LayoutCacheTest, NanSizesFindTheirEntry) {
  cache.layout_line("hello", runs, NAN, 1.2f, NAN, ClipDirection::End);
  cache.layout_line("hello", runs, NAN, 1.2f, NAN, ClipDirection::End);
  cache.layout_text("hello", runs, 13, 1.2f, 100, NAN);
  cache.layout_text("hello", runs, 13, 1.2f, 100, NAN);
  // One layout for the two line requests, plus the one the fake makes inside the single frame
  // layout.
  EXPECT_EQ(platform->lines, 2);
  EXPECT_EQ(platform->frames, 1);
}

TEST_F(LayoutCacheTest, FramesAndLinesHaveTheirOwnGenerations) {
  cache.layout_text("hello", runs, 13, 1.2f, 100, 50);
  cache.finish_frame();
  cache.layout_text("hello", runs, 13, 1.2f, 100, 50);
  // Only the height differs, so this is the second computation; the request before it was served
  // from the previous generation.
  cache.layout_text("hello", runs, 13, 1.2f, 100, 60);
  EXPECT_EQ(platform->frames, 2);
}

// Four readers share 50 texts while another thread keeps ending frames, so hits, moves, misses and
// swaps overlap. A deadlock would show as a test that never finishes.
TEST_F(LayoutCacheTest, LookupsAndFrameEndsFromManyThreadsNeverBlockForGood) {
  std::atomic<bool> stop = false;
  std::thread ender([&] {
    while (!stop) cache.finish_frame();
  });
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    // `t` is captured by value because the loop changes it while the thread runs.
    readers.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        auto result = line("line " + std::to_string((i + t) % 50));
        ASSERT_FALSE(result->runs.empty());
      }
    });
  }
  for (auto& reader : readers) reader.join();
  // Set only after the readers are done, so that frames keep ending during all their lookups.
  stop = true;
  ender.join();
}

}  // namespace
}  // namespace vuvodo::text_layout
