#include "app/terminal/input/input_event.h"

namespace vorn::terminal::input {

std::string debug_text(const Event& event) {
  struct Name {
    std::string operator()(const event::CommandExecuted& executed) const {
      return executed.keys_follow ? "CommandExecuted" : "CommandExecuted(keys stay)";
    }
    std::string operator()(const event::EventLoopClosed&) const { return "EventLoopClosed"; }
    std::string operator()(const event::SelectLastBlock&) const { return "SelectLastBlock"; }
    std::string operator()(const event::Copy&) const { return "Copy"; }
    std::string operator()(const event::UnhandledModifierKey& key) const {
      return fmt::format("UnhandledModifierKey(\"{}\")", key.keystroke ? *key.keystroke : "");
    }
    std::string operator()(const event::ClearSelections&) const { return "ClearSelections"; }
  };
  return std::visit(Name{}, event);
}

}  // namespace vorn::terminal::input
