// The program started from the settings file it writes itself, with its keys made hostile section by
// section and key by key: every window opens and what reads the keys is used (the plots, the 3D button,
// the print dialog's preview and print), under the sanitizers, and what the main window shows stays in
// its range.
#include "tests/app/GraphicsPageFixture.h"

#include "platform/IniFile.h"
#include "platform/Printer.h"
#include "plotui/print/PreviewWindow.h"
#include "plotui/print/PrintDialog.h"
#include "tests/support/MouseInput.h"
#include "tools/plots/ContourPlotWindow.h"
#include "tools/plots/Plot2DWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace app::testing {
namespace {

using testing_support::Click;

// Empty, no number, 0, -1, the integer ends, beyond the range of a double, not a number, a long text;
// sign forms: a sign, blanks, then each 64-bit end; two signs; a sign alone.
const std::vector<QString>& HostileValues()
{
  static const std::vector<QString> values{QString(),
                                           QStringLiteral("garbage"),
                                           QStringLiteral("0"),
                                           QStringLiteral("-1"),
                                           QStringLiteral("2147483647"),
                                           QStringLiteral("-2147483648"),
                                           QStringLiteral("1E400"),
                                           QStringLiteral("NaN"),
                                           QString(20000, QLatin1Char('9')),
                                           QStringLiteral("- -9223372036854775808"),
                                           QStringLiteral("-  9223372036854775807"),
                                           QStringLiteral("+ -9223372036854775808"),
                                           QStringLiteral("+ 9223372036854775807"),
                                           QStringLiteral("--1"),
                                           QStringLiteral("-")};
  return values;
}

// What a start uses of the settings: the main window alone, or a plot window too (its plot, its 3D
// button and its print dialog's preview and print).
enum class TUse { MainWindow, FxPlot, ContourPlot };

// The windows that keep their place, each by the use that opens it: their sections (the place, and
// the sections named after the window, such as its plot's) are read through that window alone. A new
// window is a row here; a window no use opens yet needs its TUse, handled in Use and WriteTheProgramsFile.
struct TPlacedWindow {
  const char* Section;
  TUse Use;
};
const TPlacedWindow kPlacedWindows[] = {{"fmPlot2D", TUse::FxPlot}, {"fmContourPlot", TUse::ContourPlot}};

class HostileSettingsTest : public GraphicsPageFixture {
 protected:
  void SetUp() override
  {
    GraphicsPageFixture::SetUp();
    platform::TPrinter& printer = platform::Printer();
    printer.SetPrinterIndex(int(printer.Printers().indexOf(platform::kPdfPrinterName)));
    printer.SetFileName(File(QStringLiteral("printed.pdf")));
  }

  // Starts the program; every box it shows is answered by a script that asks nothing of it.
  void Start()
  {
    answered_.clear();
    platform::ModalScript lenient = LenientScript();
    window = std::make_unique<TfmCalc>();
    window->Show();
    window->activateWindow();
    QApplication::processEvents();
  }

  static platform::ModalScript LenientScript() { return platform::ModalScript([](const QString&) {}); }

  // Plots sin(x) in the f(x) window (type 0) or as contours (type 1) from the Graphics page.
  void Plot(int type)
  {
    platform::ModalScript lenient = LenientScript();
    PlotSineFromThePage(type);
    answered_ << lenient.Answered();
  }

  // The print dialog of a plot window: its preview shown and closed, then Print; a print the margins
  // leave no room for is cancelled. Before, the dialog is given what the program writes of it.
  void PrintFrom(tools::TPlotWindow& form, const std::function<void(plotui::TPrintDlg&)>& before = {})
  {
    platform::ModalScript script([](const QString&) {});
    script
        .Act([&](platform::Form& shown) {
          auto& dialog = dynamic_cast<plotui::TPrintDlg&>(shown);
          if (before)
            before(dialog);
          Click(*dialog.bbPreview);
          if (dialog.ModalResult() == platform::mrNone)
            Click(*dialog.bbPrint);
          if (dialog.ModalResult() == platform::mrNone)
            Click(*dialog.bbCancel);
        })
        .Act([](platform::Form& shown) { Click(*dynamic_cast<plotui::TPreView&>(shown).btnClose); });
    form.sbPrint->Click();
    QApplication::processEvents();
    answered_ << script.Answered();
  }

  // Uses what reads the keys of the start, then closes every window, which writes the file again.
  void Use(TUse use, const std::function<void(plotui::TPrintDlg&)>& beforePrint = {})
  {
    if (use == TUse::FxPlot) {
      Plot(0);
      tools::TfmPlot2D& form = *window->Graphics().fmPlot2D;
      form.sb3D->Click();
      form.sb3D->Click();
      PrintFrom(form, beforePrint);
      ExpectUsable(form);
      form.close();
    } else if (use == TUse::ContourPlot) {
      Plot(1);
      tools::TfmContourPlot& form = *window->Graphics().fmContourPlot;
      PrintFrom(form);
      ExpectUsable(form);
      form.close();
    }
    ExpectMainWindowInRange();
    platform::ModalScript lenient = LenientScript();
    Close();
  }

  // A plot window opened whole, with a picture to plot in.
  void ExpectUsable(tools::TPlotWindow& form)
  {
    EXPECT_TRUE(form.isVisible()) << answered_.join(QStringLiteral(" | ")).toStdString();
    EXPECT_GT(form.Chart->Image->Picture.Image().width(), 0);
    EXPECT_GT(form.Chart->Image->Picture.Image().height(), 0);
  }

  void ExpectMainWindowInRange() const
  {
    EXPECT_GE(window->rgNotation->ItemIndex(), 0);
    EXPECT_LE(window->rgNotation->ItemIndex(), 3);
    EXPECT_GE(window->DisplayDigits, 0);
    EXPECT_LE(window->DisplayDigits, 22);
  }

  // The file the program writes after a start that uses all it has: both plots (the f(x) plot left in
  // its 3D view), the print dialog and both title blocks it edits.
  std::vector<QString> WriteTheProgramsFile()
  {
    Start();
    Use(TUse::FxPlot, [](plotui::TPrintDlg& dialog) {
      for (int type : {0, 1}) {
        dialog.cbLogoType->setCurrentIndex(type);  // as the user chooses it in the list
        emit dialog.cbLogoType->activated(type);
        dialog.EditedLogo->Lines = {QStringLiteral("First line"), QStringLiteral("Second line")};
        dialog.EditedLogo->ImageFileName = QStringLiteral("logo.bmp");
        dialog.EditedLogo->Save();
      }
      dialog.chbProgramTitle->setChecked(true);
      dialog.chbCompanyLogo->setChecked(true);
      dialog.chbProjectTitle->setChecked(true);
      dialog.chbDescription->setChecked(true);
    });
    Start();
    Plot(0);
    window->Graphics().fmPlot2D->sb3D->Click();
    window->Graphics().fmPlot2D->close();
    Use(TUse::ContourPlot);
    QFile file(File(QStringLiteral("Vexal.INI")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<QString> lines;
    for (const QByteArray& line : file.readAll().split('\n'))
      lines.push_back(QString::fromLatin1(line).remove(QLatin1Char('\r')));
    return lines;
  }

  // What a section's keys are read by: the main window's sections by name, the Graphics page's by both
  // plots, the print dialog's and its title blocks' by the f(x) window's print, a window's that keeps its
  // place by that window; none for a section the walk does not know.
  static std::vector<TUse> UsesOf(const QString& section)
  {
    static const std::map<QString, std::vector<TUse>> uses{
        {QStringLiteral("Calc"), {TUse::MainWindow}},
        {QStringLiteral("Files"), {TUse::MainWindow}},
        {QStringLiteral("Calc Settings"), {TUse::FxPlot}},
        {QStringLiteral("Graphics"), {TUse::FxPlot, TUse::ContourPlot}},
        {QStringLiteral("Print"), {TUse::FxPlot}},
        {QStringLiteral("LOGO"), {TUse::FxPlot}},
        {QStringLiteral("Owner LOGO"), {TUse::FxPlot}},
        {QStringLiteral("Project LOGO"), {TUse::FxPlot}},
    };
    if (const auto found = uses.find(section); found != uses.end())
      return found->second;
    for (const TPlacedWindow& placed : kPlacedWindows)
      if (section.startsWith(QLatin1String(placed.Section)))
        return {placed.Use};
    return {};
  }

  // A key's new value, by its section and name; none keeps the value written.
  using THostility = std::function<std::optional<QString>(const QString& section, const QString& key)>;

  // The lines of the file with the values of the keys a hostility names replaced.
  static std::vector<QString> Substituted(const std::vector<QString>& lines, const THostility& hostility)
  {
    std::vector<QString> out;
    QString current;
    for (const QString& line : lines) {
      if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
        current = line.mid(1, line.size() - 2);
      const qsizetype equals = line.indexOf(QLatin1Char('='));
      const std::optional<QString> value = equals > 0 ? hostility(current, line.left(equals)) : std::nullopt;
      out.push_back(value ? line.left(equals + 1) + *value : line);
    }
    return out;
  }

  void WriteLines(const std::vector<QString>& lines)
  {
    QFile file(File(QStringLiteral("Vexal.INI")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString& line : lines)
      file.write(line.toLatin1() + "\r\n");
  }

  // Each section's keys, in the file's order.
  static std::vector<std::pair<QString, QStringList>> SectionsOf(const std::vector<QString>& lines)
  {
    std::vector<std::pair<QString, QStringList>> sections;
    for (const QString& line : lines) {
      if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
        sections.emplace_back(line.mid(1, line.size() - 2), QStringList());
      else if (const qsizetype equals = line.indexOf(QLatin1Char('=')); equals > 0 && !sections.empty())
        sections.back().second << line.left(equals);
    }
    return sections;
  }

  // Starts from the file made hostile and uses what reads the section named, once for each reader;
  // false after a failure.
  bool StartAndUse(const std::vector<QString>& written, const THostility& hostility, const QString& section)
  {
    for (TUse use : UsesOf(section)) {
      WriteLines(Substituted(written, hostility));
      Start();
      Use(use);
      if (HasFailure())
        return false;
    }
    return true;
  }

  QStringList answered_;  // what the scripts answered, for a failure's report
};

// The sections the program writes are the ones the walk knows, and each holds keys.
TEST_F(HostileSettingsTest, TheProgramWritesTheSectionsTheWalkKnows)
{
  const auto sections = SectionsOf(WriteTheProgramsFile());
  QStringList names;
  for (const auto& [name, keys] : sections) {
    names << name;
    EXPECT_FALSE(keys.isEmpty()) << name.toStdString();
    EXPECT_FALSE(UsesOf(name).empty()) << "no window of the walk reads [" << name.toStdString() << "]";
  }
  for (const char* name : {"Calc Settings", "Graphics", "Calc", "fmPlot2D", "fmPlot2DChart", "fmContourPlot",
                           "fmContourPlotChart", "Print", "LOGO", "Owner LOGO", "Project LOGO"})
    EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name << " in " << names.join(", ").toStdString();
}

// Every key of a section at once at each hostile value (the four print margins together, say), the
// other sections as the program wrote them.
TEST_F(HostileSettingsTest, EverySectionWithAllItsKeysAtEachHostileValue)
{
  const std::vector<QString> written = WriteTheProgramsFile();
  for (const auto& [section, keys] : SectionsOf(written))
    for (const QString& value : HostileValues()) {
      SCOPED_TRACE(("[" + section + "] every key=" + value.left(20)).toStdString());
      const THostility hostility = [&](const QString& in, const QString&) -> std::optional<QString> {
        return in == section ? std::optional(value) : std::nullopt;
      };
      if (!StartAndUse(written, hostility, section))
        return;
    }
}

// Every key of every section at each hostile value in turn, keys side by side at different values: in the
// n-th start the k-th key of the file takes the (k + n)-th value. Each start uses all that reads the keys.
TEST_F(HostileSettingsTest, EveryKeyAtEachHostileValueInTurn)
{
  const std::vector<QString> written = WriteTheProgramsFile();
  const std::size_t values = HostileValues().size();
  for (std::size_t n = 0; n < values; ++n) {
    SCOPED_TRACE("start " + std::to_string(n));
    std::map<std::pair<QString, QString>, QString> chosen;
    std::size_t k = 0;
    for (const auto& [section, keys] : SectionsOf(written))
      for (const QString& key : keys)
        chosen[{section, key}] = HostileValues()[(k++ + n) % values];
    const THostility hostility = [&](const QString& section, const QString& key) -> std::optional<QString> {
      const auto found = chosen.find({section, key});
      return found == chosen.end() ? std::nullopt : std::optional(found->second);
    };
    for (const TPlacedWindow& placed : kPlacedWindows) {
      WriteLines(Substituted(written, hostility));
      Start();
      Use(placed.Use);
      if (HasFailure()) {
        for (const auto& [place, value] : chosen)
          ADD_FAILURE() << "[" << place.first.toStdString() << "] " << place.second.toStdString() << "="
                        << value.left(20).toStdString();
        return;
      }
    }
  }
}

}  // namespace
}  // namespace app::testing
