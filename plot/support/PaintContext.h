#pragma once
// What one paint of a graph draws on: the target (the screen image, the printer's page, the print
// preview's picture, a recorded picture or a DXF writer), its canvas and the colour mode. Every part
// reads the paint's context from its graph; one paint code serves every target.

namespace platform {
class TCanvas;
}

namespace plot {

class TDXF;

enum class TPaintTarget { Screen, Printer, Preview, Picture, Dxf };

struct TPaintContext {
  TPaintTarget Target = TPaintTarget::Screen;
  platform::TCanvas* Canvas = nullptr;  // not owned; null: the graph's image
  bool BlackAndWhite = false;           // the black-and-white print mode is chosen
  TDXF* Dxf = nullptr;                  // not owned; the writer of the DXF target

  // The writer the world drawing goes to instead of the canvas: the DXF target's, else null. The
  // background, the frame and the picture are left out of a DXF paint.
  TDXF* DxfOutput() const { return Target == TPaintTarget::Dxf ? Dxf : nullptr; }

  bool Printing() const { return Target == TPaintTarget::Printer; }
  bool Previewing() const { return Target == TPaintTarget::Preview; }
  bool OnPaper() const { return Printing() || Previewing(); }
  // Pen and text colours become black and fills white: black-and-white mode on paper.
  bool BlackAndWhiteApplies() const { return OnPaper() && BlackAndWhite; }
};

// A paint whose world drawing (lines, rectangles, polygons, circles) goes to writer as entities.
inline TPaintContext DxfPaint(TDXF& writer) { return {TPaintTarget::Dxf, nullptr, false, &writer}; }

}  // namespace plot
