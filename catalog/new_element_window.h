#pragma once
// The new-element page of the design page: the element catalogue as grouped thumbnails, the
// chosen entry's variants in the strip below and a Cancel/OK strip. It remembers the chosen
// entry; the entry remembers its variant. OK and Cancel are carried out by the design page, which
// the button strip posts to.
#include <functional>
#include <memory>

#include "catalog/new_element_buttons.h"
#include "catalog/subtype_control.h"
#include "catalog/type_control.h"
#include "entries/atom_base.h"
#include "platform/afx/wnd.h"

namespace GGauge {
class GDataSystem;
}

inline constexpr UINT IDC_DEV_NEW_ELEMENT_PAGE = 10005;

class CWndNewAtom : public CWnd {
 public:
  CWndNewAtom();
  ~CWndNewAtom() override;

  // The child window over the parent's rectangle; its button strip posts to the parent.
  BOOL Create(CWnd* parent, const RECT& rect);
  // Refills the catalogue for the element selected now (see selection) and chooses its first
  // entry: "Label", or "Realtime Plot" while a plot layer or one of its elements is selected.
  void FillCatalogue();
  void SelectAtom(CAtomBase* entry);
  void SelectVariant(int variant);

  // What OK adds: the chosen entry built at 0 x 0 in its variant (null without an entry), and
  // whether its layers go in as they are (layer mode) rather than its first layer's elements.
  std::unique_ptr<GGauge::GDataRoot> BuildChosen() const;
  bool ChosenIsLayer() const { return currentEntry != nullptr && currentEntry->placementKind == 1; }
  // Empties the catalogue, the list and the strip (after OK and Cancel); no entry is chosen.
  void Clear();

  // The element selected in the design (the property-page registry's current element), read by
  // FillCatalogue and by the plot-channel entry's build; none when not set.
  std::function<GGauge::GDataSystem*()> selection;

  CTypeControl typeList;
  CSubTypeControl subTypeStrip;
  CWndNewButsCtrl buttonStrip;
  AtomCatalogue catalogue;
  int32_t listPictureWidth = 128;
  int32_t listPictureHeight = 128;
  int32_t stripPictureWidth = 80;
  int32_t stripPictureHeight = 80;
  CAtomBase* currentEntry = nullptr;  // borrowed from the catalogue

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnDestroy() override;

 private:
  LRESULT OnTypeItemClicked(CAtomBase* entry);
  LRESULT OnSubTypeItemClicked(WPARAM variant, LPARAM);
  GGauge::GDataSystem* Selected() const { return selection ? selection() : nullptr; }
  // The strip's variants belong to this entry.
  CAtomBase* stripEntry_ = nullptr;
};
