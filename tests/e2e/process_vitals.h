#pragma once

// What a program that a test gave up on had been given of the machine, and what the machine had
// left: a program that never got going on a starved machine and one stuck on its own look alike
// in its stacks.

#include <sys/types.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace vorn::e2e {

// Process `pid`'s state, processor time and page faults since it started, then the memory the
// machine has available and its memory pressure; what cannot be read is left out.
inline std::string process_vitals(pid_t pid) {
  std::ifstream stat_file("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(stat_file), {}};
  std::string vitals;
  // The fields after the command name, which is in parentheses and may hold spaces.
  if (const auto name_end = stat.rfind(')'); name_end != std::string::npos) {
    std::istringstream rest(stat.substr(name_end + 1));
    std::vector<std::string> fields{std::istream_iterator<std::string>(rest), {}};
    // From the state (field 3 of the file) on: minor faults 10, major 12, user 14, system 15,
    // start 22, in clock ticks since boot.
    if (fields.size() > 19) {
      const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
      double uptime = 0;
      std::ifstream("/proc/uptime") >> uptime;
      std::ostringstream line;
      line << "state " << fields[0] << ", " << (uptime - std::stod(fields[19]) / tick)
           << " s since it started, " << std::stod(fields[11]) / tick << " s user and "
           << std::stod(fields[12]) / tick << " s system time, " << fields[9]
           << " page faults read from disk and " << fields[7] << " not; ";
      vitals = line.str();
    }
  }
  std::ifstream meminfo("/proc/meminfo");
  for (std::string key, value, unit; meminfo >> key >> value >> unit;) {
    if (key == "MemAvailable:") vitals += "the machine has " + value + " kB available; ";
  }
  std::ifstream pressure_file("/proc/pressure/memory");
  for (std::string line; std::getline(pressure_file, line);) {
    vitals += "memory pressure " + line + "; ";
  }
  return vitals;
}

}  // namespace vorn::e2e
