#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Tools that build, release or run a project's programs and scripts.
namespace vorn::completion::signatures {

// As rushx 5's --help gives it.
Signature rushx() {
  return record("rushx", "Run scripts of a Rush project",
                {flag({"-h", "--help"}, "Show help"),
                 flag({"-q", "--quiet"}, "Do not print the start-up information"),
                 flag({"-d", "--debug"}, "Run in debug mode"),
                 flag({"--ignore-hooks"}, "Do not run the hooks")},
                {arg("script"), optional_variadic(arg("args"))});
}

// As dotslash 0.5's --help gives it, less its experimental commands after "--".
Signature dotslash() {
  return record("dotslash", "Run executables described by DotSlash files",
                {flag({"--help"}, "Show help"), flag({"--version"}, "Print the version")},
                {arg("dotslash file", {files()}), optional_variadic(arg("args"))});
}

// As create-completion-spec 2's --help gives it.
Signature create_completion_spec() {
  return record(
      "create-completion-spec", "Create a new completion spec",
      {flag({"--here"}, "Create it in the current folder"), flag({"-h", "--help"}, "Show help")},
      {arg("name")});
}

}  // namespace vorn::completion::signatures
