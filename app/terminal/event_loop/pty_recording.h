#pragma once

#include <filesystem>
#include <string_view>

namespace vorn::terminal {

// A copy of a session's raw output, for replaying what the user saw. The file is created
// (truncated) with mode 0600: it can hold anything that was on the screen.
class PtyRecording {
 public:
  PtyRecording() = default;
  PtyRecording(PtyRecording&& other) noexcept;
  PtyRecording& operator=(PtyRecording&& other) noexcept;
  ~PtyRecording() { close(); }

  // False, logged, when the file cannot be created.
  bool open(const std::filesystem::path& path);
  void close();
  bool is_open() const { return fd_ >= 0; }
  // Appends all of `bytes`; a failed write is logged and closes the file.
  void append(std::string_view bytes);

 private:
  int fd_ = -1;
};

}  // namespace vorn::terminal
