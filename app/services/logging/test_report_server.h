#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/loopback_http_server.h"

namespace vorn::crash_reporting {

// The event of an envelope: header line, item header line, payload line.
inline nlohmann::json event_of(const std::string& envelope) {
  std::istringstream in(envelope);
  std::string header, item, payload;
  std::getline(in, header);
  std::getline(in, item);
  std::getline(in, payload);
  EXPECT_EQ(nlohmann::json::parse(item)["type"], "event");
  EXPECT_EQ(nlohmann::json::parse(item)["length"], payload.size());
  return nlohmann::json::parse(payload);
}

// A stand-in for the crash-report service on 127.0.0.1.
class ReportServer {
 public:
  std::string dsn(std::string_view key) const {
    return fmt::format("http://{}@127.0.0.1:{}/42", key, server_.port());
  }
  std::vector<std::string> bodies() const {
    std::lock_guard lock(mutex_);
    return bodies_;
  }
  // The status every later envelope is answered with.
  void answer_with(int status) { status_ = status; }
  std::vector<std::string> auth() const {
    std::lock_guard lock(mutex_);
    return auth_;
  }

 private:
  // Envelopes are posted to "/api/<project>/envelope/"; nothing else is served.
  void handle(const httplib::Request& req, httplib::Response& res) {
    static const std::regex kEnvelopePath(R"(/api/\d+/envelope/)");
    if (req.method != "POST" || !std::regex_match(req.path, kEnvelopePath)) {
      res.status = 404;
      return;
    }
    std::lock_guard lock(mutex_);
    bodies_.push_back(req.body);
    auth_.push_back(req.get_header_value("X-Sentry-Auth"));
    res.status = status_;
    res.set_content("{}", "application/json");
  }

  mutable std::mutex mutex_;
  std::vector<std::string> bodies_;
  std::vector<std::string> auth_;
  std::atomic<int> status_{200};
  // Last, so it stops before what its handler uses goes.
  base::http::testing::LoopbackHttpServer server_{
      [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); }};
};

}  // namespace vorn::crash_reporting
