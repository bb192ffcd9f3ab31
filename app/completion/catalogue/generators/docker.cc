/*
 * Builds the docker completions: each generator runs one docker command and turns its output into
 * suggestions. Nearly all of them ask docker for one JSON object per line, which a shared reader
 * turns into arrays of strings in the order of a key list; the post-processes then drop rows that
 * lack a member they need. One generator reads space-separated columns instead, and a filter
 * narrows file suggestions to folders and YAML files. Lines that fail to read are skipped, and
 * logged or not as the caller chooses.
 */
#include "app/completion/catalogue/generators/json_reading.h"
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"
#include "base/logging.h"

namespace vorn::completion::program_generators {
namespace {

using namespace json_reading;

// The logger is made on first use and kept for the life of the process. The tests capture its
// lines by this same name, so the two must change together.
auto& docker_log() {
  static const auto logger = base::logger("vorn_command_signatures::generators::docker");
  return logger;
}

// How loudly a line that does not read is reported; Silent drops it without a trace.
enum class LogLevel { Silent, Info, Error };

// Silent matches neither test, so nothing is written. What is logged is the caller's message
// followed by the form of the error.
void log_failure(LogLevel level, std::string_view message, const base::Error& error) {
  if (level == LogLevel::Info) docker_log()->info("{}{}", message, read_error_form(error));
  if (level == LogLevel::Error) docker_log()->error("{}{}", message, read_error_form(error));
}

// The members of each `--format '{{ json . }}'` line that a generator reads, keyed as docker
// prints them; a missing or null member reads as empty. A line that does not read is logged at
// `level` after `message` and skipped.
template <size_t N>
std::vector<std::array<std::string, N>> docker_json_lines(
    std::string_view output, const std::array<std::string_view, N>& keys,
    LogLevel level = LogLevel::Silent, std::string_view message = "") {
  // The first callback reads one line into an array, the second is told of a line that failed.
  // Neither stops the run, so good lines after a bad one still give suggestions.
  return read_json_lines(
      output,
      [&](const json::Value& value) {
        json::RecordReader record(value);
        std::array<std::optional<std::string>, N> fields;
        // A failed read is not checked here: the record holds it until finish, which then fails
        // the whole line. So {"Name":5} loses its line, while a missing "Name" only leaves the
        // field unset.
        for (size_t i = 0; i < N; ++i) record.optional(keys[i], fields[i], json::read_string);
        std::array<std::string, N> out;
        // From here on a missing member and an empty one look the same, so callers test with
        // empty() alone.
        for (size_t i = 0; i < N; ++i) out[i] = fields[i].value_or("");
        return record.finish(std::move(out));
      },
      [&](const base::Error& error) { log_failure(level, message, error); });
}

// Containers, networks, services...: ID, Image, Name.
constexpr std::array<std::string_view, 3> kObjectKeys = {"ID", "Image", "Name"};
// The order matters: callers unpack the arrays by position, as id, repository, tag, size. Moving a
// key here means moving it in each of those bindings.
constexpr std::array<std::string_view, 4> kImageKeys = {"ID", "Repository", "Tag", "Size"};

constexpr std::string_view kImageMessage = "Unable to deserialize docker image output with err ";

// Offers the container ID, described by its image. Only the ID is required: {"ID":"c1"} still
// gives "c1", with an empty description.
GeneratorResults post_process_docker_ps(std::string_view output) {
  GeneratorResults results;
  for (const auto& [id, image, name] :
       docker_json_lines(trim_white_space(output), kObjectKeys, LogLevel::Info,
                         "unable to parse docker output: ")) {
    if (id.empty()) continue;
    results.suggestions.push_back(CatalogueSuggestion::with_description(id, image));
  }
  return results;
}

// Offers the name, described by the ID, and needs both. Networks, plugins and secrets share it, as
// all three are picked by name.
GeneratorResults shared_post_process(std::string_view output) {
  GeneratorResults results;
  for (const auto& [id, image, name] : docker_json_lines(trim_white_space(output), kObjectKeys)) {
    if (name.empty() || id.empty()) continue;
    results.suggestions.push_back(CatalogueSuggestion::with_description(name, id));
  }
  return results;
}

// What a listing offers: Names gives the bare name, Services the name described by its image, and
// Replicas the same with "=" after the name, so "api" becomes "api=", ready for a count as in
// `docker service scale api=3`.
enum class Listed { Names, Services, Replicas };

// The kind is a template argument because a post-process is a plain function pointer that takes
// only the output, which leaves no room to pass it at run time.
template <Listed kind>
GeneratorResults listed(std::string_view output) {
  GeneratorResults results;
  for (const auto& [id, image, name] : docker_json_lines(output, kObjectKeys)) {
    if (name.empty()) continue;
    if constexpr (kind == Listed::Names) {
      results.suggestions.push_back(CatalogueSuggestion::make(name));
    } else {
      // Only the two service kinds need an image; a stack or volume without one is still listed.
      if (image.empty()) continue;
      results.suggestions.push_back(CatalogueSuggestion::with_description(
          kind == Listed::Replicas ? name + "=" : name, image));
    }
  }
  return results;
}

// Offers the repository name alone, so two tags of one repository give two equal suggestions here.
// The level is a template argument so that each instance fits the plain function pointer.
template <LogLevel level>
GeneratorResults repositories(std::string_view output) {
  GeneratorResults results;
  for (const auto& [id, repository, tag, size] :
       docker_json_lines(output, kImageKeys, level, kImageMessage)) {
    if (!repository.empty()) results.suggestions.push_back(CatalogueSuggestion::make(repository));
  }
  return results;
}

// All four members must be filled, or the row is dropped. Repository nginx, ID a1b2, tag latest
// and size 192MB give "nginx" described as "a1b2@latest -192MB".
GeneratorResults run_images(std::string_view output) {
  GeneratorResults results;
  for (const auto& [id, repository, tag, size] :
       docker_json_lines(output, kImageKeys, LogLevel::Info, kImageMessage)) {
    if (id.empty() || repository.empty() || tag.empty() || size.empty()) continue;
    results.suggestions.push_back(
        CatalogueSuggestion::with_description(repository, id + "@" + tag + " -" + size));
  }
  return results;
}

// "repository size tag id" columns.
GeneratorResults images_with_tag_and_size(std::string_view output) {
  GeneratorResults results;
  for (std::string_view piece : split_at_newlines(output)) {
    const std::vector<std::string_view> fields = split_at(piece, " ");
    // The columns are positional, so a row with fewer than four cannot be told apart and is
    // skipped. "nginx 192MB latest a1b2" gives "nginx" described as "192MB@latest - a1b2"; fields
    // past the fourth are ignored.
    if (fields.size() < 4) continue;
    results.suggestions.push_back(CatalogueSuggestion::with_description(
        fields[0],
        std::string(fields[1]) + "@" + std::string(fields[2]) + " - " + std::string(fields[3])));
  }
  return results;
}

// A context with no description is left out as well, not just one with no name.
GeneratorResults contexts(std::string_view output) {
  GeneratorResults results;
  for (const auto& [name, description] :
       docker_json_lines(output, std::array<std::string_view, 2>{"Name", "Description"})) {
    if (name.empty() || description.empty()) continue;
    results.suggestions.push_back(CatalogueSuggestion::with_description(name, description));
  }
  return results;
}

// Offers the node ID, since a node is addressed by it, with its status as the description; both
// must be present.
GeneratorResults swarm_nodes(std::string_view output) {
  GeneratorResults results;
  for (const auto& [id, status] :
       docker_json_lines(output, std::array<std::string_view, 2>{"ID", "Status"})) {
    if (id.empty() || status.empty()) continue;
    results.suggestions.push_back(CatalogueSuggestion::with_description(id, status));
  }
  return results;
}

// Gives the same suggestions as the Names listing, but a line that does not read is logged as an
// error here and dropped silently there.
GeneratorResults volumes(std::string_view output) {
  GeneratorResults results;
  for (const auto& [name] : docker_json_lines(output, std::array<std::string_view, 1>{"Name"},
                                              LogLevel::Error, kImageMessage)) {
    if (!name.empty()) results.suggestions.push_back(CatalogueSuggestion::make(name));
  }
  return results;
}

// Compose and stack files.
std::optional<CatalogueSuggestion> docker_files(CatalogueSuggestion suggestion, bool is_folder) {
  // Folders pass whatever their name, so the user can go down into them. The suffix test is
  // case-sensitive: "stack.yml" passes and "STACK.YML" does not.
  if (is_folder || suggestion.value.ends_with(".yaml") || suggestion.value.ends_with(".yml")) {
    return suggestion;
  }
  return std::nullopt;
}

// Appends the format option to the command, so the command passed in must not bring its own. The
// single quotes keep the shell from touching the braces.
Generator json_lines(std::string_view command, GeneratorResults (*post_process)(std::string_view)) {
  return {GeneratorScript::fixed(std::string(command) + " --format '{{ json . }}'"), post_process};
}

}  // namespace

// The names given here are the keys by which a generator is looked up. Several entries run the
// same command and differ only in the post-process, such as the two over `docker service list`.
CommandGenerators docker() {
  return CommandGenerators::make("docker")
      .add_generator("running_docker_containers", json_lines("docker ps", post_process_docker_ps))
      .add_generator("all_docker_containers", json_lines("docker ps -a", post_process_docker_ps))
      .add_generator("paused_docker_containers",
                     json_lines("docker ps --filter status=paused", post_process_docker_ps))
      .add_generator("all_local_images",
                     json_lines("docker image ls", repositories<LogLevel::Error>))
      .add_generator("docker_images", json_lines("docker images -a", repositories<LogLevel::Error>))
      .add_generator("remove_images", json_lines("docker images -aq", repositories<LogLevel::Info>))
      .add_generator("run_images", json_lines("docker images", run_images))
      .add_generator("docker_image_with_tag_and_size",
                     {GeneratorScript::fixed(
                          "docker images --format '{{.Repository}} {{.Size}} {{.Tag}} {{.ID}}'"),
                      images_with_tag_and_size})
      .add_generator("all_docker_contexts", json_lines("docker context list", contexts))
      .add_generator("list_docker_networks", json_lines("docker network list", shared_post_process))
      .add_generator("list_docker_plugins", json_lines("docker plugin list", shared_post_process))
      .add_generator("list_docker_secrets", json_lines("docker secret list", shared_post_process))
      .add_generator("list_docker_swarm_nodes", json_lines("docker node list", swarm_nodes))
      .add_generator("list_docker_services",
                     json_lines("docker service list", listed<Listed::Services>))
      .add_generator("list_docker_service_replicas",
                     json_lines("docker service list", listed<Listed::Replicas>))
      .add_generator("list_docker_stacks", json_lines("docker stack list", listed<Listed::Names>))
      .add_generator("list_docker_volumes", json_lines("docker volume list", listed<Listed::Names>))
      .add_generator("docker_volumes", json_lines("docker volume ls", volumes))
      .add_filter_template("filter-docker-files", docker_files);
}

}  // namespace vorn::completion::program_generators
