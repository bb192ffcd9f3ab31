/*
 * Builds the checklist's rows from a fixed table and turns the view's actions into events or into
 * dispatches to another view. `create` subscribes to the settings and the model, then resolves
 * each row's action name and keys once. `handle_action` sends clicks and keys to the target given
 * to `set_action_target`. Running a row marks nothing here: a row turns done when the model
 * notifies and the view is drawn again.
 */
#include "app/onboarding/tips/tips_view.h"

#include <memory>
#include <utility>

#include "app/onboarding/tips/tip_shortcut.h"
#include "ui/keymap/binding.h"

namespace vorn::tips {
namespace {

struct TipRow {
  std::string_view title;
  std::string_view description;
  TipAction action;
};

// The order here is the order on screen. Rows whose action is unavailable are left out in
// `create`, so the table itself always has six.
constexpr std::array<TipRow, 6> kTipRows{{
    {"Workflows",
     "Search for and execute hard-to-remember commands, sourced from our community. Or create "
     "your own.",
     TipAction::Workflows},
    {"Command Palette",
     "Easily discover everything you can do in Vorn without your hands leaving the keyboard.",
     TipAction::CommandPalette},
    {"Split Pane", "Split tabs into multiple panes to make your ideal layout.",
     TipAction::SplitPane},
    {"History Search", "Find, edit and re-run previously executed commands.",
     TipAction::HistorySearch},
    {"AI Command Search", "Generate shell commands with natural language.",
     TipAction::AICommandSearch},
    {"Theme Picker", "Make Vorn your own by choosing a built-in theme. Or create your own.",
     TipAction::ThemePicker},
}};

}  // namespace

void init(const vuvodo::App& app) {
  app.add_bindings(
      {vuvodo::Binding::make("escape", TipsAction{tips_action::Close{}}, TipsView::ui_name())});
}

// `row_mouse_states_` is sized from the member `tip_items_`, as the parameter has been moved from
// by then. `tip_items_` must therefore stay declared before it. Each row finds its state by its
// index.
TipsView::TipsView(vuvodo::ModelHandle<TipsCompleted> tips_model,
                   watch::Receiver<settings::Settings> settings, std::vector<TipItem> items)
    : tips_model_(std::move(tips_model)),
      settings_(std::move(settings)),
      tip_items_(std::move(items)),
      row_mouse_states_(tip_items_.size()),
      list_scroll_state_(std::make_shared<vuvodo::ClippedScrollState>()),
      scrollbar_state_(std::make_shared<vuvodo::ScrollState>()) {}

TipsView TipsView::create(vuvodo::ModelHandle<TipsCompleted> tips_model,
                          watch::Receiver<settings::Settings> settings, Cx& cx) {
  cx.spawn_stream_local(
      settings.subscribe(),
      [](TipsView&, const watch::ValueChange<settings::Settings>& change, Cx& cx) {
        // Only a theme change asks for a redraw. Other settings show up at the next one, since
        // `render` reads the settings afresh.
        if (change.next->ui_builder.theme != change.previous->ui_builder.theme) cx.notify();
      },
      [](TipsView&, Cx&) {});
  // Observed before the return below, which moves the handle into the view.
  cx.observe(tips_model, [](TipsView&, const auto&, Cx& cx) { cx.notify(); });
  std::vector<TipItem> items;
  for (const TipRow& row : kTipRows) {
    // Skipped before an item is made, so indices count the rows shown, not the table's entries. If
    // one earlier row is dropped, the theme picker is index 4 instead of 5.
    if (!tip_action_available(row.action)) continue;
    items.push_back(TipItem{.title = std::string(row.title),
                            .description = std::string(row.description),
                            .action_name = std::string(tips::action_name(row.action)),
                            .keystrokes = keyboard_shortcut(row.action, cx.app()),
                            .tip = Tip::action(row.action)});
  }
  return TipsView(std::move(tips_model), std::move(settings), std::move(items));
}

void TipsView::handle_action(const TipsAction& action, Cx& cx) {
  std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        // Closing and dismissing only emit an event; neither touches the model here, so that is
        // left to the listener.
        if constexpr (std::is_same_v<A, tips_action::Close>) {
          cx.emit(Event{Close{}});
        } else if constexpr (std::is_same_v<A, tips_action::DismissTips>) {
          cx.emit(Event{Dismiss{}});
        } else if constexpr (std::is_same_v<A, tips_action::Click>) {
          // With five rows an index of 5 stops here, before it is used to look up an item.
          if (a.index >= tip_items_.size()) return;
          dispatch_to_target(registered_action_named(tip_items_[a.index].action_name, cx.app()),
                             action_target_, cx.app());
        } else {
          // The remaining case is `KeyDown`. The key is matched against the registered actions,
          // not only the rows', and goes to the same target as a click.
          dispatch_to_target(registered_action_for_keystroke(a.keystroke, cx.app()), action_target_,
                             cx.app());
        }
      },
      action);
}

}  // namespace vorn::tips
