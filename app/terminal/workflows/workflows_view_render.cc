/*
 * Builds the workflows panel as an element tree: a fixed-width sidebar of types beside a list of
 * matching workflows, or a placeholder when none match. One settings snapshot and the view's
 * current state feed the whole tree. The scrolling lists get builder callbacks that make items for
 * a requested range, so what those callbacks need is copied or shared into them. Clicks change
 * nothing here; they dispatch typed actions for others to handle.
 */
#include <memory>
#include <utility>

#include "app/config/flag_states.h"
#include "app/settings/theme/element_fill.h"
#include "app/terminal/voltron_contract/voltron_action.h"
#include "app/terminal/workflows/workflows_view.h"
#include "base/char_positions.h"
#include "base/control_pictures.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/event_handler.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/text.h"
#include "ui/ui_components/link.h"

namespace vorn::workflows::view {
namespace {

using theme::to_element_fill;
using vuvodo::ElementBox;

// The sidebar's 150 comes out of the panel's 700, which leaves 550 for the list area.
constexpr float kPanelWidth = 700;
constexpr float kPanelMaxHeight = 400;
constexpr float kSidebarWidth = 150;
constexpr float kRowIndent = 24;
constexpr float kLineHeightRatio = 1.2f;
constexpr float kScrollbarWidth = 8.5f;
constexpr const char* kWorkflowsDocsUrl = "https://docs.vorn.dev/features/workflows";

// Sidebar entries switch between Unselected and Selected, list rows between Unselected and
// Focused.
enum class SelectionState : std::uint8_t { Unselected = 0, Selected = 1, Focused = 2 };

// Gives the fill that an item's text colours are picked against, and that is painted when the item
// is highlighted. Unselected and Selected are blended over the overlay background, while Focused
// is the plain accent. Callers must use the same fill for both purposes, or the text may lose its
// contrast.
theme::Fill selection_background(SelectionState state, const settings::Settings& settings) {
  const theme::VornTheme& theme = settings.theme;
  const theme::Fill base = settings.ui_builder.overlay_background();
  switch (state) {
    case SelectionState::Unselected:
      return base.blend(
          theme::Fill::solid({255, 255, 255, 255})
              .with_opacity(theme.detail(&theme::CustomDetails::button_hover_opacity, 10)));
    case SelectionState::Selected:
      return base.blend(theme.accent.with_opacity(
          theme.detail(&theme::CustomDetails::accent_overlay_opacity, 30)));
    case SelectionState::Focused:
      return theme.accent;
  }
  // Reached only by a value outside the three enumerators, since each case above returns.
  return base;
}

// Opacity of the sidebar's black tint, in percent. Lighter details are answered first with a fixed
// 5, before the custom field is looked at.
std::uint8_t sidebar_percent(const theme::VornTheme& theme) {
  if (std::holds_alternative<theme::Lighter>(theme.details)) return 5;
  return theme.detail(&theme::CustomDetails::voltron_sidebar, 10);
}

// Both thumb colours are text colours picked against the overlay background, so the thumb stands
// out from the panel in light and dark themes; the track is left unpainted.
vuvodo::ScrollbarFills scrollbar_fills(const settings::Settings& settings) {
  const theme::Fill base = settings.ui_builder.overlay_background();
  return {
      .thumb = to_element_fill(settings.theme.disabled_text_color(base)),
      .thumb_hovered = to_element_fill(settings.theme.main_text_color(base)),
      .track = vuvodo::Fill::none(),
  };
}

// The categories are needed to turn a category's index into its label, so they must be the same
// list that the index was made from.
ElementBox render_sidebar_entry(const WorkflowType& type, SelectionState state,
                                const std::vector<std::string>& categories,
                                const settings::Settings& settings) {
  const theme::Fill behind = selection_background(state, settings);
  vuvodo::Text label = vuvodo::Text(sidebar_label(type, categories), settings.ui_font_family,
                                    settings.ui_builder.ui_font_size)
                           .with_color(settings.theme.main_text_color(behind).into_solid())
                           .with_properties({.weight = state == SelectionState::Selected
                                                           ? vuvodo::fonts::Weight::Bold
                                                           : vuvodo::fonts::Weight::Normal});
  vuvodo::Container entry = vuvodo::Container(std::move(label))
                                .with_padding({.top = 5, .left = 10, .bottom = 5, .right = 10});
  // An unselected entry gets no background of its own and lets the sidebar's tint show through.
  if (state == SelectionState::Selected)
    entry = std::move(entry).with_background(to_element_fill(behind));
  // Acts on mouse down rather than on a finished click. The handler captures the type by value
  // because it runs long after this call's reference has ended.
  return vuvodo::boxed(
      vuvodo::EventHandler(std::move(entry))
          .on_left_mouse_down(
              [type](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
                cx.dispatch_typed_action(WorkflowsViewAction{action::SetFocusedWorkflowType{type}});
              }));
}

// One row's texts, copied out of the view for the list's builder.
struct RowData {
  // Owned strings rather than references, because the list may ask for rows after the view's
  // workflows have been replaced.
  std::string name;
  std::string command;
  WorkflowSource source = WorkflowSource::BuiltIn;
  // Says which text matched_bytes refers to: the name, the command, or neither.
  WorkflowMatchKind kind = WorkflowMatchKind::Unfiltered;
  std::vector<std::size_t> matched_bytes;
  vuvodo::MouseStateHandle mouse_state;
};

// The bytes are offsets into `shown`, whereas the highlight takes character positions. If the text
// starts with a two-byte "é", for example, byte offset 2 becomes character 1. Without matches the
// text comes back unchanged.
vuvodo::Text with_bold_matches(vuvodo::Text text, const std::string& shown,
                               const std::vector<std::size_t>& bytes, base::ColorU color) {
  if (bytes.empty()) return text;
  return std::move(text).with_highlights({{{.properties = {.weight = vuvodo::fonts::Weight::Bold},
                                            .text_style = {color, std::nullopt}},
                                           base::character_positions(shown, bytes)}});
}

// Lays out name and source on one line with the command below. `index` is the row's place in the
// filtered list and goes out unchanged with the click, so it must match the order in which the
// rows were built.
ElementBox render_row(const RowData& row, std::size_t index, bool focused,
                      const settings::Settings& settings) {
  const theme::Fill behind = selection_background(
      focused ? SelectionState::Focused : SelectionState::Unselected, settings);
  const theme::VornTheme& theme = settings.theme;
  // The colours are resolved against the row's own fill, so they change with it when the row gains
  // focus on the accent colour.
  const base::ColorU main = theme.main_text_color(behind).into_solid();
  const base::ColorU sub = theme.sub_text_color(behind).into_solid();
  vuvodo::Text name = with_bold_matches(
      vuvodo::Text(row.name, settings.ui_font_family, settings.font_size)
          .with_color(main)
          .with_line_height_ratio(kLineHeightRatio),
      row.name,
      row.kind == WorkflowMatchKind::Name ? row.matched_bytes : std::vector<std::size_t>{}, main);
  // Control characters of an outside file are shown, never drawn raw.
  const std::string shown_command = base::with_control_pictures(row.command, "\n\t");
  // The text drawn is the substituted command, but the positions are counted in the raw one,
  // because the matched bytes are offsets into that string. Bold characters line up only as long
  // as the substitution swaps one character for one character. Matches also take the main colour,
  // which lifts them out of the dimmer command text.
  vuvodo::Text command = with_bold_matches(
      vuvodo::Text(shown_command, settings.monospace_font_family, settings.ui_large_font_size)
          .with_color(sub)
          .with_line_height_ratio(kLineHeightRatio),
      row.command,
      row.kind == WorkflowMatchKind::Command ? row.matched_bytes : std::vector<std::size_t>{},
      main);
  vuvodo::Text source = vuvodo::Text(std::string(source_label(row.source)), settings.ui_font_family,
                                     settings.ui_builder.ui_font_size)
                            .with_color(theme.hint_text_color(behind).into_solid());
  auto title = vuvodo::Flex::row()
                   .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
                   .with_child(std::move(name))
                   .with_child(vuvodo::Container(std::move(source)).with_padding({.left = 10}));
  auto column =
      vuvodo::Flex::column()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
          .with_child(vuvodo::Container(std::move(title)).with_padding({.top = 10}))
          .with_child(vuvodo::Container(std::move(command)).with_padding({.top = 5, .bottom = 10}));
  vuvodo::Container body = vuvodo::Container(std::move(column)).with_padding({.left = kRowIndent});
  // Only the focused row is painted; the others leave the panel's surface visible.
  if (focused) body = std::move(body).with_background(to_element_fill(behind));
  // The builder moves `body` out of this stack frame, so it can run only once and must do so
  // before render_row returns. The click handler runs later and therefore holds its own copy of
  // the index.
  return vuvodo::boxed(
      vuvodo::Hoverable(row.mouse_state, [&](const vuvodo::MouseState&) {
        return std::move(body);
      }).on_click([index](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
        cx.dispatch_typed_action(WorkflowsViewAction{action::WorkflowItemClick{index}});
      }));
}

ElementBox text_label(std::string text, const settings::Settings& settings) {
  return vuvodo::boxed(
      vuvodo::Text(std::move(text), settings.ui_font_family, settings.ui_large_font_size)
          .with_color(settings.theme.main_text_color(settings.ui_builder.overlay_background())
                          .into_solid()));
}

// With a url the link has a target of its own; with nullopt the caller has to wrap it in something
// that handles the click.
ElementBox link(std::string text, std::optional<std::string> url,
                vuvodo::MouseStateHandle mouse_state, const settings::Settings& settings) {
  const ui_builder::LinkStyles styles = settings.ui_builder.link_styles();
  vuvodo::ui_components::Link component{.text = std::move(text),
                                        .url = std::move(url),
                                        .default_style = styles.normal,
                                        .hovered_style = styles.hovered,
                                        .clicked_style = styles.clicked,
                                        .mouse_state = std::move(mouse_state)};
  return vuvodo::boxed(
      std::move(component).with_style({.font_size = settings.ui_large_font_size}).build());
}

}  // namespace

ElementBox WorkflowsView::render(const vuvodo::AppContext&) const {
  // One snapshot serves the whole render, so sidebar and list cannot show different settings.
  // `current` and `theme` are references into it and end with this call, which is why the list
  // builders capture `snapshot` itself.
  const auto snapshot = settings.read();
  const settings::Settings& current = *snapshot;
  const theme::VornTheme& theme = current.theme;

  // The sidebar: the fixed entries, the heading, the categories.
  auto sidebar =
      vuvodo::Flex::column().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch);
  // The team flag is asked anew on each render, so the fixed entries follow it without further
  // bookkeeping.
  for (const WorkflowType& type : fixed_sidebar_entries(team_on())) {
    const SelectionState state =
        type == focused_workflow_type ? SelectionState::Selected : SelectionState::Unselected;
    sidebar.add_child(
        vuvodo::boxed(vuvodo::Container(render_sidebar_entry(type, state, category_names, current))
                          .with_padding({.top = 10, .right = 10.5f})));
  }
  const theme::Fill base = current.ui_builder.overlay_background();
  sidebar.add_child(
      vuvodo::boxed(vuvodo::Container(vuvodo::Text("Categories", current.ui_font_family,
                                                   current.ui_builder.ui_font_size)
                                          .with_color(theme.sub_text_color(base).into_solid()))
                        .with_padding({.top = 9, .left = 5})));
  // Copied once and then shared, so that copies of the builder do not copy the strings and a later
  // change to the view's categories cannot affect a list already built.
  auto categories = std::make_shared<std::vector<std::string>>(category_names);
  auto build_categories = [categories, focused = focused_workflow_type, snapshot](
                              vuvodo::ItemRange range, const vuvodo::AppContext&) {
    std::vector<ElementBox> items;
    // The second bound guards against a requested range that runs past the end: for range 0 to 5
    // with three categories, the loop stops after index 2.
    for (std::size_t i = range.start; i < range.end && i < categories->size(); ++i) {
      const WorkflowType type = WorkflowType::category(i);
      items.push_back(render_sidebar_entry(
          type, type == focused ? SelectionState::Selected : SelectionState::Unselected,
          *categories, *snapshot));
    }
    return items;
  };
  // Expanded gives the categories the height left over by the fixed entries and heading, so they
  // alone scroll. The scroll state belongs to the view, not to the tree built here.
  sidebar.add_child(vuvodo::boxed(vuvodo::Expanded(
      1.0f, vuvodo::Scrollable(sidebar_scroll.scroll,
                               std::make_unique<vuvodo::UniformList>(
                                   sidebar_scroll.list, categories->size(), build_categories),
                               scrollbar_fills(current), kScrollbarWidth))));
  // Equal minimum and maximum widths pin the sidebar at 150. The tint's percentage becomes an
  // alpha by integer arithmetic: 5 gives 5 * 255 / 100 = 12, and 10 gives 25.
  ElementBox sidebar_box = vuvodo::boxed(vuvodo::ConstrainedBox(
      vuvodo::SizeConstraint{{kSidebarWidth, 0}, {kSidebarWidth, kPanelMaxHeight}},
      vuvodo::Container(std::move(sidebar))
          .with_background(vuvodo::Fill::solid(
              {0, 0, 0, static_cast<std::uint8_t>(sidebar_percent(theme) * 255 / 100)}))));

  // The list, or the placeholder when nothing matches.
  ElementBox list_area;
  // Held in a non-const local so that the matched offsets can be moved into the rows below.
  std::vector<WorkflowMatch> found = filtered_workflows();
  if (found.empty()) {
    auto placeholder =
        vuvodo::Flex::column()
            .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
            .with_child(text_label("No matching workflows found.", current))
            .with_child(vuvodo::Flex::row()
                            .with_child(text_label("Try ", current))
                            .with_child(link("creating your own workflow", kWorkflowsDocsUrl,
                                             link_mouse_states[0], current)));
    // The natural language line needs both the view's own setting and the feature flag.
    if (natural_language_search && features::is_enabled(features::FeatureFlag::OpenAI)) {
      // This link has no url, so the Hoverable around it supplies the click. Wrapper and link each
      // get their own mouse state, since sharing one would mix their hover and press tracking.
      placeholder.add_child(vuvodo::boxed(
          vuvodo::Flex::row()
              .with_child(text_label("or ", current))
              .with_child(vuvodo::Hoverable(link_mouse_states[2],
                                            [&](const vuvodo::MouseState&) {
                                              return link(
                                                  "searching for a command using natural "
                                                  "language",
                                                  std::nullopt, link_mouse_states[1], current);
                                            })
                              .on_click([](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                           vuvodo::Vector2F) {
                                // A voltron action, not one of this panel's own: it asks for the
                                // AiCommands feature to be selected and refreshed.
                                cx.dispatch_typed_action(voltron::VoltronAction{
                                    voltron::voltron_action::SelectAndRefresh{
                                        voltron::VoltronFeatureName::AiCommands}});
                              }))));
    }
    list_area = vuvodo::boxed(vuvodo::Align(std::move(placeholder)));
  } else {
    auto rows = std::make_shared<std::vector<RowData>>();
    rows->reserve(found.size());
    // match.index points into active_workflows, not into `found`. If a filter leaves only the
    // third workflow, it is row 0 here but still reads entry 2. The mouse states use the same
    // index, so hover state stays with its workflow as filtering moves rows about;
    // row_mouse_states must therefore be at least as long as active_workflows.
    for (WorkflowMatch& match : found) {
      const ActiveWorkflow& entry = active_workflows[match.index];
      rows->push_back({entry.workflow->name, entry.workflow->command, entry.source, match.kind,
                       std::move(match.matched_bytes), row_mouse_states[match.index]});
    }
    // The selection is captured by value, so a moved selection shows only after another render.
    auto build_rows = [rows, selected = selected_index, snapshot](vuvodo::ItemRange range,
                                                                  const vuvodo::AppContext&) {
      std::vector<ElementBox> items;
      for (std::size_t i = range.start; i < range.end && i < rows->size(); ++i) {
        // `i` is the filtered position, used for the click and for the comparison with the
        // selected index alike.
        items.push_back(render_row((*rows)[i], i, i == selected, *snapshot));
      }
      return items;
    };
    list_area = vuvodo::boxed(
        vuvodo::Container(vuvodo::Scrollable(list_scroll.scroll,
                                             std::make_unique<vuvodo::MeasuredList>(
                                                 list_scroll.list, rows->size(), build_rows),
                                             scrollbar_fills(current), kScrollbarWidth))
            .with_padding({.top = 10, .bottom = 10}));
  }

  // The sidebar keeps its width and the list takes the rest. Stretch makes both columns equally
  // tall, so the sidebar's tint runs the full height even beside a short list.
  auto columns = vuvodo::Flex::row()
                     .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch)
                     .with_child(std::move(sidebar_box))
                     .with_child(vuvodo::Expanded(1.0f, std::move(list_area)));
  // Bounded by the room the panel over the input leaves under its query row.
  return vuvodo::boxed(vuvodo::ConstrainedBox(
      vuvodo::SizeConstraint{{kPanelWidth, 0}, {kPanelWidth, kPanelMaxHeight}},
      std::move(columns)));
}

}  // namespace vorn::workflows::view
