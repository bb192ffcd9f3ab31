// One frame of a window showing a 200-row list: each row a container around a flex row of a
// coloured badge, an expanded text in Hack, a fixed-width end cell with a second text, the list
// in a clipped column inside a stack. Every iteration renders the tree again, then lays it out
// and paints it; the text is shaped once and found in the layout cache after that.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ui/core/app_context.h"
#include "ui/elements/clipped.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/rect.h"
#include "ui/elements/save_position.h"
#include "ui/elements/stack.h"
#include "ui/elements/text.h"
#include "ui/platform/linux/font_store.h"
#include "ui/presenter/presenter.h"

namespace {

using namespace vuvodo;

constexpr int kRows = 200;

ElementBox row(int index, fonts::FamilyId family) {
  base::ColorU shade{static_cast<uint8_t>(index), 40, 80, 255};
  auto badge = ConstrainedBox(
      SizeConstraint::strict({16, 16}),
      Rect().with_background(Fill::solid(shade)).with_corner_radius(CornerRadius::pixels(4)));
  auto middle = Expanded(
      1, Container(Text("row " + std::to_string(index) + ": cargo build --release", family, 13))
             .with_padding(Insets::uniform(2)));
  auto end = ConstrainedBox(SizeConstraint::strict({60, 16}),
                            Container(Text("0." + std::to_string(index) + "s", family, 11))
                                .with_border(Border::all(1, Fill::solid(shade))));
  return boxed(
      Container(Flex::row()
                    .with_cross_axis_alignment(CrossAxisAlignment::Center)
                    .with_child(std::move(badge))
                    .with_child(std::move(middle))
                    .with_child(SavePosition(std::move(end), "end")))
          .with_padding(Insets::uniform(4))
          .with_background(Fill::solid({20, 20, 20, 255}))
          .with_border(Border{Fill::solid({60, 60, 60, 255}), 1, false, false, true, false}));
}

ElementBox list(fonts::FamilyId family) {
  auto column = Flex::column();
  for (int i = 0; i < kRows; ++i) {
    column.add_child(row(i, family));
  }
  return boxed(Stack().with_child(Clipped(std::move(column))));
}

void BM_ElementFrame(benchmark::State& state) {
  // Read before the store is made, so the bytes the store reads in place outlive it.
  std::ifstream in("/usr/share/fonts/truetype/hack/Hack-Regular.ttf", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::string hack = bytes.str();
  auto store = std::make_shared<linux_platform::FontStore>();
  auto family = store->load_family_from_bytes("Hack", {hack});
  if (!family) {
    state.SkipWithError("Hack is not installed");
    return;
  }
  auto font_cache = std::make_shared<fonts::Cache>(store);
  AppContext app(font_cache);
  Presenter presenter(WindowId::next(), store, font_cache, std::make_shared<assets::Cache>());
  EntityId root = EntityId::next();
  for (auto _ : state) {
    WindowInvalidation invalidation;
    invalidation.updated.insert(root);
    presenter.invalidate(std::move(invalidation),
                         [&](EntityId) -> base::Result<ElementBox> { return list(*family); });
    auto scene = presenter.build_scene({800, 600}, 2, fonts::ThinStrokes::Never, root, app);
    benchmark::DoNotOptimize(scene);
  }
}
BENCHMARK(BM_ElementFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
