/*
 * Two settings pages for column-shaped gauge elements are put together here as tables of rows.
 * Each page constructor hands its base a template id, the rows made by ColumnRows and the id of a
 * geometry picture, which the shared OnInitDialog draws through ShowGeometryPicture once the
 * preview control exists. The rows reach element fields through member pointers, so no code copies
 * values by hand. The picker row gets its pictures from an option provider, whose callbacks lay
 * out a layer and set up a sample element for each key.
 */
#include "pages/column_pointer_pages.h"

#include <array>
#include <utility>

#include "draw/border.h"
#include "draw/fill.h"
#include "canvas/png_resource.h"

namespace {

using GGauge::GMbNeedleLabware;
using GGauge::GMbNeedleThermometer;

// Both are the same mid grey and differ only in alpha: 0x64 is 100 of 255, about 39 percent
// opaque, and 0x80 is 128, about half.
constexpr Gdiplus::ARGB kColumnGrey1 = 0x64808080u;
constexpr Gdiplus::ARGB kColumnGrey2 = 0x80808080u;

// Which edit shows which field: the labware's "W2", "H1" and "H2" show its second, third and
// fourth geometry numbers in field order.
constexpr std::array<ColumnEdit<GMbNeedleThermometer>, 5> kThermometerEdits{{
    {230, &GMbNeedleThermometer::offset, -55, 55},
    {231, &GMbNeedleThermometer::w1, 0, 50},
    {238, &GMbNeedleThermometer::w2, 0, 50},
    {233, &GMbNeedleThermometer::h1, 0, 30},
    {237, &GMbNeedleThermometer::h2, 0, 30},
}};
// Ids 238, 233 and 237 reach other fields here than in the thermometer table: h1, h2 and w2
// instead of w2, h1 and h2. A row copied from one table to the other would edit the wrong
// dimension.
constexpr std::array<ColumnEdit<GMbNeedleLabware>, 5> kLabwareEdits{{
    {230, &GMbNeedleLabware::offset, -55, 55},
    {231, &GMbNeedleLabware::w1, 0, 100},
    {238, &GMbNeedleLabware::h1, 0, 100},
    {233, &GMbNeedleLabware::h2, 0, 50},
    {237, &GMbNeedleLabware::w2, 0, 50},
}};

// The rows both pages share: the picker over the final number, border, fill, background and the
// five edits of the map (each -500 to 500, one decimal, a 110-pixel slider).
template <class E, auto Key, const auto& Edits, std::size_t... I>
std::vector<PageRow<E>> ColumnRowsWith(std::unique_ptr<CSelectOnePicture> (*provider)(const E&), std::index_sequence<I...>) {
  using R = Rows<E>;
  // The last line expands once per index, so I = 0 to 4 yields five Float rows in array order.
  // Each field pointer is a template argument, which is why the edit tables have to be constexpr.
  // The slider limits come from the table and are narrower than the typed range: the offset slider
  // spans -55 to 55 while -500 to 500 can be typed.
  return {
      R::template Picker<Key>(232, provider),
      R::template Border<&E::border>(254),
      R::template Fill<&E::fill>(256, 0, 1),
      R::template Fill<&E::background>(255, 0, 1),
      R::template Float<Edits[I].field>(Edits[I].id, {1, -500, 500, true}, {110, Edits[I].sliderLo, Edits[I].sliderHi})...,
  };
}

template <class E, auto Key, const auto& Edits, class Provider>
std::vector<PageRow<E>> ColumnRows() {
  // The lambda captures nothing, so it converts to the plain function pointer that ColumnRowsWith
  // takes. Each call makes a new provider, owned by whoever receives the unique_ptr.
  return ColumnRowsWith<E, Key, Edits>(
      [](const E&) -> std::unique_ptr<CSelectOnePicture> { return std::make_unique<Provider>(); },
      std::make_index_sequence<Edits.size()>());
}

// The glass's outline: none, faintly.
template <class E>
void NoBorder(E& e) {
  e.border.type = Draw3::BorderNone;
  e.border.width = 1.0f;
  e.border.color = 0x20000000u;
}

// Sets the type and the two colours only; the picture settings of the fill keep the values they
// had.
void SetFill(GGauge::FillHelper& fill, int type, Gdiplus::ARGB color1, Gdiplus::ARGB color2) {
  fill.type = type;
  fill.color1 = color1;
  fill.color2 = color2;
}

// The vessel shapes in display order with their neck and body widths.
struct VesselOption {
  int key;
  double w1, h1;
};
std::vector<VesselOption> VesselOptions() {
  // The order of insertion is the display order, so the keys are deliberately not ascending. Each
  // key from 0 to 27 must occur once: 6 listed here, then 12, 3, 3, 3 and 1 more make 28.
  // VesselKeys and the vessel setup below both read this list, so a new shape needs just one
  // entry.
  std::vector<VesselOption> options{{0, 16, 70}, {1, 16, 70}, {17, 16, 60}, {18, 16, 60}, {19, 16, 60}, {27, 24, 60}};
  for (int k = 2; k <= 13; ++k) options.push_back({k, 12, 60});
  for (int k = 14; k <= 16; ++k) options.push_back({k, 16, 60});
  for (int k = 20; k <= 22; ++k) options.push_back({k, 12, 60});
  for (int k = 23; k <= 25; ++k) options.push_back({k, 20, 60});
  options.push_back({26, 40, 60});
  return options;
}

std::vector<int> VesselKeys() {
  std::vector<int> keys;
  for (const VesselOption& o : VesselOptions()) keys.push_back(o.key);
  return keys;
}

}  // namespace

CFuncLinearThermometerPlacement::CFuncLinearThermometerPlacement()
    : CElementOptions(
          {10, 3, 116, 80, 96, 75}, {2, 1, 0},
          [](GGauge::GGroupLayerEx& layer, int, int w, int h) {
            layer.explicitRect = Gdiplus::RectF(0, 10, Gdiplus::REAL(w), Gdiplus::REAL(h - 35));
            layer.orientation = 2;
          },
          [](GMbNeedleThermometer& t, int key) {
            t.value = 100;
            t.w1 = 40;
            t.h1 = 0;
            t.h2 = 0;
            t.w2 = 60;
            t.offset = 0;
            // The key goes into this field alone. Everything else is the same for the three keys,
            // so the pictures differ by placement only.
            t.placement = key;
            NoBorder(t);
            SetFill(t.fill, Draw3::FillSolid, kColumnGrey1, kColumnGrey2);
            SetFill(t.background, Draw3::FillNone, kColumnGrey1, kColumnGrey2);
          },
          // The centre line is drawn plain, before the anti-aliased thermometer (the layer is the
          // picture less 10 pixels above and 25 below).
          [](GMbNeedleThermometer& t, Gdiplus::Graphics& g) {
            // The cast is not checked at run time: it relies on the thermometer's parent being the
            // GGroupLayerEx whose explicitRect the first callback set.
            const Gdiplus::RectF& layer = static_cast<GGauge::GGroupLayerEx*>(t.parent)->explicitRect;
            // Adding 35 undoes the h - 35 of the layer callback and gives the picture height
            // again. For a picture 75 high the layer is 40 high, h becomes 75 and the line runs
            // from y = 10 to y = 65. The two 35s must change together.
            const float w = layer.Width, h = layer.Height + 35;
            g.SetSmoothingMode(Gdiplus::SmoothingModeDefault);
            const Gdiplus::Pen pen{Gdiplus::Color(0xFF646464u), 2.0f};
            g.DrawLine(&pen, w / 2.0f, 10.0f, w / 2.0f, h - 10.0f);
            // The smoothing mode is state of the Graphics object, so it has to be switched back
            // before the thermometer is drawn.
            g.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
            t.Draw(g);
          }) {}

CFuncLabwareStyle::CFuncLabwareStyle()
    : CElementOptions(
          {10, 6, 76, 68, 60, 60}, VesselKeys(),
          [](GGauge::GGroupLayerEx& layer, int, int w, int h) {
            // Six pixels stay free above and below: a picture 60 high gets a layer from y = 6 to y
            // = 54.
            layer.explicitRect = Gdiplus::RectF(0, 6, Gdiplus::REAL(w), Gdiplus::REAL(h - 12));
            layer.orientation = 2;
          },
          [](GMbNeedleLabware& v, int key) {
            v.value = 0;
            v.h2 = 0;
            v.w2 = 0;
            // These widths remain only for a key that the list lacks. Keys from VesselKeys are
            // always found: key 26, for example, ends with w1 = 40 and h1 = 60.
            v.w1 = 12;
            v.h1 = 60;
            for (const VesselOption& o : VesselOptions()) {
              if (o.key != key) continue;
              v.w1 = o.w1;
              v.h1 = o.h1;
            }
            NoBorder(v);
            SetFill(v.fill, Draw3::FillNone, kColumnGrey1, kColumnGrey2);
            SetFill(v.background, Draw3::FillSolid, 0xFF418CF0u, kColumnGrey2);
            v.shapeStyle = key;
          }) {}

void CFuncLabwareStyle::BuildPictures(OptionPictures& pictures, std::vector<int>& keys, int w, int h, int) {
  CElementOptions::BuildPictures(pictures, keys, w, h, kAllOptions);
}

void ShowGeometryPicture(CPreviewControl& control, int png) {
  // The bitmap is cleared before the resource is loaded, so when loading fails the function
  // returns with nothing drawn on it.
  Gdiplus::Graphics* g = control.ClearBitmap();
  const std::unique_ptr<Gdiplus::Bitmap> picture = LoadPngResource(png);
  if (!g || !picture) return;
  RECT client{};
  control.GetClientRect(&client);
  // A client 200 wide and a picture 150 wide give left = 25. A picture wider than the client gives
  // a negative origin, such as -25 for 250, so it is still placed around the middle.
  const int left = (int(client.right - client.left) - int(picture->GetWidth())) / 2;
  const int top = (int(client.bottom - client.top) - int(picture->GetHeight())) / 2;
  g->DrawImage(picture.get(), Gdiplus::REAL(left), Gdiplus::REAL(top));
  control.Invalidate(FALSE);
}

// The key field and the provider belong together: the picker works on placement, and the
// provider's setup writes its key into that same field. The labware page pairs shapeStyle with
// CFuncLabwareStyle in the same way.
CDlgSetting_Needle_Line_Thermometer::CDlgSetting_Needle_Line_Thermometer()
    : CColumnPointerPage(IDD,
                         ColumnRows<GMbNeedleThermometer, &GMbNeedleThermometer::placement, kThermometerEdits,
                                    CFuncLinearThermometerPlacement>(),
                         kGeometryPng) {}

CDlgSetting_Needle_Line_Labware::CDlgSetting_Needle_Line_Labware()
    : CColumnPointerPage(IDD,
                         ColumnRows<GMbNeedleLabware, &GMbNeedleLabware::shapeStyle, kLabwareEdits, CFuncLabwareStyle>(),
                         kGeometryPng) {}
