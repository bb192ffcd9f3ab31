/*
 * Builds the completion records of web frameworks, project generators and related command-line
 * tools, one independent function per program. A function first makes constants for the options
 * and arguments that several of its commands repeat, then returns a single record() expression
 * that places them in the command tree. Where a command mixes shared groups with options of its
 * own, joined() turns the groups into the one list that record() takes. No state passes between
 * functions, so an edit to a shared constant reaches only the commands of its own program. The
 * first string of a record holds the name as typed, which can differ from the function's name, as
 * with create-t3-app.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Web application frameworks and their project generators.
namespace vorn::completion::signatures {

// As next 16's --help gives it.
Signature next() {
  // Repeated by hand in the root and in every subcommand, down to the nested "analyze export". A
  // new subcommand has to list it too if it is to match the others. Being const, it cannot be
  // moved from, so one definition serves all these lists.
  const Opt help = flag({"-h", "--help"}, "Show help");
  // Optional because these commands can run without a folder: both "next build" and "next build
  // apps/web" fit. "info" and "telemetry" are the subcommands that do not take it.
  const Argument directory = optional(arg("directory", {folders()}));
  // Shared by "build", "dev" and "start".
  const Opt strip_types = flag({"--experimental-next-config-strip-types"},
                               "Load a TypeScript next.config with Node.js's own type stripping");
  // Goes to the same three commands as the type stripping flag: "build", "dev" and "start".
  const Opt cpu_profile = flag({"--experimental-cpu-prof"}, "Profile the CPU");
  // Offered by "build" and "dev" but not by "start", so it cannot simply join a group that all
  // three use. Unlike the trace option below, it needs its value.
  const Opt upload_trace = option({"--experimental-upload-trace"},
                                  "Send part of the debugging trace to this URL", arg("url"));
  // The optional() wraps the value, not the option: "--internal-trace" can stand alone or be
  // followed by "all" or "overview". Without the wrapper the bare form would no longer be
  // described.
  const Opt internal_trace = option({"--internal-trace"}, "Trace Turbopack",
                                    optional(one_of("level", {"all", "overview"})));
  // Two separate things are optional here. The optional() call lets the whole value be missing,
  // while the square brackets are plain text in the name that tells the user the host part can be
  // left out. So "--inspect", "--inspect 9230" and "--inspect localhost:9230" all fit. "dev" and
  // "start" share it.
  const Opt inspect =
      option({"--inspect"}, "Inspect server-side code", optional(arg("[host:]port")));
  // For the two commands that run a server for the app, "dev" and "start". "analyze" also has a
  // --port, but without the short -p, without a host name and with another description, so it
  // declares its own.
  const std::vector<Opt> served = {
      option({"-p", "--port"}, "Listen on this port", arg("port")),
      option({"-H", "--hostname"}, "Listen on this host name", arg("hostname"))};
  // Used by "build" and "dev". The first flag has two spellings of one choice, kept in one entry
  // so that they count as the same option. "typegen" takes only --webpack, with another meaning,
  // and therefore does not use this group.
  const std::vector<Opt> bundlers = {flag({"--turbo", "--turbopack"}, "Use Turbopack"),
                                     flag({"--webpack"}, "Use the bundled webpack"),
                                     flag({"--custom-webpack"}, "Use the project's own webpack")};
  // Shared by "build" and "analyze", the two commands that produce a production bundle.
  const std::vector<Opt> analysed = {flag({"--no-mangling"}, "Do not mangle names"),
                                     flag({"--profile"}, "Profile React in production"),
                                     flag({"--experimental-app-only"}, "Only App Router routes")};
  // For "build", joined() is given the 3 options of analysed, the 3 of bundlers and 11 in the
  // inline list, so 17 in all with no name repeated. Keep it so when adding one: look in the
  // shared groups first. "analyze" has both a folder argument and a subcommand, so the word after
  // it can be a path or "export". "telemetry" accepts its switch as a flag or as a word,
  // "--disable" or "disable", while "status" exists only as a word.
  return record(
      "next", "Develop and build Next.js apps",
      {flag({"-v", "--version"}, "Print the version"), help}, {},
      {record("build", "Make an optimised production build",
              joined({analysed,
                      bundlers,
                      {flag({"--analyze"}, "Analyse the bundle"),
                       flag({"-d", "--debug"}, "Print more of the build"),
                       flag({"--debug-prerender"}, "Debug prerendering"),
                       option({"--experimental-build-mode"}, "Build in this mode",
                              optional(one_of("mode", {"compile", "generate", "generate-env"}))),
                       flag({"--experimental-debug-memory-usage"}, "Profile memory use"),
                       upload_trace, strip_types,
                       option({"--debug-build-paths"}, "Build only the paths these globs match",
                              arg("patterns")),
                       cpu_profile, internal_trace, help}}),
              {directory}),
       record("analyze", "Analyse the production bundle in a web page",
              joined({analysed,
                      {option({"--snapshot"}, "Save the analysis under this name", arg("name")),
                       flag({"-o", "--output"}, "Only write the analysis files"),
                       option({"--port"}, "Serve the analysis on this port", arg("port")), help}}),
              {directory},
              {record("export", "Print a saved analysis as JSON lines", {help}, {directory})}),
       record(
           "dev", "Start the development server",
           joined({bundlers,
                   served,
                   {inspect, flag({"--disable-source-maps"}, "Start without --enable-source-maps"),
                    flag({"--experimental-https"}, "Serve HTTPS with a self-signed certificate"),
                    option({"--experimental-https-key"}, "HTTPS key file", arg("path", {files()})),
                    option({"--experimental-https-cert"}, "HTTPS certificate file",
                           arg("path", {files()})),
                    option({"--experimental-https-ca"}, "HTTPS certificate authority file",
                           arg("path", {files()})),
                    flag({"--no-server-fast-refresh"}, "Turn off server-side Fast Refresh"),
                    upload_trace, strip_types, cpu_profile, internal_trace, help}}),
           {directory}),
       record("info", "Print details of the system for a bug report",
              {flag({"--verbose"}, "Collect more details"), help}),
       record(
           "start", "Start the production server of a built app",
           joined({served,
                   {inspect,
                    option({"--keepAliveTimeout"}, "Close idle connections after this long",
                           arg("milliseconds")),
                    strip_types, cpu_profile,
                    flag({"--experimental-new-server"}, "Use the experimental Switchyard server"),
                    help}}),
           {directory}),
       record("telemetry", "Turn Next.js's anonymous telemetry on or off",
              {flag({"--enable"}, "Turn it on"), flag({"--disable"}, "Turn it off"), help},
              {optional(one_of("state", {"enable", "disable", "status"}))}),
       record("typegen", "Generate TypeScript types of routes, pages and layouts",
              {flag({"--webpack"}, "Check next.config with webpack"), help}, {directory}),
       record("upgrade", "Upgrade Next.js",
              {option({"--revision"}, "Upgrade to this dist tag or version", arg("revision")),
               flag({"--verbose"}, "Print more"),
               option({"--agent"}, "Upgrade with an agent",
                      optional(one_of("type", {"security", "latest", "experimental-future"}))),
               option({"--ci"}, "Schedule upgrades on GitHub",
                      optional(one_of("policy", {"security", "latest"}))),
               help},
              {directory}),
       record("experimental-test", "Run tests of next/experimental/testmode",
              {option({"--test-runner"}, "Run them with this runner",
                      optional(one_of("runner", {"playwright"}))),
               help},
              {directory})});
}

// As create-next-app 16's --help gives it.
Signature create_next_app() {
  return record(
      "create-next-app", "Create a new Next.js app",
      {flag({"-v", "--version"}, "Print the version"),
       flag({"--ts", "--typescript"}, "Set up TypeScript"),
       flag({"--js", "--javascript"}, "Set up JavaScript"),
       flag({"--tailwind"}, "Set up Tailwind CSS"),
       flag({"--react-compiler"}, "Turn on the React Compiler"),
       flag({"--cache-components"}, "Turn on Cache Components"),
       flag({"--eslint"}, "Set up ESLint"),
       flag({"--biome"}, "Set up Biome"),
       flag({"--app"}, "Use the App Router"),
       flag({"--src-dir"}, "Put the code in src/"),
       flag({"--rspack"}, "Bundle with Rspack"),
       option({"--import-alias"}, "Import alias", arg("prefix/*")),
       flag({"--api"}, "Set up a headless API"),
       flag({"--empty"}, "Start empty"),
       flag({"--use-npm"}, "Install with npm"),
       flag({"--use-pnpm"}, "Install with pnpm"),
       flag({"--use-yarn"}, "Install with Yarn"),
       flag({"--use-bun"}, "Install with Bun"),
       flag({"--reset", "--reset-preferences"}, "Forget the saved preferences"),
       flag({"--skip-install"}, "Do not install the packages"),
       flag({"--yes"}, "Use the saved preferences or the defaults"),
       option({"-e", "--example"}, "Start from this example or GitHub URL", arg("name|url")),
       option({"--example-path"}, "Path of the example in the repository", arg("path")),
       flag({"--agents-md"}, "Add an AGENTS.md"),
       flag({"--agent-feedback"}, "Prepare anonymous feedback"),
       flag({"--no-agent-feedback"}, "Do not prepare feedback"),
       flag({"--disable-git"}, "Do not start a git repository"),
       flag({"-h", "--help"}, "Show help")},
      {optional(arg("directory", {folders()}))});
}

// As create-t3-app 7's --help gives it.
Signature create_t_3_app() {
  // The value shared by the nine options that add or select a part of the stack. It can be
  // missing, so "--prisma", "--prisma true" and "--prisma false" are all described. A change here
  // alters all nine at once.
  const Argument choice = optional(one_of("boolean", {"true", "false"}));
  // Names are written in the exact case the program uses, so --noGit, --dbProvider and --CI must
  // not be brought into line with the dashed style of the others. --import-alias is a flag without
  // a value here, whereas create-next-app takes the alias as the option's value. --dbProvider has
  // its own list of choices instead of the shared true or false, but its value can be missing as
  // well.
  return record(
      "create-t3-app", "Create a new T3 stack app",
      {flag({"--noGit"}, "Do not start a git repository"),
       flag({"--noInstall"}, "Do not install the packages"),
       flag({"-y", "--default"}, "Take every default"), flag({"--CI"}, "Run non-interactively"),
       option({"--tailwind"}, "Add Tailwind CSS", choice),
       option({"--nextAuth"}, "Add NextAuth.js", choice),
       option({"--betterAuth"}, "Add Better Auth", choice),
       option({"--prisma"}, "Add Prisma", choice), option({"--drizzle"}, "Add Drizzle", choice),
       option({"--trpc"}, "Add tRPC", choice),
       flag({"-i", "--import-alias"}, "Use a custom import alias"),
       option({"--dbProvider"}, "Database provider",
              optional(one_of("provider", {"mysql", "postgres", "sqlite", "planetscale"}))),
       option({"--appRouter"}, "Use the App Router", choice),
       option({"--eslint"}, "Add ESLint and Prettier", choice),
       option({"--biome"}, "Add Biome", choice), flag({"-v", "--version"}, "Print the version"),
       flag({"-h", "--help"}, "Show help")},
      {optional(arg("dir", {folders()}))});
}

// As nuxi 3's help of each command gives it.
Signature nuxi() {
  // Reaches most commands through one of the lists built below. "cleanup", "devtools", "info" and
  // the root name it directly because they take it without the log level.
  const Opt cwd = option({"--cwd"}, "Work in this folder", arg("directory", {folders()}));
  // Added only by way of the common and preview lists, so a command that lists cwd alone does not
  // offer it. The value is required and must be one of the three levels.
  const Opt log_level = option({"--logLevel"}, "Build-time log level",
                               one_of("level", {"silent", "info", "verbose"}));
  // Goes wherever the layer option goes: "analyze", "build", "dev", "generate", "prepare",
  // "typecheck" and the two preview commands. Its value is a file, hence files() where the folder
  // options use folders().
  const Opt dotenv = option({"--dotenv"}, "Load this .env file", arg("file", {files()}));
  // Narrower than the .env option: "analyze" and "typecheck" take that one but not this, which is
  // why the two are not merged into one group.
  const Opt env_name =
      option({"--envName"}, "Resolve configuration for this environment", arg("environment"));
  // The layer is free text with no file or folder source, so no paths are tied to it.
  const Opt extends = option({"-e", "--extends"}, "Extend from this layer", arg("layer"));
  // A choice of one word that can also be missing: "--profile" alone and "--profile verbose" are
  // the two forms. "build", "dev" and "generate" offer it.
  const Opt profile =
      option({"--profile"}, "Profile performance", optional(one_of("detail", {"verbose"})));
  // Only for "build" and "generate", the two commands here that produce output for a server
  // preset; "dev" and the preview commands leave it out.
  const Opt preset = option({"--preset"}, "Nitro server preset", arg("preset"));
  // Listed by "dev" itself and by "preview" and "start" through their shared list.
  const Opt port = option({"-p", "--port"}, "Listen on this port", arg("port"));
  // The project folder that closes most commands. It comes last where another word is needed
  // first, as in "nuxi devtools enable my-app". "init" has an argument of its own instead, named
  // dir, since there the folder is the one to create.
  const Argument root = optional(arg("rootDir", {folders()}));
  // The base that most commands join with their own options. "module remove" and "module search"
  // pass it on as it is, with no need for joined().
  const std::vector<Opt> common = {cwd, log_level};
  // Kept apart because the same command exists under two names, "nuxi add" and "nuxi module add".
  // Both join this list with the common one, so they stay alike as long as changes are made here.
  const std::vector<Opt> module_add = {flag({"--skipInstall"}, "Do not install"),
                                       flag({"--skipConfig"}, "Do not change nuxt.config"),
                                       flag({"--dev"}, "Add as development dependencies")};
  // The complete list for "preview" and "start", which are described as the same command. It
  // already holds cwd and log_level, so joining it with common would put both in twice. It copies
  // the constants above when it is built and must therefore stay below them.
  const std::vector<Opt> preview = {cwd, log_level, env_name, extends, port, dotenv};
  // Under "dev", -h is short for --host, so a help flag with -h cannot be added to every command
  // here as the Next.js record does. -f changes meaning as well: --fork in "dev", but --force in
  // "init" and "upgrade". Dotted names such as --https.cert are whole option names, separate from
  // the plain --https flag, and -ch is one short name of two letters. "add-template" needs two
  // words in order, the kind and then the name, as in "nuxi add-template page about".
  return record(
      "nuxi", "Develop Nuxt 3 apps", {cwd}, {},
      {record("add", "Add Nuxt modules", joined({common, module_add}), {variadic(arg("module"))}),
       record("add-template", "Create a file from a template",
              joined({common, {flag({"--force"}, "Overwrite an existing file")}}),
              {one_of("template",
                      {"api", "app", "app-config", "component", "composable", "error", "layer",
                       "layout", "middleware", "module", "page", "plugin", "server-middleware",
                       "server-plugin", "server-route", "server-util"}),
               arg("name")}),
       record("analyze", "Build and analyse the production bundle",
              joined({common,
                      {dotenv, extends, option({"--name"}, "Name of the analysis", arg("name")),
                       flag({"--serve"}, "Serve the results"),
                       flag({"--no-serve"}, "Do not serve the results")}}),
              {root}),
       record("build", "Build for production",
              joined({common,
                      {flag({"--prerender"}, "Prerender the static routes"), preset, dotenv,
                       env_name, extends, profile}}),
              {root}),
       record("cleanup", "Remove generated files and caches", {cwd}, {root}),
       record("dev", "Start the development server",
              joined({common,
                      {dotenv,
                       env_name,
                       extends,
                       flag({"--clear"}, "Clear the console on restart"),
                       flag({"-f", "--fork"}, "Run forked"),
                       flag({"--no-f", "--no-fork"}, "Do not run forked"),
                       port,
                       flag({"-h", "--host"}, "Host to listen on"),
                       flag({"--clipboard"}, "Copy the URL to the clipboard"),
                       flag({"-o", "--open"}, "Open the URL in the browser"),
                       flag({"--https"}, "Serve HTTPS"),
                       option({"--https.cert"}, "TLS certificate (PEM)", arg("file", {files()})),
                       option({"--https.key"}, "TLS key (PEM)", arg("file", {files()})),
                       option({"--https.pfx"}, "PKCS#12 keystore", arg("file", {files()})),
                       option({"--https.passphrase"}, "Passphrase of the key", arg("passphrase")),
                       option({"--https.validityDays"}, "Days the generated certificate is valid",
                              arg("days")),
                       option({"--https.domains"}, "Domains of the generated certificate",
                              arg("domains")),
                       option({"--publicURL"}, "Public URL to show", arg("url")),
                       flag({"--qr"}, "Show a QR code of the public URL"),
                       flag({"--public"}, "Listen on every interface"),
                       flag({"--tunnel"}, "Open a tunnel"),
                       profile}}),
              {root}),
       record("devtools", "Turn the devtools on or off", {cwd},
              {one_of("command", {"enable", "disable"}), root}),
       record("generate", "Build and prerender every route",
              joined({common, {preset, dotenv, env_name, extends, profile}}), {root}),
       record("info", "Print details of the project", {cwd}, {root}),
       record(
           "init", "Start a new project",
           joined(
               {common,
                {option({"-t", "--template"}, "Start from this template", arg("template")),
                 flag({"-f", "--force"}, "Overwrite an existing folder"),
                 flag({"--offline"}, "Work offline"), flag({"--preferOffline"}, "Prefer the cache"),
                 flag({"--install"}, "Install the dependencies"),
                 flag({"--no-install"}, "Do not install the dependencies"),
                 flag({"--gitInit"}, "Start a git repository"),
                 flag({"--shell"}, "Start a shell in the project"),
                 option({"--packageManager"}, "Install with this package manager",
                        one_of("manager", {"npm", "pnpm", "yarn", "bun", "deno", "aube", "nub"})),
                 option({"-M", "--modules"}, "Install these modules (comma-separated)",
                        arg("modules")),
                 option({"--nightly"}, "Use the nightly channel",
                        one_of("channel", {"3x", "latest"}))}}),
           {optional(arg("dir", {folders()}))}),
       record("module", "Manage Nuxt modules", {}, {},
              {record("add", "Add Nuxt modules", joined({common, module_add}),
                      {variadic(arg("module"))}),
               record("remove", "Remove Nuxt modules", common, {variadic(arg("module"))}),
               record("search", "Search the Nuxt modules", common, {arg("query")})}),
       record("prepare", "Prepare for development or a build",
              joined({common, {dotenv, env_name, extends}}), {root}),
       record("preview", "Serve a built app locally", preview, {root}),
       record("start", "Serve a built app locally", preview, {root}),
       record("test", "Run the tests",
              joined({common,
                      {flag({"--dev"}, "Run in development mode"),
                       flag({"--watch"}, "Watch for changes")}}),
              {root}),
       record("typecheck", "Check the types of the app",
              joined({common,
                      {dotenv, extends,
                       option({"--checker"}, "Type checker",
                              one_of("checker", {"vue-tsc", "golar"}))}}),
              {root}),
       record("upgrade", "Upgrade Nuxt",
              joined({common,
                      {flag({"--dedupe"}, "Deduplicate the dependencies afterwards"),
                       flag({"-f", "--force"}, "Recreate the lock file and node_modules"),
                       option({"-ch", "--channel"}, "Install from this channel",
                              one_of("channel", {"stable", "nightly", "v3", "v4", "v4-nightly",
                                                 "v3-nightly"}))}}),
              {root})});
}

// As gltfjsx 6's --help gives it.
Signature gltfjsx() {
  // Letter case carries meaning: seven letters occur in both cases with unrelated options, for
  // example -k for --keepnames and -K for --keepgroups, or -t for --types and -T for --transform.
  // Check both cases before giving out a new letter. The Draco path names both files() and
  // folders() as sources, while the model is a file and is the only required word. Numbers such as
  // the ratio or the precision are free text, and this record sets no range for them.
  return record(
      "gltfjsx", "Turn glTF models into React components",
      {option({"-o", "--output"}, "Write to this file", arg("file", {files()})),
       flag({"-t", "--types"}, "Add TypeScript definitions"),
       flag({"-k", "--keepnames"}, "Keep the original names"),
       flag({"-K", "--keepgroups"}, "Keep empty groups"),
       flag({"-b", "--bones"}, "Lay out bones declaratively"),
       flag({"-m", "--meta"}, "Keep metadata as userData"),
       flag({"-s", "--shadows"}, "Let meshes cast and receive shadows"),
       option({"--printwidth"}, "Prettier print width", arg("width")),
       option({"-p", "--precision"}, "Fractional digits", arg("digits")),
       option({"-d", "--draco"}, "Draco binary path", arg("path", {files(), folders()})),
       option({"-r", "--root"}, "Folder the .gltf file is served from", arg("dir", {folders()})),
       flag({"-i", "--instance"}, "Instance recurring geometry"),
       flag({"-I", "--instanceall"}, "Instance every geometry"),
       flag({"-E", "--exportdefault"}, "Use a default export"),
       flag({"-T", "--transform"}, "Optimise the asset for the web"),
       option({"-R", "--resolution"}, "Texture size when resizing", arg("pixels")),
       flag({"-j", "--keepmeshes"}, "Do not join compatible meshes"),
       flag({"-M", "--keepmaterials"}, "Do not join materials"),
       option({"-f", "--format"}, "Texture format", arg("format")),
       flag({"-S", "--simplify"}, "Simplify the meshes"),
       option({"--ratio"}, "Simplifier ratio", arg("ratio")),
       option({"--error"}, "Simplifier error threshold", arg("threshold")),
       flag({"-c", "--console"}, "Print the JSX instead of writing a file"),
       flag({"-D", "--debug"}, "Print debugging output")},
      {arg("model", {files()})});
}

// As MikroORM 7's --help of each command gives it.
Signature mikro_orm() {
  // Taken by the four schema commands: create, drop, update and fresh. The migration commands do
  // not list it.
  const Opt run = flag({"-r", "--run"}, "Run the queries");
  // Shared by "schema:create", "schema:drop", "schema:update" and "migration:create".
  // "generate-entities" has a flag with the same names that prints entities instead of queries, so
  // it spells out its own with a fitting description.
  const Opt dump = flag({"-d", "--dump"}, "Print the queries");
  // For "schema:create", "schema:drop" and "schema:update"; "schema:fresh" goes without it.
  const Opt fk_checks = flag({"--fk-checks"}, "Keep the foreign key checks");
  // Used by all four schema commands. "generate-entities" declares --schema again because there it
  // limits what is read, which needs other words.
  const Opt schema = option({"--schema"}, "Schema to work in", arg("schema"));
  // The seeder name can be missing, so both "--seed" and "--seed UserSeeder" fit. It belongs to
  // commands that end with a new schema: "schema:create", "schema:fresh" and "migration:fresh".
  const Opt seed =
      option({"--seed"}, "Seed the database with this seeder", optional(arg("seeder")));
  // Offered where something is dropped first: "schema:drop", "schema:fresh" and "migration:fresh".
  // It is distinct from --drop-tables, which only "schema:update" has.
  const Opt drop_db = flag({"--drop-db"}, "Drop the whole database");
  // The entire option list of "migration:up" and "migration:down", passed without joined(). An
  // option that suits just one direction must not go in here, since the other would show it too.
  const std::vector<Opt> steps = {
      option({"-t", "--to"}, "Migrate to this version", arg("version")),
      option({"-f", "--from"}, "Start from this version", arg("version")),
      option({"-o", "--only"}, "Only these versions", arg("versions"))};
  // Shared by the two commands that write source files, "generate-entities" and
  // "migration:create".
  const Opt path = option({"-p", "--path"}, "Folder to write to", arg("path", {folders()}));
  // A name with a colon is one word, so "schema:create" is a direct child of the root and not a
  // "create" nested under "schema"; splitting it would describe a command line with a space in it.
  // Short letters are again local: -c is --combined in "cache:generate" and --class in
  // "seeder:run". --contextName and --context are two spellings of one option. Commands without
  // lists, such as "migration:pending", take neither options nor arguments of their own.
  return record(
      "mikro-orm", "Manage MikroORM schemas and migrations",
      {option({"--config"}, "ORM configuration file", arg("file", {files()})),
       option({"--contextName", "--context"}, "Configuration to load from the file", arg("name")),
       flag({"-v", "--version"}, "Print the version"), flag({"-h", "--help"}, "Show help")},
      {},
      {record("cache:clear", "Clear the metadata cache"),
       record("cache:generate", "Generate the metadata cache",
              {flag({"-c", "--combined"}, "Write the production cache as one JSON file")}),
       record("generate-entities", "Generate entities from the database schema",
              {flag({"-s", "--save"}, "Save the entities to --path"),
               flag({"-d", "--dump"}, "Print the entities"), path,
               option({"--schema"}, "Only this schema", arg("schema"))}),
       record("database:create", "Create the database if it does not exist"),
       record("database:import", "Run an SQL file against the database", {},
              {arg("file", {files()})}),
       record("seeder:run", "Seed the database",
              {option({"-c", "--class"}, "Seeder class to run", arg("class"))}),
       record("seeder:create", "Create a seeder class", {}, {arg("seeder")}),
       record("schema:create", "Create the schema from the metadata",
              {run, dump, fk_checks, schema, seed}),
       record("schema:drop", "Drop the schema",
              {run, dump, fk_checks, schema,
               flag({"--drop-migrations-table"}, "Drop the migrations table too"), drop_db}),
       record("schema:update", "Update the schema to the metadata",
              {run, dump, fk_checks, schema, flag({"--safe"}, "Drop no tables or columns"),
               flag({"--drop-tables"}, "Allow dropping tables")}),
       record("schema:fresh", "Drop and create the schema again", {run, schema, seed, drop_db}),
       record("migration:create", "Create a migration of the schema difference",
              {flag({"-b", "--blank"}, "Create an empty migration"),
               flag({"-i", "--initial"}, "Create the initial migration"), dump, path,
               option({"-n", "--name"}, "Name of the file", arg("name"))}),
       record("migration:up", "Migrate up to the latest version", steps),
       record("migration:down", "Migrate one step down", steps),
       record("migration:list", "List the executed migrations"),
       record("migration:check", "Tell whether migrations are needed"),
       record("migration:pending", "List the pending migrations"),
       record("migration:fresh", "Clear the database and run every migration again",
              {seed, drop_db}),
       record("debug", "Print the CLI's configuration")});
}

// As Storybook 6's build-storybook --help gives it.
Signature build_storybook() {
  // Everything is given through options, so the record stops after the first list, with no
  // arguments and no subcommands. The static folders are one value: several are typed with commas
  // between them, as in "-s public,assets", and not as repeated words. The folder after
  // --webpack-stats-json can be missing, unlike those of the other folder options. --loglevel
  // accepts free text here, since no set of choices is given for it.
  return record(
      "build-storybook", "Build a static Storybook",
      {flag({"-V", "--version"}, "Print the version"),
       option({"-s", "--static-dir"}, "Folders of static files (comma-separated)",
              arg("dir-names", {folders()})),
       option({"-o", "--output-dir"}, "Write the build here", arg("dir-name", {folders()})),
       option({"-c", "--config-dir"}, "Folder of the Storybook configuration",
              arg("dir-name", {folders()})),
       flag({"--quiet"}, "Print less of the build"),
       option({"--loglevel"}, "Log level", arg("level")),
       flag({"--no-dll"}, "Do not use the dll reference"),
       flag({"--docs-dll"}, "Use the Docs dll reference"),
       flag({"--ui-dll"}, "Use the UI dll reference"),
       flag({"--debug-webpack"}, "Print the final webpack configuration"),
       option({"--webpack-stats-json"}, "Write the webpack stats as JSON",
              optional(arg("directory", {folders()}))),
       option({"--preview-url"}, "Use this preview instead of the default one", arg("url")),
       flag({"--force-build-preview"}, "Build the preview even with --preview-url"),
       flag({"--docs"}, "Build a documentation-only site"),
       flag({"--modern"}, "Use modern browser modules"),
       flag({"--no-manager-cache"}, "Do not cache the manager UI"),
       flag({"--disable-telemetry"}, "Send no telemetry"),
       flag({"--enable-crash-reports"}, "Send crash reports with the telemetry"),
       flag({"-h", "--help"}, "Show help")});
}

// As the Laravel installer 5's "laravel help new" gives it.
Signature laravel() {
  // The general options, given to the root and to each of the four subcommands. -v, -vv and -vvv
  // are spellings of the same entry as --verbose, so they share one description although the
  // number of letters sets how much is printed. The capital -V is the version, which is why the
  // two cases must stay in separate flags.
  const std::vector<Opt> console = {flag({"-h", "--help"}, "Show help"),
                                    flag({"-q", "--quiet"}, "Print nothing"),
                                    flag({"-V", "--version"}, "Print the version"),
                                    flag({"--ansi"}, "Print colours"),
                                    flag({"--no-ansi"}, "Print no colours"),
                                    flag({"-n", "--no-interaction"}, "Ask nothing"),
                                    flag({"-v", "-vv", "-vvv", "--verbose"}, "Print more")};
  // "new" is the only command with options beyond the general ones: joined() is given 15 of its
  // own and the 7 of console, so 22 in all. The doubled opening braces are needed, the outer pair
  // for the list of groups and the inner for the first group. The letters q, n, h, v and V are
  // already taken by console, so a short name added to "new" must avoid them. --github can stand
  // alone or carry flags, while --database needs one of the five drivers.
  return record(
      "laravel", "Create Laravel applications", console, {},
      {record("new", "Create a Laravel application",
              joined({{flag({"--dev"}, "Install the latest development release"),
                       flag({"--git"}, "Start a git repository"),
                       option({"--branch"}, "Name of the first branch", arg("branch")),
                       option({"--github"}, "Create a GitHub repository and push to it",
                              optional(arg("flags"))),
                       option({"--organization"}, "GitHub organisation of the repository",
                              arg("organization")),
                       option({"--database"}, "Database the application uses",
                              one_of("driver", {"mysql", "mariadb", "pgsql", "sqlite", "sqlsrv"})),
                       flag({"--react"}, "Start from the React starter kit"),
                       flag({"--vue"}, "Start from the Vue starter kit"),
                       flag({"--livewire"}, "Start from the Livewire starter kit"),
                       flag({"--livewire-class-components"},
                            "Use class components with the Livewire kit"),
                       flag({"--workos"}, "Sign users in with WorkOS"),
                       flag({"--pest"}, "Test with Pest"), flag({"--phpunit"}, "Test with PHPUnit"),
                       flag({"--npm"}, "Install and build the front end with npm"),
                       flag({"-f", "--force"}, "Replace an existing folder")},
                      console}),
              {arg("name")}),
       record("help", "Show help of a command", console, {optional(arg("command"))}),
       record("list", "List the commands", console),
       record("completion", "Print a completion script", console,
              {optional(one_of("shell", {"bash", "zsh", "fish"}))})});
}

// As meteor help and "meteor help <command>" give it.
Signature meteor() {
  // Listed on the root, in "create" and "update", and in the running group, so the commands that
  // start or test an app offer it as well.
  const Opt release = option({"--release"}, "Use this Meteor release", arg("release"));
  // Used by the running group and by "deploy". "build" has --mobile-settings instead, a separate
  // option that covers the mobile apps only.
  const Opt settings = option({"--settings"}, "Settings file", arg("file", {files()}));
  // Only the running group takes it. The value is required, and the brackets in its name merely
  // show that the host may be left out, as in "-p 4000".
  const Opt port = option({"-p", "--port"}, "Port to listen on", arg("[host:]port"));
  // For "add" and "remove", which take one package after another, as in "meteor add first second".
  // "update" and "test-packages" use optional_variadic() instead, because they also make sense
  // with no package named.
  const Argument packages = variadic(arg("package"));
  // Repeats a fixed choice, so "meteor add-platform android ios" is described in full.
  // "remove-platform" shares it, which keeps the two commands on the same set of names.
  const Argument platforms = variadic(one_of("platform", {"android", "ios"}));
  // Twelve options common to "run", "debug", "test" and "test-packages". The first three are
  // copies of the constants above, so this list has to be built after them. The two inspector
  // options take a port that can be missing: "--inspect" and "--inspect 9229" both fit.
  const std::vector<Opt> running = {
      port,
      settings,
      release,
      flag({"--production"}, "Bundle and minify as in production"),
      option({"--inspect"}, "Turn on the server's inspector", optional(arg("port"))),
      option({"--inspect-brk"}, "Turn on the inspector and stop at the first line",
             optional(arg("port"))),
      option({"--mobile-server"}, "Server the mobile app talks to", arg("url")),
      flag({"--once"}, "Do not restart on changes"),
      flag({"--verbose"}, "Print the build's output"),
      flag({"--raw-logs"}, "Print the logs without timestamps and colours"),
      option({"--exclude-archs"}, "Do not build these web architectures", arg("archs")),
      option({"--extra-packages"}, "Run with these extra packages", arg("packages"))};
  // Three commands pass the running list unchanged, and "test" joins it with 2 more, which makes
  // 14. An option meant for tests alone belongs in that second group, or "run" would offer it too.
  // The starting points of "create", such as --react or --vue, are separate flags with no link
  // between them. "npm" and "node" hand over any number of words, even none, so "meteor npm
  // install" puts "install" in that argument. Settings and release files use files(), while the
  // output of "build" is a folder and is required.
  return record(
      "meteor", "Develop Meteor apps",
      {flag({"--help"}, "Show help"), flag({"--version"}, "Print the version"), release}, {},
      {record(
           "create", "Create a project",
           {flag({"--bare"}, "Start empty"), flag({"--minimal"}, "Start with the fewest packages"),
            flag({"--full"}, "Start with a scaffolded app"), flag({"--react"}, "Start with React"),
            flag({"--vue"}, "Start with Vue"), flag({"--svelte"}, "Start with Svelte"),
            flag({"--blaze"}, "Start with Blaze"), flag({"--solid"}, "Start with Solid"),
            flag({"--typescript"}, "Start with TypeScript"),
            flag({"--apollo"}, "Start with Apollo"),
            flag({"--tailwind"}, "Start with Tailwind CSS"),
            flag({"--chakra-ui"}, "Start with Chakra UI"),
            flag({"--package"}, "Create a package instead of an app"), release},
           {arg("name")}),
       record("run", "Run the app in development", running, {optional(arg("target"))}),
       record("debug", "Run the app with the server's debugger", running),
       record("add", "Add packages to the app", {}, {packages}),
       record("remove", "Remove packages from the app", {}, {packages}),
       record("list", "List the app's packages",
              {flag({"--tree"}, "As a dependency tree"), flag({"--json"}, "As JSON"),
               flag({"--weak"}, "Show weak dependencies too")}),
       record("update", "Update Meteor and the packages",
              {flag({"--all-packages"}, "Update every package"),
               flag({"--patch"}, "Only patch releases"),
               flag({"--packages-only"}, "Do not update Meteor itself"), release},
              {optional_variadic(arg("package"))}),
       record(
           "build", "Build the app for deployment",
           {option({"--directory"}, "Write a folder instead of a tarball", arg("dir", {folders()})),
            flag({"--server-only"}, "Leave out the mobile apps"),
            flag({"--debug"}, "Build in debug mode"),
            option({"--server"}, "Server the mobile apps talk to", arg("url")),
            option({"--architecture"}, "Target architecture", arg("architecture")),
            option({"--mobile-settings"}, "Settings file of the mobile apps",
                   arg("file", {files()}))},
           {arg("output", {folders()})}),
       record("lint", "Lint the app"),
       record("search", "Search for packages", {}, {arg("regex")}),
       record("show", "Show a package or release", {}, {arg("name")}),
       record("test", "Run the app's tests",
              joined({running,
                      {option({"--driver-package"}, "Test driver package", arg("package")),
                       flag({"--full-app"}, "Run the full-app tests")}})),
       record("test-packages", "Run the tests of packages", running,
              {optional_variadic(arg("package"))}),
       record("npm", "Run the npm bundled with Meteor", {}, {optional_variadic(arg("args"))}),
       record("node", "Run the Node.js bundled with Meteor", {}, {optional_variadic(arg("args"))}),
       record("shell", "Open a console to the running server"),
       record("mongo", "Connect to the app's database", {}, {optional(arg("site"))}),
       record("reset", "Reset the project's local state"),
       record("publish", "Publish a package",
              {flag({"--create"}, "Publish it for the first time")}),
       record("publish-for-arch", "Publish a build of a package for this architecture", {},
              {arg("package@version")}),
       record("publish-release", "Publish a release", {}, {arg("file", {files()})}),
       record("login", "Sign in to your Meteor account"),
       record("logout", "Sign out"),
       record("whoami", "Print the account signed in"),
       record("add-platform", "Add mobile platforms", {}, {platforms}),
       record("remove-platform", "Remove mobile platforms", {}, {platforms}),
       record("list-platforms", "List the app's platforms"),
       record("install-sdk", "Install the SDK of a platform", {}, {arg("platform")}),
       record("configure-android", "Open the Android SDK manager"),
       record("deploy", "Deploy the app to Galaxy",
              {settings, flag({"--free"}, "Deploy on the free plan"),
               flag({"--mongo"}, "Include a MongoDB database"),
               flag({"--delete"}, "Delete the deployed app")},
              {arg("site")}),
       record("authorized", "Manage who may deploy a site", {}, {arg("site")}),
       record("admin", "Run administrative commands"),
       record("claim", "Claim a site deployed with an older version", {}, {arg("site")}),
       record("help", "Show help of a command", {}, {optional(arg("command"))})});
}

}  // namespace vorn::completion::signatures
