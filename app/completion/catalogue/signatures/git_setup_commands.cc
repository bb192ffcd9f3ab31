/*
 * Describes the git commands that create repositories, configure git and show help or diagnostics,
 * as records for completion. Most records are written inline in git_setup_commands, while config
 * and help have builders of their own. The config record is the one with computed content:
 * git_config_key turns the documented key list from git_config_keys.h into literal suggestions and
 * sets them beside a generator. Nothing is cached here, so each call of git_setup_commands walks
 * that key list again and builds the whole vector anew.
 */
#include "app/completion/catalogue/generators/git_config_keys.h"
#include "app/completion/catalogue/signatures/git_parts.h"

// From git 2.39's own help and man pages.
namespace vorn::completion::signatures {
namespace {

// Builds the first positional argument of git config. Its suggestions have two origins: a
// generator named by string, and one literal for each documented key, with deprecated keys marked
// as such. The literals follow the order of config_key_values(), and a key that occurs twice there
// is added twice, as nothing here removes duplicates.
Argument git_config_key() {
  // Not const, unlike the shared arguments in other builders, because the loop below appends to
  // its value_sources. The generator is put in first and so stays ahead of the literals.
  Argument key = arg("name", {generated("settings_generator")});
  // Begins with a space, which has to be part of the suffix: without it, stripping would leave a
  // key with a trailing blank.
  constexpr std::string_view kDeprecated = " (deprecated)";
  // Taken by value on purpose of the loop body: remove_suffix then shortens only this local view
  // and leaves the entry in the list as it was.
  for (std::string_view documented : config_key_values()) {
    // Matches only at the very end of an entry and is case-sensitive, so a key that merely
    // contains the word deprecated is kept whole.
    if (documented.ends_with(kDeprecated)) {
      // The suffix is 13 characters long, so the 16 characters of "a.b (deprecated)" shrink to the
      // 3 of "a.b". The ends_with test must come first, because remove_suffix is undefined when
      // asked to drop more characters than the view holds.
      documented.remove_suffix(kDeprecated.size());
      // The marker moves from the key to the description, so the suggested text is a key that git
      // accepts while the reader still sees its status.
      key.value_sources.push_back(literal(documented, "Deprecated"));
    } else {
      key.value_sources.push_back(literal(documented));
    }
  }
  return key;
}

// Actions such as --get, --unset and --rename-section are flags and not options with a value,
// because their operands are the positional words that follow. In "git config --get user.name" the
// flag takes nothing and user.name is completed by the first argument. Giving --get an argument of
// its own would use up that word and leave the key suggestions for the next one.
Signature git_config() {
  // Both arguments are optional since the count depends on the action: --list needs none, reading
  // a variable needs a name, and setting one needs a name and a value. The name must stay first to
  // match git's order.
  return record(
      "config", "Get and set repository or global options",
      {flag({"--global"}, "Use the user's configuration file"),
       flag({"--system"}, "Use the system configuration file"),
       flag({"--local"}, "Use the repository's configuration file"),
       option({"-f", "--file"}, "Use this configuration file", arg("file", {files()})),
       flag({"-l", "--list"}, "List every variable"),
       flag({"--get"}, "Print a variable's value"),
       flag({"--get-all"}, "Print every value of a variable"),
       flag({"--unset"}, "Remove a variable"),
       flag({"--add"}, "Add a value without replacing others"),
       flag({"-e", "--edit"}, "Open the configuration file in the editor"),
       flag({"--show-origin"}, "Show where each value is set"),
       flag({"--worktree"}, "Use per-worktree config file"),
       option({"--blob"}, "Read config from given blob object", arg("blob-id")),
       flag({"--get-regexp"}, "Get values for regexp: name-regex [value-pattern]"),
       flag({"--get-urlmatch"}, "Get value specific for the URL: section[.var] URL"),
       flag({"--replace-all"}, "Replace all matching variables: name value [value-pattern]"),
       flag({"--unset-all"}, "Remove all matches: name [value-pattern]"),
       flag({"--rename-section"}, "Rename section: old-name new-name"),
       flag({"--remove-section"}, "Remove a section: name"),
       flag({"--fixed-value"}, "Use string equality when comparing values to 'value-pattern'"),
       flag({"--get-color"}, "Find the color configured: slot"),
       flag({"--get-colorbool"}, "Find the color setting: slot [stdout-is-tty]"),
       option({"-t", "--type"}, "Value is given this type", arg("type")),
       flag({"--bool"}, "Value is \"true\" or \"false\""),
       flag({"--int"}, "Value is decimal number"),
       flag({"--bool-or-int"}, "Value is --bool or --int"),
       flag({"--bool-or-str"}, "Value is --bool or string"),
       flag({"--path"}, "Value is a path (file or directory name)"),
       flag({"--expiry-date"}, "Value is an expiry date"),
       flag({"-z", "--null"}, "Terminate values with NUL byte"),
       flag({"--name-only"}, "Show variable names only"),
       flag({"--includes"}, "Respect include directives on lookup"),
       flag({"--show-scope"}, "Show scope of config (worktree, local, global, system, command)"),
       option({"--default"}, "With --get, use default value when missing entry", arg("value"))},
      {optional(git_config_key()), optional(arg("value"))});
}

// Each switch here is a flag, including -c/--config, which in clone is an option that takes a key.
// The one argument is optional because "git help" alone is valid.
Signature git_help() {
  return record(
      "help", "Show help about git",
      {flag({"-a", "--all"}, "List every command"), flag({"-g", "--guides"}, "List the guides"),
       flag({"--external-commands"}, "Show external commands in --all"),
       flag({"--aliases"}, "Show aliases in --all"), flag({"-m", "--man"}, "Show man page"),
       flag({"-w", "--web"}, "Show manual in web browser"),
       flag({"-i", "--info"}, "Show info page"),
       flag({"-v", "--verbose"}, "Print command description"),
       flag({"--user-interfaces"},
            "Print list of user-facing repository, command and file interfaces"),
       flag({"--developer-interfaces"},
            "Print list of file formats, protocols and other developer interfaces"),
       flag({"-c", "--config"}, "Print all configuration variable names")},
      {optional(arg("command", {generated("aliases")}))});
}

}  // namespace

// Records without a builder are written in place, and an option means what its own record says.
// For example, -o names the remote in clone but the output directory in bugreport and diagnose,
// and --shared is a plain flag in clone but takes an optional value in init. Check each use before
// moving such an option into a shared helper.
std::vector<Signature> git_setup_commands() {
  // An optional(...) around an option's argument marks a value that may be left out, so init
  // accepts --shared alone as well as --shared=group. Without the wrapper the value is required,
  // as with --template.
  return {
      record("init", "Create an empty repository",
             {flag({"--bare"}, "Make a bare repository"),
              option({"-b", "--initial-branch"}, "Name the first branch", arg("name")), git_quiet(),
              option({"--template"}, "Directory from which templates will be used",
                     arg("template-directory", {folders()})),
              option({"--shared"},
                     "Specify that the git repository is to be shared amongst several users",
                     optional(arg("permissions"))),
              option({"--separate-git-dir"}, "Separate git dir from working tree",
                     arg("gitdir", {folders()})),
              option({"--object-format"}, "Specify the hash algorithm to use", arg("hash"))},
             {optional(arg("directory", {folders()}))}),
      record(
          "clone", "Copy a repository into a new folder",
          {option({"-b", "--branch"}, "Check out this branch", arg("name")),
           option({"--depth"}, "Limit the history to this many commits", arg("depth")),
           flag({"--recurse-submodules"}, "Clone the submodules too"),
           flag({"--bare"}, "Make a bare repository"),
           flag({"--mirror"}, "Make a mirror repository"),
           option({"-o", "--origin"}, "Name the remote like this", arg("name")),
           git_quiet(),
           flag({"-v", "--verbose"}, "Be more verbose"),
           flag({"--progress"}, "Force progress reporting"),
           flag({"--reject-shallow"}, "Don't clone shallow repository"),
           flag({"-n", "--no-checkout"}, "Don't create a checkout"),
           flag({"-l", "--local"}, "To clone from a local repository"),
           flag({"--no-hardlinks"}, "Don't use local hardlinks, always copy"),
           flag({"-s", "--shared"}, "Setup as shared repository"),
           option({"--recursive"}, "Alias of --recurse-submodules", optional(arg("pathspec"))),
           option({"-j", "--jobs"}, "Number of submodules cloned in parallel", arg("n")),
           option({"--template"}, "Directory from which templates will be used",
                  arg("template-directory", {folders()})),
           option({"--reference"}, "Reference repository", arg("repo")),
           option({"--reference-if-able"}, "Reference repository", arg("repo")),
           flag({"--dissociate"}, "Use --reference only while cloning"),
           option({"-u", "--upload-pack"}, "Path to git-upload-pack on the remote", arg("path")),
           option({"--shallow-since"}, "Create a shallow clone since a specific time", arg("time")),
           option({"--shallow-exclude"}, "Deepen history of shallow clone, excluding rev",
                  arg("revision")),
           flag({"--single-branch"}, "Clone only one branch, HEAD or --branch"),
           flag({"--no-tags"}, "Don't clone any tags, and make later fetches not to follow them"),
           flag({"--shallow-submodules"}, "Any cloned submodules will be shallow"),
           option({"--separate-git-dir"}, "Separate git dir from working tree",
                  arg("gitdir", {folders()})),
           option({"-c", "--config"}, "Set config inside the new repository", arg("key")),
           option({"--server-option"}, "Option to transmit", arg("server-specific")),
           flag({"-4", "--ipv4"}, "Use IPv4 addresses only"),
           flag({"-6", "--ipv6"}, "Use IPv6 addresses only"),
           option({"--filter"}, "Object filtering", arg("args")),
           flag({"--also-filter-submodules"}, "Apply partial clone filters to submodules"),
           flag({"--remote-submodules"},
                "Any cloned submodules will use their remote-tracking branch"),
           flag({"--sparse"}, "Initialize sparse-checkout file to include only files at root"),
           option({"--bundle-uri"},
                  "A URI for downloading bundles before fetching from origin remote", arg("uri"))},
          {arg("repository"), optional(arg("directory", {folders()}))}),
      git_config(),
      git_help(),
      record("version", "Display version information about Git",
             {flag({"--build-options"}, "Also print build options")}),
      record("bugreport", "Collect information for user to file a bug report",
             {option({"--diagnose"}, "Create an additional zip archive of detailed diagnostics",
                     optional(arg("mode"))),
              option({"-o", "--output-directory"},
                     "Specify a destination for the bugreport file(s)", arg("path")),
              option({"-s", "--suffix"}, "Specify a strftime format suffix for the filename(s)",
                     arg("format"))}),
      record("diagnose", "Generate a zip archive of diagnostic information",
             {option({"-o", "--output-directory"},
                     "Specify a destination for the diagnostics archive", arg("path")),
              option({"-s", "--suffix"}, "Specify a strftime format suffix for the filename",
                     arg("format")),
              option({"--mode"}, "Specify the content of the diagnostic archive", arg("value"))}),
  };
}

}  // namespace vorn::completion::signatures
