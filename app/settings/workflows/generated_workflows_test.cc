/*
 * Pins the compiled-in workflow catalogue against expectations written out by hand, so a change in
 * the embedded data shows up as a failed test. The tests before the last read one shared
 * catalogue, built on first use, and look at it from different sides: names and order, totals,
 * tags, agreement between placeholders and arguments, shell syntax, and a few rows in full. The
 * last test calls the public function directly to show that its results are independent. The
 * syntax test starts real shells, so bash and zsh must be there to run.
 */
#include "app/settings/workflows/generated_workflows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "base/subprocess.h"

namespace vorn::workflows {
namespace {

// The expected names in catalogue order. The size is written out, so one name too many does not
// compile, while one too few leaves an empty view at the end that fails the comparison in
// ListsEveryNameInOrder. Adjacent literals join, which is how the App_Resources name spans two
// lines as one entry; a forgotten comma would merge two names in the same way. A new workflow
// needs its name here, a new size, and new totals in the tests below.
constexpr std::array<std::string_view, 235> kBuiltInWorkflowNames = {
    "Remove password from private RSA key",
    "Generate a CSR from configuration/template",
    "Convert certificate from PKCS#12 to PEM",
    "Show SSL certificate expiration date from an encoded certificate",
    "Convert certificate from PEM to DER",
    "Export public key from private RSA key",
    "Check website certificate",
    "Generate RSA key",
    "Convert certificate from DER to PEM",
    "Convert certificate from PEM to PKCS#12",
    "Change an SSH key comment",
    "Generate a self-signed SSL certificate",
    "Add password to private RSA key using AES256",
    "Copy a file from a Docker container to the current host",
    "List environment variables from a Docker container",
    "Remove all stopped docker container, image and volumes",
    "Run a script inside a docker container using a shell script",
    "Start a Bash shell within a Docker container",
    "Remove all stopped Docker containers",
    "Rename a Docker volume",
    "Copy files from a host to a docker container",
    "Open Cypress",
    "Run Cypress Headless",
    "Run Cypress Headless With a Mobile Viewport",
    "Open Cypress With a Mobile Viewport",
    "Remove the first line of a text file",
    "Delete empty lines in a file",
    "Recursively find and replace within a directory",
    "Insert a line at a specific line number",
    "Sort a file by line length",
    "Recursively search through files that match an extension",
    "Find all files in a directory that don't contain a string",
    "Delete all lines that contain a specific string from a text file",
    "Print the nth line of a file",
    "Sum all numbers in a file",
    "Search committed files",
    "Replace newline with a space in a file",
    "Start a simple HTTP server using Python",
    "Run the NativeScript project for Android or iOS.",
    "Update the NativeScript runtime for the specified platform.",
    "List all recognized connected devices using NativeScript CLI.",
    "Install dependencies for your NativeScript project.",
    "Migrate Nativescript dependencies to the latest version.",
    "Show current package manager using NativeScript CLI.",
    "Generate all splashscreens for Android and iOS platforms for your NativeScript project.",
    "Run the selected NativeScript application on a connected device.",
    "Lists all platforms that your NativeScript project currently targets.",
    "Open the device log stream using NativeScript CLI.",
    "Check Nativescript system's configuration.",
    "Configure NativeScript CLI error reporting.",
    "Run unit tests on your NativeScript project.",
    "List all application records in iTunes Connect using NativeScript CLI.",
    "Display proxy settings of the NativeScript CLI.",
    "Clean your NativeScript project artifacts.",
    "Create a NativeScript app.",
    "Update Nativescript dependencies to the latest version.",
    "Remove the selected platform from your NativeScript project.",
    "Configure your current NativeScript project to target the selected platform.",
    "Prepare the app's App_Resources and the plugins platforms directories in your NativeScript "
    "project.",
    "Configure NativeScript CLI usage reporting.",
    "Show information about the NativeScript CLI commands in the browser.",
    "Generate platform's (iOS and/or Android) typings for your NativeScript project.",
    "Upload NativeScript project to iTunes Connect.",
    "Display version information about NativeScript.",
    "Configures your NativeScript project for unit testing with a selected framework.",
    "Configure NativeScript command-line autocompletion.",
    "Update the App_Resources's folder structure in your NativeScript project.",
    "Prepare, build and deploy your NativeScript project to a connected device or native emulator.",
    "Manage Plugins in your NativeScript project.",
    "List applications installed on a device using NativeScript CLI.",
    "Generate all icons for Android and iOS platforms for your NativeScript project.",
    "Initiate a debugging session for your NativeScript project.",
    "Build your NativeScript project for Android or iOS.",
    "Check if a number is greater than another number",
    "Check if a file exists and is directory",
    "Check if two numbers are equal",
    "Check if two numbers are not equal to each other",
    "Check if string length is zero",
    "Check if file exists and is readable by the current process",
    "Check if a file exists",
    "Check if a file exists and is a regular file",
    "Check if file exists and is writable by the current process",
    "Check if a number is less than another number",
    "Launch tabs with clipboard URLs",
    "Check if a number is greater than or equal to another number",
    "Check if a number is less than or equal to another number",
    "Redirect stderr",
    "Shell while-loop",
    "Check if file exists and is executable by the current process",
    "List processes at port",
    "Redirect output of command to a file by appending",
    "Read file contents as input to another command",
    "Check if two strings are equal to each other",
    "Check if file exists and has a size greater than zero",
    "Shell for-loop",
    "Check if two strings are not equal to each other",
    "Redirect output of command to a file",
    "Redirect stdout",
    "Chain commands together by forwarding output as input to the next command (pipe)",
    "Check if string length is non-zero",
    "Kill processes at port",
    "Manually run a cookbook by name",
    "Manually initiate a policy via policy id",
    "Manually initiate a recon inventory",
    "Manually initiate a policy via policy trigger name",
    "Connect to openfortivpn with one time password",
    "Unpin a homebrew formula",
    "Pin a formula to its current version",
    "Tap a Homebrew formula repository from GitHub",
    "Install a specific version of a Homebrew formula",
    "Upgrade all installed Homebrew casks",
    "Reinstall a Homebrew formula",
    "List all installed Homebrew formulae/casks",
    "Uninstall a Homebrew package and all of its dependencies",
    "Reinstall all installed Homebrew formulae/casks",
    "Add an Amazon Redshift resource to the Meroxa Platform",
    "Add a Postgres resource with logical replication to the Meroxa Platform",
    "Add a Snowflake resource to the Meroxa Platform",
    "Add a Microsoft SQL Server resource to the Meroxa Platform",
    "Add a Google BigQuery resource to the Meroxa Platform",
    "Add an Amazon S3 resource to the Meroxa Platform",
    "Add a MongoDB resource to the Meroxa Platform",
    "Add a MySQL resource to the Meroxa Platform",
    "Add an Elasticsearch resource to the Meroxa Platform",
    "Add a Postgres resource without logical replication to the Meroxa Platform",
    "Open a file or directory in the currently open VS Code window",
    "Compare two files in VS Code",
    "Run Playwright test with the title",
    "Run Playwright tests in debug mode",
    "Show report on Playwright tests",
    "Run Playwright test in a specific browser",
    "Run all Playwright tests",
    "Run a single Playwright project",
    "Run Playwright tests in headed mode",
    "Run a single Playwright test file",
    "Auto-generate Playwright tests with Codegen",
    "Clear Yarn cache",
    "Yarn install with reproducible dependencies",
    "Upgrade Yarn to latest version",
    "Install package in Yarn from a Git repository",
    "Force Yarn to reinstall package",
    "Run a Yarn command in a different directory",
    "Update each Yarn dependency to the latest version",
    "Clear Xcode Derived Data",
    "Set an Bearer authorization header with a cURL request",
    "Set an OAuth authorization header with a cURL request",
    "cURL a URL and follow redirects",
    "POST JSON data with cURL",
    "Display request headers from a cURL request",
    "Attach a header to an HTTP request with cURL",
    "Clean Project",
    "Run Build Runner",
    "Run Build Runner Watch",
    "Compare two file in IntelliJ Idea",
    "Open a file on a specific line in IntelliJ Idea",
    "Open a file or directory in a IntelliJ Idea editor",
    "Get the text records for a domain",
    "Test only the affected code in your Nx workspace",
    "Generate a new application in your Nx workspace",
    "Migrate Create-React-App project into a Nx Workspace",
    "Add Nx to an Existing Project",
    "Remove project from Nx workspace",
    "Generate a new library in your Nx workspace",
    "View the project graph",
    "Create a new Nx workspace",
    "Create a new Nx workspace with a React application",
    "Start an Android application using Android ADB tools",
    "Root your emulator",
    "Push local file onto Android device",
    "Send a Firebase push notification to a local Android emulator",
    "Pull file from Android device",
    "Search for a package on a Android device",
    "Stop an Android app",
    "Push a deeplink to your Android device",
    "Clear the Android logcat buffer",
    "Sort Kubernetes pods by age",
    "List events for a single Kubernetes pod",
    "Rollback to the previous deployment",
    "Mark node as schedulable",
    "Mark node as unschedulable",
    "Show a continuous stream of Kubernetes logs",
    "Run a Bash command within a Kubernetes pod",
    "Set a new size for a deployment.",
    "Forward one or more local ports to a pod.",
    "Forward one or more local ports of a service",
    "Report when a Kubernetes job has finished",
    "Create a new Turborepo",
    "Run a Turborepo pipeline",
    "Create a Turborepo dependency graph.",
    "Run a Turborepo pipeline with a package filter",
    "Reinstall all NPM dependencies",
    "Install npm package from GitHub directly",
    "Update NPM to the latest version",
    "Update each dependency in package.json to the latest version (NPM)",
    "List all globally installed NPM packages",
    "Uninstall a local NPM package",
    "Find unused npm packages in package.json",
    "Remove all global npm modules",
    "Find version of an installed npm package",
    "Delete local git branch",
    "Rename local git branch",
    "Reset file back to git revision",
    "Delete remote git branch",
    "Undo git add",
    "Push a tag to a remote git repository",
    "Modify the most recent commit message",
    "Remove a git submodule",
    "Undo most recent git commit",
    "Delete local and remote git branch",
    "Create new git remote branch",
    "Rebase master into feature branch",
    "Remove all untracked files and folders",
    "Change username of git",
    "Reset local branch to match remote branch",
    "Squash last n commits together",
    "Delete newly git-ignored files from your repository",
    "Remove all local branches that aren't on the remote repository",
    "Change URL of remote git repository",
    "Set upstream branch",
    "Install Laravel Vapor using Composer",
    "Create a new Laravel App using Composer",
    "Install Laravel Nova using Composer",
    "Install Laravel Sail using Composer",
    "Create an empty sqlite db",
    "Execute a .sql file against a PostgreSQL database",
    "Import SQL dump into a PostgreSQL database",
    "Export SQLite query to a CSV file",
    "Export MySQL database schema without exporting its data",
    "Restore a dump file from a mysqldump",
    "Create a copy of a PostgreSQL database",
    "Store result of a PostgreSQL query as a CSV file",
    "Dump sqlite schema into a .sql file",
    "Import a SQL file into a MySQL server",
    "Dump a MySQL database into a file",
    "Migrate from MySQL Database to PostgresSQL Database",
};

// One copy for the whole test program, made on the first call. It lives until the process ends, so
// tests may keep references and string views into it, which a fresh list from each call would not
// allow.
const std::vector<Workflow>& built_in_catalogue() {
  static const std::vector<Workflow> catalogue = generated_workflows::workflows();
  return catalogue;
}

// Looks an entry up by its exact name and answers with a reference into the shared catalogue. The
// first match wins, which is enough because ListsEveryNameInOrder requires the names to be
// distinct.
const Workflow& built_in_named(std::string_view name) {
  const auto& catalogue = built_in_catalogue();
  auto found = std::find_if(catalogue.begin(), catalogue.end(),
                            [&](const Workflow& w) { return w.name == name; });
  // The failure is recorded without leaving the function, since the ASSERT macros return no value
  // and cannot be used where a reference must be returned. The caller then goes on with the first
  // entry, so a misspelt name fails the test but does not dereference the end iterator. This
  // relies on the catalogue having at least one entry.
  if (found == catalogue.end()) ADD_FAILURE() << "no built-in workflow named " << name;
  return found == catalogue.end() ? catalogue.front() : *found;
}

// The placeholder names a command refers to, each once.
std::set<std::string> command_placeholder_names(const std::string& command) {
  // Matches two opening braces, a run of text without braces, and two closing braces, with the
  // inner text as group 1. In "dig +short {{domain}} txt" the group is "domain". Single braces, as
  // in a shell's ${x}, do not match. Static, so the pattern is compiled once and not for each
  // command.
  static const std::regex placeholder(R"(\{\{([^{}]*)\}\})");
  std::set<std::string> names;
  // A default-constructed iterator marks the end of the matches. The iterator refers into the
  // command's text, so the string has to outlive the loop.
  for (auto it = std::sregex_iterator(command.begin(), command.end(), placeholder);
       it != std::sregex_iterator(); ++it) {
    // Group 1 leaves out the braces, so the result compares directly with argument names. The set
    // folds a placeholder that the command uses several times into one.
    names.insert((*it)[1].str());
  }
  return names;
}

TEST(GeneratedWorkflowsTest, ListsEveryNameInOrder) {
  const auto& catalogue = built_in_catalogue();
  std::vector<std::string_view> names;
  // The views point into the shared catalogue's strings, so the loop variable has to be a
  // reference: views of a copied entry would dangle after each round.
  for (const Workflow& workflow : catalogue) names.push_back(workflow.name);
  // Compares length, order and spelling at once. The array is turned into a vector of the same
  // type so that the two sides can be compared and printed.
  EXPECT_EQ(names, std::vector<std::string_view>(kBuiltInWorkflowNames.begin(),
                                                 kBuiltInWorkflowNames.end()));
  // A set drops repeats, so its size equals the list's only when all names differ. Lookups by name
  // depend on this, as they stop at the first match.
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
}

// Totals over the whole catalogue, which catch a field lost or misread in entries that no other
// test spells out. Any edit to the built-in data may need new numbers here.
TEST(GeneratedWorkflowsTest, HasTheCatalogueFigures) {
  const auto& catalogue = built_in_catalogue();
  // Maps a number of tags to how many entries have that many, so {2, 35} reads as 35 entries with
  // two tags each.
  std::map<size_t, int> entries_by_tag_count;
  int multi_line = 0, described = 0, with_arguments = 0, attributed = 0, with_shells = 0;
  size_t argument_total = 0, argument_max = 0;
  for (const Workflow& w : catalogue) {
    SCOPED_TRACE(w.name);
    EXPECT_FALSE(w.command.empty());
    ++entries_by_tag_count[w.tags.size()];
    // The comparison gives a bool, which adds 0 or 1. The same way of counting is used for the
    // other per-entry figures.
    multi_line += w.command.find('\n') != std::string::npos;
    described += w.description.has_value();
    with_arguments += !w.arguments.empty();
    argument_total += w.arguments.size();
    argument_max = std::max(argument_max, w.arguments.size());
    // Counts an entry once if at least one of the three fields is set, however many are. The
    // expected 232 therefore leaves 3 of the 235 entries without any attribution.
    attributed += w.source_url || w.author || w.author_url;
    if (!w.shells.empty()) {
      ++with_shells;
      // The vectors are compared in order, so a list of Bash before Zsh, or of one shell alone,
      // fails. CommandsParseInTheirShells builds on this: it takes any non-empty list to mean both
      // shells.
      EXPECT_EQ(w.shells, (std::vector<Shell>{Shell::Zsh, Shell::Bash}));
    }
  }
  EXPECT_EQ(catalogue.size(), 235u);
  // The counts add up to the catalogue size: 1 + 192 + 35 + 7 = 235. They also give the number of
  // tags in total, 192 + 2 * 35 + 3 * 7 = 283, which is the sum of the per-tag counts in
  // CountsEntriesPerTag. A change to an entry's tags has to keep both tests in step.
  EXPECT_EQ(entries_by_tag_count, (std::map<size_t, int>{{0, 1}, {1, 192}, {2, 35}, {3, 7}}));
  EXPECT_EQ(multi_line, 13);
  EXPECT_EQ(described, 227);
  EXPECT_EQ(with_arguments, 180);
  // The 338 arguments belong to the 180 entries counted just above; the other 55 entries have
  // commands that take none.
  EXPECT_EQ(argument_total, 338u);
  EXPECT_EQ(argument_max, 10u);
  EXPECT_EQ(attributed, 232);
  EXPECT_EQ(with_shells, 25);
  // Names the single entry behind the {0, 1} pair above, so that a different entry losing its tags
  // while this one gains some does not go unnoticed.
  EXPECT_TRUE(
      built_in_named("Set an Bearer authorization header with a cURL request").tags.empty());
}

TEST(GeneratedWorkflowsTest, CountsEntriesPerTag) {
  // Written by falling count and then by name, for reading only: the map sorts by tag, so the
  // order of the rows has no effect on the comparison.
  const std::map<std::string, int> expected = {{"nativescript", 35},
                                               {"shell", 27},
                                               {"git", 21},
                                               {"ssl", 13},
                                               {"openssl", 12},
                                               {"kubernetes", 11},
                                               {"file manipulation", 10},
                                               {"meroxa", 10},
                                               {"adb", 9},
                                               {"android", 9},
                                               {"homebrew", 9},
                                               {"npm", 9},
                                               {"nx", 9},
                                               {"playwright", 9},
                                               {"docker", 8},
                                               {"yarn", 7},
                                               {"curl", 5},
                                               {"mysql", 5},
                                               {"postgresql", 5},
                                               {"sed", 5},
                                               {"composer", 4},
                                               {"cypress", 4},
                                               {"laravel", 4},
                                               {"php", 4},
                                               {"turborepo", 4},
                                               {"flutter", 3},
                                               {"grep", 3},
                                               {"idea", 3},
                                               {"jamf", 3},
                                               {"search", 3},
                                               {"sqlite", 3},
                                               {"awk", 2},
                                               {"code", 2},
                                               {"macos", 2},
                                               {"chef", 1},
                                               {"dig", 1},
                                               {"firebase", 1},
                                               {"ios", 1},
                                               {"openfortivpn", 1},
                                               {"pbpaste", 1},
                                               {"python", 1},
                                               {"ssh", 1},
                                               {"tail", 1},
                                               {"tr", 1},
                                               {"xcode", 1}};
  std::map<std::string, int> counted;
  for (const Workflow& w : built_in_catalogue()) {
    std::set<std::string> distinct(w.tags.begin(), w.tags.end());
    // With no tag repeated inside an entry, the count of a tag is also the number of entries that
    // carry it. Without this check a doubled tag could make up for one missing elsewhere.
    EXPECT_EQ(distinct.size(), w.tags.size()) << w.name << " repeats a tag";
    for (const std::string& tag : w.tags) ++counted[tag];
  }
  // Whole maps are compared, so a tag that is new, misspelt or gone fails as well as a wrong
  // count.
  EXPECT_EQ(counted, expected);
}

// Checks both directions: a placeholder without an argument could not be filled in, and an
// argument without a placeholder would have no effect on the command.
TEST(GeneratedWorkflowsTest, PlaceholdersAndArgumentsMatch) {
  for (const Workflow& w : built_in_catalogue()) {
    SCOPED_TRACE(w.name);
    std::set<std::string> argument_names;
    for (const Argument& argument : w.arguments) {
      EXPECT_FALSE(argument.name.empty());
      // insert reports false in its second member when the name is already there. The set alone
      // would hide a repeated argument from the comparison below.
      EXPECT_TRUE(argument_names.insert(argument.name).second)
          << "argument twice: " << argument.name;
    }
    // Sets are compared, so neither the order of the arguments nor the number of times a
    // placeholder appears matters here.
    EXPECT_EQ(command_placeholder_names(w.command), argument_names);
  }
}

// Filled as the input fills them (default, else a plain word), every command must parse in
// bash, and those written for zsh and bash in zsh too.
TEST(GeneratedWorkflowsTest, CommandsParseInTheirShells) {
  for (const Workflow& w : built_in_catalogue()) {
    SCOPED_TRACE(w.name);
    std::string command = w.command;
    // Fills in one argument at a time, on a copy of the command. For the Python server entry, port
    // has no default and becomes "word", directory becomes its default ".", and the shell is given
    // "python3 -m http.server word -d .".
    for (const Argument& argument : w.arguments) {
      const std::string placeholder = "{{" + argument.name + "}}";
      const std::string filler = argument.default_value.value_or("word");
      // The search goes on after the inserted text, not at its start, so a default that contains
      // its own placeholder is not filled again without end. In the Python server command
      // "{{port}}" is found at 23, is replaced by the four letters of "word", and the next search
      // starts at 27. An empty default works too: the command gets shorter with each replacement.
      for (size_t at = command.find(placeholder); at != std::string::npos;
           at = command.find(placeholder, at + filler.size())) {
        command.replace(at, placeholder.size(), filler);
      }
    }
    // Bash is used for entries that list no shells as well, so each command is parsed at least
    // once.
    std::vector<std::string> shells = {"bash"};
    if (!w.shells.empty()) shells.push_back("zsh");
    for (const std::string& shell : shells) {
      // The -n option makes the shell read and check the command without executing it. It must
      // stay: the catalogue holds commands that delete files, kill processes and remove
      // containers. The command follows -c as a single argument, so its quotes and line breaks
      // reach the shell unchanged.
      auto run = base::run_process({shell, "-n", "-c", command});
      // An error in place of a run says nothing about the command, so the test stops there. A
      // command that does not parse is only recorded below, and the loop goes on to report the
      // others too.
      ASSERT_TRUE(run) << run.error().message();
      EXPECT_TRUE(run->succeeded()) << shell << ": " << run->stdout_bytes << run->stderr_bytes;
    }
  }
}

// Compares a few entries field by field, where the tests above only count. The rows are chosen to
// differ: no arguments, one argument without a default, and two arguments of which one has a
// default.
TEST(GeneratedWorkflowsTest, KeepsTheGivenRows) {
  // The values are given by position, in the order in which Workflow declares its fields, so a
  // field added or moved there shifts the rows here. The empty braces at the end leave the
  // attribution fields and the shells unset.
  Workflow upstream{"Set upstream branch",
                    "git push -u origin HEAD",
                    {"git"},
                    "Sync the local branch to the remote branch with the same name.",
                    {},
                    {},
                    {},
                    {},
                    {}};
  Workflow dig{"Get the text records for a domain",
               "dig +short {{domain}} txt",
               {"dig"},
               "Use dig to get the txt records for a domain. Useful for a quick lookup of SPF "
               "records.",
               {{"domain", "The domain you want to lookup.", std::nullopt}},
               {},
               {},
               {},
               {}};
  // The two arguments show the difference between no default, which is nullopt for the port, and a
  // given one, which is "." for the directory.
  Workflow python{
      "Start a simple HTTP server using Python",
      "python3 -m http.server {{port}} -d {{directory}}",
      {"python"},
      "Start a simple HTTP server using Python 3, using the in-built http.server module.",
      {{"port", "The port number that the server should listen on.", std::nullopt},
       {"directory", "The directory to which the server will serve files.", "."}},
      {},
      {},
      {},
      {}};
  // Which attribution fields are set: source, author, author link.
  struct GivenRowCase {
    Workflow expected;
    // Holds only whether each field is present, so the test does not repeat the attribution texts
    // themselves.
    std::array<bool, 3> attribution;
  };
  const GivenRowCase cases[] = {
      {upstream, {false, false, false}},
      {dig, {false, true, true}},
      {python, {true, true, true}},
  };
  for (const auto& c : cases) {
    const Workflow& actual = built_in_named(c.expected.name);
    // A copy, because the entry found belongs to the catalogue shared by the other tests. With the
    // three attribution fields cleared, one comparison covers all the remaining fields, and a
    // failure there is not mixed up with a missing author or link.
    Workflow without_attribution = actual;
    without_attribution.source_url.reset();
    without_attribution.author.reset();
    without_attribution.author_url.reset();
    EXPECT_EQ(without_attribution, c.expected);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array<bool, 3>{actual.source_url.has_value(), actual.author.has_value(),
                                   actual.author_url.has_value()}),
              c.attribution)
        << c.expected.name;
  }

  // An entry with several lines, no description and a list of shells, none of which the rows above
  // have. The command is compared to the character, including the six spaces that indent the loop
  // body, so a change in how the YAML block is folded or trimmed shows here.
  const Workflow& loop = built_in_named("Shell for-loop");
  EXPECT_EQ(loop.command, "for {{variable}} in {{sequence}}; do\n      {{command}}\ndone");
  EXPECT_EQ(loop.tags, (std::vector<std::string>{"shell"}));
  EXPECT_EQ(loop.description, std::nullopt);
  EXPECT_EQ(loop.shells, (std::vector<Shell>{Shell::Zsh, Shell::Bash}));
  std::vector<std::string> loop_arguments;
  for (const Argument& argument : loop.arguments) {
    loop_arguments.push_back(argument.name);
    EXPECT_TRUE(argument.description.has_value()) << argument.name;
  }
  // Compared as a list, since PlaceholdersAndArgumentsMatch ignores order. The expected order is
  // the one in which the placeholders appear in the command.
  EXPECT_EQ(loop_arguments, (std::vector<std::string>{"variable", "sequence", "command"}));
}

TEST(GeneratedWorkflowsTest, EachCallBuildsAFreshEqualList) {
  auto first = generated_workflows::workflows();
  auto second = generated_workflows::workflows();
  ASSERT_EQ(first, second);
  // Both lists are alive at this point, so different addresses mean separate storage and not
  // memory used again after being freed.
  EXPECT_NE(first.data(), second.data());
  // A long text, so it cannot sit inside the string object itself.
  EXPECT_NE(first[11].command.data(), second[11].command.data());
  // Entry 11, the self-signed certificate, is used because it has arguments. Two empty vectors may
  // both answer null from data(), which would make this check fail without any sharing.
  EXPECT_NE(first[11].arguments.data(), second[11].arguments.data());
  // Changes one copy and then asks for a third. The original name must come back, which shows that
  // callers cannot alter the catalogue behind the function.
  first[0].name = "changed";
  EXPECT_EQ(generated_workflows::workflows()[0].name, "Remove password from private RSA key");
}

}  // namespace
}  // namespace vorn::workflows
