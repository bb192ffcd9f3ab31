#include "app/settings/workflows/git_library.h"

#include <fmt/format.h>

#include "base/loaded_library.h"

namespace vorn::workflows {
namespace {

base::Result<GitLibrary> load_git() {
  GitLibrary git{};
  decltype(&git_libgit2_init) libgit2_init = nullptr;
  auto loaded =
      base::load_library("libgit2.so.1.5", {{libgit2_init, "git_libgit2_init"},
                                            {git.repository_discover, "git_repository_discover"},
                                            {git.repository_open, "git_repository_open"},
                                            {git.repository_workdir, "git_repository_workdir"},
                                            {git.repository_free, "git_repository_free"},
                                            {git.buf_dispose, "git_buf_dispose"}});
  if (!loaded) return tl::unexpected(std::move(loaded.error()));
  // Counted, and never shut down: the library stays for the rest of the process.
  const int ready = libgit2_init();
  if (ready < 0) return base::make_error(fmt::format("cannot set up libgit2 ({})", ready));
  return git;
}

}  // namespace

const base::Result<GitLibrary>& git_library() {
  // A function's static is made once, and other threads wait for it.
  static const base::Result<GitLibrary> git = load_git();
  return git;
}

}  // namespace vorn::workflows
