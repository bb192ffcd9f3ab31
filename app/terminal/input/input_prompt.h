#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "app/terminal/elements/pane_size_info.h"
#include "app/terminal/model/session/session_navigation_data.h"
#include "app/terminal/model/session/sessions.h"
#include "app/terminal/model/session/shell.h"
#include "app/terminal/model/session/terminal_model.h"
#include "base/color.h"
#include "base/fair_mutex.h"
#include "ui/elements/element.h"
#include "ui/elements/text.h"

namespace vorn::terminal {

// The line above the command editor. Functions taking a `const TerminalModel&` expect the
// caller to hold the model's lock (the input renders under it); those taking the mutex lock it
// themselves and must not be called while it is held.

// What the prompt needs of the input beside the model.
struct PromptSources {
  const Sessions& sessions;
  // The shell the session was started with, named while it is still starting.
  tty::Shell shell;
};

// The block whose Precmd data the prompt shows: the newest once its Precmd has come, else the
// one before it; none while the only block waits for its first Precmd.
const Block* prompt_block(const BlockList& blocks);

// The working directory as the prompt shows it, or the "Starting ..." notice before the
// session is bootstrapped.
std::string prompt_working_dir(const TerminalModel& model, const PromptSources& sources);

// One stretch of the built-in prompt in its own colour and weight.
struct StyledPromptPart {
  std::string text;
  base::ColorU color;
  bool bold = false;
  friend bool operator==(const StyledPromptPart&, const StyledPromptPart&) = default;
};

// The built-in prompt: environments, remote label, working directory, git branch.
std::vector<StyledPromptPart> builtin_prompt_parts(const TerminalModel& model,
                                                   const PromptSources& sources,
                                                   const settings::Settings& settings);

vuvodo::Text render_prompt_text_element(const TerminalModel& model, const PromptSources& sources,
                                        const settings::Settings& settings);

// The built-in prompt as plain text, whatever form the input shows.
std::string prompt_text(base::FairMutex<TerminalModel>& model, const PromptSources& sources,
                        const settings::Settings& settings);

SessionNavigationPromptElements create_prompt_elements(base::FairMutex<TerminalModel>& model,
                                                       const PromptSources& sources,
                                                       const settings::Settings& settings);

enum class PromptForm {
  // "Loading prompt...": the user typed while the newest block waits for its Precmd.
  Loading,
  // The shell's own prompt, when the newest block honours it.
  Ps1Grid,
  BuiltIn,
};
PromptForm prompt_form(const BlockList& blocks, bool has_typed);

// The prompt element of the input area in the form above.
vuvodo::ElementBox render_prompt(const TerminalModel& model, const PromptSources& sources,
                                 const settings::Settings& settings, const PaneSizeInfo& size_info,
                                 bool has_typed);

}  // namespace vorn::terminal
