#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/settings/keyboard/persisted_trigger.h"
#include "base/error.h"
#include "ui/common/keystroke.h"
#include "ui/core/app.h"

// The user's keystrokes for bindable actions, kept in `keybindings.yaml` of the configuration
// directory: one YAML mapping from action name to stored trigger. No copy stays in memory:
// each change reads the file again, edits the map and writes the whole file. A file that cannot
// be read fully is never written: writing it back would drop what could not be read.
namespace vorn::keyboard {

using CustomKeybindings = std::map<std::string, PersistedTrigger>;

inline constexpr std::string_view kKeybindingsFileName = "keybindings.yaml";
// Set to anything, even empty: writes and removals leave the file alone; loading still reads it.
inline constexpr const char* kDisableSaveVariable = "VORN_TEST_DISABLE_KEYBINDING_SAVE";

// The file of one configuration directory.
class KeybindingsFile {
 public:
  explicit KeybindingsFile(std::filesystem::path config_dir);

  // None when there is no file to open (silently) or it is not a mapping (a warning). An entry
  // that is not a string mapped to a string is skipped with a warning; the others are kept. The
  // warnings name the file, which the user is shown once in a run.
  std::optional<CustomKeybindings> read() const;
  // Why the file cannot be read fully (unparsable, an entry dropped, unopenable), printable;
  // none when it reads whole or does not exist.
  std::optional<std::string> problem() const;
  // Writes the whole map, 0600, replacing the file in one step; a failure is a warning. Names
  // and keystrokes are written as they were read, byte for byte, invalid UTF-8 included.
  base::Result<void> save(const CustomKeybindings& bindings) const;
  // Stores the keystrokes as the action's trigger, replacing an earlier entry. Refused, with the
  // file left as it is, while `problem()` has something to say.
  base::Result<void> write(std::string_view action_name,
                           std::span<const vuvodo::Keystroke> keystrokes) const;
  // Deletes the action's entry; the file is rewritten (or created) even without one. Refused
  // like `write`.
  base::Result<void> remove(std::string_view action_name) const;
  // Makes every stored trigger the user's trigger of its action. An entry whose keystrokes all
  // fail to parse leaves its action at the default.
  void load_into(const vuvodo::App& app) const;

  const std::filesystem::path& path() const { return file_; }

 private:
  struct ReadResult {
    std::optional<CustomKeybindings> bindings;
    // Set when something in the file could not be read: what, for the user.
    std::optional<std::string> problem;
  };
  ReadResult read_all() const;
  // Reads, edits and saves; nothing is written when the file does not read whole.
  template <typename Edit>
  base::Result<void> rewrite(Edit edit) const;

  std::filesystem::path file_;
};

// The forms on the user's configuration directory.
std::optional<CustomKeybindings> read_custom_keybindings();
void load_custom_keybindings(const vuvodo::App& app);
// The file of the user's configuration directory.
KeybindingsFile user_keybindings_file();

}  // namespace vorn::keyboard
