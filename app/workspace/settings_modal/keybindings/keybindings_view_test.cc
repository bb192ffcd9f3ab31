/*
 * Drives the page through its actions and its search field, then checks the rows, the conflict
 * counts, the window's dispatch state, the keymap and the key-bindings file. Each test calls
 * `select()` before it acts, because the page has no rows until then. Row numbers in the actions
 * follow the list as shown, sorted by description: Alpha is 0, Beta 1, Delta 2 and Gamma 3. A
 * search or an added menu item changes what a number refers to.
 */
#include "app/workspace/settings_modal/keybindings/keybindings_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/settings/keyboard/custom_action.h"
#include "app/widgets/testing/widget_fixture.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"
#include "ui/core/action_registry.h"
#include "ui/menus/menu_bar.h"

namespace vorn::settings_modal::keybindings {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using widget_testing::Pick;
namespace ka = keybindings_action;

// The parse result is dereferenced without a check, so the text must be a valid keystroke.
vuvodo::Keystroke keybindings_key(std::string_view text) { return *vuvodo::Keystroke::parse(text); }

// A page over four commands: two share ctrl-b, one is a two-key sequence, one has no key.
class KeybindingsViewTest : public ::testing::Test, public widget_testing::WidgetHarness {
 protected:
  using View = KeybindingsView;

  void SetUp() override {
    // Beta is registered before Alpha, and the tests expect Alpha first, so a list left in
    // registration order would fail them.
    app.register_actions({
        vuvodo::RegisteredAction::make("a:beta", "Beta", Pick{"beta"}).with_key_binding("ctrl-b"),
        vuvodo::RegisteredAction::make("a:alpha", "Alpha", Pick{"alpha"})
            .with_key_binding("ctrl-b"),
        vuvodo::RegisteredAction::make("a:gamma", "Gamma", Pick{"gamma"})
            .with_key_binding("ctrl-x ctrl-s"),
        vuvodo::RegisteredAction::make("a:delta", "Delta", Pick{"delta"}),
    });
    open_host<View, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<View, Pick>>& cx) {
          auto view = cx.template add_typed_action_view<View>([&](View::Cx& vcx) {
            return View::create(settings.receiver, lifecycle.receiver,
                                std::make_shared<server::ServerApi>(), file, vcx);
          });
          page = view;
          return view;
        },
        {700, 400});
  }

  // Runs the platform until idle after the change, so that work the change has queued is done
  // before a test reads the result.
  template <typename F>
  void update(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) { page->update(store, std::forward<F>(f)); });
    platform->run_until_idle();
  }
  // `decltype(auto)` on both levels hands back exactly what `f` returns, a reference included.
  // Unlike `update`, this does not run the platform.
  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update(
        [&](vuvodo::MutableAppContext& store) -> decltype(auto) { return f(store.view(*page)); });
  }
  void select() {
    update([](View& view, View::Cx& cx) { view.on_page_selected(cx); });
  }
  void act(KeybindingsViewAction action) {
    update([&](View& view, View::Cx& cx) { view.handle_action(action, cx); });
  }
  // Sets the text in the page's own editor instead of calling `handle_search`, so the way from the
  // editor's event to the page is tested too.
  void search(std::string_view text) {
    update([&](View& view, View::Cx& cx) {
      cx.update_view(view.search_editor(),
                     [&](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
                       editor.set_buffer_text(text, ecx);
                     });
    });
  }
  // The keys as their binding text, a sequence's keystrokes one space apart.
  static std::string words_of(const std::vector<vuvodo::Keystroke>& keystrokes) {
    // For Gamma the text grows from nothing to "ctrl-x" and then "ctrl-x ctrl-s". No keystrokes
    // give an empty string, which is why Delta is shown as "Delta=".
    std::string words;
    for (const vuvodo::Keystroke& keystroke : keystrokes) {
      words += (words.empty() ? "" : " ") + keystroke.normalized();
    }
    return words;
  }
  // Gives each row as "description=keys", with " (editing)" added for the open one. The page must
  // have been selected first, since `rows()` is dereferenced unchecked.
  std::vector<std::string> shown() {
    return read([](const View& view) {
      std::vector<std::string> rows;
      for (const KeybindingRow& row : *view.rows()) {
        rows.push_back(row.binding.description.text + "=" +
                       words_of(row.binding.keystrokes) +
                       (row.is_editing ? " (editing)" : ""));
      }
      return rows;
    });
  }
  bool conflict(std::string_view keystroke) {
    return read([&](const View& view) {
      return view.conflicts().has_conflict(keybindings_key(keystroke));
    });
  }
  // The app keeps the set of windows whose dispatch is off, so this asks the app about the window
  // and not the view about its edit.
  bool dispatch_off() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.key_binding_disabled_windows.contains(window_id);
    });
  }
  // The trigger the keymap fires the action with now.
  std::string trigger_of(std::string_view name) {
    // Reads the matcher's keymap, not the page's copy of the bindings, so a save that changed just
    // the page would be noticed. An unknown name gives "?", which differs from the empty string of
    // a command without keys.
    return app.update([&](vuvodo::MutableAppContext& store) {
      for (const auto& lens : store.keystroke_matcher.keymap().registered_actions()) {
        if (lens.name == name) {
          return words_of(keyboard::CommandBinding::from_registered_action(lens).keystrokes);
        }
      }
      return std::string("?");
    });
  }
  std::string file_text() { return dir.read(keyboard::kKeybindingsFileName); }

  // `dir` must stay above `file`: members are initialised in the order of their declaration, and
  // `file` is built from the directory's path.
  base::TempDir dir;
  keyboard::KeybindingsFile file{dir.path()};
  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  std::optional<vuvodo::ViewHandle<View>> page;
};

TEST_F(KeybindingsViewTest, ListsEveryCommandByDescriptionAndCountsSharedKeystrokes) {
  EXPECT_FALSE(read([](const View& view) { return view.rows().has_value(); }))
      << "no rows before the page is first selected";
  select();
  // A sequence is listed whole: its first key alone does nothing.
  EXPECT_THAT(shown(), ElementsAre("Alpha=ctrl-b", "Beta=ctrl-b", "Delta=", "Gamma=ctrl-x ctrl-s"));
  // Alpha and Beta both hold ctrl-b, a count of two. Nothing but Gamma's sequence begins with
  // ctrl-x, and a key with one holder is no conflict.
  EXPECT_TRUE(conflict("ctrl-b"));
  EXPECT_FALSE(conflict("ctrl-x"));
  EXPECT_FALSE(read([](const View& view) { return view.conflicts().has_conflict(std::nullopt); }));
}

// The menus take their own keys before any binding: the list shows them, and a binding that
// takes one clashes with it. A menu item that follows a binding is that binding's row already.
TEST_F(KeybindingsViewTest, TheMenusFixedKeysAreListedAndClashButCannotBeEdited) {
  using vuvodo::platform::CustomMenuItem;
  vuvodo::platform::Menu file{"File", {}};
  file.items.push_back({CustomMenuItem::create(
      "New Tab", [] {}, nullptr, keybindings_key("ctrl-t"))});
  // This item has a property callback where the one above has none. It stands for an item that
  // follows a binding, so the expected list has no row for it.
  file.items.push_back({CustomMenuItem::create(
      "Follows Alpha", [] {}, [](vuvodo::platform::MenuItemProperties&) {},
      keybindings_key("ctrl-b"))});
  file.items.push_back({vuvodo::StandardAction::Quit});
  vuvodo::platform::MenuBar bar;
  bar.push_back(std::move(file));
  // The menu bar has to be set before `select()`, because the page gathers its commands when it is
  // selected.
  app.set_menu_bar(std::move(bar), keyboard::trigger_to_keystroke);
  select();
  // The expected text goes through the same `normalized()` as the rows, so the test does not
  // depend on how cmd is spelled.
  const std::string quit = "Quit Vorn=" + keybindings_key("cmd-q").normalized();
  EXPECT_THAT(shown(), ElementsAre("Alpha=ctrl-b", "Beta=ctrl-b", "Delta=", "Gamma=ctrl-x ctrl-s",
                                   "New Tab=ctrl-t", quit));

  act(ka::KeybindingRowClicked{4});
  EXPECT_FALSE(dispatch_off()) << "a menu's key is not recorded";
  EXPECT_EQ(shown()[4], "New Tab=ctrl-t");
  // Delta has no key of its own. Once it records ctrl-t, that key has two holders, Delta and the
  // menu's New Tab.
  act(ka::KeybindingRowClicked{2});
  act(ka::KeystrokeDefined{2, keybindings_key("ctrl-t")});
  EXPECT_TRUE(conflict("ctrl-t")) << "the clash shows before saving";
}

TEST_F(KeybindingsViewTest, RecordingCancellingSavingAndResettingAKeystroke) {
  select();
  // Recording another command's key shows the conflict at once; Cancel takes it back.
  act(ka::KeybindingRowClicked{3});
  EXPECT_TRUE(dispatch_off());
  EXPECT_THAT(shown()[3], "Gamma=ctrl-x ctrl-s (editing)");
  act(ka::KeybindingRowClicked{0});
  EXPECT_THAT(shown()[0], "Alpha=ctrl-b") << "a second row does not open while one is edited";
  act(ka::KeystrokeDefined{3, keybindings_key("ctrl-b")});
  // Alpha, Beta and the still unsaved Gamma make three. Cancel has to bring the count back to two,
  // or the page would go on counting a key that no command took.
  EXPECT_EQ(
      read([](const View& view) { return view.conflicts().count(keybindings_key("ctrl-b")); }), 3u);
  EXPECT_TRUE(conflict("ctrl-b"));
  act(ka::CancelKeyStrokeEditing{3});
  EXPECT_FALSE(dispatch_off());
  EXPECT_THAT(shown(), ElementsAre("Alpha=ctrl-b", "Beta=ctrl-b", "Delta=", "Gamma=ctrl-x ctrl-s"));
  EXPECT_EQ(
      read([](const View& view) { return view.conflicts().count(keybindings_key("ctrl-b")); }), 2u);
  EXPECT_EQ(trigger_of("a:gamma"), "ctrl-x ctrl-s");

  // Saving a key makes it the command's trigger in the keymap and in the file, and the key runs
  // the command; the old shared key no longer conflicts.
  act(ka::KeybindingRowClicked{0});
  act(ka::KeystrokeDefined{0, keybindings_key("ctrl-n")});
  act(ka::ConfirmKeyStroke{0});
  EXPECT_FALSE(dispatch_off());
  EXPECT_THAT(shown()[0], "Alpha=ctrl-n");
  EXPECT_EQ(trigger_of("a:alpha"), "ctrl-n");
  EXPECT_EQ(file.read(), (keyboard::CustomKeybindings{{"a:alpha", "ctrl-n"}}));
  // With Alpha on ctrl-n, Beta is the one holder of ctrl-b left, and a count of one is no
  // conflict.
  EXPECT_FALSE(conflict("ctrl-b"));
  // Selecting the page put the focus in its search field, so the page is focused before the press.
  // The logged action also shows that dispatch works again after the save.
  focus(*page);
  EXPECT_THAT(logged([&] { press("ctrl-n"); }), ElementsAre("owner Pick(alpha)"));
  // The page keeps the full list of bindings beside the rows it shows. Both must carry the new
  // key, because a search replaces the rows.
  EXPECT_EQ(read([](const View& view) { return words_of((*view.bindings())[0].keystrokes); }),
            "ctrl-n");

  // Reset brings the default back everywhere and leaves the file's other entries alone.
  ASSERT_TRUE(file.write("other:kept", std::vector{keybindings_key("ctrl-k")}));
  act(ka::KeybindingRowClicked{0});
  act(ka::ResetToDefaultKeyStroke{0});
  EXPECT_FALSE(dispatch_off());
  EXPECT_FALSE(read([](const View& view) { return view.modifying_state().has_value(); }));
  EXPECT_THAT(shown()[0], "Alpha=ctrl-b");
  EXPECT_EQ(trigger_of("a:alpha"), "ctrl-b");
  // Reset removes Alpha's entry instead of writing the default key into the file, so one entry
  // remains.
  EXPECT_EQ(file.read(), (keyboard::CustomKeybindings{{"other:kept", "ctrl-k"}}));
  EXPECT_TRUE(conflict("ctrl-b"));
}

TEST_F(KeybindingsViewTest, NothingIsStoredWithoutAKeyAndBareModifiersAreNoKeys) {
  select();
  // The capture starts before the cases run, so the count further down also proves that none of
  // their saves logged the error.
  base::LogCapture log("vorn::settings_modal::keybindings");
  struct NoKeyCase {
    size_t row;
    std::vector<vuvodo::Keystroke> pressed;
    std::string shown_after;
  };
  const NoKeyCase cases[] = {
      {2, {}, "Delta="},        // a command without a key stays without one
      {3, {}, "Gamma=ctrl-x ctrl-s"},  // a sequence is not cut to its first key
      {0,
       {vuvodo::Keystroke{.shift = true, .key = "shift"},
        vuvodo::Keystroke{.ctrl = true, .key = ""}},
       "Alpha=ctrl-b"},
  };
  for (const NoKeyCase& c : cases) {
    SCOPED_TRACE(c.shown_after);
    act(ka::KeybindingRowClicked{c.row});
    // The first two cases press nothing, so Save finds no pending key. The third presses shift
    // alone and then ctrl with an empty key, and neither may become pending.
    for (const vuvodo::Keystroke& keystroke : c.pressed) {
      act(ka::KeystrokeDefined{c.row, keystroke});
    }
    EXPECT_EQ(shown()[c.row], c.shown_after + " (editing)");
    act(ka::ConfirmKeyStroke{c.row});
    EXPECT_EQ(shown()[c.row], c.shown_after);
    EXPECT_FALSE(dispatch_off());
  }
  // Even an empty file would fail here: a save without a recorded key must not get as far as
  // writing.
  EXPECT_FALSE(std::filesystem::exists(file.path()));
  EXPECT_EQ(trigger_of("a:gamma"), "ctrl-x ctrl-s");
  // Saving or cancelling with no edit open does nothing but say so.
  act(ka::ConfirmKeyStroke{0});
  act(ka::CancelKeyStrokeEditing{0});
  EXPECT_EQ(log.count("error: Modifying row should exist"), 2u);
  // Out of range: nothing happens.
  act(ka::KeystrokeDefined{99, keybindings_key("ctrl-q")});
  act(ka::KeybindingRowClicked{99});
  // A click on a missing row must leave dispatch on, because there would be no open row whose Save
  // or Cancel could restore it.
  EXPECT_FALSE(dispatch_off());
  EXPECT_FALSE(
      read([](const View& view) { return view.conflicts().count(keybindings_key("ctrl-q")); }));
}

TEST_F(KeybindingsViewTest, SearchMatchesDescriptionsAndKeystrokesAndCancelsAnEdit) {
  select();
  act(ka::KeybindingRowClicked{1});
  // A sequence counts under its first key, so Gamma already holds ctrl-x once. Beta's press makes
  // it two, and ctrl-x now conflicts.
  act(ka::KeystrokeDefined{1, keybindings_key("ctrl-x")});
  EXPECT_TRUE(conflict("ctrl-x"));

  search("gam");
  EXPECT_THAT(shown(), ElementsAre("Gamma=ctrl-x ctrl-s"));
  EXPECT_FALSE(read([](const View& view) { return view.modifying_state().has_value(); }));
  EXPECT_FALSE(dispatch_off()) << "the edit the search cut off gives the keys back";
  // Beta's unsaved key leaves the counts together with the edit, so ctrl-x is back to Gamma alone.
  EXPECT_FALSE(conflict("ctrl-x"));
  EXPECT_FALSE(std::filesystem::exists(file.path()));

  // A space in the search matches the hyphen in ctrl-b. Gamma also has ctrl in its keys but no b,
  // so it is left out.
  search("ctrl b");
  EXPECT_THAT(shown(), ElementsAre("Alpha=ctrl-b", "Beta=ctrl-b"));
  // The full list returns with Beta on ctrl-b, not on the ctrl-x recorded before the search.
  search("");
  EXPECT_THAT(shown(), ElementsAre("Alpha=ctrl-b", "Beta=ctrl-b", "Delta=", "Gamma=ctrl-x ctrl-s"));
}

TEST_F(KeybindingsViewTest, AnUnreadableFileIsShownAndNeverWrittenOver) {
  // The bracket is never closed, so the text cannot be parsed. It is written before `select()`
  // because the page is expected to report the problem as soon as it is selected.
  const std::string corrupt = "a:alpha: [unclosed\n";
  dir.write(keyboard::kKeybindingsFileName, corrupt);
  select();
  EXPECT_THAT(read([](const View& view) { return view.file_problem().value_or(""); }),
              Not(::testing::IsEmpty()));
  act(ka::KeybindingRowClicked{0});
  act(ka::KeystrokeDefined{0, keybindings_key("ctrl-n")});
  act(ka::ConfirmKeyStroke{0});
  // The comparison covers the whole text: writing one new entry over a file that could not be read
  // would lose whatever else the user had in it.
  EXPECT_EQ(file_text(), corrupt);
  EXPECT_THAT(read([](const View& view) { return view.file_problem().value_or(""); }),
              HasSubstr("could not be read and was left as it is"));
  // The keymap change stands for this run.
  EXPECT_EQ(trigger_of("a:alpha"), "ctrl-n");
  // No click comes before this Reset, so it must work without an open edit. The keymap returns to
  // the default while the file again stays untouched.
  act(ka::ResetToDefaultKeyStroke{0});
  EXPECT_EQ(file_text(), corrupt);
  EXPECT_EQ(trigger_of("a:alpha"), "ctrl-b");
}

}  // namespace
}  // namespace vorn::settings_modal::keybindings
