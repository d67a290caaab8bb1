#pragma once
// The numeric edit of the property pages: accepts digits, '.' and '-' only, shows its value with
// a fixed number of decimals, optionally clamps it to a range, and reports a committed change to
// its parent with UM_VALUE_CHANGED (3008). It may carry a slider button at its right.
#include <memory>
#include <string>

#include "controls/skinned_edit.h"

class CButtonPopValue;

// Digits, '.' and '-' only; the empty text passes.
bool IsNumericText(const std::wstring& text);

class CFloatEdit : public CSkinnedEdit {
 public:
  CFloatEdit();
  ~CFloatEdit() override;

  // Shows the number (formatted, clamped) and keeps the number the text stands for. Sends
  // nothing.
  void SetValue(double value);
  // Clamps value in place when the range flag is set, then formats it with the decimals.
  void Format(double& value, std::wstring& text) const;
  // Enter and focus loss: parse, format and show the text; a changed value is stored and sent.
  void Commit();
  // The slider popup's commit: takes the focus, then commits and sends even an unchanged value.
  void CommitValue();
  // Gives the edit its slider button (length in pixels, range ends in any order); a second call
  // only updates the button's length and range.
  void AttachPopButton(int sliderLength, double a, double b);
  CButtonPopValue* PopButton() const { return popButton_.get(); }

  void PaintFrame() override;

  // Written by the page after binding the edit.
  int decimals = 1;
  int rangeFlag = 0;
  double max = 100.0;
  double min = 0.0;
  double value = 0.0;

 protected:
  void PreSubclassWindow() override;
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnChar(UINT ch, UINT repeat, UINT flags) override;
  void OnNcDestroy() override;
  HBRUSH CtlColor(CDC* dc, UINT ctlColor) override;
  void CommitEdit() override { Commit(); }

 private:
  // Whether pasting the clipboard's text over the selection leaves a numeric text.
  bool CheckPaste();
  // Parses, formats, shows; returns the clamped number.
  double Reformat();
  std::wstring WouldHold(const std::wstring& inserted) const;

  std::unique_ptr<CButtonPopValue> popButton_;
  // The text as we last formatted it: a commit of that text is no change, so that a value kept
  // with more digits than shown is not replaced by the shown one at the next commit.
  std::wstring shown_;
};

// The frame of a numeric edit: hover, normal and disabled colours.
void PaintEditFrame(CFloatEdit* edit);
