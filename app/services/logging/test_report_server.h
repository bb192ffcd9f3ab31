#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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
  ReportServer() {
    server_.Post(R"(/api/(\d+)/envelope/)",
                 [this](const httplib::Request& req, httplib::Response& res) {
                   std::lock_guard lock(mutex_);
                   bodies_.push_back(req.body);
                   auth_.push_back(req.get_header_value("X-Sentry-Auth"));
                   res.status = status_;
                   res.set_content("{}", "application/json");
                 });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // `stop` before the loop runs would leave it running for ever.
    while (!server_.is_running()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~ReportServer() {
    server_.stop();
    thread_.join();
  }
  std::string dsn(std::string_view key) const {
    return fmt::format("http://{}@127.0.0.1:{}/42", key, port_);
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
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> bodies_;
  std::vector<std::string> auth_;
  std::atomic<int> status_{200};
};

}  // namespace vorn::crash_reporting
