#pragma once
// The design page: the add/delete strip and the layer tree on the left, the property page of the
// selected object in the middle, the selected object and the whole gauge live on the right; the
// new-element window covers it all while the user picks an element kind to add. It turns its
// children's messages into undoable commands of the document manager.
#include <memory>
#include <vector>

#include "catalog/developer_buttons.h"
#include "catalog/new_element_window.h"
#include "live/preview_control.h"
#include "platform/afx/wnd.h"
#include "document/design_page_link.h"
#include "pages/setting_ctrl.h"
#include "controls/layer_tree.h"

// The two previews' ids; the tree, the strip, the new-element view and the page container carry
// the ids their classes give them.
enum DesignControlId : UINT {
  IDC_DESIGN_GAUGE_PREVIEW = 10007,
  IDC_DESIGN_PART_PREVIEW = 10008,
};

class CWndDeveloper : public CWnd, public IDesignPage {
 public:
  void RebuildLayerList() override;
  // A gallery pick waiting in the document manager becomes the current root through an undoable
  // command; the previews are refreshed either way.
  void LoadPendingRoot();
  void RefreshPreviews() override;
  std::unique_ptr<LayerObj> MakeLayerItem(GGauge::GDataSystem* object) override;
  CMultiLayerControl* GetLayerTree() override { return &tree; }
  // The host leaves the page: the new-element view, if open, is cancelled.
  void LeaveNewElementPage() { OnCancelNewElement(); }

  CWndDeveloperButsCtrl strip;
  CMultiLayerControl tree;
  CDlgSettingCtrl container;
  CPreviewPartControl2 gaugePreview;
  CPreviewPartControl2 partPreview;
  CWndNewAtom newElementPage;
  int newPageShown = 0;

  LRESULT OnShowNewElementPage(WPARAM, LPARAM);
  LRESULT OnDeleteElement(WPARAM, LPARAM);
  LRESULT OnCancelNewElement(WPARAM = 0, LPARAM = 0);
  LRESULT OnAddNewElement(WPARAM, LPARAM);
  void OnLayerSelected(GGauge::GDataSystem* key);
  void OnLayerItemDropped(GGauge::GDataSystem* oldPrevious, GGauge::GDataSystem* newPrevious);
  void OnLayerItemReordered(GGauge::GDataSystem* selected, GGauge::GDataSystem* previous);

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }

 private:
  void ShowDesignView();
  // The object whose property page shows (none: nothing selected).
  static GGauge::GDataSystem* SelectedElement();
};
