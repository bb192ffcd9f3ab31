// Program output into a terminal session: the parser, both screens, the block list and the
// hooks. The first two bytes pick the screen size; the rest is fed in two reads with a resize
// between them, so sequences split across reads and reflow are covered too.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/fuzz/terminal_model_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vorn::terminal;
  if (size < 2) return 0;
  fuzzing::FuzzedModel session(1 + data[0] % 40u, 1 + data[1] % 120u);
  std::string_view output(reinterpret_cast<const char*>(data) + 2, size - 2);
  const size_t half = output.size() / 2;
  session.feed(output.substr(0, half));
  session.model.resize(SizeInfo{10, 20, 1 + data[1] % 30u, 1 + data[0] % 90u});
  session.feed(output.substr(half));
  session.model.selection_to_string();
  return 0;
}
