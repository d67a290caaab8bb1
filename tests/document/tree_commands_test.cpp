#include "document/tree_commands.h"

#include <gtest/gtest.h>

#include "tests/document/tree_fixture.h"

namespace doctest {
namespace {

using Names = std::vector<std::wstring>;

class TreeCommandTest : public TreeTest {
 protected:
  // A command adding what a catalogue entry built: one layer holding one element, as the
  // element factories build it, or two layers in layer mode.
  CCommandAddAtom* Add(const wchar_t* reference, int layerMode, std::vector<int> layout = {1}) {
    auto* add = new CCommandAddAtom;
    add->SetElements(reference ? Obj(reference) : nullptr, layerMode, MakeRoot(layout, L"N"));
    return add;
  }
  std::vector<uint8_t> Saved() { return Bytes(*mgr.currentRoot); }
};

TEST_F(TreeCommandTest, AddNamesUniquelyAndRedoKeepsTheNames) {
  Load({2, 1});
  tree.SelectByKey(Obj(L"E1"));
  mgr.ExecuteCommand(Add(L"E1", 0, {2}));
  const std::wstring added = Shape(*mgr.currentRoot);
  EXPECT_EQ(added, L"L1[Label1,Label2,E1,E2] L2[E3]");
  EXPECT_EQ(TreeShape(), added);
  EXPECT_EQ(Selected(), L"Label1");
  const auto bytes = Saved();
  mgr.commandStack.Undo();
  EXPECT_EQ(Shape(*mgr.currentRoot), L"L1[E1,E2] L2[E3]");
  EXPECT_EQ(TreeShape(), L"L1[E1,E2] L2[E3]");
  EXPECT_EQ(Selected(), L"E1") << "the reference is selected again";
  mgr.commandStack.Redo();
  EXPECT_EQ(Shape(*mgr.currentRoot), added);
  EXPECT_EQ(Saved(), bytes);
}

TEST_F(TreeCommandTest, UndoOfAddKeepsASelectionThatStillExists) {
  Load({2, 1});
  mgr.ExecuteCommand(Add(L"L2", 1));
  tree.SelectByKey(Obj(L"E3"));
  page.received.clear();
  mgr.commandStack.Undo();
  EXPECT_EQ(Selected(), L"E3");
  EXPECT_TRUE(Selections().empty());
}

TEST_F(TreeCommandTest, UndoOfAnAddMadeWithoutSelectionClearsIt) {
  Load({1});
  tree.SelectByKey(nullptr);
  mgr.ExecuteCommand(Add(nullptr, 0));
  EXPECT_EQ(Selected(), L"ControlLayer1");
  page.received.clear();
  mgr.commandStack.Undo();
  EXPECT_EQ(Selected(), L"-");
  EXPECT_EQ(Selections(), Names{L"-"}) << "the page of a removed object is never left showing";
}

TEST_F(TreeCommandTest, UndoOfDeleteRestoresALayerWithItsMembersAndSelectsIt) {
  Load({1, 2, 1});
  const auto bytes = Saved();
  mgr.ExecuteCommand(new CCommandDelete(Obj(L"L2")));
  EXPECT_EQ(Shape(*mgr.currentRoot), L"L1[E1] L3[E4]");
  EXPECT_EQ(TreeShape(), L"L1[E1] L3[E4]");
  EXPECT_EQ(Selected(), L"E1");
  mgr.commandStack.Undo();
  EXPECT_EQ(Shape(*mgr.currentRoot), L"L1[E1] L2[E2,E3] L3[E4]");
  EXPECT_EQ(TreeShape(), L"L1[E1] L2[E2,E3] L3[E4]");
  EXPECT_EQ(Selected(), L"L2");
  EXPECT_EQ(Saved(), bytes);
}

TEST_F(TreeCommandTest, NewRootSwapsTheDesignAndAnEditAfterItsUndoFreesIt) {
  Load({1});
  const auto bytes = Saved();
  auto* command = new CCommandNewRoot(MakeRoot({0, 0, 0}, L"T"), &design);
  mgr.ExecuteCommandNoRefresh(command);
  design.RebuildLayerList();
  EXPECT_EQ(TreeShape(), L"TL1[] TL2[] TL3[]");
  EXPECT_EQ(design.refreshes, 0);
  mgr.commandStack.Undo();
  EXPECT_EQ(TreeShape(), L"L1[E1]");
  EXPECT_EQ(Saved(), bytes);
  EXPECT_EQ(command->undone, 1);
  // The new edit drops the undone command and its root (ASan sees any use after this).
  mgr.ExecuteCommand(new CCommandDelete(Obj(L"E1")));
  EXPECT_TRUE(mgr.commandStack.redoList.empty());
  EXPECT_EQ(Shape(*mgr.currentRoot), L"L1[]");
}

TEST_F(TreeCommandTest, UndoingANewRootBackToAnEmptyDesignReportsNoSelection) {
  Load({});
  mgr.ExecuteCommandNoRefresh(new CCommandNewRoot(MakeRoot({1}, L"T"), &design));
  design.RebuildLayerList();
  EXPECT_EQ(Selected(), L"TL1");
  page.received.clear();
  mgr.commandStack.Undo();
  EXPECT_EQ(TreeShape(), L"");
  EXPECT_EQ(Selections(), Names{L"-"}) << "no page keeps the element of the undone root";
}

// Sequences of edits, undos and redos, with the oldest dropped past ten: every object is owned
// exactly once (ASan), the tree follows the model, and undoing everything that is still on the
// list gives back the document byte for byte.
//   a = add an element before the selection, A = add layers (layer mode), d = delete the
//   selection, m = move the selected object to the front of its layer or the list, n = new root,
//   u = undo, r = redo, s = select the next object.
class CommandSequences : public TreeCommandTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CommandSequences, OwnershipHoldsAndUndoAllRestoresTheBytes) {
  Load({2, 1, 0});
  std::vector<std::vector<uint8_t>> states{Saved()};  // the document before each command on the list
  auto run = [&](CCommand* command, std::vector<uint8_t> before = {}) {
    if (before.empty()) before = Saved();
    const size_t undoBefore = mgr.commandStack.undoList.size();
    mgr.ExecuteCommand(command);
    if (mgr.commandStack.undoList.size() == undoBefore && undoBefore < 10) return;  // failed
    states.resize(undoBefore + 1);
    states.back() = before;
    states.push_back(Saved());
    if (states.size() > 11) states.erase(states.begin());
  };
  int roots = 0;
  for (const char* s = GetParam(); *s; ++s) {
    GGauge::GDataSystem* selected = tree.GetSelectedKey();
    switch (*s) {
      case 'a': run(Add(selected ? selected->instanceName.c_str() : nullptr, 0)); break;
      case 'A': run(Add(selected ? selected->instanceName.c_str() : nullptr, 1, {1, 1})); break;
      case 'd':
        if (selected) run(new CCommandDelete(selected));
        break;
      case 'm':
        if (selected) {
          GGauge::GDataSystem* before = mgr.currentRoot->FindPrevious(selected);
          GGauge::GDataSystem* to = selected->IsMember() ? static_cast<GGauge::GMember*>(selected)->parent : nullptr;
          if (before == to) break;
          auto unmoved = Saved();
          auto object = mgr.currentRoot->RemoveObject(selected);  // as the drag does on the way
          EXPECT_EQ(mgr.currentRoot->InsertObject(std::move(object), to), nullptr);
          tree.MoveItem(selected, to);
          run(new CCommandMoved(before, to, selected), unmoved);
        }
        break;
      case 'n': {
        auto fresh = MakeRoot({1, 1}, L"R" + std::to_wstring(++roots));
        run(new CCommandNewRoot(std::move(fresh), &design));
        design.RebuildLayerList();
        break;
      }
      case 'u':
        mgr.commandStack.Undo();
        break;
      case 'r':
        mgr.commandStack.Redo();
        break;
      case 's':
        Key(VK_DOWN);
        break;
    }
    EXPECT_EQ(TreeShape(), Shape(*mgr.currentRoot)) << "after " << *s << " at " << (s - GetParam());
  }
  // Back to the oldest state still reachable, byte for byte at each step.
  while (!mgr.commandStack.redoList.empty()) mgr.commandStack.Redo();
  const size_t depth = mgr.commandStack.undoList.size();
  ASSERT_EQ(states.size(), depth + 1);
  for (size_t k = depth; k-- > 0;) {
    mgr.commandStack.Undo();
    EXPECT_EQ(Saved(), states[k]) << "undo to state " << k;
    EXPECT_EQ(TreeShape(), Shape(*mgr.currentRoot));
  }
  for (size_t k = 1; k <= depth; ++k) {
    mgr.commandStack.Redo();
    EXPECT_EQ(Saved(), states[k]) << "redo to state " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CommandSequences,
                         ::testing::Values("aud", "ddduuurrr", "sdsdsduuuarr", "Aduuu", "ssmumr", "nuadr",
                                           "naundr", "sasasasasasasasasasasasa", "ddddddddddddduuuuuuuuuuuuu",
                                           "ndndndndndndnuuuuuuuuuuuuu", "sAsAsdsmsmsasduuuuuurrrdu",
                                           "aaaaaaaaaaauuuuuuuuuuurrrrrrrrrrrr", "ssdussmudruAuurrnuur"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace doctest
