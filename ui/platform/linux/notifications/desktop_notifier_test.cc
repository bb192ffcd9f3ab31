#include "ui/platform/linux/notifications/desktop_notifier.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "ui/platform/linux/testing/session_bus.h"

namespace vuvodo::linux_platform {
namespace {

constexpr const char* kInterface = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  </interface>
</node>)";

// A notification server on the test's session bus, on a thread and connection of its own so
// that the client's blocking calls find it answering.
class FakeNotificationServer {
 public:
  struct Received {
    std::uint32_t id;
    std::uint32_t replaces_id;
    std::string summary;
    std::string body;
    std::vector<std::string> actions;
  };

  FakeNotificationServer() {
    thread_ = std::thread([this] { run(); });
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return state_ != State::Starting; });
  }
  ~FakeNotificationServer() {
    if (loop_ != nullptr) {
      g_main_loop_quit(loop_);
    }
    thread_.join();
  }

  bool ok() {
    std::lock_guard lock(mutex_);
    return state_ == State::Owned;
  }
  std::vector<Received> received() {
    std::lock_guard lock(mutex_);
    return received_;
  }
  // What a click on the notification's body sends: the default action, then the close.
  void click(std::uint32_t id) {
    emit("ActionInvoked", g_variant_new("(us)", id, "default"));
    emit("NotificationClosed", g_variant_new("(uu)", id, 2u));
  }
  void dismiss(std::uint32_t id) { emit("NotificationClosed", g_variant_new("(uu)", id, 2u)); }

 private:
  enum class State { Starting, Owned, Failed };

  void emit(const char* signal, GVariant* args) {
    g_dbus_connection_emit_signal(connection_, nullptr, "/org/freedesktop/Notifications",
                                  "org.freedesktop.Notifications", signal, args, nullptr);
    g_dbus_connection_flush_sync(connection_, nullptr, nullptr);
  }

  void run() {
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);
    loop_ = g_main_loop_new(context, FALSE);
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    connection_ = g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    g_free(address);
    GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kInterface, nullptr);
    static const GDBusInterfaceVTable vtable = {&FakeNotificationServer::on_call, nullptr,
                                                nullptr, {}};
    guint object = 0;
    guint owner = 0;
    if (connection_ != nullptr) {
      object = g_dbus_connection_register_object(connection_, "/org/freedesktop/Notifications",
                                                 info->interfaces[0], &vtable, this, nullptr,
                                                 nullptr);
      owner = g_bus_own_name_on_connection(
          connection_, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE,
          [](GDBusConnection*, const gchar*, gpointer self) {
            static_cast<FakeNotificationServer*>(self)->set_state(State::Owned);
          },
          [](GDBusConnection*, const gchar*, gpointer self) {
            static_cast<FakeNotificationServer*>(self)->set_state(State::Failed);
          },
          this, nullptr);
    } else {
      set_state(State::Failed);
    }
    g_main_loop_run(loop_);
    if (owner != 0) {
      g_bus_unown_name(owner);
    }
    if (object != 0) {
      g_dbus_connection_unregister_object(connection_, object);
    }
    g_dbus_node_info_unref(info);
    if (connection_ != nullptr) {
      g_dbus_connection_close_sync(connection_, nullptr, nullptr);
      g_object_unref(connection_);
    }
    // Lets pending sources release what they hold before the context goes.
    while (g_main_context_iteration(context, FALSE)) {
    }
    g_main_loop_unref(loop_);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  void set_state(State state) {
    std::lock_guard lock(mutex_);
    if (state_ == State::Starting) {
      state_ = state;
    }
    ready_.notify_all();
  }

  static void on_call(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                      const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                      gpointer data) {
    auto* self = static_cast<FakeNotificationServer*>(data);
    std::string name = method;
    if (name == "GetCapabilities") {
      const gchar* caps[] = {"actions", "body", "body-markup", nullptr};
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
    } else if (name == "GetServerInformation") {
      g_dbus_method_invocation_return_value(invocation,
                                            g_variant_new("(ssss)", "fake", "vorn", "1", "1.2"));
    } else if (name == "Notify") {
      const gchar *app, *icon, *summary, *body;
      guint32 replaces;
      GVariant* actions;
      GVariant* hints;
      gint32 timeout;
      g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body,
                    &actions, &hints, &timeout);
      Received received{0, replaces, summary, body, {}};
      gsize count = 0;
      const gchar** names = g_variant_get_strv(actions, &count);
      for (gsize i = 0; i < count; ++i) {
        received.actions.emplace_back(names[i]);
      }
      g_free(names);
      g_variant_unref(actions);
      g_variant_unref(hints);
      {
        std::lock_guard lock(self->mutex_);
        received.id = replaces != 0 ? replaces : ++self->next_id_;
        self->received_.push_back(received);
      }
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", received.id));
    } else {
      g_dbus_method_invocation_return_value(invocation, nullptr);
    }
  }

  std::thread thread_;
  GMainLoop* loop_ = nullptr;
  GDBusConnection* connection_ = nullptr;
  std::mutex mutex_;
  std::condition_variable ready_;
  State state_ = State::Starting;
  std::vector<Received> received_;
  std::uint32_t next_id_ = 0;
};

// Iterates the main context until `done` holds or a few seconds pass.
bool iterate_until(const std::function<bool()>& done) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    DesktopNotifier::iterate();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class DesktopNotifierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VORN_REQUIRE_SESSION_BUS();
    ASSERT_TRUE(server.ok()) << "the fake notification server could not take its bus name";
  }

  FakeNotificationServer server;
  std::vector<platform::NotificationResponse> clicks;
  DesktopNotifier notifier{"Vorn", [this](platform::NotificationResponse response) {
                             clicks.push_back(std::move(response));
                           }};
};

TEST_F(DesktopNotifierTest, TheBodyArrivesEscapedAndAClickReturnsThePayload) {
  bool failed = false;
  auto before = std::chrono::system_clock::now();
  notifier.send({"Command finished", "make <all> && echo \"done\" & exit", "pane 7"},
                [&](platform::NotificationSendError) { failed = true; });
  auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].summary, "Command finished");
  EXPECT_EQ(received[0].body, "make &lt;all&gt; &amp;&amp; echo &quot;done&quot; &amp; exit");
  EXPECT_EQ(received[0].actions, (std::vector<std::string>{"default", "Open"}));
  EXPECT_EQ(notifier.open_count(), 1u);

  server.click(received[0].id);
  ASSERT_TRUE(iterate_until([&] { return !clicks.empty() && notifier.open_count() == 0; }));
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].data, "pane 7");
  EXPECT_GE(clicks[0].timestamp, std::chrono::floor<std::chrono::seconds>(before));
  EXPECT_FALSE(failed);
}

TEST_F(DesktopNotifierTest, EachNotificationHasItsOwnIdAndADismissalIsNoClick) {
  notifier.send({"First", "one", std::nullopt}, [](platform::NotificationSendError) {});
  notifier.send({"Second", "two", std::nullopt}, [](platform::NotificationSendError) {});
  auto received = server.received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].replaces_id, 0u);
  EXPECT_EQ(received[1].replaces_id, 0u);
  EXPECT_NE(received[0].id, received[1].id);

  server.dismiss(received[0].id);
  server.click(received[1].id);
  ASSERT_TRUE(iterate_until([&] { return notifier.open_count() == 0; }));
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].data, std::nullopt);
}

TEST_F(DesktopNotifierTest, PermissionIsAcceptedWhileAServerAnswers) {
  std::optional<platform::RequestPermissionsOutcome> outcome;
  notifier.request_permissions([&](platform::RequestPermissionsOutcome o) { outcome = o; });
  EXPECT_FALSE(outcome) << "the outcome comes on a later turn of the loop";
  ASSERT_TRUE(iterate_until([&] { return outcome.has_value(); }));
  EXPECT_EQ(*outcome, platform::RequestPermissionsOutcome{platform::Accepted{}});
}

TEST(DesktopNotifierWithoutServer, ASendReportsTheFailureOnALaterTurn) {
  VORN_REQUIRE_SESSION_BUS();
  DesktopNotifier notifier("Vorn", [](platform::NotificationResponse) {});
  std::vector<platform::NotificationSendError> errors;
  notifier.send({"Title", "body", "x"},
                [&](platform::NotificationSendError error) { errors.push_back(error); });
  EXPECT_TRUE(errors.empty());
  ASSERT_TRUE(iterate_until([&] { return !errors.empty(); }));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<platform::Other>(errors[0]));
  EXPECT_EQ(notifier.open_count(), 0u);
}

}  // namespace
}  // namespace vuvodo::linux_platform
