/*
 * Contributes a further slice of the catalogue, with short builders defined locally and longer
 * ones taken from the headers. Control passes through it in two steps: module_6() returns a view
 * of the rows, and calling the function in a row then makes that one signature. Each call makes a
 * new one, since no builder here stores its result. The functions share no state and can be called
 * in any order.
 */
#include "app/completion/catalogue/signatures/catalogue_modules.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Signature lerna() { return record("lerna", "Manage JavaScript monorepos with Lerna"); }
Signature lsd() { return record("lsd", "List folders with icons and colours"); }
Signature start_storybook() {
  return record("start-storybook", "Start the Storybook development server");
}
Signature flyctl() { return record("flyctl", "Manage apps on Fly.io"); }
// The command is spelled "networkQuality", with a capital in the middle. That spelling lives in
// the record and in the row; the function name follows the snake case of its neighbours.
Signature network_quality() {
  return record("networkQuality", "Measure the quality of the network connection");
}
// The "@latest" suffix is part of the record's name and of the row's key. Neither "@" nor "-" is
// allowed in an identifier, so the function name replaces both with underscores.
Signature fig_teams_latest() { return record("fig-teams@latest", "Manage Fig teams"); }
Signature create_react_native_app() {
  return record("create-react-native-app", "Create a new React Native app");
}
Signature github() { return record("github", "Open GitHub Desktop"); }
Signature hb_service() { return record("hb-service", "Manage the Homebridge service"); }
Signature tailwindcss() { return record("tailwindcss", "Build Tailwind CSS styles"); }
Signature quickmail() { return record("quickmail", "Send email from the terminal"); }
Signature dotenv() { return record("dotenv", "Run a command with variables from a .env file"); }
Signature httpy() { return record("httpy", "Send HTTP requests"); }
Signature osascript() {
  return record("osascript", "Run AppleScript and JavaScript for Automation");
}
Signature grex() { return record("grex", "Generate regular expressions from examples"); }
Signature twilio() { return record("twilio", "Manage Twilio resources"); }
// The whole command name is a single letter, so record and row carry just "z". The function is
// local, which keeps so short a name from clashing with one in another source file.
Signature z() { return record("z", "Jump to a folder you visited often"); }
Signature agrippa() { return record("agrippa", "Generate React components"); }
Signature atlas() { return record("atlas", "Manage database schemas with Atlas"); }
Signature limactl() { return record("limactl", "Manage Lima Linux virtual machines"); }
Signature pageres() { return record("pageres", "Capture screenshots of websites"); }
Signature n() { return record("n", "Manage Node.js versions interactively"); }
Signature vite() { return record("vite", "Develop and build front ends with Vite"); }
Signature deta() { return record("deta", "Deploy apps on Deta"); }
Signature create_react_app() { return record("create-react-app", "Create a new React app"); }
Signature vue() { return record("vue", "Manage Vue.js projects"); }
Signature nylas() { return record("nylas", "Develop with the Nylas platform"); }
// The command is "pm2"; the underscore before the digit exists in the function name alone.
Signature pm_2() { return record("pm2", "Run Node.js processes under a process manager"); }
Signature hyper() { return record("hyper", "Manage the Hyper terminal's plugins"); }
Signature deployctl() { return record("deployctl", "Deploy to Deno Deploy"); }
Signature tangram() {
  return record("tangram", "Train and deploy machine learning models with Tangram");
}
Signature wifi_password() {
  return record("wifi-password", "Show the password of the current Wi-Fi network");
}
Signature railway() { return record("railway", "Deploy apps on Railway"); }
Signature afplay() { return record("afplay", "Play audio files on macOS"); }
Signature zapier_platform_cli() {
  return record("zapier-platform-cli", "Build Zapier integrations");
}
// until is a shell word but not reserved in C++, so the function needs no trailing underscore.
Signature until() { return record("until", "Run commands until a condition holds"); }
Signature gatsby() { return record("gatsby", "Develop and build Gatsby sites"); }
Signature scc() { return record("scc", "Count lines of code and their complexity"); }

}  // namespace

// The function itself does no work beyond returning the view, so calling it is cheap and builds no
// signature, however many rows the table has.
std::span<const CatalogueEntry> module_6() {
  // The element type is spelled out, so each pair in braces initialises one CatalogueEntry. The
  // array length is left to the compiler, which counts 77 rows here.
  static constexpr CatalogueEntry kEntries[] = {
      {"lerna", lerna},
      {"lsd", lsd},
      {"start-storybook", start_storybook},
      {"flyctl", flyctl},
      {"networkQuality", network_quality},
      {"fig-teams@latest", fig_teams_latest},
      {"dirname", dirname},
      {"create-react-native-app", create_react_native_app},
      {"github", github},
      {"pip", pip},
      {"jupyter", jupyter},
      {"hb-service", hb_service},
      {"id", id},
      {"tailwindcss", tailwindcss},
      {"quickmail", quickmail},
      {"wc", wc},
      {"ansible-galaxy", ansible_galaxy},
      {"dotenv", dotenv},
      {"basename", basename},
      {"ping", ping},
      {"httpy", httpy},
      {"osascript", osascript},
      {"less", less},
      {"grex", grex},
      {"bat", bat},
      {"bosh", bosh},
      {"twilio", twilio},
      {"z", z},
      {"rmdir", rmdir},
      {"node", node},
      {"adb", adb},
      {"agrippa", agrippa},
      {"ag", ag},
      {"uname", uname},
      {"atlas", atlas},
      {"git-flow", git_flow},
      {"readlink", readlink},
      {"limactl", limactl},
      {"conda", conda},
      {"keytool", keytool},
      {"du", du},
      {"pageres", pageres},
      {"n", n},
      {"git", git},
      {"vite", vite},
      {"deta", deta},
      {"create-react-app", create_react_app},
      {"python", python},
      {"composer", composer},
      {"ansible", ansible},
      {"w", w},
      {"vue", vue},
      {"chmod", chmod},
      {"od", od},
      {"mkfifo", mkfifo},
      {"install", install},
      {"nylas", nylas},
      {"pm2", pm_2},
      {"base32", base_32},
      {"cut", cut},
      {"gcc", gcc},
      {"hyper", hyper},
      {"deployctl", deployctl},
      {"tangram", tangram},
      {"pdfunite", pdfunite},
      {"wifi-password", wifi_password},
      {"ln", ln},
      {"railway", railway},
      {"heroku", heroku},
      {"afplay", afplay},
      {"zapier-platform-cli", zapier_platform_cli},
      {"rails", rails},
      {"until", until},
      {"arch", arch},
      {"gatsby", gatsby},
      {"join", join},
      {"scc", scc},
  };
  // The array converts to a span of const entries: a caller can read the rows but cannot change or
  // add one.
  return kEntries;
}

}  // namespace vorn::completion::signatures
