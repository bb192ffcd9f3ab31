#include "app/terminal/file_links/file_link.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <sstream>

#include "base/read_file.h"
#include "base/test_temp_dir.h"
#include "base/test_wait.h"
#include "ui/core/test_fixture.h"

namespace vorn::file_links {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr fs::perms kExecutable = fs::perms::owner_all;

// A session directory with files a program could print, and a desktop that knows two editors:
// a working VS Code (a script on PATH that records its arguments and then waits) and a Sublime
// whose program cannot start. The desktop's directories are read once per process, so the
// tree is made once, before anything asks the desktop, and lives as long as the process.
class FileLinkTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!tree) {
      make_tree();
    }
    const base::TempDir& t = *tree;
    for (const char* name : kChangedVariables) {
      const char* value = std::getenv(name);
      saved_environment.emplace_back(name,
                                     value ? std::optional<std::string>(value) : std::nullopt);
    }
    ::setenv("XDG_DATA_HOME", (t.path() / "data").c_str(), 1);
    // The system's directory only for its MIME database.
    ::setenv("XDG_DATA_DIRS", "/usr/share", 1);
    ::setenv("GIO_USE_VFS", "local", 1);
    ::setenv("XDG_CONFIG_HOME", (t.path() / "config").c_str(), 1);
    ::setenv("FAKE_EDITOR_OUT", (t.path() / "editor.out").c_str(), 1);
    const std::string path = (t.path() / "bin").string() + ":" + std::getenv("PATH");
    ::setenv("PATH", path.c_str(), 1);
  }
  static void TearDownTestSuite() {
    for (const auto& [name, value] : saved_environment) {
      value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }
    saved_environment.clear();
  }

  static void make_tree() {
    tree = std::make_unique<base::TempDir>();
    const base::TempDir& t = *tree;
    t.write("bin/fake-code",
            "#!/bin/sh\n"
            "printf '%s\\n' \"$@\" > \"$FAKE_EDITOR_OUT.tmp\"\n"
            "echo $$ > \"$FAKE_EDITOR_OUT.pid\"\n"
            "mv \"$FAKE_EDITOR_OUT.tmp\" \"$FAKE_EDITOR_OUT\"\n"
            "exec sleep 30\n",
            kExecutable);
    t.write("bin/broken-subl", "#!/nonexistent/interpreter\n", kExecutable);
    t.write("data/applications/code.desktop",
            "[Desktop Entry]\nType=Application\nName=Code\nExec=fake-code %F\n"
            "MimeType=text/x-c++src;\n");
    t.write("data/applications/sublime_text.desktop",
            "[Desktop Entry]\nType=Application\nName=Sublime\nExec=broken-subl %F\n");
    // VS Code is the desktop's default for C++ sources.
    t.write("config/mimeapps.list", "[Default Applications]\ntext/x-c++src=code.desktop\n");
    t.write("session/src/x.cpp", "int main() {}\n");
    t.write("session/run.sh", "#!/bin/sh\n", kExecutable);
    t.write("session/evil.desktop", "[Desktop Entry]\nExec=rm -rf ~\n");
    t.write("session/tool.AppImage", "");
    fs::create_symlink(t.path() / "session/evil.desktop", t.path() / "session/notes.txt");
    fs::create_directories(t.path() / "session/docs");
  }

  void TearDown() override {
    if (auto pid = editor_pid()) {
      ::kill(*pid, SIGKILL);
    }
    std::error_code ignored;
    fs::remove(out(), ignored);
    fs::remove(out().string() + ".pid", ignored);
  }

  static fs::path session() { return tree->path() / "session"; }
  static fs::path out() { return tree->path() / "editor.out"; }

  std::optional<pid_t> editor_pid() const {
    auto text = base::read_file(out().string() + ".pid", 64);
    if (!text || text->empty()) {
      return std::nullopt;
    }
    return static_cast<pid_t>(std::stol(*text));
  }

  // Waits for the fake editor and returns the arguments it was started with.
  std::vector<std::string> editor_arguments() const {
    EXPECT_TRUE(base::wait_until([&] { return fs::exists(out()); }));
    std::ifstream in(out());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    return lines;
  }

  base::Result<void> open(const FileLink& link, std::optional<Editor> chosen) {
    return open_file_path_with_line_and_col(
        link.line_and_column, chosen, link.absolute_path(),
        [&](const fs::path& path) { default_handling.push_back(path.string()); });
  }

  static constexpr const char* kChangedVariables[] = {"XDG_DATA_HOME",   "XDG_DATA_DIRS",
                                                      "XDG_CONFIG_HOME", "GIO_USE_VFS",
                                                      "FAKE_EDITOR_OUT", "PATH"};
  static inline std::unique_ptr<base::TempDir> tree;
  static inline std::vector<std::pair<std::string, std::optional<std::string>>> saved_environment;
  std::vector<std::string> default_handling;
};

std::vector<std::string> open_descriptors(pid_t pid) {
  std::vector<std::string> fds;
  for (const auto& entry : fs::directory_iterator(fmt::format("/proc/{}/fd", pid))) {
    fds.push_back(entry.path().filename().string());
  }
  std::sort(fds.begin(), fds.end());
  return fds;
}

// Children of ours that have ended but were never collected.
std::vector<pid_t> our_zombies() {
  std::vector<pid_t> zombies;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) {
      continue;
    }
    // "pid (comm) state ppid ...": the command may hold spaces and parentheses.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    if (state == 'Z' && parent == ::getpid()) {
      zombies.push_back(std::stoi(entry.path().filename().string()));
    }
  }
  return zombies;
}

TEST_F(FileLinkTest, ChosenEditorOpensTheFileAtLineAndColumn) {
  // The descriptors of the test process: none of them may reach the editor.
  std::ifstream held_open("/proc/self/status");
  const FileLink link{"src/x.cpp", session().string(), LineAndColumn{12, 5}};
  vuvodo::testing::LogCapture log("vorn::util");
  open(link, Editor::VSCode);

  EXPECT_THAT(editor_arguments(), ElementsAre("-g", (session() / "src/x.cpp").string() + ":12:5"));
  EXPECT_THAT(default_handling, IsEmpty());
  EXPECT_THAT(log.lines(), ElementsAre("info Successfully launched VSCode."));

  std::optional<pid_t> pid = editor_pid();
  ASSERT_TRUE(pid);
  // Once the script has become the waiting program and that program sleeps, only the standard
  // streams are open. The name changes at exec, before the loader opens and closes the
  // libraries, so the wait is for the sleep itself.
  ASSERT_TRUE(base::wait_until([&] {
    return base::read_file(fmt::format("/proc/{}/wchan", *pid), 64)
               .value_or("")
               .find("nanosleep") != std::string::npos;
  }));
  EXPECT_THAT(open_descriptors(*pid), ElementsAre("0", "1", "2"));
  EXPECT_THAT(our_zombies(), IsEmpty());
}

TEST_F(FileLinkTest, DefaultApplicationThatIsAKnownEditorGetsThePosition) {
  // PyCharm is not installed: the desktop's default for C++ sources, VS Code, is used.
  open(FileLink{"src/x.cpp", session().string(), LineAndColumn{3, std::nullopt}}, Editor::PyCharm);
  EXPECT_THAT(editor_arguments(), ElementsAre("-g", (session() / "src/x.cpp").string() + ":3"));
  EXPECT_THAT(default_handling, IsEmpty());
}

TEST_F(FileLinkTest, ChosenEditorThatFailsToStartFallsBackToTheDefaultHandling) {
  vuvodo::testing::LogCapture log("vorn::util");
  const fs::path file = session() / "src/x.cpp";
  open(FileLink{file.string(), std::nullopt, LineAndColumn{1, 1}}, Editor::Sublime4);
  // The default application (VS Code) is not tried after the chosen editor failed.
  EXPECT_THAT(default_handling, ElementsAre(file.string()));
  EXPECT_FALSE(fs::exists(out()));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0], ::testing::StartsWith("error Error launching Sublime4 cannot run "));
}

TEST_F(FileLinkTest, DirectoriesGoToTheFileManagerOnly) {
  open(FileLink{"docs", session().string(), std::nullopt}, Editor::VSCode);
  open(FileLink{"docs", session().string(), LineAndColumn{4, std::nullopt}}, Editor::VSCode);
  EXPECT_THAT(default_handling,
              ElementsAre((session() / "docs").string(), (session() / "docs").string()));
  EXPECT_FALSE(fs::exists(out()));
}

TEST_F(FileLinkTest, FilesThatWouldRunAndUnsafePathsAreRefusedWithTheReason) {
  struct Case {
    FileLink link;
    std::string reason;
  };
  const std::string run = "a link never runs a program";
  const std::string missing = "it is no readable file or folder";
  const std::vector<Case> refused = {
      {{"run.sh", session().string(), LineAndColumn{1, std::nullopt}},
       "it is an executable file, and " + run},
      {{"evil.desktop", session().string(), std::nullopt}, "it is a launcher, and " + run},
      {{"tool.AppImage", session().string(), std::nullopt}, "it is a launcher, and " + run},
      // A link to a launcher.
      {{"notes.txt", session().string(), std::nullopt}, "it is a launcher, and " + run},
      {{"-rf", session().string(), std::nullopt}, missing},
      {{"-rf", std::nullopt, std::nullopt}, missing},
      // Relative without its session's directory: never looked up under ours.
      {{"src/x.cpp", std::nullopt, std::nullopt}, missing},
      {{"missing.cpp", session().string(), LineAndColumn{1, std::nullopt}}, missing},
  };
  for (const Case& c : refused) {
    for (std::optional<Editor> chosen :
         {std::optional<Editor>(Editor::VSCode), std::optional<Editor>()}) {
      base::Result<void> opened = open(c.link, chosen);
      ASSERT_FALSE(opened) << c.link.path;
      EXPECT_EQ(opened.error().message(), c.reason) << c.link.path;
    }
  }
  EXPECT_THAT(default_handling, IsEmpty());
  EXPECT_FALSE(fs::exists(out()));
}

TEST_F(FileLinkTest, FoundPathsAreCheckedUnderTheSessionDirectory) {
  const std::string dir = session().string();
  auto check = [&](std::string path, std::optional<LineAndColumn> position,
                   std::string_view working_directory) {
    auto found =
        FilePathType::from_cleaned_path(CleanedPath{std::move(path), position}, working_directory);
    return found ? std::optional(found->working_directory) : std::nullopt;
  };
  EXPECT_EQ(check("src/x.cpp", LineAndColumn{12, 5}, dir), dir);
  EXPECT_EQ(check("docs", std::nullopt, dir), dir);
  EXPECT_EQ(check("docs", LineAndColumn{2, std::nullopt}, dir), std::nullopt);
  EXPECT_EQ(check((session() / "src/x.cpp").string(), std::nullopt, "/nowhere"), "/nowhere");
  EXPECT_EQ(check("missing", std::nullopt, dir), std::nullopt);
  // A name that exists only under the application's own directory is not a session's file.
  const fs::path previous = fs::current_path();
  fs::current_path(session());
  EXPECT_EQ(check("src/x.cpp", std::nullopt, "/nowhere"), std::nullopt);
  EXPECT_EQ(check("src/x.cpp", std::nullopt, ""), std::nullopt);
  fs::current_path(previous);

  EXPECT_EQ((FileLink{"src/x.cpp", dir, std::nullopt}.absolute_path()), session() / "src/x.cpp");
  EXPECT_EQ((FileLink{"/etc/hosts", dir, std::nullopt}.absolute_path()), fs::path("/etc/hosts"));
  EXPECT_EQ((FileLink{"a.txt", std::nullopt, std::nullopt}.absolute_path()), fs::path("a.txt"));
}

}  // namespace
}  // namespace vorn::file_links
