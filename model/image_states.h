#pragma once
// Picture state elements: one picture out of a list, the picture of the current state (a lamp on
// or off, a switch up or down). The state index is the element's value. The switch flips between
// states 0 and 1 when its layer is clicked.
#include <memory>
#include <vector>

#include "canvas/image_holder.h"
#include "draw/picture_cells.h"
#include "draw/position.h"
#include "model/member.h"
#include "platform/gdiplus/graphics.h"

namespace GGauge {

// Built-in state pictures 0-3: green, red and amber lit lamps, the grey unlit lamp.
inline constexpr int kPngStatePicture0 = 172;
inline constexpr int kPngStatePictureUnlit = 175;
// Button styles 0-5: two-picture switch strips.
inline constexpr int kPngSwitchStrip0 = 163;

// One state: its picture and how it is filled in.
class GOneImageState {
 public:
  GOneImageState() = default;
  GOneImageState(const GOneImageState&) = delete;
  GOneImageState& operator=(const GOneImageState&) = delete;
  virtual ~GOneImageState() = default;

  // Stores the style; 0-3 load built-in state picture 172 + style as a one-frame strip.
  virtual void SetStyle(int newStyle);
  // The state into the pixel rectangle: the picture for the picture fill types (100-103), else the
  // fill type in red and blue. No outline.
  void Draw(Gdiplus::Graphics& graphics, float x, float y, float width, float height);

  int32_t style = 0;  // 0-3 built-in picture, -10 user picture, or what the maker stored
  int32_t fillType = 100;
  Draw3::GShapePictureSingle picture;
};

// The state of a switch: its style is only stored.
class GOneImageBtn : public GOneImageState {
 public:
  void SetStyle(int newStyle) override { style = newStyle; }
};

class GMbImageState : public GMember {
 public:
  GMbImageState();
  // Deep copy: every state copied (as a plain state) with its style, fill type and picture.
  GMbImageState(const GMbImageState& other);
  GMbImageState& operator=(const GMbImageState&) = delete;
  ~GMbImageState() override;

  GMbImageState* Clone() const override { return new GMbImageState(*this); }
  // The member record; rect; fitToLayer, state, layout; the state count; each state's picture
  // record, style and fill type. Reading appends the states read.
  void Serialize(ByteStream& stream) override;
  // The current state's picture over the layer (or in rect mapped into it); nothing for a state
  // outside the list.
  void Draw(Gdiplus::Graphics& graphics) override;
  // Layouts 0-2: the circle of 0.9 the inscribed radius about the layer's centre; others the
  // layer's rectangle.
  std::unique_ptr<Gdiplus::GraphicsPath> GetOutlinePath() override;
  // The state index is the value (truncated toward zero).
  void SetValue(double x) override;
  double GetValue() override { return GetState(); }
  void SetState(int i) override { state = i; }
  int GetState() override { return state; }
  void GetStateRange(int* first, int* last, int* current) override;
  int GetColorPresetCount() override { return 3; }
  // layout = preset; 0-2 give two states: built-in picture preset, then the unlit lamp.
  void ApplyColorPreset(int preset) override;
  int InRange(double x, double* nearest) override;
  int StepToward(double target, double* applied) override;
  // A point in the layer asks for state 1 from any state but 1, and for state 0 from state 1.
  int ValueFromPoint(int x, int y, double* out) override;
  int GetStyleCount() override { return 4; }
  // A new empty state of this element's kind (fill type 100, style 0); the caller owns it.
  virtual std::unique_ptr<GOneImageState> NewState() const;

  // List operations. An index that names no state changes nothing.
  void ClearStates();
  void AddState(int newStyle);
  // Before index; the list's length appends.
  void InsertState(int newStyle, int index);
  // Frame 0 or 1 of a two-frame strip.
  void AddStateFromImage(ImageHolder& image, int frame);
  void AddStateFromResource(int pngId);
  // The state at index (the list keeps it), or null.
  GOneImageState* GetState(int index);
  void RemoveState(int index);
  // Takes the state at from out and inserts it at to, counted in the list without it.
  void MoveState(int to, int from);
  // A new state in place of the one at index: style -10 takes the image as its only picture.
  void ReplaceState(int index, int newStyle, ImageHolder* image);
  // The target list becomes copies of the source list's states; the two may be the same list.
  void CopyStates(std::vector<std::unique_ptr<GOneImageState>>& to,
                  const std::vector<std::unique_ptr<GOneImageState>>& from) const;
  // One 100 x 100 white-backed picture per state, the element drawn in the square (20, 12, 60, 60).
  void RenderStateThumbnails(std::vector<std::unique_ptr<ImageHolder>>& out) const;

  Draw3::Position rect;  // in the layer's 100 x 100 logical box; used when fitToLayer is 0
  int32_t layout = 0;    // the last preset or button style applied; picks the hit outline
  std::vector<std::unique_ptr<GOneImageState>> states;
  int32_t state = 0;
  int32_t fitToLayer = 1;

 private:
  static std::unique_ptr<GOneImageState> CopyState(const GOneImageState& source);
  bool HasIndex(int index) const { return index >= 0 && size_t(index) < states.size(); }
};

class GMbImageBtnEx : public GMbImageState {
 public:
  GMbImageBtnEx();
  GMbImageBtnEx(const GMbImageBtnEx& other) = default;
  ~GMbImageBtnEx() override = default;

  GMbImageBtnEx* Clone() const override { return new GMbImageBtnEx(*this); }
  int GetColorPresetCount() override { return 9; }
  void ApplyColorPreset(int preset) override { SetButtonStyle(preset); }
  int GetStyleCount() override { return 10; }
  std::unique_ptr<GOneImageState> NewState() const override;

  // layout = n; 0-5 the two halves of switch strip 163 + n; 6-8 built-in picture n - 6 and the
  // unlit lamp; others nothing more.
  void SetButtonStyle(int n);
};

}  // namespace GGauge
