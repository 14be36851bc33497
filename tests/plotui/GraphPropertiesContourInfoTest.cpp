// The Contour, Axis (2) and Info pages of the properties dialog, driven through their controls.
#include "PlotFixture.h"
#include "tests/support/ScreenPixels.h"

#include "plotui/dialogs/GraphFormatHelp.h"
#include "plotui/properties/AxisPage.h"
#include "plotui/properties/ContourPage.h"
#include "plotui/properties/GraphProperties.h"
#include "plotui/properties/InfoPage.h"

#include "plot/contour/Contour.h"
#include "plot/parts/InfoBubble.h"

#include "platform/Color.h"
#include "platform/ModalRun.h"
#include "platform/PageControl.h"
#include "tests/support/KeyInput.h"
#include "tests/support/MouseInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

namespace plotui::test {
namespace graph_properties_contour_info_test {

using testing_support::OnScreen;

// The colour tests call this on a fresh screen grab: a count of 0 before a change and above 20
// after it shows that the new colour was actually drawn.
int CountColor(const QImage& image, platform::TColor color) { return testing_support::CountColour(image, color); }

using testing_support::Click;

// A dynamic_cast to a reference throws std::bad_cast when the form is not the properties dialog,
// so a script step that meets the wrong form fails at once.
TfmGraphProperties& Dialog(platform::Form& form) { return dynamic_cast<TfmGraphProperties&>(form); }

// The click lands 8 pixels in from the left edge and half way down, on the left part of a check
// box or radio button rather than at the end of a long caption.
void ClickBox(QAbstractButton& box) { testing_support::ClickAt(box, QPointF(8, box.height() / 2.0)); }

// Replaces an edit's text key by key, as the user types it.
void Retype(QLineEdit& edit, const QString& text)
{
  // Selecting all and then pressing Backspace empties the edit. TypeText then adds one key at a
  // time, so the page reacts to every prefix of the new text, as it would for real typing.
  edit.selectAll();
  testing_support::PressKey(edit, Qt::Key_Backspace);
  testing_support::TypeText(edit, text);
}

// Replaces an edit's text at once, as a paste does.
void Paste(QLineEdit& edit, const QString& text)
{
  // insert replaces the selection in one change, so the page sees only the final text and never
  // the shorter prefixes that key-by-key typing passes through.
  edit.selectAll();
  edit.insert(text);
}

// Chooses a combo box item the way a user's pick arrives.
void Pick(QComboBox& box, int index)
{
  // setCurrentIndex does not emit activated, and activated is the signal a user's choice sends, so
  // it is emitted here by hand.
  box.setCurrentIndex(index);
  emit box.activated(index);
}

// The colour tests first check that this colour has no pixels in the default drawing, so it must
// differ from every colour the chart uses on its own.
constexpr platform::TColor kOddColor = platform::RGB(0x12, 0x9A, 0x56);

// A contour-line layer over z = 2.5 (i + j) on a 3 x 3 grid: Z from 0 to 10.
struct TContourFixture : TPlotFixture {
  // Points into the layer after the chart takes ownership of it in AddLayer; it stays valid for
  // the fixture's lifetime.
  plot::TContour* contour;

  explicit TContourFixture(int levels = 5)
  {
    // The vectors and the matrix are indexed from 1, so x and y hold 0, 1 and 2. z(i, j) = 2.5 (i
    // + j - 2) runs from 0 at (1, 1) to 10 at (3, 3), which is z = 2.5 (x + y).
    plot::TVector x(3), y(3);
    for (int i = 1; i <= 3; ++i) {
      x.SetValue(i, i - 1);
      y.SetValue(i, i - 1);
    }
    plot::TMatrix z(3, 3);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        z.SetValue(i, j, 2.5 * (i + j - 2));
    auto layer = std::make_unique<plot::TContour>(*chart->Graph, std::move(x), std::move(y), std::move(z), levels,
                                                  false, false);
    contour = layer.get();
    chart->AddLayer(std::move(layer));
    // With live update on, edits made in the dialog reach the layer, so the tests can inspect the
    // layer and the screen after Close.
    chart->SetLiveUpdate(true);
  }

  // Runs the dialog on the Contour page; act drives it, then the dialog closes.
  void Run(const std::function<void(TfmGraphProperties&, TContourPage&)>& act,
           const std::function<void(platform::ModalScript&)>& more = {})
  {
    platform::ModalScript script;
    // The script's steps are used up in the order the modal forms appear: this one takes the
    // dialog, and the steps that more adds take the message boxes or colour pickers opened from
    // inside act.
    script.Act([&](platform::Form& form) {
      TfmGraphProperties& d = Dialog(form);
      ASSERT_TRUE(d.tsContour->TabVisible());
      d.pcProperties->SelectPage("tsContour");
      act(d, *d.Contour);
      Click(*d.btClose);
    });
    if (more)
      more(script);
    chart->ShowProperties();
    // A step that was never reached leaves a nonzero count, so this catches, for example, an
    // expected message that did not appear.
    EXPECT_EQ(script.StepsLeft(), 0);
  }
};

TEST(ContourLevelText, FixedDecimalsKeepOneZeroAfterThePoint)
{
  const struct {
    int decimals;
    double x;
    const char* text;
  } cases[] = {
      {3, 2, "2.0"},     {0, 100, "100"},   {2, 2.5, "2.5"},       {2, 20, "20.0"}, {2, -3.25, "-3.25"},
      {1, 0.75, "0.8"}, {4, 1234.5, "1234.5"}, {0, 99999, "99999"}, {2, 12.5, "12.5"},
  };
  // Trailing zeros are cut down to one after the point: with 3 decimals, 2 becomes "2.0". Rounding
  // uses the decimals, so 0.75 with 1 decimal becomes "0.8". Integral values with 0 decimals keep
  // no point.
  for (const auto& c : cases)
    EXPECT_EQ(FormatLevel(c.decimals, c.x), QLatin1String(c.text)) << c.decimals << " " << c.x;
  // Tiny and huge values take the short scientific text whatever the decimals.
  EXPECT_EQ(FormatLevel(2, 2e-7), FormatLevel(6, 2e-7));
  EXPECT_TRUE(FormatLevel(2, 2e-7).contains(QLatin1Char('E'))) << FormatLevel(2, 2e-7).toStdString();
  EXPECT_TRUE(FormatLevel(0, 3e8).contains(QLatin1Char('E'))) << FormatLevel(0, 3e8).toStdString();
}

TEST(ContourPage, CountAndIntervalFollowEachOther)
{
  // Z from 0 to 10, decimal places 2.
  const struct {
    bool interval;
    const char* typed;
    const char* shown;  // the other edit
    int levels;
  } cases[] = {
      {false, "4", "2.5", 4},
      {false, "1", "20.0", 1},
      {false, "3", "3.33", 3},
      {true, "3", "4", 4},
      {true, "2.5", "5", 5},
      {true, "0.125", "81", 81},
  };
  // The cases are over 0 to 10. A typed interval gives floor(10 / interval) + 1 levels: 2.5 gives
  // 5 and 0.125 gives 81. A typed count of 3 or 4 gives an interval of 10 / count, shown with 2
  // decimals (3.33). One level shows "20.0".
  for (const auto& c : cases) {
    TContourFixture f;
    f.Run([&](TfmGraphProperties&, TContourPage& p) {
      EXPECT_EQ(p.edRMin->text(), "0");
      EXPECT_EQ(p.edRMax->text(), "10");
      EXPECT_EQ(p.edPos->text(), "2");
      if (c.interval)
        ClickBox(*p.rbInt);
      EXPECT_EQ(p.edInt->isEnabled(), c.interval);
      EXPECT_EQ(p.edNum->isEnabled(), !c.interval);
      Retype(c.interval ? *p.edInt : *p.edNum, QLatin1String(c.typed));
      EXPECT_EQ((c.interval ? p.edNum : p.edInt)->text(), QLatin1String(c.shown)) << c.typed;
    });
    EXPECT_EQ(f.contour->LevelCount, c.levels) << c.typed;
    EXPECT_EQ(f.contour->UseLevelStep, c.interval) << c.typed;
    if (c.interval) {
      EXPECT_EQ(f.contour->LevelStep, QString::fromLatin1(c.typed).toDouble());
    }
  }
}

TEST(ContourPage, NoLevelsShowAZeroInterval)
{
  // A layer built with zero levels; both edits show "0" for it.
  TContourFixture f(0);
  f.Run([&](TfmGraphProperties&, TContourPage& p) {
    EXPECT_EQ(p.edNum->text(), "0");
    EXPECT_EQ(p.edInt->text(), "0");
  });
}

TEST(ContourPage, AnIntervalAskingForMoreThanAHundredLevelsIsRefused)
{
  // Each pasted interval would give more than a hundred levels: 10 / 0.09 + 1 is already 112. An
  // interval of 2 gives 10 / 2 + 1 = 6 levels, and these should survive the refused paste.
  for (const char* typed : {"1E-9", "0.09", "0.0001"}) {
    TContourFixture f;
    f.Run([&](TfmGraphProperties&, TContourPage& p) {
      ClickBox(*p.rbInt);
      Retype(*p.edInt, QStringLiteral("2"));
      ASSERT_EQ(p.edNum->text(), "6");
      // A paste is used so that the page meets the whole refused value at once.
      Paste(*p.edInt, QLatin1String(typed));
      EXPECT_EQ(p.edNum->text(), "6") << typed;
      // Tracing with the levels kept stays quick.
      Click(*p.Button1);
    });
    EXPECT_EQ(f.contour->LevelCount, 6) << typed;
    EXPECT_EQ(f.contour->LevelStep, 2) << typed;
  }
}

TEST(ContourPage, ManualLevelsAreAllCheckedBeforeTheListChanges)
{
  const struct {
    const char* memo;
    const char* message;  // empty: applied
    QStringList levels;
  } cases[] = {
      {"1\n2\nx\n4", "Line 3 error.", {"7"}},
      {"1\n\n3", "Line 2 error.", {"7"}},
      {"1.5\n2\n", "", {"1.5", "2"}},
      {" 3 \n-1E1", "", {"3", "-1E1"}},
      {"", "", {}},
  };
  for (const auto& c : cases) {
    TContourFixture f;
    // The layer starts with one manual level, 7, and its chains are computed for it. An unchanged
    // chain count after a refusal shows that no partial list was traced.
    f.contour->UserLevels = {QStringLiteral("7")};
    f.contour->UserLevelsVisible = true;
    f.contour->Calculate();
    const std::size_t chainsBefore = f.contour->Chains.size();
    bool focusOnMemo = false;
    f.Run(
        [&](TfmGraphProperties& d, TContourPage& p) {
          EXPECT_EQ(p.mmManual->toPlainText(), "7");
          EXPECT_TRUE(p.chkManual->isChecked());
          p.mmManual->setPlainText(QLatin1String(c.memo));
          Click(*p.btApplyManual);
          // Read after the message box has been dismissed, since that box runs modally inside the
          // Apply click.
          focusOnMemo = d.focusWidget() == p.mmManual;
        },
        [&](platform::ModalScript& script) {
          // Only refused cases add a message step; adding one for an applied case would leave
          // StepsLeft at 1.
          if (*c.message)
            script.ExpectMessage(QLatin1String(c.message), platform::mrOk);
        });
    // The cases show the rules: an empty line in the middle is an error, while a trailing newline
    // is ignored. Spaces are trimmed, the text "-1E1" is kept as typed, and an empty memo clears
    // the list.
    EXPECT_EQ(f.contour->UserLevels, c.levels) << c.memo;
    if (*c.message) {
      EXPECT_TRUE(focusOnMemo) << c.memo;
      EXPECT_EQ(f.contour->Chains.size(), chainsBefore) << c.memo;
    }
  }
}

TEST(ContourPage, FixedWithAnEditThatHoldsNoNumberWarnsAndKeepsTheLimit)
{
  for (const char* text : {"", "-", "1E"}) {
    TContourFixture f;
    const double before = f.contour->ScaleMin;
    f.Run(
        [&](TfmGraphProperties&, TContourPage& p) {
          // The first click fixes the lower limit and enables its edit. The second click, made
          // while the edit holds no number, raises the warning and disables the edit. The third
          // click fixes the limit again, so LowerFixed ends up true.
          ClickBox(*p.chLowLab);
          ASSERT_TRUE(p.edMin->isEnabled());
          Paste(*p.edMin, QLatin1String(text));
          ClickBox(*p.chLowLab);
          ASSERT_FALSE(p.edMin->isEnabled());
          ClickBox(*p.chLowLab);
          EXPECT_EQ(p.edMin->text(), QLatin1String(text));
        },
        [&](platform::ModalScript& script) {
          script.ExpectMessage(QStringLiteral("'%1' is not a valid floating point value").arg(QLatin1String(text)),
                               platform::mrOk);
        });
    // The refused text never becomes the limit, so ScaleMin keeps its value from before the
    // dialog.
    EXPECT_EQ(f.contour->ScaleMin, before) << text;
    EXPECT_TRUE(f.contour->LowerFixed) << text;
  }
}

TEST(ContourPage, FixedLimitsNarrowTheLevels)
{
  TContourFixture f;
  f.Run([&](TfmGraphProperties&, TContourPage& p) {
    ClickBox(*p.chUpLab);
    Retype(*p.edMax, QStringLiteral("5"));
    // Fixing the maximum at 5 with 5 levels changes the interval to 5 / 5 = 1, shown with one zero
    // after the point.
    EXPECT_EQ(p.edInt->text(), "1.0");  // 5 levels over 0..5
    Click(*p.Button1);
  });
  EXPECT_TRUE(f.contour->UpperFixed);
  EXPECT_EQ(f.contour->ScaleMax, 5);
  // All traced levels lie below the fixed maximum, and the check that follows makes sure at least
  // one chain exists.
  for (const plot::TContourChain& chain : f.contour->Chains)
    EXPECT_LT(chain.Level, 5);
  EXPECT_FALSE(f.contour->Chains.empty());
}

TEST(ContourPage, LabelsAndStyleControlsReachTheLayer)
{
  TContourFixture f;
  f.Run([&](TfmGraphProperties&, TContourPage& p) {
    EXPECT_EQ(p.cbColorStyle->currentText(), "Color Shading");
    EXPECT_FALSE(p.btConColor->isEnabled());
    // By default labels are on, colour style item 0 is in use and levels are automatic; each
    // control here turns one of these off.
    ClickBox(*p.chLabVisible);
    Retype(*p.edLblInt, QStringLiteral("3"));
    Retype(*p.edPos, QStringLiteral("4"));
    // Style item 1 is a single colour: it enables the colour button and clears Multicolor.
    Pick(*p.cbColorStyle, 1);
    EXPECT_TRUE(p.btConColor->isEnabled());
    ClickBox(*p.chkAuto);
  });
  EXPECT_FALSE(f.contour->LabelsVisible);
  EXPECT_EQ(f.contour->LabelInterval, 3);
  EXPECT_EQ(f.contour->DecimalPlaces, 4);
  EXPECT_FALSE(f.contour->Multicolor);
  EXPECT_FALSE(f.contour->AutoLevels);
  // Turning off automatic levels with no manual list leaves nothing to trace.
  EXPECT_TRUE(f.contour->Chains.empty());  // no automatic and no manual levels
}

TEST(ContourPage, AMonoColourReachesTheScreen)
{
  TContourFixture f;
  // Drawn before the dialog so that the zero count is taken from a real picture.
  f.chart->Redraw();
  EXPECT_EQ(CountColor(OnScreen(*f.chart->Image), kOddColor), 0);
  f.Run(
      [&](TfmGraphProperties&, TContourPage& p) {
        Pick(*p.cbColorStyle, 1);
        Click(*p.btConColor);
      },
      [&](platform::ModalScript& script) { script.PickColor(kOddColor); });
  EXPECT_EQ(f.contour->MonoColor, kOddColor);
  EXPECT_GT(CountColor(OnScreen(*f.chart->Image), kOddColor), 20);
}

TEST(ContourPage, OnlyAContourLineLayerShowsThePage)
{
  TPlotFixture f;
  f.AddSeries("a", plot::kStyleLine, platform::clRed, {{0, 0}, {1, 1}});
  platform::ModalScript script;
  script.Act([&](platform::Form& form) {
    TfmGraphProperties& d = Dialog(form);
    EXPECT_FALSE(d.tsContour->TabVisible());
    EXPECT_TRUE(d.tsAxis2->TabVisible());
    EXPECT_TRUE(d.tsInfo->TabVisible());
    Click(*d.btClose);
  });
  f.chart->ShowProperties();
  EXPECT_EQ(script.StepsLeft(), 0);
}

struct TSecondAxesFixture : TPlotFixture {
  TSecondAxesFixture()
  {
    // The series is put on both second axes, so the Axis (2) page has a used X2 and Y2 to edit.
    TSeries& s = AddSeries("s", plot::kStyleLine, platform::clBlue, {{0, 0}, {10, 10}});
    s.SetOnX2(true);
    s.SetOnY2(true);
    chart->SetLiveUpdate(true);
  }

  void Run(const std::function<void(TfmGraphProperties&, TAxisPage&)>& act,
           const std::function<void(platform::ModalScript&)>& more = {})
  {
    platform::ModalScript script;
    script.Act([&](platform::Form& form) {
      TfmGraphProperties& d = Dialog(form);
      d.pcProperties->SelectPage("tsAxis2");
      act(d, *d.Axes2);
      Click(*d.btClose);
    });
    if (more)
      more(script);
    chart->ShowProperties();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
};

TEST(SecondAxesPage, ControlsEditTheSecondAxesOnly)
{
  TSecondAxesFixture f;
  const QString firstX = f.chart->XAxis->Name();
  f.Run([&](TfmGraphProperties& d, TAxisPage& p) {
    // The object names confirm that the page's X and Y groups are its own second-axes boxes. The
    // page also has no edMinLog.
    EXPECT_EQ(p.gbXAxis->objectName(), "GroupBox2");
    EXPECT_EQ(p.GroupBox3->objectName(), "GroupBox5");
    EXPECT_EQ(p.edMinLog, nullptr);
    EXPECT_NE(d.findChild<QLabel*>(), nullptr);
    QStringList captions;
    for (QLabel* label : p.GroupBox3->findChildren<QLabel*>())
      captions << label->text();
    // The caption is matched exactly as the page spells it.
    EXPECT_TRUE(captions.contains("Maximun")) << captions.join(',').toStdString();
    Retype(*p.gbXAxis->edName, QStringLiteral("Time"));
    Retype(*p.GroupBox3->edName, QStringLiteral("Speed"));
    ClickBox(*p.gbXAxis->chInvert);
    ClickBox(*p.GroupBox3->chGrid);
    ClickBox(*p.GroupBox3->chAutoMax);
    // A typed limit takes effect when its edit is left, here by Close.
    p.GroupBox3->edMax->setFocus();
    Retype(*p.GroupBox3->edMax, QStringLiteral("40"));
  });
  EXPECT_EQ(f.chart->XAxis2->Name(), "Time");
  EXPECT_EQ(f.chart->YAxis2->Name(), "Speed");
  EXPECT_EQ(f.chart->XAxis->Name(), firstX);
  EXPECT_TRUE(f.chart->XAxis2->Inverted());
  EXPECT_FALSE(f.chart->XAxis->Inverted());
  EXPECT_TRUE(f.chart->YAxis2->Grid());
  EXPECT_FALSE(f.chart->YAxis2->AutoMax());
  // The first Y axis keeps its automatic maximum, which shows the edit went to Y2 alone.
  EXPECT_TRUE(f.chart->YAxis->AutoMax());
  EXPECT_EQ(f.chart->YAxis2->GetMaximum(), 40);
}

TEST(SecondAxesPage, TheSecondAxisColourReachesTheScreen)
{
  TSecondAxesFixture f;
  f.chart->Redraw();
  EXPECT_EQ(CountColor(OnScreen(*f.chart->Image), kOddColor), 0);
  f.Run(
      [&](TfmGraphProperties&, TAxisPage& p) {
        // The colour is only drawn if X2 is visible, so the box is checked first when needed.
        if (!p.gbXAxis->chVisible->isChecked())
          ClickBox(*p.gbXAxis->chVisible);
        Click(*p.gbXAxis->btColor);
      },
      [&](platform::ModalScript& script) { script.PickColor(kOddColor); });
  EXPECT_TRUE(f.chart->XAxis2->Visible());
  EXPECT_EQ(f.chart->XAxis2->Color(), kOddColor);
  EXPECT_NE(f.chart->XAxis->Color(), kOddColor);
  EXPECT_GT(CountColor(OnScreen(*f.chart->Image), kOddColor), 20);
}

struct TInfoFixture : TPlotFixture {
  TSeries* series;
  TInfoFixture()
  {
    series = &AddSeries("s", plot::kStyleLine, platform::clBlue, {{0, 0}, {10, 10}});
    chart->SetLiveUpdate(true);
  }

  void Run(const std::function<void(TfmGraphProperties&, TInfoPage&)>& act,
           const std::function<void(platform::ModalScript&)>& more = {})
  {
    platform::ModalScript script;
    script.Act([&](platform::Form& form) {
      TfmGraphProperties& d = Dialog(form);
      d.pcProperties->SelectPage("tsInfo");
      act(d, *d.Info);
      Click(*d.btClose);
    });
    if (more)
      more(script);
    chart->ShowProperties();
    EXPECT_EQ(script.StepsLeft(), 0);
  }
};

TEST(InfoPage, EachControlSetsItsInfoSetting)
{
  using Getter = bool (TPlotInfo::*)() const;
  const struct {
    // Pointers to members pair each check box of the page with the getter of the setting it
    // controls, so one loop covers all six.
    QCheckBox* TInfoPage::*box;
    Getter get;
  } switches[] = {
      {&TInfoPage::chbPointName, &TPlotInfo::PointName},     {&TInfoPage::chbSeriesName, &TPlotInfo::SeriesName},
      {&TInfoPage::chbPointValue, &TPlotInfo::PointValue},   {&TInfoPage::chbSeriesValue, &TPlotInfo::SeriesValue},
      {&TInfoPage::chbPointVisible, &TPlotInfo::PointVisible}, {&TInfoPage::chbSeriesVisible, &TPlotInfo::SeriesVisible},
  };
  for (const auto& c : switches) {
    TInfoFixture f;
    const bool before = ((*f.chart->Info).*c.get)();
    f.Run([&](TfmGraphProperties&, TInfoPage& p) {
      EXPECT_EQ((p.*c.box)->isChecked(), before);
      ClickBox(*(p.*c.box));
    });
    EXPECT_EQ(((*f.chart->Info).*c.get)(), !before) << (c.box == &TInfoPage::chbPointName);
    // The other five are untouched.
    TInfoFixture g;
    for (const auto& other : switches)
      if (other.get != c.get) {
        EXPECT_EQ(((*f.chart->Info).*other.get)(), ((*g.chart->Info).*other.get)());
      }
  }
  TInfoFixture f;
  f.Run([&](TfmGraphProperties&, TInfoPage& p) {
    // 7 is the default number of general digits. Style item 2 and position item 4 map to
    // isNoBubble and ipBottomCenter.
    EXPECT_EQ(p.edGeneral->text(), "7");
    Pick(*p.cmbStyle, 2);
    Pick(*p.cmbPosition, 4);
    Retype(*p.edGeneral, QStringLiteral("12"));
    Paste(*p.edGeneral, QStringLiteral("99"));  // beyond 40: kept at the last good value
  });
  EXPECT_EQ(f.chart->Info->Style(), plot::isNoBubble);
  EXPECT_EQ(f.chart->Info->Position(), plot::ipBottomCenter);
  EXPECT_EQ(f.chart->Info->NumberOfGeneralDigits(), 12);
}

TEST(InfoPage, ThePinnedBubbleTakesTheNewColourOnTheScreen)
{
  TInfoFixture f;
  f.chart->Redraw();
  // XToScreen and YToScreen need the layout from the first Redraw. The bubble is pinned on the
  // series at the screen point of (5, 5), and a second Redraw shows it before the colour changes.
  const QPoint at(f.chart->Graph->XToScreen(5), f.chart->Graph->YToScreen(5));
  f.chart->Graph->Info->AddLocation(QStringLiteral("s"), *f.series, at.x(), at.y(), false);
  f.chart->Redraw();
  EXPECT_EQ(CountColor(OnScreen(*f.chart->Image), kOddColor), 0);
  f.Run([&](TfmGraphProperties&, TInfoPage& p) { Click(*p.btnColor); },
        [&](platform::ModalScript& script) { script.PickColor(kOddColor); });
  EXPECT_EQ(f.chart->Info->Color(), kOddColor);
  EXPECT_GT(CountColor(OnScreen(*f.chart->Image), kOddColor), 20);
}

TEST(InfoPage, HelpShowsTheFormatTextAndTheShowPanelCanBeHidden)
{
  TInfoFixture f;
  // With this flag set the page hides its show panel, which the first check inside the dialog
  // confirms.
  f.chart->PropertiesControl.DisabledInfoShow = true;
  QString memo;
  bool readOnly = false;
  QString caption;
  f.Run([&](TfmGraphProperties&, TInfoPage& p) {
        EXPECT_FALSE(p.pnlInfoShow->isVisible());
        Click(*p.Button13);
      },
      [&](platform::ModalScript& script) {
        // The help form opens modally from Button13. This nested step reads its title and its
        // memo, then closes it with OK so the dialog step can go on to Close.
        script.Act([&](platform::Form& form) {
          auto& help = dynamic_cast<TfmGraphFormatHelp&>(form);
          caption = help.windowTitle();
          memo = help.Memo1->toPlainText();
          readOnly = help.Memo1->isReadOnly();
          help.SetModalResult(platform::mrOk);
        });
      });
  EXPECT_EQ(caption, "Format Help");
  EXPECT_TRUE(readOnly);
  EXPECT_TRUE(memo.startsWith("Description\nFormat specifiers have the following form:")) << memo.toStdString();
  for (const char* type : {"e  Scientific", "f  Fixed", "g  General", "n  Number"})
    EXPECT_TRUE(memo.contains(QLatin1String(type))) << type;
}

}  // namespace graph_properties_contour_info_test
}  // namespace plotui::test
