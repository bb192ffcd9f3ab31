/*
 * Finds the git repository around a folder and loads the workflows kept in its working tree.
 * Control passes through a chain of checks (git library, discovery, opening, working tree, owner,
 * links), and workflow files are read only once all of them have passed. A check that fails before
 * the link test gives no value, while a linked folder gives an empty list. What loads is stripped
 * of control characters before it is returned.
 */
#include "app/settings/workflows/project_workflows.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "app/settings/workflows/git_library.h"
#include "app/settings/workflows/load_workflows.h"
#include "app/settings/workflows/shown_workflow_text.h"
#include "base/logging.h"

namespace vorn::workflows {
namespace {

std::shared_ptr<spdlog::logger> repository_workflows_log() {
  return base::logger("vorn::workflows");
}

}  // namespace

std::optional<uid_t> file_owner(const std::filesystem::path& path) {
  struct stat info {};
  // A path that cannot be read gives none, which equals no user id, so the owner check below
  // refuses it.
  if (lstat(path.c_str(), &info) != 0) return std::nullopt;
  return info.st_uid;
}

std::optional<std::vector<Workflow>> load_project_workflows(const std::filesystem::path& dir,
                                                            const OwnerOf& owner_of,
                                                            uid_t current_user) {
  const base::Result<GitLibrary>& loaded = git_library();
  if (!loaded) {
    repository_workflows_log()->error("Repository workflows unavailable: {}",
                                      loaded.error().to_string());
    return std::nullopt;
  }
  const GitLibrary& git = *loaded;
  const std::string path = dir.string();
  // c_str() ends at the first NUL, so discovery would otherwise search a shorter path than the one
  // given.
  if (path.find('\0') != std::string::npos) return std::nullopt;
  git_buf found = GIT_BUF_INIT;
  if (git.repository_discover(&found, path.c_str(), 1, nullptr) < 0) {
    return std::nullopt;
  }
  git_repository* opened = nullptr;
  const int open_result = git.repository_open(&opened, found.ptr);
  // Released before the result is checked, so that both outcomes free the buffer.
  git.buf_dispose(&found);
  if (open_result < 0) return std::nullopt;
  std::unique_ptr<git_repository, decltype(git.repository_free)> repository(opened,
                                                                            git.repository_free);
  const char* workdir = git.repository_workdir(repository.get());
  if (workdir == nullptr) return std::nullopt;
  const std::filesystem::path root(workdir);
  if (owner_of(root) != current_user) {
    repository_workflows_log()->info(
        "Repository workflows skipped: the repository belongs to another user");
    return std::nullopt;
  }
  // A link committed as `.vorn` or `.vorn/workflows` would have any folder of the user's read as
  // the repository's, and walked whole.
  for (const std::filesystem::path& folder : {root / ".vorn", root / ".vorn" / "workflows"}) {
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder, error))) {
      repository_workflows_log()->info(
          "Repository workflows skipped: \"{}\" is a symbolic link", folder.filename().string());
      return std::vector<Workflow>{};
    }
  }
  std::vector<Workflow> workflows = load_workflows(
      root / ".vorn" / "workflows", kMaxProjectWorkflowBytes, kMaxProjectWorkflowDepth);
  // YAML escapes such as \b turn into control characters only in parsing, so the parsed texts are
  // filtered, not the files.
  for (Workflow& workflow : workflows) drop_control_characters(workflow);
  return workflows;
}

}  // namespace vorn::workflows
