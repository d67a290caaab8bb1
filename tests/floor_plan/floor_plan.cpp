/*
 * Rates each file by the position of its folder in an ordered list and reports includes that reach
 * upwards in that order. ParseFolders turns CMake text into the list, whose index is the floor
 * number, with 0 lowest. CheckTree gathers the files and hands each to CheckFile, which resolves
 * an include to a path under the root and compares the floor that path asks for with the file's
 * own. Paths are compared as text, so they must be relative to the root, normalized and written
 * with forward slashes. The floors asked by support headers are remembered in asked_ for the life
 * of the object.
 */
#include "tests/floor_plan/floor_plan.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace floorplan {
namespace {

const char kTests[] = "tests/";
const char kSupport[] = "tests/support/";

// A string shorter than the prefix gives false, because compare stops at the end of s.
bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// The added slash keeps "topping/e.h" out of the folder "top".
bool InFolder(const std::string& path, const std::string& folder) {
  return StartsWith(path, folder + "/");
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Without a slash find gives npos and the whole name is returned: "platform/win/gtk" gives
// "platform", "low" gives "low".
std::string TopFolder(const std::string& folder) { return folder.substr(0, folder.find('/')); }

bool IsCode(const fs::path& p) {
  const std::string ext = p.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".c" || ext == ".inc";
}

}  // namespace

// Comments go first, so a commented-out list is not found and a parenthesis inside a comment
// cannot end the real one. The first match counts.
std::vector<std::string> FloorPlan::ParseFolders(const std::string& cmake_text) {
  std::string code;  // the text without comments
  std::istringstream lines(cmake_text);
  // The newline is put back so that words on neighbouring lines stay apart.
  for (std::string line; std::getline(lines, line);) code += line.substr(0, line.find('#')) + "\n";
  std::vector<std::string> folders;
  const std::string opener = "set(DV_FOLDERS";
  const size_t start = code.find(opener);
  if (start == std::string::npos) return folders;
  const size_t end = code.find(')', start);
  // With no closing parenthesis, end is npos and substr simply runs to the end of the text.
  std::istringstream words(code.substr(start + opener.size(), end - start - opener.size()));
  for (std::string word; words >> word;) folders.push_back(word);
  return folders;
}

FloorPlan::FloorPlan(fs::path root, std::vector<std::string> folders)
    : root_(std::move(root)), folders_(std::move(folders)) {}

// The longest matching folder wins wherever it stands in the list. With low, top/nested, mid,
// mid/backend, top, the path "top/nested/b.h" matches floor 1 (10 characters) and floor 4 (3
// characters), and the result is 1.
int FloorPlan::FloorOf(const std::string& path) const {
  int best = -1;
  size_t best_length = 0;
  for (int i = 0; i <= Top(); ++i) {
    if (InFolder(path, folders_[i]) && folders_[i].size() >= best_length) {
      best = i;
      best_length = folders_[i].size();
    }
  }
  return best;
}

int FloorPlan::OwnFloor(const std::string& path) const {
  if (!StartsWith(path, kTests)) return FloorOf(path);
  // A test of a folder stands on that folder's floor, or higher if a folder nested in it is
  // higher (the window layer's tests run on its headless backend). Tests of nothing listed
  // (end-to-end) stand on top.
  const std::string tested = path.substr(sizeof(kTests) - 1);
  int floor = FloorOf(tested);
  // With an empty list Top() is -1, so even a test then has no floor.
  if (floor < 0) return Top();
  for (int i = floor + 1; i <= Top(); ++i) {
    if (InFolder(folders_[i], folders_[floor])) floor = i;
  }
  return floor;
}

// Looks beside the includer first, then under the root. Normalizing matters because floors are
// found by prefix: "low/../mid/c.h" must become "mid/c.h". An empty result means that neither
// place has such a file.
std::string FloorPlan::Resolve(const std::string& includer, const std::string& name) const {
  const fs::path beside = fs::path(includer).parent_path() / name;
  if (fs::is_regular_file(root_ / beside)) return beside.lexically_normal().generic_string();
  if (fs::is_regular_file(root_ / name)) return fs::path(name).lexically_normal().generic_string();
  return {};
}

// Only support headers are opened and followed, through any further support headers they include.
// The result is -1 when nothing they include has a floor, and -1 never exceeds an includer's
// floor.
int FloorPlan::FloorAsked(const std::string& header) {
  if (!StartsWith(header, kSupport)) return OwnFloor(header);
  if (auto it = asked_.find(header); it != asked_.end()) return it->second;
  // The entry must exist before the recursion below, or two headers that include each other would
  // recurse without end.
  asked_[header] = -1;  // an include cycle asks nothing more
  static const std::regex include_line(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  int asked = -1;
  std::istringstream text(ReadText(root_ / header));
  std::string line;
  std::smatch m;
  while (std::getline(text, line)) {
    if (!std::regex_search(line, m, include_line)) continue;
    const std::string target = Resolve(header, m[1]);
    if (!target.empty()) asked = std::max(asked, FloorAsked(target));
  }
  return asked_[header] = asked;
}

std::vector<Violation> FloorPlan::CheckOrder() const {
  std::vector<Violation> found;
  for (int i = 0; i <= Top(); ++i) {
    const std::string top = TopFolder(folders_[i]);
    // The nearest earlier floor of the same top folder must be the one just before.
    for (int j = i - 1; j >= 0; --j) {
      if (TopFolder(folders_[j]) != top) continue;
      // For a/x, b, a the folder a (2) finds a/x (0) with b between, so 0 differs from 1 and b is
      // named.
      if (j != i - 1) {
        found.push_back({"CMakeLists.txt", 0,
                         folders_[i] + " and " + folders_[j] + " share the folder " + top + " but " +
                             folders_[j + 1] + " stands between them in DV_FOLDERS; floors of one " +
                             "top folder stand next to each other"});
      }
      // Only the nearest relative counts. Without this stop, the third floor of an unbroken run
      // would be reported against the first.
      break;
    }
  }
  return found;
}

// The text comes from the caller, so the path itself need not exist, but the headers it includes
// are looked up on disk.
std::vector<Violation> FloorPlan::CheckFile(const std::string& path, const std::string& text) {
  static const std::regex include_line(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  std::vector<Violation> found;
  const bool is_test = StartsWith(path, kTests);
  const int own = OwnFloor(path);
  if (own < 0) {
    found.push_back({path, 1, "the file lies in no folder of the floor plan (DV_FOLDERS)"});
    return found;
  }
  std::istringstream lines(text);
  std::string line;
  std::smatch m;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!std::regex_search(line, m, include_line)) continue;
    const std::string target = Resolve(path, m[1]);
    if (target.empty()) continue;  // a system or generated header
    if (!is_test && StartsWith(target, kTests)) {
      found.push_back({path, number, "includes the test header " + target +
                                         "; only tests include test headers"});
      // The floor comparison is skipped, so one include gives at most one violation.
      continue;
    }
    const int asked = FloorAsked(target);
    // Equal floors pass. As own is at least 0 here, asked is a valid index inside the branch.
    if (asked > own) {
      found.push_back({path, number,
                       "includes " + target + " from floor " + folders_[asked] +
                           ", which is above floor " + folders_[own] +
                           "; a floor includes only its own folder and folders listed before it "
                           "in DV_FOLDERS"});
    }
  }
  return found;
}

std::vector<Violation> FloorPlan::CheckTree() {
  std::vector<std::string> files;
  std::vector<std::string> tops = folders_;
  tops.push_back("tests");
  for (const std::string& top : tops) {
    if (!fs::is_directory(root_ / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root_ / top)) {
      if (entry.is_regular_file() && IsCode(entry.path()))
        files.push_back(fs::relative(entry.path(), root_).generic_string());
    }
  }
  // A nested folder is walked by itself and again under its listed parent, so files can appear
  // twice. unique drops only neighbours, hence the sort, which also gives the report a fixed
  // order.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  std::vector<Violation> found;
  for (const std::string& file : files) {
    auto more = CheckFile(file, ReadText(root_ / file));
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

}  // namespace floorplan
