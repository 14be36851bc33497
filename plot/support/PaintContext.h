#pragma once
// What one paint of a graph draws on: the target (the screen image, the printer's page, the print
// preview's picture or a recorded picture), its canvas and the colour mode. Every part reads the
// paint's context from its graph; one paint code serves every target.

namespace platform {
class TCanvas;
}

namespace plot {

enum class TPaintTarget { Screen, Printer, Preview, Picture };

struct TPaintContext {
  TPaintTarget Target = TPaintTarget::Screen;
  platform::TCanvas* Canvas = nullptr;  // not owned; null: the graph's image
  bool BlackAndWhite = false;           // the black-and-white print mode is chosen

  bool Printing() const { return Target == TPaintTarget::Printer; }
  bool Previewing() const { return Target == TPaintTarget::Preview; }
  bool OnPaper() const { return Printing() || Previewing(); }
  // Pen and text colours become black and fills white: black-and-white mode on paper.
  bool BlackAndWhiteApplies() const { return OnPaper() && BlackAndWhite; }
};

}  // namespace plot
