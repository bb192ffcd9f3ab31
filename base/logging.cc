/*
 * Hands out named spdlog loggers that share one set of sinks and one level. `init_logging` builds
 * the terminal or file sink, gives it the record formatter and applies the new settings to every
 * registered logger; loggers made later copy them from the shared state. Messages are scrubbed
 * while a record is formatted, so the masking belongs to the formatter and not to the code that
 * logs.
 */
#include "base/logging.h"

#include <sys/stat.h>

#include <cstdio>
#include <mutex>
#include <vector>

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "base/log_scrub.h"
#include "base/private_files.h"

namespace base {
namespace {

// Critical is folded into ERROR; whatever has no case of its own reads TRACE.
std::string_view level_name(spdlog::level::level_enum level) {
  switch (level) {
    case spdlog::level::critical:
    case spdlog::level::err:
      return "ERROR";
    case spdlog::level::warn:
      return "WARN";
    case spdlog::level::info:
      return "INFO";
    case spdlog::level::debug:
      return "DEBUG";
    default:
      return "TRACE";
  }
}

class LevelFlag : public spdlog::custom_flag_formatter {
 public:
  void format(const spdlog::details::log_msg& msg, const std::tm&,
              spdlog::memory_buf_t& dest) override {
    const auto name = level_name(msg.level);
    dest.append(name.data(), name.data() + name.size());
  }
  // spdlog copies a pattern formatter by cloning its custom flags, so each flag must be able to
  // make another of itself.
  std::unique_ptr<custom_flag_formatter> clone() const override {
    return std::make_unique<LevelFlag>();
  }
};

// Writes the message with its secrets masked. The payload in `msg` stays as it was, so a sink with
// another formatter sees the unmasked text.
class ScrubbedMessageFlag : public spdlog::custom_flag_formatter {
 public:
  void format(const spdlog::details::log_msg& msg, const std::tm&,
              spdlog::memory_buf_t& dest) override {
    const auto text = scrub_log_text(std::string_view(msg.payload.data(), msg.payload.size()));
    dest.append(text.data(), text.data() + text.size());
  }
  std::unique_ptr<custom_flag_formatter> clone() const override {
    return std::make_unique<ScrubbedMessageFlag>();
  }
};

// Errors to stderr, everything else to stdout, the level name coloured.
class TerminalSink : public spdlog::sinks::base_sink<std::mutex> {
 protected:
  // `base_sink` calls this with its mutex held, so the separate writes of one record are not mixed
  // with another record of this sink.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    std::FILE* stream = msg.level >= spdlog::level::err ? stderr : stdout;
    const std::string_view text(line.data(), line.size());
    // Formatting has just set this range from the colour marks in the pattern, so it can only be
    // read after the `format` call.
    const size_t start = msg.color_range_start;
    const size_t end = msg.color_range_end;
    // A pattern without colour marks leaves the range empty, and the line is written plain.
    if (start < end && end <= text.size()) {
      std::fwrite(text.data(), 1, start, stream);
      std::fputs(color(msg.level), stream);
      std::fwrite(text.data() + start, 1, end - start, stream);
      std::fputs("\x1b[0m", stream);
      std::fwrite(text.data() + end, 1, text.size() - end, stream);
    } else {
      std::fwrite(text.data(), 1, text.size(), stream);
    }
    std::fflush(stream);
  }
  void flush_() override {
    std::fflush(stdout);
    std::fflush(stderr);
  }

 private:
  static const char* color(spdlog::level::level_enum level) {
    switch (level) {
      case spdlog::level::critical:
      case spdlog::level::err:
        return "\x1b[31m";  // red
      case spdlog::level::warn:
        return "\x1b[33m";  // yellow
      case spdlog::level::info:
        return "\x1b[34m";  // blue
      case spdlog::level::debug:
        return "\x1b[36m";  // cyan
      default:
        return "\x1b[37m";  // white
    }
  }
};

spdlog::sink_ptr file_sink(const LogOptions& options) {
  spdlog::file_event_handlers handlers;
  // Every file the sink opens, the rotated ones included, is private before anything is written.
  handlers.before_open = [](const spdlog::filename_t& name) {
    (void)create_private_file(name);
  };
  // The mode is set on the open file as well, so a file that already existed with wider rights is
  // narrowed to its owner.
  handlers.after_open = [](const spdlog::filename_t&, std::FILE* file) {
    ::fchmod(fileno(file), 0600);
    // Each record reaches the file as it is written, so a process that is killed or crashes
    // loses none; records are few, so a write per record costs little.
    std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);
  };
  // Without rotation on open, a restarted process goes on appending to the current file until the
  // size bound is reached.
  return std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
      options.file_path, options.max_file_bytes, options.max_rotated_files,
      /*rotate_on_open=*/false, handlers);
}

// What every logger is set up from; `mutex` guards both fields. Until `init_logging` has run there
// are no sinks, so loggers made before then write nowhere.
struct LoggingState {
  std::mutex mutex;
  std::vector<spdlog::sink_ptr> sinks;
  spdlog::level::level_enum level = spdlog::level::info;
};

LoggingState& state() {
  static LoggingState* s = new LoggingState();  // never destroyed: loggers outlive statics
  return *s;
}

// The caller holds the state's mutex. The logger gets its own list, but the sinks in it are
// shared.
void configure(spdlog::logger& logger, const LoggingState& s) {
  logger.sinks() = s.sinks;
  logger.set_level(s.level);
}

}  // namespace

std::unique_ptr<spdlog::formatter> record_formatter() {
  auto formatter = std::make_unique<spdlog::pattern_formatter>(spdlog::pattern_time_type::utc);
  formatter->add_flag<LevelFlag>('*');
  formatter->add_flag<ScrubbedMessageFlag>('~');
  // Gives lines such as "14:03:09 [WARN] text", in UTC. The marks %^ and %$ enclose the level
  // name, which is the part the terminal sink colours.
  formatter->set_pattern("%H:%M:%S [%^%*%$] %~");
  return formatter;
}

std::shared_ptr<spdlog::logger> logger(std::string_view target) {
  auto& s = state();
  // Held over both lookup and registration: two threads asking for a new name at once would
  // otherwise both create it, and spdlog throws when a name is registered twice.
  std::lock_guard lock(s.mutex);
  std::string name(target);
  if (auto existing = spdlog::get(name)) {
    return existing;
  }
  auto created = std::make_shared<spdlog::logger>(name);
  // Set up before registering, so nobody can fetch a logger that has no sinks yet.
  configure(*created, s);
  spdlog::register_logger(created);
  return created;
}

// May be called again: the new sinks and level replace the old ones for existing loggers too.
void init_logging(const LogOptions& options) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  spdlog::sink_ptr output;
  if (options.file_path.empty()) {
    output = std::make_shared<TerminalSink>();
  } else {
    output = file_sink(options);
  }
  // Only the sink made here gets this formatter; observers keep the one they came with.
  output->set_formatter(record_formatter());
  s.sinks = {output};
  s.sinks.insert(s.sinks.end(), options.observers.begin(), options.observers.end());
  s.level = options.level;
  // Reaches loggers handed out earlier, so callers can hold on to theirs across this call.
  spdlog::apply_all([&](const std::shared_ptr<spdlog::logger>& l) { configure(*l, s); });
}

}  // namespace base
