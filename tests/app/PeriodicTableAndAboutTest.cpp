/*
 * Checks the periodic table and About pages of the main window. The table's tool buttons are
 * grouped by their "Tag" property, and each group is compared with an expected element symbol,
 * tooltip and row label. Clicking a button should open the element window, whose title and
 * property grid show that element. The About page's two mail buttons are checked through a
 * replaced URL opener, so the links they build are captured instead of opened.
 */
#include "MainWindowFixture.h"

#include "tests/support/MouseInput.h"

#include "grid/window/Grid.h"
#include "platform/Shell.h"
#include "tools/elements/PeriodicTableWindow.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <map>

namespace app::testing {
namespace periodic_table_and_about_test {

using testing_support::Click;

TEST_F(MainWindowTest, ThePeriodicTableHasAButtonForEachElementWithItsNameAndNumber)
{
  Open();
  // A std::map keeps the tags sorted, so begin() and rbegin() below give the lowest and highest
  // element numbers.
  std::map<int, QList<QToolButton*>> byTag;
  for (QToolButton* button : window->PeriodicTable().TabSheet2->findChildren<QToolButton*>())
    byTag[button->property("Tag").toInt()] << button;
  int count = 0;
  for (const auto& [tag, buttons] : byTag)
    count += int(buttons.size());
  // There are 111 buttons but only 109 tags, so exactly two extra buttons share a tag with another
  // button.
  EXPECT_EQ(count, 111);
  ASSERT_EQ(byTag.size(), 109u);
  EXPECT_EQ(byTag.begin()->first, 1);
  EXPECT_EQ(byTag.rbegin()->first, 109);
  EXPECT_EQ(byTag[57].size(), 2);  // lanthanum and actinium also head their rows
  EXPECT_EQ(byTag[89].size(), 2);
  struct Case {
    int tag;
    const char* symbol;
    const char* hint;
  };
  // Tooltips are compared exactly as written here, including the trailing space after "Argon".
  const Case cases[] = {{1, "H", "Hydogen"},    {18, "Ar", "Argon "},      {26, "Fe", "Iron"},
                        {36, "Kr", "Kriptone"}, {58, "Ce", "Celenium"},    {59, "Pr", "Preseodymium"},
                        {89, "Ac", "Actinuim"}, {92, "U", "Uranium"},      {109, "Mt", "Meitnerium"}};
  for (const Case& c : cases)
    for (QToolButton* button : byTag[c.tag]) {
      EXPECT_EQ(button->text(), QString::fromLatin1(c.symbol)) << c.tag;
      EXPECT_EQ(button->toolTip(), QString::fromLatin1(c.hint)) << c.tag;
      EXPECT_TRUE(button->isEnabled()) << c.tag;
    }
  QStringList labels;
  for (const QLabel* label : window->PeriodicTable().TabSheet2->findChildren<QLabel*>())
    labels << label->text();
  // Each label only has to appear somewhere among the page's QLabel children; their order and
  // position are not checked.
  for (const char* label : {"IA", "IIA", "VIIIB", "IB", "VIIIA", "1", "7", "Lanthanoids", "Actinoids"})
    EXPECT_TRUE(labels.contains(QString::fromLatin1(label))) << label;
  // The page is a tab of pcCalc, and its caption is looked up through the tab's own index.
  EXPECT_EQ(window->pcCalc->tabText(window->pcCalc->indexOf(window->PeriodicTable().TabSheet2)), QStringLiteral("Periodic table"));
}

// The shipped element files in the program folder; a click on a button shows its element.
TEST_F(MainWindowTest, AnElementButtonShowsItsElementInTheElementWindow)
{
  // The data files are copied into the fixture's folder before Open() so the program finds them at
  // start-up. ASSERT stops the test if a copy fails, and QFile::copy also fails when the target
  // already exists.
  for (const char* name : {"Vexal.prt", "Vexal.txt"})
    ASSERT_TRUE(QFile::copy(QDir::cleanPath(QStringLiteral(VEXAL_TEST_DATA_DIR "../../../data/") + name),
                            QDir(folder.path()).filePath(name)));
  Open();
  // The tab is made current and events are processed so its buttons are shown before they are
  // clicked.
  window->pcCalc->setCurrentWidget(window->PeriodicTable().TabSheet2);
  QApplication::processEvents();
  std::map<int, QList<QToolButton*>> byTag;
  for (QToolButton* button : window->PeriodicTable().TabSheet2->findChildren<QToolButton*>())
    byTag[button->property("Tag").toInt()] << button;

  Click(*byTag[26].front());
  ASSERT_TRUE(window->PeriodicTable().frnPT->isVisible());
  EXPECT_EQ(window->PeriodicTable().frnPT->windowTitle(), "Propeties - [Iron]");
  // Cell (2, 2) of the property grid holds the element symbol.
  EXPECT_EQ(window->PeriodicTable().frnPT->tsgPT->Cell(2, 2).AsString(), "Fe");

  for (QToolButton* lanthanum : byTag[57]) {
    // Element 1 is shown before each click, so a title reading Lanthanum proves that this
    // particular button, not the one before it, did the work.
    window->PeriodicTable().frnPT->ShowElement(1);
    Click(*lanthanum);
    EXPECT_EQ(window->PeriodicTable().frnPT->windowTitle(), "Propeties - [Lanthanum]");
    EXPECT_EQ(window->PeriodicTable().frnPT->CurrentElement(), 57);
  }
  // The series reads as the page labels the element's row.
  const QList<QLabel*> labels = window->PeriodicTable().TabSheet2->findChildren<QLabel*>();
  // Returns true if any label on the page has exactly this text.
  const auto labelled = [&](const QString& text) {
    return std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) { return label->text() == text; });
  };
  // Elements 57 and 71 are the ends of the lanthanoid series, and 89 and 103 are the ends of the
  // actinoid series.
  for (const auto& [tag, series] : std::map<int, QString>{{57, "Lanthanoid"}, {71, "Lanthanoid"},
                                                           {89, "Actinoid"}, {103, "Actinoid"}}) {
    Click(*byTag[tag].front());
    EXPECT_EQ(window->PeriodicTable().frnPT->tsgPT->Cell(1, 8).AsString(), "Series") << tag;
    EXPECT_EQ(QString::fromStdString(window->PeriodicTable().frnPT->tsgPT->Cell(2, 8).AsString()), series) << tag;
    // The series name plus "s" must match a row label, for example "Lanthanoid" becomes
    // "Lanthanoids", one of the labels required by the first test.
    EXPECT_TRUE(labelled(series + QLatin1Char('s'))) << tag;
  }
  Click(*byTag[79].front());
  EXPECT_EQ(window->PeriodicTable().frnPT->tsgPT->Cell(2, 5).AsString(), "11");  // gold's group
}

TEST_F(MainWindowTest, TheAboutPageMailButtonsOpenMailLinks)
{
  Open();
  QList<QUrl> opened;
  // The opener records each URL and reports success, so no mail program is started.
  platform::SetUrlOpener([&opened](const QUrl& url) {
    opened << url;
    return true;
  });
  window->pcCalc->setCurrentWidget(window->About().tsAbout);
  Click(*window->About().BitBtn6);
  Click(*window->About().BitBtn10);
  // The opener is restored before the ASSERT below, because a failed ASSERT returns early and
  // would otherwise leave the capturing lambda installed.
  platform::SetUrlOpener({});
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));
  // The first link carries an address in its path and no query.
  EXPECT_TRUE(opened[0].path().contains(QLatin1Char('@'))) << opened[0].toString().toStdString();
  EXPECT_TRUE(opened[0].query().isEmpty());
  EXPECT_EQ(opened[1].scheme(), QStringLiteral("mailto"));
  EXPECT_FALSE(opened[1].path().endsWith(QLatin1Char(' ')));
  // The second link carries its subject in the query, and its address must not end in a space.
  EXPECT_EQ(opened[1].query(), QStringLiteral("subject=Techsupport"));
  // The two buttons must write to different addresses.
  EXPECT_NE(opened[0].path(), opened[1].path());
}

}  // namespace periodic_table_and_about_test
}  // namespace app::testing
