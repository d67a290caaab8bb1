#pragma once
// Small helpers the pages and sub-pages share: where a template control lies, the skinned check
// boxes, numeric edits with their format and slider, and sub-pages placed over a placeholder.
#include <optional>

#include "controls/check_box.h"
#include "controls/float_edit.h"
#include "platform/afx/wnd.h"

class CDlgSettingBase;

// How a numeric edit shows and limits its value.
struct EditFormat {
  int decimals = 1;
  double min = 0, max = 100;
  bool clamp = true;
};

// The value slider button of an edit; length 0 means none.
struct SliderSpec {
  int length = 0;
  double lo = 0, hi = 0;
};

// The control's rectangle in the dialog's client coordinates; empty when there is no such control.
RECT ControlRect(const CWnd& dialog, int id);

// The skinned wrapper of the dialog's check box, or null.
CCheckBox* CheckBoxOf(const CWnd& dialog, int id);
bool IsChecked(const CWnd& dialog, int id);
// Sets the checked flag and repaints the box with erasing.
void SetChecked(const CWnd& dialog, int id, bool checked);
// Flips the checked flag, repaints the box, returns the new state.
bool ToggleChecked(const CWnd& dialog, int id);
// Invalidates the dialog's control with erasing.
void RepaintItem(const CWnd& dialog, int id);

// Binds the template's edit to the object, with its format and slider button.
bool BindFloatEdit(CFloatEdit& edit, CWnd& dialog, int id, const EditFormat& format, const SliderSpec& slider);
// Enables or disables the edit's slider button and repaints the edit with its frame.
void EnableEditSlider(CFloatEdit& edit, bool enable);

// Creates the sub-page from its template as a child of the page over the placeholder's
// rectangle (or at its top-left with the given size) and shows it.
bool CreateSubPage(CDlgSettingBase& sub, int templateId, CWnd& page, int placeholderId,
                   std::optional<SIZE> size = std::nullopt);
