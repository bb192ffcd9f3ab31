/*
 * Performs blocking HTTP requests through libcurl and turns each outcome into a response or a
 * typed error. Both ways of sending end in one function, which sets up an easy handle, points
 * libcurl's callbacks at a transfer record on its own stack and waits for the transfer to end. A
 * callback that stops a transfer leaves a flag in that record, and the flags are read afterwards
 * to tell the reasons apart. Requests of one client share caches through a share handle guarded by
 * a mutex per kind of data.
 */
#include "base/http_client.h"

#include <fmt/format.h>

#include <array>
#include <mutex>
#include <optional>

#include "base/curl_library.h"

namespace base::http {
namespace {

using Clock = std::chrono::steady_clock;

// What one transfer needs in its callbacks.
struct Transfer {
  const CurlLibrary* curl = nullptr;
  CURL* easy = nullptr;
  Client::Options options;
  // Starts the clock for the send timeout, which covers connecting, uploading and waiting for the
  // headers.
  Clock::time_point started = Clock::now();
  // Empty until the final headers have ended; from then on the body timeout applies instead.
  std::optional<Clock::time_point> headers_done;
  bool timed_out = false;
  bool too_large = false;
  bool sink_refused = false;
  // Null when the body is to be collected in memory.
  const Client::BodySink* sink = nullptr;
  size_t received = 0;
  std::string body;
};

size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t cap = transfer->options.max_body_bytes;
  // A cap of 0 means no limit. With a cap of 100 and 90 bytes received, a chunk of 10 still
  // passes, while one of 11 stops the transfer and none of it is kept.
  if (cap != 0 && transfer->received + size * count > cap) {
    transfer->too_large = true;
    // Anything other than the length given stops the transfer.
    return 0;
  }
  transfer->received += size * count;
  if (transfer->sink == nullptr) {
    transfer->body.append(data, size * count);
  } else if (!(*transfer->sink)(std::string_view(data, size * count))) {
    transfer->sink_refused = true;
    return 0;
  }
  return size * count;
}

size_t on_header(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  // Libcurl hands over one header line per call, and the blank line is the one that ends a header
  // block.
  if (line == "\r\n" || line == "\n") {
    long status = 0;
    transfer->curl->easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    // An interim 1xx answer is followed by the real one.
    if (status >= 200) {
      transfer->headers_done = Clock::now();
    }
  }
  return size * count;
}

// Libcurl calls this at least once a second, also while nothing arrives.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* transfer = static_cast<Transfer*>(user);
  const auto now = Clock::now();
  // The body limit counts from the end of the headers over the whole body, so a steady but slow
  // download runs into it too.
  const bool late = transfer->headers_done
                        ? now - *transfer->headers_done > transfer->options.body_timeout
                        : now - transfer->started > transfer->options.send_timeout;
  if (late) {
    transfer->timed_out = true;
    // A nonzero return makes libcurl abort with a code of its own for callbacks, not its timeout
    // code; hence the flag.
    return 1;
  }
  return 0;
}

// Tells whether a transfer failed before a connection was ready for the request. TLS handshake and
// certificate failures count as well.
bool is_connect_failure(const CurlLibrary& curl, CURLcode code, CURL* easy) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
      return true;
    case CURLE_OPERATION_TIMEDOUT: {
      // A timeout can strike in any phase; a connect time still at 0 means that no connection was
      // recorded.
      curl_off_t connected = 0;
      curl.easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
      return connected == 0;
    }
    default:
      return false;
  }
}

}  // namespace

// The connection and name caches every request of one client shares, with the locks libcurl
// asks for.
struct Client::Shared {
  Shared() = default;
  ~Shared() {
    // A client that never sent a request has no handle, and then libcurl is not asked for here.
    if (share != nullptr) curl_library()->share_cleanup(share);
  }
  // Libcurl keeps the address of this object as the user data of its lock callbacks, so it must
  // not be copied.
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

  // Made by the first request, since libcurl is loaded only then.
  CURLSH* handle(const CurlLibrary& curl) {
    // Requests on several threads may arrive here first together; one makes the handle and the
    // others wait until it is set up.
    std::call_once(made, [&] {
      share = curl.share_init();
      curl.share_setopt(share, CURLSHOPT_LOCKFUNC, &Shared::lock);
      curl.share_setopt(share, CURLSHOPT_UNLOCKFUNC, &Shared::unlock);
      curl.share_setopt(share, CURLSHOPT_USERDATA, this);
      curl.share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
      curl.share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
      curl.share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    });
    return share;
  }

  // The kind of access is ignored: a shared lock is taken as an exclusive one, and unlocking is
  // not told which it was.
  static void lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
    static_cast<Shared*>(user)->mutexes[static_cast<size_t>(data) % kLocks].lock();
  }
  static void unlock(CURL*, curl_lock_data data, void* user) {
    static_cast<Shared*>(user)->mutexes[static_cast<size_t>(data) % kLocks].unlock();
  }

  static constexpr size_t kLocks = CURL_LOCK_DATA_LAST;
  std::once_flag made;
  CURLSH* share = nullptr;
  std::array<std::mutex, kLocks> mutexes;
};

Client::Client(Options options) : options_(options), shared_(std::make_shared<Shared>()) {}

Result<Response> Client::send(const Request& request) const { return perform(request, nullptr); }

Result<Response> Client::send_streaming(const Request& request, const BodySink& sink) const {
  // The sink is passed by address, which holds because the transfer ends before this call returns.
  return perform(request, &sink);
}

Result<Response> Client::perform(const Request& request, const BodySink* sink) const {
  const base::Result<CurlLibrary>& loaded = curl_library();
  if (!loaded) {
    return tl::unexpected(
        Error{Error::Kind::Transport, "error sending request: " + loaded.error().to_string()});
  }
  const CurlLibrary& curl = *loaded;
  CURL* easy = curl.easy_init();
  if (easy == nullptr) {
    return tl::unexpected(Error{Error::Kind::Transport, "could not create an HTTP request"});
  }
  Transfer transfer;
  transfer.curl = &curl;
  transfer.sink = sink;
  transfer.easy = easy;
  transfer.options = options_;
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : request.headers) {
    // Libcurl copies the string into the list, so the temporary may go at once. The list itself is
    // not copied and must live until the transfer is over.
    headers = curl.slist_append(headers, fmt::format("{}: {}", name, value).c_str());
  }

  curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(easy, CURLOPT_SHARE, shared_->handle(curl));
  // Keeps libcurl from using signals for its timeouts, which would disturb a process with several
  // threads.
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_MAXAGE_CONN, static_cast<long>(options_.max_idle.count()));
  if (options_.connect_timeout.count() > 0) {
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(options_.connect_timeout.count()));
  }
  // Also a hard stop in case the progress callback is not reached.
  const auto total = options_.total_timeout.count() > 0
                         ? options_.total_timeout
                         : options_.send_timeout + options_.body_timeout;
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(total.count()));
  curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  // Replaces only the method's name; setting the body below makes libcurl treat the request as a
  // POST, and this name is still the one sent.
  curl.easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  if (request.method != "GET") {
    // Libcurl does not copy the body but reads it from the request during the transfer. The
    // explicit size lets it contain zero bytes.
    curl.easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
  }
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &on_body);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, &on_header);
  curl.easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &on_progress);
  curl.easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
  // Progress reporting is off by default, and the callback with the two timeouts would then not
  // run.
  curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

  const CURLcode code = curl.easy_perform(easy);
  Result<Response> result;
  // An HTTP error status such as 404 still arrives here as a response; the caller has to look at
  // the status.
  if (code == CURLE_OK) {
    Response response;
    curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    // Empty for a streamed request, whose bytes all went to the sink.
    response.body = std::move(transfer.body);
    result = std::move(response);
  } else if (transfer.sink_refused) {
    result = tl::unexpected(
        Error{Error::Kind::Transport, "error reading response: the body could not be stored"});
  } else if (transfer.too_large) {
    result = tl::unexpected(Error{
        Error::Kind::TooLarge,
        fmt::format("error reading response: body exceeds {} bytes", options_.max_body_bytes)});
  } else if (transfer.timed_out || code == CURLE_OPERATION_TIMEDOUT) {
    // Only a timeout that libcurl raised itself can count as a failure to connect; one raised by
    // the progress callback is reported as a timeout.
    const bool connect = !transfer.timed_out && is_connect_failure(curl, code, easy);
    result = tl::unexpected(Error{connect ? Error::Kind::Connect : Error::Kind::Timeout,
                                  "error sending request: operation timed out"});
  } else {
    result = tl::unexpected(
        Error{is_connect_failure(curl, code, easy) ? Error::Kind::Connect : Error::Kind::Transport,
              fmt::format("error sending request: {}", curl.easy_strerror(code))});
  }
  // Freed only now, after the transfer and after the connect time and the error text were read.
  curl.slist_free_all(headers);
  curl.easy_cleanup(easy);
  return result;
}

// Encodes fields as a form body: the pair "q" and "a b&c" becomes "q=a+b%26c". Characters outside
// ASCII are escaped byte by byte, so é in UTF-8 gives "%C3%A9".
std::string form_urlencode(const std::vector<std::pair<std::string, std::string>>& fields) {
  auto encode = [](std::string_view text, std::string& out) {
    for (unsigned char c : text) {
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
          c == '.' || c == '_' || c == '*') {
        out += static_cast<char>(c);
      } else if (c == ' ') {
        out += '+';
      } else {
        out += fmt::format("%{:02X}", c);
      }
    }
  };
  std::string out;
  for (const auto& [name, value] : fields) {
    // Each field writes at least its "=", so the output is empty only before the first one, even
    // when names and values are empty.
    if (!out.empty()) {
      out += '&';
    }
    encode(name, out);
    out += '=';
    encode(value, out);
  }
  return out;
}

}  // namespace base::http
