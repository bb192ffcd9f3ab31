#include "app/settings/keyboard/custom_keybindings.h"

#include <yaml-cpp/yaml.h>

#include <cstdlib>
#include <utility>

#include "app/settings/user_config/config_paths.h"
#include "base/logging.h"
#include "base/private_files.h"
#include "base/read_file.h"
#include "base/strict_yaml.h"

namespace vorn::keyboard {
namespace {

std::shared_ptr<spdlog::logger> custom_keybindings_log() { return base::logger("vorn::keyboard"); }

bool saving_disabled() { return std::getenv(kDisableSaveVariable) != nullptr; }

bool is_string(const YAML::Node& node) { return node.IsScalar(); }

}  // namespace

KeybindingsFile::KeybindingsFile(std::filesystem::path config_dir)
    : file_(std::move(config_dir) / kKeybindingsFileName) {}

KeybindingsFile::ReadResult KeybindingsFile::read_all() const {
  std::error_code missing;
  if (!std::filesystem::is_regular_file(file_, missing)) {
    return {};
  }
  base::Result<std::string> text = base::read_file(file_, base::yaml::kMaxDocumentBytes);
  if (!text) {
    // A file that cannot be opened counts as no file; one too large to read does not.
    if (std::filesystem::file_size(file_, missing) <= base::yaml::kMaxDocumentBytes) {
      return {};
    }
    custom_keybindings_log()->warn("Unable to deserialize stored keybindings: {}",
                                   text.error().to_string());
    return {std::nullopt, false};
  }
  base::Result<YAML::Node> document = base::yaml::parse_document(*text);
  if (document && document->IsNull()) {
    return {CustomKeybindings{}, true};
  }
  if (document && !document->IsMap()) {
    document = tl::unexpected(
        base::yaml::error_at(*document, fmt::format("invalid type: {}, expected a map of strings",
                                                    base::yaml::kind_of(*document))));
  }
  if (!document) {
    custom_keybindings_log()->warn("Unable to deserialize stored keybindings: {}",
                                   document.error().to_string());
    return {std::nullopt, false};
  }
  ReadResult result{CustomKeybindings{}, true};
  for (const auto& entry : *document) {
    if (!is_string(entry.first) || !is_string(entry.second)) {
      custom_keybindings_log()->warn(
          "Skipping a stored keybinding: {}",
          base::yaml::error_at(entry.first, "expected an action name mapped to keystrokes")
              .to_string());
      result.complete = false;
      continue;
    }
    if (!result.bindings->emplace(entry.first.Scalar(), entry.second.Scalar()).second) {
      custom_keybindings_log()->warn(
          "Skipping a stored keybinding: {}",
          base::yaml::error_at(entry.first,
                               fmt::format("duplicate action `{}`", entry.first.Scalar()))
              .to_string());
      result.complete = false;
    }
  }
  return result;
}

std::optional<CustomKeybindings> KeybindingsFile::read() const { return read_all().bindings; }

void KeybindingsFile::save(const CustomKeybindings& bindings) const {
  YAML::Emitter out;
  out << YAML::BeginMap;
  for (const auto& [name, trigger] : bindings) {
    out << YAML::Key << name << YAML::Value << YAML::DoubleQuoted << trigger;
  }
  out << YAML::EndMap;
  std::string text = std::string(out.c_str()) + "\n";
  if (base::Result<void> written = base::replace_private_file(file_, text); !written) {
    custom_keybindings_log()->warn("Unable to serialize custom keybindings to file: {}",
                                   written.error().to_string());
  }
}

template <typename Edit>
void KeybindingsFile::rewrite(Edit edit) const {
  if (saving_disabled()) {
    return;
  }
  ReadResult current = read_all();
  if (!current.complete) {
    // What could not be read is kept, not overwritten.
    const std::filesystem::path backup = file_.parent_path() / kKeybindingsBackupName;
    std::error_code error;
    std::filesystem::rename(file_, backup, error);
    if (error) {
      custom_keybindings_log()->warn(
          "Unable to open file for storing custom keybindings: cannot keep {} aside: {}",
          file_.string(), error.message());
      return;
    }
    custom_keybindings_log()->warn("Kept the unreadable keybindings file as {}", backup.string());
  }
  CustomKeybindings bindings = std::move(current.bindings).value_or(CustomKeybindings{});
  edit(bindings);
  save(bindings);
}

void KeybindingsFile::write(std::string_view action_name,
                            std::span<const vuvodo::Keystroke> keystrokes) const {
  rewrite([&](CustomKeybindings& bindings) {
    bindings.insert_or_assign(std::string(action_name), persisted_trigger(keystrokes));
  });
}

void KeybindingsFile::remove(std::string_view action_name) const {
  rewrite([&](CustomKeybindings& bindings) { bindings.erase(std::string(action_name)); });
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

namespace {

KeybindingsFile user_file() { return KeybindingsFile(user_config::CONFIG_PATHS().config_dir); }

}  // namespace

std::optional<CustomKeybindings> read_custom_keybindings() { return user_file().read(); }

void save_custom_keybindings(const CustomKeybindings& bindings) { user_file().save(bindings); }

void load_custom_keybindings(const vuvodo::App& app) { user_file().load_into(app); }

void write_custom_keybinding(std::string_view action_name,
                             std::span<const vuvodo::Keystroke> keystrokes) {
  user_file().write(action_name, keystrokes);
}

void remove_custom_keybinding(std::string_view action_name) { user_file().remove(action_name); }

}  // namespace vorn::keyboard
