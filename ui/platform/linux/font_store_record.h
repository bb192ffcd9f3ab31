#pragma once

#include <hb.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "ui/platform/linux/face_descriptor.h"
#include "ui/platform/linux/font_face.h"
#include "ui/platform/linux/font_store.h"

namespace vuvodo::linux_platform {

// One registered font: where its face comes from and, once opened, the face.
struct FontStore::Record {
  ~Record() {
    if (bytes) hb_blob_destroy(bytes);
  }

  std::string postscript_name;
  std::string family;
  FaceTraits traits;
  bool monospace = false;
  // Installed faces: the file, and the characters covered, known before opening.
  std::optional<FaceDescriptor> descriptor;
  // Faces loaded from memory: their bytes.
  hb_blob_t* bytes = nullptr;

  std::once_flag opened;
  std::unique_ptr<FontFace> face;
};

}  // namespace vuvodo::linux_platform
