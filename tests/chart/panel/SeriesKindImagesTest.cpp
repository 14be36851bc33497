// The series kinds' pictures: one for every registered kind, each its own, and a series finding the
// picture of its class or of its nearest ancestor that has one.
#include "chart/model/ChartSeries.h"
#include "chart/panel/SeriesKindImages.h"
#include "chart/panel/SeriesKinds.h"
#include "chart/series/LineSeries.h"
#include "chart/series/PieSeries.h"
#include "chart/support/LibraryItems.h"

#include "platform/Bitmap.h"

#include <QSet>
#include <gtest/gtest.h>
#include <vector>

namespace chart {
namespace series_kind_images_test {

struct TPictureCensus {
  int Opaque = 0;
  int Clear = 0;
  int KeyColoured = 0;  // opaque pixels a transparent bitmap would leave out
  QSet<QRgb> Colours;
};

TPictureCensus Census(const QImage& image)
{
  TPictureCensus census;
  // The bottom-left pixel's RGB, with alpha masked off, serves as the key colour. The test
  // requires that corner to be clear, so an opaque pixel of the same RGB would vanish if the
  // picture were drawn as a key-colour transparent bitmap.
  const QRgb key = image.pixel(0, image.height() - 1) & 0xFFFFFF;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) == 0) ++census.Clear;
      // Partly transparent pixels stop here, so they count as neither clear nor opaque and add no
      // colour.
      if (qAlpha(pixel) != 255) continue;
      ++census.Opaque;
      // Only alpha-255 pixels reach this set, so two entries always differ in their RGB.
      census.Colours.insert(pixel);
      census.KeyColoured += (pixel & 0xFFFFFF) == key;
    }
  return census;
}

TEST(SeriesKindPictures, EveryRegisteredKindHasItsOwnClearGlyph)
{
  TTeeSeriesTypes list;
  TClassImages images;
  // Fills the local list and images; the program's own list is registered separately at the end of
  // the next test.
  RegisterChartSeriesKinds(list, images);
  std::vector<std::pair<QString, QImage>> pictures;
  for (int i = 0; i < list.Count(); ++i) {
    const TSeriesClass& kind = list[i].SeriesKindClass;
    // Entries without a class are skipped and do not count toward the 15 pictures expected below.
    if (kind.IsNone()) continue;
    const std::string name = kind.ClassName.toStdString();
    const auto series = kind.Create();
    EXPECT_EQ(series->ClassChain().value(0), kind.ClassName) << name;
    EXPECT_EQ(series->ClassChain().value(series->ClassChain().size() - 1), "TChartSeries") << name;
    platform::TBitmap bitmap;
    ASSERT_TRUE(series->GetClassBitmap(bitmap, images)) << name;
    EXPECT_EQ(bitmap.Width(), kKindImageSize) << name;
    EXPECT_EQ(bitmap.Height(), kKindImageSize) << name;
    const QImage& image = bitmap.Image();
    ASSERT_TRUE(image.hasAlphaChannel()) << name;
    const TPictureCensus census = Census(image);
    // A glyph must show at least 30 opaque pixels on at least 150 clear ones, in two or more
    // colours.
    EXPECT_GE(census.Opaque, 30) << name;
    EXPECT_GE(census.Clear, 150) << name;
    EXPECT_EQ(qAlpha(image.pixel(0, kKindImageSize - 1)), 0) << name;
    EXPECT_EQ(census.KeyColoured, 0) << name;
    EXPECT_GE(census.Colours.size(), 2) << name;
    // Each picture is compared with every earlier one, so all registered pictures must be pairwise
    // different.
    for (const auto& [other, picture] : pictures)
      EXPECT_NE(picture, image) << name << " looks like " << other.toStdString();
    pictures.emplace_back(kind.ClassName, image);
  }
  EXPECT_EQ(pictures.size(), 15u);
}

// A kind of its own without a picture, and a series beyond every kind that has one.
class TDonutSeries : public TPieSeries {
public:
  // TDonutSeries has no picture of its own, so its lookup must fall back to the TPieSeries
  // picture.
  QStringList ClassChain() const override { return ClassChainOf("TDonutSeries", TPieSeries::ClassChain()); }
};
class TBareSeries : public TChartSeries {};

TEST(SeriesKindPictures, ASeriesFindsItsClassOrNearestAncestorsPictureOrKeepsTheBitmap)
{
  TTeeSeriesTypes list;
  TClassImages images;
  RegisterChartSeriesKinds(list, images);
  const QImage pie = SeriesKindImage("TPieSeries");
  const QImage line = SeriesKindImage("TLineSeries");
  ASSERT_FALSE(pie.isNull());
  EXPECT_TRUE(SeriesKindImage("TCustomSeries").isNull());

  TDonutSeries donut;
  TLineSeries lineSeries;
  TBareSeries bare;
  const struct {
    const TChartSeries* Series;
    const QImage* Expected;  // null: none found
  } cases[] = {{&donut, &pie}, {&lineSeries, &line}, {&bare, nullptr}};
  for (const auto& c : cases) {
    // The red-marked 3 x 3 bitmap shows whether a failed lookup leaves the caller's bitmap
    // untouched.
    platform::TBitmap bitmap(3, 3);
    bitmap.Canvas().SetPixel(1, 1, platform::clRed);
    // QImage::copy takes a deep copy, so `before` keeps the original pixels.
    const QImage before = bitmap.Image().copy();
    const std::string name = c.Series->ClassChain().front().toStdString();
    EXPECT_EQ(c.Series->GetClassBitmap(bitmap, images), c.Expected != nullptr) << name;
    if (c.Expected != nullptr) {
      EXPECT_EQ(bitmap.Image(), *c.Expected) << name;
      continue;
    }
    EXPECT_EQ(bitmap.Image(), before);
  }

  // The program's list is filled at start-up.
  RegisterChartSeriesKinds();
  platform::TBitmap bitmap;
  // The one-argument call reads the program's images just registered and must yield the same line
  // picture.
  ASSERT_TRUE(lineSeries.GetClassBitmap(bitmap));
  EXPECT_EQ(bitmap.Image(), line);
}

}  // namespace series_kind_images_test
}  // namespace chart
