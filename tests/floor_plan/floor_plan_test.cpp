/*
 * Exercises the floor plan on literal folder lists, on a small tree written to a temporary folder,
 * and finally on the real source tree. The fixture writes the headers to disk because includes are
 * resolved against existing files, while the including files are mostly passed as plain text under
 * invented paths. Each test that checks files builds its own plan, so no remembered support header
 * carries over. The last test turns each violation in the project itself into a test failure.
 */
#include "tests/floor_plan/floor_plan.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;
using floorplan::FloorPlan;
using floorplan::Violation;

namespace {

// A file that cannot be opened gives an empty string, which the last test then meets as an empty
// folder list.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A small tree with a lower floor nested inside a higher folder, another floor between them (an
// order the plan's own order check refuses; the include checks do not depend on it).
class FloorPlanFixture : public testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's tree, and the
  // first remove_all clears what an earlier run with the same id left behind.
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("floor_plan_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    Write("low/a.h", "");
    Write("top/nested/b.h", "#include \"low/a.h\"\n");
    Write("mid/c.h", "");
    Write("top/d.h", "");
    Write("tests/support/mid_helper.h", "#include \"mid/c.h\"\n");
    Write("mid/backend/e.h", "");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root_ / rel).parent_path());
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be read at once.
    std::ofstream(root_ / rel) << text;
  }
  // The floors are low 0, top/nested 1, mid 2, mid/backend 3 and top 4. The expectations below
  // rest on these numbers.
  FloorPlan Plan() { return FloorPlan(root_, {"low", "top/nested", "mid", "mid/backend", "top"}); }
  fs::path root_;
};

// The foreach line names DV_FOLDERS again after the closing parenthesis and must add nothing to
// the list.
TEST(FloorPlanParse, ReadsTheFoldersAndSkipsComments) {
  const auto folders = FloorPlan::ParseFolders(
      "project(x)\n# set(DV_FOLDERS old)\nset(DV_FOLDERS\n  a   # the ground\n  b/c\n  b\n)\n"
      "foreach(dir IN LISTS DV_FOLDERS)\n");
  EXPECT_EQ(folders, (std::vector<std::string>{"a", "b/c", "b"}));
}

TEST(FloorPlanOrder, FloorsSharingATopFolderStandNextToEachOther) {
  struct Case {
    const char* what;
    std::vector<std::string> folders;
    std::vector<std::string> named;  // per violation, the floor it names first
  };
  // In "two runs broken", a (2) finds a/x (0) across b, and a/y (4) finds a (2) across c. That
  // makes two violations, each naming the later floor first.
  const Case cases[] = {
      {"one run of nested floors", {"res", "platform/sys", "platform/win", "platform/win/gtk", "platform/afx", "canvas"}, {}},
      {"a nested floor just below its parent", {"a", "b/c", "b", "d"}, {}},
      {"a floor between", {"low", "top/nested", "mid", "top"}, {"top"}},
      {"two runs broken", {"a/x", "b", "a", "c", "a/y"}, {"a", "a/y"}},
      {"a longer name is another folder", {"top/a", "topping", "top"}, {"top"}},
      {"a longer name is another folder, in order", {"top", "topping/x", "topping"}, {}},
  };
  for (const Case& c : cases) {
    // The order check reads only the folder names, so any root will do.
    const auto found = FloorPlan(".", c.folders).CheckOrder();
    ASSERT_EQ(found.size(), c.named.size()) << c.what;
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].file, "CMakeLists.txt") << c.what;
      // rfind with position 0 can match only at the start, so a result of 0 means that the rule
      // begins with this text.
      EXPECT_EQ(found[i].rule.rfind(c.named[i] + " and ", 0), 0u) << c.what << ": " << found[i].rule;
    }
  }
  // The rule names the floor that stands between.
  const auto found = FloorPlan(".", {"low", "top/nested", "mid", "top"}).CheckOrder();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].rule.find("top and top/nested share the folder top but mid stands between"), std::string::npos)
      << found[0].rule;
}

TEST_F(FloorPlanFixture, AFileBelongsToTheDeepestListedFolder) {
  FloorPlan plan = Plan();
  EXPECT_EQ(plan.FolderName(plan.FloorOf("top/nested/b.h")), "top/nested");
  EXPECT_EQ(plan.FolderName(plan.FloorOf("top/d.h")), "top");
  // "topping" merely begins with the letters of "top" and must not count as that folder.
  EXPECT_EQ(plan.FloorOf("topping/e.h"), -1);
  EXPECT_EQ(plan.FloorOf("other/e.h"), -1);
}

TEST_F(FloorPlanFixture, AllowsOwnAndLowerFloorsAndNamesFileLineAndRuleOtherwise) {
  FloorPlan plan = Plan();
  EXPECT_TRUE(plan.CheckFile("top/nested/b.h", "#include \"low/a.h\"\n").empty());
  EXPECT_TRUE(plan.CheckFile("top/x.cpp", "#include \"top/nested/b.h\"\n#include \"top/d.h\"\n").empty());

  // The nested floor sits below its parent folder and below mid.
  const auto found = plan.CheckFile("top/nested/x.cpp",
                                    "#include <vector>\n#include \"mid/c.h\"\n  #  include \"top/d.h\"\n");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].file, "top/nested/x.cpp");
  EXPECT_EQ(found[0].line, 2);
  EXPECT_NE(found[0].rule.find("mid/c.h"), std::string::npos);
  EXPECT_NE(found[0].rule.find("above floor top/nested"), std::string::npos);
  EXPECT_EQ(found[1].line, 3);

  // Headers beside the includer resolve from its folder.
  EXPECT_EQ(plan.CheckFile("low/y.cpp", "#include \"../mid/c.h\"\n").size(), 1u);
  // Files outside every folder are reported, so a new folder cannot skip the plan.
  EXPECT_EQ(plan.CheckFile("other/z.cpp", "").size(), 1u);
}

TEST_F(FloorPlanFixture, TestsStandOnTheFloorTheyTestAndSupportAsksForWhatItIncludes) {
  FloorPlan plan = Plan();
  // tests/mid rises from floor 2 to 3 because mid/backend is nested in mid, and the helper asks
  // for 2 through mid/c.h. From tests/low, on floor 0, the same helper is too high.
  EXPECT_TRUE(plan.CheckFile("tests/mid/t.cpp", "#include \"tests/support/mid_helper.h\"\n").empty());
  EXPECT_EQ(plan.CheckFile("tests/low/t.cpp", "#include \"tests/support/mid_helper.h\"\n").size(), 1u);
  EXPECT_EQ(plan.CheckFile("tests/low/t.cpp", "#include \"mid/c.h\"\n").size(), 1u);
  // A folder's tests also test the floors nested in it.
  EXPECT_TRUE(plan.CheckFile("tests/mid/t.cpp", "#include \"mid/backend/e.h\"\n").empty());
  // Library code never includes test headers.
  EXPECT_EQ(plan.CheckFile("top/t.cpp", "#include \"tests/support/mid_helper.h\"\n").size(), 1u);
}

TEST(FloorPlanOfThisTree, TheOrderHoldsAndEveryIncludeFollowsThePlan) {
  const fs::path root = DV_SOURCE_ROOT;
  const auto folders = FloorPlan::ParseFolders(ReadFile(root / "CMakeLists.txt"));
  // An empty list must stop the test here, since the order check would find nothing wrong with it.
  ASSERT_FALSE(folders.empty()) << "no DV_FOLDERS in the top CMakeLists.txt";
  FloorPlan plan(root, folders);
  // Non-fatal failures let one run list all the violations.
  for (const Violation& v : plan.CheckOrder()) ADD_FAILURE() << v.file << ": " << v.rule;
  for (const Violation& v : plan.CheckTree()) ADD_FAILURE() << v.file << ":" << v.line << ": " << v.rule;
}

}  // namespace
