#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tl/expected.hpp>
#include <utility>
#include <vector>

namespace base::http {

struct Request {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
};

struct Response {
  long status = 0;
  std::string body;
};

struct Error {
  enum class Kind {
    // No connection was made: name resolution, TCP connect, its time-out or the TLS handshake.
    Connect,
    // Connected, but the answer or its body did not arrive in time.
    Timeout,
    // The body passed the client's `max_body_bytes`; the rest was not read.
    TooLarge,
    // Anything else that stopped the exchange.
    Transport,
  };
  Kind kind;
  std::string message;
};

template <typename T>
using Result = tl::expected<T, Error>;

// A blocking HTTP client over libcurl, safe to share between threads; its requests share one
// connection cache. Only http and https URLs are followed, redirects never.
class Client {
 public:
  struct Options {
    // Zero leaves the bound to the send time-out.
    std::chrono::milliseconds connect_timeout{0};
    // From the start of the request until the answer's status and headers have arrived.
    std::chrono::milliseconds send_timeout{std::chrono::seconds(30)};
    // From the headers until the whole body has arrived.
    std::chrono::milliseconds body_timeout{std::chrono::seconds(30)};
    // The whole exchange; zero means the send and body bounds together.
    std::chrono::milliseconds total_timeout{0};
    // Pooled connections idle longer than this are closed instead of reused.
    std::chrono::seconds max_idle{std::chrono::seconds(118)};
    // A body longer than this ends the exchange with a `TooLarge` error; zero means no bound.
    size_t max_body_bytes = 0;
  };

  // Takes each piece of a body as it arrives; false ends the exchange with a transport error.
  using BodySink = std::function<bool(std::string_view piece)>;

  explicit Client(Options options);

  Result<Response> send(const Request& request) const;
  // As `send`, but the body goes to `sink` piece by piece instead of into the response, so a
  // large download is never held whole.
  Result<Response> send_streaming(const Request& request, const BodySink& sink) const;

 private:
  struct Shared;
  Result<Response> perform(const Request& request, const BodySink* sink) const;

  Options options_;
  std::shared_ptr<Shared> shared_;
};

// "a=1&b=x%20y": the body of an application/x-www-form-urlencoded POST.
std::string form_urlencode(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace base::http
