// A window showing a list of 100,000 rows under a scrollbar, scrolled down by one pixel each
// frame. Every iteration renders the tree again, then lays it out and paints it; only the rows
// in view are built.
#include "ui/elements/uniform_list.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <memory>
#include <string>

#include "bench/hack_font.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/rect.h"
#include "ui/elements/scrollable.h"
#include "ui/elements/text.h"

namespace {

using namespace vuvodo;

constexpr size_t kRows = 100'000;
constexpr float kRowHeight = 20;

ElementBox row(size_t index, fonts::FamilyId family) {
  // The cast keeps the low 8 bits, so the shades repeat every 256 rows: row 300 gets red 44.
  base::ColorU shade{static_cast<uint8_t>(index), 40, 80, 255};
  auto badge =
      ConstrainedBox(SizeConstraint::strict({12, 12}), Rect().with_background(Fill::solid(shade)));
  return boxed(
      ConstrainedBox({{0, kRowHeight}, {std::numeric_limits<float>::infinity(), kRowHeight}},
                     Container(Flex::row()
                                   .with_child(std::move(badge))
                                   .with_child(Text("row " + std::to_string(index), family, 13)))
                         .with_padding(Insets::uniform(3))
                         .with_background(Fill::solid({20, 20, 20, 255}))));
}

void BM_UniformListScroll(benchmark::State& state) {
  bench::HackPresenter window;
  // Must return before the family is dereferenced below.
  if (!window.family) {
    state.SkipWithError("Hack is not installed");
    return;
  }
  const fonts::FamilyId family = *window.family;
  // Both states live outside the loop because the element tree is made anew each frame; the scroll
  // position would otherwise start over.
  auto scroll = std::make_shared<ScrollState>();
  auto list_state = std::make_shared<UniformListState>();
  for (auto _ : state) {
    WindowInvalidation invalidation;
    invalidation.updated.insert(window.root);
    window.presenter.invalidate(std::move(invalidation), [&](EntityId) -> base::Result<ElementBox> {
      // The row builder captures by reference and is kept by the list, so it may name only what
      // outlives the frame, as family does.
      auto list =
          std::make_unique<UniformList>(list_state, kRows, [&](ItemRange range, const AppContext&) {
            std::vector<ElementBox> rows;
            // The range excludes its end: 10 to 40 builds rows 10 to 39. At 600 high, 30 rows of
            // 20 fit.
            for (size_t i = range.start; i < range.end; ++i) rows.push_back(row(i, family));
            return rows;
          });
      return boxed(Scrollable(scroll, std::move(list),
                              {Fill::solid({90, 90, 90, 255}), Fill::solid({120, 120, 120, 255}),
                               Fill::solid({30, 30, 30, 255})},
                              8.5));
    });
    auto scene = window.presenter.build_scene({800, 600}, 2, fonts::ThinStrokes::Never, window.root,
                                              window.app);
    benchmark::DoNotOptimize(scene);
    // The scroll position counts rows, not pixels: 1 / 20 is 0.05 of a row, so the top row changes
    // about every twentieth frame.
    list_state->set_scroll_top(list_state->scroll_top() + 1 / kRowHeight);
  }
}
BENCHMARK(BM_UniformListScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
