/*
 * Turns keystrokes into JSON and back. Writing gives an object with one flag per modifier and the
 * key, while reading also takes an array of the same values. The table kKeystrokeModifiers drives
 * the writer and both readers, so field names and array order have a single source. Stored
 * keystrokes pass one more check on the key, and there a failure becomes a log warning and an
 * empty result instead of an error.
 */
#include "ui/keymap/keystroke_json.h"

#include "base/json_text.h"
#include "base/logging.h"
#include "ui/common/linux_key_bindings.h"

namespace vuvodo {
namespace {

namespace strict_json = base::strict_json;

constexpr std::string_view kKeyName = "key";
constexpr size_t kFieldCount = kKeystrokeModifiers.size() + 1;

base::Result<Keystroke> read_array_form(const strict_json::Value::Array& fields) {
  // Must come first: the indexing below and fields.back() rely on this exact length.
  if (fields.size() != kFieldCount) {
    return base::make_error(fmt::format("invalid length {}, expected an array of {} elements",
                                        fields.size(), kFieldCount));
  }
  Keystroke keystroke;
  for (size_t i = 0; i < kKeystrokeModifiers.size(); ++i) {
    auto flag = strict_json::read_bool(fields[i]);
    if (!flag) {
      return tl::unexpected(std::move(flag.error()));
    }
    // The table entry holds a pointer to member that selects the flag, so position i in the array
    // means modifier i. Reordering the table would change how existing arrays are read.
    keystroke.*kKeystrokeModifiers[i].flag = *flag;
  }
  auto key = strict_json::read_string(fields.back());
  if (!key) {
    return tl::unexpected(std::move(key.error()));
  }
  keystroke.key = std::move(*key);
  return keystroke;
}

}  // namespace

// ordered_json keeps insertion order, so the modifiers appear in table order and the key comes
// last.
nlohmann::ordered_json keystroke_json(const Keystroke& keystroke) {
  nlohmann::ordered_json value;
  for (const KeystrokeModifier& modifier : kKeystrokeModifiers) {
    value[std::string(modifier.word)] = keystroke.*modifier.flag;
  }
  value[std::string(kKeyName)] = keystroke.key;
  return value;
}

std::string keystroke_to_json(const Keystroke& keystroke) {
  return base::json_text(keystroke_json(keystroke));
}

base::Result<Keystroke> read_keystroke(const strict_json::Value& value) {
  if (const auto* fields = std::get_if<strict_json::Value::Array>(&value.data())) {
    return read_array_form(*fields);
  }
  // Values that are neither array nor object are refused here, before the record reader gets them,
  // and the message names the kind found.
  if (value.object() == nullptr) {
    return base::make_error(
        fmt::format("invalid type: {}, expected a keystroke object or array", value.kind()));
  }
  strict_json::RecordReader record(value);
  Keystroke keystroke;
  for (const KeystrokeModifier& modifier : kKeystrokeModifiers) {
    // Results are not checked field by field; finish() below yields either the keystroke or the
    // error.
    record.required(modifier.word, keystroke.*modifier.flag, strict_json::read_bool);
  }
  record.required(kKeyName, keystroke.key, strict_json::read_string);
  return record.finish(std::move(keystroke));
}

base::Result<Keystroke> keystroke_from_json(std::string_view text) {
  return strict_json::read_text(text, read_keystroke);
}

std::optional<Keystroke> read_stored_keystroke(std::string_view text) {
  base::Result<Keystroke> keystroke =
      keystroke_from_json(text).and_then([](Keystroke stored) -> base::Result<Keystroke> {
        // The key must be one that a binding text could name.
        base::Result<Keystroke> reparsed = parse_written_keystroke(stored.key);
        if (!reparsed) {
          return reparsed;
        }
        // The key text alone must parse to a keystroke with that same key and no modifier. A key
        // text that parses with a modifier set differs from the plain one and is refused, so
        // modifiers have to be stored in their own flags.
        if (*reparsed != Keystroke{.key = stored.key}) {
          return base::make_error(fmt::format("Invalid keystroke `{}`", stored.normalized()));
        }
        return stored;
      });
  if (!keystroke) {
    // Malformed JSON and an unusable key both end here, so the caller sees only that there is no
    // keystroke.
    base::logger("vuvodo::keymap")
        ->warn("Ignoring stored keystroke: {}", keystroke.error().to_string());
    return std::nullopt;
  }
  return std::move(*keystroke);
}

}  // namespace vuvodo
