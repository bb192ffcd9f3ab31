/*
 * Builds the completion record of the psql client in a single expression: its options first, then
 * two optional positional arguments. It keeps no state, so each call returns a new and equal
 * record.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {

// The positional arguments are read in order, so "psql shop alice" names the database shop and the
// user alice, and a lone word is the database. The same two values can be given in any place with
// -d and -U.
Signature psql() {
  // Many short names differ only by case and mean unrelated things: -v sets a variable and -V
  // shows the version, -w never asks for a password and -W always does. Since -h is the host, help
  // has -? instead, with an optional topic, so it is complete without a value. The NUL separators
  // are flags of their own, -z and -0, because a command-line argument ends at its first NUL byte
  // and so can't carry one to -F or -R.
  return record(
      "psql", "Use a PostgreSQL database interactively",
      {option({"-c", "--command"}, "Run one command and exit", arg("command")),
       option({"-d", "--dbname"}, "Connect to this database", arg("dbname")),
       option({"-f", "--file"}, "Run the commands of a file and exit", arg("filename", {files()})),
       flag({"-l", "--list"}, "List the databases and exit"),
       option({"-v", "--set", "--variable"}, "Set a psql variable", arg("name=value")),
       flag({"-V", "--version"}, "Show the version and exit"),
       flag({"-X", "--no-psqlrc"}, "Skip the start-up file"),
       flag({"-1", "--single-transaction"}, "Run a script as one transaction"),
       option({"-?", "--help"}, "Show the help, or the backslash commands or variables",
              optional(one_of("topic", {"options", "commands", "variables"}))),
       flag({"-a", "--echo-all"}, "Echo all input of a script"),
       flag({"-b", "--echo-errors"}, "Echo commands that failed"),
       flag({"-e", "--echo-queries"}, "Echo the commands sent to the server"),
       flag({"-E", "--echo-hidden"}, "Echo the queries internal commands make"),
       option({"-L", "--log-file"}, "Log the session to a file", arg("filename", {files()})),
       flag({"-n", "--no-readline"}, "Turn off line editing"),
       option({"-o", "--output"}, "Send query results to a file or |pipe",
              arg("filename", {files()})),
       flag({"-q", "--quiet"}, "Print only query output"),
       flag({"-s", "--single-step"}, "Confirm each query"),
       flag({"-S", "--single-line"}, "A line end ends a command"),
       flag({"-A", "--no-align"}, "Unaligned table output"),
       flag({"--csv"}, "CSV table output"),
       option({"-F", "--field-separator"}, "Field separator of unaligned output", arg("string")),
       flag({"-H", "--html"}, "HTML table output"),
       option({"-P", "--pset"}, "Set a printing option", arg("var=arg")),
       option({"-R", "--record-separator"}, "Record separator of unaligned output", arg("string")),
       flag({"-t", "--tuples-only"}, "Print rows only"),
       option({"-T", "--table-attr"}, "Attributes of the HTML table tag", arg("text")),
       flag({"-x", "--expanded"}, "Expanded table output"),
       flag({"-z", "--field-separator-zero"}, "Separate unaligned fields with NUL bytes"),
       flag({"-0", "--record-separator-zero"}, "Separate unaligned records with NUL bytes"),
       option({"-h", "--host"}, "Server host or socket folder", arg("hostname")),
       option({"-p", "--port"}, "Server port", arg("port")),
       option({"-U", "--username"}, "Database user name", arg("username")),
       flag({"-w", "--no-password"}, "Never ask for a password"),
       flag({"-W", "--password"}, "Always ask for a password")},
      {optional(arg("dbname")), optional(arg("username"))});
}

}  // namespace vorn::completion::signatures
