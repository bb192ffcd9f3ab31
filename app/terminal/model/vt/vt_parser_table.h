#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace vorn::terminal::vt_table {

// The states of the DEC VT500-series parser diagram.
enum class State : uint8_t {
  Ground,
  Escape,
  EscapeIntermediate,
  CsiEntry,
  CsiParam,
  CsiIntermediate,
  CsiIgnore,
  DcsEntry,
  DcsParam,
  DcsIntermediate,
  DcsPassthrough,
  DcsIgnore,
  OscString,
  SosPmApcString,
  // Not a state: a transition that keeps the current one without leaving and re-entering it.
  Stay,
};
inline constexpr size_t kStates = static_cast<size_t>(State::Stay);

// What a byte does before the parser moves to the transition's state.
enum class Action : uint8_t {
  Ignore,
  Print,
  Utf8,  // a byte of a multi-byte UTF-8 character in the ground state
  Execute,
  Collect,
  Param,     // a digit or separator of a CSI sequence
  DcsParam,  // likewise in a DCS sequence, where too many parameters ignore the string
  EscDispatch,
  CsiDispatch,
  Hook,
  Put,
  OscPut,
  OscPutOrEnd,  // 0x9C: ends the string, unless it continues a UTF-8 character
  OscEnd,
  OscEndBell,
};

struct Transition {
  Action action = Action::Ignore;
  State next = State::Stay;
};

// Bytes first..last (inclusive) of one state; later rules override earlier ones.
struct Rule {
  uint8_t first;
  uint8_t last;
  Action action;
  State next = State::Stay;
};

using S = State;
using A = Action;

inline constexpr Rule kGround[] = {
    {0x00, 0x1F, A::Execute},
    {0x20, 0x7E, A::Print},
    {0x80, 0xFF, A::Utf8},
};

inline constexpr Rule kEscape[] = {
    {0x00, 0x1F, A::Execute},
    {0x20, 0x2F, A::Collect, S::EscapeIntermediate},
    {0x30, 0x7E, A::EscDispatch, S::Ground},
    {'[', '[', A::Ignore, S::CsiEntry},
    {']', ']', A::Ignore, S::OscString},
    {'P', 'P', A::Ignore, S::DcsEntry},
    {'X', 'X', A::Ignore, S::SosPmApcString},
    {'^', '^', A::Ignore, S::SosPmApcString},
    {'_', '_', A::Ignore, S::SosPmApcString},
};

inline constexpr Rule kEscapeIntermediate[] = {
    {0x00, 0x1F, A::Execute},
    {0x20, 0x2F, A::Collect},
    {0x30, 0x7E, A::EscDispatch, S::Ground},
};

inline constexpr Rule kCsiEntry[] = {
    {0x00, 0x1F, A::Execute},
    {0x20, 0x2F, A::Collect, S::CsiIntermediate},
    {0x30, 0x39, A::Param, S::CsiParam},
    {0x3A, 0x3B, A::Param, S::CsiParam},
    {0x3C, 0x3F, A::Collect, S::CsiParam},  // private markers
    {0x40, 0x7E, A::CsiDispatch, S::Ground},
};

inline constexpr Rule kCsiParam[] = {
    {0x00, 0x1F, A::Execute},
    {0x20, 0x2F, A::Collect, S::CsiIntermediate},
    {0x30, 0x3B, A::Param},
    {0x3C, 0x3F, A::Ignore, S::CsiIgnore},
    {0x40, 0x7E, A::CsiDispatch, S::Ground},
};

inline constexpr Rule kCsiIntermediate[] = {
    {0x00, 0x1F, A::Execute},
    {0x20, 0x2F, A::Collect},
    {0x30, 0x3F, A::Ignore, S::CsiIgnore},
    {0x40, 0x7E, A::CsiDispatch, S::Ground},
};

inline constexpr Rule kCsiIgnore[] = {
    {0x00, 0x1F, A::Execute},
    {0x40, 0x7E, A::Ignore, S::Ground},
};

inline constexpr Rule kDcsEntry[] = {
    {0x20, 0x2F, A::Collect, S::DcsIntermediate}, {0x30, 0x3B, A::DcsParam, S::DcsParam},
    {0x3C, 0x3F, A::Collect, S::DcsParam},        {0x40, 0x7E, A::Hook, S::DcsPassthrough},
    {0x9C, 0x9C, A::Ignore, S::Ground},
};

inline constexpr Rule kDcsParam[] = {
    {0x20, 0x2F, A::Collect, S::DcsIntermediate}, {0x30, 0x3B, A::DcsParam},
    {0x3C, 0x3F, A::Ignore, S::DcsIgnore},        {0x40, 0x7E, A::Hook, S::DcsPassthrough},
    {0x9C, 0x9C, A::Ignore, S::Ground},
};

inline constexpr Rule kDcsIntermediate[] = {
    {0x20, 0x2F, A::Collect},
    {0x30, 0x3F, A::Ignore, S::DcsIgnore},
    {0x40, 0x7E, A::Hook, S::DcsPassthrough},
    {0x9C, 0x9C, A::Ignore, S::Ground},
};

inline constexpr Rule kDcsPassthrough[] = {
    {0x00, 0xFF, A::Put},
    {0x7F, 0x7F, A::Ignore},
    {0x9C, 0x9C, A::Ignore, S::Ground},
};

// DCS strings that are not read and SOS, PM and APC strings: skipped to their end.
inline constexpr Rule kSkipString[] = {
    {0x9C, 0x9C, A::Ignore, S::Ground},
};

inline constexpr Rule kOscString[] = {
    {0x07, 0x07, A::OscEndBell, S::Ground},
    {0x20, 0xFF, A::OscPut},
    {0x9C, 0x9C, A::OscPutOrEnd},
};

// From every state: ESC starts a new sequence, CAN and SUB cancel the current one.
inline constexpr Rule kAnywhere[] = {
    {0x18, 0x18, A::Execute, S::Ground},
    {0x1A, 0x1A, A::Execute, S::Ground},
    {0x1B, 0x1B, A::Ignore, S::Escape},
};

// ESC ends an OSC string, which is dispatched first; CAN and SUB drop it.
inline constexpr Rule kOscEscape[] = {
    {0x1B, 0x1B, A::OscEnd, S::Escape},
};

using Table = std::array<std::array<Transition, 256>, kStates>;

constexpr void apply_rules(std::array<Transition, 256>& row, std::span<const Rule> rules) {
  for (const Rule& rule : rules) {
    for (unsigned b = rule.first; b <= rule.last; ++b) row[b] = Transition{rule.action, rule.next};
  }
}

constexpr Table build() {
  struct StateRules {
    State state;
    std::span<const Rule> rules;
  };
  constexpr StateRules kStateRules[] = {
      {S::Ground, kGround},
      {S::Escape, kEscape},
      {S::EscapeIntermediate, kEscapeIntermediate},
      {S::CsiEntry, kCsiEntry},
      {S::CsiParam, kCsiParam},
      {S::CsiIntermediate, kCsiIntermediate},
      {S::CsiIgnore, kCsiIgnore},
      {S::DcsEntry, kDcsEntry},
      {S::DcsParam, kDcsParam},
      {S::DcsIntermediate, kDcsIntermediate},
      {S::DcsPassthrough, kDcsPassthrough},
      {S::DcsIgnore, kSkipString},
      {S::OscString, kOscString},
      {S::SosPmApcString, kSkipString},
  };
  // Bytes no rule names are ignored and keep the state. Filled explicitly: g++ 12 zeroes a
  // value-initialised array of this size in a constant expression instead of using the
  // members' initialisers.
  Table table;
  for (auto& row : table) row.fill(Transition{});
  for (const StateRules& entry : kStateRules) {
    auto& row = table[static_cast<size_t>(entry.state)];
    apply_rules(row, entry.rules);
    apply_rules(row, kAnywhere);
  }
  apply_rules(table[static_cast<size_t>(S::OscString)], kOscEscape);
  return table;
}

inline constexpr Table kTable = build();

inline constexpr Transition transition(State state, uint8_t byte) {
  return kTable[static_cast<size_t>(state)][byte];
}

}  // namespace vorn::terminal::vt_table
