#pragma once
// Reads the floor plan (DV_FOLDERS in the top CMakeLists.txt) and checks that every file includes
// only headers of its own floor or of floors below it, and that the floors of one top folder form
// one unbroken run.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace floorplan {

struct Violation {
  std::string file;  // relative to the source root
  int line = 0;
  std::string rule;
};

class FloorPlan {
 public:
  // Takes the folder list out of the text of a CMakeLists.txt; empty when it has no DV_FOLDERS.
  static std::vector<std::string> ParseFolders(const std::string& cmake_text);

  FloorPlan(std::filesystem::path root, std::vector<std::string> folders);

  // Index of the deepest listed folder holding a path relative to the root, or -1.
  int FloorOf(const std::string& relative_path) const;
  const std::string& FolderName(int floor) const { return folders_[floor]; }
  int Top() const { return static_cast<int>(folders_.size()) - 1; }

  // Checks the order itself: listed folders that share a top folder stand next to each other, so
  // that no floor sits far below the folder holding it.
  std::vector<Violation> CheckOrder() const;
  // Checks one file, given its path relative to the root and its text.
  std::vector<Violation> CheckFile(const std::string& relative_path, const std::string& text);
  // Checks every source, header and test under the listed folders and tests/.
  std::vector<Violation> CheckTree();

 private:
  // The floor a file lives on; tests count as the floor of the folder they test.
  int OwnFloor(const std::string& relative_path) const;
  // The floor an included header asks of its includer. Test support headers sit on no floor of
  // their own: they ask for the highest floor they include.
  int FloorAsked(const std::string& header);
  std::string Resolve(const std::string& includer, const std::string& name) const;

  std::filesystem::path root_;
  std::vector<std::string> folders_;
  std::map<std::string, int> asked_;  // memo for test support headers
};

}  // namespace floorplan
