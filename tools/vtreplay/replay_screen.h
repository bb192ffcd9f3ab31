#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/terminal/model/grid/alt_screen.h"
#include "app/terminal/model/grid/grid_handler.h"
#include "app/terminal/model/vt/forwarding_handler.h"
#include "app/terminal/model/vt/processor.h"

namespace vorn::terminal::replay {

// Records what the grid handlers send, in order.
class EventLog final : public EventListener {
 public:
  void send_event(GridEvent event) override;
  std::vector<std::string> lines;
};

// A primary screen with history and an alternate screen, routed the way the terminal model
// routes a live session: mode 1049 swaps, attributes, modes and resets reach both.
class ReplayScreen final : public ForwardingHandler {
 public:
  ReplayScreen(const SizeInfo& size, size_t history_limit);

  // Feeds output bytes as the shell wrote them.
  void feed(std::string_view bytes);
  // Resizes both screens, as the terminal model does when the pane changes size.
  void resize(const SizeInfo& size);

  const GridHandler& active() const { return alt_active_ ? alt_.grid_handler() : primary_; }
  const GridHandler& primary() const { return primary_; }
  bool alt_active() const { return alt_active_; }
  const std::string& replies() const { return replies_.bytes; }
  const std::optional<std::string>& title() const { return title_; }
  const EventLog& events() const { return *events_; }

  // Enables the --trace output.
  using ForwardingHandler::set_trace;

  void set_title(std::optional<std::string> title) override;
  void terminal_attribute(const Attr& attr) override;
  void set_mode(Mode mode) override;
  void unset_mode(Mode mode) override;
  void reset_state() override;

 protected:
  Handler& target() override {
    return alt_active_ ? static_cast<Handler&>(alt_) : primary_;
  }
  Handler& hidden() { return alt_active_ ? static_cast<Handler&>(primary_) : alt_; }

 private:
  struct CollectingWriter final : ReplyWriter {
    void write(std::string_view b) override { bytes.append(b); }
    std::string bytes;
  };
  std::shared_ptr<EventLog> events_ = std::make_shared<EventLog>();
  GridHandler primary_;
  AltScreen alt_;
  bool alt_active_ = false;
  std::optional<std::string> title_;
  CollectingWriter replies_;
  Processor processor_;
};

// The visible lines as text, trailing blanks trimmed (wide characters once, zero-width
// characters after their base).
std::vector<std::string> screen_text(const Grid& grid);

// The printable report: screen, cursor, modes, title and replies (hex).
std::string report(const ReplayScreen& screen);

}  // namespace vorn::terminal::replay
