// One frame of a 200 × 50 terminal screen of text in varied SGR colours, drawn offscreen on
// Mesa's software rasteriser. RenderFrame waits for the pixels; EncodeFrame times the CPU side
// of encoding only: glyph lookups and the records and draws of every layer. TypedGlyphFrame
// draws, over the kept picture of that screen, the frame after a character is typed at its
// bottom and the one after it is erased, as a keystroke's echo redraws, with the picture kept
// where a window keeps it.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/software_target.h"
#include "ui/fonts/cache.h"
#include "ui/platform/linux/font_store.h"
#include "ui/platform/linux/renderer/offscreen_target.h"
#include "ui/platform/linux/renderer/renderer.h"
#include "ui/platform/linux/renderer/retained_frame.h"
#include "ui/scene/scene.h"

namespace {

using namespace vuvodo;
using namespace vuvodo::linux_platform;

constexpr int kColumns = 200;
constexpr int kRows = 50;
constexpr float kFontSize = 13;

struct Fixture {
  std::shared_ptr<FontStore> store = std::make_shared<FontStore>();
  std::shared_ptr<fonts::Cache> fonts = std::make_shared<fonts::Cache>(store);
  std::unique_ptr<OffscreenTarget> target;
  std::unique_ptr<Renderer> renderer;
  std::shared_ptr<Scene> scene;
  // The same screen with one more character typed on its last row.
  std::shared_ptr<Scene> typed;

  Fixture() {
    const fonts::FamilyId family = *store->load_font_family({"Hack"});
    hack = fonts->select_font(family, {});
    cell_width = fonts->em_width(family, kFontSize);
    target = *bench::software_target({static_cast<int32_t>(cell_width * kColumns) + 1,
                                      static_cast<int32_t>(kLineHeight * kRows) + 1});
    renderer = std::make_unique<Renderer>(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
    scene = paint(false);
    typed = paint(true);
    target->bind();
    renderer->draw_scene(*scene, target->drawable_size());
    glFinish();
  }

  std::shared_ptr<Scene> paint(bool with_typed_character) const {
    auto painted = std::make_shared<Scene>(1, fonts::ThinStrokes::OnLowDpiDisplays);
    painted->start_layer(std::nullopt);
    const base::ColorU palette[] = {{205, 49, 49, 255},   {13, 188, 121, 255}, {229, 229, 16, 255},
                                    {36, 114, 200, 255},  {188, 63, 188, 255}, {17, 168, 205, 255},
                                    {229, 229, 229, 255}, {102, 102, 102, 255}};
    const char* text = "drwxr-xr-x  5 user staff  160 Dec 19 07:31 build/  main.cc README.md $?";
    size_t next = 0;
    for (int row = 0; row < kRows; ++row) {
      const float y = kLineHeight * row;
      // SGR backgrounds on some runs.
      if (row % 3 == 0) {
        painted->draw_rect({{cell_width * 10, y}, {cell_width * 40, y + kLineHeight}}).background =
            Fill::solid({40, 40, 60, 255});
      }
      for (int column = 0; column < kColumns; ++column) {
        const char c = text[next++ % 72];
        if (c == ' ') continue;
        // The last row is a prompt: only its first columns hold text.
        if (row == kRows - 1 && column >= (with_typed_character ? 11 : 10)) break;
        auto glyph = fonts->glyph_for_char(hack, static_cast<char32_t>(c), true);
        if (!glyph) continue;
        painted->draw_glyph({cell_width * column, y + kFontSize}, glyph->glyph_id, glyph->font_id,
                            palette[(row * 7 + column / 6) % 8], kFontSize);
      }
    }
    painted->stop_layer();
    return painted;
  }

 private:
  static constexpr float kLineHeight = kFontSize * 1.2f;
  fonts::FontId hack{};
  float cell_width = 0;
};

Fixture& fixture() {
  static Fixture instance;
  return instance;
}

void RenderFrame(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    f.renderer->draw_scene(*f.scene, f.target->drawable_size());
    glFinish();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void EncodeFrame(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    f.renderer->encode_frame(*f.scene, f.target->drawable_size());
  }
}
BENCHMARK(EncodeFrame)->Unit(benchmark::kMicrosecond);

// kept_in_target:1 keeps the picture in the target's framebuffer, as a window keeps it in its
// back buffer; 0 keeps it in a framebuffer of its own and presents it whole into the target, as
// a window whose surface cannot copy parts to the screen does before its swap.
void TypedGlyphFrame(benchmark::State& state) {
  Fixture& f = fixture();
  const bool in_target = state.range(0) != 0;
  auto frame = in_target ? std::make_unique<RetainedFrame>(f.target->framebuffer())
                         : std::make_unique<RetainedFrame>();
  const Vector2F size = f.target->drawable_size();
  f.target->bind();
  f.renderer->draw_scene_retained(f.scene, size, *frame);
  bool typed = false;
  for (auto _ : state) {
    typed = !typed;
    f.renderer->draw_scene_retained(typed ? f.typed : f.scene, size, *frame);
    if (!in_target) f.renderer->present(*frame, f.target->framebuffer());
    glFinish();
  }
}
BENCHMARK(TypedGlyphFrame)
    ->ArgName("kept_in_target")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
