/*
 * Checks the editor element through what it leaves behind: layout sizes, rectangles and glyphs in
 * the drawn scene, selections, scroll position and emitted events. The fixture tests call open()
 * first, then send events or update the view and read the result. Mouse positions mostly come from
 * at(), which measures the real font instead of assuming a width. laid_out() goes round the window
 * and lays out a second element on the same view under a chosen constraint. Steps within a test
 * build on one another, so their order matters.
 */
#include "app/editor/view/editor_element.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/editor/view/editor_bindings.h"
#include "app/editor/view/editor_view_test_support.h"
#include "ui/elements/event_context.h"
#include "ui/elements/layout_context.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/stack_context.h"
#include "ui/scene/scene.h"
#include "ui/text_layout/layout_cache.h"

namespace vorn::editor {
namespace {

using testing::EditorViewFixture;
using testing::EditorViewOptions;
using vuvodo::Vector2F;
using Offsets = std::vector<std::pair<std::size_t, std::size_t>>;

// Must equal the colour used by the painting code, or selection_rects() finds nothing.
constexpr base::ColorU kSelectionColor{118, 167, 250, 102};
// Font size 13 times the ratio 1.2, so 15.6. The same 13 is used in em() and in the reference
// layout of the long row test.
constexpr float kLineHeight = 13 * 1.2f;

// Returns copies in layer order, so the result does not depend on the scene staying alive.
std::vector<vuvodo::scene::Rect> rects_where(const vuvodo::Scene& scene, auto&& keep) {
  std::vector<vuvodo::scene::Rect> found;
  for (const auto& layer : scene.layers()) {
    for (const auto& rect : layer.rects) {
      if (keep(rect)) found.push_back(rect);
    }
  }
  return found;
}
std::vector<vuvodo::scene::Rect> selection_rects(const vuvodo::Scene& scene) {
  return rects_where(scene, [](const vuvodo::scene::Rect& rect) {
    return rect.background == vuvodo::Fill::solid(kSelectionColor);
  });
}
// Recognises cursors by their corner radius, since their fill comes from the theme. Another
// rectangle rounded by 50 percent would be counted too.
std::vector<vuvodo::scene::Rect> cursor_rects(const vuvodo::Scene& scene) {
  return rects_where(scene, [](const vuvodo::scene::Rect& rect) {
    return rect.corner_radius == vuvodo::CornerRadius::percentage(50);
  });
}
// Spaces count as glyphs here, line feeds do not.
std::size_t glyph_count(const vuvodo::Scene& scene) {
  std::size_t count = 0;
  for (const auto& layer : scene.layers()) count += layer.glyphs.size();
  return count;
}

// An editor in a focused, active window, with a frame drawn.
class EditorElementTest : public ::testing::Test {
 protected:
  // Replaces the previous fixture, so a test may call it more than once. Focus and activation come
  // before the first frame because cursors are drawn only with both, and the frame is needed
  // because an element without one leaves events unhandled.
  void open(EditorViewOptions options) {
    f = std::make_unique<EditorViewFixture>(std::move(options));
    f->activate_window();
    f->focus();
    f->scene();
  }
  // The advance of one character of the monospace font.
  float em() {
    return f->read([](const EditorView& view, const vuvodo::AppContext& cx) {
      const auto font =
          cx.font_cache->select_font(view.settings().read()->monospace_font_family, {});
      const auto m = cx.font_cache->glyph_for_char(font, U'm', false);
      return cx.font_cache->glyph_advance(m->font_id, m->glyph_id, 13)->x;
    });
  }
  // The middle of a character cell.
  Vector2F at(std::uint32_t row, std::uint32_t column) {
    // at(1, 2) is 2.5 characters across and 23.4 down. This holds only for an editor at the
    // window's origin that has not been scrolled.
    return {(static_cast<float>(column) + 0.5f) * em(),
            (static_cast<float>(row) + 0.5f) * kLineHeight};
  }
  // Reports whether the press was handled; the result of the release is dropped. Note the order:
  // shift comes before cmd here, but after it in the event.
  bool click(Vector2F position, std::uint32_t count = 1, bool shift = false, bool cmd = false) {
    const bool handled = f->send(vuvodo::event::LeftMouseDown{position, cmd, shift, count});
    f->send(vuvodo::event::LeftMouseUp{position, false, false});
    return handled;
  }
  // The y part counts rows, not pixels.
  Vector2F scroll() {
    return f->read(
        [](const EditorView& view, const auto&) { return view.scroll_state()->scroll_position(); });
  }

  // Null until open() is called, so em(), at(), click() and scroll() need it first.
  std::unique_ptr<EditorViewFixture> f;
};

// The element laid out alone under a constraint.
EditorLayoutState laid_out(EditorViewFixture& f, vuvodo::SizeConstraint constraint) {
  EditorElement element(f.editor().downgrade(), f.settings_channel.receiver.read(),
                        std::make_shared<CommandXRayMouseStateHandle>());
  vuvodo::RenderedViews rendered;
  vuvodo::ViewParents parents;
  vuvodo::text_layout::LayoutCache layout_cache(f.platform->layout_platform());
  return f.app.update([&](vuvodo::MutableAppContext& store) {
    vuvodo::LayoutContext cx(rendered, parents, *store.font_cache, layout_cache);
    element.layout(constraint, cx, store);
    return *element.layout_state();
  });
}

TEST_F(EditorElementTest, HeightFollowsTheRowsAndTheGhostText) {
  open({.text = ""});
  const vuvodo::SizeConstraint unlimited{{400, 0}, {400, vuvodo::kUnbounded}};
  // An empty text still has one row, so the editor never collapses to zero height here. The width
  // is the constraint's 400, not the width of the text.
  EditorLayoutState empty = laid_out(*f, unlimited);
  EXPECT_FLOAT_EQ(empty.size.y, kLineHeight);
  EXPECT_EQ(empty.line_layouts.size(), 1u);
  EXPECT_FLOAT_EQ(empty.size.x, 400);

  // Three ghost lines on a one-row text: three rows high; the widest row includes the ghost.
  f->update(
      [](EditorView& view, EditorView::Cx& cx) { view.set_autosuggestion("cd\nef\ngh", cx); });
  EditorLayoutState ghost = laid_out(*f, unlimited);
  EXPECT_FLOAT_EQ(ghost.size.y, 3 * kLineHeight);
  EXPECT_EQ(ghost.autosuggestion_layouts.size(), 3u);
  EXPECT_NEAR(ghost.max_line_width, 2 * em(), 0.5);
  // A finite height is taken whole unless the editor sizes itself to its content.
  EXPECT_FLOAT_EQ(laid_out(*f, {{400, 0}, {400, 100}}).size.y, 100);
  // No redraw is requested, because laid_out() runs the layout itself. The content needs 46.8,
  // which is below the limit of 100.
  f->update([](EditorView& view, EditorView::Cx&) { view.size_to_content = true; });
  EXPECT_FLOAT_EQ(laid_out(*f, {{400, 0}, {400, 100}}).size.y, 3 * kLineHeight);
}

TEST_F(EditorElementTest, TheLineHeightSettingAppliesOnlyWhenAsked) {
  open({.text = "a\nb"});
  f->settings_channel.sender.update_without_waiting(
      [](settings::Settings& value) { value.line_height_ratio = 2; });
  const vuvodo::SizeConstraint unlimited{{400, 0}, {400, vuvodo::kUnbounded}};
  // The setting is already 2 at this point, yet two rows still measure 31.2. Once the view opts
  // in, they measure 2 * 26 = 52.
  EXPECT_FLOAT_EQ(laid_out(*f, unlimited).size.y, 2 * kLineHeight);
  f->update([](EditorView& view, EditorView::Cx&) { view.uses_line_height_setting = true; });
  EXPECT_FLOAT_EQ(laid_out(*f, unlimited).size.y, 2 * 13 * 2);
}

TEST_F(EditorElementTest, TabsExpandToTheNextStop) {
  open({.text = "a\tb"});
  EditorLayoutState state = laid_out(*f, {{400, 0}, {400, vuvodo::kUnbounded}});
  ASSERT_EQ(state.line_layouts.size(), 1u);
  // The tab after "a" fills columns 1 to 3, so "b" starts at column 4. Column 9 is past the end of
  // the row and is held at the line's width.
  EXPECT_NEAR(x_for_column(*state.line_layouts[0], 4), 4 * em(), 0.5);
  EXPECT_EQ(x_for_column(*state.line_layouts[0], 9), state.line_layouts[0]->width);
}

// The glyphs of a frame, left to right.
std::vector<vuvodo::scene::Glyph> glyphs_by_x(const vuvodo::Scene& scene) {
  std::vector<vuvodo::scene::Glyph> glyphs;
  for (const auto& layer : scene.layers()) {
    glyphs.insert(glyphs.end(), layer.glyphs.begin(), layer.glyphs.end());
  }
  std::sort(glyphs.begin(), glyphs.end(),
            [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
  return glyphs;
}

// A row far longer than the editor is wide, with the cursor at its end, as after a paste: the
// frame shows the row's end where laying the whole row out would put it, and holds no glyphs
// for the rest of the row. Rows of ASCII and rows of other characters take different paths.
TEST_F(EditorElementTest, ALongRowIsDrawnAroundWhatIsShown) {
  std::string mixed;
  // An accented letter takes two bytes, so this row has 6000 bytes but 5571 characters. That
  // exposes any mix-up of the two units, which the ASCII row cannot.
  for (int i = 0; i < 3000; ++i) mixed += i % 7 == 0 ? "\u00e9" : "ab";
  for (const std::string& text : {std::string(5000, 'w') + "tail", mixed}) {
    // Eight bytes end on a character boundary in both texts: in the mixed one they are the
    // accented letter and "ababab".
    SCOPED_TRACE(text.substr(0, 8));
    open({.text = text, .size = {400, 150}});
    f->update([&](EditorView& view, EditorView::Cx& cx) {
      // The selection is given in bytes, while the expected offsets further down are in
      // characters.
      const std::pair<std::size_t, std::size_t> end{text.size(), text.size()};
      view.select_byte_ranges(std::span(&end, 1), cx);
    });
    const vuvodo::Scene& scene = f->scene();
    const std::vector<vuvodo::scene::Glyph> drawn = glyphs_by_x(scene);
    const std::size_t chars = f->read([](const EditorView& view, const vuvodo::AppContext& cx) {
      return view.model(cx).buffer(cx).len();
    });
    // A loose bound: glyphs beyond the visible edges are allowed, as long as a good part of the
    // row is left out. For the ASCII row it is 3336 of 5004.
    EXPECT_LT(drawn.size(), chars * 2 / 3);

    // The whole row laid out in one piece, as the reference.
    vuvodo::text_layout::LayoutCache cache(f->platform->layout_platform());
    const auto whole = f->read([&](const EditorView& view, const vuvodo::AppContext& cx) {
      const auto font =
          cx.font_cache->select_font(view.settings().read()->monospace_font_family, {});
      const vuvodo::text_layout::StyleRun run{0, chars, {font, {}}};
      // The unlimited width keeps the reference from being clipped.
      return cache.layout_line(text, std::span(&run, 1), 13, 1.2f,
                               std::numeric_limits<float>::max(),
                               vuvodo::text_layout::ClipDirection::End);
    });
    std::vector<vuvodo::text_layout::Glyph> reference;
    for (const auto& run : whole->runs) {
      reference.insert(reference.end(), run.glyphs.begin(), run.glyphs.end());
    }

    // The glyphs in sight are the row's last ones, spaced as in the reference, and the cursor
    // stands where the last one ends.
    std::vector<vuvodo::scene::Glyph> shown;
    // Drops glyphs painted outside the 400 wide editor, which have no need to match.
    for (const auto& glyph : drawn) {
      if (glyph.position.x >= 0 && glyph.position.x < 400) shown.push_back(glyph);
    }
    // The first check keeps the comparison from passing on a nearly empty frame; the second keeps
    // the unsigned subtraction below from wrapping.
    ASSERT_GT(shown.size(), 20u);
    ASSERT_LE(shown.size(), reference.size());
    const std::size_t offset = reference.size() - shown.size();
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].glyph_key.glyph_id, reference[offset + i].id) << i;
      // Distances from the last glyph are compared, not positions, because the frame is scrolled
      // sideways and the reference starts at 0.
      EXPECT_NEAR(shown[i].position.x - shown.back().position.x,
                  reference[offset + i].position.x - reference.back().position.x, 0.25)
          << i;
    }
    const std::vector<vuvodo::scene::Rect> cursors = cursor_rects(scene);
    ASSERT_EQ(cursors.size(), 1u);
    // Both sides are the distance from the start of the last glyph to the end of the row.
    EXPECT_NEAR(cursors[0].bounds.min.x - shown.back().position.x,
                whole->width - reference.back().position.x, 0.25);
    // A click on the last glyph in sight puts the cursor before the row's last character.
    click({shown.back().position.x + 1, kLineHeight / 2});
    EXPECT_EQ(f->selections(), (Offsets{{chars - 1, chars - 1}}));
  }
}

TEST_F(EditorElementTest, PaintsSelectionsPerRowAndACursorAtEveryHead) {
  open({.text = "one\ntwo three\nfour"});
  // From row 0 column 1 to row 2 column 2: three highlight rows.
  f->update([](EditorView& view, EditorView::Cx& cx) {
    // Row 1 starts at offset 4 and row 2 at offset 14, so 16 is column 2 of row 2. The head is the
    // second number, which is why the cursor is expected there.
    const std::vector<std::pair<std::size_t, std::size_t>> ranges{{1, 16}};
    view.select_byte_ranges(ranges, cx);
  });
  const vuvodo::Scene& scene = f->scene();
  const auto highlights = selection_rects(scene);
  ASSERT_EQ(highlights.size(), 3u);
  EXPECT_NEAR(highlights[0].bounds.min.x, em(), 0.5);
  // The highlight stops after the three letters of "one"; the selected line feed adds no width.
  EXPECT_NEAR(highlights[0].bounds.max.x, 3 * em(), 0.5);
  EXPECT_NEAR(highlights[1].bounds.min.y, kLineHeight, 0.01);
  EXPECT_NEAR(highlights[1].bounds.max.x, 9 * em(), 0.5);
  EXPECT_NEAR(highlights[2].bounds.max.x, 2 * em(), 0.5);
  const auto cursors = cursor_rects(scene);
  ASSERT_EQ(cursors.size(), 1u);
  EXPECT_NEAR(cursors[0].bounds.min.x, 2 * em(), 0.5);
  EXPECT_NEAR(cursors[0].bounds.min.y, 2 * kLineHeight, 1);
  EXPECT_EQ(cursors[0].bounds.size().x, 3);
  EXPECT_NEAR(cursors[0].bounds.size().y, 1.2f * 13, 0.01);
  EXPECT_EQ(glyph_count(scene), 16u);  // every character but the line feeds
}

TEST_F(EditorElementTest, CursorsShowOnlyWhileFocusedInTheActiveWindowAndEditable) {
  open({.text = "abc"});
  EXPECT_EQ(cursor_rects(f->scene()).size(), 1u);
  f->deactivate_window();
  EXPECT_TRUE(cursor_rects(f->scene()).empty());
  f->activate_window();
  // The edit also shows that the editor accepts input again after the window was inactive.
  f->act(EditorAction::user_insert("x"));
  EXPECT_EQ(cursor_rects(f->scene()).size(), 1u);
  // The field is written directly, so the view has to be notified for the next frame to reflect
  // it.
  f->update([](EditorView& view, EditorView::Cx& cx) {
    view.editable = false;
    cx.notify();
  });
  EXPECT_TRUE(cursor_rects(f->scene()).empty());
}

TEST_F(EditorElementTest, GhostTextContinuesTheLastRowThenFollowsBelow) {
  open({.text = "ab", .auto_height = true});
  // Counted before the suggestion is set, so it covers just the two typed characters.
  const std::size_t typed = glyph_count(f->scene());
  f->update(
      [](EditorView& view, EditorView::Cx& cx) { view.set_autosuggestion("cd\nef\ngh", cx); });
  f->act(EditorAction::user_insert("x"));  // disagrees: nothing shown
  EXPECT_EQ(glyph_count(f->scene()), typed + 1);
  // Taking the "x" back makes the text agree again, and the suggestion returns without being set
  // anew: six more glyphs for "cd", "ef" and "gh".
  f->act(EditorAction(EditorActionKind::Backspace));
  const vuvodo::Scene& scene = f->scene();
  EXPECT_EQ(glyph_count(scene), typed + 6);
  // Left in paint order on purpose: 0 and 1 are "ab", 2 and 3 are "cd", 4 and 5 are "ef", 6 and 7
  // are "gh". Sorting by x would mix the rows.
  std::vector<vuvodo::scene::Glyph> glyphs;
  for (const auto& layer : scene.layers()) {
    glyphs.insert(glyphs.end(), layer.glyphs.begin(), layer.glyphs.end());
  }
  // The first ghost line continues row 0 after "ab"; the others take the rows below.
  EXPECT_GT(glyphs[2].position.x, glyphs[1].position.x);
  EXPECT_EQ(glyphs[2].position.y, glyphs[0].position.y);
  EXPECT_NE(glyphs[2].color, glyphs[0].color);
  EXPECT_NEAR(glyphs[4].position.y - glyphs[0].position.y, kLineHeight, 0.5);
  EXPECT_NEAR(glyphs[6].position.y - glyphs[0].position.y, 2 * kLineHeight, 0.5);
  // Follows from the 25 percent opacity of the ghost rows; the first ghost line uses the hint
  // colour instead.
  EXPECT_EQ(glyphs[4].color.a, glyphs[0].color.a / 4);
}

TEST_F(EditorElementTest, ClicksPlaceSelectAndExtend) {
  open({.text = "one two\nthree four\nfive"});
  // Row 1 starts at offset 8 and row 2 at 19, so row 1 column 2 is 10. A click in the middle of a
  // cell lands before its character.
  ASSERT_TRUE(click(at(1, 2)));
  EXPECT_EQ(f->selections(), (Offsets{{10, 10}}));
  // Right of a line's end: the line's end.
  click({390, at(0, 0).y});
  EXPECT_EQ(f->selections(), (Offsets{{7, 7}}));
  // Shift extends, cmd adds.
  click(at(1, 3), 1, /*shift=*/true);
  // The tail stays at 7 from the click before, and only the head moves to 8 + 3 = 11.
  EXPECT_EQ(f->selections(), (Offsets{{7, 11}}));
  click(at(2, 1), 1, false, /*cmd=*/true);
  EXPECT_EQ(f->selections(), (Offsets{{7, 11}, {20, 20}}));
  // A double click without modifiers replaces both selections with the word under it, "four" at 14
  // to 18. The triple click then takes row 0 without its line feed.
  click(at(1, 7), 2);
  EXPECT_EQ(f->selections(), (Offsets{{14, 18}}));
  click(at(0, 1), 3);
  EXPECT_EQ(f->selections(), (Offsets{{0, 7}}));
  // Outside the element: left to others.
  EXPECT_FALSE(click({500, 300}));
}

// As in every X11 program: what the mouse selects becomes the primary selection, and a middle
// click pastes it where the cursor is, leaving the clipboard alone.
TEST_F(EditorElementTest, MouseSelectionsSetThePrimarySelectionAndAMiddleClickPastesIt) {
  open({.text = "one two"});
  // Reads anew on each call, so each check sees the state after the events before it.
  const auto primary = [&] { return f->platform->read_from_primary_selection().value(); };
  using vuvodo::platform::PlainText;
  click(at(0, 5));  // a click selects nothing: the primary selection stays as it was
  EXPECT_EQ(primary(), vuvodo::platform::ClipboardContent(PlainText{}));
  click(at(0, 5), 2);
  EXPECT_EQ(primary(), vuvodo::platform::ClipboardContent(PlainText{"two"}));
  // From the middle of cell 0 to the middle of cell 2 covers columns 0 and 1, hence "on".
  f->send(vuvodo::event::LeftMouseDown{at(0, 0), false, false, 1});
  f->send(vuvodo::event::LeftMouseDragged{at(0, 2), false, false});
  f->send(vuvodo::event::LeftMouseUp{at(0, 2), false, false});
  EXPECT_EQ(primary(), vuvodo::platform::ClipboardContent(PlainText{"on"}));

  // Clipboard and primary selection get different texts, so the result tells which one was pasted.
  f->platform->set_clipboard(PlainText{"clipboard"});
  f->platform->set_primary_selection(PlainText{" middle"});
  // Puts the cursor at the end of the row. Being a plain click it selects nothing, so " middle"
  // stays in the primary selection. The middle click then lands on column 1, yet the text appears
  // at the cursor.
  click({390, at(0, 0).y});
  EXPECT_TRUE(f->send(vuvodo::event::MiddleMouseDown{at(0, 1), false, false, 1}));
  EXPECT_EQ(f->text_becomes("one two middle"), "one two middle");
  // Outside the element: left to others.
  EXPECT_FALSE(f->send(vuvodo::event::MiddleMouseDown{{500, 300}, false, false, 1}));
}

TEST_F(EditorElementTest, DraggingBelowTheBottomSelectsAndScrolls) {
  std::string text;
  for (int i = 0; i < 50; ++i) text += "line " + std::to_string(i) + "\n";
  // At 150 high the editor shows between nine and ten rows, so the drag to y = 200 ends well below
  // it.
  open({.text = text, .size = {400, 150}});
  f->send(vuvodo::event::LeftMouseDown{at(0, 0), false, false, 1});
  f->send(vuvodo::event::LeftMouseDragged{{100, 200}, false, false});
  const float first = scroll().y;
  EXPECT_GT(first, 5);
  // The pointer has not moved, but another drag event at the same place still scrolls further.
  f->send(vuvodo::event::LeftMouseDragged{{100, 200}, false, false});
  EXPECT_GT(scroll().y, first);
  f->send(vuvodo::event::LeftMouseUp{{100, 200}, false, false});
  const auto selections = f->selections();
  ASSERT_EQ(selections.size(), 1u);
  EXPECT_EQ(selections[0].first, 0u);
  // The first ten lines take 7 characters each with their line feed, so an offset above 72 lies
  // beyond row 9 and the selection has followed the scrolling.
  EXPECT_GT(selections[0].second, 8u * 9);
}

TEST_F(EditorElementTest, TheWheelScrollsWithinTheText) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "row\n";
  // Thirty line feeds make 31 rows, the last one empty. Ten fit, so the scroll position can range
  // from 0 to 21.
  open({.text = text, .size = {400, 10 * kLineHeight}});
  // A negative y moves down the text, one row per unit. The large values below check that both
  // ends hold.
  EXPECT_TRUE(f->send(vuvodo::event::ScrollWheel{{10, 10}, {0, -3}, false}));
  EXPECT_EQ(scroll().y, 3);
  f->send(vuvodo::event::ScrollWheel{{10, 10}, {0, -100}, false});
  EXPECT_NEAR(scroll().y, 31 - 10, 1e-3);  // the last row is the last visible row
  f->send(vuvodo::event::ScrollWheel{{10, 10}, {0, 100}, false});
  EXPECT_EQ(scroll().y, 0);
  // The editor is 156 high, so y = 300 lies outside and the event is left unhandled.
  EXPECT_FALSE(f->send(vuvodo::event::ScrollWheel{{10, 300}, {0, -3}, false}));
}

TEST_F(EditorElementTest, MovingTheCursorPastTheBottomKeepsThreeRowsBelowIt) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "row\n";
  open({.text = text, .size = {400, 10 * kLineHeight}});
  for (int i = 0; i < 12; ++i) f->act(EditorAction(EditorActionKind::Down));
  // The frame is drawn before the scroll position is read. With the cursor on row 12, row 15 must
  // be the last of ten visible rows, so the top row is 6.
  f->scene();
  EXPECT_EQ(scroll().y, 6);  // row 12 visible with rows 13 to 15 below it
}

TEST_F(EditorElementTest, TypedAndDroppedTextReachTheFocusedEditor) {
  open({.text = ""});
  EXPECT_TRUE(f->send(vuvodo::event::TypedCharacters{"hi "}));
  EXPECT_TRUE(f->send(vuvodo::event::DragAndDropFiles{{"/tmp/my file", "/tmp/$(x)"}}));
  // Dropped paths are joined by a space, and the space, dollar sign and parentheses inside them
  // are escaped with a backslash.
  EXPECT_EQ(f->text(), "hi /tmp/my\\ file /tmp/\\$\\(x\\)");
  // Written for the shell the embedder names: fish has no $'...'.
  f->update(
      [](EditorView& view, EditorView::Cx&) { view.file_names_shell = base::ShellKind::Fish; });
  EXPECT_TRUE(f->send(vuvodo::event::TypedCharacters{" "}));
  EXPECT_TRUE(f->send(vuvodo::event::DragAndDropFiles{{"/tmp/a\rb"}}));
  // The carriage return becomes the four characters \x0d, followed by the file name's own "b". The
  // doubled backslash keeps the compiler from reading a hex escape.
  EXPECT_EQ(f->text(), "hi /tmp/my\\ file /tmp/\\$\\(x\\) /tmp/a\\x0db");
}

TEST_F(EditorElementTest, KeysReachTheEditorThroughItsBindings) {
  open({.text = "ab"});
  // Key presses become editor actions only through registered bindings, so this must come before
  // the first one.
  register_bindings(f->app, {});
  f->send(vuvodo::event::KeyDown{vuvodo::Keystroke{.ctrl = true, .key = "e"}, "", {}, false});
  f->send(vuvodo::event::KeyDown{vuvodo::Keystroke{.key = "backspace"}, "", {}, false});
  // Backspace removed "b", so the cursor stood at the end of the row after ctrl-e.
  EXPECT_EQ(f->text(), "a");
  // An unbound keystroke with ctrl reaches the embedder as text.
  f->send(vuvodo::event::KeyDown{vuvodo::Keystroke{.ctrl = true, .key = "q"}, "", {}, false});
  EXPECT_EQ(f->count_events<view_event::UnhandledModifierKey>(), 1u);
}

TEST_F(EditorElementTest, Resting500MillisecondsOnACommandShowsTheInspector) {
  // Set before the editor is opened and held to the end of the test.
  const features::testing::ScopedFlag x_ray(features::FeatureFlag::CommandXRay, true);
  open({.text = "ls -la"});
  // Bytes 0 to 2 are "ls", the command the pointer rests on.
  f->update([](EditorView& view, EditorView::Cx&) { view.set_command_x_ray(CommandXRay{{0, 2}}); });
  f->send(vuvodo::event::MouseMoved{at(0, 1), false, false});
  // A real wait, slightly longer than the 500 milliseconds needed. The move after it shifts by one
  // pixel and stays on the command.
  std::this_thread::sleep_for(std::chrono::milliseconds(520));
  f->send(vuvodo::event::MouseMoved{at(0, 1) + Vector2F{1, 0}, false, false});
  ASSERT_EQ(f->count_events<view_event::TryToShowXRay>(), 1u);
  // Over the token it stays; three pixels or more away from it, it goes.
  f->send(vuvodo::event::MouseMoved{at(0, 0), false, false});
  EXPECT_EQ(f->count_events<view_event::HideXRay>(), 0u);
  // Column 5 is about three and a half characters right of the end of "ls", far more than three
  // pixels.
  f->send(vuvodo::event::MouseMoved{at(0, 5), false, false});
  EXPECT_EQ(f->count_events<view_event::HideXRay>(), 1u);
}

TEST_F(EditorElementTest, WithInspectorOnHoverOffRestingOnACommandShowsNothing) {
  // The feature stays on and the steps match the test above, so the setting alone accounts for the
  // missing event.
  const features::testing::ScopedFlag x_ray(features::FeatureFlag::CommandXRay, true);
  open({.text = "ls -la"});
  f->settings_channel.sender.update_without_waiting(
      [](settings::Settings& value) { value.xray_hover = false; });
  f->update([](EditorView& view, EditorView::Cx&) { view.set_command_x_ray(CommandXRay{{0, 2}}); });
  f->send(vuvodo::event::MouseMoved{at(0, 1), false, false});
  std::this_thread::sleep_for(std::chrono::milliseconds(520));
  f->send(vuvodo::event::MouseMoved{at(0, 1) + Vector2F{1, 0}, false, false});
  EXPECT_EQ(f->count_events<view_event::TryToShowXRay>(), 0u);
}

TEST(EditorElementWithoutAFrameTest, EventsAreLeftUnhandled) {
  EditorViewFixture f({.text = "abc"});
  // This element is neither laid out nor painted, and the event is dispatched to it directly
  // because the fixture's send() would go to the window's own element. The position (1, 1) would
  // fall inside a painted editor.
  EditorElement element(f.editor().downgrade(), f.settings_channel.receiver.read(),
                        std::make_shared<CommandXRayMouseStateHandle>());
  vuvodo::RenderedViews rendered;
  vuvodo::StackContext stack;
  const bool handled = f.app.update([&](vuvodo::MutableAppContext& store) {
    vuvodo::EventContext cx(nullptr, rendered, *store.font_cache, stack);
    return element.dispatch_event(vuvodo::event::LeftMouseDown{{1, 1}, false, false, 1}, cx, store);
  });
  EXPECT_FALSE(handled);
}

}  // namespace
}  // namespace vorn::editor
