/*
 * Connects the controls of a layer page to the selected layer. LoadElement copies the layer into
 * the controls; from then on the controls hold the state, and ApplyPosition writes them back to
 * whichever layer the data manager names as current at that moment. Typed values, radio clicks and
 * the position editor's drag messages meet in ApplyPosition, where the mode decides between a live
 * update and a command. LoadElement does nothing until the window exists, so the page has to be
 * created first.
 */
#include "pages/layer_pages.h"

#include "document/data_mgr.h"
#include "model/data_root.h"
#include "pages/page_controls.h"
#include "pages/page_registry.h"
#include "ui/message_params.h"

namespace {

constexpr int kHorizontalRadio = 268, kVerticalRadio = 270;

struct ValueEditSpec {
  int id;
  EditFormat format;
  SliderSpec slider;
};
// In the order of CLayerPage::ValueEdit.
constexpr ValueEditSpec kValueEditSpecs[] = {
    {267, {0, 2, 360, true}, {100, 6, 16}},     // division count
    {263, {0, -360, 360, true}, {100, 0, 360}},  // start angle
    {264, {0, -360, 360, true}, {100, 90, 360}},  // sweep
    {265, {1, 0, 0, false}, {}},                 // minimum
    {266, {1, 0, 0, false}, {}},                 // span
};

PercentRect RectOf(const GGauge::GGroupLayer& layer) {
  return PercentRect{layer.rect.X, layer.rect.Y, layer.rect.Width, layer.rect.Height};
}

void SetRect(GGauge::GGroupLayer& layer, const PercentRect& r) { layer.rect = Gdiplus::RectF(r.x, r.y, r.w, r.h); }

}  // namespace

// position gets the page twice, as the dialog and as the owner. The page is still being built
// here, so position may keep the references and register handlers but must not call the owner yet.
template <class L>
CLayerPage<L>::CLayerPage(UINT pageTemplate, Gdiplus::ARGB highlight)
    : CDlgSettingBase(pageTemplate), position(*this, *this), highlight_(highlight) {}

template <class L>
BOOL CLayerPage<L>::OnInitDialog() {
  CDlgSettingBase::OnInitDialog();
  position.Create(highlight_);
  // The index serves both arrays: row i of the specs configures values[i], so a new ValueEdit
  // needs its row at the same place.
  for (int i = 0; i < kValueEdits; ++i) {
    const ValueEditSpec& spec = kValueEditSpecs[i];
    BindFloatEdit(values[i], *this, spec.id, spec.format, spec.slider);
    repaintList.push_back(&values[i]);
  }
  horizontalRadio.SubclassDlgItem(kHorizontalRadio, this);
  verticalRadio.SubclassDlgItem(kVerticalRadio, this);
  ShowHorizontal(horizontal);
  return 1;
}

template <class L>
void CLayerPage<L>::LoadElement(GGauge::GDataSystem* element) {
  L* layer = dynamic_cast<L*>(element);
  if (!layer || !m_hWnd) return;
  // A layer without a parent is shown inside a 100 by 100 canvas.
  const Gdiplus::RectF canvas = layer->parent ? layer->parent->canvas : Gdiplus::RectF(0, 0, 100, 100);
  position.Load(RectOf(*layer), int(canvas.Width), int(canvas.Height));
  values[kDivisions].SetValue(layer->divisions);
  values[kStartAngle].SetValue(layer->startAngle);
  values[kSweep].SetValue(layer->sweepAngle);
  values[kMinimum].SetValue(layer->minimum);
  values[kSpan].SetValue(layer->span);
  // Orientations 0 and 1 run across the layer, 2 and 3 up it.
  ShowHorizontal(layer->IsVertical() ? 0 : 1);
  // Drops a choice left over from the layer shown before; otherwise the next typed value would
  // write it into this one.
  chosenOrientation_ = -1;
}

template <class L>
void CLayerPage<L>::OnValueChanged(WPARAM wParam, LPARAM lParam) {
  const double* value = msg::ValueChanged::W(wParam);
  // For an edit outside the rectangle this returns false and changes nothing. The result can be
  // ignored, because ApplyPosition reads the rectangle and the other edits alike.
  if (value) position.TakeTypedValue(msg::ValueChanged::L(lParam), *value);
  ApplyPosition(kPositionTyped);
}

template <class L>
BOOL CLayerPage<L>::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    if (LOWORD(wParam) == kHorizontalRadio) {
      OnRadio(1);
      return TRUE;
    }
    if (LOWORD(wParam) == kVerticalRadio) {
      OnRadio(0);
      return TRUE;
    }
  }
  return CDlgSettingBase::OnCommand(wParam, lParam);
}

template <class L>
void CLayerPage<L>::OnRadio(int on) {
  // A click on the radio that is already on must not commit: it would turn orientation 1 into 0,
  // or 3 into 2.
  if (horizontal == on) return;
  ShowHorizontal(on);
  chosenOrientation_ = on ? 0 : 2;
  ApplyPosition(kPositionTyped);
}

template <class L>
void CLayerPage<L>::ShowHorizontal(int on) {
  horizontal = on;
  horizontalRadio.checked = on;
  verticalRadio.checked = on ? 0 : 1;
  if (horizontalRadio.m_hWnd) horizontalRadio.Invalidate(FALSE);
  if (verticalRadio.m_hWnd) verticalRadio.Invalidate(FALSE);
}

template <class L>
L* CLayerPage<L>::CurrentLayer() {
  const CDevDataMgr* registry = CDevDataMgr::Get();
  return registry ? dynamic_cast<L*>(registry->currentElement) : nullptr;
}

template <class L>
void CLayerPage<L>::OnPositionDragBegin() {
  if (L* layer = CurrentLayer()) pending_.Begin(*layer);
}

template <class L>
void CLayerPage<L>::ApplyPosition(int mode) {
  // The layer is looked up on each call, not kept from LoadElement; with no selection, or an
  // element of another type, nothing is written.
  L* layer = CurrentLayer();
  if (!layer) return;
  const PercentRect r = position.Rect();
  switch (mode) {
    case kPositionDragEnd:
      // The final rectangle goes in before Commit, so that the command finds the new state in the
      // layer and the state of the press in pending_.
      SetRect(*layer, r);
      pending_.Commit(*layer);
      return;
    case kPositionDragging:
      SetRect(*layer, r);
      if (g_pDataMgr && g_pDataMgr->designPage) g_pDataMgr->designPage->RefreshPreviews();
      return;
    case kPositionTyped:
      CommitLayerEdit(*layer, [&](L& l) {
        SetRect(l, r);
        l.startAngle = values[kStartAngle].value;
        l.sweepAngle = values[kSweep].value;
        l.minimum = values[kMinimum].value;
        l.span = values[kSpan].value;
        l.divisions = int32_t(values[kDivisions].value);
        // With -1 the orientation stays: a layer of orientation 3 keeps it when a new span is
        // typed, though the radios cannot tell 3 from 2.
        if (chosenOrientation_ >= 0) l.orientation = chosenOrientation_;
      });
      chosenOrientation_ = -1;
      return;
    default: return;
  }
}

// The member bodies are visible in this source alone, and the header declares both instantiations
// extern. A page for another layer type needs a line in both places.
template class CLayerPage<GGauge::GGroupLayer>;
template class CLayerPage<GGauge::GRotateLayer>;
