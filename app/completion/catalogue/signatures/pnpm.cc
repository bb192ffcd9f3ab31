/*
 * Builds the completion records for two programs: pnpm with its subcommands, and pnpx. Data moves
 * up through four layers: small functions return one option, list functions join such options with
 * the common workspace options, wrapper functions tie a list to a name and description, and pnpm()
 * gathers the resulting records into a tree. There is no shared state and no call order to
 * respect, because each function builds a new value from literals and from the other functions.
 * Editing an option function changes every command whose list calls it, while an option written
 * inline changes only at that place.
 */
#include "app/completion/catalogue/signatures/javascript_cli_options.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// pnpm and pnpx, from the --help of pnpm's current release.
namespace vorn::completion::signatures {
namespace {

// Works together with stream_option, its neighbour in pnpm_workspace_options: this one holds back
// output that the other would show at once.
Opt aggregate_output_option() {
  return flag({"--aggregate-output"}, "Hold each script's streamed output until the script exits");
}
// approve-builds and approve decide for every waiting dependency.
Opt pnpm_all_pending_option() {
  return flag({"--all"}, "Decide for every dependency that waits, without asking");
}
// Listed by install_options, add_shared_options and dlx_shared_options, so it reaches dlx and
// create as well as install, ci, pipeline, deploy and add. The argument is a bare label with no
// suggestion source, since a package name can be anything.
Opt allow_build_option() {
  return option({"--allow-build"},
                "Package names allowed to run lifecycle scripts during this install",
                arg("allow_build"));
}
// The negated spelling is an entry of its own in no_auto_dedupe_option and is not derived from
// this one. Renaming or dropping one therefore means changing the other by hand. Install and add
// list both.
Opt auto_dedupe_option() {
  return flag({"--auto-dedupe"}, "Deduplicate compatible dependency versions during installation");
}
// Narrows what counts as a change for the `[since]` form of the filter: a project whose changed
// files all match the patterns is not picked as changed. It has no bearing on filters that select
// by name.
Opt changed_files_ignore_pattern_option() {
  return option({"--changed-files-ignore-pattern"},
                "Glob patterns of changed files that the `[since]` `--filter` selector",
                arg("changed_files_ignore_pattern"));
}
// Built with option, not flag, so a value is expected after the name.
Opt color_option() { return option({"--color"}, "Force colored output", arg("color")); }
// Travels with os_option and libc_option: install, add, update, dlx and create list all three, and
// no command lists just one or two. Keep them together when a new list needs to choose a platform.
Opt cpu_option() {
  return option({"--cpu"},
                "CPU architectures whose platform-specific optional dependencies should be",
                arg("cpu"));
}
// Listed by list, ll, update and why, so one wording serves them all.
Opt depth_option() {
  return option({"--depth"}, "Max display depth of the dependency tree", arg("depth"));
}
// Claims the short name -D, which save_dev_option claims too. A command must take one or the
// other: those that select by dependency group, such as install, list and audit, take this one,
// and those that edit the manifest, add and remove, take save_dev_option.
Opt dev_option() { return flag({"-D", "--dev"}, "Install only devDependencies"); }
// The short name is a capital C. dlx, create and exec also list shell_mode_option with a
// lower-case -c, so letter case is all that tells the two apart there.
Opt dir_option() {
  return option({"-C", "--dir"}, "Set working directory", arg("dir", {files(), folders()}));
}
// The same text appears on publish, stage, version, pack, run and the install family, so an edit
// made with one of them in mind shows up on the others.
Opt dry_run_option() {
  return flag({"--dry-run"}, "Show what an install would change without writing anything to disk");
}
Opt env_file_option() {
  return option({"--env-file"},
                "Load environment variables from a dotenv-style file before running",
                arg("path", {files(), folders()}));
}
// For commands that report on the dependency graph: list, ll, why and sbom.
Opt exclude_peers_option() { return flag({"--exclude-peers"}, "Exclude peer dependencies"); }
// One half of a pair with no_fail_if_no_match_option. Both sit in the common list, so a command
// line can override the configured behaviour in either direction.
Opt fail_if_no_match_option() {
  return flag({"--fail-if-no-match"},
              "Exit with code 1 when the `--filter` / `--filter-prod` selectors match no");
}
// The unit is KiB per second, unlike the two timeouts that follow, which count milliseconds. A
// value of 50 means 50 * 1024 = 51200 bytes per second. Falling below it leads to a warning and is
// not described as stopping the download.
Opt fetch_min_speed_ki_bps_option() {
  return option({"--fetch-min-speed-ki-bps"},
                "Warn when a tarball download's average speed is below this many KiB/s",
                arg("fetch_min_speed_ki_bps"));
}
// A limit on one request, not on the whole install. The value is in milliseconds, so 60000 allows
// each request one minute.
Opt fetch_timeout_option() {
  return option({"--fetch-timeout"}, "Per-request network timeout, in milliseconds",
                arg("fetch_timeout"));
}
// A threshold for a warning, where fetch_timeout_option sets the limit itself. The unit is part of
// the option's name: 10000 warns after ten seconds.
Opt fetch_warn_timeout_ms_option() {
  return option({"--fetch-warn-timeout-ms"},
                "Warn when a registry metadata request takes longer than this many",
                arg("fetch_warn_timeout_ms"));
}
// The production-only counterpart of js_filter_option, placed right after it in the common list.
// The two can differ when a project is reached only through devDependencies: this one does not
// follow that edge.
Opt filter_prod_option() {
  return option({"--filter-prod"},
                "Like `--filter`, but follow only production dependencies when selecting",
                arg("filter_prod"));
}
// Takes the name of a function, not a search pattern. Offered by list, ll and why, the commands
// that search the dependency tree.
Opt find_by_option() {
  return option({"--find-by"}, "Search by a finder function declared in `.pnpmfile.cjs`",
                arg("find_by"));
}
Opt fix_lockfile_option() {
  return flag({"--fix-lockfile"},
              "Repair broken lockfile entries by re-resolving their metadata while");
}
// The strictest of the lockfile options: an outdated lockfile makes the install fail. Compare
// prefer_frozen_lockfile_option, which states a preference, and lockfile_only_option, which writes
// the lockfile and nothing else.
Opt frozen_lockfile_option() {
  return flag({"--frozen-lockfile"},
              "Don't generate a lockfile, and fail if an update to it is needed");
}
// Its opposite, no_frozen_store_option, is a separate entry, and install_options lists the two
// side by side.
Opt frozen_store_option() {
  return flag({"--frozen-store"}, "Open the store read-only and skip all store writes");
}
// Used widely: by config, get and set, by env, bin, root and prefix, and by list, outdated, why,
// add, update, remove, peers, runtime, approve-builds and approve. They all show this one text, so
// a wording meant for a single command belongs in an inline flag instead.
Opt global_option() { return flag({"-g", "--global"}, "Operate on the global config file"); }
// The proxy is chosen by the scheme of the requested address, so a setup that uses both schemes
// needs this option and https_proxy_option. Hosts named in no_proxy_option bypass either one.
Opt http_proxy_option() {
  return option({"--http-proxy"}, "Proxy for HTTP registry and tarball requests",
                arg("http_proxy"));
}
Opt https_proxy_option() {
  return option({"--https-proxy"}, "Proxy for HTTPS registry and tarball requests",
                arg("https_proxy"));
}
Opt ignore_manifest_check_option() {
  return flag({"--ignore-manifest-check"},
              "Skip the check that `pnpm-lock.yaml` is up to date with `package.json`");
}
// Offered where pnpm hooks could run during resolution or installation: the install family, add,
// update, dedupe, fetch and unlink.
Opt ignore_pnpmfile_option() {
  return flag({"--ignore-pnpmfile"}, "Disable pnpm hooks defined in `.pnpmfile.cjs`");
}
// Listed together with no_ignore_scripts_option by the install family, add, update, dedupe and
// prune. publish_options takes this one alone, so publish and stage offer no negated form.
Opt ignore_scripts_option() {
  return flag({"--ignore-scripts"},
              "Don't run lifecycle scripts of the project or its dependencies");
}
Opt ignore_workspace_option() {
  return flag({"--ignore-workspace"}, "Run as if the project were standalone");
}
// Adds the root project to a recursive run. That differs from workspace_root_option, which runs
// the command on the root project itself.
Opt include_workspace_root_option() {
  return flag({"--include-workspace-root"},
              "Also run a recursive command on the root workspace project");
}
Opt libc_option() {
  return option({"--libc"}, "Libc families whose platform-specific optional dependencies should be",
                arg("libc"));
}
// Only config_options lists it, so it shows up on config, get and set. No choices are passed with
// the argument, so completion knows just its label.
Opt location_option() {
  return option({"--location"}, "Which config to read or write", arg("location"));
}
// The argument is labelled dir, not lockfile_dir, like the other options that take a directory and
// pass files() and folders() as suggestion sources.
Opt lockfile_dir_option() {
  return option({"--lockfile-dir"}, "The directory in which `pnpm-lock.yaml` is created",
                arg("dir", {files(), folders()}));
}
// Shared by commands that write the lockfile, such as install, add and dedupe, and by ones that
// report on dependencies, such as list, sbom and peers. An edit to the text has to suit both
// kinds.
Opt lockfile_only_option() { return flag({"--lockfile-only"}, "Only update `pnpm-lock.yaml`"); }
Opt loglevel_option() {
  return option({"--loglevel"}, "What level of logs to print", arg("loglevel"));
}
// Offered by list, ll, outdated, why, licenses and update. It has no short name, which leaves -l
// free for clean, where it means --lockfile.
Opt long_option() { return flag({"--long"}, "Show extended information"); }
// Names the branches on which the merge takes place, not the branches whose lockfiles are merged.
// It complements merge_git_branch_lockfiles_option, and install_options lists them next to each
// other.
Opt merge_git_branch_lockfiles_branch_pattern_option() {
  return option({"--merge-git-branch-lockfiles-branch-pattern"},
                "Glob patterns naming the branches that merge the per-branch lockfiles",
                arg("merge_git_branch_lockfiles_branch_pattern"));
}
// The per-branch files are deleted after the merge, so this changes more than `pnpm-lock.yaml`.
Opt merge_git_branch_lockfiles_option() {
  return flag({"--merge-git-branch-lockfiles"},
              "Fold every per-branch lockfile into `pnpm-lock.yaml` and delete them");
}
// Limits requests within an install. workspace_concurrency_option limits something else, the
// number of projects handled side by side, and the install family offers both.
Opt network_concurrency_option() {
  return option({"--network-concurrency"},
                "Maximum number of concurrent network requests during install",
                arg("network_concurrency"));
}
// Exists to undo a configured setting from the command line, which is the role of most negated
// flags in this catalogue.
Opt no_auto_dedupe_option() {
  return flag({"--no-auto-dedupe"},
              "Disable automatic deduplication configured in pnpm-workspace.yaml");
}
Opt no_fail_if_no_match_option() {
  return flag({"--no-fail-if-no-match"},
              "Let a command run over an empty selection, overriding a `failIfNoMatch");
}
// Permits an update of the lockfile but does not ask for one: a lockfile that already matches the
// manifest needs no change. To force fresh resolution there is no_prefer_frozen_lockfile_option.
Opt no_frozen_lockfile_option() {
  return flag({"--no-frozen-lockfile"},
              "Allow the lockfile to be updated, overriding a `frozenLockfile");
}
Opt no_frozen_store_option() {
  return flag({"--no-frozen-store"},
              "Allow store writes even when the configuration enables the read-only store");
}
// Offered by publish, stage and version, the commands here that look at the state of the git
// repository before they act. No positive spelling is listed.
Opt no_git_checks_option() {
  return flag({"--no-git-checks"}, "Skip the git working-tree / branch / remote checks");
}
Opt no_ignore_scripts_option() {
  return flag({"--no-ignore-scripts"},
              "Run lifecycle scripts even when the configuration disables them");
}
Opt no_include_workspace_root_option() {
  return flag({"--no-include-workspace-root"},
              "Leave the root workspace project out of a recursive command");
}
// One of four network options that the install family and dedupe list as a block: offline,
// prefer-offline and a negation of each. Offline rules out the network, while prefer-offline still
// allows it for packages the cache lacks. doctor takes js_offline_option alone.
Opt no_offline_option() {
  return flag({"--no-offline"},
              "Allow network fetches even when the configuration enables offline mode");
}
// licenses lists this one but not optional_option, because its own --optional entry in pnpm()
// carries the short name -O and a different meaning.
Opt no_optional_option() { return flag({"--no-optional"}, "Don't install optionalDependencies"); }
// Acts on the preference only. A run with --frozen-lockfile asks for a failure on an outdated
// lockfile, which is a separate choice.
Opt no_prefer_frozen_lockfile_option() {
  return flag({"--no-prefer-frozen-lockfile"},
              "Always re-resolve against the registry instead of preferring the existing");
}
Opt no_prefer_offline_option() {
  return flag({"--no-prefer-offline"},
              "Don't prefer cached packages even when the configuration enables it");
}
// No `--progress` counterpart is listed, so completion offers only the way to turn progress output
// off.
Opt no_progress_option() {
  return flag({"--no-progress"}, "Disable dependency and download progress output");
}
// Despite its spelling this is not the negation of a flag: it is built with option and takes a
// list of hosts as its value. Turning it into a flag to match its `--no-` neighbours would lose
// the argument.
Opt no_proxy_option() {
  return option({"--no-proxy"}, "Hosts that bypass configured proxies", arg("no_proxy"));
}
// Listed by the install family and by dedupe, and without a positive counterpart.
Opt no_runtime_option() { return flag({"--no-runtime"}, "Don't install runtime dependencies"); }
// Gives up topological order, so a project may run before the projects it depends on. Its opposite
// is sort_option, and reverse_option turns the order around.
Opt no_sort_option() {
  return flag({"--no-sort"}, "Run recursive workspace projects in workspace order");
}
// Makes verification happen where trust_lockfile_option skips it. The install family and remove
// list both, so either can override the configuration.
Opt no_trust_lockfile_option() {
  return flag({"--no-trust-lockfile"},
              "Verify the lockfile against supply-chain policies even when");
}
// The three accepted values stand only in the description. The argument has no choices attached,
// so a new linker means a change to the text, and offering the values as suggestions would take
// one_of, as publish does for --access.
Opt node_linker_option() {
  return option({"--node-linker"}, "Which node linker to use: `isolated`, `hoisted`, or `pnp`",
                arg("node_linker"));
}
Opt npmrc_auth_file_option() {
  return option({"--npmrc-auth-file"}, "Path to an `.npmrc` to read auth settings",
                arg("npmrc_auth_file"));
}
// Only the long name is claimed here. The short name -O is used inline in pnpm() with three
// meanings: --save-optional on add, --save-optional on remove, and --optional on licenses.
Opt optional_option() {
  return flag({"--optional"},
              "Include optionalDependencies even when the configured default excludes them");
}
Opt os_option() {
  return option({"--os"},
                "Operating systems whose platform-specific optional dependencies should be",
                arg("os"));
}
// Offered by commands that change or manage registry data: publish, stage, unpublish, deprecate,
// undeprecate, dist-tag, owner, access, team, profile and token.
Opt otp_option() {
  return option({"--otp"},
                "One-time password for registries that require two-factor authentication",
                arg("otp"));
}
// For list, ll, why and team. profile and token write their own --parseable entry instead, because
// theirs has the short name -p and promises tab-separated output rather than a replacement for a
// tree.
Opt parseable_option() {
  return flag({"--parseable"}, "Show parseable output instead of tree view");
}
// The name ends in an r: this is the address of a pnpr server, not a misspelled pnpm option. The
// install family, update and import offer it. pipeline also has --report-to, which names a pnpr
// server for publishing a run and not for resolution.
Opt pnpr_server_option() {
  return option({"--pnpr-server"},
                "URL of a pnpr server to offload resolution and file fetching to",
                arg("pnpr_server"));
}
// Softer than frozen_lockfile_option: it states a preference and says nothing of failing when the
// lockfile is out of date.
Opt prefer_frozen_lockfile_option() {
  return flag({"--prefer-frozen-lockfile"}, "Prefer the existing lockfile over re-resolving");
}
// Uses the network only for what the cache lacks, in contrast to full offline mode.
Opt prefer_offline_option() {
  return flag({"--prefer-offline"}, "Prefer packages already in the cache over the network");
}
// Claims the short name -P, as save_prod_option does, so no command may list both. add needs the
// short name for saving and therefore declares a plain --prod of its own inside pnpm().
Opt prod_option() { return flag({"-P", "--prod"}, "Install only production dependencies"); }
// Not to be confused with the `recursive` subcommand in pnpm(): this flag applies to the command
// it is given with, while that one is a record of its own.
Opt recursive_option() {
  return flag({"-r", "--recursive"},
              "Run the command for every project in the workspace instead of only");
}
Opt registry_option() {
  return option({"--registry"}, "Base URL of the npm registry to resolve and fetch packages from",
                arg("registry"));
}
// Takes a file, which is why the argument passes files() and folders(). publish, stage and version
// offer it, and publish_options adds an inline --no-release-notes for sending none.
Opt release_notes_option() {
  return option({"--release-notes"},
                "A file of release notes to send to a registry declared with `serverType",
                arg("file", {files(), folders()}));
}
Opt reporter_option() {
  return option({"--reporter"}, "Reporter output format Possible values:", arg("reporter"));
}
Opt reverse_option() {
  return flag({"--reverse"}, "Process recursive workspace projects in reverse order");
}
// The saving counterpart of dev_option with the same short name -D. add, remove and runtime list
// it, and none of those three may also list dev_option.
Opt save_dev_option() {
  return flag({"-D", "--save-dev"}, "Install the specified packages as devDependencies");
}
// The saving counterpart of prod_option with the same short name -P. It is listed with
// save_dev_option on add, remove and runtime, so the two choices of where to save stay together.
Opt save_prod_option() {
  return flag({"-P", "--save-prod"}, "Install the specified packages as regular dependencies");
}
// Lower-case -c, next to the capital -C of dir_option. Offered by exec, dlx and create, which run
// a command the user supplies or a package provides.
Opt shell_mode_option() {
  return flag({"-c", "--shell-mode"}, "Run the command inside of a shell");
}
// Applies where a manifest is packed for publication, so pack, publish and stage offer it.
Opt skip_manifest_obfuscation_option() {
  return flag({"--skip-manifest-obfuscation"},
              "Keep the original `packageManager` field and publish-lifecycle scripts");
}
// Negated by no_sort_option. Topological order means dependencies come first: if app depends on
// lib, lib runs before app, and reverse_option swaps the two.
Opt sort_option() {
  return flag({"--sort"}, "Keep recursive workspace projects sorted topologically");
}
Opt state_dir_option() {
  return option({"--state-dir"}, "Directory in which pnpm persists machine-local state",
                arg("dir", {files(), folders()}));
}
Opt store_dir_option() {
  return option({"--store-dir"}, "Directory in which the package store is created",
                arg("dir", {files(), folders()}));
}
// Output of projects that run in parallel can interleave under this flag. aggregate_output_option,
// listed directly after it, keeps the output of each script in one piece.
Opt stream_option() {
  return flag({"--stream"}, "Stream a recursive command's script output as it arrives");
}
// Shared by publish, stage and update. On publish, a version sent with `--tag next` becomes what
// `next` points to and leaves `latest` where it was.
Opt tag_option() {
  return option({"--tag"}, "Register the published package under this tag instead of `latest`",
                arg("tag"));
}
// Used with the `[since]` form of the filter: when only test files of a project changed, the
// projects that depend on it need not be selected.
Opt test_pattern_option() {
  return option({"--test-pattern"}, "Glob patterns naming test files", arg("test_pattern"));
}
// Turns off a supply-chain check, so it suits lockfiles that were verified elsewhere.
// no_trust_lockfile_option brings the check back when the configuration disables it.
Opt trust_lockfile_option() {
  return flag({"--trust-lockfile"}, "Skip verifying the lockfile against supply-chain policies");
}
Opt update_checksums_option() {
  return flag({"--update-checksums"},
              "Refresh the integrity checksums in `pnpm-lock.yaml` from the registry");
}
Opt use_stderr_option() { return flag({"--use-stderr"}, "Divert the reporter's output to stderr"); }
Opt user_agent_option() {
  return option({"--user-agent"}, "`User-Agent` header to send on registry requests",
                arg("user_agent"));
}
// Counts projects, not network requests or scripts within a project. With a value of 4 and ten
// selected projects, at most four are processed at a time. Topological sorting can lower that
// further, as projects wait for their dependencies.
Opt workspace_concurrency_option() {
  return option({"--workspace-concurrency"},
                "Maximum number of workspace projects to process in parallel",
                arg("workspace_concurrency"));
}
Opt workspace_packages_option() {
  return option({"--workspace-packages"}, "Glob patterns selecting the workspace's projects",
                arg("workspace_packages"));
}
// Claims -w on each command that carries the common list. The text of add's
// --ignore-workspace-root-check refers to this short name, so renaming it means changing that text
// as well.
Opt workspace_root_option() {
  return flag({"-w", "--workspace-root"}, "Run the command on the root workspace project");
}
// What pnpm's commands take for picking workspace projects, the store, the registry and the
// reporter.
std::vector<Opt> pnpm_workspace_options() {
  // These 35 options are the base of every list function below and of most records written inline
  // in pnpm(). An option added here appears on nearly all subcommands, so first check that its
  // names are not taken by any of them. The short names in use in this file's entries are -C, -r
  // and -w, and the js_ functions may bring more. The test, start and stop records pass no options
  // and therefore do not get this list.
  return {js_yes_option(),
          env_file_option(),
          dir_option(),
          store_dir_option(),
          state_dir_option(),
          npmrc_auth_file_option(),
          ignore_workspace_option(),
          workspace_packages_option(),
          registry_option(),
          https_proxy_option(),
          http_proxy_option(),
          no_proxy_option(),
          color_option(),
          reporter_option(),
          loglevel_option(),
          no_progress_option(),
          stream_option(),
          aggregate_output_option(),
          use_stderr_option(),
          recursive_option(),
          js_filter_option(),
          filter_prod_option(),
          workspace_root_option(),
          fail_if_no_match_option(),
          no_fail_if_no_match_option(),
          include_workspace_root_option(),
          no_include_workspace_root_option(),
          test_pattern_option(),
          changed_files_ignore_pattern_option(),
          sort_option(),
          no_sort_option(),
          reverse_option(),
          workspace_concurrency_option(),
          js_parallel_option(),
          js_help_option()};
}
// The largest list, used by install, install-test and ci through install_command, and directly by
// pipeline and deploy, which add options of their own. An option that suits only a plain install
// does not belong here, because pipeline and deploy would offer it too.
std::vector<Opt> install_options() {
  // The inner braces form one list of 42 options and pnpm_workspace_options() is the second, so
  // joined receives 42 + 35 = 77 entries. Flags and their negations are both written out, since
  // neither is derived from the other.
  return joined({{prod_option(),
                  dev_option(),
                  optional_option(),
                  no_optional_option(),
                  cpu_option(),
                  os_option(),
                  libc_option(),
                  ignore_scripts_option(),
                  no_ignore_scripts_option(),
                  ignore_pnpmfile_option(),
                  js_offline_option(),
                  no_offline_option(),
                  prefer_offline_option(),
                  no_prefer_offline_option(),
                  frozen_lockfile_option(),
                  no_frozen_lockfile_option(),
                  lockfile_only_option(),
                  fix_lockfile_option(),
                  lockfile_dir_option(),
                  prefer_frozen_lockfile_option(),
                  no_prefer_frozen_lockfile_option(),
                  ignore_manifest_check_option(),
                  auto_dedupe_option(),
                  no_auto_dedupe_option(),
                  merge_git_branch_lockfiles_option(),
                  merge_git_branch_lockfiles_branch_pattern_option(),
                  trust_lockfile_option(),
                  no_trust_lockfile_option(),
                  update_checksums_option(),
                  network_concurrency_option(),
                  fetch_timeout_option(),
                  fetch_warn_timeout_ms_option(),
                  fetch_min_speed_ki_bps_option(),
                  user_agent_option(),
                  pnpr_server_option(),
                  dry_run_option(),
                  js_force_reinstall_option(),
                  no_runtime_option(),
                  node_linker_option(),
                  frozen_store_option(),
                  no_frozen_store_option(),
                  allow_build_option()},
                 pnpm_workspace_options()});
}
// Serves list and ll alike. ll gets the same options, --long included, although its output is
// already in long format.
std::vector<Opt> list_options() {
  return joined({{global_option(), exclude_peers_option(), find_by_option(), long_option(),
                  js_json_option(), parseable_option(), prod_option(), dev_option(),
                  no_optional_option(), optional_option(), depth_option(),
                  flag({"--only-projects"},
                       "Display only dependencies that are also projects within the workspace"),
                  lockfile_only_option()},
                 pnpm_workspace_options()});
}
// Used by four commands that need a one-time password and nothing else of their own: deprecate,
// undeprecate, dist-tag and owner. The braces around otp_option() turn the single option into a
// list, which is what joined combines.
std::vector<Opt> deprecate_options() { return joined({{otp_option()}, pnpm_workspace_options()}); }
// Shared by rebuild and its short form rb, so --pending is written once and stays the same on
// both.
std::vector<Opt> rebuild_options() {
  return joined({{flag({"--pending"}, "Rebuild packages that were not built during installation")},
                 pnpm_workspace_options()});
}
// Serves publish and stage, which therefore offer the same options. Options that other commands
// share come from functions, and those peculiar to publishing are written inline.
std::vector<Opt> publish_options() {
  // --access uses one_of, so completion can offer exactly `public` and `restricted`.
  // --publish-wait-timeout counts milliseconds for each package, so 30000 allows every package
  // half a minute and a batch of several can take longer in total.
  return joined(
      {{dry_run_option(), ignore_scripts_option(), js_force_reinstall_option(),
        flag({"--batch"}, "Send all workspace packages in a single request"), tag_option(),
        option({"--access"}, "Publish the package as `public` or `restricted`",
               one_of("access", {"public", "restricted"})),
        flag({"--provenance"}, "Generate a provenance attestation for the published package"),
        otp_option(),
        option({"--publish-wait-timeout"},
               "Wait up to this many milliseconds per package for registry availability",
               arg("milliseconds")),
        option({"--new-version"},
               "Set the version in the package manifest to this value before publishing",
               arg("version")),
        flag({"--embed-readme"}, "Embed the README contents in the published manifest"),
        skip_manifest_obfuscation_option(), release_notes_option(),
        flag({"--no-release-notes"}, "Send no release notes"),
        option({"--publication-name"},
               "The name of the release that `--batch` publishes to a registry declared",
               arg("name")),
        option({"--publish-branch"}, "The branch publishing is allowed from",
               arg("publish_branch")),
        no_git_checks_option(), js_json_option(),
        flag({"--report-summary"},
             "Recursive only: write a `pnpm-publish-summary.json` report listing")},
       pnpm_workspace_options()});
}
// Fits any command whose one extra choice is between local and global: env, bin, root and prefix.
std::vector<Opt> env_options() { return joined({{global_option()}, pnpm_workspace_options()}); }
// Shared by clean and its alias purge. Here -l stands for --lockfile, which removes files, so
// long_option must not be given that short name without checking this list.
std::vector<Opt> clean_options() {
  return joined(
      {{flag({"-l", "--lockfile"}, "Also remove `pnpm-lock.yaml` files"), lockfile_dir_option()},
       pnpm_workspace_options()});
}
// Shared by config, get and set, so that the two direct forms accept what config accepts.
std::vector<Opt> config_options() {
  return joined({{global_option(), location_option(), js_json_option()}, pnpm_workspace_options()});
}
// Holds what add has in common with other commands, while the options for saving are written in
// its record in pnpm(). prod_option and dev_option are left out on purpose of the short names: add
// uses -P and -D for save_prod_option and save_dev_option.
std::vector<Opt> add_shared_options() {
  return joined({{cpu_option(), os_option(), libc_option(), ignore_scripts_option(),
                  no_ignore_scripts_option(), ignore_pnpmfile_option(), auto_dedupe_option(),
                  no_auto_dedupe_option(), allow_build_option(), lockfile_only_option(),
                  lockfile_dir_option(), optional_option(), no_optional_option(),
                  js_force_reinstall_option()},
                 pnpm_workspace_options()});
}
// Unlike add, this list takes prod_option and dev_option, because update selects by dependency
// group and has no --save-prod or --save-dev. The record in pnpm() adds the options for choosing
// and writing versions.
std::vector<Opt> update_shared_options() {
  return joined({{prod_option(), dev_option(), optional_option(), no_optional_option(),
                  cpu_option(), os_option(), libc_option(), ignore_scripts_option(),
                  no_ignore_scripts_option(), ignore_pnpmfile_option(), lockfile_only_option(),
                  lockfile_dir_option(), pnpr_server_option()},
                 pnpm_workspace_options()});
}
// Used by outdated and why, so an option added here must make sense for both. Anything for just
// one of them goes in its own record, as --compatible does for outdated and --ranges for why.
std::vector<Opt> outdated_shared_options() {
  return joined({{prod_option(), dev_option(), no_optional_option(), optional_option(),
                  global_option(), long_option(), js_json_option()},
                 pnpm_workspace_options()});
}
// Selects which dependencies enter the bill of materials. The format, type and author options
// follow in the sbom record in pnpm().
std::vector<Opt> sbom_shared_options() {
  return joined({{lockfile_only_option(), prod_option(), dev_option(), no_optional_option(),
                  optional_option(), exclude_peers_option()},
                 pnpm_workspace_options()});
}
// Selects the dependency groups to audit and the JSON output. The options that change something,
// such as --fix and --ignore, are in the audit record in pnpm().
std::vector<Opt> audit_shared_options() {
  return joined(
      {{js_json_option(), prod_option(), dev_option(), no_optional_option(), optional_option()},
       pnpm_workspace_options()});
}
// Each of the four options is also listed by publish_options, so version and publish describe them
// in the same words. The git tag and commit options are added in the version record.
std::vector<Opt> version_shared_options() {
  return joined(
      {{dry_run_option(), js_json_option(), release_notes_option(), no_git_checks_option()},
       pnpm_workspace_options()});
}
// A subset of install_options, for resolving without the full install choices. The four offline
// options are kept together here as they are there.
std::vector<Opt> dedupe_shared_options() {
  return joined({{lockfile_only_option(), no_runtime_option(), ignore_scripts_option(),
                  no_ignore_scripts_option(), ignore_pnpmfile_option(), js_offline_option(),
                  no_offline_option(), prefer_offline_option(), no_prefer_offline_option()},
                 pnpm_workspace_options()});
}
// Takes the save options and not prod_option or dev_option, since -P and -D mean which manifest
// section to remove from. The record in pnpm() completes the set with -O for optionalDependencies.
std::vector<Opt> remove_shared_options() {
  return joined({{save_prod_option(), save_dev_option(), lockfile_only_option(),
                  lockfile_dir_option(), global_option()},
                 pnpm_workspace_options()});
}
// Shared by dlx and create. create uses this list as it is, while dlx adds --package and the short
// version option, so those two are not offered on create.
std::vector<Opt> dlx_shared_options() {
  return joined(
      {{allow_build_option(), shell_mode_option(), cpu_option(), os_option(), libc_option()},
       pnpm_workspace_options()});
}
// Leaves out optional_option because the licenses record declares --optional itself with the short
// name -O. Adding it here would put the same long name on the command twice.
std::vector<Opt> licenses_shared_options() {
  return joined(
      {{js_json_option(), long_option(), prod_option(), dev_option(), no_optional_option()},
       pnpm_workspace_options()});
}
// What pack shares with publish. The destination, output path and compression level are added in
// the pack record.
std::vector<Opt> pack_shared_options() {
  return joined({{dry_run_option(), js_json_option(), skip_manifest_obfuscation_option()},
                 pnpm_workspace_options()});
}
// prod_option is absent because the prune record supplies its own entry for -P and --prod. Listing
// it here would give the command those names twice.
std::vector<Opt> prune_shared_options() {
  return joined({{dev_option(), optional_option(), no_optional_option(), ignore_scripts_option(),
                  no_ignore_scripts_option()},
                 pnpm_workspace_options()});
}
// The wrapper for commands with no options beyond the common ones. Besides `recursive` it builds
// unrelated records such as store, cache, completion and self-update, so the name tells which
// command came first in pnpm(), not what the others do. Options added here reach all of them.
Signature recursive_command(std::string_view name, std::string_view description) {
  return record(name, description, pnpm_workspace_options());
}
// Callers pass string literals for both views, here and in the other wrappers, so the text
// outlives any use of it. Code that passes a built string instead must check how long that string
// lives.
Signature install_command(std::string_view name, std::string_view description) {
  return record(name, description, install_options());
}
// Produces the same record as recursive_command for the same arguments. It is used for bugs, docs,
// repo, whoami, star, unstar, stars, ping and logout. Options meant for one of these need a
// separate record, because a change here applies to all nine.
Signature bugs_command(std::string_view name, std::string_view description) {
  return record(name, description, pnpm_workspace_options());
}
Signature list_command(std::string_view name, std::string_view description) {
  return record(name, description, list_options());
}
// Besides the two deprecation commands it builds dist-tag and owner, so its list must stay limited
// to what all four accept.
Signature deprecate_command(std::string_view name, std::string_view description) {
  return record(name, description, deprecate_options());
}
// rebuild and rb are two records with equal content, not a record and an alias, so each call
// passes the description again.
Signature rebuild_command(std::string_view name, std::string_view description) {
  return record(name, description, rebuild_options());
}
Signature publish_command(std::string_view name, std::string_view description) {
  return record(name, description, publish_options());
}
// Builds env, bin, root and prefix. Only the first manages Node.js versions; the other three print
// a directory and share the list for its --global flag.
Signature env_command(std::string_view name, std::string_view description) {
  return record(name, description, env_options());
}
// clean and purge go through here, which keeps the alias from drifting away from the command it
// stands for.
Signature clean_command(std::string_view name, std::string_view description) {
  return record(name, description, clean_options());
}
Signature config_command(std::string_view name, std::string_view description) {
  return record(name, description, config_options());
}

}  // namespace

// Returns the whole pnpm tree. The top record carries the common options and the short version
// option, an empty fourth argument, since pnpm itself declares no positional arguments, and then
// the list of subcommand records. Commands that share an option list use a wrapper, and the others
// join a base list with inline options. Each call rebuilds the full tree, including a new common
// list for nearly every subcommand, so a caller that needs it often should keep the result.
Signature pnpm() {
  // Before adding an option to a subcommand, check its base list for the same name. On add, -P and
  // -D come from the save options, so --prod and --dev are written there as long names only. On
  // licenses, -O means --optional, while on add and remove it means --save-optional. An option
  // whose text differs between commands is written inline in each: --workspace on add and update,
  // --save-exact likewise, and --if-present on run and restart. A short form such as ll, rb or
  // purge needs a full record of its own.
  return record(
      "pnpm", "Install and manage Node.js packages with pnpm",
      joined({pnpm_workspace_options(), {js_short_version_option()}}), {},
      {record("access", "Manage package access and visibility on the registry",
              joined({pnpm_workspace_options(), {js_json_option(), otp_option()}})),
       record(
           "init", "Initialize a package.json",
           joined({pnpm_workspace_options(),
                   {flag({"--bare"},
                         "Create a package.json file with the bare minimum of required fields"),
                    option({"--init-type"}, "Set the module system for the package",
                           one_of("init-type", {"commonjs", "module"})),
                    flag({"--init-package-manager"}, "Pin the latest pnpm version in package.json"),
                    flag({"--no-init-package-manager"},
                         "Scaffold the manifest without a pnpm version pin")}})),
       recursive_command("recursive", "Concurrently runs a command in all subdirectory projects"),
       record(
           "add", "Add a package",
           joined(
               {add_shared_options(),
                {save_prod_option(),
                 save_dev_option(),
                 flag({"-O", "--save-optional"},
                      "Install the specified packages as optionalDependencies"),
                 flag({"--save-build"}, "Install crate: packages as Cargo build dependencies"),
                 flag({"--save-tool"}, "Add the packages to devDependencies as tools"),
                 flag({"--save-peer"},
                      "Using --save-peer will add one or more packages to peerDependencies"),
                 flag({"--no-save-peer"},
                      "Don't add the packages to peerDependencies, overriding a `savePeer"),
                 flag({"--prod"}, "Leave devDependencies out of `node_modules`"),
                 flag({"--dev"}, "Leave dependencies out of `node_modules`"),
                 flag({"--save-types"},
                      "Add available `@types` packages to `devDependencies` for packages without"),
                 flag({"--no-save-types"}, "Do not add `@types` packages automatically"),
                 flag({"-E", "--save-exact"},
                      "Saved dependencies will be configured with an exact version rather than"),
                 flag({"--tilde"}, "Save the resolved version with a `~` range prefix"),
                 option({"--save-prefix"}, "The prefix of the saved version range", arg("prefix")),
                 flag({"--save-catalog"}, "Save the new dependency to the default catalog"),
                 option({"--save-catalog-name"},
                        "Save the new dependency to the named catalog `<name>`", arg("name")),
                 flag({"--config"}, "Add the package as a configuration dependency"),
                 flag({"--workspace"},
                      "Only add the dependency if a workspace project provides it"),
                 global_option(),
                 flag({"--ignore-workspace-root-check"},
                      "Permit adding dependencies to a multi-package workspace root without "
                      "`-w`")}})),
       record("edit", "Opens an installed package's folder in the default text editor",
              joined({pnpm_workspace_options(),
                      {option({"--editor"}, "The editor to use for opening the package",
                              arg("editor"))}})),
       install_command("install", "Install packages"),
       install_command("install-test",
                       "Runs a `pnpm install` followed immediately by a `pnpm test`"),
       record(
           "update", "Update packages to their newest version based on the specified range",
           joined({update_shared_options(),
                   {flag({"--peer"}, "Also update packages in \"peerDependencies\""),
                    flag({"-L", "--latest"}, "Ignore version ranges in package.json"), tag_option(),
                    flag({"--patches"},
                         "Refresh registry revisions without changing package versions"),
                    depth_option(),
                    flag({"-i", "--interactive"},
                         "Show outdated dependencies and select which ones to update"),
                    long_option(),
                    flag({"--include-github-actions"},
                         "Also update GitHub Actions dependencies in workflow and action files"),
                    global_option(),
                    flag({"--workspace"}, "Tries to link all packages from the workspace"),
                    flag({"-E", "--save-exact"},
                         "Write the resolved version without a range operator when rewriting"),
                    flag({"--no-save"}, "Do not write the updated ranges back to package.json"),
                    flag({"--changeset"},
                         "Generate a changeset file declaring a patch bump for every workspace"),
                    flag({"--no-changeset"}, "Do not generate a changeset")}})),
       record("outdated", "Check for outdated package and GitHub Actions dependencies",
              joined({outdated_shared_options(),
                      {flag({"--compatible"},
                            "Print only versions that satisfy the ranges in package.json"),
                       flag({"--include-github-actions"},
                            "Also check GitHub Actions dependencies in workflow and action files"),
                       option({"--format"}, "Output format [possible values: table, list, json]",
                              arg("format")),
                       flag({"--no-table"}, "Shorthand for `--format list`"),
                       option({"--sort-by"}, "Sorting method", arg("sort_by")),
                       flag({"--notes"},
                            "Print the release notes between the current and the latest version of "
                            "each")}})),
       record(
           "audit", "Checks for known security issues with the installed packages",
           joined(
               {audit_shared_options(),
                {flag({"--ignore-registry-errors"},
                      "Use exit code 0 if the registry responds with an error"),
                 option({"--fix"}, "Fix the audited vulnerabilities using the specified method",
                        arg("method")),
                 flag({"--no-add-release-age-exclusions"},
                      "Skip automatic additions to minimumReleaseAgeExclude during audit fixes"),
                 flag({"-i", "--interactive"},
                      "Show vulnerabilities and select which ones to fix interactively"),
                 option({"--audit-level"},
                        "Only print advisories with severity greater than or equal to this level",
                        arg("audit_level")),
                 option({"--ignore"},
                        "Ignore a vulnerability by its GitHub advisory ID. May be repeated",
                        arg("ghsa")),
                 flag({"--ignore-unfixable"},
                      "Ignore all vulnerabilities for which no fix exists")}})),
       record(
           "change", "Record a change intent",
           joined(
               {pnpm_workspace_options(),
                {option({"--bump"}, "Bump type for the named packages: none, patch, minor, major",
                        arg("bump")),
                 option({"--summary"}, "The summary for the changelog entry", arg("summary"))}})),
       record("version", "Apply the pending change intents",
              joined({version_shared_options(),
                      {option({"--preid"}, "Sets the prerelease identifier", arg("preid")),
                       flag({"--allow-same-version"}, "Allow bumping to the same version"),
                       option({"-m", "--message"}, "Commit message", arg("message")),
                       js_no_git_tag_version_option(),
                       flag({"--no-commit-hooks"},
                            "Skip running git commit hooks when committing the version bump"),
                       flag({"--sign-git-tag"}, "Sign the generated git tag with GPG"),
                       option({"--tag-version-prefix"}, "Sets the tag prefix",
                              arg("tag_version_prefix"))}})),
       recursive_command("lane", "Manage per-package release lanes"),
       bugs_command("bugs", "Opens the bug tracker URL of a package in the default browser"),
       list_command("list", "List installed packages"),
       list_command("ll", "List installed packages in long format"),
       record(
           "licenses", "Check the licenses of the installed packages",
           joined({licenses_shared_options(),
                   {flag({"-O", "--optional"}, "Only dependencies in \"optionalDependencies\"")}})),
       record("fund", "Retrieve the funding information of the installed packages",
              joined({pnpm_workspace_options(),
                      {js_json_option(),
                       option({"--which"}, "Which of the package's funding URLs to open",
                              arg("which"))}})),
       record(
           "why", "Shows the packages that depend on `pkg`",
           joined(
               {outdated_shared_options(),
                {depth_option(), exclude_peers_option(), find_by_option(),
                 flag({"--ranges"},
                      "Show the version ranges that the direct dependents of each matched package"),
                 parseable_option()}})),
       record("view", "View registry information about a package",
              joined({pnpm_workspace_options(), {js_json_option()}})),
       record(
           "sbom", "Generate a Software Bill of Materials",
           joined(
               {sbom_shared_options(),
                {option({"--out"}, "Write SBOM to a file instead of stdout", arg("out")),
                 flag({"--split"}, "Generate a separate SBOM for each matched workspace package"),
                 option({"--sbom-format"},
                        "The SBOM output format [possible values: cyclonedx, spdx]", arg("format")),
                 option({"--sbom-type"}, "The component type for the root package",
                        arg("sbom_type")),
                 option({"--sbom-spec-version"}, "The version of the `CycloneDX` format to write",
                        arg("spec_version")),
                 option({"--sbom-authors"}, "Comma-separated list of SBOM authors", arg("authors")),
                 option({"--sbom-supplier"}, "SBOM supplier name", arg("supplier"))}})),
       bugs_command("whoami", "Displays your pnpm username"),
       deprecate_command("deprecate", "Deprecates a version of a package in the registry"),
       deprecate_command("undeprecate",
                         "Removes deprecation from a version of a package in the registry"),
       record("unpublish", "Removes a package from the registry",
              joined({pnpm_workspace_options(), {otp_option(), js_force_reinstall_option()}})),
       bugs_command("star", "Marks a package as a favorite"),
       bugs_command("unstar", "Unmarks a package as a favorite"),
       bugs_command("stars", "Lists all packages starred by a specific user"),
       deprecate_command("dist-tag", "Manage a package's distribution tags"),
       bugs_command("ping", "Test connectivity to the configured registry"),
       record("doctor", "Run diagnostics on the pnpm installation and environment",
              joined({pnpm_workspace_options(),
                      {js_offline_option(),
                       flag({"--benchmark"}, "Also time filesystem and install operations"),
                       js_json_option()}})),
       record("search", "Search for packages in the registry",
              joined({pnpm_workspace_options(),
                      {js_json_option(),
                       option({"--search-limit"}, "Maximum number of results to show",
                              arg("search_limit"))}})),
       rebuild_command("rebuild", "Rebuild a package"),
       rebuild_command("rb", "Rebuild a package"),
       record("pack", "Create a tarball from a package",
              joined({pack_shared_options(),
                      {option({"--pack-destination"}, "Directory in which to save the tarball",
                              arg("pack_destination")),
                       option({"--out"}, "Customize the output path", arg("out")),
                       option({"--pack-gzip-level"}, "Gzip compression level for the tarball",
                              arg("pack_gzip_level"))}})),
       publish_command("publish", "Publish a package to the registry"),
       publish_command("stage", "Stage packages for publishing"),
       record("remove",
              "Removes packages from `node_modules` and from the project's `package.json`",
              joined({remove_shared_options(),
                      {flag({"-O", "--save-optional"},
                            "Remove the dependency only from \"optionalDependencies\""),
                       trust_lockfile_option(), no_trust_lockfile_option()}})),
       record(
           "patch", "Prepare a package for patching",
           joined(
               {pnpm_workspace_options(),
                {option({"-d", "--edit-dir"},
                        "The package that needs to be modified will be extracted to this directory",
                        arg("dir", {files(), folders()})),
                 flag({"--ignore-existing"}, "Ignore existing patch files when patching")}})),
       record("patch-commit", "Generate a patch out of a directory",
              joined({pnpm_workspace_options(),
                      {option({"--patches-dir"},
                              "The generated patch file will be saved to this directory",
                              arg("dir", {files(), folders()}))}})),
       recursive_command("patch-remove", "Remove existing patch files"),
       record("peers", "Checks for unmet or missing peer dependency issues",
              joined({pnpm_workspace_options(),
                      {global_option(), js_json_option(), lockfile_only_option()}})),
       recursive_command("set-script", "Set a script in package.json"),
       record("test", "Runs a package's \"test\" script, if one was provided"),
       record("run", "Runs a defined package script",
              joined({pnpm_workspace_options(),
                      {flag({"--if-present"},
                            "Avoid exiting with a non-zero exit code when the script is undefined"),
                       flag({"-s", "--sequential"}, "Run the specified scripts one by one"),
                       dry_run_option(), js_json_option()}})),
       recursive_command("tasks", "Inspect tasks in concurrency groups"),
       record(
           "pipeline", "Runs a named pipeline of workspace tasks the way a CI run would",
           joined(
               {install_options(),
                {js_json_option(),
                 flag(
                     {"--no-cache"},
                     "Run every task without reading or writing cached results or Cargo snapshots"),
                 flag({"--full"}, "Run the pipeline over every workspace project instead of"),
                 option({"--base"}, "The git ref the affected selection diffs against",
                        arg("base")),
                 flag({"--watch"},
                      "Watch a git repository and run the pipeline for every new revision of"),
                 option({"--repo"}, "The repository the watch agent polls and builds", arg("repo")),
                 option({"--branch"}, "The branch the watch agent follows", arg("name")),
                 option({"--interval"}, "Seconds between polls of the watched repository",
                        arg("seconds")),
                 flag({"--once"},
                      "With `--watch`: poll once, build if there is a new revision, and exit"),
                 flag({"--report"},
                      "Publish the run's summary and event stream to the configured pnpr server"),
                 option({"--report-to"},
                        "Publish the run to this pnpr server instead of the `pnprServer` setting",
                        arg("url"))}})),
       record("exec", "Run a shell command in the context of a project",
              joined({pnpm_workspace_options(), {shell_mode_option()}})),
       record("dlx", "Run a package in a temporary environment",
              joined({dlx_shared_options(),
                      {js_short_version_option(),
                       option({"--package"}, "The package to install before running the command",
                              arg("package"))}})),
       record("create", "Creates a project from a `create-*` starter kit", dlx_shared_options()),
       recursive_command("completion", "Print shell completion code to stdout"),
       record("start",
              "Runs an arbitrary command specified in the package's start property of its"),
       record("stop", "Runs a package's \"stop\" script, if one was provided"),
       record(
           "restart", "Restarts a package",
           joined({pnpm_workspace_options(),
                   {flag({"--if-present"},
                         "Avoid exiting with a non-zero exit code when a script is undefined")}})),
       recursive_command("find-hash",
                         "Lists the packages that include the file with the specified hash"),
       record("runtime", "Manage runtimes",
              joined({pnpm_workspace_options(),
                      {global_option(), save_dev_option(), save_prod_option()}})),
       env_command("env", "Manage Node.js versions"),
       recursive_command("shim",
                         "Manage context-aware shims for packages that are not installed globally"),
       env_command("bin", "Print the directory where pnpm will install executables"),
       clean_command("clean",
                     "Safely remove `node_modules` directories from the current project without"),
       clean_command("purge", "Alias of `clean`: same behavior"),
       install_command("ci", "Runs clean then install with a frozen lockfile"),
       env_command("root", "Print the effective `node_modules` directory"),
       env_command("prefix", "Print the current package prefix"),
       config_command("config", "Manage the pnpm configuration files"),
       config_command("get", "Print the config value at the provided property path"),
       config_command("set", "Set the config key to the value provided"),
       record("pkg", "Manages your package.json",
              joined({pnpm_workspace_options(), {js_json_option()}})),
       record("pack-app",
              "Pack a `CommonJS` entry file into a standalone executable for one or more",
              joined({pnpm_workspace_options(),
                      {option({"--entry"}, "Path to the CJS entry file to embed in the executable",
                              arg("entry")),
                       option({"-t", "--target"}, "Target to build for", arg("target")),
                       option({"--runtime"}, "Runtime to embed, as a `<name>@<version>` spec",
                              arg("runtime")),
                       option({"-o", "--output-dir"}, "Output directory for the built executables",
                              arg("output_dir")),
                       option({"--output-name"}, "Name for the output executable",
                              arg("output_name"))}})),
       recursive_command("store", "Managing the package store"),
       recursive_command("cache", "Inspect and manage the metadata cache"),
       recursive_command("catalog", "Manage the catalogs of the workspace"),
       recursive_command(
           "cat-file", "Prints the contents of a file based on the hash value stored in the index"),
       recursive_command("cat-index", "Prints the index file of a specific package from the store"),
       recursive_command("ignored-builds",
                         "List the denied builds and the builds awaiting approval"),
       record("approve-builds", "Approve or deny the build scripts of dependencies",
              joined({pnpm_workspace_options(), {pnpm_all_pending_option(), global_option()}})),
       recursive_command(
           "permissions",
           "Review what dependencies may do: run build scripts and provide agent skills"),
       record(
           "approve", "Approve or deny what dependencies may do",
           joined({pnpm_workspace_options(),
                   {pnpm_all_pending_option(), global_option(),
                    option({"--capability"}, "Decide only these capabilities: `build` or `skills`",
                           arg("capability"))}})),
       record(
           "link", "Links a local package as a dependency",
           joined(
               {pnpm_workspace_options(),
                {flag({"--hard"},
                      "Hard link the files of each package with the `file:` protocol instead")}})),
       record("import", "Generates a pnpm-lock.yaml from an external lockfile",
              joined({pnpm_workspace_options(), {pnpr_server_option()}})),
       record("dedupe", "Deduplicate packages in the lockfile",
              joined({dedupe_shared_options(),
                      {flag({"--check"},
                            "Check if running dedupe would result in "
                            "changes without installing packages")}})),
       record("deploy", "Deploy a package from a workspace",
              joined({install_options(),
                      {flag({"--legacy"}, "Use the legacy deploy implementation")}})),
       record("prune", "Remove extraneous packages",
              joined({prune_shared_options(), {option({"-P", "--prod"}, "Prod", arg("="))}})),
       record("fetch", "Fetch packages from the lockfile into the virtual store",
              joined({pnpm_workspace_options(),
                      {option({"-P", "--prod"}, "Prod", arg("=")), dev_option(),
                       ignore_pnpmfile_option()}})),
       record("unlink", "Removes links to a local package and reinstalls it",
              joined({pnpm_workspace_options(), {ignore_pnpmfile_option()}})),
       bugs_command("docs", "Opens the documentation of a package in the browser"),
       bugs_command("repo", "Prints the URL of a package's repository and opens it in the browser"),
       recursive_command("self-update", "Updates pnpm to the latest version"),
       record("setup", "Sets up pnpm",
              joined({pnpm_workspace_options(),
                      {flag({"-f", "--force"}, "Set pnpm up again over an earlier setup"),
                       flag({"--no-modify-path"}, "Install pnpm without adding it to PATH")}})),
       record(
           "login", "Log in to an npm registry",
           joined({pnpm_workspace_options(),
                   {option({"--scope"}, "Associate the login token with a package scope and record",
                           arg("scope"))}})),
       record("team", "Manage organization teams and team memberships",
              joined({pnpm_workspace_options(),
                      {otp_option(), parseable_option(), js_json_option()}})),
       deprecate_command("owner", "Manage package owners on the registry"),
       bugs_command("logout", "Log out of an npm registry"),
       recursive_command("with", "Runs pnpm at a specific version for a single invocation"),
       record("profile", "Change settings on your registry profile",
              joined({pnpm_workspace_options(),
                      {otp_option(), js_json_option(),
                       flag({"-p", "--parseable"}, "Output results in tab-separated format")}})),
       record("token", "Manage authentication tokens on the registry",
              joined({pnpm_workspace_options(),
                      {otp_option(), js_json_option(),
                       flag({"-p", "--parseable"}, "Output results in tab-separated format"),
                       flag({"--read-only"}, "Mark a created token as read-only"),
                       option({"--cidr"}, "Restrict a created token to these CIDR ranges",
                              arg("cidr"))}}))});
}

// A separate top-level signature, not a subcommand of pnpm(), because pnpx is typed as a program
// of its own. It does not reuse the dlx record, so a change to dlx does not show up here.
Signature pnpx() {
  // The empty third argument means no options are offered, not even the common ones. The fourth
  // lists the positional arguments in the order they are typed: one package, then any number of
  // arguments for its command, possibly none. In `pnpx cowsay hello world` the package is cowsay,
  // and hello and world both fall under args.
  return record("pnpx", "Fetch a package and run its command, as pnpm dlx", {},
                {arg("package"), optional_variadic(arg("args"))});
}

}  // namespace vorn::completion::signatures
