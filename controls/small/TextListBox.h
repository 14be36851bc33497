#pragma once
// A list box whose horizontal scroll range follows its widest item. A long item (a file's line of
// megabytes) is measured once by pieces and shows one line high, the part in view drawn alone.

#include "platform/ListBox.h"

#include <QString>
#include <QStringList>

namespace controls {

class TTextRowMeasure;

class TTextListBox : public platform::ListBox {
 public:
  explicit TTextListBox(QWidget* parent = nullptr);

  // Items (use these, not the list widget's own item calls, so the extent stays right)
  int AddItem(const QString& text);
  int InsertItem(int index, const QString& text);
  void DeleteItem(int index);
  void ClearItems();
  void SetItems(const QStringList& items);
  QStringList Items() const;
  QString ItemText(int index) const;

  int MaxWidth() const { return maxWidth_; }
  int TabWidth() const { return tabWidth_; }
  void SetTabWidth(int dialogUnits);
  int ItemWidth(const QString& text) const;  // the text with one "x" of margin

 protected:
  void changeEvent(QEvent* event) override;

 private:
  class RowDelegate;

  QListWidgetItem* NewItem(const QString& text) const;
  void Measure(QListWidgetItem& item) const;  // a long item keeps its measure
  int Width(const QListWidgetItem& item) const;
  int LongWidth(const TTextRowMeasure& measure) const;  // with one "x" of margin
  int TabStop() const;  // pixels, 0 without tab stops
  void Recompute();  // measures every row again
  void Widen();      // the range from the rows' widths
  void Grow(int width);

  int maxWidth_ = 0;
  int tabWidth_ = 0;
};

}  // namespace controls
