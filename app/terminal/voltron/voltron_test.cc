/*
 * Exercises the panel's behaviour through the fixture: prefilling the query, switching features,
 * refusing a feature it doesn't host, listing the dropdown with its shortcuts, and resetting the
 * natural-language search on close. Tests drive the panel with select or with the actions its own
 * elements dispatch, then read the views back through the app's store. Each test calls open first,
 * because the handles are empty until then.
 */
#include "app/terminal/voltron/voltron.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/terminal/voltron/voltron_test_support.h"
#include "ui/keymap/registered_action.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::voltron {
namespace {

class VoltronTest : public testing::VoltronFixture<widget_testing::WidgetTest> {
 protected:
  // Sends the same action as a click on the dropdown button. It flips the state, so a test has to
  // keep track of whether the menu is open.
  void toggle_dropdown() {
    update([](Voltron& view, Voltron::Cx& cx) {
      view.handle_action(VoltronAction{voltron_action::ToggleDropdown{}}, cx);
    });
  }
  // Whether the last frame draws the keystroke's shown form in the UI font, glyph after glyph.
  bool draws_key(std::string_view keystroke) {
    // The parse result is dereferenced directly, so the argument must be a valid keystroke such as
    // "ctrl-r".
    return draws_text(vuvodo::Keystroke::parse(keystroke)->displayed(), families.ui);
  }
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
  // Two is the number of history commands the fixture's select hands over. Neither contains "dig",
  // so the prefilled text doesn't reduce this list.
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
  // The panel was opened without the natural-language search, so AiCommands names a feature it
  // doesn't host. The request must emit one Close and leave both the selection and the query
  // alone: "x" never shows up.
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
    // Each entry is read as a plain item with a label; a separator or an unlabelled entry would
    // break the dereferences.
    for (const auto& item : store.view(store.view(*panel).menu).items()) {
      out.push_back(*item.as_item()->label_text());
    }
    return out;
  });
  // The order is that of the feature list given to create, not of the enum, where Workflows comes
  // before History.
  EXPECT_EQ(labels, (std::vector<std::string>{"History Search", "Workflows"}));
}

// Each item shows the key of the input action that opens its feature, the user's own once they
// bind another.
TEST_F(VoltronTest, TheDropdownShowsTheKeyThatOpensEachFeatureNow) {
  using vuvodo::RegisteredAction;
  // The actions are registered under the names opening_action_name returns, which is what ties a
  // shortcut to its feature. They are in place before the panel opens.
  app.register_actions({
      RegisteredAction::make(opening_action_name(VoltronFeatureName::History), "History Search",
                             widget_testing::Pick{"history"})
          .with_key_binding("ctrl-r")
          .with_context("Input"),
      RegisteredAction::make(opening_action_name(VoltronFeatureName::Workflows), "Workflows",
                             widget_testing::Pick{"workflows"})
          .with_key_binding("ctrl-alt-b")
          .with_context("Input"),
  });
  open();
  select(VoltronFeatureName::Workflows, "");
  EXPECT_FALSE(draws_key("ctrl-r")) << "the closed dropdown shows no keys";
  toggle_dropdown();
  EXPECT_TRUE(draws_key("ctrl-r"));
  EXPECT_TRUE(draws_key("ctrl-alt-b"));

  // This toggle closes the menu, so the one after the rebinding opens it again. What is checked is
  // that a new key appears on the next opening, not in a menu already on screen.
  toggle_dropdown();
  app.set_custom_trigger(
      std::string(opening_action_name(VoltronFeatureName::Workflows)),
      vuvodo::Trigger{vuvodo::Trigger::Keystrokes{{*vuvodo::Keystroke::parse("ctrl-alt-w")}}});
  toggle_dropdown();
  EXPECT_TRUE(draws_key("ctrl-alt-w"));
  EXPECT_FALSE(draws_key("ctrl-alt-b"));
  EXPECT_TRUE(draws_key("ctrl-r"));
}

TEST_F(VoltronTest, TheNaturalLanguageSearchHasItsGhostTextAndIsResetWhenThePanelCloses) {
  namespace nl = workflows::natural_language_search_view;
  open(/*with_natural_language=*/true);
  // Returns an empty string when the editor has no autosuggestion, so "" below means no ghost
  // text.
  auto ghost = [&] {
    return app.update([&](vuvodo::MutableAppContext& store) {
      const auto& state = store.view(store.view(*panel).editor).autosuggestion_state();
      return state ? state->suggestion : std::string();
    });
  };
  select(VoltronFeatureName::AiCommands, "");
  EXPECT_EQ(ghost(), " What do you need to do?");
  // Error is written by hand to give the search a stage other than Initial, so that keeping it and
  // resetting it can be told apart.
  update([&](Voltron&, Voltron::Cx& cx) {
    cx.update_view(*natural_language, [](nl::NaturalLanguageSearchView& view, auto& view_cx) {
      view.stage = nl::stage::Error{"failed"};
      view_cx.notify();
    });
  });
  // Switching features keeps the search as it was; closing the panel resets it.
  update([](Voltron& view, Voltron::Cx& cx) {
    view.handle_action(
        VoltronAction{voltron_action::SelectAndRefresh{VoltronFeatureName::Workflows}}, cx);
  });
  EXPECT_EQ(ghost(), "");
  auto stage = [&] {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(*natural_language).stage; });
  };
  EXPECT_EQ(stage(), nl::NaturalLanguageSearchStage{nl::stage::Error{"failed"}});
  // The search is selected again so that it is the feature on show when Close arrives.
  select(VoltronFeatureName::AiCommands, "");
  update([](Voltron& view, Voltron::Cx& cx) {
    view.handle_action(VoltronAction{voltron_action::Close{}}, cx);
  });
  EXPECT_EQ(stage(), nl::NaturalLanguageSearchStage{nl::stage::Initial{}});
  EXPECT_EQ(*closes, 1);
}

}  // namespace
}  // namespace vorn::voltron
