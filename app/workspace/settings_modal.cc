/*
 * Builds the settings window, in which a list of titled pages stands on the left and the selected
 * page fills the rest. All the pages are made up front in create, and one index says which of them
 * is shown. Clicks arrive in handle_action, which closes the window, switches page or passes a
 * toggle on to the page that owns it. Every switch goes through select_and_refresh_settings_page,
 * so a page that can refresh itself does so before it is drawn. The toggle lists at the top wrap
 * page actions so that they can be fired from outside the pages.
 */
#include "app/workspace/settings_modal.h"

#include <limits>
#include <utility>

#include "app/config/flag_states.h"
#include "app/settings/keyboard/custom_keybindings.h"
#include "app/settings/theme/element_fill.h"
#include "app/workspace/settings_modal/page_rows/settings_page_rows.h"
#include "base/fatal.h"
#include "base/logging.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/text.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::workspace {

namespace {

namespace sm = settings_modal;
namespace sa = settings_modal::settings_action;
using features::FeatureFlag;

spdlog::logger& settings_view_log() {
  static const auto logger = base::logger("vorn::settings_modal::settings_view");
  return *logger;
}

template <typename V>
vuvodo::ViewHandle<V> add_page(const GlobalResourceHandles& handles, SettingsModal::Cx& cx) {
  // Suits pages whose create takes just the handles and the context; pages that need more are
  // added by hand in create.
  auto make = [&](typename V::Cx& vcx) { return V::create(handles, vcx); };
  // A page that declares an Action type is registered as a typed-action view, and one without is
  // added as a plain view.
  if constexpr (requires { typename V::Action; }) {
    return cx.template add_typed_action_view<V>(make);
  } else {
    return cx.template add_view<V>(make);
  }
}

// The page's own refresh when it has one.
template <typename V, typename Cx>
bool refresh_page(V& view, Cx& cx) {
  // Decided at compile time for each page type, so a page opts in simply by having
  // on_page_selected; no base class or registration is involved.
  if constexpr (requires { view.on_page_selected(cx); }) {
    view.on_page_selected(cx);
    return true;
  } else {
    return false;
  }
}

// A hotkey being recorded when the window closes is dropped, so no key is left waiting for it.
void cancel_hotkey_recording(const SettingsModal& modal, SettingsModal::Cx& cx) {
  if (auto features = modal.page_view<sm::FeaturesPageView>("Features")) {
    features->update(cx, [](sm::FeaturesPageView& page, sm::FeaturesPageView::Cx& pcx) {
      // Cancels only while the editor is in the Clicked state, so closing the window leaves a
      // hotkey that is not being recorded alone.
      if (page.quake_editor_state() == sm::QuakeEditorState::Clicked) {
        page.handle_action(sm::FeaturesPageAction{sm::features_action::QuakeEditorCancel{}}, pcx);
      }
    });
  }
}

}  // namespace

// Each action is wrapped as a FeaturesPageToggle, so firing it on the modal reaches the Features
// page through handle_action even while another page is selected.
std::vector<SettingsTogglePair> features_toggle_pairs() {
  namespace fa = sm::features_action;
  auto toggle = [](sm::FeaturesPageAction action) {
    return sm::SettingsAction{sa::FeaturesPageToggle{std::move(action)}};
  };
  // Each row joins an action to its label and an underscored key. The three belong together: the
  // left and right Alt rows, for instance, differ only in one word.
  std::vector<SettingsTogglePair> pairs = {
      {toggle(fa::ToggleShortcuts{}), "shortcut screen on new tab", "Shortcut_Screen_On_New_Tab"},
      {toggle(fa::ToggleCopyOnSelect{}), "copy on select", "Copy_On_Select"},
      {toggle(fa::ToggleAutocompleteSymbols{}), "autocomplete quotes, parentheses, and brackets",
       "Autocomplete_Symbols"},
      {toggle(fa::ToggleRestoreSession{}), "restore windows, tabs, and panes on startup",
       "Restore_Sessions"},
      {toggle(fa::ToggleHonorPS1{}), "honor user's custom prompt (PS1)", "Honor_PS1"},
      {toggle(fa::ToggleSshWrapper{}), "Vorn SSH wrapper", "SSH_Wrapper"},
      {toggle(fa::ToggleLeftMetaKey{}), "left Alt key is Meta", "Extra_Meta_Keys_Left"},
      {toggle(fa::ToggleRightMetaKey{}), "right Alt key is Meta", "Extra_Meta_Keys_Right"},
      {toggle(fa::ToggleQuakeModeEditor{}), "hotkey window", "Quake_Mode_Editor"},
  };
  // The flags are read at each call, so the list has nine rows with both off and eleven with both
  // on.
  if (features::is_enabled(FeatureFlag::SupportFileLink)) {
    pairs.push_back(
        {toggle(fa::ToggleLinkTooltip{}), "show tooltip on click on links", "Link_Tooltip"});
  }
  if (features::is_enabled(FeatureFlag::CompletionsOpenWhileTyping)) {
    pairs.push_back({toggle(fa::ToggleCompletionsOpenWhileTyping{}),
                     "completions while typing (experimental)", "Completions_Open_While_Typing"});
  }
  return pairs;
}

// Works as the features list does, but the wrapper sends the action to the Appearance page.
std::vector<SettingsTogglePair> appearance_toggle_pairs() {
  namespace aa = sm::appearance_action;
  auto toggle = [](sm::AppearancePageAction action) {
    return sm::SettingsAction{sa::AppearancePageToggle{std::move(action)}};
  };
  return {{toggle(aa::ToggleCompactMode{}), "compact mode", "Compact_Mode_Enabled"},
          {toggle(aa::ToggleRespectSystemTheme{}), "themes: sync with OS", "Respect_System_Theme"}};
}

SettingsModal SettingsModal::create(GlobalResourceHandles handles, SettingsParentActions parent,
                                    sm::InstalledEditorLookup installed, Cx& cx) {
  // Redraws the window on every settings change, as render takes its colours, fonts and opacity
  // from the settings.
  handles.settings.receiver.notify_view_on_change(cx);
  std::vector<sm::SettingsPage> pages;
  // Seven is the number of pages with both feature flags on; with both off there are five.
  pages.reserve(7);
  auto account = cx.add_typed_action_view<sm::AccountPageView>([&](sm::AccountPageView::Cx& vcx) {
    return sm::AccountPageView::create(handles, parent.account, vcx);
  });
  // The subscription is made while account is still a plain typed handle, before it is moved into
  // the page list. An event from the page becomes the modal's own CheckForUpdate.
  cx.subscribe_to_view(account, [](SettingsModal&, const auto&, const sm::MainSettingsPageEvent&,
                                   Cx& mcx) { mcx.emit(CheckForUpdate{}); });
  pages.push_back({"Account", std::move(account)});
  pages.push_back({"Appearance", cx.add_typed_action_view<sm::AppearanceSettingsPageView>(
                                     [&](sm::AppearanceSettingsPageView::Cx& vcx) {
                                       return sm::AppearanceSettingsPageView::create(
                                           handles, parent.show_theme_chooser, vcx);
                                     })});
  pages.push_back(
      {"Features",
       cx.add_typed_action_view<sm::FeaturesPageView>([&](sm::FeaturesPageView::Cx& vcx) {
         // The editor lookup is moved into the page from a reference capture, so this builder can
         // run only once and no later page can use the lookup.
         return sm::FeaturesPageView::create(handles, parent.toggle_notifications,
                                             std::move(installed), vcx);
       })});
  pages.push_back({"Shared blocks", add_page<sm::SharedBlocksPageView>(handles, cx)});
  // Optional pages shift the index of those after them: About is page 4 with both flags off and
  // page 6 with both on. Code that wants a certain page should therefore look it up by title.
  if (features::is_enabled(FeatureFlag::KeybindingsSettings)) {
    pages.push_back(
        {"Keyboard shortcuts",
         cx.add_typed_action_view<sm::KeybindingsPageView>([&](sm::KeybindingsPageView::Cx& vcx) {
           return sm::KeybindingsPageView::create(handles.settings.receiver,
                                                  handles.lifecycle.receiver, handles.server_api,
                                                  keyboard::user_keybindings_file(), vcx);
         })});
  }
  if (features::is_enabled(FeatureFlag::TeamWorkflows)) {
    pages.push_back({"Teams", add_page<sm::TeamsPageView>(handles, cx)});
  }
  pages.push_back({"About", add_page<sm::AboutPageView>(handles, cx)});
  // The handles are moved last because the page builders above read them by reference.
  return SettingsModal(std::move(handles), std::move(pages));
}

// The result refers to a title stored in the page list, so it is valid only as long as that list
// is. An index past the end gives the first page, which exists because create adds several pages
// unconditionally.
const std::string& SettingsModal::current_page() const {
  return pages_[selected_page_index_ < pages_.size() ? selected_page_index_ : 0].title;
}

// With no page given, the current selection stays. A title that matches nothing selects the first
// page: asking for "Teams" while its feature is off opens "Account".
void SettingsModal::open(std::optional<std::string> page, Cx& cx) {
  if (page) {
    selected_page_index_ = 0;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      if (pages_[i].title == *page) {
        selected_page_index_ = i;
        break;
      }
    }
  }
  refresh_current_page(cx);
}

// Selects a page by index, lets it refresh itself and asks for a redraw. The selected page is
// refreshed again when its own index is passed.
void SettingsModal::select_and_refresh_settings_page(std::size_t index, Cx& cx) {
  // Key-binding dispatch is turned on again at every switch, so a page left while it was off does
  // not leave the rest of the window without its keys.
  cx.enable_key_bindings_dispatching();
  // Checked before the index is stored. Unlike current_page and render, which fall back to the
  // first page, a bad index here is fatal.
  if (index >= pages_.size()) {
    base::fatal(fmt::format("Settings page index {} is out of range", index));
  }
  selected_page_index_ = index;
  // Each page keeps its own handle type, so the visit picks refresh_page for that type; both of
  // its forms return a bool, as the visit needs one result type.
  const bool refreshed = std::visit(
      [&](const auto& handle) {
        return handle.update(cx, [](auto& view, auto& vcx) { return refresh_page(view, vcx); });
      },
      pages_[index].view_handle);
  if (!refreshed) settings_view_log().info("No updates for the selected view handle.");
  cx.notify();
}

void SettingsModal::refresh_current_page(Cx& cx) {
  select_and_refresh_settings_page(selected_page_index_, cx);
  cx.notify();
}

// Finds the page by title and gives it the action without selecting it. If the title is missing,
// the first page stands in, but the type check below then fails unless that page is a V, and the
// action is dropped.
template <typename V, typename A>
void SettingsModal::forward_to_page(std::string_view title, const A& action, Cx& cx) {
  const sm::SettingsPage* page = &pages_.front();
  for (const auto& candidate : pages_) {
    if (candidate.title == title) {
      page = &candidate;
      break;
    }
  }
  if (const auto* handle = std::get_if<vuvodo::ViewHandle<V>>(&page->view_handle)) {
    handle->update(cx, [&](V& view, typename V::Cx& vcx) { view.handle_action(action, vcx); });
  }
}

// The branch is chosen at compile time for each kind of action. A new kind without a branch here
// would still compile and do nothing.
void SettingsModal::handle_action(const Action& action, Cx& cx) {
  std::visit(
      [&](const auto& taken) {
        using T = std::decay_t<decltype(taken)>;
        if constexpr (std::is_same_v<T, sa::Close>) {
          // Cancelled before Close is emitted, while the Features page can still be updated
          // through the modal.
          cancel_hotkey_recording(*this, cx);
          // The next opening starts at the first page unless it names another one.
          selected_page_index_ = 0;
          cx.enable_key_bindings_dispatching();
          cx.notify();
          cx.emit(Close{});
        } else if constexpr (std::is_same_v<T, sa::SelectAndRefresh>) {
          select_and_refresh_settings_page(taken.page_index, cx);
        } else if constexpr (std::is_same_v<T, sa::AppearancePageToggle>) {
          forward_to_page<sm::AppearanceSettingsPageView>("Appearance", taken.action, cx);
        } else if constexpr (std::is_same_v<T, sa::FeaturesPageToggle>) {
          forward_to_page<sm::FeaturesPageView>("Features", taken.action, cx);
        }
      },
      action);
}

void SettingsModal::on_focus(Cx& cx) {
  cx.app().announce_action(vuvodo::ui_components::internal_accessibility_content(
      "Settings. Unfortunately, settings window isn't compatible with screen readers yet.",
      "Press escape to close.", vuvodo::ui_components::AccessibilityRole::Window));
}

vuvodo::ElementBox SettingsModal::render(const vuvodo::AppContext&) const {
  // Held for the whole function, since the references to the settings and the builder below point
  // into it.
  const auto snapshot = handles_.settings.receiver.read();
  const settings::Settings& current = *snapshot;
  const ui_builder::UiBuilder& builder = current.ui_builder;
  const theme::Fill page_background = builder.overlay_background();
  const theme::Fill outline = builder.outline_color();
  // Uses the same fallback as current_page, so the highlighted button, the drawn page and the
  // reported title agree.
  const std::size_t shown = selected_page_index_ < pages_.size() ? selected_page_index_ : 0;

  vuvodo::Flex list =
      vuvodo::Flex::column().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch);
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    // The handler captures the index by value, because it runs on a click long after this loop has
    // ended.
    list = std::move(list).with_child(
        sm::render_page_button(pages_[i].title, pages_[i].mouse_state, current, i == shown)
            .on_click([i](vuvodo::EventContext& ecx, const vuvodo::AppContext&, vuvodo::Vector2F) {
              ecx.dispatch_typed_action(Action{sa::SelectAndRefresh{i}});
            }));
  }
  // Turns a percentage into an alpha byte: 20 gives 255 * 20 / 100 = 51. The cap keeps a
  // percentage above 100 from going past what the byte can hold.
  const auto list_alpha = static_cast<std::uint8_t>(std::min(
      255.0f,
      255.0f * current.theme.detail(&theme::CustomDetails::button_click_opacity, 20) / 100));
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Equal lower and upper widths fix the list at 140, while its height is left free to follow the
  // row.
  vuvodo::ElementBox page_list = vuvodo::boxed(vuvodo::ConstrainedBox(
      {{140, 0}, {140, kInf}}, vuvodo::Container(std::move(list))
                                   .with_padding({.top = 15})
                                   .with_background(vuvodo::Fill::solid({0, 0, 0, list_alpha}))));
  // The page takes the width left beside the list: in a window 680 wide that is 540, or 484 inside
  // the padding of 28 on each side.
  vuvodo::Flex body =
      vuvodo::Flex::row()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
          .with_child(std::move(page_list))
          .with_child(vuvodo::Expanded(1.0f, vuvodo::Container(pages_[shown].child_view())
                                                 .with_padding(vuvodo::Insets::uniform(28))));

  // Three sides are switched off, which leaves a single line under the header, between it and the
  // body.
  vuvodo::Border header_border = vuvodo::Border::all(1, theme::to_element_fill(outline));
  header_border.top = header_border.left = header_border.right = false;
  vuvodo::ElementBox header = vuvodo::boxed(
      vuvodo::Container(
          vuvodo::Flex::row()
              .with_main_axis_size(vuvodo::MainAxisSize::Max)
              .with_main_axis_alignment(vuvodo::MainAxisAlignment::SpaceBetween)
              .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
              .with_child(
                  vuvodo::Text("Settings", current.ui_font_family, 18)
                      .with_color(current.theme.main_text_color(page_background).into_solid())
                      .with_line_height_ratio(1.2f))
              .with_child(builder.animated_button(close_button_, "svg/close.svg", 0.0f, 30)
                              .build()
                              .on_click([](vuvodo::EventContext& ecx, const vuvodo::AppContext&,
                                           vuvodo::Vector2F) {
                                ecx.dispatch_typed_action(Action{sa::Close{}});
                              })))
          .with_padding(vuvodo::Insets::uniform(15))
          .with_border(header_border)
          .with_corner_radius(vuvodo::CornerRadius::pixels(8, vuvodo::CornerRadius::Corners::Top)));
  // These are upper limits, so the window can shrink below 680 by 650 when there is less room.
  vuvodo::ElementBox window = vuvodo::boxed(vuvodo::ConstrainedBox(
      {{0, 0}, {680, 650}}, vuvodo::Flex::column()
                                .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
                                .with_child(std::move(header))
                                .with_child(vuvodo::Expanded(1.0f, std::move(body)))));
  // The outer container paints black at alpha 179, about 70 percent, behind the centred window,
  // and the margin of 35 keeps the window off the edges.
  return vuvodo::boxed(
      vuvodo::Container(
          vuvodo::Align(vuvodo::Container(std::move(window))
                            .with_margin(vuvodo::Insets::uniform(35))
                            .with_background(theme::to_element_fill(page_background))
                            .with_border(vuvodo::Border::all(1, theme::to_element_fill(outline)))
                            .with_corner_radius(vuvodo::CornerRadius::pixels(8)),
                        {0, 0}))
          .with_background(vuvodo::Fill::solid({0, 0, 0, 179})));
}

}  // namespace vorn::workspace
