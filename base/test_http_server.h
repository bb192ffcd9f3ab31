#pragma once

// For tests: a local HTTP server on 127.0.0.1 standing in for an outside service. It records
// every request and answers with what the test chose for its path.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/loopback_http_server.h"

namespace base::http::testing {

struct RecordedRequest {
  std::string method;
  std::string path;
  std::string query;
  std::multimap<std::string, std::string> headers;
  std::string body;

  std::string header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? "" : it->second;
  }
};

struct Answer {
  int status = 200;
  std::string body = "{}";
  std::string content_type = "application/json";
  std::chrono::milliseconds delay{0};
  // When set, the body is this file's bytes, read a piece at a time as they are sent, so a
  // large download is never held whole by the server either.
  std::filesystem::path file{};
};

class TestHttpServer {
 public:
  TestHttpServer() = default;
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  std::string url() const { return server_.url(); }

  void answer(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answer);
  }

  std::vector<RecordedRequest> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  static std::string query_of(const httplib::Request& req) {
    const auto mark = req.target.find('?');
    return mark == std::string::npos ? "" : req.target.substr(mark + 1);
  }

  void handle(const httplib::Request& req, httplib::Response& res) {
    Answer answer;
    {
      std::lock_guard lock(mutex_);
      RecordedRequest recorded{req.method, req.path, query_of(req), {}, req.body};
      for (const auto& [name, value] : req.headers) {
        recorded.headers.emplace(name, value);
      }
      requests_.push_back(std::move(recorded));
      if (auto it = answers_.find(req.path); it != answers_.end()) {
        answer = it->second;
      }
    }
    if (answer.delay.count() > 0) {
      std::this_thread::sleep_for(answer.delay);
    }
    res.status = answer.status;
    if (answer.file.empty()) {
      res.set_content(answer.body, answer.content_type.c_str());
      return;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(answer.file, error);
    auto in = std::make_shared<std::ifstream>(answer.file, std::ios::binary);
    if (error || !*in) {
      res.status = 404;
      return;
    }
    res.set_content_provider(static_cast<size_t>(size), answer.content_type.c_str(),
                             [in](size_t offset, size_t length, httplib::DataSink& sink) {
                               char buffer[1 << 16];
                               in->seekg(static_cast<std::streamoff>(offset));
                               const auto count =
                                   static_cast<std::streamsize>(std::min(length, sizeof buffer));
                               if (!in->read(buffer, count) && in->gcount() == 0) return false;
                               return sink.write(buffer, static_cast<size_t>(in->gcount()));
                             });
  }

  mutable std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::vector<RecordedRequest> requests_;
  // Last, so it stops before what its handler uses goes.
  LoopbackHttpServer server_{
      [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); }};
};

// A port on 127.0.0.1 that nothing listens on: bound without listening, then released.
inline std::string closed_port_url() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  socklen_t length = sizeof(address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

}  // namespace base::http::testing
