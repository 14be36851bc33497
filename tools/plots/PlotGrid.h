#pragma once
// The range and steps of a plot over x and y.

namespace tools {

// The rectangle of a plot over x and y and its intervals a side.
struct TPlotGrid {
  double X0 = 0, X1 = 1;
  double Y0 = 0, Y1 = 1;
  int StepsX = 1, StepsY = 1;

  long long Nodes() const { return (long long)(StepsX + 1) * (StepsY + 1); }
  double StepX() const { return (X1 - X0) / StepsX; }
  double StepY() const { return (Y1 - Y0) / StepsY; }
};

}  // namespace tools
