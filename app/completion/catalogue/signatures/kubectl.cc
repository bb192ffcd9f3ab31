/*
 * Builds the root completion record of kubectl by joining the command groups into one list and
 * putting the global options in front of it. Control runs from kubectl() into five group
 * functions, each of which returns complete command records, and the flattened result is then
 * moved into the root. The root itself has no positional argument.
 */
#include "app/completion/catalogue/signatures/kubectl_parts.h"
#include "app/completion/catalogue/signatures/program_records.h"

// kubectl's own options, which every command takes; its commands come from the
// kubectl_*_commands files, grouped as its help groups them.
namespace vorn::completion::signatures {

// Each call builds the whole tree again, including the commands of every group, so a caller that
// needs it often does well to keep the result.
Signature kubectl() {
  // Collects the groups in call order and keeps the order inside each one. The basic group returns
  // eight records, create to delete, so they take positions 0 to 7 and the first workload command
  // follows at 8. Nothing here drops a name that two groups both return.
  std::vector<Signature> commands;
  // The loop takes each group by value because the elements of a braced list are const. The copy
  // can be moved from; a const reference would leave nothing to move, and a plain reference would
  // not compile.
  for (std::vector<Signature> group :
       {kubectl_basic_commands(), kubectl_workload_commands(), kubectl_troubleshooting_commands(),
        kubectl_changes_commands(), kubectl_other_commands()}) {
    // Moves out of the loop's own copy of the group, which is discarded at the end of the pass, so
    // no record is read after its move.
    for (Signature& command : group) commands.push_back(std::move(command));
  }
  using kubectl_parts::user_option;
  // The moved list is the last use of commands; anything that needs it must come before this call.
  // user_option() comes from kubectl_parts and also serves the role binding commands, so a change
  // to it shows in both.
  return record(
      "kubectl", "Control Kubernetes clusters",
      {option({"--as"}, "Username to impersonate for the operation", arg("as")),
       option({"--as-group"}, "Group to impersonate for the operation", arg("as-group")),
       option({"--as-uid"}, "UID to impersonate for the operation", arg("as-uid")),
       option({"--cache-dir"}, "Default cache directory", arg("cache-dir", {folders()})),
       option({"--certificate-authority"}, "Path to a cert file for the certificate authority",
              arg("certificate-authority", {files()})),
       option({"--client-certificate"}, "Path to a client certificate file for TLS",
              arg("client-certificate", {files()})),
       option({"--client-key"}, "Path to a client key file for TLS", arg("client-key", {files()})),
       option({"--cluster"}, "The name of the kubeconfig cluster to use",
              arg("cluster", {generated("cluster")})),
       option({"--context"}, "The name of the kubeconfig context to use",
              arg("context", {generated("context")})),
       flag({"--disable-compression"},
            "Opt-out of response compression for all requests to the server"),
       flag({"--insecure-skip-tls-verify"},
            "The server's certificate will not be checked for validity"),
       option({"--kubeconfig"}, "Path to the kubeconfig file to use for CLI requests",
              arg("kubeconfig", {files()})),
       option({"--log-flush-frequency"}, "Maximum number of seconds between log flushes",
              arg("log-flush-frequency")),
       flag({"--match-server-version"}, "Require server version to match client version"),
       option({"-n", "--namespace"}, "The namespace scope for this CLI request", arg("namespace")),
       option({"--password"}, "Password for basic authentication to the API server",
              arg("password")),
       option({"--profile"}, "Name of profile to capture", arg("profile")),
       option({"--profile-output"}, "Name of the file to write the profile to",
              arg("profile-output")),
       option({"--request-timeout"},
              "The length of time to wait before giving up on a single server request",
              arg("request-timeout")),
       option({"-s", "--server"}, "The address and port of the Kubernetes API server",
              arg("server")),
       option({"--tls-server-name"}, "Server name to use for server certificate validation",
              arg("tls-server-name")),
       option({"--token"}, "Bearer token for authentication to the API server", arg("token")),
       user_option(),
       option({"--username"}, "Username for basic authentication to the API server",
              arg("username")),
       option({"-v", "--v"}, "Number for the log level verbosity", arg("v")),
       option({"--vmodule"}, "Comma-separated list of pattern=N settings for file-filtered logging",
              arg("vmodule")),
       flag({"--warnings-as-errors"},
            "Treat warnings received from the server as errors and exit with a non-zero")},
      {}, std::move(commands));
}

}  // namespace vorn::completion::signatures
