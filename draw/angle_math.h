#pragma once
// Dial angles: degrees, 0 at the bottom of a dial, growing clockwise on the screen (90 left, 180
// top, 270 right). The point at dial angle a and distance r from (cx, cy) is
// (cx - r sin a, cy + r cos a); its arc angle (clockwise from +x) is a + 90. Linear scales use the
// same functions with positions 0 to 360 along the line.

namespace Draw3 {

// value mapped from [vFrom, vTo] onto [p0, p1], held to the interval between p0 and p1. A value
// that maps to no number (a zero span at its start, NaN) gives p0.
float MapValueClamped(double value, double vFrom, double vTo, double p0, double p1);
// The dial angle of (px, py) about (cx, cy), in [0, 360); the centre itself gives 0.
double PointToAngle(double cx, double cy, double px, double py);
// A pointer angle mapped onto the values of the arc from start to end; angles outside the arc map
// beyond the nearer end. An arc of zero sweep gives vFrom.
double AngleToSweepValue(double angle, double start, double end, double vFrom, double vTo);
// The value of the stop nearest to the angle when n stops are spread evenly over the arc. Fewer
// than two stops give vmin.
double AngleToStopValue(int n, double angle, double start, double sweep, double vmin, double vspan);
// x plus or minus whole turns, in [start, start + 360). A non-finite x gives start.
double NormalizeAngleFrom(double x, double start);
// x plus or minus whole turns, in [0, 360). A non-finite x gives 0.
double NormalizeAngle360(double x);

}  // namespace Draw3
