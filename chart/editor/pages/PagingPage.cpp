/*
 * Builds the paging page: a points-per-page edit (0 to 32000), a scale-last-page check, a
 * "page/total" label and four move buttons. Each move sets the chart's page and then calls
 * Refresh. Refresh rebuilds the label and the buttons' enabled states from the chart's Page and
 * NumPages. FormShow loads the chart's settings and then refreshes, so the label never lags behind
 * the chart.
 */
#include "chart/editor/pages/PagingPage.h"

#include "chart/panel/CustomChart.h"
#include "platform/ExceptionBoundary.h"
#include "platform/UpDown.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace chart {

TFormTeePage::TFormTeePage(QWidget* owner, TCustomChart& chart) : TEditorPage(owner), chart_(chart)
{
  setObjectName(QStringLiteral("TeePage"));
  auto* layout = new QGridLayout(this);
  pointsPerPage_ = NewNumberEdit(this, "SEPointsPerPage", "UDPointsPerPage", 0, 32000);
  // Shows 0 until FormShow loads the chart's value.
  pointsPerPage_.SetPosition(0);
  pointsPerPage_.Edit->setFixedWidth(64);
  scaleLast_ = NewCheckBox(this, "CBScaleLast", QStringLiteral("&Scale Last Page"));
  pages_ = new QLabel(QStringLiteral("0/0"), this);
  pages_->setObjectName(QStringLiteral("LabelPages"));
  layout->addWidget(NewLabel(this, QStringLiteral("P&oints per Page:"), pointsPerPage_.Edit), 0, 0);
  layout->addWidget(pointsPerPage_.Row(), 0, 1);
  layout->addWidget(scaleLast_, 1, 0, 1, 2);
  layout->addWidget(new QLabel(QStringLiteral("Current Page / Total:"), this), 2, 0);
  layout->addWidget(pages_, 2, 1);

  first_ = NewButton(this, "BFirstPage", QStringLiteral("&First"));
  previous_ = NewButton(this, "ButtonPrevious", QStringLiteral("&Previous"));
  next_ = NewButton(this, "ButtonNext", QStringLiteral("&Next"));
  last_ = NewButton(this, "BLastPage", QStringLiteral("&Last"));
  first_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
  previous_->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
  next_->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
  last_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
  // Right-to-left layout moves the icon to the right of the text for Next and Last, mirroring
  // First and Previous.
  for (QPushButton* right : {next_, last_})
    right->setLayoutDirection(Qt::RightToLeft);  // the glyph at the right
  auto* moves = new QHBoxLayout;
  for (QPushButton* button : {first_, previous_, next_, last_})
    moves->addWidget(button);
  layout->addLayout(moves, 3, 0, 1, 2);
  layout->setRowStretch(4, 1);
  layout->setColumnStretch(2, 1);

  connect(pointsPerPage_.Edit, &QLineEdit::textChanged, this,
          platform::Guarded([this](const QString&) { SEPointsPerPageChange(); }));
  connect(scaleLast_, &QCheckBox::toggled, this, platform::Guarded([this](bool on) { chart_.SetScaleLastPage(on); }));
  connect(first_, &QPushButton::clicked, this, platform::Guarded([this](bool) {
            chart_.SetPage(1);
            Refresh();
          }));
  connect(previous_, &QPushButton::clicked, this, platform::Guarded([this](bool) { ButtonPreviousClick(); }));
  connect(next_, &QPushButton::clicked, this, platform::Guarded([this](bool) { ButtonNextClick(); }));
  connect(last_, &QPushButton::clicked, this, platform::Guarded([this](bool) {
            // Jumps to the page count the chart reports; Refresh then disables Next and Last.
            chart_.SetPage(chart_.NumPages());
            Refresh();
          }));
}

void TFormTeePage::FormShow()
{
  pointsPerPage_.SetPosition(chart_.MaxPointsPerPage());
  scaleLast_->setChecked(chart_.ScaleLastPage());
  Refresh();
}

void TFormTeePage::SEPointsPerPageChange()
{
  if (Creating())
    return;
  const std::optional<int> points = pointsPerPage_.Typed();
  // An empty edit gives no number from Typed but counts as emptied, so value_or stores 0. Text
  // such as "abc" is neither a number nor empty and returns with the chart unchanged; "50" stores
  // 50.
  const bool emptied = pointsPerPage_.Edit->text().trimmed().isEmpty();  // no paging
  if (!points && !emptied)
    return;
  chart_.SetMaxPointsPerPage(points.value_or(0));
  Refresh();
}

void TFormTeePage::ButtonPreviousClick()
{
  // Moves back only while paging is on and the page is past the first. Refresh runs either way so
  // the label and buttons match the chart.
  if (chart_.MaxPointsPerPage() > 0 && chart_.Page() > 1)
    chart_.SetPage(chart_.Page() - 1);
  Refresh();
}

void TFormTeePage::ButtonNextClick()
{
  // Moves forward only while paging is on and pages remain.
  if (chart_.MaxPointsPerPage() >= 1 && chart_.Page() < chart_.NumPages())
    chart_.SetPage(chart_.Page() + 1);
  Refresh();
}

void TFormTeePage::Refresh()
{
  const int page = chart_.Page();
  const int total = chart_.NumPages();
  pages_->setText(QString::number(page) + QLatin1Char('/') + QString::number(total));
  // For page 1 of 3, Previous and First are off and Next and Last are on; on page 3 of 3 it is the
  // reverse; with "0/0" all four are off.
  previous_->setEnabled(page > 1);
  next_->setEnabled(page < total);
  // First and Last follow Previous and Next, so they are on in exactly the same cases.
  first_->setEnabled(previous_->isEnabled());
  last_->setEnabled(next_->isEnabled());
}

}  // namespace chart
