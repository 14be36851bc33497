#include "controls/small/TextRowMeasure.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace controls {

namespace {

// The advances of single characters in one font, each measured once: the text engine lays out a
// character in microseconds, and a row of megabytes holds few distinct ones.
class TCharAdvances {
 public:
  explicit TCharAdvances(const QFont& font) : metrics_(font) { latin1_.fill(-1); }

  // The advance of the character at i; a surrogate pair's is its first half's, its second half's 0.
  qreal At(QStringView text, qsizetype i)
  {
    const char16_t c = text[i].unicode();
    if (c < latin1_.size()) {
      qreal& advance = latin1_[c];
      if (advance < 0)
        advance = metrics_.horizontalAdvance(QString(QChar(c)));
      return advance;
    }
    const bool pairStart = QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    if (QChar::isLowSurrogate(c) && i > 0 && text[i - 1].isHighSurrogate())
      return 0;
    const char32_t code = pairStart ? QChar::surrogateToUcs4(c, text[i + 1].unicode()) : char32_t(c);
    const auto [at, added] = others_.try_emplace(code, 0);
    if (added)
      at->second = metrics_.horizontalAdvance(text.sliced(i, pairStart ? 2 : 1).toString());
    return at->second;
  }

 private:
  QFontMetricsF metrics_;
  std::array<qreal, 256> latin1_;
  std::unordered_map<char32_t, qreal> others_;
};

}  // namespace

QFont TTextRowMeasure::RowFont(const QFont& font)
{
  QFont row = font;
  row.setKerning(false);
  return row;
}

TTextRowMeasure::TTextRowMeasure(const QFont& font, QStringView text, qreal tabStop) : length_(text.size())
{
  TCharAdvances advances(RowFont(font));
  ends_.reserve(std::size_t((length_ + kPiece - 1) / kPiece));
  qreal x = 0;
  for (qsizetype start = 0; start < length_; start += kPiece) {
    const qsizetype end = std::min(length_, start + kPiece);
    for (qsizetype i = start; i < end; ++i) {
      if (text[i] == QLatin1Char('\t') && tabStop > 0)
        x = (std::floor(x / tabStop) + 1) * tabStop;
      else
        x += advances.At(text, i);
    }
    ends_.push_back(x);
  }
}

TTextRowMeasure::TSpan TTextRowMeasure::Span(qreal left, qreal right, int maxPieces) const
{
  const auto first = std::upper_bound(ends_.begin(), ends_.end(), left);
  if (first == ends_.end())
    return {length_, length_, Width()};
  const auto pieces = std::min<std::ptrdiff_t>(std::lower_bound(first, ends_.end(), right) - first + 1, std::max(1, maxPieces));
  const auto k = first - ends_.begin();
  return {k * kPiece, std::min(length_, (k + pieces) * kPiece), k == 0 ? 0 : ends_[std::size_t(k - 1)]};
}

}  // namespace controls
