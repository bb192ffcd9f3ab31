// Checks that folders are layers: within every folder, its subfolders (and the folder's own
// files, as one more node) must not include each other in a cycle of any length. Prints each
// cycle with one include that makes each of its steps, and exits 1 when there is one.
//
// usage: layer_check SOURCE_ROOT FOLDER...   (FOLDER relative to SOURCE_ROOT, e.g. app ui base)

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The node standing for a folder's own files, beside its subfolders.
constexpr const char* kOwnFiles = "(own files)";

struct Include {
  std::string from_file;
  std::string target;  // path from the source root, as written
};

bool is_source(const fs::path& path) {
  const auto ext = path.extension();
  return ext == ".h" || ext == ".cc";
}

// Tests and their fixtures may reach across layers to assemble what they test; the product may
// not.
bool is_test(const fs::path& relative) {
  const auto name = relative.filename().string();
  if (name.ends_with("_test.cc") || name.starts_with("test_") ||
      name.find("test_support") != std::string::npos)
    return true;
  for (const auto& part : relative.parent_path())
    if (part == "testing") return true;
  return false;
}

std::vector<Include> read_includes(const fs::path& root, const std::string& folder) {
  static const std::regex include_line(R"re(^\s*#\s*include\s+"([^"]+)")re");
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    if (!entry.is_regular_file() || !is_source(entry.path())) continue;
    const auto relative_path = fs::relative(entry.path(), root);
    if (is_test(relative_path)) continue;
    const auto relative = relative_path.generic_string();
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (std::regex_search(line, m, include_line)) out.push_back({relative, m[1].str()});
    }
  }
  return out;
}

// The node of `folder`'s graph that `path` (relative to the root) lies in, if it lies in it.
std::optional<std::string> node_of(const std::string& folder, const std::string& path) {
  const std::string prefix = folder.empty() ? "" : folder + "/";
  if (path.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const auto rest = path.substr(prefix.size());
  const auto slash = rest.find('/');
  if (slash == std::string::npos) return std::string(kOwnFiles);
  return rest.substr(0, slash);
}

using Graph = std::map<std::string, std::map<std::string, Include>>;  // edge -> one witness

// Strongly connected components of more than one node (Tarjan).
std::vector<std::vector<std::string>> cycles(const Graph& graph) {
  std::map<std::string, int> index, low;
  std::set<std::string> on_stack;
  std::vector<std::string> stack;
  std::vector<std::vector<std::string>> out;
  int next = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = next++;
    stack.push_back(v);
    on_stack.insert(v);
    if (auto it = graph.find(v); it != graph.end()) {
      for (const auto& [w, _] : it->second) {
        if (!index.count(w)) {
          visit(w);
          low[v] = std::min(low[v], low[w]);
        } else if (on_stack.count(w)) {
          low[v] = std::min(low[v], index[w]);
        }
      }
    }
    if (low[v] == index[v]) {
      std::vector<std::string> component;
      std::string w;
      do {
        w = stack.back();
        stack.pop_back();
        on_stack.erase(w);
        component.push_back(w);
      } while (w != v);
      if (component.size() > 1) {
        std::sort(component.begin(), component.end());
        out.push_back(component);
      }
    }
  };
  for (const auto& [v, _] : graph)
    if (!index.count(v)) visit(v);
  return out;
}

// Checks one folder's graph and then each subfolder's; returns how many cycles it found.
int check(const fs::path& root, const std::string& folder, const std::vector<Include>& includes) {
  Graph graph;
  for (const auto& inc : includes) {
    const auto from = node_of(folder, inc.from_file);
    const auto to = node_of(folder, inc.target);
    if (!from || !to || *from == *to) continue;
    graph[*from].emplace(*to, inc);
  }
  int found = 0;
  for (const auto& component : cycles(graph)) {
    ++found;
    std::cout << "cycle in " << (folder.empty() ? "." : folder) << ":";
    for (const auto& node : component) std::cout << " " << node;
    std::cout << "\n";
    const std::set<std::string> members(component.begin(), component.end());
    for (const auto& from : component)
      for (const auto& [to, inc] : graph[from])
        if (members.count(to))
          std::cout << "  " << from << " -> " << to << ": " << inc.from_file << " includes \""
                    << inc.target << "\"\n";
  }
  for (const auto& entry : fs::directory_iterator(root / folder)) {
    if (!entry.is_directory()) continue;
    const auto name = entry.path().filename().string();
    if (name == "testdata") continue;
    found += check(root, folder.empty() ? name : folder + "/" + name, includes);
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: layer_check SOURCE_ROOT FOLDER...\n";
    return 2;
  }
  const fs::path root = argv[1];
  std::vector<Include> includes;
  std::vector<std::string> folders;
  for (int i = 2; i < argc; ++i) {
    if (!fs::is_directory(root / argv[i])) {
      std::cerr << "layer_check: no folder " << (root / argv[i]) << "\n";
      return 2;
    }
    folders.push_back(argv[i]);
    auto more = read_includes(root, argv[i]);
    includes.insert(includes.end(), more.begin(), more.end());
  }
  // The libraries themselves are layers too: base below ui below app.
  Graph top;
  int found = 0;
  for (const auto& inc : includes) {
    const auto from = node_of("", inc.from_file);
    const auto to = node_of("", inc.target);
    if (from && to && *from != *to && std::count(folders.begin(), folders.end(), *to))
      top[*from].emplace(*to, inc);
  }
  for (const auto& component : cycles(top)) {
    ++found;
    std::cout << "cycle between libraries:";
    for (const auto& node : component) std::cout << " " << node;
    std::cout << "\n";
  }
  for (const auto& folder : folders) found += check(root, folder, includes);
  if (found) std::cout << found << " cycle(s): folders must include only downward\n";
  return found ? 1 : 0;
}
