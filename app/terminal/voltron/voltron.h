#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/editor/view/editor_view.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/terminal/history_search/history_search_view.h"
#include "app/terminal/voltron_contract/voltron_action.h"
#include "app/terminal/workflows/natural_language_search_view.h"
#include "app/terminal/workflows/workflows_view.h"
#include "app/widgets/menu/menu.h"
#include "ui/common/accessibility_content.h"
#include "ui/core/app.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::voltron {

// One hosted view; a new feature view is one more alternative.
using VoltronFeatureViewHandle = std::variant<
    vuvodo::ViewHandle<terminal::history_search::HistorySearchView>,
    vuvodo::ViewHandle<workflows::view::WorkflowsView>,
    vuvodo::ViewHandle<workflows::natural_language_search_view::NaturalLanguageSearchView>>;

struct VoltronFeatureView {
  VoltronFeatureViewHandle handle;
  VoltronFeatureName name;
};

enum class VoltronEvent : std::uint8_t { Close = 0 };

// The panel over a session's input that hosts its search features behind one query field: the
// selected feature's view above the field, a dropdown to switch features, every edit of the
// field forwarded to the selected feature.
class Voltron {
 public:
  using Event = VoltronEvent;
  using Action = VoltronAction;
  using Cx = vuvodo::ViewContext<Voltron>;

  // `features` is never empty.
  static Voltron create(watch::Receiver<settings::Settings> settings,
                        watch::Receiver<settings::Lifecycle> lifecycle,
                        std::vector<VoltronFeatureView> features, Cx& cx);
  // The panel's own binding: escape closes it.
  static void init(const vuvodo::App& app);

  static std::string_view ui_name() { return "Voltron"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  std::optional<vuvodo::AccessibilityContent> accessibility_contents(
      const vuvodo::AppContext& cx) const;
  void handle_action(const VoltronAction& action, Cx& cx);

  void select_and_refresh_by_name(VoltronFeatureName name, VoltronMetadata metadata, Cx& cx);
  void close(Cx& cx);
  void handle_editor_event(const editor::EditorViewEvent& event, Cx& cx);
  void handle_settings_update(const settings::Settings& next, const settings::Settings& previous,
                              Cx& cx);

  const VoltronFeatureView& selected() const {
    return features[selected_index < features.size() ? selected_index : 0];
  }
  std::vector<menu::MenuItem<VoltronAction>> dropdown_items(
      const vuvodo::MutableAppContext& cx) const;

  std::vector<VoltronFeatureView> features;
  std::size_t selected_index = 0;
  watch::Receiver<settings::Settings> settings;
  vuvodo::ViewHandle<editor::EditorView> editor;
  vuvodo::MouseStateHandle dropdown_mouse_state;
  vuvodo::ViewHandle<menu::Menu<VoltronAction>> menu;
  VoltronMetadata metadata;
  bool is_dropdown_open = false;
};

}  // namespace vorn::voltron
