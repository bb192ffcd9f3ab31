#include "app/completion/catalogue/signatures/catalogue_modules.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Signature fig_teams_latest() { return record("fig-teams@latest", "Manage Fig teams"); }
Signature quickmail() { return record("quickmail", "Send email from the terminal"); }
Signature httpy() { return record("httpy", "Send HTTP requests"); }
Signature nylas() { return record("nylas", "Develop with the Nylas platform"); }
Signature until() { return record("until", "Run commands until a condition holds"); }

}  // namespace

std::span<const CatalogueEntry> module_6() {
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
  return kEntries;
}

}  // namespace vorn::completion::signatures
