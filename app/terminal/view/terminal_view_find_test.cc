/*
 * Drives the terminal's find from end to end: tests print command blocks, open the bar, raise the
 * bar's events and compare what the bar shows with what the model holds. Events are emitted from
 * the bar itself, so they take the route a user's action takes to the view. The fixture opens and
 * bootstraps a terminal before each test body, and the alternate screen case builds its own
 * fixture instead. Queries are raised after the bar is shown, and a block selection is set before
 * it, because opening the bar reads the selection.
 */
#include <gtest/gtest.h>

#include "app/terminal/view/terminal_view_test_support.h"

namespace vorn::terminal {
namespace {

using testing::SessionState;
using testing::TerminalViewFixture;
namespace ta = terminal_action;

class FindDriverTest : public ::testing::Test, public TerminalViewFixture {
 protected:
  FindDriverTest() {
    open();
    bootstrap();
  }

  // The active block prints `text` and finishes.
  void print(std::string_view text) {
    // Each call leaves one finished block behind, so two calls give two blocks that can be
    // selected and searched separately.
    run_command();
    feed(text);
    auto m = model->lock();
    m->block_list_mut().block_finished(BlockFinishedValue{0});
    m->block_list_mut().precmd(PrecmdValue{});
  }
  // What the bar raises when the user types, clicks or presses a key in it.
  void bar_raises(find::Event event) {
    auto bar = read([](const TerminalView& v) { return v.find_bar(); });
    app.update([&](vuvodo::MutableAppContext& store) {
      bar.update(store, [&](find::Find&, find::Find::Cx& cx) { cx.emit(event); });
    });
    // Lets the work set off by the event finish, so a test can check the result on its next line.
    platform->run_until_idle();
  }
  template <typename F>
  decltype(auto) bar(F&& f) {
    auto handle = read([](const TerminalView& v) { return v.find_bar(); });
    return app.update(
        [&](vuvodo::MutableAppContext& store) -> decltype(auto) { return f(store.view(handle)); });
  }
  std::optional<FocusedMatch> model_focus() { return model->lock()->find_state().focused_match(); }
};

TEST_F(FindDriverTest, ANewQueryFocusesTheBottommostOfItsMatches) {
  // The first block holds three matches and the second two, which makes 5 in all. The focus is on
  // the last, index 4 counted from zero, and the counter shows it as 5/5.
  print("foo foo\r\nbar foo\r\n");
  print("foo\r\nfoo\r\n");
  act(ta::ShowFindBar{});
  ASSERT_TRUE(read([](const TerminalView& v) { return v.find_bar_shown(); }));
  bar_raises(find::event::QueryChanged{"foo"});
  EXPECT_EQ(bar([](const find::Find& b) { return b.match_count; }), 5u);
  EXPECT_EQ(bar([](const find::Find& b) { return b.focused_match_index; }), 4u);
  EXPECT_EQ(bar([](const find::Find& b) { return b.counter_text(); }), "5/5");
  // The model's focus is the last block's bottommost match.
  ASSERT_TRUE(model_focus());
  EXPECT_EQ(model_focus()->block_index, 2u);
}

TEST_F(FindDriverTest, StepsWalkTheMatchesAndWrap) {
  print("foo\r\nfoo\r\nfoo\r\n");
  act(ta::ShowFindBar{});
  bar_raises(find::event::QueryChanged{"foo"});
  // A new query focuses the bottommost match, so this is the place the later steps have to return
  // to.
  const auto bottom = model_focus();
  ASSERT_TRUE(bottom);
  bar_raises(find::event::Navigate{find::Direction::Up});
  EXPECT_NE(model_focus(), bottom);
  bar_raises(find::event::Navigate{find::Direction::Down});
  EXPECT_EQ(model_focus(), bottom);
  // Three matches make a full circle: three steps up from the bottom pass the other two and wrap
  // back to where they began.
  for (int step = 0; step < 3; ++step) bar_raises(find::event::Navigate{find::Direction::Up});
  EXPECT_EQ(model_focus(), bottom);
}

TEST_F(FindDriverTest, OptionsSearchAgain) {
  print("Foo foo\r\nf.o\r\n");
  act(ta::ShowFindBar{});
  struct Case {
    find::Event event;
    size_t matches;
  };
  // The cases build on one another, as an option stays set for the next query. Ignoring case, foo
  // matches Foo and foo; with case it matches one. The plain query f.o then matches only the
  // literal text, and as a regex it matches foo and f.o but still not Foo.
  for (const Case& c : std::initializer_list<Case>{
           {find::event::QueryChanged{"foo"}, 2},
           {find::event::CaseSensitivityChanged{true}, 1},
           {find::event::QueryChanged{"f.o"}, 1},
           {find::event::RegexChanged{true}, 2},
       }) {
    SCOPED_TRACE(find::debug_text(c.event));
    bar_raises(c.event);
    EXPECT_EQ(bar([](const find::Find& b) { return b.match_count; }), c.matches);
  }
}

TEST_F(FindDriverTest, WithinBlocksSearchesOnlyTheSelectedOnes) {
  print("foo\r\n");
  print("foo foo\r\n");
  update([](TerminalView& v, TerminalView::Cx&) {
    // The selection covers only the second printed block, whose two matches are counted without
    // the one in the first.
    v.set_selected_blocks(SelectedBlocks({{BlockIndex{2}, BlockIndex{2}}}));
  });
  act(ta::ShowFindBar{});
  EXPECT_TRUE(bar([](const find::Find& b) { return b.find_in_block; }));
  bar_raises(find::event::QueryChanged{"foo"});
  EXPECT_EQ(bar([](const find::Find& b) { return b.match_count; }), 2u);
  // The bar flips its toggle, then tells.
  auto handle = read([](const TerminalView& v) { return v.find_bar(); });
  app.update([&](vuvodo::MutableAppContext& store) {
    handle.update(store, [](find::Find& b, find::Find::Cx& cx) {
      // The flag changes before the event goes out because the view reads it from the bar, not
      // from the event, when it rebuilds the scope. The filter then goes away and the count rises
      // from 2 to 3.
      b.find_in_block = false;
      cx.emit(find::event::FindInBlockChanged{false});
    });
  });
  platform->run_until_idle();
  EXPECT_EQ(bar([](const find::Find& b) { return b.match_count; }), 3u);
}

TEST_F(FindDriverTest, AClearedQueryIsNotSearchedAgainOnNewOutput) {
  print("foo\r\n");
  act(ta::ShowFindBar{});
  bar_raises(find::event::QueryChanged{"foo"});
  bar_raises(find::event::QueryCleared{});
  EXPECT_EQ(model->lock()->find_state().num_matches(), 0u);
  // The new block contains the old query's text, so a query still held by the model would show up
  // here as a match.
  print("foo\r\n");
  update([](TerminalView& v, TerminalView::Cx& cx) { v.handle_terminal_wakeup(cx); });
  EXPECT_EQ(model->lock()->find_state().num_matches(), 0u);
  EXPECT_EQ(bar([](const find::Find& b) { return b.match_count; }), 0u);
}

TEST_F(FindDriverTest, ClosingDropsTheMatches) {
  print("foo\r\n");
  act(ta::ShowFindBar{});
  bar_raises(find::event::QueryChanged{"foo"});
  bar_raises(find::event::Close{});
  EXPECT_FALSE(read([](const TerminalView& v) { return v.find_bar_shown(); }));
  EXPECT_EQ(model->lock()->find_state().num_matches(), 0u);
  // Both sides have to forget the focus: the model's match and the bar's index, which would
  // otherwise point into a list that is now empty.
  EXPECT_FALSE(model_focus());
  EXPECT_EQ(bar([](const find::Find& b) { return b.match_count; }), 0u);
  EXPECT_FALSE(bar([](const find::Find& b) { return b.focused_match_index; }));
}

TEST(FindDriverOnAltScreenTest, TheBarDoesNotOpen) {
  TerminalViewFixture f;
  f.open();
  // The full-screen state is entered before the action, so show_find_bar returns before it marks
  // the bar as shown.
  f.enter(SessionState::AltScreen);
  f.act(ta::ShowFindBar{});
  EXPECT_FALSE(f.read([](const TerminalView& v) { return v.find_bar_shown(); }));
}

}  // namespace
}  // namespace vorn::terminal
