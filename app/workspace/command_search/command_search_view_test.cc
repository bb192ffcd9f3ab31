/*
 * Runs the command search overlay in a test window and checks which rows it shows and which events
 * it emits, then checks the mixer's sorting on its own. Each view test starts with open(), which
 * fills a history model for session 1, mounts the view and loads that history into it. After that,
 * type() edits the search field, key() hands the view an editor event, and rows() reads the result
 * list back as text. The view and the history live in the fixture's optionals, so nothing else may
 * be called before open().
 */
#include "app/workspace/command_search/command_search_view.h"

#include <gtest/gtest.h>

#include "app/terminal/model/session/session.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/command_search/history_data_source.h"
#include "ui/core/action_registry.h"

namespace vorn::search::view {
namespace {

namespace ve = editor::view_event;
using widget_testing::Pick;

class CommandSearchViewTest : public ::testing::Test, public widget_testing::WidgetHarness {
 protected:
  using View = CommandSearchView;

  // Sets up in a fixed order: the history model, its session and commands, the host window with
  // the view, and last the load. The view takes its commands at load, so they have to be in the
  // history by then.
  void open(const std::vector<std::string>& commands) {
    history = app.update([&](vuvodo::MutableAppContext& store) {
      return store.add_model<terminal::History>(
          [](auto&) { return terminal::History(std::nullopt); });
    });
    app.update([&](vuvodo::MutableAppContext& store) {
      store.update_model(*history, [&](terminal::History& h, auto&) {
        const terminal::Session session(terminal::tty::Shell::Bash, std::nullopt, {}, std::nullopt,
                                        terminal::HostInfo{terminal::LocalSession{"u", "m"}},
                                        std::nullopt, {}, {}, {});
        // The session has to be known to the history before commands can be appended to it. A
        // requested read of the shell's history is answered with an empty list, so the rows come
        // from `commands` alone.
        if (auto read = h.init_session(terminal::SessionId{1}, session)) {
          h.shell_history_loaded(read->shell_host, {});
        }
        ASSERT_TRUE(h.append_commands(terminal::SessionId{1}, commands));
      });
    });
    open_host<View, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<View, Pick>>& cx) {
          auto view = cx.template add_typed_action_view<View>([&](View::Cx& vcx) {
            return View::create(settings.receiver, lifecycle.receiver, vcx);
          });
          // Kept so the later helpers can reach the view inside its host.
          search = view;
          return view;
        },
        {600, 400});
    update([&](View& view, View::Cx& cx) { view.load(terminal::SessionId{1}, *history, cx); });
  }

  template <typename F>
  void update(F&& f) {
    app.update(
        [&](vuvodo::MutableAppContext& store) { search->update(store, std::forward<F>(f)); });
    // Lets the work started by the change finish, so that a test reads settled rows straight after
    // type() or key().
    platform->run_until_idle();
  }
  // Changes the editor's buffer and not the view's query, so the path from the field's edit event
  // to the new results is tested too.
  void type(std::string text) {
    update([&](View& view, View::Cx& cx) {
      cx.update_view(view.editor(), [&](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
        editor.set_buffer_text(text, ecx);
      });
    });
  }
  // Skips the editor and its key bindings: the view gets the event as if its field had sent it.
  void key(editor::EditorViewEvent event) {
    update([&](View& view, View::Cx& cx) { view.handle_editor_event(event, cx); });
  }
  // The rows top to bottom, the selected one marked.
  std::vector<std::string> rows() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      const View& view = store.view(*search);
      std::vector<std::string> out;
      // Before the first query there is no result list at all; that reads the same as a list
      // without matches.
      if (!view.results()) return out;
      for (size_t i = 0; i < view.results()->size(); ++i) {
        // The cast holds because the loaded history is the view's one source, and that source
        // makes only HistorySearchResult.
        const auto& result =
            static_cast<const history::HistorySearchResult&>(*(*view.results())[i]);
        // An empty selection equals no index, so then no row is marked.
        out.push_back((view.selected_index() == i ? "> " : "") + result.command());
      }
      return out;
    });
  }

  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  std::optional<vuvodo::ModelHandle<terminal::History>> history;
  std::optional<vuvodo::ViewHandle<View>> search;
};

TEST_F(CommandSearchViewTest, OpensWithTheNewestCommandSelectedAtTheBottom) {
  open({"ls", "make", "git push"});
  // An empty query gives each command the same score, and ties keep their order, so the list stays
  // oldest first and "git push" ends up last and selected.
  EXPECT_EQ(rows(), (std::vector<std::string>{"ls", "make", "> git push"}));
  EXPECT_EQ(logged([&] { key(ve::Enter{}); }),
            (std::vector<std::string>{"event Accept", "event Close"}));
}

TEST_F(CommandSearchViewTest, TypingFiltersIgnoringCaseWithTheBestMatchLast) {
  open({"make test", "ls", "make", "cmake .."});
  type("MAKE");
  // "make test", "make" and "cmake .." contain the letters whatever their case, and "ls" drops
  // out, which leaves three rows.
  const std::vector<std::string> found = rows();
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found.back().substr(0, 2), "> ") << "the best match is selected";
  key(ve::Navigate{editor::NavigationKey::Down});
  EXPECT_EQ(rows(), found) << "no wrap past the last row";
  // With three rows, two steps up reach the first one; the other two show that the selection stays
  // there and does not wrap to the bottom.
  for (int i = 0; i < 4; ++i) key(ve::Navigate{editor::NavigationKey::Up});
  EXPECT_EQ(rows().front().substr(0, 2), "> ");
}

TEST_F(CommandSearchViewTest, CmdEnterRunsAndWithoutResultsOnlyEscapeActs) {
  open({"echo hi"});
  EXPECT_EQ(logged([&] { key(ve::CmdEnter{}); }),
            (std::vector<std::string>{"event Execute", "event Close"}));
  // Nothing matches, so there is no selected result to accept or run, and both Enter keys emit
  // nothing. Escape needs no result.
  type("zzz");
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(logged([&] { key(ve::Enter{}); }), std::vector<std::string>{});
  EXPECT_EQ(logged([&] { key(ve::CmdEnter{}); }), std::vector<std::string>{});
  EXPECT_EQ(logged([&] { key(ve::Escape{}); }), std::vector<std::string>{"event Close"});
}

TEST_F(CommandSearchViewTest, LoadingEmptiesTheFieldSoListAndFieldAgree) {
  open({"ls", "pwd"});
  type("pw");
  // Loads the same history again while "pw" is still in the field and has narrowed the list to
  // "pwd". Both rows must come back, with the newest selected.
  update([&](View& view, View::Cx& cx) { view.load(terminal::SessionId{1}, *history, cx); });
  EXPECT_EQ(app.update([&](vuvodo::MutableAppContext& store) {
    return store.view(store.view(*search).editor()).buffer_text(store);
  }),
            "");
  EXPECT_EQ(rows(), (std::vector<std::string>{"ls", "> pwd"}));
}

TEST_F(CommandSearchViewTest, ALongHistoryIsMatchedInTheBackgroundAndOnlyTheLastQueryCounts) {
  std::vector<std::string> commands;
  // The bound is inclusive: 10,001 numbered commands and the one below make 10,002, which is above
  // the threshold of 10,000.
  for (size_t i = 0; i <= kBackgroundQueryThreshold; ++i)
    commands.push_back("cmd " + std::to_string(i));
  commands.push_back("unique needle");
  open(commands);
  type("needle");
  // Follows at once on the first query, whose result must not replace this one's if it arrives
  // later.
  type("unique needle");
  // The match runs on another thread, so the test waits for the row to appear, but for 20 seconds
  // at most.
  ASSERT_TRUE(platform->run_until([&] { return rows().size() == 1; },
                                  std::chrono::steady_clock::now() + std::chrono::seconds(20)));
  // Gives a late result of the older query the chance to arrive before the rows are compared.
  platform->run_until_idle();
  EXPECT_EQ(rows(), std::vector<std::string>{"> unique needle"});
}

TEST(CommandSearchMixerTest, SortsByScoreAscendingWithNanLastAndTiesInOrder) {
  // A result with a chosen score. Its drawing and event methods are fillers, as sorting needs only
  // score().
  struct Scored final : CommandSearchResult {
    Scored(double s, std::string n) : score_(s), name(std::move(n)) {}
    vuvodo::ElementBox render_icon(bool, const settings::Settings&) const override { return {}; }
    vuvodo::ElementBox render_item(bool, const settings::Settings&) const override { return {}; }
    double score() const override { return score_; }
    CommandSearchEvent accept_result() const override { return search_event::Close{}; }
    CommandSearchEvent execute_result() const override { return search_event::Close{}; }
    double score_;
    std::string name;
  };
  CommandSearchResults results;
  // "a" and "c" tie at 2 and must stay in that order. NaN compares false with every number, so a
  // plain less-than would not be a valid ordering here; the sort has to place it explicitly.
  for (auto [s, n] : std::vector<std::pair<double, std::string>>{
           {2, "a"}, {std::nan(""), "nan"}, {1, "b"}, {2, "c"}, {-1, "d"}}) {
    results.push_back(std::make_unique<Scored>(s, n));
  }
  CommandSearchMixer::sort_results(results);
  std::string order;
  for (const auto& r : results) order += static_cast<const Scored&>(*r).name + " ";
  EXPECT_EQ(order, "d b a c nan ");
}

}  // namespace
}  // namespace vorn::search::view
