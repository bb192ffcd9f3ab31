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
#include "base/free_heap_pages.h"

#if defined(__SANITIZE_ADDRESS__)
#include "ui/platform/linux/window/gl_driver_for_tests.h"
#endif
#if defined(VORN_TEST_RELEASE_TAG)
// The public half of the key pair the build made for the update test's releases.
#include "app/update_test_public_key.h"
#include "base/hex.h"
#endif

int main(int argc, char** argv) {
  base::share_one_heap_arena();
#if defined(__SANITIZE_ADDRESS__)
  // Closing the last window lets SDL unload Mesa's driver before the leak checker runs, which
  // then cannot tell the driver's own leaks from ours.
  vuvodo::linux_platform::keep_gl_driver_loaded();
#endif
#if defined(VORN_LOCAL_CHANNEL_PROGRAM)
  // The end-to-end tests' copy of the program, fixed to the Local channel when it is built.
  const vorn::channel::Channel channel = vorn::channel::Channel::Local;
#elif defined(VORN_TEST_RELEASE_TAG)
  // The update test's copies of the program, Dev-channel bundles: Local and Integration have no
  // releases to update to.
  const vorn::channel::Channel channel = vorn::channel::Channel::Dev;
#else
  const vorn::channel::Channel channel = vorn::channel::release_channel_of_build();
#endif
  const auto environment = [](const char* name) { return std::getenv(name); };
  vorn::channel::ChannelState::Record record =
      vorn::channel::build_channel_state(channel, environment);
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
#if defined(VORN_TEST_RELEASE_TAG)
  // Their version and the key their releases must be signed with are fixed when they are
  // built; only where the loopback service listens comes from the test.
  record.release_tag = VORN_TEST_RELEASE_TAG;
  record.release_public_key = base::hex_decode(VORN_TEST_RELEASE_PUBLIC_KEY).value_or("");
  vorn::channel::use_loopback_releases(record, environment);
  // The service is there only to tell the time an update is due by: nobody signs in.
  record.skip_login = true;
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
