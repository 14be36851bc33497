/*
 * Builds and paints a printed logo block: a framed rectangle with an optional picture at its left
 * and lines of text beside it. TPrintLogo reads its picture path, text lines, font and
 * justification from one named section of an ini settings file (Load), writes them back (Save),
 * and paints them on Canvas inside LogoRect (Draw). The system-logo section takes its content from
 * the program's print defaults instead of the file. Draw uses PlaceLogoPicture to split the block
 * between picture and text, FitLinesInHeight to shrink the font, and LogoLineTops to place each
 * line vertically.
 */
#include "plotui/print/PrintLogo.h"

#include "plotui/PlotProperties.h"

#include "plot/graph/Graph.h"
#include "plot/support/GraphMemIniFile.h"
#include "plot/support/PrintDefaults.h"
#include "plot/support/PrinterServices.h"

#include "platform/Canvas.h"
#include "platform/CanvasRounding.h"
#include "platform/IniRange.h"
#include "platform/Picture.h"
#include "platform/ProgramFolder.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace plotui {

namespace {

using platform::SafeRound;
using platform::TRect;

// Current date in the system locale's short format and time in its long format, joined by a space;
// used as the project logo's fallback line.
QString NowText()
{
  const QLocale locale = QLocale::system();
  const QDateTime now = QDateTime::currentDateTime();
  return locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
         locale.toString(now.time(), QLocale::LongFormat);
}

// The canvas font made small enough, when it is not, for count lines of it to stand one under
// another in height pixels (at the least one pixel high).
void FitLinesInHeight(platform::TCanvas& canvas, int count, int height)
{
  // The product is taken in 64 bits so a large count times the line height cannot overflow int;
  // the height of an empty string serves as one line's height.
  const auto total = [&] { return std::int64_t(count) * canvas.TextHeight(QString()); };
  if (count <= 0 || total() <= height)
    return;
  platform::TFont& font = canvas.Font();
  // The sign of the font height is kept, so every shrunken height uses the same convention as the
  // original.
  const int sign = font.Height() < 0 ? -1 : 1;
  // The height scales the lines nearly in proportion; the last pixels are found by trying.
  int magnitude = int(std::int64_t(std::abs(font.Height())) * std::max(height, 0) / total());
  magnitude = std::max(magnitude, 1);
  font.SetHeight(sign * magnitude);
  while (magnitude > 1 && total() > height)
    font.SetHeight(sign * --magnitude);
}

}  // namespace

// Area is the strip taken for the picture, starting at the block's left; Bitmap is the picture's
// rectangle, centred in that strip. The scale is a power of two: the largest that fits the height,
// halved further until the width fits, but not below 1/65536. Example: block 400x100, bitmap
// 30x20: areaWidth = min(150, 200) = 150, s rises to 8 then falls to 4, giving a 120x80 picture at
// offset (15, 10).
TLogoPicture PlaceLogoPicture(const TRect& block, int bitmapWidth, int bitmapHeight)
{
  const int h = block.Height();
  // With no picture or no height, the area is zero wide, so the text starts at the block's left
  // edge.
  if (bitmapWidth <= 0 || bitmapHeight <= 0 || h <= 0)
    return {{block.Left, block.Top, block.Left, block.Bottom}, {}};
  // A picture wider than the block keeps to half of it, so the text has the other half.
  const int areaWidth = std::min(SafeRound(double(bitmapWidth) * h / bitmapHeight), std::max(block.Width() / 2, 1));
  double s = 1;
  while (h > bitmapHeight * s)
    s *= 2;
  while (h < bitmapHeight * s)
    s /= 2;
  while (bitmapWidth * s > areaWidth && s > 1.0 / 65536)
    s /= 2;
  const int left = block.Left + SafeRound((areaWidth - bitmapWidth * s) / 2);
  const int top = block.Top + SafeRound((h - bitmapHeight * s) / 2);
  return {{block.Left, block.Top, block.Left + areaWidth, block.Bottom},
          {left, top, left + SafeRound(bitmapWidth * s), top + SafeRound(bitmapHeight * s)}};
}

// Tops are offsets from the block's top. Lines that fit are centred at their own heights: 10 and
// 10 in 30 give tops 5 and 15. Otherwise, including an exact fit, they are scaled from the top: 20
// and 20 in 30 give r = 0.75 and tops 0 and 15.
std::vector<int> LogoLineTops(int blockHeight, const std::vector<int>& lineHeights)
{
  const int total = std::accumulate(lineHeights.begin(), lineHeights.end(), 0);
  const bool fits = total < blockHeight;
  const double r = fits ? 1.0 : double(blockHeight) / total;
  int y = fits ? (blockHeight - total) / 2 : 0;
  std::vector<int> tops;
  for (const int height : lineHeights) {
    tops.push_back(y);
    y += SafeRound(height * r);
  }
  return tops;
}

// Letters may come in any order and are case-sensitive; other letters are ignored.
platform::TFontStyles FontStyleFromLetters(const QString& letters)
{
  platform::TFontStyles style = 0;
  if (letters.contains(QLatin1Char('B')))
    style |= platform::fsBold;
  if (letters.contains(QLatin1Char('I')))
    style |= platform::fsItalic;
  if (letters.contains(QLatin1Char('U')))
    style |= platform::fsUnderline;
  return style;
}

// Writes the letters in the fixed order B, I, U, which FontStyleFromLetters reads back to the same
// styles.
QString FontStyleLetters(platform::TFontStyles style)
{
  QString letters;
  if (style & platform::fsBold)
    letters += QLatin1Char('B');
  if (style & platform::fsItalic)
    letters += QLatin1Char('I');
  if (style & platform::fsUnderline)
    letters += QLatin1Char('U');
  return letters;
}

TPrintLogo::TPrintLogo(const plot::TGraph* graph, const QString& sectionName, const QString& fileName,
                       plot::TPaintTarget target)
    : TPrintLogo(graph, sectionName, fileName, target, true)
{
}

// With load false, no settings are read and the members keep their initial values.
TPrintLogo::TPrintLogo(const plot::TGraph* graph, const QString& sectionName, const QString& fileName,
                       plot::TPaintTarget target, bool load)
    : SectionName(sectionName), FileName(fileName), graph_(graph), target_(target)
{
  if (load)
    Load();
}

// The comment logo takes its lines from the caller rather than the file; only its font and
// justification are read from the settings.
TPrintLogo TPrintLogo::CreateComment(const plot::TGraph* graph, const QStringList& lines, const QString& fileName,
                                     plot::TPaintTarget target)
{
  TPrintLogo logo(graph, kCommentLogo, fileName, target, false);
  logo.Lines = lines;
  const plot::TGraphMemIniFile ini(logo.SettingsFile());
  logo.ReadFont(ini, QStringLiteral("Arial"));
  return logo;
}

QString TPrintLogo::SettingsFile() const
{
  // An explicit file name wins; otherwise the graph's own ini file is used. With neither, the
  // empty FileName is returned.
  if (!FileName.isEmpty() || !graph_)
    return FileName;
  return graph_->GetIniFileName();
}

void TPrintLogo::ReadFont(const plot::TCustomGraphIniFile& ini, const QString& defaultName)
{
  Font.SetName(ini.ReadString(SectionName, QStringLiteral("FontName"), defaultName));
  // Size is clamped to 1..kMaxFontSize, default 10. A preview keeps half of it, and Draw doubles
  // it back.
  const int size = platform::ReadIntegerIn(ini, SectionName, QStringLiteral("FontSize"), 10, 1, kMaxFontSize);
  Font.SetSize(Previewing() ? size / 2 : size);
  Font.SetColor(platform::TColor(ini.ReadInteger(SectionName, QStringLiteral("FontColor"), 0)));
  Font.SetStyle(FontStyleFromLetters(ini.ReadString(SectionName, QStringLiteral("FontStyle"), {})));
  if (graph_)
    Font.SetCharset(graph_->Charset);
  // 0 places lines at the left, 1 at the right, 2 in the centre (see Draw).
  Justify = platform::ReadIntegerIn(ini, SectionName, QStringLiteral("LinesJustify"), 0, 0, 2);
}

bool TPrintLogo::LoadBitmap(const QString& fileName)
{
  // Loading into a local bitmap means Bitmap is replaced only on success; only EInvalidGraphic is
  // caught, so other exceptions reach the caller.
  try {
    platform::TBitmap bitmap;
    bitmap.LoadFromFile(fileName);
    Bitmap = bitmap;
    return true;
  } catch (const platform::EInvalidGraphic&) {
    // A file that is no picture prints as a block without one.
    ClearBitmap();
    return false;
  }
}

void TPrintLogo::ClearBitmap()
{
  if (!Bitmap.Empty())
    Bitmap = platform::TBitmap();
}

void TPrintLogo::LoadProgramTitle()
{
  const plot::TProgramTitleDefaults& title = plot::PrintDefaults().ProgramTitle;
  // The picture path is relative to the program folder; the title's empty lines are dropped and
  // its colour is always black.
  const QString picture = platform::ProgramFolder() + title.PictureFile;
  if (!title.PictureFile.isEmpty() && QFileInfo(picture).isFile())
    LoadBitmap(picture);
  else
    ClearBitmap();
  Lines.clear();
  for (const QString& line : title.Lines)
    if (!line.isEmpty())
      Lines << line;
  Font.SetName(title.FontName);
  if (graph_)
    Font.SetCharset(graph_->Charset);
  Font.SetSize(Previewing() ? title.FontSize / 2 : title.FontSize);
  Font.SetColor(platform::clBlack);
  Font.SetStyle(FontStyleFromLetters(title.FontStyle));
  Justify = title.Justify;
}

void TPrintLogo::Load()
{
  if (SectionName == kSystemLogo) {
    LoadProgramTitle();
    return;
  }
  const plot::TGraphMemIniFile ini(SettingsFile());
  ImageFileName = ini.ReadString(SectionName, QStringLiteral("LogoImage"), {});
  // A path naming no file is cleared as well, so Save does not write it back.
  if (!ImageFileName.isEmpty() && QFileInfo(ImageFileName).isFile()) {
    LoadBitmap(ImageFileName);
  } else {
    ImageFileName.clear();
    ClearBitmap();
  }
  Lines.clear();
  // The count is bounded by the lines the section holds, whatever the file claims.
  QStringList keys;
  ini.ReadSection(SectionName, keys);
  // Every LogoLine key except the LogoLines count itself is counted.
  const auto isLine = [](const QString& key) {
    return key.startsWith(QStringLiteral("LogoLine"), Qt::CaseInsensitive) &&
           key.compare(QStringLiteral("LogoLines"), Qt::CaseInsensitive) != 0;
  };
  const int held = int(std::count_if(keys.begin(), keys.end(), isLine));
  // Example: LogoLines=5 with only three line keys reads LogoLine0 to LogoLine2, by index,
  // whichever indices the keys actually have.
  const int count = std::min(ini.ReadInteger(SectionName, QStringLiteral("LogoLines"), 0), held);
  for (int i = 0; i < count; ++i)
    Lines << ini.ReadString(SectionName, QStringLiteral("LogoLine") + QString::number(i), {});
  // An otherwise empty project logo still prints the current date.
  if (SectionName == kProjectLogo && Lines.isEmpty() && Bitmap.Empty())
    Lines << QStringLiteral("Date: ") + NowText();
  ReadFont(ini, SectionName == kCommentLogo ? QStringLiteral("Arial") : QStringLiteral("Times New Roman"));
}

void TPrintLogo::Save() const
{
  plot::TGraphMemIniFile ini(SettingsFile());
  ini.WriteString(SectionName, QStringLiteral("LogoImage"), ImageFileName);
  // Comment lines belong to the caller, so only other sections store them.
  if (SectionName != kCommentLogo) {
    ini.WriteInteger(SectionName, QStringLiteral("LogoLines"), int(Lines.size()));
    for (int i = 0; i < Lines.size(); ++i)
      ini.WriteString(SectionName, QStringLiteral("LogoLine") + QString::number(i), Lines[i]);
  }
  ini.WriteString(SectionName, QStringLiteral("FontName"), Font.Name());
  ini.WriteInteger(SectionName, QStringLiteral("FontSize"), Font.Size());
  ini.WriteInteger(SectionName, QStringLiteral("FontColor"), int(Font.Color()));
  ini.WriteString(SectionName, QStringLiteral("FontStyle"), FontStyleLetters(Font.Style()));
  ini.WriteInteger(SectionName, QStringLiteral("LinesJustify"), Justify);
  // The values reach the file only here.
  ini.UpdateFile();
}

void TPrintLogo::Draw()
{
  if (!Canvas)
    return;
  platform::TCanvas& canvas = *Canvas;
  canvas.Brush().SetStyle(platform::TBrushStyle::bsSolid);
  canvas.Brush().SetColor(platform::clWhite);
  // Without Borders the pen matches the white fill, so no outline shows.
  canvas.Pen().SetColor(Borders ? platform::clBlack : platform::clWhite);
  canvas.Pen().SetStyle(platform::TPenStyle::psSolid);
  canvas.Rectangle(LogoRect);
  // A clear brush lets the text be drawn without filling its background.
  canvas.Brush().SetStyle(platform::TBrushStyle::bsClear);

  const TLogoPicture picture = PlaceLogoPicture(LogoRect, Bitmap.Width(), Bitmap.Height());
  if (!Bitmap.Empty() && !picture.Bitmap.IsEmpty()) {
    // On a printer PrintBitmap is tried first; StretchDraw is used for other targets or when it
    // fails.
    if (target_ != plot::TPaintTarget::Printer || !plot::PrintBitmap(picture.Bitmap, Bitmap))
      canvas.StretchDraw(picture.Bitmap, Bitmap);
  }
  const int textLeft = picture.Area.Right;
  const int textRight = LogoRect.Right;
  // The text stays inside the outline: a line too long is cut at the block's edge.
  const TRect textArea{std::max(textLeft, LogoRect.Left + 1), LogoRect.Top + 1, textRight - 1, LogoRect.Bottom - 1};

  canvas.Font().Assign(Font);
  if (Previewing())
    canvas.Font().SetSize(Font.Size() * 2);
  // The font shrinks to fit the inner text area's height before line heights are measured.
  FitLinesInHeight(canvas, int(Lines.size()), textArea.Height());
  std::vector<int> heights;
  for (const QString& line : Lines)
    heights.push_back(canvas.TextHeight(line));
  // Tops are computed against the whole block height, not the inner text area.
  const std::vector<int> tops = LogoLineTops(LogoRect.Height(), heights);
  canvas.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
  for (int i = 0; i < Lines.size(); ++i) {
    const int width = canvas.TextWidth(Lines[i]);
    // Example with textLeft 100, textRight 300 and width 50: left gives 102, right 247, centre
    // 177.
    int x = textLeft + 2;
    if (Justify == 1)
      x = textRight - width - 5 + 2;
    else if (Justify == 2)
      x = (textLeft + textRight - width) / 2 + 2;
    // TextRect clips each line to textArea.
    canvas.TextRect(textArea, x, LogoRect.Top + tops[std::size_t(i)], Lines[i]);
  }
}

}  // namespace plotui
