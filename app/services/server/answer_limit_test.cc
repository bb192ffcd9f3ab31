/*
 * Points the service calls at a local server that streams without end and checks that each call
 * gives up at its bound. For each of three request kinds the test looks at the error text, the
 * time taken and the bytes the server managed to write.
 */
#include "app/services/server/answer_limit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

#include "app/config/channel_state.h"
#include "app/services/server/natural_language_request.h"
#include "app/services/server/server_api.h"
#include "app/services/server/shared_block_operations.h"
#include "app/services/server/test_signed_in_service.h"
#include "base/loopback_http_server.h"

namespace vorn::server {
namespace {

// A service whose every answer never ends: it streams until the client hangs up.
class EndlessService {
 public:
  // The body runs after the members are initialised, so server_ already exists and can give its
  // address. Both service roots are set to it, whichever of them a call uses.
  EndlessService() {
    channel::ChannelState::Record record;
    record.server_root_url = server_.url();
    record.firebase_auth_url = server_.url();
    channel::ChannelState::set(record);
  }

  // What the service wrote before the client stopped reading.
  std::size_t sent() const { return sent_.load(); }

 private:
  void stream(httplib::Response& res) {
    res.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink& sink) {
      // Blanks are legal JSON whitespace, so the stream holds nothing that is malformed as JSON,
      // only an answer that never arrives.
      static const std::string chunk(64u << 10, ' ');
      // A failed write means the client has gone; returning false ends the stream, and the chunk
      // is not counted.
      if (!sink.write(chunk.data(), chunk.size())) return false;
      sent_ += chunk.size();
      return true;
    });
  }

  // Written by the server's handler and read by the test, hence atomic. Declared before server_,
  // it is destroyed after it and outlives the handler.
  std::atomic<std::size_t> sent_{0};
  base::http::testing::LoopbackHttpServer server_{
      [this](const httplib::Request&, httplib::Response& res) { stream(res); }};
};

// Without a bound each of these read for the whole 30 s time-out: gigabytes over loopback.
TEST(AnswerLimitTest, EveryServiceCallStopsReadingAnEndlessAnswerAtItsBound) {
  // The name expected in the error text, and a call that returns its failure as text; a call that
  // succeeds returns a text the check below refuses.
  struct EndlessCase {
    const char* request;
    std::function<std::string(ServerApi&)> failure;
  };
  const EndlessCase cases[] = {
      {"GetBlocksForUser",
       [](ServerApi& api) {
         auto blocks = blocks_owned_by_user(api);
         return blocks ? std::string("succeeded") : blocks.error().to_string();
       }},
      {"the identity request",
       [](ServerApi& api) {
         auto user = api.refresh_user();
         return user ? std::string("succeeded") : user.error().to_string();
       }},
      {"the command request",
       [](ServerApi& api) {
         auto command = generate_command_with_natural_language(api, "list files");
         if (command) return std::string("succeeded");
         const auto* http = std::get_if<NaturalLanguageRequestError::Http>(&command.error().kind);
         return http ? http->error.message : std::string("not an HTTP failure");
       }},
  };
  for (const EndlessCase& c : cases) {
    // A new service for each case starts the byte count at zero.
    EndlessService service;
    ServerApi api;
    // The command request needs a user: without one it fails before anything is sent.
    api.set_user(testing::SignedInService::user_expiring_in(std::chrono::hours(1)));
    const auto started = std::chrono::steady_clock::now();
    const std::string failure = c.failure(api);
    EXPECT_NE(failure.find(std::string("The answer to ") + c.request + " is larger than "),
              std::string::npos)
        << failure;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << c.request;
    // The bound plus what the sockets buffer (the identity request tries two addresses).
    EXPECT_LT(service.sent(), std::size_t{64} << 20) << c.request;
  }
}

}  // namespace
}  // namespace vorn::server
