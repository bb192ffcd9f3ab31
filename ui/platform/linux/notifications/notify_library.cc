/*
 * Opens libnotify at run time and collects the addresses of its functions in a table, which
 * notify_library() builds on its first call and hands out by reference from then on.
 */
#include "ui/platform/linux/notifications/notify_library.h"

#include "base/loaded_library.h"

namespace vuvodo::linux_platform {
namespace {

base::Result<NotifyLibrary> load_notify() {
  // Value-initialised, so each pointer is null until the loader fills it in through the reference
  // it is given.
  NotifyLibrary notify{};
  auto loaded = base::load_library(
      "libnotify.so.4", {{notify.init, "notify_init"},
                         {notify.uninit, "notify_uninit"},
                         {notify.is_initted, "notify_is_initted"},
                         {notify.get_server_caps, "notify_get_server_caps"},
                         {notify.get_server_info, "notify_get_server_info"},
                         {notify.notification_new, "notify_notification_new"},
                         {notify.notification_add_action, "notify_notification_add_action"},
                         {notify.notification_clear_actions, "notify_notification_clear_actions"},
                         {notify.notification_show, "notify_notification_show"}});
  // The table leaves here after a successful load; otherwise callers get the loader's error and
  // have no pointers to call.
  if (!loaded) return tl::unexpected(std::move(loaded.error()));
  return notify;
}

}  // namespace

const base::Result<NotifyLibrary>& notify_library() {
  // A function's static is made once, and other threads wait for it.
  static const base::Result<NotifyLibrary> notify = load_notify();
  return notify;
}

}  // namespace vuvodo::linux_platform
