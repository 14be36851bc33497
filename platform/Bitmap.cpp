/*
 * Implements TBitmap: a QImage kept as 32-bit RGB or ARGB, with a TImageCanvas that draws onto it.
 * It also implements BrushCopy. Each method that replaces or rewrites image_ first calls
 * canvas_->ReleasePainter, so no painter stays open on pixels about to change. Transparency is a
 * colour key: DrawOn and BrushCopy compare only the RGB bits of each pixel with the key and
 * replace the matches. Loading normalises the format and applies monochrome again, and saving
 * picks PNG or BMP from the path's extension.
 */
#include "platform/Bitmap.h"

#include "platform/Exceptions.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <algorithm>

namespace platform {

namespace {

// An image with an alpha channel becomes ARGB32 and any other becomes RGB32, so the pixel loops
// can read each pixel as one QRgb. A null image comes back as it is.
QImage Normalized(const QImage& image)
{
  if (image.isNull())
    return image;
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

}  // namespace

// The delegating constructors all start here, so every bitmap has its canvas, built on its own
// image_.
TBitmap::TBitmap() : canvas_(std::make_unique<TImageCanvas>(image_)) {}

TBitmap::TBitmap(int width, int height) : TBitmap()
{
  SetSize(width, height);
}

TBitmap::TBitmap(const TBitmap& other) : TBitmap()
{
  *this = other;
}

// copy() gives image_ its own pixels, so drawing on one bitmap never shows in the other. The
// canvas stays this object's own.
TBitmap& TBitmap::operator=(const TBitmap& other)
{
  if (this == &other)
    return *this;
  canvas_->ReleasePainter();
  image_ = other.image_.copy();
  transparent_ = other.transparent_;
  transparentColor_ = other.transparentColor_;
  monochrome_ = other.monochrome_;
  return *this;
}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height)
{
  // Negative sizes count as zero. A zero width or height leaves a null image, which DrawOn draws
  // nothing for.
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == Width() && height == Height())
    return;
  canvas_->ReleasePainter();
  if (width == 0 || height == 0) {
    image_ = QImage();
    return;
  }
  // The kept area is the overlap of the old and new sizes: 100x50 resized to 80x60 keeps the
  // top-left 80x50 pixels and makes the rest white. The RGB32 conversion drops any alpha.
  QImage next(width, height, QImage::Format_RGB32);
  next.fill(Qt::white);
  if (!image_.isNull()) {
    const int w = std::min(width, Width());
    const int h = std::min(height, Height());
    const QImage old = image_.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      std::copy_n(reinterpret_cast<const QRgb*>(old.constScanLine(y)), w, reinterpret_cast<QRgb*>(next.scanLine(y)));
  }
  image_ = next;
}

void TBitmap::SetImage(const QImage& image)
{
  canvas_->ReleasePainter();
  image_ = Normalized(image);
  // Applies the threshold again to the new pixels, so a monochrome bitmap stays black and white
  // after it gets a new picture.
  if (monochrome_) {
    monochrome_ = false;
    SetMonochrome(true);
  }
}

TColor TBitmap::TransparentColor() const
{
  // With no colour set, the key is the bottom-left pixel's colour. A set colour, or a null image,
  // gives transparentColor_ back unchanged.
  if (transparentColor_ != clDefault || image_.isNull())
    return transparentColor_;
  return FromQColor(QColor(image_.pixel(0, Height() - 1)));
}

void TBitmap::SetMonochrome(bool on)
{
  monochrome_ = on;
  if (!on || image_.isNull())
    return;
  canvas_->ReleasePainter();
  // qGray weights the channels (r*11+g*16+b*5)/32. For example, qRgb(200,100,50) gives 4050/32 =
  // 126, below 128, so it becomes black. qRgb also makes each pixel opaque.
  for (int y = 0; y < Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < Width(); ++x)
      line[x] = qGray(line[x]) >= 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
  }
}

void TBitmap::DrawOn(TCanvas& canvas, const TRect& dest) const
{
  if (image_.isNull())
    return;
  const TRect source{0, 0, Width(), Height()};
  if (!transparent_) {
    canvas.DrawImage(dest, image_, source, canvas.CopyMode());
    return;
  }
  // Only the low 24 bits are compared, so alpha plays no part in the key. A match becomes 0, fully
  // transparent, and the keyed copy is drawn with cmSrcCopy rather than the canvas's CopyMode.
  QImage keyed = image_.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = ColorToQColor(TransparentColor()).rgb() & 0xFFFFFF;
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x)
      if ((line[x] & 0xFFFFFF) == key)
        line[x] = 0;
  }
  canvas.DrawImage(dest, keyed, source, cmSrcCopy);
}

void TBitmap::LoadFromFile(const QString& path)
{
  QByteArray bytes;
  // A read failure raised as EFileError becomes EInvalidGraphic "Can't open file". Bytes that Qt
  // can't decode give "Can't read file" instead.
  try {
    bytes = ReadFileBytes(path);
  } catch (const EFileError&) {
    throw EInvalidGraphic("Can't open file " + path.toStdString());
  }
  QImage image;
  if (!image.loadFromData(bytes))
    throw EInvalidGraphic("Can't read file " + path.toStdString());
  SetImage(image);
}

void TBitmap::LoadFromBytes(const QByteArray& bytes)
{
  QImage image;
  if (!image.loadFromData(bytes))
    throw EInvalidGraphic("Can't read the picture");
  SetImage(image);
}

void TBitmap::SaveToFile(const QString& path) const
{
  // The extension .png in any letter case selects PNG. Every other path, .jpg included, is written
  // as BMP.
  const char* format = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ? "PNG" : "BMP";
  const QByteArray bytes = SaveToBytes(format);
  // An empty result means the image was null or the encoding failed, and nothing is written.
  if (bytes.isEmpty())
    throw EInvalidGraphic(kCantCreateFile + path.toStdString());
  SavePictureBytes(path, bytes);
}

QByteArray TBitmap::SaveToBytes(const char* format) const
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // BMP output goes through 24-bit RGB888, which drops alpha. Other formats save image_ as it is
  // held.
  const QImage out = std::string_view(format) == "BMP" ? image_.convertToFormat(QImage::Format_RGB888) : image_;
  if (out.isNull() || !out.save(&buffer, format))
    return {};
  return bytes;
}

void BrushCopy(TCanvas& canvas, const TRect& dest, const TBitmap& bitmap, const TRect& source, TColor color)
{
  if (bitmap.Empty())
    return;
  // Cuts out the source rectangle and paints each pixel whose RGB equals color in the brush
  // colour. With color white, for instance, a black-on-white glyph is drawn in black on the brush
  // colour.
  QImage part = bitmap.Image().copy(source.Left, source.Top, source.Width(), source.Height()).convertToFormat(QImage::Format_RGB32);
  const QRgb key = ColorToQColor(color).rgb() & 0xFFFFFF;
  const QRgb brush = ColorToQColor(canvas.Brush().Color()).rgb();
  for (int y = 0; y < part.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
    for (int x = 0; x < part.width(); ++x)
      if ((line[x] & 0xFFFFFF) == key)
        line[x] = brush;
  }
  canvas.DrawImage(dest, part, {0, 0, part.width(), part.height()}, cmSrcCopy);
}

}  // namespace platform
