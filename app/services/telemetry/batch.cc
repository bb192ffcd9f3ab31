/*
 * Collects messages as finished JSON text and joins them into one request body, refusing what
 * would pass a limit.
 */
#include "app/services/telemetry/batch.h"

namespace vorn::telemetry {

Batch::AddResult Batch::add(const BatchMessage& message) {
  std::string text = compact_json(message);
  if (text.size() > kMaxMessageBytes) {
    return AddResult::TooLarge;
  }
  // The extra byte stands for the comma that `to_json` puts between messages.
  if (total_ + text.size() + 1 > kMaxBatchBytes) {
    return AddResult::Full;
  }
  total_ += text.size() + 1;
  messages_.push_back(std::move(text));
  return AddResult::Added;
}

std::string Batch::to_json() const {
  std::string out = "{\"batch\":[";
  for (size_t i = 0; i < messages_.size(); ++i) {
    if (i > 0) {
      out += ',';
    }
    out += messages_[i];
  }
  return out + "]}";
}

}  // namespace vorn::telemetry
