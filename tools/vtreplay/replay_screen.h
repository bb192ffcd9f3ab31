#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/terminal/model/grid/grid_handler.h"
#include "app/terminal/model/grid/screen_pair.h"
#include "app/terminal/model/vt/processor.h"
#include "app/terminal/model/vt/single_screen_handler.h"
#include "app/terminal/model/vt/tracing_handler.h"

namespace vorn::terminal::replay {

// Records what the grid handlers send, in order.
class EventLog final : public EventListener {
 public:
  void send_event(GridEvent event) override;
  std::vector<std::string> lines;
};

// A primary screen with history and an alternate screen, routed as the terminal model routes a
// live session, through the same screen pair: mode 1049 switches, pen, modes and resets reach
// both.
class ReplayScreen final : public Handler {
 public:
  ReplayScreen(const SizeInfo& size, size_t history_limit);

  // Feeds output bytes as the shell wrote them.
  void feed(std::string_view bytes);
  // Resizes both screens, as the terminal model does when the pane changes size.
  void resize(const SizeInfo& size);
  // Reports every operation to `sink` from now on (the --trace output).
  void set_trace(TracingHandler::TraceSink sink) { tracing_.emplace(*this, std::move(sink)); }

  const GridHandler& active() const {
    return screens_.alt_screen_active() ? screens_.alt_screen().grid_handler() : primary_;
  }
  const GridHandler& primary() const { return primary_; }
  bool alt_active() const { return screens_.alt_screen_active(); }
  const std::string& replies() const { return replies_.bytes; }
  const std::optional<std::string>& title() const { return title_; }
  const EventLog& events() const { return *events_; }

  void on_screen(ScreenOp op, base::FunctionRef<void(Screen&)> perform) override {
    screens_.route(op, perform, primary_receiver_);
  }
  void set_alt_screen(bool shown) override { screens_.show_alt_screen(shown, primary_.grid_mut()); }
  void set_title(std::optional<std::string> title) override { title_ = std::move(title); }

 private:
  struct CollectingWriter final : ReplyWriter {
    void write(std::string_view b) override { bytes.append(b); }
    std::string bytes;
  };
  std::shared_ptr<EventLog> events_ = std::make_shared<EventLog>();
  GridHandler primary_;
  SingleScreenHandler primary_receiver_{primary_};
  ScreenPair screens_;
  std::optional<std::string> title_;
  CollectingWriter replies_;
  Processor processor_;
  std::optional<TracingHandler> tracing_;
};

// The visible lines as text, trailing blanks trimmed (wide characters once, zero-width
// characters after their base).
std::vector<std::string> screen_text(const Grid& grid);

// The printable report: screen, cursor, modes, title and replies (hex).
std::string report(const ReplayScreen& screen);

}  // namespace vorn::terminal::replay
