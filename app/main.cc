// The `vorn` executable: the release channel's configuration, then start-up, the run loop and
// the exit path.

#include <cstdio>
#include <string>
#include <vector>

#include "app/channel/channel_state.h"
#include "app/startup/run.h"

int main(int argc, char** argv) {
  vorn::channel::ChannelState::set(vorn::channel::stable_channel_state());
  std::vector<std::string> arguments(argv + 1, argv + argc);
  if (auto ran = vorn::run(std::move(arguments)); !ran) {
    std::fprintf(stderr, "Error: %s\n", ran.error().to_string().c_str());
    return 1;
  }
  return 0;
}
