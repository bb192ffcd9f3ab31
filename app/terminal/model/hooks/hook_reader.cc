#include "app/terminal/model/hooks/hook_reader.h"

#include "base/hex.h"
#include "base/logging.h"

namespace vorn::terminal {
namespace {

// Hook traffic is logged with the escape sequences it came in.
spdlog::logger& hook_reader_log() {
  static const auto logger = base::logger("vorn::terminal::model::ansi");
  return *logger;
}

}  // namespace

void HookReader::log_error(std::string_view message) {
  const auto dropped = error_log_.admit();
  if (!dropped) return;
  if (*dropped == 0) {
    hook_reader_log().error("{}", message);
  } else {
    hook_reader_log().error("{} ({} more such errors since the last)", message, *dropped);
  }
}

std::optional<DProtoHook> HookReader::read(std::string_view data) {
  // Hook traffic is logged without its text: it carries the session's nonce and what the
  // user typed and saw.
  hook_reader_log().debug("Received a hook message of {} bytes", data.size());
  if (!hook_may_carry_nonce(data, session_nonce_)) {
    hook_reader_log().debug("Ignored a hook message without the session's nonce");
    return std::nullopt;
  }
  auto bytes = base::hex_decode(data);
  if (!bytes) {
    log_error("Error when decoding dcs data");
    return std::nullopt;
  }
  auto message = parse_hook_json(*bytes, session_nonce_);
  if (!message) {
    if (message.error().rejection == HookRejection::WrongNonce) {
      hook_reader_log().debug("Ignored a hook message without the session's nonce");
    } else {
      log_error("Error when deserializing dcs data");
    }
    return std::nullopt;
  }
  return std::move(*message);
}

}  // namespace vorn::terminal
