/*
 * Tests the chart export dialog as RunChartExportDialog runs it, with ModalScript steps acting for
 * the user. It checks which formats allow Copy, how the written format follows the file's
 * extension or else the chosen filter, the native-save hook being set only during the run, and how
 * an unwritable file is reported. The fixture gives each test a 240 x 160 chart with a two-point
 * line series. Files go to scratch paths and are identified by their leading bytes.
 */
#include "chart/output/ExportForm.h"

#include "chart/output/ChartExport.h"
#include "chart/panel/CustomChart.h"
#include "chart/series/LineSeries.h"
#include "chart/support/LibraryItems.h"
#include "platform/ModalRun.h"
#include "platform/RadioGroup.h"
#include "tests/support/ScratchFile.h"
#include "tests/support/InstalledProgram.h"

#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace chart {
namespace export_form_test {

using platform::ModalScript;

QByteArray ReadFile(const QString& path)
{
  QFile file(path);
  // A file that cannot be opened reads as empty, which FormatOf reports as "?".
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The picture formats by their first bytes.
QString FormatOf(const QByteArray& bytes)
{
  if (bytes.startsWith("BM")) return "BMP";
  if (bytes.startsWith(QByteArray::fromHex("d7cdc69a"))) return "WMF";
  // This signature is matched at the start and also at byte offset 40, so one short header cannot
  // be mistaken for it.
  if (bytes.startsWith(QByteArray::fromHex("01000000")) && bytes.mid(40, 4) == " EMF") return "EMF";
  if (bytes.startsWith(QByteArray::fromHex("6030200154504630"))) return "TEE";
  return "?";
}

class ExportFormTest : public ::testing::Test {
protected:
  ExportFormTest()
  {
    chart_.setObjectName("Chart1");
    chart_.resize(240, 160);
    series_.SetParentChart(&chart_);
    series_.AddXY(0, 1);
    series_.AddXY(1, 3);
  }
  // The destructor body runs while both members still exist, so the series is detached from a
  // chart that is still alive.
  ~ExportFormTest() override { series_.SetParentChart(nullptr); }

  // Clicking the radio button makes the dialog react as it would to the user.
  static void ChooseFormat(TTeeExportForm& form, int index) { form.RGFormat().Button(index)->click(); }

  TCustomChart chart_;
  TLineSeries series_;
};

TEST_F(ExportFormTest, CopyIsOffOnlyForTheNativeFormat)
{
  ModalScript script;
  std::vector<bool> enabled;
  script.Act([&](platform::Form& form) {
    auto& dialog = dynamic_cast<TTeeExportForm&>(form);
    EXPECT_EQ(kExportCaption, dialog.windowTitle());
    EXPECT_EQ(efBitmap, dialog.RGFormat().ItemIndex());
    // The sequence starts and ends on index 3, so it checks Copy both on entering index 3 and on
    // coming back to it. Copy is off only there.
    for (int index : {3, 0, 1, 2, 3}) {
      ChooseFormat(dialog, index);
      enabled.push_back(dialog.Button1().isEnabled());
    }
    dialog.Button3().click();
  });
  RunChartExportDialog(nullptr, chart_);
  EXPECT_EQ(0, script.StepsLeft());
  EXPECT_EQ((std::vector<bool>{false, true, true, true, false}), enabled);
}

TEST_F(ExportFormTest, TheNameExtensionDecidesTheFormatElseTheFilter)
{
  struct Case {
    int format;       // chosen in the radio group
    const char* name;
    int filterIndex;  // chosen in the save dialog
    const char* written;
  };
  // The extension wins whatever its case: "b.WMF" gives WMF, and "c.bmp" gives BMP despite filter
  // 3. Without a known extension the 1-based filter decides: "e.dat" with filter 3 is EMF, "f.dat"
  // with filter 1 is BMP.
  const Case cases[] = {
      {0, "a.emf", 1, "EMF"}, {0, "b.WMF", 1, "WMF"}, {2, "c.bmp", 3, "BMP"},
      {0, "d.tee", 1, "TEE"}, {1, "e.dat", 3, "EMF"}, {3, "f.dat", 1, "BMP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = testsupport::ScratchPath(c.name);
    ModalScript script;
    int filterOffered = 0;
    QString extensionOffered;
    script.Act([&](platform::Form& form) {
      auto& dialog = dynamic_cast<TTeeExportForm&>(form);
      ChooseFormat(dialog, c.format);
      dialog.Button2().click();
      // Read after the save dialog returns: the form keeps the filter the user picked there.
      filterOffered = dialog.SaveDialog1().FilterIndex;
      extensionOffered = dialog.SaveDialog1().DefaultExt;
      dialog.Button3().click();
    });
    script.Then([&](platform::ModalSubject& subject) {
      auto& save = dynamic_cast<platform::TSaveDialog&>(subject);
      // The save dialog is offered the filter matching the radio choice (index + 1) and an empty
      // file name.
      EXPECT_EQ(c.format + 1, save.FilterIndex);
      EXPECT_TRUE(save.FileName.isEmpty());
      save.FileName = path;
      save.FilterIndex = c.filterIndex;
      return platform::mrOk;
    });
    RunChartExportDialog(nullptr, chart_);
    EXPECT_EQ(0, script.StepsLeft());
    EXPECT_EQ(c.filterIndex, filterOffered);
    // The default extension comes from the radio choice, not from the filter picked later.
    EXPECT_EQ(QString::fromLatin1(kExportExtensions[std::size_t(c.format)]), extensionOffered);
    EXPECT_EQ(c.written, FormatOf(ReadFile(path)).toStdString());
    if (QString(c.written) == "EMF") {
      // The vector converter reads the exported metafile.
      const QString svg = path + ".svg";
      // An external converter must turn the exported file into SVG, so the file is readable
      // outside this library.
      EXPECT_TRUE(testsupport::ConvertedFile("emf2svg-conv", {"-i", path, "-o", svg}, svg).contains("<svg"));
    }
  }
}

TEST_F(ExportFormTest, TheNativeFileGoesThroughTheHookOnlyWhileTheEditorRunsTheDialog)
{
  // The run sets the chart writer: the file holds the series block after the stream.
  const QString withHook = testsupport::ScratchPath("hooked.tee");
  ModalScript script;
  bool hookSetDuringRun = false;
  script.Act([&](platform::Form& form) {
    // Sampled inside the run, while the dialog is open.
    hookSetDuringRun = bool(NativeSaveHook());
    auto& dialog = dynamic_cast<TTeeExportForm&>(form);
    ChooseFormat(dialog, efNative);
    dialog.Button2().click();
    dialog.Button3().click();
  });
  // Saves to the given path with filter 4.
  script.Choose(withHook, 4);
  RunChartExportDialog(nullptr, chart_);
  EXPECT_TRUE(hookSetDuringRun);
  EXPECT_FALSE(NativeSaveHook()) << "emptied after the run";
  const QByteArray hooked = ReadFile(withHook);
  // The last block: flags 0, two points, Y 1 and 3.
  EXPECT_TRUE(hooked.endsWith(QByteArray::fromHex("0002000000000000000000f03f0000000000000840")));

  // Without the hook the dialog writes only the component stream.
  const QString plain = testsupport::ScratchPath("plain.tee");
  {
    // The form is built and driven directly, outside RunChartExportDialog, so no hook is set for
    // this save.
    TTeeExportForm form(chart_);
    ModalScript inner;
    inner.Choose(plain, 4);
    ChooseFormat(form, efNative);
    form.Button2Click();
  }
  const QByteArray stream = ReadFile(plain);
  EXPECT_TRUE(stream.startsWith("TPF0"));
  // The plain stream lacks the trailing series block that ends the hooked file.
  EXPECT_FALSE(stream.endsWith(QByteArray::fromHex("0000000000000840")));

  // A hook scope left by an exception empties the hook too.
  try {
    // The scope sets the hook for its lifetime. Leaving it by an exception must still clear the
    // hook.
    const TNativeSaveHookScope scope([](TCustomTeePanel&, const QString&) {});
    throw std::runtime_error("left");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(NativeSaveHook());
}

TEST_F(ExportFormTest, AFileThatCannotBeWrittenIsReportedAndKept)
{
  // A scratch file holding "old" is made owner-read-only, so the export cannot overwrite it.
  const QString locked = testsupport::ScratchFile("locked-export.tee", "old");
  QFile::setPermissions(locked, QFile::ReadOwner);
  ModalScript script;
  QString shown;
  script.Act([&](platform::Form& form) {
    auto& dialog = dynamic_cast<TTeeExportForm&>(form);
    ChooseFormat(dialog, efNative);
    dialog.Button2().click();
    dialog.Button3().click();
  });
  script.Choose(locked, 4);
  script.PressOn(platform::ModalKind::MessageBox, platform::mrYes);  // replace the file
  // The next modal window, after the replace question, is the error report. Its text is captured
  // and answered with OK.
  script.Then([&](platform::ModalSubject& subject) {
    shown = subject.Describe();
    return platform::mrOk;
  });
  RunChartExportDialog(nullptr, chart_);
  EXPECT_EQ(0, script.StepsLeft());
  // The report names the file, and its content is still "old".
  EXPECT_TRUE(shown.contains("Can't create file " + locked)) << shown.toStdString();
  EXPECT_EQ("old", ReadFile(locked));
  // Write permission is restored so the scratch file can be replaced or removed later.
  QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace export_form_test
}  // namespace chart
