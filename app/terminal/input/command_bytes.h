#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/terminal/model/session/shell.h"

namespace vorn::terminal::input {

// Makes the shell's line editor drop what it holds; the integration binds it.
inline constexpr std::string_view kLineReset = "\x10";
inline constexpr std::string_view kPasteStart = "\x1b[200~";
inline constexpr std::string_view kPasteEnd = "\x1b[201~";
inline constexpr std::string_view kEndOfFile = "\x04";

// Dotted version numbers compared part by part ("5.10" is after "5.9"). Text after the digits
// of a part ("16(1)-release") ends the number; nothing when the text starts with no number.
std::optional<bool> version_at_least(std::string_view version, const std::vector<int>& wanted);

// Whether the shell's line editor reads bracketed-paste markers as markers: zsh from 5.1, bash
// from 4.4, fish always. A version that is missing or unreadable gets the plain form.
bool takes_bracketed_paste(tty::Shell shell, const std::optional<std::string>& version);

// "\n", or for fish " " DEL "\n", which keeps fish from taking the line as an autosuggestion.
std::string_view line_terminator(tty::Shell shell);

// What of `command` reaches the shell: the command without its ESC bytes, which could end a
// paste early or start a sequence of their own.
std::string sent_command_text(std::string_view command);

// The writes that run `command`, in order: the line reset, the command without its ESC bytes
// (between paste markers where the shell takes them and the command is not empty), and the
// terminator.
std::vector<std::string> command_writes(std::string_view command, tty::Shell shell,
                                        const std::optional<std::string>& version);

}  // namespace vorn::terminal::input
