/*
 * Builds one Signature per command-line tool, holding the switches, valued options, positional
 * arguments and nested subcommands that completion can offer. Each function ends in one call to
 * record, with further record calls nested inside it for subcommands. An option that several
 * subcommands share is made first as a const local and copied into each. The functions take no
 * parameters, keep no state and do not call each other, so one tool's record can change without
 * touching another's. Position carries meaning in these calls: options, then arguments, then
 * subcommands, with {} holding the place of an empty list.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Tools that build, release or run a project's programs and scripts.
namespace vorn::completion::signatures {

// As rushx 5's --help gives it.
Signature rushx() {
  // Positional order matters: the first word is the script and all later words fall to args. An
  // argument that takes every further word has to come last, since nothing after it could be
  // reached. The script stays required because it is not wrapped in optional.
  return record("rushx", "Run scripts of a Rush project",
                {flag({"-h", "--help"}, "Show help"),
                 flag({"-q", "--quiet"}, "Do not print the start-up information"),
                 flag({"-d", "--debug"}, "Run in debug mode"),
                 flag({"--ignore-hooks"}, "Do not run the hooks")},
                {arg("script"), optional_variadic(arg("args"))});
}

// As dotslash 0.5's --help gives it, less its experimental commands after "--".
Signature dotslash() {
  // Only the first positional offers files. The words after it belong to the program being run, so
  // args names no value source. A file alone is a full command line; with "tool a b", tool is the
  // file and both a and b go to args.
  return record("dotslash", "Run executables described by DotSlash files",
                {flag({"--help"}, "Show help"), flag({"--version"}, "Print the version")},
                {arg("dotslash file", {files()}), optional_variadic(arg("args"))});
}

// As create-completion-spec 2's --help gives it.
Signature create_completion_spec() {
  // The subcommand list is left to its empty default, which record stores as absent. The folder is
  // chosen by the --here switch, so the only positional is the required name.
  return record(
      "create-completion-spec", "Create a new completion spec",
      {flag({"--here"}, "Create it in the current folder"), flag({"-h", "--help"}, "Show help")},
      {arg("name")});
}

// As GoReleaser 2's --help of each command gives it.
Signature goreleaser() {
  // Reaches release and build through the building list, and is placed directly in check, init and
  // healthcheck. A change to its forms or text therefore shows in five subcommands.
  const Opt config = option({"-f", "--config"}, "Configuration file", arg("file", {files()}));
  // Kept out of building, so check and healthcheck list it while release and build do not.
  const Opt quiet = flag({"-q", "--quiet"}, "Print only errors");
  // The eight options that release and build have in common. --skip takes a plain argument and not
  // a variadic one, because its steps are joined by commas inside a single word; a variadic value
  // would claim the words that follow as well.
  const std::vector<Opt> building = {
      flag({"--auto-snapshot"}, "Make a snapshot when the tree is dirty"),
      flag({"--clean"}, "Remove the dist folder first"),
      config,
      option({"--id"}, "Only the builds with this identifier", arg("id")),
      option({"-p", "--parallelism"}, "Run this many tasks at once", arg("number")),
      option({"--skip"}, "Skip these steps (comma-separated)", arg("steps")),
      flag({"--snapshot"}, "Make a snapshot without publishing"),
      option({"--timeout"}, "Give up after this long", arg("duration"))};
  // Goes into release alone, beside the other release notes options, and like them completes files
  // for its value.
  const Opt template_file =
      option({"--release-notes-tmpl"}, "Template of the release notes", arg("file", {files()}));
  // The {} after the top-level switches is the empty argument list; without it the subcommands
  // would stand in the argument position. joined puts the shared options first, so release ends up
  // with 8 + 7 = 15 options and build with 8 + 2 = 10. Note that -v means --version here, while
  // act, wasm_pack and trunk use it for --verbose, so a switch cannot be copied between these
  // records unread.
  return record(
      "goreleaser", "Release Go projects",
      {flag({"--verbose"}, "Print more"), flag({"-h", "--help"}, "Show help"),
       flag({"-v", "--version"}, "Print the version")},
      {},
      {record("release", "Build and publish a release",
              joined({building,
                      {flag({"--draft"}, "Publish as a draft"),
                       flag({"--fail-fast"}, "Stop at the first publishing error"),
                       flag({"--nightly"}, "Make a nightly build"),
                       option({"--release-notes"}, "File of the release notes",
                              arg("file", {files()})),
                       template_file,
                       option({"--release-header"}, "File of the release notes' header",
                              arg("file", {files()})),
                       option({"--release-footer"}, "File of the release notes' footer",
                              arg("file", {files()}))}})),
       record("build", "Build the binaries",
              joined({building,
                      {option({"-o", "--output"}, "Copy the binary here", arg("path", {files()})),
                       flag({"--single-target"}, "Build only for this machine's target")}})),
       record("check", "Check the configuration", {config, quiet},
              {optional_variadic(arg("config", {files()}))}),
       record("init", "Write an example .goreleaser.yaml", {config}),
       record("healthcheck", "Check that the needed tools are there", {config, quiet}),
       record("jsonschema", "Print the JSON schema of the configuration",
              {option({"-o", "--output"}, "Write it to this file", arg("file", {files()}))}),
       record("completion", "Print a completion script", {},
              {one_of("shell", {"bash", "fish", "powershell", "zsh"})}),
       record("help", "Show help of a command", {}, {optional(arg("command"))})});
}

// As act's --help gives it.
Signature act() {
  // A flat record: no subcommands, just options and one optional event, so a bare "act" is
  // complete. Case separates short forms, as with -p for --pull and -P for --platform. Labels such
  // as "NAME=value" or "key:value" describe one word, so each is a single argument; splitting it
  // in two would make completion expect a second word. In "NAME[=value]" the brackets are only
  // label text, and the argument itself is still required. --workflows lists two sources because
  // it accepts a file or a folder.
  return record(
      "act", "Run GitHub Actions locally",
      {option({"-a", "--actor"}, "User that triggered the event", arg("user")),
       option({"--artifact-server-addr"}, "Address of the artifact server", arg("address")),
       option({"--artifact-server-path"}, "Run an artifact server storing into this folder",
              arg("path", {folders()})),
       option({"--artifact-server-port"}, "Port of the artifact server", arg("port")),
       flag({"-b", "--bind"}, "Bind the working folder instead of copying it"),
       option({"--cache-server-path"}, "Folder of the cache server", arg("path", {folders()})),
       option({"--cache-server-port"}, "Port of the cache server", arg("port")),
       flag({"--no-cache-server"}, "Do not start the cache server"),
       option({"--container-architecture"}, "Architecture of the containers", arg("platform")),
       option({"--container-cap-add"}, "Add a Linux capability to the containers",
              arg("capability")),
       option({"--container-cap-drop"}, "Drop a Linux capability from the containers",
              arg("capability")),
       option({"--container-daemon-socket"}, "Docker socket to mount into the containers",
              arg("socket")),
       option({"--container-options"}, "Extra options of the containers", arg("options")),
       option({"--defaultbranch"}, "Name of the default branch", arg("branch")),
       flag({"--detect-event"}, "Use the first event of the workflow"),
       option({"-C", "--directory"}, "Working folder", arg("dir", {folders()})),
       flag({"-n", "--dryrun"}, "Check the workflows without running the containers"),
       option({"--env"}, "Set an environment variable", arg("NAME=value")),
       option({"--env-file"}, "Read environment variables from this file", arg("file", {files()})),
       option({"-e", "--eventpath"}, "JSON file of the event", arg("file", {files()})),
       option({"--github-instance"}, "GitHub Enterprise host", arg("host")),
       flag({"-g", "--graph"}, "Draw the workflows"),
       flag({"-h", "--help"}, "Show help"),
       option({"--input"}, "Set a workflow_dispatch input", arg("name=value")),
       option({"--input-file"}, "Read inputs from this file", arg("file", {files()})),
       flag({"--insecure-secrets"}, "Print secrets in the logs"),
       option({"-j", "--job"}, "Run only this job", arg("job")),
       flag({"--json"}, "Log JSON"),
       flag({"-l", "--list"}, "List the workflows"),
       option({"--matrix"}, "Only this matrix combination", arg("key:value")),
       option({"--network"}, "Docker network of the containers", arg("network")),
       flag({"--no-recurse"}, "Do not look for workflows in subfolders"),
       flag({"--no-skip-checkout"}, "Run the checkout action too"),
       option({"-P", "--platform"}, "Image for a runner label", arg("label=image")),
       flag({"--privileged"}, "Run the containers privileged"),
       flag({"-p", "--pull"}, "Pull the images even when they are there"),
       flag({"-q", "--quiet"}, "Do not print the steps' output"),
       flag({"--rebuild"}, "Rebuild the local action images"),
       option({"--remote-name"}, "Git remote of the repository", arg("remote")),
       flag({"-r", "--reuse"}, "Keep the containers between runs"),
       flag({"--rm"}, "Remove the containers when a job fails"),
       option({"-s", "--secret"}, "Set a secret", arg("NAME[=value]")),
       option({"--secret-file"}, "Read secrets from this file", arg("file", {files()})),
       flag({"--use-gitignore"}, "Do not copy the files .gitignore names"),
       option({"--userns"}, "User namespace of the containers", arg("namespace")),
       option({"--var"}, "Set a variable", arg("NAME=value")),
       option({"--var-file"}, "Read variables from this file", arg("file", {files()})),
       flag({"-v", "--verbose"}, "Print more"),
       flag({"--version"}, "Print the version"),
       option({"-W", "--workflows"}, "Workflow file or folder", arg("path", {files(), folders()}))},
      {optional(arg("event"))});
}

// As wasm-pack's --help of each command gives it.
Signature wasm_pack() {
  // Shared by build, pack, publish and test. Being optional, it must stay ahead of the variadic
  // cargo options in build and test, or they would take the word meant for it.
  const Argument path = optional(arg("path", {folders()}));
  // Shared by build, new and test. one_of turns the three words into three literal sources,
  // offered in this order.
  const Opt mode = option({"-m", "--mode"}, "How to treat the tools it needs",
                          one_of("mode", {"normal", "no-install", "force"}));
  // Shared by build and publish, so a new package kind added here appears in both.
  const Opt target = option({"-t", "--target"}, "Kind of package",
                            one_of("target", {"bundler", "nodejs", "web", "no-modules", "deno"}));
  // Shared by build and login.
  const Opt scope = option({"-s", "--scope"}, "npm scope of the package", arg("scope"));
  // Shared by build, which writes the folder, and pack, which needs the same one to find the
  // package.
  const Opt out_dir =
      option({"-d", "--out-dir"}, "Write the package here", arg("dir", {folders()}));
  // Has no short form here, unlike the release switch in trunk. Shared by build and test.
  const Opt release = flag({"--release"}, "Build in release mode");
  // Listed at the top level and again in each subcommand except help, which has no options at all.
  const Opt help = flag({"-h", "--help"}, "Show help");
  // Subcommands list their shared options explicitly, so a new subcommand gets help, mode or scope
  // only if it names them. --dev, --release, --profiling and --profile are separate entries, and
  // nothing in the record marks them as alternatives. The driver options complete files because
  // each expects the path of a program. login passes options only, which leaves both its arguments
  // and its subcommands absent.
  return record(
      "wasm-pack", "Build Rust code into WebAssembly packages",
      {flag({"-v", "--verbose"}, "Print more"), flag({"-q", "--quiet"}, "Print nothing"),
       option({"--log-level"}, "Log level", one_of("level", {"info", "warn", "error"})), help,
       flag({"-V", "--version"}, "Print the version")},
      {},
      {record(
           "build", "Build a WebAssembly package",
           {target, flag({"--dev"}, "Build in development mode"), release,
            flag({"--profiling"}, "Build optimised with debugging information"),
            option({"--profile"}, "Build with this Cargo profile", arg("profile")), out_dir,
            option({"--out-name"}, "Base name of the output files", arg("name")), scope, mode,
            flag({"--no-typescript"}, "Do not write TypeScript declarations"),
            flag({"--no-pack"}, "Do not write a package.json"),
            flag({"--no-opt"}, "Do not run wasm-opt"), flag({"--weak-refs"}, "Use weak references"),
            flag({"--reference-types"}, "Use reference types"), help},
           {path, optional_variadic(arg("cargo options"))}),
       record("pack", "Make a tarball of the package", {out_dir, help}, {path}),
       record("publish", "Publish the package to npm",
              {target, option({"--tag"}, "Publish under this tag", arg("tag")),
               option({"-a", "--access"}, "Who may install it",
                      one_of("access", {"public", "restricted"})),
               help},
              {path}),
       record("new", "Create a project from a template",
              {option({"--template"}, "Template to start from", arg("url")), mode, help},
              {arg("name")}),
       record("login", "Sign in to the npm registry",
              {option({"-r", "--registry"}, "Registry URL", arg("url")), scope,
               flag({"--always-auth"}, "Always send the credentials"),
               option({"--auth-type"}, "Authentication kind", arg("type")), help}),
       record("test", "Run the tests in browsers or Node.js",
              {flag({"--node"}, "Run them in Node.js"), flag({"--firefox"}, "Run them in Firefox"),
               flag({"--chrome"}, "Run them in Chrome"), flag({"--safari"}, "Run them in Safari"),
               flag({"--headless"}, "Run the browsers headless"),
               option({"--geckodriver"}, "Path of geckodriver", arg("path", {files()})),
               option({"--chromedriver"}, "Path of chromedriver", arg("path", {files()})),
               option({"--safaridriver"}, "Path of safaridriver", arg("path", {files()})), release,
               mode, help},
              {path, optional_variadic(arg("cargo options"))}),
       record("help", "Show help of a command", {}, {optional(arg("command"))})});
}

// As Trunk's --help of each command gives it.
Signature trunk() {
  // Belongs to the top level only; the subcommands do not repeat it.
  const Opt config = option({"--config"}, "Trunk.toml to use", arg("file", {files()}));
  const Opt release = flag({"-r", "--release"}, "Build in release mode");
  // Used twice: in the build list, and in clean, which has to be pointed at the same output folder
  // to remove it.
  const Opt dist = option({"-d", "--dist"}, "Write the output here", arg("dir", {folders()}));
  const Opt public_url = option({"--public-url"}, "URL the app is served under", arg("url"));
  // The base of three subcommands: build takes it as it is, while watch and serve extend it
  // through joined. An option added here appears in all of them, so one that suits build alone
  // belongs in that record instead.
  const std::vector<Opt> build = {release,
                                  dist,
                                  public_url,
                                  flag({"--offline"}, "Do not use the network"),
                                  flag({"--locked"}, "Require Cargo.lock to be up to date"),
                                  flag({"--frozen"}, "Both --locked and --offline")};
  // Kept apart from the build list because a single build watches nothing; only watch and serve
  // add these two. Both values offer files and folders, since either kind of path can be given.
  const std::vector<Opt> watch = {
      option({"-w", "--watch"}, "Watch this path", arg("path", {files(), folders()})),
      option({"-i", "--ignore"}, "Ignore this path", arg("path", {files(), folders()}))};
  // An Argument, unlike the Opt of the same name in wasm_pack. It is shared by build, watch and
  // serve.
  const Argument target = optional(arg("target", {files()}));
  // The lists stack up: build has 6 options, watch 6 + 2 = 8, and serve 6 + 2 + 7 = 15, always
  // with the shared ones first. joined copies its inputs, so build and watch can be reused safely
  // in later records. config and tools pass {} twice, for options and arguments, so that their
  // nested show record lands in the subcommand position.
  return record(
      "trunk", "Build and serve Rust WebAssembly apps",
      {config, flag({"-v", "--verbose"}, "Print more"), flag({"-q", "--quiet"}, "Print less"),
       flag({"-h", "--help"}, "Show help"), flag({"-V", "--version"}, "Print the version")},
      {},
      {record("build", "Build the app", build, {target}),
       record("watch", "Build the app on every change", joined({build, watch}), {target}),
       record("serve", "Build, watch and serve the app",
              joined({build,
                      watch,
                      {option({"-a", "--address"}, "Address to listen on", arg("address")),
                       option({"--port"}, "Port to listen on", arg("port")),
                       flag({"--open"}, "Open the app in a browser"),
                       option({"--proxy-backend"}, "Proxy requests to this URL", arg("url")),
                       option({"--proxy-rewrite"}, "Path to proxy", arg("path")),
                       flag({"--proxy-ws"}, "Proxy WebSocket connections"),
                       flag({"--no-autoreload"}, "Do not reload the page on changes")}}),
              {target}),
       record("clean", "Remove the build output", {dist, flag({"--cargo"}, "Run cargo clean too")}),
       record("config", "Work with the configuration", {}, {},
              {record("show", "Print the configuration")}),
       record("tools", "Work with the tools Trunk uses", {}, {},
              {record("show", "Print the tools and their versions")}),
       record("help", "Show help of a command", {}, {optional(arg("command"))})});
}

// As publish 0.6's --help gives it.
Signature publish() {
  // Passes options only, so arguments and subcommands are both stored as absent. --tag is the one
  // entry that takes a value. --version and --help are written out here with their own wording, so
  // a change to version_flag or help_flag does not reach this record.
  return record("publish", "Publish packages",
                {flag({"--on-major"}, "Publish on a major version change"),
                 flag({"--on-minor"}, "Publish on a minor version change"),
                 flag({"--on-patch"}, "Publish on a patch version change"),
                 flag({"--on-build"}, "Publish on a build version change"),
                 option({"--tag"}, "Publish under this tag", arg("tag")),
                 flag({"--test"}, "Print the versions and whether it would publish"),
                 flag({"--version"}, "Print the version"), flag({"--help"}, "Show help")});
}

}  // namespace vorn::completion::signatures
