#include "app/settings/workflows/project_workflows.h"

#include <git2.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <string>

#include "app/settings/workflows/load_workflows.h"
#include "base/control_pictures.h"
#include "base/logging.h"

namespace vorn::workflows {
namespace {

void init_libgit2_once() {
  static std::once_flag once;
  std::call_once(once, [] { git_libgit2_init(); });
}

struct RepositoryCloser {
  void operator()(git_repository* repository) const { git_repository_free(repository); }
};

// A cloned file may hide what a command does behind control characters: all but line breaks and
// tabs are dropped from what is shown and inserted.
void remove_control_characters(std::string& text) {
  std::erase_if(text, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && c != '\n' && c != '\t';
  });
}

}  // namespace

std::optional<uid_t> file_owner(const std::filesystem::path& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return std::nullopt;
  return info.st_uid;
}

void reveal_hidden_command(Workflow& workflow) {
  if (!base::has_control_character(workflow.command)) return;
  workflow.name += " (runs: " + base::with_control_pictures(workflow.command) + ")";
}

std::optional<std::vector<Workflow>> load_project_workflows(const std::filesystem::path& dir,
                                                            const OwnerOf& owner_of,
                                                            uid_t current_user) {
  init_libgit2_once();
  const std::string path = dir.string();
  if (path.find('\0') != std::string::npos) return std::nullopt;
  git_buf found = GIT_BUF_INIT;
  if (git_repository_discover(&found, path.c_str(), 1, nullptr) < 0) {
    return std::nullopt;
  }
  git_repository* opened = nullptr;
  const int open_result = git_repository_open(&opened, found.ptr);
  git_buf_dispose(&found);
  if (open_result < 0) return std::nullopt;
  std::unique_ptr<git_repository, RepositoryCloser> repository(opened);
  const char* workdir = git_repository_workdir(repository.get());
  if (workdir == nullptr) return std::nullopt;
  const std::filesystem::path root(workdir);
  if (owner_of(root) != current_user) {
    static const auto logger = base::logger("vorn::workflows");
    logger->info("Repository workflows skipped: the repository belongs to another user");
    return std::nullopt;
  }
  std::vector<Workflow> workflows = load_workflows(
      root / ".vorn" / "workflows", kMaxProjectWorkflowBytes, kMaxProjectWorkflowDepth);
  for (Workflow& workflow : workflows) {
    remove_control_characters(workflow.name);
    remove_control_characters(workflow.command);
    reveal_hidden_command(workflow);
  }
  return workflows;
}

}  // namespace vorn::workflows
