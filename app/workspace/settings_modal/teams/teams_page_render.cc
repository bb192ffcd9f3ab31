/*
 * Draws the Teams page for one frame by turning the view's state into a tree of elements. The
 * render method reads the settings, then draws nothing, an error text, the form for a new team or
 * the loaded team, depending on the alternative that state_ holds. The theme's colours are worked
 * out anew on each render and handed down to the helpers. Nothing here changes the page: a click
 * dispatches a TeamsPageAction, and TeamsPageView::handle_action acts on it. Mouse, list and
 * scroll states come from the view and are not made here, while the row callbacks of the two lists
 * own or share the data they draw.
 */
#include <algorithm>
#include <limits>

#include "app/settings/teams/team_invite_link.h"
#include "app/settings/theme/element_fill.h"
#include "app/workspace/settings_modal/page_rows/settings_page_rows.h"
#include "app/workspace/settings_modal/teams/team_member_row.h"
#include "app/workspace/settings_modal/teams/teams_page_view.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/image.h"
#include "ui/elements/text.h"

namespace vorn::settings_modal {
namespace {

namespace ts = teams_state;
using ui_builder::ButtonVariant;
using vuvodo::ui_components::Coords;
using vuvodo::ui_components::UiComponentStyles;
using Weight = vuvodo::fonts::Weight;

// As the upper limit of a constraint this leaves an axis unbounded: the height of a detail box and
// the width of a list.
constexpr float kTeamsInf = std::numeric_limits<float>::infinity();

// The colours of one render, from the current theme.
struct TeamsPageColors {
  base::ColorU main_text;
  base::ColorU sub_text;
  base::ColorU disabled_text;
  // From here on the colours stay theme fills and go through to_element_fill where they are used.
  // The three text colours above are already reduced to one solid colour, because text takes a
  // ColorU.
  theme::Fill outline;
  theme::Fill field_background;
  theme::Fill row_stripe;
};

// Black with an alpha worked out in whole numbers: 10 percent gives 2550 / 100 = 25, and 20
// percent gives 51. The product is computed as an int, so 100 * 255 does not overflow the byte.
// The argument must not exceed 100, since 101 gives 257, which the cast wraps round to 1, almost
// transparent.
theme::Fill teams_black_at(std::uint8_t percent) {
  return theme::Fill::solid({0, 0, 0, static_cast<std::uint8_t>(percent * 255 / 100)});
}

// The text colours are asked for against the overlay background, so they depend on the surface as
// well as on the theme. Call it again for each render instead of keeping the result, or a change
// of theme would not show.
TeamsPageColors teams_page_colors(const settings::Settings& settings) {
  const theme::VornTheme& theme = settings.theme;
  const theme::Fill surface = settings.ui_builder.overlay_background();
  // Affects the field background alone, which passes 10 for a Lighter theme and 20 for the others.
  // The row stripe passes 20 in both cases.
  const bool lighter = std::holds_alternative<theme::Lighter>(theme.details);
  // The values are matched to the fields by position. Several neighbours share a type, so swapping
  // two of them still compiles and just paints the wrong colour; keep this order in step with the
  // struct.
  return {theme.main_text_color(surface).into_solid(),
          theme.sub_text_color(surface).into_solid(),
          theme.disabled_text_color(surface).into_solid(),
          settings.ui_builder.outline_color(),
          teams_black_at(theme.detail(&theme::CustomDetails::voltron_search, lighter ? 10 : 20)),
          teams_black_at(theme.detail(&theme::CustomDetails::button_click_opacity, 20))};
}

// Returns the Text itself and not a box, so a caller can go on adjusting it, as the failed state
// does to turn on soft wrapping. The line height follows the size: 14 gives lines of 14 * 1.2 =
// 16.8.
vuvodo::Text teams_text(std::string text, const settings::Settings& settings, float size,
                        Weight weight, base::ColorU color) {
  return vuvodo::Text(std::move(text), settings.ui_font_family, size)
      .with_properties({vuvodo::fonts::Style::Normal, weight})
      .with_color(color)
      .with_line_height_ratio(1.2f);
}

// Builds a button with a centred label. Without an action it gets no click handler at all, so it
// is still drawn but dispatches nothing; render_loaded uses this for a creator whose team has
// other members.
vuvodo::ElementBox render_teams_button(std::string label, ButtonVariant variant,
                                       const vuvodo::MouseStateHandle& mouse_state,
                                       std::optional<TeamsPageAction> action,
                                       const UiComponentStyles& style,
                                       const settings::Settings& settings) {
  // The mouse state is passed in because the button is rebuilt on each render and has nowhere of
  // its own to keep hover and press state between frames.
  auto button = settings.ui_builder.button(variant, mouse_state);
  button.content = {vuvodo::ui_components::ButtonContent::CenteredText{std::move(label)}};
  vuvodo::Hoverable built = std::move(button).with_style(style).build();
  if (action) {
    // The handler holds its own copy of the action, since it runs long after the parameter is
    // gone. on_click is called on the moved button, so its result has to be assigned back.
    built = std::move(built).on_click(
        [action = *action](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
          cx.dispatch_typed_action(action);
        });
  }
  return vuvodo::boxed(std::move(built));
}

// Carries the spacing of a section label, 20 above and 12 below, so that "Team name" and "Invite
// link" line up the same way.
vuvodo::ElementBox render_item_label(std::string text, const settings::Settings& settings,
                                     const TeamsPageColors& colors) {
  return vuvodo::boxed(
      vuvodo::Container(teams_text(std::move(text), settings, settings.ui_font_size, Weight::Bold,
                                   colors.main_text))
          .with_padding({.top = 20, .bottom = 12}));
}

// Shows a value in a box that looks like a field but cannot be edited. Minimum and maximum width
// are both 250, which fixes the width whatever the text, while the height runs from 0 to infinity
// and follows the content. The padding of 12 lies inside the 250, as the constraint wraps the
// container.
vuvodo::ElementBox render_uneditable_team_detail(std::string text,
                                                 const settings::Settings& settings,
                                                 const TeamsPageColors& colors) {
  return vuvodo::boxed(vuvodo::ConstrainedBox(
      {{250, 0}, {250, kTeamsInf}},
      vuvodo::Container(teams_text(std::move(text), settings, settings.ui_font_size, Weight::Normal,
                                   colors.sub_text))
          .with_background(theme::to_element_fill(colors.field_background))
          .with_border(vuvodo::Border::all(1, theme::to_element_fill(colors.outline)))
          .with_padding(vuvodo::Insets::uniform(12))
          .with_corner_radius(vuvodo::CornerRadius::pixels(4))));
}

// Puts a list in a scrolling area at most 230 high, so a long list scrolls inside the page and
// does not stretch it. The row takes the full width and Expanded passes that on to the list. The
// list is taken by value because Scrollable becomes its owner.
vuvodo::ElementBox render_scrollable_list(vuvodo::UniformList list,
                                          const vuvodo::ScrollStateHandle& scroll_state,
                                          const TeamsPageColors& colors) {
  // The third fill has an alpha of 0 and so paints nothing.
  const vuvodo::ScrollbarFills fills{vuvodo::Fill::solid(colors.disabled_text),
                                     vuvodo::Fill::solid(colors.main_text),
                                     vuvodo::Fill::solid({0, 0, 0, 0})};
  return vuvodo::boxed(
      vuvodo::Flex::row()
          .with_main_axis_size(vuvodo::MainAxisSize::Max)
          .with_child(vuvodo::Expanded(
              1.0f, vuvodo::ConstrainedBox(
                        {{0, 0}, {kTeamsInf, 230}},
                        vuvodo::Scrollable(scroll_state,
                                           std::make_unique<vuvodo::UniformList>(std::move(list)),
                                           fills, 8)))));
}

// "Members (3)" or "Workflows (0)"; the selected tab is the filled one.
vuvodo::ElementBox render_teams_tab(TeamsViewOption option, size_t member_count,
                                    size_t workflow_count, TeamsViewOption selected,
                                    const vuvodo::MouseStateHandle& mouse_state,
                                    const settings::Settings& settings) {
  // The caller passes both counts for either tab and the option picks one, so with 3 members and 1
  // workflow the labels read "Members (3)" and "Workflows (1)".
  const size_t count = option == TeamsViewOption::Members ? member_count : workflow_count;
  // The selected tab keeps its action too; clicking it sets the same option again and changes
  // nothing.
  return render_teams_button(
      fmt::format("{} ({})", teams_view_option_name(option), count),
      option == selected ? ButtonVariant::Basic : ButtonVariant::Outlined, mouse_state,
      TeamsPageAction{TeamsPageAction::ChangeViewOption{option}}, {.border_width = 0.0f}, settings);
}

// Pads a row and gives the even ones, 0, 2, 4 and so on, a background. The index must be the row's
// place in the whole list, not in the visible range, or the stripes would swap as the list
// scrolls.
vuvodo::Container striped_row(vuvodo::ElementBox content, size_t index,
                              const TeamsPageColors& colors) {
  vuvodo::Container row =
      vuvodo::Container(std::move(content)).with_padding(vuvodo::Insets::uniform(10));
  if (index % 2 == 0) {
    row = std::move(row).with_background(theme::to_element_fill(colors.row_stripe));
  }
  return row;
}

}  // namespace

vuvodo::ElementBox TeamsPageView::render(const vuvodo::AppContext& cx) const {
  // The snapshot has to live as long as the reference taken from it below, which the whole visit
  // uses, so keep it in a local variable instead of dereferencing the result of read() directly.
  const auto snapshot = handles_.settings.receiver.read();
  const settings::Settings& current = *snapshot;
  // The last branch takes whatever alternative the earlier ones do not name. That is Loaded today;
  // a new state needs a branch of its own before it, because render_loaded accepts nothing but a
  // Loaded.
  return std::visit(
      [&](const auto& state) -> vuvodo::ElementBox {
        using S = std::decay_t<decltype(state)>;
        // The page stays empty until an answer replaces the state, so no button can be clicked
        // while a request is on its way.
        if constexpr (std::is_same_v<S, ts::Loading>) {
          return vuvodo::boxed(vuvodo::Empty());
        } else if constexpr (std::is_same_v<S, ts::Failed>) {
          // A failed load says so instead of leaving the page blank.
          return vuvodo::boxed(
              vuvodo::Flex::column()
                  .with_child(render_sub_header(current, "Teams"))
                  .with_child(teams_text(state.message, current, current.ui_font_size,
                                         Weight::Normal, teams_page_colors(current).sub_text)
                                  .with_soft_wrap(true)));
        } else if constexpr (std::is_same_v<S, ts::NoTeam>) {
          // The state carries no data here; what the user types is kept in the editor view.
          return render_no_team(current);
        } else {
          return render_loaded(state, current, cx);
        }
      },
      state_);
}

// Two blocks under a header: an introduction with text and picture side by side, and below it the
// field for the name with its button.
vuvodo::ElementBox TeamsPageView::render_no_team(const settings::Settings& settings) const {
  const TeamsPageColors colors = teams_page_colors(settings);
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  // The weight is set only when one is given; with nullopt the style keeps its own default. The
  // lambda borrows colors and builder by reference, which is fine because it is used only within
  // this method.
  auto text = [&](std::string content, float size, std::optional<Weight> weight) {
    UiComponentStyles style{.font_size = size, .font_color = colors.main_text};
    if (weight) style.font_weight = *weight;
    return builder.wrappable_text(std::move(content), true).with_style(style).build();
  };
  auto pitch =
      vuvodo::Flex::column()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
          .with_child(
              vuvodo::Container(text("Work together,\neasier with Vorn", 20, Weight::ExtraBold))
                  .with_padding({.top = 20, .bottom = 12}))
          .with_child(
              text("Vorn helps you share commands,\nand more across your team at,\nyou guessed it, "
                   "Vorn speed.",
                   14, std::nullopt));
  // Equal minimum and maximum fix the picture at 250 by 224.
  auto picture = vuvodo::ConstrainedBox({{250, 224}, {250, 224}},
                                        vuvodo::Image("png/team_workflows.png").with_opacity(1));
  // Both children have a flex of 1, so text and picture get equal shares of the width.
  auto intro = vuvodo::Flex::row()
                   .with_main_axis_size(vuvodo::MainAxisSize::Max)
                   .with_main_axis_alignment(vuvodo::MainAxisAlignment::SpaceBetween)
                   .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
                   .with_child(vuvodo::Expanded(1.0f, std::move(pitch)))
                   .with_child(vuvodo::Expanded(1.0f, std::move(picture)));
  // Draws the same editor view that create_team reads, which is why no text has to be collected
  // from the field here.
  auto field = builder.text_input(team_name_editor_)
                   .with_style({.background = theme::to_element_fill(colors.field_background)})
                   .build();
  // The action carries no name. create_team takes the editor's text when the action is handled, so
  // it is the text at the time of the click that counts and not the text at the time of drawing.
  auto create = render_teams_button("Create team", ButtonVariant::Accent,
                                    mouse_handles_.create_team_mouse_state,
                                    TeamsPageAction{TeamsPageAction::CreateTeam{}},
                                    {.width = 133.0f,
                                     .font_size = 14.0f,
                                     .padding = Coords{9, 9, 20, 20},
                                     .font_color = colors.main_text,
                                     .font_weight = Weight::Semibold},
                                    settings);
  // Only the field is expanded: it takes what the button, 133 wide with a gap of 10 before it,
  // leaves over.
  auto form = vuvodo::Flex::row()
                  .with_main_axis_size(vuvodo::MainAxisSize::Max)
                  .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
                  .with_child(vuvodo::Expanded(1.0f, std::move(field)))
                  .with_child(vuvodo::Container(std::move(create)).with_padding({.left = 10}));
  return vuvodo::boxed(
      vuvodo::Flex::column()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
          .with_child(render_sub_header(settings, "Create a Team"))
          .with_child(vuvodo::Container(std::move(intro)).with_padding({.top = 26}))
          .with_child(vuvodo::Container(std::move(form)).with_padding({.top = 5})));
}

// Draws the first team and ignores further ones. The list must not be empty, since front() on an
// empty vector is undefined; on_user_teams_loaded keeps to this by turning an empty list into
// NoTeam, and on_team_created by adding the new team.
vuvodo::ElementBox TeamsPageView::render_loaded(const ts::Loaded& loaded,
                                                const settings::Settings& settings,
                                                const vuvodo::AppContext&) const {
  const TeamsPageColors colors = teams_page_colors(settings);
  const TeamWithMouseStates& shown = loaded.teams.front();
  const teams::Team& team = shown.team;
  const std::optional<server::User> user = handles_.server_api->user();
  // Without a signed-in user nobody is the creator: the page offers only "Leave team".
  const std::string email = user ? user->metadata.email : std::string();
  // Finds the viewer's own entry among the members, by an exact match of the e-mail. Whether that
  // member created the team is decided only in the next statement, by comparing ids.
  auto creator = std::find_if(team.members.begin(), team.members.end(),
                              [&](const teams::TeamMember& m) { return m.email == email; });
  // The order of the tests matters. The user check keeps a member with an empty e-mail from
  // matching the empty string of a signed-out viewer, and the end() check must come before the
  // iterator is dereferenced.
  const bool is_creator = user && creator != team.members.end() && creator->id == team.creator_id;
  const bool sole_member = is_creator && team.members.size() == 1;

  auto column = vuvodo::Flex::column()
                    .with_main_axis_size(vuvodo::MainAxisSize::Max)
                    .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start)
                    .with_child(vuvodo::Container(render_sub_header(settings, "Team Management"))
                                    .with_padding({.bottom = -15}))
                    .with_child(render_item_label("Team name", settings, colors));

  // There are three cases. A member who is not the creator sees "Leave team", a creator who is
  // alone sees "Delete team", both in the Error variant and clickable. A creator with other
  // members sees "Delete team" in the Basic variant, and it does nothing.
  std::string leave_label = is_creator ? "Delete team" : "Leave team";
  const ButtonVariant leave_variant =
      is_creator && !sole_member ? ButtonVariant::Basic : ButtonVariant::Error;
  // Both labels dispatch LeaveTeam; there is no separate action for deleting. The optional stays
  // empty for a creator with other members, and render_teams_button then adds no handler.
  std::optional<TeamsPageAction> leave;
  if (!is_creator || sole_member) leave = TeamsPageAction{TeamsPageAction::LeaveTeam{}};
  const UiComponentStyles side_button{.width = 104.0f,
                                      .padding = Coords{9, 9, 20, 20},
                                      .font_color = colors.sub_text,
                                      .font_weight = Weight::Semibold};
  column.add_child(vuvodo::boxed(
      vuvodo::Flex::row()
          .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
          .with_child(render_uneditable_team_detail(team.name, settings, colors))
          .with_child(
              vuvodo::Container(render_teams_button(std::move(leave_label), leave_variant,
                                                    mouse_handles_.leave_team_mouse_state,
                                                    std::move(leave), side_button, settings))
                  .with_padding({.left = 7}))));

  // Label and row appear only if the team has an invite link. The link is copied into the action,
  // so a click copies the very text that was drawn.
  if (std::optional<std::string> link = teams::team_invite_link(team)) {
    // Starts from the leave button's style so that both side buttons keep the same width and
    // padding; just the text colour differs.
    UiComponentStyles copy_style = side_button;
    copy_style.font_color = colors.main_text;
    column.add_child(render_item_label("Invite link", settings, colors));
    column.add_child(vuvodo::boxed(
        vuvodo::Flex::row()
            .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
            .with_child(render_uneditable_team_detail(*link, settings, colors))
            .with_child(vuvodo::Container(
                            render_teams_button("Copy link", ButtonVariant::Accent,
                                                mouse_handles_.copy_link_mouse_state,
                                                TeamsPageAction{TeamsPageAction::CopyLink{*link}},
                                                copy_style, settings))
                            .with_padding({.left = 7}))));
  }

  // Starts with a line on all four sides and switches three of them off, which leaves a single
  // line under the tabs.
  vuvodo::Border tab_border = vuvodo::Border::all(1, theme::to_element_fill(colors.outline));
  tab_border.top = tab_border.left = tab_border.right = false;
  // Both counts come from the team record, while the workflow list further down comes from
  // team_workflows_, which a request of its own fills. The tab can therefore show a count before
  // its list has arrived.
  column.add_child(vuvodo::boxed(
      vuvodo::Container(
          vuvodo::Flex::row()
              .with_main_axis_size(vuvodo::MainAxisSize::Max)
              .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
              .with_child(render_teams_tab(TeamsViewOption::Members, team.members.size(),
                                           team.workflows.size(), loaded.view_option,
                                           mouse_handles_.members_tab_mouse_state, settings))
              .with_child(render_teams_tab(TeamsViewOption::Workflows, team.members.size(),
                                           team.workflows.size(), loaded.view_option,
                                           mouse_handles_.workflows_tab_mouse_state, settings)))
          .with_border(tab_border)
          .with_margin({.bottom = 15})
          .with_padding({.top = 20})));

  if (loaded.view_option == TeamsViewOption::Members) {
    // Gathers what the member rows need into one value, so that the row callback can capture it
    // whole.
    MemberListLook look{.font_family = settings.ui_font_family,
                        .font_size = settings.ui_font_size - 1,
                        .text_color = theme::Fill::solid(colors.main_text),
                        .viewer_is_creator = is_creator,
                        .viewer_email = email,
                        .builder = settings.ui_builder,
                        .team_id = team.id,
                        .stripe = colors.row_stripe};
    // By e-mail in byte order; equal e-mails keep the team's order. The mouse states pair
    // with the rows by position.
    auto members = std::make_shared<std::vector<teams::TeamMember>>(team.members);
    // Sorts a copy, so the order in the page's state stays as the service gave it. Members carla,
    // bob, ada are drawn as ada, bob, carla.
    std::stable_sort(
        members->begin(), members->end(),
        [](const teams::TeamMember& a, const teams::TeamMember& b) { return a.email < b.email; });
    // Not sorted along with the members: entry i serves row i, whoever is drawn there.
    // TeamWithMouseStates::from made one for each member, so both vectors have the same length.
    auto states =
        std::make_shared<std::vector<vuvodo::MouseStateHandle>>(shown.member_mouse_states);
    // The callback runs after this method has returned, so it holds shared pointers and a copy of
    // the look, never references to locals. Copies of the callback share one sorted vector.
    vuvodo::UniformList list(
        mouse_handles_.members_list_state, members->size(),
        [members, states, look](vuvodo::ItemRange range, const vuvodo::AppContext&) {
          return render_member_rows(range, *members, *states, look);
        });
    column.add_child(
        render_scrollable_list(std::move(list), mouse_handles_.members_scroll_state, colors));
  } else if (team_workflows_ && !team_workflows_->empty()) {
    // Reached on the workflows tab once a list with entries has arrived; before that, or with an
    // empty list, nothing is drawn below the tabs. Two workflows with the same command give two
    // rows.
    auto commands = std::make_shared<std::vector<std::string>>();
    for (const workflows::Workflow& workflow : *team_workflows_) {
      commands->push_back(workflow.command);
    }
    // Byte order puts capitals first, so "Make" comes before "deploy". Equal strings look alike,
    // so the sort need not be stable as it is for the members.
    std::sort(commands->begin(), commands->end());
    // The settings are captured as a copy: the parameter refers to the snapshot in render, which
    // is gone by the time rows are asked for.
    vuvodo::UniformList list(
        mouse_handles_.workflows_list_state, commands->size(),
        [commands, settings, colors](vuvodo::ItemRange range, const vuvodo::AppContext&) {
          std::vector<vuvodo::ElementBox> rows;
          // The second condition cuts the range off at the end of the list: a range from 4 to 8
          // over 6 commands yields rows 4 and 5. As i counts from the start of the list, it also
          // suits striped_row.
          for (size_t i = range.start; i < range.end && i < commands->size(); ++i) {
            rows.push_back(vuvodo::boxed(striped_row(
                vuvodo::boxed(teams_text((*commands)[i], settings, settings.ui_font_size - 1,
                                         Weight::Normal, colors.main_text)),
                i, colors)));
          }
          return rows;
        });
    // List and scroll state are separate from those of the members, so the two tabs do not share a
    // scroll position.
    column.add_child(
        render_scrollable_list(std::move(list), mouse_handles_.workflows_scroll_state, colors));
  }
  return vuvodo::boxed(std::move(column));
}

}  // namespace vorn::settings_modal
