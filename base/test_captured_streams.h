/*
 * Points the process's stdout and stderr descriptors at the files "out" and "err" in a temp
 * directory, which also catches output of child processes that inherit them, and puts the saved
 * descriptors back on destruction.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/test_temp_dir.h"

namespace base {

// For tests: sends this process's stdout and stderr to files for the life of the object.
class CapturedStreams {
 public:
  explicit CapturedStreams(const TempDir& dir) : dir_(dir) {
    // Text buffered earlier belongs to the old streams; unflushed, it would end up in the files.
    std::fflush(stdout);
    std::fflush(stderr);
    saved_out_ = dup(STDOUT_FILENO);
    saved_err_ = dup(STDERR_FILENO);
    redirect(STDOUT_FILENO, "out");
    redirect(STDERR_FILENO, "err");
  }
  ~CapturedStreams() {
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(saved_out_, STDOUT_FILENO);
    dup2(saved_err_, STDERR_FILENO);
    close(saved_out_);
    close(saved_err_);
  }
  std::string out() const { return dir_.read("out"); }
  std::string err() const { return dir_.read("err"); }

 private:
  void redirect(int fd, const char* name) {
    const int file = open((dir_.path() / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, fd);
    // The duplicate made by dup2 keeps the file open.
    close(file);
  }
  const TempDir& dir_;
  int saved_out_ = -1;
  int saved_err_ = -1;
};

}  // namespace base
