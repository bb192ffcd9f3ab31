/*
 * Builds the completion tree of the aws command line: the program, its services, their commands
 * and, for waiters, one level more. The entry point walks the list of services and picks a builder
 * for each: s3 and configure have hand-written trees, while the rest are generated from listed API
 * commands, with a few hand-written ones added. Commands other than help and the wait group get
 * the shared options from one helper that appends them, so the option lists do not spell them out.
 * Nothing is cached here, so each call builds the whole tree again.
 */
#include <string>
#include <vector>

#include "app/completion/catalogue/signatures/aws_api_commands.h"
#include "app/completion/catalogue/signatures/listed_parameters.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {

namespace {

// The options aws accepts after any command, so they complete where users type them.
std::vector<Opt> aws_common_options() {
  // Each call returns a fresh list, so callers are free to take it apart or extend it: aws_command
  // moves the options out, and aws appends to it. Values from a fixed set use one_of to name their
  // choices, while open ones such as a profile or region have just a label.
  return {
      option({"--profile"}, "Use this named profile", arg("profile")),
      option({"--region"}, "Use this region", arg("region")),
      option({"--output"}, "Print in this format",
             one_of("format", {"json", "text", "table", "yaml", "yaml-stream"})),
      option({"--query"}, "Filter the reply with a JMESPath query", arg("query")),
      option({"--endpoint-url"}, "Send requests to this URL", arg("url")),
      flag({"--debug"}, "Log every step of the request"),
      flag({"--no-paginate"}, "Fetch only the first page of results"),
      flag({"--no-cli-pager"}, "Print without a pager"),
      flag({"--no-verify-ssl"}, "Do not check TLS certificates"),
      flag({"--no-sign-request"}, "Send requests without credentials"),
      option({"--ca-bundle"}, "Check TLS certificates against this bundle", arg("file", {files()})),
      option({"--color"}, "When to colour the output", one_of("when", {"on", "off", "auto"})),
      option({"--cli-read-timeout"}, "Seconds to wait for a reply", arg("seconds")),
      option({"--cli-connect-timeout"}, "Seconds to wait for a connection", arg("seconds")),
      option({"--cli-binary-format"}, "How binary values are given",
             one_of("format", {"base64", "raw-in-base64-out"})),
      flag({"--cli-auto-prompt"}, "Prompt for the command's parameters"),
      flag({"--no-cli-auto-prompt"}, "Do not prompt for parameters"),
  };
}

// A command of a service, with the options every command takes.
Signature aws_command(std::string_view name, std::string_view description,
                      std::vector<Opt> options = {}, std::vector<Argument> arguments = {}) {
  // The command's own options come first and the shared ones follow: ls under s3 passes 7 and ends
  // up with 7 + 17 = 24. The temporary list lives until the loop ends, so its elements can be
  // moved out instead of copied. options is taken by value, so a named list that a caller passes,
  // such as transfer, keeps its contents.
  for (Opt& common : aws_common_options()) options.push_back(std::move(common));
  return record(name, description, std::move(options), std::move(arguments));
}

// cp, mv and sync share one long option list, while the other commands spell out short lists of
// their own, even where a name such as --recursive comes back, since its description differs
// there. The subcommands carry the shared options through aws_command, but the s3 record itself
// has no options.
Signature aws_s3() {
  // Serves as both source and destination of cp, mv and sync, since either side may be local.
  // Commands that work on a bucket or object alone use a plain s3_uri label, with no local files
  // or folders to complete.
  const Argument path = arg("path", {files(), folders()});
  // Kept const because cp, mv and sync each start from a copy of it. An option added here reaches
  // all three, so one that suits sync alone belongs with the additions below.
  const std::vector<Opt> transfer = {
      flag({"--recursive"}, "Work on every file under the folder or prefix"),
      flag({"--dryrun"}, "Show what would happen without doing it"),
      flag({"--quiet"}, "Print nothing about the transfers"),
      option({"--include"}, "Include files matching this pattern", arg("pattern")),
      option({"--exclude"}, "Leave out files matching this pattern", arg("pattern")),
      option({"--acl"}, "Access control of the uploaded objects",
             one_of("acl", {"private", "public-read", "public-read-write", "authenticated-read",
                            "bucket-owner-read", "bucket-owner-full-control"})),
      option({"--storage-class"}, "Storage class of the uploaded objects",
             one_of("class", {"STANDARD", "REDUCED_REDUNDANCY", "STANDARD_IA", "ONEZONE_IA",
                              "INTELLIGENT_TIERING", "GLACIER", "DEEP_ARCHIVE", "GLACIER_IR"})),
      option({"--content-type"}, "Content type of the uploaded objects", arg("type")),
      option({"--cache-control"}, "Caching header of the uploaded objects", arg("value")),
      flag({"--only-show-errors"}, "Print only errors and warnings"),
      flag({"--no-progress"}, "Do not show the transfer progress"),
      flag({"--follow-symlinks"}, "Follow symbolic links"),
      flag({"--no-follow-symlinks"}, "Do not follow symbolic links"),
      flag({"--no-guess-mime-type"}, "Do not guess content types from file names"),
      option({"--sse"}, "Encrypt the uploaded objects on the server",
             one_of("algorithm", {"AES256", "aws:kms"})),
      option({"--sse-c"}, "Encrypt with a key of your own", one_of("algorithm", {"AES256"})),
      option({"--sse-c-key"}, "The key of --sse-c", arg("key")),
      option({"--sse-kms-key-id"}, "The KMS key that encrypts the objects", arg("id")),
      option({"--sse-c-copy-source"}, "Decrypt the source objects with a key of your own",
             one_of("algorithm", {"AES256"})),
      option({"--sse-c-copy-source-key"}, "The key of --sse-c-copy-source", arg("key")),
      option({"--grants"}, "Grant these permissions", variadic(arg("Permission=Grantee_Type=ID"))),
      option({"--website-redirect"}, "Redirect requests for the objects to this URL", arg("url")),
      option({"--content-disposition"}, "Presentation header of the uploaded objects",
             arg("value")),
      option({"--content-encoding"}, "Encoding header of the uploaded objects", arg("value")),
      option({"--content-language"}, "Language of the uploaded objects", arg("language")),
      option({"--expires"}, "When the objects stop being cacheable", arg("time")),
      option({"--source-region"}, "Region of the source bucket", arg("region")),
      option({"--page-size"}, "Objects to list per request", arg("count")),
      flag({"--ignore-glacier-warnings"}, "Do not warn about Glacier objects"),
      flag({"--force-glacier-transfer"}, "Copy Glacier objects that were restored"),
      option({"--request-payer"}, "Agree to pay for the requests", one_of("payer", {"requester"})),
      option({"--checksum-mode"}, "Check the checksums of downloads", one_of("mode", {"ENABLED"})),
      option({"--checksum-algorithm"}, "Checksum of the uploaded objects",
             one_of("algorithm", {"CRC64NVME", "CRC32", "SHA256", "SHA1", "CRC32C", "SHA512",
                                  "XXHASH64", "XXHASH3", "XXHASH128"})),
      option({"--metadata"}, "Metadata of the uploaded objects", arg("key=value")),
      option({"--metadata-directive"}, "Copy or replace the metadata of copied objects",
             one_of("directive", {"COPY", "REPLACE"})),
      option({"--case-conflict"}, "What to do with names differing only in case",
             one_of("action", {"ignore", "skip", "warn", "error"}))};
  // A copy, so the three additions stay out of cp and mv, which are still to be built from
  // transfer.
  std::vector<Opt> sync = transfer;
  sync.push_back(flag({"--delete"}, "Remove files at the destination that the source lacks"));
  // This flag and --exact-timestamps change how sync decides which files differ, a comparison that
  // the descriptions of cp and mv do not mention.
  sync.push_back(flag({"--size-only"}, "Compare files by size only"));
  sync.push_back(flag({"--exact-timestamps"}, "Compare modification times exactly"));
  // Two-sided commands list path twice, once for each position. ls wraps its s3_uri in optional
  // because without one it lists the buckets; rm, mb, rb, presign and website need a target and
  // leave it required.
  return record(
      "s3", "Work with S3 buckets and objects", {}, {},
      {
          aws_command(
              "ls", "List buckets, or the objects under a prefix",
              {flag({"--recursive"}, "List every object under the prefix"),
               flag({"--human-readable"}, "Print sizes in readable units"),
               flag({"--summarize"}, "Print the object count and total size"),
               option({"--page-size"}, "Objects to list per request", arg("count")),
               option({"--request-payer"}, "Agree to pay for the requests",
                      one_of("payer", {"requester"})),
               option({"--bucket-name-prefix"}, "List only buckets with this prefix",
                      arg("prefix")),
               option({"--bucket-region"}, "List only buckets in this region", arg("region"))},
              {optional(arg("s3_uri"))}),
          aws_command("cp", "Copy files to, from or within S3", transfer, {path, path}),
          aws_command("mv", "Move files to, from or within S3", transfer, {path, path}),
          aws_command(
              "rm", "Delete objects",
              {flag({"--recursive"}, "Delete every object under the prefix"),
               flag({"--dryrun"}, "Show what would happen without doing it"),
               flag({"--quiet"}, "Print nothing about the deletions"),
               option({"--include"}, "Include objects matching this pattern", arg("pattern")),
               option({"--exclude"}, "Leave out objects matching this pattern", arg("pattern"))},
              {arg("s3_uri")}),
          aws_command("sync", "Copy what changed between a folder and a prefix", sync,
                      {path, path}),
          aws_command("mb", "Make a bucket",
                      {option({"--tags"}, "Tag the bucket", variadic(arg("Key=key,Value=value")))},
                      {arg("s3_uri")}),
          aws_command("rb", "Remove an empty bucket",
                      {flag({"--force"}, "Delete the bucket's objects first")}, {arg("s3_uri")}),
          aws_command("presign", "Print a time-limited URL for an object",
                      {option({"--expires-in"}, "Seconds the URL stays valid", arg("seconds"))},
                      {arg("s3_uri")}),
          aws_command("website", "Set up a bucket as a static website",
                      {option({"--index-document"}, "Page served for folders", arg("key")),
                       option({"--error-document"}, "Page served on errors", arg("key"))},
                      {arg("s3_uri")}),
      });
}

// configure is a command in its own right as well as a parent of others, so its top record is
// built with the shared options, unlike the one for s3.
Signature aws_configure() {
  Signature configure = aws_command("configure", "Set up credentials and defaults");
  // aws_command has no parameter for subcommands, so they are assigned to the finished record. For
  // get and set, the empty braces fill the place of the options, so that the names land among the
  // arguments. set suggests region and output as setting names and leaves the value open.
  configure.subcommands = std::vector<Signature>{
      aws_command("list", "Show where each setting comes from"),
      aws_command("list-profiles", "List the configured profiles"),
      aws_command("get", "Print one setting", {}, {arg("name")}),
      aws_command("set", "Change one setting", {},
                  {arg("name", {literal("region"), literal("output")}), arg("value")}),
      aws_command("sso", "Set up a profile that signs in through SSO"),
      aws_command("import", "Import credentials from a CSV file",
                  {option({"--csv"}, "The file to read", arg("file", {files()}))}),
  };
  return configure;
}

// The command an `ApiCommand` describes, with what every API command takes besides.
Signature api_command(std::string_view name, std::string_view parameters) {
  // Splits the listed text into options and positional arguments. The bindings are not const, so
  // the options can be extended below and both lists then moved onward.
  auto [options, arguments] = listed_parameters(parameters);
  // This option and the next come after the command's listed parameters and before the shared
  // options, which aws_command appends last.
  options.push_back(
      option({"--cli-input-json"}, "Read the parameters from this JSON", arg("json")));
  options.push_back(option({"--generate-cli-skeleton"}, "Print a skeleton of the parameters",
                           one_of("kind", {"input", "output"})));
  // No description is passed in, so the text is derived from the name. A waiter arrives here
  // without its prefix, so its text comes from the shortened name.
  return aws_command(name, spoken(name), std::move(options), std::move(arguments));
}

// A service with the API commands listed for it, its waiters under "wait", and `written`, the
// commands of the published reference the list lacks.
Signature service(const AwsService& listed, std::vector<Signature> written) {
  std::vector<Signature> commands;
  // Waiters are gathered apart because they belong one level down, under a single wait record that
  // can be built once the loop has seen every command.
  std::vector<Signature> waiters;
  for (const ApiCommand& command : aws_api_commands(listed.name)) {
    // The space is part of the test, so a name that merely began with wait- would stay an ordinary
    // command. The substr(5) below drops exactly these five characters, turning "wait
    // bucket-exists" into "bucket-exists"; the prefix and the number have to change together.
    if (command.name.starts_with("wait ")) {
      waiters.push_back(api_command(command.name.substr(5), command.parameters));
    } else {
      commands.push_back(api_command(command.name, command.parameters));
    }
  }
  // A service without waiters gets no wait entry at all, rather than an empty one. The group is
  // made with record, not aws_command, so the shared options sit on each waiter and not on wait
  // itself.
  if (!waiters.empty()) {
    commands.push_back(
        record("wait", "Wait until a resource reaches a state", {}, {}, std::move(waiters)));
  }
  // written is this function's own copy, so its commands can be moved. They go in last, with no
  // comparison against the listed names: a command that is also in the list would be added twice,
  // so an entry in written_commands has to go once the list gains it.
  for (Signature& command : written) commands.push_back(std::move(command));
  return record(listed.name, listed.description, {}, {}, std::move(commands));
}

// Commands of the published aws reference that the listed ones lack, by service.
std::vector<Signature> written_commands(std::string_view service) {
  // The comparison is with the exact listed name that aws passes in, so a branch for a service
  // that aws_services does not list is never reached. s3 and configure do not get here either, as
  // aws gives them their own builders.
  if (service == "logs") {
    // Built with aws_command directly, so these commands have the shared options but not
    // --cli-input-json and --generate-cli-skeleton, which api_command adds.
    return {aws_command("tail", "Print the events of a log group",
                        {flag({"--follow"}, "Keep printing new events"),
                         option({"--since"}, "Start this long ago", arg("time"))},
                        {arg("group_name")})};
  }
  if (service == "sso") {
    return {aws_command("login", "Sign in and cache a token"),
            aws_command("logout", "Remove the cached tokens")};
  }
  if (service == "eks") {
    return {aws_command("list-clusters", "List clusters"),
            aws_command("update-kubeconfig", "Add a cluster to the kubeconfig",
                        {option({"--name"}, "The cluster", arg("name"))})};
  }
  // No match is a normal result: service then appends nothing and the listed commands stand alone.
  return {};
}

}  // namespace

// Services keep the order of aws_services, with help at the end. s3 and configure also appear only
// when that list names them, because their builders are called from inside the loop.
Signature aws() {
  // The root needs the shared options as well, so that they complete before a service is typed, as
  // in "aws --profile work s3 ls". --version is added to this copy alone, so it does not spread to
  // the commands through aws_command.
  std::vector<Opt> options = aws_common_options();
  options.push_back(flag({"--version"}, "Print the version"));
  std::vector<Signature> services;
  for (const AwsService& listed : aws_services()) {
    // Whole names are compared, so s3api does not match s3 and takes the generated path. For the
    // two special names the listed description goes unused, since their builders set their own.
    if (listed.name == "s3") {
      services.push_back(aws_s3());
    } else if (listed.name == "configure") {
      services.push_back(aws_configure());
    } else {
      services.push_back(service(listed, written_commands(listed.name)));
    }
  }
  // Added outside the loop, as it is not taken from the service list. It is made with record, so
  // it has no options, and its argument is optional because help can be asked for without naming a
  // command.
  services.push_back(record("help", "Show help", {}, {optional(arg("command"))}));
  return record("aws", "Manage Amazon Web Services", std::move(options), {}, std::move(services));
}

}  // namespace vorn::completion::signatures
