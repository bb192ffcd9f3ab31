// vtreplay: feeds a captured byte stream into a screen and prints what a user would see.
//
//   vtreplay [--lines N] [--columns N] [--history N] [--trace] FILE
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/vtreplay/replay_screen.h"

namespace {

int usage() {
  std::cerr << "usage: vtreplay [--lines N] [--columns N] [--history N] [--trace] FILE\n";
  return 2;
}

bool parse_count(const char* text, size_t& out) {
  try {
    size_t used = 0;
    unsigned long v = std::stoul(text, &used);
    if (text[used] != '\0' || v == 0 || v > 10000) return false;
    out = v;
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  vorn::terminal::SizeInfo size{.cell_width = 8, .cell_height = 16, .lines = 24, .columns = 80};
  size_t history = 10000;
  bool trace = false;
  const char* path = nullptr;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    size_t* target = arg == "--lines" ? &size.lines : arg == "--columns" ? &size.columns
                   : arg == "--history" ? &history : nullptr;
    if (target) {
      if (i + 1 >= argc || !parse_count(argv[++i], *target)) return usage();
    } else if (arg == "--trace") {
      trace = true;
    } else if (!arg.starts_with("--") && !path) {
      path = argv[i];
    } else {
      return usage();
    }
  }
  if (!path) return usage();
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << "vtreplay: cannot open " << path << "\n";
    return 1;
  }
  std::stringstream bytes;
  bytes << file.rdbuf();

  vorn::terminal::replay::ReplayScreen screen(size, history);
  if (trace) {
    screen.set_trace([](const std::string& call) { std::cout << "trace: " << call << "\n"; });
  }
  screen.feed(bytes.str());
  std::cout << vorn::terminal::replay::report(screen);
  return 0;
}
