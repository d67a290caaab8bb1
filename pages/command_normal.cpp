#include "pages/command_normal.h"

#include "shell/doc/layer_tree.h"

void LayerOwnFields::Copy(GGauge::GGroupLayer& to, const GGauge::GGroupLayer& from) {
  to.rect = from.rect;
  to.startAngle = from.startAngle;
  to.sweepAngle = from.sweepAngle;
  to.minimum = from.minimum;
  to.span = from.span;
  to.divisions = from.divisions;
  to.orientation = from.orientation;
}

void ShowRestoredElement(GGauge::GDataSystem* target) {
  CDevDataMgr* registry = CDevDataMgr::Get();
  if (!registry) return;
  GGauge::GDataSystem* selected = registry->currentElement;
  registry->ShowSettingDlg(target);
  if (target != selected && registry->layerTree) {
    // The selection message brings the design page up to date (page and previews).
    registry->layerTree->SelectByKey(target);
    ::InvalidateRect(registry->layerTree->m_hWnd, nullptr, FALSE);
  }
}
