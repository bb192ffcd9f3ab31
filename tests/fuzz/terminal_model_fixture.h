#pragma once

// For the fuzz targets: one terminal session's model fed through the escape-sequence parser,
// as the session's I/O thread feeds it program output.

#include <memory>
#include <string>
#include <string_view>

#include "app/terminal/model/blocks/block_test_support.h"
#include "app/terminal/model/session/terminal_model.h"
#include "app/terminal/model/vt/processor.h"

namespace vorn::terminal::fuzzing {

// The nonce the hook corpus's messages carry.
inline constexpr std::string_view kHookNonce = "n0nce";

class DroppedReplies final : public ReplyWriter {
 public:
  void write(std::string_view) override {}
};

struct FuzzedModel : testing::ListenerFixture {
  FuzzedModel(size_t lines, size_t columns)
      : model(std::nullopt, BlockSize{SizeInfo{10, 20, lines, columns}, 1000, BlockPadding{}, 0.9f},
              Colors{}, listener, std::make_shared<testing::ManualScheduler>(), false, true,
              std::nullopt) {
    model.set_hook_nonce(std::string(kHookNonce));
  }

  void feed(std::string_view bytes) { processor.advance(model, replies, bytes); }

  TerminalModel model;
  Processor processor;
  DroppedReplies replies;
};

}  // namespace vorn::terminal::fuzzing
