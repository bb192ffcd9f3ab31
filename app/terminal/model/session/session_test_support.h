#pragma once

// Test support: throwaway directories and a stand-in for ssh.

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/test_temp_dir.h"

namespace vorn::terminal::testing {

using base::TempDir;

inline constexpr auto kExecutable =
    std::filesystem::perms::owner_all | std::filesystem::perms::group_read;

// An `ssh` first on PATH that records its arguments (one file per call, each argument ended by
// a NUL byte) and runs the remote command line with bash here, in a home directory of its own.
class FakeSsh {
 public:
  FakeSsh() : old_path_(getenv("PATH") ? getenv("PATH") : "") {
    std::filesystem::create_directories(remote_home());
    std::filesystem::create_directories(calls_dir());
    dir_.write(
        "bin/ssh",
        "#!/bin/bash\n"
        "calls='" +
            calls_dir().string() +
            "'\n"
            "printf '%s\\0' \"$@\" > \"$calls/$(printf %05d \"$(ls \"$calls\" | wc -l)\")\"\n"
            "export HOME='" +
            remote_home().string() +
            "' SHELL=/bin/bash\n"
            "cd \"$HOME\"\n"
            "exec bash -c \"${*:7}\"\n",
        kExecutable);
    setenv("PATH", ((dir_.path() / "bin").string() + ":" + old_path_).c_str(), 1);
  }
  ~FakeSsh() { setenv("PATH", old_path_.c_str(), 1); }

  std::filesystem::path remote_home() const { return dir_.path() / "remote-home"; }

  // The arguments of every call so far.
  std::vector<std::vector<std::string>> calls() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(calls_dir())) {
      files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::vector<std::string>> calls;
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      auto& call = calls.emplace_back();
      for (std::string argument; std::getline(in, argument, '\0');) {
        call.push_back(argument);
      }
    }
    return calls;
  }

 private:
  std::filesystem::path calls_dir() const { return dir_.path() / "calls"; }

  TempDir dir_;
  std::string old_path_;
};

}  // namespace vorn::terminal::testing
