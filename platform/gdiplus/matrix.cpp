/*
 * Does the arithmetic of an affine matrix held as six numbers. Translate, Scale, Rotate, RotateAt
 * and Shear each build a small matrix and pass it to Multiply, which combines it with the current
 * one on the side the order asks for. Elements are computed aside and tested before they are
 * stored, so a refused call leaves the matrix as it was and records the failure in last_.
 */
#include "platform/gdiplus/matrix.h"

#include <cmath>
#include <initializer_list>

#include "platform/gdiplus/finite.h"

namespace Gdiplus {
namespace {

using detail::Finite;

// Row-vector convention: the result maps p to (p * a) * b, so a is applied first.
void Product(const REAL a[6], const REAL b[6], REAL out[6]) {
  // Summed in double and written out only at the end, so out may be the same array as a or b.
  double r[6];
  r[0] = double(a[0]) * b[0] + double(a[1]) * b[2];
  r[1] = double(a[0]) * b[1] + double(a[1]) * b[3];
  r[2] = double(a[2]) * b[0] + double(a[3]) * b[2];
  r[3] = double(a[2]) * b[1] + double(a[3]) * b[3];
  r[4] = double(a[4]) * b[0] + double(a[5]) * b[2] + b[4];
  r[5] = double(a[4]) * b[1] + double(a[5]) * b[3] + b[5];
  for (int i = 0; i < 6; ++i) out[i] = REAL(r[i]);
}

}  // namespace

// Elements that are not finite leave the identity from the member initialisers, with the failure
// in last_.
Matrix::Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
  SetElements(m11, m12, m21, m22, dx, dy);
}

void Matrix::GetElements(REAL out[6]) const {
  for (int i = 0; i < 6; ++i) out[i] = m_[i];
}

Status Matrix::SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) {
  if (!Finite({m11, m12, m21, m22, dx, dy})) return last_ = InvalidParameter;
  m_[0] = m11; m_[1] = m12; m_[2] = m21; m_[3] = m22; m_[4] = dx; m_[5] = dy;
  return Ok;
}

Status Matrix::Reset() {
  const REAL id[6] = {1, 0, 0, 1, 0, 0};
  for (int i = 0; i < 6; ++i) m_[i] = id[i];
  return Ok;
}

Status Matrix::Multiply(const Matrix* other, MatrixOrder order) {
  if (!other) return last_ = InvalidParameter;
  REAL r[6];
  // Prepend makes other act first. On a matrix that moves by 10, scaling by 2 takes x = 3 to 3 * 2
  // + 10 = 16 when prepended and to (3 + 10) * 2 = 26 when appended.
  if (order == MatrixOrderPrepend) Product(other->m_, m_, r);
  else Product(m_, other->m_, r);
  // Finite factors can still overflow when multiplied.
  if (!Finite({r[0], r[1], r[2], r[3], r[4], r[5]})) return last_ = InvalidParameter;
  for (int i = 0; i < 6; ++i) m_[i] = r[i];
  return Ok;
}

Status Matrix::Translate(REAL dx, REAL dy, MatrixOrder order) {
  // Tested before t is built: a refused t would be the identity, and Multiply would then report
  // Ok.
  if (!Finite({dx, dy})) return last_ = InvalidParameter;
  Matrix t(1, 0, 0, 1, dx, dy);
  return Multiply(&t, order);
}

Status Matrix::Scale(REAL sx, REAL sy, MatrixOrder order) {
  if (!Finite({sx, sy})) return last_ = InvalidParameter;
  Matrix s(sx, 0, 0, sy, 0, 0);
  return Multiply(&s, order);
}

Status Matrix::Rotate(REAL degrees, MatrixOrder order) {
  if (!Finite({degrees})) return last_ = InvalidParameter;
  // Whole turns are dropped first, so 450 degrees is computed as 90.
  const double a = std::fmod(double(degrees), 360.0) * M_PI / 180.0;
  double c = std::cos(a), s = std::sin(a);
  // Keep quarter turns exact so that rotated pixel grids stay aligned.
  if (std::fabs(c) < 1e-15) c = 0;
  // sin(M_PI) comes out near 1.2e-16 rather than 0, so a half turn would otherwise shear slightly.
  if (std::fabs(s) < 1e-15) s = 0;
  Matrix r(REAL(c), REAL(s), REAL(-s), REAL(c), 0, 0);
  return Multiply(&r, order);
}

Status Matrix::RotateAt(REAL degrees, const PointF& centre, MatrixOrder order) {
  if (!Finite({degrees, centre.X, centre.Y})) return last_ = InvalidParameter;
  // Moves the centre to the origin, turns, and moves back, hence the appends. With centre (10, 0)
  // and 90 degrees, (11, 0) goes to (1, 0), (0, 1) and then (10, 1).
  Matrix m(1, 0, 0, 1, -centre.X, -centre.Y);
  m.Rotate(degrees, MatrixOrderAppend);
  m.Translate(centre.X, centre.Y, MatrixOrderAppend);
  return Multiply(&m, order);
}

Status Matrix::Shear(REAL sx, REAL sy, MatrixOrder order) {
  if (!Finite({sx, sy})) return last_ = InvalidParameter;
  Matrix s(1, sy, sx, 1, 0, 0);
  return Multiply(&s, order);
}

Status Matrix::Invert() {
  const double det = double(m_[0]) * m_[3] - double(m_[1]) * m_[2];
  if (!detail::InvertibleDeterminant(det)) return last_ = InvalidParameter;
  const double a = m_[3] / det, b = -m_[1] / det, c = -m_[2] / det, d = m_[0] / det;
  // The inverse offset is the old one sent back through the inverted linear part, negated: scale 2
  // with offset 10 gives a = 0.5 and e = -5.
  const double e = -(m_[4] * a + m_[5] * c), f = -(m_[4] * b + m_[5] * d);
  if (!Finite({a, b, c, d, e, f})) return last_ = InvalidParameter;
  m_[0] = REAL(a); m_[1] = REAL(b); m_[2] = REAL(c); m_[3] = REAL(d); m_[4] = REAL(e); m_[5] = REAL(f);
  return Ok;
}

PointF Matrix::Apply(PointF p) const {
  return PointF(REAL(double(m_[0]) * p.X + double(m_[2]) * p.Y + m_[4]),
                REAL(double(m_[1]) * p.X + double(m_[3]) * p.Y + m_[5]));
}

Status Matrix::TransformPoints(PointF* pts, INT count) const {
  if (!pts || count < 0) return last_ = InvalidParameter;
  for (INT i = 0; i < count; ++i) pts[i] = Apply(pts[i]);
  return Ok;
}

// Exact comparison: a rounding residue left by earlier products makes this false.
bool Matrix::IsIdentity() const {
  return m_[0] == 1 && m_[1] == 0 && m_[2] == 0 && m_[3] == 1 && m_[4] == 0 && m_[5] == 0;
}

// The same determinant test as Invert, which can still fail afterwards if a resulting element is
// not finite.
bool Matrix::IsInvertible() const {
  return detail::InvertibleDeterminant(double(m_[0]) * m_[3] - double(m_[1]) * m_[2]);
}

bool Matrix::Equals(const Matrix* other) const {
  if (!other) return false;
  for (int i = 0; i < 6; ++i) {
    if (m_[i] != other->m_[i]) return false;
  }
  return true;
}

}  // namespace Gdiplus
