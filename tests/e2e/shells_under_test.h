#pragma once

// The shells the real program is tried with, as a test parameter named by the shell.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vorn::e2e {

struct ShellUnderTest {
  std::string name;
  std::string path;
};

inline std::ostream& operator<<(std::ostream& out, const ShellUnderTest& shell) {
  return out << shell.name;
}

inline const ShellUnderTest kShellsUnderTest[] = {
    {"bash", "/bin/bash"},
    {"zsh", "/bin/zsh"},
    {"fish", "/usr/bin/fish"},
};

// "bash", "zsh", "fish" as the parameter's part of a test's name.
inline std::string shell_name(const ::testing::TestParamInfo<ShellUnderTest>& info) {
  return info.param.name;
}

}  // namespace vorn::e2e
