#pragma once
// What one control of a property page edits: a row of the page's table. The engine (table_page.h)
// makes the row's control or sub-page over its template id, loads it from the element and stores
// it into the clone that becomes the page's one command.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "controls/select_one.h"
#include "model/appearance.h"
#include "model/mask.h"
#include "pages/page_controls.h"

enum class RowKind {
  Float,   // a numeric edit over a number field
  Check,   // a template check box over a flag
  Style,   // the style picker (option pictures) over the picture style
  Border,  // the border sub-page over a border record
  Fill,    // the fill sub-page over a fill record
  Font,    // the font sub-page over a font record
  Frame,   // the frame sub-page over a rim record
  Shadow,  // the shadow sub-page over a shadow record
  Mask,    // the mask sub-page over a mask record
  Picker,  // an option picker (placement, aspect...) over a number field; the first one of a style
           // page is its placement picker
  Colour,  // a colour button at the placeholder's top-left over an ARGB field
  Text,    // a template text edit over a text field
};

// What a table page binds, for checks against its template: each row's kind and id.
struct RowBinding {
  RowKind kind;
  int id;
};
class ITablePage {
 public:
  virtual ~ITablePage() = default;
  virtual std::vector<RowBinding> Bindings() const = 0;
};

template <class E>
struct PageRow {
  RowKind kind;
  int id;  // the control's id, or the placeholder whose rectangle the made control takes

  // Float and Check: the field as a number.
  double (*get)(const E&) = nullptr;
  void (*set)(E&, double) = nullptr;
  EditFormat format{};
  SliderSpec slider{};

  // Sub-pages: the record they edit.
  GGauge::BorderHelper& (*border)(E&) = nullptr;
  GGauge::FillHelper& (*fill)(E&) = nullptr;
  GGauge::FontHelper& (*font)(E&) = nullptr;
  GGauge::FillHelperEx& (*frame)(E&) = nullptr;
  GGauge::ShadowHelper& (*shadow)(E&) = nullptr;
  GGauge::MaskHelper& (*mask)(E&) = nullptr;
  int orientation = 0;  // Fill: 0, 1 (quarter-turned) or 2 (colours swapped)
  int offerNoFill = 1;  // Fill: the gradient picker offers "no fill"
  // Sub-pages at the placeholder's top-left with this size, instead of its whole rectangle.
  std::optional<SIZE> size{};

  // Style and Picker: a new provider of the option pictures, made at every load.
  std::unique_ptr<CSelectOnePicture> (*provider)(const E&) = nullptr;
  // Colour: the button's control id (by default the placeholder's).
  int controlId = 0;

  // Text: the field as text.
  std::wstring (*getText)(const E&) = nullptr;
  void (*setText)(E&, const std::wstring&) = nullptr;
};

// Row builders: `using R = Rows<GGauge::GMemberCap>;` then `R::Float<&GGauge::GMemberCap::radius>(230, ...)`.
// Sub-page rows also take a function of the element for a record inside a part:
// `R::Fill<[](GGauge::GMbKnob& k) -> auto& { return k.handle.fill; }>(246)`.
template <class E>
struct Rows {
  template <auto Member>
  static PageRow<E> Float(int id, EditFormat format, SliderSpec slider = {}) {
    PageRow<E> row = Number<Member>(RowKind::Float, id);
    row.format = format;
    row.slider = slider;
    return row;
  }
  template <auto Member>
  static PageRow<E> Check(int id) {
    PageRow<E> row{RowKind::Check, id};
    row.get = [](const E& e) { return double(e.*Member); };
    row.set = [](E& e, double v) { e.*Member = v != 0 ? 1 : 0; };
    return row;
  }
  // A flag with its own reading and writing (checked = get != 0; set gets 1 or 0).
  static PageRow<E> Check(int id, double (*get)(const E&), void (*set)(E&, double)) {
    PageRow<E> row{RowKind::Check, id};
    row.get = get;
    row.set = set;
    return row;
  }
  static PageRow<E> Style(int id, std::unique_ptr<CSelectOnePicture> (*provider)(const E&)) {
    PageRow<E> row{RowKind::Style, id};
    row.provider = provider;
    return row;
  }
  // An option picker on the placeholder's whole rectangle; its key is the field.
  template <auto Member>
  static PageRow<E> Picker(int id, std::unique_ptr<CSelectOnePicture> (*provider)(const E&)) {
    PageRow<E> row = Number<Member>(RowKind::Picker, id);
    row.provider = provider;
    return row;
  }
  template <auto Member>
  static PageRow<E> Colour(int id, int controlId = 0) {
    PageRow<E> row = Number<Member>(RowKind::Colour, id);
    row.controlId = controlId ? controlId : id;
    return row;
  }
  template <auto Member>
  static PageRow<E> Text(int id) {
    PageRow<E> row{RowKind::Text, id};
    row.getText = [](const E& e) -> std::wstring { return e.*Member; };
    row.setText = [](E& e, const std::wstring& v) { e.*Member = v; };
    return row;
  }
  template <auto Member>
  static PageRow<E> Border(int id, std::optional<SIZE> size = std::nullopt) {
    return Record<RowKind::Border, &PageRow<E>::border, Member>(id, size);
  }
  template <auto Member>
  static PageRow<E> Fill(int id, int orientation = 0, int offerNoFill = 1, std::optional<SIZE> size = std::nullopt) {
    PageRow<E> row = Record<RowKind::Fill, &PageRow<E>::fill, Member>(id, size);
    row.orientation = orientation;
    row.offerNoFill = offerNoFill;
    return row;
  }
  template <auto Member>
  static PageRow<E> Font(int id, std::optional<SIZE> size = std::nullopt) {
    return Record<RowKind::Font, &PageRow<E>::font, Member>(id, size);
  }
  template <auto Member>
  static PageRow<E> Frame(int id, std::optional<SIZE> size = std::nullopt) {
    return Record<RowKind::Frame, &PageRow<E>::frame, Member>(id, size);
  }
  template <auto Member>
  static PageRow<E> Shadow(int id, std::optional<SIZE> size = std::nullopt) {
    return Record<RowKind::Shadow, &PageRow<E>::shadow, Member>(id, size);
  }
  template <auto Member>
  static PageRow<E> Mask(int id, std::optional<SIZE> size = std::nullopt) {
    return Record<RowKind::Mask, &PageRow<E>::mask, Member>(id, size);
  }

 private:
  // The record Member names: a member pointer, or a function of the element giving the record
  // (for records inside an element's parts).
  template <auto Member>
  static auto& Access(E& e) {
    if constexpr (std::is_member_object_pointer_v<decltype(Member)>) {
      return e.*Member;
    } else {
      return Member(e);
    }
  }
  // A row over a number field (integers and colours travel exactly as doubles).
  template <auto Member>
  static PageRow<E> Number(RowKind kind, int id) {
    PageRow<E> row{kind, id};
    row.get = [](const E& e) { return double(e.*Member); };
    row.set = [](E& e, double v) { e.*Member = static_cast<std::remove_cvref_t<decltype(e.*Member)>>(v); };
    return row;
  }
  // A sub-page row: the record of E that Member names, reached through the row's Slot.
  template <RowKind Kind, auto Slot, auto Member>
  static PageRow<E> Record(int id, std::optional<SIZE> size) {
    PageRow<E> row{Kind, id};
    row.*Slot = [](E& e) -> auto& { return Access<Member>(e); };
    row.size = size;
    return row;
  }
};
