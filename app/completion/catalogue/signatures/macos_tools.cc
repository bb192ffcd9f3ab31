/*
 * Builds, for each macOS program, a tree of records that describes its command line. Throughout,
 * record() takes the typed name, a description, the options, the positional arguments and the
 * subcommands, in that order; trailing lists can be left off, while an empty {} holds the place of
 * a list that comes before one in use. Subcommands are themselves records, so a tree goes as deep
 * as the program's commands do. The functions keep no state of their own and can be called in any
 * order. The helpers in the unnamed namespace supply options that several records spell the same
 * way.
 */
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

// macOS programs, from Apple's published manual pages: open, mdfind, xcode-select,
// softwareupdate, tccutil, xcodebuild, mas and swift.
namespace vorn::completion::signatures {
namespace {

// Shared by swift's build, run and test records, so a change here alters all three. The value is a
// closed choice: after "swift build -c" the words are debug and release. It does not fit
// xcodebuild, which writes -configuration with one dash and takes a free name.
Opt configuration_option() {
  return option({"-c", "--configuration"}, "Build configuration",
                one_of("configuration", {"debug", "release"}));
}
// Only for programs that accept both spellings: here xcode-select, softwareupdate and swift. The
// others declare their own, because -h would be wrong or absent there: open uses -h for header
// files, mas lists --help alone, and xcodebuild writes -help with one dash.
Opt help_option() { return flag({"-h", "--help"}, "Show help"); }
// Used inside the build, run and test records of swift and not at its top level, so the option is
// described only after one of those subcommands. Its value draws on folders(), since a package is
// named by its folder and not by a file.
Opt package_path_option() {
  return option({"--package-path"}, "Folder of the package", arg("path", {folders()}));
}

}  // namespace

// Case separates several short options, so spellings must be kept exact: -F is --fresh while -f
// reads standard input, and -R is --reveal. The three stream options each take a file of their
// own, but only --stdin and --stdout have a short form. --args is a flag and not an option with a
// value, because what follows it belongs to the launched application: in "open -a Safari --args
// x", Safari is the value of -a and x is passed on.
Signature open() {
  return record(
      "open", "Open files, folders and addresses with their applications",
      {option({"-a"}, "Open with this application", arg("application")),
       option({"-b"}, "Open with the application of this bundle identifier", arg("bundle-id")),
       flag({"-e"}, "Open with TextEdit"), flag({"-t"}, "Open with the default text editor"),
       flag({"-f"}, "Read standard input into the default text editor"),
       flag({"-F", "--fresh"}, "Do not restore the application's windows"),
       flag({"-W", "--wait-apps"}, "Wait until the applications quit"),
       flag({"-R", "--reveal"}, "Show the files in Finder"),
       flag({"-n", "--new"}, "Open a new instance of the application"),
       flag({"-g", "--background"}, "Leave the application in the background"),
       flag({"-j", "--hide"}, "Launch the application hidden"),
       flag({"-h", "--header"}, "Open a header file matching the name"),
       option({"-s"}, "SDK to search headers in", arg("sdk")),
       flag({"--args"}, "Pass the remaining words to the application"),
       option({"-i", "--stdin"}, "Connect standard input to this file", arg("file", {files()})),
       option({"-o", "--stdout"}, "Connect standard output to this file", arg("file", {files()})),
       option({"--stderr"}, "Connect standard error to this file", arg("file", {files()})),
       option({"--env"}, "Set an environment variable", arg("name=value")),
       option({"-u", "--url"}, "Open this address", arg("url"))},
      {optional(arg("file"))});
}

// The dashes are part of each spelling, and this program writes whole words after a single one, so
// -live is one flag and not four letters joined together; adding a second dash would describe an
// option that mdfind does not have. The query is not wrapped in optional(), unlike the file
// argument of open. Only -onlyin draws its value from folders(); the values of -name, -attr and -s
// carry just a label.
Signature mdfind() {
  return record("mdfind", "Find files through the Spotlight index",
                {flag({"-0"}, "End each path with a NUL character"),
                 flag({"-live"}, "Keep updating the results"),
                 flag({"-count"}, "Print only the number of matches"),
                 option({"-onlyin"}, "Search only this folder", arg("folder", {folders()})),
                 option({"-name"}, "Match file names containing this text", arg("name")),
                 flag({"-literal"}, "Take the query literally"),
                 flag({"-interpret"}, "Read the query as typed in the Spotlight menu"),
                 option({"-attr"}, "Print this attribute of each match", arg("attribute")),
                 option({"-s"}, "Show the contents of a smart folder", arg("smart-folder"))},
                {arg("query")});
}

// A hyphen cannot stand in a C++ identifier, so the function is spelled with an underscore and the
// string "xcode-select" alone carries the typed name. The record stops after its options: every
// action of this program is a flag or option, so there are no positional arguments or subcommands
// to list. --switch is the one entry that takes a value.
Signature xcode_select() {
  return record("xcode-select", "Manage the active developer folder for Xcode and the BSD tools",
                {help_option(), flag({"-p", "--print-path"}, "Print the active developer folder"),
                 option({"-s", "--switch"}, "Make this the active developer folder",
                        arg("path", {folders()})),
                 flag({"--install"}, "Install the command-line developer tools"),
                 flag({"-r", "--reset"}, "Return to the default developer folder"),
                 flag({"-v", "--version"}, "Print the version")});
}

// -r and -R differ only in case but mean different things: -r narrows the choice to recommended
// updates, -R allows a restart. Some entries act and others refine them: in "softwareupdate -i -a
// -R", -i installs, -a selects every update and -R restarts if needed. Likewise
// --full-installer-version gives the version for --fetch-full-installer. --schedule is limited to
// on and off through one_of().
Signature softwareupdate() {
  return record(
      "softwareupdate", "Update macOS and its software",
      {flag({"-l", "--list"}, "List the available updates"),
       flag({"-i", "--install"}, "Install updates"),
       flag({"-a", "--all"}, "Every available update"),
       flag({"-R", "--restart"}, "Restart when the updates need it"),
       flag({"-r", "--recommended"}, "Only the recommended updates"),
       flag({"-d", "--download"}, "Download without installing"),
       flag({"--list-full-installers"}, "List the full macOS installers"),
       flag({"--fetch-full-installer"}, "Download a full macOS installer"),
       option({"--full-installer-version"}, "MacOS version of the full installer", arg("version")),
       flag({"--install-rosetta"}, "Install Rosetta 2"),
       flag({"--agree-to-license"}, "Accept the licence without asking"),
       flag({"--background"}, "Check in the background"),
       flag({"--dump-state"}, "Log the state of the update service"),
       flag({"--evaluate-products"}, "Evaluate products by their keys"),
       flag({"--history"}, "Show the installed updates"),
       option({"--schedule"}, "Turn automatic checking on or off", one_of("state", {"on", "off"})),
       flag({"--no-scan"}, "Do not scan for new updates"),
       option({"--product-types"}, "Only these kinds of product", arg("types")), help_option()});
}

// The two empty lists stand for options and positional arguments, so that the nested record lands
// in the fifth place, the subcommands. In "tccutil reset Camera", reset selects the nested record
// and Camera fills service; a further word would fill bundle-id, which is optional and must
// therefore stay second.
Signature tccutil() {
  return record("tccutil", "Reset the privacy permissions of applications", {}, {},
                {record("reset", "Reset the decisions for a service", {},
                        {arg("service"), optional(arg("bundle-id"))})});
}

// Actions such as build and archive are subcommand records, and the {} before them marks that
// there are no other positional words. Projects, workspaces, archives and result bundles look like
// single files in Finder but are directories on disk, which is why their options use folders();
// -xcconfig and -exportOptionsPlist name ordinary files and use files(). -configuration takes free
// text because a project can define its own configurations. The values of -enableCodeCoverage are
// written in capitals, YES and NO, and must stay so.
Signature xcodebuild() {
  return record(
      "xcodebuild", "Build Xcode projects and workspaces",
      {option({"-project"}, "Build this project", arg("project", {folders()})),
       option({"-workspace"}, "Build this workspace", arg("workspace", {folders()})),
       option({"-target"}, "Build this target", arg("target")),
       flag({"-alltargets"}, "Build every target"),
       option({"-scheme"}, "Build this scheme", arg("scheme")),
       option({"-configuration"}, "Use this build configuration", arg("configuration")),
       option({"-sdk"}, "Build against this SDK", arg("sdk")),
       option({"-arch"}, "Build for this architecture", arg("arch")),
       option({"-destination"}, "Build for this device or simulator", arg("specifier")),
       option({"-destination-timeout"}, "Seconds to wait for the destination", arg("seconds")),
       option({"-derivedDataPath"}, "Folder for derived data", arg("path", {folders()})),
       option({"-resultBundlePath"}, "Write the result bundle here", arg("path", {folders()})),
       option({"-xcconfig"}, "Apply this configuration file", arg("file", {files()})),
       flag({"-list"}, "List the targets, schemes and configurations"),
       flag({"-showsdks"}, "List the installed SDKs"),
       flag({"-showBuildSettings"}, "Print the build settings"),
       flag({"-showdestinations"}, "List the destinations of a scheme"),
       flag({"-version"}, "Print the version"),
       flag({"-usage"}, "Show the usage"),
       flag({"-help"}, "Show help"),
       flag({"-quiet"}, "Print only warnings and errors"),
       flag({"-verbose"}, "Print more"),
       flag({"-dry-run"}, "Only print the build commands"),
       flag({"-parallelizeTargets"}, "Build independent targets in parallel"),
       option({"-jobs"}, "Number of tasks to run at once", arg("number")),
       flag({"-exportArchive"}, "Export an archive"),
       option({"-archivePath"}, "Path of the archive", arg("path", {folders()})),
       option({"-exportPath"}, "Folder to export to", arg("path", {folders()})),
       option({"-exportOptionsPlist"}, "Export options file", arg("file", {files()})),
       flag({"-allowProvisioningUpdates"}, "Let the build update provisioning profiles"),
       option({"-testPlan"}, "Run this test plan", arg("name")),
       option({"-only-testing"}, "Run only this test", arg("identifier")),
       option({"-skip-testing"}, "Skip this test", arg("identifier")),
       option({"-enableCodeCoverage"}, "Collect code coverage", one_of("value", {"YES", "NO"})),
       flag({"-create-xcframework"}, "Create an XCFramework"),
       flag({"-resolvePackageDependencies"}, "Resolve the Swift package dependencies")},
      {},
      {record("build", "Build the target"),
       record("build-for-testing", "Build the target and its tests"),
       record("analyze", "Build and analyse the target"), record("archive", "Archive the scheme"),
       record("test", "Build and test the scheme"),
       record("test-without-building", "Test what was built for testing"),
       record("install", "Build and install the target"),
       record("installsrc", "Copy the project's sources"),
       record("clean", "Remove the build products"),
       record("docbuild", "Build the documentation")});
}

// Flags sit in the record of the subcommand that accepts them, so --force is known under install
// and not under upgrade. Where a subcommand has arguments but no flags, {} fills the options'
// place; without it the arguments would be passed as options. "mas open" is complete by itself
// since its app-id is optional, while home, info and vendor need one. In signin the order matters:
// the first word is the apple-id, the second the optional password.
Signature mas() {
  return record(
      "mas", "Manage Mac App Store applications",
      {flag({"--version"}, "Print the version"), flag({"--help"}, "Show help")}, {},
      {record("account", "Print the signed-in account"),
       record("home", "Open an app's page in the browser", {}, {arg("app-id")}),
       record("info", "Show details of an app", {}, {arg("app-id")}),
       record("install", "Install apps", {flag({"--force"}, "Install even when installed")},
              {arg("app-id...")}),
       record("list", "List the installed apps"),
       record("lucky", "Install the first search result", {}, {arg("name")}),
       record("open", "Open an app's page in the App Store", {}, {optional(arg("app-id"))}),
       record("outdated", "List apps with updates"),
       record("purchase", "Buy and install free apps", {}, {arg("app-id...")}),
       record("reset", "Reset the App Store's download state",
              {flag({"--debug"}, "Print debugging information")}),
       record("search", "Search the App Store", {flag({"--price"}, "Show prices")}, {arg("name")}),
       record("signin", "Sign in to the App Store",
              {flag({"--dialog"}, "Sign in through a dialog")},
              {arg("apple-id"), optional(arg("password"))}),
       record("signout", "Sign out of the App Store"),
       record("uninstall", "Remove an app", {}, {arg("app-id")}),
       record("upgrade", "Upgrade outdated apps", {}, {optional(arg("app-id..."))}),
       record("vendor", "Open the vendor's page of an app", {}, {arg("app-id")}),
       record("version", "Print the version")});
}

// The first word can be a source file or a subcommand, so the record has both an optional file and
// a list of nested records. The tree is three levels deep under package: "swift package init
// --type library" passes through package and init before it reaches the option. The same spelling
// may differ between siblings, so such options are declared in place: --type is a kind of package
// under init but an output format, json or text, under describe. In run, the executable precedes
// the words meant for it.
Signature swift() {
  return record(
      "swift", "Build, run and test Swift code",
      {flag({"--version"}, "Print the version"), help_option()}, {optional(arg("file", {files()}))},
      {record("build", "Build the package's products",
              {configuration_option(), option({"--product"}, "Build this product", arg("product")),
               option({"--target"}, "Build this target", arg("target")), package_path_option(),
               option({"--build-path"}, "Folder for the build", arg("path", {folders()})),
               flag({"-v", "--verbose"}, "Print more"),
               option({"-j", "--jobs"}, "Number of jobs at once", arg("number")),
               flag({"--show-bin-path"}, "Print the folder of the built products")}),
       record("run", "Build and run an executable product",
              {configuration_option(), flag({"--skip-build"}, "Run without building"),
               package_path_option()},
              {optional(arg("executable")), optional(arg("args..."))}),
       record("test", "Build and run the package's tests",
              {configuration_option(),
               option({"--filter"}, "Run the tests matching this pattern", arg("pattern")),
               option({"--skip"}, "Skip the tests matching this pattern", arg("pattern")),
               flag({"--parallel"}, "Run tests in parallel"),
               flag({"--enable-code-coverage"}, "Collect code coverage"), package_path_option()}),
       record("package", "Manage a Swift package", {}, {},
              {record("init", "Create a package",
                      {option({"--type"}, "Kind of package",
                              one_of("type", {"library", "executable", "tool", "macro", "empty"})),
                       option({"--name"}, "Name of the package", arg("name"))}),
               record("update", "Update the dependencies", {}, {optional(arg("package..."))}),
               record("resolve", "Resolve the dependencies"),
               record("show-dependencies", "Print the dependency graph",
                      {option({"--format"}, "Output format",
                              one_of("format", {"text", "dot", "json", "flatlist"}))}),
               record("clean", "Remove the build products"),
               record("reset", "Remove the build folder and the checkouts"),
               record("describe", "Describe the package",
                      {option({"--type"}, "Output format", one_of("type", {"json", "text"}))}),
               record("dump-package", "Print the parsed Package.swift as JSON"),
               record("edit", "Put a dependency in edit mode", {}, {arg("package")}),
               record("unedit", "Take a dependency out of edit mode", {}, {arg("package")}),
               record("purge-cache", "Empty the shared caches")}),
       record("repl", "Open the interactive Swift session")});
}

}  // namespace vorn::completion::signatures
