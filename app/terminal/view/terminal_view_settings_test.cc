/*
 * Edits settings through their channel and checks that each change reaches the model: the palette,
 * the block padding or the prompt flag. The constructor leaves a bootstrapped prompt, and `change`
 * drains the platform so that the view has handled the update before a test locks the model.
 */
#include <gtest/gtest.h>

#include "app/terminal/view/block_padding.h"
#include "app/terminal/view/terminal_view_test_support.h"

namespace vorn::terminal {
namespace {

using testing::TerminalViewFixture;

class SettingsUpdateTest : public ::testing::Test, public TerminalViewFixture {
 protected:
  SettingsUpdateTest() {
    open();
    bootstrap();
  }
  // Call it with the model unlocked: the view's handler takes the lock itself.
  void change(const std::function<void(settings::Settings&)>& edit) {
    settings.sender.update(edit);
    platform->run_until_idle();
  }
};

TEST_F(SettingsUpdateTest, ANewThemeKeepsTheGreyRamp) {
  change([](settings::Settings& next) {
    next.theme.terminal_colors.normal.red = {200, 10, 20};
    next.theme.foreground = base::ColorU{1, 2, 3, 255};
  });
  auto m = model->lock();
  const Palette& palette = m->colors();
  EXPECT_EQ(palette[1], (Rgba{200, 10, 20, 255}));
  EXPECT_EQ(palette[NamedColor::Foreground], (Rgba{1, 2, 3, 255}));
  struct Case {
    size_t index;
    uint8_t grey;
  };
  for (const Case& c : std::initializer_list<Case>{
           {232, 8}, {233, 18}, {240, 88}, {250, 188}, {254, 228}, {255, 238}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(palette[c.index], (Rgba{c.grey, c.grey, c.grey, 255}));
  }
  for (size_t i = 0; i < 24; ++i) {
    // Index 240 is step 8, so 8 + 10 × 8 = 88; the last, step 23, gives 238 and still fits a byte.
    const auto grey = static_cast<uint8_t>(8 + 10 * i);
    EXPECT_EQ(palette[232 + i], (Rgba{grey, grey, grey, 255})) << 232 + i;
  }
}

TEST_F(SettingsUpdateTest, SpacingChangesEveryBlocksPadding) {
  change([](settings::Settings& next) { next.set_spacing_mode(settings::SpacingMode::Compact); });
  const BlockPadding expected = block_padding(settings.receiver.read()->spacing_metrics);
  auto m = model->lock();
  for (const auto& block : m->block_list().blocks()) EXPECT_EQ(block->padding(), expected);
}

TEST_F(SettingsUpdateTest, HonorPS1ReachesTheActiveBlock) {
  // The handler acts only on a value that differs. `true` may already be set, but `false` after it
  // is surely a change.
  for (bool honor : {true, false}) {
    change([&](settings::Settings& next) { next.honor_ps1 = honor; });
    EXPECT_EQ(model->lock()->block_list().active_block().honor_ps1(), honor);
  }
}

}  // namespace
}  // namespace vorn::terminal
