#include "ui/platform/linux/app/system_theme.h"

#include <gio/gio.h>

#include <cstring>

namespace vuvodo::linux_platform {
namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* kSettings = "org.freedesktop.portal.Settings";
constexpr const char* kAppearance = "org.freedesktop.appearance";
constexpr const char* kColorScheme = "color-scheme";
// A portal that does not answer by then is as good as none: the loop must not wait on it.
constexpr int kReadTimeoutMs = 300;

// The value is 1 for "prefer dark", 2 for "prefer light", 0 for no preference; it may come
// wrapped in one or two variants depending on the portal's version.
bool is_dark(GVariant* value) {
  GVariant* inner = g_variant_ref(value);
  while (g_variant_is_of_type(inner, G_VARIANT_TYPE_VARIANT)) {
    GVariant* next = g_variant_get_variant(inner);
    g_variant_unref(inner);
    inner = next;
  }
  bool dark = g_variant_is_of_type(inner, G_VARIANT_TYPE_UINT32) && g_variant_get_uint32(inner) == 1;
  g_variant_unref(inner);
  return dark;
}

}  // namespace

SystemTheme system_theme() {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) {
    return SystemTheme::Light;
  }
  GVariant* reply = g_dbus_connection_call_sync(
      bus, kPortalName, kPortalPath, kSettings, "Read", g_variant_new("(ss)", kAppearance, kColorScheme),
      G_VARIANT_TYPE("(v)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, kReadTimeoutMs, nullptr, nullptr);
  g_object_unref(bus);
  if (reply == nullptr) {
    return SystemTheme::Light;
  }
  GVariant* value = g_variant_get_child_value(reply, 0);
  bool dark = is_dark(value);
  g_variant_unref(value);
  g_variant_unref(reply);
  return dark ? SystemTheme::Dark : SystemTheme::Light;
}

struct AppearanceWatch::State {
  GDBusConnection* bus = nullptr;
  guint subscription = 0;
  std::function<void(bool)> on_changed;
};

std::unique_ptr<AppearanceWatch> AppearanceWatch::start(std::function<void(bool dark)> on_changed) {
  std::unique_ptr<AppearanceWatch> watch(new AppearanceWatch());
  watch->state_ = std::make_shared<State>();
  watch->state_->on_changed = std::move(on_changed);
  // The bus is reached on a thread of its own: finding its address can mean launching a bus
  // daemon and waiting for it (GIO does that part on the calling thread even when asked to
  // connect in the background), and connecting waits for the bus's answer. The signals are
  // subscribed to back on the calling thread's context, whose loop delivers them. Not cancelled
  // when the watch goes first: the connection is the one shared session bus's.
  GTask* task = g_task_new(
      nullptr, nullptr,
      [](GObject*, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<std::weak_ptr<State>> watched(
            static_cast<std::weak_ptr<State>*>(data));
        auto* bus =
            static_cast<GDBusConnection*>(g_task_propagate_pointer(G_TASK(result), nullptr));
        if (bus == nullptr) {
          return;
        }
        const std::shared_ptr<State> state = watched->lock();
        if (!state) {
          g_object_unref(bus);
          return;
        }
        state->bus = bus;
        state->subscription = g_dbus_connection_signal_subscribe(
            bus, nullptr, kSettings, "SettingChanged", kPortalPath, kAppearance,
            G_DBUS_SIGNAL_FLAGS_NONE,
            [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
               GVariant* parameters, gpointer changed_data) {
              if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ssv)"))) {
                return;
              }
              const gchar* ns = nullptr;
              const gchar* key = nullptr;
              GVariant* value = nullptr;
              g_variant_get(parameters, "(&s&sv)", &ns, &key, &value);
              if (std::strcmp(ns, kAppearance) == 0 && std::strcmp(key, kColorScheme) == 0) {
                static_cast<State*>(changed_data)->on_changed(is_dark(value));
              }
              g_variant_unref(value);
            },
            state.get(), nullptr);
      },
      new std::weak_ptr<State>(watch->state_));
  g_task_run_in_thread(task, [](GTask* connecting, gpointer, gpointer, GCancellable*) {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (bus == nullptr) {
      g_task_return_error(connecting, error);
      return;
    }
    g_task_return_pointer(connecting, bus, g_object_unref);
  });
  g_object_unref(task);
  return watch;
}

bool AppearanceWatch::subscribed() const { return state_->bus != nullptr; }

AppearanceWatch::~AppearanceWatch() {
  if (state_->bus != nullptr) {
    g_dbus_connection_signal_unsubscribe(state_->bus, state_->subscription);
    g_object_unref(state_->bus);
  }
}

}  // namespace vuvodo::linux_platform
