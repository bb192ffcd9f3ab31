/*
 * Shortens a read error for the log by cutting its message at "; last read", where the quoted
 * output would begin.
 */
#include "app/completion/catalogue/generators/json_reading.h"

namespace vorn::completion::json_reading {

std::string read_error_form(const base::Error& error) {
  std::string message = error.to_string();
  if (const size_t quoted = message.find("; last read"); quoted != std::string::npos) {
    message.resize(quoted);
  }
  return "Error(\"" + message + "\")";
}

}  // namespace vorn::completion::json_reading
