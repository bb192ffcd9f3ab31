/*
 * Builds the prompt above the command editor from the terminal model, as a rendered element, as
 * plain text or as separate fields for session navigation. These routes share prompt_block, which
 * picks the block to read, and prompt_working_dir, which yields the directory or a starting
 * notice. The built-in look is made once as a list of styled parts, which is then either drawn or
 * joined into a string. The form to draw is decided by the newest block, although the data may
 * come from the one before it.
 */
#include "app/terminal/input/input_prompt.h"

#include <utility>

#include "app/terminal/elements/block_grid_element.h"
#include "app/terminal/model/session/prompt_strings.h"

namespace vorn::terminal {
namespace {

constexpr float kPromptLineHeightRatio = 1.2f;

base::ColorU opaque(theme::Rgb rgb) { return {rgb.r, rgb.g, rgb.b, 255}; }

vuvodo::Text prompt_line(std::string text, const settings::Settings& settings) {
  return vuvodo::Text(std::move(text), settings.monospace_font_family, settings.font_size)
      .with_line_height_ratio(kPromptLineHeightRatio);
}

// No block gives no host, the same result as for a session that is not known to be remote.
std::optional<HostInfo> prompt_host(const Block* block, const Sessions& sessions) {
  return block ? host_info_for_block(*block, sessions) : std::nullopt;
}

}  // namespace

// Reads the last block unchecked, so the list must not be empty. The pointer refers to a block the
// list owns, so use it while the model's lock is held.
const Block* prompt_block(const BlockList& blocks) {
  const auto& all = blocks.blocks();
  const Block& newest = *all.back();
  if (newest.precmd_received()) return &newest;
  if (all.size() >= 2) return all[all.size() - 2].get();
  return nullptr;
}

std::string prompt_working_dir(const TerminalModel& model, const PromptSources& sources) {
  const BlockList& blocks = model.block_list();
  const BootstrapStage stage = blocks.bootstrap_stage();
  if (stage == BootstrapStage::Bootstrapped || stage == BootstrapStage::PostBootstrapPrecmd) {
    const Block* block = prompt_block(blocks);
    // The host goes along so that a remote path is shortened by the remote home: with home
    // "/home/ana", "/home/ana/x" becomes "~/x". A missing directory is shown as ">".
    return display_path_string(prompt_host(block, sources.sessions),
                               block ? block->pwd : std::nullopt);
  }
  // Once a session is registered the notice turns generic; until then it names the shell, as in
  // "Starting zsh...".
  if (!sources.sessions.empty()) return "Starting shell...";
  return "Starting " + std::string(tty::shell_name(sources.shell)) + "...";
}

// The parts carry their own spaces and punctuation, so joining them needs no separator: "(base) ",
// "(.venv) ", "/tmp", " git:(", "main", ")" reads "(base) (.venv) /tmp git:(main)". Keep that when
// adding a part, because prompt_text simply concatenates them.
std::vector<StyledPromptPart> builtin_prompt_parts(const TerminalModel& model,
                                                   const PromptSources& sources,
                                                   const settings::Settings& settings) {
  const theme::AnsiColors& normal = settings.theme.terminal_colors.normal;
  const Block* block = prompt_block(model.block_list());
  std::vector<StyledPromptPart> parts;
  if (block && block->conda_env) {
    parts.push_back({"(" + *block->conda_env + ") ", opaque(normal.yellow), false});
  }
  if (block) {
    if (std::optional<std::string> venv = block->virtual_env_short_name()) {
      parts.push_back({"(" + *venv + ") ", opaque(normal.yellow), false});
    }
  }
  if (auto label = user_and_machine_name_string(prompt_host(block, sources.sessions))) {
    parts.push_back({std::move(*label), opaque(normal.green), true});
  }
  // Added even without a block, so the list is never empty and a starting session still shows its
  // notice.
  parts.push_back({prompt_working_dir(model, sources), opaque(normal.magenta), true});
  if (block && block->git_branch) {
    parts.push_back({" git:(", opaque(normal.green), true});
    parts.push_back({*block->git_branch, opaque(normal.yellow), true});
    parts.push_back({")", opaque(normal.green), true});
  }
  return parts;
}

vuvodo::Text render_prompt_text_element(const TerminalModel& model, const PromptSources& sources,
                                        const settings::Settings& settings) {
  // The empty text sets the font, size and line height; the parts appended below add weight and
  // colour.
  vuvodo::Text text = prompt_line("", settings);
  for (StyledPromptPart& part : builtin_prompt_parts(model, sources, settings)) {
    const vuvodo::fonts::Properties properties{.weight = part.bold ? vuvodo::fonts::Weight::Bold
                                                                   : vuvodo::fonts::Weight::Normal};
    text = std::move(text).add_text_with_highlights(std::move(part.text), properties, part.color);
  }
  return text;
}

std::string prompt_text(base::FairMutex<TerminalModel>& model, const PromptSources& sources,
                        const settings::Settings& settings) {
  std::vector<StyledPromptPart> parts;
  {
    // The lock covers just the building of the parts. They own their strings, so they can be
    // joined after it is released.
    auto locked = model.lock();
    parts = builtin_prompt_parts(*locked, sources, settings);
  }
  std::string text;
  for (const StyledPromptPart& part : parts) text += part.text;
  return text;
}

SessionNavigationPromptElements create_prompt_elements(base::FairMutex<TerminalModel>& model,
                                                       const PromptSources& sources,
                                                       const settings::Settings& settings) {
  const theme::AnsiColors& normal = settings.theme.terminal_colors.normal;
  SessionNavigationPromptElements elements{
      .working_directory_color = opaque(normal.magenta),
      .user_and_machine_color = opaque(normal.green),
      .environment_color = opaque(normal.yellow),
      .git_branch_color = opaque(normal.yellow),
      .git_decoration_color = opaque(normal.green),
  };
  // Held until the function returns, because block points into the model.
  auto locked = model.lock();
  elements.working_directory = prompt_working_dir(*locked, sources);
  const Block* block = prompt_block(locked->block_list());
  // Before the first Precmd the result holds the colours and the starting notice, and the other
  // fields stay unset.
  if (block == nullptr) return elements;
  elements.conda_env = block->conda_env;
  elements.virtual_env = block->virtual_env_short_name();
  elements.user_and_machine =
      user_and_machine_name_string(host_info_for_block(*block, sources.sessions));
  elements.git_branch = block->git_branch;
  // Passed on as the block stores it, still in hex: a prompt of "$ " arrives as "2420".
  if (block->honor_ps1()) elements.ps1 = block->ps1;
  return elements;
}

// Loading is tested first, so it wins over a shell prompt once the user types. Until then a
// waiting block falls through, and the previous prompt stays on screen instead of flickering to a
// notice after each command.
PromptForm prompt_form(const BlockList& blocks, bool has_typed) {
  const Block& newest = *blocks.blocks().back();
  if (!newest.precmd_received() && has_typed) return PromptForm::Loading;
  if (newest.honor_ps1()) return PromptForm::Ps1Grid;
  return PromptForm::BuiltIn;
}

vuvodo::ElementBox render_prompt(const TerminalModel& model, const PromptSources& sources,
                                 const settings::Settings& settings, const PaneSizeInfo& size_info,
                                 bool has_typed) {
  const BlockList& blocks = model.block_list();
  switch (prompt_form(blocks, has_typed)) {
    case PromptForm::Loading: {
      // The disabled colour is worked out against the overlay background.
      const theme::Fill surface = settings.ui_builder.overlay_background();
      return vuvodo::boxed(
          prompt_line("Loading prompt...", settings)
              .with_color(settings.theme.disabled_text_color(surface).into_solid()));
    }
    case PromptForm::Ps1Grid: {
      // The newest block chose this form, but while it waits for its Precmd the grid comes from
      // the block before it. If it is the sole block, prompt_block gives null and its own grid is
      // used.
      const Block* block = prompt_block(blocks);
      return vuvodo::boxed(BlockGridElement((block ? *block : *blocks.blocks().back()).prompt_grid,
                                            settings, size_info));
    }
    case PromptForm::BuiltIn:
      break;
  }
  return vuvodo::boxed(render_prompt_text_element(model, sources, settings));
}

}  // namespace vorn::terminal
