/*
 * Builds sample workflows and wraps a widget fixture so that tests can drive the workflows panel
 * without real input. A test calls open first, which stores the panel's handle; the other helpers
 * go through that handle. Changes go through update, which then runs the platform until it is
 * idle, while read returns a value without that extra run. Background loads may finish later
 * still, which is what wait_for is for.
 */
#pragma once

// A workflows panel in a headless window of the widget harness, with a few workflows of its own
// as the built-in catalogue. The host logs every event; the chosen workflows are kept.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/services/server/server_api.h"
#include "app/terminal/workflows/workflows_view.h"
#include "app/widgets/testing/widget_fixture.h"

namespace vorn::workflows::view::testing {

inline Workflow test_workflow(std::string name, std::string command,
                              std::vector<std::string> tags = {},
                              std::vector<Argument> arguments = {}) {
  Workflow workflow;
  workflow.name = std::move(name);
  workflow.command = std::move(command);
  workflow.tags = std::move(tags);
  workflow.arguments = std::move(arguments);
  return workflow;
}

// Three workflows in two categories.
inline std::vector<Workflow> test_catalogue() {
  return {
      test_workflow("Get the text records for a domain", "dig +short {{domain}} txt", {"dig"},
                    {{"domain", "The domain you want to lookup.", std::nullopt}}),
      test_workflow("List files by size", "ls -lS", {"ls"}),
      test_workflow("Undo the last commit", "git reset --soft HEAD~1", {"git"}),
  };
}

// Base has to supply app, platform, settings and open_host. They are reached through this->
// because names from a dependent base are not found otherwise.
template <typename Base>
class WorkflowsFixture : public Base {
 protected:
  using View = WorkflowsView;
  using TestHost = widget_testing::Host<View, widget_testing::Pick>;

  void open(std::vector<Workflow> built_in = test_catalogue(), vuvodo::Vector2F size = {720, 420}) {
    this->template open_host<View, widget_testing::Pick>(
        [&](vuvodo::ViewContext<TestHost>& cx) {
          auto view = cx.template add_typed_action_view<View>([&](View::Cx& view_cx) {
            // The catalogue is moved into the parts, so the builder can use it just once.
            // team_source is read here too, so a test that wants team workflows must set it before
            // open.
            return View::create(
                {this->settings.receiver, server_api, std::move(built_in), false, team_source},
                view_cx);
          });
          // The callback holds its own shared pointer to the list, so the list stays alive for as
          // long as the subscription does.
          cx.subscribe_to_view(view, [chosen = chosen](TestHost&, const vuvodo::ViewHandle<View>&,
                                                       const WorkflowsViewEvent& event,
                                                       vuvodo::ViewContext<TestHost>&) {
            // Other events, such as Close, pass through without being recorded.
            if (const auto* selected = std::get_if<event::WorkflowSelected>(&event)) {
              chosen->push_back(*selected);
            }
          });
          panel.emplace(view);
          return view;
        },
        size);
  }

  template <typename F>
  void update(F&& f) {
    this->app.update(
        [&](vuvodo::MutableAppContext& store) { panel->update(store, std::forward<F>(f)); });
    this->platform->run_until_idle();
  }
  template <typename F>
  decltype(auto) read(F&& f) {
    return this->app.update(
        [&](vuvodo::MutableAppContext& store) -> decltype(auto) { return f(store.view(*panel)); });
  }

  // The text replaces the whole query rather than adding to it: type("ls") followed by type("git")
  // leaves "git".
  void type(std::string text) {
    update([&](View& view, View::Cx& cx) {
      view.handle_editor_event(editor::view_event::Edited{true}, text, cx);
    });
  }
  // Passes the view's current query back as the text, so an event such as Enter or Navigate leaves
  // the filter as it was.
  void editor_event(editor::EditorViewEvent event) {
    update([&](View& view, View::Cx& cx) { view.handle_editor_event(event, view.query, cx); });
  }
  void act(WorkflowsViewAction action) {
    update([&](View& view, View::Cx& cx) { view.handle_action(action, cx); });
  }
  // The names of the rows, top first.
  std::vector<std::string> rows() {
    return read([](const View& view) {
      std::vector<std::string> names;
      // A match holds a position in active_workflows, not the workflow itself, so the name takes a
      // second lookup.
      for (const WorkflowMatch& match : view.filtered_workflows()) {
        names.push_back(view.active_workflows[match.index].workflow->name);
      }
      return names;
    });
  }
  std::size_t selected() {
    return read([](const View& view) { return view.selected_index; });
  }
  WorkflowType shown() {
    return read([](const View& view) { return view.focused_workflow_type; });
  }
  // Opens the panel in `directory`; the repository's answer comes later.
  void load_in(const std::filesystem::path& directory) {
    update([&](View& view, View::Cx& cx) { view.on_load(directory.string(), cx); });
  }
  // Runs the main queue until `done()` or five seconds have passed.
  bool wait_for(const std::function<bool()>& done) {
    return this->platform->run_until(done,
                                     std::chrono::steady_clock::now() + std::chrono::seconds(5));
  }

  std::shared_ptr<const server::ServerApi> server_api = std::make_shared<const server::ServerApi>();
  // Empty by default, in which case on_load starts no team fetch.
  TeamWorkflowsSource team_source;
  std::shared_ptr<std::vector<event::WorkflowSelected>> chosen =
      std::make_shared<std::vector<event::WorkflowSelected>>();
  std::optional<vuvodo::ViewHandle<View>> panel;
};

}  // namespace vorn::workflows::view::testing
