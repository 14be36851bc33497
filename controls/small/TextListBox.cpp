/*
 * A list box that keeps its horizontal scroll extent at its widest item's width. Short items are
 * measured with font metrics and tab stops; a row longer than a piece gets a shared
 * TTextRowMeasure stored under kMeasureRole, made by Measure when the item is created or its text
 * changes, and again for every row on a font or tab change. The delegate reads that measure to
 * size the row and to draw only the pieces near the viewport. maxWidth_ is raised by Grow on
 * insertion and rebuilt by Widen when the widest row goes or the measures change.
 */
#include "controls/small/TextListBox.h"

#include "controls/small/TextRowMeasure.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <memory>

namespace controls {

namespace {

using TMeasure = std::shared_ptr<const TTextRowMeasure>;

constexpr int kMeasureRole = Qt::UserRole + 1;
constexpr int kMaxWidth = 1 << 30;    // a scroll range far beyond any screen, safe from overflow
constexpr int kSlack = 32;            // pixels drawn beyond the view's edges
constexpr int kMostDrawnPieces = 8;   // a piece is a thousand characters wide: a few fill any view

// Rounds up and caps at kMaxWidth, e.g. 100.2 gives 101.
int Clamped(qreal width)
{
  return int(std::min(std::ceil(width), qreal(kMaxWidth)));
}

// The measure a long row keeps (its data of kMeasureRole), while it belongs to the row's text.
TMeasure MeasureIn(const QVariant& data, const QString& text)
{
  const TMeasure measure = data.value<TMeasure>();
  // Only the length is compared, so a measure left over from text of another length is ignored
  // until Measure runs again.
  return measure && measure->Length() == text.size() ? measure : nullptr;
}

}  // namespace

// Draws a long row's part in view at its place, in one line; a row's size and its text before it is
// drawn are taken from its start alone.
class TTextListBox::RowDelegate : public QStyledItemDelegate {
 public:
  explicit RowDelegate(TTextListBox& list) : QStyledItemDelegate(&list), list_(list) {}

  // A long string shows only its first kPiece code units, so the default sizing and text elision
  // never lay out the whole row.
  QString displayText(const QVariant& value, const QLocale& locale) const override
  {
    if (value.typeId() == QMetaType::QString) {
      const QString text = value.toString();
      if (TTextRowMeasure::IsLong(text))
        return QStyledItemDelegate::displayText(text.first(TTextRowMeasure::kPiece), locale);
    }
    return QStyledItemDelegate::displayText(value, locale);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    // Non-standard styles take the height from the list's MeasuredHeight and the width of the
    // option rect.
    if (list_.Style() != platform::TListBoxStyle::lbStandard)
      return {option.rect.width(), list_.MeasuredHeight(index.row())};
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A long row's width is raised to its measured width, so the view can scroll to its end.
    if (const TMeasure measure = MeasureIn(index.data(kMeasureRole), index.data(Qt::DisplayRole).toString()))
      size.setWidth(std::max(size.width(), Clamped(measure->Width())));
    return size;
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
  {
    const QString text = index.data(Qt::DisplayRole).toString();
    const TMeasure measure = MeasureIn(index.data(kMeasureRole), text);
    if (!measure) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    row.font = TTextRowMeasure::RowFont(row.font);
    row.fontMetrics = QFontMetrics(row.font);
    const QRect view = list_.viewport()->rect();
    // Asks for the pieces covering the viewport in row coordinates, widened by kSlack on each
    // side. Example: row rect left at -5000, view 0..399 gives the range 4968..5432.
    const auto span = measure->Span(view.left() - option.rect.left() - kSlack,
                                    view.right() + 1 - option.rect.left() + kSlack, kMostDrawnPieces);
    qsizetype from = span.From;
    if (from < span.To && text[from].isLowSurrogate())
      ++from;  // the pair's character is drawn with the piece before, out of view
    row.text = QStyledItemDelegate::displayText(text.sliced(from, span.To - from), row.locale);
    // The slice starts at the advance where its first piece begins, so it lands where it would lie
    // in the whole row.
    row.rect.setLeft(option.rect.left() + int(std::lround(span.Left)));
    const QWidget* widget = option.widget;
    (widget ? widget->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
  }

 private:
  TTextListBox& list_;
};

TTextListBox::TTextListBox(QWidget* parent) : platform::ListBox(parent)
{
  setItemDelegate(new RowDelegate(*this));
  // A row whose text changes through the item keeps its measure and widens the range as it needs.
  connect(model(), &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
            // An empty role list means every role changed.
            if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole))
              return;
            for (int i = first.row(); i <= last.row(); ++i) {
              Measure(*item(i));
              // Grow only raises the extent; text that shrinks leaves it until Widen runs.
              Grow(Width(*item(i)));
            }
          });
}

int TTextListBox::TabStop() const
{
  if (tabWidth_ <= 0)
    return 0;
  // One tab stop repeated at "0" x TabWidth / 4 pixels.
  return std::max(1, int(std::nearbyint(QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')) * tabWidth_ / 4.0)));
}

int TTextListBox::ItemWidth(const QString& text) const
{
  if (TTextRowMeasure::IsLong(text))
    return LongWidth(TTextRowMeasure(font(), text, TabStop()));
  const QFontMetrics metrics(font());
  // The appended "x" is the margin and falls into the last tab-separated part.
  const QString measured = text + QLatin1Char('x');
  const int stop = TabStop();
  if (stop == 0 || !text.contains(QLatin1Char('\t')))
    return metrics.horizontalAdvance(measured);
  const QStringList parts = measured.split(QLatin1Char('\t'));
  int width = 0;
  for (int i = 0; i < parts.size(); ++i) {
    if (i > 0)
      width = (width / stop + 1) * stop;
    width += metrics.horizontalAdvance(parts[i]);
  }
  return width;
}

QListWidgetItem* TTextListBox::NewItem(const QString& text) const
{
  auto* item = new QListWidgetItem(text);
  Measure(*item);
  return item;
}

void TTextListBox::Measure(QListWidgetItem& item) const
{
  const QString text = item.text();
  if (!TTextRowMeasure::IsLong(text)) {
    if (item.data(kMeasureRole).isValid())
      item.setData(kMeasureRole, QVariant());
    return;
  }
  // The measure is held by shared_ptr, so copies of the item's data share one measure.
  item.setData(kMeasureRole, QVariant::fromValue(TMeasure(std::make_shared<const TTextRowMeasure>(font(), text, TabStop()))));
}

int TTextListBox::Width(const QListWidgetItem& item) const
{
  const QString text = item.text();
  const TMeasure measure = MeasureIn(item.data(kMeasureRole), text);
  return measure ? LongWidth(*measure) : ItemWidth(text);
}

int TTextListBox::LongWidth(const TTextRowMeasure& measure) const
{
  return Clamped(measure.Width() + QFontMetricsF(TTextRowMeasure::RowFont(font())).horizontalAdvance(QLatin1Char('x')));
}

int TTextListBox::AddItem(const QString& text)
{
  return InsertItem(count(), text);
}

int TTextListBox::InsertItem(int index, const QString& text)
{
  // Out-of-range indexes insert at the start or the end.
  index = std::clamp(index, 0, count());
  QListWidgetItem* row = NewItem(text);
  insertItem(index, row);
  Grow(Width(*row));
  return index;
}

void TTextListBox::DeleteItem(int index)
{
  if (index < 0 || index >= count())
    return;
  // Only deleting a row as wide as the extent can shrink it, so only then is the scroll position
  // reset and every row's width summed again.
  const bool widest = Width(*item(index)) >= maxWidth_;
  if (widest)
    horizontalScrollBar()->setValue(0);
  delete takeItem(index);
  if (widest)
    Widen();
}

void TTextListBox::ClearItems()
{
  maxWidth_ = 0;
  SetHorizontalExtent(0);
  horizontalScrollBar()->setValue(0);
  clear();
}

void TTextListBox::SetItems(const QStringList& items)
{
  ClearItems();
  for (const QString& text : items)
    addItem(NewItem(text));
  Widen();
}

QStringList TTextListBox::Items() const
{
  QStringList items;
  for (int i = 0; i < count(); ++i)
    items << item(i)->text();
  return items;
}

QString TTextListBox::ItemText(int index) const
{
  return index >= 0 && index < count() ? item(index)->text() : QString();
}

void TTextListBox::SetTabWidth(int dialogUnits)
{
  tabWidth_ = dialogUnits;
  Recompute();
}

void TTextListBox::changeEvent(QEvent* event)
{
  // The base handles the event first, so Recompute measures with the new font.
  platform::ListBox::changeEvent(event);
  if (event->type() == QEvent::FontChange)
    Recompute();
}

// The font or the tab stops changed: every long row is measured again.
void TTextListBox::Recompute()
{
  for (int i = 0; i < count(); ++i)
    Measure(*item(i));
  Widen();
}

void TTextListBox::Widen()
{
  // Rebuilds from zero, so the extent can shrink; it measures every row.
  maxWidth_ = 0;
  for (int i = 0; i < count(); ++i)
    maxWidth_ = std::max(maxWidth_, Width(*item(i)));
  SetHorizontalExtent(maxWidth_);
}

void TTextListBox::Grow(int width)
{
  maxWidth_ = std::max(maxWidth_, width);
  SetHorizontalExtent(maxWidth_);
}

}  // namespace controls
