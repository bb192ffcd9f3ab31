/*
 * Checks that views, models and actions keep their identity once they are held through type-erased
 * interfaces. Helpers add a view of a chosen type to the store and read its keymap context back
 * through the erased view. The downcast tests expect a pointer for the exact stored type and null
 * for others, even where two types share a ui name.
 */
#include <gtest/gtest.h>

#include "ui/elements/empty.h"
#include "ui/common/action.h"
#include "ui/core/test_fixture.h"

namespace vuvodo {
namespace {

using testing::OtherView;
using testing::StoreTest;
using testing::TestModel;
using testing::TestView;

// Inner is used by no member. It exists to give distinct C++ types, such as Modal<TestView> and
// Modal<OtherView>, with the same ui name.
template <typename Inner>
struct Modal {
  using Event = int;
  static std::string_view ui_name() { return "Modal"; }
  ElementBox render(const AppContext&) const { return std::make_unique<Empty>(); }
};

// A view that adds to its default context.
struct Flagged {
  using Event = int;
  static std::string_view ui_name() { return "Flagged"; }
  ElementBox render(const AppContext&) const { return std::make_unique<Empty>(); }
  // Starts from the default context and adds to it; building an empty Context instead would lose
  // the "Flagged" entry in the set.
  Context keymap_context(const AppContext&) const {
    Context context = default_keymap_context<Flagged>();
    context.map["Cardinality"] = "None";
    return context;
  }
};

enum class MenuAction { Select, Close };

}  // namespace
}  // namespace vuvodo

// A specialization of an fmt template cannot be declared inside vuvodo, so the namespaces are
// closed here and reopened below. It must precede the first use of ActionHolder<MenuAction>, whose
// debug text relies on it.
template <>
struct fmt::formatter<vuvodo::MenuAction> : fmt::formatter<std::string_view> {
  auto format(vuvodo::MenuAction action, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(
        action == vuvodo::MenuAction::Select ? "Select" : "Close", ctx);
  }
};

namespace vuvodo {
namespace {

class TypeErasureTest : public StoreTest {
 protected:
  template <typename V>
  Context context_of(const ViewHandle<V>& handle) {
    return app.update([&](MutableAppContext& store) {
      // Goes through the stored erased view, not the handle's type, so the test covers the
      // forwarding to V's own context or the default.
      return store.windows.at(handle.window_id()).views.at(handle.id())->keymap_context(store);
    });
  }
  template <typename V>
  ViewHandle<V> add(WindowId window_id) {
    return app.update([&](MutableAppContext& store) {
      return store.add_view<V>(window_id, [](ViewContext<V>&) { return V{}; });
    });
  }
};

TEST_F(TypeErasureTest, TheDefaultContextHoldsExactlyTheUiName) {
  auto window = open_window();
  auto a = add<Modal<TestView>>(window.window_id);
  auto b = add<Modal<OtherView>>(window.window_id);
  Context expected;
  expected.set.insert("Modal");
  EXPECT_EQ(context_of(a), expected);
  // The template argument must not leak into the context: both instantiations yield just "Modal".
  EXPECT_EQ(context_of(a), context_of(b));
  Context flagged = context_of(add<Flagged>(window.window_id));
  EXPECT_EQ(flagged.set, (decltype(flagged.set){"Flagged"}));
  EXPECT_EQ(flagged.map.at("Cardinality"), "None");
}

TEST_F(TypeErasureTest, AnEntityDowncastsToItsOwnTypeOnly) {
  auto window = open_window();
  auto modal = add<Modal<TestView>>(window.window_id);
  auto model = add_model("m");
  app.update([&](MutableAppContext& store) {
    const AnyView& view = *store.windows.at(window.window_id).views.at(modal.id());
    EXPECT_EQ(view.ui_name(), "Modal");
    EXPECT_NE(view.as_any().downcast<Modal<TestView>>(), nullptr);
    // Same ui name, different type: a downcast that compared names would wrongly succeed here.
    EXPECT_EQ(view.as_any().downcast<Modal<OtherView>>(), nullptr);
    EXPECT_NE(store.models.at(model.id())->as_any().downcast<TestModel>(), nullptr);
    EXPECT_EQ(store.models.at(model.id())->as_any().downcast<testing::OtherModel>(), nullptr);
  });
}

TEST(ActionTest, CarriesItsTypeAndDebugText) {
  ActionHolder<MenuAction> action(MenuAction::Close);
  EXPECT_EQ(action.type(), TypeId::of<MenuAction>());
  // The text comes from the formatter above, not from the enum's numeric value.
  EXPECT_EQ(action.debug_text(), "Close");
  EXPECT_EQ(*action.as_any().downcast<MenuAction>(), MenuAction::Close);
}

TEST(ActionTest, SharedActionsDowncastOnlyToTheirOwnType) {
  SharedAction action = share_action(std::string("close"));
  EXPECT_EQ(action->type(), TypeId::of<std::string>());
  EXPECT_EQ(action->debug_text(), "close");
  // A mismatch gives null and leaves the action usable, as the following downcasts show.
  EXPECT_EQ(action->downcast<int>(), nullptr);
  ASSERT_NE(action->downcast<std::string>(), nullptr);
  EXPECT_EQ(*action->downcast<std::string>(), "close");
}

}  // namespace
}  // namespace vuvodo
