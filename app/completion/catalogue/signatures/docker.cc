/*
 * Builds the completion description of the docker command line as one nested value. Small builders
 * each return one Opt, list builders gather these into vectors, command builders wrap a list and
 * its positional arguments into a Signature under a name and text given by the caller, and
 * docker() nests them all. Data flows only in that direction: there is no shared state, nothing is
 * cached, and the builders may be called in any order. An edit to a shared builder therefore shows
 * up in each list that uses it, sometimes at second hand, since run_options takes in the whole of
 * create_options. Where a builder's name ends in _2, it is a second variant with other flags,
 * options or arguments, not a replacement for the first.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// Every command of the docker client with the flags its help lists; the top-level shortcuts (ps,
// run, rmi, …) share the records of the commands they stand for.
namespace vorn::completion::signatures {
namespace {

// Sets the pattern for the builders below: option() takes the spellings, the help text and an
// argument for the value, while flag() takes only spellings and text because no value follows. The
// argument is named after the long spelling without its dashes, so --add-host gives add-host. The
// unnamed namespace gives these functions internal linkage, so common names such as force_option
// cannot clash with those of another source file when linking.
Opt add_host_option() {
  return option({"--add-host"}, "Add a custom host-to-IP mapping", arg("add-host"));
}
// One text serves ps, images, stats, the image, volume and builder prunes and system prune, so
// rewording it for one command rewords it for the others. A command that needs its own wording
// must build its own flag in place, as start_options does for its -a.
Opt all_option() { return flag({"-a", "--all"}, "Show all containers"); }
// Reaches both pull and push, since the two share pull_options. Its -a is free there because that
// list does not hold all_option, which claims the same letter.
Opt all_tags_option() {
  return flag({"-a", "--all-tags"}, "Download all tagged images in the repository");
}
Opt annotation_option() {
  return option({"--annotation"}, "Add an annotation to the container", arg("annotation"));
}
// Takes a stream name as its value and belongs to create and run. The -a of docker start is a
// different thing, a flag built in start_options. In "docker create -a stdin alpine" the word
// stdin belongs to -a, but in "docker start -a web" the word web is the container, so the two must
// not be merged.
Opt attach_option() {
  return option({"-a", "--attach"}, "Attach to STDIN, STDOUT or STDERR", arg("attach"));
}
// Shared by volume create, volume update, swarm init and swarm join. The node update record builds
// an --availability of its own, so an edit here does not reach it.
Opt availability_option() {
  return option({"--availability"}, "Cluster Volume availability",
                one_of("availability", {"active", "pause", "drain", "active"}));
}
Opt blkio_weight_device_option() {
  return option({"--blkio-weight-device"}, "Block IO weight", arg("blkio-weight-device"));
}
// The argument carries a name and nothing else, so the range is told by the text alone: 0 turns
// the weighting off, 10 and 1000 are the two ends, and a value such as 5 falls in the gap between.
// Keep the text in step if the range changes. Used by create, run and update.
Opt blkio_weight_option() {
  return option({"--blkio-weight"}, "Block IO, between 10 and 1000, or 0 to disable",
                arg("blkio-weight"));
}
Opt build_arg_option() {
  return option({"--build-arg"}, "Set build-time variables", arg("build-arg"));
}
Opt cache_from_option() {
  return option({"--cache-from"}, "Images to consider as cache sources", arg("cache-from"));
}
Opt cap_add_option() { return option({"--cap-add"}, "Add Linux capabilities", arg("cap-add")); }
Opt cap_drop_option() { return option({"--cap-drop"}, "Drop Linux capabilities", arg("cap-drop")); }
// Listed by swarm ca directly and by swarm init and swarm update through init_shared_options, so
// the three offer the same spelling and text.
Opt cert_expiry_option() {
  return option({"--cert-expiry"}, "Validity period for node certificates", arg("cert-expiry"));
}
Opt cgroup_parent_option() {
  return option({"--cgroup-parent"}, "Optional parent cgroup for the container",
                arg("cgroup-parent"));
}
Opt cgroupns_option() {
  return option({"--cgroupns"}, "Cgroup namespace to use 'host'", arg("cgroupns"));
}
// Used by commit and import. The letter -c also stands for --cpu-shares in the build, create and
// update lists, which is fine as long as no single list holds both this option and
// cpu_shares_option.
Opt change_option() {
  return option({"-c", "--change"}, "Apply Dockerfile instruction to the created image",
                arg("change"));
}
// The same option goes to start and to the checkpoint commands create, ls and rm. They have to
// agree on it: a checkpoint written to a custom directory is found again only when the later
// command is pointed at the same place.
Opt checkpoint_dir_option() {
  return option({"--checkpoint-dir"}, "Use a custom checkpoint storage directory",
                arg("checkpoint-dir"));
}
// The braces after the argument's name list the sources of suggestions for the value. Here that is
// files(), because the value is a path; add_host_option has no such list, as a host mapping is
// free text.
Opt cidfile_option() {
  return option({"--cidfile"}, "Write the container ID to the file", arg("cidfile", {files()}));
}
// Used by build and by plugin create, which both show this one text.
Opt compress_option() { return flag({"--compress"}, "Compress the build context using gzip"); }
Opt cpu_count_option() { return option({"--cpu-count"}, "CPU count", arg("cpu-count")); }
Opt cpu_percent_option() { return option({"--cpu-percent"}, "CPU percent", arg("cpu-percent")); }
// Works together with cpu_quota_option: the quota is the CPU time granted within each period, both
// in microseconds. A period of 100000 with a quota of 50000 allows half a CPU. For that reason the
// build, create and update lists each carry the pair, and one should not be added or dropped
// without the other.
Opt cpu_period_option() {
  return option({"--cpu-period"}, "Limit CPU CFS period", arg("cpu-period"));
}
Opt cpu_quota_option() { return option({"--cpu-quota"}, "Limit CPU CFS quota", arg("cpu-quota")); }
// Forms a pair with cpu_rt_runtime_option, the runtime being the part of each period that
// real-time tasks may use. With a period of 1000000 and a runtime of 950000 they get 0.95 seconds
// of every second. Create and update list both; build lists neither.
Opt cpu_rt_period_option() {
  return option({"--cpu-rt-period"}, "Limit CPU real-time period in microseconds",
                arg("cpu-rt-period"));
}
Opt cpu_rt_runtime_option() {
  return option({"--cpu-rt-runtime"}, "Limit CPU real-time runtime in microseconds",
                arg("cpu-rt-runtime"));
}
// In the build, create and update lists -c means this relative weight. Ahead of the subcommand the
// same letter means --context, which docker() keeps in the options of the outer record, so the two
// meanings sit at different levels and do not meet in one list.
Opt cpu_shares_option() { return option({"-c", "--cpu-shares"}, "CPU shares", arg("cpu-shares")); }
// A shorter way to state what period and quota express together: --cpus 1.5 equals a quota of
// 150000 on a period of 100000. It is listed for create, run and update but not for build, which
// has only the longer pair.
Opt cpus_option() { return option({"--cpus"}, "Number of CPUs", arg("cpus")); }
// Names particular CPUs, whereas cpus_option gives an amount of CPU time. A value of 0-2 permits
// the three CPUs numbered 0, 1 and 2; --cpus 2 permits two CPUs' worth of time on whichever are
// free. The value is therefore a list or range, not a count.
Opt cpuset_cpus_option() {
  return option({"--cpuset-cpus"}, "CPUs in which to allow execution", arg("cpuset-cpus"));
}
Opt cpuset_mems_option() {
  return option({"--cpuset-mems"}, "MEMs in which to allow execution", arg("cpuset-mems"));
}
// Listed for attach, exec, start and run, the commands that can tie the terminal to a container.
// Plain create does not attach, so create_options leaves it out and run_options adds it.
Opt detach_keys_option() {
  return option({"--detach-keys"}, "Override the key sequence for detaching a container",
                arg("detach-keys"));
}
// One text serves exec, run, service create, update, rollback and scale, stack deploy and rm, and
// swarm ca. The letter -d is also used by driver_option, so a list may hold one of the two but not
// both; secret create, for example, takes the driver.
Opt detach_option() {
  return flag({"-d", "--detach"},
              "Exit immediately instead of waiting for the service to converge");
}
// Shared by container logs and service logs. The service record lists its options itself instead
// of calling logs_options, so a new log option has to be added in both places if both commands
// accept it.
Opt details_option() { return flag({"--details"}, "Show extra details provided to logs"); }
Opt device_cgroup_rule_option() {
  return option({"--device-cgroup-rule"}, "Add a rule to the cgroup allowed devices list",
                arg("device-cgroup-rule"));
}
Opt device_option() {
  return option({"--device"}, "Add a host device to the container", arg("device"));
}
// The two read limits differ in unit although their texts are alike: this one counts bytes per
// second, device_read_iops_option counts operations per second. The write pair below splits in the
// same way. A device can be bound by both at once, so neither replaces the other.
Opt device_read_bps_option() {
  return option({"--device-read-bps"}, "Limit read rate from a device", arg("device-read-bps"));
}
Opt device_read_iops_option() {
  return option({"--device-read-iops"}, "Limit read rate from a device", arg("device-read-iops"));
}
Opt device_write_bps_option() {
  return option({"--device-write-bps"}, "Limit write rate to a device", arg("device-write-bps"));
}
Opt device_write_iops_option() {
  return option({"--device-write-iops"}, "Limit write rate to a device", arg("device-write-iops"));
}
// Goes to each command here that moves or uses signed images or plugins: build, create, run, pull,
// push, and plugin install, push and upgrade. It has no short spelling, which lets it join any of
// those lists without a clash.
Opt disable_content_trust_option() {
  return flag({"--disable-content-trust"}, "Skip image verification");
}
Opt dns_option() { return option({"--dns"}, "Set custom DNS servers", arg("dns")); }
// The doubled word is intended: the flag is --dns-option and the builder adds its own _option
// ending. dns_option above is the builder for --dns. Both return an Opt, so picking the wrong one
// compiles and silently lists the wrong flag.
Opt dns_option_option() { return option({"--dns-option"}, "Set DNS options", arg("dns-option")); }
Opt dns_search_option() {
  return option({"--dns-search"}, "Set custom DNS search domains", arg("dns-search"));
}
Opt domainname_option() {
  return option({"--domainname"}, "Container NIS domain name", arg("domainname"));
}
// Used by network create, volume create and secret create, which all show this text. Its -d
// collides with detach_option, so a list that takes this one cannot also offer detaching under
// that letter.
Opt driver_option() {
  return option({"-d", "--driver"}, "Driver to manage the Network", arg("driver"));
}
Opt entrypoint_option() {
  return option({"--entrypoint"}, "Overwrite the default ENTRYPOINT of the image",
                arg("entrypoint"));
}
// Accompanies env_option in exec, create, run and service create: that one sets a variable on the
// command line, this one reads many from a file, hence the files() source.
Opt env_file_option() {
  return option({"--env-file"}, "Read in a file of environment variables",
                arg("env-file", {files()}));
}
// Service update does not use this option. It changes an existing set of variables, so it lists
// --env-add and --env-rm instead, and the plain form stays with the commands that start from an
// empty set.
Opt env_option() { return option({"-e", "--env"}, "Set environment variables", arg("env")); }
Opt expose_option() {
  return option({"--expose"}, "Expose a port or a range of ports", arg("expose"));
}
Opt external_ca_option() {
  return flag({"--external-ca"},
              "External-ca Specifications of one or more certificate signing endpoints");
}
// Claims -f within build_options, where no filter, force or format option with that letter is
// present. force_rm_option, in the same list, has only its long spelling and so does not compete.
Opt file_option() {
  return option({"-f", "--file"}, "Name of the Dockerfile", arg("file", {files()}));
}
// The form for listing commands, where -f is free to mean filter. It must not share a list with
// force_option, follow_option or format_option_2, which all use -f as well; the prune lists take
// filter_option_2 for that reason.
Opt filter_option() {
  return option({"-f", "--filter"}, "Filter output based on conditions provided", arg("filter"));
}
// The form without a short spelling, for the prune commands. Each of them also lists force_option,
// and there -f means force: "docker image prune -f" skips the prompt. With filter_option in its
// place, -f would stand for two options in one list, one of which expects a value.
Opt filter_option_2() { return option({"--filter"}, "Provide filter values", arg("filter")); }
// Takes -f in the two log lists. Neither of them offers a filter, so the letter has a single
// meaning there.
Opt follow_option() { return flag({"-f", "--follow"}, "Follow log output"); }
// Used by the prune and remove commands and also by network disconnect, plugin disable, trust
// signer remove and swarm leave, all under this one text. Service update has a --force with
// another meaning and no short spelling, so its record builds that flag in place instead of
// calling this.
Opt force_option() { return flag({"-f", "--force"}, "Do not prompt for confirmation"); }
Opt force_rm_option() { return flag({"--force-rm"}, "Always remove intermediate containers"); }
// The form without -f, used by the listing commands. Many of their lists also hold filter_option,
// which needs that letter: in "docker ps -f status=exited" the -f is a filter. Use this one
// whenever the list has any other -f.
Opt format_option() {
  return option({"--format"}, "Format output using a custom template", arg("format"));
}
// The form with -f, used by version, info and the inspect commands. Their lists hold no filter,
// force or follow option, so the letter is free. Before adding one of those to such a list, change
// this to format_option.
Opt format_option_2() {
  return option({"-f", "--format"}, "Format output using a custom template", arg("format"));
}
Opt gpus_option() { return flag({"--gpus"}, "Gpu-request GPU devices to add to the container"); }
// Used by create and run, and by service update, where it is one half of an add and remove pair
// with --group-rm. Service create spells the same idea --group, so its record builds that option
// separately.
Opt group_add_option() {
  return option({"--group-add"}, "Add additional groups to join", arg("group-add"));
}
Opt health_cmd_option() {
  return option({"--health-cmd"}, "Command to run to check health", arg("health-cmd"));
}
// The gap between checks in normal running. health_start_interval_option sets a separate gap that
// applies while the start period lasts, so a container can be probed often at first and seldom
// afterwards. The health options go together into create_options and update_shared_options.
Opt health_interval_option() {
  return option({"--health-interval"}, "Time between running the check", arg("health-interval"));
}
// Counts failures in a row, so one success sets the count back. With a value of 3, two failures, a
// success and two more failures leave the container healthy, whereas three failures on end mark it
// unhealthy.
Opt health_retries_option() {
  return option({"--health-retries"}, "Consecutive failures needed to report unhealthy",
                arg("health-retries"));
}
Opt health_start_interval_option() {
  return option({"--health-start-interval"},
                "Time between running the check during the start period",
                arg("health-start-interval"));
}
// Failures inside this period do not count towards health_retries_option, which gives a slow
// service time to come up. It is a length of time after the start, not a gap between checks; that
// is health_start_interval_option.
Opt health_start_period_option() {
  return option({"--health-start-period"},
                "Start period for the container to initialize before starting health-retries",
                arg("health-start-period"));
}
Opt health_timeout_option() {
  return option({"--health-timeout"}, "Maximum time to allow one check to run",
                arg("health-timeout"));
}
// Listed only by create_options, and so by run as well. There --help stands beside --hostname,
// whose short spelling is -h, which is why this flag has the long spelling alone.
Opt help_option() { return flag({"--help"}, "Print usage"); }
// The letter -h belongs to the host name here, not to help. Service create and update accept
// --hostname without a short form, so update_shared_options builds its own version and an edit
// here does not reach them.
Opt hostname_option() {
  return option({"-h", "--hostname"}, "Container host name", arg("hostname"));
}
// The counterpart of cidfile_option: build yields an image and writes its ID, create and run yield
// a container and write that. Each list holds only the one that fits its result.
Opt iidfile_option() {
  return option({"--iidfile"}, "Write the image ID to the file", arg("iidfile", {files()}));
}
Opt init_option() {
  return flag({"--init"},
              "Run an init inside the container that forwards signals and reaps processes");
}
Opt insecure_option() {
  return flag({"--insecure"}, "Allow communication with an insecure registry");
}
// Used by exec, create, run and start. In load_options the letter -i means --input instead, so
// this flag cannot be added to that list.
Opt interactive_option() {
  return flag({"-i", "--interactive"}, "Keep STDIN open even if not attached");
}
Opt io_maxbandwidth_option() {
  return option({"--io-maxbandwidth"}, "Maximum IO bandwidth limit for the system drive",
                arg("io-maxbandwidth"));
}
Opt io_maxiops_option() {
  return option({"--io-maxiops"}, "Maximum IOps limit for the system drive", arg("io-maxiops"));
}
Opt ip6_option() { return option({"--ip6"}, "IPv6 address", arg("ip6")); }
// Used by create, run and network connect together with ip6_option, because an address can be
// fixed either when the container is made or when it joins a network later. An edit to the text
// must make sense in both settings.
Opt ip_option() { return option({"--ip"}, "IPv4 address", arg("ip")); }
Opt ipc_option() { return option({"--ipc"}, "IPC mode to use", arg("ipc")); }
// Shared by build, create, run and the two service commands that use update_shared_options. It is
// a free-form value, not a one_of list, so no set of accepted technologies is fixed here.
Opt isolation_option() {
  return option({"--isolation"}, "Container isolation technology", arg("isolation"));
}
Opt kernel_memory_option() {
  return option({"--kernel-memory"}, "Kernel memory limit", arg("kernel-memory"));
}
Opt label_file_option() {
  return option({"--label-file"}, "Read in a line delimited file of labels",
                arg("label-file", {files()}));
}
// The form with -l, for create, run, service create, config create and secret create, which all
// show this text. The letter has other meanings elsewhere, such as --latest in ps_options and
// --link in rm_options, so check a list for those before adding this.
Opt label_option() {
  return option({"-l", "--label"}, "Set meta data on a container", arg("label"));
}
// The form without a short spelling, for build, network create and volume create. Exchanging it
// with label_option would offer -l in commands whose list does not have it now.
Opt label_option_2() { return option({"--label"}, "Set metadata for an image", arg("label")); }
Opt link_local_ip_option() {
  return option({"--link-local-ip"}, "Container IPv4/IPv6 link-local addresses",
                arg("link-local-ip"));
}
// Links to another container and needs its name as a value, in create, run and network connect.
// The --link of docker rm is a flag that changes what is removed, so rm_options builds it in
// place.
Opt link_option() { return option({"--link"}, "Add link to another container", arg("link")); }
Opt log_driver_option() {
  return option({"--log-driver"}, "Logging driver for the container", arg("log-driver"));
}
Opt log_opt_option() { return option({"--log-opt"}, "Log driver options", arg("log-opt")); }
Opt mac_address_option() {
  return option({"--mac-address"}, "Container MAC address", arg("mac-address"));
}
// Claims -m in the build, create and update lists. message_option uses the same letter for commit
// and import, so the two must stay in separate lists.
Opt memory_option() { return option({"-m", "--memory"}, "Memory limit", arg("memory")); }
// The soft counterpart of memory_option: the container may go above it while memory is plentiful
// and is pushed back towards it when the host runs short. It is of use only when set below the
// hard limit, for example 256m under a limit of 512m.
Opt memory_reservation_option() {
  return option({"--memory-reservation"}, "Memory soft limit", arg("memory-reservation"));
}
// The value is a total, not the amount of swap. With --memory 512m and --memory-swap 2g the
// container gets 2048 - 512 = 1536 megabytes of swap, and with both at 512m it gets none. The
// value -1 lifts the swap limit. It has meaning only beside memory_option, so each list with this
// option holds that one too.
Opt memory_swap_option() {
  return option({"--memory-swap"},
                "Swap limit equal to memory plus swap: -1 to enable unlimited swap",
                arg("memory-swap"));
}
Opt memory_swappiness_option() {
  return option({"--memory-swappiness"}, "Tune container memory swappiness",
                arg("memory-swappiness"));
}
// Used by commit and import, the two commands that make an image directly and can record a message
// with it.
Opt message_option() { return option({"-m", "--message"}, "Commit message", arg("message")); }
// Used by create, run and service create. Service update alters the mounts of an existing service,
// so it lists --mount-add and --mount-rm in place of this.
Opt mount_option() {
  return option({"--mount"}, "Attach a filesystem mount to the container", arg("mount"));
}
// Serves create, run, service create and trust key load, all with the same text. Reword it with
// those four in mind, or build a separate option for the one that needs other words.
Opt name_option() { return option({"--name"}, "Assign a name to the container", arg("name")); }
Opt network_alias_option() {
  return option({"--network-alias"}, "Add network-scoped alias for the container",
                arg("network-alias"));
}
// Listed by build as well as by create, run and service create, since build steps can need a
// network too. Service update has --network-add and --network-rm instead.
Opt network_option() {
  return option({"--network"}, "Connect a container to a network", arg("network"));
}
Opt no_cache_option() { return flag({"--no-cache"}, "Do not use cache when building the image"); }
Opt no_healthcheck_option() {
  return flag({"--no-healthcheck"}, "Disable any container-specified HEALTHCHECK");
}
// Used where the output names nodes or services by ID: the ps commands of node, service and stack,
// through ps_options_2, and the service logs.
Opt no_resolve_option() { return flag({"--no-resolve"}, "Do not map IDs to Names"); }
// Whether a list has this flag is what separates some near twins: ls_options holds it and
// ls_options_2 does not. Check which commands share a list before adding it there.
Opt no_trunc_option() { return flag({"--no-trunc"}, "Don't truncate output"); }
Opt oom_kill_disable_option() { return flag({"--oom-kill-disable"}, "Disable OOM Killer"); }
Opt oom_score_adj_option() {
  return option({"--oom-score-adj"}, "Tune host's OOM preferences", arg("oom-score-adj"));
}
// Used by save and by both export records. These commands write a tar archive to standard output
// unless told otherwise. The files() source offers existing paths, though the user may well name a
// file that is yet to be made.
Opt output_option() {
  return option({"-o", "--output"}, "Write to a file, instead of STDOUT", arg("output", {files()}));
}
Opt pid_option() { return option({"--pid"}, "PID namespace to use", arg("pid")); }
// Used by create, run and update for a single container. The service commands state the same kind
// of limit as --limit-pids, which update_shared_options builds separately.
Opt pids_limit_option() {
  return option({"--pids-limit"}, "Tune container pids limit", arg("pids-limit"));
}
// Picks one variant of a multi-platform image, for instance linux/arm64. Besides build, create and
// pull it goes to the image commands history, import, inspect, load, rm and save, which must be
// able to name one variant too.
Opt platform_option() {
  return option({"--platform"}, "Set platform if server is multi-platform capable",
                arg("platform"));
}
// Used by trust inspect and, through inspect_options, by the inspect commands of config, node,
// secret and service. The other inspect commands list format_option_2 without it.
Opt pretty_option() {
  return flag({"--pretty"}, "Print the information in a human friendly format");
}
// Applies to exec as well as to create and run: a single command can be given extended rights
// inside a container that was started without them.
Opt privileged_option() {
  return flag({"--privileged"}, "Give extended privileges to this container");
}
// The upper-case -P takes no value and lets docker choose the host ports. The lower-case -p of
// publish_option takes a mapping. They stand side by side in create_options, so the case of the
// letter must be kept exactly.
Opt publish_all_option() {
  return flag({"-P", "--publish-all"}, "Publish all exposed ports to random ports");
}
// The value names the host side first: 8080:80 makes port 80 of the container reachable on port
// 8080 of the host. Service update edits published ports through --publish-add and --publish-rm
// and does not list this option.
Opt publish_option() {
  return option({"-p", "--publish"}, "Publish a container's port to the host", arg("publish"));
}
// The flag form, for build only. Create and run take a --pull that needs one of the values always,
// never or missing, and create_options builds that in place. Using this flag there would drop the
// value and its choices.
Opt pull_option() {
  return flag({"--pull"}, "Always attempt to pull a newer version of the image");
}
// Shared very widely, from listings such as ps and images to build, cp, pull, load, the service
// commands and swarm ca, so this text appears in all of them. Check every use before rewording it
// for one.
Opt quiet_option() { return flag({"-q", "--quiet"}, "Only display IDs"); }
Opt read_only_option() {
  return flag({"--read-only"}, "Mount the container's root filesystem as read only");
}
// A free-form value, not a one_of list, because a policy may carry a number: on-failure:5 gives up
// after five attempts. The service commands have --restart-condition and --restart-max-attempts as
// separate options, so a fixed list fits there.
Opt restart_option() {
  return option({"--restart"}, "Restart policy to apply when a container exits", arg("restart"));
}
// Listed by build, create and run under this one text. In build it stands beside force_rm_option,
// which is the stronger form for removing intermediate containers.
Opt rm_option() {
  return flag({"--rm"}, "Automatically remove the container and its associated anonymous volumes");
}
// Used by swarm ca directly and by join-token and unlock-key through join_token_options, so this
// one text is shown for all three.
Opt rotate_option() {
  return flag({"--rotate"}, "Rotate the swarm CA - if no certificate or key are provided");
}
Opt runtime_option() {
  return option({"--runtime"}, "Runtime to use for this container", arg("runtime"));
}
Opt security_opt_option() {
  return option({"--security-opt"}, "Security Options", arg("security-opt"));
}
Opt shm_size_option() { return option({"--shm-size"}, "Size of /dev/shm", arg("shm-size")); }
// Used by attach and run, the commands that stay connected to the container's process. Docker has
// it on by default, so in practice it is written to turn it off, as in --sig-proxy=false.
Opt sig_proxy_option() { return flag({"--sig-proxy"}, "Proxy received signals to the process"); }
// Used by kill, restart and stop. Its -s clashes with size_option, which appears in ps and inspect
// lists, so the two cannot share a list.
Opt signal_option() {
  return option({"-s", "--signal"}, "Signal to send to the container", arg("signal"));
}
// Accepts a point in time or a distance back from now, so 10m means the last ten minutes. It
// serves the container logs, the service logs and events, which therefore show the wording about
// logs.
Opt since_option() {
  return option({"--since"}, "Show logs since timestamp or relative", arg("since"));
}
// Used by ps, container inspect and the top-level inspect. It is the flag that holds -s in those
// lists; signal_option holds the letter in others.
Opt size_option() { return flag({"-s", "--size"}, "Display total file sizes"); }
Opt squash_option() {
  return flag({"--squash"}, "Squash newly built layers into a single new layer");
}
// Fixes the signal when the container is made, to be used at a later stop. signal_option chooses
// one for a single command instead. Create, run and the service commands list this one; restart,
// stop and kill list the other.
Opt stop_signal_option() {
  return option({"--stop-signal"}, "Signal to stop the container", arg("stop-signal"));
}
Opt stop_timeout_option() {
  return option({"--stop-timeout"}, "Timeout to stop a container", arg("stop-timeout"));
}
Opt storage_opt_option() {
  return option({"--storage-opt"}, "Storage driver options for the container", arg("storage-opt"));
}
Opt sysctl_option() { return option({"--sysctl"}, "Sysctl options", arg("sysctl")); }
Opt tag_option() {
  return option({"-t", "--tag"}, "Name and optionally a tag in the \"name:tag\" format",
                arg("tag"));
}
// Used by container and service logs. In ps_options the letter -n means --last, a number of
// containers, not of lines.
Opt tail_option() {
  return option({"-n", "--tail"}, "Number of lines to show from the end of the logs", arg("tail"));
}
Opt target_option() {
  return option({"--target"}, "Set the target build stage to build", arg("target"));
}
// Used by restart and stop. Plugin enable has a --timeout for its HTTP client, without -t and with
// another text, so its record builds that one in place.
Opt timeout_option() {
  return option({"-t", "--timeout"}, "Seconds to wait before killing the container",
                arg("timeout"));
}
// Holds -t in the log lists. tty_option, tag_option and timeout_option use the same letter for
// their own commands, so a list can take only one of the four.
Opt timestamps_option() { return flag({"-t", "--timestamps"}, "Show timestamps"); }
Opt tmpfs_option() { return option({"--tmpfs"}, "Mount a tmpfs directory", arg("tmpfs")); }
// Usually joined with interactive_option, as in -it, to get a shell that can be typed into. Exec,
// create and run list both, while the service commands list only this one.
Opt tty_option() { return flag({"-t", "--tty"}, "Allocate a pseudo-TTY"); }
Opt ulimit_option() { return option({"--ulimit"}, "Ulimit options", arg("ulimit")); }
// Closes the window that since_option opens: --since 30m --until 10m covers the twenty minutes
// that ended ten minutes ago. Container logs and events list both ends; service logs lists only
// the start.
Opt until_option() {
  return option({"--until"}, "Show logs before a timestamp or relative", arg("until"));
}
Opt use_api_socket_option() {
  return flag({"--use-api-socket"}, "Bind mount Docker API socket and required auth");
}
Opt user_option() { return option({"-u", "--user"}, "Username or UID", arg("user")); }
Opt userns_option() { return option({"--userns"}, "User namespace to use", arg("userns")); }
Opt uts_option() { return option({"--uts"}, "UTS namespace to use", arg("uts")); }
// Used by manifest inspect, network inspect and system df. The letter -v means a volume in
// create_options and the version ahead of the subcommand, so this flag cannot go into either of
// those lists.
Opt verbose_option() {
  return flag({"-v", "--verbose"}, "Output additional info including layers and platform");
}
Opt volume_driver_option() {
  return option({"--volume-driver"}, "Optional volume driver for the container",
                arg("volume-driver"));
}
// Takes a mapping with the host side first, such as /data:/var/lib for a host directory seen
// inside at /var/lib. In rm_options -v is a flag, --volumes, with no value; sharing this option
// there would make it swallow the container's name.
Opt volume_option() { return option({"-v", "--volume"}, "Bind mount a volume", arg("volume")); }
Opt volumes_from_option() {
  return option({"--volumes-from"}, "Mount volumes from the specified container",
                arg("volumes-from"));
}
// Used by stack deploy and, through update_shared_options, by service create and update, the
// commands after which other nodes may have to pull from a private registry themselves.
Opt with_registry_auth_option() {
  return flag({"--with-registry-auth"}, "Send registry authentication details to swarm agents");
}
Opt workdir_option() {
  return option({"-w", "--workdir"}, "Working directory inside the container", arg("workdir"));
}

// Used through exec_command, at the top level and under container. It offers only what concerns
// the new process, such as its user, directory, environment and terminal; mounts, ports and limits
// belong to the container and are fixed by create_options or changed by update_options.
std::vector<Opt> exec_options() {
  return {detach_option(),   detach_keys_option(), env_option(),
          env_file_option(), interactive_option(), privileged_option(),
          tty_option(),      user_option(),        workdir_option()};
}

// Serves both "docker ps" and "docker container ls" through ps_command. The two options about
// recent containers are built in place because no other list uses them. The short letters a, f, n,
// l, q and s must stay distinct, which is why format_option, without -f, is used beside the
// filter.
std::vector<Opt> ps_options() {
  return {all_option(),
          filter_option(),
          format_option(),
          option({"-n", "--last"}, "Show n last created containers", arg("last")),
          flag({"-l", "--latest"}, "Show the latest created container"),
          no_trunc_option(),
          quiet_option(),
          size_option()};
}

// Reaches three records through build_command: build, builder build and image build. Resource
// limits come from the same builders as in create_options, but here they bind the build steps and
// not a later container. Several picks matter: label_option_2 keeps -l out, pull_option is the
// flag form without a value, and file_option owns -f.
std::vector<Opt> build_options() {
  return {add_host_option(),
          build_arg_option(),
          cache_from_option(),
          cgroup_parent_option(),
          compress_option(),
          cpu_period_option(),
          cpu_quota_option(),
          cpu_shares_option(),
          cpuset_cpus_option(),
          cpuset_mems_option(),
          disable_content_trust_option(),
          file_option(),
          force_rm_option(),
          iidfile_option(),
          isolation_option(),
          label_option_2(),
          memory_option(),
          memory_swap_option(),
          network_option(),
          no_cache_option(),
          platform_option(),
          pull_option(),
          quiet_option(),
          rm_option(),
          security_opt_option(),
          shm_size_option(),
          squash_option(),
          tag_option(),
          target_option(),
          ulimit_option()};
}

// Shared by pull and push at the top level and under image, four records in all. An option added
// for pull therefore appears under push too; give push its own list if the two must part.
std::vector<Opt> pull_options() {
  return {all_tags_option(), disable_content_trust_option(), platform_option(), quiet_option()};
}

// Used for "docker images" and "docker image ls". As in ps_options, filter_option holds -f, so the
// format option has to be the form without a short spelling.
std::vector<Opt> images_options() {
  return {all_option(),
          flag({"--digests"}, "Show digests"),
          filter_option(),
          format_option(),
          no_trunc_option(),
          quiet_option(),
          flag({"--tree"}, "List multi-platform images as a tree")};
}

// Of these, run_options adds the detach keys and the signal proxy but not --no-stdin; for run, the
// streams are chosen through attach_option in create_options.
std::vector<Opt> attach_options() {
  return {detach_keys_option(), flag({"--no-stdin"}, "Do not attach STDIN"), sig_proxy_option()};
}

// The letters -a and -p mean author and pause here, although they stand for attaching and
// publishing in create_options. Each list is a scope of its own, so only clashes within this list
// matter.
std::vector<Opt> commit_options() {
  return {option({"-a", "--author"}, "Author", arg("author")), change_option(), message_option(),
          flag({"-p", "--pause"}, "Pause container during commit")};
}

// Follows links only on the source side, as the text for -L says. The letter is upper case and
// differs from the -l used for labels and links in other lists.
std::vector<Opt> cp_options() {
  return {flag({"-a", "--archive"}, "Archive mode"),
          flag({"-L", "--follow-link"}, "Always follow symbol link in SRC_PATH"), quiet_option()};
}

// The base for both create and run, since run_options adds to this list and does not repeat it.
// Anything put here appears in "docker run" as well, at the top level and under container, so
// options that matter only once a container starts in the foreground belong in run_options.
// Returning a braced list copies each Opt into the vector, so Opt has to remain copyable.
std::vector<Opt> create_options() {
  return {add_host_option(),
          annotation_option(),
          attach_option(),
          blkio_weight_option(),
          blkio_weight_device_option(),
          cap_add_option(),
          cap_drop_option(),
          cgroup_parent_option(),
          cgroupns_option(),
          cidfile_option(),
          cpu_count_option(),
          cpu_percent_option(),
          cpu_period_option(),
          cpu_quota_option(),
          cpu_rt_period_option(),
          cpu_rt_runtime_option(),
          cpu_shares_option(),
          cpus_option(),
          cpuset_cpus_option(),
          cpuset_mems_option(),
          device_option(),
          device_cgroup_rule_option(),
          device_read_bps_option(),
          device_read_iops_option(),
          device_write_bps_option(),
          device_write_iops_option(),
          disable_content_trust_option(),
          dns_option(),
          dns_option_option(),
          dns_search_option(),
          domainname_option(),
          entrypoint_option(),
          env_option(),
          env_file_option(),
          expose_option(),
          gpus_option(),
          group_add_option(),
          health_cmd_option(),
          health_interval_option(),
          health_retries_option(),
          health_start_interval_option(),
          health_start_period_option(),
          health_timeout_option(),
          help_option(),
          hostname_option(),
          init_option(),
          interactive_option(),
          io_maxbandwidth_option(),
          io_maxiops_option(),
          ip_option(),
          ip6_option(),
          ipc_option(),
          isolation_option(),
          kernel_memory_option(),
          label_option(),
          label_file_option(),
          link_option(),
          link_local_ip_option(),
          log_driver_option(),
          log_opt_option(),
          mac_address_option(),
          memory_option(),
          memory_reservation_option(),
          memory_swap_option(),
          memory_swappiness_option(),
          mount_option(),
          name_option(),
          network_option(),
          network_alias_option(),
          no_healthcheck_option(),
          oom_kill_disable_option(),
          oom_score_adj_option(),
          pid_option(),
          pids_limit_option(),
          platform_option(),
          privileged_option(),
          publish_option(),
          publish_all_option(),
          option({"--pull"}, "Pull image before creating",
                 one_of("pull", {"always", "never", "missing"})),
          quiet_option(),
          read_only_option(),
          restart_option(),
          rm_option(),
          runtime_option(),
          security_opt_option(),
          shm_size_option(),
          stop_signal_option(),
          stop_timeout_option(),
          storage_opt_option(),
          sysctl_option(),
          tmpfs_option(),
          tty_option(),
          ulimit_option(),
          use_api_socket_option(),
          user_option(),
          userns_option(),
          uts_option(),
          volume_option(),
          volume_driver_option(),
          volumes_from_option(),
          workdir_option()};
}

// docker run is docker create that also starts the container and may stay attached to it.
std::vector<Opt> run_options() {
  // The inner braces form a second list that joined() combines with the first. Neither part may
  // repeat an option of the other: create_options has no -d, --detach-keys or --sig-proxy, so
  // these three are new. Moving one of them into create_options would list it twice for run.
  return joined({create_options(), {detach_option(), detach_keys_option(), sig_proxy_option()}});
}

// For container logs only. The service logs record spells out its list because it lacks --until
// and has extra flags about tasks and raw output.
std::vector<Opt> logs_options() {
  return {details_option(), follow_option(),     since_option(),
          tail_option(),    timestamps_option(), until_option()};
}

// For container prune and network prune. These have no --all, which is the one difference from
// prune_options_2. The long-only filter is needed because force_option holds -f.
std::vector<Opt> prune_options() { return {filter_option_2(), force_option()}; }

// Also used by stop, because restart_command builds both records. The two settings work in order:
// the signal is sent first, and the container is killed if it has not ended when the timeout runs
// out.
std::vector<Opt> restart_options() { return {signal_option(), timeout_option()}; }

// For removing containers; images use rm_options_2. The letters -l and -v are flags here and take
// no value, unlike label_option and volume_option, which use the same letters in create_options.
std::vector<Opt> rm_options() {
  return {force_option(), flag({"-l", "--link"}, "Remove the specified link"),
          flag({"-v", "--volumes"}, "Remove anonymous volumes associated with the container")};
}

// The --checkpoint value names a checkpoint and checkpoint_dir_option tells where to look for it,
// so the two belong together. Here -a is a flag for attaching, built in place because
// attach_option would expect a stream name after it.
std::vector<Opt> start_options() {
  return {flag({"-a", "--attach"}, "Attach STDOUT/STDERR and forward signals"),
          option({"--checkpoint"}, "Restore from this checkpoint", arg("checkpoint")),
          checkpoint_dir_option(), detach_keys_option(), interactive_option()};
}

// The command refreshes its figures until interrupted; --no-stream makes it print once and return,
// which suits scripts. No filter is listed, but the format option is still the form without -f.
std::vector<Opt> stats_options() {
  return {all_option(), format_option(),
          flag({"--no-stream"}, "Disable streaming stats and only pull the first result"),
          no_trunc_option()};
}

// The part of create_options that can be altered on an existing container. Each entry comes from
// the same builder that create uses, so both commands keep the same spellings and texts. Settings
// such as mounts, ports or environment are absent because they are fixed when the container is
// made.
std::vector<Opt> update_options() {
  return {blkio_weight_option(),
          cpu_period_option(),
          cpu_quota_option(),
          cpu_rt_period_option(),
          cpu_rt_runtime_option(),
          cpu_shares_option(),
          cpus_option(),
          cpuset_cpus_option(),
          cpuset_mems_option(),
          memory_option(),
          memory_reservation_option(),
          memory_swap_option(),
          pids_limit_option(),
          restart_option()};
}

std::vector<Opt> history_options() {
  return {format_option(),
          flag({"-H", "--human"}, "Print sizes and dates in human readable format"),
          no_trunc_option(), platform_option(), quiet_option()};
}

std::vector<Opt> import_options() { return {change_option(), message_option(), platform_option()}; }

// Mirrors save_options: save writes an archive to standard output or to the -o file, load reads
// one from standard input or from the -i file. The pair lets one command feed the other through a
// pipe.
std::vector<Opt> load_options() {
  return {option({"-i", "--input"}, "Read from tar archive file, instead of STDIN",
                 arg("input", {files()})),
          platform_option(), quiet_option()};
}

// For image prune and volume prune. It equals prune_options with all_option added. Builder prune
// and system prune begin with the same three but need a further option, so their records list them
// again; a change here does not reach those.
std::vector<Opt> prune_options_2() { return {all_option(), filter_option_2(), force_option()}; }

// For removing images, under "docker rmi" and "docker image rm". It has --no-prune and a platform
// where rm_options has links and volumes, since those belong to containers.
std::vector<Opt> rm_options_2() {
  return {force_option(), flag({"--no-prune"}, "Do not delete untagged parents"),
          platform_option()};
}

std::vector<Opt> save_options() { return {output_option(), platform_option()}; }

// For network ls and plugin ls. The other listings with a filter, a format and a quiet flag use
// ls_options_2, which lacks --no-trunc; keep a command on the list that matches it.
std::vector<Opt> ls_options() {
  return {filter_option(), format_option(), no_trunc_option(), quiet_option()};
}

// The filter holds -f, so the format is the long-only form. The two time options are those of the
// container logs; giving an end time makes the stream stop there and not run on.
std::vector<Opt> events_options() {
  return {filter_option(), format_option(), since_option(), until_option()};
}

// For the inspect commands of config, node, secret and service. Inspect records elsewhere build
// their own lists, as they have no --pretty or need flags such as --size or --platform.
std::vector<Opt> inspect_options() { return {format_option_2(), pretty_option()}; }

// For the ls commands of config, node, secret and service, and for stack services. Volume ls
// offers the same three with --cluster added and lists them itself, so it does not follow changes
// made here.
std::vector<Opt> ls_options_2() { return {filter_option(), format_option(), quiet_option()}; }

// For the tasks of a node, a service or a stack, not for containers; those use ps_options. Tasks
// refer to other objects by ID, hence --no-resolve, and there is no --all or --size.
std::vector<Opt> ps_options_2() {
  return {filter_option(), format_option(), no_resolve_option(), no_trunc_option(), quiet_option()};
}

// For both join-token and unlock-key. Each shows a secret that can be replaced, so the same pair
// fits: print just the value, or rotate it first.
std::vector<Opt> join_token_options() { return {quiet_option(), rotate_option()}; }

// Holds what service create and service update have in common, so it reaches create too despite
// its name. An option belongs here only if both commands spell it alike and take the same values.
// Settings made of several items stay out, because create sets them and update edits them: create
// has --constraint, update has --constraint-add and --constraint-rm. The host name is built in
// place to leave out the -h of hostname_option.
std::vector<Opt> update_shared_options() {
  return {
      cap_add_option(),
      cap_drop_option(),
      flag({"--credential-spec"}, "Credential-spec Credential spec for managed service account"),
      detach_option(),
      option({"--endpoint-mode"}, "Endpoint mode", arg("endpoint-mode")),
      entrypoint_option(),
      health_cmd_option(),
      health_interval_option(),
      health_retries_option(),
      health_start_interval_option(),
      health_start_period_option(),
      health_timeout_option(),
      option({"--hostname"}, "Container hostname", arg("hostname")),
      init_option(),
      isolation_option(),
      option({"--limit-cpu"}, "Limit CPUs", arg("limit-cpu")),
      option({"--limit-memory"}, "Limit Memory", arg("limit-memory")),
      option({"--limit-pids"}, "Limit maximum number of processes", arg("limit-pids")),
      log_driver_option(),
      log_opt_option(),
      option({"--max-concurrent"}, "Number of job tasks to run concurrently",
             arg("max-concurrent")),
      no_healthcheck_option(),
      flag({"--no-resolve-image"},
           "Do not query the registry to resolve image digest and supported platforms"),
      oom_score_adj_option(),
      quiet_option(),
      read_only_option(),
      option({"--replicas"}, "Number of tasks", arg("replicas")),
      option({"--replicas-max-per-node"}, "Maximum number of tasks per node",
             arg("replicas-max-per-node")),
      option({"--reserve-cpu"}, "Reserve CPUs", arg("reserve-cpu")),
      option({"--reserve-memory"}, "Reserve Memory", arg("reserve-memory")),
      option({"--restart-delay"}, "Delay between restart attempts", arg("restart-delay")),
      option({"--restart-max-attempts"}, "Maximum number of restarts before giving up",
             arg("restart-max-attempts")),
      option({"--restart-window"}, "Window used to evaluate the restart policy",
             arg("restart-window")),
      option({"--rollback-delay"}, "Delay between task rollbacks", arg("rollback-delay")),
      option({"--rollback-max-failure-ratio"}, "Failure rate to tolerate during a rollback",
             arg("rollback-max-failure-ratio")),
      option({"--rollback-monitor"}, "Duration after each task rollback to monitor for failure",
             arg("rollback-monitor")),
      option({"--rollback-parallelism"}, "Maximum number of tasks rolled back simultaneously",
             arg("rollback-parallelism")),
      option({"--stop-grace-period"}, "Time to wait before force killing a container",
             arg("stop-grace-period")),
      stop_signal_option(),
      tty_option(),
      option({"--update-delay"}, "Delay between updates", arg("update-delay")),
      option({"--update-max-failure-ratio"}, "Failure rate to tolerate during an update",
             arg("update-max-failure-ratio")),
      option({"--update-monitor"}, "Duration after each task update to monitor for failure",
             arg("update-monitor")),
      option({"--update-parallelism"}, "Maximum number of tasks updated simultaneously",
             arg("update-parallelism")),
      user_option(),
      with_registry_auth_option(),
      workdir_option()};
}

// Common to swarm init and swarm update, each of which joins a few options of its own. The
// --autolock flag is not here although both accept it, because its text differs: init enables the
// locking, update changes the setting. Moving it in would leave one of them with the wrong words.
std::vector<Opt> init_shared_options() {
  return {
      cert_expiry_option(),
      option({"--dispatcher-heartbeat"}, "Dispatcher heartbeat period",
             arg("dispatcher-heartbeat")),
      external_ca_option(),
      option({"--max-snapshots"}, "Number of additional Raft snapshots to retain",
             arg("max-snapshots")),
      option({"--snapshot-interval"}, "Number of log entries between Raft snapshots",
             arg("snapshot-interval")),
      option({"--task-history-limit"}, "Task history retention limit", arg("task-history-limit"))};
}

// The order of the arguments is the order on the command line: in "docker run alpine echo hi",
// alpine is the image, echo the command and hi an extra argument. Only the image is required, as
// an image can bring its own command. The last entry repeats, so it has to stay last. Name and
// text come from the caller because the record is built at the top level and under container.
Signature run_command(std::string_view name, std::string_view description) {
  return record(name, description, run_options(),
                {arg("image", {generated("run_images")}), optional(arg("command")),
                 optional_variadic(arg("arg"))});
}

// Unlike run, the command is required, since exec has no image default to fall back on. The
// container comes first and is suggested from the running ones, because a process cannot be
// started in a stopped container.
Signature exec_command(std::string_view name, std::string_view description) {
  return record(name, description, exec_options(),
                {arg("container", {generated("running_docker_containers")}), arg("command"),
                 optional_variadic(arg("arg"))});
}

// Builds "ps" at the top level and "ls" under container, which is why the name is a parameter.
// Neither takes positional arguments, so the argument list is left off the call.
Signature ps_command(std::string_view name, std::string_view description) {
  return record(name, description, ps_options());
}

// Called for build at the top level, under builder and under image. The three records are separate
// values made by separate calls, and they stay alike only because they come through here.
Signature build_command(std::string_view name, std::string_view description) {
  return record(name, description, build_options(),
                {arg("path", {files(), folders()}), arg("url")});
}

// Also builds push, at the top level and under image. The name and description passed in are the
// only differences between the two, so a change to the options or the argument applies to both.
Signature pull_command(std::string_view name, std::string_view description) {
  return record(name, description, pull_options(), {arg("name:tag")});
}

// Builds "docker images" and "docker image ls". The argument is optional: without it all images
// are listed, with it only those of the given repository, narrowed to one tag if that is given as
// well.
Signature images_command(std::string_view name, std::string_view description) {
  return record(name, description, images_options(), {optional(arg("repository:tag"))});
}

// Suggests only running containers, as there is no live process to attach to in a stopped one.
// Exactly one is taken, hence no variadic wrapper.
Signature attach_command(std::string_view name, std::string_view description) {
  return record(name, description, attach_options(),
                {arg("container", {generated("running_docker_containers")})});
}

// Suggests all containers, not just running ones, because a stopped container still has a
// filesystem to turn into an image. The target name may be left out; the new image then has an ID
// but no name.
Signature commit_command(std::string_view name, std::string_view description) {
  return record(
      name, description, commit_options(),
      {arg("container", {generated("all_docker_containers")}), optional(arg("repository:tag"))});
}

// The first argument suggests containers and the second suggests local files and folders, so the
// suggestions follow the direction from container to host. Stopped containers are included, since
// copying needs only the filesystem.
Signature cp_command(std::string_view name, std::string_view description) {
  return record(name, description, cp_options(),
                {arg("container:src_path", {generated("all_docker_containers")}),
                 arg("dest_path", {files(), folders()})});
}

// Takes the same arguments as run_command, because a container's command is fixed when it is
// created. If one of the two changes, the other has to change with it; only their option lists
// differ.
Signature create_command(std::string_view name, std::string_view description) {
  return record(name, description, create_options(),
                {arg("image", {generated("run_images")}), optional(arg("command")),
                 optional_variadic(arg("arg"))});
}

// Suggests stopped containers as well as running ones. Logs outlive the process, and reading them
// after a crash is a common reason to ask for them.
Signature logs_command(std::string_view name, std::string_view description) {
  return record(name, description, logs_options(),
                {arg("container", {generated("all_docker_containers")})});
}

// Builds the prune records of container and network. It names no targets, as the command itself
// works out what is unused. prune_command_2 is the variant whose options include --all.
Signature prune_command(std::string_view name, std::string_view description) {
  return record(name, description, prune_options());
}

// Builds stop as well as restart, at the top level and under container, so four records depend on
// it. The suggestions are running containers, the ones a stop can act on. One name is required and
// more may follow, as variadic() stands without the optional form.
Signature restart_command(std::string_view name, std::string_view description) {
  return record(name, description, restart_options(),
                {variadic(arg("container", {generated("running_docker_containers")}))});
}

// Suggests all containers, because the usual candidates for removal have already stopped. A
// running one needs the force flag from rm_options.
Signature rm_command(std::string_view name, std::string_view description) {
  return record(name, description, rm_options(),
                {variadic(arg("container", {generated("all_docker_containers")}))});
}

// Suggests from all containers, which takes in the stopped ones the command is meant for. Several
// can be started at once, so the argument repeats.
Signature start_command(std::string_view name, std::string_view description) {
  return record(name, description, start_options(),
                {variadic(arg("container", {generated("all_docker_containers")}))});
}

// The one container command here whose repeated argument may be absent altogether: without names
// it reports on all running containers. Using variadic() instead would make a name compulsory.
Signature stats_command(std::string_view name, std::string_view description) {
  return record(name, description, stats_options(),
                {optional_variadic(arg("container", {generated("running_docker_containers")}))});
}

// Draws on all containers, since limits and the restart policy can be changed while a container is
// stopped and then apply at its next start. The option list is a subset of the one used to create
// it.
Signature update_command(std::string_view name, std::string_view description) {
  return record(name, description, update_options(),
                {variadic(arg("container", {generated("all_docker_containers")}))});
}

// Takes a single image and suggests from the local ones, because the layers are read from the
// local store and not from a registry.
Signature history_command(std::string_view name, std::string_view description) {
  return record(name, description, history_options(),
                {arg("image", {generated("all_local_images")})});
}

Signature import_command(std::string_view name, std::string_view description) {
  return record(name, description, import_options(), {optional(arg("repository:tag"))});
}

Signature load_command(std::string_view name, std::string_view description) {
  return record(name, description, load_options());
}

// Builds the prune records of image and volume. Like prune_command it takes no arguments; the two
// are kept apart solely for the --all flag in prune_options_2.
Signature prune_command_2(std::string_view name, std::string_view description) {
  return record(name, description, prune_options_2());
}

// Builds "docker rmi" and "docker image rm". It draws on a source of its own, remove_images, where
// history and save use others, so the suggestions for removal can be changed without touching
// those commands.
Signature rm_command_2(std::string_view name, std::string_view description) {
  return record(name, description, rm_options_2(),
                {variadic(arg("image", {generated("remove_images")}))});
}

// Accepts several images because one archive can hold many. Load has no matching argument: it
// takes whatever the archive contains.
Signature save_command(std::string_view name, std::string_view description) {
  return record(name, description, save_options(),
                {variadic(arg("image", {generated("docker_image_with_tag_and_size")}))});
}

// Builds the ls records of network and plugin. ls_command_2 differs only in its option list, which
// has no --no-trunc.
Signature ls_command(std::string_view name, std::string_view description) {
  return record(name, description, ls_options());
}

Signature events_command(std::string_view name, std::string_view description) {
  return record(name, description, events_options());
}

Signature ls_command_2(std::string_view name, std::string_view description) {
  return record(name, description, ls_options_2());
}

// Builds join-token and unlock-key under swarm. Both get the same two options and no positional
// argument.
Signature join_token_command(std::string_view name, std::string_view description) {
  return record(name, description, join_token_options());
}

}  // namespace

// Assembles the whole tree anew at each call and returns it by value, so a caller that needs it
// often should keep the result. Shortcuts and their long forms come from the same builder where
// one exists: "run" and "container run" both call run_command. Records without a builder, such as
// diff, kill, pause, port, tag, top and wait, are written out twice, once in their group and once
// at the top level, and an edit to one copy must be repeated in the other.
Signature docker() {
  // The parts are positional: name, text, options, arguments, subcommands. Trailing parts can be
  // left off, but a skipped one in the middle needs {}, so a group such as volume passes {}, {}
  // before its subcommands. The options given first belong to docker itself and go before the
  // subcommand. Their letters may recur deeper down: in "docker -c lab run -c 512 alpine" the
  // first -c picks the context lab, the second sets 512 CPU shares. Contexts are suggested by a
  // generator, folders for --config and files for the certificate options.
  return record(
      "docker", "Run and manage containers",
      {option({"--config"}, "Location of client config files", arg("config", {folders()})),
       option({"-c", "--context"}, "Name of the context to use to connect to the daemon",
              arg("context", {generated("all_docker_contexts")})),
       flag({"-D", "--debug"}, "Enable debug mode"),
       option({"-H", "--host"}, "Daemon socket to connect to", arg("host")),
       option({"-l", "--log-level"}, "Set the logging level",
              one_of("log-level", {"debug", "info", "warn", "error", "fatal"})),
       flag({"--tls"}, "Use TLS; implied by --tlsverify"),
       option({"--tlscacert"}, "Trust certs signed only by this CA", arg("tlscacert", {files()})),
       option({"--tlscert"}, "Path to TLS certificate file", arg("tlscert", {files()})),
       option({"--tlskey"}, "Path to TLS key file", arg("tlskey", {files()})),
       flag({"--tlsverify"}, "Use TLS and verify the remote"),
       flag({"-v", "--version"}, "Print version information and quit")},
      {},
      {run_command("run", "Create and run a new container from an image"),
       exec_command("exec", "Execute a command in a running container"),
       ps_command("ps", "List containers"),
       build_command("build", "Build an image from a Dockerfile"),
       pull_command("pull", "Download an image from a registry"),
       pull_command("push", "Upload an image to a registry"),
       images_command("images", "List images"),
       record("login", "Authenticate to a registry",
              {option({"-p", "--password"}, "Password or Personal Access Token", arg("password")),
               flag({"--password-stdin"}, "Take the Password or Personal Access Token from stdin"),
               option({"-u", "--username"}, "Username", arg("username"))},
              {optional(arg("server"))}),
       record("logout", "Log out from a registry", {}, {optional(arg("server"))}),
       record(
           "search", "Search Docker Hub for images",
           {filter_option(), format_option(),
            option({"--limit"}, "Max number of search results", arg("limit")), no_trunc_option()},
           {arg("term")}),
       record("version", "Show the Docker version information", {format_option_2()}),
       record("info", "Display system-wide information", {format_option_2()}),
       record(
           "builder", "Manage builds", {}, {},
           {build_command("build", "Build an image from a Dockerfile"),
            record("prune", "Remove build cache",
                   {all_option(), filter_option_2(), force_option(),
                    option({"--keep-storage"}, "Amount of disk space to keep for cache DEPRECATED",
                           arg("keep-storage"))})}),
       record(
           "checkpoint", "Manage checkpoints", {}, {},
           {record("create", "Create a checkpoint from a running container",
                   {checkpoint_dir_option(),
                    flag({"--leave-running"}, "Leave the container running after checkpoint")},
                   {arg("container", {generated("all_docker_containers")}), arg("checkpoint")}),
            record("ls", "List checkpoints for a container", {checkpoint_dir_option()},
                   {arg("container", {generated("all_docker_containers")})}),
            record("rm", "Remove a checkpoint", {checkpoint_dir_option()},
                   {arg("container", {generated("all_docker_containers")}), arg("checkpoint")})}),
       record(
           "container", "Manage containers", {}, {},
           {attach_command("attach", "Attach local standard input"),
            commit_command("commit", "Create a new image from a container's changes"),
            cp_command("cp", "Copy files/folders between a container and the local filesystem"),
            create_command("create", "Create a new container"),
            record("diff", "Inspect changes to files or directories on a container's filesystem",
                   {}, {arg("container", {generated("all_docker_containers")})}),
            exec_command("exec", "Execute a command in a running container"),
            record("export", "Export a container's filesystem as a tar archive", {output_option()},
                   {arg("container", {generated("all_docker_containers")})}),
            record("inspect", "Display detailed information on one or more containers",
                   {format_option_2(), size_option()},
                   {variadic(arg("container", {generated("all_docker_containers")}))}),
            record("kill", "Kill one or more running containers", {signal_option()},
                   {variadic(arg("container", {generated("running_docker_containers")}))}),
            logs_command("logs", "Fetch the logs of a container"),
            ps_command("ls", "List containers"),
            record("pause", "Pause all processes within one or more containers", {},
                   {variadic(arg("container", {generated("running_docker_containers")}))}),
            record("port", "List port mappings or a specific mapping for the container", {},
                   {arg("container", {generated("all_docker_containers")}),
                    optional(arg("private_port/proto"))}),
            prune_command("prune", "Remove all stopped containers"),
            record("rename", "Rename a container", {},
                   {arg("container", {generated("all_docker_containers")}), arg("new_name")}),
            restart_command("restart", "Restart one or more containers"),
            rm_command("rm", "Remove one or more containers"),
            run_command("run", "Create and run a new container from an image"),
            start_command("start", "Start one or more stopped containers"),
            stats_command("stats", "Display a live stream of container resource usage statistics"),
            restart_command("stop", "Stop one or more running containers"),
            record("top", "Display the running processes of a container", {},
                   {arg("container", {generated("running_docker_containers")})}),
            record("unpause", "Unpause all processes within one or more containers", {},
                   {variadic(arg("container", {generated("paused_docker_containers")}))}),
            update_command("update", "Update configuration of one or more containers"),
            record("wait", "Block until one or more containers stop, then print their exit codes",
                   {}, {variadic(arg("container", {generated("all_docker_containers")}))})}),
       record(
           "context", "Manage contexts", {}, {},
           {record("create", "Create a context",
                   {option({"--description"}, "Description of the context", arg("description")),
                    option({"--docker"}, "Set the docker endpoint", arg("docker")),
                    option({"--from"}, "Create context from a named context", arg("from"))},
                   {arg("context", {generated("all_docker_contexts")})}),
            record("export", "Export a context to a tar archive FILE or a tar stream on STDOUT", {},
                   {arg("context", {generated("all_docker_contexts")}),
                    optional(arg("file", {files(), folders()}))}),
            record("import", "Import a context from a tar or zip file", {},
                   {arg("context", {generated("all_docker_contexts")}),
                    arg("file", {files(), folders()})}),
            record("inspect", "Display detailed information on one or more contexts",
                   {format_option_2()},
                   {optional_variadic(arg("context", {generated("all_docker_contexts")}))}),
            record("ls", "List contexts", {format_option(), quiet_option()}),
            record("rm", "Remove one or more contexts", {force_option()},
                   {variadic(arg("context", {generated("all_docker_contexts")}))}),
            record("show", "Print the name of the current context"),
            record("update", "Update a context",
                   {option({"--description"}, "Description of the context", arg("description")),
                    option({"--docker"}, "Set the docker endpoint", arg("docker"))},
                   {arg("context", {generated("all_docker_contexts")})}),
            record("use", "Set the current docker context", {},
                   {arg("context", {generated("all_docker_contexts")})})}),
       record(
           "image", "Manage images", {}, {},
           {build_command("build", "Build an image from a Dockerfile"),
            history_command("history", "Show the history of an image"),
            import_command("import",
                           "Import the contents from a tarball to create a filesystem image"),
            record("inspect", "Display detailed information on one or more images",
                   {format_option_2(), platform_option()},
                   {variadic(arg("image", {generated("docker_images")}))}),
            load_command("load", "Load an image from a tar archive or STDIN"),
            images_command("ls", "List images"), prune_command_2("prune", "Remove unused images"),
            pull_command("pull", "Download an image from a registry"),
            pull_command("push", "Upload an image to a registry"),
            rm_command_2("rm", "Remove one or more images"),
            save_command("save", "Save one or more images to a tar archive"),
            record("tag", "Create a tag TARGET_IMAGE that refers to SOURCE_IMAGE", {},
                   {arg("source_image:tag"), arg("target_image:tag")})}),
       record(
           "manifest", "Manage Docker image manifests and manifest lists", {}, {},
           {record("annotate", "Add additional information to a local image manifest",
                   {option({"--arch"}, "Set architecture", arg("arch")),
                    option({"--os"}, "Set operating system", arg("os")),
                    option({"--os-features"}, "Set operating system feature", arg("os-features")),
                    option({"--os-version"}, "Set operating system version", arg("os-version")),
                    option({"--variant"}, "Set architecture variant", arg("variant"))},
                   {arg("manifest_list"), arg("manifest")}),
            record("create",
                   "Create a local manifest list for annotating and pushing to a registry",
                   {flag({"-a", "--amend"}, "Amend an existing manifest list"), insecure_option()},
                   {arg("manifest_list"), variadic(arg("manifest"))}),
            record("inspect", "Display an image manifest, or manifest list",
                   {insecure_option(), verbose_option()},
                   {optional(arg("manifest_list")), arg("manifest")}),
            record("push", "Push a manifest list to a repository",
                   {insecure_option(),
                    flag({"-p", "--purge"}, "Remove the local manifest list after push")},
                   {arg("manifest_list")}),
            record("rm", "Delete one or more manifest lists from local storage", {},
                   {variadic(arg("manifest_list"))})}),
       record(
           "network", "Manage networks", {}, {},
           {record("connect", "Connect a container to a network",
                   {option({"--alias"}, "Add network-scoped alias for the container", arg("alias")),
                    option({"--driver-opt"}, "Driver options for the network", arg("driver-opt")),
                    option({"--gw-priority"}, "Highest gw-priority provides the default gateway",
                           arg("gw-priority")),
                    ip_option(), ip6_option(), link_option(), link_local_ip_option()},
                   {arg("network", {generated("list_docker_networks")}),
                    arg("container", {generated("all_docker_containers")})}),
            record(
                "create", "Create a network",
                {flag({"--attachable"}, "Enable manual container attachment"),
                 option({"--aux-address"},
                        "Auxiliary IPv4 or IPv6 addresses used by Network driver",
                        arg("aux-address")),
                 option({"--config-from"}, "The network from which to copy the configuration",
                        arg("config-from")),
                 flag({"--config-only"}, "Create a configuration only network"), driver_option(),
                 option({"--gateway"}, "IPv4 or IPv6 Gateway for the master subnet",
                        arg("gateway")),
                 flag({"--ingress"}, "Create swarm routing-mesh network"),
                 flag({"--internal"}, "Restrict external access to the network"),
                 option({"--ip-range"}, "Allocate container ip from a sub-range", arg("ip-range")),
                 option({"--ipam-driver"}, "IP Address Management Driver", arg("ipam-driver")),
                 option({"--ipam-opt"}, "Set IPAM driver specific options", arg("ipam-opt")),
                 flag({"--ipv4"}, "Enable or disable IPv4 address assignment"),
                 flag({"--ipv6"}, "Enable or disable IPv6 address assignment"), label_option_2(),
                 option({"-o", "--opt"}, "Set driver specific options", arg("opt")),
                 option({"--scope"}, "Control the network's scope", arg("scope")),
                 option({"--subnet"}, "Subnet in CIDR format that represents a network segment",
                        arg("subnet"))},
                {arg("network", {generated("list_docker_networks")})}),
            record("disconnect", "Disconnect a container from a network", {force_option()},
                   {arg("network", {generated("list_docker_networks")}),
                    arg("container", {generated("all_docker_containers")})}),
            record("inspect", "Display detailed information on one or more networks",
                   {format_option_2(), verbose_option()},
                   {variadic(arg("network", {generated("list_docker_networks")}))}),
            ls_command("ls", "List networks"), prune_command("prune", "Remove all unused networks"),
            record("rm", "Remove one or more networks", {force_option()},
                   {variadic(arg("network", {generated("list_docker_networks")}))})}),
       record(
           "plugin", "Manage plugins", {}, {},
           {record("create", "Create a plugin from a rootfs and configuration", {compress_option()},
                   {arg("plugin", {generated("list_docker_plugins")}), arg("plugin-data-dir")}),
            record("disable", "Disable a plugin", {force_option()},
                   {arg("plugin", {generated("list_docker_plugins")})}),
            record("enable", "Enable a plugin",
                   {option({"--timeout"}, "HTTP client timeout", arg("timeout"))},
                   {arg("plugin", {generated("list_docker_plugins")})}),
            record("inspect", "Display detailed information on one or more plugins",
                   {format_option_2()},
                   {variadic(arg("plugin", {generated("list_docker_plugins")}))}),
            record("install", "Install a plugin",
                   {option({"--alias"}, "Local name for plugin", arg("alias")),
                    flag({"--disable"}, "Do not enable the plugin on install"),
                    disable_content_trust_option(),
                    flag({"--grant-all-permissions"},
                         "Grant all permissions necessary to run the plugin")},
                   {arg("plugin", {generated("list_docker_plugins")}),
                    optional_variadic(arg("key=value"))}),
            ls_command("ls", "List plugins"),
            record("push", "Push a plugin to a registry", {disable_content_trust_option()},
                   {arg("plugin:tag")}),
            record("rm", "Remove one or more plugins", {force_option()},
                   {variadic(arg("plugin", {generated("list_docker_plugins")}))}),
            record("set", "Change settings for a plugin", {},
                   {arg("plugin", {generated("list_docker_plugins")}), variadic(arg("key=value"))}),
            record("upgrade", "Upgrade an existing plugin",
                   {disable_content_trust_option(),
                    flag({"--grant-all-permissions"},
                         "Grant all permissions necessary to run the plugin"),
                    flag({"--skip-remote-check"},
                         "Do not check if specified remote plugin matches existing plugin image")},
                   {arg("plugin", {generated("list_docker_plugins")}), optional(arg("remote"))})}),
       record("system", "Manage Docker", {}, {},
              {record("df", "Show docker disk usage", {format_option(), verbose_option()}),
               events_command("events", "Get real time events from the server"),
               record("info", "Display system-wide information", {format_option_2()}),
               record("prune", "Remove unused data",
                      {all_option(), filter_option_2(), force_option(),
                       flag({"--volumes"}, "Prune anonymous volumes")})}),
       record(
           "trust", "Manage trust on Docker images", {}, {},
           {record("key", "Manage keys for signing Docker images", {}, {},
                   {record("generate", "Generate and load a signing key-pair",
                           {option({"--dir"},
                                   "Directory to generate key in, defaults to current directory",
                                   arg("dir"))},
                           {arg("name")}),
                    record("load", "Load a private key file for signing", {name_option()},
                           {arg("keyfile")})}),
            record("signer", "Manage entities who can sign Docker images", {}, {},
                   {record("add", "Add a signer",
                           {option({"--key"}, "Path to the signer's public key file", arg("key"))},
                           {arg("options"), arg("name"), variadic(arg("repository"))}),
                    record("remove", "Remove a signer", {force_option()},
                           {arg("name"), variadic(arg("repository"))})}),
            record("inspect", "Return low-level information about keys and signatures",
                   {pretty_option()}, {arg("image:tag"), optional(arg("image:tag"))}),
            record("revoke", "Remove trust for an image",
                   {flag({"-y", "--yes"}, "Do not prompt for confirmation")}, {arg("image:tag")}),
            record("sign", "Sign an image", {flag({"--local"}, "Sign a locally tagged image")},
                   {arg("image:tag")})}),
       record(
           "volume", "Manage volumes", {}, {},
           {record("create", "Create a volume",
                   {availability_option(), driver_option(),
                    option({"--group"}, "Cluster Volume group", arg("group")), label_option_2(),
                    option({"--limit-bytes"}, "Minimum size of the Cluster Volume in bytes",
                           arg("limit-bytes")),
                    option({"-o", "--opt"}, "Set driver specific options", arg("opt")),
                    option({"--required-bytes"}, "Maximum size of the Cluster Volume in bytes",
                           arg("required-bytes")),
                    option({"--scope"}, "Cluster Volume access scope",
                           one_of("scope", {"single", "multi", "single"})),
                    option({"--secret"}, "Cluster Volume secrets", arg("secret", {files()})),
                    option({"--sharing"}, "Cluster Volume access sharing",
                           one_of("sharing", {"none", "readonly", "onewriter", "all", "none"})),
                    option({"--topology-preferred"},
                           "A topology that the Cluster Volume would be preferred in",
                           arg("topology-preferred")),
                    option({"--topology-required"},
                           "A topology that the Cluster Volume must be accessible from",
                           arg("topology-required")),
                    option({"--type"}, "Cluster Volume access type",
                           one_of("type", {"mount", "block", "block"}))},
                   {optional(arg("volume", {generated("list_docker_volumes")}))}),
            record("inspect", "Display detailed information on one or more volumes",
                   {format_option_2()}, {variadic(arg("volume", {generated("docker_volumes")}))}),
            record("ls", "List volumes",
                   {flag({"--cluster"},
                         "Display only cluster volumes, and use cluster volume list formatting"),
                    filter_option(), format_option(), quiet_option()}),
            prune_command_2("prune", "Remove unused local volumes"),
            record("rm", "Remove one or more volumes", {force_option()},
                   {variadic(arg("volume", {generated("list_docker_volumes")}))}),
            record("update", "Update a volume", {availability_option()},
                   {optional(arg("volume", {generated("list_docker_volumes")}))})}),
       record("config", "Manage Swarm configs", {}, {},
              {record("create", "Create a config from a file or STDIN",
                      {label_option(),
                       option({"--template-driver"}, "Template driver", arg("template-driver"))},
                      {arg("config")}),
               record("inspect", "Display detailed information on one or more configs",
                      inspect_options(), {variadic(arg("config"))}),
               ls_command_2("ls", "List configs"),
               record("rm", "Remove one or more configs", {}, {variadic(arg("config"))})}),
       record(
           "node", "Manage Swarm nodes", {}, {},
           {record("demote", "Demote one or more nodes from manager in the swarm", {},
                   {variadic(arg("node", {generated("list_docker_swarm_nodes")}))}),
            record("inspect", "Display detailed information on one or more nodes",
                   inspect_options(),
                   {optional_variadic(arg("node", {generated("list_docker_swarm_nodes")}))}),
            ls_command_2("ls", "List nodes in the swarm"),
            record("promote", "Promote one or more nodes to manager in the swarm", {},
                   {variadic(arg("node", {generated("list_docker_swarm_nodes")}))}),
            record("ps", "List tasks running on one or more nodes, defaults to current node",
                   ps_options_2(),
                   {optional_variadic(arg("node", {generated("list_docker_swarm_nodes")}))}),
            record("rm", "Remove one or more nodes from the swarm", {force_option()},
                   {variadic(arg("node", {generated("list_docker_swarm_nodes")}))}),
            record("update", "Update a node",
                   {option({"--availability"}, "Availability of the node",
                           one_of("availability", {"active", "pause", "drain"})),
                    option({"--label-add"}, "Add or update a node label", arg("label-add")),
                    option({"--label-rm"}, "Remove a node label if exists", arg("label-rm")),
                    option({"--role"}, "Role of the node", one_of("role", {"worker", "manager"}))},
                   {arg("node", {generated("list_docker_swarm_nodes")})})}),
       record("secret", "Manage Swarm secrets", {}, {},
              {record("create", "Create a secret from a file or STDIN as content",
                      {driver_option(), label_option(),
                       option({"--template-driver"}, "Template driver", arg("template-driver"))},
                      {arg("secret", {generated("list_docker_secrets")})}),
               record("inspect", "Display detailed information on one or more secrets",
                      inspect_options(),
                      {variadic(arg("secret", {generated("list_docker_secrets")}))}),
               ls_command_2("ls", "List secrets"),
               record("rm", "Remove one or more secrets", {},
                      {variadic(arg("secret", {generated("list_docker_secrets")}))})}),
       record(
           "service", "Manage Swarm services", {}, {},
           {record(
                "create", "Create a new service",
                joined(
                    {update_shared_options(),
                     {option({"--config"}, "Specify configurations to expose to the service",
                             arg("config", {files()})),
                      option({"--constraint"}, "Placement constraints", arg("constraint")),
                      option({"--container-label"}, "Container labels", arg("container-label")),
                      dns_option(),
                      dns_option_option(),
                      dns_search_option(),
                      env_option(),
                      env_file_option(),
                      option({"--generic-resource"}, "User defined resources",
                             arg("generic-resource")),
                      option({"--group"},
                             "Set one or more supplementary user groups for the container",
                             arg("group")),
                      option({"--host"}, "Set one or more custom host-to-IP mappings", arg("host")),
                      label_option(),
                      option({"--mode"}, "Service mode",
                             one_of("mode", {"replicated", "global", "replicated-job", "global-job",
                                             "replicated"})),
                      mount_option(),
                      name_option(),
                      network_option(),
                      option({"--placement-pref"}, "Add a placement preference",
                             arg("placement-pref")),
                      publish_option(),
                      option({"--restart-condition"}, "Restart when condition is met",
                             one_of("restart-condition", {"none", "on-failure", "any", "any"})),
                      option({"--rollback-failure-action"}, "Action on rollback failure",
                             one_of("rollback-failure-action", {"pause", "continue", "pause"})),
                      option({"--rollback-order"}, "Rollback order",
                             one_of("rollback-order", {"start-first", "stop-first", "stop-first"})),
                      option({"--secret"}, "Specify secrets to expose to the service",
                             arg("secret", {files()})),
                      sysctl_option(),
                      ulimit_option(),
                      option({"--update-failure-action"}, "Action on update failure",
                             one_of("update-failure-action",
                                    {"pause", "continue", "rollback", "pause"})),
                      option(
                          {"--update-order"}, "Update order",
                          one_of("update-order", {"start-first", "stop-first", "stop-first"}))}}),
                {arg("image", {generated("run_images")}), optional(arg("command")),
                 optional_variadic(arg("arg"))}),
            record("inspect", "Display detailed information on one or more services",
                   inspect_options(),
                   {variadic(arg("service", {generated("list_docker_services")}))}),
            record("logs", "Fetch the logs of a service or task",
                   {details_option(), follow_option(), no_resolve_option(),
                    flag({"--no-task-ids"}, "Do not include task IDs in output"), no_trunc_option(),
                    flag({"--raw"}, "Do not neatly format logs"), since_option(), tail_option(),
                    timestamps_option()},
                   {arg("service", {generated("list_docker_services")})}),
            ls_command_2("ls", "List services"),
            record("ps", "List the tasks of one or more services", ps_options_2(),
                   {variadic(arg("service", {generated("list_docker_services")}))}),
            record("rm", "Remove one or more services", {},
                   {variadic(arg("service", {generated("list_docker_services")}))}),
            record("rollback", "Revert changes to a service's configuration",
                   {detach_option(), quiet_option()},
                   {arg("service", {generated("list_docker_services")})}),
            record(
                "scale", "Scale one or multiple replicated services", {detach_option()},
                {variadic(arg("service=replicas", {generated("list_docker_service_replicas")}))}),
            record(
                "update", "Update a service",
                joined(
                    {update_shared_options(),
                     {option({"--args"}, "Service command args", arg("args")),
                      option({"--config-add"}, "Add or update a config file on a service",
                             arg("config-add")),
                      option({"--config-rm"}, "Remove a configuration file", arg("config-rm")),
                      option({"--constraint-add"}, "Add or update a placement constraint",
                             arg("constraint-add")),
                      option({"--constraint-rm"}, "Remove a constraint", arg("constraint-rm")),
                      option({"--container-label-add"}, "Add or update a container label",
                             arg("container-label-add")),
                      option({"--container-label-rm"}, "Remove a container label by its key",
                             arg("container-label-rm")),
                      option({"--dns-add"}, "Add or update a custom DNS server", arg("dns-add")),
                      option({"--dns-option-add"}, "Add or update a DNS option",
                             arg("dns-option-add")),
                      option({"--dns-option-rm"}, "Remove a DNS option", arg("dns-option-rm")),
                      option({"--dns-rm"}, "Remove a custom DNS server", arg("dns-rm")),
                      option({"--dns-search-add"}, "Add or update a custom DNS search domain",
                             arg("dns-search-add")),
                      option({"--dns-search-rm"}, "Remove a DNS search domain",
                             arg("dns-search-rm")),
                      option({"--env-add"}, "Add or update an environment variable",
                             arg("env-add")),
                      option({"--env-rm"}, "Remove an environment variable", arg("env-rm")),
                      flag({"--force"}, "Force update even if no changes require it"),
                      option({"--generic-resource-add"}, "Add a Generic resource",
                             arg("generic-resource-add")),
                      option({"--generic-resource-rm"}, "Remove a Generic resource",
                             arg("generic-resource-rm")),
                      group_add_option(),
                      option(
                          {"--group-rm"},
                          "Remove a previously added supplementary user group from the container",
                          arg("group-rm")),
                      option({"--host-add"}, "Add a custom host-to-IP mapping", arg("host-add")),
                      option({"--host-rm"}, "Remove a custom host-to-IP mapping", arg("host-rm")),
                      option({"--image"}, "Service image tag", arg("image")),
                      option({"--label-add"}, "Add or update a service label", arg("label-add")),
                      option({"--label-rm"}, "Remove a label by its key", arg("label-rm")),
                      option({"--mount-add"}, "Add or update a mount on a service",
                             arg("mount-add")),
                      option({"--mount-rm"}, "Remove a mount by its target path", arg("mount-rm")),
                      option({"--network-add"}, "Add a network", arg("network-add")),
                      option({"--network-rm"}, "Remove a network", arg("network-rm")),
                      option({"--placement-pref-add"}, "Add a placement preference",
                             arg("placement-pref-add")),
                      option({"--placement-pref-rm"}, "Remove a placement preference",
                             arg("placement-pref-rm")),
                      option({"--publish-add"}, "Add or update a published port",
                             arg("publish-add")),
                      option({"--publish-rm"}, "Remove a published port by its target port",
                             arg("publish-rm")),
                      option({"--restart-condition"}, "Restart when condition is met",
                             one_of("restart-condition", {"none", "on-failure", "any"})),
                      flag({"--rollback"}, "Rollback to previous specification"),
                      option({"--rollback-failure-action"}, "Action on rollback failure",
                             one_of("rollback-failure-action", {"pause", "continue"})),
                      option({"--rollback-order"}, "Rollback order",
                             one_of("rollback-order", {"start-first", "stop-first"})),
                      option({"--secret-add"}, "Add or update a secret on a service",
                             arg("secret-add")),
                      option({"--secret-rm"}, "Remove a secret", arg("secret-rm")),
                      option({"--sysctl-add"}, "Add or update a Sysctl option", arg("sysctl-add")),
                      option({"--sysctl-rm"}, "Remove a Sysctl option", arg("sysctl-rm")),
                      option({"--ulimit-add"}, "Add or update a ulimit option", arg("ulimit-add")),
                      option({"--ulimit-rm"}, "Remove a ulimit option", arg("ulimit-rm")),
                      option({"--update-failure-action"}, "Action on update failure",
                             one_of("update-failure-action", {"pause", "continue", "rollback"})),
                      option({"--update-order"}, "Update order",
                             one_of("update-order", {"start-first", "stop-first"}))}}),
                {arg("service", {generated("list_docker_services")})})}),
       record(
           "stack", "Manage Swarm stacks", {}, {},
           {record("config", "Outputs the final config file, after doing merges and interpolations",
                   {option({"-c", "--compose-file"},
                           "Path to a Compose file, or \"-\" to read from stdin",
                           arg("compose-file", {files()})),
                    flag({"--skip-interpolation"},
                         "Skip interpolation and output only merged config")}),
            record(
                "deploy", "Deploy a new stack or update an existing stack",
                {option({"-c", "--compose-file"},
                        "Path to a Compose file, or \"-\" to read from stdin",
                        arg("compose-file", {filtered_files("filter-docker-files")})),
                 detach_option(), flag({"--prune"}, "Prune services that are no longer referenced"),
                 quiet_option(),
                 option({"--resolve-image"},
                        "Query the registry to resolve image digest and supported platforms",
                        one_of("resolve-image", {"always", "changed", "never", "always"})),
                 with_registry_auth_option()},
                {arg("stack", {generated("list_docker_stacks")})}),
            record("ls", "List stacks", {format_option()}),
            record("ps", "List the tasks in the stack", ps_options_2(),
                   {arg("stack", {generated("list_docker_stacks")})}),
            record("rm", "Remove one or more stacks", {detach_option()},
                   {variadic(arg("stack", {generated("list_docker_stacks")}))}),
            record("services", "List the services in the stack", ls_options_2(),
                   {arg("stack", {generated("list_docker_stacks")})})}),
       record(
           "swarm", "Manage Swarm", {}, {},
           {record(
                "ca",
                "Display and rotate the root CA",
                {flag({"--ca-cert"},
                      "Pem-file Path to the PEM-formatted root CA certificate to use for the new"),
                 flag({"--ca-key"},
                      "Pem-file Path to the PEM-formatted root CA key to use for the new cluster"),
                 cert_expiry_option(), detach_option(), external_ca_option(), quiet_option(),
                 rotate_option()}),
            record(
                "init", "Initialize a swarm",
                joined({init_shared_options(),
                        {option({"--advertise-addr"}, "Advertised address", arg("advertise-addr")),
                         flag({"--autolock"}, "Enable manager autolocking"), availability_option(),
                         option({"--data-path-addr"},
                                "Address or interface to use for data path traffic",
                                arg("data-path-addr")),
                         option({"--data-path-port"}, "Port number to use for data path traffic",
                                arg("data-path-port")),
                         option({"--default-addr-pool"}, "Default address pool in CIDR format",
                                arg("default-addr-pool")),
                         option({"--default-addr-pool-mask-length"},
                                "Default address pool subnet mask length",
                                arg("default-addr-pool-mask-length")),
                         flag({"--force-new-cluster"},
                              "Force create a new cluster from current state"),
                         flag({"--listen-addr"}, "Node-addr Listen address")}})),
            record(
                "join", "Join a swarm as a node and/or manager",
                {option({"--advertise-addr"}, "Advertised address", arg("advertise-addr")),
                 availability_option(),
                 option({"--data-path-addr"}, "Address or interface to use for data path traffic",
                        arg("data-path-addr")),
                 flag({"--listen-addr"}, "Node-addr Listen address"),
                 option({"--token"}, "Token for entry into the swarm", arg("token"))},
                {arg("host:port")}),
            join_token_command("join-token", "Manage join tokens"),
            record("leave", "Leave the swarm", {force_option()}), record("unlock", "Unlock swarm"),
            join_token_command("unlock-key", "Manage the unlock key"),
            record("update", "Update the swarm",
                   joined({init_shared_options(),
                           {flag({"--autolock"}, "Change manager autolocking setting")}}))}),
       attach_command("attach", "Attach local standard input"),
       commit_command("commit", "Create a new image from a container's changes"),
       cp_command("cp", "Copy files/folders between a container and the local filesystem"),
       create_command("create", "Create a new container"),
       record("diff", "Inspect changes to files or directories on a container's filesystem", {},
              {arg("container", {generated("all_docker_containers")})}),
       events_command("events", "Get real time events from the server"),
       record("export", "Export a container's filesystem as a tar archive", {output_option()},
              {arg("container", {generated("all_docker_containers")})}),
       history_command("history", "Show the history of an image"),
       import_command("import", "Import the contents from a tarball to create a filesystem image"),
       record("inspect", "Return low-level information on Docker objects",
              {format_option_2(), size_option(),
               option({"--type"}, "Only inspect objects of the given type", arg("type"))},
              {variadic(arg("name"))}),
       record("kill", "Kill one or more running containers", {signal_option()},
              {variadic(arg("container", {generated("running_docker_containers")}))}),
       load_command("load", "Load an image from a tar archive or STDIN"),
       logs_command("logs", "Fetch the logs of a container"),
       record("pause", "Pause all processes within one or more containers", {},
              {variadic(arg("container", {generated("running_docker_containers")}))}),
       record("port", "List port mappings or a specific mapping for the container", {},
              {arg("container", {generated("all_docker_containers")}),
               optional(arg("private_port/proto"))}),
       record("rename", "Rename a container", {},
              {arg("container", {generated("all_docker_containers")}), arg("new_name")}),
       restart_command("restart", "Restart one or more containers"),
       rm_command("rm", "Remove one or more containers"),
       rm_command_2("rmi", "Remove one or more images"),
       save_command("save", "Save one or more images to a tar archive"),
       start_command("start", "Start one or more stopped containers"),
       stats_command("stats", "Display a live stream of container resource usage statistics"),
       restart_command("stop", "Stop one or more running containers"),
       record("tag", "Create a tag TARGET_IMAGE that refers to SOURCE_IMAGE", {},
              {arg("source_image:tag"), arg("target_image:tag")}),
       record("top", "Display the running processes of a container", {},
              {arg("container", {generated("running_docker_containers")})}),
       record("unpause", "Unpause all processes within one or more containers", {},
              {variadic(arg("container", {generated("paused_docker_containers")}))}),
       update_command("update", "Update configuration of one or more containers"),
       record("wait", "Block until one or more containers stop, then print their exit codes", {},
              {variadic(arg("container", {generated("all_docker_containers")}))})});
}

}  // namespace vorn::completion::signatures
