/*
 * Keeps a list of pictures and draws the one whose index is the current state, so setting a value
 * is the same as choosing a picture. Presets and button styles rebuild the list through the add
 * and insert methods, which get their entries from the virtual NewState, so the switch can supply
 * its own kind. The state index is stored without a check against the list; drawing tests it
 * instead. The value methods translate between numbers, clicked points and state indices. Copies
 * and thumbnails work on separate state objects, so the source element is left alone.
 */
#include "model/image_states.h"

#include <algorithm>

#include "draw/fill.h"
#include "draw/shapes_basic.h"
#include "model/layer.h"
#include "platform/gdiplus/brush.h"

namespace GGauge {

namespace {

// Takes ownership of the path the shape creates, so the callers have nothing to delete.
std::unique_ptr<Gdiplus::GraphicsPath> PathOf(const Draw3::GShape& shape) {
  return std::unique_ptr<Gdiplus::GraphicsPath>(shape.CreatePath());
}

}  // namespace

void GOneImageState::SetStyle(int newStyle) {
  style = newStyle;
  // Any other style leaves the picture as it was, so the number can be stored first and the
  // picture supplied separately.
  if (newStyle >= 0 && newStyle <= 3) picture.LoadStateStrip(kPngStatePicture0 + newStyle, 1);
}

void GOneImageState::Draw(Gdiplus::Graphics& graphics, float x, float y, float width, float height) {
  const bool isPicture = fillType >= Draw3::FillPictureFit && fillType <= Draw3::FillPictureCentered;
  // The picture is handed over only for the picture fill types; the two colours below serve the
  // others.
  Draw3::GFill fill(fillType, isPicture ? &picture : nullptr);
  fill.color1 = 0xFFFF0000u;
  fill.color2 = 0xFF0000FFu;
  Draw3::GShapeRect shape;
  shape.X = x;
  shape.Y = y;
  shape.Width = width;
  shape.Height = height;
  std::unique_ptr<Gdiplus::GraphicsPath> path = PathOf(shape);
  if (path) fill.Fill(graphics, path.get(), shape);
}

GMbImageState::GMbImageState() : rect(Gdiplus::RectF(0, 0, 0, 0)) {
  typeId = kTypeGMbImageState;
  typeName = L"ImageStateIndicator";
}

// Written out because the list holds unique pointers and cannot be copied by default. A field
// added to the class has to be added here too, or clones lose it.
GMbImageState::GMbImageState(const GMbImageState& other)
    : GMember(other), rect(other.rect), layout(other.layout), state(other.state), fitToLayer(other.fitToLayer) {
  CopyStates(states, other.states);
}

GMbImageState::~GMbImageState() { ClearStates(); }

std::unique_ptr<GOneImageState> GMbImageState::CopyState(const GOneImageState& source) {
  auto copy = std::make_unique<GOneImageState>();
  copy->style = source.style;
  copy->fillType = source.fillType;
  copy->picture.Assign(source.picture);
  return copy;
}

std::unique_ptr<GOneImageState> GMbImageState::NewState() const { return std::make_unique<GOneImageState>(); }

void GMbImageState::Serialize(ByteStream& stream) {
  GMember::Serialize(stream);
  rect.Serialize(stream);
  stream.Serialize(fitToLayer);
  stream.Serialize(state);
  stream.Serialize(layout);
  // The count goes through the same call in both directions: it is the list's length when storing
  // and is overwritten by the stored number when reading.
  int32_t count = int32_t(states.size());
  stream.Serialize(count);
  if (stream.IsStoring()) {
    for (auto& s : states) {
      s->picture.Serialize(stream);
      stream.Serialize(s->style);
      stream.Serialize(s->fillType);
    }
    return;
  }
  // Appended behind the states already held; a short stream stops with an error at its end.
  for (int32_t i = 0; i < count; ++i) {
    // NewState is virtual, so a switch reads its entries into its own kind of state.
    std::unique_ptr<GOneImageState> s = NewState();
    s->picture.Serialize(stream);
    stream.Serialize(s->style);
    stream.Serialize(s->fillType);
    states.push_back(std::move(s));
  }
}

void GMbImageState::Draw(Gdiplus::Graphics& graphics) {
  if (!parent) return;
  Gdiplus::RectF layer;
  parent->GetLayoutRect(&layer);
  const Gdiplus::RectF target = fitToLayer ? layer : Draw3::Position(layer).MapRect(rect);
  // An empty list or a state beyond its end draws nothing, which lets state be set before the
  // pictures are there.
  if (!HasIndex(state)) return;
  states[size_t(state)]->Draw(graphics, target.X, target.Y, target.Width, target.Height);
}

std::unique_ptr<Gdiplus::GraphicsPath> GMbImageState::GetOutlinePath() {
  if (!parent) return nullptr;
  Gdiplus::RectF r;
  parent->GetLayoutRect(&r);
  if (layout >= 0 && layout <= 2) {
    // The shorter side decides: a layer of 200 x 100 gives a radius of 0.9 * 100 / 2 = 45.
    const float radius = 0.9f * std::min(r.Width, r.Height) / 2;
    Draw3::GShapeRound round;
    round.SetCircle(r.X + r.Width / 2, r.Y + r.Height / 2, radius);
    return PathOf(round);
  }
  Draw3::GShapeRect box;
  box.X = r.X;
  box.Y = r.Y;
  box.Width = r.Width;
  box.Height = r.Height;
  return PathOf(box);
}

void GMbImageState::SetValue(double x) { SetState(ValueToState(x)); }

void GMbImageState::GetStateRange(int* first, int* last, int* current) {
  if (first) *first = 0;
  // An empty list reports the range 0 to 0, the same as a list with one state.
  if (last) *last = states.empty() ? 0 : int(states.size()) - 1;
  if (current) *current = state;
}

void GMbImageState::ApplyColorPreset(int preset) {
  // Stored even for a preset outside 0-2, which switches the outline to the rectangle and keeps
  // the present states.
  layout = preset;
  if (preset < 0 || preset > 2) return;
  ClearStates();
  // Preset 1, for example, gives picture 173 as state 0 and the unlit lamp, 175, as state 1. The
  // current state index is not reset.
  AddState(preset);
  AddState(3);
}

// Tests the converted index, not x itself: with two states 1.9 becomes 1 and is in range, while 5
// is not and gives nearest 1. nearest is written only when the answer is 0.
int GMbImageState::InRange(double x, double* nearest) {
  int first = 0, last = 0;
  GetStateRange(&first, &last, nullptr);
  const int t = ValueToState(x);
  if (first <= t && t <= last) return 1;
  if (nearest) *nearest = x < first ? first : last;
  return 0;
}

// Goes to the target in a single step. It returns 0 and leaves applied alone when the state is
// already there, so a caller can repeat it until nothing changes.
int GMbImageState::StepToward(double target, double* applied) {
  const int t = ValueToState(target);
  if (t == state) return 0;
  SetState(t);
  if (applied) *applied = GetState();
  return 1;
}

// Only proposes a value; the state changes when the caller sets it.
int GMbImageState::ValueFromPoint(int x, int y, double* out) {
  if (!parent) return 0;
  Gdiplus::RectF r;
  parent->GetLayoutRect(&r);
  // The right and bottom edges are excluded, so layers lying side by side do not both claim a
  // point on their common edge.
  const bool inside = x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + r.Height;
  if (!inside) return 0;
  if (out) *out = GetState() != 1 ? 1 : 0;
  return 1;
}

void GMbImageState::ClearStates() { states.clear(); }

void GMbImageState::AddState(int newStyle) { InsertState(newStyle, int(states.size())); }

void GMbImageState::InsertState(int newStyle, int index) {
  // An index equal to the length is allowed and appends, which AddState relies on.
  if (index < 0 || size_t(index) > states.size()) return;
  std::unique_ptr<GOneImageState> s = NewState();
  s->SetStyle(newStyle);
  s->fillType = Draw3::FillPictureFit;
  states.insert(states.begin() + index, std::move(s));
}

void GMbImageState::AddStateFromImage(ImageHolder& image, int frame) {
  std::unique_ptr<GOneImageState> s = NewState();
  s->picture.SetStripFrame(image, frame);
  s->fillType = Draw3::FillPictureFit;
  states.push_back(std::move(s));
}

void GMbImageState::AddStateFromResource(int pngId) {
  std::unique_ptr<GOneImageState> s = NewState();
  s->picture.LoadStateStrip(pngId, 1);
  s->fillType = Draw3::FillPictureFit;
  states.push_back(std::move(s));
}

GOneImageState* GMbImageState::GetState(int index) { return HasIndex(index) ? states[size_t(index)].get() : nullptr; }

void GMbImageState::RemoveState(int index) {
  if (HasIndex(index)) states.erase(states.begin() + index);
}

void GMbImageState::MoveState(int to, int from) {
  if (!HasIndex(from)) return;
  std::unique_ptr<GOneImageState> s = std::move(states[size_t(from)]);
  states.erase(states.begin() + from);
  // The position counts in the list after removal: in A, B, C, moving from 0 to 1 gives B, A, C.
  // Negative targets are raised to 0 before the cast, which would otherwise make them huge, and
  // large ones go to the end.
  const size_t at = std::clamp<size_t>(size_t(std::max(to, 0)), 0, states.size());
  states.insert(states.begin() + ptrdiff_t(at), std::move(s));
}

void GMbImageState::ReplaceState(int index, int newStyle, ImageHolder* image) {
  if (!HasIndex(index)) return;
  std::unique_ptr<GOneImageState> s = NewState();
  s->SetStyle(newStyle);
  s->fillType = Draw3::FillPictureFit;
  if (newStyle == -10 && image) s->picture.SetSingleImage(*image);
  // The old state is destroyed here, so a pointer obtained earlier from GetState for this index is
  // no longer valid.
  states[size_t(index)] = std::move(s);
}

void GMbImageState::CopyStates(std::vector<std::unique_ptr<GOneImageState>>& to,
                               const std::vector<std::unique_ptr<GOneImageState>>& from) const {
  // Copied first, so a list copied onto itself keeps its states.
  std::vector<std::unique_ptr<GOneImageState>> copies;
  copies.reserve(from.size());
  for (const auto& s : from) {
    // Empty entries are dropped, so later states can move to a lower index in the copy.
    if (s) copies.push_back(CopyState(*s));
  }
  to = std::move(copies);
}

void GMbImageState::RenderStateThumbnails(std::vector<std::unique_ptr<ImageHolder>>& out) const {
  // Declared before the clone, so it is destroyed after it and the clone's parent pointer stays
  // valid throughout.
  GGroupLayerEx layer;
  const Gdiplus::RectF square(19.999998f, 11.999998f, 60.000004f, 60.000004f);
  layer.rect = square;
  layer.explicitRect = square;
  // The states are stepped through on a clone, which leaves this element's own state and parent
  // untouched.
  std::unique_ptr<GMbImageState> clone(Clone());
  clone->SetParent(&layer);
  const Gdiplus::SolidBrush white(Gdiplus::Color(0xFFFFFFFFu));
  for (size_t i = 0; i < clone->states.size(); ++i) {
    auto holder = std::make_unique<ImageHolder>();
    ImageHolder::CreateBitmap(nullptr, *holder, 100, 100);
    if (std::unique_ptr<Gdiplus::Graphics> g = ImageHolder::CreateGraphics(*holder, Gdiplus::SmoothingModeDefault)) {
      // One unit larger than the bitmap on each side, so its border pixels are fully covered with
      // white.
      g->FillRectangle(&white, -1.0f, -1.0f, 102.0f, 102.0f);
      clone->SetState(int(i));
      clone->Draw(*g);
    }
    // Added even when no graphics could be made, so the pictures stay in step with the state
    // indices. Existing entries in out are kept.
    out.push_back(std::move(holder));
  }
}

GMbImageBtnEx::GMbImageBtnEx() {
  typeId = kTypeGMbImageBtnEx;
  typeName = L"Switch";
  fitToLayer = 1;
  state = 0;
  mode = 0;
}

// Switch states only store a style number, so their pictures have to come from SetButtonStyle or
// another call that supplies an image.
std::unique_ptr<GOneImageState> GMbImageBtnEx::NewState() const { return std::make_unique<GOneImageBtn>(); }

void GMbImageBtnEx::SetButtonStyle(int n) {
  // Also decides the outline: buttons 0-2 get the circle and higher ones the rectangle. A number
  // outside 0-8 changes only this.
  layout = n;
  if (n >= 0 && n <= 5) {
    ClearStates();
    ImageHolder strip;
    ImageHolder::LoadPng(kPngSwitchStrip0 + n, strip);
    // The order fixes the meaning: frame 0 shows state 0 and frame 1 state 1. Button 2, for
    // example, uses strip 165.
    AddStateFromImage(strip, 0);
    AddStateFromImage(strip, 1);
    ImageHolder::Reset(strip);
  } else if (n >= 6 && n <= 8) {
    ClearStates();
    // Button 7 takes picture 172 + 1 = 173 for state 0 and the unlit lamp for state 1.
    AddStateFromResource(kPngStatePicture0 + (n - 6));
    AddStateFromResource(kPngStatePictureUnlit);
  }
}

}  // namespace GGauge
