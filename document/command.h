#pragma once
// The base of every undoable edit. A command is made by the window that wants the change, run
// once by the document manager (Execute) and then lives on its undo or redo list; it owns what
// it keeps (copies, objects taken out of the tree) and only borrows its target.

class CCommand {
 public:
  CCommand() = default;
  CCommand(const CCommand&) = delete;
  CCommand& operator=(const CCommand&) = delete;
  virtual ~CCommand() = default;

  // The first run; nonzero = success.
  virtual int Execute() = 0;
  virtual int Redo() { return Apply(0); }
  virtual int Undo() { return Apply(1); }
  // Undo when undo is nonzero, redo when 0; nonzero = success.
  virtual int Apply(int undo) = 0;
};
