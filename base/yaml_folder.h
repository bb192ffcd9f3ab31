#pragma once

#include <spdlog/logger.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "base/error.h"
#include "base/strict_yaml.h"

namespace base::yaml {

// What all the YAML files of one folder may cost together, beside each file's own bounds: a
// folder, a cloned repository's above all, may hold any number of files that each pass alone.
// Far above what a hand-kept folder of workflows, themes or launch configurations holds.
struct FolderBounds {
  std::size_t max_files = 1000;
  std::uint64_t max_text_bytes = 2 * 1024 * 1024;
  // What the folder's aliases may make its documents stand for, counted as `parse_document`
  // counts one document's.
  std::uint64_t max_expansion = 8 * 1024 * 1024;
};

// One file of a folder as it is read: its text (an error when it is larger than the file bound
// or does not read), and what is left of the folder's expansion, to hand to `parse_document`.
using ReadFolderFile = std::function<void(const std::filesystem::path& file,
                                          base::Result<std::string> text,
                                          ExpansionAllowance& allowance)>;

// Hands each YAML file under `dir`, as `yaml_files_under` lists them, to `read`, in turn. It
// stops before the first file that would take the folder past one of `bounds` (or at the one
// whose aliases did) and returns an error naming the folder and the bound; the files before it
// are read and kept. Blocking: run it off the main thread.
base::Result<void> read_yaml_folder(const std::filesystem::path& dir, std::size_t max_file_bytes,
                                    const FolderBounds& bounds, spdlog::logger& log,
                                    const ReadFolderFile& read);

}  // namespace base::yaml
