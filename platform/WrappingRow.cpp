/*
 * Lays out items left to right in lines that wrap. Walk is the one pass that measures the lines
 * (when placeAt is null) and places the items (when it is given). NarrowestFor searches widths by
 * calling Walk, and EvenWidth takes the line count that a width needs and finds the least width
 * giving that count, which spreads the items evenly over those lines. heightForWidth and
 * setGeometry both lay out at that even width, so the measured height matches the placement. The
 * layout owns its items through unique_ptr.
 */
#include "platform/WrappingRow.h"

#include <QWidget>
#include <algorithm>

namespace platform {

// maxLines is clamped to at least 1, so minimumSize never asks NarrowestFor for zero lines.
WrappingRow::WrappingRow(int maxLines, QWidget* parent) : QLayout(parent), maxLines_(std::max(maxLines, 1))
{
  setContentsMargins(0, 0, 0, 0);
}

WrappingRow::~WrappingRow() = default;

void WrappingRow::addItem(QLayoutItem* item)
{
  // The layout takes ownership: items_ deletes the item unless takeAt releases it first.
  items_.emplace_back(item);
  invalidate();
}

QLayoutItem* WrappingRow::itemAt(int index) const
{
  return index >= 0 && index < count() ? items_[std::size_t(index)].get() : nullptr;
}

QLayoutItem* WrappingRow::takeAt(int index)
{
  if (index < 0 || index >= count())
    return nullptr;
  QLayoutItem* item = items_[std::size_t(index)].release();
  items_.erase(items_.begin() + index);
  invalidate();
  return item;  // the caller's now
}

// Greedy filling: an item goes on the current line while the line stays within the width; an item wider
// than the width has a line of its own.
WrappingRow::Lines WrappingRow::Walk(int width, const QPoint* placeAt) const
{
  // A negative spacing counts as no gap.
  const int gap = std::max(spacing(), 0);
  Lines lines;
  int used = 0;
  int lineHeight = 0;
  std::vector<QLayoutItem*> line;
  const auto endLine = [&] {
    if (placeAt != nullptr) {
      int left = placeAt->x();
      for (QLayoutItem* item : line) {
        const int w = item->sizeHint().width();
        item->setGeometry(QRect(left, placeAt->y() + lines.height, w, lineHeight));
        left += w + gap;
      }
    }
    lines.height += lineHeight + gap;
    ++lines.count;
    line.clear();
    used = 0;
    lineHeight = 0;
  };
  for (const auto& item : items_) {
    if (item->isEmpty())
      continue;
    const QSize size = item->sizeHint();
    // The first item of a line never breaks, so an item wider than width stands alone. Example:
    // width 100, gap 10, items 40, 40, 40: 40, then 90, then 140 > 100 breaks, giving two lines.
    if (!line.empty() && used + gap + size.width() > width)
      endLine();
    used += (line.empty() ? 0 : gap) + size.width();
    lineHeight = std::max(lineHeight, size.height());
    line.push_back(item.get());
  }
  if (!line.empty())
    endLine();
  lines.height = std::max(lines.height - gap, 0);
  return lines;
}

int WrappingRow::NarrowestFor(int lineCount) const
{
  const int gap = std::max(spacing(), 0);
  int low = 0;   // the widest item
  int high = 0;  // all on one line
  for (const auto& item : items_)
    if (!item->isEmpty()) {
      const int w = item->sizeHint().width();
      low = std::max(low, w);
      high += (high > 0 ? gap : 0) + w;
    }
  // More width never takes more lines: the least width that takes no more than asked.
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (Walk(middle, nullptr).count <= lineCount)
      high = middle;
    else
      low = middle + 1;
  }
  return low;
}

int WrappingRow::EvenWidth(int width) const
{
  // Example: at width 100 the three items above take 2 lines, so the layout uses 90, the least
  // width for 2 lines.
  return NarrowestFor(Walk(width, nullptr).count);
}

int WrappingRow::heightForWidth(int width) const
{
  return Walk(EvenWidth(width), nullptr).height;
}

QSize WrappingRow::minimumSize() const
{
  // The smallest width that still keeps the items within maxLines_ lines.
  const int width = NarrowestFor(maxLines_);
  return {width, Walk(width, nullptr).height};
}

QSize WrappingRow::sizeHint() const
{
  // The preferred size puts all shown items on one line.
  const int width = NarrowestFor(1);
  return {width, Walk(width, nullptr).height};
}

void WrappingRow::setGeometry(const QRect& rect)
{
  QLayout::setGeometry(rect);
  const QPoint at = rect.topLeft();
  Walk(EvenWidth(rect.width()), &at);
}

}  // namespace platform
