#include "ui/platform/linux/app/gio_types.h"

#include <gio/gio.h>

#include <initializer_list>

namespace vuvodo::linux_platform {

void set_up_gio_types() {
  // A class reference runs the class's initialisation, and with it the registration of its
  // parents and interfaces; static types keep their classes, so the reference is let go.
  for (const GType type : {G_TYPE_DBUS_CONNECTION, G_TYPE_DBUS_PROXY, G_TYPE_TASK}) {
    g_type_class_unref(g_type_class_ref(type));
  }
}

}  // namespace vuvodo::linux_platform
