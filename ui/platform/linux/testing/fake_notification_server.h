/*
 * Stands in for the desktop's notification service: it owns the service's bus name, records each
 * Notify call and sends the signals a user's click or dismissal would cause. A thread runs a GLib
 * main loop that answers the calls, while the test's thread reads copies of the records and emits
 * signals. The constructor returns once the name is owned or has failed, so a test checks ok()
 * before anything else. The mutex guards the state, the records and the id counter; the loop and
 * connection pointers are set before the state first changes and are read by the test's thread
 * after that.
 */
#pragma once

// A notification server on the test's session bus, for tests of what reaches the desktop's
// notifications and what a click hands back.

#include <gio/gio.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vuvodo::linux_platform::testing {

// GDBus checks incoming calls against this description and turns away unknown methods and wrong
// argument types before on_call sees them. The argument order must match the format string that
// unpacks Notify.
inline constexpr const char* kNotificationsInterface = R"(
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

  // The thread starts in the body, when all members are initialised. The wait tests the state and
  // not just the signal, so it also ends at once if the thread was ready first.
  FakeNotificationServer() {
    thread_ = std::thread([this] { run(); });
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return state_ != State::Starting; });
  }
  ~FakeNotificationServer() {
    if (loop_ != nullptr) {
      g_main_loop_quit(loop_);
    }
    // The thread uses this object's members until run() has cleaned up, so they may go only after
    // the join.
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

  // Needs a connection, so call it only when ok() is true. The null destination broadcasts the
  // signal, and emitting takes over the floating args. The flush sends it out before the test goes
  // on to wait for its effect.
  void emit(const char* signal, GVariant* args) {
    g_dbus_connection_emit_signal(connection_, nullptr, "/org/freedesktop/Notifications",
                                  "org.freedesktop.Notifications", signal, args, nullptr);
    g_dbus_connection_flush_sync(connection_, nullptr, nullptr);
  }

  void run() {
    GMainContext* context = g_main_context_new();
    // GDBus delivers method calls and name callbacks to the context that is the thread's default
    // when they are registered. This must therefore come before both registrations, or they would
    // go to the global context, which this thread does not run.
    g_main_context_push_thread_default(context);
    loop_ = g_main_loop_new(context, FALSE);
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    // The message bus flag makes the connection greet the bus and receive a unique name, without
    // which it could not own a name or be called.
    connection_ = g_dbus_connection_new_for_address_sync(
        address,
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    g_free(address);
    GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kNotificationsInterface, nullptr);
    static const GDBusInterfaceVTable vtable = {&FakeNotificationServer::on_call, nullptr,
                                                nullptr, {}};
    guint object = 0;
    guint owner = 0;
    if (connection_ != nullptr) {
      object = g_dbus_connection_register_object(connection_, "/org/freedesktop/Notifications",
                                                 info->interfaces[0], &vtable, this, nullptr,
                                                 nullptr);
      // The object is registered first, so a client that sees the name appear finds the methods
      // there. If another server holds the name, the second callback reports Failed.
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
    // The name is given up first, then the object, and the connection last, since both depend on
    // it. An id of 0 means that step was never reached.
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

  // Only the first outcome counts. A name lost after it was owned does not change what ok()
  // answers.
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
      // The & strings are borrowed from parameters and must not be freed; the @ values are new
      // references and are released below.
      g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body,
                    &actions, &hints, &timeout);
      Received received{0, replaces, summary, body, {}};
      gsize count = 0;
      // The array is new but its strings belong to actions. They are copied in the loop, and only
      // then are the array and actions released.
      const gchar** names = g_variant_get_strv(actions, &count);
      for (gsize i = 0; i < count; ++i) {
        received.actions.emplace_back(names[i]);
      }
      g_free(names);
      g_variant_unref(actions);
      g_variant_unref(hints);
      {
        std::lock_guard lock(self->mutex_);
        // A new notification gets the next id, starting from 1. One that replaces another keeps
        // that id: after 1 and 2, replacing 1 answers 1 and adds a third record, and the next new
        // one gets 3.
        received.id = replaces != 0 ? replaces : ++self->next_id_;
        self->received_.push_back(received);
      }
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", received.id));
    } else {
      // Of the described methods only CloseNotification is left. It gets an empty reply, and
      // neither a record nor a signal follows.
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

}  // namespace vuvodo::linux_platform::testing
