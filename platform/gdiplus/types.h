/*
 * Defines the plain values that drawing calls exchange: status codes, a packed colour, points,
 * sizes, rectangles and the option enumerations. The structs keep their fields by value and own
 * nothing, so copying one copies all there is to it. They check nothing either: a negative width,
 * for example, is stored as given, and code that needs a real area has to test for it. Rectangles
 * hold a corner and a size, and work out their right and bottom edges on each call. The
 * enumerations are unscoped, so their values convert to integers without a cast.
 */
#pragma once
// Basic value types, status codes and enumerations of the drawing layer.
#include <cstdint>

namespace Gdiplus {

using REAL = float;
using ARGB = std::uint32_t;
using INT = int;
using UINT = unsigned int;
using BYTE = std::uint8_t;

// Success is zero, so a Status used directly as a condition is true on failure.
enum Status {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  ObjectBusy = 4,
  InsufficientBuffer = 5,
  NotImplemented = 6,
  Win32Error = 7,
  WrongState = 8,
  Aborted = 9,
  FileNotFound = 10,
  ValueOverflow = 11,
  AccessDenied = 12,
  UnknownImageFormat = 13,
  FontFamilyNotFound = 14,
  FontStyleNotFound = 15,
  NotTrueTypeFont = 16,
  UnsupportedGdiplusVersion = 17,
  GdiplusNotInitialized = 18,
  PropertyNotFound = 19,
  PropertyNotSupported = 20,
};

// One 32-bit word with alpha in the top byte, then red, green and blue. A default colour is opaque
// black, not transparent.
struct Color {
  ARGB argb = 0xFF000000u;
  Color() = default;
  // The whole word is taken as it stands, alpha included: 0x00FF0000 is a fully transparent red,
  // and opaque red needs 0xFFFF0000.
  constexpr Color(ARGB v) : argb(v) {}  // NOLINT: colours convert from ARGB words freely
  // Each byte is widened to ARGB before its shift; otherwise it would be promoted to a signed int,
  // and an alpha of 128 or more would be shifted into the sign bit. For example (255, 0, 120, 215)
  // packs to 0xFF0078D7.
  constexpr Color(BYTE a, BYTE r, BYTE g, BYTE b)
      : argb((ARGB(a) << 24) | (ARGB(r) << 16) | (ARGB(g) << 8) | ARGB(b)) {}
  constexpr Color(BYTE r, BYTE g, BYTE b) : Color(255, r, g, b) {}
  // The getters shift their channel down to the lowest byte and let the narrowing to BYTE drop the
  // channels above it: for 0xFF0078D7, GetG shifts to 0x00FF0078 and keeps 0x78.
  constexpr BYTE GetA() const { return BYTE(argb >> 24); }
  constexpr BYTE GetR() const { return BYTE(argb >> 16); }
  constexpr BYTE GetG() const { return BYTE(argb >> 8); }
  constexpr BYTE GetB() const { return BYTE(argb); }
  constexpr BYTE GetAlpha() const { return GetA(); }
  constexpr BYTE GetRed() const { return GetR(); }
  constexpr BYTE GetGreen() const { return GetG(); }
  constexpr BYTE GetBlue() const { return GetB(); }
  constexpr ARGB GetValue() const { return argb; }
  void SetValue(ARGB v) { argb = v; }
  static constexpr Color MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) { return Color(a, r, g, b); }
  friend constexpr bool operator==(Color a, Color b) { return a.argb == b.argb; }
};

struct PointF {
  REAL X = 0, Y = 0;
  PointF() = default;
  constexpr PointF(REAL x, REAL y) : X(x), Y(y) {}
  // The comparison is exact, with no tolerance: points that differ by a rounding error are
  // unequal, and a NaN coordinate makes a point unequal even to itself.
  friend constexpr bool operator==(PointF a, PointF b) { return a.X == b.X && a.Y == b.Y; }
  friend constexpr PointF operator+(PointF a, PointF b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr PointF operator-(PointF a, PointF b) { return {a.X - b.X, a.Y - b.Y}; }
};

struct Point {
  INT X = 0, Y = 0;
  Point() = default;
  constexpr Point(INT x, INT y) : X(x), Y(y) {}
  friend constexpr bool operator==(Point a, Point b) { return a.X == b.X && a.Y == b.Y; }
};

struct SizeF {
  REAL Width = 0, Height = 0;
  SizeF() = default;
  constexpr SizeF(REAL w, REAL h) : Width(w), Height(h) {}
};

struct RectF {
  REAL X = 0, Y = 0, Width = 0, Height = 0;
  RectF() = default;
  constexpr RectF(REAL x, REAL y, REAL w, REAL h) : X(x), Y(y), Width(w), Height(h) {}
  constexpr RectF(PointF p, SizeF s) : X(p.X), Y(p.Y), Width(s.Width), Height(s.Height) {}
  constexpr REAL GetLeft() const { return X; }
  constexpr REAL GetTop() const { return Y; }
  constexpr REAL GetRight() const { return X + Width; }
  constexpr REAL GetBottom() const { return Y + Height; }
  // A zero or negative extent in either direction counts as empty, so a line-like rectangle of 10
  // by 0 is empty too.
  constexpr bool IsEmptyArea() const { return Width <= 0 || Height <= 0; }
  // The left and top edges belong to the rectangle, the right and bottom edges do not, so of two
  // rectangles that share an edge only one contains a point on it. With (0, 0, 10, 10), the point
  // (0, 0) is inside and (10, 5) is outside.
  constexpr bool Contains(REAL x, REAL y) const {
    return x >= X && x < X + Width && y >= Y && y < Y + Height;
  }
  // Moves all four edges outwards, which is why the size grows by twice the amount: (10, 10, 20,
  // 20) inflated by (2, 3) becomes (8, 7, 24, 26). Negative amounts shrink it, and nothing stops
  // the size from going below zero.
  constexpr void Inflate(REAL dx, REAL dy) { X -= dx; Y -= dy; Width += 2 * dx; Height += 2 * dy; }
  constexpr void Offset(REAL dx, REAL dy) { X += dx; Y += dy; }
  RectF Clone() const { return *this; }
  friend constexpr bool operator==(const RectF& a, const RectF& b) {
    return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
  }
};

struct Rect {
  INT X = 0, Y = 0, Width = 0, Height = 0;
  Rect() = default;
  constexpr Rect(INT x, INT y, INT w, INT h) : X(x), Y(y), Width(w), Height(h) {}
  // The edge is one past the last column covered: X 5 and Width 3 cover columns 5 to 7 and give 8.
  // The sum must fit in an int.
  constexpr INT GetRight() const { return X + Width; }
  constexpr INT GetBottom() const { return Y + Height; }
  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
  }
};

enum SmoothingMode {
  SmoothingModeInvalid = -1,
  SmoothingModeDefault = 0,
  SmoothingModeHighSpeed = 1,
  SmoothingModeHighQuality = 2,
  SmoothingModeNone = 3,
  SmoothingModeAntiAlias = 4,
};

enum TextRenderingHint {
  TextRenderingHintSystemDefault = 0,
  TextRenderingHintSingleBitPerPixelGridFit = 1,
  TextRenderingHintSingleBitPerPixel = 2,
  TextRenderingHintAntiAliasGridFit = 3,
  TextRenderingHintAntiAlias = 4,
  TextRenderingHintClearTypeGridFit = 5,
};

enum InterpolationMode {
  InterpolationModeInvalid = -1,
  InterpolationModeDefault = 0,
  InterpolationModeLowQuality = 1,
  InterpolationModeHighQuality = 2,
  InterpolationModeBilinear = 3,
  InterpolationModeBicubic = 4,
  InterpolationModeNearestNeighbor = 5,
  InterpolationModeHighQualityBilinear = 6,
  InterpolationModeHighQualityBicubic = 7,
};

enum FillMode { FillModeAlternate = 0, FillModeWinding = 1 };
enum MatrixOrder { MatrixOrderPrepend = 0, MatrixOrderAppend = 1 };
// Exclude and Complement are mirror images: Exclude keeps the existing area less the new one,
// Complement keeps the new area less the existing one.
enum CombineMode {
  CombineModeReplace = 0,
  CombineModeIntersect = 1,
  CombineModeUnion = 2,
  CombineModeXor = 3,
  CombineModeExclude = 4,
  CombineModeComplement = 5,
};
enum WrapMode {
  WrapModeTile = 0,
  WrapModeTileFlipX = 1,
  WrapModeTileFlipY = 2,
  WrapModeTileFlipXY = 3,
  WrapModeClamp = 4,
};
enum LinearGradientMode {
  LinearGradientModeHorizontal = 0,
  LinearGradientModeVertical = 1,
  LinearGradientModeForwardDiagonal = 2,
  LinearGradientModeBackwardDiagonal = 3,
};
enum DashStyle {
  DashStyleSolid = 0,
  DashStyleDash = 1,
  DashStyleDot = 2,
  DashStyleDashDot = 3,
  DashStyleDashDotDot = 4,
};
enum Unit {
  UnitWorld = 0,
  UnitDisplay = 1,
  UnitPixel = 2,
  UnitPoint = 3,
  UnitInch = 4,
  UnitDocument = 5,
  UnitMillimeter = 6,
};
// The values are bits that may be combined; BoldItalic is simply Bold | Italic, 1 | 2 = 3.
enum FontStyle {
  FontStyleRegular = 0,
  FontStyleBold = 1,
  FontStyleItalic = 2,
  FontStyleBoldItalic = 3,
  FontStyleUnderline = 4,
  FontStyleStrikeout = 8,
};
enum StringAlignment { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };
enum StringTrimming {
  StringTrimmingNone = 0,
  StringTrimmingCharacter = 1,
  StringTrimmingWord = 2,
  StringTrimmingEllipsisCharacter = 3,
  StringTrimmingEllipsisWord = 4,
  StringTrimmingEllipsisPath = 5,
};
// Separate bits, combined with |. The result of that is an int, so it needs a cast to become a
// StringFormatFlags again.
enum StringFormatFlags {
  StringFormatFlagsNoFitBlackBox = 0x00000004,
  StringFormatFlagsNoWrap = 0x00001000,
  StringFormatFlagsLineLimit = 0x00002000,
  StringFormatFlagsNoClip = 0x00004000,
};
enum ColorAdjustType { ColorAdjustTypeDefault = 0, ColorAdjustTypeBitmap = 1 };
enum ColorMatrixFlags { ColorMatrixFlagsDefault = 0 };

// Starts with all 25 entries zero, which is not the identity: a caller that wants colours left
// unchanged must set the diagonal to 1.
struct ColorMatrix {
  REAL m[5][5] = {};
};

// Point types of a path, as stored per point.
enum PathPointType : BYTE {
  PathPointTypeStart = 0,
  PathPointTypeLine = 1,
  PathPointTypeBezier = 3,
  // The low three bits hold the kind of point, and the flag 0x80 may be added to it. A stored 0x83
  // is a Bezier point that closes its figure, so mask it before comparing: 0x83 & 0x07 = 3.
  PathPointTypePathTypeMask = 0x07,
  PathPointTypeCloseSubpath = 0x80,
};

}  // namespace Gdiplus
