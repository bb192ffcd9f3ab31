/*
 * Describes shell builtins as data for command-line completion. A function here returns one
 * Signature by value, built by a single record call that takes the name, a summary, the options
 * and then the operands. Nothing is stored between calls, so they can be made in any order.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// The builtins that take a command, a file or names: export, exec, source, command, noglob,
// nocorrect and where, as bash and zsh document them.
namespace vorn::completion::signatures {
namespace {

Opt p_option() { return flag({"-p"}, "List the exported variables"); }

}  // namespace

// The trailing underscore is needed because export is a C++ keyword; the name a user types is the
// string handed to record.
Signature export_() {
  return record("export", "Set the export attribute of shell variables",
                {flag({"-f"}, "Refer to shell functions"),
                 flag({"-n"}, "Remove the export attribute"), p_option()},
                {optional(arg("name=value..."))});
}

Signature exec() {
  return record("exec", "Replace the shell with a command",
                {flag({"-c"}, "Run the command with an empty environment"),
                 flag({"-l"}, "Pass a dash as the command's argument zero"),
                 option({"-a"}, "Pass this name as argument zero", arg("name"))},
                {arg("command"), optional(arg("args..."))});
}

// The empty braces hold the place of the options, so that the operand list stays in fourth
// position. The file comes first and is required; the words after it become the positional
// parameters of the commands it holds.
Signature source() {
  return record("source", "Run the commands of a file in the current shell", {},
                {arg("file", {files()}), optional(arg("args..."))});
}

Signature command() {
  return record("command", "Run a command, bypassing shell functions",
                {p_option(), flag({"-v"}, "Print the word that names the command"),
                 flag({"-V"}, "Describe the command")},
                {arg("command"), optional(arg("args..."))});
}

Signature noglob() {
  return record("noglob", "Run a command without filename generation on its arguments", {},
                {arg("command"), optional(arg("args..."))});
}

Signature nocorrect() {
  return record("nocorrect", "Run a command without spelling correction", {},
                {arg("command"), optional(arg("args..."))});
}

Signature where() {
  return record("where", "List every alias, function, builtin and path a word names",
                {flag({"-w"}, "Print the kind of each word"), p_option(),
                 flag({"-a"}, "Print every match"), flag({"-s"}, "Show where symbolic links lead"),
                 flag({"-S"}, "Show each step of symbolic links")},
                {arg("name...")});
}

}  // namespace vorn::completion::signatures
