/*
 * Checks how inspector titles are shortened, then drives a real input view to see where the box is
 * drawn and when it goes away. The fixture opens a bash session with the inspector flag on, and
 * its helpers read the last frame and the saved position of the word.
 */
#include "app/terminal/input/command_inspector_box.h"

#include <gtest/gtest.h>

#include <string>

#include "app/config/scoped_flag.h"
#include "app/terminal/input/input_test_support.h"

namespace vorn::terminal::input {
namespace {

TEST(CommandInspectorTitleTest, LongWordsKeepWholeCharactersOfTheirFirstThirteenBytes) {
  const std::pair<std::string, std::string> cases[] = {
      {"checkout", "checkout"},
      {"abcdefghijklmnop", "abcdefghijklmnop"},        // 16 bytes: whole
      {"abcdefghijklmnopq", "abcdefghijklm..."},       // 17
      {"abcdefghijkl\u00e9xyz", "abcdefghijkl..."},    // é takes bytes 12 and 13
      {"abcdefghijk\U0001F600xyz", "abcdefghijk..."},  // the emoji takes bytes 11 to 14
      {"", ""},
  };
  for (const auto& [token, title] : cases) {
    EXPECT_EQ(command_inspector_title(token), title) << token;
  }
}

class CommandInspectorBoxTest : public testing::InputFixture<widget_testing::WidgetTest> {
 protected:
  // The x_ray member is initialised before this body runs, so the flag is already on when the
  // input is opened.
  CommandInspectorBoxTest() {
    open_input({600, 260}, 150);
    bootstrap(tty::Shell::Bash, "5.2");
  }

  // The inspector's box: the frame's one rectangle of its width.
  std::optional<vuvodo::RectF> box() {
    for (const vuvodo::Layer& layer : last_frame().layers()) {
      for (const auto& rect : layer.rects) {
        if (rect.bounds.size().x == 240) return rect.bounds;
      }
    }
    return std::nullopt;
  }
  std::optional<vuvodo::RectF> inspected_word() {
    const std::uint64_t editor_id =
        read([](const Input& view, const vuvodo::AppContext&) { return view.editor.id().value; });
    // The key contains the editor's view id, so it must match the name under which the editor
    // saves the position of the inspected word.
    return saved_position("editor:command_x_ray_" + std::to_string(editor_id));
  }
  // The explanation arrives in the background, so this pumps the platform until command_x_ray is
  // set, then once more so that the box reaches a frame.
  void inspect(std::size_t offset) {
    update([offset](Input& view, Input::Cx& cx) { view.show_x_ray_at_offset(offset, false, cx); });
    ASSERT_TRUE(base::wait_until([&] {
      platform->run_until_idle();
      return read([](const Input& view, const vuvodo::AppContext&) {
        return view.command_x_ray != nullptr;
      });
    }));
    platform->run_until_idle();
  }

  features::testing::ScopedFlag x_ray{features::FeatureFlag::CommandXRay, true};
};

TEST_F(CommandInspectorBoxTest, TheBoxStandsOnTheInspectedWordAlsoInAnUnfocusedPane) {
  type("git checkout main");
  EXPECT_FALSE(box());
  // Offset 6 falls inside "checkout", which covers offsets 4 to 11. The wrapper is needed because
  // a failed ASSERT in inspect() returns from the helper alone, and the test would otherwise go
  // on.
  ASSERT_NO_FATAL_FAILURE(inspect(6));
  ASSERT_TRUE(box()) << "no box";
  const std::optional<vuvodo::RectF> word = inspected_word();
  ASSERT_TRUE(word);
  EXPECT_EQ(box()->min.x, word->min.x);
  EXPECT_EQ(box()->max.y + 10, word->min.y) << "its bottom margin above the word";

  update([](Input& view, Input::Cx& cx) {
    view.split_pane_state = SplitPaneState::Unfocused;
    cx.notify();
  });
  EXPECT_TRUE(box()) << "an unfocused pane still shows it";

  // Any edit hides it.
  update([](Input& view, Input::Cx& cx) {
    view.split_pane_state = SplitPaneState::NotSplit;
    cx.notify();
  });
  // A single space is enough: the text changes, and the explanation made for the older text goes.
  type(" ");
  EXPECT_FALSE(box());
}

}  // namespace
}  // namespace vorn::terminal::input
