/*
 * Describes git's history-reading and plumbing commands as completion data, and supplies groups of
 * options that signatures elsewhere can reuse. git_inspection_commands() gathers the command
 * records, calling a builder for each larger command and writing the small ones in place. The
 * builders are private to the anonymous namespace, while the option groups have external linkage.
 * git_rev_list() calls three of those groups above their definitions, so it depends on the
 * included header to declare them. No state is kept between calls: everything is built anew, the
 * caller owns the result, and the order of calls does not matter.
 */
#include "app/completion/catalogue/signatures/git_parts.h"

// From git 2.39's man pages (git-log, git-rev-list and the plumbing commands' own pages).
namespace vorn::completion::signatures {
namespace {

// The "revs" key picks the generator that supplies the suggestions. The same key is written out
// again in git_for_each_ref(), git_ls_files() and the cherry record, where the argument has
// another name, so a change of the key has to reach those places too.
Argument git_history_rev() { return arg("revision", {generated("revs")}); }

// Joins three shared option groups with a fourth list of options written here. An option added to
// one of the shared groups therefore shows up in rev-list as well, and must be one that rev-list
// accepts.
Signature git_rev_list() {
  // git_log_family_options() is not joined in: it has its own --quiet, described as suppressing
  // diff output, whereas --quiet here leaves only the exit status. Joining both would list the
  // flag twice with two meanings. --max-age and --min-age take raw timestamps, while --since and
  // --until from the limiting group take dates. The revision is variadic but not optional, because
  // rev-list has no default starting point; paths may follow or be left out.
  return record(
      "rev-list", "List commits in reverse chronological order",
      joined(
          {git_commit_limiting_options(),
           git_message_format_options(),
           git_walk_format_options(),
           {
               option({"--max-age"}, "Only commits newer than this timestamp", arg("timestamp")),
               option({"--min-age"}, "Only commits older than this timestamp", arg("timestamp")),
               flag({"--quiet"}, "Print nothing, only set the exit status"),
               option({"--disk-usage"}, "Print the bytes the selection uses on disk",
                      optional(one_of("unit", {"human"}))),
               flag({"--use-bitmap-index"}, "Use the pack bitmap index to speed up"),
               option({"--progress"}, "Show progress with this header", arg("header")),
               flag({"--bisect-vars"}, "Print the bisection's midpoint for eval by a shell"),
               flag({"--bisect-all"}, "Print every commit with its distance for bisection"),
               flag({"--count"}, "Print only how many commits would be listed"),
               flag({"--header"}, "Print commits in raw form, separated by NUL"),
               flag({"--timestamp"}, "Print the raw commit timestamp"),
               flag({"--commit-header"}, "Print the commit header line again"),
               flag({"--no-commit-header"}, "Leave out the commit line of a custom format"),
               flag({"--objects"}, "Also list the objects the commits refer to"),
               flag({"--in-commit-order"}, "List trees and blobs in commit order"),
               flag({"--objects-edge"}, "Like --objects, also listing excluded commits"),
               flag({"--objects-edge-aggressive"}, "Like --objects-edge, trying harder"),
               flag({"--indexed-objects"}, "Act as if the index's trees and blobs were named"),
               flag({"--unpacked"}, "List only objects that are not in packs"),
               flag({"--object-names"}, "Print the names of listed objects"),
               flag({"--no-object-names"}, "Print no names of listed objects"),
               option({"--filter"}, "Leave out objects matching this filter", arg("filter-spec")),
               flag({"--no-filter"}, "Cancel an earlier --filter"),
               flag({"--filter-provided-objects"}, "Filter the named objects too"),
               flag({"--filter-print-omitted"}, "List the objects the filter left out"),
               option({"--missing"}, "How to handle missing objects",
                      one_of("action", {"error", "allow-any", "allow-promisor", "print"})),
               flag({"--exclude-promisor-objects"}, "Stop at the promisor boundary"),
           }}),
      {variadic(git_history_rev()), optional_variadic(arg("path", {files()}))});
}

// Many spellings here also occur in git_commit_limiting_options(), such as --all, --branches,
// --exclude and --since, but the descriptions differ: there they choose commits to walk, here they
// say what gets printed. That is why this list is written out in full instead of being joined from
// the shared groups.
Signature git_rev_parse() {
  // Shared by --branches, --tags and --remotes, which work bare or with a pattern. --glob means
  // nothing without its pattern, so it has a plain argument of its own.
  const Argument pattern = optional(arg("pattern"));
  // The order on the command line matters for some of these, though the list does not express it:
  // --exclude acts on the ref option that comes after it, and --path-format on the path options
  // that follow. --since and --until turn a date into the --max-age or --min-age form that
  // git_rev_list() lists, so the output can be handed on to rev-list. --git-path has no file
  // suggestions, because its value is relative to the repository folder and not to the current
  // one.
  return record(
      "rev-parse", "Pick out and massage parameters",
      {
          flag({"--parseopt"}, "Parse options for a shell script"),
          flag({"--sq-quote"}, "Quote the arguments for a shell"),
          flag({"--keep-dashdash"}, "With --parseopt, keep the first --"),
          flag({"--stop-at-non-option"}, "With --parseopt, stop at the first non-option"),
          flag({"--stuck-long"}, "With --parseopt, print options in their long stuck form"),
          flag({"--revs-only"}, "Print only revision parameters"),
          flag({"--no-revs"}, "Print no revision parameters"),
          flag({"--flags"}, "Print only flag parameters"),
          flag({"--no-flags"}, "Print no flag parameters"),
          option({"--default"}, "Use this when no parameter is given", arg("arg")),
          option({"--prefix"}, "Act as if run from this subfolder", arg("arg", {folders()})),
          flag({"--verify"}, "Check that exactly one object name is given"),
          flag({"-q", "--quiet"}, "With --verify, print no error for an invalid name"),
          flag({"--sq"}, "Print one line quoted for a shell"),
          option({"--short"}, "Print an abbreviated object name", optional(arg("length"))),
          flag({"--not"}, "Print object names prefixed with ^"),
          option({"--abbrev-ref"}, "Print a short unambiguous ref name",
                 optional(one_of("mode", {"strict", "loose"}))),
          flag({"--symbolic"}, "Print names as close to the input as possible"),
          flag({"--symbolic-full-name"}, "Print full ref names"),
          flag({"--all"}, "Print every ref"),
          option({"--branches"}, "Print the matching branches", pattern),
          option({"--tags"}, "Print the matching tags", pattern),
          option({"--remotes"}, "Print the matching remote branches", pattern),
          option({"--glob"}, "Print the refs matching this glob", arg("pattern")),
          option({"--exclude"}, "Leave out refs matching this glob from the next ref option",
                 arg("glob-pattern")),
          option({"--exclude-hidden"}, "Leave out the refs this service hides",
                 one_of("service", {"receive", "uploadpack"})),
          option({"--disambiguate"}, "Print every object whose name starts so", arg("prefix")),
          flag({"--local-env-vars"}, "Print the repository-local environment variables"),
          option({"--path-format"}, "Print paths in this form",
                 one_of("format", {"absolute", "relative"})),
          flag({"--git-dir"}, "Print the repository folder"),
          flag({"--git-common-dir"}, "Print the common repository folder"),
          option({"--resolve-git-dir"}, "Check that a path is a repository",
                 arg("path", {folders()})),
          option({"--git-path"}, "Print where a path under the repository folder is", arg("path")),
          flag({"--show-toplevel"}, "Print the top of the work tree"),
          flag({"--show-superproject-working-tree"}, "Print the superproject's work tree"),
          flag({"--shared-index-path"}, "Print the shared index file"),
          flag({"--absolute-git-dir"}, "Print the repository folder as an absolute path"),
          flag({"--is-inside-git-dir"}, "Whether inside the repository folder"),
          flag({"--is-inside-work-tree"}, "Whether inside the work tree"),
          flag({"--is-bare-repository"}, "Whether the repository is bare"),
          flag({"--is-shallow-repository"}, "Whether the repository is shallow"),
          flag({"--show-cdup"}, "Print the path up to the top of the work tree"),
          flag({"--show-prefix"}, "Print the path from the top of the work tree"),
          option({"--show-object-format"}, "Print the hash algorithm",
                 optional(one_of("kind", {"storage", "input", "output"}))),
          option({"--since", "--after"}, "Print --max-age for a date", arg("date")),
          option({"--until", "--before"}, "Print --min-age for a date", arg("date")),
      },
      {optional_variadic(git_history_rev())});
}

// The options form one flat list with no relations between them, so combinations that git refuses
// are still offered together. For example, --inetd leaves the listening to inetd and does not go
// with --listen, --port or --detach.
Signature git_daemon() {
  // Shared by the four options that enable, disable, allow or forbid a service, so that they
  // accept the same three names. These are spelled differently from the values of
  // --exclude-hidden, which are "receive" and "uploadpack", so the two lists are not
  // interchangeable.
  const Argument service = one_of("service", {"upload-pack", "upload-archive", "receive-pack"});
  // Folder suggestions are given where the value is a real folder on this machine, as with
  // --base-path. --interpolated-path takes a template with placeholders, and --user-path a
  // subfolder looked up in each user's home, so neither offers folders. The --user-path value is
  // also optional, since the bare option allows ~user paths without adding a subfolder. With no
  // directory argument the daemon is not held to a fixed list of folders, hence the optional
  // variadic at the end.
  return record(
      "daemon", "Serve repositories over the git protocol",
      {
          flag({"--strict-paths"}, "Match paths exactly"),
          option({"--base-path"}, "Serve paths under this folder", arg("path", {folders()})),
          flag({"--base-path-relaxed"}, "Also try the path without --base-path"),
          option({"--interpolated-path"}, "Build each path from this template",
                 arg("pathtemplate")),
          flag({"--export-all"}, "Serve every repository, marked or not"),
          flag({"--inetd"}, "Serve one request from inetd"),
          option({"--listen"}, "Listen on this host or address", arg("host_or_ipaddr")),
          option({"--port"}, "Listen on this port", arg("n")),
          option({"--init-timeout"}, "Seconds to wait for the request", arg("n")),
          option({"--timeout"}, "Seconds a request may stay idle", arg("n")),
          option({"--max-connections"}, "Serve at most this many clients at once", arg("n")),
          flag({"--syslog"}, "Log to syslog"),
          option({"--log-destination"}, "Where to log",
                 one_of("destination", {"stderr", "syslog", "none"})),
          option({"--user-path"}, "Allow ~user paths, in this subfolder", optional(arg("path"))),
          flag({"--verbose"}, "Log every connection and request"),
          flag({"--reuseaddr"}, "Reuse the address when listening"),
          flag({"--detach"}, "Run in the background"),
          option({"--pid-file"}, "Write the process id to this file", arg("file", {files()})),
          option({"--user"}, "Run as this user", arg("user")),
          option({"--group"}, "Run as this group", arg("group")),
          option({"--enable"}, "Enable a service", service),
          option({"--disable"}, "Disable a service", service),
          option({"--allow-override"}, "Let repositories enable or disable a service", service),
          option({"--forbid-override"}, "Keep repositories from changing a service", service),
          option({"--access-hook"}, "Run this before each request", arg("path", {files()})),
      },
      {optional_variadic(arg("directory", {folders()}))});
}

// The arguments follow git diff: no commit compares the work tree with the index, one commit
// compares the work tree with that commit, and two compare the commits with each other. Paths may
// follow in each case.
Signature git_difftool() {
  // Some flags come in pairs that undo each other, so that a configured default can be overridden
  // either way: --prompt with --no-prompt, and --gui with --no-gui. Only the negative form of the
  // first pair has a short letter, -y. --symlinks matters only together with --dir-diff, which
  // fills temporary folders for the tool to compare.
  return record("difftool", "Show changes with a diff tool",
                {
                    flag({"-d", "--dir-diff"}, "Compare whole folders"),
                    flag({"-y", "--no-prompt"}, "Start the tool without asking"),
                    flag({"--prompt"}, "Ask before starting the tool"),
                    option({"--rotate-to"}, "Start with this path", arg("file", {files()})),
                    option({"--skip-to"}, "Skip the paths before this one", arg("file", {files()})),
                    option({"-t", "--tool"}, "Use this diff tool", arg("tool")),
                    flag({"--tool-help"}, "List the usable diff tools"),
                    flag({"--symlinks"}, "Use symbolic links in folder mode"),
                    option({"-x", "--extcmd"}, "Run this command to compare", arg("command")),
                    flag({"-g", "--gui"}, "Use the GUI diff tool"),
                    flag({"--no-gui"}, "Use the usual diff tool"),
                    flag({"--trust-exit-code"}, "Stop when the tool fails"),
                    flag({"--no-index"}, "Compare two paths outside a repository"),
                },
                {optional(git_commit_arg()), optional(git_commit_arg()),
                 optional_variadic(arg("path", {files()}))});
}

// Its positional patterns have no suggestions and may be left out, in which case git prints every
// ref that passes the other filters.
Signature git_for_each_ref() {
  // Used by --merged, --no-merged, --contains and --no-contains, where git takes HEAD if no object
  // is given. --points-at has no such default, so it builds the same argument without optional().
  const Argument object = optional(arg("object", {generated("revs")}));
  // --shell, --perl, --python and --tcl choose how placeholder values are quoted, and git accepts
  // just one of them at a time. They are separate flags here because that is how git spells them,
  // not values of one option. --color alone means always, hence its optional value.
  return record("for-each-ref", "Print information on each ref",
                {
                    option({"--count"}, "Stop after this many refs", arg("count")),
                    option({"--sort"}, "Sort by this field", arg("key")),
                    option({"--format"}, "Print each ref in this format", arg("format")),
                    option({"--color"}, "Colour the output",
                           optional(one_of("when", {"always", "never", "auto"}))),
                    flag({"--shell"}, "Quote placeholders for the shell"),
                    flag({"--perl"}, "Quote placeholders for Perl"),
                    flag({"--python"}, "Quote placeholders for Python"),
                    flag({"--tcl"}, "Quote placeholders for Tcl"),
                    option({"--points-at"}, "Only refs that point at this object",
                           arg("object", {generated("revs")})),
                    option({"--merged"}, "Only refs reachable from this commit", object),
                    option({"--no-merged"}, "Only refs not reachable from this commit", object),
                    option({"--contains"}, "Only refs that contain this commit", object),
                    option({"--no-contains"}, "Only refs that do not contain this commit", object),
                    flag({"--ignore-case"}, "Sort and filter ignoring letter case"),
                },
                {optional_variadic(arg("pattern"))});
}

// The flags fall into three kinds: which files to list, which exclude patterns to apply, and how
// to print each entry. When no selecting flag is given, git lists the files in the index.
Signature git_ls_files() {
  // --exclude-from names one existing file and gets file suggestions. --exclude-per-directory
  // takes a bare name such as .gitignore, which git looks for in each folder it visits, so it gets
  // none. -i filters what another flag selects and needs -c or -o beside it. -v and -f build on
  // the status letters of -t, which is why their descriptions refer back to it. --with-tree takes
  // a tree and not a path, so its suggestions come from the revision generator.
  return record(
      "ls-files", "List the files of the index and the work tree",
      {
          flag({"-c", "--cached"}, "List the files in the index"),
          flag({"-d", "--deleted"}, "List files with an unstaged deletion"),
          flag({"-m", "--modified"}, "List files with an unstaged change"),
          flag({"-o", "--others"}, "List untracked files"),
          flag({"-i", "--ignored"}, "List only ignored files"),
          flag({"-s", "--stage"}, "Print mode, object name and stage too"),
          flag({"--directory"}, "List an untracked folder as one entry"),
          flag({"--no-empty-directory"}, "Leave out empty folders"),
          flag({"-u", "--unmerged"}, "List only unmerged files"),
          flag({"-k", "--killed"}, "List files that checking out would remove"),
          flag({"-z"}, "End entries with NUL"),
          flag({"--deduplicate"}, "Print each path once"),
          option({"-x", "--exclude"}, "Skip untracked files matching this", arg("pattern")),
          option({"-X", "--exclude-from"}, "Read exclude patterns from this file",
                 arg("file", {files()})),
          option({"--exclude-per-directory"}, "Read exclude patterns from this file in each folder",
                 arg("file")),
          flag({"--exclude-standard"}, "Use git's usual exclusions"),
          flag({"--error-unmatch"}, "Fail if a path is not in the index"),
          option({"--with-tree"}, "Treat paths removed since this tree as present",
                 arg("tree-ish", {generated("revs")})),
          flag({"-t"}, "Print a status letter before each file"),
          flag({"-v"}, "Like -t, lower-case for assume-unchanged files"),
          flag({"-f"}, "Like -t, lower-case for fsmonitor-valid files"),
          flag({"--full-name"}, "Print paths from the top of the work tree"),
          flag({"--recurse-submodules"}, "Also list the submodules' files"),
          option({"--abbrev"}, "Abbreviate object names to this many digits", optional(arg("n"))),
          flag({"--debug"}, "Print the cached data of each file"),
          flag({"--eol"}, "Print each file's line ending kind"),
          flag({"--sparse"}, "List sparse folders as they are in the index"),
          option({"--format"}, "Print each file in this format", arg("format")),
      },
      {optional_variadic(arg("file", {files()}))});
}

// The e-mail itself arrives on standard input, so it has no argument here. Both positionals are
// files the command writes, first the message and then the patch, as in "git mailinfo msg patch <
// mail". Neither is optional, and their order must stay as it is.
Signature git_mailinfo() {
  // -u, --encoding and -n settle the same question, the encoding of the output: UTF-8, a named
  // one, or no conversion. -k and -b both limit the clean-up of the subject, -k by switching it
  // off and -b by restricting it to the [PATCH] kind of bracket.
  return record("mailinfo", "Pull the patch and authorship out of one e-mail",
                {
                    flag({"-k"}, "Keep the subject as it is"),
                    flag({"-b"}, "Strip only bracketed [PATCH] from the subject"),
                    flag({"-u"}, "Re-code the message in UTF-8"),
                    option({"--encoding"}, "Re-code the message in this encoding", arg("encoding")),
                    flag({"-n"}, "Do not re-code the message"),
                    flag({"-m", "--message-id"}, "Copy the Message-ID into the commit message"),
                    flag({"--scissors"}, "Drop the body above a scissors line"),
                    flag({"--no-scissors"}, "Ignore scissors lines"),
                    option({"--quoted-cr"}, "What to do with CRs in quoted-printable parts",
                           one_of("action", {"nowarn", "warn", "strip"})),
                },
                {arg("msg", {files()}), arg("patch", {files()})});
}

// Produces the numbered single-message files that can then be fed to mailinfo one at a time.
Signature git_mailsplit() {
  // -d and -f together shape the file names: with -d 3 and -f 5 the first message is written to
  // 006, because five numbers are skipped and the rest are padded to three digits. The mbox
  // argument suggests folders as well as files, since git also reads a Maildir. It may be left
  // out, in which case the mailbox comes from standard input.
  return record(
      "mailsplit", "Split a mailbox into one file per message",
      {
          option({"-o"}, "Write the messages into this folder", arg("directory", {folders()})),
          flag({"-b"}, "Treat a file without a From line as one message"),
          option({"-d"}, "Number the files with this many digits", arg("prec")),
          option({"-f"}, "Skip this many numbers first", arg("nn")),
          flag({"--keep-cr"}, "Keep the CR of CRLF line endings"),
          flag({"--mboxrd"}, "Read the mbox as mboxrd"),
      },
      {optional_variadic(arg("mbox", {files(), folders()}))});
}

// The flags other than --all switch the command to another mode, yet all modes share the one
// argument list below, which is wide enough for each of them.
Signature git_merge_base() {
  // At least one commit is required, and the list sets no upper bound. How many make sense depends
  // on the mode: --is-ancestor compares exactly two and answers through its exit status, while
  // --octopus and --independent work on a longer list. --fork-point reads its first argument as a
  // ref, because it needs that ref's reflog.
  return record(
      "merge-base", "Find the best common ancestors of commits",
      {
          flag({"--octopus"}, "Find the ancestors for an n-way merge"),
          flag({"--independent"}, "Print the commits no other given commit reaches"),
          flag({"--is-ancestor"}, "Whether the first commit is an ancestor of the second"),
          flag({"--fork-point"}, "Find where a branch forked from a ref, using its reflog"),
          flag({"-a", "--all"}, "Print every merge base"),
      },
      {variadic(git_commit_arg())});
}

}  // namespace

// Options for commands of the log kind that go beyond choosing and formatting commits. No builder
// in this namespace joins this group; git_rev_list() takes the other groups and has a --quiet of
// its own.
std::vector<Opt> git_log_family_options() {
  // --decorate-refs and --decorate-refs-exclude filter which refs are shown, and
  // --clear-decorations drops such filters, while --decorate sets how the names are printed. The
  // value of --decorate is optional because git accepts the bare flag. -L takes the range and the
  // file as one value joined by a colon, such as 10,20:main.c, so it is modelled as a single
  // argument and not as two.
  return {
      flag({"-q", "--quiet"}, "Suppress diff output"),
      flag({"--source"}, "Show the ref each commit was reached by"),
      flag({"--use-mailmap"}, "Map names and addresses with the mailmap"),
      flag({"--mailmap"}, "Same as --use-mailmap"),
      flag({"--clear-decorations"}, "Drop the decoration filters set so far"),
      option({"--decorate-refs"}, "Only decorate refs that match", arg("pattern")),
      option({"--decorate-refs-exclude"}, "Do not decorate refs that match", arg("pattern")),
      option({"--decorate"}, "Print the ref names of commits",
             optional(one_of("style", {"short", "full", "auto", "no"}))),
      option({"-L"}, "Trace how a line range or function of a file changed",
             arg("range:file", {files()})),
  };
}

// Covers how each commit's message and name are printed. Notes are kept apart in
// git_notes_display_options(), so git_rev_list() can join this group without offering the notes
// options.
std::vector<Opt> git_message_format_options() {
  // --pretty works bare, but --format needs a value, so the two are separate options despite
  // having the same description. --oneline is git's shorthand for --pretty=oneline with
  // --abbrev-commit, and a later --no-abbrev-commit brings the full names back. --expand-tabs
  // without a number uses a width of 8, and a width of 0 has the same effect as --no-expand-tabs.
  return {
      option({"--pretty"}, "Print commits in this format", optional(arg("format"))),
      option({"--format"}, "Print commits in this format", arg("format")),
      flag({"--abbrev-commit"}, "Print abbreviated commit names"),
      flag({"--no-abbrev-commit"}, "Print full commit names"),
      flag({"--oneline"}, "One line per commit"),
      option({"--encoding"}, "Re-code messages in this encoding", arg("encoding")),
      option({"--expand-tabs"}, "Expand tabs in messages to this width", optional(arg("n"))),
      flag({"--no-expand-tabs"}, "Keep tabs in messages"),
      flag({"--show-signature"}, "Check and print the signatures of signed commits"),
  };
}

// A separate group, so that a signature can take the message options without these.
std::vector<Opt> git_notes_display_options() {
  // Both ref values are optional, because git falls back to its default notes ref when none is
  // named. Order counts on the command line: --no-notes also cancels the --notes options before
  // it, so "--notes=a --no-notes --notes=b" shows the notes of b alone.
  return {
      option({"--notes"}, "Print the notes of this ref", optional(arg("ref"))),
      flag({"--no-notes"}, "Print no notes"),
      option({"--show-notes"}, "Print the notes of this ref", optional(arg("ref"))),
  };
}

// The largest shared group: it covers where a walk starts, which commits it keeps, how history is
// simplified and in what order commits come out. git_rev_list() joins it whole, so its entries
// must not be repeated in that builder's own list.
std::vector<Opt> git_commit_limiting_options() {
  // For --branches, --tags and --remotes, where leaving out the pattern means every ref of that
  // kind. The pattern arguments of --author, --committer and --grep are built separately because
  // those options can't go without one.
  const Argument pattern = optional(arg("pattern"));
  // Several entries are shorthands or resets of others. --merges equals --min-parents=2 and
  // --no-merges equals --max-parents=1, while --no-min-parents and --no-max-parents lift those
  // limits again. --since can end the walk at the first commit that is too old, whereas
  // --since-as-filter goes on and tests each commit, which matters when dates are out of order.
  // --exclude has to come before the ref option it affects, and --not affects the revisions after
  // it.
  return {
      option({"-n", "--max-count"}, "Show at most this many commits", arg("number")),
      option({"--skip"}, "Skip this many commits first", arg("number")),
      option({"--since", "--after"}, "Only commits after a date", arg("date")),
      option({"--since-as-filter"}, "Only commits after a date, looking at every commit",
             arg("date")),
      option({"--until", "--before"}, "Only commits before a date", arg("date")),
      option({"--author"}, "Only commits by a matching author", arg("pattern")),
      option({"--committer"}, "Only commits by a matching committer", arg("pattern")),
      option({"--grep-reflog"}, "Only commits whose reflog message matches", arg("pattern")),
      option({"--grep"}, "Only commits whose message matches", arg("pattern")),
      flag({"--all-match"}, "Only commits that match every --grep"),
      flag({"--invert-grep"}, "Only commits whose message does not match"),
      flag({"-i", "--regexp-ignore-case"}, "Match patterns ignoring letter case"),
      flag({"--basic-regexp"}, "Patterns are basic regular expressions"),
      flag({"-E", "--extended-regexp"}, "Patterns are extended regular expressions"),
      flag({"-F", "--fixed-strings"}, "Patterns are fixed strings"),
      flag({"-P", "--perl-regexp"}, "Patterns are Perl-compatible regular expressions"),
      flag({"--remove-empty"}, "Stop when a given path disappears"),
      flag({"--merges"}, "Only merge commits"),
      flag({"--no-merges"}, "No merge commits"),
      option({"--min-parents"}, "Only commits with at least this many parents", arg("number")),
      option({"--max-parents"}, "Only commits with at most this many parents", arg("number")),
      flag({"--no-min-parents"}, "Cancel --min-parents"),
      flag({"--no-max-parents"}, "Cancel --max-parents"),
      flag({"--first-parent"}, "Follow only the first parent of merges"),
      flag({"--exclude-first-parent-only"}, "Exclude along first parents only"),
      flag({"--not"}, "Reverse the meaning of the ^ prefix for the revisions after"),
      flag({"--all"}, "Start from every ref"),
      option({"--branches"}, "Start from the matching branches", pattern),
      option({"--tags"}, "Start from the matching tags", pattern),
      option({"--remotes"}, "Start from the matching remote branches", pattern),
      option({"--glob"}, "Start from the refs matching this glob", arg("glob-pattern")),
      option({"--exclude"}, "Leave out refs matching this glob from the next ref option",
             arg("glob-pattern")),
      option({"--exclude-hidden"}, "Leave out the refs this service hides",
             one_of("service", {"receive", "uploadpack"})),
      flag({"--reflog"}, "Start from every reflog entry"),
      flag({"--alternate-refs"}, "Start from the alternates' ref tips"),
      flag({"--single-worktree"}, "Only this work tree's HEAD, index and reflogs"),
      flag({"--ignore-missing"}, "Skip invalid object names"),
      flag({"--bisect"}, "As if the bisection's bad ref and good refs were given"),
      flag({"--stdin"}, "Read more revisions from standard input"),
      flag({"--cherry-mark"}, "Mark commits equal on both sides with ="),
      flag({"--cherry-pick"}, "Leave out commits equal on both sides"),
      flag({"--left-only"}, "Only commits on the left side of a symmetric range"),
      flag({"--right-only"}, "Only commits on the right side of a symmetric range"),
      flag({"--cherry"}, "Same as --right-only --cherry-mark --no-merges"),
      flag({"-g", "--walk-reflogs"}, "Walk the reflog instead of the ancestry"),
      flag({"--merge"}, "Commits touching conflicted paths after a failed merge"),
      flag({"--boundary"}, "Also print the excluded boundary commits"),
      flag({"--simplify-by-decoration"}, "Only commits that a ref points at"),
      flag({"--show-pulls"}, "Also show merges that brought changes to a branch"),
      flag({"--full-history"}, "Do not prune history when simplifying by path"),
      flag({"--dense"}, "Only commits that change the given paths"),
      flag({"--sparse"}, "Every commit of the simplified history"),
      flag({"--simplify-merges"}, "Remove needless merges from the full history"),
      option({"--ancestry-path"}, "Only commits on an ancestry chain to this commit",
             optional(git_commit_arg())),
      flag({"--date-order"}, "Children before parents, otherwise by commit date"),
      flag({"--author-date-order"}, "Children before parents, otherwise by author date"),
      flag({"--topo-order"}, "Children before parents, lines of history kept together"),
      flag({"--reverse"}, "Print the chosen commits oldest first"),
      option({"--no-walk"}, "Show the given commits only, not their ancestors",
             optional(one_of("order", {"sorted", "unsorted"}))),
      flag({"--do-walk"}, "Cancel an earlier --no-walk"),
  };
}

// Holds what is printed around each commit: dates, related commits and marks. Choosing commits and
// laying out their messages belong to the two groups above, and git_rev_list() joins all three.
std::vector<Opt> git_walk_format_options() {
  // --date lists ten words as literals inside a plain arg(), unlike the one_of() used for other
  // fixed choices. git also takes values beyond these, such as format:%Y-%m, which can't be listed
  // in full. --left-right needs a symmetric range to work on: for A...B it marks commits of the
  // left side with < and those of the right side with >.
  return {
      flag({"--relative-date"}, "Print dates relative to now"),
      option({"--date"}, "Print dates in this format",
             arg("format", {literal("relative"), literal("local"), literal("iso"),
                            literal("iso-strict"), literal("rfc"), literal("short"), literal("raw"),
                            literal("human"), literal("unix"), literal("default")})),
      flag({"--parents"}, "Also print each commit's parents"),
      flag({"--children"}, "Also print each commit's children"),
      flag({"--left-right"}, "Mark the side of a symmetric range each commit is on"),
      flag({"--graph"}, "Draw the history as a graph"),
      option({"--show-linear-break"}, "Mark where lines of history break",
             optional(arg("barrier"))),
  };
}

// A builder in the anonymous namespace can't be reached from elsewhere, so a new command takes
// effect only once its call is added to this list.
std::vector<Signature> git_inspection_commands() {
  // The three arguments of cherry are filled by position, so a limit can be given only after an
  // upstream and a revision. The middle one comes from git_history_rev() and is therefore labelled
  // "revision". stripspace reads standard input and writes standard output, so it lists no
  // arguments; git takes either -s or -c, not both.
  return {
      git_rev_list(),
      git_rev_parse(),
      record(
          "cherry", "Find commits not yet applied upstream",
          {flag({"-v", "--verbose"}, "Also print each commit's subject"),
           option({"--abbrev"}, "Abbreviate object names to this many digits", optional(arg("n")))},
          {optional(arg("upstream", {generated("revs")})), optional(git_history_rev()),
           optional(arg("limit", {generated("revs")}))}),
      git_daemon(),
      git_difftool(),
      git_for_each_ref(),
      git_ls_files(),
      git_mailinfo(),
      git_mailsplit(),
      git_merge_base(),
      record("stripspace", "Clean up text the way git cleans commit messages",
             {flag({"-s", "--strip-comments"}, "Also drop comment lines"),
              flag({"-c", "--comment-lines"}, "Turn every line into a comment")}),
  };
}

}  // namespace vorn::completion::signatures
