/*
 * Picks a zsh, bash or fish, builds the command line that makes it announce itself, and starts it.
 * start_session_shell runs the steps in order: account, choice of path, launch, start; the first
 * one that fails ends the run with an error. The announcement is wrapped in layers: JSON, then
 * hex, then a printf command, then a single-quoted word in the line given to bash -c. Bash and
 * fish print it from that line, while zsh has it typed in as initial input.
 */
#include "app/terminal/tty/shell_starter.h"

#include "app/config/assets/assets.h"
#include "base/hex.h"
#include "base/path.h"

namespace vorn::terminal::tty {
namespace {

// The search resumes after the inserted text, so a `to` that contains `from`, as with quotes here,
// is not replaced again without end. `from` must not be empty.
std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Inside a single-quoted shell word, a quote is written as '\''.
std::string quote_quotes(std::string_view text) {
  return replace_all(std::string(text), "'", "'\\''");
}

std::string start_line(Shell shell, std::string_view path) {
  // The path reaches a shell command line; escaped so that it stays one word, whatever it
  // holds.
  const std::string escaped = base::escape(path);
  switch (shell) {
    case Shell::Zsh:
      return "exec -a -zsh " + escaped + " -g --no-rcs";
    case Shell::Bash:
      // Process substitution, <(...), is bash syntax, so the outer shell has to be bash. Argument
      // zero has no leading dash here, unlike the other two: a login bash ignores --rcfile.
      return "exec -a bash " + escaped +
             " --rcfile <(echo 'set -o vi; set +o vi; HISTCONTROL=ignorespace; " +
             quote_quotes(init_shell_printf(Shell::Bash)) + "')";
    case Shell::Fish:
      return "exec -a -fish " + escaped + " --init-command '" +
             quote_quotes(init_shell_printf(Shell::Fish)) + "'";
  }
  return {};
}

}  // namespace

std::string init_shell_hook_text(Shell shell) {
  return "{\"hook\": \"InitShell\", \"value\": {\"shell\": \"" + std::string(shell_name(shell)) +
         "\"}}";
}

std::string init_shell_printf(Shell shell) {
  // Hex keeps quotes and the end byte out of the payload. A printf \x escape takes at most two
  // digits, so the payload's first digits are not read as part of \x64.
  return "printf '\\x1b\\x50\\x24\\x64" + base::hex_encode(init_shell_hook_text(shell)) + "\\x9c'";
}

std::optional<ShellStarter> ShellStarter::from_path(std::string_view path) {
  const size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto shell = from_name(name);
  if (!shell) {
    return std::nullopt;
  }
  // Only the command line holds the escaped path; shell_path keeps the raw one.
  return ShellStarter{std::string(path), "/bin/bash", {"-c", start_line(*shell, path)}, *shell};
}

base::Result<ShellChoice> shell_starter(std::string_view login_shell,
                                        const std::optional<std::string>& override_path,
                                        std::string_view fallback_path) {
  // An unsupported override is an error even when the login shell would do; it never reaches the
  // fallback.
  if (override_path) {
    auto starter = ShellStarter::from_path(*override_path);
    if (!starter) {
      return base::make_error(fmt::format("Unable to resolve shell path: {}", *override_path));
    }
    return ShellChoice{std::move(*starter), std::string(login_shell), false};
  }
  if (auto starter = ShellStarter::from_path(login_shell)) {
    return ShellChoice{std::move(*starter), std::string(login_shell), false};
  }
  auto fallback = ShellStarter::from_path(fallback_path);
  if (!fallback) {
    return base::make_error(fmt::format("Unable to resolve shell path: {}", fallback_path));
  }
  return ShellChoice{std::move(*fallback), std::string(login_shell), true};
}

base::Result<ShellLaunch> shell_launch(const ShellStarter& starter,
                                       const SessionShellOptions& options) {
  ShellLaunch launch;
  launch.shell_path = starter.shell_path;
  launch.program = starter.program;
  launch.args = starter.args;
  launch.working_directory = options.working_directory;
  launch.size = options.size;
  launch.ssh_wrapper = options.ssh_wrapper;
  launch.debug_mode = options.debug_mode;
  // Zsh's start line prints no hook, so without this input it would not announce itself; a missing
  // asset therefore fails the launch.
  if (starter.shell == Shell::Zsh) {
    auto pre_bootstrap = Assets::get("bootstrap/zsh_pre_bootstrap.sh");
    if (!pre_bootstrap) {
      return base::make_error("Failed to retrieve zsh_pre_bootstrap.sh from assets");
    }
    launch.initial_input = std::string(*pre_bootstrap);
  }
  return launch;
}

base::Result<SessionShell> start_session_shell(const SessionShellOptions& options,
                                               const UserAccountProvider& accounts) {
  auto account = accounts.current_user();
  if (!account) {
    return tl::unexpected(account.error());
  }
  // The shell gets the home every other part of the program reads (HOME, else the account's), so
  // it reads the rc files and writes the history file that Vorn itself looks at.
  account->home = base::HOME_DIR().value_or(account->home);
  auto choice = shell_starter(account->shell, options.shell_override, fallback_shell_path());
  if (!choice) {
    return tl::unexpected(choice.error());
  }
  auto launch = shell_launch(choice->starter, options);
  if (!launch) {
    return tl::unexpected(launch.error());
  }
  auto started = start_shell(*launch, *account);
  if (!started) {
    return tl::unexpected(started.error());
  }
  return SessionShell{std::move(*started), choice->starter.shell, std::move(choice->login_shell),
                      choice->fell_back};
}

}  // namespace vorn::terminal::tty
