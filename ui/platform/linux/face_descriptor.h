#pragma once

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace vuvodo::linux_platform {

// An installed face as fontconfig describes it, before its file is opened.
struct FaceDescriptor {
  std::string file;
  int index = 0;
  std::string family;
  std::string postscript_name;
  // On fontconfig's scale (FC_WEIGHT_*, FC_SLANT_*, FC_WIDTH_*).
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  int width = FC_WIDTH_NORMAL;
  bool monospace = false;
  bool color = false;
  // It covers English.
  bool english = false;
  // The characters the face covers; lets fallback skip faces without opening them.
  std::shared_ptr<FcCharSet> charset;
};

}  // namespace vuvodo::linux_platform
