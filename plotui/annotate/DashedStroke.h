#pragma once
// A pen wider than one pixel draws solid whatever its style, so a wide dashed, dotted or
// dash-dotted figure line is drawn as its dashes: solid pieces along the line.

#include "plot/support/FloatGeometry.h"

#include "platform/Pen.h"

#include <span>
#include <vector>

namespace plotui {

// One solid piece of a dashed line, in pixels.
struct TDashPiece {
  plot::TFloatPoint From, To;
};

// True when a line of the style and width is drawn as pieces.
bool DrawsAsDashes(platform::TPenStyle style, int width);

// The dashes of the style along the polyline through the pixel points; the pattern scales with
// the width and runs on over the corners. Each piece is shortened by the round ends the wide pen
// adds, so dashes and gaps show at their pattern lengths.
std::vector<TDashPiece> DashPieces(std::span<const plot::TFloatPoint> polyline, platform::TPenStyle style,
                                   int width);

}  // namespace plotui
