#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Builtins of bash and zsh that take a command, a file, a folder or names, as the shells
// document them.
namespace vorn::completion::signatures {
namespace {

Opt p_option() { return flag({"-p"}, "List the exported variables"); }

}  // namespace

Signature export_() {
  return record("export", "Set the export attribute of shell variables",
                {flag({"-f"}, "Refer to shell functions"),
                 flag({"-n"}, "Remove the export attribute"), p_option()},
                {optional_variadic(arg("name=value"))});
}

Signature exec() {
  return record("exec", "Replace the shell with a command",
                {flag({"-c"}, "Run the command with an empty environment"),
                 flag({"-l"}, "Pass a dash as the command's argument zero"),
                 option({"-a"}, "Pass this name as argument zero", arg("name"))},
                {arg("command"), optional_variadic(arg("args"))});
}

Signature source() {
  return record("source", "Run the commands of a file in the current shell", {},
                {arg("file", {files()}), optional_variadic(arg("args"))});
}

Signature command() {
  return record("command", "Run a command, bypassing shell functions",
                {p_option(), flag({"-v"}, "Print the word that names the command"),
                 flag({"-V"}, "Describe the command")},
                {arg("command"), optional_variadic(arg("args"))});
}

Signature noglob() {
  return record("noglob", "Run a command without filename generation on its arguments", {},
                {arg("command"), optional_variadic(arg("args"))});
}

Signature nocorrect() {
  return record("nocorrect", "Run a command without spelling correction", {},
                {arg("command"), optional_variadic(arg("args"))});
}

Signature where() {
  return record("where", "List every alias, function, builtin and path a word names",
                {flag({"-w"}, "Print the kind of each word"), p_option(),
                 flag({"-a"}, "Print every match"), flag({"-s"}, "Show where symbolic links lead"),
                 flag({"-S"}, "Show each step of symbolic links")},
                {variadic(arg("name"))});
}

Signature pushd() {
  return record("pushd", "Push a folder onto the folder stack",
                {flag({"-n"}, "Only change the stack, not the folder (bash)"),
                 flag({"-q"}, "Do not print the stack (zsh)"),
                 flag({"-s"}, "Do not follow a named folder's alias (zsh)"),
                 flag({"-L"}, "Keep symbolic links in the path (zsh)"),
                 flag({"-P"}, "Resolve symbolic links in the path (zsh)")},
                {optional(arg("dir", {folders()}))});
}

// zsh's `repeat N command`.
Signature repeat() {
  return record("repeat", "Run a command a number of times", {},
                {arg("count"), arg("command"), optional_variadic(arg("args"))});
}

Signature whence() {
  return record(
      "whence", "Describe how a command name is interpreted",
      {flag({"-v"}, "Describe each name in words"), flag({"-c"}, "Print like csh's which"),
       flag({"-w"}, "Print the kind of each name"), flag({"-f"}, "Print the contents of functions"),
       flag({"-p"}, "Search the path only"), flag({"-a"}, "Print every match"),
       flag({"-m"}, "Take the names as patterns"), flag({"-s"}, "Print where symbolic links lead"),
       flag({"-S"}, "Print each step of symbolic links"),
       option({"-x"}, "Expand tabs in function contents", arg("num"))},
      {variadic(arg("name"))});
}

}  // namespace vorn::completion::signatures
