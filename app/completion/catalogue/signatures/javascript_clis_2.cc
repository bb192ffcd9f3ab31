/*
 * Builds a description of each of a set of npm command-line tools, one function per tool, as a
 * tree of records with a name, a description, options, positional arguments and subcommands. Small
 * helpers in the unnamed namespace make single options, list helpers group what a family of
 * commands has in common, and command helpers wrap such a list in a record. The functions outside
 * that namespace nest these pieces into one Signature and return it by value. The code here keeps
 * no state, so calls may come in any order. An edit to a helper shows up in every tool that calls
 * it.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// More command-line tools the npm registry ships, from their current releases' help and their
// published references: prisma, rush, stepzen, sequelize, nuxt, wrangler, hardhat, remix,
// create-remix, appwrite, truffle, ganache-cli, expo-cli, ionic, remotion, create-video,
// elm-review, mongosh, blitz and projj.
namespace vorn::completion::signatures {
namespace {

Opt all_option() { return flag({"--all"}, "Add to every project"); }
// Takes an untagged value and joins only the Sequelize list. Wrangler, Hardhat and elm-review
// write their own --config entries, since theirs are tagged with files() or folders().
Opt config_option() { return option({"--config"}, "The path to the config file", arg("config")); }
// Serves both the Sequelize list and elm-review. Rush has a separate inline entry because its
// debug switch also answers to -d.
Opt debug_option() { return flag({"--debug"}, "When available show various debug information"); }
// Five StepZen subcommands share this: deploy, import, request, start and upload. Its value slot
// carries no folders() tag, unlike the folder options of the other tools.
Opt dir_option() { return option({"--dir"}, "Dir", arg("value")); }
// The files() tag sets this apart from a free-text value: nuxt dev, build and generate expect the
// path of an environment file here.
Opt dotenv_option() { return option({"--dotenv"}, "Environment file", arg("file", {files()})); }
Opt dry_run_option() { return flag({"--dry-run"}, "Build without deploying"); }
// StepZen's init, request and start use it. Appwrite's client command has its own --endpoint,
// whose slot is called url, so a change here does not reach it.
Opt endpoint_option() { return option({"--endpoint"}, "Endpoint", arg("value")); }
// Has no short form, so Wrangler, which pairs --env with -e, declares its own entry instead of
// calling this one.
Opt env_option() { return option({"--env"}, "The environment to run the command in", arg("env")); }
// Prisma's db execute, Wrangler's d1 execute and mongosh call this. StepZen's two --file options
// are written inline with an untagged value, and the one on request also accepts -f.
Opt file_option() { return option({"--file"}, "SQL file", arg("file", {files()})); }
Opt force_option() {
  return flag({"--force"}, "Will drop the existing config folder and re-create it");
}
// The suffix only keeps the name distinct, as both helpers live in one scope and take no
// parameters. Pick this one where -f is accepted as well: prisma migrate reset, rush link and nuxt
// upgrade.
Opt force_option_2() { return flag({"-f", "--force"}, "Do not ask"); }
// Only db_migrate_options uses it, beside to_option, so that a run can be given both a start and
// an end. The value is a migration's name, not a number as in Truffle's migrate.
Opt from_option() {
  return option({"--from"}, "Migration name to start migrations from", arg("from"));
}
// Claims -h. A command that gives this letter another meaning must use help_option_2 instead, or
// one letter would stand for two options; ganache-cli is such a case, with -h for the host.
Opt help_option() { return flag({"-h", "--help"}, "Show help"); }
// Leaves -h unclaimed. Sequelize, Truffle, Ionic, elm-review and ganache-cli use it, and in
// ganache-cli the bare form is needed to avoid a clash.
Opt help_option_2() { return flag({"--help"}, "Show help"); }
// A switch without a value. The --json of mongosh takes a format after it, so that tool declares
// an option with choices instead of calling this.
Opt json_option() { return flag({"--json"}, "Print JSON"); }
// One of three folder paths, with seeders_path_option and models_path_option, that sit in the list
// every sequelize-cli command gets. The slots are plain text with no folders() tag.
Opt migrations_path_option() {
  return option({"--migrations-path"}, "The path to the migrations folder", arg("migrations-path"));
}
Opt models_path_option() {
  return option({"--models-path"}, "The path to the models folder", arg("models-path"));
}
Opt name_option() { return option({"--name"}, "Migration name", arg("name")); }
// Hardhat lists this once at the top level, while Truffle repeats it on each subcommand that
// accepts it: compile, migrate, deploy, test, console and exec. Changing it alters both tools.
Opt network_option() { return option({"--network"}, "Network to connect to", arg("network")); }
// Belongs to Hardhat's test, run and console, the tasks that would otherwise compile the contracts
// before they start.
Opt no_compile_option() { return flag({"--no-compile"}, "Do not compile first"); }
// All StepZen subcommands except version carry this, two of them through delete_options, and
// expo-cli lists it at its top level.
Opt non_interactive_option() {
  return flag({"--non-interactive"}, "Disable all interactive prompts");
}
Opt options_path_option() {
  return option({"--options-path"}, "The path to a JSON file with additional options",
                arg("options-path"));
}
Opt overwrite_option() { return flag({"--overwrite"}, "Replace existing change files"); }
// Claims -p, so it fits only commands where that letter is free: prisma studio, ganache-cli,
// expo-cli start and, through dev_options, blitz dev and start. Elsewhere use port_option_2.
Opt port_option() { return option({"-p", "--port"}, "Port to listen on", arg("port")); }
// Needed in mongosh, where -p already means the password. Nuxt, Wrangler, Hardhat, Remix, Ionic
// and Remotion use this form too, so adding a short name here would change all of them and break
// mongosh's list.
Opt port_option_2() { return option({"--port"}, "Port to listen on", arg("port")); }
// Shared by Remotion's studio, render and still, so that the same input can be previewed and then
// rendered.
Opt props_option() { return option({"--props"}, "Input props", arg("props")); }
// Has no -q. Rush and ganache-cli accept that letter and therefore spell out their own quiet
// flags.
Opt quiet_option() { return flag({"--quiet"}, "Print less"); }
// Serves Prisma alone and carries the files() tag. StepZen's --schema is a separate inline option
// with an untagged value, so edits here do not touch it.
Opt schema_option() { return option({"--schema"}, "Schema file", arg("file", {files()})); }
Opt seeders_path_option() {
  return option({"--seeders-path"}, "The path to the seeders folder", arg("seeders-path"));
}
// Goes to prisma db push, migrate dev and migrate reset, commands that change the database and
// would otherwise go on to generate the client.
Opt skip_generate_option() { return flag({"--skip-generate"}, "Do not generate the client"); }
Opt template_option() {
  return option({"--template"}, "Pass template option to dialect, PostgreSQL only",
                arg("template"));
}
// Reaches two kinds of Sequelize command: those built on db_migrate_options, and
// db:migrate:undo:all, which adds it alone to the shared list. Rush's --to names a project and has
// its own helper below.
Opt to_option() { return option({"--to"}, "Migration name to run migrations until", arg("to")); }
// Rush's project selector, unrelated to to_option although the long name is the same. It serves
// build, rebuild and install. With --to web the selection is web and what web depends on, whereas
// the inline --from option runs the other way and takes in the projects that depend on web.
Opt to_option_2() {
  return option({"-t", "--to"}, "Build this project and its dependencies", arg("project"));
}
// Offered only by the commands that generate migrations and models, since those write the
// timestamp attributes. With it, createdAt becomes created_at.
Opt underscored_option() {
  return flag({"--underscored"}, "Use snake case for the timestamp's attribute names");
}
// Used by the shared Sequelize list and by Prisma's init and db execute, so the wording has to
// suit both tools.
Opt url_option() { return option({"--url"}, "The database connection string to use", arg("url")); }
// Long form only, which leaves -v for other uses; Appwrite, for one, gives that letter to its
// version flag. Hardhat, Ionic, StepZen's version and rush check use this form as well.
Opt verbose_option() { return flag({"--verbose"}, "Print more"); }
// Gives -v to verbosity, so it must not share a list with version_option_2, which claims the same
// letter. Its users are rush build, rush rebuild and ganache-cli.
Opt verbose_option_2() { return flag({"-v", "--verbose"}, "Print the build output"); }
// Claims no letter, which is what ganache-cli needs: its -v already comes from verbose_option_2.
Opt version_option() { return flag({"--version"}, "Show version number"); }
// Claims lower-case -v. Short names are case-sensitive, so expo-cli, which uses capital -V, has
// its own inline flag.
Opt version_option_2() { return flag({"-v", "--version"}, "Print the version"); }
// Holds everything delete_command passes on. StepZen's logout is built with that same helper, so
// an option added here for delete turns up on logout too.
std::vector<Opt> delete_options() { return {help_option(), non_interactive_option()}; }

// What every sequelize-cli command takes: the environment, config and project paths.
std::vector<Opt> sequelize_cli_options() {
  // These ten entries are the base to which the list builders below add their own. An option
  // placed here reaches every db, init, migration, model and seed command, but not the bare
  // sequelize entry, whose two options are written out separately. Do not repeat one of the ten in
  // a builder, since joined would then be handed the same name twice.
  return {version_option(),      help_option_2(),       env_option(),
          config_option(),       options_path_option(), migrations_path_option(),
          seeders_path_option(), models_path_option(),  url_option(),
          debug_option()};
}

// Hands over thirteen options: the shared ten plus an end, a start and a name. Running migrations,
// adding timestamps and showing the status all use this list, so an option meant for just one of
// them needs a list of its own.
std::vector<Opt> db_migrate_options() {
  // The outer braces hold whole lists, and the inner pair turns single options into one such list
  // for joined to combine. Keep the inner braces even around a lone option, as the next builder
  // does.
  return joined({sequelize_cli_options(), {to_option(), from_option(), name_option()}});
}

// Reverting one migration needs its name but no start or end, so --to and --from are left out. The
// commands seed:generate and seed:create borrow this list, because they too need only --name
// besides the shared ten.
std::vector<Opt> db_migrate_undo_options() {
  return joined({sequelize_cli_options(), {name_option()}});
}

// For commands that act on chosen seeders, db:seed and db:seed:undo. The forms that act on all
// seeders go through db_seed_all_command and do not offer --seed, as there is nothing to pick.
std::vector<Opt> db_seed_options() {
  return joined({sequelize_cli_options(), {option({"--seed"}, "List of seed files", arg("seed"))}});
}

// Creating and dropping a database share these fifteen options: the common ten and five that are
// passed on to the database dialect. Three of the five descriptions limit the option to one kind
// of database, so keep that wording when editing.
std::vector<Opt> db_create_options() {
  // The four inline options occur nowhere else in this file, so an edit to them stays within
  // db:create and db:drop. The last one comes from a helper that create-remix calls as well.
  return joined(
      {sequelize_cli_options(),
       {option({"--charset"}, "Pass charset option to dialect, MYSQL only", arg("charset")),
        option({"--collate"}, "Pass collate option to dialect", arg("collate")),
        option({"--encoding"}, "Pass encoding option to dialect, PostgreSQL only", arg("encoding")),
        option({"--ctype"}, "Pass ctype option to dialect, PostgreSQL only", arg("ctype")),
        template_option()}});
}

// Five commands share it: plain init and its config, migrations, models and seeders forms. All of
// them get the same force flag on top of the common ten.
std::vector<Opt> init_options() { return joined({sequelize_cli_options(), {force_option()}}); }

// Backs both migration:generate and migration:create, which are two names for one action. The name
// given with --name becomes part of the file that is written.
std::vector<Opt> migration_generate_options() {
  return joined({sequelize_cli_options(), {name_option(), underscored_option()}});
}

// Covers fourteen options for model:generate and model:create. The [required] mark in the
// --attributes text is plain description; nothing in the code here makes the option compulsory.
std::vector<Opt> model_generate_options() {
  // The --attributes value is a list of name and type pairs, such as firstName:string,age:integer.
  // --force is written inline because it takes a value here, whereas force_option is a bare flag
  // with a different text.
  return joined(
      {sequelize_cli_options(),
       {name_option(),
        option({"--attributes"}, "A list of attributes [required]", arg("attributes")),
        option({"--force"}, "Forcefully re-creates model with the same name", arg("force")),
        underscored_option()}});
}

// Two options form the whole top-level list of four tools: Remix, Remotion, Blitz and projj. An
// option that belongs to Remix alone should go into remix itself, or the other three would show it
// too.
std::vector<Opt> remix_options() { return {help_option(), version_option_2()}; }

// Only Blitz uses this, for dev and start. Capital -H for the host keeps clear of lower-case -h,
// which Blitz's top level gives to help.
std::vector<Opt> dev_options() {
  return {port_option(), option({"-H", "--hostname"}, "Host to listen on", arg("host"))};
}

// A plain alias that adds nothing. Its one caller is db:migrate:undo:all, which joins --to onto
// it, so any change to the common ten also reaches that command.
std::vector<Opt> db_create_shared_options() { return sequelize_cli_options(); }
// Fixes the options and leaves the name and description to the caller, as the other command
// helpers below do. Both texts arrive as string_view, which does not own its characters. Every
// caller here passes a literal, which lives as long as the program; keep to that, because a
// temporary string would leave a dangling view if record held on to it.
Signature delete_command(std::string_view name, std::string_view description) {
  return record(name, description, delete_options());
}

// Makes a leaf: with only three arguments passed, the record gets neither positional arguments nor
// subcommands. The same holds for all the command helpers here.
Signature db_migrate_command(std::string_view name, std::string_view description) {
  return record(name, description, db_migrate_options());
}

// Also builds the two seed-generating commands, so it is tied to the shape of the options and not
// to undoing. Check seed:generate and seed:create before changing it.
Signature db_migrate_undo_command(std::string_view name, std::string_view description) {
  return record(name, description, db_migrate_undo_options());
}

// Takes the list with --seed, which suits the commands that name their seeders. Moving db:seed:all
// here would offer a choice that contradicts its meaning.
Signature db_seed_command(std::string_view name, std::string_view description) {
  return record(name, description, db_seed_options());
}

// Passes the common ten unchanged. That makes it the helper to use for a sequelize-cli command
// with no options of its own.
Signature db_seed_all_command(std::string_view name, std::string_view description) {
  return record(name, description, sequelize_cli_options());
}

// Used for db:drop as well as db:create, so both list the character set, collation and other
// dialect options.
Signature db_create_command(std::string_view name, std::string_view description) {
  return record(name, description, db_create_options());
}

// One call per init form keeps their options identical; only the name and description differ
// between the five records.
Signature init_command(std::string_view name, std::string_view description) {
  return record(name, description, init_options());
}

// Lets migration:generate and migration:create differ in name only. An option added for one
// appears on the other.
Signature migration_generate_command(std::string_view name, std::string_view description) {
  return record(name, description, migration_generate_options());
}

// Plays the same part for model:generate and model:create, which must stay alike because they are
// two names for one command.
Signature model_generate_command(std::string_view name, std::string_view description) {
  return record(name, description, model_generate_options());
}

// Keeps blitz dev and blitz start on the same port and host options, whether the app runs in
// development or from a build.
Signature dev_command(std::string_view name, std::string_view description) {
  return record(name, description, dev_options());
}

}  // namespace

// Gives the tool's options on the subcommands and not at the top, so each record has to repeat
// help and the non-interactive flag. A new subcommand that accepts them must list them itself,
// since nothing here passes them down from the parent.
Signature step_zen() {
  // The two empty lists are the top-level options and positional arguments; they must stay,
  // because the subcommands are the fifth argument. Some names change kind between commands: on
  // login, --account and --adminkey take a value, because the user supplies it, while on whoami
  // they are bare flags that choose what to show. Sharing one helper between the two commands
  // would therefore be wrong.
  return record(
      "StepZen", "Build and deploy StepZen GraphQL APIs", {}, {},
      {delete_command("delete", "Delete an endpoint from your StepZen account"),
       record("deploy", "Deploy to StepZen",
              {help_option(), flag({"--config"}, "Config"),
               option({"--configurationsets"}, "Configurationsets", arg("value")), dir_option(),
               non_interactive_option(), option({"--schema"}, "Schema", arg("value")),
               flag({"--silent"}, "Silent")}),
       record("import", "Import a schema for an external data source or an API endpoint into your",
              {help_option(), dir_option(), non_interactive_option()}),
       record("init", "Initialize a StepZen workspace in the current directory",
              {help_option(), endpoint_option(), non_interactive_option(),
               flag({"--yes"}, "Accept default answers to interactive prompts")}),
       record(
           "list", "List endpoints, schemas and configuration sets in your StepZen account",
           {help_option(),
            option({"--folder"}, "Filter the list to only show endpoints within a specific folder",
                   arg("value")),
            option({"--name"}, "Filter the list to only show endpoints with a specific name",
                   arg("value")),
            non_interactive_option()}),
       record("login", "Log in to StepZen",
              {option({"-a", "--account"}, "Account", arg("value")), help_option(),
               option({"-k", "--adminkey"}, "Adminkey", arg("value")),
               option({"--introspection"}, "Introspection", arg("value")), non_interactive_option(),
               flag({"--public"}, "Public")}),
       delete_command("logout", "Log out of StepZen"),
       record("request", "Send a GraphQL request to a StepZen endpoint and print the response",
              {option({"-H", "--header"}, "Header", arg("value")),
               option({"-f", "--file"}, "File", arg("value")), help_option(), dir_option(),
               endpoint_option(), non_interactive_option(),
               option({"--operation-name"}, "Operation name", arg("value")),
               option({"--var"}, "Var", arg("value")),
               option({"--var-file"}, "Var file", arg("value"))}),
       record("service", "Manage the local StepZen service instance",
              {help_option(),
               option({"--dsn"}, "DSN of a StepZen metadata database, e.g", arg("value")),
               non_interactive_option(),
               option({"--port"},
                      "Override the TCP port on which the local StepZen service instance will",
                      arg("value")),
               flag({"--prompt"}, "Opens an interactive prompt to ask for database details"),
               flag({"--reset-auto"}, "Create fresh empty metadata database")}),
       record(
           "start", "Deploy your schema to StepZen, and then redeploy on every change",
           {help_option(), option({"--dashboard"}, "Dashboard", arg("option")), dir_option(),
            endpoint_option(), non_interactive_option(), option({"--port"}, "Port", arg("value"))}),
       record("upload", "Upload a schema or a configuration set to StepZen",
              {help_option(), dir_option(), option({"--file"}, "A file to upload", arg("value")),
               non_interactive_option(), flag({"--silent"}, "Silent")}),
       record("version", "Print the version", {verbose_option()}),
       record("whoami", "View your StepZen credentials",
              {help_option(), flag({"--account"}, "Account"), flag({"--adminkey"}, "Adminkey"),
               flag({"--apikey"}, "Apikey"), flag({"--domain"}, "Domain"), non_interactive_option(),
               flag({"--showkeys"}, "Showkeys")})});
}

// Keeps the tree flat. A name such as db:migrate:undo:all is one word on the command line, so it
// is one record and not four nested levels. Splitting it at the colons would describe a command
// typed with spaces, which the tool does not take.
Signature sequelize() {
  // The top level repeats version and help because sequelize can be run with them and no
  // subcommand. Records come in families that share a helper, so the choice of helper decides the
  // options: db:seed gets --seed, db:seed:all does not. The one record built in place is
  // db:migrate:undo:all, whose mix of the common ten and --to, eleven in total, matches no list
  // builder above.
  return record("sequelize", "Run Sequelize migrations and seeders",
                {version_option(), help_option_2()}, {},
                {db_migrate_command("db:migrate", "Run pending migrations"),
                 db_migrate_command("db:migrate:schema:timestamps:add",
                                    "Update migration table to have timestamps"),
                 db_migrate_command("db:migrate:status", "List the status of all migrations"),
                 db_migrate_undo_command("db:migrate:undo", "Reverts a migration"),
                 record("db:migrate:undo:all", "Revert all migrations ran",
                        joined({db_create_shared_options(), {to_option()}})),
                 db_seed_command("db:seed", "Run specified seeder"),
                 db_seed_command("db:seed:undo", "Deletes data from the database"),
                 db_seed_all_command("db:seed:all", "Run every seeder"),
                 db_seed_all_command("db:seed:undo:all", "Deletes data from the database"),
                 db_create_command("db:create", "Create database specified by configuration"),
                 db_create_command("db:drop", "Drop database specified by configuration"),
                 init_command("init", "Initializes project"),
                 init_command("init:config", "Initializes configuration"),
                 init_command("init:migrations", "Initializes migrations"),
                 init_command("init:models", "Initializes models"),
                 init_command("init:seeders", "Initializes seeders"),
                 migration_generate_command("migration:generate", "Generates a new migration file"),
                 migration_generate_command("migration:create", "Generates a new migration file"),
                 model_generate_command("model:generate", "Generates a model and its migration"),
                 model_generate_command("model:create", "Generates a model and its migration"),
                 db_migrate_undo_command("seed:generate", "Generates a new seed file"),
                 db_migrate_undo_command("seed:create", "Generates a new seed file")});
}

// Nests two groups, db and migrate, below the top level. Each group has empty option and argument
// lists and holds its commands in the fifth position. Since names are looked at within their
// parent, dev can stand both at the top, for a local server, and under migrate, for creating
// migrations.
Signature prisma() {
  // In migrate diff, each side of the comparison has three possible sources: empty, a schema file
  // or a migrations folder. The empty ones are flags because there is no path to give; the others
  // take a file or a folder. For example, --from-empty --to-schema-datamodel schema.prisma
  // --script asks for the SQL that builds the whole schema. When adding a source, add both the
  // from and the to form.
  return record(
      "prisma", "Manage databases and clients with Prisma",
      {flag({"--preview-feature"}, "Run preview commands"), help_option(), version_option_2()}, {},
      {record("init", "Set up Prisma in the project",
              {option({"--datasource-provider"}, "Database kind",
                      one_of("provider", {"postgresql", "mysql", "sqlite", "sqlserver", "mongodb",
                                          "cockroachdb"})),
               url_option(),
               option({"--output"}, "Folder of the generated client", arg("folder", {folders()}))}),
       record("generate", "Generate the Prisma Client and other artefacts",
              {schema_option(), flag({"--watch"}, "Regenerate on changes"),
               option({"--generator"}, "Run only this generator", arg("name")),
               flag({"--no-engine"}, "Generate without the query engine")}),
       record(
           "db", "Manage the database schema", {}, {},
           {record(
                "pull", "Read the database schema into the Prisma schema",
                {schema_option(), force_option(), flag({"--print"}, "Print instead of writing")}),
            record("push", "Push the Prisma schema to the database",
                   {schema_option(), flag({"--accept-data-loss"}, "Allow changes that lose data"),
                    flag({"--force-reset"}, "Reset the database first"), skip_generate_option()}),
            record("seed", "Run the seed script"),
            record("execute", "Run SQL against the database",
                   {file_option(), flag({"--stdin"}, "Read SQL from standard input"), url_option(),
                    schema_option()})}),
       record(
           "migrate", "Migrate the database", {}, {},
           {record("dev", "Create and apply migrations in development",
                   {option({"-n", "--name"}, "Name of the migration", arg("name")),
                    flag({"--create-only"}, "Create without applying"),
                    flag({"--skip-seed"}, "Do not seed"), skip_generate_option(), schema_option()}),
            record("reset", "Reset the database and apply every migration",
                   {force_option_2(), flag({"--skip-seed"}, "Do not seed"), skip_generate_option(),
                    schema_option()}),
            record("deploy", "Apply pending migrations", {schema_option()}),
            record("status", "Show the state of the migrations", {schema_option()}),
            record("resolve", "Mark a failed migration applied or rolled back",
                   {option({"--applied"}, "Mark as applied", arg("migration")),
                    option({"--rolled-back"}, "Mark as rolled back", arg("migration")),
                    schema_option()}),
            record(
                "diff", "Compare two schema sources",
                {flag({"--from-empty"}, "From an empty schema"),
                 flag({"--to-empty"}, "To an empty schema"),
                 option({"--from-schema-datamodel"}, "From a schema file", arg("file", {files()})),
                 option({"--to-schema-datamodel"}, "To a schema file", arg("file", {files()})),
                 option({"--from-migrations"}, "From a migrations folder",
                        arg("folder", {folders()})),
                 option({"--to-migrations"}, "To a migrations folder", arg("folder", {folders()})),
                 flag({"--script"}, "Print SQL")})}),
       record("studio", "Browse the data in Prisma Studio",
              {port_option(), option({"-b", "--browser"}, "Browser to open", arg("browser")),
               schema_option()}),
       record("validate", "Check the Prisma schema", {schema_option()}),
       record("format", "Format the Prisma schema",
              {schema_option(), flag({"--check"}, "Only check the formatting")}),
       record("version", "Print version details", {json_option()}),
       record("debug", "Print debugging details"),
       record("dev", "Start a local Prisma Postgres server"),
       record("platform", "Work with the Prisma Data Platform")});
}

// Describes a tool whose subcommands take everything through options, so none of the records below
// has a positional argument. The top level claims -h, -d and -q, and the inline debug and quiet
// flags exist because the shared helpers lack those letters.
Signature rush() {
  // Short letters change meaning from one subcommand to the next, so check the long name before
  // reusing an entry. For instance, -p is the package in add, parallelism in build, the project in
  // deploy, purge in install and the path flag in list; -v is verify in change, verbose in build
  // and version in list. build and rebuild carry separate copies of --from and --parallelism,
  // which need the same edits. rebuild has no --only, and the bump choices of change include none,
  // which those of version do not.
  return record(
      "rush", "Manage a large JavaScript monorepo with Rush",
      {help_option(), flag({"-d", "--debug"}, "Print debugging information"),
       flag({"-q", "--quiet"}, "Print less")},
      {},
      {record("add", "Add dependencies to a project and update",
              {option({"-p", "--package"}, "Package to add", arg("package")),
               flag({"--exact"}, "Save the exact version"), flag({"--caret"}, "Save a caret range"),
               flag({"--dev"}, "Add as a development dependency"),
               flag({"-m", "--make-consistent"}, "Use the same version everywhere"),
               flag({"-s", "--skip-update"}, "Do not run rush update"), all_option()}),
       record(
           "build", "Build the projects that changed",
           {to_option_2(),
            option({"-f", "--from"}, "Build this project and what depends on it", arg("project")),
            option({"-o", "--only"}, "Build only this project", arg("project")),
            option({"-p", "--parallelism"}, "Jobs at once", arg("count")), verbose_option_2()}),
       record(
           "rebuild", "Build every project",
           {to_option_2(),
            option({"-f", "--from"}, "Build this project and what depends on it", arg("project")),
            option({"-p", "--parallelism"}, "Jobs at once", arg("count")), verbose_option_2()}),
       record("change", "Record changes for the next publish",
              {flag({"-v", "--verify"}, "Check that changes were recorded"),
               flag({"--no-fetch"}, "Do not fetch the remote branch"),
               option({"-b", "--target-branch"}, "Branch to compare with", arg("branch")),
               overwrite_option(), flag({"--bulk"}, "Record one change for every project"),
               option({"--message"}, "Change message", arg("message")),
               option({"--bump-type"}, "Version bump",
                      one_of("type", {"major", "minor", "patch", "none"}))}),
       record("check", "Check that every project uses the same dependency versions",
              {json_option(), verbose_option()}),
       record(
           "deploy", "Copy projects and their dependencies to a folder",
           {option({"-p", "--project"}, "Project to deploy", arg("project")),
            option({"-s", "--scenario"}, "Deployment scenario", arg("name")), overwrite_option(),
            option({"-t", "--target-folder"}, "Folder to deploy to", arg("folder", {folders()}))}),
       record("init", "Set up a repository for Rush",
              {flag({"--overwrite-existing"}, "Replace existing files")}),
       record("init-autoinstaller", "Create an autoinstaller", {name_option()}),
       record("init-deploy", "Create a deployment scenario file",
              {option({"-p", "--project"}, "Project to deploy", arg("project")),
               option({"-s", "--scenario"}, "Scenario name", arg("name"))}),
       record("init-subspace", "Create a subspace",
              {option({"-n", "--name"}, "Name of the subspace", arg("name"))}),
       record("install", "Install the dependencies from the lock file",
              {flag({"-p", "--purge"}, "Remove caches first"),
               flag({"--bypass-policy"}, "Skip the git policy check"),
               flag({"--no-link"}, "Do not link the projects"),
               option({"--network-concurrency"}, "Network requests at once", arg("count")),
               flag({"--debug-package-manager"}, "Print the package manager's debugging output"),
               to_option_2()}),
       record("update", "Install the dependencies and update the lock file",
              {flag({"-p", "--purge"}, "Remove caches first"),
               flag({"--full"}, "Rebuild the lock file from scratch"),
               flag({"--recheck"}, "Check every dependency again"),
               flag({"--bypass-policy"}, "Skip the git policy check"),
               flag({"--no-link"}, "Do not link the projects")}),
       record("link", "Link the projects' node_modules", {force_option_2()}),
       record("unlink", "Remove the project links"),
       record("list", "List the projects",
              {version_option_2(), flag({"-p", "--path"}, "Show the paths"),
               flag({"--full-path"}, "Show the full paths"), json_option()}),
       record("publish", "Publish the recorded changes",
              {flag({"-a", "--apply"}, "Apply the version changes"),
               flag({"-p", "--publish"}, "Publish the packages"),
               option({"-b", "--target-branch"}, "Branch to commit to", arg("branch")),
               option({"--registry"}, "Registry to publish to", arg("url")),
               flag({"--include-all"}, "Publish every project"),
               option({"--tag"}, "Publish under this tag", arg("tag"))}),
       record("purge", "Delete caches and temporary files",
              {flag({"--unsafe"}, "Also delete the shared caches")}),
       record("remove", "Remove dependencies from a project and update",
              {option({"-p", "--package"}, "Package to remove", arg("package")),
               flag({"-s", "--skip-update"}, "Do not run rush update"), all_option()}),
       record("scan", "Find dependencies a project does not declare",
              {json_option(), all_option()}),
       record("setup", "Set up the repository for a developer"),
       record("version", "Bump the versions of version policies",
              {flag({"--bump"}, "Bump the versions"),
               flag({"--ensure-version-policy"}, "Check the version policies"),
               option({"--version-policy"}, "Only this policy", arg("policy")),
               option({"--override-bump"}, "Bump type",
                      one_of("type", {"major", "minor", "patch", "premajor", "preminor", "prepatch",
                                      "prerelease"}))}),
       record("alert", "Manage Rush alerts"),
       record("bridge-package", "Use a local package in place of an installed one"),
       record("link-package", "Link a local package into a project"),
       record("tab-complete", "Print completions for the typed words")});
}

// Places the working folder option at the top level, while most of the main commands also take an
// optional project folder of their own. That slot is called folder in init, where the project is
// created, and root in dev, build, generate and preview, where it already exists.
Signature nuxt() {
  // The spellings --packageManager and --gitInit are camel case and must stay so, since long
  // option names are matched by case. Order counts in positional lists: add takes the template
  // first and the name second, as in nuxt add component Header. Under module, add is variadic and
  // accepts several module names in one call, while search takes a single term. The devtools
  // action is a positional choice of enable or disable, not a pair of flags.
  return record(
      "nuxt", "Create and run Nuxt apps",
      {option({"--cwd"}, "Working folder", arg("folder", {folders()})), help_option(),
       version_option_2()},
      {},
      {record("init", "Create a Nuxt project",
              {option({"-t", "--template"}, "Template to start from", arg("template")),
               force_option(), flag({"--offline"}, "Use the cached template"),
               option({"--packageManager"}, "Package manager",
                      one_of("manager", {"npm", "pnpm", "yarn", "bun"})),
               flag({"--gitInit"}, "Make a git repository")},
              {optional(arg("folder", {folders()}))}),
       record("dev", "Run the development server",
              {port_option_2(), option({"--host"}, "Host to listen on", arg("host")),
               flag({"--open"}, "Open the browser"), flag({"--https"}, "Serve over HTTPS"),
               dotenv_option()},
              {optional(arg("root", {folders()}))}),
       record("build", "Build the app for production",
              {flag({"--prerender"}, "Prerender the routes"), dotenv_option()},
              {optional(arg("root", {folders()}))}),
       record("generate", "Build and prerender every route", {dotenv_option()},
              {optional(arg("root", {folders()}))}),
       record("preview", "Serve the production build", {port_option_2()},
              {optional(arg("root", {folders()}))}),
       record("prepare", "Generate the types"), record("typecheck", "Check the types with vue-tsc"),
       record("analyze", "Analyse the production bundle"),
       record("info", "Show project information"),
       record("add", "Add a page, component or other file", {force_option()},
              {arg("template"), arg("name")}),
       record("module", "Manage Nuxt modules", {}, {},
              {record("add", "Add modules", {}, {variadic(arg("module"))}),
               record("search", "Search modules", {}, {arg("term")})}),
       record("devtools", "Turn the DevTools on or off", {},
              {one_of("action", {"enable", "disable"})}),
       record("cleanup", "Remove generated files and caches"),
       record("upgrade", "Upgrade Nuxt", {force_option_2()}), record("test", "Run the tests")});
}

// Groups commands by product: secret, kv, r2, d1 and pages each hold a second level. The same word
// can therefore recur with another target, as delete does for a Worker at the top, for a key under
// secret and for a database under d1.
Signature wrangler() {
  // Environment and configuration are inline because they have the short forms -e and -c, which
  // the shared helpers lack. In d1 execute, the SQL comes either from --command or from a file,
  // and the required database name is positional: wrangler d1 execute shop --command "SELECT 1"
  // gives shop as the database. Both dev commands take an optional path, but the top-level one is
  // tagged as a file, the script, and the pages one as a folder. Records such as kv key have no
  // children, so the description stops at that word.
  return record(
      "wrangler", "Build and deploy Cloudflare Workers",
      {option({"-c", "--config"}, "Wrangler configuration file", arg("file", {files()})),
       option({"--cwd"}, "Run as if started in this folder", arg("folder", {folders()})),
       option({"-e", "--env"}, "Environment to use", arg("environment")), help_option(),
       version_option_2()},
      {},
      {record("init", "Create a Worker project", {}, {optional(arg("name"))}),
       record("dev", "Run a local development server",
              {port_option_2(), option({"--ip"}, "Address to listen on", arg("address")),
               flag({"--remote"}, "Run on Cloudflare's network"), flag({"--local"}, "Run locally"),
               option({"--var"}, "Set a variable", arg("key")),
               flag({"--live-reload"}, "Reload on changes")},
              {optional(arg("script", {files()}))}),
       record("deploy", "Deploy a Worker",
              {name_option(), dry_run_option(), flag({"--minify"}, "Make the script smaller"),
               option({"--var"}, "Set a variable", arg("key")),
               option({"--outdir"}, "Folder of the built script", arg("folder", {folders()}))},
              {optional(arg("script", {files()}))}),
       record("delete", "Delete a Worker", {}, {optional(arg("script"))}),
       record("tail", "Follow a Worker's logs",
              {option({"--format"}, "Output format", one_of("format", {"json", "pretty"})),
               option({"--status"}, "Only this outcome",
                      one_of("status", {"ok", "error", "canceled"})),
               option({"--method"}, "Only this method", arg("method"))},
              {optional(arg("worker"))}),
       record("secret", "Manage a Worker's secrets", {}, {},
              {record("put", "Set a secret", {}, {arg("key")}),
               record("delete", "Delete a secret", {}, {arg("key")}),
               record("list", "List the secrets")}),
       record("kv", "Manage Workers KV", {}, {},
              {record("namespace", "Manage KV namespaces"), record("key", "Manage KV keys"),
               record("bulk", "Manage many KV keys at once")}),
       record("r2", "Manage R2 buckets and objects", {}, {},
              {record("bucket", "Manage buckets"), record("object", "Manage objects")}),
       record("d1", "Manage D1 databases", {}, {},
              {record("list", "List the databases"),
               record("create", "Create a database", {}, {arg("name")}),
               record("delete", "Delete a database", {}, {arg("name")}),
               record("execute", "Run SQL against a database",
                      {option({"--command"}, "SQL to run", arg("sql")), file_option(),
                       flag({"--local"}, "Use the local database"),
                       flag({"--remote"}, "Use the remote database")},
                      {arg("database")}),
               record("migrations", "Manage migrations")}),
       record("queues", "Manage queues"),
       record("pages", "Manage Cloudflare Pages projects", {}, {},
              {record("dev", "Run a Pages project locally", {},
                      {optional(arg("folder", {folders()}))}),
               record("deploy", "Deploy a Pages project",
                      {option({"--project-name"}, "Project to deploy to", arg("name")),
                       option({"--branch"}, "Branch of the deployment", arg("branch"))},
                      {optional(arg("folder", {folders()}))}),
               record("project", "Manage Pages projects"),
               record("deployment", "Manage deployments")}),
       record("versions", "Manage Worker versions"),
       record("deployments", "List a Worker's deployments"),
       record("rollback", "Return to an earlier deployment", {}, {optional(arg("version"))}),
       record("types", "Generate types for the bindings"), record("login", "Log in to Cloudflare"),
       record("logout", "Log out"), record("whoami", "Print the logged-in user"),
       record("docs", "Open the documentation", {}, {optional(arg("search"))})});
}

// Puts the network, configuration and stack-trace options at the top level, because in Hardhat
// they apply to whichever task is run. Task records list only what is particular to them, so
// --network need not be repeated on run or console.
Signature hardhat() {
  // In verify, the address comes first and the contract's constructor arguments follow. These are
  // optional and variadic, so they must stay last: an argument placed after them could never be
  // told from one more constructor value. run requires its script, while test takes an optional
  // file and otherwise covers all the tests.
  return record("hardhat", "Develop, test and deploy Ethereum contracts with Hardhat",
                {option({"--config"}, "Hardhat configuration file", arg("file", {files()})),
                 network_option(), flag({"--show-stack-traces"}, "Show stack traces"),
                 verbose_option(), version_option(), help_option()},
                {},
                {record("compile", "Compile the contracts", {force_option(), quiet_option()}),
                 record("test", "Run the tests",
                        {no_compile_option(), flag({"--parallel"}, "Run tests in parallel"),
                         flag({"--bail"}, "Stop at the first failure"),
                         option({"--grep"}, "Only matching tests", arg("pattern"))},
                        {optional(arg("file"))}),
                 record("node", "Start a local Ethereum node",
                        {option({"--hostname"}, "Host to listen on", arg("host")), port_option_2(),
                         option({"--fork"}, "Fork this network", arg("url"))}),
                 record("run", "Run a script with the Hardhat environment", {no_compile_option()},
                        {arg("script", {files()})}),
                 record("console", "Open an interactive console", {no_compile_option()}),
                 record("clean", "Remove the cache and the artefacts",
                        {flag({"--global"}, "Empty the global cache")}),
                 record("check", "Check the contracts"),
                 record("flatten", "Join a contract and its imports into one file", {},
                        {optional(arg("file"))}),
                 record("verify", "Verify a contract on Etherscan", {},
                        {arg("address"), optional_variadic(arg("args"))}),
                 record("init", "Create a Hardhat project")});
}

// Takes its whole top-level list from remix_options, which three other tools use as well. The
// fourth argument is empty because a project folder belongs to the subcommands and not to remix
// itself.
Signature remix() {
  // build, dev, routes and watch each repeat the same optional project slot tagged with folders(),
  // so a change to it must be made four times. reveal differs: its optional argument names an
  // entry file and carries no tag. In dev, the port uses the long form only, and --command takes
  // the whole command line that starts the app server.
  return record(
      "remix", "Build and run Remix apps", remix_options(), {},
      {record("build", "Build the app for production", {flag({"--sourcemap"}, "Write source maps")},
              {optional(arg("project", {folders()}))}),
       record("dev", "Run the development server",
              {port_option_2(),
               option({"--command"}, "Command that starts the app server", arg("command")),
               flag({"--manual"}, "Do not restart the app server on changes")},
              {optional(arg("project", {folders()}))}),
       record("routes", "Print the routes", {json_option()},
              {optional(arg("project", {folders()}))}),
       record("watch", "Rebuild on changes", {}, {optional(arg("project", {folders()}))}),
       record("reveal", "Write out a default entry file", {}, {optional(arg("entry"))})});
}

// Describes a command without subcommands, so the record ends after its fourth argument, the
// optional folder for the new app.
Signature create_remix() {
  // An on switch and its opposite are two separate flags here, as with --install and --no-install
  // or --git-init and --no-git-init. Nothing derives the negative from the positive, so both have
  // to be listed. The package manager is a closed choice of four, and a new one must be added to
  // that list by hand.
  return record("create-remix", "Create a new Remix app",
                {template_option(), flag({"--install"}, "Install the dependencies"),
                 flag({"--no-install"}, "Skip installing"),
                 flag({"--init-script"}, "Run the template's set-up script"),
                 flag({"--git-init"}, "Make a git repository"),
                 flag({"--no-git-init"}, "Do not make a repository"),
                 flag({"-y", "--yes"}, "Accept the defaults"),
                 option({"--package-manager"}, "Package manager",
                        one_of("manager", {"npm", "yarn", "pnpm", "bun"})),
                 overwrite_option(), flag({"--show-install-output"}, "Show the installer's output"),
                 help_option(), version_option_2()},
                {optional(arg("folder", {folders()}))});
}

// Gives most resource groups as bare names with a description, so for databases, functions or
// users the tree ends at the group's name. Their global flags, such as --json and --verbose, sit
// on the appwrite record.
Signature appwrite() {
  // client is the one subcommand with options of its own, for the address, project and key that
  // the tool should work with. Its --endpoint is written inline, as the slot is called url and the
  // text is particular to Appwrite; the endpoint helper above serves StepZen.
  return record(
      "appwrite", "Manage Appwrite projects and resources",
      {verbose_option(), json_option(), flag({"--report"}, "Write a report of errors"),
       version_option_2(), help_option()},
      {},
      {record("init", "Create an Appwrite project or resource"),
       record("login", "Log in to an Appwrite account"), record("logout", "Log out"),
       record("whoami", "Print the logged-in account"), record("register", "Create an account"),
       record("pull", "Pull resources from the project"),
       record("push", "Push resources to the project"), record("run", "Run a function locally"),
       record("client", "Set the client's endpoint and project",
              {option({"--endpoint"}, "Appwrite address", arg("url")),
               option({"--project-id"}, "Project", arg("id")),
               option({"--key"}, "API key", arg("key")),
               flag({"--self-signed"}, "Accept self-signed certificates")}),
       record("account", "Manage the account"), record("databases", "Manage databases"),
       record("functions", "Manage functions"), record("storage", "Manage storage buckets"),
       record("teams", "Manage teams"), record("users", "Manage users"),
       record("projects", "Manage projects"), record("messaging", "Manage messaging"),
       record("health", "Check the server's health")});
}

// Keeps the top level to help and version and lists --network on every subcommand that needs a
// chain. A new subcommand that talks to a network must therefore add network_option itself.
Signature truffle() {
  // migrate and deploy have separate lists, so an option added to one does not appear on the
  // other. In migrate, --f really has two hyphens before a single letter, and it marks the first
  // migration as --to marks the last: --f 2 --to 4 runs those numbered 2 to 4. These take numbers,
  // which is why to_option, with its migration name, is not used. create needs a kind from a fixed
  // set and then a name, in that order.
  return record(
      "truffle", "Develop, test and deploy Ethereum contracts", {help_option_2(), version_option()},
      {},
      {record("init", "Create a Truffle project", {force_option()}),
       record("compile", "Compile the contracts", {all_option(), network_option(), quiet_option()}),
       record("migrate", "Deploy the contracts",
              {flag({"--reset"}, "Run every migration again"), network_option(),
               option({"--f"}, "First migration to run", arg("number")),
               option({"--to"}, "Last migration to run", arg("number")),
               flag({"--compile-all"}, "Compile every contract"), dry_run_option()}),
       record("deploy", "Deploy the contracts",
              {flag({"--reset"}, "Run every migration again"), network_option()}),
       record("test", "Run the tests",
              {network_option(), flag({"--compile-all"}, "Compile every contract"),
               flag({"--show-events"}, "Log the contract events")},
              {optional(arg("file"))}),
       record("console", "Open an interactive console", {network_option()}),
       record("develop", "Start a development chain with a console"),
       record("debug", "Debug a transaction", {}, {optional(arg("transaction"))}),
       record("exec", "Run a script with Truffle's environment", {network_option()},
              {arg("script", {files()})}),
       record("create", "Create a contract, migration or test", {},
              {one_of("kind", {"contract", "migration", "test", "all"}), arg("name")}),
       record("networks", "Show the deployed addresses"),
       record("unbox", "Download a Truffle box", {}, {optional(arg("box"))}),
       record("version", "Print the versions"), record("config", "Change Truffle's settings"),
       record("dashboard", "Start the Truffle dashboard"), record("db", "Run Truffle's database")});
}

// Consists of options alone, with no positional arguments or subcommands, so record gets only
// three arguments. Fourteen of the options have a short letter, and all fourteen letters differ;
// check a new one against them before adding it.
Signature ganache_cli() {
  // Two letters decide which helpers fit. -h is the host, so help must be the long-only
  // help_option_2, and -v is verbose, so version must be the bare version_option. The other
  // variants would put one letter on two options. Names such as --blockTime and --gasLimit are
  // camel case and must keep it. --deterministic, --mnemonic and --seed all bear on which accounts
  // are made, while --accounts sets how many.
  return record("ganache-cli", "Run a personal Ethereum blockchain",
                {port_option(), option({"-h", "--host"}, "Host to listen on", arg("host")),
                 option({"-a", "--accounts"}, "Accounts to create", arg("count")),
                 option({"-e", "--defaultBalanceEther"}, "Balance of each account", arg("ether")),
                 option({"-b", "--blockTime"}, "Seconds between blocks", arg("seconds")),
                 flag({"-d", "--deterministic"}, "Make the same accounts each time"),
                 option({"-m", "--mnemonic"}, "Mnemonic for the accounts", arg("mnemonic")),
                 option({"-s", "--seed"}, "Seed for the accounts", arg("seed")),
                 option({"-i", "--networkId"}, "Network id", arg("id")),
                 option({"-f", "--fork"}, "Fork this network", arg("url")),
                 option({"-l", "--gasLimit"}, "Block gas limit", arg("limit")),
                 option({"-g", "--gasPrice"}, "Gas price", arg("price")),
                 option({"--db"}, "Folder of the chain data", arg("folder", {folders()})),
                 flag({"-q", "--quiet"}, "Print nothing"), verbose_option_2(),
                 option({"--chainId"}, "Chain id", arg("id")), version_option(), help_option_2()});
}

// Writes the version flag inline because the tool uses capital -V, which neither version helper
// offers. As in Sequelize, names with a colon, such as build:android and customize:web, are single
// words and so single records.
Signature expo_cli() {
  // start gathers three kinds of switch: where to open the app (Android, iOS or the browser), how
  // it is reached (tunnel, local network or this machine), and the cache and port. All are plain
  // flags except the port, and nothing here marks any of them as excluding another. install is
  // variadic, so several packages may follow it, as in expo-cli install expo-camera expo-font. In
  // init, --npm and --yarn are separate flags and not a choice after one option.
  return record(
      "expo-cli", "Build and run Expo apps",
      {flag({"-V", "--version"}, "Print the version"), non_interactive_option(), help_option()}, {},
      {record("start", "Start the development server",
              {flag({"-c", "--clear"}, "Clear the bundler cache"),
               flag({"--dev-client"}, "Open in a development build"),
               flag({"--android"}, "Open on Android"), flag({"--ios"}, "Open on iOS"),
               flag({"--web"}, "Open in the browser"), flag({"--tunnel"}, "Serve through a tunnel"),
               flag({"--lan"}, "Serve on the local network"),
               flag({"--localhost"}, "Serve on this machine"), port_option()},
              {optional(arg("path", {folders()}))}),
       record("init", "Create a project",
              {option({"-t", "--template"}, "Template to start from", arg("template")),
               flag({"--npm"}, "Use npm"), flag({"--yarn"}, "Use Yarn")},
              {optional(arg("name"))}),
       record("install", "Install packages compatible with the SDK", {},
              {variadic(arg("package"))}),
       record("build:android", "Build an Android app binary"),
       record("build:ios", "Build an iOS app binary"),
       record("export", "Export the app for hosting",
              {option({"--output-dir"}, "Folder to write to", arg("folder", {folders()}))}),
       record("publish", "Publish the project",
              {option({"--release-channel"}, "Release channel", arg("channel"))}),
       record("login", "Log in to Expo"), record("logout", "Log out"),
       record("whoami", "Print the logged-in user"),
       record("upgrade", "Upgrade the project's SDK", {}, {optional(arg("version"))}),
       record("doctor", "Check the project for problems"), record("eject", "Make native projects"),
       record("customize:web", "Add default web files")});
}

// Offers its global switches, among them quiet, verbose and confirm, on the ionic record only.
// Nested groups appear for capacitor and config; the other subcommands, cordova included, are
// described by one level.
Signature ionic() {
  // The android and ios choice is written out seven times under capacitor, so a further platform
  // means seven edits. add, build, open and run require it, as each works on one native project;
  // copy, sync and update wrap it in optional, because without a platform they cover all those in
  // the project. In start, the name comes before the template, so ionic start shop tabs makes a
  // project called shop from the tabs template.
  return record(
      "ionic", "Build and manage Ionic apps",
      {help_option_2(), verbose_option(), quiet_option(),
       flag({"--no-interactive"}, "Never ask for input"),
       flag({"--no-color"}, "Print without colours"),
       flag({"--confirm"}, "Answer yes to every question"), version_option()},
      {},
      {record("start", "Create a project",
              {option({"--type"}, "Framework of the project",
                      one_of("type", {"angular", "react", "vue", "angular-standalone"})),
               flag({"--capacitor"}, "Add Capacitor"), flag({"--cordova"}, "Add Cordova"),
               flag({"-l", "--list"}, "List the starter templates"),
               flag({"--no-deps"}, "Do not install the dependencies"),
               flag({"--no-git"}, "Do not make a git repository")},
              {optional(arg("name")), optional(arg("template"))}),
       record("serve", "Serve the app in the browser",
              {flag({"--external"}, "Listen on every address"), port_option_2(),
               flag({"--no-open"}, "Do not open the browser"),
               flag({"--prod"}, "Build for production")}),
       record("build", "Build the web assets",
              {flag({"--prod"}, "Build for production"),
               option({"--engine"}, "Target engine", one_of("engine", {"browser", "cordova"}))}),
       record("generate", "Create pages, components and other files", {},
              {optional(arg("type")), optional(arg("name"))}),
       record("capacitor", "Work with Capacitor", {}, {},
              {record("add", "Add a native platform", {}, {one_of("platform", {"android", "ios"})}),
               record("build", "Build the native project", {},
                      {one_of("platform", {"android", "ios"})}),
               record("copy", "Copy the web assets to the native projects", {},
                      {optional(one_of("platform", {"android", "ios"}))}),
               record("open", "Open the native project in its IDE", {},
                      {one_of("platform", {"android", "ios"})}),
               record("run", "Run the app on a device or emulator",
                      {flag({"-l", "--livereload"}, "Reload on changes")},
                      {one_of("platform", {"android", "ios"})}),
               record("sync", "Copy the assets and update the native plugins", {},
                      {optional(one_of("platform", {"android", "ios"}))}),
               record("update", "Update the native plugins", {},
                      {optional(one_of("platform", {"android", "ios"}))})}),
       record("cordova", "Work with Cordova"),
       record("config", "Manage the CLI and project settings", {}, {},
              {record("get", "Print a setting", {}, {optional(arg("key"))}),
               record("set", "Change a setting", {}, {arg("key"), arg("value")}),
               record("unset", "Remove a setting", {}, {arg("key")})}),
       record("info", "Print project, system and environment information"),
       record("init", "Set up Ionic in an existing project", {}, {optional(arg("name"))}),
       record("integrations", "Manage integrations"), record("login", "Log in to Ionic"),
       record("logout", "Log out"), record("repair", "Reinstall the dependencies and platforms"),
       record("signup", "Create an Ionic account"),
       record("completion", "Turn on completion for the Ionic CLI")});
}

// Borrows remix_options for help and version, then describes each rendering task as a subcommand.
// Most of those take the project's entry file as their optional first argument.
Signature remotion() {
  // render and still share three optional slots in a fixed order: entry, composition and output,
  // as in remotion render src/index.ts Intro out.mp4. Only the first and last are tagged with
  // files(), since a composition is an id inside the project. Keep the two lists alike when
  // changing one. Mind the close names too: --frames on render takes a range, while --frame on
  // still takes one number.
  return record(
      "remotion", "Render videos with Remotion", remix_options(), {},
      {record("studio", "Open the Remotion Studio", {port_option_2(), props_option()},
              {optional(arg("entry", {files()}))}),
       record("render", "Render a video",
              {option({"--codec"}, "Codec",
                      one_of("codec",
                             {"h264", "h265", "vp8", "vp9", "prores", "gif", "mp3", "aac", "wav"})),
               props_option(), option({"--concurrency"}, "Frames at once", arg("count")),
               option({"--frames"}, "Frames to render", arg("range")),
               option({"--quality"}, "JPEG quality", arg("quality")), overwrite_option()},
              {optional(arg("entry", {files()})), optional(arg("composition")),
               optional(arg("output", {files()}))}),
       record("still", "Render one frame",
              {option({"--frame"}, "Frame to render", arg("number")), props_option()},
              {optional(arg("entry", {files()})), optional(arg("composition")),
               optional(arg("output", {files()}))}),
       record("compositions", "List the compositions", {}, {optional(arg("entry", {files()}))}),
       record("bundle", "Bundle the project", {}, {optional(arg("entry", {files()}))}),
       record("benchmark", "Measure render speed", {}, {optional(arg("entry", {files()}))}),
       record("upgrade", "Upgrade the Remotion packages"),
       record("versions", "Check the Remotion package versions"),
       record("lambda", "Render on AWS Lambda"), record("cloudrun", "Render on Google Cloud Run")});
}

// As create-video's --help gives its options and template flags.
Signature create_video() {
  // Every template has a flag of its own instead of one option with choices, so a new template is
  // a new line here; there are 22 beside the four general options. --yes needs one of these flags
  // and a folder, yet the folder stays optional in the record, because without --yes the tool asks
  // for it. --no-tailwind only matters together with --yes, and is not the same as the template
  // flag --next-no-tailwind.
  return record(
      "create-video", "Create a Remotion video project",
      {flag({"-y", "--yes"}, "Run without questions; needs a template flag and a folder"),
       flag({"--no-tailwind"}, "With --yes, do not install TailwindCSS"),
       flag({"--tmp"}, "Create the project in a temporary folder"),
       flag({"-h", "--help"}, "Show help"),
       flag({"--blank"}, "Use the blank template"),
       flag({"--hello-world"}, "Use the hello-world template"),
       flag({"--next"}, "Use the Next.js template"),
       flag({"--vercel"}, "Use the Vercel template"),
       flag({"--next-no-tailwind"}, "Use the Next.js template without TailwindCSS"),
       flag({"--next-pages-dir"}, "Use the Next.js pages-folder template"),
       flag({"--recorder"}, "Use the recorder template"),
       flag({"--prompt-to-motion-graphics"}, "Use the prompt-to-motion-graphics template"),
       flag({"--javascript"}, "Use the JavaScript template"),
       flag({"--render-server"}, "Use the render-server template"),
       flag({"--electron"}, "Use the Electron template"),
       flag({"--react-router"}, "Use the React Router template"),
       flag({"--three"}, "Use the Three.js template"),
       flag({"--still"}, "Use the still-image template"),
       flag({"--audiogram"}, "Use the audiogram template"),
       flag({"--music-visualization"}, "Use the music-visualization template"),
       flag({"--prompt-to-video"}, "Use the prompt-to-video template"),
       flag({"--skia"}, "Use the Skia template"),
       flag({"--overlay"}, "Use the overlay template"),
       flag({"--code-hike"}, "Use the Code Hike template"),
       flag({"--stargazer"}, "Use the stargazer template"),
       flag({"--tiktok"}, "Use the TikTok template")},
      {optional(arg("directory", {folders()}))});
}

// The one tool here whose top-level record fills all three lists: options, a positional argument
// and subcommands. The first word after elm-review may thus be a path to check or the name of a
// subcommand such as init.
Signature elm_review() {
  // The fix flags rise in scope: --fix offers fixes singly, --fix-all offers them together, and
  // --fix-all-without-prompt applies them without asking. --config appears twice, at the top for
  // the configuration to use and on init for the folder in which to create one, so the two texts
  // differ. --rules, --ignore-dirs and --ignore-files have plural slot names, but each is a single
  // value holding a list.
  return record(
      "elm-review", "Check Elm code against configured review rules",
      {flag({"--fix"}, "Offer fixes one at a time"), flag({"--fix-all"}, "Offer every fix at once"),
       flag({"--fix-all-without-prompt"}, "Apply every fix without asking"),
       flag({"--watch"}, "Review again on changes"),
       option({"--elmjson"}, "Elm.json to use", arg("file", {files()})),
       option({"--config"}, "Review configuration folder", arg("folder", {folders()})),
       option({"--template"}, "Use a configuration from GitHub", arg("repository")),
       option({"--compiler"}, "Elm compiler to use", arg("path", {files()})),
       option({"--report"}, "Output format", one_of("format", {"json", "ndjson"})),
       option({"--rules"}, "Run only these rules", arg("rules")),
       option({"--ignore-dirs"}, "Skip these folders", arg("folders")),
       option({"--ignore-files"}, "Skip these files", arg("files")),
       flag({"--no-color"}, "Print without colours"), debug_option(), version_option(),
       help_option_2()},
      {optional(arg("path"))},
      {record("init", "Create a review configuration",
              {option({"--config"}, "Configuration folder", arg("folder", {folders()}))}),
       record("suppress", "Record the current errors as suppressed"),
       record("new-package", "Create a package of review rules"),
       record("new-rule", "Create a review rule", {}, {optional(arg("name"))}),
       record("prepare-offline", "Fetch what later offline runs need")});
}

// Describes a shell that is started directly, with no subcommands, so both of its plain words are
// positional and optional: first the connection string, then a file to run.
Signature mongosh() {
  // -p is the password here, which rules out port_option and its -p; the port therefore has the
  // long form only. --json takes relaxed or canonical, so json_option, a bare flag, would not fit
  // either. --shell matters when files or --eval code are given, since the shell would otherwise
  // end after running them. The camel-case names, such as --tlsCAFile, have to keep their exact
  // capitals.
  return record(
      "mongosh", "Open a MongoDB shell",
      {option({"--host"}, "Server host", arg("host")), port_option_2(),
       option({"-u", "--username"}, "User name", arg("username")),
       option({"-p", "--password"}, "Password", arg("password")),
       option({"--authenticationDatabase"}, "Database holding the user", arg("database")),
       option({"--authenticationMechanism"}, "Authentication mechanism", arg("mechanism")),
       flag({"--tls"}, "Connect over TLS"),
       option({"--tlsCAFile"}, "Certificate authorities file", arg("file", {files()})),
       option({"--tlsCertificateKeyFile"}, "Client certificate and key", arg("file", {files()})),
       option({"--eval"}, "Run this code", arg("script")), file_option(),
       flag({"--nodb"}, "Start without a connection"),
       flag({"--norc"}, "Do not read .mongoshrc.js"), quiet_option(),
       flag({"--shell"}, "Stay in the shell after running files"),
       option({"--json"}, "Print results as extended JSON",
              one_of("format", {"relaxed", "canonical"})),
       option({"--apiVersion"}, "Stable API version", arg("version")), help_option(),
       version_option()},
      {optional(arg("connection-string")), optional(arg("file"))});
}

// Reuses two shared lists: remix_options at the top and dev_options, through dev_command, for dev
// and start. The rest of the options, all on the new subcommand, are specific to creating an app.
Signature blitz() {
  // generate takes a kind and then a model, both required and in that order, so blitz generate
  // crud project makes the create, read, update and delete files for project. The nine kinds
  // include singular and plural forms, such as query and queries, which are different choices and
  // not spelling variants. new insists on a name, unlike the creating commands of Nuxt, Wrangler
  // and Ionic, where it is optional.
  return record(
      "blitz", "Build full-stack React apps with Blitz", remix_options(), {},
      {record("new", "Create an app",
              {option({"--language"}, "Language", one_of("language", {"typescript", "javascript"})),
               option({"--template"}, "Starter template", one_of("template", {"full", "minimal"})),
               dry_run_option(), flag({"--no-git"}, "Do not make a git repository")},
              {arg("name")}),
       dev_command("dev", "Run the development server"),
       record("build", "Build the app for production"),
       dev_command("start", "Serve the production build"),
       record("generate", "Generate files for a model", {},
              {one_of("type", {"all", "crud", "model", "pages", "queries", "query", "mutations",
                               "mutation", "resource"}),
               arg("model")}),
       record("routes", "List the routes"), record("console", "Open an interactive console"),
       record("db", "Run database tasks"), record("codegen", "Generate the routes manifest"),
       record("install", "Install a recipe", {}, {arg("recipe")})});
}

// Needs no options beyond the shared help and version, so each subcommand that takes an argument
// passes an empty option list first. Leaving out that empty list would move the argument into the
// place of the options.
Signature projj() {
  // add, remove, run and runall require their argument, while find and import can be used without
  // one. run and runall take the same script slot and differ only in reach: the first runs it
  // once, the second in every repository. The folder given to import is the only slot tagged with
  // folders(); a repository or a name is free text.
  return record(
      "projj", "Keep git repositories in folders named after their addresses", remix_options(), {},
      {record("init", "Set up projj"),
       record("add", "Clone a repository into its folder", {}, {arg("repository")}),
       record("find", "Find a repository and go to it", {}, {optional(arg("name"))}),
       record("import", "Move existing repositories into projj's folders", {},
              {optional(arg("folder", {folders()}))}),
       record("remove", "Remove a repository", {}, {arg("name")}),
       record("run", "Run a configured script", {}, {arg("script")}),
       record("runall", "Run a configured script in every repository", {}, {arg("script")}),
       record("sync", "Remove repositories that are gone from the cache")});
}

}  // namespace vorn::completion::signatures
