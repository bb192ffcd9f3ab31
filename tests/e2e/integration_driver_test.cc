// The integration driver against a real window under Xvfb: a click at a saved position raises
// the kit button's action, and typed keys reach the view inside the kit's text input.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ui/core/action_registry.h"
#include "ui/core/app.h"
#include "ui/core/view_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/rect.h"
#include "ui/elements/save_position.h"
#include "ui/elements/stack.h"
#include "ui/elements/wrapper_element.h"
#include "ui/integration/test_driver.h"
#include "ui/platform/linux/desktop/linux_platform.h"
#include "ui/platform/linux/testing/xvfb_display.h"
#include "ui/platform/linux/window/gl_driver_for_tests.h"
#include "ui/ui_components/button.h"
#include "ui/ui_components/text_input.h"

namespace vuvodo {
namespace {

using integration::Assertion;
using integration::AssertionOutcome;
using integration::Failure;
using integration::Success;
using integration::TestDriver;
using integration::TestStep;

// One key joins three places: render saves the button's position under it, the first step waits
// for that position, and the click step aims at it.
constexpr const char* kButton = "scenario button";

// What the views saw, read by the assertions.
struct Seen {
  int presses = 0;
  std::string typed;
};

// The field's editor: takes every typed character for its view.
class TypedTextSink final : public WrapperElement {
 public:
  using WrapperElement::WrapperElement;
  // Turns typed characters into a string action, the type FieldView takes as its Action, and
  // returns true to mark the event handled. Every other event goes on to the wrapped element.
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override {
    if (const auto* typed = std::get_if<event::TypedCharacters>(&event)) {
      cx.dispatch_typed_action(typed->chars);
      return true;
    }
    return WrapperElement::dispatch_event(event, cx, app);
  }
};

struct FieldView {
  using Event = int;
  using Action = std::string;
  static std::string_view ui_name() { return "FieldView"; }
  ElementBox render(const AppContext&) const {
    return boxed(TypedTextSink(boxed(Rect().with_background(Fill::solid({250, 250, 250, 255})))));
  }
  // Appends rather than replaces, so text arriving in pieces adds up: "h" and then "i" leave "hi"
  // in the shared record.
  void handle_action(const std::string& typed, ViewContext<FieldView>& cx) {
    seen->typed += typed;
    cx.notify();
  }
  // Shared with ScenarioView and the assertions, so what is typed here can be read outside the
  // view.
  std::shared_ptr<Seen> seen;
};

struct Pressed {};

}  // namespace
}  // namespace vuvodo

// A specialization of fmt's template cannot be declared inside vuvodo, so the namespaces close
// before it and open again after. Inheriting from the string_view formatter reuses its parsing of
// format specs.
template <>
struct fmt::formatter<vuvodo::Pressed> : fmt::formatter<std::string_view> {
  auto format(const vuvodo::Pressed&, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format("Pressed", ctx);
  }
};

namespace vuvodo {
namespace {

struct ScenarioView {
  using Event = int;
  using Action = Pressed;
  static std::string_view ui_name() { return "ScenarioView"; }
  ElementBox render(const AppContext&) const {
    ui_components::UiComponentStyles button_style{
        .background = Fill::solid({40, 120, 220, 255}), .width = 80, .height = 30};
    auto button =
        ui_components::Button{.default_style = button_style, .mouse_state = button_mouse_state}
            .build()
            .on_click([](EventContext& cx, const AppContext&, Vector2F) {
              // The click only raises the action; the count changes in handle_action, which has
              // the view's own context.
              cx.dispatch_typed_action(Pressed{});
            });
    ui_components::UiComponentStyles field_style{.width = 200, .height = 30};
    auto text_input = ui_components::TextInput<FieldView>{field, field_style}.build();
    // Saved positions are published as the stack child around them finishes painting.
    return boxed(Stack().with_child(
        boxed(Flex::column()
                  .with_child(boxed(SavePosition(boxed(std::move(button)), kButton)))
                  .with_child(boxed(std::move(text_input))))));
  }
  void handle_action(const Pressed&, ViewContext<ScenarioView>& cx) {
    ++seen->presses;
    cx.notify();
  }
  std::shared_ptr<Seen> seen;
  ViewHandle<FieldView> field;
  // Kept across frames, so the button knows a press began on it when the release comes.
  MouseStateHandle button_mouse_state;
};

// Builds an assertion that tests the record each time it is called, not when the step is set up.
// The closure shares ownership of the record, so it sees presses and text that come later.
Assertion seen_that(std::string name, std::shared_ptr<Seen> seen,
                    std::function<bool(const Seen&)> holds) {
  return {std::move(name), [name, seen, holds](const App&, WindowId, const Presenter&) {
            return holds(*seen) ? AssertionOutcome(Success{})
                                : AssertionOutcome(Failure{name + " does not hold yet"});
          }};
}

event::KeyDown key(const char* letter) { return {Keystroke{.key = letter}, letter, {}, false}; }

// Runs in the death test's child: the driver ends the run, then the child reports what the
// views saw.
void run_scenario() {
  linux_platform::keep_gl_driver_loaded();
  auto platform = linux_platform::LinuxPlatform::create("Vorn scenario");
  if (!platform) {
    std::fprintf(stderr, "no platform: %s\n", platform.error().message().c_str());
    // Each early exit has its own nonzero code, 2 here and 3 below, so the parent's check for code
    // 0 fails and shows which stage stopped.
    std::_Exit(2);
  }
  auto app = App::create(*platform);
  if (!app) {
    std::_Exit(3);
  }
  auto seen = std::make_shared<Seen>();
  app->update([](MutableAppContext& store) {
    store.add_typed_action<ScenarioView>();
    store.add_typed_action<FieldView>();
  });

  TestDriver driver(*app, *platform);
  TestStep painted;
  painted.name = "the button is painted";
  // Holds once a paint has recorded the button's position. The click step comes after this one
  // because it looks up the same key to find where to click.
  painted.assertions.push_back({"button position", [](const App&, WindowId, const Presenter& p) {
                                  return p.saved_position(kButton)
                                             ? AssertionOutcome(Success{})
                                             : AssertionOutcome(Failure{"no button yet"});
                                }});
  driver.steps.push_back(std::move(painted));
  TestStep click;
  click.name = "click the button";
  click.events.push_back(integration::WithEventAtPosition{kButton});
  // Asks for exactly one press, so a click counted twice would not satisfy it.
  click.assertions.push_back(
      seen_that("pressed once", seen, [](const Seen& s) { return s.presses == 1; }));
  driver.steps.push_back(std::move(click));
  TestStep type;
  type.name = "type into the field";
  // The order matters, since the field appends: the step expects "hi", not "ih".
  type.events.push_back(integration::Dispatch{key("h")});
  type.events.push_back(integration::Dispatch{key("i")});
  type.assertions.push_back(
      seen_that("typed hi", seen, [](const Seen& s) { return s.typed == "hi"; }));
  driver.steps.push_back(std::move(type));

  (*platform)->app().on_finish_launching([&] {
    TestDriver::run_test_and_cleanup<ScenarioView>(
        std::move(driver), [seen](ViewContext<ScenarioView>& cx) {
          // The field is created first because ScenarioView stores its handle. Both views get the
          // same record, which the steps read.
          auto field = cx.add_typed_action_view<FieldView>(
              [seen](ViewContext<FieldView>&) { return FieldView{seen}; });
          return ScenarioView{seen, std::move(field), MouseStateHandle()};
        });
  });
  (*platform)->run();
  // The test matches this text, so its wording and the pattern in EXPECT_EXIT must change
  // together. One click and the keys h and i print "presses=1 typed=hi".
  std::fprintf(stderr, "presses=%d typed=%s\n", seen->presses, seen->typed.c_str());
  std::fflush(stderr);
  // Ends the child at once, without running destructors or exit handlers, which is why stderr is
  // flushed first.
  std::_Exit(0);
}

TEST(IntegrationDriverScenario, ClickAtTheSavedPositionAndTypeIntoTheField) {
  linux_platform::testing::XvfbDisplay xvfb;
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  xvfb.select_for_sdl();
  // The scenario runs in a child process, so its _Exit calls do not end the test program. The
  // display is a local of the parent and outlives the child, which EXPECT_EXIT waits for.
  EXPECT_EXIT(run_scenario(), ::testing::ExitedWithCode(0), "presses=1 typed=hi");
}

}  // namespace
}  // namespace vuvodo
