#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/settings/settings.h"
#include "app/settings/theme/element_fill.h"
#include "app/settings/watch/channel.h"
#include "app/widgets/menu/choice_dispatch.h"
#include "app/widgets/menu/menu_action.h"
#include "app/widgets/menu/menu_item.h"
#include "app/widgets/menu/menu_item_element.h"
#include "app/widgets/menu/menu_selection.h"
#include "app/widgets/menu/menu_width.h"
#include "ui/core/view_context.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/dismiss.h"
#include "ui/elements/event_handler.h"
#include "ui/elements/flex.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/uniform_list.h"

namespace vorn::menu {

// The in-application pop-up menu over the owner's action type A. The owner fills, shows and
// hides it; the menu keeps the keyboard selection and hands a chosen entry's action up the
// responder chain to the owner.
template <typename A>
class Menu {
 public:
  using Event = MenuEvent;
  using Action = MenuAction;
  using Cx = vuvodo::ViewContext<Menu>;

  static std::string_view ui_name() { return "menu"; }

  // Made inside its own view's builder: a new theme draws the menu anew, shown or not, so
  // whoever owns it and whenever it opens it shows the theme of the moment.
  Menu(watch::Receiver<settings::Settings> settings, float width, Cx& cx)
      : settings_(std::move(settings)), width_(width) {
    cx.spawn_stream_local(
        settings_.subscribe(),
        [](Menu&, const watch::ValueChange<settings::Settings>& change, Cx& menu_cx) {
          if (change.next->theme != change.previous->theme) menu_cx.notify();
        },
        [](Menu&, Cx&) {});
  }

  // A 1-pixel outline on all four sides, in the outline colour of the theme being drawn with.
  Menu with_outline_border() && {
    outlined_ = true;
    return std::move(*this);
  }
  // Shows the rows in a scrolling list no taller than this.
  Menu with_max_height(float max_height) && {
    max_height_ = max_height;
    return std::move(*this);
  }

  // Replaces the rows and clears the selection; the caller notifies.
  void set_items(std::vector<MenuItem<A>> items) {
    items_ = std::move(items);
    selection_.reset();
  }
  // Appends rows, keeping the selection; the caller notifies.
  void add_items(std::vector<MenuItem<A>> items) {
    items_.insert(items_.end(), std::make_move_iterator(items.begin()),
                  std::make_move_iterator(items.end()));
  }

  const std::vector<MenuItem<A>>& items() const { return items_; }
  std::optional<Selection> selection() const { return selection_; }
  float width() const { return width_; }

  // A copy of the whole selected row.
  std::optional<MenuItem<A>> selected_item() const {
    if (!selection_) return std::nullopt;
    return items_[selection_->row];
  }

  // Selects the first single entry whose text label is exactly `name`; nothing happens (no
  // event either) when none is.
  void set_selected_by_name(const std::string& name, Cx& cx) {
    for (std::size_t row = 0; row < items_.size(); ++row) {
      const auto* fields = items_[row].as_item();
      const std::string* text = fields != nullptr ? fields->label_text() : nullptr;
      if (text != nullptr && *text == name) {
        select(SelectIndex{row, 0}, cx);
        return;
      }
    }
  }

  void select(const SelectAction& step, Cx& cx) {
    std::vector<RowShape> shapes;
    shapes.reserve(items_.size());
    for (const auto& item : items_) shapes.push_back(item.shape());
    selection_ = next_selection(shapes, selection_, step);
    if (selection_) list_state_->scroll_to(selection_->row);
    cx.emit(MenuEvent::SelectionChanged);
    cx.notify();
  }

  void handle_action(const MenuAction& action, Cx& cx) {
    if (const auto* select_action = std::get_if<MenuSelect>(&action)) {
      select(select_action->step, cx);
    } else {
      cx.emit(MenuEvent::Close);
    }
  }

  void on_blur(Cx& cx) { cx.emit(MenuEvent::Blurred); }

  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    const auto snapshot = settings_.read();
    const settings::Settings& settings = *snapshot;
    auto frame =
        vuvodo::Container(render_rows(snapshot))
            .with_background(theme::to_element_fill(settings.ui_builder.overlay_background()))
            .with_padding({9, 0, 9, 0})
            .with_corner_radius(vuvodo::CornerRadius::pixels(5));
    if (outlined_) {
      frame = std::move(frame).with_border(
          vuvodo::Border::all(1, theme::to_element_fill(settings.ui_builder.outline_color())));
    }
    MenuWidth sized(width_, entry_parts(settings),
                    vuvodo::boxed(vuvodo::Flex::column().with_child(std::move(frame))));

    std::optional<A> chosen;
    if (selection_) chosen = items_[selection_->row].action_at(selection_->item);
    auto keys = vuvodo::EventHandler(std::move(sized))
                    .on_keydown([chosen = std::move(chosen), selection = selection_](
                                    vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                    const vuvodo::Keystroke& keystroke) {
                      if (keystroke.key == "enter" && chosen) {
                        dispatch_choice(cx, SelectIndex{selection->row, selection->item}, *chosen);
                      }
                    });
    return vuvodo::boxed(vuvodo::Dismiss(std::move(keys)).on_dismiss([](vuvodo::EventContext& cx) {
      cx.dispatch_typed_action(MenuAction{MenuClose{}});
    }));
  }

 private:
  // The parts of every single entry, to be measured for the menu's width.
  std::vector<EntryParts> entry_parts(const settings::Settings& settings) const {
    std::vector<EntryParts> entries;
    for (const auto& item : items_) {
      const auto* fields = item.as_item();
      if (fields == nullptr) continue;
      entries.push_back(
          {render_label(fields->label, label_color(settings.ui_builder, false, false),
                        fields->font_family, settings, kItemHorizontalPadding, Parts::Natural),
           render_key_shortcut(*fields, settings), fields->icon.has_value()});
    }
    return entries;
  }

  // All rows in a column; with a height limit, only the visible ones of a scrolling list, where
  // row 0 counts as selected until something is.
  vuvodo::ElementBox render_rows(const watch::Snapshot<settings::Settings>& snapshot) const {
    const settings::Settings& settings = *snapshot;
    const std::optional<std::size_t> selected_item =
        selection_ ? std::optional(selection_->item) : std::nullopt;
    if (!max_height_) {
      vuvodo::Flex column = vuvodo::Flex::column();
      for (std::size_t row = 0; row < items_.size(); ++row) {
        const bool selected = selection_ && selection_->row == row;
        column.add_child(vuvodo::boxed(vuvodo::Container(
            render_row(items_[row], row, selected_item, selected, settings, width_))));
      }
      return vuvodo::boxed(std::move(column));
    }
    const std::size_t selected_row = selection_ ? selection_->row : 0;
    vuvodo::UniformList list(
        list_state_, items_.size(),
        [items = items_, selected_item, selected_row, snapshot, width = width_](
            vuvodo::ItemRange range, const vuvodo::AppContext&) {
          std::vector<vuvodo::ElementBox> rows;
          for (std::size_t row = range.start; row < range.end && row < items.size(); ++row) {
            rows.push_back(vuvodo::boxed(vuvodo::Container(render_row(
                items[row], row, selected_item, row == selected_row, *snapshot, width))));
          }
          return rows;
        });
    return vuvodo::boxed(
        vuvodo::ConstrainedBox({{0, 0}, {vuvodo::kUnbounded, *max_height_}}, std::move(list)));
  }

  watch::Receiver<settings::Settings> settings_;
  std::vector<MenuItem<A>> items_;
  bool outlined_ = false;
  std::optional<Selection> selection_;
  vuvodo::UniformListStateHandle list_state_ = std::make_shared<vuvodo::UniformListState>();
  float width_;
  std::optional<float> max_height_;
};

}  // namespace vorn::menu
