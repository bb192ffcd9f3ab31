/*
 * Turns an editor, an optional position and a path into a program and its argument list, driven by
 * a table with one row per editor. editor_command reads the row and picks the argument style: a
 * separate line option for rows with a JetBrains launcher, a joined path, line and column for the
 * rest. Its result names a program at most relative to some installation; executable_command then
 * resolves that against a given application's directory. The same table is searched in the other
 * direction to get from an application identifier to an editor.
 */
#include "app/terminal/file_links/editor.h"

#include <algorithm>

namespace vorn::file_links {
namespace {

// A row sets at most one of the two program fields; with both set, editor_command would use the
// launcher. The views and spans refer to constants that live for the whole run, so the accessors
// can hand them out without copying.
struct EditorEntry {
  std::string_view display_name;
  std::string_view bundle_identifier;
  std::span<const std::string_view> desktop_ids;
  // The program: a launcher name of the JetBrains form, a relative program, or neither (the
  // main executable).
  std::optional<std::string_view> jetbrains_launcher;
  std::optional<std::string_view> relative_program;
  // False hides the row from editor_from_identifier only; the editor can still be started through
  // its enum value.
  bool recognised_as_default;
};

constexpr std::string_view kVSCodeIds[] = {"code.desktop", "com.visualstudio.code.desktop"};
constexpr std::string_view kPyCharmIds[] = {"jetbrains-pycharm.desktop",
                                            "pycharm-professional.desktop"};
constexpr std::string_view kPyCharmCEIds[] = {"jetbrains-pycharm-ce.desktop",
                                              "pycharm-community.desktop"};
constexpr std::string_view kIntelliJIds[] = {"jetbrains-idea.desktop",
                                             "intellij-idea-ultimate.desktop"};
constexpr std::string_view kIntelliJCEIds[] = {"jetbrains-idea-ce.desktop",
                                               "intellij-idea-community.desktop"};
constexpr std::string_view kCLionIds[] = {"jetbrains-clion.desktop", "clion.desktop"};
constexpr std::string_view kCLionCEIds[] = {"jetbrains-clion-ce.desktop"};
constexpr std::string_view kSublime4Ids[] = {"sublime_text.desktop"};
constexpr std::string_view kSublime3Ids[] = {"sublime_text_3.desktop"};
constexpr std::string_view kSublime2Ids[] = {"sublime_text_2.desktop"};
constexpr std::string_view kAtomIds[] = {"atom.desktop", "io.atom.Atom.desktop"};
constexpr std::string_view kWebStormIds[] = {"jetbrains-webstorm.desktop", "webstorm.desktop"};
constexpr std::string_view kPhpStormIds[] = {"jetbrains-phpstorm.desktop", "phpstorm.desktop"};
constexpr std::string_view kRubyMineIds[] = {"jetbrains-rubymine.desktop", "rubymine.desktop"};

// VS Code's command-line launcher beside its main program; the other editors' main programs
// take the position themselves.
constexpr std::string_view kCodeProgram = "bin/code";

// In variant order.
const std::array<EditorEntry, 14> kEditors = {{
    {"VSCode", "com.microsoft.VSCode", kVSCodeIds, std::nullopt, kCodeProgram, true},
    {"PyCharm", "com.jetbrains.PyCharm", kPyCharmIds, "pycharm", std::nullopt, true},
    {"PyCharm Community Edition", "com.jetbrains.pycharm.ce", kPyCharmCEIds, "pycharm",
     std::nullopt, true},
    {"IntelliJ", "com.jetbrains.intellij", kIntelliJIds, "idea", std::nullopt, true},
    {"IntelliJ Community Edition", "com.jetbrains.intellij.ce", kIntelliJCEIds, "idea",
     std::nullopt, true},
    {"CLion", "com.jetbrains.CLion", kCLionIds, "clion", std::nullopt, true},
    {"CLion Community Edition", "com.jetbrains.clion.ce", kCLionCEIds, "clion", std::nullopt, true},
    {"Sublime 4", "com.sublimetext.4", kSublime4Ids, std::nullopt, std::nullopt, true},
    {"Sublime 3", "com.sublimetext.3", kSublime3Ids, std::nullopt, std::nullopt, true},
    {"Sublime 2", "com.sublimetext.2", kSublime2Ids, std::nullopt, std::nullopt, true},
    {"Atom", "com.github.atom", kAtomIds, std::nullopt, std::nullopt, true},
    {"WebStorm", "com.jetbrains.WebStorm", kWebStormIds, "webstorm", std::nullopt, false},
    {"PhpStorm", "com.jetbrains.PhpStorm", kPhpStormIds, "phpstorm", std::nullopt, false},
    {"RubyMine", "com.jetbrains.RubyMine", kRubyMineIds, "rubymine", std::nullopt, false},
}};

// The enum value is the row index, so the table and the enum must keep the same order: PyCharmCE
// has value 2 and reads the third row.
const EditorEntry& entry(Editor editor) { return kEditors[static_cast<size_t>(editor)]; }

// "path", "path:line" or "path:line:column".
std::string target_text(std::optional<LineAndColumn> position, std::string_view path) {
  std::string target(path);
  if (position) {
    target += fmt::format(":{}", position->line);
    if (position->column) {
      target += fmt::format(":{}", *position->column);
    }
  }
  return target;
}

}  // namespace

std::string_view editor_display_name(Editor editor) { return entry(editor).display_name; }

std::span<const std::string_view> editor_desktop_ids(Editor editor) {
  return entry(editor).desktop_ids;
}

std::optional<Editor> editor_from_identifier(std::string_view identifier) {
  for (size_t i = 0; i < kEditors.size(); ++i) {
    const EditorEntry& editor = kEditors[i];
    const bool named = editor.bundle_identifier == identifier ||
                       std::find(editor.desktop_ids.begin(), editor.desktop_ids.end(),
                                 identifier) != editor.desktop_ids.end();
    // A row that matches but is not recognised lets the search run on. No later row repeats its
    // identifiers, so "webstorm.desktop" ends with no editor.
    if (named && editor.recognised_as_default) {
      return static_cast<Editor>(i);
    }
  }
  return std::nullopt;
}

// The name is quoted without escaping, which holds while the names in kEditorNames contain no
// quotes, backslashes or control characters.
std::string editor_to_json(Editor editor) { return fmt::format("\"{}\"", editor); }

base::Result<Editor> read_editor(const base::strict_json::Value& value) {
  // Matches against the serialised names, not the display names: "PyCharmCE" is read, "PyCharm
  // Community Edition" is not.
  return base::strict_json::read_enum(value, kEditorNames);
}

EditorCommand jetbrains_command(std::string_view launcher, std::optional<LineAndColumn> position,
                                std::string_view path) {
  // The launcher script beside the program of the desktop entry.
  EditorCommand command{Executable{std::filesystem::path(fmt::format("{}.sh", launcher))}, {}};
  if (position) {
    // This assignment replaces the whole list, so it has to come before the path is appended.
    command.arguments = {"--line", fmt::format("{}", position->line)};
  }
  command.arguments.emplace_back(path);
  return command;
}

EditorCommand editor_command(Editor editor, std::optional<LineAndColumn> position,
                             std::string_view path) {
  const EditorEntry& row = entry(editor);
  if (row.jetbrains_launcher) {
    return jetbrains_command(*row.jetbrains_launcher, position, path);
  }
  EditorCommand command;
  // Without a relative program the field stays empty, which executable_command takes as a request
  // for the main executable.
  if (row.relative_program) {
    command.executable.relative = std::filesystem::path(*row.relative_program);
  }
  // With -g, VS Code's launcher reads a trailing line and column as a position rather than as part
  // of the file name. It is passed without a position too, where the target is just the path.
  if (editor == Editor::VSCode) {
    command.arguments.emplace_back("-g");
  }
  command.arguments.push_back(target_text(position, path));
  return command;
}

std::optional<std::filesystem::path> executable_command(const Executable& executable,
                                                        const ApplicationInfo& application) {
  if (executable.relative) {
    std::filesystem::path joined = application.directory / *executable.relative;
    // The error_code overload keeps exists from throwing; a path that cannot be examined counts as
    // absent and leads to the main executable.
    std::error_code error;
    if (std::filesystem::exists(joined, error)) {
      return joined;
    }
  }
  return application.main_executable;
}

}  // namespace vorn::file_links
