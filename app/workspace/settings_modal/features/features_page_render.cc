/*
 * Builds the element tree of the features page from one snapshot of the settings, top to bottom in
 * a single column. Nothing is changed here: switches, checkboxes, buttons and text fields dispatch
 * a FeaturesPageAction, and the next render shows whatever settings and view state result. Feature
 * flags and the hotkey editor's state decide which sections exist. Two dropdowns are not laid out
 * in the column. The column holds a named placeholder for each, and a stack around it puts the
 * real dropdown on that saved position.
 */
#include <utility>

#include "app/config/flag_states.h"
#include "app/settings/theme/element_fill.h"
#include "app/workspace/settings_modal/features/features_page_view.h"
#include "app/workspace/settings_modal/page_rows/settings_page_rows.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/dismiss.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_handler.h"
#include "ui/elements/flex.h"
#include "ui/elements/save_position.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/stack.h"
#include "ui/elements/text.h"

namespace vorn::settings_modal {

namespace {

using features::FeatureFlag;
// Carries no trailing slash, because each doc path handed to row() begins with one and the two are
// simply concatenated.
constexpr char kDocsSite[] = "https://docs.vorn.dev";
// These names tie a placeholder in the column to the dropdown laid over it at the end of render().
// Each has to be the same string in both places and differ from the other, or a dropdown would be
// anchored to the wrong spot.
constexpr char kEditorDropdownPosition[] = "features_page:editor_dropdown";
constexpr char kPinDropdownPosition[] = "features_page:quake_mode_pin_position_dropdown";

// Makes a click on the element send the action to the view. The action is stored in the handler,
// which is not mutable, so it is sent unchanged on every click. Values that depend on the current
// settings must therefore be worked out before the call.
template <typename E>
vuvodo::ElementBox on_click_dispatch(E element, FeaturesPageAction action) {
  return vuvodo::boxed(std::move(element).on_click(
      [action = std::move(action)](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                   vuvodo::Vector2F) { cx.dispatch_typed_action(action); }));
}

// Text in the user's interface font. The line height is relative to the size, so a 13 point label
// gets lines of 13 * 1.2 = 15.6.
vuvodo::Text label(std::string text, const settings::Settings& settings, float size,
                   base::ColorU color) {
  return vuvodo::Text(std::move(text), settings.ui_font_family, size)
      .with_color(color)
      .with_line_height_ratio(1.2f);
}

// An empty box whose minimum and maximum size are equal, so it takes exactly this room whatever
// its parent offers. SavePosition records where it ended up under the given name, which the stack
// in render() uses to place a dropdown there.
vuvodo::ElementBox placeholder(float width, float height, const char* position) {
  return vuvodo::boxed(vuvodo::SavePosition(
      vuvodo::ConstrainedBox({{width, height}, {width, height}}, vuvodo::Empty()), position));
}

// Pins only the width: minimum and maximum are the same, while the height may run from 0 to
// unbounded, so the child is free to choose it.
vuvodo::ElementBox fixed_width(vuvodo::ElementBox child, float width) {
  return vuvodo::boxed(
      vuvodo::ConstrainedBox({{width, 0}, {width, vuvodo::kUnbounded}}, std::move(child)));
}

}  // namespace

// Runs in two stages: it fills the column section by section, then wraps it in a stack that adds
// the two anchored dropdowns. The lambdas inside capture locals by reference and are meant for use
// during this call only.
vuvodo::ElementBox FeaturesPageView::render(const vuvodo::AppContext&) const {
  const auto snapshot = handles_.settings.receiver.read();
  // current, and through it builder, refer into the snapshot, so snapshot must stay alive until
  // the function returns. Using one snapshot also keeps all rows consistent with each other.
  const settings::Settings& current = *snapshot;
  const ui_builder::UiBuilder& builder = current.ui_builder;
  const theme::Fill overlay = builder.overlay_background();
  const base::ColorU main_text = current.theme.main_text_color(overlay).into_solid();
  const base::ColorU sub_text = current.theme.sub_text_color(overlay).into_solid();
  // True for the summary as well as for recording. The narrower test for Clicked further down
  // picks out recording alone.
  const bool editor_open = quake_editor_state_ != QuakeEditorState::Off;

  vuvodo::Flex column =
      vuvodo::Flex::column().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start);
  // with_child consumes the column and returns it with the child added, so the result must be
  // assigned back before anything else is added. The order of the add() calls is the order on the
  // page.
  auto add = [&](vuvodo::ElementBox element) {
    column = std::move(column).with_child(std::move(element));
  };
  // Adds one switch row. The slot selects the mouse state for the thumb, the switch and the info
  // control, so two rows sharing a slot would share hover and press state. Slots are fixed per
  // row: when flags hide 6 and 7, the next row still uses 8. A new row needs a slot of its own
  // that fits the arrays.
  auto row = [&](std::size_t slot, std::string title, bool on, FeaturesPageAction action,
                 std::optional<std::string> doc_path, std::optional<std::string> note = {}) {
    auto control = on_click_dispatch(
        [&] {
          auto toggle =
              builder.switch_component(mouse_.row_thumbs[slot], mouse_.row_switches[slot]);
          toggle.checked = on;
          return std::move(toggle).build();
        }(),
        std::move(action));
    std::optional<AdditionalInfo<FeaturesPageAction>> info;
    // The note travels inside the info record, which exists only for rows with a doc path. A note
    // passed without a path is dropped.
    if (doc_path) {
      info = AdditionalInfo<FeaturesPageAction>{
          mouse_.row_infos[slot], fa::OpenUrl{std::string(kDocsSite) + *doc_path}, std::move(note)};
    }
    add(render_body_item(std::move(title), std::move(info), current, std::move(control)));
  };

  row(0, "Shortcut screen on new tab", current.shortcuts, fa::ToggleShortcuts{}, std::nullopt);
  row(1, "Copy on select", current.copy_on_select, fa::ToggleCopyOnSelect{}, std::nullopt);
  row(2, "Autocomplete quotes, parentheses, and brackets", current.autocomplete_symbols,
      fa::ToggleAutocompleteSymbols{}, std::nullopt);
  row(3, "Restore windows, tabs, and panes on startup", current.restore_session,
      fa::ToggleRestoreSession{}, "/features/session-management-and-restoration");
  row(4, "Honor user's custom prompt (PS1)", current.honor_ps1, fa::ToggleHonorPS1{}, std::nullopt);
  std::optional<std::string> ssh_note;
  // Shown once the wrapper has been toggled, as ssh_wrapper_toggled_ records. It appears because
  // the row below also passes a doc path.
  if (ssh_wrapper_toggled_) ssh_note = "This change will take effect in new sessions";
  row(5, "Vorn SSH Wrapper", current.ssh_wrapper, fa::ToggleSshWrapper{},
      "/features/ssh#implementation", ssh_note);
  if (features::is_enabled(FeatureFlag::CommandXRay)) {
    row(6, "Trigger Command Inspector on hover", current.xray_hover, fa::ToggleXRayHover{},
        std::nullopt);
  }
  if (features::is_enabled(FeatureFlag::CompletionsOpenWhileTyping)) {
    row(7, "(Experimental) Open completions menu as you type",
        current.completions_open_while_typing, fa::ToggleCompletionsOpenWhileTyping{},
        std::nullopt);
  }
  add(render_separator(current));
  const settings::ExtraMetaKeys meta = current.extra_meta_keys;
  // The action carries the whole new pair, not a flip of one key, so the other side must be passed
  // through as it is. With left on and right off, this row sends {false, false} and the next one
  // sends {true, true}.
  row(8, "Left Alt key is Meta", meta.left_alt,
      fa::SetExtraMetaKeys{{!meta.left_alt, meta.right_alt}}, std::nullopt);
  row(9, "Right Alt key is Meta", meta.right_alt,
      fa::SetExtraMetaKeys{{meta.left_alt, !meta.right_alt}}, std::nullopt);

  const bool file_links = features::is_enabled(FeatureFlag::SupportFileLink);
  // The flag is read once and used again for the stack below, so the placeholder and its dropdown
  // appear or disappear together.
  if (file_links) {
    add(render_separator(current));
    add(vuvodo::boxed(builder.span("Choose an editor to open file links")
                          .with_style({.font_size = 13.0f})
                          .build()));
    // Reserves 200 by 30 for the editor dropdown, which is 200 wide in the stack. With the padding
    // the slot takes 15 + 30 + 20 = 65 in height, and it stays that size whatever height the
    // dropdown itself takes.
    add(vuvodo::boxed(vuvodo::Container(placeholder(200, 30, kEditorDropdownPosition))
                          .with_padding({.top = 15, .bottom = 20})));
    row(10, "Show tooltip on click on links", current.link_tooltip, fa::ToggleLinkTooltip{},
        std::nullopt);
  }

  const bool quake = features::is_enabled(FeatureFlag::QuakeMode);
  if (quake) {
    add(render_separator(current));
    // Also shown as on while the editor is open, even if the stored setting says otherwise, so the
    // switch does not read off above a visible editor.
    row(11, "Hotkey Window", current.quake_mode_enabled || editor_open, fa::ToggleQuakeModeEditor{},
        "/features/hotkey-window");
    if (editor_open) {
      // The recorder: a summary of the hotkey, and while recording the keys and two buttons.
      vuvodo::ElementBox keys =
          pending_keystroke_
              ? vuvodo::boxed(builder.keyboard_shortcut(*pending_keystroke_).build())
              : vuvodo::boxed(builder.paragraph("Click to set global hotkey").build());
      // Split 2 to 1 between title and keys. The prompt and the buttons below use the same split,
      // so both lines of the recorder share their column edge.
      vuvodo::ElementBox summary = vuvodo::boxed(
          vuvodo::Container(
              vuvodo::Flex::row()
                  .with_child(vuvodo::Expanded(
                      2.0f, vuvodo::Align(label("Keybinding", current, 13, main_text), {-1, 0})))
                  .with_child(vuvodo::Expanded(1.0f, vuvodo::Align(std::move(keys), {-1, 0}))))
              .with_padding({.bottom = 10}));
      vuvodo::ElementBox form;
      if (quake_editor_state_ == QuakeEditorState::Clicked) {
        summary = vuvodo::boxed(
            vuvodo::EventHandler(std::move(summary))
                .on_keydown([](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                               const vuvodo::Keystroke& pressed) {
                  vuvodo::Keystroke recorded = pressed;
                  // Meta is folded into Alt before the keystroke leaves the handler: pressing
                  // meta-k reports alt-k, and ctrl-meta-k reports ctrl-alt-k. Only keys pressed
                  // here go through this step. An action dispatched from elsewhere keeps its meta
                  // flag.
                  recorded.alt = pressed.alt || pressed.meta;
                  recorded.meta = false;
                  cx.dispatch_typed_action(FeaturesPageAction{fa::KeystrokeDefined{recorded}});
                })
                .recording_keystrokes());
        auto text_button = [&](const vuvodo::MouseStateHandle& state, std::string text) {
          auto button = builder.button(ui_builder::ButtonVariant::Text, state);
          button.content = {vuvodo::ui_components::ButtonContent::Text{std::move(text)}};
          return button;
        };
        // After a refused key the prompt gives the reason instead of the usual invitation. Soft
        // wrap lets a long message continue on a second line inside its two thirds of the row.
        vuvodo::Text prompt =
            label(hotkey_refused_ ? std::string(settings::kGlobalHotkeyNeedsModifier)
                                  : std::string("Press new keyboard shortcut"),
                  current, 13, main_text)
                .with_soft_wrap(true);
        auto cancel = text_button(mouse_.cancel, "Cancel")
                          .with_style({.padding = vuvodo::ui_components::Coords{0, 0, 0, 10}});
        form = vuvodo::boxed(
            vuvodo::Container(
                vuvodo::Flex::column()
                    .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
                    .with_child(std::move(summary))
                    .with_child(
                        vuvodo::Flex::row()
                            .with_child(
                                vuvodo::Expanded(2.0f, vuvodo::Align(std::move(prompt), {-1, 0})))
                            .with_child(vuvodo::Expanded(
                                1.0f,
                                vuvodo::Align(
                                    vuvodo::Flex::row()
                                        .with_child(on_click_dispatch(std::move(cancel).build(),
                                                                      fa::QuakeEditorCancel{}))
                                        .with_child(vuvodo::Expanded(
                                            1.0f, on_click_dispatch(
                                                      text_button(mouse_.save, "Save").build(),
                                                      fa::QuakeEditorSave{}))),
                                    {-1, 0})))))
                .with_padding({.bottom = 10}));
      } else {
        // Outside recording there is no key handler and there are no buttons, just the summary,
        // and a click on the row asks for recording to begin.
        form = std::move(summary);
      }
      const theme::Fill hover_fill = current.theme.accent.with_opacity(40);
      add(on_click_dispatch(
          vuvodo::Hoverable(
              mouse_.editor_row,
              [&](const vuvodo::MouseState& state) {
                // Moves form out of the enclosing scope, so this callback can give the full row
                // only the first time it runs. It also holds references to form and hover_fill, so
                // it has to run before this block ends.
                vuvodo::Container editor_row =
                    vuvodo::Container(std::move(form))
                        .with_padding({.top = 10, .left = 10, .right = 10});
                if (state.is_hovered) {
                  editor_row =
                      std::move(editor_row).with_background(theme::to_element_fill(hover_fill));
                }
                return editor_row;
              }),
          fa::QuakeEditorClicked{}));

      // Pin position, screen, and the size in percent.
      auto field = [&](const vuvodo::ViewHandle<editor::EditorView>& editor, float width,
                       FeaturesPageAction on_leave) {
        return vuvodo::boxed(
            vuvodo::Dismiss(builder.text_input(editor)
                                .with_style({.background = theme::to_element_fill(overlay),
                                             .width = width,
                                             .padding = vuvodo::ui_components::Coords{5, 5, 5, 5}})
                                .build())
                .on_dismiss([on_leave = std::move(on_leave)](vuvodo::EventContext& cx) {
                  cx.dispatch_typed_action(on_leave);
                }));
      };
      // One labelled size field. The gap separates label and field, and the shorter label is given
      // the larger gap, 8.5 against 5, to offset the difference in text width.
      auto size_line = [&](std::string name, float gap,
                           const vuvodo::ViewHandle<editor::EditorView>& editor,
                           FeaturesPageAction on_leave) {
        return vuvodo::boxed(
            vuvodo::Container(
                vuvodo::Flex::row()
                    .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
                    .with_child(vuvodo::Container(label(std::move(name), current,
                                                        current.ui_font_size, main_text))
                                    .with_padding({.right = gap}))
                    .with_child(field(editor, 40, std::move(on_leave))))
                .with_padding({.top = 5}));
      };
      const settings::QuakeModeSettings& quake_settings = current.quake_mode_settings;
      const auto active = quake_settings.active_pin_position;
      // Sizes are kept per pin position, so only the active position is compared with its default.
      // A position with no stored entry counts as unchanged, and the end() test comes first
      // because found must not be dereferenced then. If the default for a position is 40 by 100, a
      // stored 150 by 100 makes this true.
      const auto found = quake_settings.pin_position_to_size_percentages.find(active);
      const bool size_changed =
          found != quake_settings.pin_position_to_size_percentages.end() &&
          found->second != settings::DEFAULT_QUAKE_MODE_SIZE_PERCENTAGES().at(active);
      auto reset = builder
                       .reset_button(ui_builder::ButtonVariant::Text, mouse_.reset, size_changed,
                                     current.theme.disabled_text_color(overlay).into_solid())
                       .with_style({.font_size = 0.8f * current.ui_font_size,
                                    .padding = vuvodo::ui_components::Coords{5, 15, 0, 0}});
      reset.content = {vuvodo::ui_components::ButtonContent::Text{"Reset to default"}};
      // The position dropdown gets a placeholder of 130 by 30 and is laid over it later, while the
      // screen dropdown is a real child of this row. Both are 130 wide.
      add(vuvodo::boxed(
          vuvodo::Flex::row()
              .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
              .with_child(vuvodo::Container(placeholder(130, 30, kPinDropdownPosition))
                              .with_padding({.right = 30}))
              .with_child(vuvodo::Container(fixed_width(pin_screen_dropdown_.child_view(), 130))
                              .with_padding({.right = 30}))
              .with_child(vuvodo::Flex::column()
                              .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
                              .with_child(size_line("Width %", 8.5f, width_editor_,
                                                    fa::QuakeEditorSetWidthPercentage{}))
                              .with_child(size_line("Height %", 5, height_editor_,
                                                    fa::QuakeEditorSetHeightPercentage{}))
                              .with_child(on_click_dispatch(std::move(reset).build(),
                                                            fa::QuakeEditorResetWidthHeight{})))));
      auto autohide = builder.checkbox(mouse_.autohide);
      // The tick mirrors hide_window_when_unfocused. The action behind it is
      // QuakeEditorTogglePinWindow, whose name does not mention autohide.
      autohide.checked = quake_settings.hide_window_when_unfocused;
      add(vuvodo::boxed(
          vuvodo::Container(
              vuvodo::Flex::row()
                  .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
                  .with_child(on_click_dispatch(std::move(autohide).build(),
                                                fa::QuakeEditorTogglePinWindow{}))
                  .with_child(
                      vuvodo::Container(builder.span("Autohides on loss of keyboard focus").build())
                          .with_margin({.left = 5})))
              .with_margin({.bottom = 2})));
    }
  }

  if (features::is_enabled(FeatureFlag::UserNotifications)) {
    add(render_separator(current));
    const settings::NotificationsSettings& notifications = current.notifications;
    // Any mode other than Enabled shows as off, and then the detailed options below are left out
    // altogether.
    row(12, "Receive desktop notifications from Vorn",
        notifications.mode == settings::NotificationsMode::Enabled, fa::ToggleNotifications{},
        "/features/notifications");
    if (notifications.mode == settings::NotificationsMode::Enabled) {
      const float small = current.ui_font_size - 2;
      // A checkbox for the smaller option lines. The top margin of -6 lifts the box against its
      // text, as the rows align their children at the start; the threshold field uses the same
      // lift.
      auto check = [&](const vuvodo::MouseStateHandle& state, bool ticked,
                       FeaturesPageAction action) {
        auto box = builder.checkbox(state);
        box.checked = ticked;
        return vuvodo::Container(
                   vuvodo::Align(on_click_dispatch(std::move(box).build(), std::move(action)),
                                 {-1, -1}))
            .with_margin({.top = -6, .right = 5});
      };
      const bool long_running = notifications.is_long_running_enabled;
      const base::ColorU long_color = long_running ? main_text : sub_text;
      add(vuvodo::boxed(
          vuvodo::Flex::row()
              .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
              .with_child(
                  check(mouse_.long_running, long_running, fa::ToggleLongRunningNotifications{}))
              .with_child(vuvodo::Align(
                  label("If a command takes longer than", current, small, long_color)))
              .with_child(
                  vuvodo::Container(
                      vuvodo::Dismiss(
                          builder.text_input(threshold_editor_)
                              .with_style({.background = theme::to_element_fill(overlay),
                                           .width = 3 * current.ui_font_size,
                                           .height = 2 * current.ui_font_size - 2,
                                           .padding = vuvodo::ui_components::Coords{5, 5, 5, 5}})
                              .build())
                          .on_dismiss([](vuvodo::EventContext& cx) {
                            // Carries no number, like the size fields: the threshold is taken from
                            // the editor's text when the action is handled.
                            cx.dispatch_typed_action(
                                FeaturesPageAction{fa::SetLongRunningNotificationThreshold{}});
                          }))
                      .with_margin({.top = -6, .left = 5, .right = 5}))
              .with_child(
                  vuvodo::Align(label("seconds to complete", current, small, long_color)))));
      // The margin of 6 around this row cancels the -6 on its checkbox, so the box starts level
      // with the row's outer top edge instead of reaching up into the line above.
      const bool password = notifications.is_password_prompt_enabled;
      add(vuvodo::boxed(
          vuvodo::Container(vuvodo::Flex::row()
                                .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
                                .with_child(check(mouse_.password_prompt, password,
                                                  fa::TogglePasswordPromptNotifications{}))
                                .with_child(vuvodo::Align(
                                    label("If a command prompts you to enter a password", current,
                                          small, password ? main_text : sub_text))))
              .with_margin({.top = 6})));
    }
  }

  vuvodo::Stack stack;
  // The column goes in first because the positioned children are placed relative to positions
  // saved by elements inside it.
  stack.add_child(vuvodo::boxed(std::move(column)));
  // Must match the conditions around the pin placeholder exactly. The editor state alone is not
  // enough: with the flag off no placeholder is built, and the dropdown would refer to a position
  // nobody saved.
  if (quake && editor_open) {
    stack.add_positioned_child(
        fixed_width(pin_position_dropdown_.child_view(), 130),
        vuvodo::OffsetPositioning::offset_from_top_left_of_stack_child(
            kPinDropdownPosition, {0, 0}, false, vuvodo::ChildAnchor::TopLeft));
  }
  if (file_links) {
    stack.add_positioned_child(
        fixed_width(editor_dropdown_.child_view(), 200),
        vuvodo::OffsetPositioning::offset_from_top_left_of_stack_child(
            kEditorDropdownPosition, {0, 0}, false, vuvodo::ChildAnchor::TopLeft));
  }
  return render_page_scroll(current, scroll_, vuvodo::boxed(std::move(stack)));
}

}  // namespace vorn::settings_modal
