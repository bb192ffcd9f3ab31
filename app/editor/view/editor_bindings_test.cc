/*
 * Builds a fresh headless application, registers the editor's bindings on it under chosen options,
 * and checks the keymap that results. The tests share no state: they go through Keymaps, which
 * owns its own application and reads the keymap back inside an update call. From there they
 * compare names in registration order, default triggers with the new menus off and on, the entries
 * offered to the command palette, and the number of bindings that have no name. Options left out
 * of a braced initializer keep their defaults, so an empty one means the stable channel with the
 * flags off.
 */
#include "app/editor/view/editor_bindings.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor/view/editor_action.h"
#include "app/settings/keyboard/keymap_test_support.h"
#include "ui/core/app.h"
#include "ui/core/mutable_app_context.h"
#include "ui/platform/headless/headless_platform.h"

namespace vorn::editor {
namespace {

// The keymap of a fresh App after the editor registered its bindings.
class Keymaps {
 public:
  // The members are initialized before this body runs, so the application already exists when the
  // bindings are registered on it.
  explicit Keymaps(const EditorBindingOptions& options) { register_bindings(app, options); }

  // In the order of registration (the keymap lists the newest first).
  std::vector<std::string> registered_names() {
    return app.update([](vuvodo::MutableAppContext& store) {
      std::vector<std::string> names;
      for (const auto& action : store.keystroke_matcher.keymap().registered_actions()) {
        // Inserting at the front turns the newest-first listing round: actions listed as c, b, a
        // come out as a, b, c.
        names.insert(names.begin(), action.name);
      }
      return names;
    });
  }
  // The trigger of a registered action, as its keys or "menu <tag>".
  std::string trigger_of(std::string_view name) {
    return app.update([&](vuvodo::MutableAppContext& store) -> std::string {
      for (const auto& action : store.keystroke_matcher.keymap().registered_actions()) {
        // The first match wins, and since the newest action is listed first, a name registered
        // twice would report its later trigger.
        if (action.name == name) return keyboard::testing::trigger_text(action.trigger);
      }
      // A missing action gives a plain word instead of a failure here, so the comparison in the
      // test fails and prints it.
      return "absent";
    });
  }
  // The descriptions the command palette lists for the editor's bindings that run `kind`.
  std::vector<std::string> listed_for(EditorActionKind kind) {
    // Stands in for a focused editor by building a context that holds just "EditorView", then asks
    // the matcher which bindings apply there. Nothing removes duplicates from the result, so an
    // action bound twice with two descriptions gives two entries. The palette test depends on
    // that.
    return app.update([&](vuvodo::MutableAppContext& store) {
      vuvodo::Context editor;
      editor.set.insert("EditorView");
      // Actions are matched by their text, so the formatted form of an action must stay equal to
      // what its debug_text() returns.
      const std::string wanted = fmt::format("{}", EditorAction(kind));
      std::vector<std::string> listed;
      for (const vuvodo::BindingLens& lens : store.keystroke_matcher.bindings_for_view({editor})) {
        // Bindings without a description are skipped, so a second binding for the same action does
        // not count as listed unless it has one.
        if (lens.description != nullptr && lens.action->debug_text() == wanted) {
          listed.push_back(lens.description->in_context(std::nullopt));
        }
      }
      return listed;
    });
  }
  // Bindings that are not named actions: fixed keys and menu entries.
  std::size_t plain_binding_count() {
    return app.update([](vuvodo::MutableAppContext& store) {
      const auto& keymap = store.keystroke_matcher.keymap();
      // The subtraction is unsigned and relies on bindings() holding the named actions as well as
      // the plain ones.
      return keymap.bindings().size() - keymap.registered_actions().size();
    });
  }

 private:
  // Must stay declared above the application: members are initialized in declaration order, and
  // the application is created from this platform.
  std::shared_ptr<vuvodo::headless::HeadlessPlatform> platform =
      std::make_shared<vuvodo::headless::HeadlessPlatform>(
          vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
};

// The order matters as much as the names, because the test compares whole vectors. A new action
// that no flag controls belongs here at the position where it is registered; one registered after
// the flagged actions would not fit this prefix.
const std::vector<std::string> kAlwaysNamed = {"editor_view:select_left_by_word",
                                               "editor_view:select_right_by_word",
                                               "editor_view:select_left",
                                               "editor_view:select_right",
                                               "editor_view:select_up",
                                               "editor_view:select_down",
                                               "editor_view:select_all",
                                               "editor:select_to_line_start",
                                               "editor:select_to_line_end",
                                               "editor_view:clear_and_copy_lines",
                                               "editor_view:add_next_occurrence",
                                               "editor_view:up",
                                               "editor_view:down",
                                               "editor_view:left",
                                               "editor_view:right",
                                               "editor_view:move_to_line_start",
                                               "editor_view:move_to_line_end",
                                               "editor_view:home",
                                               "editor_view:end",
                                               "editor_view:cmd_down",
                                               "editor_view:move_forward_one_word",
                                               "editor_view:move_backward_one_word",
                                               "editor_view:move_to_paragraph_start",
                                               "editor_view:move_to_paragraph_end",
                                               "editor_view:move_to_buffer_start",
                                               "editor_view:move_to_buffer_end",
                                               "editor_view:backspace",
                                               "editor_view:cut_word_left",
                                               "editor:delete_word_left",
                                               "editor_view:cut_word_right",
                                               "editor_view:delete",
                                               "editor:delete_word_right",
                                               "editor_view:clear_lines",
                                               "editor_view:cut_all_right",
                                               "editor_view:delete_all_right",
                                               "editor_view:delete_all_left",
                                               "editor_view:insert_newline",
                                               "editor_view:fold",
                                               "editor_view:unfold",
                                               "editor_view:fold_selected_ranges"};

// Both vectors are taken by value, so the shared list of names stays unchanged from one case to
// the next.
std::vector<std::string> with(std::vector<std::string> names, std::vector<std::string> more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

// The flagged names follow the fixed ones, with cmd_i before clear_buffer and the two cursor
// actions after it. The last case also turns the new menus on and expects no further name: the
// menus change triggers, not the set of named actions.
TEST(EditorBindingsTest, TheNamedActionsFollowTheFlags) {
  struct Case {
    const char* name;
    EditorBindingOptions options;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"no flags", {}, with(kAlwaysNamed, {"editor_view:clear_buffer"})},
      {"inspector",
       {.command_x_ray = true},
       with(kAlwaysNamed, {"editor_view:cmd_i", "editor_view:clear_buffer"})},
      {"multi-cursor",
       {.multi_cursor_key_bindings = true},
       with(kAlwaysNamed, {"editor_view:clear_buffer", "editor_view:add_cursor_above",
                           "editor_view:add_cursor_below"})},
      {"everything",
       {.command_x_ray = true, .new_mac_menus = true, .multi_cursor_key_bindings = true},
       with(kAlwaysNamed, {"editor_view:cmd_i", "editor_view:clear_buffer",
                           "editor_view:add_cursor_above", "editor_view:add_cursor_below"})},
  };
  for (const Case& c : cases) {
    // A new Keymaps for every case keeps the registrations of one from adding to the next.
    EXPECT_EQ(Keymaps(c.options).registered_names(), c.expected) << c.name;
  }
}

TEST(EditorBindingsTest, DefaultTriggersDependOnTheMenus) {
  struct Case {
    bool new_mac_menus;
    const char* clear_buffer;
    const char* add_cursor_above;
    const char* add_cursor_below;
    const char* add_next_occurrence;
  } cases[] = {
      // Ctrl+Shift+Up selects a block
      {false, "ctrl-c", "alt-shift-up", "alt-shift-down", "ctrl-g"},
      {true, "menu 21", "menu 10", "menu 11", "menu 9"},
  };
  for (const Case& c : cases) {
    // The multi-cursor flag is on in both rounds, since without it the two add_cursor actions are
    // not registered and trigger_of would answer "absent".
    Keymaps fresh({.new_mac_menus = c.new_mac_menus, .multi_cursor_key_bindings = true});
    EXPECT_EQ(fresh.trigger_of("editor_view:add_next_occurrence"), c.add_next_occurrence);
    EXPECT_EQ(fresh.trigger_of("editor_view:clear_buffer"), c.clear_buffer);
    EXPECT_EQ(fresh.trigger_of("editor_view:add_cursor_above"), c.add_cursor_above);
    EXPECT_EQ(fresh.trigger_of("editor_view:add_cursor_below"), c.add_cursor_below);
  }
  // With the flags off, select_all still hangs on a menu entry, so a menu trigger does not by
  // itself mean that the new menus are on.
  Keymaps fresh({});
  EXPECT_EQ(fresh.trigger_of("editor_view:select_all"), "menu 23");
  EXPECT_EQ(fresh.trigger_of("editor_view:delete"), "ctrl-d");
  EXPECT_EQ(fresh.trigger_of("editor_view:select_left_by_word"), "shift-meta-B");
}

// The menu's binding and the named action run one action on one key: with the menus on, the
// command palette lists it once.
TEST(EditorBindingsTest, TheCommandPaletteListsAddNextOccurrenceOnce) {
  // The new menus have to be on here, as they bring the second binding for the action that could
  // show up as a duplicate.
  Keymaps fresh({.new_mac_menus = true, .multi_cursor_key_bindings = true});
  EXPECT_EQ(fresh.listed_for(EditorActionKind::AddNextOccurrence).size(), 1u);
  EXPECT_EQ(fresh.listed_for(EditorActionKind::ClearBuffer).size(), 1u);
}

TEST(EditorBindingsTest, TheIntegrationChannelAddsUndoKeys) {
  Keymaps stable({});
  Keymaps integration({.channel = channel::Channel::Integration});
  // 42 keys (Ctrl+Left among them, as Linux text fields move by word) and 6 menu entries, plus
  // three keys in the integration channel.
  EXPECT_EQ(stable.plain_binding_count(), 48u);
  // Named actions are already taken out of both counts, so the difference of 51 - 48 = 3 comes
  // from plain bindings alone.
  EXPECT_EQ(integration.plain_binding_count(), 51u);
}

}  // namespace
}  // namespace vorn::editor
