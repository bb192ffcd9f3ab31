/*
 * Describes nineteen developer tools as nested command records, with one function per program that
 * returns a Signature built from literals. Small helpers with internal linkage make the options
 * that recur with the same spelling and wording, and three more make whole subcommands that differ
 * only in name and description. A program's function hands these to record() together with its own
 * inline options, arguments and subcommands. No state is kept between calls, so the functions can
 * run in any order. Editing a helper changes each program that calls it, so look up its callers
 * first.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Developer tools, from the command-line references their authors publish: helm, trivy, tfsec,
// cosign, opa, ngrok, cloudflared, dotnet, code, hx, nu, croc, dog, task, bun, dart, electron,
// twiggy and wasm-bindgen.
namespace vorn::completion::signatures {
namespace {

// Shared by ngrok, cloudflared and nu. It has no short form, which leaves -c free, and nu needs
// that letter for --commands. hx writes its own --config, because there -c belongs to it.
Opt config_option() { return option({"--config"}, "Configuration file", arg("file", {files()})); }
// For the dotnet subcommands build, run, test, publish and pack. The value has no fixed choices,
// since a .NET project can define configurations beyond Debug and Release.
Opt configuration_option() {
  return option({"-c", "--configuration"}, "Build configuration", arg("configuration"));
}
// Long form only, as helm, croc and wasm-bindgen list it. trivy writes its own flag, which adds
// -d.
Opt debug_option() { return flag({"--debug"}, "Print more"); }
// Used by helm, dotnet new and bun install. dart also accepts -n for this, so its two uses are
// written inline; adding -n here would put the letter on dotnet new twice, where it already means
// --name.
Opt dry_run_option() { return flag({"--dry-run"}, "Only simulate"); }
// Takes a value, the code trivy returns when it finds something, so `--exit-code 1` makes a scan
// with findings fail. task has a switch of the same name that takes no value and therefore cannot
// use this helper.
Opt exit_code_option() {
  return option({"--exit-code"}, "Exit code when something is found", arg("code"));
}
// Claims -f, as format_option() and values_option() do. Two of these in one record would put the
// same letter on two options. dotnet new and dart create have a --force without a letter and a
// different meaning, and write it inline.
Opt force_option() { return flag({"-f", "--force"}, "Run even when up to date"); }
// Holds the three formats that twiggy writes. trivy, tfsec and opa also have -f and --format, but
// with other choices, so each spells out its own list.
Opt format_option() {
  return option({"-f", "--format"}, "Output format", one_of("format", {"text", "json", "csv"}));
}
// Used by dotnet, task and bun. Under `dotnet tool` it goes to install, list, uninstall and
// update, while run, restore and search do without it.
Opt global_option() { return flag({"-g", "--global"}, "The user's tools"); }
// dog does not use this helper, as it lists --help without the -h form.
Opt help_option() { return flag({"-h", "--help"}, "Show help"); }
// Serves `cloudflared tunnel` and, under access, both tcp and ssh, so a change here reaches two
// branches of that tree.
Opt hostname_option() { return option({"--hostname"}, "Application host name", arg("hostname")); }
// Listed by seven cosign subcommands, among them public-key, which derives the public half from
// the key named here.
Opt key_option() { return option({"--key"}, "Private key to sign with", arg("key", {files()})); }
Opt list_option() { return flag({"-l", "--list"}, "List the files that change"); }
// Names a file. output_option_2() has the same spellings but offers folders, so the choice between
// the two decides what can be suggested after -o. In helm, task and dart format, -o selects a
// format or style, and those options are written inline.
Opt output_option() { return option({"-o", "--output"}, "File to write", arg("file", {files()})); }
// The folder form, for dotnet new, build, publish and pack and for dart doc. Swapping in
// output_option() would offer files where these commands expect a folder.
Opt output_option_2() {
  return option({"-o", "--output"}, "Output folder", arg("folder", {folders()}));
}
// Has no list of choices because trivy reads the value as one comma-separated word, such as
// vuln,secret, which a one_of() of single names would not describe.
Opt scanners_option() { return option({"--scanners"}, "What to look for", arg("scanners")); }
// The value is one word in the form key=value, as in `--set replicas=3`. helm lists it in install,
// template and upgrade, the commands that render a chart with changed values.
Opt set_option() { return option({"--set"}, "Set a value", arg("key=value")); }
// Like the scanners, the severities form one comma-separated word, such as HIGH,CRITICAL, so no
// choices are listed. tfsec takes a single lowest level instead and can offer fixed ones.
Opt severity_option() {
  return option({"-s", "--severity"}, "Severities to report", arg("severities"));
}
// For ngrok's tunnels and for `cloudflared tunnel`. Under `cloudflared access tcp` the same --url
// means a local address to listen on, so that command writes its own.
Opt url_option() { return option({"--url"}, "Public address to use", arg("url")); }
// Belongs to helm's install, lint, template and upgrade. It uses -f, so a --force added to one of
// those four has to go without that letter.
Opt values_option() { return option({"-f", "--values"}, "Values file", arg("file", {files()})); }
// Takes -v, so a record that lists it needs a version flag that leaves the letter alone. task and
// dart pair it with version_option_3() for that.
Opt verbose_option() { return flag({"-v", "--verbose"}, "Print more"); }
// The one version helper that takes a value: it names a chart version in helm's install, package,
// pull and upgrade. The other three are switches that print the program's own version, so they
// cannot stand in for it.
Opt version_option() { return option({"--version"}, "Chart version", arg("version")); }
// For programs where -v means version, such as trivy and croc. It cannot share a record with
// verbose_option(), which has the same letter; code() lists both ideas and therefore writes
// --verbose without a short form.
Opt version_option_2() { return flag({"-v", "--version"}, "Print the version"); }
// Without a short form, for dotnet, task and dart. In the last two -v already prints more.
Opt version_option_3() { return flag({"--version"}, "Print the version"); }
// Capital -V, for hx, twiggy and wasm-bindgen. The case matters in hx, where small -v is listed as
// well and prints more.
Opt version_option_4() { return flag({"-V", "--version"}, "Print the version"); }
// Listed by helm's install, rollback and upgrade. install also has --timeout, which limits how
// long this wait may last.
Opt wait_option() { return flag({"--wait"}, "Wait until the resources are ready"); }
// Long form only, listed by bun at its root and in run, test and build. opa run and task accept -w
// too and describe the effect in other words, so they write their own.
Opt watch_option() { return flag({"--watch"}, "Restart on changes"); }
// The options common to `trivy filesystem` and fs. `trivy image` lists the same five kinds by
// hand, because its format list has one more entry, cosign-vuln, which makes nine choices instead
// of eight. A format added here has to be added there too if both commands accept it.
std::vector<Opt> filesystem_options() {
  return {option({"-f", "--format"}, "Output format",
                 one_of("format", {"table", "json", "template", "sarif", "cyclonedx", "spdx",
                                   "spdx-json", "github"})),
          output_option(), severity_option(), exit_code_option(), scanners_option()};
}

// Used through tcp_command(). `ngrok http` has both options as well, but with --basic-auth and
// --host-header between them, so it writes its list out and is not reached by an addition here.
std::vector<Opt> tcp_options() { return {url_option(), config_option()}; }

// Goes to monos and garbage through monos_command() and straight to `twiggy diff`, which needs the
// same options but two inputs. It already uses the letters -o and -f, so an option added here
// needs another one.
std::vector<Opt> monos_options() { return {output_option(), format_option()}; }
// Makes a subcommand that scans one required path and offers files as well as folders for it.
// trivy() calls it for filesystem and for fs, so both names keep the same options and argument.
// The parameters are views; the callers pass string literals, which live as long as the program,
// while text built at run time would have to outlive every use of the view.
Signature filesystem_command(std::string_view name, std::string_view description) {
  return record(name, description, filesystem_options(), {arg("path", {files(), folders()})});
}

// Makes an ngrok subcommand with one required address. tcp and tls differ only in name and
// description, so an option meant for one of them alone needs a record() call of its own, as http
// has.
Signature tcp_command(std::string_view name, std::string_view description) {
  return record(name, description, tcp_options(), {arg("address")});
}

// Makes a twiggy subcommand that reads one required binary. Commands with further options, such as
// top, or with more inputs, such as diff, call record() directly.
Signature monos_command(std::string_view name, std::string_view description) {
  return record(name, description, monos_options(), {arg("input", {files()})});
}

}  // namespace

// The root's options, such as --namespace and --kube-context, are listed once and not repeated in
// the subcommands, although helm accepts them after a subcommand too. Short letters, by contrast,
// can change meaning from one record to the next: -u is --dependency-update under package but
// --username under registry login, and -a means every release under list but every computed value
// under get values.
Signature helm() {
  // Arguments stand in the order they are typed: in `helm install web ./chart`, web fills name and
  // ./chart fills chart. rollback needs a release but not a revision, so `helm rollback web 3` and
  // `helm rollback web` both fit. Groups such as repo and dependency pass two empty lists before
  // their subcommands, because record() expects options and arguments first. --atomic is written
  // out in install and upgrade since its effect differs: a failed install removes the release,
  // while a failed upgrade rolls it back.
  return record(
      "helm", "Manage Kubernetes applications packaged as charts",
      {debug_option(), option({"--kube-context"}, "Kubeconfig context to use", arg("context")),
       option({"--kubeconfig"}, "Kubeconfig file to use", arg("file", {files()})),
       option({"-n", "--namespace"}, "Namespace to work in", arg("namespace")), help_option()},
      {},
      {record("completion", "Print a shell completion script", {},
              {one_of("shell", {"bash", "zsh", "fish", "powershell"})}),
       record("create", "Create a chart", {}, {arg("name")}),
       record("dependency", "Manage a chart's dependencies", {}, {},
              {record("build", "Rebuild the charts folder from the lock file", {},
                      {arg("chart", {folders()})}),
               record("list", "List the dependencies", {}, {arg("chart", {folders()})}),
               record("update", "Update the charts folder from Chart.yaml", {},
                      {arg("chart", {folders()})})}),
       record("env", "Print the environment helm uses"),
       record("get", "Download details of a release", {}, {},
              {record("all", "Every detail of a release", {}, {arg("release")}),
               record("hooks", "The hooks of a release", {}, {arg("release")}),
               record("manifest", "The manifest of a release", {}, {arg("release")}),
               record("notes", "The notes of a release", {}, {arg("release")}),
               record("values", "The values of a release",
                      {flag({"-a", "--all"}, "Every computed value")}, {arg("release")})}),
       record("history", "Show the revisions of a release",
              {option({"--max"}, "Most revisions to show", arg("number")),
               option({"-o", "--output"}, "Output format",
                      one_of("format", {"table", "json", "yaml"}))},
              {arg("release")}),
       record("install", "Install a chart",
              {values_option(), set_option(), version_option(),
               flag({"--create-namespace"}, "Create the namespace when missing"), wait_option(),
               option({"--timeout"}, "How long to wait", arg("duration")), dry_run_option(),
               flag({"--atomic"}, "Remove the release when the install fails"),
               flag({"-g", "--generate-name"}, "Generate the release name")},
              {arg("name"), arg("chart", {files(), folders()})}),
       record("lint", "Check a chart for problems",
              {flag({"--strict"}, "Fail on warnings"), values_option()}, {optional(arg("chart"))}),
       record("list", "List releases",
              {flag({"-a", "--all"}, "Every release"),
               flag({"-A", "--all-namespaces"}, "In every namespace"),
               option({"-o", "--output"}, "Output format",
                      one_of("format", {"table", "json", "yaml"})),
               flag({"-q", "--short"}, "Print only the names")}),
       record(
           "package", "Package a chart folder into an archive",
           {option({"-d", "--destination"}, "Folder to write to", arg("folder", {folders()})),
            version_option(), flag({"-u", "--dependency-update"}, "Update the dependencies first")},
           {arg("chart")}),
       record("plugin", "Manage helm plugins", {}, {},
              {record("install", "Install a plugin", {}, {arg("path-or-url")}),
               record("list", "List the plugins"),
               record("uninstall", "Remove plugins", {}, {arg("plugin...")}),
               record("update", "Update plugins", {}, {arg("plugin...")})}),
       record("pull", "Download a chart",
              {flag({"--untar"}, "Unpack the chart"), version_option(),
               option({"-d", "--destination"}, "Folder to write to", arg("folder", {folders()}))},
              {arg("chart")}),
       record("push", "Upload a chart to a registry", {}, {arg("chart", {files()}), arg("remote")}),
       record("registry", "Log in to and out of registries", {}, {},
              {record("login", "Log in to a registry",
                      {option({"-u", "--username"}, "User name", arg("username")),
                       option({"-p", "--password"}, "Password", arg("password")),
                       flag({"--password-stdin"}, "Read the password from standard input")},
                      {arg("host")}),
               record("logout", "Log out of a registry", {}, {arg("host")})}),
       record("repo", "Manage chart repositories", {}, {},
              {record("add", "Add a repository", {}, {arg("name"), arg("url")}),
               record("index", "Build an index file for a folder of charts", {},
                      {arg("folder", {folders()})}),
               record("list", "List the repositories"),
               record("remove", "Remove repositories", {}, {arg("name...")}),
               record("update", "Fetch the latest charts of the repositories", {},
                      {optional(arg("name..."))})}),
       record("rollback", "Return a release to an earlier revision",
              {wait_option(), dry_run_option()}, {arg("release"), optional(arg("revision"))}),
       record("search", "Search for charts", {}, {},
              {record("hub", "Search Artifact Hub", {}, {arg("keyword")}),
               record("repo", "Search the added repositories",
                      {flag({"-l", "--versions"}, "Show every version")},
                      {optional(arg("keyword"))})}),
       record("show", "Show details of a chart", {}, {},
              {record("all", "Every detail", {}, {arg("chart")}),
               record("chart", "The chart's definition", {}, {arg("chart")}),
               record("readme", "The README", {}, {arg("chart")}),
               record("values", "The default values", {}, {arg("chart")}),
               record("crds", "The custom resource definitions", {}, {arg("chart")})}),
       record("status", "Show the state of a release", {}, {arg("release")}),
       record(
           "template", "Render a chart's templates",
           {values_option(), set_option(),
            option({"--output-dir"}, "Write the files to this folder", arg("folder", {folders()}))},
           {optional(arg("name")), arg("chart", {files(), folders()})}),
       record("test", "Run a release's tests", {}, {arg("release")}),
       record("uninstall", "Remove a release",
              {flag({"--keep-history"}, "Keep the release history"), dry_run_option()},
              {arg("release...")}),
       record("upgrade", "Upgrade a release to a new chart",
              {flag({"-i", "--install"}, "Install when the release is missing"), values_option(),
               set_option(), version_option(),
               flag({"--reuse-values"}, "Keep the last release's values"),
               flag({"--reset-values"}, "Return to the chart's values"), wait_option(),
               flag({"--atomic"}, "Roll back when the upgrade fails"), dry_run_option()},
              {arg("release"), arg("chart", {files(), folders()})}),
       record("verify", "Check a chart's signature", {}, {arg("chart", {files()})}),
       record("version", "Print the helm version", {flag({"--short"}, "Print the number only")})});
}

// filesystem and fs are two full entries and not one entry with an alias, so a lookup by either
// name finds its own record. Both come from filesystem_command(), which keeps them equal.
Signature trivy() {
  // Besides the options it has in common with filesystem, image adds --ignore-unfixed and --input,
  // the second for an archive on disk. The image argument has no source of suggestions, as it is a
  // reference that may point to a registry, whereas sbom and convert read local files and offer
  // them. The context of kubernetes is optional, so `trivy kubernetes` alone fits its record.
  return record(
      "trivy", "Scan images, files and repositories for vulnerabilities",
      {flag({"-q", "--quiet"}, "Print no progress"),
       flag({"-d", "--debug"}, "Print debugging information"),
       option({"--cache-dir"}, "Cache folder", arg("folder", {folders()})), version_option_2(),
       help_option()},
      {},
      {record("image", "Scan a container image",
              {option({"-f", "--format"}, "Output format",
                      one_of("format", {"table", "json", "template", "sarif", "cyclonedx", "spdx",
                                        "spdx-json", "github", "cosign-vuln"})),
               output_option(), severity_option(), exit_code_option(),
               flag({"--ignore-unfixed"}, "Leave out vulnerabilities without a fix"),
               scanners_option(),
               option({"--input"}, "Scan an image archive", arg("file", {files()}))},
              {arg("image")}),
       filesystem_command("filesystem", "Scan a folder"), filesystem_command("fs", "Scan a folder"),
       record("repository", "Scan a git repository",
              {option({"--branch"}, "Branch to scan", arg("branch")),
               option({"--tag"}, "Tag to scan", arg("tag")),
               option({"--commit"}, "Commit to scan", arg("commit"))},
              {arg("url")}),
       record("rootfs", "Scan a root filesystem", {}, {arg("folder", {folders()})}),
       record("config", "Scan configuration files for misconfigurations", {},
              {arg("folder", {folders()})}),
       record("kubernetes", "Scan a Kubernetes cluster", {}, {optional(arg("context"))}),
       record("sbom", "Scan a software bill of materials", {}, {arg("file", {files()})}),
       record("vm", "Scan a virtual machine image", {}, {arg("image")}),
       record("convert", "Convert a JSON report to another format", {}, {arg("file", {files()})}),
       record("server", "Run a Trivy server",
              {option({"--listen"}, "Address to listen on", arg("address"))}),
       record("module", "Manage modules"), record("plugin", "Manage plugins"),
       record("clean", "Remove cached files", {flag({"--all"}, "Remove every cached file")}),
       record("version", "Print the version")});
}

// A program without subcommands, so record() gets four parts and the fifth is left off. The folder
// is optional: `tfsec` alone fits as well as `tfsec infra`.
Signature tfsec() {
  // --minimum-severity takes one level and treats it as a floor, so with HIGH the results rated
  // HIGH and CRITICAL remain. That is why one_of() fits here, while --exclude takes its checks as
  // free text. --soft-fail changes only the exit status and not what is reported, and it is
  // separate from the options that leave results out.
  return record(
      "tfsec", "Scan Terraform code for security problems",
      {option({"-f", "--format"}, "Output format",
              one_of("format", {"default", "json", "csv", "checkstyle", "junit", "sarif", "text",
                                "markdown", "html", "gif", "lovely"})),
       option({"--out"}, "Write the results to this file", arg("file", {files()})),
       option({"-e", "--exclude"}, "Leave out these checks", arg("checks")),
       flag({"--exclude-downloaded-modules"}, "Leave out downloaded modules"),
       option({"--minimum-severity"}, "Lowest severity to report",
              one_of("severity", {"CRITICAL", "HIGH", "MEDIUM", "LOW"})),
       flag({"--soft-fail"}, "Succeed even with results"),
       flag({"--no-color"}, "Print without colours"),
       option({"--tfvars-file"}, "Read variables from this file", arg("file", {files()})),
       option({"--config-file"}, "Read this configuration file", arg("file", {files()})),
       option({"--custom-check-dir"}, "Folder of custom checks", arg("folder", {folders()})),
       flag({"-m", "--include-passed"}, "Show passed checks too"),
       flag({"--concise-output"}, "Leave out statistics"), version_option_2(),
       flag({"--update"}, "Update to the latest version"),
       flag({"--run-statistics"}, "Show how often each check failed")},
      {optional(arg("folder", {folders()}))});
}

// Several subcommands mirror each other: sign and verify, sign-blob and verify-blob, attest and
// verify-attestation. What one side writes the other reads, as with --output-signature of
// sign-blob and --signature of verify-blob, so look at both sides when changing either.
Signature cosign() {
  // Images are named by registry reference, so their arguments have no file source, while the blob
  // commands offer files for what they sign or check. verify can use a key, or the expected
  // identity and issuer of a certificate; the record lists these as separate options and does not
  // express which belong together. copy takes the source first and the destination second.
  return record(
      "cosign", "Sign and verify container images and other artefacts", {help_option()}, {},
      {record("sign", "Sign an image",
              {key_option(), option({"-a", "--annotations"}, "Add an annotation", arg("key=value")),
               flag({"-y", "--yes"}, "Skip the confirmation")},
              {arg("image")}),
       record("verify", "Verify an image's signature",
              {key_option(),
               option({"--certificate-identity"}, "Expected identity in the certificate",
                      arg("identity")),
               option({"--certificate-oidc-issuer"}, "Expected issuer of the certificate",
                      arg("issuer"))},
              {arg("image")}),
       record("sign-blob", "Sign a file",
              {key_option(),
               option({"--output-signature"}, "Write the signature here", arg("file", {files()}))},
              {arg("file", {files()})}),
       record("verify-blob", "Verify a file's signature",
              {key_option(), option({"--signature"}, "Signature to check", arg("file", {files()}))},
              {arg("file", {files()})}),
       record("generate-key-pair", "Make a key pair"),
       record("attest", "Attach an attestation to an image",
              {option({"--predicate"}, "Predicate file", arg("file", {files()})),
               option({"--type"}, "Predicate type", arg("type")), key_option()},
              {arg("image")}),
       record("verify-attestation", "Verify an image's attestations", {key_option()},
              {arg("image")}),
       record("attach", "Attach artefacts to an image"),
       record("download", "Download artefacts of an image"),
       record("copy", "Copy an image with its signatures", {}, {arg("source"), arg("destination")}),
       record("tree", "Show the artefacts attached to an image", {}, {arg("image")}),
       record("triangulate", "Print where an image's artefacts are stored", {}, {arg("image")}),
       record("login", "Log in to a registry", {}, {arg("registry")}),
       record("public-key", "Print the public key of a private key", {key_option()}),
       record("version", "Print the version")});
}

// The same letter serves different options: -d is --data under eval but --diff under fmt, and -w
// is --watch under run but --write under fmt. Each sits in its own subcommand's list; moved up to
// the root they would collide.
Signature opa() {
  // In `opa eval -d policy.rego -i input.json data.app.allow`, each option takes the word after it
  // and the last word fills query. The path of run is optional, because the interactive shell can
  // start without any files, while test, fmt, check and build require one. test can use
  // verbose_option() because no version flag in that record claims -v.
  return record(
      "opa", "Evaluate policies with the Open Policy Agent", {help_option()}, {},
      {record("eval", "Evaluate a query",
              {option({"-d", "--data"}, "Policy or data files", arg("path", {files(), folders()})),
               option({"-i", "--input"}, "Input document", arg("file", {files()})),
               option({"-f", "--format"}, "Output format",
                      one_of("format", {"json", "values", "bindings", "pretty", "source", "raw"})),
               option({"-b", "--bundle"}, "Bundle to load", arg("path", {files(), folders()}))},
              {arg("query")}),
       record("run", "Start the interactive shell or a server",
              {flag({"-s", "--server"}, "Run as a server"),
               option({"-a", "--addr"}, "Address to listen on", arg("address")),
               flag({"-w", "--watch"}, "Reload on changes")},
              {optional(arg("path"))}),
       record("test", "Run policy tests",
              {verbose_option(), flag({"-c", "--coverage"}, "Report coverage"),
               option({"-r", "--run"}, "Run only matching tests", arg("pattern"))},
              {arg("path")}),
       record("fmt", "Format policy files",
              {flag({"-w", "--write"}, "Rewrite the files"),
               flag({"-d", "--diff"}, "Show the changes"), list_option()},
              {arg("path")}),
       record("check", "Check policy files for errors",
              {flag({"--strict"}, "Apply the strict checks")}, {arg("path")}),
       record("build", "Build a bundle",
              {output_option(), option({"-t", "--target"}, "Kind of output",
                                       one_of("target", {"rego", "wasm", "plan"}))},
              {arg("path")}),
       record("parse", "Print the syntax tree of a policy file", {}, {arg("file", {files()})}),
       record("inspect", "Show a bundle's contents", {}, {arg("path", {files(), folders()})}),
       record("deps", "Show the dependencies of a query", {}, {arg("query")}),
       record("bench", "Benchmark a query", {}, {arg("query")}),
       record("exec", "Run policies against input files", {}, {arg("path")}),
       record("sign", "Sign a bundle", {}, {arg("path")}),
       record("capabilities", "Print the capabilities of this version"),
       record("version", "Print the version")});
}

// http, tcp and tls each require the address of the local server. start takes tunnel names from
// the configuration instead, and they are optional because --all can stand in for them.
Signature ngrok() {
  // The nested service group keeps equal names apart: `ngrok service start` starts the system
  // service, while `ngrok start web` starts the tunnel called web. --config is listed by the
  // commands that open tunnels and not at the root, so it comes after the subcommand, as in `ngrok
  // http --config tunnels.yml 8080`, where 8080 fills the address. The config subcommand is
  // unrelated to that option's value; it manages the file itself.
  return record(
      "ngrok", "Expose a local server through a secure tunnel", {help_option(), version_option_2()},
      {},
      {record(
           "http", "Tunnel an HTTP server",
           {url_option(), option({"--basic-auth"}, "Require this user and password", arg("user")),
            option({"--host-header"}, "Set the Host header", arg("host")), config_option()},
           {arg("address")}),
       tcp_command("tcp", "Tunnel a TCP server"), tcp_command("tls", "Tunnel a TLS server"),
       record("start", "Start tunnels named in the configuration",
              {flag({"--all"}, "Start every tunnel"), config_option()},
              {optional(arg("tunnel..."))}),
       record("config", "Manage the configuration file", {}, {},
              {record("add-authtoken", "Save an authentication token", {}, {arg("token")}),
               record("check", "Check the configuration file"),
               record("edit", "Edit the configuration file"),
               record("upgrade", "Upgrade the configuration file")}),
       record("service", "Run ngrok as a system service", {}, {},
              {record("install", "Install the service"), record("start", "Start the service"),
               record("stop", "Stop the service"), record("restart", "Restart the service"),
               record("uninstall", "Remove the service")}),
       record("update", "Update ngrok"),
       record("diagnose", "Check the connection to the ngrok service"),
       record("api", "Call the ngrok API"), record("credits", "Show the licences of ngrok's parts"),
       record("completion", "Print a shell completion script")});
}

// The tree is three levels deep under tunnel: route is one of its subcommands and holds dns, ip
// and lb. After `cloudflared tunnel route lb` come three words in a fixed order, the tunnel, the
// host name and the pool; dns stops after the first two.
Signature cloudflared() {
  // tunnel has options and subcommands but no arguments of its own, so an empty list stands
  // between them. A token plays several parts in this tree: `tunnel token` prints one, `tunnel
  // run` accepts one through --token, and `service install` takes one as a plain optional
  // argument. A token already identifies its tunnel, which fits the optional tunnel name under
  // run.
  return record(
      "cloudflared", "Run Cloudflare Tunnel and Access clients",
      {config_option(),
       option({"--loglevel"}, "How much to log",
              one_of("level", {"debug", "info", "warn", "error", "fatal"})),
       option({"--logfile"}, "Log file", arg("file", {files()})), version_option_2(),
       help_option()},
      {},
      {record("tunnel", "Manage and run tunnels",
              {url_option(), hostname_option(),
               option({"--metrics"}, "Address for metrics", arg("address"))},
              {},
              {record("login", "Log in to Cloudflare and save a certificate"),
               record("create", "Create a tunnel", {}, {arg("name")}),
               record("list", "List the tunnels"),
               record("info", "Show a tunnel's connections", {}, {arg("tunnel")}),
               record("run", "Run a tunnel",
                      {option({"--token"}, "Run with this token", arg("token"))},
                      {optional(arg("tunnel"))}),
               record("delete", "Delete tunnels", {}, {arg("tunnel...")}),
               record("cleanup", "Remove a tunnel's stale connections", {}, {arg("tunnel...")}),
               record("route", "Route traffic to a tunnel", {}, {},
                      {record("dns", "Route a host name to a tunnel", {},
                              {arg("tunnel"), arg("hostname")}),
                       record("ip", "Route a private network to a tunnel"),
                       record("lb", "Route a load balancer to a tunnel", {},
                              {arg("tunnel"), arg("hostname"), arg("pool")})}),
               record("token", "Print a tunnel's token", {}, {arg("tunnel")})}),
       record("access", "Use Cloudflare Access", {}, {},
              {record("login", "Log in to an application", {}, {arg("url")}),
               record("curl", "Run curl with an Access token", {},
                      {arg("url"), optional(arg("args..."))}),
               record("token", "Print an application's token",
                      {option({"--app"}, "Application address", arg("url"))}),
               record("tcp", "Forward a TCP connection through Access",
                      {hostname_option(),
                       option({"--url"}, "Local address to listen on", arg("address"))}),
               record("ssh", "Forward SSH through Access", {hostname_option()})}),
       record("service", "Run cloudflared as a system service", {}, {},
              {record("install", "Install the service", {}, {optional(arg("token"))}),
               record("uninstall", "Remove the service")}),
       record("update", "Update cloudflared"), record("version", "Print the version")});
}

// add, remove, list and sln have both an optional argument and subcommands, and the argument comes
// first. In `dotnet add app.csproj package Logging`, app.csproj is the project and Logging belongs
// to package; `dotnet add package Logging` fits as well. The word after add can therefore be a
// project or a subcommand, and the two lists must stay in this order.
Signature dotnet() {
  // The root's --version has no short form. Lower down -v has other meanings: --verbosity with
  // five levels under build, and --version with a value under add package. run differs from build
  // and test in how it gets its project, through --project, because plain words after run go to
  // the program: in `dotnet run fast`, fast ends up in args. The tools listed under tool are
  // installed per user with -g and otherwise through a manifest, which restore reads.
  return record(
      "dotnet", "Build, run and manage .NET projects",
      {flag({"--info"}, "Show information about the .NET installation"),
       flag({"--list-runtimes"}, "List the installed runtimes"),
       flag({"--list-sdks"}, "List the installed SDKs"), version_option_3(), help_option(),
       flag({"-d", "--diagnostics"}, "Print diagnostic output")},
      {},
      {record("new", "Create a project from a template",
              {output_option_2(), option({"-n", "--name"}, "Name of the project", arg("name")),
               flag({"--force"}, "Overwrite files"), dry_run_option()},
              {optional(arg("template"))}),
       record("restore", "Restore the dependencies of a project", {},
              {optional(arg("project", {files(), folders()}))}),
       record("build", "Build a project",
              {configuration_option(),
               option({"-f", "--framework"}, "Target framework", arg("framework")),
               output_option_2(), option({"-r", "--runtime"}, "Target runtime", arg("runtime")),
               flag({"--no-restore"}, "Skip the restore"),
               option({"-v", "--verbosity"}, "How much to print",
                      one_of("level", {"quiet", "minimal", "normal", "detailed", "diagnostic"}))},
              {optional(arg("project", {files(), folders()}))}),
       record("run", "Build and run a project",
              {configuration_option(),
               option({"-f", "--framework"}, "Target framework", arg("framework")),
               option({"-p", "--project"}, "Project to run", arg("project", {files()})),
               flag({"--no-build"}, "Run without building"),
               flag({"--no-restore"}, "Skip the restore"),
               option({"--launch-profile"}, "Launch profile to use", arg("name"))},
              {optional(arg("args..."))}),
       record("test", "Run a project's tests",
              {configuration_option(),
               option({"--filter"}, "Run the matching tests", arg("expression")),
               flag({"--no-build"}, "Test without building"),
               option({"-l", "--logger"}, "Test logger", arg("logger"))},
              {optional(arg("project", {files(), folders()}))}),
       record("publish", "Publish an application for deployment",
              {configuration_option(), output_option_2(),
               option({"-r", "--runtime"}, "Target runtime", arg("runtime")),
               flag({"--self-contained"}, "Bundle the runtime")},
              {optional(arg("project", {files(), folders()}))}),
       record("pack", "Make a NuGet package", {configuration_option(), output_option_2()},
              {optional(arg("project", {files(), folders()}))}),
       record("clean", "Remove the build outputs", {},
              {optional(arg("project", {files(), folders()}))}),
       record("add", "Add a package or project reference", {},
              {optional(arg("project", {files(), folders()}))},
              {record("package", "Add a NuGet package",
                      {option({"-v", "--version"}, "Package version", arg("version"))},
                      {arg("package")}),
               record("reference", "Add a project reference", {}, {arg("project")})}),
       record("remove", "Remove a package or project reference", {},
              {optional(arg("project", {files(), folders()}))},
              {record("package", "Remove a NuGet package", {}, {arg("package")}),
               record("reference", "Remove a project reference", {}, {arg("project")})}),
       record("list", "List the references of a project", {},
              {optional(arg("project", {files(), folders()}))},
              {record("package", "List the package references"),
               record("reference", "List the project references")}),
       record("sln", "Manage a solution file", {}, {optional(arg("solution", {files()}))},
              {record("add", "Add projects to the solution", {}, {arg("project")}),
               record("list", "List the solution's projects"),
               record("remove", "Remove projects from the solution", {}, {arg("project")})}),
       record("tool", "Manage .NET tools", {}, {},
              {record("install", "Install a tool", {global_option()}, {arg("package")}),
               record("list", "List the installed tools", {global_option()}),
               record("run", "Run a local tool", {}, {arg("command"), optional(arg("args..."))}),
               record("uninstall", "Remove a tool", {global_option()}, {arg("package")}),
               record("update", "Update a tool", {global_option()}, {arg("package")}),
               record("restore", "Install the tools of the manifest"),
               record("search", "Search NuGet for tools", {}, {arg("term")})}),
       record("format", "Format the code of a project",
              {flag({"--verify-no-changes"}, "Fail when files would change")},
              {optional(arg("project", {files(), folders()}))}),
       record("watch", "Rebuild and rerun on changes", {}, {optional(arg("args..."))}),
       record("nuget", "Run NuGet commands"),
       record("workload", "Manage optional workloads", {}, {},
              {record("install", "Install workloads", {}, {arg("workload...")}),
               record("list", "List the installed workloads"),
               record("update", "Update the workloads"),
               record("uninstall", "Remove workloads", {}, {arg("workload...")}),
               record("search", "Search for workloads", {}, {optional(arg("term"))})}),
       record("help", "Open the documentation of a command", {}, {optional(arg("command"))})});
}

// Has an optional path as well as two subcommands, so the first plain word can be either one:
// `code notes` opens that path, while `code tunnel` selects the subcommand.
Signature code() {
  // Two options here differ by one letter and by kind: --disable-extensions is a flag that turns
  // off every extension, while --disable-extension takes the name of one. --show-versions and
  // --category refine the output of --list-extensions and have no use without it, but the record
  // lists them as independent options. The folder options offer folders, whereas names of
  // profiles, locales and extensions are free text.
  return record(
      "code", "Open files and folders in Visual Studio Code",
      {option({"-d", "--diff"}, "Compare two files", arg("file", {files()})),
       option({"-m", "--merge"}, "Merge two versions into a result", arg("file", {files()})),
       option({"-a", "--add"}, "Add folders to the last window", arg("folder", {folders()})),
       option({"-g", "--goto"}, "Open a file at a line and column", arg("file")),
       flag({"-n", "--new-window"}, "Open a new window"),
       flag({"-r", "--reuse-window"}, "Open in the last window"),
       flag({"-w", "--wait"}, "Wait for the files to close"),
       option({"--locale"}, "Language to use", arg("locale")),
       option({"--user-data-dir"}, "Folder of the user data", arg("folder", {folders()})),
       option({"--profile"}, "Profile to use", arg("name")),
       help_option(),
       option({"--extensions-dir"}, "Folder of the extensions", arg("folder", {folders()})),
       flag({"--list-extensions"}, "List the installed extensions"),
       flag({"--show-versions"}, "Show versions of the installed extensions"),
       option({"--category"}, "Only extensions of this category", arg("category")),
       option({"--install-extension"}, "Install an extension", arg("extension")),
       option({"--uninstall-extension"}, "Remove an extension", arg("extension")),
       option({"--enable-proposed-api"}, "Turn on proposed API for an extension", arg("extension")),
       version_option_2(),
       flag({"--verbose"}, "Print more"),
       option({"--log"}, "Log level",
              one_of("level", {"critical", "error", "warn", "info", "debug", "trace", "off"})),
       flag({"-s", "--status"}, "Print process usage and diagnostics"),
       flag({"--disable-extensions"}, "Turn off every extension"),
       option({"--disable-extension"}, "Turn off an extension", arg("extension")),
       flag({"--disable-gpu"}, "Turn off hardware acceleration")},
      {optional(arg("path"))},
      {record("tunnel", "Make this machine reachable through a tunnel"),
       record("serve-web", "Serve the editor in the browser")});
}

// A flat command whose actions are options and not subcommands. Checking a language is `hx
// --health rust`, and fetching grammars is `hx --grammar fetch`, so those words are option values
// and not files to open.
Signature hx() {
  // --grammar accepts exactly two words, fetch or build, and so uses one_of(), while the language
  // of --health is free text. -c is listed with --config here, which is why config_option() would
  // not do. --vsplit and --hsplit have an effect when more than one file is opened.
  return record("hx", "Edit text with the Helix editor",
                {help_option(), flag({"--tutor"}, "Open the tutorial"),
                 option({"--health"}, "Check the set-up of a language", arg("language")),
                 option({"-g", "--grammar"}, "Fetch or build the tree-sitter grammars",
                        one_of("action", {"fetch", "build"})),
                 option({"-c", "--config"}, "Configuration file", arg("file", {files()})),
                 option({"--log"}, "Log file", arg("file", {files()})), flag({"-v"}, "Print more"),
                 version_option_4(), flag({"--vsplit"}, "Split the files side by side"),
                 flag({"--hsplit"}, "Split the files above each other"),
                 option({"-w", "--working-dir"}, "Working folder", arg("folder", {folders()}))},
                {optional(arg("file"))});
}

// -c and -e both take commands, but a shell started with -c ends after running them, while -e
// leaves it open for input. The two need separate entries even though their arguments look the
// same.
Signature nu() {
  // The optional arguments fill from the left: in `nu build.nu fast`, build.nu is the script and
  // fast is passed to it, so args cannot be given without a script. --stdin goes with -c, whose
  // commands then receive the piped input. -n skips the configuration files, whereas --config and
  // --env-config point to other ones.
  return record(
      "nu", "Run the Nushell shell",
      {help_option(), option({"-c", "--commands"}, "Run these commands", arg("commands")),
       option({"-e", "--execute"}, "Run these commands, then stay interactive", arg("commands")),
       flag({"-i", "--interactive"}, "Start an interactive shell"),
       flag({"-l", "--login"}, "Start a login shell"),
       flag({"-n", "--no-config-file"}, "Do not read the configuration files"),
       flag({"--no-std-lib"}, "Do not load the standard library"), config_option(),
       option({"--env-config"}, "Environment file", arg("file", {files()})),
       option({"--log-level"}, "Log level",
              one_of("level", {"error", "warn", "info", "debug", "trace"})),
       flag({"--stdin"}, "Pass standard input to the commands"), version_option_2()},
      {optional(arg("script", {files()})), optional(arg("args..."))});
}

// The root holds the settings that come before a subcommand, and send and relay list only their
// own. In `croc --yes send --code abc report.txt`, --yes therefore stands before send and --code
// after it.
Signature croc() {
  // croc receives when no subcommand is given, which is why --out, the folder to receive into, is
  // listed on the root and not under send. The argument of the root is optional, while send
  // requires its file. --relay chooses a relay for this program to use; the relay subcommand runs
  // one, with its own --ports and --host.
  return record(
      "croc", "Send files between computers securely",
      {flag({"--classic"}, "Take the code phrase as an argument"),
       flag({"--remember"}, "Save these settings"), debug_option(),
       flag({"--yes"}, "Answer yes to every question"),
       flag({"--ignore-stdin"}, "Do not read standard input"),
       flag({"--overwrite"}, "Overwrite files without asking"),
       option({"--curve"}, "Curve for the key exchange",
              one_of("curve", {"p256", "p348", "p521", "siec"})),
       option({"--relay"}, "Relay to use", arg("address")),
       option({"--relay6"}, "IPv6 relay to use", arg("address")),
       option({"--out"}, "Folder to receive into", arg("folder", {folders()})),
       option({"--pass"}, "Password of the relay", arg("password")),
       option({"--socks5"}, "SOCKS5 proxy", arg("address")), help_option(), version_option_2()},
      {optional(arg("file"))},
      {record(
           "send", "Send files",
           {option({"-c", "--code"}, "Code phrase to use", arg("code")),
            option({"--text"}, "Send this text", arg("text")),
            flag({"--no-local"}, "Do not use the local relay"),
            flag({"--no-multi"}, "Send over one connection"), flag({"--git"}, "Respect .gitignore"),
            flag({"--zip"}, "Send the files as one archive")},
           {arg("file")}),
       record("relay", "Run a relay",
              {option({"--ports"}, "Ports of the relay", arg("ports")),
               option({"--host"}, "Host to listen on", arg("host"))})});
}

// Case separates options here: -t takes a record type, while -T is a flag that selects TCP.
// Changing the case of a letter in this list would turn one option into another.
Signature dog() {
  // The host can be given through -q or as a plain word, so `dog -t MX example` and `dog -t MX -q
  // example` ask the same question. The four transports, -U, -T, -S and -H, are separate flags,
  // and the record does not express that they are alternatives. -Z has no long form, so its single
  // spelling is the whole list. --type, --class, --edns and --color offer fixed words, while
  // --txid takes any number.
  return record(
      "dog", "Look up DNS records",
      {option({"-q", "--query"}, "Host name to look up", arg("host")),
       option({"-t", "--type"}, "Record type",
              one_of("type", {"A", "AAAA", "CAA", "CNAME", "HINFO", "MX", "NS", "PTR", "SOA", "SRV",
                              "TXT"})),
       option({"-n", "--nameserver"}, "Name server to ask", arg("address")),
       option({"--class"}, "Network class", one_of("class", {"IN", "CH", "HS"})),
       option({"--edns"}, "How to use EDNS", one_of("mode", {"disable", "hide", "show"})),
       option({"--txid"}, "Transaction id", arg("number")),
       option({"-Z"}, "Protocol tweaks", arg("tweak")), flag({"-U", "--udp"}, "Use UDP"),
       flag({"-T", "--tcp"}, "Use TCP"), flag({"-S", "--tls"}, "Use DNS over TLS"),
       flag({"-H", "--https"}, "Use DNS over HTTPS"),
       flag({"-1", "--short"}, "Print only the first answer"), flag({"-J", "--json"}, "Print JSON"),
       option({"--color"}, "When to use colours", one_of("when", {"always", "automatic", "never"})),
       flag({"--seconds"}, "Print durations in seconds"),
       flag({"--time"}, "Print how long the lookup took"), flag({"--help"}, "Show help"),
       version_option_2(), list_option()},
      {optional(arg("domain..."))});
}

// Letters in both cases are in use: -c colours the output while `-C 4` allows at most four tasks
// at once, and -i creates a Taskfile while -I sets the watch interval. Check both cases before
// giving a new option a letter.
Signature task() {
  // Task names come from the user's Taskfile, so the argument has no fixed choices. -o picks one
  // of three output styles and takes no file, so output_option() would not fit despite its equal
  // spelling. --status has no short form, as -s belongs to --silent. -I matters together with -w,
  // since it sets how often watching checks for changes. Without a fifth part, the record has no
  // subcommands.
  return record("task", "Run the tasks of a Taskfile",
                {flag({"-c", "--color"}, "Colour the output"),
                 option({"-C", "--concurrency"}, "Most tasks to run at once", arg("number")),
                 option({"-d", "--dir"}, "Folder to run in", arg("folder", {folders()})),
                 flag({"-n", "--dry"}, "Only print the commands"),
                 flag({"-x", "--exit-code"}, "Pass on the exit code of failed commands"),
                 force_option(),
                 global_option(),
                 help_option(),
                 flag({"-i", "--init"}, "Create a Taskfile"),
                 flag({"--insecure"}, "Allow remote Taskfiles over HTTP"),
                 option({"-I", "--interval"}, "Watch interval", arg("duration")),
                 flag({"--json"}, "Print the task list as JSON"),
                 list_option(),
                 flag({"-a", "--list-all"}, "List every task"),
                 option({"-o", "--output"}, "How to print the output",
                        one_of("style", {"interleaved", "group", "prefixed"})),
                 flag({"-p", "--parallel"}, "Run the tasks in parallel"),
                 flag({"-s", "--silent"}, "Print no commands"),
                 flag({"--status"}, "Fail when a task is not up to date"),
                 flag({"--summary"}, "Describe a task"),
                 option({"-t", "--taskfile"}, "Taskfile to read", arg("file", {files()})),
                 verbose_option(),
                 version_option_3(),
                 flag({"-w", "--watch"}, "Rerun on changes"),
                 flag({"-y", "--yes"}, "Answer yes to every prompt")},
                {optional(arg("task..."))});
}

// The first plain word can be a file to run or a subcommand, so `bun app.ts` and `bun test` both
// fit the root record. A file named like a subcommand is ambiguous at this level; `bun run` takes
// it as its script argument instead.
Signature bun() {
  // In `bun run build fast`, build is the required script and fast goes to args, which is
  // different from `bun build`, the bundler. install has no package argument and works from
  // package.json, add and remove require packages, and update may go without one. --watch is
  // repeated in run, test and build, while --hot and --smol are listed on the root alone. For the
  // bundler, --outdir suits output in several files and --outfile a single one.
  return record(
      "bun", "Run, test, bundle and install JavaScript with Bun",
      {watch_option(), flag({"--hot"}, "Reload code without restarting"),
       flag({"--smol"}, "Use less memory"),
       option({"-r", "--preload"}, "Load this module first", arg("module")),
       option({"--env-file"}, "Load environment variables from this file", arg("file", {files()})),
       option({"--cwd"}, "Run in this folder", arg("folder", {folders()})), help_option(),
       version_option_2(), flag({"--revision"}, "Print the build revision")},
      {optional(arg("file", {files()}))},
      {record("run", "Run a file or a script of package.json",
              {flag({"--bun"}, "Run package executables with Bun"), watch_option(),
               flag({"--silent"}, "Do not print the script's command")},
              {arg("script"), optional(arg("args..."))}),
       record("test", "Run tests",
              {watch_option(), option({"--timeout"}, "Time limit per test", arg("ms")),
               flag({"--coverage"}, "Report coverage"),
               option({"-t", "--test-name-pattern"}, "Run the matching tests", arg("pattern")),
               flag({"--bail"}, "Stop after a failure"),
               flag({"--update-snapshots"}, "Rewrite the snapshots")},
              {optional(arg("filter..."))}),
       record("x", "Fetch a package and run its command", {},
              {arg("package"), optional(arg("args..."))}),
       record("repl", "Open an interactive session"),
       record("exec", "Run a shell command with Bun's shell", {}, {arg("command")}),
       record("install", "Install the dependencies of package.json",
              {flag({"-p", "--production"}, "Leave out development dependencies"),
               flag({"--frozen-lockfile"}, "Fail when the lock file needs changes"),
               global_option(), dry_run_option(), force_option()}),
       record("add", "Add packages",
              {flag({"-d", "--dev"}, "Add as development dependencies"),
               flag({"--optional"}, "Add as optional dependencies"),
               flag({"--peer"}, "Add as peer dependencies"),
               flag({"-E", "--exact"}, "Save the exact version"), global_option()},
              {arg("package...")}),
       record("remove", "Remove packages", {global_option()}, {arg("package...")}),
       record("update", "Update packages", {flag({"--latest"}, "Ignore the version ranges")},
              {optional(arg("package..."))}),
       record("link", "Link a local package", {}, {optional(arg("package"))}),
       record("unlink", "Remove a link"), record("pm", "Manage the package cache and lock file"),
       record("outdated", "List outdated packages"), record("publish", "Publish a package"),
       record("build", "Bundle files",
              {option({"--outdir"}, "Folder to write to", arg("folder", {folders()})),
               option({"--outfile"}, "File to write", arg("file", {files()})),
               option({"--target"}, "Environment to build for",
                      one_of("target", {"browser", "bun", "node"})),
               flag({"--minify"}, "Make the output smaller"),
               option({"--sourcemap"}, "Source map kind",
                      one_of("kind", {"none", "linked", "inline", "external"})),
               watch_option(), flag({"--compile"}, "Make a standalone executable"),
               flag({"--splitting"}, "Split code into chunks")},
              {arg("entry")}),
       record("init", "Start a project"),
       record("create", "Create a project from a template", {},
              {arg("template"), optional(arg("folder", {folders()}))}),
       record("upgrade", "Upgrade Bun")});
}

// -o has three meanings across this tree: a file to write under compile, a folder under doc, and
// one of four modes under format. That is why output_option(), output_option_2() and an inline
// option all appear, and they cannot replace each other.
Signature dart() {
  // compile has six subcommands that each take one required file and -o; js adds -O with the
  // levels 0 to 4, so there only the case of the letter tells the output file from the
  // optimisation level. -n is --dry-run under fix and pub publish but --name under test. `dart
  // run` starts a file, while `dart pub run` needs the name of an executable from a dependency.
  // --fatal-infos makes analyze stricter and --no-fatal-warnings more lenient, so they are
  // separate flags and not one setting.
  return record(
      "dart", "Build and run Dart programs",
      {help_option(), verbose_option(), version_option_3(),
       flag({"--enable-analytics"}, "Turn on analytics"),
       flag({"--disable-analytics"}, "Turn off analytics")},
      {},
      {record("analyze", "Analyse the project's code",
              {flag({"--fatal-infos"}, "Fail on hints as well"),
               flag({"--no-fatal-warnings"}, "Succeed despite warnings")},
              {optional(arg("folder", {folders()}))}),
       record(
           "compile", "Compile a program", {}, {},
           {record("exe", "Make a standalone executable", {output_option()},
                   {arg("file", {files()})}),
            record("aot-snapshot", "Make an ahead-of-time snapshot", {output_option()},
                   {arg("file", {files()})}),
            record("jit-snapshot", "Make a just-in-time snapshot", {output_option()},
                   {arg("file", {files()})}),
            record("kernel", "Make a kernel snapshot", {output_option()}, {arg("file", {files()})}),
            record("js", "Compile to JavaScript",
                   {output_option(), option({"-O"}, "Optimisation level",
                                            one_of("level", {"0", "1", "2", "3", "4"}))},
                   {arg("file", {files()})}),
            record("wasm", "Compile to WebAssembly", {output_option()}, {arg("file", {files()})})}),
       record("create", "Create a project",
              {option({"-t", "--template"}, "Template to use",
                      one_of("template", {"console", "package", "server-shelf", "web", "cli"})),
               flag({"--force"}, "Write into a folder that is not empty"),
               flag({"--no-pub"}, "Do not fetch the dependencies")},
              {arg("folder", {folders()})}),
       record("doc", "Build the API documentation", {output_option_2()},
              {optional(arg("folder", {folders()}))}),
       record(
           "fix", "Apply the suggested fixes",
           {flag({"-n", "--dry-run"}, "Only show the fixes"), flag({"--apply"}, "Apply the fixes")},
           {optional(arg("path", {files(), folders()}))}),
       record("format", "Format Dart files",
              {option({"-o", "--output"}, "Where to write the result",
                      one_of("mode", {"write", "show", "json", "none"})),
               flag({"--set-exit-if-changed"}, "Fail when files change"),
               option({"-l", "--line-length"}, "Line length", arg("number"))},
              {arg("path")}),
       record("info", "Show diagnostic information"),
       record(
           "pub", "Manage packages", {}, {},
           {record("add", "Add dependencies",
                   {flag({"-d", "--dev"}, "Add as development dependencies")}, {arg("package...")}),
            record("get", "Fetch the dependencies"),
            record("upgrade", "Upgrade the dependencies",
                   {flag({"--major-versions"}, "Allow major version changes")},
                   {optional(arg("package..."))}),
            record("outdated", "List outdated dependencies"),
            record("remove", "Remove dependencies", {}, {arg("package...")}),
            record("publish", "Publish the package",
                   {flag({"-n", "--dry-run"}, "Only check the package"), force_option()}),
            record("deps", "Print the dependency graph"),
            record("downgrade", "Downgrade the dependencies"),
            record("cache", "Manage the package cache"), record("global", "Manage global packages"),
            record("run", "Run an executable of a dependency", {},
                   {arg("executable"), optional(arg("args..."))}),
            record("login", "Log in to pub.dev"), record("logout", "Log out of pub.dev")}),
       record("run", "Run a Dart program",
              {flag({"--enable-asserts"}, "Check assertions"),
               flag({"--observe"}, "Start the observatory")},
              {optional(arg("file", {files()})), optional(arg("args..."))}),
       record("test", "Run the tests",
              {option({"-n", "--name"}, "Run the tests matching this name", arg("pattern")),
               option({"-r", "--reporter"}, "How to report",
                      one_of("reporter", {"compact", "expanded", "github", "json"}))},
              {optional(arg("path"))}),
       record("devtools", "Open Dart DevTools")});
}

// The first word is the app and the words after it are the app's own: in `electron . demo`, the
// dot fills path and demo goes to args. Both are optional, so `electron` alone fits too, for
// instance with -i.
Signature electron() {
  // The path offers files and folders, because an app can be a single script or a folder with a
  // package.json. There is no fifth part, so a plain word is read as the path and not as a
  // subcommand.
  return record(
      "electron", "Run Electron apps",
      {flag({"-i", "--interactive"}, "Open a read-eval-print loop"),
       flag({"-a", "--abi"}, "Print the Node.js ABI version"), version_option_2(), help_option()},
      {optional(arg("path", {files(), folders()})), optional(arg("args..."))});
}

// The letters -d and -r change both meaning and kind. In dominators each takes a number, for the
// depth and the rows, while -d under paths and -r under top are switches without a value. In
// `twiggy dominators -d 3 app.wasm` the 3 belongs to -d; in `twiggy paths -d app.wasm` the file is
// the input.
Signature twiggy() {
  // top, dominators and paths place their own options before the -o and -f they share, so they
  // list these by hand and do not call monos_options(); an option added there does not reach them.
  // diff needs two files, the old one first, and swapping them would show growth as shrinkage.
  // paths takes its binary first and then optional function names.
  return record(
      "twiggy", "Profile what takes up space in a WebAssembly binary",
      {help_option(), version_option_4()}, {},
      {record(
           "top", "List the largest items",
           {option({"-n"}, "Items to show", arg("count")),
            flag({"-r", "--retained"}, "Sort by retained size"), output_option(), format_option()},
           {arg("input", {files()})}),
       record("dominators", "Print the dominator tree",
              {option({"-d"}, "Depth of the tree", arg("depth")),
               option({"-r"}, "Rows to show", arg("rows")), output_option(), format_option()},
              {arg("input", {files()})}),
       record("paths", "Show how items are reached",
              {flag({"-d", "--descending"}, "Show paths from the roots"), output_option(),
               format_option()},
              {arg("input", {files()}), optional(arg("function..."))}),
       monos_command("monos", "List generic function instantiations"),
       record("diff", "Compare two binaries", monos_options(),
              {arg("old", {files()}), arg("new", {files()})}),
       monos_command("garbage", "List items nothing reaches")});
}

// --nodejs, --web and --no-modules are shorthand for values of --target, so a target that is
// renamed there has to be followed in the flag's description. deno and experimental-nodejs-module
// have no such flag in this list.
Signature wasm_bindgen() {
  // The input file is required, and it is the only plain argument; where the result goes is set by
  // --out-dir and its base name by --out-name. --typescript and --no-typescript are opposites, yet
  // they are two independent flags here, and the record does not express that one rules out the
  // other. --keep-debug keeps sections in the output, while the two --remove flags drop others, so
  // these can be combined.
  return record("wasm-bindgen", "Generate bindings between Rust WebAssembly and JavaScript",
                {option({"--out-dir"}, "Folder to write to", arg("folder", {folders()})),
                 option({"--out-name"}, "Base name of the written files", arg("name")),
                 option({"--target"}, "Kind of output",
                        one_of("target", {"bundler", "nodejs", "web", "no-modules", "deno",
                                          "experimental-nodejs-module"})),
                 flag({"--typescript"}, "Write TypeScript declarations"),
                 flag({"--no-typescript"}, "Write no TypeScript declarations"),
                 debug_option(),
                 flag({"--no-demangle"}, "Keep mangled names"),
                 flag({"--keep-debug"}, "Keep the debug sections"),
                 flag({"--remove-name-section"}, "Remove the name section"),
                 flag({"--remove-producers-section"}, "Remove the producers section"),
                 flag({"--omit-default-module-path"}, "Leave out the default module path"),
                 flag({"--weak-refs"}, "Use weak references"),
                 flag({"--reference-types"}, "Use reference types"),
                 flag({"--split-linked-modules"}, "Write linked modules to their own files"),
                 option({"--encode-into"}, "How to encode strings",
                        one_of("mode", {"test", "always", "never"})),
                 flag({"--nodejs"}, "Same as --target nodejs"),
                 flag({"--web"}, "Same as --target web"),
                 flag({"--browser"}, "Make code for browsers"),
                 flag({"--no-modules"}, "Same as --target no-modules"),
                 help_option(),
                 version_option_4()},
                {arg("input", {files()})});
}

}  // namespace vorn::completion::signatures
