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
  if (!std::filesystem::exists(file_, missing)) {
    return {};
  }
  if (!std::filesystem::is_regular_file(file_, missing)) {
    return {std::nullopt, fmt::format("{} is not a file", file_.string())};
  }
  base::Result<std::string> text = base::read_file(file_, base::yaml::kMaxDocumentBytes);
  if (!text) {
    // A file that cannot be opened loads as none, without a warning; one too large does warn.
    if (std::filesystem::file_size(file_, missing) > base::yaml::kMaxDocumentBytes) {
      custom_keybindings_log()->warn("Unable to deserialize stored keybindings: {}",
                                     text.error().to_string());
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
    custom_keybindings_log()->warn("Unable to deserialize stored keybindings: {}",
                                   document.error().to_string());
    return {std::nullopt, document.error().to_string()};
  }
  ReadResult result{CustomKeybindings{}, std::nullopt};
  auto skip = [&](base::Error error) {
    custom_keybindings_log()->warn("Skipping a stored keybinding: {}", error.to_string());
    if (!result.problem) result.problem = error.to_string();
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
    custom_keybindings_log()->warn("Left the keybindings file as it is: it could not be read");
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
