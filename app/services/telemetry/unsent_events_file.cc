/*
 * Saves a list of batch messages as a single JSON text and reads it back. The writer joins the
 * messages and hands the text over in one call; the reader checks the size, parses, then converts
 * and vets the elements in order. An element that fails ends the read with an error, so a caller
 * gets the whole list or none of it.
 */
#include "app/services/telemetry/unsent_events_file.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "base/private_files.h"
#include "base/strict_json.h"
#include "base/strict_json_convert.h"

namespace vorn::telemetry {
namespace {

namespace sj = base::strict_json;

// Far above 20 messages of the largest size a batch takes.
constexpr std::uintmax_t kMaxFileBytes = 4 << 20;

}  // namespace

base::Result<void> write_unsent_events(const std::filesystem::path& path,
                                       const std::vector<BatchMessage>& messages) {
  // Starting from an array keeps an empty list an array, which the reader turns back into an empty
  // list.
  BatchMessage array = BatchMessage::array();
  for (const auto& message : messages) {
    array.push_back(message);
  }
  const std::string text = compact_json(array);

  return base::replace_private_file(path, text);
}

base::Result<std::vector<BatchMessage>> read_unsent_events(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    return base::make_error(
        fmt::format("cannot read {}: {}", path.filename().string(), ec.message()));
  }
  // Checked before the text is loaded into memory. The limit is 4 × 1,048,576 = 4,194,304 bytes,
  // and a file of exactly that size passes.
  if (size > kMaxFileBytes) {
    return base::make_error(fmt::format("{} is too large", path.filename().string()));
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return base::make_error(fmt::format("cannot open {}", path.filename().string()));
  }
  const std::string text(std::istreambuf_iterator<char>(in), {});
  auto parsed = sj::parse(text);
  if (!parsed) {
    return tl::unexpected(std::move(parsed.error()));
  }
  const auto* array = std::get_if<sj::Value::Array>(&parsed->data());
  if (array == nullptr) {
    return base::make_error(
        fmt::format("invalid type: {}, expected an array of batch messages", parsed->kind()));
  }
  std::vector<BatchMessage> messages;
  for (const auto& element : *array) {
    auto message = sj::to_nlohmann<BatchMessage>(element);
    if (!message) {
      return tl::unexpected(std::move(message.error()));
    }
    // A record that is not an object gets `end()`, so the test below refuses it before `*type` is
    // read.
    const auto type = message->is_object() ? message->find("type") : message->end();
    if (type == message->end() || !(*type == "track" || *type == "identify")) {
      return base::make_error(
          "unsent events hold a record that is not a track or identify message");
    }
    messages.push_back(std::move(*message));
  }
  return messages;
}

}  // namespace vorn::telemetry
