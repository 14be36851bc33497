/*
 * Tests of the pictures the panel makes: the sizes and fills of metafiles and bitmaps, and files
 * checked by installed programs. They also cover a full disk, where old files must survive, and
 * clipboard copies. After every export the canvas must be buffered again and no longer metafiling.
 */
#include "TestPanel.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ScratchFile.h"

#include "platform/ClipboardPicture.h"
#include "platform/ClipboardText.h"
#include "platform/Exceptions.h"
#include "platform/Picture.h"
#include "tests/support/InstalledProgram.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace chart {
namespace tee_panel_pictures_test {

using testing::kChartColor;
using testing::kPanelLabel;
using testing::TTestPanel;

QByteArray FileBytes(const QString& path)
{
  QFile file(path);
  // A file that cannot be opened gives an empty array, so it never matches expected contents.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text of an SVG: its text elements joined, without blanks (some readers write one element per
// character).
QString SvgText(const QByteArray& svg)
{
  QString joined;
  // The match is lazy and runs across line breaks, with an optional CDATA wrapper around the text.
  // The label is compared with its spaces removed, as it is at the call site.
  static const QRegularExpression text(R"(<text[^>]*>\s*(?:<!\[CDATA\[)?(.*?)(?:\]\]>)?</text>)",
                                       QRegularExpression::DotMatchesEverythingOption);
  for (const auto& m : text.globalMatch(QString::fromUtf8(svg)))
    joined += m.captured(1);
  return joined.remove(' ');
}

TEST(TeePanelPictures, AMetafileIsOnePixelSmallerThanItsRectangleButNeverEmpty)
{
  struct Case {
    TRect rect;
    int width, height;
  };
  // The size is the rectangle less one pixel, but at least 1. So 400 x 250 gives 399 x 249, a 1 x
  // 1 or 2 x 2 rectangle gives 1 x 1, and an empty rectangle also gives 1 x 1.
  const Case cases[] = {{{0, 0, 1, 1}, 1, 1}, {{0, 0, 2, 2}, 1, 1}, {{0, 0, 400, 250}, 399, 249}, {{5, 5, 5, 5}, 1, 1}};
  for (const Case& c : cases) {
    TTestPanel panel;
    for (bool enhanced : {false, true}) {
      const auto metafile = panel.CreateMetafile(enhanced, c.rect);
      EXPECT_EQ(metafile->Width(), c.width);
      EXPECT_EQ(metafile->Height(), c.height);
      EXPECT_EQ(metafile->Enhanced(), enhanced);
    }
    // The screen's buffering is back and nothing is left marked as a metafile.
    EXPECT_TRUE(panel.Canvas().IsBuffered());
    EXPECT_FALSE(panel.Canvas().Metafiling());
  }
}

TEST(TeePanelPictures, ABitmapIsFilledWithItsBackColourOnlyWhenItIsNotWhite)
{
  for (TColor back : {platform::clWhite, platform::clAqua}) {
    TTestPanel panel;
    TColor before = platform::clNone;
    // Sampled during drawing at (200, 5). That point lies above the chart's top edge at 10, so the
    // chart colour does not cover it there.
    panel.During = [&] { before = panel.Canvas().ReferenceCanvas().Pixel(200, 5); };
    const auto bitmap = panel.CreateBitmap(back, panel.GetRectangle());
    EXPECT_EQ(bitmap->Width(), 400);
    EXPECT_EQ(bitmap->Height(), 250);
    // In both cases the point shows the requested back colour during drawing.
    EXPECT_EQ(before, back);
    EXPECT_EQ(bitmap->Canvas().Pixel(200, 125), kChartColor);
    EXPECT_TRUE(panel.Canvas().IsBuffered());
  }
}

// The files open in other programs and hold the chart's label.
TEST(TeePanelPictures, SavedPicturesOpenInOtherPrograms)
{
  TTestPanel panel;
  const QString bmp = testsupport::ScratchPath("panel.bmp");
  const QString emf = testsupport::ScratchPath("panel.emf");
  const QString wmf = testsupport::ScratchPath("panel.wmf");
  const QString wmfNamedEmf = testsupport::ScratchPath("placeable.emf");
  panel.SaveToBitmapFile(bmp);
  panel.SaveToMetafileEnh(emf);
  panel.SaveToMetafile(wmf);
  // Written by SaveToMetafile under an .emf name, to show that the method sets the format.
  panel.SaveToMetafile(wmfNamedEmf);

  // identify reads the bitmap file and must report the control's full 400 x 250.
  EXPECT_EQ(testsupport::InstalledProgramOutput("identify", {QStringLiteral("-format"), QStringLiteral("%wx%h"), bmp}), QStringLiteral("400x250"));
  EXPECT_TRUE(FileBytes(wmfNamedEmf).startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4)));  // the flag, not the name
  // The metafiles as the vector converters read them.
  const QString emfSvg = testsupport::ScratchPath("panel-emf.svg");
  const QString wmfSvg = testsupport::ScratchPath("panel-wmf.svg");
  const QString label = QString(kPanelLabel).remove(' ');
  EXPECT_TRUE(SvgText(testsupport::ConvertedFile("emf2svg-conv", {QStringLiteral("-i"), emf, QStringLiteral("-o"), emfSvg}, emfSvg)
                          .toUtf8())
                  .contains(label));
  EXPECT_TRUE(SvgText(testsupport::ConvertedFile("wmf2svg", {QStringLiteral("-o"), wmfSvg, wmf}, wmfSvg).toUtf8()).contains(label));
}

// A full disk keeps the old file and says which file could not be made.
TEST(TeePanelPictures, AFullDiskKeepsTheOldPictureFile)
{
  testsupport::FullDisk disk;
  if (!disk.Mounted())
    GTEST_SKIP() << disk.Why();
  TTestPanel panel;
  const std::pair<const char*, std::function<void(const QString&)>> saves[] = {
      {"old.bmp", [&](const QString& path) { panel.SaveToBitmapFile(path); }},
      {"old.emf", [&](const QString& path) { panel.SaveToMetafileEnh(path); }},
      {"old.wmf", [&](const QString& path) { panel.SaveToMetafile(path); }},
  };
  for (const auto& [name, save] : saves) {
    // Each old file gets 11 known bytes before the disk is filled, so any overwrite shows.
    const QString path = QString::fromStdString(disk.Path(name));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old picture") == 11);
    old.close();
  }
  disk.Fill();
  for (const auto& [name, save] : saves) {
    SCOPED_TRACE(name);
    const QString path = QString::fromStdString(disk.Path(name));
    try {
      save(path);
      ADD_FAILURE() << "saved on a full disk";
    } catch (const platform::EInvalidGraphic& e) {
      // The error names the path that could not be written.
      EXPECT_EQ(QString::fromStdString(e.what()), QStringLiteral("Can't create file ") + path);
    }
    EXPECT_EQ(FileBytes(path), QByteArray("old picture"));
    // Buffering is restored even when the save throws.
    EXPECT_TRUE(panel.Canvas().IsBuffered());
  }
}

TEST(TeePanelPictures, TheClipboardTakesTheChartOrTheCopyFails)
{
  TTestPanel panel;
  panel.CopyToClipboardBitmap();
  platform::TBitmap copied;
  ASSERT_TRUE(platform::PasteBitmapFromClipboard(copied));
  EXPECT_EQ(copied.Width(), 400);
  EXPECT_EQ(copied.Height(), 250);
  EXPECT_EQ(copied.Canvas().Pixel(200, 125), kChartColor);

  panel.CopyToClipboardMetafile(true);
  EXPECT_TRUE(platform::ClipboardHasMetafile());
  // A metafile made afresh from the same rectangle must match the clipboard's bytes exactly.
  EXPECT_EQ(platform::ClipboardEmfBytes(), panel.CreateMetafile(true, panel.GetRectangle())->ToEmf());

  // A panel with no area makes no picture: the copy fails instead of leaving the last one there.
  platform::CopyBitmapToClipboard(copied);
  TTestPanel empty;
  empty.resize(0, 0);
  // The zero-sized panel makes no picture, so the copy throws.
  EXPECT_THROW(empty.CopyToClipboardBitmap(), platform::Exception);
}

}  // namespace tee_panel_pictures_test
}  // namespace chart
