/*
 * Builds the completion record of the vault program as a tree, several levels deep in places.
 * Leaves are made by command(), which puts the shared connection and output options in front of a
 * leaf's own, and inner nodes are made by group(), which carries nothing but subcommands. The
 * larger branches come from kv() and mounts(), and vault() assembles everything under one root.
 * The helpers sit in an unnamed namespace, so their short names, such as path and data, cannot
 * clash with those of other source files. Each call builds its lists afresh and no state is kept.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

// Every command that talks to the server takes these; vault reads one dash or two alike.
std::vector<Opt> http_options() {
  // Makes a new vector of 16 options on every call, which lets command() append to its copy
  // without affecting other commands. Options are entered with one dash only, and new ones should
  // follow suit. The client certificate and its key are separate options but are used as a pair,
  // as the key proves ownership of the certificate.
  return {
      option({"-address"}, "Address of the Vault server", arg("address")),
      option({"-agent-address"}, "Address of the Vault agent", arg("address")),
      option({"-ca-cert"}, "Check the server with this PEM CA certificate", arg("file", {files()})),
      option({"-ca-path"}, "Check the server with the CA certificates in this folder",
             arg("folder", {folders()})),
      option({"-client-cert"}, "Authenticate with this PEM client certificate",
             arg("file", {files()})),
      option({"-client-key"}, "Key of the client certificate", arg("file", {files()})),
      option({"-header"}, "Send this HTTP header, as key=value", arg("header")),
      option({"-mfa"}, "Credentials for multi-factor authentication", arg("credentials")),
      option({"-namespace", "-ns"}, "Work in this namespace", arg("namespace")),
      flag({"-non-interactive"}, "Never ask for input"),
      flag({"-output-curl-string"}, "Print the curl command for the request instead"),
      flag({"-output-policy"}, "Print the policy the request needs instead"),
      flag({"-policy-override"}, "Override soft-mandatory policy checks"),
      option({"-tls-server-name"}, "Server name for SNI", arg("name")),
      flag({"-tls-skip-verify"}, "Do not check the server's certificate"),
      option({"-wrap-ttl"}, "Wrap the response for this long", arg("duration")),
  };
}

// These two options shape what is printed and not how the server is reached. They are kept apart
// from http_options() but added right after it, so a leaf without options of its own ends up with
// 16 + 2 = 18.
std::vector<Opt> output_options() {
  return {
      option({"-field"}, "Print only this field", arg("field")),
      option({"-format"}, "Print in this format",
             one_of("format", {"table", "json", "yaml", "pretty", "raw"})),
  };
}

// A command that talks to the server, with `extra` options of its own.
Signature command(std::string_view name, std::string_view description,
                  std::vector<Argument> arguments = {}, std::vector<Opt> extra = {}) {
  // The result is ordered as connection options, output options, then the command's own. For
  // example, kv delete passes -mount and -versions as extra and so gets 16 + 2 + 2 = 20 options.
  // Nothing checks for duplicates, so extra must not repeat a spelling from the shared lists.
  std::vector<Opt> options = http_options();
  // The loop keeps the returned temporary vector alive until it ends, and nothing reads the
  // elements later, so they can be moved out. Inside the loop, option names the element and hides
  // the function option().
  for (Opt& option : output_options()) options.push_back(std::move(option));
  // Since extra was taken by value, moving from it leaves the caller's objects alone, including
  // const ones such as mount in kv(), which were copied into the list.
  for (Opt& option : extra) options.push_back(std::move(option));
  // Both lists are given away here, so neither may be used after this call.
  return record(name, description, std::move(options), std::move(arguments));
}

// A command grouping others.
Signature group(std::string_view name, std::string_view description,
                std::vector<Signature> subcommands) {
  // The two empty lists are the options and operands. A group therefore does not show the
  // connection options itself; they appear on the leaves below it. Groups can be nested, as kv
  // does with metadata.
  return record(name, description, {}, {}, std::move(subcommands));
}

// A required path. Callers that can do without one wrap it, as in optional(path()) for namespace
// lock.
Argument path() { return arg("path"); }
// Any number of key=value pairs, including none, so it has to be the last operand of a command.
Argument data() { return optional_variadic(arg("key=value")); }

// Describes the kv branch, which nests a metadata group inside the kv group. Names such as delete,
// get, patch and put occur at both levels and mean different things: kv delete removes versions of
// a secret, while kv metadata delete removes every version and the metadata too.
Signature kv() {
  // Copied into each leaf except enable-versioning, whose path operand already names the mount.
  const Opt mount = option({"-mount"}, "Mount path of the secrets engine", arg("mount"));
  // Singular and plural spellings are distinct: get and rollback take one -version, while delete,
  // destroy and undelete take -versions, which can be a list such as 1,3. The -cas value is the
  // version the secret must have now, so -cas 3 writes only if version 3 is the latest, and -cas 0
  // only if the secret does not exist yet. In metadata put, -cas-required takes the word true or
  // false as its value and is therefore an option, not a flag.
  return group(
      "kv", "Work with the key-value secrets engine",
      {command("delete", "Delete the latest or given versions", {path()},
               {mount, option({"-versions"}, "Versions to delete", arg("versions"))}),
       command("destroy", "Destroy versions for good", {path()},
               {mount, option({"-versions"}, "Versions to destroy", arg("versions"))}),
       command("enable-versioning", "Turn on versioning of a version 1 mount", {path()}),
       command("get", "Read a secret", {path()},
               {mount, option({"-version"}, "Read this version", arg("version"))}),
       command("list", "List the keys under a path", {path()}, {mount}),
       group("metadata", "Work with secrets' metadata",
             {command("delete", "Delete every version and the metadata", {path()}, {mount}),
              command("get", "Read the metadata", {path()}, {mount}),
              command("patch", "Change parts of the metadata", {path()}, {mount}),
              command("put", "Write the metadata", {path()},
                      {mount, option({"-max-versions"}, "Versions to keep", arg("count")),
                       option({"-cas-required"}, "Require check-and-set writes",
                              one_of("bool", {"true", "false"})),
                       option({"-delete-version-after"}, "Delete versions after this long",
                              arg("duration")),
                       option({"-custom-metadata"}, "Set this key=value", arg("key=value"))})}),
       command("patch", "Change parts of a secret", {path(), data()},
               {mount, option({"-cas"}, "Write only at this version", arg("version")),
                option({"-method"}, "How to patch", one_of("method", {"patch", "rw"}))}),
       command("put", "Write a secret", {path(), data()},
               {mount, option({"-cas"}, "Write only at this version", arg("version"))}),
       command("rollback", "Make an earlier version the latest", {path()},
               {mount, option({"-version"}, "Version to roll back to", arg("version"))}),
       command("undelete", "Restore deleted versions", {path()},
               {mount, option({"-versions"}, "Versions to restore", arg("versions"))})});
}

// Serves both auth and secrets, which have the same five subcommands. A change here shows up in
// both branches, so anything that fits only one of them needs a parameter.
Signature mounts(std::string_view name, std::string_view description) {
  // Used by enable and tune. The suffix is needed because description is already the name of a
  // parameter.
  const Opt description_option = option({"-description"}, "Describe the mount", arg("description"));
  // A local called path would hide the function path(), which the list below still calls for
  // disable and tune.
  const Opt path_option = option({"-path"}, "Mount at this path", arg("path"));
  // Enabling takes a type as its operand and the path as an option, because the mount may simply
  // take the path of its type; tuning takes the path as its operand, since the mount exists
  // already. The two lease options are written out in both commands, so a change to one should be
  // repeated in the other. The list command passes empty braces for its operands to reach the
  // extra options.
  return group(name, description,
               {command("disable", "Turn off a mount", {path()}),
                command("enable", "Turn on an engine or method", {arg("type")},
                        {description_option, path_option,
                         option({"-default-lease-ttl"}, "Default lease length", arg("duration")),
                         option({"-max-lease-ttl"}, "Longest lease", arg("duration")),
                         flag({"-local"}, "Keep the mount off replication")}),
                command("list", "List the mounts", {}, {flag({"-detailed"}, "Show every detail")}),
                command("move", "Move a mount", {arg("source"), arg("destination")}),
                command("tune", "Change a mount's settings", {path()},
                        {description_option,
                         option({"-default-lease-ttl"}, "Default lease length", arg("duration")),
                         option({"-max-lease-ttl"}, "Longest lease", arg("duration"))})});
}

}  // namespace

// The root is made by record() directly and not by command(), so it has only the help and version
// flags. Every leaf below it comes from command() and has at least the 18 shared options.
Signature vault() {
  // A few operand lists depend on their order. In token capabilities the optional token comes
  // before the required path, so a single word is the path and two words are the token and then
  // the path. For write, data() may be empty, which is the case -force exists for. Calls to
  // mounts() and kv() sit among the other entries because they return finished groups. Entries run
  // in alphabetical order, which makes it easy to see where a new one belongs.
  return record(
      "vault", "Manage secrets with HashiCorp Vault",
      {flag({"-h", "-help"}, "Show help"), flag({"-v", "-version"}, "Print the version")}, {},
      {command("agent", "Run a Vault agent", {},
               {option({"-config"}, "Read this configuration", arg("file", {files()}))}),
       group("audit", "Manage audit devices",
             {command("disable", "Turn off an audit device", {path()}),
              command("enable", "Turn on an audit device", {arg("type"), data()}),
              command("list", "List the audit devices", {},
                      {flag({"-detailed"}, "Show every detail")})}),
       mounts("auth", "Manage auth methods"),
       command("debug", "Collect debugging data from the server", {},
               {option({"-duration"}, "Collect for this long", arg("duration")),
                option({"-output"}, "Write the archive here", arg("file", {files()}))}),
       command("delete", "Delete secrets and configuration", {path()}),
       group("events", "Watch the server's events",
             {command("subscribe", "Print the events of a type", {arg("event-type")})}),
       kv(),
       group("lease", "Manage leases",
             {command("lookup", "Show a lease", {arg("lease-id")}),
              command("renew", "Renew a lease", {arg("lease-id")},
                      {option({"-increment"}, "Ask for this much more time", arg("duration"))}),
              command("revoke", "Revoke a lease", {arg("lease-id")},
                      {flag({"-force"}, "Drop the lease even if the backend fails"),
                       flag({"-prefix"}, "Revoke every lease under the prefix")})}),
       command("list", "List the keys under a path", {path()}),
       command("login", "Authenticate to the server", {data()},
               {option({"-method"}, "Auth method to use", arg("method")),
                option({"-path"}, "Mount path of the method", arg("path")),
                flag({"-no-store"}, "Do not keep the token"),
                flag({"-no-print"}, "Do not print the token")}),
       command("monitor", "Stream the server's log", {},
               {option({"-log-level"}, "Least level to print",
                       one_of("level", {"trace", "debug", "info", "warn", "error"}))}),
       group("namespace", "Manage namespaces",
             {command("create", "Create a namespace", {path()}),
              command("delete", "Delete a namespace", {path()}),
              command("list", "List the namespaces"),
              command("lock", "Lock the API of a namespace", {optional(path())}),
              command("lookup", "Show a namespace", {path()}),
              command("patch", "Change a namespace", {path()}),
              command("unlock", "Unlock the API of a namespace", {optional(path())})}),
       group("operator", "Run administrative tasks",
             {command("diagnose", "Check the server's setup"),
              command("generate-root", "Make a new root token"),
              command("init", "Initialise a server"),
              command("key-status", "Show the key ring's status"),
              command("members", "List the cluster's members"),
              command("migrate", "Move data between storage backends"),
              command("raft", "Manage raft storage"), command("rekey", "Make new unseal keys"),
              command("rotate", "Rotate the encryption key"), command("seal", "Seal the server"),
              command("step-down", "Make the active node step down"),
              command("unseal", "Unseal the server", {optional(arg("key"))}),
              command("usage", "Show client counts")}),
       command("patch", "Change parts of the data at a path", {path(), data()}),
       command("path-help", "Show help on a path", {path()}),
       group("pki", "Work with PKI secrets engines",
             {command("health-check", "Check a PKI mount's health", {path()}),
              command("issue", "Issue a certificate", {arg("parent"), arg("child")}),
              command("list-intermediates", "List the intermediates of an issuer", {path()}),
              command("reissue", "Reissue a certificate", {arg("parent"), arg("template")}),
              command("verify-sign", "Check that one issuer signed another",
                      {arg("issuer"), arg("issued")})}),
       group(
           "plugin", "Manage plugins",
           {command("deregister", "Remove a plugin from the catalogue", {arg("type"), arg("name")}),
            command("info", "Show a plugin", {arg("type"), arg("name")}),
            command("list", "List the plugins", {optional(arg("type"))}),
            command("register", "Add a plugin to the catalogue", {arg("type"), arg("name")},
                    {option({"-sha256"}, "Checksum of the plugin's binary", arg("sha256"))}),
            command("reload", "Reload a plugin"),
            command("reload-status", "Show the status of a reload", {arg("reload-id")})}),
       group("policy", "Manage policies",
             {command("delete", "Delete a policy", {arg("name")}),
              command("fmt", "Format a policy file", {arg("file", {files()})}),
              command("list", "List the policies"), command("read", "Show a policy", {arg("name")}),
              command("write", "Write a policy", {arg("name"), arg("file", {files()})})}),
       group("print", "Print the client's settings", {command("token", "Print the token in use")}),
       command("proxy", "Run a Vault proxy", {},
               {option({"-config"}, "Read this configuration", arg("file", {files()}))}),
       command("read", "Read data at a path", {path()}),
       mounts("secrets", "Manage secrets engines"),
       command("server", "Run a Vault server", {},
               {option({"-config"}, "Read this configuration", arg("file", {files()})),
                flag({"-dev"}, "Run an in-memory development server")}),
       command(
           "ssh", "Connect to a host with an SSH secrets engine", {arg("target")},
           {option({"-role"}, "Role to ask for", arg("role")),
            option({"-mode"}, "How to authenticate", one_of("mode", {"ca", "dynamic", "otp"}))}),
       command("status", "Show the server's seal status"),
       group("token", "Manage tokens",
             {command("capabilities", "Show a token's capabilities on a path",
                      {optional(arg("token")), path()}),
              command("create", "Create a token", {},
                      {option({"-policy"}, "Attach this policy", arg("policy")),
                       option({"-ttl"}, "Lifetime of the token", arg("duration")),
                       flag({"-orphan"}, "Make a token without a parent")}),
              command("lookup", "Show a token", {optional(arg("token"))}),
              command("renew", "Renew a token", {optional(arg("token"))}),
              command("revoke", "Revoke a token", {optional(arg("token"))})}),
       group("transit", "Work with transit secrets engines",
             {command("import", "Import a key", {path(), arg("key")}),
              command("import-version", "Import a new version of a key", {path(), arg("key")})}),
       command("unwrap", "Unwrap a wrapped secret", {optional(arg("token"))}),
       command("version", "Print the version"),
       command("version-history", "Show the versions the server has run"),
       command("write", "Write data to a path", {path(), data()},
               {flag({"-force", "-f"}, "Write even with no data")})});
}

}  // namespace vorn::completion::signatures
