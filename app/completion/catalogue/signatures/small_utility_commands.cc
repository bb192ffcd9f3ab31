#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Opt help() { return flag({"--help"}, "Show the help text and exit"); }
Opt version() { return flag({"--version"}, "Show the version and exit"); }
Argument some_files() { return optional_variadic(arg("file", {files()})); }
Argument paths() { return variadic(arg("name", {files(), folders()})); }

}  // namespace

Signature echo() {
  return record("echo", "Print its arguments",
                {flag({"-n"}, "Print no final line feed"), flag({"-e"}, "Read backslash escapes"),
                 flag({"-E"}, "Print backslashes as they are")},
                {optional_variadic(arg("string"))});
}

Signature rmdir() {
  return record(
      "rmdir", "Remove empty folders",
      {flag({"--ignore-fail-on-non-empty"}, "Say nothing about folders that are not empty"),
       flag({"-p", "--parents"}, "Remove the parent folders too"),
       flag({"-v", "--verbose"}, "Report each folder removed"), help(), version()},
      {variadic(arg("directory", {folders()}))});
}

Signature basename() {
  return record("basename", "Strip the folders from a path",
                {flag({"-a", "--multiple"}, "Take several names"),
                 option({"-s", "--suffix"}, "Remove this suffix too", arg("suffix")),
                 flag({"-z", "--zero"}, "End each line with a NUL byte"), help(), version()},
                {paths()});
}

Signature dirname() {
  return record("dirname", "Strip the last part of a path",
                {flag({"-z", "--zero"}, "End each line with a NUL byte"), help(), version()},
                {paths()});
}

Signature readlink() {
  return record(
      "readlink", "Print where a symbolic link points",
      {flag({"-f", "--canonicalize"}, "Follow every link; all but the last part must exist"),
       flag({"-e", "--canonicalize-existing"}, "Follow every link; every part must exist"),
       flag({"-m", "--canonicalize-missing"}, "Follow every link; no part need exist"),
       flag({"-n", "--no-newline"}, "Print no final line feed"),
       flag({"-q", "--quiet"}, "Print fewer errors"),
       flag({"-s", "--silent"}, "Print fewer errors"), flag({"-v", "--verbose"}, "Report errors"),
       flag({"-z", "--zero"}, "End each line with a NUL byte"), help(), version()},
      {paths()});
}

Signature stat() {
  return record("stat", "Show the status of files",
                {flag({"-L", "--dereference"}, "Follow links"),
                 flag({"-f", "--file-system"}, "Show the file system's status instead"),
                 option({"--cached"}, "How to use cached attributes",
                        one_of("mode", {"always", "never", "default"})),
                 option({"-c", "--format"}, "Print in this format", arg("format")),
                 option({"--printf"}, "Print in this format, with escapes", arg("format")),
                 flag({"-t", "--terse"}, "Print tersely"), help(), version()},
                {paths()});
}

Signature uname() {
  return record(
      "uname", "Print system information",
      {flag({"-a", "--all"}, "Print everything"),
       flag({"-s", "--kernel-name"}, "Print the kernel name"),
       flag({"-n", "--nodename"}, "Print the host name"),
       flag({"-r", "--kernel-release"}, "Print the kernel release"),
       flag({"-v", "--kernel-version"}, "Print the kernel version"),
       flag({"-m", "--machine"}, "Print the machine hardware name"),
       flag({"-p", "--processor"}, "Print the processor type"),
       flag({"-i", "--hardware-platform"}, "Print the hardware platform"),
       flag({"-o", "--operating-system"}, "Print the operating system"), help(), version()});
}

Signature id() {
  return record(
      "id", "Print user and group ids",
      {flag({"-a"}, "Ignored"), flag({"-Z", "--context"}, "Print only the security context"),
       flag({"-g", "--group"}, "Print only the effective group id"),
       flag({"-G", "--groups"}, "Print every group id"),
       flag({"-n", "--name"}, "Print names instead of numbers"),
       flag({"-r", "--real"}, "Print the real id instead of the effective one"),
       flag({"-u", "--user"}, "Print only the effective user id"),
       flag({"-z", "--zero"}, "Separate entries with NUL bytes"), help(), version()},
      {optional(arg("user"))});
}

Signature date() {
  return record(
      "date", "Print or set the system date and time",
      {option({"-d", "--date"}, "Show this time instead of now", arg("string")),
       flag({"--debug"}, "Explain how the date was read"),
       option({"-f", "--file"}, "Show each time listed in a file", arg("datefile", {files()})),
       option({"-I", "--iso-8601"}, "Print in ISO 8601 format",
              optional(one_of("fmt", {"date", "hours", "minutes", "seconds", "ns"}))),
       flag({"--resolution"}, "Print the clock's resolution"),
       flag({"-R", "--rfc-email"}, "Print in RFC 5322 format"),
       option({"--rfc-3339"}, "Print in RFC 3339 format", one_of("fmt", {"date", "seconds", "ns"})),
       option({"-r", "--reference"}, "Show the modification time of a file",
              arg("file", {files()})),
       option({"-s", "--set"}, "Set the time", arg("string")),
       flag({"-u", "--utc", "--universal"}, "Use UTC"), help(), version()},
      {optional(arg("+format"))});
}

Signature nl() {
  return record(
      "nl", "Number the lines of files",
      {option({"-b", "--body-numbering"}, "Number body lines in this style", arg("style")),
       option({"-d", "--section-delimiter"}, "Sections are delimited by these characters",
              arg("cc")),
       option({"-f", "--footer-numbering"}, "Number footer lines in this style", arg("style")),
       option({"-h", "--header-numbering"}, "Number header lines in this style", arg("style")),
       option({"-i", "--line-increment"}, "Step between line numbers", arg("number")),
       option({"-l", "--join-blank-lines"}, "Count this many empty lines as one", arg("number")),
       option({"-n", "--number-format"}, "Place numbers like this",
              one_of("format", {"ln", "rn", "rz"})),
       flag({"-p", "--no-renumber"}, "Do not restart numbers at sections"),
       option({"-s", "--number-separator"}, "Put this after each number", arg("string")),
       option({"-v", "--starting-line-number"}, "First line number", arg("number")),
       option({"-w", "--number-width"}, "Width of the numbers", arg("number")), help(), version()},
      {some_files()});
}

Signature tac() {
  return record(
      "tac", "Print files with their lines in reverse order",
      {flag({"-b", "--before"}, "Put the separator before each line"),
       flag({"-r", "--regex"}, "Read the separator as a regular expression"),
       option({"-s", "--separator"}, "Use this separator instead of line feeds", arg("string")),
       help(), version()},
      {some_files()});
}

Signature base_64() {
  return record(
      "base64", "Encode or decode base64 data",
      {flag({"-d", "--decode"}, "Decode"),
       flag({"-i", "--ignore-garbage"}, "When decoding, skip characters outside the alphabet"),
       option({"-w", "--wrap"}, "Wrap encoded lines after this many characters", arg("cols")),
       help(), version()},
      {optional(arg("file", {files()}))});
}

Signature truncate() {
  return record(
      "truncate", "Shrink or extend files to a given size",
      {flag({"-c", "--no-create"}, "Create no files"),
       flag({"-o", "--io-blocks"}, "Read the size as a number of I/O blocks"),
       option({"-r", "--reference"}, "Use the size of this file", arg("rfile", {files()})),
       option({"-s", "--size"}, "Set or change the size", arg("size")), help(), version()},
      {variadic(arg("file", {files()}))});
}

Signature shred() {
  return record(
      "shred", "Overwrite a file to hide what it held",
      {flag({"-f", "--force"}, "Change permissions to allow writing"),
       option({"-n", "--iterations"}, "Overwrite this many times", arg("n")),
       option({"--random-source"}, "Take random bytes from this file", arg("file", {files()})),
       option({"-s", "--size"}, "Shred this many bytes", arg("n")),
       flag({"-u"}, "Remove the file afterwards"),
       option({"--remove"}, "Remove the file afterwards, in this way",
              optional(one_of("how", {"unlink", "wipe", "wipesync"}))),
       flag({"-v", "--verbose"}, "Show progress"),
       flag({"-x", "--exact"}, "Do not round sizes up to full blocks"),
       flag({"-z", "--zero"}, "Overwrite with zeros at the end"), help(), version()},
      {variadic(arg("file", {files()}))});
}

}  // namespace vorn::completion::signatures
