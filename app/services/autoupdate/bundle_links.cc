/*
 * Follows a path through a map of links as text alone, without touching the disk. Components still
 * to be read wait in one list and the names reached so far build up in another. A link met on the
 * way puts its target's components back at the front of the wait.
 */
#include "app/services/autoupdate/bundle_links.h"

#include <deque>
#include <vector>

namespace vorn::autoupdate {
namespace {

// `path`'s components in order, empty ones included (the caller skips them).
std::vector<std::string> components(std::string_view path) {
  std::vector<std::string> out;
  for (size_t at = 0; at <= path.size();) {
    size_t slash = path.find('/', at);
    if (slash == std::string_view::npos) slash = path.size();
    out.emplace_back(path.substr(at, slash - at));
    at = slash + 1;
  }
  return out;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += '/';
    out += part;
  }
  return out;
}

}  // namespace

bool link_stays_inside(const BundleLinks& links, std::string_view link_path) {
  std::vector<std::string> reached;
  std::deque<std::string> pending;
  for (std::string& part : components(link_path)) pending.push_back(std::move(part));
  int hops = 0;
  while (!pending.empty()) {
    const std::string part = std::move(pending.front());
    pending.pop_front();
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (reached.empty()) return false;
      reached.pop_back();
      continue;
    }
    reached.push_back(part);
    const auto link = links.find(joined(reached));
    if (link == links.end()) continue;
    const std::string& target = link->second;
    // The hop bound is what ends a loop: with a -> b and b -> a, the 41st link met returns false.
    if (++hops > kMaxLinkHops || target.empty() || target.front() == '/') return false;
    // A link's target is read from the directory that holds the link.
    reached.pop_back();
    // With x/l -> ".." and x/l2 -> "l/..", l2 leaves x reached and "l/.." pending; l then adds
    // another "..", the first empties `reached`, and the second fails.
    const std::vector<std::string> next = components(target);
    pending.insert(pending.begin(), next.begin(), next.end());
  }
  return true;
}

}  // namespace vorn::autoupdate
