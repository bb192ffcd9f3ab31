#include "app/settings/keyboard/custom_keybindings.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "app/settings/damaged_files/damaged_files.h"
#include "app/settings/user_config/config_paths.h"
#include "base/control_pictures.h"
#include "base/logging.h"
#include "base/private_files.h"
#include "base/read_file.h"
#include "base/strict_yaml.h"

namespace vorn::keyboard {
namespace {

std::shared_ptr<spdlog::logger> custom_keybindings_log() { return base::logger("vorn::keyboard"); }

bool saving_disabled() { return std::getenv(kDisableSaveVariable) != nullptr; }

bool is_string(const YAML::Node& node) { return node.IsScalar(); }

// What is wrong with the file goes to the log each time, and to the user once in a run.
void report(const std::filesystem::path& file, std::string_view message) {
  settings::DamagedFiles::of_process().report(*custom_keybindings_log(), file, message);
}

// A double-quoted YAML scalar that reads back as exactly `bytes`: the control characters, the
// quote and the backslash escaped, every other byte as it is. yaml-cpp reads such bytes back
// unchanged, invalid UTF-8 included, where its emitter writes U+FFFD for them: an entry the
// user wrote would come back under another name.
std::string double_quoted(std::string_view bytes) {
  std::string quoted = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte == 0x7f) {
      quoted += fmt::format("\\x{:02x}", byte);
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

// An action name as the user reads it in the file (pane_group:add_right), when it reads back as
// itself unquoted: letters, digits and _ . : - only, starting with a letter or _, not ending
// with a colon, no longer than YAML's implicit key, and not a word YAML reads as null.
bool plain_key(std::string_view name) {
  const auto word = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  const auto inner = [&](char c) {
    return word(c) || (c >= '0' && c <= '9') || c == '.' || c == ':' || c == '-';
  };
  return !name.empty() && name.size() <= 1024 && word(name.front()) && name.back() != ':' &&
         std::all_of(name.begin(), name.end(), inner) && name != "null" && name != "Null" &&
         name != "NULL";
}

std::string written_key(std::string_view name) {
  if (plain_key(name)) return std::string(name) + ": ";
  const std::string key = double_quoted(name);
  // A key of more than 1024 bytes must be marked as one: YAML's implicit keys stop there.
  return key.size() > 1024 ? "? " + key + "\n: " : key + ": ";
}

}  // namespace

KeybindingsFile::KeybindingsFile(std::filesystem::path config_dir)
    : file_(std::move(config_dir) / kKeybindingsFileName) {}

KeybindingsFile::ReadResult KeybindingsFile::read_all() const {
  std::error_code missing;
  if (!std::filesystem::exists(file_, missing)) {
    return {};
  }
  if (!std::filesystem::is_regular_file(file_, missing)) {
    return {std::nullopt, fmt::format("{} is not a file", file_.string())};
  }
  auto unreadable = [&](const base::Error& error) {
    report(file_, fmt::format("Unable to deserialize stored keybindings in \"{}\": {}",
                              file_.string(), error.to_string()));
  };
  base::Result<std::string> text = base::read_file(file_, base::yaml::kMaxDocumentBytes);
  if (!text) {
    // A file that cannot be opened loads as none, without a warning; one too large does warn.
    if (std::filesystem::file_size(file_, missing) > base::yaml::kMaxDocumentBytes) {
      unreadable(text.error());
    }
    return {std::nullopt, text.error().to_string()};
  }
  base::Result<YAML::Node> document = base::yaml::parse_document(*text);
  if (document && document->IsNull()) {
    return {CustomKeybindings{}, std::nullopt};
  }
  if (document && !document->IsMap()) {
    document = tl::unexpected(
        base::yaml::error_at(*document, fmt::format("invalid type: {}, expected a map of strings",
                                                    base::yaml::kind_of(*document))));
  }
  if (!document) {
    unreadable(document.error());
    return {std::nullopt, base::printable_text(document.error().to_string())};
  }
  ReadResult result{CustomKeybindings{}, std::nullopt};
  auto skip = [&](base::Error error) {
    report(file_, fmt::format("Skipping a stored keybinding in \"{}\": {}", file_.string(),
                              error.to_string()));
    if (!result.problem) result.problem = base::printable_text(error.to_string());
  };
  for (const auto& entry : *document) {
    if (!is_string(entry.first) || !is_string(entry.second)) {
      skip(base::yaml::error_at(entry.first, "expected an action name mapped to keystrokes"));
      continue;
    }
    if (!result.bindings->emplace(entry.first.Scalar(), entry.second.Scalar()).second) {
      skip(base::yaml::error_at(entry.first,
                                fmt::format("duplicate action `{}`", entry.first.Scalar())));
    }
  }
  return result;
}

std::optional<CustomKeybindings> KeybindingsFile::read() const { return read_all().bindings; }

std::optional<std::string> KeybindingsFile::problem() const { return read_all().problem; }

base::Result<void> KeybindingsFile::save(const CustomKeybindings& bindings) const {
  std::string text = bindings.empty() ? "{}\n" : "";
  for (const auto& [name, trigger] : bindings) {
    text += written_key(name) + double_quoted(trigger) + "\n";
  }
  if (base::Result<void> written = base::replace_private_file(file_, text); !written) {
    custom_keybindings_log()->warn("Unable to serialize custom keybindings to file: {}",
                                   written.error().to_string());
    return written;
  }
  return {};
}

template <typename Edit>
base::Result<void> KeybindingsFile::rewrite(Edit edit) const {
  if (saving_disabled()) {
    return {};
  }
  ReadResult current = read_all();
  if (current.problem) {
    custom_keybindings_log()->warn(
        "Left the keybindings file \"{}\" as it is: it could not be read", file_.string());
    return base::make_error(fmt::format("{} could not be read and was left as it is: {}",
                                        file_.filename().string(), *current.problem));
  }
  CustomKeybindings bindings = std::move(current.bindings).value_or(CustomKeybindings{});
  edit(bindings);
  return save(bindings);
}

base::Result<void> KeybindingsFile::write(std::string_view action_name,
                                          std::span<const vuvodo::Keystroke> keystrokes) const {
  return rewrite([&](CustomKeybindings& bindings) {
    bindings.insert_or_assign(std::string(action_name), persisted_trigger(keystrokes));
  });
}

base::Result<void> KeybindingsFile::remove(std::string_view action_name) const {
  return rewrite([&](CustomKeybindings& bindings) { bindings.erase(std::string(action_name)); });
}

void KeybindingsFile::load_into(const vuvodo::App& app) const {
  std::optional<CustomKeybindings> bindings = read();
  if (!bindings) {
    return;
  }
  for (const auto& [name, trigger] : *bindings) {
    std::vector<vuvodo::Keystroke> keystrokes = keystrokes_of(trigger);
    if (keystrokes.empty()) {
      continue;
    }
    app.set_custom_trigger(name,
                           vuvodo::Trigger{vuvodo::Trigger::Keystrokes{std::move(keystrokes)}});
  }
}

KeybindingsFile user_keybindings_file() {
  return KeybindingsFile(user_config::CONFIG_PATHS().config_dir);
}

std::optional<CustomKeybindings> read_custom_keybindings() {
  return user_keybindings_file().read();
}

void load_custom_keybindings(const vuvodo::App& app) { user_keybindings_file().load_into(app); }

}  // namespace vorn::keyboard
