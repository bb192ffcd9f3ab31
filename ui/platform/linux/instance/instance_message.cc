/*
 * Packs a list of launch arguments into one length-prefixed byte frame and unpacks it on the
 * receiving side. The sender calls encode_instance_message; the receiver passes the first four
 * bytes to instance_payload_size, reads that many more, and hands them to decode_instance_payload.
 * Both directions enforce the same limits, so the receiver relies on nothing the sender checked.
 */
#include "ui/platform/linux/instance/instance_message.h"

#include <fmt/format.h>

#include <optional>

namespace vuvodo::linux_platform {
namespace {

void append_u32(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
}

// Takes four bytes off the front of `bytes`; none when fewer are left.
std::optional<uint32_t> take_u32(std::string_view& bytes) {
  if (bytes.size() < 4) {
    return std::nullopt;
  }
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    // Without the unsigned cast a byte such as 0x80 could sign-extend and overwrite the higher
    // bits. Bytes 00 00 01 02 give 258.
    value = (value << 8) | static_cast<unsigned char>(bytes[i]);
  }
  bytes.remove_prefix(4);
  return value;
}

}  // namespace

// For {"ab"} the payload is 4 + 4 + 2 = 10 bytes and the frame 14, since the header does not count
// itself.
base::Result<std::string> encode_instance_message(const std::vector<std::string>& arguments) {
  if (arguments.size() > kMaxInstanceArguments) {
    return base::make_error(fmt::format("too many arguments ({}, at most {})", arguments.size(),
                                        kMaxInstanceArguments));
  }
  std::string payload;
  append_u32(payload, static_cast<uint32_t>(arguments.size()));
  for (const std::string& argument : arguments) {
    // Checked before the cast below, so the 32-bit size field cannot lose bits.
    if (argument.size() > kMaxInstancePayloadBytes) {
      return base::make_error("an argument is too long");
    }
    append_u32(payload, static_cast<uint32_t>(argument.size()));
    payload += argument;
  }
  if (payload.size() > kMaxInstancePayloadBytes) {
    return base::make_error(fmt::format("the arguments are too long ({} bytes, at most {})",
                                        payload.size(), kMaxInstancePayloadBytes));
  }
  std::string message;
  append_u32(message, static_cast<uint32_t>(payload.size()));
  return message + payload;
}

base::Result<size_t> instance_payload_size(std::string_view header) {
  auto size = take_u32(header);
  // The header must be exactly four bytes: take_u32 rejects fewer, and a remainder means more.
  if (!size || !header.empty()) {
    return base::make_error("malformed header");
  }
  if (*size > kMaxInstancePayloadBytes) {
    return base::make_error(
        fmt::format("message too large ({} bytes, at most {})", *size, kMaxInstancePayloadBytes));
  }
  return *size;
}

base::Result<std::vector<std::string>> decode_instance_payload(std::string_view payload) {
  auto count = take_u32(payload);
  if (!count) {
    return base::make_error("message without an argument count");
  }
  // Bounds the count before it is used to reserve memory.
  if (*count > kMaxInstanceArguments) {
    return base::make_error(fmt::format("too many arguments ({})", *count));
  }
  std::vector<std::string> arguments;
  arguments.reserve(*count);
  for (uint32_t i = 0; i < *count; ++i) {
    auto size = take_u32(payload);
    // take_u32 has already removed the size field, so this compares with the bytes really left: a
    // size of 5 followed by "a" fails as 5 > 1.
    if (!size || *size > payload.size()) {
      return base::make_error("truncated argument");
    }
    arguments.emplace_back(payload.substr(0, *size));
    payload.remove_prefix(*size);
  }
  if (!payload.empty()) {
    return base::make_error("bytes after the last argument");
  }
  return arguments;
}

}  // namespace vuvodo::linux_platform
