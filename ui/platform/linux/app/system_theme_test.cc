#include "ui/platform/linux/app/system_theme.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "base/test_temp_dir.h"

namespace vuvodo::linux_platform {
namespace {

// A desktop portal on the test's own session bus, answering Read for the colour-scheme from a
// thread of its own, so the reader's blocking call can be answered.
class FakePortal {
 public:
  explicit FakePortal(uint32_t scheme) : scheme_(scheme) {
    thread_ = std::thread([this] { serve(); });
    while (!ready_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  ~FakePortal() {
    g_main_loop_quit(loop_);
    thread_.join();
  }

  // Emits SettingChanged as a portal does when the user switches.
  void change_to(uint32_t scheme) {
    g_dbus_connection_emit_signal(
        bus_, nullptr, "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
        "SettingChanged",
        g_variant_new("(ssv)", "org.freedesktop.appearance", "color-scheme",
                      g_variant_new_uint32(scheme)),
        nullptr);
    g_dbus_connection_flush_sync(bus_, nullptr, nullptr);
  }

 private:
  void serve() {
    GMainContext* context = g_main_context_new();
    g_main_context_push_thread_default(context);
    loop_ = g_main_loop_new(context, FALSE);
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    bus_ = g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    g_free(address);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(
        "<node><interface name='org.freedesktop.portal.Settings'><method name='Read'>"
        "<arg type='s' direction='in'/><arg type='s' direction='in'/>"
        "<arg type='v' direction='out'/></method></interface></node>",
        nullptr);
    static const GDBusInterfaceVTable vtable = {
        [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant*,
           GDBusMethodInvocation* invocation, gpointer data) {
          auto* self = static_cast<FakePortal*>(data);
          // Portals of version 1 wrap the value twice.
          g_dbus_method_invocation_return_value(
              invocation,
              g_variant_new("(v)", g_variant_new_variant(g_variant_new_uint32(self->scheme_))));
        },
        nullptr, nullptr, {}};
    guint object = g_dbus_connection_register_object(bus_, "/org/freedesktop/portal/desktop",
                                                     node->interfaces[0], &vtable, this, nullptr,
                                                     nullptr);
    GVariant* reply = g_dbus_connection_call_sync(
        bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
        "RequestName", g_variant_new("(su)", "org.freedesktop.portal.Desktop", 4u), nullptr,
        G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (reply != nullptr) {
      g_variant_unref(reply);
    }
    ready_ = true;
    g_main_loop_run(loop_);
    g_dbus_connection_unregister_object(bus_, object);
    g_dbus_node_info_unref(node);
    // Closed now, so the name is free for the next portal.
    g_dbus_connection_close_sync(bus_, nullptr, nullptr);
    g_object_unref(bus_);
    g_main_loop_unref(loop_);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  uint32_t scheme_;
  std::thread thread_;
  std::atomic<bool> ready_{false};
  GMainLoop* loop_ = nullptr;
  GDBusConnection* bus_ = nullptr;
};

TEST(SystemTheme, LightWhenNoPortalAnswers) { EXPECT_EQ(system_theme(), SystemTheme::Light); }

TEST(SystemTheme, FollowsThePortalsColourScheme) {
  struct Case {
    uint32_t scheme;
    SystemTheme theme;
  };
  // 0 is "no preference", 2 "prefer light".
  const Case cases[] = {{1, SystemTheme::Dark}, {2, SystemTheme::Light}, {0, SystemTheme::Light}};
  for (const Case& c : cases) {
    FakePortal portal(c.scheme);
    EXPECT_EQ(system_theme(), c.theme) << c.scheme;
  }
}

// Iterates the default context, as the main loop does, until `done` holds or 3 s have passed.
template <typename Done>
void turn_until(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    g_main_context_iteration(nullptr, FALSE);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(AppearanceWatch, ReportsChangesThroughTheDefaultContext) {
  FakePortal portal(2);
  std::vector<bool> seen;
  auto watch = AppearanceWatch::start([&](bool dark) { seen.push_back(dark); });
  ASSERT_NE(watch, nullptr);
  // Start-up goes on at once: the bus is reached in a later turn of the loop.
  EXPECT_FALSE(watch->subscribed());
  turn_until([&] { return watch->subscribed(); });
  ASSERT_TRUE(watch->subscribed());
  // A call on the same connection: the bus has the subscription before the signal is sent.
  EXPECT_EQ(system_theme(), SystemTheme::Light);
  portal.change_to(1);
  portal.change_to(2);
  turn_until([&] { return seen.size() >= 2; });
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// A program that quits as it starts drops the watch while it is still connecting: the connect's
// late answer must touch nothing of it.
TEST(AppearanceWatch, ADroppedWatchIgnoresTheBusItWasReaching) {
  FakePortal portal(2);
  bool dropped_called = false;
  AppearanceWatch::start([&](bool) { dropped_called = true; }).reset();
  // A second watch: once it has heard the change, the dropped one would have too.
  bool later_called = false;
  auto later = AppearanceWatch::start([&](bool) { later_called = true; });
  turn_until([&] { return later->subscribed(); });
  ASSERT_TRUE(later->subscribed());
  EXPECT_EQ(system_theme(), SystemTheme::Light);
  portal.change_to(1);
  turn_until([&] { return later_called; });
  EXPECT_TRUE(later_called);
  EXPECT_FALSE(dropped_called);
}

// With no bus address set, GIO finds the bus by launching `dbus-launch` and waiting for it. Here
// that takes a second: the watch must not hold up its caller meanwhile.
TEST(AppearanceWatch, StartsWithoutWaitingForTheBusToBeFound) {
  if (!std::filesystem::exists("/etc/machine-id") &&
      !std::filesystem::exists("/var/lib/dbus/machine-id")) {
    GTEST_SKIP() << "GIO launches no bus without a machine id";
  }
  const base::TempDir dir;
  const std::filesystem::path launched = dir.path() / "launched";
  dir.write("bin/dbus-launch", "#!/bin/sh\ntouch '" + launched.string() + "'\nsleep 1\nexit 1\n",
            std::filesystem::perms::owner_all);
  std::filesystem::create_directories(dir.path() / "runtime");
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ::setenv("XDG_RUNTIME_DIR", (dir.path() / "runtime").c_str(), 1);
  ::setenv("DISPLAY", ":97", 1);
  ::setenv("PATH", ((dir.path() / "bin").string() + ":/usr/bin:/bin").c_str(), 1);
  const auto start = std::chrono::steady_clock::now();
  auto watch = AppearanceWatch::start([](bool) {});
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  turn_until([&] { return std::filesystem::exists(launched); });
  EXPECT_TRUE(std::filesystem::exists(launched));
  // The search fails, and the watch is left without a bus.
  turn_until([&] { return std::chrono::steady_clock::now() - start > std::chrono::seconds(2); });
  EXPECT_FALSE(watch->subscribed());
}

}  // namespace
}  // namespace vuvodo::linux_platform
