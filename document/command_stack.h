#pragma once
// The undo and redo lists of the document manager. Both own their commands: a command leaves a
// list only to move to the other one or to be destroyed.
#include <deque>
#include <memory>

#include "document/command.h"

class CommandStack {
 public:
  using CommandList = std::deque<std::unique_ptr<CCommand>>;

  // Destroys the command at once when the depth is below 1; otherwise drops the oldest when the
  // undo list is full, then appends.
  void Push(std::unique_ptr<CCommand> command);
  // The newest undo command undone; to the redo list on success, destroyed on failure.
  void Undo();
  // The newest redo command redone; back through Push on success, destroyed on failure.
  void Redo();
  // Destroys every command of the list.
  static void DeleteCommandList(CommandList& list);
  void Clear();

  CommandList undoList;  // oldest first
  CommandList redoList;  // the most recently undone last
  int depth = 10;
};
