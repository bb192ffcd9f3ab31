#pragma once

#include <git2.h>

#include "base/error.h"

namespace vorn::workflows {

// The libgit2 functions project workflows call. libgit2 is opened on first use rather than
// linked, so start-up does not load it and the SSH, Kerberos and TLS libraries it brings.
struct GitLibrary {
  decltype(&git_repository_discover) repository_discover;
  decltype(&git_repository_open) repository_open;
  decltype(&git_repository_workdir) repository_workdir;
  decltype(&git_repository_free) repository_free;
  decltype(&git_buf_dispose) buf_dispose;
};

// Loaded, and libgit2 set up, on the first call from any thread; every later call answers the
// same, a failure included.
const base::Result<GitLibrary>& git_library();

}  // namespace vorn::workflows
