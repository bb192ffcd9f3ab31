#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Argument running() { return arg("container", {generated("running_docker_containers")}); }
Argument any_container() { return arg("container", {generated("all_docker_containers")}); }
Argument image() { return arg("image", {generated("all_local_images")}); }
Argument network() { return arg("network", {generated("list_docker_networks")}); }
Argument context() { return arg("context", {generated("all_docker_contexts")}); }
Argument swarm_node() { return arg("node", {generated("list_docker_swarm_nodes")}); }
Argument service() { return arg("service", {generated("list_docker_services")}); }
Argument stack() { return arg("stack", {generated("list_docker_stacks")}); }
Argument plugin() { return arg("plugin", {generated("list_docker_plugins")}); }
Argument secret() { return arg("secret", {generated("list_docker_secrets")}); }
Opt force(std::string_view what) { return flag({"-f", "--force"}, what); }
Opt format() { return option({"--format"}, "Print with a Go template", arg("string")); }
Opt quiet_ids() { return flag({"-q", "--quiet"}, "Print only the ids"); }

// What creating a container takes; running one takes these and --detach.
std::vector<Opt> create_options() {
  return {
      flag({"-i", "--interactive"}, "Keep standard input open"),
      flag({"-t", "--tty"}, "Allocate a pseudo-terminal"),
      flag({"--rm"}, "Remove the container when it exits"),
      option({"--name"}, "Name the container", arg("string")),
      option({"-e", "--env"}, "Set an environment variable", arg("list")),
      option({"--env-file"}, "Read environment variables from a file", arg("file", {files()})),
      option({"-p", "--publish"}, "Publish a container port on the host", arg("list")),
      flag({"-P", "--publish-all"}, "Publish every exposed port on random ports"),
      option({"-v", "--volume"}, "Bind mount a volume", arg("list")),
      option({"--mount"}, "Attach a file system mount", arg("mount")),
      option({"-w", "--workdir"}, "Working folder inside the container", arg("string")),
      option({"-u", "--user"}, "Run as this user", arg("string")),
      option({"--network"}, "Connect the container to a network", network()),
      option({"--entrypoint"}, "Override the image's entry point", arg("string")),
      option({"--restart"}, "Restart policy",
             one_of("policy", {"no", "on-failure", "always", "unless-stopped"})),
      option({"-m", "--memory"}, "Memory limit", arg("bytes")),
      option({"--cpus"}, "Number of CPUs", arg("decimal")),
      option({"-l", "--label"}, "Set metadata on the container", arg("list")),
      option({"--platform"}, "Set the platform of a multi-platform image", arg("string")),
      flag({"--privileged"}, "Give extended privileges to the container"),
      option({"--pull"}, "Pull the image before running",
             one_of("policy", {"always", "missing", "never"})),
  };
}

std::vector<Opt> run_options() {
  std::vector<Opt> options = create_options();
  options.insert(options.begin(),
                 flag({"-d", "--detach"}, "Run in the background and print the container id"));
  return options;
}

Signature container_command(std::string_view name, std::string_view description, Argument container,
                            std::vector<Opt> options = {}) {
  return record(name, description, std::move(options), {variadic(std::move(container))});
}

std::vector<Signature> container_commands() {
  return {
      record("attach", "Attach the terminal to a running container",
             {flag({"--no-stdin"}, "Do not attach standard input"),
              option({"--detach-keys"}, "Keys that detach", arg("string"))},
             {running()}),
      record("commit", "Make an image from a container's changes",
             {option({"-m", "--message"}, "Commit message", arg("string")),
              option({"-a", "--author"}, "Author", arg("string"))},
             {any_container(), optional(arg("repository"))}),
      record("cp", "Copy files between a container and the host",
             {flag({"-a", "--archive"}, "Copy all ownership and permissions"),
              flag({"-L", "--follow-link"}, "Follow symbolic links in the source")},
             {arg("source", {generated("all_docker_containers"), files()}),
              arg("destination", {generated("all_docker_containers"), files()})}),
      record("create", "Create a container without starting it", create_options(),
             {arg("image", {generated("run_images")}), optional_variadic(arg("command"))}),
      record("diff", "Show changed files of a container", {}, {any_container()}),
      record("exec", "Run a command in a running container",
             {flag({"-d", "--detach"}, "Run the command in the background"),
              flag({"-i", "--interactive"}, "Keep standard input open"),
              flag({"-t", "--tty"}, "Allocate a pseudo-terminal"),
              option({"-e", "--env"}, "Set an environment variable", arg("list")),
              option({"-u", "--user"}, "Run as this user", arg("string")),
              option({"-w", "--workdir"}, "Working folder inside the container", arg("string")),
              flag({"--privileged"}, "Give extended privileges to the command")},
             {running(), arg("command"), optional_variadic(arg("args"))}),
      record("export", "Write a container's file system as a tar archive",
             {option({"-o", "--output"}, "Write to a file", arg("file", {files()}))},
             {any_container()}),
      container_command("kill", "Kill running containers", running(),
                        {option({"-s", "--signal"}, "Signal to send", arg("string"))}),
      record("logs", "Print the logs of a container",
             {flag({"-f", "--follow"}, "Follow the output"),
              option({"-n", "--tail"}, "Lines to show from the end", arg("string")),
              option({"--since"}, "Show logs since a time", arg("string")),
              option({"--until"}, "Show logs before a time", arg("string")),
              flag({"-t", "--timestamps"}, "Show timestamps")},
             {any_container()}),
      container_command("pause", "Pause the processes of containers", running()),
      record("port", "List the port mappings of a container", {},
             {any_container(), optional(arg("port"))}),
      record("rename", "Rename a container", {}, {any_container(), arg("new-name")}),
      container_command("restart", "Restart containers", any_container(),
                        {option({"-t", "--time"}, "Seconds to wait before killing", arg("int"))}),
      container_command("rm", "Remove containers", any_container(),
                        {force("Remove running containers too"),
                         flag({"-v", "--volumes"}, "Remove anonymous volumes too"),
                         flag({"-l", "--link"}, "Remove the link only")}),
      record("run", "Create and run a container from an image", run_options(),
             {arg("image", {generated("run_images")}), optional_variadic(arg("command"))}),
      container_command("start", "Start stopped containers", any_container(),
                        {flag({"-a", "--attach"}, "Attach the output"),
                         flag({"-i", "--interactive"}, "Attach standard input")}),
      container_command("stats", "Show live resource usage of containers", running(),
                        {flag({"-a", "--all"}, "Show every container"),
                         flag({"--no-stream"}, "Print one report only"), format()}),
      container_command("stop", "Stop running containers", running(),
                        {option({"-t", "--time"}, "Seconds to wait before killing", arg("int"))}),
      record("top", "Show the processes of a container", {}, {running()}),
      container_command("unpause", "Resume paused containers",
                        arg("container", {generated("paused_docker_containers")})),
      container_command("update", "Change the resources of containers", any_container(),
                        {option({"-m", "--memory"}, "Memory limit", arg("bytes")),
                         option({"--cpus"}, "Number of CPUs", arg("decimal"))}),
      container_command("wait", "Wait for containers to stop and print their exit codes",
                        any_container()),
  };
}

Signature ps_command() {
  return record("ps", "List containers",
                {flag({"-a", "--all"}, "Show every container, not only running ones"),
                 option({"-f", "--filter"}, "Filter the list", arg("filter")), format(),
                 option({"-n", "--last"}, "Show the last created containers", arg("int")),
                 flag({"-l", "--latest"}, "Show the latest created container"),
                 flag({"--no-trunc"}, "Do not truncate the output"), quiet_ids(),
                 flag({"-s", "--size"}, "Show sizes")});
}

Signature images() {
  return record(
      "images", "List images",
      {flag({"-a", "--all"}, "Show intermediate images too"), flag({"--digests"}, "Show digests"),
       option({"-f", "--filter"}, "Filter the list", arg("filter")), format(),
       flag({"--no-trunc"}, "Do not truncate the output"), quiet_ids()},
      {optional(arg("repository", {generated("docker_images")}))});
}

Signature build() {
  return record("build", "Build an image from a Dockerfile",
                {option({"-t", "--tag"}, "Name and tag the image", arg("name:tag")),
                 option({"-f", "--file"}, "Use this Dockerfile", arg("file", {files()})),
                 option({"--build-arg"}, "Set a build-time variable", arg("list")),
                 flag({"--no-cache"}, "Do not use the cache"),
                 flag({"--pull"}, "Always pull newer base images"),
                 option({"--target"}, "Build up to this stage", arg("string")),
                 option({"--platform"}, "Build for this platform", arg("string")),
                 flag({"-q", "--quiet"}, "Print only the image id")},
                {arg("path", {folders()})});
}

Signature image_command() {
  return record(
      "image", "Manage images", {}, {},
      {
          build(),
          record("history", "Show the history of an image", {}, {image()}),
          record("inspect", "Show details of images", {format()}, {variadic(image())}),
          record("ls", "List images",
                 {flag({"-a", "--all"}, "Show intermediate images too"), format(), quiet_ids()}),
          record("prune", "Remove unused images",
                 {flag({"-a", "--all"}, "Remove every unused image"), force("Do not ask")}),
          record("pull", "Download an image", {}, {arg("name")}),
          record("push", "Upload an image", {}, {image()}),
          record("rm", "Remove images", {force("Remove even if in use")},
                 {variadic(arg("image", {generated("docker_image_with_tag_and_size")}))}),
          record("save", "Write images to a tar archive",
                 {option({"-o", "--output"}, "Write to a file", arg("file", {files()}))},
                 {variadic(image())}),
          record("tag", "Give an image another name", {}, {image(), arg("target")}),
      });
}

Signature context_command() {
  return record("context", "Manage contexts", {}, {},
                {record("create", "Create a context", {}, {arg("name")}),
                 record("inspect", "Show details of contexts", {}, {variadic(context())}),
                 record("ls", "List contexts", {format(), quiet_ids()}),
                 record("rm", "Remove contexts", {force("Remove even the context in use")},
                        {variadic(context())}),
                 record("show", "Print the context in use"),
                 record("use", "Make a context the current one", {}, {context()})});
}

Signature network_command() {
  return record(
      "network", "Manage networks", {}, {},
      {record("connect", "Connect a container to a network", {}, {network(), running()}),
       record("create", "Create a network",
              {option({"-d", "--driver"}, "Network driver", arg("string"))}, {arg("name")}),
       record("disconnect", "Disconnect a container from a network", {force("Disconnect by force")},
              {network(), any_container()}),
       record("inspect", "Show details of networks", {format()}, {variadic(network())}),
       record("ls", "List networks", {format(), quiet_ids()}),
       record("prune", "Remove unused networks", {force("Do not ask")}),
       record("rm", "Remove networks", {}, {variadic(network())})});
}

Signature volume_command() {
  return record("volume", "Manage volumes", {}, {},
                {record("create", "Create a volume", {}, {optional(arg("name"))}),
                 record("inspect", "Show details of volumes", {format()},
                        {variadic(arg("volume", {generated("list_docker_volumes")}))}),
                 record("ls", "List volumes", {format(), quiet_ids()}),
                 record("prune", "Remove unused volumes", {force("Do not ask")}),
                 record("rm", "Remove volumes", {force("Remove even if in use")},
                        {variadic(arg("volume", {generated("docker_volumes")}))})});
}

Signature plugin_command() {
  return record(
      "plugin", "Manage plugins", {}, {},
      {record("disable", "Disable a plugin", {}, {plugin()}),
       record("enable", "Enable a plugin", {}, {plugin()}),
       record("inspect", "Show details of plugins", {}, {variadic(plugin())}),
       record("install", "Install a plugin", {}, {arg("plugin")}), record("ls", "List plugins"),
       record("rm", "Remove plugins", {force("Remove even if enabled")}, {variadic(plugin())})});
}

Signature secret_command() {
  return record(
      "secret", "Manage swarm secrets", {}, {},
      {record("create", "Create a secret", {}, {arg("name"), arg("file", {files()})}),
       record("inspect", "Show details of secrets", {}, {variadic(secret())}),
       record("ls", "List secrets"), record("rm", "Remove secrets", {}, {variadic(secret())})});
}

Signature node_command() {
  return record("node", "Manage swarm nodes", {}, {},
                {record("demote", "Demote managers to workers", {}, {variadic(swarm_node())}),
                 record("inspect", "Show details of nodes", {}, {variadic(swarm_node())}),
                 record("ls", "List the nodes of the swarm"),
                 record("promote", "Promote workers to managers", {}, {variadic(swarm_node())}),
                 record("ps", "List the tasks running on nodes", {}, {variadic(swarm_node())}),
                 record("rm", "Remove nodes from the swarm", {force("Remove even if up")},
                        {variadic(swarm_node())}),
                 record("update", "Change a node", {}, {swarm_node()})});
}

Signature service_command() {
  return record(
      "service", "Manage swarm services", {}, {},
      {record("create", "Create a service", {}, {arg("image", {generated("run_images")})}),
       record("inspect", "Show details of services", {}, {variadic(service())}),
       record("logs", "Print the logs of a service",
              {flag({"-f", "--follow"}, "Follow the output")}, {service()}),
       record("ls", "List services"),
       record("ps", "List the tasks of services", {}, {variadic(service())}),
       record("rm", "Remove services", {}, {variadic(service())}),
       record("rollback", "Return a service to its previous settings", {}, {service()}),
       record("scale", "Set the number of replicas of services", {},
              {variadic(arg("service=replicas", {generated("list_docker_service_replicas")}))}),
       record("update", "Change a service", {}, {service()})});
}

Signature stack_command() {
  return record(
      "stack", "Manage swarm stacks", {}, {},
      {record("deploy", "Deploy or update a stack",
              {option({"-c", "--compose-file"}, "Compose file of the stack",
                      arg("file", {filtered_files("filter-docker-files")}))},
              {arg("stack")}),
       record("ls", "List stacks"), record("ps", "List the tasks of a stack", {}, {stack()}),
       record("rm", "Remove stacks", {}, {variadic(stack())}),
       record("services", "List the services of a stack", {}, {stack()})});
}

}  // namespace

Signature docker() {
  std::vector<Signature> subcommands = container_commands();
  std::vector<Signature> more = {
      build(),
      context_command(),
      image_command(),
      images(),
      record("history", "Show the history of an image", {}, {image()}),
      record("info", "Show information about the Docker installation", {format()}),
      record("inspect", "Show details of Docker objects", {format()},
             {variadic(arg("object",
                           {generated("all_docker_containers"), generated("all_local_images")}))}),
      record("login", "Log in to a registry",
             {option({"-u", "--username"}, "User name", arg("string")),
              flag({"--password-stdin"}, "Read the password from standard input")},
             {optional(arg("server"))}),
      record("logout", "Log out of a registry", {}, {optional(arg("server"))}),
      network_command(),
      node_command(),
      plugin_command(),
      ps_command(),
      record(
          "pull", "Download an image from a registry",
          {flag({"-a", "--all-tags"}, "Download every tag"), flag({"-q", "--quiet"}, "Print less")},
          {arg("name")}),
      record("push", "Upload an image to a registry", {}, {image()}),
      record("rmi", "Remove images", {force("Remove even if in use")},
             {variadic(arg("image", {generated("remove_images")}))}),
      record("save", "Write images to a tar archive",
             {option({"-o", "--output"}, "Write to a file", arg("file", {files()}))},
             {variadic(image())}),
      record("search", "Search Docker Hub for images", {}, {arg("term")}),
      secret_command(),
      service_command(),
      stack_command(),
      record("tag", "Give an image another name", {}, {image(), arg("target")}),
      record("version", "Show the Docker version", {format()}),
      volume_command(),
  };
  subcommands.insert(subcommands.end(), std::make_move_iterator(more.begin()),
                     std::make_move_iterator(more.end()));
  subcommands.push_back(record("container", "Manage containers", {}, {}, container_commands()));
  return record(
      "docker", "Build, run and manage containers",
      {option({"--config"}, "Folder of the client configuration", arg("string", {folders()})),
       option({"-c", "--context"}, "Use this context", context()),
       flag({"-D", "--debug"}, "Turn on debug mode"),
       option({"-H", "--host"}, "Daemon socket to connect to", arg("list")),
       option({"-l", "--log-level"}, "Set the logging level",
              one_of("string", {"debug", "info", "warn", "error", "fatal"})),
       flag({"-v", "--version"}, "Print the version and exit")},
      {}, std::move(subcommands));
}

Signature docker_compose() {
  const Argument services = optional_variadic(arg("service"));
  const Argument service = arg("service");
  const Opt timeout = option({"-t", "--timeout"}, "Seconds to wait before killing", arg("timeout"));
  const auto on_services = [&](std::string_view name, std::string_view description,
                               std::vector<Opt> options = {}) {
    return record(name, description, std::move(options), {services});
  };
  return record(
      "docker-compose", "Run multi-container Docker applications",
      {option({"-f", "--file"}, "Compose file", arg("file", {files()})),
       option({"-p", "--project-name"}, "Project name", arg("name")),
       option({"--profile"}, "Turn on a profile", arg("name")),
       option({"-c", "--context"}, "Docker context", arg("name")),
       flag({"--verbose"}, "Print more detail"),
       option({"--log-level"}, "Log level",
              one_of("level", {"DEBUG", "INFO", "WARNING", "ERROR", "CRITICAL"})),
       flag({"--no-ansi"}, "Print no control characters"),
       option({"-H", "--host"}, "Docker daemon socket", arg("host")), flag({"--tls"}, "Use TLS"),
       option({"--project-directory"}, "Project folder", arg("path", {folders()})),
       option({"--env-file"}, "Environment file", arg("path", {files()})),
       flag({"-v", "--version"}, "Show the version and exit"), flag({"-h", "--help"}, "Show help")},
      {},
      {
          on_services("build", "Build or rebuild services",
                      {flag({"--no-cache"}, "Build without the cache"),
                       flag({"--pull"}, "Pull newer base images"),
                       option({"--build-arg"}, "Set a build argument", arg("key=val")),
                       flag({"-q", "--quiet"}, "Print nothing")}),
          record("config", "Check and print the Compose file",
                 {flag({"-q", "--quiet"}, "Only check"),
                  flag({"--services"}, "Print the service names"),
                  flag({"--volumes"}, "Print the volume names")}),
          on_services("create", "Create the services' containers"),
          record("down", "Stop and remove containers and networks",
                 {option({"--rmi"}, "Remove images too", one_of("type", {"all", "local"})),
                  flag({"-v", "--volumes"}, "Remove volumes too"),
                  flag({"--remove-orphans"}, "Remove containers of services no longer defined"),
                  timeout}),
          on_services("events", "Print container events",
                      {flag({"--json"}, "One JSON object per line")}),
          record("exec", "Run a command in a running container",
                 {flag({"-d", "--detach"}, "Run in the background"),
                  flag({"--privileged"}, "Give extended privileges"),
                  option({"-u", "--user"}, "Run as this user", arg("user")),
                  flag({"-T"}, "Allocate no terminal"),
                  option({"--index"}, "Container index of the service", arg("index")),
                  option({"-e", "--env"}, "Set an environment variable", arg("key=val")),
                  option({"-w", "--workdir"}, "Working folder", arg("dir"))},
                 {service, arg("command"), optional_variadic(arg("args"))}),
          record("help", "Show help of a command", {}, {optional(arg("command"))}),
          on_services("images", "List the images", {flag({"-q", "--quiet"}, "Print IDs only")}),
          on_services("kill", "Kill containers", {option({"-s"}, "Signal to send", arg("signal"))}),
          on_services("logs", "Show container output",
                      {flag({"-f", "--follow"}, "Follow the output"),
                       flag({"-t", "--timestamps"}, "Show timestamps"),
                       option({"--tail"}, "Lines from the end", arg("number")),
                       flag({"--no-color"}, "Print without colour")}),
          on_services("pause", "Pause services"),
          record("port", "Print the public port of a port binding",
                 {option({"--protocol"}, "Protocol", one_of("protocol", {"tcp", "udp"}))},
                 {service, arg("private_port")}),
          on_services("ps", "List containers",
                      {flag({"-q", "--quiet"}, "Print IDs only"),
                       flag({"--services"}, "Print the services"),
                       flag({"-a", "--all"}, "Show stopped containers too")}),
          on_services("pull", "Pull service images",
                      {flag({"--ignore-pull-failures"}, "Go on after a failed pull"),
                       flag({"-q", "--quiet"}, "Print no progress")}),
          on_services("push", "Push service images"),
          on_services("restart", "Restart services", {timeout}),
          on_services("rm", "Remove stopped containers",
                      {flag({"-f", "--force"}, "Do not ask"),
                       flag({"-s", "--stop"}, "Stop the containers first"),
                       flag({"-v"}, "Remove anonymous volumes too")}),
          record("run", "Run a one-off command on a service",
                 {flag({"-d", "--detach"}, "Run in the background"),
                  option({"--name"}, "Container name", arg("name")),
                  option({"--entrypoint"}, "Override the entry point", arg("cmd")),
                  option({"-e"}, "Set an environment variable", arg("key=val")),
                  option({"-l", "--label"}, "Add a label", arg("key=val")),
                  option({"-u", "--user"}, "Run as this user", arg("user")),
                  flag({"--no-deps"}, "Start no linked services"),
                  flag({"--rm"}, "Remove the container after the run"),
                  option({"-p", "--publish"}, "Publish a port", arg("port")),
                  flag({"--service-ports"}, "Publish the service's ports"),
                  flag({"-T"}, "Allocate no terminal"),
                  option({"-v", "--volume"}, "Bind a volume", arg("volume")),
                  option({"-w", "--workdir"}, "Working folder", arg("dir"))},
                 {service, optional(arg("command")), optional_variadic(arg("args"))}),
          record("scale", "Set the number of containers of services", {timeout},
                 {variadic(arg("service=num"))}),
          on_services("start", "Start services"),
          on_services("stop", "Stop services", {timeout}),
          on_services("top", "Show running processes"),
          on_services("unpause", "Resume paused services"),
          on_services(
              "up", "Create and start containers",
              {flag({"-d", "--detach"}, "Run in the background"),
               flag({"--no-color"}, "Print without colour"),
               flag({"--no-deps"}, "Start no linked services"),
               flag({"--force-recreate"}, "Recreate containers even if unchanged"),
               flag({"--no-recreate"}, "Keep existing containers"),
               flag({"--no-build"}, "Do not build missing images"),
               flag({"--build"}, "Build images first"),
               flag({"--abort-on-container-exit"}, "Stop all when one stops"),
               flag({"--remove-orphans"}, "Remove containers of services no longer defined"),
               option({"--scale"}, "Number of containers of a service", arg("service=num")),
               timeout}),
          record("version", "Show the version"),
      });
}

}  // namespace vorn::completion::signatures
