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
Signature network_quality() {
  return record("networkQuality", "Measure the quality of the network connection");
}
Signature fig_teams_latest() { return record("fig-teams@latest", "Manage Fig teams"); }
Signature create_react_native_app() {
  return record("create-react-native-app", "Create a new React Native app");
}
Signature github() { return record("github", "Open GitHub Desktop"); }
Signature hb_service() { return record("hb-service", "Manage the Homebridge service"); }
Signature tailwindcss() { return record("tailwindcss", "Build Tailwind CSS styles"); }
Signature quickmail() { return record("quickmail", "Send email from the terminal"); }
Signature ansible_galaxy() {
  return record("ansible-galaxy", "Manage Ansible roles and collections");
}
Signature dotenv() { return record("dotenv", "Run a command with variables from a .env file"); }
Signature httpy() { return record("httpy", "Send HTTP requests"); }
Signature osascript() {
  return record("osascript", "Run AppleScript and JavaScript for Automation");
}
Signature grex() { return record("grex", "Generate regular expressions from examples"); }
Signature twilio() { return record("twilio", "Manage Twilio resources"); }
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
Signature pm_2() { return record("pm2", "Run Node.js processes under a process manager"); }
Signature base_3_2() { return record("base32", "Encode or decode base32 data"); }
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
Signature until() { return record("until", "Run commands until a condition holds"); }
Signature gatsby() { return record("gatsby", "Develop and build Gatsby sites"); }
Signature scc() { return record("scc", "Count lines of code and their complexity"); }

}  // namespace

std::vector<Signature> module_6() {
  return {
      lerna(),
      lsd(),
      start_storybook(),
      flyctl(),
      network_quality(),
      fig_teams_latest(),
      dirname(),
      create_react_native_app(),
      github(),
      pip(),
      jupyter(),
      hb_service(),
      id(),
      tailwindcss(),
      quickmail(),
      wc(),
      ansible_galaxy(),
      dotenv(),
      basename(),
      ping(),
      httpy(),
      osascript(),
      less(),
      grex(),
      bat(),
      bosh(),
      twilio(),
      z(),
      rmdir(),
      node(),
      adb(),
      agrippa(),
      ag(),
      uname(),
      atlas(),
      git_flow(),
      readlink(),
      limactl(),
      conda(),
      keytool(),
      du(),
      pageres(),
      n(),
      git(),
      vite(),
      deta(),
      create_react_app(),
      python(),
      composer(),
      ansible(),
      w(),
      vue(),
      chmod(),
      od(),
      mkfifo(),
      install(),
      nylas(),
      pm_2(),
      base_3_2(),
      cut(),
      gcc(),
      hyper(),
      deployctl(),
      tangram(),
      pdfunite(),
      wifi_password(),
      ln(),
      railway(),
      heroku(),
      afplay(),
      zapier_platform_cli(),
      rails(),
      until(),
      arch(),
      gatsby(),
      join(),
      scc(),
  };
}

}  // namespace vorn::completion::signatures
