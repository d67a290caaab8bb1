/*
 * Declares a value type that starts as the identity and is changed in place. Operations take
 * effect before the existing transform unless the caller asks for append, and they report failure
 * through the returned status.
 */
#pragma once
// 3 x 2 affine matrix: x' = m11*x + m21*y + dx, y' = m12*x + m22*y + dy.
#include "platform/gdiplus/types.h"

namespace Gdiplus {

class Matrix {
 public:
  Matrix() = default;
  Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);

  // The caller owns the copy, which carries last_ along with the elements.
  Matrix* Clone() const { return new Matrix(*this); }
  void GetElements(REAL out[6]) const;
  Status SetElements(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy);
  REAL OffsetX() const { return m_[4]; }
  REAL OffsetY() const { return m_[5]; }

  Status Reset();
  Status Multiply(const Matrix* other, MatrixOrder order = MatrixOrderPrepend);
  Status Translate(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
  Status Scale(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
  Status Rotate(REAL degrees, MatrixOrder order = MatrixOrderPrepend);  // clockwise on screen (y down)
  Status RotateAt(REAL degrees, const PointF& centre, MatrixOrder order = MatrixOrderPrepend);
  Status Shear(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);  // x' = x + sx*y, y' = y + sy*x
  Status Invert();
  Status TransformPoints(PointF* pts, INT count = 1) const;
  PointF Apply(PointF p) const;

  bool IsIdentity() const;
  bool IsInvertible() const;
  bool Equals(const Matrix* other) const;
  // The latest recorded failure; later successful calls, Reset included, do not clear it.
  Status GetLastStatus() const { return last_; }

 private:
  REAL m_[6] = {1, 0, 0, 1, 0, 0};
  // Mutable so that the const TransformPoints can record a bad argument.
  mutable Status last_ = Ok;
};

}  // namespace Gdiplus
