#pragma once
// The position part that the layer pages and the plot layer page share: a position editor over
// static 206 with the X, Y, W, H edits 257-260, and the drag protocol turned into calls of the
// page's ApplyPosition. A press snapshots the element (OnPositionDragBegin), every move writes the
// rectangle into the element without a command (mode 1), the release makes the one command of the
// drag (mode 0); a typed value or another committed change of the page is mode 2.
#include "controls/float_edit.h"
#include "controls/position_control.h"

class CDlgSettingBase;

// How ApplyPosition was reached.
enum PositionApplyMode : int {
  kPositionDragEnd = 0,   // the release after a move: the pending command is run
  kPositionDragging = 1,  // a move: the element follows, the previews refresh, no command
  kPositionTyped = 2,     // a typed value or another choice of the page: one command
};

// The page that owns a CLayerPosition.
class IPositionPage {
 public:
  virtual ~IPositionPage() = default;
  // A press in the editor: the pending command takes the element's fields as its old state.
  virtual void OnPositionDragBegin() = 0;
  // Writes the editor's rectangle (and in mode 2 the page's other values) into the element.
  virtual void ApplyPosition(int mode) = 0;
};

// Writes the rectangle into the four edits; sends nothing.
void SetPositionEdits(CFloatEdit (&edits)[4], const PercentRect& r);

class CLayerPosition {
 public:
  // Routes the page's position messages to the owner; made with the page, before its window.
  CLayerPosition(CDlgSettingBase& page, IPositionPage& owner);

  // In the page's initialisation: the editor on static 206's rectangle, the four edits with one
  // decimal and no range, all five added to the page's repaint list.
  void Create(Gdiplus::ARGB highlight = 0xFF66A4FFu);
  // The editor shows the rectangle inside a gauge of that size (pixels); the edits show it.
  void Load(const PercentRect& rect, int gaugeWidth, int gaugeHeight);
  // A value committed in one of the four edits: the editor's rectangle takes that coordinate.
  // False when the edit is not one of them.
  bool TakeTypedValue(const CFloatEdit* edit, double value);
  // The rectangle the element gets.
  const PercentRect& Rect() const { return editor.current; }

  CPositionControl editor;
  CFloatEdit edits[4];  // X, Y, W, H

 private:
  void OnDragBegin(const float* rect);
  void OnChanging(const float* rect);
  void OnDragEnd(const float* rect);

  CDlgSettingBase& page_;
  IPositionPage& owner_;
};
