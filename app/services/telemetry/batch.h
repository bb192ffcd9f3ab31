#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/services/telemetry/batch_message.h"

namespace vorn::telemetry {

// Messages on their way to the usage-analytics service in one request, within the service's
// size limits.
class Batch {
 public:
  static constexpr std::size_t kMaxMessageBytes = 32'768;
  static constexpr std::size_t kMaxBatchBytes = 524'288;

  enum class AddResult {
    Added,
    // Over the message limit; the message is dropped.
    TooLarge,
    // Would pass the batch limit; the caller sends this batch and starts a new one with it.
    Full,
  };

  AddResult add(const BatchMessage& message);

  bool empty() const { return messages_.empty(); }
  std::size_t size() const { return messages_.size(); }
  // {"batch":[m1,m2,…]}
  std::string to_json() const;

 private:
  std::vector<std::string> messages_;
  std::size_t total_ = 0;
};

}  // namespace vorn::telemetry
