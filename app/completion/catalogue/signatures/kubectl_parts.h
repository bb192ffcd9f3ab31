#pragma once

#include <string_view>
#include <vector>

#include "app/completion/catalogue/signatures/record_parts.h"

// Pieces of kubectl's record that live in more than one file.
namespace vorn::completion::signatures {

// Options many kubectl commands take, in kubectl's own words.
namespace kubectl_parts {

Opt all_namespaces_option();
Opt all_option();
Opt allow_missing_template_keys_option();
Opt cascade_option();
Opt chunk_size_option();
Opt dry_run_option();
Opt field_manager_option();
Opt field_selector_option();
Opt filename_option();
Opt force_option();
Opt grace_period_option();
Opt image_option();
Opt kustomize_option();
Opt list_option();
Opt local_option();
Opt no_headers_option();
// -o with kubectl's printer formats, and -o with a format word the command names itself.
Opt output_option();
Opt named_output_option();
Opt overwrite_option();
Opt pod_running_timeout_option();
Opt quiet_option();
Opt raw_option();
Opt recursive_option();
Opt resource_version_option();
Opt save_config_option();
Opt selector_option();
Opt show_managed_fields_option();
Opt sort_by_option();
Opt stdin_option();
Opt subresource_option();
Opt template_option();
Opt timeout_option();
Opt tty_option();
Opt type_option();
Opt user_option();
Opt validate_option();
Opt wait_option();
Opt watch_option();
Opt windows_line_endings_option();
// How kubectl prints the objects it touches.
std::vector<Opt> kubectl_print_options();
// Which files name the objects: paths, a kustomization folder, and whether to walk folders.
std::vector<Opt> kubectl_file_options();

}  // namespace kubectl_parts

// Subcommands that make, show, change and remove objects.
std::vector<Signature> kubectl_basic_commands();
// Subcommands that roll out and scale workloads, and manage certificates and nodes.
std::vector<Signature> kubectl_workload_commands();
// Subcommands that inspect and debug running workloads.
std::vector<Signature> kubectl_troubleshooting_commands();
// Subcommands that compare, apply and patch configurations, and label objects.
std::vector<Signature> kubectl_changes_commands();
// Subcommands that list the server's APIs, edit kubeconfig files, list plugins and print versions.
std::vector<Signature> kubectl_other_commands();

}  // namespace vorn::completion::signatures
