/*
 * Turns a type code and a few lengths into one closed glassware outline. AddToPath sets up a
 * Vessel on the caller's path, Build adds the pieces for the code, and CloseFigure joins the last
 * point to the first. The pieces run clockwise on screen, apart from the inner wall of a U-tube,
 * and GDI+ links the end of each to the start of the next with a straight line, so many walls,
 * rims and bases have no call of their own. Reordering the calls within a case would therefore
 * change the outline.
 */
#include "draw/shapes_glass.h"

#include <cmath>
#include <initializer_list>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::Status;

namespace Draw3 {
namespace {

// Builds one vessel; all lengths are doubles from the two widths, handed to the path as floats.
class Vessel {
 public:
  Vessel(GraphicsPath* path, double cx, double top, double height, double a, double b)
      : path_(path), cx_(cx), y_(top), h_(height), bottom_(top + height), a_(a), b_(b) {}

  void Line(double x1, double y1, double x2, double y2) {
    path_->AddLine(float(x1), float(y1), float(x2), float(y2));
  }
  // Angles are GDI+ degrees: 0 points right and positive sweeps run clockwise, so 90 is the
  // bottom, 180 the left and 270 the top of the box.
  void Arc(double x, double y, double w, double h, double start, double sweep) {
    path_->AddArc(float(x), float(y), float(w), float(h), float(start), float(sweep));
  }
  void Lines(std::initializer_list<PointF> pts) { path_->AddLines(pts.begin(), int(pts.size())); }
  PointF P(double x, double y) const { return PointF(float(x), float(y)); }

  // The circle of diameter b resting on the bottom edge, meeting the neck's sides when b >= a.
  void Bulb() {
    if (b_ >= a_) {
      // s is the angle from the top of the circle at which it lies a/2 from the centre line. With
      // a 10 and b 20, s is 30, so the arc starts at -60 and sweeps 300 degrees, ending at 240 on
      // the left side of the neck.
      const double s = std::asin(a_ / b_) * 180 / kShapePi;
      Arc(cx_ - b_ / 2, bottom_ - b_, b_, b_, s - 90, 360 - 2 * s);
    } else {
      // Here a / b exceeds 1 and asin would give no number, so a lower half circle is used
      // instead.
      Arc(cx_ - b_ / 2, bottom_ - b_, b_, b_, 0, 180);
    }
  }
  // The rolled lip at the top of the neck.
  void Lip() {
    const double a = a_, lipY = y_ + 0.4 * a;
    Line(cx_ - a / 2, lipY, cx_ - 0.665 * a, lipY);
    Arc(cx_ - 0.865 * a, y_, 0.4 * a, 0.4 * a, 90, 180);
    Arc(cx_ + 0.465 * a, y_, 0.4 * a, 0.4 * a, 270, 180);
    Line(cx_ + 0.665 * a, lipY, cx_ + a / 2, lipY);
  }
  // The two rounded bottom corners of radius f*b/2.
  void Corners(double f) {
    // d is the diameter handed to both arcs: f 0.35 and b 100 give 35, a radius of 17.5. The right
    // corner comes first to keep the clockwise order, and the link between the two is the base.
    const double d = f * b_;
    Arc(cx_ + b_ / 2 - d, bottom_ - d, d, d, 0, 90);
    Arc(cx_ - b_ / 2, bottom_ - d, d, d, 90, 90);
  }
  // Neck sides from k*H up to the top and back down (conical flasks).
  void Neck(double k) {
    const double a = a_;
    // Ends on the right, so the piece that follows must begin on the right too; the links to and
    // from it become the sloping sides.
    Lines({P(cx_ - a / 2, y_ + k * h_), P(cx_ - a / 2, y_), P(cx_ + a / 2, y_), P(cx_ + a / 2, y_ + k * h_)});
  }
  // The outer wall of a U-tube: the right wall's top, the bottom half circle, the left wall's top.
  void UOuter(double rightWall, double leftWall) {
    const double b = b_;
    Line(cx_ + b / 2 - rightWall, y_, cx_ + b / 2, y_);
    Arc(cx_ - b / 2, bottom_ - b, b, b, 0, 180);
    Line(cx_ - b / 2, y_, cx_ - b / 2 + leftWall, y_);
  }

  void Build(int type) {
    const double cx = cx_, Y = y_, H = h_, B = bottom_, a = a_, b = b_;
    switch (type) {
      case 0: Line(cx - a / 2, Y, cx + a / 2, Y); Bulb(); return;
      case 1: Lip(); Bulb(); return;
      case 2: case 3: case 4: {
        const double k = type == 2 ? 0.3 : type == 3 ? 0.5 : 0.7;
        Lines({P(cx - b / 2, Y), P(cx + b / 2, Y), P(cx + a / 2, Y + k * H), P(cx + a / 2, B),
               P(cx - a / 2, B), P(cx - a / 2, Y + k * H)});
        return;
      }
      case 5: case 6: case 7: {
        const double k = type == 5 ? 0.7 : type == 6 ? 0.5 : 0.3;
        Lines({P(cx - a / 2, Y), P(cx + a / 2, Y), P(cx + a / 2, Y + k * H), P(cx + b / 2, B),
               P(cx - b / 2, B), P(cx - a / 2, Y + k * H)});
        return;
      }
      case 8: case 9: case 10:
        Neck(type == 8 ? 0.7 : type == 9 ? 0.5 : 0.3);
        Corners(0.35);
        return;
      case 11: case 12: case 13:
        Neck(type == 11 ? 0.7 : type == 12 ? 0.5 : 0.3);
        Arc(cx - b / 2, B - 0.2 * b, b, 0.2 * b, 0, 180);
        return;
      case 14: case 15: case 16: {
        const double k = type == 14 ? 0.3 : type == 15 ? 0.2 : 0.1;
        Line(cx - a / 2, Y, cx + a / 2, Y);
        // This quarter circle is centred at cx + a/2 with radius (b - a) / 2, so it leaves the
        // neck at its side and ends on the body's side. With a 20 and b 60 it runs from cx + 10 to
        // cx + 30. It needs b larger than a.
        Arc(cx + a - b / 2, Y + k * H, b - a, b - a, 270, 90);
        Corners(0.35);
        Arc(cx - b / 2, Y + k * H, b - a, b - a, 180, 90);
        return;
      }
      case 17: Line(cx - a / 2, Y, cx + a / 2, Y); Arc(cx - a / 2, B - a, a, a, 0, 180); return;
      case 18: Lip(); Arc(cx - a / 2, B - a, a, a, 0, 180); return;
      case 19:
        Line(cx + a / 2, Y, cx + a / 2, B - 0.3 * a);
        Arc(cx - a, B - 0.3 * a, 2 * a, 0.3 * a, 0, 180);
        Line(cx - a / 2, B - 0.3 * a, cx - a / 2, Y + 0.6 * a);
        Arc(cx - 0.85 * a, Y, 0.4 * a, 0.4 * a, 180, 90);
        return;
      case 20: Line(cx - b / 2, Y, cx + b / 2, Y); Corners(0.35); return;
      case 21:
        Line(cx - b / 2, Y, cx + b / 2, Y);
        Arc(cx + 0.465 * b, Y, 0.1 * b, 0.1 * b, 270, 180);
        Line(cx + 0.515 * b, Y + 0.1 * b, cx + b / 2, Y + 0.1 * b);
        Corners(0.35);
        Line(cx - b / 2, Y + 0.135 * b, cx - 0.59 * b, Y + 0.09 * b);
        Arc(cx - 0.59 * b, Y, 0.18 * b, 0.18 * b, 180, 90);
        return;
      case 22:
        Arc(cx - b / 2, Y, 0.35 * b, 0.35 * b, 180, 90);
        Arc(cx + 0.15 * b, Y, 0.35 * b, 0.35 * b, 270, 90);
        Corners(0.35);
        return;
      // A U-tube is one figure: the outer wall, then the inner wall traversed backwards.
      case 23:
        UOuter(a / 2, a / 2);
        Arc(cx - b / 2 + a / 2, B - b + a / 2, b - a, b - a, 180, -180);
        return;
      case 24:
        UOuter(0.8 * a, a / 2);
        // The inner half circle keeps the centre height of the outer one, B - b/2, and its
        // diameter is b less both walls, 0.8a and 0.5a. The glass at the bottom is then 0.65a
        // thick, halfway between the two.
        Arc(cx - b / 2 + a / 2, B - b + 0.65 * a, b - 1.3 * a, b - 1.3 * a, 180, -180);
        return;
      case 25:
        UOuter(a / 2, 0.8 * a);
        Arc(cx - b / 2 + 0.8 * a, B - b + 0.65 * a, b - 1.3 * a, b - 1.3 * a, 180, -180);
        return;
      case 26: {
        const double shoulder = Y + 0.2 * H - (b - a) / 4;
        Line(cx - a / 2, Y, cx + a / 2, Y);
        Arc(cx + a - b / 2, shoulder, b - a, (b - a) / 4, 270, 90);
        Line(cx + b / 2, B, cx - b / 2, B);
        Arc(cx - b / 2, shoulder, b - a, (b - a) / 4, 180, 90);
        return;
      }
      case 27:
        Lines({P(cx - a / 2, Y + 0.15 * H), P(cx - a / 2, Y + 0.2 * a), P(cx - 0.565 * a, Y + 0.2 * a)});
        Arc(cx - 0.665 * a, Y, 0.2 * a, 0.2 * a, 90, 180);
        Arc(cx + 0.465 * a, Y, 0.2 * a, 0.2 * a, 270, 180);
        Lines({P(cx + 0.565 * a, Y + 0.2 * a), P(cx + a / 2, Y + 0.2 * a), P(cx + a / 2, Y + 0.15 * H)});
        Corners(0.45);
        return;
      default: return;  // unknown types add nothing here
    }
  }

 private:
  GraphicsPath* path_;
  double cx_, y_, h_, bottom_, a_, b_;
};

}  // namespace

Status GShapeLabware::AddToPath(GraphicsPath* path) const {
  Vessel vessel(path, CenterX(), Y, Height, neckWidth, bodyWidth);
  vessel.Build(type);  // an unknown type adds only the close below
  return path->CloseFigure();
}

}  // namespace Draw3
