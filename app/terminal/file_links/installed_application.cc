/*
 * Answers two questions through GIO: where an editor's program lies, and which desktop entry
 * handles a given file. A lookup that fails on the way ends in none rather than an error. The GLib
 * objects and strings these functions own sit in smart pointers, so every early return releases
 * them.
 */
#include "app/terminal/file_links/installed_application.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <memory>

namespace vorn::file_links {
namespace {

struct GObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GFree {
  void operator()(gchar* text) const { g_free(text); }
};
using OwnedGText = std::unique_ptr<gchar, GFree>;

// The executable is the first word of the entry's command line, so `Exec=fake-code %F` gives
// `fake-code`. The PATH search turns that into a full path such as `/opt/bin/fake-code`, whose
// parent `/opt/bin` becomes the directory.
std::optional<ApplicationInfo> application_of(GAppInfo* app) {
  const char* executable = g_app_info_get_executable(app);
  if (executable == nullptr || *executable == '\0') {
    return std::nullopt;
  }
  OwnedGText program(g_find_program_in_path(executable));
  if (!program || !g_utf8_validate(program.get(), -1, nullptr)) {
    return std::nullopt;
  }
  std::filesystem::path main_executable(program.get());
  return ApplicationInfo{main_executable.parent_path(), main_executable};
}

}  // namespace

std::optional<ApplicationInfo> installed_application(Editor editor) {
  for (std::string_view id : editor_desktop_ids(editor)) {
    GObjectPtr<GDesktopAppInfo> app(g_desktop_app_info_new(std::string(id).c_str()));
    if (!app) {
      continue;
    }
    // An entry whose program is not found does not end the search, since a later id may still lead
    // to one.
    if (auto info = application_of(G_APP_INFO(app.get()))) {
      return info;
    }
  }
  return std::nullopt;
}

std::optional<std::string> default_application_for_file(const std::filesystem::path& path) {
  GObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
  GObjectPtr<GFileInfo> info(g_file_query_info(file.get(), G_FILE_ATTRIBUTE_STANDARD_CONTENT_TYPE,
                                               G_FILE_QUERY_INFO_NONE, nullptr, nullptr));
  if (!info) {
    return std::nullopt;
  }
  const char* content_type = g_file_info_get_content_type(info.get());
  if (content_type == nullptr) {
    return std::nullopt;
  }
  GObjectPtr<GAppInfo> app(g_app_info_get_default_for_type(content_type, FALSE));
  if (!app) {
    return std::nullopt;
  }
  const char* id = g_app_info_get_id(app.get());
  if (id == nullptr) {
    return std::nullopt;
  }
  // Copied because the id belongs to `app`, which is released on return.
  return std::string(id);
}

}  // namespace vorn::file_links
