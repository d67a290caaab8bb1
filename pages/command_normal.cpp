/*
 * Settings are copied here between an element and the old and new states of its undoable command,
 * and the interface is brought back to an element after undo or redo. CommandSettings in the
 * header selects a Copy by element type, and CCommandNormal uses that one function in both
 * directions. Its Apply first copies a state into the target and then calls ShowRestoredElement,
 * so the page loads the restored values.
 */
#include "pages/command_normal.h"

#include "controls/layer_tree.h"

void LayerOwnFields::Copy(GGauge::GGroupLayer& to, const GGauge::GGroupLayer& from) {
  to.rect = from.rect;
  to.startAngle = from.startAngle;
  to.sweepAngle = from.sweepAngle;
  to.minimum = from.minimum;
  to.span = from.span;
  to.divisions = from.divisions;
  to.orientation = from.orientation;
}

void PlotLayerOwnFields::Copy(GGauge::DMPlotLayer& to, const GGauge::DMPlotLayer& from) {
  // Without a renderer on both sides nothing is copied. The fields are written through the
  // pointer, so the target keeps its own control object.
  if (!to.control || !from.control) return;
  Draw3::GPlotControl& t = *to.control;
  const Draw3::GPlotControl& f = *from.control;
  t.backColor1 = f.backColor1;
  t.mirrorX = f.mirrorX;
  t.xyMode = f.xyMode;
  t.plotArea = f.plotArea;
  t.areaColor1 = f.areaColor1;
  t.gridStyle = f.gridStyle;
  t.gridColor = f.gridColor;
  t.gridWidth = f.gridWidth;
  t.backFillType = f.backFillType;
  t.backColor2 = f.backColor2;
  t.areaFillType = f.areaFillType;
  t.areaColor2 = f.areaColor2;
}

void KnobFields::Copy(GGauge::GMbKnob& to, const GGauge::GMbKnob& from) {
  // Assigning through the base reference copies the IMbV3Update part only. The knob's own fields
  // follow one by one, and a field left out here would not be restored by undo.
  static_cast<GGauge::IMbV3Update&>(to) = from;
  to.size = from.size;
  to.background = from.background;
  to.top = from.top;
  to.handle = from.handle;
  to.reserved = from.reserved;
  to.snapToDivisions = from.snapToDivisions;
}

void ImageStateFields::Copy(GGauge::GMbImageState& to, const GGauge::GMbImageState& from) {
  static_cast<GGauge::GMember&>(to) = from;
  to.rect = from.rect;
  to.layout = from.layout;
  to.CopyStates(to.states, from.states);
  to.state = from.state;
  to.fitToLayer = from.fitToLayer;
}

void ShowRestoredElement(GGauge::GDataSystem* target) {
  CDevDataMgr* registry = CDevDataMgr::Get();
  if (!registry) return;
  // Read before ShowSettingDlg, so that the comparison below uses the element that was current
  // before that call.
  GGauge::GDataSystem* selected = registry->currentElement;
  registry->ShowSettingDlg(target);
  if (target != selected && registry->layerTree) {
    // The selection message brings the design page up to date (page and previews).
    registry->layerTree->SelectByKey(target);
    ::InvalidateRect(registry->layerTree->m_hWnd, nullptr, FALSE);
  }
}
