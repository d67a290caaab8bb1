#pragma once
// Lamp styles: stateless painters that draw one lamp into a rectangle from a bright colour c1
// (the light) and a dark colour c2 (its rim or shade), and give its outline for hit tests.
#include <memory>

#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/path.h"

namespace Draw3 {

enum LampStyle : int {
  LampCircular = 0,
  LampCircular2 = 1,
  LampCircularSignalLamp = 2,
  LampRect = 3,
  LampCircular3 = 4,
  LampCircular4 = 5,
  LampCircular5 = 6,
  LampRect2 = 7,
};

class GState {
 public:
  GState() = default;
  GState(const GState&) = delete;
  GState& operator=(const GState&) = delete;
  virtual ~GState() = default;

  // A green lamp.
  virtual void DrawDefault(Gdiplus::Graphics& graphics, const Gdiplus::RectF& rect) const;
  // Draws the lamp; the graphics' smoothing mode is as before afterwards.
  virtual void Draw(Gdiplus::Graphics& graphics, Gdiplus::ARGB c1, Gdiplus::ARGB c2,
                    const Gdiplus::RectF& rect) const = 0;
  // The lamp's outline (fill mode Alternate): the centred circle of the shorter side, or the
  // rectangle for the rectangular styles.
  virtual std::unique_ptr<Gdiplus::GraphicsPath> GetHitPath(const Gdiplus::RectF& rect) const;
};

// Disc with a radial gradient and a thin rim.
class GStateCircular : public GState {
 public:
  void Draw(Gdiplus::Graphics& graphics, Gdiplus::ARGB c1, Gdiplus::ARGB c2, const Gdiplus::RectF& rect) const override;
};

// Disc with a vertical gradient and a wide mid-tone rim.
class GStateCircular2 : public GState {
 public:
  void Draw(Gdiplus::Graphics& graphics, Gdiplus::ARGB c1, Gdiplus::ARGB c2, const Gdiplus::RectF& rect) const override;
};

// Grey bezel around a smaller gradient disc with a dark ring.
class GStateCircularSignalLamp : public GState {
 public:
  void Draw(Gdiplus::Graphics& graphics, Gdiplus::ARGB c1, Gdiplus::ARGB c2, const Gdiplus::RectF& rect) const override;
};

// Rectangle with a vertical gradient and a wide mid-tone rim.
class GStateRect : public GState {
 public:
  void Draw(Gdiplus::Graphics& graphics, Gdiplus::ARGB c1, Gdiplus::ARGB c2, const Gdiplus::RectF& rect) const override;
  std::unique_ptr<Gdiplus::GraphicsPath> GetHitPath(const Gdiplus::RectF& rect) const override;
};

// Sphere with an off-centre highlight and a hairline outline.
class GStateCircular3 : public GState {
 public:
  void Draw(Gdiplus::Graphics& graphics, Gdiplus::ARGB c1, Gdiplus::ARGB c2, const Gdiplus::RectF& rect) const override;
};

// Sphere over a translucent shadow ring.
class GStateCircular4 : public GState {
 public:
  void Draw(Gdiplus::Graphics& graphics, Gdiplus::ARGB c1, Gdiplus::ARGB c2, const Gdiplus::RectF& rect) const override;
};

// Radial-gradient disc with a glossy highlight cap.
class GStateCircular5 : public GState {
 public:
  void Draw(Gdiplus::Graphics& graphics, Gdiplus::ARGB c1, Gdiplus::ARGB c2, const Gdiplus::RectF& rect) const override;
};

// Bevelled panel: light frame, gradient face, gloss and shade bands.
class GStateRect2 : public GState {
 public:
  void Draw(Gdiplus::Graphics& graphics, Gdiplus::ARGB c1, Gdiplus::ARGB c2, const Gdiplus::RectF& rect) const override;
  std::unique_ptr<Gdiplus::GraphicsPath> GetHitPath(const Gdiplus::RectF& rect) const override;
};

// The style object of a lamp style code; null for codes outside 0-7.
std::unique_ptr<GState> CreateGState(int code);

// Fills the disc of radius r about the centre so that it looks like a lit ball: c1 at a highlight
// up and left of the centre, c2 towards the far edge.
void FillSphereDisc(Gdiplus::Graphics& graphics, Gdiplus::ARGB c1, Gdiplus::ARGB c2, const Gdiplus::PointF& centre,
                    double r);

// The mid tone of two colours: each channel, alpha included, is (a + b) div 2.
Gdiplus::ARGB MixColor(Gdiplus::ARGB a, Gdiplus::ARGB b);

}  // namespace Draw3
