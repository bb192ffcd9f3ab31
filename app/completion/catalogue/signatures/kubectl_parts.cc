/*
 * Defines the kubectl options that several command descriptions have in common, so that spelling,
 * help text and value suggestions are written once. Each single-option function builds a new value
 * on each call: flag for a switch without a value, option for one that takes an argument. Two
 * functions at the end bundle some of these into the print and file groups that commands join with
 * their own extras. Because the text is shared, an edit here changes each command that uses the
 * option.
 */
#include "app/completion/catalogue/signatures/kubectl_parts.h"

namespace vorn::completion::signatures::kubectl_parts {

// The short form -A belongs to this flag and not to --all, which has no short form. The two are
// separate choices: this one widens the namespaces, the other takes in all resources of the given
// types.
Opt all_namespaces_option() {
  return flag({"-A", "--all-namespaces"}, "List the requested object across all namespaces");
}

Opt all_option() {
  return flag({"--all"}, "Select all resources in the namespace of the specified resource types");
}

Opt allow_missing_template_keys_option() {
  return flag({"--allow-missing-template-keys"},
              "Ignore any errors in templates when a field or map key is missing in");
}

Opt cascade_option() {
  return option({"--cascade"}, "Cascade",
                one_of("cascade", {"background", "orphan", "foreground"}));
}

Opt chunk_size_option() {
  return option({"--chunk-size"}, "Return large lists in chunks rather than all at once",
                arg("chunk-size"));
}

// Takes a value, so it is an option and not a flag: "--dry-run=client" is the typed form, with
// three fixed choices to suggest.
Opt dry_run_option() {
  return option({"--dry-run"}, "Dry run", one_of("dry-run", {"none", "server", "client"}));
}

Opt field_manager_option() {
  return option({"--field-manager"}, "Name of the manager used to track field ownership",
                arg("field-manager"));
}

Opt field_selector_option() {
  return option({"--field-selector"}, "Selector to filter on, supports '=', '==', and '!='",
                arg("field-selector"));
}

// Suggests both files and folders, since -f accepts a directory as well as a single file. A URL is
// also valid but has to be typed by hand.
Opt filename_option() {
  return option({"-f", "--filename"},
                "Filename, directory, or URL to files identifying the resource to get from",
                arg("filename", {files(), folders()}));
}

Opt force_option() {
  return flag({"--force"}, "Immediately remove resources from API and bypass graceful deletion");
}

Opt grace_period_option() {
  return option({"--grace-period"},
                "Period of time in seconds given to the resource to terminate gracefully",
                arg("grace-period"));
}

Opt image_option() { return option({"--image"}, "Image name to run", arg("image")); }

Opt kustomize_option() {
  return option({"-k", "--kustomize"}, "Process the kustomization directory", arg("kustomize"));
}

Opt list_option() {
  return flag({"--list"},
              "Display the environment and any changes in the standard format. this flag");
}

Opt local_option() {
  return flag({"--local"}, "Annotation will NOT contact api-server but run locally");
}

Opt no_headers_option() {
  return flag({"--no-headers"},
              "When using the default or custom-column output format, don't print headers");
}

// Offers a closed list of ten formats under -o/--output. It is part of kubectl_print_options(), so
// a command that joins that group already has it.
Opt output_option() {
  return option(
      {"-o", "--output"}, "Output format",
      one_of("output", {"json", "yaml", "name", "go-template", "go-template-file", "template",
                        "templatefile", "jsonpath", "jsonpath-as-json", "jsonpath-file"}));
}

// Has the same spellings as output_option() but leaves the value open, for commands whose formats
// differ from the fixed ten. A command should carry one of the two, not both.
Opt named_output_option() {
  return option({"-o", "--output"}, "Format in which to render the schema", arg("output"));
}

Opt overwrite_option() { return flag({"--overwrite"}, "Allow environment to be overwritten"); }

Opt pod_running_timeout_option() {
  return option({"--pod-running-timeout"},
                "The length of time to wait until at least one pod is running",
                arg("pod-running-timeout"));
}

Opt quiet_option() { return flag({"-q", "--quiet"}, "Only print output from the remote session"); }

Opt raw_option() { return option({"--raw"}, "Raw URI to POST to the server", arg("raw")); }

// Matters together with -f, and just when that names a directory, so wait lists both.
Opt recursive_option() {
  return flag({"-R", "--recursive"}, "Process the directory used in -f, --filename recursively");
}

Opt resource_version_option() {
  return option({"--resource-version"},
                "If non-empty, the selectors update will only succeed if this is the current",
                arg("resource-version"));
}

Opt save_config_option() {
  return flag({"--save-config"},
              "The configuration of current object will be saved in its annotation");
}

Opt selector_option() {
  return option({"-l", "--selector"}, "Selector to filter on, supports '=', '==', and '!='",
                arg("selector"));
}

Opt show_managed_fields_option() {
  return flag({"--show-managed-fields"},
              "Keep the managedFields when printing objects in JSON or YAML format");
}

Opt sort_by_option() {
  return option({"--sort-by"}, "If non-empty, sort lists by the value at this field path",
                arg("sort-by"));
}

Opt stdin_option() {
  return flag({"-i", "--stdin"},
              "Keep stdin open on the container in the pod, even if nothing is attached");
}

Opt subresource_option() {
  return option({"--subresource"}, "Gets the subresource of the requested object",
                arg("subresource"));
}

// The value may be a template string or a path. File suggestions help with the path; an inline
// template is typed by hand.
Opt template_option() {
  return option({"--template"},
                "Template string or path to template file to use when -o=go-template",
                arg("template", {files()}));
}

Opt timeout_option() {
  return option({"--timeout"}, "The length of time to wait before giving up on a delete",
                arg("timeout"));
}

Opt tty_option() { return flag({"-t", "--tty"}, "Stdin is a TTY"); }

Opt type_option() { return option({"--type"}, "The type of secret to create", arg("type")); }

Opt user_option() { return option({"--user"}, "Usernames to bind to the role", arg("user")); }

Opt validate_option() { return option({"--validate"}, "Validate", arg("validate")); }

Opt wait_option() { return flag({"--wait"}, "Wait for resources to be gone before returning"); }

Opt watch_option() {
  return flag({"-w", "--watch"}, "After listing/getting the requested object, watch for changes");
}

Opt windows_line_endings_option() {
  return flag({"--windows-line-endings"}, "Defaults to the line ending native to your platform");
}

// How kubectl prints the objects it touches.
std::vector<Opt> kubectl_print_options() {
  // Four options, with the closed-list form of -o among them. A command that needs an open -o
  // value, such as view-last-applied, has to skip this group and pick what it wants one by one.
  return {allow_missing_template_keys_option(), output_option(), show_managed_fields_option(),
          template_option()};
}

// Which files name the objects: paths, a kustomization folder, and whether to walk folders.
std::vector<Opt> kubectl_file_options() {
  // Brings in -f, -k and -R together. Commands that take just some of them, as wait does with -f
  // and -R, call the single functions instead.
  return {filename_option(), kustomize_option(), recursive_option()};
}

}  // namespace vorn::completion::signatures::kubectl_parts
