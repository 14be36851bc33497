#pragma once
// The series gallery window: page tabs over the grid of sample charts, OK, Cancel and the 3-D switch.

#include "chart/model/SeriesRegistry.h"
#include "platform/Form.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

class QCheckBox;
class QPushButton;
class QTabBar;

namespace chart {

class TChartSeries;
class TTeeGalleryPanel;

inline const QString kGalleryCaption = QStringLiteral("Vexal Chart Gallery");

// The page tabs with the sample grid beneath them.
class TTeeTabControl : public QWidget {
public:
  explicit TTeeTabControl(QWidget* parent = nullptr);
  QTabBar& Tabs() const { return *tabs_; }

private:
  QTabBar* tabs_;
};

class TTeeGallery : public platform::Form {
public:
  explicit TTeeGallery(const TTeeSeriesTypes& kinds = SeriesKindList(), QWidget* owner = nullptr);
  ~TTeeGallery() override;

  TTeeTabControl& TabControl() const { return *tabControl_; }
  TTeeGalleryPanel& Panel() const { return *panel_; }
  QPushButton& BOk() const { return *bOk_; }
  QPushButton& BCancel() const { return *bCancel_; }
  QCheckBox& CB3D() const { return *cb3D_; }
  bool Creating() const { return creating_; }
  bool ShowFunctions() const { return showFunctions_; }
  // Removes the "Functions" tab: only plain kinds, and kinds that can't take the current series' data
  // are disabled.
  void HideFunctions();
  // Fills the panel with the kinds of the current tab's page.
  void FillPage();

protected:
  void showEvent(QShowEvent* event) override;
  void FormKeyDown(int& key, platform::TShiftState shift) override;

private:
  void FormShow();
  bool IsOnPage(const TTeeSeriesType& kind, const QString& page) const;
  void CB3DClick();

  const TTeeSeriesTypes& kinds_;
  QPointer<TTeeTabControl> tabControl_;
  QPointer<TTeeGalleryPanel> panel_;
  QPointer<QPushButton> bOk_;
  QPointer<QPushButton> bCancel_;
  QPointer<QCheckBox> cb3D_;
  bool creating_ = false;
  bool showFunctions_ = true;
};

}  // namespace chart
