/*
 * Describes the WP-CLI command line as a tree of Signature records for completion. wp() builds the
 * root and is the one function visible outside; the rest sit in the anonymous namespace. Leaves
 * come from verb() and groups from noun(), and both end in record(), so a group can hold further
 * groups. extension_verbs() supplies the verbs that plugins and themes share, and items() those of
 * groups with the usual five. No state is kept here: each call to wp() builds the tree again from
 * the bottom up.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

// What every command takes, to pick the site and how WordPress loads.
std::vector<Opt> global_options() {
  // A flag stands alone, while an option carries a value. Where that value is wrapped in
  // optional(), the bare form has a meaning of its own: --skip-plugins by itself loads no plugins,
  // and with a list it leaves out just the listed ones. --debug works the same way, for every
  // group or for one. These entries are attached to the root record alone and are not repeated on
  // the commands beneath it.
  return {
      option({"--path"}, "Path to the WordPress files", arg("path", {folders()})),
      option({"--url"}, "Act on the site at this URL", arg("url")),
      option({"--ssh"}, "Run on a remote host over SSH", arg("host")),
      option({"--http"}, "Run on a remote site over HTTP", arg("http")),
      option({"--user"}, "Act as this user", arg("user")),
      option({"--skip-plugins"}, "Load none, or not these, plugins", optional(arg("plugins"))),
      option({"--skip-themes"}, "Load none, or not these, themes", optional(arg("themes"))),
      flag({"--skip-packages"}, "Load no installed packages"),
      option({"--require"}, "Load this PHP file first", arg("path", {files()})),
      option({"--exec"}, "Run this PHP code first", arg("php-code")),
      option({"--context"}, "Load WordPress in this context",
             one_of("context", {"admin", "auto", "cli", "frontend"})),
      flag({"--color"}, "Colour the output"),
      flag({"--no-color"}, "Do not colour the output"),
      option({"--debug"}, "Print debugging messages, of every or this group",
             optional(arg("group"))),
      option({"--prompt"}, "Ask for the values of the arguments", optional(arg("assoc"))),
      flag({"--quiet"}, "Print no informational messages"),
  };
}

// Shared by the get, list and search verbs that print records, so a format added here reaches
// plugin, theme and every group made by items() at once.
Opt format() {
  return option({"--format"}, "Print in this format",
                one_of("format", {"table", "csv", "json", "yaml", "count", "ids"}));
}
// Used side by side with format() wherever a verb prints records. The value has just a label and
// no fixed choices, because the field names differ from one kind of record to another.
Opt fields() { return option({"--fields"}, "Print these fields", arg("fields")); }

// Makes a command that has no commands below it. Both lists may be left out, but options are the
// fourth parameter, so a command with options and no arguments must pass an empty {} first, as
// "list" and "download" do.
Signature verb(std::string_view name, std::string_view description,
               std::vector<Argument> arguments = {}, std::vector<Opt> options = {}) {
  // record() takes options before arguments, the reverse of this function's own order, so the two
  // are swapped here. Both were taken by value and are not used again, which lets them be moved.
  return record(name, description, std::move(options), std::move(arguments));
}

// A group of commands, such as plugin or theme.
Signature noun(std::string_view name, std::string_view description, std::vector<Signature> verbs) {
  // The two empty lists stand for options and arguments: a group has neither itself, and its verbs
  // go in fifth place. This is why wp() calls record() directly, since the root does need options.
  return record(name, description, {}, {}, std::move(verbs));
}

// What plugin and theme share: `kind` names the things.
std::vector<Signature> extension_verbs(std::string_view kind) {
  // The names are optional because --all can stand in for them in activate, delete and update.
  // Install also uses this argument but has no --all. Verbs about a single thing, such as get,
  // build their own argument from kind instead. With "theme" as kind, the label reads theme
  // throughout, while the descriptions say "them" or "one" so that they suit both callers.
  const Argument names = optional_variadic(arg(kind));
  // Kept in a constant because three of the verbs below take a copy of it.
  const Opt all = flag({"--all"}, "Act on every one");
  return {
      verb("activate", "Activate them", {names}, {all}),
      verb("delete", "Delete them", {names}, {all}),
      verb("get", "Show one", {arg(kind)}, {fields(), format()}),
      verb("install", "Install from the directory, a zip file or a URL", {names},
           {option({"--version"}, "Install this version", arg("version")),
            flag({"--force"}, "Overwrite an installed copy"),
            flag({"--activate"}, "Activate once installed")}),
      verb("is-active", "Tell whether one is active", {arg(kind)}),
      verb("is-installed", "Tell whether one is installed", {arg(kind)}),
      verb("list", "List them", {},
           {fields(), format(), option({"--status"}, "Only these", arg("status"))}),
      verb("path", "Print the path of one", {optional(arg(kind))}),
      verb("search", "Search the directory", {arg("search")}, {fields(), format()}),
      verb("status", "Show their status", {optional(arg(kind))}),
      verb("update", "Update them", {names},
           {all, flag({"--dry-run"}, "Only show what would change"),
            option({"--version"}, "Update to this version", arg("version"))}),
  };
}

// Takes the eleven shared verbs and appends five that apply to plugins alone, for sixteen in all.
Signature plugin() {
  std::vector<Signature> verbs = extension_verbs("plugin");
  // This belongs here and not in extension_verbs(), because theme() uses that list too and would
  // then offer deactivate for themes. The --all flag is built again since the shared one is local
  // to that function.
  verbs.push_back(verb("deactivate", "Deactivate plugins", {optional_variadic(arg("plugin"))},
                       {flag({"--all"}, "Act on every one")}));
  // The names are not optional here, unlike in deactivate above, as there is no --all to replace
  // them.
  verbs.push_back(verb("toggle", "Switch plugins on or off", {variadic(arg("plugin"))}));
  verbs.push_back(verb("uninstall", "Deactivate and remove plugins",
                       {optional_variadic(arg("plugin"))},
                       {flag({"--deactivate"}, "Deactivate first")}));
  verbs.push_back(verb("verify-checksums", "Check plugin files against their checksums",
                       {optional_variadic(arg("plugin"))}));
  // A group inside a group, giving commands three words deep such as "plugin auto-updates enable".
  // Its status verb does not clash with the shared "plugin status", because each group holds its
  // own list.
  verbs.push_back(noun("auto-updates", "Manage plugins' automatic updates",
                       {verb("disable", "Turn them off", {optional_variadic(arg("plugin"))}),
                        verb("enable", "Turn them on", {optional_variadic(arg("plugin"))}),
                        verb("status", "Show them", {optional_variadic(arg("plugin"))})}));
  return noun("plugin", "Manage plugins", std::move(verbs));
}

// Appends three entries to the eleven shared verbs, for fourteen in all.
Signature theme() {
  std::vector<Signature> verbs = extension_verbs("theme");
  // Disable and its partner enable take exactly one theme and concern networks, so they are no
  // counterpart to the activate verb in the shared list.
  verbs.push_back(verb("disable", "Disable a theme on a network", {arg("theme")}));
  verbs.push_back(verb("enable", "Enable a theme on a network", {arg("theme")}));
  // Nested like auto-updates, so the get and list here are "theme mod get" and "theme mod list",
  // apart from the shared verbs of the same names. Set needs both the mod and its value.
  verbs.push_back(noun("mod", "Manage theme mods",
                       {verb("get", "Show theme mods", {optional_variadic(arg("mod"))}),
                        verb("list", "List theme mods"),
                        verb("remove", "Remove theme mods", {optional_variadic(arg("mod"))}),
                        verb("set", "Set a theme mod", {arg("mod"), arg("value")})}));
  return noun("theme", "Manage themes", std::move(verbs));
}

Signature core() {
  // The --url of install repeats a spelling found in global_options(), but there it picks an
  // existing site, while here it gives the address of the site being made. Likewise --version
  // takes a value under download and update, and is separate from the version verb.
  return noun("core", "Download, install and update WordPress",
              {verb("check-update", "Check for a newer version"),
               verb("download", "Download the core files", {},
                    {option({"--locale"}, "Download this language", arg("locale")),
                     option({"--version"}, "Download this version", arg("version")),
                     flag({"--force"}, "Overwrite existing files")}),
               verb("install", "Run the installation", {},
                    {option({"--url"}, "Address of the site", arg("url")),
                     option({"--title"}, "Title of the site", arg("site-title")),
                     option({"--admin_user"}, "Name of the administrator", arg("username")),
                     option({"--admin_password"}, "Password of the administrator", arg("password")),
                     option({"--admin_email"}, "Email of the administrator", arg("email")),
                     flag({"--skip-email"}, "Send no email")}),
               verb("is-installed", "Tell whether WordPress is installed"),
               verb("multisite-convert", "Turn a site into a network"),
               verb("multisite-install", "Install a network"),
               verb("update", "Update WordPress", {optional(arg("zip", {files()}))},
                    {flag({"--minor"}, "Only minor releases"),
                     option({"--version"}, "Update to this version", arg("version"))}),
               verb("update-db", "Update the database"),
               verb("verify-checksums", "Check the core files against their checksums"),
               verb("version", "Print the version", {}, {flag({"--extra"}, "Show more detail")})});
}

Signature db() {
  // Export and import offer files for their argument but do not require one. Columns and search do
  // require theirs, as they have nothing to work on without it.
  return noun("db", "Work with the database",
              {verb("check", "Check the tables"), verb("clean", "Drop the site's tables"),
               verb("cli", "Open a MySQL console"),
               verb("columns", "List a table's columns", {arg("table")}),
               verb("create", "Create the database"), verb("drop", "Drop the database"),
               verb("export", "Export to a file", {optional(arg("file", {files()}))},
                    {option({"--tables"}, "Only these tables", arg("tables"))}),
               verb("import", "Import from a file", {optional(arg("file", {files()}))}),
               verb("optimize", "Optimise the tables"), verb("prefix", "Print the table prefix"),
               verb("query", "Run an SQL query", {optional(arg("sql"))}),
               verb("repair", "Repair the tables"), verb("reset", "Empty the database"),
               verb("search", "Find a string in the tables", {arg("search")}),
               verb("size", "Show the database's size"), verb("tables", "List the tables")});
}

// Commands with the usual list, get, create, update and delete.
Signature items(std::string_view name, std::string_view description, std::string_view item,
                std::vector<Signature> more = {}) {
  // The item label names the argument of delete, get and update; create and list take none. So
  // "id" suits comments and posts, and "key" suits options.
  std::vector<Signature> verbs = {
      verb("create", "Create one"),
      verb("delete", "Delete some", {variadic(arg(item))}),
      verb("get", "Show one", {arg(item)}, {fields(), format()}),
      verb("list", "List them", {}, {fields(), format()}),
      verb("update", "Update some", {variadic(arg(item))}),
  };
  // Extras follow the five common verbs in the order given, and with the default empty list the
  // loop does nothing. For example, user passes four and ends with nine. Names are not compared,
  // so an extra should not repeat one of the five. Moving out of the elements is fine because more
  // is this function's own copy.
  for (Signature& extra : more) verbs.push_back(std::move(extra));
  return noun(name, description, std::move(verbs));
}

}  // namespace

Signature wp() {
  // The entries are kept in alphabetical order, which makes a missing or repeated command easy to
  // spot. Large groups have functions of their own, and the rest are written in place. A command
  // without subcommands, such as eval or search-replace, is a verb() directly under the root.
  return record(
      "wp", "Manage WordPress sites with WP-CLI", global_options(), {},
      {noun("cache", "Work with the object cache",
            {verb("add", "Add a value", {arg("key"), arg("value")}),
             verb("delete", "Delete a value", {arg("key")}), verb("flush", "Empty the cache"),
             verb("get", "Read a value", {arg("key")}),
             verb("set", "Set a value", {arg("key"), arg("value")}),
             verb("type", "Print the cache's type")}),
       noun("cli", "Manage WP-CLI itself",
            {verb("info", "Show the environment"), verb("update", "Update WP-CLI"),
             verb("version", "Print the version")}),
       items("comment", "Manage comments", "id"),
       noun("config", "Manage wp-config.php",
            {verb("create", "Write wp-config.php", {},
                  {option({"--dbname"}, "Database name", arg("dbname")),
                   option({"--dbuser"}, "Database user", arg("dbuser")),
                   option({"--dbpass"}, "Database password", arg("dbpass")),
                   option({"--dbhost"}, "Database host", arg("dbhost"))}),
             verb("delete", "Remove a constant or variable", {arg("name")}),
             verb("get", "Read a constant or variable", {arg("name")}),
             verb("list", "List the constants and variables"),
             verb("path", "Print the path of wp-config.php"),
             verb("set", "Set a constant or variable", {arg("name"), arg("value")}),
             verb("shuffle-salts", "Make new salts")}),
       core(),
       noun("cron", "Manage WP-Cron events and schedules",
            {verb("event", "Manage events"), verb("schedule", "Manage schedules"),
             verb("test", "Check that WP-Cron can run")}),
       db(),
       verb("eval", "Run PHP code", {arg("php-code")}),
       verb("eval-file", "Run a PHP file", {arg("file", {files()})}),
       verb("export", "Export content as WXR", {},
            {option({"--dir"}, "Write the files here", arg("dirname", {folders()}))}),
       verb("help", "Show help on a command", {optional_variadic(arg("command"))}),
       verb("import", "Import WXR files", {variadic(arg("file", {files()}))}),
       noun("language", "Manage language packs",
            {verb("core", "Manage core languages"), verb("plugin", "Manage plugin languages"),
             verb("theme", "Manage theme languages")}),
       noun("maintenance-mode", "Turn maintenance mode on or off",
            {verb("activate", "Turn it on"), verb("deactivate", "Turn it off"),
             verb("is-active", "Tell whether it is on"), verb("status", "Show its status")}),
       noun("media", "Manage attachments",
            {verb("import", "Import files as attachments", {variadic(arg("file", {files()}))}),
             verb("regenerate", "Remake thumbnails", {optional_variadic(arg("id"))})}),
       items("menu", "Manage navigation menus", "menu"),
       items("option", "Manage options", "key"),
       plugin(),
       items("post", "Manage posts", "id",
             {verb("edit", "Edit a post in an editor", {arg("id")}),
              verb("exists", "Tell whether a post exists", {arg("id")}),
              verb("generate", "Make posts for testing")}),
       verb("rewrite", "Manage rewrite rules"),
       items("role", "Manage user roles", "role"),
       verb("scaffold", "Make the code of plugins, themes and blocks"),
       verb("search-replace", "Replace a string throughout the database",
            {arg("old"), arg("new"), optional_variadic(arg("table"))},
            {flag({"--dry-run"}, "Only count the replacements"),
             flag({"--all-tables"}, "Every table of the database"),
             flag({"--precise"}, "Replace with PHP, slower but exact"),
             option({"--skip-columns"}, "Leave these columns alone", arg("columns"))}),
       verb("server", "Run PHP's built-in server", {},
            {option({"--host"}, "Listen on this host", arg("host")),
             option({"--port"}, "Listen on this port", arg("port"))}),
       verb("shell", "Open an interactive PHP console"),
       items("site", "Manage the sites of a network", "id"),
       items("term", "Manage taxonomy terms", "term"),
       theme(),
       noun("transient", "Manage transients",
            {verb("delete", "Delete a transient", {optional(arg("key"))}),
             verb("get", "Read a transient", {arg("key")}),
             verb("set", "Set a transient", {arg("key"), arg("value")})}),
       items("user", "Manage users", "user",
             {verb("add-role", "Give a user a role", {arg("user"), arg("role")}),
              verb("remove-role", "Take a role from a user", {arg("user"), optional(arg("role"))}),
              verb("reset-password", "Reset users' passwords", {variadic(arg("user"))}),
              verb("set-role", "Set a user's role", {arg("user"), optional(arg("role"))})}),
       items("widget", "Manage widgets", "widget")});
}

}  // namespace vorn::completion::signatures
