#pragma once
// A row of widgets, left to right at their preferred sizes, that breaks onto more lines when its width
// runs out: one line in a wide window, evenly filled lines in a narrow one. Its smallest width keeps the
// widgets on at most a given number of lines.

#include <QLayout>
#include <memory>
#include <vector>

namespace platform {

class WrappingRow : public QLayout {
 public:
  explicit WrappingRow(int maxLines, QWidget* parent = nullptr);
  ~WrappingRow() override;
  WrappingRow(const WrappingRow&) = delete;
  WrappingRow& operator=(const WrappingRow&) = delete;

  // QLayout
  void addItem(QLayoutItem* item) override;
  int count() const override { return int(items_.size()); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  struct Lines {
    int count = 0;
    int height = 0;
  };
  // The lines the shown items take in this width; placed from placeAt when one is given.
  Lines Walk(int width, const QPoint* placeAt) const;
  int NarrowestFor(int lineCount) const;  // the least width that holds the items in that many lines
  int EvenWidth(int width) const;         // as many lines as width takes, as evenly filled as they go

  std::vector<std::unique_ptr<QLayoutItem>> items_;
  int maxLines_;
};

}  // namespace platform
