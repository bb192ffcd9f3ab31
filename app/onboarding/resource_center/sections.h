#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/onboarding/tips/tip.h"
#include "ui/common/keystroke.h"
#include "ui/core/mutable_app_context.h"

namespace vorn::resource_center {

// One feature to try: a hint, or an action with the key that ran it when the panel was made.
struct FeatureItem {
  std::string title;
  std::string description;
  std::optional<std::string> action_name;
  // The keys that ran it, a sequence typed one after another; none without a key.
  std::vector<vuvodo::Keystroke> keystrokes;
  tips::Tip tip;
};

struct FeatureSectionData {
  std::string title;
  std::vector<FeatureItem> items;
  // The section follows the welcome-tips progress: counter, check marks, skip and completion.
  bool checklist = false;
};

struct ContentItem {
  std::string title;
  std::string description;
  std::string url;
  std::string button_label;
};

struct ContentSectionData {
  std::string title;
  std::vector<ContentItem> items;
};

using Section = std::variant<FeatureSectionData, ContentSectionData>;

// The panel's sections in display order, with the keys bound now.
std::vector<Section> sections(const vuvodo::MutableAppContext& app);

}  // namespace vorn::resource_center
