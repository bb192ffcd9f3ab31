/*
 * Holds completion records for small system utilities, one function per command, each returning a
 * Signature built by a single record call. Operands come from shared builders where commands
 * agree: paths for names of files or folders, input_files for text filters, and
 * special_file_options for the two commands that make special files. Several functions, such as
 * stat, truncate and mkfifo, bear the names of POSIX library calls, and the namespace is what
 * keeps them apart. No state is kept, so the functions may be called in any order.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

// Operand of basename, dirname, readlink and stat. The pathchk record spells out the same
// expression for itself, so a change here does not reach it.
Argument paths() { return variadic(arg("name", {files(), folders()})); }

}  // namespace

// The strings are optional because echo without arguments is valid and prints an empty line. -e
// and -E are opposites, each with its own entry.
Signature echo() {
  return record("echo", "Print its arguments",
                {flag({"-n"}, "Print no final line feed"), flag({"-e"}, "Read backslash escapes"),
                 flag({"-E"}, "Print backslashes as they are")},
                {optional_variadic(arg("string"))});
}

// Only folders() is given as the source of operand values, since rmdir refuses anything else. With
// -p, "rmdir -p x/y" removes x/y and then x, which works only if x is empty by then.
Signature rmdir() {
  return record(
      "rmdir", "Remove empty folders",
      {flag({"--ignore-fail-on-non-empty"}, "Say nothing about folders that are not empty"),
       flag({"-p", "--parents"}, "Remove the parent folders too"),
       flag({"-v", "--verbose"}, "Report each folder removed"), help_flag(), version_flag()},
      {variadic(arg("directory", {folders()}))});
}

// A path may hold a line feed but not a NUL byte, so -z is what lets a reader split the output
// without doubt. The suffix is cut after the folders: "basename -s .cc src/a.cc" prints a.
Signature basename() {
  return record(
      "basename", "Strip the folders from a path",
      {flag({"-a", "--multiple"}, "Take several names"),
       option({"-s", "--suffix"}, "Remove this suffix too", arg("suffix")),
       flag({"-z", "--zero"}, "End each line with a NUL byte"), help_flag(), version_flag()},
      {paths()});
}

// Works on the text of the path, so the names need not exist even though files and folders are
// offered for them.
Signature dirname() {
  return record(
      "dirname", "Strip the last part of a path",
      {flag({"-z", "--zero"}, "End each line with a NUL byte"), help_flag(), version_flag()},
      {paths()});
}

// The first three flags differ in how much of the path must exist. For a/b/c with only c missing,
// -f and -m succeed and -e fails; with b missing too, only -m succeeds. The quiet and silent
// spellings are two entries with the same text.
Signature readlink() {
  return record(
      "readlink", "Print where a symbolic link points",
      {flag({"-f", "--canonicalize"}, "Follow every link; all but the last part must exist"),
       flag({"-e", "--canonicalize-existing"}, "Follow every link; every part must exist"),
       flag({"-m", "--canonicalize-missing"}, "Follow every link; no part need exist"),
       flag({"-n", "--no-newline"}, "Print no final line feed"),
       flag({"-q", "--quiet"}, "Print fewer errors"),
       flag({"-s", "--silent"}, "Print fewer errors"), flag({"-v", "--verbose"}, "Report errors"),
       flag({"-z", "--zero"}, "End each line with a NUL byte"), help_flag(), version_flag()},
      {paths()});
}

// Here -f means --file-system, and the short form of --format is -c. --format ends each result
// with a line feed, whereas --printf leaves that to escapes in the format itself, which is why the
// two are separate entries with the same value label.
Signature stat() {
  return record("stat", "Show the status of files",
                {flag({"-L", "--dereference"}, "Follow links"),
                 flag({"-f", "--file-system"}, "Show the file system's status instead"),
                 option({"--cached"}, "How to use cached attributes",
                        one_of("mode", {"always", "never", "default"})),
                 option({"-c", "--format"}, "Print in this format", arg("format")),
                 option({"--printf"}, "Print in this format, with escapes", arg("format")),
                 flag({"-t", "--terse"}, "Print tersely"), help_flag(), version_flag()},
                {paths()});
}

// Takes no operands, so the list is left out altogether. -v stands for the kernel version here,
// not for verbose output as in rmdir or shred.
Signature uname() {
  return record("uname", "Print system information",
                {flag({"-a", "--all"}, "Print everything"),
                 flag({"-s", "--kernel-name"}, "Print the kernel name"),
                 flag({"-n", "--nodename"}, "Print the host name"),
                 flag({"-r", "--kernel-release"}, "Print the kernel release"),
                 flag({"-v", "--kernel-version"}, "Print the kernel version"),
                 flag({"-m", "--machine"}, "Print the machine hardware name"),
                 flag({"-p", "--processor"}, "Print the processor type"),
                 flag({"-i", "--hardware-platform"}, "Print the hardware platform"),
                 flag({"-o", "--operating-system"}, "Print the operating system"), help_flag(),
                 version_flag()});
}

// -n and -r do not pick what to print but change how -u, -g or -G print it: "id -u" gives a
// number, "id -u -n" the matching name, and "id -u -r" the number of the real user.
Signature id() {
  return record(
      "id", "Print user and group ids",
      {flag({"-a"}, "Ignored"), flag({"-Z", "--context"}, "Print only the security context"),
       flag({"-g", "--group"}, "Print only the effective group id"),
       flag({"-G", "--groups"}, "Print every group id"),
       flag({"-n", "--name"}, "Print names instead of numbers"),
       flag({"-r", "--real"}, "Print the real id instead of the effective one"),
       flag({"-u", "--user"}, "Print only the effective user id"),
       flag({"-z", "--zero"}, "Separate entries with NUL bytes"), help_flag(), version_flag()},
      {optional(arg("user"))});
}

// The value of -I is optional while that of --rfc-3339 is not: "--iso-8601" may stand alone, but
// "--rfc-3339" needs a word such as "--rfc-3339=ns". Their lists differ as well, five words
// against three, so they cannot share one argument. The plus sign in the operand's label is typed
// by the user, as in "date +%Y"; it is how date knows a format from a time to set.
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
       flag({"-u", "--utc", "--universal"}, "Use UTC"), help_flag(), version_flag()},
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
       option({"-w", "--number-width"}, "Width of the numbers", arg("number")), help_flag(),
       version_flag()},
      {input_files()});
}

// -p and -P are separate checks that differ only in case, and --portability asks for both at once,
// so it has no short form. The names to check need not exist.
Signature pathchk() {
  return record("pathchk", "Check whether file names are valid or portable",
                {flag({"-p"}, "Check for most POSIX systems"),
                 flag({"-P"}, "Check for empty names and a leading dash"),
                 flag({"--portability"}, "Check for every POSIX system, as -p and -P together"),
                 help_flag(), version_flag()},
                {variadic(arg("name", {files(), folders()}))});
}

// Uses variadic rather than optional_variadic, because without text there is nothing to print.
Signature banner() {
  return record("banner", "Print text in large letters", {}, {variadic(arg("text"))});
}

// -r has no value of its own; it changes how the one given to -s is read. So "-s ." splits at full
// stops, and "-r -s ." takes the dot as a pattern that matches a character.
Signature tac() {
  return record(
      "tac", "Print files with their lines in reverse order",
      {flag({"-b", "--before"}, "Put the separator before each line"),
       flag({"-r", "--regex"}, "Read the separator as a regular expression"),
       option({"-s", "--separator"}, "Use this separator instead of line feeds", arg("string")),
       help_flag(), version_flag()},
      {input_files()});
}

// The function name has an underscore that the command lacks; the string is the name users type.
// One file at most is accepted, unlike the filters that use input_files. -i matters only along
// with -d, and "-w 0" turns wrapping off.
Signature base_64() {
  return record(
      "base64", "Encode or decode base64 data",
      {flag({"-d", "--decode"}, "Decode"),
       flag({"-i", "--ignore-garbage"}, "When decoding, skip characters outside the alphabet"),
       option({"-w", "--wrap"}, "Wrap encoded lines after this many characters", arg("cols")),
       help_flag(), version_flag()},
      {optional(arg("file", {files()}))});
}

// The size may be relative, hence "set or change": on a file of 100 bytes "-s 60" cuts it to 60,
// while "-s +10" extends it to 110. With -o the number counts blocks instead of bytes. Under -r
// the file named is only measured; the operands are the ones altered.
Signature truncate() {
  return record(
      "truncate", "Shrink or extend files to a given size",
      {flag({"-c", "--no-create"}, "Create no files"),
       flag({"-o", "--io-blocks"}, "Read the size as a number of I/O blocks"),
       option({"-r", "--reference"}, "Use the size of this file", arg("rfile", {files()})),
       option({"-s", "--size"}, "Set or change the size", arg("size")), help_flag(),
       version_flag()},
      {variadic(arg("file", {files()}))});
}

// -u and --remove are two entries because only the long form can take a value: "-u" stands alone,
// while "--remove=wipe" names the way. The zero pass of -z comes on top of those counted by -n, so
// "-n 3 -z" writes the file four times.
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
       flag({"-z", "--zero"}, "Overwrite with zeros at the end"), help_flag(), version_flag()},
      {variadic(arg("file", {files()}))});
}

}  // namespace vorn::completion::signatures

namespace vorn::completion::signatures {
namespace {

// Shared by mkfifo and mknod, which get a new vector on each call. -Z and --context stay separate
// because the short flag takes no value while the long one may, as in "--context=ctx".
std::vector<Opt> special_file_options() {
  return {option({"-m", "--mode"}, "Set the permissions", arg("mode")),
          flag({"-Z"}, "Set the default security context"),
          option({"--context"}, "Set the security context", optional(arg("ctx"))), help_flag(),
          version_flag()};
}

}  // namespace

// The delimiters are used in rotation, not as one string: with the list ",;" three files give
// lines of the form a,b;c. Under -s the lines of one file are joined into a single line before the
// next file is read.
Signature paste() {
  return record(
      "paste", "Merge lines of files side by side",
      {option({"-d", "--delimiters"}, "Separate with these characters in turn", arg("list")),
       flag({"-s", "--serial"}, "Paste one file at a time"),
       flag({"-z", "--zero-terminated"}, "Lines end with NUL bytes"), help_flag(), version_flag()},
      {input_files()});
}

// The prefix is the second operand, so it can be given only after a file; "split - part" uses
// standard input and still names the pieces. -d and -x are kept apart from their long forms, which
// may carry a starting number. "-l 100" on 250 lines makes pieces of 100, 100 and 50. -b may cut a
// line in two, while -C keeps lines whole where they fit.
Signature split() {
  return record("split", "Split a file into pieces",
                {option({"-a", "--suffix-length"}, "Use suffixes this long", arg("n")),
                 option({"--additional-suffix"}, "Append this to the names", arg("suffix")),
                 option({"-b", "--bytes"}, "Put this many bytes in each piece", arg("size")),
                 option({"-C", "--line-bytes"},
                        "Put at most this many bytes of lines in each piece", arg("size")),
                 flag({"-d"}, "Use numeric suffixes from 0"),
                 option({"--numeric-suffixes"}, "Use numeric suffixes", optional(arg("from"))),
                 flag({"-x"}, "Use hexadecimal suffixes from 0"),
                 option({"--hex-suffixes"}, "Use hexadecimal suffixes", optional(arg("from"))),
                 flag({"-e", "--elide-empty-files"}, "Make no empty pieces"),
                 option({"--filter"}, "Write each piece through this command", arg("command")),
                 option({"-l", "--lines"}, "Put this many lines in each piece", arg("number")),
                 option({"-n", "--number"}, "Make this many pieces", arg("chunks")),
                 option({"-t", "--separator"}, "Records end with this character", arg("sep")),
                 flag({"-u", "--unbuffered"}, "Copy input at once with -n r/..."),
                 flag({"--verbose"}, "Report each piece made"), help_flag(), version_flag()},
                {optional(arg("file", {files()})), optional(arg("prefix"))});
}

// The digits in -1 and -2 are option names, and the field number follows as the value: "-1 2 -2 1"
// matches field 2 of the first file with field 1 of the second, and "-j 2" is short for "-1 2 -2
// 2". -a adds unpaired lines to the usual output, whereas -v prints them alone. Both files are
// required, so they are two plain arguments and not a variadic one.
Signature join() {
  return record(
      "join", "Join lines of two files on a common field",
      {option({"-a"}, "Also print unpaired lines of this file", one_of("filenum", {"1", "2"})),
       option({"-e"}, "Fill missing fields with this", arg("string")),
       flag({"-i", "--ignore-case"}, "Ignore letter case"),
       option({"-j"}, "Join on this field of both files", arg("field")),
       option({"-o"}, "Print fields in this format", arg("format")),
       option({"-t"}, "Fields are separated by this character", arg("char")),
       option({"-v"}, "Print only unpaired lines of this file", one_of("filenum", {"1", "2"})),
       option({"-1"}, "Join on this field of the first file", arg("field")),
       option({"-2"}, "Join on this field of the second file", arg("field")),
       flag({"--check-order"}, "Check that the input is sorted"),
       flag({"--nocheck-order"}, "Do not check the order"),
       flag({"--header"}, "Treat the first lines as headings"),
       flag({"-z", "--zero-terminated"}, "Lines end with NUL bytes"), help_flag(), version_flag()},
      {arg("file1", {files()}), arg("file2", {files()})});
}

// The single-letter flags from -a to -x are short ways to pick a format that -t can also express,
// so they take no value. Case matters: -s dumps 2-byte units and -S looks for strings. -j is
// applied before -N, so "-j 4 -N 16" dumps the bytes at offsets 4 to 19.
Signature od() {
  return record(
      "od", "Dump files in octal and other formats",
      {option({"-A", "--address-radix"}, "Print offsets in this base",
              one_of("radix", {"d", "o", "x", "n"})),
       option({"--endian"}, "Byte order of the input", one_of("order", {"big", "little"})),
       option({"-j", "--skip-bytes"}, "Skip this many bytes first", arg("bytes")),
       option({"-N", "--read-bytes"}, "Dump at most this many bytes", arg("bytes")),
       option({"-S", "--strings"}, "Print strings at least this long", optional(arg("bytes"))),
       option({"-t", "--format"}, "Dump in this format", arg("type")),
       flag({"-v", "--output-duplicates"}, "Do not squeeze repeated lines"),
       option({"-w", "--width"}, "Dump this many bytes per line", optional(arg("bytes"))),
       flag({"--traditional"}, "Accept arguments in the old form"),
       flag({"-a"}, "Named characters"),
       flag({"-b"}, "Octal bytes"),
       flag({"-c"}, "Printable characters or escapes"),
       flag({"-d"}, "Unsigned decimal 2-byte units"),
       flag({"-f"}, "Floats"),
       flag({"-i"}, "Decimal ints"),
       flag({"-l"}, "Decimal longs"),
       flag({"-o"}, "Octal 2-byte units"),
       flag({"-s"}, "Decimal 2-byte units"),
       flag({"-x"}, "Hexadecimal 2-byte units"),
       help_flag(),
       version_flag()},
      {input_files()});
}

// Columns and bytes part ways at tabs and multibyte characters: a tab is one byte but moves to the
// next tab stop, so -b can break a line at another place for the same width.
Signature fold() {
  return record(
      "fold", "Wrap lines to a given width",
      {flag({"-b", "--bytes"}, "Count bytes rather than columns"),
       flag({"-s", "--spaces"}, "Break at spaces"),
       option({"-w", "--width"}, "Wrap at this width", arg("width")), help_flag(), version_flag()},
      {input_files()});
}

// The goal of -g is the length aimed at and -w the limit, so the goal should not be the larger. -s
// here stops short lines from being joined, unlike in fold, where it moves breaks to spaces.
Signature fmt() {
  return record("fmt", "Reformat paragraphs of text",
                {flag({"-c", "--crown-margin"}, "Keep the indent of the first two lines"),
                 option({"-p", "--prefix"}, "Only lines beginning with this", arg("string")),
                 flag({"-s", "--split-only"}, "Split long lines without joining short ones"),
                 flag({"-t", "--tagged-paragraph"}, "First line indented differently"),
                 flag({"-u", "--uniform-spacing"}, "One space between words, two after sentences"),
                 option({"-w", "--width"}, "Maximum line width", arg("width")),
                 option({"-g", "--goal"}, "Goal width", arg("width")), help_flag(), version_flag()},
                {input_files()});
}

// Several pipes can be made at once, and the shared options hold for all of them.
Signature mkfifo() {
  return record("mkfifo", "Make named pipes", special_file_options(),
                {variadic(arg("name", {files()}))});
}

// Makes one file per call, so the operands are fixed by position: name, type, then the device
// numbers. Those two are optional because a pipe has none: "mknod q p" is complete, while a block
// device needs both, as in "mknod d b 8 0". The record does not tie the numbers to the type.
Signature mknod() {
  return record("mknod", "Make special files", special_file_options(),
                {arg("name", {files()}), one_of("type", {"b", "c", "u", "p"}),
                 optional(arg("major")), optional(arg("minor"))});
}

// The flags differ only when the folder was reached through a link: if /l points to /d, then after
// "cd /l" -L prints /l and -P prints /d.
Signature pwd() {
  return record("pwd", "Print the working folder",
                {flag({"-L"}, "Print $PWD when it names the working folder"),
                 flag({"-P"}, "Print the folder with every link resolved")});
}

// The help and version flags are written out with their short letters here instead of coming from
// help_flag and version_flag, so a change to those helpers leaves this record as it is.
Signature more() {
  return record(
      "more", "Page through text one screen at a time",
      {flag({"-d", "--silent"}, "Show hints instead of ringing the bell"),
       flag({"-f", "--logical"}, "Count logical lines, not screen lines"),
       flag({"-l", "--no-pause"}, "Do not pause at form feeds"),
       flag({"-c", "--print-over"}, "Draw each screen from the top"),
       flag({"-p", "--clean-print"}, "Clear the screen before each page"),
       flag({"-e", "--exit-on-eof"}, "Quit at the end of the input"),
       flag({"-s", "--squeeze"}, "Squeeze runs of empty lines"),
       flag({"-u", "--plain"}, "Do not underline"),
       option({"-n", "--lines"}, "Lines per screen", arg("number")),
       flag({"-h", "--help"}, "Show help"), flag({"-V", "--version"}, "Print the version")},
      {input_files()});
}

// Without an operand the command prints, and with a name it sets. Three pairs of letters differ
// only in case: -a and -A, -f and -F, -i and -I. Of these -F is the odd one, as it takes a file to
// read the name from.
Signature hostname() {
  return record("hostname", "Show or set the host name",
                {flag({"-a", "--alias"}, "Print the alias names"),
                 flag({"-A", "--all-fqdns"}, "Print every full domain name"),
                 flag({"-b", "--boot"}, "Set a default name when none is there"),
                 flag({"-d", "--domain"}, "Print the DNS domain"),
                 flag({"-f", "--fqdn", "--long"}, "Print the full domain name"),
                 option({"-F", "--file"}, "Read the name from a file", arg("file", {files()})),
                 flag({"-i", "--ip-address"}, "Print the addresses of the name"),
                 flag({"-I", "--all-ip-addresses"}, "Print every address of the host"),
                 flag({"-s", "--short"}, "Print the short name"),
                 flag({"-y", "--yp", "--nis"}, "Print the NIS domain")},
                {optional(arg("name"))});
}

// The encoding is chosen by a flag of its own, not by a value, and the record does not say that
// one is needed or that they exclude each other. The -d, -i and -w entries repeat the text in
// base_64, so keep the two in step. base64 and base64url differ in two characters of the alphabet:
// plus and slash become minus and underscore.
Signature basenc() {
  return record(
      "basenc", "Encode or decode data in a base encoding",
      {flag({"--base64"}, "Base64, as base64 writes it"),
       flag({"--base64url"}, "Base64 safe for file names and URLs"),
       flag({"--base32"}, "Base32, as base32 writes it"),
       flag({"--base32hex"}, "Base32 with the extended hex alphabet"),
       flag({"--base16"}, "Hexadecimal"), flag({"--base2msbf"}, "Bits, most significant first"),
       flag({"--base2lsbf"}, "Bits, least significant first"), flag({"-d", "--decode"}, "Decode"),
       flag({"-i", "--ignore-garbage"}, "When decoding, skip characters outside the alphabet"),
       option({"-w", "--wrap"}, "Wrap encoded lines after this many characters", arg("cols")),
       flag({"--z85"}, "ZeroMQ's ascii85-like encoding"), help_flag(), version_flag()},
      {optional(arg("file", {files()}))});
}

// Prints what "uname -m" prints, so it needs no options beyond help and version.
Signature arch() {
  return record("arch", "Print the machine architecture", {help_flag(), version_flag()});
}

}  // namespace vorn::completion::signatures
