/*
 * Opens a Voltron with real feature views inside a test host and gives tests short calls to change
 * and read it. open must come first: it fills the optional handles that update, select and query
 * dereference without a check. update and select run the platform until it is idle before
 * returning, so a test can assert straight away. Close events from the panel are counted in
 * closes.
 */
#pragma once

// The panel over the input in a headless window of the widget harness, hosting a history search,
// a workflows panel with a few workflows of its own and, when asked, the natural-language search.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/terminal/voltron/voltron.h"
#include "app/terminal/workflows/workflows_test_support.h"
#include "app/widgets/testing/widget_fixture.h"

namespace vorn::voltron::testing {

using terminal::history_search::HistorySearchView;
using workflows::natural_language_search_view::NaturalLanguageSearchView;
using workflows::view::WorkflowsView;

// Base supplies the app, platform, settings and open_host, which lets behaviour tests and golden
// tests share this fixture. As Base is a template parameter, its members have to be named through
// using declarations or this->.
template <typename Base>
class VoltronFixture : public Base {
 protected:
  using TestHost = widget_testing::Host<Voltron, widget_testing::Pick>;
  using Base::app;
  using Base::platform;
  using Base::settings;

  void open(bool with_natural_language = false) {
    this->template open_host<Voltron, widget_testing::Pick>(
        [&](vuvodo::ViewContext<TestHost>& cx) {
          // The feature views are created before the panel, which receives handles to them. The
          // fixture keeps its own handles so tests can reach the same views.
          history =
              cx.add_typed_action_view<HistorySearchView>([&](HistorySearchView::Cx& view_cx) {
                return HistorySearchView::create(settings.receiver, view_cx);
              });
          workflows_view = cx.add_typed_action_view<WorkflowsView>([&](WorkflowsView::Cx& view_cx) {
            return WorkflowsView::create(
                {settings.receiver, std::make_shared<const server::ServerApi>(),
                 workflows::view::testing::test_catalogue(), false},
                view_cx);
          });
          // This order is the one the dropdown shows; the natural-language search, when asked for,
          // goes last.
          std::vector<VoltronFeatureView> features{
              {*history, VoltronFeatureName::History},
              {*workflows_view, VoltronFeatureName::Workflows}};
          if (with_natural_language) {
            natural_language = cx.add_typed_action_view<NaturalLanguageSearchView>(
                [&](NaturalLanguageSearchView::Cx&) {
                  return NaturalLanguageSearchView(settings.receiver,
                                                   std::make_shared<const server::ServerApi>());
                });
            features.push_back({*natural_language, VoltronFeatureName::AiCommands});
          }
          // Only the receiver is used, because create requires one; the fixture sends no lifecycle
          // change.
          auto lifecycle = watch::channel(settings::Lifecycle{});
          auto view = cx.add_typed_action_view<Voltron>([&](Voltron::Cx& panel_cx) {
            return Voltron::create(settings.receiver, lifecycle.receiver, std::move(features),
                                   panel_cx);
          });
          // The callback captures a copy of the shared pointer, so it counts into the fixture's
          // closes without holding the fixture itself.
          cx.subscribe_to_view(view,
                               [closes = closes](TestHost&, const auto&, const VoltronEvent&,
                                                 vuvodo::ViewContext<TestHost>&) { ++*closes; });
          panel.emplace(view);
          return view;
        },
        {720, 540});
  }
  template <typename F>
  void update(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) { panel->update(store, std::forward<F>(f)); });
    platform->run_until_idle();
  }
  // input_text is set even for an empty string, so select(name, "") passes an empty query, not a
  // missing one. current_directory stays unset, and the two history commands are the same on each
  // call.
  void select(VoltronFeatureName name, std::string input_text) {
    VoltronMetadata metadata;
    metadata.input_text = std::move(input_text);
    metadata.history_commands = {"git status", "ls -la"};
    app.update([&](vuvodo::MutableAppContext& store) {
      panel->update(store, [&](Voltron& view, Voltron::Cx& cx) {
        view.select_and_refresh_by_name(name, std::move(metadata), cx);
      });
    });
    platform->run_until_idle();
  }
  std::string query() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.view(store.view(*panel).editor).buffer_text(store);
    });
  }

  std::shared_ptr<int> closes = std::make_shared<int>(0);
  std::optional<vuvodo::ViewHandle<Voltron>> panel;
  std::optional<vuvodo::ViewHandle<HistorySearchView>> history;
  std::optional<vuvodo::ViewHandle<WorkflowsView>> workflows_view;
  // Stays empty unless open was called with with_natural_language set, so only those tests may
  // dereference it.
  std::optional<vuvodo::ViewHandle<NaturalLanguageSearchView>> natural_language;
};

}  // namespace vorn::voltron::testing
