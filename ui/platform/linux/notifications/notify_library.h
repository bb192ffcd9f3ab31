#pragma once

#include <libnotify/notify.h>

#include "base/error.h"

namespace vuvodo::linux_platform {

// The libnotify functions desktop notifications call. libnotify is opened on first use rather
// than linked, so start-up does not load it and the gdk-pixbuf it brings.
struct NotifyLibrary {
  decltype(&notify_init) init;
  decltype(&notify_uninit) uninit;
  decltype(&notify_is_initted) is_initted;
  decltype(&notify_get_server_caps) get_server_caps;
  decltype(&notify_get_server_info) get_server_info;
  decltype(&notify_notification_new) notification_new;
  decltype(&notify_notification_add_action) notification_add_action;
  decltype(&notify_notification_clear_actions) notification_clear_actions;
  decltype(&notify_notification_show) notification_show;
};

// Loaded on the first call from any thread; every later call answers the same, a failure
// included.
const base::Result<NotifyLibrary>& notify_library();

}  // namespace vuvodo::linux_platform
