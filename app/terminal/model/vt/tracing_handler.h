#pragma once

#include <functional>
#include <string>

#include "app/terminal/model/vt/handler.h"

namespace vorn::terminal {

// Reports every operation that reaches the handler it wraps, in its debug form
// ("goto_point(4, 0)"), then passes it on unchanged: the trace of a replay, the record of a
// dispatch test.
class TracingHandler final : public Handler {
 public:
  using TraceSink = std::function<void(const std::string&)>;

  TracingHandler(Handler& inner, TraceSink sink) : inner_(inner), sink_(std::move(sink)) {}

  void on_screen(ScreenOp op, base::FunctionRef<void(Screen&)> perform) override;
  void set_title(std::optional<std::string> title) override;
  void push_title() override;
  void pop_title() override;
  void set_color(size_t index, Rgba color) override;
  void reset_color(size_t index) override;
  void dynamic_color_sequence(ReplyWriter& writer, uint8_t osc, size_t index,
                              std::string_view terminator) override;
  void set_alt_screen(bool shown) override;
  void full_reset() override;
  void shell_hook(ReplyWriter& writer, std::string_view data) override;

 private:
  template <typename F>
  void report(F&& describe) {
    sink_(describe());
  }

  Handler& inner_;
  TraceSink sink_;
};

}  // namespace vorn::terminal
