/*
 * Attaches a string-backed sink to a named logger and detaches it on destruction, so that a test
 * can read back or count the records logged in between.
 */
#pragma once

#include <spdlog/sinks/ostream_sink.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/logging.h"

namespace base {

// For tests: collects what one log target writes while it lives, one line per record in the
// form "level: message".
class LogCapture {
 public:
  explicit LogCapture(std::string_view target)
      : logger_(logger(target)), sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(stream_)) {
    sink_->set_pattern("%l: %v");
    logger_->sinks().push_back(sink_);
  }
  // Compares by pointer, so the logger's other sinks stay.
  ~LogCapture() { std::erase(logger_->sinks(), sink_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::string text() const { return stream_.str(); }
  // A message that contains a newline yields several entries.
  std::vector<std::string> lines() const {
    std::vector<std::string> lines;
    std::istringstream in(stream_.str());
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    return lines;
  }
  // Counts whole-line matches: "info: ready" does not match "info: ready now".
  size_t count(std::string_view line) const {
    auto all = lines();
    return static_cast<size_t>(std::count(all.begin(), all.end(), line));
  }

 private:
  // Declared before the sink, which writes to it by reference and so must be destroyed first.
  std::ostringstream stream_;
  std::shared_ptr<spdlog::logger> logger_;
  spdlog::sink_ptr sink_;
};

}  // namespace base
