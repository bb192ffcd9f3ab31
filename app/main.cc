// The `vorn` executable: the release channel's configuration, then start-up, the run loop and
// the exit path.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/config/channel_state.h"
#include "app/config/feature_flag.h"
#include "app/config/service_endpoints.h"
#include "app/startup/informational_options.h"
#include "app/startup/run.h"

#if defined(__SANITIZE_ADDRESS__)
#include "ui/platform/linux/window/gl_driver_for_tests.h"
#endif

int main(int argc, char** argv) {
#if defined(__SANITIZE_ADDRESS__)
  // Closing the last window lets SDL unload Mesa's driver before the leak checker runs, which
  // then cannot tell the driver's own leaks from ours.
  vuvodo::linux_platform::keep_gl_driver_loaded();
#endif
#if defined(VORN_LOCAL_CHANNEL_PROGRAM)
  // The end-to-end tests' copy of the program, fixed to the Local channel when it is built.
  const vorn::channel::Channel channel = vorn::channel::Channel::Local;
#else
  const vorn::channel::Channel channel = vorn::channel::release_channel_of_build();
#endif
  vorn::channel::ChannelState::Record record = vorn::channel::build_channel_state(
      channel, [](const char* name) { return std::getenv(name); });
#if defined(VORN_PROGRAM_FEATURES)
  {
    // The end-to-end tests' copies of the program switch on their flags when they are built;
    // a name that is no flag does not compile.
    using enum vorn::features::FeatureFlag;
    for (const vorn::features::FeatureFlag flag : {VORN_PROGRAM_FEATURES}) {
      record.additional_features.insert(flag);
    }
  }
#endif
  vorn::channel::ChannelState::set(std::move(record));
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (auto text = vorn::startup::informational_output(arguments)) {
    std::fputs(text->c_str(), stdout);
    return 0;
  }
  if (auto ran = vorn::run(std::move(arguments)); !ran) {
    std::fprintf(stderr, "Error: %s\n", ran.error().to_string().c_str());
    return 1;
  }
  return 0;
}
