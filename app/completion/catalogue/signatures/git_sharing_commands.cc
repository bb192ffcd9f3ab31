/*
 * Describes the git commands that move history between repositories, whether over a connection,
 * through bundles and archives, or as fast-export streams. Larger records have file-local
 * builders, and git_sharing_commands calls them and adds bundle and archive inline. Two helpers
 * hold options common to a pair of commands: one serves fetch and pull, the other fast-export and
 * fast-import. Those four builders pass the shared list and their own list to joined to get a
 * single option list. Pull also brings in git_merge_commit_options, which is declared in
 * git_parts.h, so a change there reaches pull as well.
 */
#include "app/completion/catalogue/signatures/git_parts.h"

// From git 2.39's own help and man pages.
namespace vorn::completion::signatures {
namespace {

// What fetch and pull both take to fetch: which refs, how deep, and over what connection.
std::vector<Opt> git_fetch_transfer_options() {
  // An entry added here appears in both fetch and pull, so first make sure that neither lists the
  // same spelling itself. Options the two describe differently stay out: --tags has the short form
  // -t only in fetch, and --jobs requires its value in fetch but not in pull.
  return {flag({"--all"}, "Fetch every remote"),
          git_verbose(),
          git_quiet(),
          flag({"--set-upstream"}, "Set upstream for git pull/fetch"),
          flag({"-a", "--append"}, "Append to .git/FETCH_HEAD instead of overwriting"),
          option({"--upload-pack"}, "Path to upload pack on remote end", arg("path")),
          flag({"-k", "--keep"}, "Keep downloaded pack"),
          flag({"--progress"}, "Force progress reporting"),
          option({"--shallow-since"}, "Deepen history of shallow repository based on time",
                 arg("time")),
          option({"--shallow-exclude"}, "Deepen history of shallow clone, excluding rev",
                 arg("revision")),
          option({"--deepen"}, "Deepen history of shallow clone", arg("n")),
          flag({"--update-shallow"}, "Accept refs that update .git/shallow"),
          option({"--refmap"}, "Specify fetch refmap", arg("refmap")),
          option({"-o", "--server-option"}, "Option to transmit", arg("server-specific")),
          flag({"-4", "--ipv4"}, "Use IPv4 addresses only"),
          flag({"-6", "--ipv6"}, "Use IPv6 addresses only"),
          option({"--negotiation-tip"},
                 "Report that we have only objects reachable from this object", arg("revision")),
          flag({"--show-forced-updates"}, "Check for forced-updates on all updated branches"),
          option({"--depth"}, "Limit the history to this many commits", arg("depth"))};
}

// Fetch's own options come first and the shared ones after them. Some short forms differ from
// push: here -n means no tags and -u allows updating HEAD, while in push they mean --dry-run and
// --set-upstream. That is why such flags can't simply be shared between the two records.
Signature git_fetch() {
  // Both arguments may be absent, as plain "git fetch" is valid. The remote has to precede the
  // refspec, because git reads the first word as the repository.
  return record(
      "fetch", "Download objects and refs from another repository",
      joined({{flag({"-p", "--prune"}, "Remove remote branches that are gone"),
               flag({"-t", "--tags"}, "Fetch every tag"),
               flag({"--unshallow"}, "Fetch the whole history"),
               flag({"--dry-run"}, "Only show what would be fetched"),
               flag({"-f", "--force"}, "Allow refs that do not fast-forward"),
               flag({"--atomic"}, "Use atomic transaction to update references"),
               flag({"-m", "--multiple"}, "Fetch from multiple remotes"),
               flag({"-n"}, "Do not fetch all tags (--no-tags)"),
               option({"-j", "--jobs"}, "Number of submodules fetched in parallel", arg("n")),
               flag({"--prefetch"}, "Modify the refspec to place all refs within refs/prefetch/"),
               flag({"-P", "--prune-tags"},
                    "Prune local tags no longer on remote and clobber changed tags"),
               flag({"--no-recurse-submodules"}, "Leave submodules alone"),
               option({"--recurse-submodules"}, "Control recursive fetching of submodules",
                      optional(arg("on-demand"))),
               flag({"--write-fetch-head"}, "Write fetched references to the FETCH_HEAD file"),
               flag({"-u", "--update-head-ok"}, "Allow updating of HEAD ref"),
               flag({"--refetch"}, "Re-fetch without negotiating common commits"),
               flag({"--negotiate-only"},
                    "Do not fetch a packfile; instead, print ancestors of negotiation tips"),
               option({"--filter"}, "Object filtering", arg("args")),
               flag({"--auto-maintenance"}, "Run 'maintenance --auto' after fetching"),
               flag({"--auto-gc"}, "Run 'maintenance --auto' after fetching"),
               flag({"--write-commit-graph"}, "Write the commit-graph after fetching"),
               flag({"--stdin"}, "Accept refspecs from stdin")},
              git_fetch_transfer_options()}),
      {optional(git_remote_arg()), optional(arg("refspec", {generated("remote_branches")}))});
}

// Pull runs a fetch and then integrates the result, and its options reflect that: its own come
// first, then those it shares with fetch, then those it takes from the merge side. An option that
// concerns only the download belongs in git_fetch_transfer_options if fetch describes it the same
// way.
Signature git_pull() {
  // --rebase and --no-rebase are two separate flags because they carry different descriptions and
  // only the first has a short form, -r.
  return record(
      "pull", "Fetch and integrate with another branch",
      joined(
          {{flag({"-r", "--rebase"}, "Rebase onto the upstream instead of merging"),
            flag({"--no-rebase"}, "Merge the upstream"), flag({"--tags"}, "Fetch every tag"),
            option({"--recurse-submodules"}, "Control for recursive fetching of submodules",
                   optional(arg("on-demand"))),
            option({"--signoff"}, "Add a Signed-off-by trailer", optional(arg("value"))),
            flag({"--edit"}, "Edit message before committing"),
            flag({"--verify"}, "Control use of pre-merge-commit and commit-msg hooks"),
            flag({"-f", "--force"}, "Force overwrite of local branch"),
            flag({"-p", "--prune"}, "Prune remote-tracking branches no longer on remote"),
            option({"-j", "--jobs"}, "Number of submodules pulled in parallel", optional(arg("n"))),
            flag({"--dry-run"}, "Dry run"),
            flag({"--unshallow"}, "Convert to a complete repository")},
           git_fetch_transfer_options(),
           git_merge_commit_options()}),
      {optional(git_remote_arg()), optional(git_branch_arg())});
}

// Written without the fetch helper although some entries coincide, because several spellings
// differ in meaning: -o sends a push option here but is --server-option in fetch, and --all pushes
// every branch where fetch contacts every remote. Using the shared list would give push wrong
// descriptions and options it doesn't take.
Signature git_push() {
  // --force-with-lease has an optional value, since git also accepts it bare and then protects all
  // refs being updated. --receive-pack and --exec are two names for one setting, so their
  // descriptions and placeholders should change together. The refspec may be repeated and draws on
  // local branches and tags, as a push starts from refs that exist locally.
  return record(
      "push", "Update remote refs with local commits",
      {flag({"--all"}, "Push every branch"),
       flag({"--tags"}, "Push every tag"),
       flag({"--follow-tags"}, "Push the annotated tags of the pushed commits"),
       flag({"-d", "--delete"}, "Delete the named remote refs"),
       flag({"-f", "--force"}, "Overwrite remote refs"),
       option({"--force-with-lease"}, "Overwrite only if the remote ref is as expected",
              optional(arg("refname"))),
       flag({"-u", "--set-upstream"}, "Make the pushed branch the upstream"),
       flag({"-n", "--dry-run"}, "Only show what would be pushed"),
       flag({"--no-verify"}, "Skip the pre-push hook"),
       option({"-o", "--push-option"}, "Send this option to the server", arg("option")),
       git_verbose(),
       git_quiet(),
       option({"--repo"}, "Repository", arg("repository")),
       flag({"--mirror"}, "Mirror all refs"),
       flag({"--porcelain"}, "Machine-readable output"),
       flag({"--force-if-includes"}, "Require remote updates to be integrated locally"),
       flag({"--no-recurse-submodules"}, "Leave submodules alone"),
       option({"--recurse-submodules"}, "Control recursive pushing of submodules", arg("value")),
       flag({"--thin"}, "Use thin pack"),
       option({"--receive-pack"}, "Receive pack program", arg("receive-pack")),
       option({"--exec"}, "Receive pack program", arg("receive-pack")),
       flag({"--progress"}, "Force progress reporting"),
       flag({"--prune"}, "Prune locally removed refs"),
       option({"--signed"}, "GPG sign the push", optional(arg("value"))),
       flag({"--atomic"}, "Request atomic transaction on remote side"),
       flag({"-4", "--ipv4"}, "Use IPv4 addresses only"),
       flag({"-6", "--ipv6"}, "Use IPv6 addresses only")},
      {optional(git_remote_arg()),
       optional_variadic(arg("refspec", {generated("local_branches"), generated("tags")}))});
}

// Subcommands that act on a remote already configured share one argument, while those that
// introduce a name take plain text, since an existing remote would be the wrong suggestion there.
Signature git_remote() {
  // Draws on the same generator as git_remote_arg but shows the placeholder "name" where that one
  // shows "remote".
  const Argument name = arg("name", {generated("remotes")});
  // The verbose flag sits on remote itself and so comes before a subcommand, as in "git remote -v
  // show". In rename the order counts: the first argument suggests existing remotes, and the
  // second, the new name, has no suggestions.
  return record("remote", "Manage the tracked repositories", {git_verbose()}, {},
                {
                    record("add", "Add a remote", {}, {arg("name"), arg("url")}),
                    record("remove", "Remove a remote", {}, {name}),
                    record("rename", "Rename a remote", {}, {name, arg("new")}),
                    record("set-url", "Change a remote's URL", {}, {name, arg("newurl")}),
                    record("get-url", "Print a remote's URL", {}, {name}),
                    record("show", "Describe a remote", {}, {name}),
                    record("prune", "Remove stale remote branches", {}, {name}),
                });
}

// Where fast-export and fast-import keep the marks that name objects across runs.
std::vector<Opt> git_marks_file_options() {
  // The last two differ in what happens when the file is absent: git fails for --import-marks and
  // carries on for --import-marks-if-exists. The latter suits a first run, when no marks have been
  // written yet.
  return {
      option({"--export-marks"}, "Dump marks to this file", arg("file", {files()})),
      option({"--import-marks"}, "Import marks from this file", arg("file", {files()})),
      option({"--import-marks-if-exists"}, "Import marks from this file if it exists",
             arg("file", {files()})),
  };
}

// The shared marks options come first, followed by those of fast-export alone. Here --progress is
// an option with a required count, unlike the bare --progress flag of fetch and push, so the two
// can't share an entry.
Signature git_fast_export() {
  // Values given as arg("mode") have a placeholder but no list of choices, so these options show
  // that a value is needed without suggesting one.
  return record(
      "fast-export", "Git data exporter",
      joined(
          {git_marks_file_options(),
           {option({"--progress"}, "Show progress after <n> objects", arg("n")),
            option({"--signed-tags"}, "Select handling of signed tags", arg("mode")),
            option({"--tag-of-filtered-object"},
                   "Select handling of tags that tag filtered objects", arg("mode")),
            option({"--reencode"}, "Select handling of commit messages in an alternate encoding",
                   arg("mode")),
            flag({"--fake-missing-tagger"}, "Fake a tagger when tags lack one"),
            flag({"--full-tree"}, "Output full tree for each commit"),
            flag({"--use-done-feature"}, "Use the done feature to terminate the stream"),
            flag({"--no-data"}, "Skip output of blob data"),
            option({"--refspec"}, "Apply refspec to exported refs", arg("refspec")),
            flag({"--anonymize"}, "Anonymize output"),
            option({"--anonymize-map"}, "Convert <from> to <to> in anonymized output", arg("from")),
            flag({"--reference-excluded-parents"},
                 "Reference parents which are not in fast-export stream by object id"),
            flag({"--show-original-ids"}, "Show original object ids of blobs/commits"),
            flag({"--mark-tags"}, "Label tags with mark ids")}}));
}

// Reads the stream that fast-export writes, hence the common marks options. Familiar names have
// their own sense here: --depth limits delta chains and not history, and --quiet has no -q form,
// so git_quiet would add a spelling this record doesn't list.
Signature git_fast_import() {
  // The placeholder name:file stands for one word with a colon in it, not for two arguments, so it
  // must stay a single arg.
  return record(
      "fast-import", "Backend for fast Git data importers",
      joined(
          {git_marks_file_options(),
           {flag({"--force"}, "Update branches even where commits would be lost"),
            flag({"--quiet"}, "Print no statistics"),
            flag({"--stats"}, "Print statistics of the objects made"),
            flag({"--allow-unsafe-features"}, "Let the stream set the marks files"),
            option({"--cat-blob-fd"}, "Answer get-mark, cat-blob and ls on this descriptor",
                   arg("fd")),
            option({"--date-format"}, "Read the stream's dates in this format",
                   one_of("format", {"raw", "raw-permissive", "rfc2822", "now"})),
            flag({"--done"}, "Fail if the stream does not end with a done command"),
            flag({"--relative-marks"}, "Take marks paths relative to .git/info/fast-import"),
            flag({"--no-relative-marks"}, "Take marks paths as given"),
            option({"--rewrite-submodules-from"}, "Marks of a submodule before rewriting",
                   arg("name:file")),
            option({"--rewrite-submodules-to"}, "Marks of a submodule after rewriting",
                   arg("name:file")),
            option({"--active-branches"}, "Keep at most this many branches active", arg("n")),
            option({"--big-file-threshold"}, "Make no deltas of blobs larger than this", arg("n")),
            option({"--depth"}, "Limit delta chains to this depth", arg("n")),
            option({"--export-pack-edges"}, "Write each pack's name and last commits here",
                   arg("file", {files()})),
            option({"--max-pack-size"}, "Limit each pack to this size", arg("n"))}}));
}

}  // namespace

// Collects the records in the order they are listed, calling the builders as it goes. The unnamed
// namespace hides those builders, so a new sharing command reaches callers only once it is added
// to this list.
std::vector<Signature> git_sharing_commands() {
  // In bundle, create uses variadic for its revisions because at least one is needed to have
  // something to pack, whereas list-heads and unbundle use optional_variadic, since naming no ref
  // means all of them. The file comes first in each of the four subcommands. Quiet flags are
  // written out there because create's -q concerns progress alone.
  return {
      git_fetch(),
      git_pull(),
      git_push(),
      git_remote(),
      record("bundle", "Move objects and refs by archive", {}, {},
             {record("create", "Write a bundle of the given revisions",
                     {flag({"-q", "--quiet"}, "Report no progress"),
                      flag({"--progress"}, "Report progress"),
                      flag({"--all-progress"}, "Report progress through the object write too"),
                      flag({"--all-progress-implied"}, "Report all progress when progress shows"),
                      option({"--version"}, "Write this bundle format version",
                             one_of("version", {"2", "3"}))},
                     {arg("file", {files()}),
                      variadic(arg("git-rev-list-args", {generated("revs")}))}),
              record("verify", "Check that a bundle applies to this repository",
                     {flag({"-q", "--quiet"}, "Print only errors")}, {arg("file", {files()})}),
              record("list-heads", "List the refs a bundle holds", {},
                     {arg("file", {files()}), optional_variadic(arg("refname"))}),
              record("unbundle", "Store a bundle's objects in the repository",
                     {flag({"--progress"}, "Report progress")},
                     {arg("file", {files()}), optional_variadic(arg("refname"))})}),
      record(
          "archive", "Create an archive of files from a named tree",
          {option({"--format"}, "Archive format", arg("fmt")),
           option({"--prefix"}, "Prepend prefix to each pathname in the archive", arg("prefix")),
           option({"--add-file"}, "Add untracked file to archive", arg("file", {files()})),
           option({"--add-virtual-file"}, "Add untracked file to archive", arg("path")),
           option({"-o", "--output"}, "Write the archive to this file", arg("file", {files()})),
           flag({"--worktree-attributes"}, "Read .gitattributes in working directory"),
           flag({"-v", "--verbose"}, "Report archived files on stderr"),
           flag({"-NUM"}, "Set compression level"),
           flag({"-l", "--list"}, "List supported archive formats"),
           option({"--remote"}, "Retrieve the archive from remote repository <repo>", arg("repo")),
           option({"--exec"}, "Path to the remote git-upload-archive command", arg("command"))}),
      git_fast_export(),
      git_fast_import(),
  };
}

}  // namespace vorn::completion::signatures
