#pragma once
// The arithmetic on one segment of a series that keeps every digit a double holds: a value between
// its ends, its middle and its slope, whatever the offset of X and however near the range's ends.

namespace plotui {

// The value at x on the line through (x1, y1) and (x2, y2), x1 != x2, taken from the end nearer to x:
// the offset both ends share cancels exactly in x - x_end, so X of 1E+9 loses no digit of Y.
double InterpolateLinear(double x1, double y1, double x2, double y2, double x);

// The middle of a and b, correctly rounded, finite wherever a and b are.
double Midpoint(double a, double b);

// (y2 - y1) / (x2 - x1), x1 != x2, from differences scaled down where they overflow: finite
// wherever the slope is.
double Slope(double x1, double y1, double x2, double y2);

}  // namespace plotui
