#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Builtins and keywords of bash and zsh that take words worth completing.
namespace vorn::completion::signatures {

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
