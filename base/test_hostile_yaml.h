#pragma once

#include <string>
#include <vector>

#include "base/strict_yaml.h"

namespace base::yaml {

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
