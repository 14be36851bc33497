/*
 * Layout checks of the main window: on every page, at several window sizes, ExpectTidy walks the
 * widget tree looking for clipped or overlapping children, and ExpectCaptionsShow checks that
 * button captions fit. Further tests check that the minimum size fits a small screen, that the
 * page control reaches the window's bottom row, and that two buttons show their hints. Screenshots
 * of each page and scale are saved to the test output folder.
 */
#include "MainWindowFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QHelpEvent>
#include <QImage>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>

namespace app::testing {
namespace {

// Every visible child lies inside its parent, and no two visible siblings overlap.
void ExpectTidy(QWidget* parent)
{
  // Only direct children are taken; the recursion below reaches deeper levels, with each child
  // checked against its own parent.
  const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  std::vector<QWidget*> shown;
  // Separate windows are skipped, since their geometry is not placed inside the parent.
  for (QWidget* child : children)
    if (child->isVisible() && !child->isWindow())
      shown.push_back(child);
  for (QWidget* child : shown) {
    // geometry() is in the parent's coordinates, so it is compared with the parent's own rect.
    EXPECT_TRUE(parent->rect().contains(child->geometry()))
        << child->metaObject()->className() << " " << child->objectName().toStdString() << " clipped in "
        << parent->objectName().toStdString();
    ExpectTidy(child);
  }
  // Siblings of layouts only (scroll areas and views place their own children).
  if (parent->inherits("QAbstractScrollArea") || parent->inherits("QTabBar") || parent->inherits("QComboBox"))
    return;
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
          << shown[i]->objectName().toStdString() << "/" << shown[i]->metaObject()->className() << " overlaps "
          << shown[j]->objectName().toStdString() << "/" << shown[j]->metaObject()->className();
}

TEST_F(MainWindowTest, PagesAreTidyAtTheDefaultSizeAndOneAndAHalfTimesIt)
{
  platform::ApplyStandardLook(*qApp);
  Open();
  const QSize base = window->size();
  const QString shots = QStringLiteral(VEXAL_TEST_OUTPUT_DIR "screenshots");
  QDir().mkpath(shots);
  for (const double scale : {1.0, 1.5}) {
    window->resize(base * scale);
    for (int page = 0; page < window->pcCalc->count(); ++page) {
      window->pcCalc->setCurrentIndex(page);
      QApplication::processEvents();
      SCOPED_TRACE(window->pcCalc->tabText(page).toStdString() + " at " + std::to_string(scale));
      ExpectTidy(window.get());
      // Files are named by page index and ten times the scale: page 2 at 1.5 gives page2_15.png.
      window->grab().save(shots + QStringLiteral("/page%1_%2.png").arg(page).arg(int(scale * 10)));
    }
  }
}

// Every visible button of the widget shows its whole caption.
void ExpectCaptionsShow(QWidget* parent)
{
  for (QAbstractButton* button : parent->findChildren<QAbstractButton*>()) {
    // The '&' only marks a mnemonic and is not drawn, so it is dropped before measuring.
    const QString caption = button->text().remove(QLatin1Char('&'));
    if (!button->isVisible() || caption.isEmpty())
      continue;
    // The comparison is strict, so a caption exactly as wide as its button counts as cut.
    EXPECT_LT(button->fontMetrics().horizontalAdvance(caption), button->width())
        << button->objectName().toStdString() << " \"" << caption.toStdString() << "\" cut";
  }
}

TEST_F(MainWindowTest, EveryPageShowsWholeOnTheSmallestScreen)
{
  platform::ApplyStandardLook(*qApp);
  Open();
  // The smallest window, with a window manager's frame and a task bar, fits a screen of 1024 x 768.
  const QSize least = window->minimumSize();
  EXPECT_LE(least.width() + 16, 1024);
  EXPECT_LE(least.height() + 48, 768 - 40);
  window->resize(least);
  for (int page = 0; page < window->pcCalc->count(); ++page) {
    window->pcCalc->setCurrentIndex(page);
    QApplication::processEvents();
    SCOPED_TRACE(window->pcCalc->tabText(page).toStdString());
    ExpectTidy(window.get());
    ExpectCaptionsShow(window.get());
  }
}

TEST_F(MainWindowTest, NoStripIsLeftBelowThePageControl)
{
  Open();
  // QSize times 3 and then divided by 2 uses integer arithmetic, so an odd width rounds.
  for (const QSize size : {window->size(), window->size() * 3 / 2}) {
    window->resize(size);
    QApplication::processEvents();
    // The page control's frame is the last row the window shows: no bar of a few pixels under it.
    EXPECT_EQ(window->pcCalc->geometry().bottom(), window->rect().bottom());
    const QImage shown = window->grab().toImage();
    const int y = window->pcCalc->geometry().bottom();
    // The middle pixel of the bottom row is compared with the one three rows up. A different
    // colour shows the bottom row is the frame's line and not background.
    EXPECT_NE(shown.pixelColor(shown.width() / 2, y), shown.pixelColor(shown.width() / 2, y - 3))
        << "the bottom row is the page's frame";
  }
}

TEST_F(MainWindowTest, TheMatrixAndUnitsButtonsShowTheirHints)
{
  Open();
  const struct {
    const char* caption;
    const char* hint;
  } cases[] = {{"Matrix", "Matrix Operations"}, {"Units", "Unit Convertor"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    QToolButton* button = nullptr;
    for (QToolButton* b : window->tsCalc->findChildren<QToolButton*>())
      if (b->text() == QLatin1String(c.caption))
        button = b;
    ASSERT_NE(button, nullptr);
    // A tooltip event is sent directly, so QToolTip::text gives the hint without a real hover.
    QHelpEvent help(QEvent::ToolTip, button->rect().center(), button->mapToGlobal(button->rect().center()));
    QApplication::sendEvent(button, &help);
    EXPECT_EQ(QToolTip::text(), QString::fromLatin1(c.hint));
    // The tip is hidden so that the next case's text is read fresh.
    QToolTip::hideText();
  }
}

}  // namespace
}  // namespace app::testing
