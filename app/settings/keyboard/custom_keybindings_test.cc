#include "app/settings/keyboard/custom_keybindings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "app/settings/damaged_files/damaged_files.h"
#include "base/test_hostile_yaml.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"
#include "ui/core/action_test_support.h"
#include "ui/keymap/trigger_test_support.h"

namespace vorn::keyboard {
namespace {

using vuvodo::testing::key;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using vuvodo::Keystroke;

TEST(PersistedTrigger, KeystrokesFromText) {
  struct Case {
    std::string text;
    std::vector<Keystroke> expected;
  };
  const Case cases[] = {
      {"cmd-a  \tshift-b", {key("cmd-a"), key("shift-b")}},
      {"  ctrl-x\u00a0ctrl-s\n", {key("ctrl-x"), key("ctrl-s")}},  // no-break space is white space
      {"", {}},
      {"cmd-nokey shift-b", {key("shift-b")}},
      {"cmd- bogus-x", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keystrokes_of(c.text), c.expected) << c.text;
  }
}

TEST(PersistedTrigger, UnparseablePiecesAreSkippedWithAWarning) {
  base::LogCapture log("vorn::keyboard");
  EXPECT_THAT(keystrokes_of("cmd-nokey shift-b"), ElementsAre(key("shift-b")));
  EXPECT_THAT(log.text(), HasSubstr("warning: Unable to parse keystroke 'cmd-nokey', skipping: "));
}

// A stored keystroke is the file's bytes: its warning neither carries the terminal's controls
// (a title change, a bell) into the log nor grows with the value.
TEST(PersistedTrigger, AnUnreadablePieceIsLoggedPrintableAndCut) {
  base::LogCapture log("vorn::keyboard");
  const std::string hostile = "\x1b]0;owned\x07" + std::string(600 * 1024, 'x');
  EXPECT_THAT(keystrokes_of(hostile + " shift-b"), ElementsAre(key("shift-b")));
  const std::vector<std::string> lines = log.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr("'\u241b]0;owned\u2407xxx"));
  EXPECT_EQ(lines[0].find('\x1b'), std::string::npos);
  EXPECT_EQ(lines[0].find('\x07'), std::string::npos);
  EXPECT_LT(lines[0].size(), 400u);
}

TEST(PersistedTrigger, StoredInNormalizedForm) {
  const std::vector<Keystroke> keystrokes = {key("cmd-shift-x"), key("cmd-ctrl-alt-k")};
  // The keys as pressed on Linux: cmd-shift-x is Ctrl+Alt+Shift+X.
  EXPECT_EQ(persisted_trigger(keystrokes), "ctrl-alt-shift-X ctrl-alt-shift-K");
  EXPECT_EQ(keystrokes_of(persisted_trigger(keystrokes)), keystrokes);
}

class KeybindingsFileTest : public ::testing::Test {
 protected:
  void TearDown() override { ::unsetenv(kDisableSaveVariable); }

  std::string text() const { return dir.read(kKeybindingsFileName); }

  base::TempDir dir;
  // The configuration directory does not exist yet.
  KeybindingsFile file{dir.path() / ".vorn"};
};

TEST_F(KeybindingsFileTest, WriteReplaceAndRemoveRoundTrip) {
  EXPECT_EQ(file.read(), std::nullopt);  // no file: nothing, silently

  const std::vector<Keystroke> split = {key("cmd-shift-x")};
  file.write("pane_group:add_right", split);
  file.write("workspace:toggle_command_palette", std::vector{key("ctrl-p"), key("ctrl-q")});
  EXPECT_EQ(file.read(),
            (CustomKeybindings{{"pane_group:add_right", "ctrl-alt-shift-X"},
                               {"workspace:toggle_command_palette", "ctrl-p ctrl-q"}}));
  struct stat info {};
  ASSERT_EQ(::stat(file.path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(file.path().parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  // Written as the user would write them, the action's name unquoted.
  EXPECT_EQ(dir.read(std::filesystem::path(".vorn") / kKeybindingsFileName),
            "pane_group:add_right: \"ctrl-alt-shift-X\"\n"
            "workspace:toggle_command_palette: \"ctrl-p ctrl-q\"\n");

  file.write("pane_group:add_right", std::vector{key("alt-d")});
  EXPECT_EQ(file.read()->at("pane_group:add_right"), "alt-d");

  file.remove("pane_group:add_right");
  file.remove("never:stored");  // rewrites the same entries
  EXPECT_EQ(file.read(),
            (CustomKeybindings{{"workspace:toggle_command_palette", "ctrl-p ctrl-q"}}));
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.path().parent_path()),
                          std::filesystem::directory_iterator{}),
            1);
}

TEST_F(KeybindingsFileTest, RemovingWithoutAFileCreatesAnEmptyMapping) {
  EXPECT_EQ(file.problem(), std::nullopt);
  EXPECT_TRUE(file.remove("pane_group:add_right"));
  EXPECT_EQ(file.read(), CustomKeybindings{});
}

TEST_F(KeybindingsFileTest, ACorruptFileIsNeverWrittenOver) {
  const std::string corrupt = "pane_group:add_right: [unclosed\n";
  dir.write(std::filesystem::path(".vorn") / kKeybindingsFileName, corrupt);
  base::LogCapture log("vorn::keyboard");
  EXPECT_EQ(file.read(), std::nullopt);
  EXPECT_THAT(log.text(), HasSubstr("warning: Unable to deserialize stored keybindings in \"" +
                                    file.path().string() + "\": "));
  ASSERT_TRUE(file.problem());

  // Writing it back would lose the user's bindings: both edits are refused, byte for byte.
  base::Result<void> written = file.write("workspace:new_tab", std::vector{key("cmd-t")});
  ASSERT_FALSE(written);
  EXPECT_THAT(written.error().to_string(),
              HasSubstr("keybindings.yaml could not be read and was left as it is"));
  EXPECT_FALSE(file.remove("pane_group:add_right"));
  EXPECT_EQ(dir.read(std::filesystem::path(".vorn") / kKeybindingsFileName), corrupt);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.path().parent_path()),
                          std::filesystem::directory_iterator{}),
            1);
}

TEST_F(KeybindingsFileTest, MalformedEntriesAreSkippedAndTheOthersSurvive) {
  const std::string stored =
      "a:add: \"cmd-1\"\n"
      "b:list: [cmd-2]\n"
      "c:map: {x: y}\n"
      "d:none: ~\n"
      "e:add: \"cmd-5\"\n"
      "a:add: \"cmd-9\"\n";
  dir.write(std::filesystem::path(".vorn") / kKeybindingsFileName, stored);
  base::LogCapture log("vorn::keyboard");
  EXPECT_EQ(file.read(), (CustomKeybindings{{"a:add", "cmd-1"}, {"e:add", "cmd-5"}}));
  EXPECT_EQ(log.count("warning: Skipping a stored keybinding in \"" + file.path().string() +
                      "\": expected an action name mapped to keystrokes at line 2 column 1"),
            1u);
  EXPECT_THAT(log.text(), HasSubstr("duplicate action `a:add` at line 6"));

  // The dropped entries would be lost by a write: the file stays as the user wrote it.
  EXPECT_THAT(file.problem().value_or(""), HasSubstr("expected an action name mapped"));
  EXPECT_FALSE(file.write("f:add", std::vector{key("cmd-6")}));
  EXPECT_EQ(dir.read(std::filesystem::path(".vorn") / kKeybindingsFileName), stored);
}

// Entries the user wrote come back as they were, whatever their bytes: one whose name is not
// UTF-8 is not written back under another name.
TEST_F(KeybindingsFileTest, AWriteKeepsTheOtherEntriesByteForByte) {
  const CustomKeybindings odd = {
      {"a:\xff\xfename", "ctrl-\xc3"},
      {"b:quote\"back\\slash", "ctrl-a\tctrl-b"},
      {"c:control\x01\x7f", "  ctrl-c  "},
      {"d:separators\u2028\u0085\ufeff", "#not-a-comment"},
      // Names that read as something else unquoted: null, and a key ending at its colon.
      {"null", "ctrl-n"},
      {"i:ends:", "ctrl-i"},
      {"9:digit-first", "ctrl-9"},
      {"j:space inside", "ctrl-j"},
      // Keys that fill YAML's 1024 bytes of an implicit key with their quotes, and longer ones.
      {std::string(1022, 'e'), "ctrl-e"},
      {std::string(1023, 'g'), "ctrl-g"},
      {std::string(1024, 'k'), "ctrl-k"},
      {std::string(2000, 'h'), "ctrl-h"},
  };
  ASSERT_TRUE(file.save(odd));
  ASSERT_TRUE(file.write("f:added", std::vector{key("ctrl-f")}));
  CustomKeybindings expected = odd;
  expected.emplace("f:added", "ctrl-f");
  EXPECT_EQ(file.read(), expected);
  EXPECT_EQ(file.problem(), std::nullopt);
}

// 20 KB of aliases that would stand for 20 MB of bindings.
TEST_F(KeybindingsFileTest, AnAliasBombIsRefusedByItsPathAndNeverWrittenOver) {
  std::string bomb = "a:add: &a " + std::string(20'000, 'x') + "\n";
  for (int i = 0; i < 1'000; ++i) bomb += "k" + std::to_string(i) + ": *a\n";
  dir.write(std::filesystem::path(".vorn") / kKeybindingsFileName, bomb);
  base::LogCapture log("vorn::keyboard");
  EXPECT_EQ(file.read(), std::nullopt);
  EXPECT_THAT(log.text(), HasSubstr("warning: Unable to deserialize stored keybindings in \"" +
                                    file.path().string() + "\": aliases expand the document past"));
  EXPECT_THAT(settings::DamagedFiles::of_process().take_untold().value_or(""),
              HasSubstr(file.path().string()));
  EXPECT_FALSE(file.write("b:add", std::vector{key("cmd-2")}));
  EXPECT_EQ(dir.read(std::filesystem::path(".vorn") / kKeybindingsFileName), bomb);
}

TEST_F(KeybindingsFileTest, ATopLevelThatIsNotAMappingIsUnreadable) {
  dir.write(std::filesystem::path(".vorn") / kKeybindingsFileName, "- cmd-a\n- cmd-b\n");
  base::LogCapture log("vorn::keyboard");
  EXPECT_EQ(file.read(), std::nullopt);
  EXPECT_THAT(log.text(), HasSubstr("expected a map of strings"));
}

TEST_F(KeybindingsFileTest, TheEnvironmentSwitchBlocksWritesButNotLoading) {
  file.write("a:add", std::vector{key("cmd-1")});
  const std::string before = text();
  ::setenv(kDisableSaveVariable, "", 1);
  file.write("b:add", std::vector{key("cmd-2")});
  file.remove("a:add");
  EXPECT_EQ(text(), before);
  EXPECT_EQ(file.read(), (CustomKeybindings{{"a:add", "ctrl-1"}}));
}

// Loading hands the stored keystrokes to the keymap as the user's triggers.
class LoadKeybindingsTest : public vuvodo::testing::ActionStoreTest {
 protected:
  base::TempDir dir;
  KeybindingsFile file{dir.path()};
};

TEST_F(LoadKeybindingsTest, ARebindingSurvivesARestartAndUnknownActionsDoNoHarm) {
  using vuvodo::testing::EditAction;
  take_typed_actions<vuvodo::testing::Root>();
  app.update([&](vuvodo::MutableAppContext& store) { store.focus(window_id, root->id()); });
  app.register_actions({
      vuvodo::RegisteredAction::make("root:copy", "copy", EditAction::Copy)
          .with_context("Root")
          .with_key_binding("cmd-c"),
      vuvodo::RegisteredAction::make("root:paste", "paste", EditAction::Paste)
          .with_context("Root")
          .with_key_binding("cmd-v"),
  });
  // Written in an earlier run.
  dir.write(kKeybindingsFileName,
            "root:copy: \"ctrl-alt-c\"\n"
            "root:paste: \"bogus-x\"\n"
            "nobody:registered: \"ctrl-n\"\n");
  base::LogCapture warnings("vorn::keyboard");
  file.load_into(app);
  EXPECT_THAT(warnings.text(), HasSubstr("Unable to parse keystroke 'bogus-x'"));

  auto press = [&](std::string_view text) {
    platform_window->dispatch_event(vuvodo::event::KeyDown{key(text), "", {}, false});
  };
  press("cmd-c");
  press("ctrl-alt-c");
  press("cmd-v");  // its stored trigger parsed to nothing: the default stays
  press("ctrl-n");
  EXPECT_THAT(*log, ElementsAre("Root Copy", "Root Paste"));
}

}  // namespace
}  // namespace vorn::keyboard
