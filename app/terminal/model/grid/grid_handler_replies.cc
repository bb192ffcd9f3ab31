// Answers to terminal queries and the OSC 52 clipboard requests.
#include <fmt/format.h>

#include "app/terminal/model/grid/grid_handler.h"
#include "base/base64.h"
#include "base/logging.h"
#include "base/utf8.h"

namespace vorn::terminal {
namespace {

// The local static fetches the logger on first use and holds on to it, so later calls only return
// the reference.
spdlog::logger& grid_handler_replies_log() {
  static const auto logger = base::logger("vorn::terminal::model::grid_handler");
  return *logger;
}

// Both 'p' and 's' name the selection. A selector outside these three yields nullopt, on which the
// store and load handlers return without sending an event.
std::optional<ClipboardKind> clipboard_kind(uint8_t selector) {
  switch (selector) {
    case 'c': return ClipboardKind::Clipboard;
    case 'p':
    case 's': return ClipboardKind::Selection;
    default: return std::nullopt;
  }
}

}  // namespace

void GridHandler::identify_terminal(ReplyWriter& writer, std::optional<char> intermediate) {
  if (!intermediate) {
    grid_handler_replies_log().trace("Reporting primary device attributes");
    writer.write("\x1b[?6c");
  } else if (*intermediate == '>') {
    grid_handler_replies_log().trace("Reporting secondary device attributes");
    writer.write("\x1b[>0;95;0c");
  } else {
    grid_handler_replies_log().debug("Unsupported device attributes intermediate");
  }
}

void GridHandler::device_status(ReplyWriter& writer, size_t query) {
  grid_handler_replies_log().trace("Reporting device status: {}", query);
  if (query == 5) {
    writer.write("\x1b[0n");
  } else if (query == 6) {
    const auto& p = grid_.cursor.point;
    writer.write(fmt::format("\x1b[{};{}R", p.line.value + 1, p.col.value + 1));
  } else {
    grid_handler_replies_log().debug("unknown device status query: {}", query);
  }
}

void GridHandler::text_area_size_pixels(ReplyWriter& writer) {
  // Height goes before width: 24 lines of 20 pixels and 80 columns of 10 give "4;480;800".
  writer.write(fmt::format("\x1b[4;{};{}t", grid_.lines() * cell_height_,
                           grid_.columns() * cell_width_));
}

void GridHandler::text_area_size_chars(ReplyWriter& writer) {
  writer.write(fmt::format("\x1b[8;{};{}t", grid_.lines(), grid_.columns()));
}

void GridHandler::clipboard_store(uint8_t selector, std::string_view base64) {
  auto kind = clipboard_kind(selector);
  if (!kind) return;
  auto bytes = base::base64_decode(base64);
  // Text that does not decode or is not valid UTF-8 is dropped whole, so an event carries only
  // valid UTF-8.
  if (!bytes || !base::is_valid_utf8(*bytes)) return;
  send(grid_event::ClipboardStore{*kind, std::move(*bytes)});
}

void GridHandler::clipboard_load(uint8_t selector, std::string_view terminator) {
  auto kind = clipboard_kind(selector);
  if (!kind) return;
  // Reading the clipboard from program output leaks whatever the user copied last, so it
  // needs the user's consent through the setting.
  if (!options_.clipboard_read_allowed) {
    grid_handler_replies_log().debug(
        "Refused a clipboard read: reading is not allowed by the settings");
    return;
  }
  // The clipboard text is not known here, so the event carries a function that builds the reply
  // once it is. It can run after this call returns, hence the owned copy of `terminator`, whose
  // view may be gone by then. The reply repeats the selector and the terminator of the request.
  auto formatter = std::make_shared<const std::function<std::string(std::string_view)>>(
      [selector = static_cast<char>(selector), terminator = std::string(terminator)](
          std::string_view text) {
        return fmt::format("\x1b]52;{};{}{}", selector, base::base64_encode(text), terminator);
      });
  send(grid_event::ClipboardLoad{*kind, std::move(formatter)});
}

}  // namespace vorn::terminal
