/*
 * Builds the completion records of three Salesforce CLI topics, data, sobject and schema, each as
 * one nested value. A function takes no input and returns a fresh Signature from a single record()
 * expression that runs from the topic through its command groups to the commands and their flags.
 * Flags that agree in spelling, wording and argument across several commands may be built once as
 * const locals and placed by name in each list; the others are written out where they are used.
 * The functions share no state and do not call each other, so order between them does not matter.
 * sfdx() calls all three and hangs the results under its own root.
 */
#include "app/completion/catalogue/signatures/record_parts.h"
#include "app/completion/catalogue/signatures/salesforce_commands.h"

namespace vorn::completion::signatures {

// As the Salesforce CLI 2's command metadata gives the data commands.
Signature salesforce_data_commands() {
  // Appears in all the runnable data commands, from bulk results to upsert resume, so a change of
  // wording here reaches each of them. The group records such as create and delete carry no flags
  // of their own, which is why a command has to list this one itself. A new data command does not
  // inherit it and must name it too.
  const Opt json = flag({"--json"}, "Format output as json");
  // Like --json, this is listed by each runnable data command. The argument is built with
  // folders(), while the arguments that name a CSV, JSON or query file to read mostly use files(),
  // because the value here is a directory of flag values. In the lists it sits by its long name,
  // after --file or --files and before --json, since the flags of each command follow alphabetical
  // order.
  const Opt flags_dir =
      option({"--flags-dir"}, "Import flag values from a directory", arg("flags-dir", {folders()}));
  // Listed by the data commands except two: import resume and update resume leave it out, while
  // delete resume, export resume and upsert resume keep it. The resume commands are therefore not
  // interchangeable, and copying one list to another group would add or lose a flag. There is no
  // short form, and the argument is a plain label with no fixed set of versions.
  const Opt api_version = option(
      {"--api-version"}, "Override the api version used for api requests made by this command",
      arg("api-version"));
  // Left out by three commands: export resume, import resume and update resume, which identify
  // their work by --job-id or --use-most-recent. Delete resume and upsert resume take both the job
  // flags and this one. The short -o belongs to the org throughout the data topic, so --output-dir
  // uses -d and --output-file has no short form; giving either of them -o would clash in a command
  // that also lists this flag.
  const Opt target_org =
      option({"-o", "--target-org"}, "Username or alias of the target org", arg("target-org"));
  // Shared by the bulk commands of delete, import, update and upsert, which read a CSV file.
  // Export bulk writes its file instead, so it builds its own --line-ending with wording about
  // output and with LF ahead of CRLF in the list. Replacing that one with this local would change
  // both its description and the order of its two values.
  const Opt line_ending = option({"--line-ending"}, "Line ending used in the CSV file",
                                 one_of("line-ending", {"CRLF", "LF"}));
  // Serves the bulk and resume commands of import and update. The other waits differ and are
  // written in place: delete bulk and upsert bulk have a longer description, delete resume and
  // upsert resume accept --wait without -w, and export bulk labels the value minutes. The short
  // form needs care as well, because -w means --where in delete record, get record and update
  // record, so this local cannot be added to those three lists without a clash.
  const Opt wait =
      option({"-w", "--wait"}, "Time to wait for the command to finish, in minutes", arg("wait"));
  // Used by the bulk commands of delete, import and upsert. Update bulk has the same spelling but
  // a description of its own, and the single-record commands of create, delete, get and update say
  // what happens to the record and mention Tooling API objects, so they too build the flag in
  // place. Spelling alone does not make two flags equal here: the description must match before
  // this local can stand in for one.
  const Opt sobject =
      option({"-s", "--sobject"}, "API name of the Salesforce object", arg("sobject"));
  // Goes into the bulk commands of import, update and upsert. Delete bulk also reads a CSV file
  // but has no such flag. Export bulk offers the same six names under a description about writing,
  // so a delimiter added here has to be added there as well to keep reading and writing alike. The
  // values are words and not the characters themselves: a semicolon is chosen with
  // --column-delimiter SEMICOLON.
  const Opt column_delimiter = option(
      {"--column-delimiter"}, "Column delimiter used in the CSV file",
      one_of("column-delimiter", {"BACKQUOTE", "CARET", "COMMA", "PIPE", "SEMICOLON", "TAB"}));
  // The lists of record() go by position: flags, positional arguments, subcommands. A group passes
  // two empty pairs of braces to reach the third, while query, resume and search sit directly
  // under data and stop after their flags. So data resume, for a load job or batch, differs from
  // data import resume. Short forms belong to one command: -i is --job-id in delete resume,
  // --record-id in delete record and --external-id in upsert bulk. Long descriptions are adjacent
  // literals joined without a separator, so the space ending each piece must stay. Some
  // descriptions hold a typographic apostrophe, which needs the file's encoding kept.
  return record(
      "data", "Manage the records of an org", {}, {},
      {record("bulk", "The data bulk commands", {}, {},
              {record("results", "Get the results of a bulk ingest job that you previously ran",
                      {api_version, flags_dir,
                       option({"-i", "--job-id"}, "Job ID of the bulk job", arg("job-id")), json,
                       target_org})}),
       record(
           "create", "The data create commands", {}, {},
           {record("file", "Upload a local file to an org",
                   {api_version,
                    option({"-f", "--file"}, "Path of file to upload", arg("file", {files()})),
                    flags_dir, json,
                    option({"-i", "--parent-id"}, "ID of the record to attach the file to",
                           arg("parent-id")),
                    target_org,
                    option({"-t", "--title"},
                           "New title given to the file (ContentDocument) after it's uploaded",
                           arg("title"))}),
            record("record", "Create and insert a record into a Salesforce or Tooling API object",
                   {api_version, flags_dir, json,
                    option({"-s", "--sobject"},
                           "API name of the Salesforce or Tooling API object that you're inserting "
                           "a record into",
                           arg("sobject")),
                    target_org,
                    flag({"-t", "--use-tooling-api"},
                         "Use Tooling API so you can insert a record in a Tooling API object"),
                    option({"-v", "--values"},
                           "Values for the flags in the form <fieldName>=<value>, separate "
                           "multiple pairs with spaces",
                           arg("values"))})}),
       record(
           "delete", "The data delete commands", {}, {},
           {record("bulk", "Bulk delete records from an org using a CSV file",
                   {api_version,
                    option({"-f", "--file"},
                           "CSV file that contains the IDs of the records to update or delete",
                           arg("file", {files()})),
                    flags_dir,
                    flag({"--hard-delete"},
                         "Mark the records as immediately eligible for deletion by your org"),
                    json, line_ending, sobject, target_org,
                    option({"-w", "--wait"},
                           "Number of minutes to wait for the command to complete before "
                           "displaying the results",
                           arg("wait"))}),
            record("record", "Deletes a single record from a Salesforce or Tooling API object",
                   {api_version, flags_dir, json,
                    option({"-i", "--record-id"}, "ID of the record you’re deleting",
                           arg("record-id")),
                    option({"-s", "--sobject"},
                           "API name of the Salesforce or Tooling API object that you're deleting "
                           "a record from",
                           arg("sobject")),
                    target_org,
                    flag({"-t", "--use-tooling-api"},
                         "Use Tooling API so you can delete a record from a Tooling API object"),
                    option({"-w", "--where"},
                           "List of <fieldName>=<value> pairs that identify the record you want to "
                           "delete",
                           arg("where"))}),
            record("resume", "Resume a bulk delete job that you previously started",
                   {api_version, flags_dir,
                    option({"-i", "--job-id"}, "ID of the job you want to resume", arg("job-id")),
                    json, target_org,
                    flag({"--use-most-recent"}, "Use the ID of the most recently-run bulk job"),
                    option({"--wait"},
                           "Number of minutes to wait for the command to complete before "
                           "displaying the results",
                           arg("wait"))})}),
       record(
           "export", "The data export commands", {}, {},
           {record("bulk", "Bulk export records from an org into a file using a SOQL query",
                   {flag({"--all-rows"},
                         "Include records that have been soft-deleted due to a merge or delete"),
                    api_version,
                    option({"--column-delimiter"},
                           "Column delimiter to be used when writing CSV output",
                           one_of("column-delimiter",
                                  {"BACKQUOTE", "CARET", "COMMA", "PIPE", "SEMICOLON", "TAB"})),
                    flags_dir, json,
                    option({"--line-ending"}, "Line ending to be used when writing CSV output",
                           one_of("line-ending", {"LF", "CRLF"})),
                    option({"--output-file"}, "File where records are written",
                           arg("output-file", {files()})),
                    option({"-q", "--query"}, "SOQL query to execute", arg("query")),
                    option({"--query-file"}, "File that contains the SOQL query",
                           arg("query-file", {files()})),
                    option({"-r", "--result-format"}, "Format to write the results",
                           one_of("result-format", {"csv", "json"})),
                    target_org,
                    option({"-w", "--wait"}, "Time to wait for the command to finish, in minutes",
                           arg("minutes"))}),
            record("resume", "Resume a bulk export job that you previously started",
                   {api_version, flags_dir,
                    option({"-i", "--job-id"}, "Job ID of the bulk export", arg("job-id")), json,
                    flag({"--use-most-recent"},
                         "Use the job ID of the bulk export job that was most recently run")}),
            record(
                "tree", "Export data from an org into one or more JSON files",
                {api_version, flags_dir, json,
                 option(
                     {"-d", "--output-dir"},
                     "Directory in which to generate the JSON files; default is current directory",
                     arg("output-dir", {folders()})),
                 flag({"-p", "--plan"},
                      "Generate multiple sObject tree files and a plan definition file for "
                      "aggregated import"),
                 option({"-x", "--prefix"}, "Prefix of generated files", arg("prefix")),
                 option({"-q", "--query"},
                        "SOQL query, or filepath of a file that contains the query, to retrieve "
                        "records",
                        arg("query")),
                 target_org})}),
       record(
           "get", "The data get commands", {}, {},
           {record("record",
                   "Retrieve and display a single record of a Salesforce or Tooling API object",
                   {api_version, flags_dir, json,
                    option({"-i", "--record-id"}, "ID of the record you’re retrieving",
                           arg("record-id")),
                    option({"-s", "--sobject"},
                           "API name of the Salesforce or Tooling API object that you're "
                           "retrieving a record from",
                           arg("sobject")),
                    target_org,
                    flag({"-t", "--use-tooling-api"},
                         "Use Tooling API so you can retrieve a record from a Tooling API object"),
                    option({"-w", "--where"},
                           "List of <fieldName>=<value> pairs that identify the record you want to "
                           "display",
                           arg("where"))})}),
       record(
           "import", "The data import commands", {}, {},
           {record(
                "bulk", "Bulk import records into a Salesforce object from a CSV file",
                {api_version, column_delimiter,
                 option({"-f", "--file"},
                        "CSV file that contains the Salesforce object records you want to import",
                        arg("file", {files()})),
                 flags_dir, json, line_ending, sobject, target_org, wait}),
            record("resume", "Resume a bulk import job that you previously started",
                   {flags_dir,
                    option({"-i", "--job-id"}, "Job ID of the bulk import", arg("job-id")), json,
                    flag({"--use-most-recent"},
                         "Use the job ID of the bulk import job that was most recently run"),
                    wait}),
            record("tree", "Import data from one or more JSON files into an org",
                   {api_version,
                    option({"-f", "--files"},
                           "Comma-separated and in-order JSON files that contain the records",
                           arg("files", {files()})),
                    flags_dir, json,
                    option({"-p", "--plan"}, "Plan definition file to insert multiple data files",
                           arg("plan")),
                    target_org})}),
       record(
           "query", "Execute a SOQL query",
           {flag({"--all-rows"}, "Include deleted records"), api_version,
            option({"-f", "--file"}, "File that contains the SOQL query", arg("file", {files()})),
            flags_dir, json,
            option({"--output-file"},
                   "File where records are written; only CSV and JSON output formats are supported",
                   arg("output-file", {files()})),
            option({"-q", "--query"}, "SOQL query to execute", arg("query")),
            option({"-r", "--result-format"},
                   "Format to display the results; the --json flag overrides this flag",
                   one_of("result-format", {"human", "csv", "json"})),
            target_org,
            flag({"-t", "--use-tooling-api"},
                 "Use Tooling API so you can run queries on Tooling API objects")}),
       record(
           "resume", "View the status of a bulk data load job or batch",
           {api_version,
            option(
                {"-b", "--batch-id"},
                "ID of the batch whose status you want to view; you must also specify the job ID",
                arg("batch-id")),
            flags_dir,
            option({"-i", "--job-id"}, "ID of the job whose status you want to view",
                   arg("job-id")),
            json, target_org}),
       record(
           "search", "Execute a SOSL text-based search query",
           {api_version,
            option({"-f", "--file"}, "File that contains the SOSL query", arg("file", {files()})),
            flags_dir, json, option({"-q", "--query"}, "SOSL query to execute", arg("query")),
            option({"-r", "--result-format"},
                   "Format to display the results, or to write to disk if you specify \"csv\"",
                   one_of("result-format", {"human", "csv", "json"})),
            target_org}),
       record(
           "update", "The data update commands", {}, {},
           {record(
                "bulk", "Bulk update records to an org from a CSV file",
                {api_version, column_delimiter,
                 option({"-f", "--file"},
                        "CSV file that contains the Salesforce object records you want to update",
                        arg("file", {files()})),
                 flags_dir, json, line_ending,
                 option({"-s", "--sobject"},
                        "API name of the Salesforce object, either standard or custom, which you "
                        "are updating",
                        arg("sobject")),
                 target_org, wait}),
            record(
                "record", "Updates a single record of a Salesforce or Tooling API object",
                {api_version, flags_dir, json,
                 option({"-i", "--record-id"}, "ID of the record you’re updating",
                        arg("record-id")),
                 option({"-s", "--sobject"},
                        "API name of the Salesforce or Tooling API object that contains the record "
                        "you're updating",
                        arg("sobject")),
                 target_org,
                 flag({"-t", "--use-tooling-api"},
                      "Use Tooling API so you can update a record in a Tooling API object"),
                 option({"-v", "--values"},
                        "Fields that you're updating, in the format of <fieldName>=<value> pairs",
                        arg("values")),
                 option({"-w", "--where"},
                        "List of <fieldName>=<value> pairs that identify the record you want to "
                        "update",
                        arg("where"))}),
            record("resume", "Resume a bulk update job that you previously started",
                   {flags_dir,
                    option({"-i", "--job-id"}, "Job ID of the bulk update", arg("job-id")), json,
                    flag({"--use-most-recent"},
                         "Use the job ID of the bulk update job that was most recently run"),
                    wait})}),
       record(
           "upsert", "The data upsert commands", {}, {},
           {record("bulk", "Bulk upsert records to an org from a CSV file",
                   {api_version, column_delimiter,
                    option({"-i", "--external-id"},
                           "Name of the external ID field, or the Id field", arg("external-id")),
                    option({"-f", "--file"},
                           "CSV file that contains the IDs of the records to update or delete",
                           arg("file", {files()})),
                    flags_dir, json, line_ending, sobject, target_org,
                    option({"-w", "--wait"},
                           "Number of minutes to wait for the command to complete before "
                           "displaying the results",
                           arg("wait"))}),
            record("resume", "Resume a bulk upsert job that you previously started",
                   {api_version, flags_dir,
                    option({"-i", "--job-id"}, "ID of the job you want to resume", arg("job-id")),
                    json, target_org,
                    flag({"--use-most-recent"}, "Use the ID of the most recently-run bulk job"),
                    option({"--wait"},
                           "Number of minutes to wait for the command to complete before "
                           "displaying the results",
                           arg("wait"))})})});
}

// As the Salesforce CLI 2's command metadata gives the sobject commands.
Signature salesforce_sobject_commands() {
  // Two commands hang directly from the topic, with no group between. They spell out the common
  // flags twice instead of using locals, so a change to --api-version, --flags-dir, --json or
  // --target-org has to be made in both lists, and in the data commands if the topics are to stay
  // alike. --sobject is the flag that must not be merged: in describe it takes the API name of one
  // object, in list a category of objects. --use-tooling-api belongs to describe alone.
  return record(
      "sobject", "Work with Salesforce objects", {}, {},
      {record("describe",
              "Display the metadata for a standard or custom object or a Tooling API object",
              {option({"--api-version"},
                      "Override the api version used for api requests made by this command",
                      arg("api-version")),
               option({"--flags-dir"}, "Import flag values from a directory",
                      arg("flags-dir", {folders()})),
               flag({"--json"}, "Format output as json"),
               option({"-s", "--sobject"}, "API name of the object to describe", arg("sobject")),
               option({"-o", "--target-org"}, "Username or alias of the target org",
                      arg("target-org")),
               flag({"-t", "--use-tooling-api"},
                    "Use Tooling API to display metadata for Tooling API objects")}),
       record("list", "List all Salesforce objects of a specified category",
              {option({"--api-version"},
                      "Override the api version used for api requests made by this command",
                      arg("api-version")),
               option({"--flags-dir"}, "Import flag values from a directory",
                      arg("flags-dir", {folders()})),
               flag({"--json"}, "Format output as json"),
               option({"-s", "--sobject"}, "Category of objects to list", arg("sobject")),
               option({"-o", "--target-org"}, "Username or alias of the target org",
                      arg("target-org"))})});
}

// As the Salesforce CLI 2's command metadata gives the schema commands.
Signature salesforce_schema_commands() {
  // The one flag that the four generate commands have in common, so it is the one built ahead.
  // --json appears in tab alone and is written there. The --label flags share their spelling, yet
  // each description names what is being labelled, a field, a platform event or a custom object,
  // so one local could not serve the three.
  const Opt flags_dir =
      option({"--flags-dir"}, "Import flag values from a directory", arg("flags-dir", {folders()}));
  // One level deeper than the sobject topic: the words run schema, generate, then the kind of
  // metadata, as in sfdx schema generate tab. Here -o stands for --object, not for the target org
  // as in the other two topics, and its value differs too: field takes the directory of the
  // object's source files, tab the object's API name. The range of --icon, 1 to 100, lives in the
  // description alone; the argument itself carries no list of values. The tab command has no
  // --label.
  return record(
      "schema", "Generate metadata files", {}, {},
      {record(
          "generate", "The schema generate commands", {}, {},
          {record("field",
                  "Generate metadata source files for a new custom field on a specified object",
                  {flags_dir, option({"-l", "--label"}, "The field's label", arg("label")),
                   option({"-o", "--object"},
                          "The directory that contains the object's source files", arg("object"))}),
           record(
               "platformevent", "Generate metadata source files for a new platform event",
               {flags_dir, option({"-l", "--label"}, "The platform event's label", arg("label"))}),
           record("sobject", "Generate metadata source files for a new custom object",
                  {flags_dir, option({"-l", "--label"}, "The custom object's label", arg("label")),
                   flag({"-f", "--use-default-features"},
                        "Enable all optional features without prompting")}),
           record("tab",
                  "Generate the metadata source files for a new custom tab on a custom object",
                  {option({"-d", "--directory"},
                          "Path to a \"tabs\" directory that will contain the source files for "
                          "your new tab",
                          arg("directory", {folders()})),
                   flags_dir,
                   option({"-i", "--icon"},
                          "Number from 1 to 100 that specifies the color scheme and icon for the "
                          "custom tab",
                          arg("icon")),
                   flag({"--json"}, "Format output as json"),
                   option({"-o", "--object"},
                          "API name of the custom object you're generating a tab for",
                          arg("object"))})})});
}

}  // namespace vorn::completion::signatures
