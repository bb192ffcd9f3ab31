/*
 * Shows notifications through libnotify and routes clicks and closes back to the application. A
 * sent notification gets a Shown record, whose address is the user data of its signal handlers;
 * open_ owns that record and one reference to the notification until the close signal or the
 * destructor releases both. Failed sends and permission outcomes are queued on the GLib main
 * context, so they reach the caller from a later iterate and not from inside the call. When the
 * server does not respond or refuses, the code reconnects and tries once more.
 */
#include "ui/platform/linux/notifications/desktop_notifier.h"

#include <glib.h>

#include <chrono>
#include <cstring>
#include <utility>

#include "base/logging.h"
#include "ui/platform/linux/notifications/notify_library.h"

namespace vuvodo::linux_platform {
namespace {

std::shared_ptr<spdlog::logger> desktop_notifier_log() {
  return base::logger("vuvodo::platform::notifications");
}

// Runs `callback` on a later turn of the main context, as the platform promises.
template <typename Callback>
void run_later(Callback callback) {
  auto* cell = new Callback(std::move(callback));
  // The heap copy is freed by the destroy callback and not by the task, so it is released even if
  // the source is removed before it runs.
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<Callback*>(data))();
        return G_SOURCE_REMOVE;
      },
      cell, [](gpointer data) { delete static_cast<Callback*>(data); });
}

std::string unavailable(const base::Error& error) {
  return "desktop notifications are unavailable: " + error.to_string();
}

// Takes ownership of the error. The text is copied before the error is freed, and the caller must
// not use its pointer afterwards.
std::string take_message(GError* error) {
  std::string message = error != nullptr ? error->message : "unknown error";
  g_clear_error(&error);
  return message;
}

}  // namespace

// Handlers hold this by raw pointer, so its address must stay fixed while they are connected; that
// is why open_ stores it through a unique_ptr.
struct DesktopNotifier::Shown {
  DesktopNotifier* owner;
  std::string payload;
  // Seconds since the Unix epoch, zero until the server has accepted the notification.
  std::int64_t delivered;
};

// Failure here is logged and does not throw; later requests report the problem to their own
// callbacks.
DesktopNotifier::DesktopNotifier(
    std::string app_name, base::UniqueFunction<void(platform::NotificationResponse)> on_click)
    : app_name_(std::move(app_name)), notify_(notify_library()), on_click_(std::move(on_click)) {
  if (!notify_) {
    desktop_notifier_log()->error("{}", unavailable(notify_.error()));
  } else if (!notify_->is_initted() && !notify_->init(app_name_.c_str())) {
    desktop_notifier_log()->error("cannot set up desktop notifications");
  }
}

DesktopNotifier::~DesktopNotifier() {
  for (auto& [notification, shown] : open_) {
    // Handlers and actions go before the record is freed, since something else may still hold the
    // notification and would call back with a dangling pointer.
    g_signal_handlers_disconnect_by_data(notification, shown.get());
    notify_->notification_clear_actions(notification);
    g_object_unref(notification);
  }
}

// Needs a loaded library. The result of init is not checked, because the caller's retry shows
// whether it worked.
void DesktopNotifier::reconnect() {
  notify_->uninit();
  notify_->init(app_name_.c_str());
}

// Asks the server once and remembers the answer. A null list is not remembered, so the next call
// asks again.
bool DesktopNotifier::body_markup() {
  if (!body_markup_) {
    GList* caps = notify_->get_server_caps();
    if (caps == nullptr) {
      // Unknown server: escaping is the safe reading.
      return true;
    }
    body_markup_ = false;
    for (GList* cap = caps; cap != nullptr; cap = cap->next) {
      if (std::strcmp(static_cast<const char*>(cap->data), "body-markup") == 0) {
        body_markup_ = true;
      }
    }
    // The caller owns both the list and its strings.
    g_list_free_full(caps, g_free);
  }
  return *body_markup_;
}

// Tries the server, reconnects on silence and tries once more before reporting an error.
void DesktopNotifier::request_permissions(
    base::UniqueFunction<void(platform::RequestPermissionsOutcome)> on_outcome) {
  platform::RequestPermissionsOutcome outcome = platform::Accepted{};
  if (!notify_) {
    outcome = platform::OtherError{unavailable(notify_.error())};
  } else {
    char* name = nullptr;
    bool answered = notify_->get_server_info(&name, nullptr, nullptr, nullptr);
    if (!answered) {
      reconnect();
      answered = notify_->get_server_info(&name, nullptr, nullptr, nullptr);
    }
    if (!answered) {
      outcome = platform::OtherError{"no notification server answers on the session bus"};
    }
    g_free(name);
  }
  run_later([on_outcome = std::move(on_outcome), outcome = std::move(outcome)]() mutable {
    on_outcome(std::move(outcome));
  });
}

void DesktopNotifier::send(platform::UserNotification notification,
                           base::UniqueFunction<void(platform::NotificationSendError)> on_error) {
  if (!notify_) {
    run_later([on_error = std::move(on_error), message = unavailable(notify_.error())]() mutable {
      on_error(platform::Other{std::move(message)});
    });
    return;
  }
  // The body carries command text; a server that reads markup must see it as text.
  std::string body = notification.body;
  // For such a server "a<b" is sent as "a&lt;b"; a plain-text server would display the escapes
  // literally.
  if (body_markup()) {
    char* escaped = g_markup_escape_text(body.c_str(), static_cast<gssize>(body.size()));
    body = escaped;
    g_free(escaped);
  }
  // Created before showing, because show_new registers its address with the handlers.
  auto record = std::make_unique<Shown>(Shown{this, notification.data.value_or(""), 0});
  GError* error = nullptr;
  NotifyNotification* shown = show_new(notification.title, body, record.get(), &error);
  if (shown == nullptr) {
    // GLib expects the error slot to be null on entry, so the first failure is cleared before the
    // retry.
    g_clear_error(&error);
    reconnect();
    shown = show_new(notification.title, body, record.get(), &error);
  }
  if (shown == nullptr) {
    std::string message = take_message(error);
    desktop_notifier_log()->error("desktop notification not delivered: {}", message);
    run_later([on_error = std::move(on_error), message = std::move(message)]() mutable {
      on_error(platform::Other{std::move(message)});
    });
    return;
  }
  record->delivered = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  // Moving the pointer leaves the record where it is, so the handlers' address remains valid. The
  // map also takes over the reference returned by show_new.
  open_.emplace(shown, std::move(record));
}

NotifyNotification* DesktopNotifier::show_new(const std::string& title, const std::string& body,
                                              Shown* record, GError** error) {
  // A new notification each time, so the server gives it an id of its own and a second one
  // never replaces the first.
  NotifyNotification* shown = notify_->notification_new(title.c_str(), body.c_str(), nullptr);
  // No free function is given, since the record belongs to the caller.
  notify_->notification_add_action(shown, "default", "Open", NOTIFY_ACTION_CALLBACK(&on_action),
                                   record, nullptr);
  g_signal_connect(shown, "closed", G_CALLBACK(&on_closed), record);
  if (!notify_->notification_show(shown, error)) {
    // On refusal the setup is undone, leaving nothing that points to the record, which the retry
    // registers again.
    g_signal_handlers_disconnect_by_data(shown, record);
    notify_->notification_clear_actions(shown);
    g_object_unref(shown);
    return nullptr;
  }
  return shown;
}

// Leaves the notification in open_; the close signal is what removes it.
void DesktopNotifier::on_action(NotifyNotification*, char* action, void* data) {
  auto* shown = static_cast<Shown*>(data);
  // Only a click on the notification itself; dismissals arrive as a close.
  if (std::strcmp(action, "default") != 0) {
    return;
  }
  auto response = platform::NotificationResponse::from_native(shown->delivered, shown->payload);
  if (!response) {
    desktop_notifier_log()->warn("notification click dropped: {}", response.error().to_string());
    return;
  }
  if (shown->owner->on_click_) {
    shown->owner->on_click_(std::move(*response));
  }
}

void DesktopNotifier::on_closed(NotifyNotification* notification, void* data) {
  auto* shown = static_cast<Shown*>(data);
  DesktopNotifier* owner = shown->owner;
  auto found = owner->open_.find(notification);
  if (found == owner->open_.end()) {
    return;
  }
  // Releases the payload; the notification object goes with our reference.
  std::unique_ptr<Shown> released = std::move(found->second);
  owner->open_.erase(found);
  g_signal_handlers_disconnect_by_data(notification, released.get());
  owner->notify_->notification_clear_actions(notification);
  g_object_unref(notification);
}

// Drains the default main context, including sources other code attached to it, and returns once
// none is ready.
void DesktopNotifier::iterate() {
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

}  // namespace vuvodo::linux_platform
