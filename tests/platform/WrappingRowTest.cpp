#include "platform/WrappingRow.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace platform {
namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 20;
constexpr int kGap = 4;

// Six widgets of 40 x 20 in a row that takes two lines at its smallest, 4 pixels apart.
class WrappingRowTest : public ::testing::Test {
 protected:
  WrappingRowTest() : row(new WrappingRow(2, &host))
  {
    row->setSpacing(kGap);
    for (int i = 0; i < 6; ++i) {
      auto* item = new QWidget(&host);
      item->setFixedSize(kWidth, kHeight);
      row->addWidget(item);
      items.push_back(item);
    }
  }

  // The line each shown widget lands on at this width.
  std::vector<int> LinesAt(int width)
  {
    host.resize(width, 200);
    row->setGeometry(QRect(0, 0, width, 200));
    std::vector<int> lines;
    for (QWidget* item : items)
      if (!item->isHidden())
        lines.push_back(item->y() / (kHeight + kGap));
    return lines;
  }

  QWidget host;
  WrappingRow* row;  // owned by host
  std::vector<QWidget*> items;
};

TEST_F(WrappingRowTest, OneLineWhenWideEvenLinesWhenNarrow)
{
  const int oneLine = 6 * kWidth + 5 * kGap;
  const struct {
    int width;
    std::vector<int> lines;
    int height;
  } cases[] = {
      {oneLine + 100, {0, 0, 0, 0, 0, 0}, kHeight},
      {oneLine, {0, 0, 0, 0, 0, 0}, kHeight},
      {oneLine - 1, {0, 0, 0, 1, 1, 1}, 2 * kHeight + kGap},  // four would fit the first line: three each
      {3 * kWidth + 2 * kGap, {0, 0, 0, 1, 1, 1}, 2 * kHeight + kGap},
      {3 * kWidth + 2 * kGap - 1, {0, 0, 1, 1, 2, 2}, 3 * kHeight + 2 * kGap},
      {kWidth, {0, 1, 2, 3, 4, 5}, 6 * kHeight + 5 * kGap},
      {kWidth / 2, {0, 1, 2, 3, 4, 5}, 6 * kHeight + 5 * kGap},  // each too wide for it: one a line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(LinesAt(c.width), c.lines);
    EXPECT_EQ(row->heightForWidth(c.width), c.height);
  }
  // The items of a line stand side by side from its left.
  LinesAt(oneLine);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(items[std::size_t(i)]->x(), i * (kWidth + kGap)) << i;
}

TEST_F(WrappingRowTest, TheSmallestSizeHoldsTheLinesAllowedAndTheHintOneLine)
{
  EXPECT_EQ(row->minimumSize(), QSize(3 * kWidth + 2 * kGap, 2 * kHeight + kGap));
  EXPECT_EQ(row->sizeHint(), QSize(6 * kWidth + 5 * kGap, kHeight));
  // A hidden widget takes no room.
  items[0]->hide();
  row->invalidate();
  EXPECT_EQ(row->sizeHint(), QSize(5 * kWidth + 4 * kGap, kHeight));
  EXPECT_EQ(row->minimumSize(), QSize(3 * kWidth + 2 * kGap, 2 * kHeight + kGap));
  EXPECT_EQ(LinesAt(4 * kWidth + 3 * kGap), (std::vector<int>{0, 0, 0, 1, 1}));
}

}  // namespace
}  // namespace platform
