/*
 * Fills a page with element thumbnails and keeps track of the entry and variant that would be
 * added. FillCatalogue rebuilds the entries for the current selection, draws them into the list
 * and ends in SelectAtom, which loads the strip with the entry's variants. A click in the list
 * leads to SelectAtom, one in the strip to SelectVariant, and BuildChosen turns the result into a
 * document root. The catalogue owns the entries; currentEntry, stripEntry_ and the list only
 * borrow them and have to be reset along with it.
 */
#include "catalog/new_element_window.h"

#include "catalog/catalog_windows.h"
#include "entries/element_factories.h"
#include "entries/plot_channel_entry.h"
#include "model/group.h"
#include "model/member.h"
#include "model/type_ids.h"
#include "templates/template_list.h"
#include "ui/message_params.h"
#include "ui/messages.h"

namespace {

constexpr int kButtonStripHeight = 30;
constexpr int32_t kDateTimeGroup = 4;
constexpr int32_t kPlotGroup = 10;

struct Group {
  int32_t key;
  const wchar_t* caption;
  int32_t iconX;
};

constexpr Group kGroups[] = {
    {0, L"General", 480},        {1, L"Circular Gauge", 224}, {2, L"Linear Gauge", 288},
    {3, L"Background", 128},     {4, L"Numeric Gauge", 320},  {5, L"State Indicator", 384},
    {6, L"Switch", 448},         {7, L"Knob", 416},           {8, L"Laboratory Glassware", 608},
};
constexpr Group kPlotGroups[] = {{kPlotGroup, L"Plot", 512}, {0, L"General", 480}};

// The layer the selection belongs to: itself, or a member's parent.
GGauge::GGroupLayer* LayerOf(GGauge::GDataSystem* selected) {
  if (selected == nullptr) return nullptr;
  if (selected->IsLayer()) return dynamic_cast<GGauge::GGroupLayer*>(selected);
  if (auto* member = dynamic_cast<GGauge::GMember*>(selected)) return member->parent;
  return nullptr;
}

bool IsPlotCase(GGauge::GDataSystem* selected) {
  GGauge::GGroupLayer* layer = LayerOf(selected);
  return layer != nullptr && (layer->typeId == GGauge::kTypeDMPlotLayer || layer->typeId == GGauge::kTypeDMXYPlotLayer);
}

}  // namespace

CWndNewAtom::CWndNewAtom() {
  msg::TypeItemClicked::Route(this, &CWndNewAtom::OnTypeItemClicked);
  OnMessage(UM_SUBTYPE_ITEM_CLICKED, &CWndNewAtom::OnSubTypeItemClicked);
}

CWndNewAtom::~CWndNewAtom() { subTypeStrip.StopAnimation(); }

BOOL CWndNewAtom::Create(CWnd* parent, const RECT& rect) {
  const LPCWSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
  const BOOL made = CreateEx(0, cls, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP,
                             rect, parent, IDC_DEV_NEW_ELEMENT_PAGE);
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  return made;
}

int CWndNewAtom::OnCreate(LPCREATESTRUCT cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  RECT client{};
  GetClientRect(&client);
  const int W = client.right - client.left;
  const int H = client.bottom - client.top;
  // The page is laid out from the bottom up. With H = 600 and a variant strip of h = 100, the
  // buttons take 570 to 600, the strip ends at 570 and the list gets 0 to 470.
  buttonStrip.Create(this, RECT{0, H - kButtonStripHeight, W, H});
  buttonStrip.owner = GetParent();
  const int h =
      CreateVariantStrip(subTypeStrip, this, W, H - kButtonStripHeight, stripPictureWidth, stripPictureHeight);
  subTypeStrip.ResetScroll();
  CreatePictureList(typeList, this, RECT{0, 0, W, H - kButtonStripHeight - h}, listPictureWidth, listPictureHeight);
  typeList.RecalcLayout(1);
  return 0;
}

void CWndNewAtom::OnDestroy() {
  // The animation thread posts to the strip's window, so it ends before the child windows are
  // destroyed.
  subTypeStrip.StopAnimation();
  CWnd::OnDestroy();
}

void CWndNewAtom::FillCatalogue() {
  catalogue.DeleteAll();
  currentEntry = nullptr;
  stripEntry_ = nullptr;
  subTypeStrip.RemoveAll();
  const bool plot = IsPlotCase(Selected());
  auto add = [this](int32_t key, std::unique_ptr<CAtomBase> entry, const wchar_t* caption) {
    entry->name = caption;
    entry->thumbnailBackground = 1;
    catalogue.Add(key, std::move(entry));
  };
  // Passed on as a callable, so the plot entry can ask for the selection when it builds instead of
  // keeping the one of this moment.
  auto selection = [this] { return Selected(); };
  if (plot) {
    add(0, std::make_unique<CAtomLabel>(), L"Label");
    add(kPlotGroup, std::make_unique<CAtomPlotChannel>(selection), L"Realtime Plot");
  } else {
    for (const ElementFactoryInfo& info : ElementFactories()) {
      add(info.group, info.make(), info.caption);
      if (std::string_view(info.className) == "CAtomNumericalLed") {
        // The date and time entry comes from a template, not from a factory. If the template
        // cannot be made, the entry is left out.
        if (std::unique_ptr<CAtomBase> dateTime = Templates::MakeTemplate("CLib110403_LedDateTime_1")) {
          dateTime->variantCount = 12;
          add(kDateTimeGroup, std::move(dateTime), L"Date and time");
        }
      }
    }
  }

  typeList.RemoveAll();
  GdiCanvas icons;
  GdiCanvas::CreateFromPng(icons, kGroupIconStripPng);
  CAtomBase* first = nullptr;
  GdiCanvas picture;
  auto addGroups = [&](const Group* groups, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      // The list knows a group by its position in the table, not by its key: in the plot case key
      // 10 becomes group 0 and key 0 becomes group 1. A group without entries gets no heading.
      const std::vector<CAtomBase*> entries = catalogue.GetCategory(groups[i].key);
      if (entries.empty()) continue;
      typeList.AddGroup(groups[i].caption, int32_t(i), CutGroupIcon(icons, groups[i].iconX));
      for (CAtomBase* entry : entries) {
        entry->RenderThumbnail(picture, listPictureWidth, listPictureHeight, 0);
        typeList.AddItem(entry->name, int32_t(i), picture, entry);
        // Table order decides the first choice, so "Realtime Plot" wins in the plot case although
        // "Label" was added before it.
        if (first == nullptr) first = entry;
      }
    }
  };
  if (plot) {
    addGroups(kPlotGroups, std::size(kPlotGroups));
  } else {
    addGroups(kGroups, std::size(kGroups));
  }
  typeList.RecalcLayout(1);
  SelectAtom(first);
}

// A null entry clears the choice but leaves the strip and stripEntry_ alone; OnSubTypeItemClicked
// then ignores clicks there.
void CWndNewAtom::SelectAtom(CAtomBase* entry) {
  currentEntry = entry;
  typeList.SelectItem(typeList.FindItem(entry));
  typeList.Invalidate(TRUE);
  if (entry == nullptr) return;
  stripEntry_ = entry;
  ShowVariants(subTypeStrip, *entry, stripPictureWidth, stripPictureHeight);
}

void CWndNewAtom::SelectVariant(int variant) {
  if (currentEntry == nullptr) return;
  currentEntry->selectedVariant = variant;
  if (TypeItem* item = typeList.FindItem(currentEntry)) {
    // Draws into the list item's own picture, so the list needs only a repaint and no new item.
    currentEntry->RenderThumbnail(*item->picture, listPictureWidth, listPictureHeight, variant);
  }
  typeList.Invalidate(TRUE);
}

std::unique_ptr<GGauge::GDataRoot> CWndNewAtom::BuildChosen() const {
  if (currentEntry == nullptr) return nullptr;
  return currentEntry->Build(0, 0, currentEntry->selectedVariant);
}

// The list, the strip and both pointers let go of the entries before the catalogue deletes them.
void CWndNewAtom::Clear() {
  subTypeStrip.RemoveAll();
  typeList.RemoveAll();
  currentEntry = nullptr;
  stripEntry_ = nullptr;
  catalogue.DeleteAll();
}

LRESULT CWndNewAtom::OnTypeItemClicked(CAtomBase* entry) {
  if (entry != currentEntry) SelectAtom(entry);
  return 0;
}

LRESULT CWndNewAtom::OnSubTypeItemClicked(WPARAM wParam, LPARAM) {
  const int variant = int(wParam);
  // The variant index means something only for the entry the strip was filled from, so a click
  // that does not match the current entry is dropped.
  if (currentEntry == nullptr || stripEntry_ != currentEntry) return 0;
  if (variant != currentEntry->selectedVariant) SelectVariant(variant);
  return 0;
}
