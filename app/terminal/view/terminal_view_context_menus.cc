// The block, prompt and shortcut-screen context menus: what they hold, where they open and what
// their items do.

#include <utility>

#include "app/onboarding/tips/tips_completed.h"
#include "app/services/server/usage_event.h"
#include "app/terminal/input/input_prompt.h"
#include "app/terminal/view/block_prompt.h"
#include "app/terminal/view/terminal_view.h"
#include "ui/core/action_registry.h"
#include "ui/elements/align.h"
#include "ui/elements/container.h"

namespace vorn::terminal {

namespace {

namespace ta = terminal_action;
namespace cm = context_menu_action;

// Gives nullopt for a click outside the blocks, which leaves the selection alone and brings up
// only the pane rows.
std::optional<BlockIndex> clicked_block(const MenuSource& source) {
  if (const auto* overflow = std::get_if<menu_source::BlockOverflowButton>(&source)) {
    return overflow->block_index;
  }
  if (const auto* right_click = std::get_if<menu_source::BlockRightClick>(&source)) {
    return right_click->block_index;
  }
  return std::nullopt;
}

bool is_selected(const SelectedBlocks& selected, BlockIndex index) {
  for (const SelectedBlockRange& range : selected.ranges()) {
    if (range.contains(index)) return true;
  }
  return false;
}

// Takes the second list by value so that a temporary can be passed straight in and its items
// moved, not copied.
void append(std::vector<TerminalMenuItem>& items, std::vector<TerminalMenuItem> more) {
  for (TerminalMenuItem& item : more) items.push_back(std::move(item));
}

// One part of a block's prompt; "" where the block has none.
std::string prompt_part_text(const Block& block, PromptPart part) {
  switch (part) {
    case PromptPart::CondaContext:
      return block.conda_env.value_or("");
    case PromptPart::Pwd:
      return block.pwd.value_or("");
    case PromptPart::GitBranch:
      return block.git_branch.value_or("");
    case PromptPart::VirtualEnv:
      return block.virtual_env_short_name().value_or("");
    // The whole prompt is no single field of the block; copy_prompt builds it before ever coming
    // here, so this case only falls through to the empty text.
    case PromptPart::EntirePrompt:
      break;
  }
  return "";
}

}  // namespace

// Must run before a menu is first opened, because the functions that show one dereference these
// handles unchecked. The team workflow dialog is not made here, and its users test for it first.
void TerminalView::init_context_menus(Cx& cx) {
  auto add_menu = [&](auto on_event) {
    auto menu = cx.add_typed_action_view<TerminalMenu>([&](TerminalMenu::Cx& menu_cx) {
      return TerminalMenu(settings_, kContextMenuWidth, menu_cx).with_outline_border();
    });
    cx.subscribe_to_view(menu, std::move(on_event));
    return menu;
  };
  context_menus_.menu =
      add_menu([](TerminalView& view, const vuvodo::ViewHandle<TerminalMenu>&,
                  const menu::MenuEvent& event, Cx& cx) { view.handle_menu_event(event, cx); });
  context_menus_.shortcuts_menu =
      add_menu([](TerminalView& view, const vuvodo::ViewHandle<TerminalMenu>&,
                  const menu::MenuEvent& event, Cx& cx) {
        // Moving the highlight is reported through the same event stream and must not close the
        // menu.
        if (event == menu::MenuEvent::SelectionChanged) return;
        view.context_menus_.shortcuts_menu_open = false;
        cx.notify();
        // Closed with Escape, a click outside or its one row, which moves no focus: the keyboard
        // goes back to the input instead of staying with a menu no longer shown.
        if (event == menu::MenuEvent::Close) view.focus(cx);
      });
}

// Returns false only for actions that are not about menus. A share request without a current block
// does nothing and still counts as handled.
bool TerminalView::handle_context_menu_action(const TerminalAction& action, Cx& cx) {
  return std::visit(
      [&](const auto& act) {
        using A = std::decay_t<decltype(act)>;
        if constexpr (std::is_same_v<A, ta::BlockListContextMenu>) {
          block_list_context_menu(act.state, cx);
        } else if constexpr (std::is_same_v<A, ta::InputPromptContextMenu>) {
          input_prompt_context_menu(act.position_offset_from_prompt, cx);
        } else if constexpr (std::is_same_v<A, ta::ContextMenu>) {
          context_menu_action(act.action, cx);
        } else if constexpr (std::is_same_v<A, ta::OpenShareModal>) {
          if (auto block = current_block()) context_menu_open_share_modal(*block, cx);
        } else if constexpr (std::is_same_v<A, ta::AddTeamWorkflowButtonClicked>) {
          open_add_team_workflow_modal(act.block_index, cx);
        } else if constexpr (std::is_same_v<A, ta::ShowShortcutsOptionMenu>) {
          show_shortcuts_option_menu(cx);
        } else if constexpr (std::is_same_v<A, ta::ToggleShortcuts>) {
          toggle_shortcuts(cx);
        } else {
          return false;
        }
        return true;
      },
      action);
}

// Decides the selection first, then the rows, then the position. A click inside the selection
// keeps it: with blocks 1 and 2 selected, a click on 1 gives the menu for both, while a click on 3
// with no menu open selects 3 alone.
void TerminalView::block_list_context_menu(const BlockListMenuState& state, Cx& cx) {
  const std::optional<BlockIndex> clicked = clicked_block(state.source);
  if (clicked && !is_selected(block_selection_.selected_blocks, *clicked)) {
    // A right click elsewhere while the menu shows only closes it.
    if (context_menus_.is_open()) {
      context_menus_.placement = ContextMenuPlacement::Closed;
      cx.notify();
      focus(cx);
      return;
    }
    // Has to come before the rows are built, since block_menu_items works from the selection and
    // not from the clicked index.
    select_only_block(*clicked, cx);
  }
  const bool right_click = !std::holds_alternative<menu_source::BlockOverflowButton>(state.source);
  std::vector<TerminalMenuItem> items;
  {
    // The lock covers only the building of rows from block contents; the scope ends before the
    // menu view is updated and focused.
    auto model = model_->lock();
    const BlockList& blocks = model->block_list();
    // The most specific target wins: a link under the mouse, then selected text, then the blocks.
    // The overflow button passes by the first two, because it always speaks for its block.
    if (std::holds_alternative<menu_source::BlockRightClick>(state.source) &&
        links_.link_under_mouse) {
      items.push_back(link_menu_item(*model, *links_.link_under_mouse));
    } else if (std::holds_alternative<menu_source::BlockRightClick>(state.source) &&
               model->selection_to_string()) {
      // Dereferencing is valid here because a block right click always carries an index.
      items = text_selection_menu_items(blocks, *clicked);
    } else if (clicked) {
      std::optional<std::vector<TerminalMenuItem>> block_items =
          block_menu_items(blocks, block_selection_.selected_blocks);
      // No answer for the blocks means no menu at all, not even the pane rows.
      if (!block_items) return;
      items = std::move(*block_items);
    }
  }
  if (right_click) {
    // An outside click arrives with no rows, and a separator would then stand at the top of the
    // menu.
    if (!items.empty()) items.push_back(TerminalMenuItem::separator());
    append(items, pane_menu_items(split_pane_state_));
  }
  if (items.empty()) return;
  // Until an available size is known, the width from size_info_ stands in. It limits x only: in a
  // view of 600, a click at 500 opens a menu 192 wide at 408.
  const float view_width = available_size_ ? available_size_->x : size_info_.width;
  show_context_menu({context_menu_x(state.position.x, view_width), state.position.y},
                    ContextMenuPlacement::AtMouse, std::move(items), "Block", cx);
}

// The position is an offset from the prompt's corner, not a point in the view; with_open_menus
// resolves it against the prompt's place when drawing. The toggle row reads the setting on each
// opening, so its label fits the current choice.
void TerminalView::input_prompt_context_menu(vuvodo::Vector2F position_offset_from_prompt, Cx& cx) {
  std::vector<TerminalMenuItem> items =
      prompt_copy_menu_items(model_->lock()->block_list(), prompt_position::Input{});
  items.push_back(prompt_toggle_menu_item(settings_.read()->honor_ps1));
  const float view_width = available_size_ ? available_size_->x : size_info_.width;
  show_context_menu(
      {context_menu_x(position_offset_from_prompt.x, view_width), position_offset_from_prompt.y},
      ContextMenuPlacement::RelativeToPrompt, std::move(items), "Prompt", cx);
}

// The one menu view serves both blocks and prompt, so each opening replaces its rows. Position and
// placement have to be set together, because the placement decides what the position is measured
// from.
void TerminalView::show_context_menu(vuvodo::Vector2F position, ContextMenuPlacement placement,
                                     std::vector<TerminalMenuItem> items, std::string type,
                                     Cx& cx) {
  tips::mark_block_tip(cx.app(), *settings_.read(), tips::TipHint::BlockAction);
  cx.update_view(*context_menus_.menu, [&](TerminalMenu& menu, TerminalMenu::Cx& menu_cx) {
    menu.set_items(std::move(items));
    menu_cx.notify();
  });
  context_menus_.position = position;
  context_menus_.placement = placement;
  // Without the focus the menu would get no keys, and there would be no later blur to close it.
  cx.focus(*context_menus_.menu);
  cx.notify();
  server::send_usage_event(telemetry::events::OpenContextMenu{std::move(type)}, cx, *server_api_);
}

void TerminalView::handle_menu_event(menu::MenuEvent event, Cx& cx) {
  switch (event) {
    case menu::MenuEvent::SelectionChanged:
      return;
    case menu::MenuEvent::Close:
      // A chosen row's action has closed the menu already and may have moved the focus on (the
      // share modal takes it); only a menu still open is closed here.
      if (!context_menus_.is_open()) return;
      close_context_menu(cx);
      return;
    case menu::MenuEvent::Blurred:
      // The keyboard went elsewhere: a menu left open would take no keys.
      if (!context_menus_.is_open()) return;
      // Unlike close_context_menu this leaves the focus where it went.
      context_menus_.placement = ContextMenuPlacement::Closed;
      cx.notify();
      return;
  }
}

// Hides the menu and gives the keyboard back to the terminal view. The menu view keeps its old
// rows until the next opening replaces them.
void TerminalView::close_context_menu(Cx& cx) {
  context_menus_.placement = ContextMenuPlacement::Closed;
  cx.notify();
  focus(cx);
}

// Runs the chosen row and then closes the menu whichever branch was taken, including those that
// found nothing to copy or change.
void TerminalView::context_menu_action(const ContextMenuAction& action, Cx& cx) {
  tips::mark_block_tip(cx.app(), *settings_.read(), tips::TipHint::BlockAction);
  std::visit(
      [&](const auto& act) {
        using A = std::decay_t<decltype(act)>;
        if constexpr (std::is_same_v<A, cm::InsertSelectedText>) {
          server::send_usage_event(telemetry::events::ContextMenuInsertSelectedTextIntoInput{}, cx,
                                   *server_api_);
          // The selection is read again at the moment of choice, since it may have gone since the
          // menu opened; then nothing is inserted. The text is held in its own string, so the
          // model is unlocked before the input is touched.
          const std::optional<std::string> text = model_->lock()->selection_to_string();
          if (text) insert_into_input(*text, cx);
        } else if constexpr (std::is_same_v<A, cm::CopySelectedText>) {
          server::send_usage_event(telemetry::events::ContextMenuCopySelectedText{}, cx,
                                   *server_api_);
          const std::optional<std::string> text = model_->lock()->selection_to_string();
          if (text) cx.app().platform->write_to_clipboard(*text);
        } else if constexpr (std::is_same_v<A, cm::CopyUrl>) {
          cx.app().platform->write_to_clipboard(act.url);
        } else if constexpr (std::is_same_v<A, cm::CopyBlocks>) {
          copy_blocks(CopyKind::Both, cx);
        } else if constexpr (std::is_same_v<A, cm::CopyBlockCommands>) {
          copy_blocks(CopyKind::Commands, cx);
        } else if constexpr (std::is_same_v<A, cm::CopyBlockOutputs>) {
          copy_blocks(CopyKind::Outputs, cx);
        } else if constexpr (std::is_same_v<A, cm::OpenShareModal>) {
          context_menu_open_share_modal(act.block_index, cx);
        } else if constexpr (std::is_same_v<A, cm::FindWithinBlock>) {
          // The scope is brought up to date before the find bar opens, so that the search starts
          // from the present selection.
          refresh_find_scope(cx);
          handle_action(ta::ShowFindBar{}, cx);
        } else if constexpr (std::is_same_v<A, cm::BookmarkBlock>) {
          handle_action(ta::BookmarkSelectedBlock{}, cx);
        } else if constexpr (std::is_same_v<A, cm::CopyPrompt>) {
          copy_prompt(act, cx);
        } else if constexpr (std::is_same_v<A, cm::TogglePS1>) {
          // Without a settings writer the row changes nothing and sends no event, though the menu
          // still closes.
          if (settings_writer_) {
            const bool honor_ps1 = settings::toggle_honor_ps1_and_write_to_user_defaults(
                settings_writer_->sender, *settings_writer_->user_defaults);
            server::send_usage_event(telemetry::events::ContextMenuTogglePs1{honor_ps1}, cx,
                                     *server_api_);
          }
        }
      },
      action);
  close_context_menu(cx);
}

// Copies one part or the whole of a prompt, either a block's or the input's. A single part for the
// input is read from the last block: with three blocks that is index 2. The input's whole prompt
// is only marked under the lock and built afterwards.
void TerminalView::copy_prompt(const context_menu_action::CopyPrompt& copy, Cx& cx) {
  const auto* in_block = std::get_if<prompt_position::Block>(&copy.position);
  std::optional<std::string> text;
  bool input_prompt = false;
  {
    auto model = model_->lock();
    const BlockList& blocks = model->block_list();
    const auto& all = blocks.blocks();
    const std::optional<BlockIndex> index =
        in_block ? std::optional(in_block->block_index)
                 : (all.empty() ? std::nullopt : std::optional<BlockIndex>(all.size() - 1));
    // The index was fixed when the menu opened, and the blocks may have been cleared since. One at
    // or past the end leaves the text unset.
    if (index && index->value < all.size()) {
      if (copy.part != PromptPart::EntirePrompt) {
        text = prompt_part_text(*all[index->value], copy.part);
      } else if (in_block) {
        text = block_prompt(blocks, cx.app().model(sessions_), *index);
      } else {
        input_prompt = true;
      }
    }
  }
  // The input's prompt text takes the model lock itself.
  if (input_prompt) {
    text =
        prompt_text(*model_, PromptSources{cx.app().model(sessions_), shell_}, *settings_.read());
  }
  // The clipboard is written in every case, so a part the block lacks replaces the former contents
  // with an empty text.
  cx.app().platform->write_to_clipboard(text.value_or(""));
  server::send_usage_event(telemetry::events::ContextMenuCopyPrompt{copy.part}, cx, *server_api_);
}

// Opens nothing itself: it emits ShareBlock and leaves the modal to whoever subscribes. The usage
// event describes the whole selection, while the emitted index names a single block.
void TerminalView::context_menu_open_share_modal(BlockIndex index, Cx& cx) {
  tips::mark_block_tip(cx.app(), *settings_.read(), tips::TipHint::BlockAction);
  server::send_usage_event(telemetry::events::ContextMenuInitiateBlockSharing{telemetry_cardinality(
                               block_selection_.selected_blocks)},
                           cx, *server_api_);
  cx.emit(view_event::ShareBlock{index});
  close_context_menu(cx);
}

// Copies the command under the lock and releases it before selecting the block and updating the
// dialog.
void TerminalView::open_add_team_workflow_modal(BlockIndex index, Cx& cx) {
  std::optional<std::string> command;
  {
    auto model = model_->lock();
    const auto& all = model->block_list().blocks();
    if (index.value < all.size()) {
      command = all[index.value]->command_text();
    }
  }
  // An index past the end or an absent dialog stops here, before the selection or any menu state
  // has changed.
  if (!command || !context_menus_.add_team_workflow) return;
  select_only_block(index, cx);
  // This index is what makes with_open_menus draw the dialog; filling or focusing it would not be
  // enough.
  context_menus_.add_team_workflow_block = index;
  const auto& dialog = *context_menus_.add_team_workflow;
  cx.update_view(dialog, [&](team_workflows::add_team_workflow::AddTeamWorkflowView& view,
                             team_workflows::add_team_workflow::AddTeamWorkflowView::Cx& view_cx) {
    view.set_command(*command, view_cx);
  });
  cx.focus(dialog);
  cx.notify();
}

// The single row is rebuilt on each opening so that its label follows the current setting.
void TerminalView::show_shortcuts_option_menu(Cx& cx) {
  std::vector<TerminalMenuItem> items;
  items.push_back(shortcuts_toggle_menu_item(settings_.read()->shortcuts));
  cx.update_view(*context_menus_.shortcuts_menu,
                 [&](TerminalMenu& menu, TerminalMenu::Cx& menu_cx) {
                   menu.set_items(std::move(items));
                   menu_cx.notify();
                 });
  context_menus_.shortcuts_menu_open = true;
  cx.focus(*context_menus_.shortcuts_menu);
  cx.notify();
}

// Moves no focus itself. When the row is chosen in the menu, the menu's Close event does that, and
// its handler acts even though the flag is already false here.
void TerminalView::toggle_shortcuts(Cx& cx) {
  if (settings_writer_) {
    settings::toggle_shortcuts_and_write_to_user_defaults(settings_writer_->sender,
                                                          *settings_writer_->user_defaults);
  }
  context_menus_.shortcuts_menu_open = false;
  cx.notify();
}

// Adds at most one context menu, since placement holds a single value, and adds nothing while it
// is Closed. At the mouse the position is used directly; for the prompt it is an offset from the
// named area, whose name must match the one the input draws under.
vuvodo::Stack TerminalView::with_open_menus(vuvodo::Stack stack) const {
  using vuvodo::ChildAnchor;
  using vuvodo::OffsetPositioning;
  if (context_menus_.placement == ContextMenuPlacement::AtMouse) {
    stack.add_positioned_child(vuvodo::boxed(vuvodo::Container(context_menus_.menu->child_view())),
                               OffsetPositioning{{std::nullopt, context_menus_.position.x, true},
                                                 {std::nullopt, context_menus_.position.y, true}});
  } else if (context_menus_.placement == ContextMenuPlacement::RelativeToPrompt) {
    stack.add_positioned_child(vuvodo::boxed(vuvodo::Container(context_menus_.menu->child_view())),
                               OffsetPositioning::offset_from_top_left_of_stack_child(
                                   "prompt_area_" + std::to_string(input_.id().value),
                                   context_menus_.position, true, ChildAnchor::TopLeft));
  }
  // The dialog depends on its own block index and not on placement, so it can be shown with no
  // context menu open.
  if (context_menus_.add_team_workflow_block && context_menus_.add_team_workflow) {
    stack.add_child(
        vuvodo::boxed(vuvodo::Align(context_menus_.add_team_workflow->child_view(), {0, 0})));
  }
  return stack;
}

}  // namespace vorn::terminal
