#pragma once

#include <curl/curl.h>

#include "base/error.h"

namespace base {

// The libcurl functions Vorn calls. libcurl is opened on first use rather than linked: it and
// the TLS, HTTP/2, SSH and directory libraries it brings would otherwise be loaded, and slow
// every start, before the first request.
struct CurlLibrary {
  decltype(&curl_easy_init) easy_init;
  // Variadic, as declared: called with the same arguments as curl_easy_setopt.
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_perform) easy_perform;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
  decltype(&curl_share_init) share_init;
  decltype(&curl_share_setopt) share_setopt;
  decltype(&curl_share_cleanup) share_cleanup;
};

// Loaded on the first call from any thread, with libcurl's global set-up done once before any
// other of its calls; every later call answers the same, a failure included.
const Result<CurlLibrary>& curl_library();

}  // namespace base
