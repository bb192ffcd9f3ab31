/*
 * Opens libcurl at run time, collects the addresses of its functions in one table and runs the
 * library's global set-up. The outcome, table or error, is kept in a static that callers share by
 * reference. Because the set-up happens while that static is being made, a caller gets the table
 * only after it has finished.
 */
#include "base/curl_library.h"

#include <fmt/format.h>

#include "base/loaded_library.h"

namespace base {
namespace {

Result<CurlLibrary> load_curl() {
  CurlLibrary curl{};
  // Kept out of the table, so users of CurlLibrary cannot run the global set-up again. decltype
  // only names the type and does not make the program link against libcurl.
  decltype(&curl_global_init) global_init = nullptr;
  // Each entry pairs a pointer to fill with the name of its symbol, so a function added to
  // CurlLibrary needs a line here too, or its pointer stays null.
  auto loaded = load_library("libcurl.so.4", {{global_init, "curl_global_init"},
                                              {curl.easy_init, "curl_easy_init"},
                                              {curl.easy_setopt, "curl_easy_setopt"},
                                              {curl.easy_perform, "curl_easy_perform"},
                                              {curl.easy_getinfo, "curl_easy_getinfo"},
                                              {curl.easy_strerror, "curl_easy_strerror"},
                                              {curl.easy_cleanup, "curl_easy_cleanup"},
                                              {curl.slist_append, "curl_slist_append"},
                                              {curl.slist_free_all, "curl_slist_free_all"},
                                              {curl.share_init, "curl_share_init"},
                                              {curl.share_setopt, "curl_share_setopt"},
                                              {curl.share_cleanup, "curl_share_cleanup"}});
  if (!loaded) return tl::unexpected(std::move(loaded.error()));
  const CURLcode ready = global_init(CURL_GLOBAL_DEFAULT);
  if (ready != CURLE_OK) {
    // The message can be looked up even though set-up failed, as curl_easy_strerror only maps a
    // code to text.
    return make_error(fmt::format("cannot set up libcurl: {}", curl.easy_strerror(ready)));
  }
  return curl;
}

}  // namespace

const Result<CurlLibrary>& curl_library() {
  // A function's static is made once, and other threads wait for it.
  static const Result<CurlLibrary> curl = load_curl();
  return curl;
}

}  // namespace base
