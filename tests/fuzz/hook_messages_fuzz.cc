// Shell-integration hook messages as a shell sends them: each line of the input is one
// message's JSON, hex-encoded into the hook escape sequence and fed to a session's model, so the
// reader and the model's handling of every accepted message both run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/hex.h"
#include "tests/fuzz/terminal_model_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vorn::terminal;
  fuzzing::FuzzedModel session(24, 80);
  std::string_view messages(reinterpret_cast<const char*>(data), size);
  while (!messages.empty()) {
    const size_t end = messages.find('\n');
    const std::string_view message = messages.substr(0, end);
    session.feed("\x1bP$d" + base::hex_encode(message) + "\x9c");
    // Output between messages lands in whatever block the hooks opened.
    session.feed("out\r\n");
    messages.remove_prefix(end == std::string_view::npos ? messages.size() : end + 1);
  }
  return 0;
}
