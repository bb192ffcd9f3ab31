// Mouse events from a headless platform window down a real element tree and back as actions.

#include <gtest/gtest.h>

#include "ui/core/test_fixture.h"
#include "ui/elements/container.h"
#include "ui/elements/element_test_support.h"
#include "ui/elements/flex.h"
#include "ui/elements/stack.h"

namespace vuvodo {
namespace {

using testing::Log;
using testing::Probe;
using testing::StoreTest;

// A hit raises two actions naming the probe.
ElementBox raising_probe(Vector2F size, std::string name, Log log) {
  Probe probe(size, name, true);
  probe.log = log;
  // The callback captures the name by value because it runs long after this function has returned.
  // It raises two actions rather than one so that a test can see the order in which they are
  // carried out.
  probe.on_hit = [name](EventContext& cx) {
    cx.dispatch_typed_action(name + " first");
    cx.dispatch_typed_action(name + " second");
  };
  return boxed(std::move(probe));
}

// A row of "left" (0..50) and a container holding "inner" (60..80), under a stack layer whose
// "cover" spans x 70..100.
struct ProbesView {
  using Event = int;
  using Action = std::string;
  static std::string_view ui_name() { return "ProbesView"; }
  ElementBox render(const AppContext&) const {
    // Later children lie above earlier ones. The container begins at x = 50, its padding of 10
    // moves "inner" to 60, and a width of 20 ends it at 80. "cover" is 30 wide and aligned to the
    // right edge at 100, hence 70..100.
    return boxed(Stack()
                     .with_child(Flex::row()
                                     .with_child(raising_probe({50, 50}, "left", log))
                                     .with_child(Container(raising_probe({20, 50}, "inner", log))
                                                     .with_padding({0, 10, 0, 0})))
                     .with_positioned_child(
                         raising_probe({30, 100}, "cover", log),
                         {{std::nullopt, 0, false, XAxisAnchor::Right, XAxisAnchor::Right},
                          {std::nullopt, 0, false, YAxisAnchor::Top, YAxisAnchor::Top}})
                     .with_child(Probe({100, 100})));
  }
  // Writes to the log the probes use, so one vector shows hits and handled actions in sequence.
  void handle_action(const std::string& action, ViewContext<ProbesView>&) {
    log->push_back("handled " + action);
  }
  Log log;
};

class ElementDispatchTest : public StoreTest {
 protected:
  // The handler is registered after the window has opened. That is early enough, since rendering
  // does not need it and the first click comes later.
  void SetUp() override {
    auto added = app.add_window<ProbesView>(
        platform::WindowStyle::Normal, [&](ViewContext<ProbesView>&) { return ProbesView{log}; });
    window = added.platform_window;
    root.emplace(std::move(added.root_view));
    app.update([&](MutableAppContext& store) {
      // Handlers are keyed by action type, then by view type. The stored function receives both
      // type-erased, and its downcasts hold because they name the same types as the two keys.
      store.typed_actions[TypeId::of<std::string>()].try_emplace(
          TypeId::of<ProbesView>(),
          [](AnyView& view, AnyRef action, MutableAppContext& store, WindowId w, EntityId v) {
            ViewContext<ProbesView> cx(store, w, v);
            view.as_any_mut().downcast<ProbesView>()->handle_action(*action.downcast<std::string>(),
                                                                    cx);
          });
    });
    log->clear();
  }
  void TearDown() override {
    // The root handle sits in an optional so that it can be released here, before the window
    // closes, and not when the fixture is destroyed.
    root.reset();
    headless(*window).close();
  }

  // Returns a copy of what this one click logged; clearing first keeps entries of earlier clicks
  // out.
  std::vector<std::string> click(Vector2F at) {
    log->clear();
    window->dispatch_event(event::LeftMouseDown{at, false, false, 1});
    return *log;
  }

  std::shared_ptr<platform::Window> window;
  std::optional<ViewHandle<ProbesView>> root;
};

TEST_F(ElementDispatchTest, AClickReachesTheElementUnderThePointerAndItsActionsRunLastRaisedFirst) {
  // x = 65 lies in 60..80. The probe logs its name while the event is dispatched, and its actions
  // run after that, the second one first.
  EXPECT_EQ(click({65, 10}),
            (std::vector<std::string>{"inner", "handled inner second", "handled inner first"}));
  EXPECT_EQ(click({10, 10}),
            (std::vector<std::string>{"left", "handled left second", "handled left first"}));
  // x = 55 falls between the container's start at 50 and "inner" at 60.
  EXPECT_TRUE(click({55, 10}).empty()) << "the container's padding holds no probe";
}

// x = 75 is inside both 60..80 and 70..100, yet just the later child logs a hit.
TEST_F(ElementDispatchTest, ElementsUnderALaterLayerReceiveNothingThere) {
  // "cover" lies over the right half of "inner"; the filler above both draws nothing.
  EXPECT_EQ(click({75, 10}),
            (std::vector<std::string>{"cover", "handled cover second", "handled cover first"}));
}

// A leaf view without handlers of its own, embedded in a host view that handles its actions.
struct LeafView {
  using Event = int;
  static std::string_view ui_name() { return "LeafView"; }
  ElementBox render(const AppContext&) const { return raising_probe({30, 30}, "leaf", log); }
  Log log;
};

struct HostView {
  using Event = int;
  using Action = std::string;
  static std::string_view ui_name() { return "HostView"; }
  // The spacer takes x 0..10, so the leaf, 30 wide, covers 10..40 and the click at 15 lands in it.
  ElementBox render(const AppContext&) const {
    return boxed(Flex::row().with_child(Probe({10, 10})).with_child(leaf->child_view()));
  }
  void handle_action(const std::string& action, ViewContext<HostView>&) {
    log->push_back("host handled " + action);
  }
  Log log;
  std::optional<ViewHandle<LeafView>> leaf;
};

TEST_F(StoreTest, ActionsOfAnEmbeddedViewTravelUpThroughTheViewThatEmbedsIt) {
  auto added =
      app.add_window<HostView>(platform::WindowStyle::Normal, [&](ViewContext<HostView>& cx) {
        HostView host{log, {}};
        // The leaf is added while the host is still being built: the window entry exists by then,
        // but the host is not stored in it yet.
        host.leaf = cx.add_view<LeafView>([&](ViewContext<LeafView>&) { return LeafView{log}; });
        return host;
      });
  app.update([&](MutableAppContext& store) {
    // A handler is registered for HostView alone, so the leaf's actions find none at LeafView and
    // go on to the view that embeds it.
    store.typed_actions[TypeId::of<std::string>()].try_emplace(
        TypeId::of<HostView>(),
        [](AnyView& view, AnyRef action, MutableAppContext& store, WindowId w, EntityId v) {
          ViewContext<HostView> cx(store, w, v);
          view.as_any_mut().downcast<HostView>()->handle_action(*action.downcast<std::string>(),
                                                                cx);
        });
  });
  log->clear();
  added.platform_window->dispatch_event(event::LeftMouseDown{{15, 5}, false, false, 1});
  EXPECT_EQ(*log, (std::vector<std::string>{"leaf", "host handled leaf second",
                                            "host handled leaf first"}));
  headless(*added.platform_window).close();
}

}  // namespace
}  // namespace vuvodo
