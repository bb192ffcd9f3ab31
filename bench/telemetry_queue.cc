// Recording runs on the main thread too, so one record must stay a constant-time step, also
// when the queue is full and every record evicts the oldest event.

#include <benchmark/benchmark.h>

#include "app/services/telemetry/batch_message.h"
#include "ui/telemetry/telemetry.h"

namespace {

namespace queue = vuvodo::telemetry;

void BM_RecordIntoFullQueue(benchmark::State& state) {
  queue::Telemetry telemetry(queue::utc_now());
  for (size_t i = 0; i < queue::Telemetry::kCapacity; ++i) {
    telemetry.record_event("user", "Tab Creation", std::nullopt, queue::utc_now());
  }
  const auto now = queue::utc_now();
  for (auto _ : state) {
    telemetry.record_event("user", "Tab Creation", std::nullopt, now);
  }
}
BENCHMARK(BM_RecordIntoFullQueue);

void BM_RecordAppActiveMerge(benchmark::State& state) {
  queue::Telemetry telemetry(queue::utc_now());
  const auto now = queue::utc_now();
  for (auto _ : state) {
    telemetry.record_app_active("user", now);
  }
}
BENCHMARK(BM_RecordAppActiveMerge);

// What the quit handler converts at most.
void BM_ConvertTwentyEvents(benchmark::State& state) {
  std::vector<queue::Event> events;
  for (int i = 0; i < 20; ++i) {
    events.push_back({queue::Track{"user", "Block Selection", nlohmann::json{{"delta", "Next"}}},
                      queue::utc_now(), queue::utc_now()});
  }
  for (auto _ : state) {
    for (const auto& event : events) {
      benchmark::DoNotOptimize(vorn::telemetry::to_batch_message(event));
    }
  }
}
BENCHMARK(BM_ConvertTwentyEvents);

}  // namespace
