/*
 * Checks the drawn menu through a real input: keys and mouse events go in, and the tests read back
 * the view's state, the saved positions of rows and the shapes in the last frame. The fixture sets
 * up a folder of files and a bootstrapped shell, and its helpers turn frames and views into plain
 * values that a test can compare. Completion answers arrive asynchronously, so tests open the menu
 * through a helper that waits for it. The width estimate for descriptions is tested on its own,
 * without a window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/terminal/input/input_test_support.h"
#include "base/test_temp_dir.h"

namespace vorn::terminal::input {
namespace {

TEST(SuggestionDescriptionWidthTest, TheRowEstimateLeavesTheRestOfTheMenuToTheDescription) {
  struct DescriptionWidthCase {
    std::size_t shown_bytes;
    float em_width;
    std::optional<float> width;
  };
  // The expected widths follow from a maximum of 310: 34 bytes at 8 give 272 + 30.5 = 302.5 and
  // leave 7.5. One byte more passes the maximum, so the last two cases stand on either side of the
  // limit.
  const DescriptionWidthCase cases[] = {
      {20, 8.0f, 119.5f},  // an estimate of 190.5
      {0, 8.0f, 279.5f},
      {35, 8.0f, std::nullopt},  // 310.5: nothing left
      {34, 8.0f, 7.5f},
  };
  for (const DescriptionWidthCase& test_case : cases) {
    // Exact comparison works because these sums are multiples of a half, which a float holds
    // without rounding.
    EXPECT_EQ(description_width(test_case.shown_bytes, test_case.em_width), test_case.width)
        << test_case.shown_bytes;
  }
}

// The menu drawn over a real input with the real engine: the catalogue's git subcommands (with
// descriptions) and the files of a folder.
class InputSuggestionsRenderTest : public testing::InputFixture<widget_testing::WidgetTest> {
 protected:
  // The folder holds two files that share the prefix "check_" and fifty, f00 to f49, that overflow
  // the menu. The session is pointed at that folder so that relative paths such as "many/f" are
  // completed there.
  InputSuggestionsRenderTest() {
    folder.write("check_a", "");
    folder.write("check_b", "");
    for (int i = 0; i < 50; ++i) folder.write(fmt::format("many/f{:02}", i), "");
    open_input({900, 420}, 230);
    bootstrap(tty::Shell::Bash, "5.2", {}, {"cat check_a"});
    update([&](Input& view, Input::Cx&) {
      view.active_session = ActiveSession{kSessionId, folder.path().string()};
    });
  }

  // What the menu holds now.
  struct MenuState {
    std::size_t items = 0;
    std::optional<std::size_t> selected;
    std::optional<vuvodo::ItemRange> visible;
    bool selected_described = false;
  };
  // Copies the values out while the view is being read, so a result kept by a test is not changed
  // by later key presses. Call it again after each event to see the new state.
  MenuState menu() {
    return read([](const Input& view, const vuvodo::AppContext& cx) {
      const InputSuggestions& shown = cx.view(view.input_suggestions);
      const SuggestionItem* selected = shown.selected_item();
      return MenuState{shown.items().size(), shown.selected_index(), shown.visible_range(),
                       selected != nullptr && selected->description.has_value()};
    });
  }
  bool completion_open() {
    return read([](const Input& view, const vuvodo::AppContext&) {
      return std::holds_alternative<suggestions_mode::TabCompletion>(view.suggestions_mode);
    });
  }
  // Types `typed` and presses Tab until the completion menu opens.
  void open_completions(std::string_view typed) {
    type(typed);
    press("tab");
    // The answer needs the platform's queue to run, so the condition drains it on each try. A
    // failed assertion here ends only this helper; the calling test carries on.
    ASSERT_TRUE(base::wait_until([&] {
      platform->run_until_idle();
      return completion_open();
    })) << typed;
    // Runs what the opening itself queued, so that frames and ranges read next belong to the open
    // menu.
    platform->run_until_idle();
  }
  vuvodo::RectF input_rect() {
    const std::uint64_t id =
        read([](const Input& view, const vuvodo::AppContext&) { return view.view_id.value; });
    return saved_position("input_box_" + std::to_string(id)).value_or(vuvodo::RectF{});
  }
  // Counts icons over the whole frame, not just the menu, so the zero counts below also show that
  // nothing else in the window draws one.
  std::size_t icons_drawn() {
    std::size_t count = 0;
    for (const vuvodo::Layer& layer : last_frame().layers()) count += layer.icons.size();
    return count;
  }
  // The description popup: a box of its own width to the right of the rows.
  std::optional<vuvodo::RectF> popup() {
    // Row 0 is used for its right edge alone, which stands for the whole list. Without a saved
    // position for it the answer is nullopt, the same as for no popup.
    const std::optional<vuvodo::RectF> row = saved_position("input_suggestions:index_0");
    if (!row) return std::nullopt;
    for (const vuvodo::Layer& layer : last_frame().layers()) {
      for (const auto& rect : layer.rects) {
        // The scroll bar is also right of the rows, and the width test is what keeps it from being
        // taken for the popup.
        if (rect.bounds.min.x > row->max.x && rect.bounds.size().x >= 300) return rect.bounds;
      }
    }
    return std::nullopt;
  }

  base::TempDir folder;
  features::testing::ScopedFlag icons{features::FeatureFlag::CompletionIcons, false};
};

TEST_F(InputSuggestionsRenderTest, IconsFollowTheFlagAndOnlyCompletionRowsHaveThem) {
  open_completions("cat ch");
  EXPECT_EQ(icons_drawn(), 0u);
  press("escape");

  icons.set(true);
  // The buffer has to be emptied: the first Tab extended "ch" to the common prefix, and Escape
  // closes the menu but leaves "cat check_" in place.
  edit([](editor::EditorView& view, editor::EditorView::Cx& cx) { view.set_buffer_text("", cx); });
  open_completions("cat ch");
  EXPECT_EQ(icons_drawn(), 2u) << "one file icon per row";
  press("escape");

  edit([](editor::EditorView& view, editor::EditorView::Cx& cx) { view.set_buffer_text("", cx); });
  type("cat");
  press("up");
  ASSERT_EQ(menu().items, 1u);
  EXPECT_EQ(icons_drawn(), 0u) << "history rows have no icon";
}

TEST_F(InputSuggestionsRenderTest, OnlyTheVisibleRowsAreBuiltAndTheSelectionIsScrolledIntoView) {
  open_completions("cat many/f");
  ASSERT_EQ(menu().items, 50u);
  ASSERT_TRUE(menu().visible);
  // Kept as a copy, because the range is compared again after the selection has moved.
  const vuvodo::ItemRange first = *menu().visible;
  EXPECT_EQ(first.start, 0u);
  EXPECT_LT(first.end, 20u);

  // Up from the first row wraps to the last, which becomes the bottom visible row.
  press("shift-tab");
  ASSERT_EQ(menu().selected, 49u);
  EXPECT_EQ(menu().visible->end, 50u);
  const std::optional<vuvodo::RectF> last = saved_position("input_suggestions:index_49");
  // Row 0 is out of view by now, yet its position can still be read.
  const std::optional<vuvodo::RectF> top = saved_position("input_suggestions:index_0");
  ASSERT_TRUE(last && top);
  EXPECT_GT(last->min.y, top->min.y);
  EXPECT_LE(menu().visible->end - menu().visible->start, first.end - first.start);
}

TEST_F(InputSuggestionsRenderTest, TheDescriptionPopupFollowsTheVisibleSelectedRow) {
  open_completions("git ");
  ASSERT_GT(menu().items, 20u);
  ASSERT_TRUE(menu().selected_described);
  const std::optional<vuvodo::RectF> shown = popup();
  ASSERT_TRUE(shown) << "no popup beside the selected, described row";
  const vuvodo::RectF row = *saved_position("input_suggestions:index_0");
  EXPECT_EQ(shown->min.x, row.max.x + 10 + 13.5f) << "10 right of the list and its scroll bar";
  EXPECT_EQ(shown->min.y, row.min.y);

  // Scrolled away from the selected row, the popup goes; the selection stays.
  const vuvodo::Vector2F over_rows = (row.min + row.max) * 0.5f;
  // The wheel event is aimed at the middle of row 0, so it lands on the list and not on the input.
  window->dispatch_event(vuvodo::event::ScrollWheel{over_rows, {0, -30}, false});
  platform->run_until_idle();
  ASSERT_GT(menu().visible->start, 0u);
  EXPECT_EQ(menu().selected, 0u);
  EXPECT_FALSE(popup());

  // Up wraps to the last row: scrolled into view and described beside it, kept inside the input.
  press("shift-tab");
  const std::size_t last = menu().items - 1;
  ASSERT_EQ(menu().selected, last);
  ASSERT_TRUE(menu().selected_described);
  ASSERT_TRUE(popup());
  const std::optional<vuvodo::RectF> last_row =
      saved_position("input_suggestions:index_" + std::to_string(last));
  ASSERT_TRUE(last_row);
  // The last row ends 6 above the bottom of the stack because of the list's margin, so a bounded
  // popup may reach that far below the row. The extra 0.01 absorbs rounding.
  EXPECT_LE(popup()->max.y, last_row->max.y + 6.01f) << "kept inside the menu's list";
}

TEST_F(InputSuggestionsRenderTest, ARowWithoutADescriptionHasNoPopup) {
  // History rows carry none.
  type("cat");
  press("up");
  ASSERT_EQ(menu().items, 1u);
  ASSERT_EQ(menu().selected, 0u);
  EXPECT_FALSE(menu().selected_described);
  EXPECT_FALSE(popup());
}

TEST_F(InputSuggestionsRenderTest, PressingARowConfirmsIt) {
  open_completions("cat ch");
  click_saved("input_suggestions:index_1");
  platform->run_until_idle();
  // The row's text has to replace the word and not follow it: Tab had already made the line "cat
  // check_", so appending would give "cat check_check_b".
  EXPECT_EQ(text(), "cat check_b ");
  EXPECT_FALSE(completion_open());
}

TEST_F(InputSuggestionsRenderTest, AHistorySearchWithoutAMatchShowsNoSuggestions) {
  type("nothing like it");
  press("up");
  EXPECT_TRUE(menu().items == 0);
  EXPECT_FALSE(saved_position("input_suggestions:index_0"));
  // One short line of text in the menu, the history menu's margin above it.
  float glyph_top = INFINITY, glyph_bottom = -INFINITY;
  std::size_t glyphs = 0;
  const vuvodo::RectF input = input_rect();
  for (const vuvodo::Layer& layer : last_frame().layers()) {
    for (const auto& glyph : layer.glyphs) {
      // The menu lies above the input, so anything from the input's top edge down is not part of
      // it. An empty rectangle from `input_rect` has its top at 0 and would leave no glyphs to
      // count.
      if (glyph.position.y >= input.min.y) continue;
      glyph_top = std::min(glyph_top, glyph.position.y);
      glyph_bottom = std::max(glyph_bottom, glyph.position.y);
      ++glyphs;
    }
  }
  EXPECT_GT(glyphs, 0u);
  EXPECT_EQ(glyph_top, glyph_bottom) << "on one line";
  // Its baseline within the box of font size + 15 just above the input (and its border).
  EXPECT_GT(glyph_top, input.min.y - 1 - (13 + 15));
}

}  // namespace
}  // namespace vorn::terminal::input
