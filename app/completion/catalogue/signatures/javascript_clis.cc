#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Command-line tools the npm registry ships, from the --help of their current releases: nrm,
// newman, knex, wscat, babel, swc, vsce, turbo, pnpm, pnpx, create-nx-workspace, typeorm, ni, nr,
// degit, serve, yo and hexo.
namespace vorn::completion::signatures {
namespace {

Opt affected_option() {
  return flag({"--affected"},
              "Filter to only packages that are affected by changes between the current");
}
Opt aggregate_output_option() {
  return flag({"--aggregate-output"}, "Hold each script's streamed output until the script exits");
}
// approve-builds and approve decide for every waiting dependency.
Opt pnpm_all_pending_option() {
  return flag({"--all"}, "Decide for every dependency that waits, without asking");
}
Opt all_option() { return flag({"--all"}, "Rollback all completed migrations"); }
Opt allow_build_option() {
  return option({"--allow-build"},
                "Package names allowed to run lifecycle scripts during this install",
                arg("allow_build"));
}
Opt auto_dedupe_option() {
  return flag({"--auto-dedupe"}, "Deduplicate compatible dependency versions during installation");
}
Opt azure_credential_option() {
  return flag({"--azure-credential"}, "Use Microsoft Entra ID for authentication");
}
Opt changed_files_ignore_pattern_option() {
  return option({"--changed-files-ignore-pattern"},
                "Glob patterns of changed files that the `[since]` `--filter` selector",
                arg("changed_files_ignore_pattern"));
}
Opt color_option() { return option({"--color"}, "Force colored output", arg("color")); }
Opt commit_option() { return option({"--commit"}, "Name of the committer", arg("commit")); }
Opt cpu_option() {
  return option({"--cpu"},
                "CPU architectures whose platform-specific optional dependencies should be",
                arg("cpu"));
}
Opt datasource_option() {
  return flag({"-d", "--dataSource"}, "Path to the file where your DataSource instance is defined");
}
Opt dependencies_option() {
  return flag({"--dependencies"}, "Enable dependency detection via npm or yarn");
}
Opt depth_option() {
  return option({"--depth"}, "Max display depth of the dependency tree", arg("depth"));
}
Opt dev_option() { return flag({"-D", "--dev"}, "Install only devDependencies"); }
Opt dir_option() {
  return option({"-C", "--dir"}, "Set working directory", arg("dir", {files(), folders()}));
}
Opt disable_transactions_option() {
  return flag({"--disable-transactions"}, "Run migrations without an implicit transaction");
}
Opt docker_option() { return flag({"--docker"}, "Docker"); }
Opt dry_run_option() {
  return flag({"--dry-run"}, "Show what an install would change without writing anything to disk");
}
Opt env_file_option() {
  return option({"--env-file"},
                "Load environment variables from a dotenv-style file before running",
                arg("path", {files(), folders()}));
}
Opt esm_option() { return flag({"--esm"}, "Generate a migration file on ESM instead of CommonJS"); }
Opt exclude_peers_option() { return flag({"--exclude-peers"}, "Exclude peer dependencies"); }
Opt fail_if_no_match_option() {
  return flag({"--fail-if-no-match"},
              "Exit with code 1 when the `--filter` / `--filter-prod` selectors match no");
}
Opt fetch_min_speed_ki_bps_option() {
  return option({"--fetch-min-speed-ki-bps"},
                "Warn when a tarball download's average speed is below this many KiB/s",
                arg("fetch_min_speed_ki_bps"));
}
Opt fetch_timeout_option() {
  return option({"--fetch-timeout"}, "Per-request network timeout, in milliseconds",
                arg("fetch_timeout"));
}
Opt fetch_warn_timeout_ms_option() {
  return option({"--fetch-warn-timeout-ms"},
                "Warn when a registry metadata request takes longer than this many",
                arg("fetch_warn_timeout_ms"));
}
Opt filter_option() {
  return option({"-F", "--filter"}, "Select which workspace projects to run on", arg("filter"));
}
Opt filter_prod_option() {
  return option({"--filter-prod"},
                "Like `--filter`, but follow only production dependencies when selecting",
                arg("filter_prod"));
}
Opt find_by_option() {
  return option({"--find-by"}, "Search by a finder function declared in `.pnpmfile.cjs`",
                arg("find_by"));
}
Opt fix_lockfile_option() {
  return flag({"--fix-lockfile"},
              "Repair broken lockfile entries by re-resolving their metadata while");
}
Opt follow_symlinks_option() {
  return flag({"--follow-symlinks"},
              "Recurse into symlinked directories instead of treating them as files");
}
Opt force_option() {
  return flag({"-f", "--force"}, "Skip confirmation prompt when unpublishing an extension");
}
Opt force_option_2() { return flag({"--force"}, "Reinstall every package the lockfile names"); }
Opt frozen_lockfile_option() {
  return flag({"--frozen-lockfile"},
              "Don't generate a lockfile, and fail if an update to it is needed");
}
Opt frozen_store_option() {
  return flag({"--frozen-store"}, "Open the store read-only and skip all store writes");
}
Opt global_option() { return flag({"-g", "--global"}, "Operate on the global config file"); }
Opt help_option() { return flag({"-h", "--help"}, "Print help"); }
Opt help_option_2() { return flag({"--help"}, "Show help"); }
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
Opt ignore_pnpmfile_option() {
  return flag({"--ignore-pnpmfile"}, "Disable pnpm hooks defined in `.pnpmfile.cjs`");
}
Opt ignore_scripts_option() {
  return flag({"--ignore-scripts"},
              "Don't run lifecycle scripts of the project or its dependencies");
}
Opt ignore_workspace_option() {
  return flag({"--ignore-workspace"}, "Run as if the project were standalone");
}
Opt ignorefile_option() {
  return option({"--ignoreFile"}, "Indicate alternative .vscodeignore",
                arg("path", {files(), folders()}));
}
Opt include_workspace_root_option() {
  return flag({"--include-workspace-root"},
              "Also run a recursive command on the root workspace project");
}
Opt json_option() { return flag({"--json"}, "Show information in JSON format"); }
Opt libc_option() {
  return option({"--libc"}, "Libc families whose platform-specific optional dependencies should be",
                arg("libc"));
}
Opt location_option() {
  return option({"--location"}, "Which config to read or write", arg("location"));
}
Opt lockfile_dir_option() {
  return option({"--lockfile-dir"}, "The directory in which `pnpm-lock.yaml` is created",
                arg("dir", {files(), folders()}));
}
Opt lockfile_only_option() { return flag({"--lockfile-only"}, "Only update `pnpm-lock.yaml`"); }
Opt loglevel_option() {
  return option({"--loglevel"}, "What level of logs to print", arg("loglevel"));
}
Opt long_option() { return flag({"--long"}, "Show extended information"); }
Opt merge_git_branch_lockfiles_branch_pattern_option() {
  return option({"--merge-git-branch-lockfiles-branch-pattern"},
                "Glob patterns naming the branches that merge the per-branch lockfiles",
                arg("merge_git_branch_lockfiles_branch_pattern"));
}
Opt merge_git_branch_lockfiles_option() {
  return flag({"--merge-git-branch-lockfiles"},
              "Fold every per-branch lockfile into `pnpm-lock.yaml` and delete them");
}
Opt network_concurrency_option() {
  return option({"--network-concurrency"},
                "Maximum number of concurrent network requests during install",
                arg("network_concurrency"));
}
Opt no_auto_dedupe_option() {
  return flag({"--no-auto-dedupe"},
              "Disable automatic deduplication configured in pnpm-workspace.yaml");
}
Opt no_color_option() { return flag({"--no-color"}, "Run without color"); }
Opt no_dependencies_option() {
  return flag({"--no-dependencies"}, "Disable dependency detection via npm or yarn");
}
Opt no_fail_if_no_match_option() {
  return flag({"--no-fail-if-no-match"},
              "Let a command run over an empty selection, overriding a `failIfNoMatch");
}
Opt no_frozen_lockfile_option() {
  return flag({"--no-frozen-lockfile"},
              "Allow the lockfile to be updated, overriding a `frozenLockfile");
}
Opt no_frozen_store_option() {
  return flag({"--no-frozen-store"},
              "Allow store writes even when the configuration enables the read-only store");
}
Opt no_git_checks_option() {
  return flag({"--no-git-checks"}, "Skip the git working-tree / branch / remote checks");
}
Opt no_git_tag_version_option() {
  return flag({"--no-git-tag-version"},
              "Do not create a version commit and tag when calling `npm version`");
}
Opt no_ignore_scripts_option() {
  return flag({"--no-ignore-scripts"},
              "Run lifecycle scripts even when the configuration disables them");
}
Opt no_include_workspace_root_option() {
  return flag({"--no-include-workspace-root"},
              "Leave the root workspace project out of a recursive command");
}
Opt no_offline_option() {
  return flag({"--no-offline"},
              "Allow network fetches even when the configuration enables offline mode");
}
Opt no_optional_option() { return flag({"--no-optional"}, "Don't install optionalDependencies"); }
Opt no_prefer_frozen_lockfile_option() {
  return flag({"--no-prefer-frozen-lockfile"},
              "Always re-resolve against the registry instead of preferring the existing");
}
Opt no_prefer_offline_option() {
  return flag({"--no-prefer-offline"},
              "Don't prefer cached packages even when the configuration enables it");
}
Opt no_progress_option() {
  return flag({"--no-progress"}, "Disable dependency and download progress output");
}
Opt no_proxy_option() {
  return option({"--no-proxy"}, "Hosts that bypass configured proxies", arg("no_proxy"));
}
Opt no_runtime_option() { return flag({"--no-runtime"}, "Don't install runtime dependencies"); }
Opt no_sort_option() {
  return flag({"--no-sort"}, "Run recursive workspace projects in workspace order");
}
Opt no_trust_lockfile_option() {
  return flag({"--no-trust-lockfile"},
              "Verify the lockfile against supply-chain policies even when");
}
Opt no_yarn_option() { return flag({"--no-yarn"}, "Use npm instead of yarn"); }
Opt node_linker_option() {
  return option({"--node-linker"}, "Which node linker to use: `isolated`, `hoisted`, or `pnp`",
                arg("node_linker"));
}
Opt npmrc_auth_file_option() {
  return option({"--npmrc-auth-file"}, "Path to an `.npmrc` to read auth settings",
                arg("npmrc_auth_file"));
}
Opt offline_option() {
  return flag({"--offline"}, "Fail on a cache miss instead of fetching from the registry");
}
Opt optional_option() {
  return flag({"--optional"},
              "Include optionalDependencies even when the configured default excludes them");
}
Opt os_option() {
  return option({"--os"},
                "Operating systems whose platform-specific optional dependencies should be",
                arg("os"));
}
Opt otp_option() {
  return option({"--otp"},
                "One-time password for registries that require two-factor authentication",
                arg("otp"));
}
Opt parallel_option() {
  return flag({"--parallel"}, "Run scripts in every selected workspace project concurrently");
}
Opt parseable_option() {
  return flag({"--parseable"}, "Show parseable output instead of tree view");
}
Opt pat_option() { return option({"-p", "--pat"}, "Personal Access Token", arg("token")); }
Opt pnpr_server_option() {
  return option({"--pnpr-server"},
                "URL of a pnpr server to offload resolution and file fetching to",
                arg("pnpr_server"));
}
Opt prefer_frozen_lockfile_option() {
  return flag({"--prefer-frozen-lockfile"}, "Prefer the existing lockfile over re-resolving");
}
Opt prefer_offline_option() {
  return flag({"--prefer-offline"}, "Prefer packages already in the cache over the network");
}
Opt prod_option() { return flag({"-P", "--prod"}, "Install only production dependencies"); }
Opt readme_path_option() {
  return option({"--readme-path"}, "Path to README file", arg("path", {files(), folders()}));
}
Opt recursive_option() {
  return flag({"-r", "--recursive"},
              "Run the command for every project in the workspace instead of only");
}
Opt registry_option() {
  return option({"--registry"}, "Base URL of the npm registry to resolve and fetch packages from",
                arg("registry"));
}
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
Opt save_dev_option() {
  return flag({"-D", "--save-dev"}, "Install the specified packages as devDependencies");
}
Opt save_prod_option() {
  return flag({"-P", "--save-prod"}, "Install the specified packages as regular dependencies");
}
Opt shell_mode_option() {
  return flag({"-c", "--shell-mode"}, "Run the command inside of a shell");
}
Opt skip_manifest_obfuscation_option() {
  return flag({"--skip-manifest-obfuscation"},
              "Keep the original `packageManager` field and publish-lifecycle scripts");
}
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
Opt stream_option() {
  return flag({"--stream"}, "Stream a recursive command's script output as it arrives");
}
Opt tag_option() {
  return option({"--tag"}, "Register the published package under this tag instead of `latest`",
                arg("tag"));
}
Opt test_pattern_option() {
  return option({"--test-pattern"}, "Glob patterns naming test files", arg("test_pattern"));
}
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
Opt verbose_option() { return flag({"--verbose"}, "Verbose"); }
Opt version_option() { return flag({"-V", "--version"}, "Output the version number"); }
Opt version_option_2() { return flag({"-v", "--version"}, "Show version number"); }
Opt version_option_3() { return flag({"--version"}, "Version"); }
Opt watch_option() { return flag({"-w", "--watch"}, "Recompile files on changes"); }
Opt workspace_concurrency_option() {
  return option({"--workspace-concurrency"},
                "Maximum number of workspace projects to process in parallel",
                arg("workspace_concurrency"));
}
Opt workspace_packages_option() {
  return option({"--workspace-packages"}, "Glob patterns selecting the workspace's projects",
                arg("workspace_packages"));
}
Opt workspace_root_option() {
  return flag({"-w", "--workspace-root"}, "Run the command on the root workspace project");
}
Opt x_option() {
  return option({"-x"}, "Specify the stub extension",
                one_of("x", {"js", "mjs", "coffee", "ts", "eg", "ls"}));
}
Opt yarn_option() { return flag({"--yarn"}, "Use yarn instead of npm"); }
Opt yes_option() { return flag({"-y", "--yes"}, "Automatically answer yes to prompts"); }
// What pnpm's commands take for picking workspace projects, the store, the registry and the
// reporter.
std::vector<Opt> pnpm_workspace_options() {
  return {yes_option(),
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
          filter_option(),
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
          parallel_option(),
          help_option()};
}

std::vector<Opt> nrm_options() { return {version_option(), help_option()}; }

std::vector<Opt> migrate_up_options() { return {disable_transactions_option(), help_option()}; }

std::vector<Opt> typeorm_options() { return {help_option(), version_option_2()}; }

std::vector<Opt> cache_clear_options() {
  return {help_option(), datasource_option(), version_option_2()};
}

std::vector<Opt> install_options() {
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
                  offline_option(),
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
                  force_option_2(),
                  no_runtime_option(),
                  node_linker_option(),
                  frozen_store_option(),
                  no_frozen_store_option(),
                  allow_build_option()},
                 pnpm_workspace_options()});
}

std::vector<Opt> list_options() {
  return joined({{global_option(), exclude_peers_option(), find_by_option(), long_option(),
                  json_option(), parseable_option(), prod_option(), dev_option(),
                  no_optional_option(), optional_option(), depth_option(),
                  flag({"--only-projects"},
                       "Display only dependencies that are also projects within the workspace"),
                  lockfile_only_option()},
                 pnpm_workspace_options()});
}

std::vector<Opt> deprecate_options() { return joined({{otp_option()}, pnpm_workspace_options()}); }

std::vector<Opt> rebuild_options() {
  return joined({{flag({"--pending"}, "Rebuild packages that were not built during installation")},
                 pnpm_workspace_options()});
}

std::vector<Opt> publish_options() {
  return joined(
      {{dry_run_option(), ignore_scripts_option(), force_option_2(),
        flag({"--batch"}, "Send all workspace packages in a single request"), tag_option(),
        option({"--access"}, "Publish the package as `public` or `restricted` [possible values",
               arg("access")),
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
        no_git_checks_option(), json_option(),
        flag({"--report-summary"},
             "Recursive only: write a `pnpm-publish-summary.json` report listing")},
       pnpm_workspace_options()});
}

std::vector<Opt> env_options() { return joined({{global_option()}, pnpm_workspace_options()}); }

std::vector<Opt> clean_options() {
  return joined(
      {{flag({"-l", "--lockfile"}, "Also remove `pnpm-lock.yaml` files"), lockfile_dir_option()},
       pnpm_workspace_options()});
}

std::vector<Opt> config_options() {
  return joined({{global_option(), location_option(), json_option()}, pnpm_workspace_options()});
}

std::vector<Opt> add_shared_options() {
  return joined({{cpu_option(), os_option(), libc_option(), ignore_scripts_option(),
                  no_ignore_scripts_option(), ignore_pnpmfile_option(), auto_dedupe_option(),
                  no_auto_dedupe_option(), allow_build_option(), lockfile_only_option(),
                  lockfile_dir_option(), optional_option(), no_optional_option(), force_option_2()},
                 pnpm_workspace_options()});
}

std::vector<Opt> update_shared_options() {
  return joined({{prod_option(), dev_option(), optional_option(), no_optional_option(),
                  cpu_option(), os_option(), libc_option(), ignore_scripts_option(),
                  no_ignore_scripts_option(), ignore_pnpmfile_option(), lockfile_only_option(),
                  lockfile_dir_option(), pnpr_server_option()},
                 pnpm_workspace_options()});
}

std::vector<Opt> outdated_shared_options() {
  return joined({{prod_option(), dev_option(), no_optional_option(), optional_option(),
                  global_option(), long_option(), json_option()},
                 pnpm_workspace_options()});
}

std::vector<Opt> sbom_shared_options() {
  return joined({{lockfile_only_option(), prod_option(), dev_option(), no_optional_option(),
                  optional_option(), exclude_peers_option()},
                 pnpm_workspace_options()});
}

std::vector<Opt> audit_shared_options() {
  return joined(
      {{json_option(), prod_option(), dev_option(), no_optional_option(), optional_option()},
       pnpm_workspace_options()});
}

std::vector<Opt> version_shared_options() {
  return joined({{dry_run_option(), json_option(), release_notes_option(), no_git_checks_option()},
                 pnpm_workspace_options()});
}

std::vector<Opt> dedupe_shared_options() {
  return joined({{lockfile_only_option(), no_runtime_option(), ignore_scripts_option(),
                  no_ignore_scripts_option(), ignore_pnpmfile_option(), offline_option(),
                  no_offline_option(), prefer_offline_option(), no_prefer_offline_option()},
                 pnpm_workspace_options()});
}

std::vector<Opt> remove_shared_options() {
  return joined({{save_prod_option(), save_dev_option(), lockfile_only_option(),
                  lockfile_dir_option(), global_option()},
                 pnpm_workspace_options()});
}

std::vector<Opt> dlx_shared_options() {
  return joined(
      {{allow_build_option(), shell_mode_option(), cpu_option(), os_option(), libc_option()},
       pnpm_workspace_options()});
}

std::vector<Opt> licenses_shared_options() {
  return joined({{json_option(), long_option(), prod_option(), dev_option(), no_optional_option()},
                 pnpm_workspace_options()});
}

std::vector<Opt> pack_shared_options() {
  return joined({{dry_run_option(), json_option(), skip_manifest_obfuscation_option()},
                 pnpm_workspace_options()});
}

std::vector<Opt> prune_shared_options() {
  return joined({{dev_option(), optional_option(), no_optional_option(), ignore_scripts_option(),
                  no_ignore_scripts_option()},
                 pnpm_workspace_options()});
}

std::vector<Opt> babel_shared_options() {
  return {option({"--env-name"}, "The name of the 'env' to use when loading configs and plugins",
                 arg("name")),
          option({"--ignore"}, "List of glob paths to **not** compile", arg("list")),
          option({"--only"}, "List of glob paths to **only** compile", arg("list")),
          option({"--source-map-target"}, "Set `file` on returned source map", arg("string")),
          option({"--source-file-name"}, "Set `sources[0]` on returned source map", arg("string")),
          option({"--source-root"}, "The root from which all sources are relative",
                 arg("filename", {files(), folders()})),
          watch_option(),
          option({"-o", "--out-file"}, "Compile all input files into a single file", arg("out")),
          option({"-d", "--out-dir"},
                 "Compile an input directory of modules into an output directory", arg("out")),
          flag({"-D", "--copy-files"}, "When compiling a directory copy over non-compilable files"),
          flag({"--include-dotfiles"},
               "Include dotfiles when compiling and copying non-compilable files"),
          option({"--out-file-extension"}, "Use a specific extension for the output files",
                 arg("string")),
          version_option(),
          help_option()};
}

std::vector<Opt> publish_shared_options_2() {
  return {
      flag({"--ignore-other-target-folders"}, "Ignore other target folders"),
      readme_path_option(),
      option({"--changelog-path"}, "Path to CHANGELOG file", arg("path", {files(), folders()})),
      option({"-m", "--message"}, "Commit message used when calling `npm version`", arg("commit")),
      no_git_tag_version_option(),
      flag({"--no-update-package-json"}, "Do not update `package.json`"),
      option({"--sign-tool"}, "Path to the VSIX signing tool", arg("path", {files(), folders()})),
      option({"--githubBranch"}, "The GitHub branch used to infer relative links in README.md",
             arg("branch")),
      option({"--gitlabBranch"}, "The GitLab branch used to infer relative links in README.md",
             arg("branch")),
      option({"--baseContentUrl"}, "Prepend all relative links in README.md with the specified URL",
             arg("url")),
      option({"--baseImagesUrl"},
             "Prepend all relative image links in README.md with the specified URL", arg("url")),
      yarn_option(),
      no_yarn_option(),
      flag({"--allow-package-all-secrets"}, "Allow to package all kinds of secrets"),
      flag({"--allow-package-env-file"}, "Allow packaging .env files"),
      ignorefile_option(),
      dependencies_option(),
      no_dependencies_option(),
      flag({"--pre-release"}, "Mark this package as a pre-release"),
      flag({"--allow-star-activation"}, "Allow using * in activation events"),
      flag({"--allow-missing-repository"}, "Allow missing a repository URL in package.json"),
      flag({"--allow-unused-files-pattern"},
           "Allow include patterns for the files field in package.json that does not"),
      follow_symlinks_option(),
      help_option()};
}

std::vector<Opt> run_shared_options() {
  return {
      option({"--cache-dir"}, "Override the filesystem cache directory", arg("cache_dir")),
      option({"--concurrency"}, "Limit the concurrency of task execution", arg("concurrency")),
      flag({"--continue"}, "Specify how task execution should proceed when an error occurs"),
      flag({"--single-package"}, "Run turbo in single-package mode"),
      option({"--framework-inference"},
             "Specify whether or not to do framework inference for tasks", arg("bool")),
      option({"--global-deps"}, "Specify glob of global filesystem dependencies to be hashed",
             arg("global_deps")),
      option({"--env-mode"}, "Environment variable mode", arg("env_mode")),
      filter_option(),
      affected_option(),
      option({"--output-logs"}, "Set type of process output logging", arg("output_logs")),
      option({"--log-order"}, "Set type of task output order", arg("log_order")),
      json_option(),
      option({"--log-file"}, "Write structured JSON logs to a file", arg("log_file")),
      flag({"--only"}, "Only executes the tasks specified, does not execute parent tasks"),
      option({"--log-prefix"}, "Use \"none\" to remove prefixes from task logs", arg("log_prefix")),
      help_option()};
}

std::vector<Opt> ls_shared_options() {
  return {yarn_option(),
          no_yarn_option(),
          ignorefile_option(),
          dependencies_option(),
          no_dependencies_option(),
          readme_path_option(),
          follow_symlinks_option(),
          help_option()};
}
Signature migrate_up_command(std::string_view name, std::string_view description) {
  return record(name, description, migrate_up_options(), {optional(arg("name"))});
}

Signature migrate_to_command(std::string_view name, std::string_view description) {
  return record(name, description, migrate_up_options(), {arg("name")});
}

Signature cache_clear_command(std::string_view name, std::string_view description) {
  return record(name, description, cache_clear_options());
}

Signature entity_create_command(std::string_view name, std::string_view description) {
  return record(name, description, typeorm_options(), {arg("path")});
}

Signature recursive_command(std::string_view name, std::string_view description) {
  return record(name, description, pnpm_workspace_options());
}

Signature install_command(std::string_view name, std::string_view description) {
  return record(name, description, install_options());
}

Signature bugs_command(std::string_view name, std::string_view description) {
  return record(name, description, pnpm_workspace_options());
}

Signature list_command(std::string_view name, std::string_view description) {
  return record(name, description, list_options());
}

Signature deprecate_command(std::string_view name, std::string_view description) {
  return record(name, description, deprecate_options());
}

Signature rebuild_command(std::string_view name, std::string_view description) {
  return record(name, description, rebuild_options());
}

Signature publish_command(std::string_view name, std::string_view description) {
  return record(name, description, publish_options());
}

Signature env_command(std::string_view name, std::string_view description) {
  return record(name, description, env_options());
}

Signature clean_command(std::string_view name, std::string_view description) {
  return record(name, description, clean_options());
}

Signature config_command(std::string_view name, std::string_view description) {
  return record(name, description, config_options());
}

}  // namespace

Signature nrm() {
  return record(
      "nrm", "Switch between npm registries", nrm_options(), {},
      {record("ls", "List all the registries", {help_option()}),
       record("current", "Show current registry name or URL",
              {flag({"-u", "--show-url"}, "Show the registry URL instead of the name"),
               help_option()}),
       record("use", "Change current registry", {help_option()}, {optional(arg("name"))}),
       record("add", "Add custom registry", {help_option()},
              {arg("name"), arg("url"), optional(arg("home"))}),
       record(
           "login", "Set authorize information for a custom registry with a base64 encoded",
           {flag({"-a", "--always-auth"}, "Set is always auth"),
            option({"-u", "--username"}, "Your user name for this registry", arg("username")),
            option({"-p", "--password"}, "Your password for this registry", arg("password")),
            option({"-e", "--email"}, "Your email for this registry", arg("email")), help_option()},
           {arg("name"), optional(arg("base64"))}),
       record("set-hosted-repo",
              "Set hosted npm repository for a custom registry to publish package", {help_option()},
              {arg("name"), arg("repo")}),
       record("set-scope", "Associating a scope with a registry", {help_option()},
              {arg("scopename"), arg("url")}),
       record("del-scope", "Remove a scope", {help_option()}, {arg("scopename")}),
       record(
           "set", "Set a custom registry attribute",
           {option({"-a", "--attr"}, "Set a custom registry attribute", arg("attr")),
            option({"-v", "--value"}, "Set a custom registry value", arg("value")), help_option()},
           {arg("name")}),
       record("rename", "Change custom registry name", {help_option()},
              {arg("name"), arg("newname")}),
       record("del", "Delete custom registry", {help_option()}, {optional(arg("name"))}),
       record("home", "Open the homepage of registry with optional browser", {help_option()},
              {arg("name"), optional(arg("browser"))}),
       record("test", "Show response time for specific or all registries", {help_option()},
              {optional(arg("registry"))})});
}

Signature newman() {
  return record(
      "newman", "Run Postman collections from the command line",
      {version_option_2(), help_option()}, {},
      {record(
          "run", "Initiate a Postman Collection run from a given URL or path",
          {option({"-e", "--environment"}, "Specify a URL or path to a Postman Environment",
                  arg("path", {files(), folders()})),
           option({"-g", "--globals"}, "Specify a URL or path to a file containing Postman Globals",
                  arg("path", {files(), folders()})),
           option({"-r", "--reporters"}, "Specify the reporters to use for this run)",
                  arg("reporters")),
           option({"-n", "--iteration-count"}, "Define the number of iterations to run", arg("n")),
           option({"-d", "--iteration-data"}, "Specify a data file to use for iterations",
                  arg("path", {files(), folders()})),
           option({"--folder"}, "Specify the folder to run from a collection",
                  arg("path", {files(), folders()})),
           option({"--global-var"},
                  "Allows the specification of global variables via the command line",
                  arg("value")),
           option({"--env-var"},
                  "Allows the specification of environment variables via the command line",
                  arg("value")),
           option({"--export-environment"},
                  "Exports the final environment to a file after completing the run",
                  arg("path", {files(), folders()})),
           option({"--export-globals"},
                  "Exports the final globals to a file after completing the run",
                  arg("path", {files(), folders()})),
           option({"--export-collection"},
                  "Exports the executed collection to a file after completing the run",
                  arg("path", {files(), folders()})),
           option({"--postman-api-key"}, "API Key used to load the resources from the Postman API",
                  arg("apikey")),
           option({"--bail"},
                  "Specify whether or not to gracefully stop a collection run on encountering",
                  arg("modifiers")),
           flag({"--ignore-redirects"},
                "Prevents Newman from automatically following 3XX redirect responses"),
           flag({"-x", "--suppress-exit-code"},
                "Specify whether or not to override the default exit code for the current run"),
           flag({"--silent"}, "Prevents Newman from showing output to CLI"),
           flag({"--disable-unicode"},
                "Forces Unicode compliant symbols to be replaced by their plain text"),
           option({"--color"}, "Enable/Disable colored output", arg("value")),
           option({"--delay-request"}, "Specify the extent of delay between requests", arg("n")),
           option({"--timeout"}, "Specify a timeout for collection run", arg("n")),
           option({"--timeout-request"}, "Specify a timeout for requests", arg("n")),
           option({"--timeout-script"}, "Specify a timeout for scripts", arg("n")),
           option({"--working-dir"}, "Specify the path to the working directory",
                  arg("path", {files(), folders()})),
           flag({"--no-insecure-file-read"},
                "Prevents reading the files situated outside of the working directory"),
           flag({"-k", "--insecure"}, "Disables SSL validations"),
           option({"--ssl-client-cert-list"},
                  "Specify the path to a client certificates configurations",
                  arg("path", {files(), folders()})),
           option({"--ssl-client-cert"}, "Specify the path to a client certificate",
                  arg("path", {files(), folders()})),
           option({"--ssl-client-key"}, "Specify the path to a client certificate private key",
                  arg("path", {files(), folders()})),
           option({"--ssl-client-passphrase"}, "Specify the client certificate passphrase",
                  arg("passphrase")),
           option({"--ssl-extra-ca-certs"}, "Specify additionally trusted CA certificates",
                  arg("path", {files(), folders()})),
           option({"--cookie-jar"}, "Specify the path to a custom cookie jar",
                  arg("path", {files(), folders()})),
           option({"--export-cookie-jar"},
                  "Exports the cookie jar to a file after completing the run",
                  arg("path", {files(), folders()})),
           verbose_option(),
           help_option()},
          {arg("collection")})});
}

Signature knex() {
  return record(
      "knex", "Build SQL queries and run migrations with Knex",
      {version_option(), flag({"--debug"}, "Run with debugging"),
       option({"--knexfile"}, "Specify the knexfile path", arg("path", {files(), folders()})),
       option({"--knexpath"}, "Specify the path to knex instance",
              arg("path", {files(), folders()})),
       option({"--cwd"}, "Specify the working directory", arg("path", {files(), folders()})),
       option({"--client"}, "Set DB client", arg("name")),
       option({"--connection"}, "Set DB connection", arg("address")),
       option({"--migrations-directory"}, "Set migrations directory",
              arg("path", {files(), folders()})),
       option({"--migrations-table-name"}, "Set migrations table name",
              arg("path", {files(), folders()})),
       option({"--env"}, "Environment, default: process.env.NODE_ENV || development", arg("name")),
       esm_option(),
       option({"--specific"}, "Specify one seed file to execute",
              arg("path", {files(), folders()})),
       flag({"--timestamp-filename-prefix"},
            "Enable a timestamp prefix on name of generated seed files"),
       help_option()},
      {},
      {record("init", "Create a fresh knexfile", {x_option(), help_option()}),
       record("migrate:make", "Create a named migration file",
              {x_option(),
               option({"--stub"}, "Specify the migration stub to use",
                      arg("relativepathfromknexfile")),
               help_option()},
              {arg("name")}),
       record("migrate:latest", "Run all migrations that have not yet been run",
              {disable_transactions_option(), verbose_option(), help_option()}),
       migrate_up_command("migrate:up",
                          "Run the next or the specified migration that has not yet been run"),
       record("migrate:rollback", "Rollback the last batch of migrations performed",
              {all_option(), disable_transactions_option(), verbose_option(), help_option()}),
       migrate_up_command("migrate:down",
                          "Undo the last or the specified migration that was already run"),
       migrate_to_command("migrate:to",
                          "Run all migrations up to and including the specified migration"),
       migrate_to_command("migrate:before", "Run all migrations before the specified migration"),
       record("migrate:currentVersion", "View the current version for the migration",
              {help_option()}),
       record("migrate:list", "List all migrations files with status", {help_option()}),
       record("migrate:unlock", "Forcibly unlocks the migrations lock table", {help_option()}),
       record("seed:make", "Create a named seed file",
              {x_option(),
               option({"--stub"}, "Specify the seed stub to use", arg("relativepathfromknexfile")),
               flag({"--timestamp-filename-prefix"},
                    "Enable a timestamp prefix on name of generated seed files"),
               help_option()},
              {arg("name")}),
       record("seed:run", "Run seed files",
              {verbose_option(), flag({"--specific"}, "Run specific seed file"), help_option()})});
}

Signature wscat() {
  return record(
      "wscat", "Talk to WebSocket servers from the terminal",
      {version_option(),
       option({"--auth"}, "Add basic HTTP authentication header", arg("usernamepassword")),
       option({"--ca"}, "Specify a Certificate Authority", arg("ca")),
       option({"--cert"}, "Specify a Client SSL Certificate", arg("cert")),
       option({"--host"}, "Optional host", arg("host")),
       option({"--key"}, "Specify a Client SSL Certificate's key", arg("key")),
       option({"--max-redirects"}, "Maximum number of redirects allowed", arg("num")),
       no_color_option(),
       option({"--passphrase"}, "Specify a Client SSL Certificate Key's passphrase",
              arg("passphrase")),
       option({"--proxy"}, "Connect via a proxy", arg("protocol")),
       flag({"--slash"}, "Enable slash commands for control frames"),
       option({"-c", "--connect"}, "Connect to a WebSocket server", arg("url")),
       option({"-H", "--header"}, "Set an HTTP header", arg("headervalue")),
       option({"-l", "--listen"}, "Listen on port", arg("port")),
       flag({"-L", "--location"}, "Follow redirects"),
       flag({"-n", "--no-check"}, "Do not check for unauthorized certificates"),
       option({"-o", "--origin"}, "Optional origin", arg("origin")),
       option({"-p", "--protocol"}, "Optional protocol version", arg("version")),
       flag({"-P", "--show-ping-pong"}, "Print a notification when a ping or pong is received"),
       option({"-s", "--subprotocol"}, "Optional subprotocol", arg("protocol")),
       option({"-w", "--wait"}, "Wait given seconds after executing command", arg("seconds")),
       option({"-x", "--execute"}, "Execute command after connecting", arg("command")),
       help_option()});
}

Signature babel() {
  return record(
      "babel", "Compile JavaScript with Babel",
      joined(
          {babel_shared_options(),
           {option({"-f", "--filename"}, "The filename to use when reading from stdin",
                   arg("filename", {files(), folders()})),
            option({"--presets"}, "A comma-separated list of preset names", arg("list")),
            option({"--plugins"}, "A comma-separated list of plugin names", arg("list")),
            option({"--config-file"}, "Path to a .babelrc file to use",
                   arg("path", {files(), folders()})),
            option({"--root-mode"}, "The project-root resolution mode", arg("mode")),
            option({"--source-type"}, "Source type", one_of("source-type", {"script", "module"})),
            flag({"--no-babelrc"}, "Whether or not to look up .babelrc and .babelignore files"),
            flag({"--no-highlight-code"},
                 "Enable or disable ANSI syntax highlighting of code frames"),
            flag({"--no-comments"}, "Write comments to generated output"),
            flag({"--retain-lines"}, "Retain line numbers"),
            option({"--compact"},
                   "Do not include superfluous whitespace characters and line terminators",
                   one_of("compact", {"true", "false", "auto"})),
            flag({"--minified"}, "Save as many bytes when printing"),
            option({"--auxiliary-comment-before"},
                   "Print a comment before any injected non-user code", arg("string")),
            option({"--auxiliary-comment-after"},
                   "Print a comment after any injected non-user code", arg("string")),
            option({"-s", "--source-maps"}, "Source maps",
                   one_of("source-maps", {"true", "false", "inline", "both"})),
            option({"--module-root"},
                   "Optional prefix for the AMD module formatter that will be prepended to",
                   arg("filename", {files(), folders()})),
            flag({"-M", "--module-ids"}, "Insert an explicit id for modules"),
            option({"--module-id"}, "Specify a custom name for module ids", arg("string")),
            option({"-x", "--extensions"},
                   "List of extensions to compile when a directory has been the input",
                   arg("extensions")),
            flag({"--keep-file-extension"}, "Preserve the file extensions of the input files"),
            flag({"--skip-initial-build"}, "Do not compile files before watching"),
            flag({"--relative"},
                 "Compile into an output directory relative to input directory or file"),
            flag({"--no-copy-ignored"}, "Exclude ignored files when copying non-compilable files"),
            verbose_option(),
            flag({"--quiet"}, "Don't log anything"),
            flag({"--delete-dir-on-start"}, "Delete the out directory before compilation")}}));
}

Signature swc() {
  return record(
      "swc", "Compile JavaScript and TypeScript with SWC",
      joined({babel_shared_options(),
              {option({"-f", "--filename"},
                      "Filename to use when reading from stdin - this will be used in source-maps",
                      arg("filename", {files(), folders()})),
               option({"--config-file"}, "Path to a .swcrc file to use",
                      arg("path", {files(), folders()})),
               option({"--cli-config-file"}, "Path to a JSON file containing CLI options",
                      arg("path", {files(), folders()})),
               flag({"--no-swcrc"}, "Whether or not to look up .swcrc files"),
               flag({"--delete-dir-on-start"}, "Whether or not delete output directory on start"),
               flag({"-q", "--quiet"}, "Suppress compilation output"),
               option({"-s", "--source-maps"}, "Generate source maps",
                      one_of("source-maps", {"true", "false", "inline", "both"})),
               flag({"--strip-leading-paths"},
                    "Remove the leading directory when building the final output path"),
               option({"-C", "--config"}, "Override a config from .swcrc file",
                      arg("config", {files(), folders()})),
               flag({"--sync"}, "Invoke swc synchronously"),
               option({"--workers"}, "The number of workers to use for parallel processing",
                      arg("number")),
               flag({"--log-watch-compilation"},
                    "Log a message when a watched file is successfully compiled"),
               option({"--extensions"}, "Use specific extensions", arg("list"))}}));
}

Signature vsce() {
  return record(
      "vsce", "Package and publish Visual Studio Code extensions", nrm_options(), {},
      {record("ls", "Lists all the files that will be published/packaged",
              joined({ls_shared_options(),
                      {flag({"--tree"}, "Prints the files in a tree format"),
                       option({"--packagedDependencies"},
                              "Select packages that should be published only",
                              arg("path", {files(), folders()}))}})),
       record("package", "Packages an extension",
              joined({publish_shared_options_2(),
                      {option({"-o", "--out"}, "Output .vsix extension file to <path> location",
                              arg("path", {files(), folders()})),
                       option({"-t", "--target"}, "Target architecture", arg("target")),
                       flag({"--no-rewrite-relative-links"}, "Skip rewriting relative links"),
                       flag({"--no-gitHubIssueLinking"},
                            "Disable automatic expansion of GitHub-style issue syntax into links"),
                       flag({"--no-gitLabIssueLinking"},
                            "Disable automatic expansion of GitLab-style issue syntax into links"),
                       option({"--allow-package-secrets"}, "Allow packaging specific secrets",
                              arg("secrets")),
                       flag({"--skip-license"}, "Allow packaging without license file")}}),
              {optional(arg("version"))}),
       record(
           "publish", "Publishes an extension",
           joined(
               {publish_shared_options_2(),
                {pat_option(), azure_credential_option(),
                 option({"-t", "--target"}, "Target architectures", arg("targets")),
                 option({"-i", "--packagePath"}, "Publish the provided VSIX packages",
                        arg("paths")),
                 option({"--manifestPath"}, "Manifest files to publish alongside the VSIX packages",
                        arg("paths")),
                 option({"--signaturePath"},
                        "Signature files to publish alongside the VSIX packages", arg("paths")),
                 option({"--sigzipPath"},
                        "Signature archives to publish alongside the VSIX packages", arg("paths")),
                 flag({"--no-verify"}, "Allow all proposed APIs"),
                 option({"--allow-proposed-apis"}, "Allow specific proposed APIs", arg("apis")),
                 flag({"--allow-all-proposed-apis"}, "Allow all proposed APIs"),
                 option({"--allow-package-secrets"}, "Allow packaging a specific type of secret",
                        arg("secret_type")),
                 flag({"--skip-duplicate"},
                      "Fail silently if version already exists on the marketplace"),
                 flag({"--skip-license"}, "Allow publishing without license file")}}),
           {optional(arg("version"))}),
       record("unpublish", "Removes an extension from the marketplace",
              {pat_option(), azure_credential_option(), force_option(), help_option()},
              {optional(arg("extensionid"))}),
       record("generate-manifest",
              "Generates the extension manifest from the provided VSIX package",
              {option({"-i", "--packagePath"}, "Path to the VSIX package",
                      arg("path", {files(), folders()})),
               option({"-o", "--out"}, "Output the extension manifest to <path> location",
                      arg("path", {files(), folders()})),
               help_option()}),
       record("verify-signature",
              "Verifies the provided signature file against the provided VSIX package",
              {option({"-i", "--packagePath"}, "Path to the VSIX package",
                      arg("path", {files(), folders()})),
               option({"-m", "--manifestPath"}, "Path to the Manifest file",
                      arg("path", {files(), folders()})),
               option({"-s", "--signaturePath"}, "Path to the Signature file",
                      arg("path", {files(), folders()})),
               help_option()}),
       record("ls-publishers", "Lists all known publishers", {help_option()}),
       record("delete-publisher", "Deletes a publisher from marketplace", {help_option()},
              {arg("publisher")}),
       record("login", "Adds a publisher to the list of known publishers", {help_option()},
              {arg("publisher")}),
       record("logout", "Removes a publisher from the list of known publishers", {help_option()},
              {arg("publisher")}),
       record("verify-pat",
              "Verifies if the Personal Access Token or Azure identity has publish rights",
              {pat_option(), azure_credential_option(), help_option()},
              {optional(arg("publisher"))}),
       record("show", "Shows an extension's metadata", {json_option(), help_option()},
              {arg("extensionid")}),
       record("search", "Searches extension gallery",
              {json_option(), flag({"--stats"}, "Shows extensions rating and download count"),
               option({"-p", "--pagesize"}, "Number of results to return", arg("value")),
               help_option()},
              {arg("text")})});
}

Signature turbo() {
  return record(
      "turbo", "Run the tasks of a JavaScript monorepo with Turborepo",
      {version_option_3(),
       flag({"--skip-infer"},
            "Skip any attempts to infer which version of Turbo the project is configured"),
       flag({"--no-update-notifier"}, "Disable the turbo update notification"),
       option({"--api"}, "Override the endpoint for API calls", arg("api")),
       flag({"--color"}, "Force color usage in the terminal"),
       option({"--cwd"}, "The directory in which to run turbo", arg("cwd")),
       option({"--heap"}, "Specify a file to save a pprof heap profile", arg("heap")),
       option({"--ui"}, "Specify whether to use the streaming UI or TUI", arg("ui")),
       option({"--login"}, "Override the login endpoint", arg("login")),
       no_color_option(),
       flag({"--preflight"},
            "When enabled, turbo will precede HTTP requests with an OPTIONS request"),
       option({"--remote-cache-timeout"}, "Set a timeout for all HTTP requests", arg("timeout")),
       option({"--team"}, "Set the team slug for API calls", arg("team")),
       option({"--token"}, "Set the auth token for API calls", arg("token")),
       option({"--trace"}, "Specify a file to save a pprof trace", arg("trace")),
       option({"--verbosity"}, "Verbosity level", arg("count")),
       option({"--experimental-otel-enabled"}, "Enable OpenTelemetry metrics export",
              arg("experimental_otel_enabled")),
       option({"--experimental-otel-protocol"}, "OTLP transport protocol", arg("protocol")),
       option({"--experimental-otel-endpoint"}, "OTLP collector endpoint URL", arg("url")),
       option({"--experimental-otel-timeout-ms"}, "OTLP export timeout in milliseconds",
              arg("milliseconds")),
       option({"--experimental-otel-interval-ms"}, "OTLP export interval in milliseconds",
              arg("milliseconds")),
       option({"--experimental-otel-header"}, "Add header to OTLP requests", arg("keyvalue")),
       option({"--experimental-otel-resource"}, "Add resource attribute to metrics",
              arg("keyvalue")),
       option({"--experimental-otel-metrics-run-summary"}, "Emit run-level summary metrics",
              arg("experimental_otel_metrics_run_summary")),
       option({"--experimental-otel-metrics-task-details"}, "Emit per-task detail metrics",
              arg("experimental_otel_metrics_task_details")),
       option({"--experimental-otel-use-remote-cache-token"},
              "Use remote cache token for OTLP authentication",
              arg("experimental_otel_use_remote_cache_token")),
       flag({"--dangerously-disable-package-manager-check"},
            "Allow for missing `packageManager` in `package.json`. `turbo` will use"),
       option({"--root-turbo-json"},
              "Use the `turbo.json` located at the provided path instead of one at",
              arg("root_turbo_json")),
       help_option()},
      {},
      {record("bin", "Get the path to the Turbo binary", {help_option()}),
       record("completion", "Generate the autocompletion script for the specified shell",
              {help_option()}),
       record("daemon", "Runs the Turborepo background daemon",
              {option({"--idle-time"}, "Set the idle timeout for turbod", arg("idle_time")),
               option({"--turbo-json-path"},
                      "Path to a custom turbo.json file to watch from --root-turbo-json",
                      arg("turbo_json_path")),
               help_option()}),
       record("devtools", "Visualize your monorepo's package graph in the browser",
              {option({"--port"}, "Port for the WebSocket server", arg("port")),
               flag({"--no-open"}, "Don't automatically open the browser"), help_option()}),
       record("docs", "Search the Turborepo documentation",
              {option({"--docs-version"}, "Override the docs version", arg("docs_version")),
               help_option()}),
       record("exec", "Run a command with the repository's managed tools",
              {option({"--print-env"},
                      "Print the managed environment instead of running a command [possible",
                      arg("format")),
               help_option()}),
       record("generate", "Generate a new app / package",
              {option({"-c", "--config"}, "Generator configuration file",
                      arg("config", {files(), folders()})),
               option({"-r", "--root"}, "The root of your repository", arg("root")),
               option({"-a", "--args"}, "Answers passed directly to generator", arg("args")),
               help_option()}),
       record("get-mfe-port", "Get the port assigned to the current microfrontend",
              {help_option()}),
       record("hook", "Print a shell hook that activates managed tools at the prompt",
              {help_option()}),
       record("info", "Print debugging information", {help_option()}),
       record("link",
              "Link your local directory to a Vercel organization and enable remote caching",
              {flag({"--no-gitignore"}, "Do not create or modify .gitignore"),
               option({"--scope"}, "The scope, i.e", arg("scope")), yes_option(), help_option()}),
       record("login", "Login to your Vercel account",
              {option({"--sso-team"}, "Sso team", arg("sso_team")),
               flag({"--manual"},
                    "Manually enter token instead of requesting one from the login service"),
               help_option()}),
       record("logout", "Logout to your Vercel account",
              {option({"--invalidate"}, "Invalidate the token on the server", arg("bool")),
               help_option()}),
       record("ls", "List packages in your monorepo",
              {affected_option(), filter_option(),
               option({"--output"}, "EXPERIMENTAL: Output format [possible values: pretty, json]",
                      arg("output")),
               help_option()}),
       record("prune", "Prepare a subset of your monorepo",
              {docker_option(),
               flag({"--production"},
                    "Exclude in-workspace devDependencies when selecting packages to include"),
               option({"--out-dir"}, "Out dir", arg("out_dir")),
               flag({"--use-gitignore"}, "Respect `.gitignore` when copying files to <OUT-DIR>"),
               help_option()}),
       record("query", "Query your monorepo using GraphQL. If no query is provided",
              {option({"-V", "--variables"}, "Pass variables to the query via a JSON file",
                      arg("variables")),
               flag({"--schema"}, "Schema"), help_option()}),
       record(
           "run", "Run tasks across projects in your monorepo",
           joined(
               {run_shared_options(),
                {option({"--cache"}, "Set the cache behavior for this run", arg("cache")),
                 option({"--force"}, "Ignore the existing cache", arg("force")),
                 option({"--remote-only"}, "Ignore the local filesystem cache for all tasks",
                        arg("remote_only")),
                 option({"--remote-cache-read-only"}, "Treat remote cache as read only",
                        arg("remote_cache_read_only")),
                 flag({"--no-cache"}, "Avoid saving task results to the cache"),
                 option({"--cache-workers"}, "Set the number of concurrent cache operations",
                        arg("cache_workers")),
                 option({"--dry-run"}, "Dry run", arg("dry_run")),
                 option(
                     {"--graph"},
                     "Generate a graph of the task execution and output to a file when a filename",
                     arg("graph")),
                 flag({"--daemon"}, "[DEPRECATED] The daemon is no longer used for `turbo run`"),
                 flag({"--no-daemon"}, "[DEPRECATED] The daemon is no longer used for `turbo run`"),
                 option({"--profile"}, "File to write turbo's performance profile output into",
                        arg("profile")),
                 option({"--anon-profile"}, "File to write turbo's performance profile output into",
                        arg("anon_profile")),
                 option({"--summarize"}, "Generate a summary of the turbo run", arg("summarize")),
                 parallel_option()}})),
       record(
           "setup", "Provision repository tools and dependencies",
           {flag({"--plan"}, "Report setup without changing the repository or installing tools"),
            flag({"--check"}, "Re-hash installed tools without writing, resolving, or downloading"),
            force_option_2(), flag({"--frozen"}, "Require an existing, current turbo.lock"),
            flag({"--no-frozen"}, "Allow lock creation or updates, including in CI"),
            offline_option(), flag({"--tools-only"}, "Skip dependency installation"),
            flag({"--no-lock"},
                 "Provision without writing turbo.lock; overrides CI-inferred frozen mode"),
            flag({"--update-lock"},
                 "Refresh floating requests and provision repository-policy-selected tools"),
            verbose_option(), help_option()}),
       record("telemetry", "Enable or disable anonymous telemetry", {help_option()}),
       record("unlink", "Unlink the current directory from your Vercel organization and disable",
              {help_option()}),
       record("watch", "Watch",
              joined({run_shared_options(),
                      {flag({"--experimental-write-cache"},
                            "EXPERIMENTAL: Write to cache in watch mode")}}))});
}

Signature create_nx_workspace() {
  return record(
      "create-nx-workspace", "Create a new Nx workspace",
      {help_option_2(),
       version_option_3(),
       option({"--name"}, "Workspace name", arg("name")),
       option({"--preset"}, "Customizes the initial content of your workspace", arg("preset")),
       flag({"--interactive"}, "Enable interactive mode with presets"),
       option({"--workspaceType"}, "The type of workspace to create", arg("workspaceType")),
       option({"--appName"}, "The name of the app when using a monorepo with certain stacks",
              arg("appName")),
       option({"--style"}, "Stylesheet type to be used with certain stacks", arg("style")),
       flag({"--standaloneApi"}, "Use Standalone Components if generating an Angular app"),
       flag({"--routing"}, "Add a routing setup for an Angular or React app"),
       flag({"--useReactRouter"}, "Generate a Server-Side Rendered React app using React Router"),
       option({"--bundler"}, "Bundler to be used to build the app", arg("bundler")),
       flag({"--workspaces"}, "Use package manager workspaces"),
       flag({"--useProjectJson"}, "Use a 'project.json' file for the Nx configuration instead of"),
       option({"--formatter"}, "Code formatter to use", arg("formatter")),
       option({"--linter"}, "Linter to use", arg("linter")),
       option({"--framework"}, "Framework option to be used with certain stacks", arg("framework")),
       docker_option(),
       flag({"--nextAppDir"}, "Enable the App Router for Next.js"),
       flag({"--nextSrcDir"}, "Generate a 'src/' directory for Next.js"),
       option({"--e2eTestRunner"}, "Test runner to use for end to end tests", arg("e2eTestRunner")),
       option({"--unitTestRunner"}, "Test runner to use for unit tests", arg("unitTestRunner")),
       flag({"--ssr"}, "Enable Server-Side Rendering and Static Site Generation for the Angular"),
       option({"--prefix"}, "Prefix to use for Angular component and directive selectors",
              arg("prefix")),
       flag({"--zoneless"}, "Generate an application that does not use 'zone.js'"),
       option({"--aiAgents"}, "List of AI agents to configure", arg("aiAgents")),
       option({"--template"}, "GitHub template repository to use", arg("template")),
       flag({"--trustThirdPartyPreset"},
            "Skip the confirmation prompt when installing a third-party preset"),
       flag({"--analytics"}, "Help improve Nx by sharing your usage data"),
       option({"--defaultBase"}, "Default base to use for new projects", arg("defaultBase")),
       flag({"-g", "--skipGit"}, "Skip initializing a git repository"),
       flag({"--skipGitHubPush"}, "Skip pushing to GitHub via gh CLI"),
       flag({"-v", "--verbose"}, "Enable verbose logging"),
       commit_option(),
       option({"--packageManager", "--pm"}, "Package manager to use", arg("pm")),
       flag({"-a", "--allPrompts"}, "Show all prompts"),
       flag({"--useGitHub"}, "Will you be using GitHub as your git hosting provider?"),
       option({"--nxCloud", "--ci"}, "Which CI provider would you like to use?", arg("ci"))});
}

Signature typeorm() {
  return record(
      "typeorm", "Manage TypeORM entities, migrations and schemas", typeorm_options(), {},
      {cache_clear_command("cache:clear", "Clears all data stored in query runner cache"),
       entity_create_command("entity:create", "Generates a new entity"),
       record("init", "Generates initial TypeORM project structure",
              {help_option(), flag({"-n", "--name"}, "Name of the project directory"),
               flag({"--db", "--database"}, "Database type you'll use in your project"),
               flag({"--express"},
                    "Indicates if express server sample code should be included in the project"),
               docker_option(),
               flag({"--ms", "--module"},
                    "Module system to use for project, expected values are commonjs or esm"),
               version_option_2()}),
       record("migration:create", "Creates a new migration file",
              {help_option(),
               flag({"-o", "--outputJs"},
                    "Generate a migration file on Javascript instead of Typescript"),
               esm_option(),
               option({"-t", "--timestamp"}, "Custom timestamp for the migration name",
                      arg("timestamp")),
               version_option_2()},
              {arg("path")}),
       record(
           "migration:generate",
           "Generates a new migration file with sql needs to be executed to update",
           {help_option(),
            option({"-d", "--dataSource"},
                   "Path to the file where your DataSource instance is defined", arg("dataSource")),
            flag({"-p", "--pretty"}, "Pretty-print generated SQL"),
            flag({"-o", "--outputJs"},
                 "Generate a migration file on Javascript instead of Typescript"),
            esm_option(),
            flag({"--dr", "--dryrun"},
                 "Prints out the contents of the migration instead of writing it to a file"),
            flag({"--ch", "--check"},
                 "Verifies that the current database is up to date and that no migrations are"),
            option({"-t", "--timestamp"}, "Custom timestamp for the migration name",
                   arg("timestamp")),
            version_option_2()},
           {arg("path")}),
       record("migration:revert", "Reverts last executed migration",
              {help_option(), datasource_option(),
               flag({"-t", "--transaction"},
                    "Indicates if transaction should be used or not for migration revert"),
               flag({"-f", "--fake"}, "Fakes reverting the migration"), version_option_2()}),
       record("migration:run", "Runs all pending migrations",
              {help_option(), datasource_option(),
               flag({"-t", "--transaction"},
                    "Indicates if transaction should be used or not for migration run"),
               flag({"-f", "--fake"},
                    "Fakes running the migrations if table schema has already been changed"),
               version_option_2()}),
       cache_clear_command("migration:show",
                           "Show all migrations and whether they have been run or not"),
       record("query", "Executes given SQL query on a default dataSource", cache_clear_options(),
              {optional(arg("query"))}),
       cache_clear_command("schema:drop",
                           "Drops all tables in the database on your default dataSource"),
       cache_clear_command("schema:log", "Shows sql to be executed by schema:sync command"),
       cache_clear_command("schema:sync", "Synchronizes your entities with database schema"),
       entity_create_command("subscriber:create", "Generates a new subscriber"),
       record("version", "Prints TypeORM version this project uses", typeorm_options())});
}

Signature pnpm() {
  return record(
      "pnpm", "Install and manage Node.js packages with pnpm",
      joined({pnpm_workspace_options(), {version_option_2()}}), {},
      {record("access", "Manage package access and visibility on the registry",
              joined({pnpm_workspace_options(), {json_option(), otp_option()}})),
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
                       no_git_tag_version_option(),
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
                      {json_option(),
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
              joined({pnpm_workspace_options(), {json_option()}})),
       record(
           "sbom", "Generate a Software Bill of Materials",
           joined(
               {sbom_shared_options(),
                {option({"--out"}, "Write SBOM to a file instead of stdout", arg("out")),
                 flag({"--split"}, "Generate a separate SBOM for each matched workspace package"),
                 option({"--sbom-format"},
                        "The SBOM output format [possible values: cyclonedx, spdx]", arg("format")),
                 option({"--sbom-type"}, "The component type for the root package [possible values",
                        arg("sbom_type")),
                 option({"--sbom-spec-version"}, "The `CycloneDX` specification version",
                        arg("spec_version")),
                 option({"--sbom-authors"}, "Comma-separated list of SBOM authors", arg("authors")),
                 option({"--sbom-supplier"}, "SBOM supplier name", arg("supplier"))}})),
       bugs_command("whoami", "Displays your pnpm username"),
       deprecate_command("deprecate", "Deprecates a version of a package in the registry"),
       deprecate_command("undeprecate",
                         "Removes deprecation from a version of a package in the registry"),
       record("unpublish", "Removes a package from the registry",
              joined({pnpm_workspace_options(), {otp_option(), force_option_2()}})),
       bugs_command("star", "Marks a package as a favorite"),
       bugs_command("unstar", "Unmarks a package as a favorite"),
       bugs_command("stars", "Lists all packages starred by a specific user"),
       deprecate_command("dist-tag", "Manage a package's distribution tags"),
       bugs_command("ping", "Test connectivity to the configured registry"),
       record("doctor", "Run diagnostics on the pnpm installation and environment",
              joined({pnpm_workspace_options(),
                      {offline_option(),
                       flag({"--benchmark"}, "Also time filesystem and install operations"),
                       json_option()}})),
       record(
           "search", "Search for packages in the registry",
           joined({pnpm_workspace_options(),
                   {json_option(), option({"--search-limit"}, "Maximum number of results to show",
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
                      {global_option(), json_option(), lockfile_only_option()}})),
       recursive_command("set-script", "Set a script in package.json"),
       record("test", "Runs a package's \"test\" script, if one was provided"),
       record("run", "Runs a defined package script",
              joined({pnpm_workspace_options(),
                      {flag({"--if-present"},
                            "Avoid exiting with a non-zero exit code when the script is undefined"),
                       flag({"-s", "--sequential"}, "Run the specified scripts one by one"),
                       dry_run_option(), json_option()}})),
       recursive_command("tasks", "Inspect tasks in concurrency groups"),
       record(
           "pipeline", "Runs a named pipeline of workspace tasks the way a CI run would",
           joined(
               {install_options(),
                {json_option(),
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
                      {version_option_2(),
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
              joined({pnpm_workspace_options(), {json_option()}})),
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
       record(
           "team", "Manage organization teams and team memberships",
           joined({pnpm_workspace_options(), {otp_option(), parseable_option(), json_option()}})),
       deprecate_command("owner", "Manage package owners on the registry"),
       bugs_command("logout", "Log out of an npm registry"),
       recursive_command("with", "Runs pnpm at a specific version for a single invocation"),
       record("profile", "Change settings on your registry profile",
              joined({pnpm_workspace_options(),
                      {otp_option(), json_option(),
                       flag({"-p", "--parseable"}, "Output results in tab-separated format")}})),
       record("token", "Manage authentication tokens on the registry",
              joined({pnpm_workspace_options(),
                      {otp_option(), json_option(),
                       flag({"-p", "--parseable"}, "Output results in tab-separated format"),
                       flag({"--read-only"}, "Mark a created token as read-only"),
                       option({"--cidr"}, "Restrict a created token to these CIDR ranges",
                              arg("cidr"))}}))});
}

Signature pnpx() {
  return record("pnpx", "Fetch a package and run its command, as pnpm dlx", {},
                {arg("package"), optional_variadic(arg("args"))});
}

Signature ni() {
  return record(
      "ni", "Install packages with the project's own package manager",
      {flag({"-D"}, "Save as development dependencies"), flag({"-g"}, "Install globally"),
       flag({"-P"}, "Install production dependencies only"),
       flag({"--frozen"}, "Install exactly what the lock file holds"),
       flag({"-i"}, "Pick packages interactively"), flag({"-v"}, "Show the package manager in use"),
       flag({"--agent"}, "Print the detected package manager's name")},
      {optional_variadic(arg("package"))});
}

Signature nr() {
  return record("nr", "Run a script with the project's own package manager",
                {flag({"--completion"}, "Print the scripts of the project")},
                {optional(arg("script")), optional_variadic(arg("args"))});
}

Signature degit() {
  return record(
      "degit", "Copy a git repository's files without its history",
      {help_option(), version_option(), flag({"-c", "--cache"}, "Use the local cache only"),
       force_option(), flag({"-v", "--verbose"}, "Print more detail"),
       option({"-m", "--mode"}, "How to fetch the repository", one_of("mode", {"tar", "git"}))},
      {arg("source"), optional(arg("destination", {folders()}))});
}

Signature serve() {
  return record(
      "serve", "Serve static files and folder listings",
      {help_option_2(), version_option_2(),
       option({"-l", "--listen"}, "Address to listen on", arg("uri")),
       option({"-p"}, "Port to listen on", arg("port")),
       flag({"-s", "--single"}, "Answer every unknown path with index.html"),
       flag({"-d", "--debug"}, "Print debugging information"),
       option({"-c", "--config"}, "Use this serve.json", arg("file", {files()})),
       flag({"-L", "--no-request-logging"}, "Do not log requests"),
       flag({"-C", "--cors"}, "Allow requests from every origin"),
       flag({"-n", "--no-clipboard"}, "Do not copy the address to the clipboard"),
       flag({"-u", "--no-compression"}, "Do not compress files"),
       flag({"--no-etag"}, "Send Last-Modified instead of ETag"),
       flag({"-S", "--symlinks"}, "Follow symbolic links"),
       option({"--ssl-cert"}, "Certificate to serve HTTPS with", arg("file", {files()})),
       option({"--ssl-key"}, "Private key of the certificate", arg("file", {files()})),
       option({"--ssl-pass"}, "File holding the key's passphrase", arg("file", {files()})),
       flag({"--no-port-switching"}, "Do not move to another port when this one is taken")},
      {optional(arg("folder", {folders()}))});
}

Signature yo() {
  return record("yo", "Scaffold projects with Yeoman generators",
                {help_option_2(), force_option(), version_option_3(), no_color_option(),
                 flag({"--generators"}, "List the installed generators"),
                 flag({"--local-only"}, "Look for generators in this project only")},
                {optional(arg("generator")), optional_variadic(arg("args"))},
                {record("doctor", "Check the Yeoman set-up for common problems")});
}

Signature hexo() {
  return record(
      "hexo", "Write and publish a Hexo blog",
      {option({"--config"}, "Use this configuration file", arg("file", {files()})),
       option({"--cwd"}, "Work in this folder", arg("folder", {folders()})),
       flag({"--debug"}, "Print every message"), flag({"--draft"}, "Show draft posts"),
       flag({"--safe"}, "Do not load plugins or scripts"), flag({"--silent"}, "Print nothing")},
      {},
      {record("init", "Create a Hexo site",
              {flag({"--no-clone"}, "Copy the starter files without cloning"),
               flag({"--no-install"}, "Do not install the dependencies")},
              {optional(arg("folder", {folders()}))}),
       record("new", "Write a new post or page",
              {option({"-p", "--path"}, "Path of the post", arg("path")),
               flag({"-r", "--replace"}, "Replace a post of the same name"),
               option({"-s", "--slug"}, "Slug of the post", arg("slug"))},
              {optional(arg("layout")), arg("title")}),
       record("generate", "Build the static files",
              {flag({"-d", "--deploy"}, "Deploy when done"), watch_option(),
               flag({"-b", "--bail"}, "Stop at the first error"), force_option(),
               option({"-c", "--concurrency"}, "Files to build at once", arg("n"))}),
       record("server", "Serve the site locally",
              {option({"-p", "--port"}, "Port to listen on", arg("port")),
               flag({"-s", "--static"}, "Only serve static files"),
               flag({"-l", "--log"}, "Log requests"),
               flag({"-o", "--open"}, "Open the site in the browser")}),
       record("deploy", "Deploy the site", {flag({"-g", "--generate"}, "Build before deploying")}),
       record("publish", "Publish a draft", {}, {optional(arg("layout")), arg("filename")}),
       record("render", "Render files",
              {option({"-o", "--output"}, "Output file", arg("file", {files()}))}, {arg("file")}),
       record("migrate", "Import posts from another blog system", {}, {arg("type")}),
       record("clean", "Remove the cache and the built files"),
       record("list", "List the site's content", {},
              {one_of("type", {"page", "post", "route", "tag", "category"})}),
       record("version", "Print the version"),
       record("config", "Print or change the configuration", {},
              {optional(arg("key")), optional(arg("value"))}),
       record("help", "Show help", {}, {optional(arg("command"))})});
}

}  // namespace vorn::completion::signatures
