/*
 * Builds the completion records of the command-line tools, one tree for a program. A program
 * function hands record a name, a description, the options, the positional arguments and, last,
 * the records of its subcommands, which are built by the same call. Small helpers make a single
 * Opt, list helpers collect such Opts into vectors, and joined merges a shared vector with the
 * entries special to one command. No function keeps state: a call builds its values afresh and
 * returns them by value, so calls may come in any order. Helpers in the unnamed namespace are
 * private to this translation unit, while the js_ helpers are declared in the header, which is why
 * code above their definitions can already call them.
 */
#include "app/completion/catalogue/signatures/javascript_cli_options.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Command-line tools the npm registry ships, from the --help of their current releases: nrm,
// newman, knex, wscat, babel, swc, vsce, turbo, create-nx-workspace, typeorm, ni, nr,
// degit, serve, yo and hexo.
namespace vorn::completion::signatures {
namespace {

// Reaches turbo run and turbo watch through run_shared_options, and turbo ls directly. It takes no
// value, unlike js_filter_option, which stands beside it in both places and needs one.
Opt affected_option() {
  return flag({"--affected"},
              "Filter to only packages that are affected by changes between the current");
}
// Belongs to knex migrate:rollback, which without this flag undoes just the last batch of
// migrations.
Opt all_option() { return flag({"--all"}, "Rollback all completed migrations"); }
// Stands next to pat_option in vsce publish, unpublish and verify-pat, as the other way to
// authenticate. It is a flag because it picks a method of signing in and passes no credential on
// the command line.
Opt azure_credential_option() {
  return flag({"--azure-credential"}, "Use Microsoft Entra ID for authentication");
}
Opt commit_option() { return option({"--commit"}, "Name of the committer", arg("commit")); }
// Shared by cache_clear_options and the migration:revert and migration:run records. The
// migration:generate record builds its own -d, --dataSource entry, so an edit here does not reach
// that command.
Opt datasource_option() {
  return flag({"-d", "--dataSource"}, "Path to the file where your DataSource instance is defined");
}
// A yes/no switch is described by two separate flags, this one and no_dependencies_option. Both
// vsce lists that hold one also hold the other, so add or remove them as a pair.
Opt dependencies_option() {
  return flag({"--dependencies"}, "Enable dependency detection via npm or yarn");
}
// Used for the knex commands that run or undo migrations: up, down, to and before get it from
// migrate_up_options, while latest and rollback name it themselves. Commands that just report,
// such as migrate:list, do without it.
Opt disable_transactions_option() {
  return flag({"--disable-transactions"}, "Run migrations without an implicit transaction");
}
// Serves three unrelated commands: turbo prune, create-nx-workspace and typeorm init. A more
// specific text would have to be true of all three, or the command that needs it should build its
// own flag.
Opt docker_option() { return flag({"--docker"}, "Docker"); }
// Shared between two programs: knex lists it at the top level, TypeORM under migration:create and
// migration:generate. Reword it only in a way that fits both.
Opt esm_option() { return flag({"--esm"}, "Generate a migration file on ESM instead of CommonJS"); }
// Changes which files vsce collects, so it sits in the list for ls as well as in the one for
// package and publish.
Opt follow_symlinks_option() {
  return flag({"--follow-symlinks"},
              "Recurse into symlinked directories instead of treating them as files");
}
// vsce unpublish, degit, yo and hexo generate take their entry from here, so a changed spelling
// reaches four programs. The --force entries of turbo are built apart from this one: the one for
// setup has no short letter, and the one for run takes a value.
Opt force_option() {
  return flag({"-f", "--force"}, "Skip confirmation prompt when unpublishing an extension");
}
// Long spelling only, for create-nx-workspace, serve and yo. Use js_help_option for a program
// whose record should offer -h as well.
Opt help_option_2() { return flag({"--help"}, "Show help"); }
// The file named here tells vsce what to leave out of a package, so ls and the packaging commands
// both need the entry. Its value draws on files() and folders().
Opt ignorefile_option() {
  return option({"--ignoreFile"}, "Indicate alternative .vscodeignore",
                arg("path", {files(), folders()}));
}
// Shared by wscat, turbo and yo. The negative form is a flag in its own right; turbo lists its
// positive --color separately.
Opt no_color_option() { return flag({"--no-color"}, "Run without color"); }
// Counterpart of dependencies_option. The --no- spelling is written out in full, since nothing in
// this code derives it from the positive flag.
Opt no_dependencies_option() {
  return flag({"--no-dependencies"}, "Disable dependency detection via npm or yarn");
}
// Counterpart of yarn_option. The two vsce lists carry both, so either choice of package manager
// can be completed.
Opt no_yarn_option() { return flag({"--no-yarn"}, "Use npm instead of yarn"); }
// The value is a secret, so the argument has a label and no source of candidates. In vsce the
// letter -p means this token for publish, unpublish and verify-pat but the page size for search,
// so adding this helper to search would give one letter two meanings.
Opt pat_option() { return option({"-p", "--pat"}, "Personal Access Token", arg("token")); }
// Common to the vsce list for ls and the one for package and publish. It has no short letter.
Opt readme_path_option() {
  return option({"--readme-path"}, "Path to README file", arg("path", {files(), folders()}));
}
// Long spelling only, which leaves -v free: newman, for one, uses -v for its version at the top
// level. Programs that bind -v to --verbose, namely create-nx-workspace and degit, build their own
// flag instead of calling this.
Opt verbose_option() { return flag({"--verbose"}, "Verbose"); }
// The short letter is a capital -V. Programs differ here, and js_short_version_option is the
// variant with a small -v. Picking the wrong one can offer a letter that means something else: in
// degit, -V prints the version while -v turns on verbose output.
Opt version_option() { return flag({"-V", "--version"}, "Output the version number"); }
// Has no short letter, for turbo, create-nx-workspace and yo. In create-nx-workspace -v already
// stands for --verbose, so neither js_short_version_option nor a shared short letter would fit
// there.
Opt version_option_3() { return flag({"--version"}, "Version"); }
// Used by babel and swc through babel_shared_options and by hexo generate, so the text has to stay
// true of a compiler and of a site builder.
Opt watch_option() { return flag({"-w", "--watch"}, "Recompile files on changes"); }
// Shows how a closed set of values is described: one_of takes the place that arg has in other
// options, with a label first and the accepted words after it. After `knex init -x` the candidates
// are js, mjs, coffee, ts, eg and ls. The commands migrate:make and seed:make share the entry.
Opt x_option() {
  return option({"-x"}, "Specify the stub extension",
                one_of("x", {"js", "mjs", "coffee", "ts", "eg", "ls"}));
}
// Together with no_yarn_option this lets the user override the package manager that vsce would
// otherwise pick. The lists keep the two next to each other.
Opt yarn_option() { return flag({"--yarn"}, "Use yarn instead of npm"); }

// Top-level options of two programs, since vsce() calls this too. An option added here for nrm
// alone would also turn up under vsce; put such an option in nrm() instead.
std::vector<Opt> nrm_options() { return {version_option(), js_help_option()}; }

// Feeds both migrate_up_command and migrate_to_command, and so reaches four knex commands:
// migrate:up, migrate:down, migrate:to and migrate:before. It leaves out verbose_option, which
// migrate:latest and migrate:rollback add in their own lists.
std::vector<Opt> migrate_up_options() { return {disable_transactions_option(), js_help_option()}; }

// The smallest set that TypeORM commands take: help and the small -v for the version. The top
// level, the version command and the records made by entity_create_command use it. A command that
// needs a data source takes cache_clear_options or its own list instead.
std::vector<Opt> typeorm_options() { return {js_help_option(), js_short_version_option()}; }

// Adds the data source to the two entries of typeorm_options, for commands that work against a
// database. Five records get it through cache_clear_command, and query uses it directly because it
// also takes an argument. An extra entry here therefore appears in six commands.
std::vector<Opt> cache_clear_options() {
  return {js_help_option(), datasource_option(), js_short_version_option()};
}

// Holds the options that babel and swc spell and describe alike. An option that differs in even
// one point stays out and is written in both program functions: babel has -x, --extensions where
// swc has just --extensions, and their texts for --filename are not the same. Letter case matters,
// as -d names the output directory while -D copies files that are not compiled. Version and help
// are already included, so the callers must not add them again.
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
          js_help_option()};
}

// Options common to vsce package and vsce publish, help included. Options whose text or argument
// differs between the two stay out: --allow-package-secrets has an argument labelled secrets in
// one and secret_type in the other, and --skip-license speaks of packaging or of publishing. Note
// that -m is taken here by --message, so neither command can give that letter to another option.
std::vector<Opt> publish_shared_options_2() {
  return {
      flag({"--ignore-other-target-folders"}, "Ignore other target folders"),
      readme_path_option(),
      option({"--changelog-path"}, "Path to CHANGELOG file", arg("path", {files(), folders()})),
      option({"-m", "--message"}, "Commit message used when calling `npm version`", arg("commit")),
      js_no_git_tag_version_option(),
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
      js_help_option()};
}

// Options common to turbo run and turbo watch, help included. What belongs to a single run, such
// as --dry-run, --graph or --summarize, is added in turbo() and so is not offered for watch.
// Entries made with option expect a value even where that value is a yes or no:
// --framework-inference takes a bool argument, whereas --single-package is a bare flag.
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
      js_filter_option(),
      affected_option(),
      option({"--output-logs"}, "Set type of process output logging", arg("output_logs")),
      option({"--log-order"}, "Set type of task output order", arg("log_order")),
      js_json_option(),
      option({"--log-file"}, "Write structured JSON logs to a file", arg("log_file")),
      flag({"--only"}, "Only executes the tasks specified, does not execute parent tasks"),
      option({"--log-prefix"}, "Use \"none\" to remove prefixes from task logs", arg("log_prefix")),
      js_help_option()};
}

// All eight entries here are also in publish_shared_options_2. The vsce ls command shows what
// would be packaged, so it must accept the options that decide which files are picked, such as the
// ignore file, dependency detection and symlinks. When an option of that kind is added to one
// list, add it to the other too. Options about the output or the version commit have no place
// here.
std::vector<Opt> ls_shared_options() {
  return {yarn_option(),
          no_yarn_option(),
          ignorefile_option(),
          dependencies_option(),
          no_dependencies_option(),
          readme_path_option(),
          follow_symlinks_option(),
          js_help_option()};
}
// For knex commands that have a default target, so the migration name is optional. `knex
// migrate:up` runs the next pending migration, while `knex migrate:up 001_users.js` fills name and
// runs that one. The string_view parameters own no text; the callers pass literals, which last as
// long as the program.
Signature migrate_up_command(std::string_view name, std::string_view description) {
  return record(name, description, migrate_up_options(), {optional(arg("name"))});
}

// Differs from migrate_up_command in one point: the name is required. Running up to, or stopping
// before, a migration means nothing until that migration is named. Both helpers share their
// options, so an option added to migrate_up_options appears for both.
Signature migrate_to_command(std::string_view name, std::string_view description) {
  return record(name, description, migrate_up_options(), {arg("name")});
}

// Covers the TypeORM commands that take a data source and no positional argument, which is why
// record gets no fourth value. The query command has the same options but accepts a statement, so
// it calls record itself.
Signature cache_clear_command(std::string_view name, std::string_view description) {
  return record(name, description, cache_clear_options());
}

// For entity:create and subscriber:create, which write a new source file and so require its path
// but no data source. The migration:create command also requires a path, yet it has further
// options and is therefore written out in typeorm().
Signature entity_create_command(std::string_view name, std::string_view description) {
  return record(name, description, typeorm_options(), {arg("path")});
}

}  // namespace

// The short letter is a capital -F. The value has a label and no candidates, as a filter can be a
// pattern or a range and not just the name of a package. It is used by turbo ls, run and watch
// here.
Opt js_filter_option() {
  return option({"-F", "--filter"}, "Select which workspace projects to run on", arg("filter"));
}
// A bare flag, used by turbo setup. The --force of turbo run concerns the task cache and takes a
// value, so it has an entry of its own and must not be replaced by this one.
Opt js_force_reinstall_option() {
  return flag({"--force"}, "Reinstall every package the lockfile names");
}
// Carries both -h and --help. The shared lists for babel and swc, for vsce and for turbo run and
// watch already contain it, so a command built with joined gets it from there and leaves it out of
// its own part. For programs that should offer just --help there is help_option_2.
Opt js_help_option() { return flag({"-h", "--help"}, "Print help"); }
// Used by vsce show and search and, through run_shared_options, by turbo run and watch. In turbo
// it stands apart from --log-file, which writes JSON to a named file and needs a value.
Opt js_json_option() { return flag({"--json"}, "Show information in JSON format"); }
// Interacts with --message, its neighbour in publish_shared_options_2: with this flag no version
// commit is made, so there is nothing for the message to describe.
Opt js_no_git_tag_version_option() {
  return flag({"--no-git-tag-version"},
              "Do not create a version commit and tag when calling `npm version`");
}
// Used by turbo setup. The text speaks of the registry in general, so that it holds for other
// tools sharing the helper.
Opt js_offline_option() {
  return flag({"--offline"}, "Fail on a cache miss instead of fetching from the registry");
}
// The last of the entries turbo run adds for itself. It is not in run_shared_options, so turbo
// watch does not offer it.
Opt js_parallel_option() {
  return flag({"--parallel"}, "Run scripts in every selected workspace project concurrently");
}
// The variant with a small -v, for newman, TypeORM and serve. Do not add it to a command where -v
// has another meaning, such as nrm set, where it is the short form of --value.
Opt js_short_version_option() { return flag({"-v", "--version"}, "Show version number"); }
// Used by turbo link, which asks for confirmation before it connects a directory. It answers
// prompts and takes no value.
Opt js_yes_option() { return flag({"-y", "--yes"}, "Automatically answer yes to prompts"); }

// The tool does its work through subcommands, so the top level has no positional arguments; the
// empty braces are still needed because the subcommand list is the next parameter of record. Short
// letters count per subcommand: -a is the bare flag --always-auth under login but --attr with a
// value under set. Positional arguments are matched by order, so `nrm add corp URL` fills name and
// url and leaves the optional home out. Under login the credentials can come as the optional
// base64 word or through -u and -p, which is why that word is not required.
Signature nrm() {
  return record(
      "nrm", "Switch between npm registries", nrm_options(), {},
      {record("ls", "List all the registries", {js_help_option()}),
       record("current", "Show current registry name or URL",
              {flag({"-u", "--show-url"}, "Show the registry URL instead of the name"),
               js_help_option()}),
       record("use", "Change current registry", {js_help_option()}, {optional(arg("name"))}),
       record("add", "Add custom registry", {js_help_option()},
              {arg("name"), arg("url"), optional(arg("home"))}),
       record("login", "Set authorize information for a custom registry with a base64 encoded",
              {flag({"-a", "--always-auth"}, "Set is always auth"),
               option({"-u", "--username"}, "Your user name for this registry", arg("username")),
               option({"-p", "--password"}, "Your password for this registry", arg("password")),
               option({"-e", "--email"}, "Your email for this registry", arg("email")),
               js_help_option()},
              {arg("name"), optional(arg("base64"))}),
       record("set-hosted-repo",
              "Set hosted npm repository for a custom registry to publish package",
              {js_help_option()}, {arg("name"), arg("repo")}),
       record("set-scope", "Associating a scope with a registry", {js_help_option()},
              {arg("scopename"), arg("url")}),
       record("del-scope", "Remove a scope", {js_help_option()}, {arg("scopename")}),
       record("set", "Set a custom registry attribute",
              {option({"-a", "--attr"}, "Set a custom registry attribute", arg("attr")),
               option({"-v", "--value"}, "Set a custom registry value", arg("value")),
               js_help_option()},
              {arg("name")}),
       record("rename", "Change custom registry name", {js_help_option()},
              {arg("name"), arg("newname")}),
       record("del", "Delete custom registry", {js_help_option()}, {optional(arg("name"))}),
       record("home", "Open the homepage of registry with optional browser", {js_help_option()},
              {arg("name"), optional(arg("browser"))}),
       record("test", "Show response time for specific or all registries", {js_help_option()},
              {optional(arg("registry"))})});
}

// Everything but version and help hangs on the single run subcommand. In `newman run c.json -n 3
// -d data.csv`, -n takes 3, -d takes the data file, and c.json is left for the required collection
// argument. The difference between flag and option matters for lookalikes: --silent stands alone,
// while --color and --bail have a value argument. Three limits are kept apart: --timeout is for
// the whole run, --timeout-request for requests and --timeout-script for scripts. The top level
// gives -v to the version, and run uses the long-only verbose_option, so the letter keeps one
// meaning.
Signature newman() {
  return record(
      "newman", "Run Postman collections from the command line",
      {js_short_version_option(), js_help_option()}, {},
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
           js_help_option()},
          {arg("collection")})});
}

// A name such as migrate:up is one word with a colon in it, so it is one record and not an up
// command nested in migrate. The helpers build the four commands that take a migration name;
// latest and rollback take none and add verbose_option, so they are written out. Some spellings
// occur twice on purpose of scope: --specific at the top level needs a path, whereas under
// seed:run it is a bare flag, and --timestamp-filename-prefix is both a top-level option and one
// of seed:make. The two --stub entries differ in their text, as one concerns migrations and the
// other seeds. Change each in its own place.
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
       js_help_option()},
      {},
      {record("init", "Create a fresh knexfile", {x_option(), js_help_option()}),
       record("migrate:make", "Create a named migration file",
              {x_option(),
               option({"--stub"}, "Specify the migration stub to use",
                      arg("relativepathfromknexfile")),
               js_help_option()},
              {arg("name")}),
       record("migrate:latest", "Run all migrations that have not yet been run",
              {disable_transactions_option(), verbose_option(), js_help_option()}),
       migrate_up_command("migrate:up",
                          "Run the next or the specified migration that has not yet been run"),
       record("migrate:rollback", "Rollback the last batch of migrations performed",
              {all_option(), disable_transactions_option(), verbose_option(), js_help_option()}),
       migrate_up_command("migrate:down",
                          "Undo the last or the specified migration that was already run"),
       migrate_to_command("migrate:to",
                          "Run all migrations up to and including the specified migration"),
       migrate_to_command("migrate:before", "Run all migrations before the specified migration"),
       record("migrate:currentVersion", "View the current version for the migration",
              {js_help_option()}),
       record("migrate:list", "List all migrations files with status", {js_help_option()}),
       record("migrate:unlock", "Forcibly unlocks the migrations lock table", {js_help_option()}),
       record("seed:make", "Create a named seed file",
              {x_option(),
               option({"--stub"}, "Specify the seed stub to use", arg("relativepathfromknexfile")),
               flag({"--timestamp-filename-prefix"},
                    "Enable a timestamp prefix on name of generated seed files"),
               js_help_option()},
              {arg("name")}),
       record(
           "seed:run", "Run seed files",
           {verbose_option(), flag({"--specific"}, "Run specific seed file"), js_help_option()})});
}

// A flat record: with no positional arguments and no subcommands, the last two parameters of
// record are left out. Letters that differ only in case are different options, so -l listens on a
// port while -L follows redirects, and -p sets the protocol version while -P reports pings and
// pongs. Options build on each other: `wscat -c URL -x hello -w 2` connects, sends hello and then
// waits two seconds. Version is the capital -V here, from version_option.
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
       js_help_option()});
}

// The braces given to joined hold two vectors: the one returned by babel_shared_options and the
// one written out below it. Watch, output, version and help come from the first, so adding them
// below would list them twice. Where Babel accepts a fixed set of words, one_of names them, so
// after `babel --compact` the candidates are true, false and auto, while free values such as
// --presets have just a label. Before moving an entry to the shared list, check that swc spells
// and describes it the same way, because the list serves both.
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

// Follows the pattern of babel(), with the shared options first and the special ones second.
// Several options look like those of Babel but are not equal to them, which is why they are
// repeated: quiet has the short letter -q here, and --extensions has none. Three settings deal
// with configuration and are easy to mix up: --config-file names a .swcrc file, --cli-config-file
// names a JSON file of command-line options, and -C, --config overrides a setting from .swcrc. The
// small -s for source maps accepts the four words given to one_of.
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

// Three commands are built with joined: ls on ls_shared_options, package and publish on
// publish_shared_options_2. These get help from the shared part; the other subcommands list
// js_help_option themselves. Letters depend on the command: -o and -t belong to package, publish
// has -i for ready-made packages, and -m is the commit message in both. That is why --manifestPath
// has no short letter under publish but has -m under verify-signature. In `vsce publish minor` the
// word minor fills the optional version. A publisher name is required by login, logout and
// delete-publisher, and optional for verify-pat.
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
              {pat_option(), azure_credential_option(), force_option(), js_help_option()},
              {optional(arg("extensionid"))}),
       record("generate-manifest",
              "Generates the extension manifest from the provided VSIX package",
              {option({"-i", "--packagePath"}, "Path to the VSIX package",
                      arg("path", {files(), folders()})),
               option({"-o", "--out"}, "Output the extension manifest to <path> location",
                      arg("path", {files(), folders()})),
               js_help_option()}),
       record("verify-signature",
              "Verifies the provided signature file against the provided VSIX package",
              {option({"-i", "--packagePath"}, "Path to the VSIX package",
                      arg("path", {files(), folders()})),
               option({"-m", "--manifestPath"}, "Path to the Manifest file",
                      arg("path", {files(), folders()})),
               option({"-s", "--signaturePath"}, "Path to the Signature file",
                      arg("path", {files(), folders()})),
               js_help_option()}),
       record("ls-publishers", "Lists all known publishers", {js_help_option()}),
       record("delete-publisher", "Deletes a publisher from marketplace", {js_help_option()},
              {arg("publisher")}),
       record("login", "Adds a publisher to the list of known publishers", {js_help_option()},
              {arg("publisher")}),
       record("logout", "Removes a publisher from the list of known publishers", {js_help_option()},
              {arg("publisher")}),
       record("verify-pat",
              "Verifies if the Personal Access Token or Azure identity has publish rights",
              {pat_option(), azure_credential_option(), js_help_option()},
              {optional(arg("publisher"))}),
       record("show", "Shows an extension's metadata", {js_json_option(), js_help_option()},
              {arg("extensionid")}),
       record("search", "Searches extension gallery",
              {js_json_option(), flag({"--stats"}, "Shows extensions rating and download count"),
               option({"-p", "--pagesize"}, "Number of results to return", arg("value")),
               js_help_option()},
              {arg("text")})});
}

// Options of the program itself come first, followed by the empty argument list and then the
// subcommands. The run and watch records both start from run_shared_options; run adds caching,
// graph and profile options, watch just its experimental cache flag. Equal spellings can differ in
// shape, so do not merge them: --force takes a value under run, but is a bare flag under setup.
// The letter -V means --variables under query, and the top level uses version_option_3, which has
// no letter, so the two do not meet. The --daemon and --no-daemon flags stay in the catalogue with
// a text that marks them as deprecated.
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
       js_help_option()},
      {},
      {record("bin", "Get the path to the Turbo binary", {js_help_option()}),
       record("completion", "Generate the autocompletion script for the specified shell",
              {js_help_option()}),
       record("daemon", "Runs the Turborepo background daemon",
              {option({"--idle-time"}, "Set the idle timeout for turbod", arg("idle_time")),
               option({"--turbo-json-path"},
                      "Path to a custom turbo.json file to watch from --root-turbo-json",
                      arg("turbo_json_path")),
               js_help_option()}),
       record("devtools", "Visualize your monorepo's package graph in the browser",
              {option({"--port"}, "Port for the WebSocket server", arg("port")),
               flag({"--no-open"}, "Don't automatically open the browser"), js_help_option()}),
       record("docs", "Search the Turborepo documentation",
              {option({"--docs-version"}, "Override the docs version", arg("docs_version")),
               js_help_option()}),
       record("exec", "Run a command with the repository's managed tools",
              {option({"--print-env"},
                      "Print the managed environment instead of running a command [possible",
                      arg("format")),
               js_help_option()}),
       record("generate", "Generate a new app / package",
              {option({"-c", "--config"}, "Generator configuration file",
                      arg("config", {files(), folders()})),
               option({"-r", "--root"}, "The root of your repository", arg("root")),
               option({"-a", "--args"}, "Answers passed directly to generator", arg("args")),
               js_help_option()}),
       record("get-mfe-port", "Get the port assigned to the current microfrontend",
              {js_help_option()}),
       record("hook", "Print a shell hook that activates managed tools at the prompt",
              {js_help_option()}),
       record("info", "Print debugging information", {js_help_option()}),
       record("link",
              "Link your local directory to a Vercel organization and enable remote caching",
              {flag({"--no-gitignore"}, "Do not create or modify .gitignore"),
               option({"--scope"}, "The scope, i.e", arg("scope")), js_yes_option(),
               js_help_option()}),
       record("login", "Login to your Vercel account",
              {option({"--sso-team"}, "Sso team", arg("sso_team")),
               flag({"--manual"},
                    "Manually enter token instead of requesting one from the login service"),
               js_help_option()}),
       record("logout", "Logout to your Vercel account",
              {option({"--invalidate"}, "Invalidate the token on the server", arg("bool")),
               js_help_option()}),
       record("ls", "List packages in your monorepo",
              {affected_option(), js_filter_option(),
               option({"--output"}, "EXPERIMENTAL: Output format [possible values: pretty, json]",
                      arg("output")),
               js_help_option()}),
       record("prune", "Prepare a subset of your monorepo",
              {docker_option(),
               flag({"--production"},
                    "Exclude in-workspace devDependencies when selecting packages to include"),
               option({"--out-dir"}, "Out dir", arg("out_dir")),
               flag({"--use-gitignore"}, "Respect `.gitignore` when copying files to <OUT-DIR>"),
               js_help_option()}),
       record("query", "Query your monorepo using GraphQL. If no query is provided",
              {option({"-V", "--variables"}, "Pass variables to the query via a JSON file",
                      arg("variables")),
               flag({"--schema"}, "Schema"), js_help_option()}),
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
                 js_parallel_option()}})),
       record(
           "setup", "Provision repository tools and dependencies",
           {flag({"--plan"}, "Report setup without changing the repository or installing tools"),
            flag({"--check"}, "Re-hash installed tools without writing, resolving, or downloading"),
            js_force_reinstall_option(),
            flag({"--frozen"}, "Require an existing, current turbo.lock"),
            flag({"--no-frozen"}, "Allow lock creation or updates, including in CI"),
            js_offline_option(), flag({"--tools-only"}, "Skip dependency installation"),
            flag({"--no-lock"},
                 "Provision without writing turbo.lock; overrides CI-inferred frozen mode"),
            flag({"--update-lock"},
                 "Refresh floating requests and provision repository-policy-selected tools"),
            verbose_option(), js_help_option()}),
       record("telemetry", "Enable or disable anonymous telemetry", {js_help_option()}),
       record("unlink", "Unlink the current directory from your Vercel organization and disable",
              {js_help_option()}),
       record("watch", "Watch",
              joined({run_shared_options(),
                      {flag({"--experimental-write-cache"},
                            "EXPERIMENTAL: Write to cache in watch mode")}}))});
}

// One flat record without positional arguments or subcommands. An Opt may have several long
// spellings: --packageManager and --pm form one entry with one value, so `--pm pnpm` and
// `--packageManager pnpm` mean the same, and --nxCloud and --ci are paired likewise. Spellings
// keep their capitals, as --skipGit and --skipgit are different words. The options for Angular,
// React and Next.js stand side by side, with nothing here that ties them to the chosen preset.
// Since -v is --verbose, the version entry is the one without a letter, and help_option_2 supplies
// --help without -h.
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

// Commands with equal options go through cache_clear_command or entity_create_command, and the
// rest are written out. As with knex, a name such as schema:sync is a single word and a single
// record. Letters change their meaning between the migration commands: -t is --timestamp with a
// value under create and generate, but the flag --transaction under revert and run. There -f is
// --fake, so force_option must not be added to those two. Aliases of two letters, such as --db,
// --ms, --dr and --ch, are written with two dashes, and each shares one entry with its longer
// form.
Signature typeorm() {
  return record(
      "typeorm", "Manage TypeORM entities, migrations and schemas", typeorm_options(), {},
      {cache_clear_command("cache:clear", "Clears all data stored in query runner cache"),
       entity_create_command("entity:create", "Generates a new entity"),
       record("init", "Generates initial TypeORM project structure",
              {js_help_option(), flag({"-n", "--name"}, "Name of the project directory"),
               flag({"--db", "--database"}, "Database type you'll use in your project"),
               flag({"--express"},
                    "Indicates if express server sample code should be included in the project"),
               docker_option(),
               flag({"--ms", "--module"},
                    "Module system to use for project, expected values are commonjs or esm"),
               js_short_version_option()}),
       record("migration:create", "Creates a new migration file",
              {js_help_option(),
               flag({"-o", "--outputJs"},
                    "Generate a migration file on Javascript instead of Typescript"),
               esm_option(),
               option({"-t", "--timestamp"}, "Custom timestamp for the migration name",
                      arg("timestamp")),
               js_short_version_option()},
              {arg("path")}),
       record(
           "migration:generate",
           "Generates a new migration file with sql needs to be executed to update",
           {js_help_option(),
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
            js_short_version_option()},
           {arg("path")}),
       record("migration:revert", "Reverts last executed migration",
              {js_help_option(), datasource_option(),
               flag({"-t", "--transaction"},
                    "Indicates if transaction should be used or not for migration revert"),
               flag({"-f", "--fake"}, "Fakes reverting the migration"), js_short_version_option()}),
       record("migration:run", "Runs all pending migrations",
              {js_help_option(), datasource_option(),
               flag({"-t", "--transaction"},
                    "Indicates if transaction should be used or not for migration run"),
               flag({"-f", "--fake"},
                    "Fakes running the migrations if table schema has already been changed"),
               js_short_version_option()}),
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

// The single-letter flags are separate entries with no long form, and case counts: -D saves
// development dependencies, -P installs production ones. The argument is both optional and
// repeatable, so `ni` alone installs what the project already declares, and `ni vite vitest -D`
// gives two values to package. Here -v shows the package manager in use, which is why the shared
// version helpers are not called.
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

// The order of the two arguments is what splits the words: in `nr build a b`, script takes build
// and args takes a and b. The repeatable argument must stay last, since it accepts all the words
// that remain. Both are optional, so `nr` can also be run alone.
Signature nr() {
  return record("nr", "Run a script with the project's own package manager",
                {flag({"--completion"}, "Print the scripts of the project")},
                {optional(arg("script")), optional_variadic(arg("args"))});
}

// Version and verbose differ only in case, -V against -v, so the verbose flag is written out here
// and verbose_option is not used. The source is required and has a label alone, because it names a
// repository; the optional destination is a local directory and draws on folders(). The value of
// --mode is limited to tar and git by one_of.
Signature degit() {
  return record(
      "degit", "Copy a git repository's files without its history",
      {js_help_option(), version_option(), flag({"-c", "--cache"}, "Use the local cache only"),
       force_option(), flag({"-v", "--verbose"}, "Print more detail"),
       option({"-m", "--mode"}, "How to fetch the repository", one_of("mode", {"tar", "git"}))},
      {arg("source"), optional(arg("destination", {folders()}))});
}

// Case separates several pairs: -s is the single-page fallback and -S follows symlinks, -c names
// the configuration and -C allows other origins, -l sets the address and -L stops request logging.
// The port option has just the letter -p. Options that need a file draw on files() alone, while
// the positional argument draws on folders(), as it is the directory to serve. Mind that
// --ssl-pass takes a file that contains the passphrase, not the passphrase itself.
Signature serve() {
  return record(
      "serve", "Serve static files and folder listings",
      {help_option_2(), js_short_version_option(),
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

// Has positional arguments as well as a subcommand, so the first word can be either: `yo doctor`
// names the subcommand, whereas `yo webapp shop` gives webapp to generator and shop to args. The
// repeatable args must come after generator for that split to work. The doctor record has neither
// options nor arguments, so its call ends after the description.
Signature yo() {
  return record("yo", "Scaffold projects with Yeoman generators",
                {help_option_2(), force_option(), version_option_3(), no_color_option(),
                 flag({"--generators"}, "List the installed generators"),
                 flag({"--local-only"}, "Look for generators in this project only")},
                {optional(arg("generator")), optional_variadic(arg("args"))},
                {record("doctor", "Check the Yeoman set-up for common problems")});
}

// The parameters of record go by position, so a command with arguments but no options, such as
// publish or migrate, passes empty braces in between, while clean and version stop after the
// description. The list command uses one_of directly as a positional argument, which limits it to
// five words. Under new and publish the optional layout stands before a required word: `hexo new
// Hello` gives just the title, and `hexo new draft Hello` gives both. Letters are local to a
// command, as -p is a path under new and a port under server. Building and deploying can start
// from either side, with generate -d or deploy -g.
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
