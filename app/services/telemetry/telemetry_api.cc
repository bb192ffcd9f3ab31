/*
 * Moves usage events out of the in-memory queue, either to the analytics service or to a file that
 * a later start can send. Events are turned into messages, packed into batches and posted one
 * batch at a time by flush_batcher(). Taking events from the queue empties it, so the functions
 * that do so hand back what they could not deliver. The upload paths ask upload_allowed() before
 * they touch the queue or the network.
 */
#include "app/services/telemetry/telemetry_api.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

#include "app/config/channel_state.h"
#include "app/config/service_endpoints.h"
#include "app/services/telemetry/unsent_events_file.h"
#include "app/services/telemetry/upload_channel.h"
#include "base/base64.h"
#include "base/logging.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::telemetry {
namespace {

namespace queue = vuvodo::telemetry;

auto telemetry_api_log() {
  static auto logger = base::logger("vorn::server::telemetry_api");
  return logger;
}

// A request, answer included, takes at most 30 seconds.
base::http::Client::Options client_options() {
  // The separate limits could add up to 70 seconds; the total holds them to 30.
  return {.connect_timeout = std::chrono::seconds(10),
          .send_timeout = std::chrono::seconds(30),
          .body_timeout = std::chrono::seconds(30),
          .total_timeout = std::chrono::seconds(30),
          .max_idle = std::chrono::seconds(55)};
}

void log_too_large() {
  telemetry_api_log()->error("Telemetry event is too large to fit in batcher: message too large");
}

// Keeps the message alone; whether a connection was made is lost to callers of the batch
// functions.
base::Error to_error(const UploadError& error) { return base::Error(error.message); }

// Adds messages to batches in order and uploads each full batch; stops at the first failed
// upload. `on_failure(i)` is told the index of the first message not sent.
template <typename Messages, typename OnFailure>
base::Result<void> upload_in_batches(const TelemetryApi& api, const Messages& messages,
                                     OnFailure on_failure) {
  Batch batch;
  // Index of the first message that may still be unsent. It moves on only after a successful
  // upload.
  std::size_t batch_first = 0;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    auto added = batch.add(messages[i]);
    // The skipped message still lies in the range that on_failure reports, so a callback that
    // returns events has to leave it out itself.
    if (added == Batch::AddResult::TooLarge) {
      log_too_large();
      continue;
    }
    // Full means the message was not taken. If 0 to 16 fill a batch, message 17 causes the upload,
    // then opens the next batch and becomes batch_first.
    if (added == Batch::AddResult::Full) {
      if (auto sent = api.flush_batcher(batch); !sent) {
        on_failure(batch_first);
        return tl::unexpected(to_error(sent.error()));
      }
      batch = Batch();
      batch_first = i;
      batch.add(messages[i]);
    }
  }
  // Sends the last, partly filled batch. It is empty when there were no messages or all were too
  // large, and flush_batcher() then reports success without a request.
  if (auto sent = api.flush_batcher(batch); !sent) {
    on_failure(batch_first);
    return tl::unexpected(to_error(sent.error()));
  }
  return {};
}

}  // namespace

TelemetryApi::TelemetryApi() : client_(client_options()) {}

bool TelemetryApi::upload_allowed() {
  using channel::ChannelState;
  const std::string_view url = ChannelState::segment_url();
  // The developers' channels may use a service on this machine, which takes no write key.
  const bool keyed =
      !ChannelState::segment_write_key().empty() ||
      (channel::is_internal(ChannelState::channel()) && channel::is_loopback_url(url));
  // All three must hold. A stable channel without a key is refused even when the address is on
  // this machine.
  return !url.empty() && keyed && channel_allows_upload();
}

// Does not ask upload_allowed() itself; the callers here do that before they build a batch.
tl::expected<void, UploadError> TelemetryApi::flush_batcher(const Batch& batch) const {
  if (batch.empty()) {
    telemetry_api_log()->info("Dropping empty telemetry batch");
    return {};
  }
  const auto& key = channel::ChannelState::segment_write_key();
  // Basic authentication with the write key as the user name and nothing after the colon.
  base::http::Request request{
      .method = "POST",
      .url = fmt::format("{}/v1/batch", channel::ChannelState::segment_url()),
      .headers = {{"Authorization",
                   "Basic " + base::base64_encode(std::string(key.expose()) + ":")},
                  {"Content-Type", "application/json"}},
      .body = batch.to_json(),
  };
  auto response = client_.send(request);
  if (!response) {
    UploadError error{response.error().kind == base::http::Error::Kind::Connect,
                      response.error().message};
    // Only a failed connection is logged here; other failures reach the caller through the
    // returned error.
    if (error.could_not_connect) {
      telemetry_api_log()->warn("Failed to send event to Segment: {}", error.message);
    }
    return tl::unexpected(std::move(error));
  }
  // Any 2xx status counts as delivered, so 204 succeeds while 302 and 400 fail. The flag is false
  // because a connection was made.
  if (response->status < 200 || response->status > 299) {
    return tl::unexpected(UploadError{
        false, fmt::format("HTTP status {} from the analytics service", response->status)});
  }
  return {};
}

base::Result<void> TelemetryApi::flush_events_to_segment() const {
  // Asked before the queue is emptied, so events stay queued while uploads are not allowed.
  if (!upload_allowed()) {
    return {};
  }
  std::vector<queue::Event> events = queue::flush_events();
  telemetry_api_log()->info("Start to flush telemetry events to Segment");
  // Runs parallel to events: messages[i] is made from events[i], which lets the failure callback
  // use one index for both.
  std::vector<BatchMessage> messages;
  messages.reserve(events.size());
  for (const auto& event : events) {
    messages.push_back(to_batch_message(event));
  }
  return upload_in_batches(*this, messages, [&](std::size_t first_unsent) {
    std::vector<queue::Event> unsent;
    for (std::size_t i = first_unsent; i < events.size(); ++i) {
      // A message too large for any batch would fail again; it stays dropped.
      if (compact_json(messages[i]).size() <= Batch::kMaxMessageBytes) {
        unsent.push_back(std::move(events[i]));
      }
    }
    queue::return_unsent_events(std::move(unsent));
  });
}

base::Result<void> TelemetryApi::flush_persisted_events_to_segment(
    const std::filesystem::path& path) const {
  // The error_code overload keeps a file system error from throwing. A missing file is no failure:
  // there is nothing to send.
  std::error_code ec;
  if (!upload_allowed() || !std::filesystem::exists(path, ec) || ec) {
    return {};
  }
  auto messages = read_unsent_events(path);
  if (!messages) {
    return tl::unexpected(std::move(messages.error()));
  }
  if (messages->empty()) {
    return {};
  }
  telemetry_api_log()->info("Start to flush telemetry events to Segment");
  // What a failed batch left is dropped with the file: the caller removes it in every case.
  auto sent = upload_in_batches(*this, *messages, [](std::size_t) {});
  if (!sent) {
    return sent;
  }
  telemetry_api_log()->info("Successfully flushed events to segment from disk");
  return {};
}

base::Result<void> TelemetryApi::persist_events(const std::filesystem::path& path,
                                                std::size_t limit) const {
  std::vector<queue::Event> events = queue::flush_events();
  // Removed before the limit is applied, so memory-only events take no place in the file. Events
  // that are not tracks are kept.
  std::erase_if(events, [](const queue::Event& event) {
    const auto* track = std::get_if<queue::Track>(&event.inner);
    return track != nullptr && track->memory_only;
  });
  // A busy session queues more than is kept: the newest are kept, the older rest is dropped.
  if (events.size() > limit) {
    telemetry_api_log()->error("More telemetry events in queue than the limit to persist");
  }
  std::vector<BatchMessage> newest_first;
  // Walks back from the newest: with 25 events and a limit of 20, event 24 is written first and
  // event 5 last.
  for (auto it = events.rbegin(); it != events.rend() && newest_first.size() < limit; ++it) {
    newest_first.push_back(to_batch_message(*it));
  }
  auto written = write_unsent_events(path, newest_first);
  if (!written) {
    // Returns the whole list in queue order, including the events beyond the limit, since nothing
    // was stored.
    queue::return_unsent_events(std::move(events));
  }
  return written;
}

tl::expected<void, UploadError> TelemetryApi::track_event_sync(std::string user_id,
                                                               TelemetryEvent event) const {
  // Reports success although the event is neither sent nor queued.
  if (!upload_allowed()) {
    return {};
  }
  queue::Event queued =
      queue::create_event(std::move(user_id), event.name(), event.payload(), queue::utc_now());
  Batch batch;
  // An oversized event is not queued, as a later flush could not send it either.
  if (batch.add(to_batch_message(queued)) == Batch::AddResult::TooLarge) {
    return tl::unexpected(UploadError{false, "message too large"});
  }
  auto sent = flush_batcher(batch);
  if (!sent) {
    std::vector<queue::Event> unsent;
    unsent.push_back(std::move(queued));
    queue::return_unsent_events(std::move(unsent));
  }
  return sent;
}

}  // namespace vorn::telemetry
