#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/error.h"
#include "base/unique_function.h"
#include "ui/platform/notifications.h"

typedef struct _NotifyNotification NotifyNotification;
typedef struct _GError GError;

namespace vuvodo::linux_platform {

struct NotifyLibrary;

// Desktop notifications through the session bus's notification server. Every callback runs
// from `iterate`, which the main loop calls each turn.
class DesktopNotifier {
 public:
  DesktopNotifier(std::string app_name,
                  base::UniqueFunction<void(platform::NotificationResponse)> on_click);
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  // There is no permission to ask for: the outcome says whether a server answers.
  void request_permissions(
      base::UniqueFunction<void(platform::RequestPermissionsOutcome)> on_outcome);
  // `on_error` runs at most once, only when the server refuses or cannot be reached.
  void send(platform::UserNotification notification,
            base::UniqueFunction<void(platform::NotificationSendError)> on_error);

  // Runs, without blocking, what the bus delivered: clicks, closes and queued outcomes.
  static void iterate();

  // Notifications shown and not yet closed; each holds its payload until it closes.
  std::size_t open_count() const { return open_.size(); }

 private:
  struct Shown;
  // Shows a fresh notification; null with `error` set when the server refuses it.
  NotifyNotification* show_new(const std::string& title, const std::string& body, Shown* record,
                               GError** error);
  // After the notification server restarts, libnotify still addresses the old one: start over
  // once before giving up.
  void reconnect();
  static void on_action(NotifyNotification* notification, char* action, void* shown);
  static void on_closed(NotifyNotification* notification, void* shown);
  bool body_markup();

  std::string app_name_;
  // Failed when libnotify cannot be loaded: every request then reports notifications
  // unavailable.
  const base::Result<NotifyLibrary>& notify_;
  base::UniqueFunction<void(platform::NotificationResponse)> on_click_;
  std::unordered_map<NotifyNotification*, std::unique_ptr<Shown>> open_;
  std::optional<bool> body_markup_;
};

}  // namespace vuvodo::linux_platform
