#pragma once
// A long row of a list (a file's line of megabytes) measured once, piece by piece, so that its width is
// known without laying it out and the part of it in view can be drawn at its place alone.

#include <QFont>
#include <QString>
#include <QStringView>

#include <vector>

namespace controls {

class TTextRowMeasure {
 public:
  static constexpr qsizetype kPiece = 1024;  // code units of a piece

  // A row longer than a piece is long: it is measured and drawn in pieces.
  static bool IsLong(QStringView text) { return text.size() > kPiece; }
  // The font a long row is measured and drawn in: the list's, without kerning, so that the advances of
  // its characters add up to the advance of the text.
  static QFont RowFont(const QFont& font);

  // Measures the text in RowFont(font); a tab reaches the next multiple of tabStop when it is above 0.
  TTextRowMeasure(const QFont& font, QStringView text, qreal tabStop);

  qsizetype Length() const { return length_; }
  qreal Width() const { return ends_.empty() ? 0 : ends_.back(); }

  // The pieces that reach into [left, right) of the row (at most maxPieces of them): the code units
  // [From, To) and the advance at From.
  struct TSpan {
    qsizetype From = 0;
    qsizetype To = 0;
    qreal Left = 0;
  };
  TSpan Span(qreal left, qreal right, int maxPieces) const;

 private:
  qsizetype length_ = 0;
  std::vector<qreal> ends_;  // the advance at the end of each piece
};

}  // namespace controls
