#pragma once

// For tests and the loopback test service: an HTTP server on 127.0.0.1, on a port the system
// picks, that answers every GET and POST with one handler on a thread of its own until it goes.

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

namespace base::http::testing {

class LoopbackHttpServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  // Returns once the server listens. The handler runs on the server's threads from then until
  // the server goes: what it uses must outlive the server.
  explicit LoopbackHttpServer(const Handler& handler) {
    // One request per connection, so stopping never waits for an idle keep-alive.
    server_.set_keep_alive_max_count(1);
    server_.Get(".*", handler);
    server_.Post(".*", handler);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ < 0) {
      // Otherwise the wait below would never end.
      std::fputs("loopback HTTP server: no port on 127.0.0.1 could be bound\n", stderr);
      std::abort();
    }
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~LoopbackHttpServer() {
    server_.stop();
    thread_.join();
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>"
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace base::http::testing
