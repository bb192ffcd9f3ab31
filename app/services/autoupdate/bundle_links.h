#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// Where the links of a bundle lead, followed the way the system follows them.
namespace vorn::autoupdate {

// The links of a tree: each link's path (relative to the tree, "/"-separated) and its target.
using BundleLinks = std::map<std::string, std::string, std::less<>>;

// At most this many links are followed for one path, as the kernel's own bound on a lookup.
inline constexpr int kMaxLinkHops = 40;

// Whether the link at `link_path` stays inside the tree when its whole chain is followed: each
// component in turn, every link of `links` met on the way followed from where it sits, and no
// ".." above the top. An absolute target, or a chain longer than kMaxLinkHops, does not stay.
bool link_stays_inside(const BundleLinks& links, std::string_view link_path);

}  // namespace vorn::autoupdate
