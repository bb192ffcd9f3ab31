#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/strict_yaml.h"

namespace base::yaml {

// For tests: `count` copies of `item` joined by ", ", as in the list of an alias bomb: a few
// kilobytes of `*a` that stand for `count` copies of what `&a` names.
inline std::string repeated(std::string_view item, std::size_t count) {
  std::string list;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) list += ", ";
    list += item;
  }
  return list;
}

// For tests: one anchored scalar of `bytes` bytes under `anchor_key` and a flow sequence of
// `aliases` aliases of it under `list_key`.
inline std::string alias_bomb(std::string_view anchor_key, std::string_view list_key,
                              std::size_t bytes, std::size_t aliases) {
  return std::string(anchor_key) + ": &a " + std::string(bytes, 'x') + "\n" +
         std::string(list_key) + ": [" + repeated("*a", aliases) + "]\n";
}

// For tests: texts that every record reader must answer with an error, never with a crash, a
// hang or a partial record (deep nesting, nodes that contain themselves, oversized input...).
inline std::vector<std::string> hostile_yaml_texts() {
  std::string deep_maps;
  for (int i = 0; i < 3000; ++i) deep_maps += "{a: ";
  deep_maps += "1" + std::string(3000, '}');
  return {
      std::string(5000, '[') + std::string(5000, ']'),
      deep_maps,
      "name: &n [*n]\ncommand: x\narguments: &a [*a]\nwindows: &w [{tabs: *w}]\n"
      "background: &b {top: *b, bottom: *b}\n",
      "name: c\nwindows: [{tabs: [{layout: &p {split_direction: vertical, panes: [*p]}}]}]\n",
      // Kilobytes that stand for gigabytes once every alias is read.
      alias_bomb("name", "command", 43'000, 11'000),
      "a: &a [" + repeated("x", 20) + "]\nb: &b [" + repeated("*a", 20) + "]\nc: &c [" +
          repeated("*b", 20) + "]\nd: &d [" + repeated("*c", 20) + "]\nname: [" +
          repeated("*d", 20) + "]\n",
      std::string(kMaxDocumentBytes + 1, 'a'),
      std::string("\xff\xfe\x00\x01", 4),
      "*undefined",
      "? [a, b]\n: c\n",
      "{a: 1, a: 2}",
      "- - - -",
      ":",
      "name: !!binary 'AA=='\ncommand: [}",
      // yaml-cpp's own document loop never ends on a stray flow entry.
      ",",
      ",,",
      "name: a\n,",
      "- a\n,",
  };
}

}  // namespace base::yaml
