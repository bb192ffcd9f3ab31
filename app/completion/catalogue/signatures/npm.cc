/*
 * Describes the npm command line as one tree of signatures, assembled from the bottom up. Small
 * functions make one option each, list functions gather these into the set a command accepts, and
 * command functions join such a set to arguments under a name their caller passes in. npm() calls
 * them to fill the tree and is the one function visible outside the file. No state is shared
 * between calls: a helper returns a new value each time, so an option used by many commands is
 * edited in one place and still exists separately under each.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Every command of npm 9 with the options its help lists, and the short names npm takes for them.
namespace vorn::completion::signatures {
namespace {

// The text speaks of outdated or installed packages because two lists use it: la_options for the
// listing commands and outdated_shared_options for outdated.
Opt all_option() {
  return flag({"-a", "--all"}, "Show every outdated or installed package, not only direct ones");
}
// one_of takes the label of the value first and then the values to offer. These run from the
// mildest level to the gravest, with none at the end.
Opt audit_level_option() {
  return option({"--audit-level"}, "Lowest vulnerability level that makes audit fail",
                one_of("audit-level", {"info", "low", "moderate", "high", "critical", "none"}));
}
// Takes a value, while no_browser_option is a plain switch. They are two separate names to this
// catalogue, so bugs_options and the fund command list both.
Opt browser_option() {
  return option({"--browser"}, "The browser that is called by npm commands to open websites",
                arg("browser"));
}
// The list after the label gives the value a source of suggestions, here folders, since the option
// expects a path.
Opt cache_option() {
  return option({"--cache"}, "The location of npm's cache directory", arg("cache", {folders()}));
}
Opt cidr_option() {
  return option({"--cidr"}, "Address ranges a new token may be used from", arg("cidr"));
}
Opt color_option() { return flag({"--color"}, "Whether to show colours"); }
// The argument carries a label and nothing else, so the catalogue itself does not restrict the
// value to whole numbers.
Opt depth_option() {
  return option({"--depth"}, "The depth to go when recursing packages for npm ls", arg("depth"));
}
Opt dry_run_option() { return flag({"--dry-run"}, "Only report what would change"); }
Opt editor_option() {
  return option({"--editor"}, "The command to run for npm edit and npm config edit", arg("editor"));
}
Opt force_option() {
  return flag({"-f", "--force"}, "Remove protections against unfortunate side effects");
}
Opt foreground_scripts_option() {
  return flag({"--foreground-scripts"}, "Run build scripts in the foreground");
}
Opt global_option() {
  return flag({"-g", "--global"}, "Work on the global packages in the prefix folder");
}
Opt global_style_option() {
  return flag({"--global-style"}, "Install only direct dependencies at the top of node_modules");
}
Opt ignore_scripts_option() {
  return flag({"--ignore-scripts"}, "Do not run the scripts of package.json files");
}
Opt include_workspace_root_option() {
  return flag({"--include-workspace-root"},
              "Include the workspace root when running in workspaces");
}
// In npm 9, nested gives the layout that --legacy-bundling asks for, and shallow the one of
// --global-style. npm_tree_options offers all three options side by side.
Opt install_strategy_option() {
  return option({"--install-strategy"}, "How to lay out node_modules",
                one_of("install-strategy", {"hoisted", "nested", "shallow"}));
}
Opt json_option() {
  return flag({"--json"}, "Whether or not to output JSON data, rather than the normal output");
}
Opt legacy_bundling_option() {
  return flag({"--legacy-bundling"}, "Nest every dependency under the package that needs it");
}
Opt link_option() {
  return flag({"--link"},
              "Used with npm ls, limiting output to only those packages that are linked");
}
// "-L" differs from the "-l" of long_option in case alone, and c_options contains both, so the two
// must not be compared without regard to case.
Opt location_option() {
  return option({"-L", "--location"},
                "When passed to npm config this refers to which config file to use",
                one_of("location", {"global", "user", "project"}));
}
// The "-l" here belongs to single commands. npm() declares another "-l" at the top level, where it
// shows the usage of every command.
Opt long_option() {
  return flag({"-l", "--long"}, "Show extended information in ls, search, and help-search");
}
// npm audits by default, so the switch that turns this off is the one offered. The negated name is
// written out in full; nothing derives it from a positive option, and the same goes for the other
// no_ functions.
Opt no_audit_option() { return flag({"--no-audit"}, "Turn off --audit"); }
Opt no_bin_links_option() { return flag({"--no-bin-links"}, "Turn off --bin-links"); }
Opt no_browser_option() { return flag({"--no-browser"}, "Turn off --browser"); }
Opt no_color_option() { return flag({"--no-color"}, "Turn off --color"); }
Opt no_description_option() { return flag({"--no-description"}, "Turn off --description"); }
Opt no_fund_option() { return flag({"--no-fund"}, "Turn off --fund"); }
Opt no_install_links_option() { return flag({"--no-install-links"}, "Turn off --install-links"); }
Opt no_package_lock_option() { return flag({"--no-package-lock"}, "Turn off --package-lock"); }
Opt no_save_option() { return flag({"--no-save"}, "Turn off --save"); }
Opt no_workspaces_update_option() {
  return flag({"--no-workspaces-update"}, "Turn off --workspaces-update");
}
Opt offline_option() {
  return flag({"--offline"}, "Force offline mode: no network requests will be done during install");
}
// Part of npm_tree_options, but audit_options, la_options and prune_shared_options also name it
// singly, because they do not take that whole group.
Opt omit_option() {
  return option({"--omit"}, "Dependency types to omit from the installation tree on disk",
                one_of("omit", {"dev", "optional", "peer"}));
}
Opt otp_option() {
  return option({"--otp"}, "This is a one-time password from a two-factor authenticator",
                arg("otp"));
}
Opt package_lock_only_option() {
  return flag({"--package-lock-only"}, "Only update package-lock.json, not node_modules");
}
Opt parseable_option() {
  return flag({"-p", "--parseable"},
              "Output parseable results from commands that write to standard output");
}
// Milder than offline_option: data missing from the cache is still fetched, whereas --offline
// makes no request at all. find_options lists the two together with prefer_online_option.
Opt prefer_offline_option() {
  return flag({"--prefer-offline"},
              "Use cached data without checking it, fetching only what is missing");
}
Opt prefer_online_option() {
  return flag({"--prefer-online"}, "Check cached data against the registry");
}
Opt read_only_option() { return flag({"--read-only"}, "Make a token that cannot publish"); }
Opt registry_option() {
  return option({"--registry"}, "The base URL of the npm registry", arg("registry"));
}
Opt save_bundle_option() {
  return flag({"--save-bundle"}, "Also add saved packages to bundleDependencies");
}
Opt save_dev_option() {
  return flag({"--save-dev"}, "Save installed packages to a package.json file as devDependencies");
}
Opt save_exact_option() {
  return flag({"-E", "--save-exact"}, "Save the exact version, not a range");
}
// The description calls the target "dependencies" to tell it apart from its siblings, which write
// to devDependencies, optionalDependencies or peerDependencies.
Opt save_option() {
  return flag({"-S", "--save"}, "Save installed packages to a package.json file as dependencies");
}
Opt save_optional_option() {
  return flag({"--save-optional"},
              "Save installed packages to a package.json file as optionalDependencies");
}
Opt save_peer_option() {
  return flag({"--save-peer"},
              "Save installed packages to a package.json file as peerDependencies");
}
Opt save_prod_option() {
  return flag({"--save-prod"}, "Save installed packages into dependencies specifically");
}
Opt scope_option() {
  return option({"--scope"}, "Associate an operation with a scope for a scoped registry",
                arg("scope"));
}
Opt script_shell_option() {
  return option({"--script-shell"}, "The shell to use for scripts run with the npm exec",
                arg("script-shell"));
}
Opt searchexclude_option() {
  return option({"--searchexclude"}, "Space-separated options that limit the results from search",
                arg("searchexclude"));
}
Opt searchopts_option() {
  return option({"--searchopts"}, "Space-separated options that are always passed to search",
                arg("searchopts"));
}
Opt strict_peer_deps_option() {
  return flag({"--strict-peer-deps"}, "Fail on any conflicting peer dependency");
}
Opt unicode_option() {
  return flag({"--unicode"}, "When set to true, npm uses unicode characters in the tree output");
}
// The suggestions come from a generator that is referred to by a string. The compiler cannot check
// that string, so a renamed generator has to be changed here by hand.
Opt workspace_option() {
  return option({"-w", "--workspace"}, "Run in this workspace",
                arg("workspace", {generated("workspace_generator")}));
}
// "-ws" is one name of two letters, not "-w" followed by "-s". It takes no value, unlike "-w",
// which expects a workspace.
Opt workspaces_option() {
  return flag({"-ws", "--workspaces"}, "Run in every configured workspace");
}

// Passed to access and again to each record beneath it. This code hands options down by repeating
// the list at each level, so a new subcommand of access needs it as well.
std::vector<Opt> access_options() { return {json_option(), otp_option(), registry_option()}; }

// Where a changed dependency is saved in package.json.
std::vector<Opt> npm_save_options() {
  // add_options, link_options, r_options and up_options take these seven as a block. A new way of
  // saving added here reaches install, link, uninstall and update at once.
  return {save_option(),          no_save_option(),   save_prod_option(),  save_dev_option(),
          save_optional_option(), save_peer_option(), save_bundle_option()};
}

// How the installed node_modules tree is laid out, and what an install runs and reports.
std::vector<Opt> npm_tree_options() {
  // Ten options that lists take as a block. A list that needs just one or two names them singly,
  // as rb_options does with no_bin_links_option and ignore_scripts_option. Doing both in one list
  // would give the command the same option twice.
  return {install_strategy_option(), legacy_bundling_option(),
          global_style_option(),     omit_option(),
          strict_peer_deps_option(), no_package_lock_option(),
          ignore_scripts_option(),   no_audit_option(),
          no_bin_links_option(),     no_fund_option()};
}

// Which workspaces a command acts on.
std::vector<Opt> npm_workspace_options() {
  // Some commands use just a part of this group and name it directly: author_options and
  // pkg_options leave out the workspace root, and explain_options keeps workspace_option alone.
  return {workspace_option(), workspaces_option(), include_workspace_root_option()};
}

// joined receives four lists of 7, 10, 3 and 5 options, 25 in all, with none repeated. ci_command
// uses the same set, so an option added for install also appears under ci.
std::vector<Opt> add_options() {
  return joined({npm_save_options(),
                 npm_tree_options(),
                 npm_workspace_options(),
                 {save_exact_option(), global_option(), foreground_scripts_option(),
                  dry_run_option(), no_install_links_option()}});
}

// --auth-type is built in place because no other list uses it; an option shared by several lists
// has a function of its own instead.
std::vector<Opt> adduser_options() {
  return {registry_option(), scope_option(),
          option({"--auth-type"}, "What authentication strategy to use with login",
                 one_of("auth-type", {"legacy", "web"}))};
}

// Three workspace options and nine others make twelve. omit_option and ignore_scripts_option are
// named one by one, since npm_tree_options would bring in eight more.
std::vector<Opt> audit_options() {
  return joined({npm_workspace_options(),
                 {audit_level_option(), dry_run_option(), force_option(), json_option(),
                  package_lock_only_option(), omit_option(), foreground_scripts_option(),
                  ignore_scripts_option(), no_install_links_option()}});
}

std::vector<Opt> author_options() {
  return {registry_option(), otp_option(), workspace_option(), workspaces_option()};
}

// Serves bugs, docs, home, issues and repo. These five open a web page, which is why the list
// offers a choice of browser and a way to do without one.
std::vector<Opt> bugs_options() {
  return joined(
      {npm_workspace_options(), {no_browser_option(), browser_option(), registry_option()}});
}

std::vector<Opt> c_options() {
  return {json_option(), global_option(), editor_option(), location_option(), long_option()};
}

std::vector<Opt> create_options() {
  return joined({npm_workspace_options(),
                 {flag({"-y", "--yes"},
                       "Automatically answer \"yes\" to any prompts that npm might print on"),
                  force_option(), scope_option(), no_workspaces_update_option()}});
}

// Ten layout options, three for workspaces and two more make 15. find_dupes_shared_options is
// nearly the same list, so a change to one usually concerns the other.
std::vector<Opt> ddp_options() {
  return joined(
      {npm_tree_options(), npm_workspace_options(), {dry_run_option(), no_install_links_option()}});
}

// hook and its four subcommands use this list too, as they need the same registry and one-time
// password. An option meant for deprecate alone should therefore not be added here.
std::vector<Opt> deprecate_options() { return {registry_option(), otp_option()}; }

std::vector<Opt> exec_options() {
  return joined(
      {npm_workspace_options(),
       {option({"--package"}, "The package or packages to install for npm exec", arg("package")),
        option({"-c", "--call"}, "Optional companion option for npm exec", arg("call"))}});
}

std::vector<Opt> explain_options() { return {json_option(), workspace_option()}; }

// Twelve options and no workspace group. Both color_option and no_color_option appear, because a
// switch and its negation are separate entries.
std::vector<Opt> find_options() {
  return {long_option(),          json_option(),           color_option(),
          no_color_option(),      parseable_option(),      no_description_option(),
          searchopts_option(),    searchexclude_option(),  registry_option(),
          prefer_online_option(), prefer_offline_option(), offline_option()};
}

// joined takes lists, so the single json_option() needs braces of its own to become a list of one.
// The result has four options.
std::vector<Opt> info_options() { return joined({npm_workspace_options(), {json_option()}}); }

// Used by la_command and list_command_2, and so by four names: la, ll, list and ls. Three
// workspace options and eleven others make 14.
std::vector<Opt> la_options() {
  return joined({npm_workspace_options(),
                 {all_option(), json_option(), long_option(), parseable_option(), global_option(),
                  depth_option(), omit_option(), link_option(), package_lock_only_option(),
                  unicode_option(), no_install_links_option()}});
}

// The set of add_options without foreground_scripts_option, so 24 options instead of 25. The lists
// are written out separately, and an option meant for both has to be entered in each.
std::vector<Opt> link_options() {
  return joined(
      {npm_save_options(),
       npm_tree_options(),
       npm_workspace_options(),
       {save_exact_option(), global_option(), dry_run_option(), no_install_links_option()}});
}

// profile_options and team_options hold the same four options in another order. They are separate
// functions, so one of the three commands can gain an option without the others.
std::vector<Opt> org_options() {
  return {registry_option(), otp_option(), json_option(), parseable_option()};
}

std::vector<Opt> pkg_options() {
  return {force_option(), json_option(), workspace_option(), workspaces_option()};
}

std::vector<Opt> profile_options() {
  return {registry_option(), json_option(), parseable_option(), otp_option()};
}

// Takes the save group but not the layout group: 7 save options, 3 for workspaces and 1 more make
// 11. Removing a package also changes package.json, so the save options apply here too.
std::vector<Opt> r_options() {
  return joined({npm_save_options(), npm_workspace_options(), {no_install_links_option()}});
}

std::vector<Opt> rb_options() {
  return joined({npm_workspace_options(),
                 {global_option(), no_bin_links_option(), foreground_scripts_option(),
                  ignore_scripts_option(), no_install_links_option()}});
}

// Fits commands that run a script from package.json: one option skips such scripts, the other
// picks the shell for them. restart_command passes the list on to six names.
std::vector<Opt> restart_options() { return {ignore_scripts_option(), script_shell_option()}; }

// Seven options: three for workspaces, --if-present, which is built in place as no other list has
// it, and three that govern how scripts run.
std::vector<Opt> run_options() {
  return joined({npm_workspace_options(),
                 {flag({"--if-present"},
                       "Npm will not exit with an error code when run-script is invoked for"),
                  ignore_scripts_option(), foreground_scripts_option(), script_shell_option()}});
}

std::vector<Opt> star_options() { return {registry_option(), unicode_option(), otp_option()}; }

std::vector<Opt> team_options() {
  return {registry_option(), otp_option(), parseable_option(), json_option()};
}

// read_only_option and cidr_option occur in this list alone, as they describe a token. The
// registry and one-time password options are the shared ones.
std::vector<Opt> token_options() {
  return {read_only_option(), cidr_option(), registry_option(), otp_option()};
}

// The set of add_options without save_exact_option: 7, 10, 3 and 4 options, 24 in total. It does
// not call add_options, so a change there does not carry over.
std::vector<Opt> up_options() {
  return joined({npm_save_options(),
                 npm_tree_options(),
                 npm_workspace_options(),
                 {global_option(), foreground_scripts_option(), dry_run_option(),
                  no_install_links_option()}});
}

// npm accepts "verison" as an alias of version, so the spelling in the table is data that must
// stay. The list has ten options: three for workspaces, five built here for version alone, and two
// shared ones.
std::vector<Opt> verison_options() {
  return joined(
      {npm_workspace_options(),
       {flag({"--allow-same-version"},
             "Prevents throwing an error when npm version is used to set the new version"),
        flag({"--no-commit-hooks"}, "Turn off --commit-hooks"),
        flag({"--no-git-tag-version"}, "Turn off --git-tag-version"), json_option(),
        flag({"--preid"},
             "The \"prerelease identifier\" to use as a prefix for the \"prerelease\" part"),
        flag({"--sign-git-tag"},
             "If set to true, then the npm version command will tag the version using -s"),
        no_workspaces_update_option()}});
}

// find-dupes is in effect dedupe run with --dry-run, so this is the list of ddp_options without
// dry_run_option: 14 options instead of 15.
std::vector<Opt> find_dupes_shared_options() {
  return joined({npm_tree_options(), npm_workspace_options(), {no_install_links_option()}});
}

std::vector<Opt> prune_shared_options() {
  return joined({npm_workspace_options(),
                 {omit_option(), dry_run_option(), json_option(), foreground_scripts_option(),
                  ignore_scripts_option(), no_install_links_option()}});
}

std::vector<Opt> outdated_shared_options() {
  return {all_option(),       json_option(),   long_option(),
          parseable_option(), global_option(), workspace_option()};
}

// Serves collaborators, status and set under access, which share options and one optional package.
// The name and text go straight on to record; the callers in this file pass string literals, which
// last as long as the program.
Signature collaborators_command(std::string_view name, std::string_view description) {
  return record(name, description, access_options(), {optional(arg("package"))});
}

// The package is optional and may repeat, so "npm install" with no name fits as well as "npm
// install a b". The function serves add, i, install, install-test and it.
Signature add_command(std::string_view name, std::string_view description) {
  return record(name, description, add_options(), {optional_variadic(arg("package"))});
}

Signature adduser_command(std::string_view name, std::string_view description) {
  return record(name, description, adduser_options());
}

// Builds the two subcommands of audit. They get the same options as audit itself and no arguments,
// because both work on the whole project.
Signature fix_command(std::string_view name, std::string_view description) {
  return record(name, description, audit_options());
}

// The number keeps it apart from add_command and add_command_3. All three have the same
// parameters, so they could not be overloads of one name. This one is for package owners: a user,
// then a package, both required.
Signature add_command_2(std::string_view name, std::string_view description) {
  return record(name, description, author_options(), {arg("user"), arg("package-spec")});
}

Signature ls_command(std::string_view name, std::string_view description) {
  return record(name, description, author_options(), {arg("package-spec")});
}

// The package names are optional, so "npm docs" alone is a complete command. The two parameters of
// the function are what tells its five uses apart.
Signature bugs_command(std::string_view name, std::string_view description) {
  return record(name, description, bugs_options(), {optional_variadic(arg("pkgname"))});
}

// The first key is required and more may follow. In "npm config set a=1 b=2", a=1 fills the
// required argument and b=2 the repeating one. Delete has the same shape.
Signature set_command(std::string_view name, std::string_view description) {
  return record(name, description, c_options(), {arg("key"), optional_variadic(arg("key"))});
}

// Differs from set_command in that no key at all is accepted: "npm config get" is complete by
// itself.
Signature get_command(std::string_view name, std::string_view description) {
  return record(name, description, c_options(), {optional_variadic(arg("key"))});
}

Signature list_command(std::string_view name, std::string_view description) {
  return record(name, description, c_options());
}

// Has the options of add_command but no arguments: a clean install works from the lock file, so
// there is no package to name. It serves ci, cit, clean-install, ic and install-ci-test.
Signature ci_command(std::string_view name, std::string_view description) {
  return record(name, description, add_options());
}

Signature create_command(std::string_view name, std::string_view description) {
  return record(name, description, create_options(), {arg("package"), arg("package")});
}

Signature ddp_command(std::string_view name, std::string_view description) {
  return record(name, description, ddp_options());
}

Signature exec_command(std::string_view name, std::string_view description) {
  return record(name, description, exec_options(), {arg("package")});
}

Signature explain_command(std::string_view name, std::string_view description) {
  return record(name, description, explain_options(), {arg("package")});
}

// Builds four records, for search and its aliases find, s and se. A change made here keeps the
// four in step.
Signature find_command(std::string_view name, std::string_view description) {
  return record(name, description, find_options());
}

// The arguments are read in order. In "npm view react version", react fills the package and
// version the first field; further words would be further fields.
Signature info_command(std::string_view name, std::string_view description) {
  return record(name, description, info_options(),
                {optional(arg("package")), optional_variadic(arg("field"))});
}

// Shares its options with list_command_2 but not its arguments: here a repeating, optional
// "@scope", there a package. This is why la and ll are built apart from list and ls.
Signature la_command(std::string_view name, std::string_view description) {
  return record(name, description, la_options(), {optional_variadic(arg("@scope"))});
}

Signature link_command(std::string_view name, std::string_view description) {
  return record(name, description, link_options(), {optional(arg("package"))});
}

Signature list_command_2(std::string_view name, std::string_view description) {
  return record(name, description, la_options(), {arg("package")});
}

Signature orgname_command(std::string_view name, std::string_view description) {
  return record(name, description, org_options());
}

// Has the same argument shape as set_command, a key and optionally more, but uses the options of
// pkg, as it edits package.json and not the npm configuration.
Signature set_command_3(std::string_view name, std::string_view description) {
  return record(name, description, pkg_options(), {arg("key"), optional_variadic(arg("key"))});
}

Signature enable_2fa_command(std::string_view name, std::string_view description) {
  return record(name, description, profile_options());
}

// Unlike add_command, this uses variadic without the optional form, since a removal has to name at
// least one package. The optional scope comes first. Six names use it: r, remove, rm, un,
// uninstall and unlink.
Signature r_command(std::string_view name, std::string_view description) {
  return record(name, description, r_options(),
                {optional(arg("@scope")), variadic(arg("package"))});
}

Signature rb_command(std::string_view name, std::string_view description) {
  return record(name, description, rb_options(), {optional(arg("package"))});
}

// Takes no arguments. Each of its six uses, restart, start, stop, test, t and tst, stands for a
// script whose name is fixed by the command itself.
Signature restart_command(std::string_view name, std::string_view description) {
  return record(name, description, restart_options());
}

// The first argument has suggestions from a generator known by its string name; the words after it
// belong to the script and get none. In "npm run build prod", build is the script and prod is
// handed on to it.
Signature run_command(std::string_view name, std::string_view description) {
  return record(
      name, description, run_options(),
      {arg("script", {generated("get_scripts_generator")}), optional_variadic(arg("args"))});
}

Signature star_command(std::string_view name, std::string_view description) {
  return record(name, description, star_options(), {optional_variadic(arg("package"))});
}

// For teams as a whole, so a single "scope:team" argument is enough. add_command_3 deals with the
// members of a team and asks for a user as well.
Signature create_command_2(std::string_view name, std::string_view description) {
  return record(name, description, team_options(), {arg("scope:team")});
}

Signature add_command_3(std::string_view name, std::string_view description) {
  return record(name, description, team_options(), {arg("scope:team"), arg("user")});
}

Signature list_command_3(std::string_view name, std::string_view description) {
  return record(name, description, token_options());
}

// Without a name, "npm update" covers the packages of the project, so the repeating argument is
// optional. The shape matches add_command; the options differ by one.
Signature up_command(std::string_view name, std::string_view description) {
  return record(name, description, up_options(), {optional_variadic(arg("package"))});
}

// The new version is optional, because "npm version" alone prints versions and changes nothing.
Signature verison_command(std::string_view name, std::string_view description) {
  return record(name, description, verison_options(), {optional(arg("newversion"))});
}

// Builds the whole owner subtree, not just one record, so that owner and its alias author both
// offer add, rm and ls.
Signature author_command(std::string_view name, std::string_view description) {
  // The empty braces fill the place of the arguments, which record expects before the subcommands.
  // Without them the subcommands would land in the wrong parameter.
  return record(
      name, description, author_options(), {},
      {add_command_2("add", "Add a maintainer"), add_command_2("rm", "Remove a maintainer"),
       ls_command("ls", "List the maintainers")});
}

// Gives config and its alias c the same six subcommands. These share three shapes: set and delete
// need a key, get may have some, and list, edit and fix take none.
Signature c_command(std::string_view name, std::string_view description) {
  return record(
      name, description, c_options(), {},
      {set_command("set", "Change settings"), get_command("get", "Print settings"),
       set_command("delete", "Remove settings"), list_command("list", "List the settings"),
       list_command("edit", "Edit the configuration file"),
       list_command("fix", "Repair settings that are no longer valid")});
}

// The place of the organisation's name is modelled as a nested record called "orgname", not as an
// argument. The same record name appears under "ls", where it also takes an optional user.
Signature set_command_2(std::string_view name, std::string_view description) {
  return record(name, description, org_options(), {}, {orgname_command("orgname", "orgname")});
}

}  // namespace

// Builds the complete tree anew on each call, several levels deep, so a caller that needs it often
// does well to keep the result.
Signature npm() {
  // The arguments of record come in a fixed order: name, description, options, arguments,
  // subcommands. The subcommands stand in alphabetical order. An alias is a record of its own,
  // made by the same function as the main command and marked in its text: "i" reads "as npm
  // install". To add an alias, call that function again with the new name; to change what a
  // command accepts, edit the function or its option list, and the aliases follow.
  return record(
      "npm", "Install and manage Node.js packages",
      {flag({"-v", "--version"}, "Print the version of npm"),
       flag({"-l"}, "Show the usage of every command"), flag({"-h", "--help"}, "Show help")},
      {},
      {record(
           "access", "Set access level on published packages", access_options(), {},
           {record(
                "list", "List packages or collaborators and their access", access_options(), {},
                {record("packages", "List the packages a user or team can reach", access_options(),
                        {optional(arg("user")), optional(arg("package"))}),
                 collaborators_command("collaborators", "List the users who can reach a package")}),
            record("get", "Show a package setting", access_options(), {},
                   {collaborators_command("status", "Show whether a package is public")}),
            collaborators_command(
                "set", "Change whether a package is public or needs two-factor publishing"),
            record("grant", "Give a team access to a package", access_options(),
                   {arg("read-only"), arg("scope:team"), optional(arg("package"))}),
            record("revoke", "Take a team's access away", access_options(),
                   {arg("scope:team"), optional(arg("package"))})}),
       add_command("add", "Install a package, as npm install"),
       adduser_command("adduser", "Add a registry user account"),
       record("audit", "Run a security audit", audit_options(), {},
              {fix_command("fix", "Install compatible updates of vulnerable dependencies"),
               fix_command("signatures", "Verify the signatures of installed packages")}),
       author_command("author", "Manage package owners, as npm owner"),
       bugs_command("bugs", "Report bugs for a package in a web browser"),
       c_command("c", "Manage the npm configuration files, as npm config"),
       record("cache", "Manipulates packages cache", {cache_option()}, {},
              {record("add", "Add packages to the cache", {cache_option()}, {arg("package-spec")}),
               record("clean", "Empty the cache", {cache_option()}, {optional(arg("key"))}),
               record("ls", "List the cached packages", {cache_option()}, {optional(arg("name"))}),
               record("verify", "Check the cache and collect garbage", {cache_option()})}),
       ci_command("ci", "Clean install a project"),
       ci_command("cit",
                  "Install a project with a clean slate and run tests, as npm install-ci-test"),
       ci_command("clean-install", "Clean install a project, as npm ci"),
       record("completion", "Tab Completion for npm"),
       c_command("config", "Manage the npm configuration files"),
       create_command("create", "Create a package.json file, as npm init"),
       ddp_command("ddp", "Reduce duplication in the package tree, as npm dedupe"),
       ddp_command("dedupe", "Reduce duplication in the package tree"),
       record("deprecate", "Deprecate a version of a package", deprecate_options(),
              {arg("package"), arg("message")}),
       record(
           "diff", "The registry diff command",
           joined(
               {npm_workspace_options(),
                {option({"--diff"}, "Define arguments to compare in npm diff", arg("diff")),
                 flag({"--diff-name-only"}, "Prints only filenames when using npm diff"),
                 option({"--diff-unified"}, "The number of lines of context to print in npm diff",
                        arg("diff-unified")),
                 flag({"--diff-ignore-all-space"},
                      "Ignore whitespace when comparing lines in npm diff"),
                 flag({"--diff-no-prefix"},
                      "Do not show any source or destination prefix in npm diff output"),
                 option({"--diff-src-prefix"}, "Source prefix to be used in npm diff output",
                        arg("diff-src-prefix")),
                 option({"--diff-dst-prefix"}, "Destination prefix to be used in npm diff output",
                        arg("diff-dst-prefix")),
                 flag({"--diff-text"}, "Treat all files as text in npm diff"), global_option(),
                 option({"--tag"},
                        "If you ask npm to install a package and don't tell it a specific version",
                        arg("tag"))}}),
           {optional_variadic(arg("paths"))}),
       record("dist-tag", "Modify package distribution tags", npm_workspace_options(), {},
              {record("add", "Tag a version of a package", npm_workspace_options(),
                      {arg("package-spec (with version)"), optional(arg("tag"))}),
               record("rm", "Remove a tag", npm_workspace_options(),
                      {arg("package-spec"), arg("tag")}),
               record("ls", "List the tags of a package", npm_workspace_options(),
                      {optional(arg("package-spec"))})}),
       bugs_command("docs", "Open documentation for a package in a web browser"),
       record("doctor", "Check your npm environment", {registry_option()}),
       record("edit", "Edit an installed package", {editor_option()}, {arg("package")}),
       exec_command("exec", "Run a command from a local or remote npm package"),
       explain_command("explain", "Explain installed packages"),
       record("explore", "Browse an installed package",
              {option({"--shell"}, "The shell to run for the npm explore command", arg("shell"))},
              {arg("package")}),
       find_command("find", "Search for packages, as npm search"),
       record("find-dupes", "Find duplication in the package tree", find_dupes_shared_options()),
       record("fund", "Retrieve funding information",
              {json_option(), no_browser_option(), browser_option(), unicode_option(),
               workspace_option(),
               option({"--which"},
                      "If there are multiple funding sources, which 1-indexed source URL to open",
                      arg("which"))},
              {optional(arg("package"))}),
       record("get", "Get a value from the npm configuration", {}, {optional_variadic(arg("key"))}),
       record("help", "Get help on npm",
              {option({"--viewer"}, "The program to use to view help content", arg("viewer"))},
              {arg("term"), optional(arg("terms.."))}),
       bugs_command("home", "Open documentation for a package in a web browser, as npm docs"),
       record("hook", "Manage registry hooks", deprecate_options(), {},
              {record("add", "Add a registry hook", deprecate_options(),
                      {arg("pkg"), arg("url"), arg("secret")}),
               record("ls", "List the registry hooks", deprecate_options()),
               record("rm", "Remove a registry hook", deprecate_options(), {arg("id")}),
               record("update", "Change a registry hook", deprecate_options(),
                      {arg("id"), arg("url"), arg("secret")})}),
       add_command("i", "Install a package, as npm install"),
       ci_command("ic", "Clean install a project, as npm ci"),
       info_command("info", "View registry info, as npm view"),
       create_command("init", "Create a package.json file"),
       add_command("install", "Install a package"),
       ci_command("install-ci-test", "Install a project with a clean slate and run tests"),
       add_command("install-test", "Install package and run tests"),
       bugs_command("issues", "Report bugs for a package in a web browser, as npm bugs"),
       add_command("it", "Install package and run tests, as npm install-test"),
       la_command("la", "List installed packages, as npm ll"),
       link_command("link", "Symlink a package folder"),
       list_command_2("list", "List installed packages, as npm ls"),
       la_command("ll", "List installed packages"),
       link_command("ln", "Symlink a package folder, as npm link"),
       adduser_command("login", "Login to a registry user account"),
       record("logout", "Log out of the registry", {registry_option(), scope_option()}),
       list_command_2("ls", "List installed packages"),
       record("org", "Manage orgs", org_options(), {},
              {set_command_2("set", "Add a member or change their role"),
               set_command_2("rm", "Remove a member"),
               record("ls", "List the members", org_options(), {},
                      {record("orgname", "orgname", org_options(), {optional(arg("username"))})})}),
       record("outdated", "Check for outdated packages", outdated_shared_options(),
              {optional_variadic(arg("package"))}),
       author_command("owner", "Manage package owners"),
       record(
           "pack", "Create a tarball from a package",
           joined({npm_workspace_options(),
                   {dry_run_option(), json_option(),
                    option({"--pack-destination"}, "Directory in which npm pack will save tarballs",
                           arg("pack-destination"))}}),
           {arg("package")}),
       record("ping", "Ping npm registry", {registry_option()}),
       record("pkg", "Manages your package.json", pkg_options(), {},
              {set_command_3("set", "Set fields of package.json"),
               record("get", "Print fields of package.json", pkg_options(),
                      {optional_variadic(arg("key"))}),
               set_command_3("delete", "Remove fields of package.json")}),
       record("prefix", "Display prefix", {global_option()}),
       record("profile", "Change settings on your registry profile", profile_options(), {},
              {enable_2fa_command("enable-2fa", "Turn on two-factor authentication"),
               enable_2fa_command("disable-2fa", "Turn off two-factor authentication"),
               record("get", "Print profile fields", profile_options(), {optional(arg("key"))}),
               record("set", "Change a profile field", profile_options(),
                      {arg("key"), arg("value")})}),
       record("prune", "Remove extraneous packages", prune_shared_options(),
              {optional_variadic(arg("@scope"))}),
       record(
           "publish", "Publish a package",
           joined(
               {npm_workspace_options(),
                {option({"--tag"},
                        "If you ask npm to install a package and don't tell it a specific version",
                        arg("tag")),
                 option({"--access"},
                        "If do not want your scoped package to be publicly viewable set",
                        one_of("access", {"restricted", "public"})),
                 dry_run_option(), otp_option()}}),
           {arg("package")}),
       record("query", "Retrieve a filtered list of packages",
              joined({npm_workspace_options(), {global_option()}}), {arg("selector")}),
       r_command("r", "Remove a package, as npm uninstall"),
       rb_command("rb", "Rebuild a package, as npm rebuild"),
       rb_command("rebuild", "Rebuild a package"),
       r_command("remove", "Remove a package, as npm uninstall"),
       bugs_command("repo", "Open package repository page in the browser"),
       restart_command("restart", "Restart a package"),
       r_command("rm", "Remove a package, as npm uninstall"),
       record("root", "Display npm root", {global_option()}),
       run_command("run", "Run arbitrary package scripts, as npm run-script"),
       run_command("run-script", "Run arbitrary package scripts"),
       find_command("s", "Search for packages, as npm search"),
       find_command("se", "Search for packages, as npm search"),
       find_command("search", "Search for packages"),
       record("set", "Set a value in the npm configuration", {},
              {arg("key"), optional_variadic(arg("key"))}),
       info_command("show", "View registry info, as npm view"),
       record("shrinkwrap", "Lock down dependency versions for publication"),
       star_command("star", "Mark your favorite packages"),
       record("stars", "View packages marked as favorites", {registry_option()},
              {optional(arg("user"))}),
       restart_command("start", "Start a package"),
       restart_command("stop", "Stop a package"),
       restart_command("t", "Test a package, as npm test"),
       record("team", "Manage organization teams and team memberships", team_options(), {},
              {create_command_2("create", "Create a team"),
               create_command_2("destroy", "Delete a team"),
               add_command_3("add", "Add a user to a team"),
               add_command_3("rm", "Remove a user from a team"),
               record("ls", "List the teams or a team's users", team_options(), {arg("scope")})}),
       restart_command("test", "Test a package"),
       record("token", "Manage your authentication tokens", token_options(), {},
              {list_command_3("list", "List the access tokens"),
               record("revoke", "Revoke access tokens", token_options(), {arg("id")}),
               list_command_3("create", "Create an access token")}),
       restart_command("tst", "Test a package, as npm test"),
       r_command("un", "Remove a package, as npm uninstall"),
       r_command("uninstall", "Remove a package"),
       r_command("unlink", "Remove a package, as npm uninstall"),
       record("unpublish", "Remove a package from the registry",
              {dry_run_option(), force_option(), workspace_option(), workspaces_option()},
              {optional(arg("package"))}),
       star_command("unstar", "Remove an item from your favorite packages"),
       up_command("up", "Update packages, as npm update"),
       up_command("update", "Update packages"),
       info_command("v", "View registry info, as npm view"),
       verison_command("verison", "Bump a package version, as npm version"),
       verison_command("version", "Bump a package version"),
       info_command("view", "View registry info"),
       record("whoami", "Display npm username", {registry_option()}),
       explain_command("why", "Explain installed packages, as npm explain"),
       exec_command("x", "Run a command from a local or remote npm package, as npm exec")});
}

}  // namespace vorn::completion::signatures
