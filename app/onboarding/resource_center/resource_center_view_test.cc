/*
 * Checks the resource center's section catalogue, its tips progress, where feature items run, and
 * its footer links. Two tests call sections() directly; the others call open_center first, which
 * fills the model, center and host handles that the helpers dereference. Actions go straight to
 * handle_action, so no layout or mouse input is involved. Effects are then read from the shared
 * tips model, the defaults file, the URLs the platform opened, or the fixture's log, where a
 * request to close the panel appears as "close panel".
 */
#include "app/onboarding/resource_center/resource_center_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/settings/file_user_defaults.h"
#include "app/widgets/testing/widget_fixture.h"
#include "base/test_temp_dir.h"
#include "ui/keymap/registered_action.h"

namespace vorn::resource_center {
namespace {

using widget_testing::Host;
using widget_testing::Pick;
using CenterHost = Host<ResourceCenterView, Pick>;
using tips::Tip;
using tips::TipAction;
using tips::TipHint;
namespace fa = feature_section_action;

class ResourceCenterTest : public widget_testing::WidgetTest {
 protected:
  // Builds the tips model first because the panel's create takes its handle, then hosts the panel.
  // `completed` is handed to from_stored as if read from an earlier run, while the tips in `used`
  // go through the normal marking call and can therefore complete the checklist themselves.
  void open_center(const std::vector<Tip>& used = {}, bool completed = false) {
    model = app.update([&](vuvodo::MutableAppContext& store) {
      return store.add_model<tips::TipsCompleted>([&](auto&) {
        auto tips = tips::TipsCompleted::from_stored(std::nullopt, false, completed, defaults);
        for (const Tip& tip : used) tips.mark_feature_used_and_write_to_user_defaults(tip);
        return tips;
      });
    });
    host = open_host<ResourceCenterView, Pick>([&](vuvodo::ViewContext<CenterHost>& cx) {
      auto view = cx.add_typed_action_view<ResourceCenterView>([&](ResourceCenterView::Cx& rcx) {
        return ResourceCenterView::create(settings.receiver, server_api, *model, rcx);
      });
      // open_host returns the host's handle, so the panel's own handle has to be kept from inside
      // the builder.
      center = view;
      // The host stands in for the workspace: the panel's event becomes a log line that logged()
      // can pick up. The init-capture gives the callback its own copy of `log`, so it does not
      // depend on this function's frame.
      cx.subscribe_to_view(view, [log = log](CenterHost&, const auto&, const ResourceCenterEvent&,
                                             auto&) { log->push_back("close panel"); });
      return view;
    });
  }

  // The plain `auto` return type drops references, so a lambda that returns something from the
  // store hands the test a copy and not a reference into the store.
  template <typename F>
  auto read(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) { return f(store); });
  }
  // Index 0 is Getting Started and 1 is Discover More. Index 2 holds the articles, a different
  // alternative of the variant, so std::get would throw for it; at() throws past the end.
  vuvodo::ViewHandle<FeatureSectionView> feature(std::size_t index) {
    return std::get<vuvodo::ViewHandle<FeatureSectionView>>(
        read([&](vuvodo::MutableAppContext& store) {
          return store.view(*center).section_views().at(index);
        }));
  }
  // Runs one action inside a store update, as the section's handler needs a live view context.
  // Events that the action emits reach their subscribers through the app, which is why tests wrap
  // this call in logged() when they expect one.
  void act(const vuvodo::ViewHandle<FeatureSectionView>& section, FeatureSectionAction action) {
    app.update([&](vuvodo::MutableAppContext& store) {
      store.update_view(section, [&](FeatureSectionView& view, FeatureSectionView::Cx& cx) {
        view.handle_action(action, cx);
      });
    });
  }
  // Same as above for the panel itself. Overload choice rests on the argument count, so a bare
  // Close{} or FooterItemClick{} converts to the variant here.
  void act(ResourceCenterAction action) {
    app.update([&](vuvodo::MutableAppContext& store) {
      store.update_view(*center, [&](ResourceCenterView& view, ResourceCenterView::Cx& cx) {
        view.handle_action(action, cx);
      });
    });
  }
  bool expanded(const vuvodo::ViewHandle<FeatureSectionView>& section) {
    return read([&](vuvodo::MutableAppContext& store) { return store.view(section).expanded(); });
  }
  // Returns a snapshot. Call it again after an action, since an earlier copy does not follow the
  // model.
  tips::TipsCompleted tips_model() {
    return read([&](vuvodo::MutableAppContext& store) { return store.model(*model); });
  }

  // Declared before `defaults`, whose path is built from it; members are initialized in
  // declaration order and destroyed in reverse, so the directory also outlives this fixture's
  // pointer to the defaults.
  base::TempDir dir;
  std::shared_ptr<settings::FileUserDefaults> defaults =
      std::make_shared<settings::FileUserDefaults>(dir.path() / "defaults.json");
  std::shared_ptr<server::ServerApi> server_api = std::make_shared<server::ServerApi>();
  // These three stay empty until open_center runs. Dereferencing one earlier is undefined
  // behaviour, so a test that uses feature() or act() has to open the panel first.
  std::optional<vuvodo::ModelHandle<tips::TipsCompleted>> model;
  std::optional<vuvodo::ViewHandle<ResourceCenterView>> center;
  std::optional<vuvodo::ViewHandle<CenterHost>> host;
};

TEST_F(ResourceCenterTest, TheCatalogueListsGettingStartedThenMoreThenArticles) {
  // The flag holds until the end of the test and is what brings Discover More to five items; with
  // it off there are four.
  const features::testing::ScopedFlag ai_search(features::FeatureFlag::OpenAI, true);
  // The key must be registered before sections() runs, because the keystrokes are looked up while
  // the list is being built.
  app.register_actions({vuvodo::RegisteredAction::make("workspace:toggle_command_palette",
                                                       "Palette", Pick{"palette"})
                            .with_key_binding("ctrl-shift-p")});
  const std::vector<Section> all =
      read([](vuvodo::MutableAppContext& store) { return sections(store); });
  ASSERT_EQ(all.size(), 3u);
  const auto& getting_started = std::get<FeatureSectionData>(all[0]);
  EXPECT_EQ(getting_started.title, "Getting Started");
  EXPECT_TRUE(getting_started.checklist);
  std::vector<Tip> listed;
  for (const FeatureItem& item : getting_started.items) listed.push_back(item.tip);
  // Ties the catalogue to the tips module: both must name the same tips in the same order, so
  // adding or moving one in either place fails here.
  EXPECT_EQ(listed, std::vector<Tip>(tips::getting_started_tips().begin(),
                                     tips::getting_started_tips().end()));
  // Item 3 is the first action after three hints, so it carries an action name and keys; item 0 is
  // a hint and has no action name.
  EXPECT_EQ(getting_started.items[3].action_name, "workspace:toggle_command_palette");
  EXPECT_EQ(getting_started.items[3].keystrokes,
            std::vector{*vuvodo::Keystroke::parse("ctrl-shift-p")});
  EXPECT_EQ(getting_started.items[0].action_name, std::nullopt);
  const auto& more = std::get<FeatureSectionData>(all[1]);
  EXPECT_EQ(more.title, "Discover More");
  EXPECT_FALSE(more.checklist);
  EXPECT_EQ(more.items.size(), 5u);
  EXPECT_EQ(more.items[0].tip, Tip::action(tips::TipAction::AICommandSearch));
  const auto& articles = std::get<ContentSectionData>(all[2]);
  EXPECT_EQ(articles.title, "Learn More About Vorn");
  EXPECT_EQ(articles.items[0].url, "https://docs.vorn.dev/features/prompt");
  EXPECT_EQ(articles.items[2].button_label, "Read article");
}

// Without its service there is no AI command search to run: Discover More leaves it out.
TEST_F(ResourceCenterTest, WithoutTheAICommandSearchDiscoverMoreLeavesItOut) {
  const features::testing::ScopedFlag ai_search(features::FeatureFlag::OpenAI, false);
  const std::vector<Section> all =
      read([](vuvodo::MutableAppContext& store) { return sections(store); });
  ASSERT_EQ(all.size(), 3u);
  std::vector<std::string> titles;
  for (const FeatureItem& item : std::get<FeatureSectionData>(all[1]).items) {
    titles.push_back(item.title);
  }
  // The four remaining titles keep their relative order, as only the first entry of the full list
  // is removed.
  EXPECT_EQ(titles, (std::vector<std::string>{"Workflows", "History search", "Split panes",
                                              "Launch configuration"}));
}

TEST_F(ResourceCenterTest, GettingStartedOpensExpandedUntilTheTipsAreDone) {
  open_center();
  EXPECT_TRUE(expanded(feature(0)));
  EXPECT_FALSE(expanded(feature(1)));
  center.reset();
  // Opens a second panel whose model starts out completed, with no single tip marked. The fold
  // must therefore follow the completed flag and not a count of used tips.
  open_center({}, true);
  EXPECT_FALSE(expanded(feature(0)));
}

TEST_F(ResourceCenterTest, SkippingCompletesTheTipsAndFoldsTheSection) {
  open_center({Tip::hint(TipHint::CreateBlock)});
  const auto getting_started = feature(0);
  // Reads the store on every call, so the same lambda gives the state before and after the skip.
  auto in_progress = [&] {
    return read(
        [&](auto& store) { return store.view(getting_started).checklist_in_progress(store); });
  };
  EXPECT_TRUE(in_progress());
  // One tip of five is used at this point, so completion can come only from the skip and not from
  // the count.
  act(feature(0), fa::SkipTips{});
  EXPECT_TRUE(tips_model().completed());
  EXPECT_FALSE(expanded(feature(0)));
  EXPECT_FALSE(in_progress());
  // The model alone would not show that the skip survives a restart; the stored value has to
  // change too.
  EXPECT_EQ(defaults->read_from_user_defaults(tips::kWelcomeTipsCompletedKey), "true");
}

TEST_F(ResourceCenterTest, TheFifthTipShowsTheMessageThatShowMeOrMaybeLaterDismisses) {
  // Four of the five Getting Started tips, leaving ThemePicker as the one that finishes the list.
  const std::vector<Tip> four{Tip::hint(TipHint::CreateBlock), Tip::hint(TipHint::BlockSelect),
                              Tip::hint(TipHint::BlockAction),
                              Tip::action(TipAction::CommandPalette)};
  open_center(four);
  EXPECT_EQ(tips_model().getting_started_used(), 4u);
  // Goes through the free function with the store and the model handle, so the open panel sees the
  // change, and takes the count from 4 to 5. That both completes the tips and raises the message.
  app.update([&](vuvodo::MutableAppContext& store) {
    tips::mark_feature_used(store, *model, Tip::action(TipAction::ThemePicker));
  });
  EXPECT_TRUE(tips_model().completed());
  EXPECT_TRUE(tips_model().show_completed_modal());

  // "Show me": the message goes and the section folds; the panel stays.
  EXPECT_TRUE(logged([&] { act(feature(0), fa::ToggleExpanded{}); }).empty());
  EXPECT_FALSE(tips_model().show_completed_modal());
  EXPECT_FALSE(expanded(feature(0)));
  EXPECT_EQ(defaults->read_from_user_defaults(tips::kWelcomeTipsShowCompletedModalKey), "false");

  // "Maybe later" closes the whole panel.
  EXPECT_EQ(logged([&] { act(feature(0), fa::CloseResourceCenter{}); }),
            (std::vector<std::string>{"close panel"}));
}

TEST_F(ResourceCenterTest, ItemsRunInTheTargetSetWhenThePanelOpened) {
  app.register_actions(
      {vuvodo::RegisteredAction::make("pane_group:add_right", "Split", Pick{"split"})});
  open_center();
  // No target has been set yet, so the click has nowhere to send the action and the log stays
  // empty even though the action is registered.
  EXPECT_TRUE(logged([&] { act(feature(1), fa::Click{TipAction::SplitPane}); }).empty());
  app.update([&](vuvodo::MutableAppContext& store) {
    store.update_view(*center, [&](ResourceCenterView& view, ResourceCenterView::Cx& cx) {
      // The target is a window plus a view in it. Naming the host's id makes the host receive the
      // action, which it logs as "owner Pick(split)".
      view.set_action_target({window_id, std::optional(host->id())}, cx);
    });
  });
  // Both feature sections share the target.
  EXPECT_EQ(logged([&] { act(feature(1), fa::Click{TipAction::SplitPane}); }),
            (std::vector<std::string>{"owner Pick(split)"}));
  // SplitPane is not listed in Getting Started, but the handler takes any tip action, so it can
  // show that this section received the target as well.
  EXPECT_EQ(logged([&] { act(feature(0), fa::Click{TipAction::SplitPane}); }),
            (std::vector<std::string>{"owner Pick(split)"}));
  // The target is set, but only pane_group:add_right was registered, so Workflows finds no action
  // to run.
  EXPECT_TRUE(logged([&] { act(feature(1), fa::Click{TipAction::Workflows}); }).empty());
}

TEST_F(ResourceCenterTest, FooterLinksOpenWithTheEmailEncodedAndCloseEmitsTheEvent) {
  server::User user{
      server::UserToken(server::UserTokenInner{}), base::Secret("refresh"), "user-1", {}, true};
  // The address holds characters with a meaning in a query string: a raw "&" would end the
  // parameter and a raw "+" can be read as a space. Encoded, "+" becomes %2B, "&" becomes %26 and
  // "@" becomes %40.
  user.metadata.email = "a+b&c@example.com";
  server_api->set_user(user);
  open_center();
  act(resource_center_action::FooterItemClick{FooterItem::Docs});
  act(resource_center_action::FooterItemClick{FooterItem::Discord});
  act(resource_center_action::FooterItemClick{FooterItem::Feedback});
  const std::vector<std::string>& opened = platform->opened_urls();
  // ASSERT and not EXPECT, since the lines below index the list and must not run if it is shorter.
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], "https://docs.vorn.dev/");
  EXPECT_EQ(opened[1], "https://www.vorn.dev/discord");
  EXPECT_NE(opened[2].find("&email=a%2Bb%26c%40example.com"), std::string::npos) << opened[2];
  // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
  // version itself open.
  EXPECT_EQ(opened[2].rfind("https://www.vorn.dev/feedback?vorn_version=", 0), 0u);
  EXPECT_EQ(logged([&] { act(resource_center_action::Close{}); }),
            (std::vector<std::string>{"close panel"}));
}

}  // namespace
}  // namespace vorn::resource_center
