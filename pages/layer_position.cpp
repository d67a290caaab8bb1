/*
 * Keeps a graphical rectangle editor and four number edits showing the same rectangle, and passes
 * drags on to the owning page. The editor's current rectangle is the one that counts: Rect()
 * returns it, while the edits are a display that is rewritten on load and on each move. The
 * constructor registers the drag handlers, Create needs the page's window, and Load may come
 * before or after that.
 */
#include "pages/layer_position.h"

#include "pages/page_controls.h"
#include "pages/setting_base.h"
#include "ui/message_params.h"

namespace {

constexpr int kEditorSpot = 206;
constexpr int kEditIds[4] = {257, 258, 259, 260};

PercentRect ToPercent(const float* r) { return PercentRect{r[0], r[1], r[2], r[3]}; }

}  // namespace

void SetPositionEdits(CFloatEdit (&edits)[4], const PercentRect& r) {
  const float values[4] = {r.x, r.y, r.w, r.h};
  for (int i = 0; i < 4; ++i) edits[i].SetValue(values[i]);
}

CLayerPosition::CLayerPosition(CDlgSettingBase& page, IPositionPage& owner) : page_(page), owner_(owner) {
  // The handlers capture this, so the object must stay in place for as long as the page can
  // dispatch messages; being a member of the page ensures that.
  page.OnMessage(msg::PositionDragBegin::kId, [this](WPARAM w, LPARAM) -> LRESULT {
    OnDragBegin(msg::PositionDragBegin::W(w));
    return 0;
  });
  page.OnMessage(msg::PositionChanging::kId, [this](WPARAM w, LPARAM) -> LRESULT {
    OnChanging(msg::PositionChanging::W(w));
    return 0;
  });
  page.OnMessage(msg::PositionDragEnd::kId, [this](WPARAM w, LPARAM) -> LRESULT {
    OnDragEnd(msg::PositionDragEnd::W(w));
    return 0;
  });
}

void CLayerPosition::Create(Gdiplus::ARGB highlight) {
  editor.rectColor = highlight;
  editor.Create(&page_, ControlRect(page_, kEditorSpot), IDC_POSITION);
  page_.repaintList.push_back(&editor);
  for (int i = 0; i < 4; ++i) {
    BindFloatEdit(edits[i], page_, kEditIds[i], {1, 0, 0, false}, {});
    page_.repaintList.push_back(&edits[i]);
  }
}

void CLayerPosition::Load(const PercentRect& rect, int gaugeWidth, int gaugeHeight) {
  editor.gaugeWidth = gaugeWidth;
  editor.gaugeHeight = gaugeHeight;
  editor.rectAsSet = editor.current = rect;
  // Without a window the fields are merely stored. With one, the layout has to be worked out
  // again, as the gauge size may have changed.
  if (editor.m_hWnd) {
    editor.RecalcLayout();
    editor.Invalidate(FALSE);
  }
  SetPositionEdits(edits, rect);
}

bool CLayerPosition::TakeTypedValue(const CFloatEdit* edit, double value) {
  int index = 0;
  while (index < 4 && edit != &edits[index]) ++index;
  if (index == 4) return false;
  // Works on a copy and hands over all four numbers at once. With 10, 20, 30, 40 in the editor,
  // typing 25 into the H edit gives 10, 20, 30, 25.
  PercentRect r = editor.current;
  float* fields[4] = {&r.x, &r.y, &r.w, &r.h};
  *fields[index] = float(value);
  editor.SetPosition(r.x, r.y, r.w, r.h);
  return true;
}

// The rectangle of the press is not needed: the owner takes its snapshot from the element itself.
void CLayerPosition::OnDragBegin(const float*) { owner_.OnPositionDragBegin(); }

void CLayerPosition::OnChanging(const float* rect) {
  if (!rect) return;
  SetPositionEdits(edits, ToPercent(rect));
  owner_.ApplyPosition(kPositionDragging);
}

void CLayerPosition::OnDragEnd(const float* rect) {
  if (!rect) return;
  SetPositionEdits(edits, ToPercent(rect));
  owner_.ApplyPosition(kPositionDragEnd);
}
