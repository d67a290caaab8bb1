/*
 * Checks the undo and redo lists, first on a bare CommandStack and then through CDataMgr, which
 * runs a new command before keeping it. The stack owns its commands: undo moves one to the redo
 * list, redo pushes it back, and a failed step or a full undo list destroys one. Probe commands
 * log their calls and their own destruction, so the tests can check order and lifetime as well as
 * list sizes.
 */
#include "document/command_stack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/data_mgr.h"

namespace {

// A command that records what ran and tells when it dies.
struct Journal {
  // One entry per event: x for Execute, u for undo, r for redo and ~ for destruction, followed by
  // the command's id. Destructors write here too, so the journal is declared before the stack or
  // manager that owns the commands.
  std::vector<std::string> log;
  int alive = 0;
};

class ProbeCommand : public CCommand {
 public:
  ProbeCommand(Journal& journal, int id, int result = 1) : journal_(journal), id_(id), result_(result) {
    ++journal_.alive;
  }
  ~ProbeCommand() override {
    --journal_.alive;
    journal_.log.push_back("~" + std::to_string(id_));
  }
  int Execute() override {
    journal_.log.push_back("x" + std::to_string(id_));
    return result_;
  }
  int Apply(int undo) override {
    journal_.log.push_back((undo ? "u" : "r") + std::to_string(id_));
    return result_;
  }
  Journal& journal_;
  int id_;
  int result_;
};

std::vector<std::string> Ids(const CommandStack::CommandList& list) {
  std::vector<std::string> ids;
  for (const auto& c : list) ids.push_back(std::to_string(reinterpret_cast<std::uintptr_t>(c.get())));
  return ids;
}

TEST(CommandStack, EleventhPushDropsTheOldestAndTenUndosWork) {
  Journal j;
  CommandStack stack;
  for (int i = 1; i <= 11; ++i) stack.Push(std::make_unique<ProbeCommand>(j, i));
  EXPECT_EQ(stack.undoList.size(), 10u);
  // Push stores a command without running it, so the drop of the oldest is the sole entry.
  EXPECT_EQ(j.log, std::vector<std::string>{"~1"});
  j.log.clear();
  // The eleventh undo finds the list empty and leaves the log at ten entries.
  for (int i = 0; i < 11; ++i) stack.Undo();
  EXPECT_EQ(j.log.size(), 10u);
  EXPECT_EQ(j.log.front(), "u11");
  EXPECT_EQ(j.log.back(), "u2");
  EXPECT_EQ(stack.redoList.size(), 10u);
  stack.Clear();
  EXPECT_EQ(j.alive, 0);
}

TEST(CommandStack, ZeroDepthDestroysAtOnce) {
  Journal j;
  CommandStack stack;
  stack.depth = 0;
  stack.Push(std::make_unique<ProbeCommand>(j, 1));
  EXPECT_TRUE(stack.undoList.empty());
  EXPECT_EQ(j.alive, 0);
}

TEST(CommandStack, FailingUndoOrRedoDestroysTheCommand) {
  Journal j;
  CommandStack stack;
  auto failing = std::make_unique<ProbeCommand>(j, 1);
  // Gives access to the command after the stack has taken it, so that its redo can be made to
  // fail. The pointer is dead once Redo has destroyed the command.
  ProbeCommand* probe = failing.get();
  stack.Push(std::move(failing));
  stack.Undo();
  ASSERT_EQ(stack.redoList.size(), 1u);
  probe->result_ = 0;
  stack.Redo();
  EXPECT_TRUE(stack.undoList.empty());
  EXPECT_TRUE(stack.redoList.empty());
  EXPECT_EQ(j.alive, 0);

  stack.Push(std::make_unique<ProbeCommand>(j, 2, 0));
  stack.Undo();
  EXPECT_TRUE(stack.redoList.empty());
  EXPECT_EQ(j.alive, 0);
}

TEST(CommandStack, EmptyListsDoNothing) {
  CommandStack stack;
  stack.Undo();
  stack.Redo();
  EXPECT_TRUE(stack.undoList.empty());
  EXPECT_TRUE(stack.redoList.empty());
}

TEST(CommandStack, RedoGoesBackThroughPushSoTheDepthHolds) {
  Journal j;
  CommandStack stack;
  stack.depth = 3;
  for (int i = 1; i <= 3; ++i) stack.Push(std::make_unique<ProbeCommand>(j, i));
  stack.Undo();  // 3 to redo
  // Push alone leaves the redo list as it is, so 3 can still come back: 1, 2, 4 then becomes 2, 4,
  // 3.
  stack.Push(std::make_unique<ProbeCommand>(j, 4));
  EXPECT_EQ(stack.undoList.size(), 3u);
  stack.Redo();  // 3 back: 1 drops
  EXPECT_EQ(stack.undoList.size(), 3u);
  EXPECT_EQ(j.log.back(), "~1");
  EXPECT_EQ(j.alive, 4 - 1);
}

// The manager's edits over a table of sequences: the lists' sizes and the commands alive after
// each. x = execute a new command, f = execute one that fails, u = undo, r = redo.
struct Sequence {
  const char* steps;
  size_t undo;
  size_t redo;
  // Counts the x and f steps, failed or not, but not u or r.
  int counter;
};

class ManagerSequences : public ::testing::TestWithParam<Sequence> {};

TEST_P(ManagerSequences, ListsAndLivesFollowTheSteps) {
  Journal j;
  CDataMgr mgr;
  int id = 0;
  for (const char* s = GetParam().steps; *s; ++s) {
    switch (*s) {
      case 'x': mgr.ExecuteCommand(new ProbeCommand(j, ++id)); break;
      case 'f': mgr.ExecuteCommand(new ProbeCommand(j, ++id, 0)); break;
      case 'u': mgr.commandStack.Undo(); break;
      case 'r': mgr.commandStack.Redo(); break;
    }
    // A live command sits in exactly one of the two lists. On a mismatch, s prints the steps from
    // the current one on.
    EXPECT_EQ(j.alive, int(mgr.commandStack.undoList.size() + mgr.commandStack.redoList.size())) << s;
  }
  EXPECT_EQ(mgr.commandStack.undoList.size(), GetParam().undo);
  EXPECT_EQ(mgr.commandStack.redoList.size(), GetParam().redo);
  EXPECT_EQ(mgr.editCounter, GetParam().counter);
}

// In "xuf" the failing command still empties the redo list and counts, which leaves 0, 0 and 2. In
// "xxxxxxxxxxuxr" the x after the undo empties the redo list, so the final r does nothing.
INSTANTIATE_TEST_SUITE_P(Table, ManagerSequences,
                         ::testing::Values(Sequence{"xxuux", 1, 0, 3}, Sequence{"xxxuurrr", 3, 0, 3},
                                           Sequence{"xxxxxxxxxxxx", 10, 0, 12},
                                           Sequence{"xxxxxxxxxxxxuuuuuuuuuuuu", 0, 10, 12},
                                           Sequence{"xuf", 0, 0, 2}, Sequence{"xxuf", 1, 0, 3},
                                           Sequence{"xxxxxxxxxxuxr", 10, 0, 11}, Sequence{"uur", 0, 0, 0}));

TEST(CommandStack, ExecuteCommandEmptiesTheRedoList) {
  Journal j;
  CDataMgr mgr;
  mgr.ExecuteCommand(new ProbeCommand(j, 1));
  mgr.ExecuteCommand(new ProbeCommand(j, 2));
  mgr.commandStack.Undo();
  mgr.commandStack.Undo();
  j.log.clear();
  mgr.ExecuteCommand(new ProbeCommand(j, 3));
  // The order matters: the redo list is emptied before the new command runs.
  EXPECT_EQ(j.log, (std::vector<std::string>{"~1", "~2", "x3"}));
  EXPECT_TRUE(mgr.commandStack.redoList.empty());
  EXPECT_EQ(Ids(mgr.commandStack.undoList).size(), 1u);
}

}  // namespace
