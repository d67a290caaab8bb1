#pragma once
// The plain text edit of the property pages: reports a committed text to its parent with
// UM_TEXT_CHANGED (3032) on Enter and on focus loss, when the text changed.
#include <string>

#include "controls/skinned_edit.h"

class CTextEdit : public CSkinnedEdit {
 public:
  // Stores and sends the window text when it differs from the stored one.
  void Commit();
  void PaintFrame() override;

  std::wstring storedText;

 protected:
  void OnChar(UINT ch, UINT repeat, UINT flags) override;
  HBRUSH CtlColor(CDC* dc, UINT ctlColor) override;
  void CommitEdit() override { Commit(); }
};

// The frame of a text edit: hover and normal colours, enabled or not.
void PaintTextEditFrame(CTextEdit* edit);
