/*
 * Checks command lines, program choice, identifier lookup and the stored form as plain values: no
 * editor is started, and only the program test touches the file system, inside a temporary
 * directory.
 */
#include "app/terminal/file_links/editor.h"

#include <gtest/gtest.h>

#include "base/test_temp_dir.h"

namespace vorn::file_links {
namespace {

using Arguments = std::vector<std::string>;

TEST(EditorCommand, CommandLinesAtAPosition) {
  struct Case {
    Editor editor;
    std::optional<LineAndColumn> position;
    // Empty when the command should leave the choice to the application's main executable.
    std::optional<std::string> relative_program;
    Arguments arguments;
  };
  const Case cases[] = {
      {Editor::VSCode, LineAndColumn{12, 5}, "bin/code", {"-g", "/a/b.rs:12:5"}},
      {Editor::VSCode, LineAndColumn{12, std::nullopt}, "bin/code", {"-g", "/a/b.rs:12"}},
      {Editor::VSCode, std::nullopt, "bin/code", {"-g", "/a/b.rs"}},
      // JetBrains: the line as its own argument, never the column, and the bare path.
      {Editor::PyCharm, LineAndColumn{12, 5}, "pycharm.sh", {"--line", "12", "/a/b.rs"}},
      {Editor::IntelliJCE, std::nullopt, "idea.sh", {"/a/b.rs"}},
      {Editor::RubyMine, LineAndColumn{0, 0}, "rubymine.sh", {"--line", "0", "/a/b.rs"}},
      // The main program takes the target text.
      {Editor::Atom, LineAndColumn{12, 5}, std::nullopt, {"/a/b.rs:12:5"}},
      {Editor::Sublime4, LineAndColumn{12, 5}, std::nullopt, {"/a/b.rs:12:5"}},
  };
  for (const Case& c : cases) {
    const EditorCommand command = editor_command(c.editor, c.position, "/a/b.rs");
    // The streamed name tells which row failed, since EXPECT lets the remaining rows run.
    EXPECT_EQ(command.arguments, c.arguments) << fmt::format("{}", c.editor);
    std::optional<std::string> relative;
    if (command.executable.relative) {
      relative = command.executable.relative->string();
    }
    EXPECT_EQ(relative, c.relative_program) << fmt::format("{}", c.editor);
  }
}

TEST(EditorCommand, ProgramFallsBackToTheMainExecutable) {
  base::TempDir dir;
  // An empty file is enough, because executable_command asks only whether the path exists.
  const auto code = dir.write("bin/code", "");
  const ApplicationInfo with_launcher{dir.path(), dir.path() / "code-main"};
  // Joined to this directory the launcher becomes "bin/bin/code", which does not exist, so the
  // main executable is expected.
  const ApplicationInfo without_launcher{dir.path() / "bin", dir.path() / "code-main"};
  const ApplicationInfo without_anything{dir.path() / "bin", std::nullopt};
  const Executable launcher{"bin/code"};
  EXPECT_EQ(executable_command(launcher, with_launcher), code);
  EXPECT_EQ(executable_command(launcher, without_launcher), dir.path() / "code-main");
  EXPECT_EQ(executable_command(launcher, without_anything), std::nullopt);
  // The launcher exists here too, but an Executable with no relative program must not pick it up.
  EXPECT_EQ(executable_command(Executable{}, with_launcher), dir.path() / "code-main");
}

TEST(Editor, NamesAndIdentifiers) {
  EXPECT_EQ(editor_display_name(Editor::Sublime4), "Sublime 4");
  EXPECT_EQ(editor_display_name(Editor::CLionCE), "CLion Community Edition");
  // Formatting gives the serialised name, unlike the display name checked just above.
  EXPECT_EQ(fmt::format("{}", Editor::CLionCE), "CLionCE");

  EXPECT_EQ(editor_from_identifier("com.microsoft.VSCode"), Editor::VSCode);
  EXPECT_EQ(editor_from_identifier("code.desktop"), Editor::VSCode);
  EXPECT_EQ(editor_from_identifier("com.jetbrains.pycharm.ce"), Editor::PyCharmCE);
  EXPECT_EQ(editor_from_identifier("com.microsoft.vscode"), std::nullopt);  // case counts
  // Known editors that are not taken as the default application.
  EXPECT_EQ(editor_from_identifier("com.jetbrains.WebStorm"), std::nullopt);
  // Recognition is decided per row, so a desktop id is refused just like the bundle identifier of
  // the same editor.
  EXPECT_EQ(editor_from_identifier("jetbrains-webstorm.desktop"), std::nullopt);
  EXPECT_EQ(editor_from_identifier("com.jetbrains.PhpStorm"), std::nullopt);
  EXPECT_EQ(editor_from_identifier("com.jetbrains.RubyMine"), std::nullopt);
  EXPECT_EQ(editor_from_identifier("org.gnome.TextEditor.desktop"), std::nullopt);
}

TEST(Editor, StoredForm) {
  EXPECT_EQ(editor_to_json(Editor::CLionCE), "\"CLionCE\"");
  auto read = [](std::string_view text) { return base::strict_json::read_text(text, read_editor); };
  EXPECT_EQ(read("\"Sublime4\""), Editor::Sublime4);
  EXPECT_EQ(read("{\"Atom\": null}"), Editor::Atom);
  // The first, the last and a middle entry of kEditorNames must survive being written and read
  // back.
  for (Editor editor : {Editor::VSCode, Editor::RubyMine, Editor::IntelliJCE}) {
    EXPECT_EQ(read(editor_to_json(editor)), editor);
  }
  // The space makes this the display name, which is not a stored form.
  auto display_name = read("\"Sublime 4\"");
  // ASSERT ends the test here if the read succeeded, as there would be no error to inspect below.
  ASSERT_FALSE(display_name);
  // The message lists the names in kEditorNames order, so adding, renaming or moving an entry
  // there changes the expected text.
  EXPECT_EQ(display_name.error().message(),
            "unknown variant `Sublime 4`, expected one of `VSCode`, `PyCharm`, `PyCharmCE`, "
            "`IntelliJ`, `IntelliJCE`, `CLion`, `CLionCE`, `Sublime4`, `Sublime3`, `Sublime2`, "
            "`Atom`, `WebStorm`, `PhpStorm`, `RubyMine`");
}

}  // namespace
}  // namespace vorn::file_links
