/*
 * Moves owned commands between the undo and redo lists. A command leaves its list before it runs,
 * so neither list holds it meanwhile, and a failed one dies with the local pointer.
 */
#include "document/command_stack.h"

#include <utility>

void CommandStack::Push(std::unique_ptr<CCommand> command) {
  if (depth < 1) return;
  while (static_cast<int>(undoList.size()) >= depth) undoList.pop_front();
  undoList.push_back(std::move(command));
}

void CommandStack::Undo() {
  if (undoList.empty()) return;
  std::unique_ptr<CCommand> command = std::move(undoList.back());
  undoList.pop_back();
  if (command->Undo()) redoList.push_back(std::move(command));
}

void CommandStack::Redo() {
  if (redoList.empty()) return;
  std::unique_ptr<CCommand> command = std::move(redoList.back());
  redoList.pop_back();
  // Push instead of a plain append, so a redo obeys the depth limit too.
  if (command->Redo()) Push(std::move(command));
}

void CommandStack::DeleteCommandList(CommandList& list) {
  // Taken out first: a destructor that reaches the manager sees an empty list, never a half one.
  CommandList doomed;
  doomed.swap(list);
  while (!doomed.empty()) doomed.pop_back();
}

void CommandStack::Clear() {
  DeleteCommandList(redoList);
  DeleteCommandList(undoList);
}
