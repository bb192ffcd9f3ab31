#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/error.h"
#include "base/strict_json.h"

namespace vorn::file_links {

// The external editors a file link can open in, at a line and column.
enum class Editor {
  VSCode,
  PyCharm,
  PyCharmCE,
  IntelliJ,
  IntelliJCE,
  CLion,
  CLionCE,
  Sublime4,
  Sublime3,
  Sublime2,
  Atom,
  WebStorm,
  PhpStorm,
  RubyMine,
};

// The serialised names, in variant order: what the "OpenFileEditor" default stores and logs.
inline constexpr std::array<base::EnumName<Editor>, 14> kEditorNames = {{
    {Editor::VSCode, "VSCode"},
    {Editor::PyCharm, "PyCharm"},
    {Editor::PyCharmCE, "PyCharmCE"},
    {Editor::IntelliJ, "IntelliJ"},
    {Editor::IntelliJCE, "IntelliJCE"},
    {Editor::CLion, "CLion"},
    {Editor::CLionCE, "CLionCE"},
    {Editor::Sublime4, "Sublime4"},
    {Editor::Sublime3, "Sublime3"},
    {Editor::Sublime2, "Sublime2"},
    {Editor::Atom, "Atom"},
    {Editor::WebStorm, "WebStorm"},
    {Editor::PhpStorm, "PhpStorm"},
    {Editor::RubyMine, "RubyMine"},
}};

// Numbers are passed on as they come, written in decimal.
struct LineAndColumn {
  uint64_t line = 0;
  std::optional<uint64_t> column;
};

// What to run of an installed application: a program relative to its directory, or (absent)
// its main executable.
struct Executable {
  std::optional<std::filesystem::path> relative;
};

// An installed application: the directory of its program and, when known, that program (the
// one its desktop entry runs).
struct ApplicationInfo {
  std::filesystem::path directory;
  std::optional<std::filesystem::path> main_executable;
};

struct EditorCommand {
  Executable executable;
  std::vector<std::string> arguments;
};

std::string_view editor_display_name(Editor editor);

// The editor an application identifier names: its bundle identifier or one of its desktop
// entry ids. Only the editors whose own open-at-line works when the desktop picks them by
// default answer; WebStorm, PhpStorm and RubyMine never do.
std::optional<Editor> editor_from_identifier(std::string_view identifier);

// The desktop entry ids under which the editor is installed, most common first.
std::span<const std::string_view> editor_desktop_ids(Editor editor);

// The JSON string of the serialised name.
std::string editor_to_json(Editor editor);
// The serialised name as a string, or as an object whose one key is the name and whose value
// is null.
base::Result<Editor> read_editor(const base::strict_json::Value& value);

// The launcher with "--line" and the line, then the path; the column is never passed.
EditorCommand jetbrains_command(std::string_view launcher, std::optional<LineAndColumn> position,
                                std::string_view path);

// The program and arguments that start the editor on `path` at the position.
EditorCommand editor_command(Editor editor, std::optional<LineAndColumn> position,
                             std::string_view path);

// The program to run: the relative program inside the application's directory when anything
// is there, otherwise its main executable; none when it has neither.
std::optional<std::filesystem::path> executable_command(const Executable& executable,
                                                        const ApplicationInfo& application);

}  // namespace vorn::file_links

template <>
struct fmt::formatter<vorn::file_links::Editor>
    : base::EnumNameFormatter<vorn::file_links::kEditorNames> {};
