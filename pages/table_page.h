#pragma once
// The engine of the property pages: a page is its table of rows (page_rows.h) plus a few hooks.
// Initialisation makes each row's control or sub-page over its template id; loading shows the
// element's fields; every committed change of any control becomes one command that writes all
// rows into a clone of the element (command_normal.h). A page serving several element classes
// commits through the class of its registry row (CommitAs), so the command copies that class.
#include <cstdlib>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "model/v3_update.h"
#include "pages/command_normal.h"
#include "controls/colour_popup.h"
#include "controls/text_edit.h"
#include "pages/font_frame_helpers.h"
#include "pages/mask_helpers.h"
#include "pages/page_rows.h"
#include "pages/shadow_helpers.h"
#include "pages/user_image_page.h"
#include "ui/messages.h"

template <class E, class Base = CDlgSettingUserImage>
class CTablePage : public Base, public ITablePage {
  static constexpr bool kStylePage = std::is_base_of_v<CDlgSettingUserImage, Base>;

 public:
  using Element = E;
  using Row = PageRow<E>;
  using Write = std::function<void(E&)>;

  // The style-picture base has a template of its own; a plain page base is made from the page's.
  CTablePage(UINT pageTemplate, std::vector<Row> rows)
    requires std::is_default_constructible_v<Base>
      : rows_(std::move(rows)), made_(rows_.size()) {
    Init(pageTemplate);
  }
  CTablePage(UINT pageTemplate, std::vector<Row> rows)
    requires(!std::is_default_constructible_v<Base>)
      : Base(pageTemplate), rows_(std::move(rows)), made_(rows_.size()) {
    Init(pageTemplate);
  }

  // Commits through Concrete's command (the registry row's class, E or a class derived from it).
  template <class Concrete>
  void CommitAs() {
    static_assert(std::is_base_of_v<E, Concrete>);
    commit_ = [](const Write& write) {
      return CommitElementEdit<Concrete>([&](Concrete& clone) { write(clone); });
    };
  }

  BOOL OnInitDialog() override {
    Base::OnInitDialog();
    for (std::size_t i = 0; i < rows_.size(); ++i) MakeRow(i);
    return 1;
  }

  void LoadElement(GGauge::GDataSystem* element) override {
    E* e = dynamic_cast<E*>(element);
    if (!e || !this->m_hWnd) return;
    for (std::size_t i = 0; i < rows_.size(); ++i) LoadRow(i, *e);
    if constexpr (kStylePage) {
      if (HasRow(RowKind::Style)) ShowStyleKind(this->StyleKindOf(e, this->stylePicker.currentKey));
    }
    OnLoaded(*e);
  }

  void Apply() override {
    if (!commit_) return;
    // A mask dragged live goes back to where it was, so that the command starts from there.
    E* current = CurrentElement();
    CDlgHelper_Mask* mask = MaskPage();
    if (current && mask) mask->RestoreSaved(MaskRecord(*current));
    const bool committed = commit_([this](E& clone) {
      StorePictureStyle(clone);
      for (std::size_t i = 0; i < rows_.size(); ++i) StoreRow(i, clone);
      OnStoring(clone);
    });
    if (committed && mask) mask->Committed();
  }

  // A drag in the mask popup: the element's mask follows at once, without a command.
  void OnMaskRectChanging(WPARAM, LPARAM) override {
    E* current = CurrentElement();
    CDlgHelper_Mask* mask = MaskPage();
    if (!current || !mask) return;
    const PercentRect& r = mask->current;
    MaskRecord(*current).rect = Draw3::Position(Gdiplus::RectF(r.x, r.y, r.w, r.h));
    if (g_pDataMgr && g_pDataMgr->designPage) g_pDataMgr->designPage->RefreshPreviews();
  }

  void OnPictureChanged(WPARAM wParam, LPARAM lParam) override {
    if constexpr (kStylePage) {
      if (wParam == reinterpret_cast<WPARAM>(&this->stylePicker)) {
        ReactToPickedStyle();
        return;
      }
    }
    Base::OnPictureChanged(wParam, lParam);
  }

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (HIWORD(wParam) == BN_CLICKED) {
      for (const Row& row : rows_) {
        if (row.kind != RowKind::Check || row.id != int(LOWORD(wParam))) continue;
        ToggleChecked(*this, row.id);
        this->Apply();
        return TRUE;
      }
    }
    return Base::OnCommand(wParam, lParam);
  }

  const std::vector<Row>& Table() const { return rows_; }
  std::vector<RowBinding> Bindings() const override {
    std::vector<RowBinding> out;
    for (const Row& row : rows_) out.push_back({row.kind, row.id});
    return out;
  }
  // The edit of a Float row, by its id.
  CFloatEdit* EditOf(int id) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
      if (rows_[i].kind == RowKind::Float && rows_[i].id == id) return made_[i].edit.get();
    return nullptr;
  }
  // The first sub-page of the kind, or null.
  CDlgSettingBase* SubPage(RowKind kind) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
      if (rows_[i].kind == kind) return SubPageOf(i);
    return nullptr;
  }
  CDlgHelper_Shadow* ShadowPage() const { return static_cast<CDlgHelper_Shadow*>(SubPage(RowKind::Shadow)); }
  CDlgHelper_Border* BorderPage() const { return static_cast<CDlgHelper_Border*>(SubPage(RowKind::Border)); }
  CDlgHelper_Background* FillPage() const { return static_cast<CDlgHelper_Background*>(SubPage(RowKind::Fill)); }
  CDlgHelper_Font* FontPage() const { return static_cast<CDlgHelper_Font*>(SubPage(RowKind::Font)); }
  CDlgHelper_Frame* FramePage() const { return static_cast<CDlgHelper_Frame*>(SubPage(RowKind::Frame)); }
  CDlgHelper_Mask* MaskPage() const { return static_cast<CDlgHelper_Mask*>(SubPage(RowKind::Mask)); }

 protected:
  // Hooks of the pages: after every row was loaded; after every row was stored into the clone.
  virtual void OnLoaded(E&) {}
  virtual void OnStoring(E&) {}
  // The loaded style's kind decides the controls (0 drawn, 1 built-in picture, 2 user picture):
  // the sub-pages only drawn styles have go off for pictures; nothing is applied.
  virtual void ShowStyleKind(int kind) {
    if constexpr (kStylePage) {
      if (kind < 0 || kind > 2) return;
      EnableDrawnOnly(kind == 0 ? 1 : 0);
      if (CDlgHelper_Mask* mask = MaskPage()) mask->EnableHelper(kind == 0 ? 1 : 0);
      this->SetUserImageMode(kind == 0 ? 0 : 1, kind == 2 ? 1 : 0);
    }
  }
  // A style picked in the style picker: by default the reaction by the style's kind, with the
  // shadow and rim sub-pages following.
  virtual void ReactToPickedStyle() {
    if constexpr (kStylePage) this->ReactToStyle(this->stylePicker, [this](int enable) { EnableDrawnOnly(enable); });
  }
  void EnableDrawnOnly(int enable) {
    if (CDlgHelper_Shadow* shadow = ShadowPage()) shadow->EnableHelper(enable);
    if (CDlgHelper_Frame* frame = FramePage()) frame->EnableHelper(enable);
  }
  // The pending picture (if any) or the picked style goes into the clone's picture style.
  virtual void StorePictureStyle(E& clone) {
    if constexpr (kStylePage && std::is_base_of_v<GGauge::IPictureStyle, E>) {
      if (!HasRow(RowKind::Style) && !this->pendingImage) return;
      ImageHolder* pending = this->TakePendingImage();
      const int style = HasRow(RowKind::Style) ? this->stylePicker.currentKey : this->CurrentStyle();
      clone.SetPictureOrStyle(pending, style);
      DeleteImageHolder(pending);
    }
  }

  static E* CurrentElement() {
    const CDevDataMgr* registry = CDevDataMgr::Get();
    return registry ? dynamic_cast<E*>(registry->currentElement) : nullptr;
  }

  GGauge::MaskHelper& MaskRecord(E& e) const {
    for (const Row& row : rows_)
      if (row.kind == RowKind::Mask) return row.mask(e);
    std::abort();  // only called with a mask row
  }

  bool HasRow(RowKind kind) const {
    for (const Row& row : rows_)
      if (row.kind == kind) return true;
    return false;
  }

 private:
  struct Made {
    std::unique_ptr<CFloatEdit> edit;
    std::unique_ptr<CDlgSettingBase> sub;    // a sub-page the base does not hold
    std::unique_ptr<CBtnSelectOne> picker;   // a picker the base does not hold
    std::unique_ptr<CPopColorCtrl_Button> colour;
    std::unique_ptr<CTextEdit> text;
  };

  // The base holds the first border and fill sub-page and the first picker of a style page; the
  // engine makes the rest.
  bool UsesBaseMember(std::size_t i) const {
    if constexpr (!kStylePage) return false;
    const RowKind kind = rows_[i].kind;
    if (kind != RowKind::Border && kind != RowKind::Fill && kind != RowKind::Picker) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (rows_[j].kind == kind) return false;
    return true;
  }

  CBtnSelectOne* PickerOf(std::size_t i) {
    if constexpr (kStylePage) {
      if (UsesBaseMember(i)) return &this->placementPicker;
    }
    if (!made_[i].picker) made_[i].picker = std::make_unique<CBtnSelectOne>();
    return made_[i].picker.get();
  }

  CDlgSettingBase* SubPageOf(std::size_t i) const {
    if constexpr (kStylePage) {
      if (UsesBaseMember(i)) {
        auto* self = const_cast<CTablePage*>(this);
        if (rows_[i].kind == RowKind::Border) return &self->borderPage;
        return &self->fillPage;
      }
    }
    return made_[i].sub.get();
  }

  void MakeRow(std::size_t i) {
    const Row& row = rows_[i];
    Made& made = made_[i];
    switch (row.kind) {
      case RowKind::Float:
        made.edit = std::make_unique<CFloatEdit>();
        BindFloatEdit(*made.edit, *this, row.id, row.format, row.slider);
        this->repaintList.push_back(made.edit.get());
        return;
      case RowKind::Check:
        if (CCheckBox* box = CheckBoxOf(*this, row.id)) this->repaintList.push_back(box);
        return;
      case RowKind::Style:
        if constexpr (kStylePage) {
          this->stylePicker.Create(ControlRect(*this, row.id), nullptr, this, FALSE);
          this->repaintList.push_back(&this->stylePicker);
        }
        return;
      case RowKind::Border: MakeSubPage<CDlgHelper_Border>(i); return;
      case RowKind::Fill: MakeSubPage<CDlgHelper_Background>(i); return;
      case RowKind::Font: MakeSubPage<CDlgHelper_Font>(i); return;
      case RowKind::Frame: MakeSubPage<CDlgHelper_Frame>(i); return;
      case RowKind::Shadow: MakeSubPage<CDlgHelper_Shadow>(i); return;
      case RowKind::Mask: MakeSubPage<CDlgHelper_Mask>(i); return;
      case RowKind::Picker: {
        CBtnSelectOne* picker = PickerOf(i);
        picker->Create(ControlRect(*this, row.id), nullptr, this, FALSE);
        this->repaintList.push_back(picker);
        return;
      }
      case RowKind::Colour: {
        made.colour = std::make_unique<CPopColorCtrl_Button>();
        const RECT spot = ControlRect(*this, row.id);
        made.colour->Create(this, POINT{spot.left, spot.top}, UINT(row.controlId));
        this->repaintList.push_back(made.colour.get());
        return;
      }
      case RowKind::Text:
        made.text = std::make_unique<CTextEdit>();
        made.text->SubclassDlgItem(UINT(row.id), this);
        this->repaintList.push_back(made.text.get());
        return;
    }
  }

  template <class Sub>
  void MakeSubPage(std::size_t i) {
    if (!UsesBaseMember(i)) made_[i].sub = std::make_unique<Sub>();
    auto* sub = static_cast<Sub*>(SubPageOf(i));
    if constexpr (std::is_same_v<Sub, CDlgHelper_Background>) sub->offerNoFill = rows_[i].offerNoFill;
    if (CreateSubPage(*sub, Sub::IDD, *this, rows_[i].id, rows_[i].size)) this->subPages.push_back(sub);
  }

  void Init(UINT pageTemplate) {
    this->templateId = int(pageTemplate);
    CommitAs<E>();
    this->OnMessage(UM_FRAME_CHANGED, [this](WPARAM, LPARAM) -> LRESULT {
      this->Apply();
      return 0;
    });
  }

  void LoadRow(std::size_t i, E& e) {
    const Row& row = rows_[i];
    switch (row.kind) {
      case RowKind::Float:
        if (made_[i].edit) made_[i].edit->SetValue(row.get(e));
        return;
      case RowKind::Check: SetChecked(*this, row.id, row.get(e) != 0); return;
      case RowKind::Style:
        if constexpr (kStylePage && std::is_base_of_v<GGauge::IV3Update, E>) {
          this->stylePicker.provider = row.provider(e);
          this->stylePicker.ShowKey(e.style);
        }
        return;
      case RowKind::Border: static_cast<CDlgHelper_Border*>(SubPageOf(i))->LoadBorder(row.border(e)); return;
      case RowKind::Fill:
        static_cast<CDlgHelper_Background*>(SubPageOf(i))->LoadFill(row.fill(e), row.orientation);
        return;
      case RowKind::Font: static_cast<CDlgHelper_Font*>(SubPageOf(i))->LoadFont(row.font(e)); return;
      case RowKind::Frame: static_cast<CDlgHelper_Frame*>(SubPageOf(i))->LoadFrame(row.frame(e)); return;
      case RowKind::Shadow: static_cast<CDlgHelper_Shadow*>(SubPageOf(i))->LoadShadow(row.shadow(e)); return;
      case RowKind::Mask: static_cast<CDlgHelper_Mask*>(SubPageOf(i))->LoadMask(row.mask(e), ParentLayer(e)); return;
      case RowKind::Picker: {
        CBtnSelectOne* picker = PickerOf(i);
        picker->provider = row.provider(e);
        picker->ShowKey(int(row.get(e)));
        return;
      }
      case RowKind::Colour:
        made_[i].colour->color = Gdiplus::ARGB(row.get(e));
        made_[i].colour->Invalidate(TRUE);
        return;
      case RowKind::Text:
        made_[i].text->storedText = row.getText(e);
        made_[i].text->SetWindowText(made_[i].text->storedText.c_str());
        return;
    }
  }

  void StoreRow(std::size_t i, E& clone) {
    const Row& row = rows_[i];
    switch (row.kind) {
      case RowKind::Float:
        if (made_[i].edit) row.set(clone, made_[i].edit->value);
        return;
      case RowKind::Check: row.set(clone, IsChecked(*this, row.id) ? 1 : 0); return;
      case RowKind::Style: return;  // with the picture, before the rows
      case RowKind::Border: static_cast<CDlgHelper_Border*>(SubPageOf(i))->ReadBorder(row.border(clone)); return;
      case RowKind::Fill: static_cast<CDlgHelper_Background*>(SubPageOf(i))->ReadFill(row.fill(clone)); return;
      case RowKind::Font: static_cast<CDlgHelper_Font*>(SubPageOf(i))->ReadFont(row.font(clone)); return;
      case RowKind::Frame: static_cast<CDlgHelper_Frame*>(SubPageOf(i))->ReadFrame(row.frame(clone)); return;
      case RowKind::Shadow: static_cast<CDlgHelper_Shadow*>(SubPageOf(i))->ReadShadow(row.shadow(clone)); return;
      case RowKind::Mask: static_cast<CDlgHelper_Mask*>(SubPageOf(i))->ReadMask(row.mask(clone)); return;
      case RowKind::Picker: row.set(clone, PickerOf(i)->currentKey); return;
      case RowKind::Colour: row.set(clone, made_[i].colour->color); return;
      case RowKind::Text: row.setText(clone, made_[i].text->storedText); return;
    }
  }

  static const GGauge::GGroupLayer* ParentLayer(const E& e) {
    if constexpr (requires { e.parent; }) {
      return e.parent;
    } else {
      return nullptr;
    }
  }

  std::vector<Row> rows_;
  std::vector<Made> made_;
  std::function<bool(const Write&)> commit_;
};
