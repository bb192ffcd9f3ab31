#include "app/terminal/voltron/voltron.h"

#include <gtest/gtest.h>

#include "app/terminal/workflows/workflows_test_support.h"
#include "app/widgets/testing/widget_fixture.h"

namespace vorn::voltron {
namespace {

using terminal::history_search::HistorySearchView;
using workflows::view::WorkflowsView;

class VoltronTest : public widget_testing::WidgetTest {
 protected:
  using TestHost = widget_testing::Host<Voltron, widget_testing::Pick>;

  void open() {
    open_host<Voltron, widget_testing::Pick>(
        [&](vuvodo::ViewContext<TestHost>& cx) {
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
          auto lifecycle = watch::channel(settings::Lifecycle{});
          auto view = cx.add_typed_action_view<Voltron>([&](Voltron::Cx& panel_cx) {
            return Voltron::create(settings.receiver, lifecycle.receiver,
                                   {{*history, VoltronFeatureName::History},
                                    {*workflows_view, VoltronFeatureName::Workflows}},
                                   panel_cx);
          });
          cx.subscribe_to_view(view,
                               [closes = closes](TestHost&, const auto&, const VoltronEvent&,
                                                 vuvodo::ViewContext<TestHost>&) { ++*closes; });
          panel.emplace(view);
          return view;
        },
        {720, 420});
  }
  template <typename F>
  void update(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) { panel->update(store, std::forward<F>(f)); });
    platform->run_until_idle();
  }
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
};

TEST_F(VoltronTest, OpeningAFeaturePrefillsTheQueryAndRoutesItsEdits) {
  open();
  select(VoltronFeatureName::Workflows, "dig");
  EXPECT_EQ(query(), "dig");
  EXPECT_EQ(app.update([&](vuvodo::MutableAppContext& store) {
    return store.view(*panel).selected().name;
  }),
            VoltronFeatureName::Workflows);
  EXPECT_EQ(app.update([&](vuvodo::MutableAppContext& store) {
    return store.view(*workflows_view).query;
  }),
            "dig")
      << "the workflows panel filters by the prefilled text";

  // The dropdown switches to history search with the text of the last open.
  update([](Voltron& view, Voltron::Cx& cx) {
    view.handle_action(VoltronAction{voltron_action::SelectAndRefresh{VoltronFeatureName::History}},
                       cx);
  });
  EXPECT_EQ(query(), "dig");
  EXPECT_EQ(app.update([&](vuvodo::MutableAppContext& store) {
    return store.view(*history).items.size();
  }),
            2u);
  EXPECT_FALSE(app.update(
      [&](vuvodo::MutableAppContext& store) { return store.view(*panel).is_dropdown_open; }));
}

TEST_F(VoltronTest, AMissingFeatureClosesThePanelAndKeepsTheSelection) {
  open();
  select(VoltronFeatureName::History, "");
  select(VoltronFeatureName::AiCommands, "x");
  EXPECT_EQ(*closes, 1);
  EXPECT_EQ(query(), "") << "the stored open is kept";
  EXPECT_EQ(app.update([&](vuvodo::MutableAppContext& store) {
    return store.view(*panel).selected().name;
  }),
            VoltronFeatureName::History);
}

TEST_F(VoltronTest, TheDropdownListsTheFeaturesInOrder) {
  open();
  select(VoltronFeatureName::Workflows, "");
  update([](Voltron& view, Voltron::Cx& cx) {
    view.handle_action(VoltronAction{voltron_action::ToggleDropdown{}}, cx);
  });
  const std::vector<std::string> labels = app.update([&](vuvodo::MutableAppContext& store) {
    std::vector<std::string> out;
    for (const auto& item : store.view(store.view(*panel).menu).items()) {
      out.push_back(*item.as_item()->label_text());
    }
    return out;
  });
  EXPECT_EQ(labels, (std::vector<std::string>{"History Search", "Workflows"}));
}

}  // namespace
}  // namespace vorn::voltron
