#pragma once
// The hyperlink static: a static text that shows a link text and keeps the target (a web or mail
// address) it stands for.
#include <string>

#include "platform/afx/controls.h"

class CHyperLink : public CStatic {
 public:
  void SetLink(const std::wstring& text, const std::wstring& target);
  const std::wstring& Target() const { return target_; }
  HBRUSH CtlColor(CDC* dc, UINT ctlColor) override;

 private:
  std::wstring target_;
};
