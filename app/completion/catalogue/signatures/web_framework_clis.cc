/*
 * Builds the completion records of a dozen web and app framework programs as plain data. Each
 * function takes no arguments, shares no state with the others and assembles a fresh tree on each
 * call: flag() and option() make the options, arg(), one_of() and the optional wrappers describe
 * values, and record() ties them to a command name. Option lists that several subcommands need are
 * built once as locals and merged into each subcommand with joined(). Subcommands are records
 * nested in the record of their program, so a function returns the root with everything below it.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Command-line tools of web and app frameworks and of their project generators, from the help
// that each prints: eleventy, lerna, nest, vue, tailwindcss, gatsby, redwood, expo,
// start-storybook, create-react-native-app, create-web3-frontend and agrippa.
namespace vorn::completion::signatures {

// One flat record, with neither positional arguments nor subcommands, so the options are the whole
// interface. The modes of --loader and --to are closed sets given with one_of, while --formats
// takes free text. The value of --incremental is optional: the option can stand alone to build
// what changed, or be followed by one file such as post.md.
Signature eleventy() {
  return record(
      "eleventy", "Build sites with Eleventy",
      {option({"--input"}, "Read the templates from here", arg("path")),
       option({"--output"}, "Write the site into this folder", arg("dir", {folders()})),
       flag({"--serve"}, "Serve the site and rebuild on changes"),
       option({"--port"}, "Port of the --serve server", arg("port")),
       flag({"--watch"}, "Rebuild on changes, with no server"),
       option({"--incremental"}, "Build only what changed, or only this file",
              optional(arg("file", {files()}))),
       flag({"--ignore-initial"}, "Build only once files change"),
       option({"--formats"}, "Template kinds to process", arg("formats")),
       flag({"--quiet"}, "Do not list the written files"),
       option({"--config"}, "Read this config file", arg("file", {files()})),
       option({"--pathprefix"}, "Prefix of every url", arg("prefix")),
       flag({"--dryrun"}, "Write no files"),
       option({"--loader"}, "Module system of the config", one_of("mode", {"esm", "cjs", "auto"})),
       option({"--to"}, "Output format", one_of("format", {"fs", "json", "ndjson"})),
       flag({"--version"}, "Print the version"), flag({"--help"}, "Show help")});
}

// Option groups are built first, then combined per subcommand. Two groups may be joined only if
// they have no name in common. For example, --include-merged-tags is in both filters and changes,
// which works because no subcommand here takes both groups. Check for such overlaps before adding
// a group to a joined() call.
Signature lerna() {
  // These go to the root and, by explicit mention, to each of the subcommands below. A new
  // subcommand has to name them too, or its own record will lack --help, --loglevel and the rest.
  // The short names -h and -v are taken by this group, so no subcommand can give them another
  // meaning.
  const std::vector<Opt> globals = {
      option({"--loglevel"}, "Level of logs to report", arg("level")),
      option({"--concurrency"}, "Processes to run at once", arg("count")),
      flag({"--reject-cycles"}, "Fail on a dependency cycle"),
      flag({"--no-progress"}, "Show no progress bars"),
      flag({"--no-sort"}, "Do not sort packages topologically"),
      option({"--max-buffer"}, "Output buffer of subcommands in bytes", arg("bytes")),
      flag({"-h", "--help"}, "Show help"),
      flag({"-v", "--version"}, "Print the version")};
  // Package selection, shared by clean, exec, list, run and watch. The ref of --since is optional,
  // so the option is complete both alone and with a ref such as main after it. The descriptions of
  // --exclude-dependents and --include-merged-tags mention --since because they refine what it
  // selects.
  const std::vector<Opt> filters = {
      option({"--scope"}, "Only packages matching this glob", arg("glob")),
      option({"--ignore"}, "Leave out packages matching this glob", arg("glob")),
      flag({"--no-private"}, "Leave out private packages"),
      option({"--since"}, "Only packages changed since this ref", optional(arg("ref"))),
      flag({"--exclude-dependents"}, "Leave out dependents with --since"),
      flag({"--include-dependents"}, "Add every dependent"),
      flag({"--include-dependencies"}, "Add every dependency"),
      flag({"--include-merged-tags"}, "Count tags of merged branches with --since")};
  // Output choices for the two subcommands that print packages, changed and list. The short names
  // -a, -l and -p belong to this group, so an option added to either subcommand must not reuse
  // them.
  const std::vector<Opt> listing = {flag({"--json"}, "Print a JSON array"),
                                    flag({"--ndjson"}, "Print JSON lines"),
                                    flag({"-a", "--all"}, "Include private packages"),
                                    flag({"-l", "--long"}, "Show more about each"),
                                    flag({"-p", "--parseable"}, "Print parseable lines"),
                                    flag({"--toposort"}, "Sort topologically"),
                                    flag({"--graph"}, "Print the dependency graph as JSON")};
  // Options that decide which packages count as changed or graduate, shared by changed and version
  // so that the listing takes the same ones as the bump. Three of them take an optional package
  // list: --force-publish can stand alone, or be followed by the names of the packages.
  // --ignore-changes always needs its globs.
  const std::vector<Opt> changes = {
      option({"--conventional-graduate"}, "Graduate prereleased packages",
             optional(arg("packages"))),
      option({"--force-conventional-graduate"}, "Graduate them even unchanged",
             optional(arg("packages"))),
      option({"--force-publish"}, "Count these packages as changed", optional(arg("packages"))),
      option({"--ignore-changes"}, "Ignore changes in files matching these globs", arg("globs")),
      flag({"--include-merged-tags"}, "Count tags of merged branches")};
  // How a command is run across packages, shared by exec and run. The watch subcommand also runs a
  // command but takes only the filters and globals, so options added here do not reach it.
  const std::vector<Opt> running = {
      flag({"--stream"}, "Stream output prefixed with the package"),
      flag({"--parallel"}, "Run everywhere at once"),
      flag({"--no-bail"}, "Go on after a failure"),
      flag({"--no-prefix"}, "Prefix no output"),
      flag({"--profile"}, "Write a performance profile"),
      option({"--profile-location"}, "Write the profile here", arg("dir", {folders()}))};
  // The one positional of both publish and version. It is optional, so "lerna version" is complete
  // by itself and "lerna version minor" names the bump. The last two choices are not version steps
  // but sources to take the versions from, and they sit in the same list because they fill the
  // same position.
  const Argument bump =
      optional(one_of("bump", {"major", "minor", "patch", "premajor", "preminor", "prepatch",
                               "prerelease", "from-git", "from-package"}));
  // A single option rather than a list, because it goes into the hand-written options of create,
  // import and publish. In clean it is wrapped as {yes}, which makes it a list of one, since
  // joined() takes lists and not lone options.
  const Opt yes = flag({"-y", "--yes"}, "Skip the prompts");
  // The fourth argument of record() holds positionals and the fifth holds subcommands, so the
  // empty braces after globals are needed to keep the subcommands in their place. A leaf such as
  // create stops at the fourth, with a required name and an optional loc folder. Joined lists add
  // up: exec gets 6 options from running, 8 from filters and 8 from globals, 22 in all.
  return record(
      "lerna", "Manage JavaScript monorepos with Lerna", globals, {},
      {record("add-caching", "Set up task caching interactively", globals),
       record("changed", "List the packages changed since the last release",
              joined({changes, listing, globals})),
       record("clean", "Remove node_modules from every package", joined({{yes}, filters, globals})),
       record("create", "Create a package",
              joined({{option({"--access"}, "Access of a scoped package",
                              one_of("access", {"public", "restricted"})),
                       option({"--bin"}, "Give it an executable", optional(arg("name"))),
                       option({"--description"}, "Package description", arg("text")),
                       option({"--dependencies"}, "Its dependencies", arg("packages")),
                       flag({"--es-module"}, "Make a transpiled ES module"),
                       option({"--homepage"}, "Package homepage", arg("url")),
                       option({"--keywords"}, "Package keywords", arg("keywords")),
                       option({"--license"}, "SPDX license", arg("license")),
                       flag({"--private"}, "Make it private"),
                       option({"--registry"}, "Registry to publish it to", arg("url")),
                       option({"--tag"}, "Dist-tag to publish it with", arg("tag")), yes},
                      globals}),
              {arg("name"), optional(arg("loc", {folders()}))}),
       record("diff", "Diff the packages since the last release",
              joined({{option({"--ignore-changes"}, "Ignore files matching these globs",
                              arg("globs"))},
                      globals}),
              {optional(arg("package"))}),
       record("exec", "Run a command in each package", joined({running, filters, globals}),
              {optional(arg("command")), optional_variadic(arg("args"))}),
       record("import", "Import a package with its history",
              joined({{flag({"--flatten"}, "Import merges as single changes"),
                       option({"--dest"}, "Import into this folder", arg("dir", {folders()})),
                       flag({"--preserve-commit"}, "Keep the original committer"), yes},
                      globals}),
              {arg("dir", {folders()})}),
       record("info", "Print information about the environment", globals),
       record("init", "Create or upgrade a Lerna repository",
              joined({{flag({"--exact"}, "Pin lerna without a caret"),
                       flag({"-i", "--independent"}, "Version packages independently"),
                       option({"--packages"}, "Globs of the packages", arg("globs")),
                       flag({"--dryRun"}, "Show the changes without making them"),
                       flag({"--skipInstall"}, "Install no dependencies")},
                      globals})),
       record("list", "List the packages", joined({listing, filters, globals})),
       record("publish", "Publish the packages",
              joined({{flag({"-c", "--canary"}, "Publish a canary release"),
                       option({"--preid"}, "Prerelease identifier", arg("id")),
                       option({"--contents"}, "Subfolder to publish", arg("dir", {folders()})),
                       option({"--dist-tag"}, "Publish with this dist-tag", arg("tag")),
                       option({"--pre-dist-tag"}, "Dist-tag of prereleases", arg("tag")),
                       option({"--graph-type"}, "Dependencies that order the packages",
                              one_of("type", {"all", "dependencies"})),
                       flag({"--ignore-scripts"}, "Run no lifecycle scripts"),
                       option({"--otp"}, "One-time password", arg("code")),
                       option({"--registry"}, "Registry to publish to", arg("url")),
                       flag({"--no-git-reset"}, "Keep the working tree changes"),
                       flag({"--temp-tag"}, "Publish under a temporary tag first"),
                       option({"--summary-file"}, "Write a JSON summary",
                              optional(arg("file", {files()}))),
                       yes},
                      globals}),
              {bump}),
       record("repair", "Migrate the repository's configuration", globals),
       record("run", "Run an npm script in each package that has it",
              joined({{option({"--npm-client"}, "Program that runs the scripts", arg("client"))},
                      running,
                      filters,
                      globals}),
              {arg("script")}),
       record(
           "watch", "Run a command when packages change",
           joined({{flag({"--verbose"}, "Log each command before running it")}, filters, globals}),
           {optional_variadic(arg("command"))}),
       record("version", "Bump the versions of changed packages", joined({changes, globals}),
              {bump})});
}

// Short names change meaning between the subcommands here, so the shared pieces can't be mixed
// freely. -p is the project in generate and add, the tsconfig path in build and start, and the
// package manager in new. Likewise -c is the schematics collection in generate and new, but the
// config file in build and start.
Signature nest() {
  // Used by generate, new and add, which all change files. It claims -d, so new offers --directory
  // by its long name only, and start, where -d means --debug, must not include it.
  const Opt dry_run = flag({"-d", "--dry-run"}, "Report the changes without making them");
  // Shared by generate and add. It can't join the compiling options, whose -p is the tsconfig
  // path, nor the options of new, whose -p picks the package manager.
  const Opt project = option({"-p", "--project"}, "Project to change", arg("project"));
  // Shared by generate and new. It claims -c, the short name that the compiling options give to
  // --config, so the two must stay in separate subcommands.
  const Opt collection = option({"-c", "--collection"}, "Schematics collection", arg("name"));
  // Kept apart from --version, which only the root takes. Build and start receive it through the
  // compiling list, so naming it again in either would list it twice. The help subcommand is the
  // one record without it, having just an optional command name.
  const Opt help = flag({"-h", "--help"}, "Show help");
  // Options common to build and start, 13 with help. Build joins 2 of its own for 15, and start
  // joins 5 for 18. The flags --watchAssets and --preserveWatchOutput and the two config paths are
  // in camel case, while --type-check is hyphenated, so take care not to even out the spelling.
  // Type checking has a flag for each direction, as either may override the project's setting.
  const std::vector<Opt> compiling = {
      option({"-c", "--config"}, "nest-cli config file", arg("path", {files()})),
      option({"-p", "--path"}, "tsconfig file", arg("path", {files()})),
      flag({"-w", "--watch"}, "Rebuild on changes"),
      option({"-b", "--builder"}, "Builder to use",
             one_of("name", {"tsc", "webpack", "swc", "rspack"})),
      flag({"--watchAssets"}, "Watch the other assets too"),
      flag({"--type-check"}, "Check types with swc or rspack"),
      flag({"--no-type-check"}, "Skip type checks"),
      flag({"--silent"}, "Hide compiler messages"),
      option({"--webpackPath"}, "webpack config", arg("path", {files()})),
      option({"--rspackPath"}, "rspack config", arg("path", {files()})),
      flag({"--tsc"}, "Compile with tsc"),
      flag({"--preserveWatchOutput"}, "Keep the output between watch runs"),
      help};
  // Held in a variable because it is listed twice, under its full name and its short one. The
  // first positional must be one of the schematics, while name and path may be left out: in "nest
  // generate controller cats", controller is the schematic and cats the name. Paired flags such as
  // --spec and --no-spec are separate entries, each with its own description.
  const Signature generate = record(
      "generate", "Generate an element",
      {dry_run, project, flag({"--flat"}, "Make no folder"), flag({"--no-flat"}, "Make a folder"),
       flag({"--spec"}, "Generate a spec file"), flag({"--no-spec"}, "Generate no spec file"),
       option({"--spec-file-suffix"}, "Suffix of spec files", arg("suffix")),
       flag({"--skip-import"}, "Import nothing"), flag({"--format"}, "Format with Prettier"),
       collection, option({"--type"}, "Transport layer of a resource", arg("type")),
       flag({"--crud"}, "Generate CRUD entry points"), flag({"--no-crud"}, "Generate none"),
       option({"--prefix"}, "Import path prefix of a library", arg("prefix")),
       flag({"--no-interactive"}, "Never ask"), help},
      {one_of("schematic",
              {"application", "class", "configuration", "controller", "decorator", "filter",
               "gateway", "guard", "interceptor", "interface", "library", "middleware", "module",
               "pipe", "provider", "resolver", "resource", "service", "sub-app"}),
       optional(arg("name")), optional(arg("path", {folders()}))});
  // The short command is a copy of the full record with only the name replaced, so its options and
  // positionals match by construction. Changes belong in generate, above this copy. Anything
  // altered on one of the two after this point would not reach the other.
  Signature g = generate;
  g.name = "g";
  // Named created because new is a reserved word in C++ and can't name a variable. The word typed
  // by the user comes from the string, "new". Here --type picks the module system from a closed
  // set, unlike the --type of generate, which takes a free word for the transport layer.
  const Signature created = record(
      "new", "Create a Nest application",
      {option({"--directory"}, "Create it here", arg("dir", {folders()})), dry_run,
       flag({"-g", "--skip-git"}, "Make no git repository"),
       flag({"-s", "--skip-install"}, "Install no packages"),
       option({"-p", "--package-manager"}, "Package manager", arg("name")),
       option({"-l", "--language"}, "Language", one_of("language", {"TypeScript", "JavaScript"})),
       collection, flag({"--strict"}, "Use TypeScript's strict mode"),
       flag({"-t", "--skip-tests"}, "Make no tests"),
       option({"--type"}, "Module system", one_of("type", {"esm", "cjs"})),
       flag({"--format"}, "Format with Prettier"), flag({"--minimal"}, "Make a one-file app"),
       flag({"--no-interactive"}, "Never ask"), help},
      {optional(arg("name"))});
  // Same approach as for g: copy the complete record, then change just the name, so that "nest n"
  // offers what "nest new" does.
  Signature n = created;
  n.name = "n";
  // Each shortened command is placed next to its full form. The records info and i are the
  // exception to the copying above: they are written out separately, so an option added to one has
  // to be added to the other by hand. The optional value of --debug lets -d stand alone or take an
  // address, as its host:port label shows.
  return record(
      "nest", "Develop NestJS applications", {flag({"-v", "--version"}, "Print the version"), help},
      {},
      {created, n,
       record("build", "Build the application",
              joined({compiling,
                      {flag({"--all"}, "Build every project of the monorepo"),
                       option({"--parallel"}, "Build projects at once",
                              optional(arg("concurrency")))}}),
              {optional_variadic(arg("app"))}),
       record(
           "start", "Run the application",
           joined({compiling,
                   {option({"-d", "--debug"}, "Run with the inspector", optional(arg("host:port"))),
                    option({"--sourceRoot"}, "Root of the sources", arg("dir", {folders()})),
                    option({"--entryFile"}, "Entry file", arg("file", {files()})),
                    option({"-e", "--exec"}, "Program to run it with", arg("binary")),
                    option({"--env-file"}, "Load this env file", arg("path", {files()}))}}),
           {optional(arg("app"))}),
       record("info", "Show the project's details", {help}),
       record("i", "Show the project's details", {help}),
       record("add", "Add support for a library",
              {dry_run, flag({"-s", "--skip-install"}, "Install no packages"), project, help},
              {arg("library")}),
       record("deploy", "Deploy the application", {help}),
       record("upgrade", "Upgrade to the latest NestJS", {help}), generate, g,
       record("help", "Show help of a command", {}, {optional(arg("command"))})});
}

// Two options are shared and the rest are written out in each subcommand, because the short names
// clash. For example, -g is --git in create but --get in config, -d is --default in create but
// --delete in config, and -p is --preset in create but --port in ui.
Signature vue() {
  // Goes into the root and each subcommand except help itself. As it takes the lower-case -h, the
  // host option of ui uses the capital -H. Names differing only in case are distinct options, so
  // they must not be folded together.
  const Opt help = flag({"-h", "--help"}, "Show help");
  // Carries the short name -r and is used by create and invoke. The add subcommand spells out its
  // own entry with the long name alone, so replacing that one with this variable would also offer
  // -r there.
  const Opt registry = option({"-r", "--registry"}, "npm registry to install from", arg("url"));
  // The version flag is on the root alone and uses a capital -V, while -v in inspect means
  // --verbose. In add and invoke the plugin is required and everything after it is taken as plugin
  // options, which is why the variadic argument comes last. In create, --git has an optional
  // message, so -g may stand alone, and --no-git is a separate flag with its own short name, -n.
  return record(
      "vue", "Manage Vue.js projects", {flag({"-V", "--version"}, "Print the version"), help}, {},
      {record("create", "Create a project",
              {option({"-p", "--preset"}, "Use this saved or remote preset", arg("name")),
               flag({"-d", "--default"}, "Use the default preset"),
               option({"-i", "--inlinePreset"}, "Use this preset JSON", arg("json")),
               option({"-m", "--packageManager"}, "npm client to install with", arg("command")),
               registry, option({"-g", "--git"}, "Make a first commit", optional(arg("message"))),
               flag({"-n", "--no-git"}, "Make no git repository"),
               flag({"-f", "--force"}, "Overwrite the folder"),
               flag({"--merge"}, "Merge into the folder"),
               flag({"-c", "--clone"}, "Fetch the remote preset with git clone"),
               option({"-x", "--proxy"}, "Proxy to use", arg("url")),
               flag({"-b", "--bare"}, "Scaffold without the beginner's code"),
               flag({"--skipGetStarted"}, "Skip the instructions"), help},
              {arg("app-name")}),
       record("add", "Install a plugin and run its generator",
              {option({"--registry"}, "npm registry to install from", arg("url")), help},
              {arg("plugin"), optional_variadic(arg("plugin-options"))}),
       record("invoke", "Run a plugin's generator", {registry, help},
              {arg("plugin"), optional_variadic(arg("plugin-options"))}),
       record("inspect", "Print the webpack config",
              {option({"--mode"}, "Mode to inspect", arg("mode")),
               option({"--rule"}, "Show only this rule", arg("name")),
               option({"--plugin"}, "Show only this plugin", arg("name")),
               flag({"--rules"}, "List the rule names"), flag({"--plugins"}, "List the plugins"),
               flag({"-v", "--verbose"}, "Show functions in full"), help},
              {optional_variadic(arg("paths"))}),
       record("serve", "Run npm run serve", {help}), record("build", "Run npm run build", {help}),
       record("ui", "Start the web interface",
              {option({"-H", "--host"}, "Host of the server", arg("host")),
               option({"-p", "--port"}, "Port of the server", arg("port")),
               flag({"-D", "--dev"}, "Run in dev mode"), flag({"--quiet"}, "Print no messages"),
               flag({"--headless"}, "Open no browser and print the port"), help}),
       record("init", "Generate a project from a remote template", {help},
              {arg("template"), arg("app-name")}),
       record("config", "Inspect and change the config",
              {option({"-g", "--get"}, "Print this value", arg("path")),
               option({"-s", "--set"}, "Set this value", arg("path")),
               option({"-d", "--delete"}, "Delete this value", arg("path")),
               flag({"-e", "--edit"}, "Open the config in an editor"),
               flag({"--json"}, "Print JSON"), help},
              {optional(arg("value"))}),
       record("outdated", "Check for outdated CLI service and plugins", {help}),
       record("upgrade", "Upgrade the CLI service and plugins", {help},
              {optional(arg("plugin-name"))}),
       record("migrate", "Run the migrator of an installed plugin", {help},
              {optional(arg("plugin-name"))}),
       record("info", "Print information about the environment", {help}),
       record("help", "Show help of a command", {}, {optional(arg("command"))})});
}

// The program builds styles with or without the word build, so one option list serves both the
// root and that subcommand. The init subcommand is kept separate, because some of the same names
// mean something else there.
Signature tailwindcss() {
  // Ten options, help included, for "tailwindcss -i in.css -o out.css" as well as "tailwindcss
  // build -i in.css -o out.css". An option added here shows up in both forms. The value of
  // --postcss is optional: alone it turns PostCSS on, and with a file it names the config.
  const std::vector<Opt> building = {
      option({"-i", "--input"}, "Input file", arg("file", {files()})),
      option({"-o", "--output"}, "Output file", arg("file", {files()})),
      flag({"-w", "--watch"}, "Rebuild on changes"),
      flag({"-p", "--poll"}, "Poll instead of watching events"),
      option({"--content"}, "Content paths to look for classes in", arg("paths")),
      option({"--postcss"}, "Use this PostCSS config", optional(arg("file", {files()}))),
      flag({"-m", "--minify"}, "Minify the output"),
      option({"-c", "--config"}, "Config file", arg("file", {files()})),
      flag({"--no-autoprefixer"}, "Add no vendor prefixes"),
      flag({"-h", "--help"}, "Show help")};
  // Passing building to the root and to build keeps the two forms equal. The init options must not
  // be joined with it: there -p means --postcss, a flag without a value, whereas in building -p is
  // --poll and --postcss can take a file. For the same reason init repeats the help flag itself.
  return record("tailwindcss", "Build Tailwind CSS styles", building, {},
                {record("build", "Build the styles", building),
                 record("init", "Create a config file",
                        {flag({"--ts"}, "Write a TypeScript config"),
                         flag({"--esm"}, "Write an ES module config"),
                         flag({"-p", "--postcss"}, "Write a PostCSS config too"),
                         flag({"-f", "--full"}, "Include every default"),
                         flag({"-h", "--help"}, "Show help")},
                        {optional(arg("file"))})});
}

// Three shared parts are built here: options for all commands, options for the two that open a
// server, and one tracing option for the commands that accept a tracer configuration. Subcommands
// then add their own in between.
Signature gatsby() {
  // Five options given to the root and, by name, to each record below it, including nested ones
  // such as "plugin ls" and "options set". The two spellings --no-color and --no-colors are one
  // option with two names, so they share a single description.
  const std::vector<Opt> common = {
      flag({"--verbose"}, "Print more"), flag({"--no-color", "--no-colors"}, "Use no colour"),
      flag({"--json"}, "Log JSON"), flag({"-h", "--help"}, "Show help"),
      flag({"-v", "--version"}, "Print the versions")};
  // Shared by develop and serve. The host takes a capital -H because -h is already help in the
  // common options, and both lists are joined in the same records.
  const std::vector<Opt> serving = {option({"-H", "--host"}, "Host to listen on", arg("host")),
                                    option({"-p", "--port"}, "Port to listen on", arg("port")),
                                    flag({"-o", "--open"}, "Open the site in a browser")};
  // A single option used by develop, build and serve. Inside a braced list it stands beside the
  // hand-written options, so no joined() is needed for it alone.
  const Opt tracing =
      option({"--open-tracing-config-file"}, "Tracer configuration", arg("file", {files()}));
  // In develop the sum is 3 serving, 8 own and 5 common options, 16 in all. Both --inspect and
  // --inspect-brk take an optional port, so they are complete without one. The plugin and options
  // commands have subcommands but no positionals, hence the empty fourth argument in each. In
  // "gatsby options set pm yarn", pm is the key from the closed list and yarn the free value.
  return record(
      "gatsby", "Develop and build Gatsby sites", common, {},
      {record("develop", "Start the development server",
              joined({serving,
                      {flag({"-S", "--https"}, "Serve HTTPS"),
                       option({"-c", "--cert-file"}, "HTTPS certificate", arg("file", {files()})),
                       option({"-k", "--key-file"}, "HTTPS key", arg("file", {files()})),
                       option({"--ca-file"}, "HTTPS CA certificate", arg("file", {files()})),
                       flag({"--graphql-tracing"}, "Trace every GraphQL resolver"), tracing,
                       option({"--inspect"}, "Open a debugging port", optional(arg("port"))),
                       option({"--inspect-brk"}, "Open a debugging port and wait",
                              optional(arg("port")))},
                      common})),
       record("build", "Build the site",
              joined({{flag({"--prefix-paths"}, "Prefix the link paths"),
                       flag({"--no-uglify"}, "Leave the bundles unminified"),
                       flag({"--profile"}, "Build with React profiling"),
                       flag({"--graphql-tracing"}, "Trace every GraphQL resolver"), tracing,
                       option({"--functions-platform"}, "Platform of the functions", arg("os")),
                       option({"--functions-arch"}, "Architecture of the functions", arg("arch"))},
                      common})),
       record(
           "serve", "Serve the built site",
           joined({serving, {flag({"--prefix-paths"}, "Prefix the link paths"), tracing}, common})),
       record("info", "Print information about the environment",
              joined({{flag({"-C", "--clipboard"}, "Copy it to the clipboard")}, common})),
       record("clean", "Remove the cache and the built site", common),
       record("repl", "Start a Node REPL with the site's context", common),
       record("plugin", "Manage the site's plugins", common, {},
              {record("docs", "Show the plugin docs", common),
               record("ls", "List the installed plugins", common)}),
       record("new", "Create a site", common,
              {optional(arg("root-path", {folders()})), optional(arg("starter"))}),
       record("telemetry", "Turn anonymous analytics on or off",
              joined({{flag({"--enable"}, "Turn it on"), flag({"--disable"}, "Turn it off")},
                      common})),
       record("options", "Show or set the CLI's settings", common, {},
              {record("set", "Set a setting", common,
                      {one_of("key", {"pm", "package-manager"}), arg("value")})})});
}

// Nearly every record is the globals plus a little of its own, and the api and web sides recur as
// positionals in several shapes. The shape matters: some commands take any number of sides, some
// exactly one and serve at most one.
Signature redwood() {
  // Passed to the root, each subcommand and each deploy target, so a new record needs it as well.
  // The version flag has only its long name here, which leaves -v free for --verbose in build.
  // Giving --version a short -v would clash there.
  const std::vector<Opt> globals = {
      option({"--cwd"}, "Folder of redwood.toml", arg("dir", {folders()})),
      option({"--load-env-files"}, "Load these .env files too", arg("names")),
      flag({"--telemetry"}, "Send anonymous telemetry"), flag({"--version"}, "Print the version"),
      flag({"-h", "--help"}, "Show help")};
  // Any number of sides, including none, for build, dev and type-check: "redwood build", "redwood
  // build api" and "redwood build api web" all fit. Other commands need a different count, so they
  // state their own one_of with the same two values, and a change to the set of sides has to be
  // made in those places too.
  const Argument sides = optional_variadic(one_of("side", {"api", "web"}));
  // Deploy lists its targets as nested records, as each has its own positionals: flightcontrol and
  // render require one side, while baremetal takes an optional environment. By contrast destroy,
  // generate, setup, experimental and data-migrate require a free word and suggest no values for
  // it. The options of serve list the camel-case and hyphenated spellings as names of one option,
  // so --webPort and --web-port share their description and argument.
  return record(
      "redwood", "Develop RedwoodJS apps", globals, {},
      {record("build", "Build for production",
              joined({{flag({"-v", "--verbose"}, "Print more"),
                       flag({"--prerender"}, "Prerender after building the web side"),
                       flag({"--prisma", "--db"}, "Generate the Prisma client")},
                      globals}),
              {sides}),
       record("check", "Report structural problems of the project", globals),
       record("console", "Start a shell with the project loaded", globals),
       record("deploy", "Deploy the project", globals, {},
              {record("baremetal", "Deploy to your own servers", globals,
                      {optional(arg("environment"))}),
               record("flightcontrol", "Build, migrate and serve on Flightcontrol", globals,
                      {one_of("side", {"api", "web"})}),
               record("netlify", "Build for Netlify", globals),
               record("render", "Build, migrate and serve on Render", globals,
                      {one_of("side", {"api", "web"})}),
               record("serverless", "Deploy to AWS with Serverless", globals),
               record("vercel", "Build for Vercel", globals)}),
       record("destroy", "Undo what generate made", globals, {arg("type")}),
       record("dev", "Start the development servers",
              joined({{flag({"--generate"}, "Generate the artifacts"),
                       option({"--apiDebugPort"}, "Port of the API debugger", arg("port"))},
                      globals}),
              {sides}),
       record("exec", "Run a script of scripts/", globals, {optional(arg("name"))}),
       record("experimental", "Run or set up experimental features", globals, {arg("command")}),
       record("generate", "Generate boilerplate code and types", globals, {arg("type")}),
       record("info", "Print information about the environment", globals),
       record("jobs", "Run the background job runner", globals),
       record("lint", "Lint the files",
              joined({{flag({"--fix"}, "Fix what can be fixed")}, globals}),
              {optional_variadic(arg("path"))}),
       record("prerender", "Prerender the pages", globals),
       record("prisma", "Run the Prisma CLI", globals, {optional_variadic(arg("commands"))}),
       record("serve", "Serve the api and web sides",
              joined({{option({"--webPort", "--web-port"}, "Port of the web server", arg("port")),
                       option({"--webHost", "--web-host"}, "Host of the web server", arg("host")),
                       option({"--apiPort", "--api-port"}, "Port of the API server", arg("port")),
                       option({"--apiHost", "--api-host"}, "Host of the API server", arg("host")),
                       option({"--apiRootPath", "--api-root-path"}, "Root path of the functions",
                              arg("path"))},
                      globals}),
              {optional(one_of("side", {"api", "web"}))}),
       record("setup", "Set up configuration and packages", globals, {arg("command")}),
       record("studio", "Run the development studio", globals),
       record("test", "Run the Jest tests",
              joined({{flag({"--watch"}, "Test what changed"),
                       flag({"--collect-coverage"}, "Report coverage"),
                       flag({"--db-push"}, "Sync the test database with the schema")},
                      globals}),
              {optional_variadic(arg("filter"))}),
       record("type-check", "Check the TypeScript types", globals, {sides}),
       record("upgrade", "Upgrade the Redwood packages", globals),
       record("storybook", "Start Storybook", globals),
       record("data-migrate", "Migrate the data in the database", globals, {arg("command")})});
}

// Several small groups are combined here because the subcommands overlap only in part. Short names
// again depend on the command: -d is --dev-client in start but --device in the run commands, and
// -p is the port in start and the run commands but the platform in export and prebuild.
Signature expo() {
  // Part of the root and of each subcommand. The two run commands get it through native_run, while
  // prebuild and install add it on their own because package_managers doesn't contain it.
  const Opt help = flag({"-h", "--help"}, "Show help");
  // Used by start and export, the two commands here that offer bundler settings such as minifying.
  // Its value is always needed, as the argument is not wrapped in optional().
  const Opt max_workers = option({"--max-workers"}, "Tasks the bundler may run", arg("number"));
  // Shared by start and export as well, and it claims -c in both, so neither can give that letter
  // to another option.
  const Opt clear = flag({"-c", "--clear"}, "Clear the bundler cache");
  // One flag for each package manager rather than one option with a value, shared by prebuild and
  // install. The list holds only these four, so a command that joins it has to supply its own help
  // flag.
  const std::vector<Opt> package_managers = {
      flag({"--npm"}, "Install with npm"), flag({"--yarn"}, "Install with Yarn"),
      flag({"--bun"}, "Install with bun"), flag({"--pnpm"}, "Install with pnpm")};
  // Common to run:ios and run:android, with help already inside, so neither adds it again. The
  // device is optional: --device can stand alone or be followed by a device name. Prebuild has its
  // own --no-install with a different description, so joining this list there would offer that
  // name twice.
  const std::vector<Opt> native_run = {
      flag({"--no-build-cache"}, "Clear the native build cache"),
      flag({"--no-install"}, "Install no dependencies"),
      flag({"--no-bundler"}, "Start no bundler"),
      option({"-d", "--device"}, "Device to run on", optional(arg("device"))),
      option({"-p", "--port"}, "Port of the bundler", arg("port")),
      help};
  // The names run:ios and run:android are single words with a colon, not a run command with
  // subcommands. Start offers the connection type both ways: "--host tunnel" and --tunnel express
  // the same choice, so a new type would need a value and perhaps a flag. The platforms are listed
  // separately for export and prebuild because the sets differ: export also accepts web. With 4
  // options of its own and 6 from native_run, run:ios has 10.
  return record(
      "expo", "Develop apps with Expo", {flag({"-v", "--version"}, "Print the version"), help}, {},
      {record(
           "start", "Start the development server",
           {flag({"-a", "--android"}, "Open on an Android device"),
            flag({"-i", "--ios"}, "Open in an iOS simulator"),
            flag({"-w", "--web"}, "Open in a browser"),
            flag({"-d", "--dev-client"}, "Launch in a custom native app"),
            flag({"-g", "--go"}, "Launch in Expo Go"), clear, max_workers,
            flag({"--no-dev"}, "Bundle in production mode"),
            flag({"--minify"}, "Minify the JavaScript"),
            option({"-m", "--host"}, "How the server is reached",
                   one_of("type", {"lan", "tunnel", "localhost"})),
            flag({"--tunnel"}, "Reach it through a tunnel"), flag({"--lan"}, "Reach it on the LAN"),
            flag({"--localhost"}, "Reach it on this machine"),
            flag({"--offline"}, "Make no network requests"),
            option({"--scheme"}, "URI scheme to launch the app with", arg("scheme")),
            option({"-p", "--port"}, "Port of the server", arg("port")),
            option({"--private-key-path"}, "Code signing key", arg("path", {files()})), help},
           {optional(arg("dir", {folders()}))}),
       record("export", "Export the static files",
              {option({"--output-dir"}, "Export into this folder", arg("dir", {folders()})),
               flag({"--dev"}, "Export for local development"),
               flag({"--no-minify"}, "Leave the source unminified"),
               flag({"--no-bytecode"}, "Make no Hermes bytecode"), max_workers,
               flag({"--dump-assetmap"}, "Write an asset map"),
               flag({"--no-ssg", "--api-only"}, "Export only the API routes"),
               option({"-p", "--platform"}, "Platform",
                      one_of("platform", {"android", "ios", "web", "all"})),
               option({"-s", "--source-maps"}, "Write source maps",
                      optional(one_of("mode", {"true", "false", "inline", "external"}))),
               clear, help},
              {optional(arg("dir", {folders()}))}),
       record(
           "run:ios", "Build and run the iOS app",
           joined({{option({"--scheme"}, "Scheme to build", optional(arg("scheme"))),
                    option({"--binary"}, "Install this .app or .ipa", arg("path", {files()})),
                    option({"--configuration"}, "Xcode configuration",
                           one_of("configuration", {"Debug", "Release"})),
                    option({"-o", "--output"}, "Put the built app here", arg("dir", {folders()}))},
                   native_run})),
       record("run:android", "Build and run the Android app",
              joined({{option({"--app-id"}, "Application ID to launch", arg("id")),
                       option({"--variant"}, "Build variant", arg("name")),
                       option({"--binary"}, "Install this .apk or .aab", arg("path", {files()}))},
                      native_run})),
       record("prebuild", "Generate the native projects",
              joined({{flag({"--no-install"}, "Install no packages"),
                       flag({"--clean"}, "Regenerate the native folders")},
                      package_managers,
                      {option({"--template"}, "Project template", arg("template")),
                       option({"-p", "--platform"}, "Platforms to sync",
                              one_of("platform", {"all", "android", "ios"})),
                       option({"--skip-dependency-update"}, "Keep these package versions",
                              arg("packages")),
                       help}})),
       record("install", "Install packages in versions that fit the SDK",
              joined({{flag({"--check"}, "List the packages to update"),
                       flag({"--dev"}, "Save them as dev dependencies"),
                       flag({"--fix"}, "Update the wrong versions"),
                       flag({"--json"}, "Print JSON with --check")},
                      package_managers,
                      {help}}),
              {optional_variadic(arg("package"))}),
       record("customize", "Generate config files to edit", {help},
              {optional_variadic(arg("file"))}),
       record("config", "Show the project's config", {help}),
       record("serve", "Serve the exported app", {help}),
       record("login", "Sign in to Expo", {help}), record("logout", "Sign out of Expo", {help}),
       record("whoami", "Show the signed-in account", {help}),
       record("register", "Create an Expo account", {help})});
}

// The short -h belongs to --host here, unlike in the other programs of this catalogue, so --help
// comes with its long name only, and reusing the usual help flag would give -h two meanings. There
// are no positionals or subcommands. The certificate options go with --https, and
// --force-build-preview matters only when --preview-url would otherwise replace the local preview.
// The folder of --webpack-stats-json is optional, so that option can stand alone.
Signature start_storybook() {
  return record(
      "start-storybook", "Start the Storybook development server",
      {flag({"-V", "--version"}, "Print the version"),
       option({"-p", "--port"}, "Port to run on", arg("number")),
       option({"-h", "--host"}, "Host to run on", arg("host")),
       option({"-s", "--static-dir"}, "Folders of static files", arg("dirs", {folders()})),
       option({"-c", "--config-dir"}, "Folder of the configuration", arg("dir", {folders()})),
       flag({"--https"}, "Serve HTTPS"),
       option({"--ssl-ca"}, "Certificate authority", arg("file", {files()})),
       option({"--ssl-cert"}, "Certificate", arg("file", {files()})),
       option({"--ssl-key"}, "Key", arg("file", {files()})),
       flag({"--smoke-test"}, "Exit once started"),
       flag({"--ci"}, "Ask nothing and open no browser"),
       flag({"--no-open"}, "Open no browser"),
       option({"--loglevel"}, "Level of logging", arg("level")),
       flag({"--quiet"}, "Hide the build output"),
       flag({"--no-version-updates"}, "Check for no updates"),
       flag({"--disable-telemetry"}, "Send no telemetry"),
       flag({"--enable-crash-reports"}, "Send crash reports"),
       flag({"--no-release-notes"}, "Show no release notes after upgrades"),
       flag({"--no-manager-cache"}, "Do not cache the manager"),
       flag({"--debug-webpack"}, "Print the webpack config"),
       option({"--webpack-stats-json"}, "Write webpack stats", optional(arg("dir", {folders()}))),
       option({"--preview-url"}, "Use this preview instead", arg("url")),
       flag({"--force-build-preview"}, "Build the preview even with --preview-url"),
       flag({"--docs"}, "Build a documentation-only site"),
       flag({"--modern"}, "Use modern browser modules"),
       flag({"--help"}, "Show help")});
}

// A single record whose one positional, the project folder, may be left out. The values of
// --template and --template-path are optional too, so both options are complete on their own. They
// work as a pair: the first names an example or a repository, and the second says where in that
// repository the example lies.
Signature create_react_native_app() {
  return record(
      "create-react-native-app", "Create a new React Native app",
      {flag({"-V", "--version"}, "Print the version"), flag({"--use-npm"}, "Install with npm"),
       flag({"-y", "--yes"}, "Use the default choices"),
       flag({"--no-install"}, "Install no packages or pods"),
       option({"-t", "--template"}, "Example name or repository URL", optional(arg("template"))),
       option({"--template-path"}, "Path of the example in the repository", optional(arg("path"))),
       flag({"-h", "--help"}, "Show help")},
      {optional(arg("project-root", {folders()}))});
}

// The function name separates the 3 with underscores, but the command is the string
// "create-web3-frontend", so keep the two apart when renaming. Apart from the version and help
// flags it takes only an optional project folder.
Signature create_web_3_frontend() {
  return record(
      "create-web3-frontend", "Create a web3 front end",
      {flag({"-V", "--version"}, "Print the version"), flag({"-h", "--help"}, "Show help")},
      {optional(arg("project-directory", {folders()}))});
}

// Generate and its short form are built first, and the root then lists them beside init. Many
// options carry a hyphenated and a camel-case spelling as two names of one entry, so both share
// one description and one set of values.
Signature agrippa() {
  // Given to the root directly and joined into generate, gen and init. Both flags have long names
  // only, so no short letter is taken by this group.
  const std::vector<Opt> common = {flag({"--help"}, "Show help"),
                                   flag({"--version"}, "Print the version")};
  // Fourteen options of its own and the 2 common ones make 16, followed by a required component
  // name. The props declaration, export kind and component declaration are closed pairs given with
  // one_of, so for instance --export-type offers named and default. Framework and styling take
  // free text, with no values suggested. The folder of --destination may lie outside --base-dir
  // only with --allow-outside-base.
  Signature generate = record(
      "generate", "Generate a component",
      joined(
          {{option({"--framework", "--fw"}, "Framework", arg("framework")),
            option({"--styling"}, "Styling solution", arg("styling")),
            flag({"--styling-module", "--stylingModule"}, "Make a scoped style module"),
            flag({"--typescript", "--ts"}, "Use TypeScript"),
            option({"--ts-props-declaration", "--tsPropsDeclaration"}, "How props are declared",
                   one_of("kind", {"interface", "type"})),
            flag({"--import-react", "--importReact"}, "Import React"),
            flag({"--overwrite"}, "Overwrite an existing component"),
            option({"--base-dir", "--baseDir"}, "Base folder", arg("dir", {folders()})),
            option({"--destination", "--dest"}, "Folder of the component", arg("dir", {folders()})),
            flag({"--allow-outside-base", "--allowOutsideBase"}, "Allow a folder outside the base"),
            option({"--export-type", "--exportType"}, "Export kind",
                   one_of("kind", {"named", "default"})),
            option({"--declaration"}, "How the component is declared",
                   one_of("kind", {"const", "function"})),
            option({"--post-command", "--postCommand"}, "Run this afterwards", arg("command")),
            flag({"--debug"}, "Print debugging output")},
           common}),
      {arg("name")});
  // Copied once generate is complete and then renamed, so "agrippa gen" takes the same options and
  // the same required name. An edit to generate placed below this line would be missing from the
  // copy.
  Signature gen = generate;
  gen.name = "gen";
  // The root has only the common flags and no positionals, so the empty braces stand in for them
  // before the subcommand list. Both names of the generator are listed, followed by init, whose
  // single flag is wrapped in its own braces to form the list that joined() expects.
  return record("agrippa", "Generate React components", common, {},
                {generate, gen,
                 record("init", "Write a configuration for the project",
                        joined({{flag({"--bare"}, "Write one that imports nothing")}, common}))});
}

}  // namespace vorn::completion::signatures
