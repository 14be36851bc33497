// Every window of the program on the smallest screen it supports, 1024 x 768 (the suite runs on an
// offscreen screen of that size: tests/support/SmallestScreen.json, given by the build). Each window is
// opened as the program opens it: its frame lies on the screen, its smallest size fits there, and every
// control it shows lies whole inside it or in a scroll area that brings it into view.
#include "GraphicsPageFixture.h"
#include "LongHintCheck.h"

#include "app/CompMessDialog.h"
#include "app/FindReplaceDialog.h"
#include "app/SetVarDialog.h"
#include "app/pages/EvalItPage.h"
#include "app/pages/PeriodicTablePage.h"
#include "chart/editor/ChartEditForm.h"
#include "platform/CustomControl.h"
#include "platform/Menus.h"
#include "platform/RadioGroup.h"
#include "platform/SpeedButton.h"
#include "platform/StringGrid.h"
#include "plotui/print/PrintDialog.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"
#include "tools/elements/PeriodicTableWindow.h"
#include "tools/matrix/MatrixWindow.h"
#include "tools/plots/ContourPlotWindow.h"
#include "tools/plots/Plot2DWindow.h"
#include "tools/plots/PolarPlotWindow.h"
#include "tools/plots/SurfacePlotWindow.h"
#include "tools/units/UnitConverterWindow.h"
#include "tools/units/UnitEditorWindow.h"
#include "tools/units/UnitTable.h"
#include "tools/units/UnitTableWriter.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

namespace app::testing {
namespace {

using testing_support::Click;

// The screen size the suite must run on; SetUp stops any test whose primary screen differs.
constexpr QSize kSmallestScreen(1024, 768);

// A control the user clicks or types into (not an inner part of another control).
bool IsControl(const QWidget& widget)
{
  // Walks up to the window: a widget inside a combo box, tab bar, item view, spin box or text edit
  // is an inner part of that control, such as a spin box's line edit, and is not checked on its
  // own.
  for (const QWidget* up = widget.parentWidget(); up != nullptr && !up->isWindow(); up = up->parentWidget())
    if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QTabBar*>(up) ||
        qobject_cast<const QAbstractItemView*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
        qobject_cast<const QPlainTextEdit*>(up) || qobject_cast<const QTextEdit*>(up))
      return false;
  // Only these kinds count as controls the user clicks or types into; labels and frames are not
  // checked.
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
         qobject_cast<const QTextEdit*>(&widget) || dynamic_cast<const platform::CustomControl*>(&widget) != nullptr;
}

// Names a widget by its object name or, without one, its class, and adds a button's text in
// quotes, for readable failure messages.
QString NameOf(const QWidget& widget)
{
  QString name = widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                               : widget.objectName();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget); button && !button->text().isEmpty())
    name += QStringLiteral(" \"") + button->text() + QLatin1Char('"');
  return name;
}

std::string Text(const QRect& r)
{
  // Formats a rectangle as "x,y wxh", for example 10,20 80x24.
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The shown top-level window of this object name.
QWidget* ShownWindow(const QString& name)
{
  // Only a visible top-level window matches, so a hidden window with the same name is skipped.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->objectName() == name)
      return top;
  return nullptr;
}

std::string WindowName(const QWidget& shown)
{
  return NameOf(shown).toStdString() + " \"" + shown.windowTitle().toStdString() + "\"";
}

// Every control the window shows lies whole inside it, or in a scroll area that brings it into view.
void ExpectControlsWhole(QWidget& shown)
{
  const std::string what = WindowName(shown);
  for (QWidget* control : shown.findChildren<QWidget*>()) {
    // Hidden widgets, separate windows and inner parts are skipped.
    if (!control->isVisibleTo(&shown) || control->isWindow() || !IsControl(*control))
      continue;
    // The control's rectangle in the window's coordinates, first clipped to the window itself.
    const QRect rect(control->mapTo(&shown, QPoint(0, 0)), control->size());
    QRect visible = rect & shown.rect();
    // Each parent up to the window clips what is visible; a parent that is a scroll area's
    // viewport can bring the control into view, so the control counts as whole from there.
    for (QWidget* up = control->parentWidget(); up != &shown; up = up->parentWidget()) {
      const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
      if (area != nullptr && area->viewport() == up) {
        visible = rect;  // scrolled into view
        break;
      }
      visible &= QRect(up->mapTo(&shown, QPoint(0, 0)), up->size());
    }
    // For example, a 100 pixel wide button at x 980 in a 1024 pixel window shows 44 pixels, and
    // the check fails naming it.
    EXPECT_EQ(visible, rect) << what << ": " << NameOf(*control).toStdString() << " at " << Text(rect)
                             << " shows " << Text(visible);
  }
}

void Settle()
{
  // Three rounds of events let posted layout and resize requests apply before anything is
  // measured.
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
}

// The window on the screen: its frame on it, its smallest size within it, its controls whole.
void ExpectWholeOnTheScreen(QWidget& shown)
{
  Settle();
  const std::string what = WindowName(shown);
  // The available geometry leaves out the screen areas the platform reserves.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect frame = shown.frameGeometry();
  EXPECT_TRUE(screen.contains(frame)) << what << " framed at " << Text(frame);
  // The border size is the frame's size less the client size; added to the minimum size it gives
  // the smallest frame the window can have.
  const QSize borders = frame.size() - shown.size();
  const QSize least = shown.minimumSize() + borders;
  EXPECT_LE(least.width(), screen.width()) << what << " can't be narrowed to the screen";
  EXPECT_LE(least.height(), screen.height()) << what << " can't be lowered to the screen";
  ExpectControlsWhole(shown);
}

class SmallestScreenTest : public GraphicsPageFixture {
 protected:
  void SetUp() override
  {
    GraphicsPageFixture::SetUp();
    // The offscreen platform must be started with the configuration file named in the message, or
    // every check would run on a different screen.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), kSmallestScreen)
        << "run with QT_QPA_PLATFORM=offscreen:configfile=tests/support/SmallestScreen.json";
    // The data files are copied into the test folder so that the windows that read them open as
    // they do for the user.
    for (const char* name : {"Vexal.prt", "Vexal.txt", "Vexal.gun"})
      ASSERT_TRUE(QFile::copy(QDir::cleanPath(QStringLiteral(VEXAL_TEST_DATA_DIR "../../../data/") + name),
                              QDir(folder.path()).filePath(name)));
  }

  // The modal window the trigger opens, checked while it shows, then cancelled; a modal window it
  // opens in turn is checked by the next step given.
  static void ExpectModalWhole(const std::function<void()>& trigger,
                               const std::function<void(platform::Form&)>& inside = {})
  {
    platform::ModalScript script;
    // The first modal window is checked while it shows; inside may then act on it, and cancelling
    // closes it and lets the trigger return.
    script.Then([inside](platform::ModalSubject& subject) {
      auto* form = dynamic_cast<platform::Form*>(&subject);
      EXPECT_NE(form, nullptr) << subject.Describe().toStdString();
      if (form != nullptr) {
        ExpectWholeOnTheScreen(*form);
        if (inside)
          inside(*form);
      }
      return platform::mrCancel;
    });
    // A second step is added only when inside is given, for the modal window that inside opens
    // over the first.
    if (inside)
      script.Then([](platform::ModalSubject& subject) {
        if (auto* form = dynamic_cast<platform::Form*>(&subject))
          ExpectWholeOnTheScreen(*form);
        return platform::mrCancel;
      });
    trigger();
    // Every expected modal window must have appeared, or the checks above did not run.
    EXPECT_EQ(script.StepsLeft(), 0);
  }

  // The Graphics page's plot of the type given, launched by its OK button.
  void Plot(int type, const QString& expression)
  {
    // The expression goes into the main window's line before the Graphics page and its plot type
    // are chosen.
    Retype(*window->Edit1, expression);
    window->pcCalc->setCurrentWidget(window->Graphics().tsGraph);
    QRadioButton& button = *window->Graphics().rgPlot->Button(type);
    testing_support::ClickAt(button, QPointF(8, button.height() / 2.0));
    // The plot types that take a y range get 10 steps each way before OK is pressed.
    if (window->Graphics().edFromY->isEnabled()) {
      Retype(*window->Graphics().edStepsX, QStringLiteral("10"));
      Retype(*window->Graphics().edStepsY, QStringLiteral("10"));
    }
    Click(*window->Graphics().bbOK);
  }

  tools::TfmMatrix& MatrixWindow()
  {
    // Each helper opens its window through the control the user clicks and returns the window that
    // control shows.
    Click(*window->findChild<QToolButton*>(QStringLiteral("sbMatrix")));
    return *window->fmMatrix;
  }

  tools::TfmConv& Converter()
  {
    Click(*window->findChild<QToolButton*>(QStringLiteral("sbCut")));
    return *window->fmConv;
  }

  tools::TfmPlot2D& FxPlot()
  {
    // Plot types: 0 gives the f(x) plot, 1 and 2 the contour and colour shade plots, 3 the surface
    // and 4 the polar plot.
    Plot(0, QStringLiteral("sin(x)"));
    return *window->Graphics().fmPlot2D;
  }

  tools::TfmContourPlot& ContourPlot(int type)
  {
    Plot(type, QStringLiteral("x*y"));
    return *window->Graphics().fmContourPlot;
  }

  tools::TPolarForm& PolarPlot()
  {
    Plot(4, QStringLiteral("sin(3*x)"));
    return *window->Graphics().PolarForm;
  }

  tools::TfmSurfaceTee& SurfacePlot()
  {
    Plot(3, QStringLiteral("sin(x)*cos(y)"));
    return *window->Graphics().fmSurfaceTee;
  }
};

TEST_F(SmallestScreenTest, EveryWindowOpensWholeAndItsSmallestSizeFits)
{
  struct Case {
    // Each case opens one window as the user does and then checks it.
    const char* window;
    std::function<void()> open;  // opens the window as the user does and checks it
  };
  const Case cases[] = {
      {"main window, each page",
       [&] {
         // Every page of the main window is checked, since each page lays out different controls.
         for (int page = 0; page < window->pcCalc->count(); ++page) {
           SCOPED_TRACE(window->pcCalc->tabText(page).toStdString());
           window->pcCalc->setCurrentIndex(page);
           ExpectWholeOnTheScreen(*window);
         }
       }},
      {"matrix", [&] { ExpectWholeOnTheScreen(MatrixWindow()); }},
      {"matrix question", [&] { ExpectModalWhole([&] { Click(*MatrixWindow().ptPowerA); }); }},
      {"matrix view",
       [&] {
         tools::TfmMatrix& matrix = MatrixWindow();
         Click(*matrix.btDeterminant);
         // A 1 by 1 determinant of 2 gives a result row; selecting that row lets the view button
         // open its window.
         Retype(*matrix.edARows, QStringLiteral("1"));
         matrix.sgA->SetCells(1, 1, QStringLiteral("2"));
         Click(*matrix.Button1);
         ASSERT_GT(matrix.lbR->count(), 0);
         matrix.lbR->setCurrentRow(0);
         ExpectModalWhole([&] { Click(*matrix.sbRView); });
       }},
      {"set variable",
       [&] {
         window->cbEval->setChecked(true);
         ExpectModalWhole([&] { Click(*window->VarButtons[0]); });
       }},
      {"complex numbers help", [&] { ExpectModalWhole([&] { window->rgReal->Button(1)->click(); }); }},
      {"find and replace",
       [&] {
         window->pcCalc->setCurrentWidget(window->EvalIt().tsEval);
         ExpectModalWhole([&] { Click(*window->EvalIt().SpeedButton24); });
       }},
      {"unit converter", [&] { ExpectWholeOnTheScreen(Converter()); }},
      {"unit converter on a unit of a long name",
       [&] {
         tools::TUnitTable table;
         // A unit name 151 characters long, to check that the converter still fits when it shows
         // such a unit.
         table.Categories.push_back({"Length", {std::string(60, 'n') + " " + std::string(90, 'm'), "meter"},
                                     {{1, 2}, {0.5L, 1}}});
         QFile file(File(QStringLiteral("Vexal.gun")));
         ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
         file.write(QByteArray::fromStdString(tools::WriteUnitTable(table)));
         file.close();
         Close();
         Open();  // the converter reads its tables at the start
         tools::TfmConv& converter = Converter();
         // Confirms the converter really shows the long unit before it is checked.
         ASSERT_TRUE(converter.lbTo->text().startsWith(QStringLiteral("nnn")));
         ExpectWholeOnTheScreen(converter);
       }},
      {"unit-table editor",
       [&] {
         tools::TfmConv& converter = Converter();
         converter.MainMenu1->Items().Find(QStringLiteral("mmiEditGeneral"))->Click();
         ExpectWholeOnTheScreen(converter.UnitEditor());
       }},
      {"element window",
       [&] {
         window->pcCalc->setCurrentWidget(window->PeriodicTable().TabSheet2);
         for (QToolButton* button : window->PeriodicTable().TabSheet2->findChildren<QToolButton*>())
           if (button->property("Tag").toInt() == 26) {
             Click(*button);
             break;
           }
         ExpectWholeOnTheScreen(*window->PeriodicTable().frnPT);
       }},
      {"f(x) plot", [&] { ExpectWholeOnTheScreen(FxPlot()); }},
      {"contour plot", [&] { ExpectWholeOnTheScreen(ContourPlot(1)); }},
      {"colour shade plot", [&] { ExpectWholeOnTheScreen(ContourPlot(2)); }},
      {"surface plot", [&] { ExpectWholeOnTheScreen(SurfacePlot()); }},
      {"polar plot", [&] { ExpectWholeOnTheScreen(PolarPlot()); }},
      {"plot properties", [&] { ExpectModalWhole([&] { Click(*FxPlot().sbProp); }); }},
      {"plot export", [&] { ExpectModalWhole([&] { Click(*FxPlot().sbExport); }); }},
      {"plot import", [&] { ExpectModalWhole([&] { Click(*FxPlot().sbImport); }); }},
      {"annotation tools",
       [&] {
         // The annotation tools open as a non-modal window, so they are found by object name among
         // the shown windows.
         Click(*FxPlot().sbAnnotate);
         QWidget* tools = ShownWindow(QStringLiteral("fmAnnotateTools"));
         ASSERT_NE(tools, nullptr);
         ExpectWholeOnTheScreen(*tools);
       }},
      {"print dialog and preview",
       [&] {
         tools::TfmPlot2D& plot = FxPlot();
         // The preview button opens a second modal window over the print dialog, which the second
         // script step checks.
         ExpectModalWhole([&] { Click(*plot.sbPrint); },
                          [](platform::Form& dialog) { Click(*dynamic_cast<plotui::TPrintDlg&>(dialog).bbPreview); });
       }},
      {"chart editor and its gallery",
       [&] {
         tools::TfmSurfaceTee& surface = SurfacePlot();
         ExpectModalWhole([&] { Click(*surface.sbProp); },
                          [](platform::Form& editor) {
                            // The add-series button opens the gallery over the editor.
                            Click(*dynamic_cast<chart::TChartEditForm&>(editor).BAddSeries);
                          });
       }},
      {"polar chart editor", [&] { ExpectModalWhole([&] { Click(*PolarPlot().sbProp); }); }},
      {"chart print preview", [&] { ExpectModalWhole([&] { Click(*SurfacePlot().sbPrint); }); }},
  };
  // Each case opens the program afresh and closes it afterwards, so no window or state carries
  // over into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    Open();
    c.open();
    Close();
  }
}

// Narrowed and lowered as far as it goes, the matrix window breaks its rows of buttons onto further
// lines and still shows every control whole.
TEST_F(SmallestScreenTest, TheMatrixWindowAtItsSmallestShowsEveryControl)
{
  Open();
  tools::TfmMatrix& matrix = MatrixWindow();
  // The window is brought to its minimum size, and the layout settles before it is measured.
  matrix.resize(matrix.minimumSize());
  Settle();
  ExpectWholeOnTheScreen(matrix);
  // At this size the operation buttons and the tool buttons each wrap onto a second line, and the
  // A grid stays above the tools.
  EXPECT_GT(matrix.Button1->geometry().top(), matrix.Solve->geometry().top()) << "the operations on two lines";
  EXPECT_GT(matrix.SpeedButton1->geometry().top(), matrix.sbAtoB->geometry().top()) << "the tools on two lines";
  EXPECT_LT(matrix.sgA->geometry().bottom(), matrix.sbAtoB->geometry().top());
}

// On the smallest screen a long hint keeps the main window as it opened, on the screen and whole.
TEST_F(SmallestScreenTest, ALongHintKeepsTheMainWindowWholeOnTheScreen)
{
  Open();
  ExpectWholeOnTheScreen(*window);
  ExpectALongHintFitsTheWindow(*window);
  // After the hint has shown, the window is also taken down to its minimum size and must still fit
  // and show every control whole.
  window->resize(window->minimumSize());
  Settle();
  ExpectWholeOnTheScreen(*window);
}

}  // namespace
}  // namespace app::testing
