/*
 * Builds the General tab and writes each control's change straight to the edited series. Fill
 * copies the series' settings into the controls with filling_ set, so the signals this raises do
 * nothing. After that, each toggle, edit or click calls the matching setter on series_. Formats
 * are shown in local form and stored in standard form. Each Fill rebuilds the cursor combo from
 * the cursors the library can name.
 */
#include "chart/editor/series/SeriesGeneralTab.h"

#include "chart/model/ChartSeries.h"
#include "chart/support/LibraryItems.h"
#include "chart/support/TextLines.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace chart {

namespace {

// A cursor's name without its "cr" prefix.
QString ShortCursorName(const QString& name) { return name.startsWith(QLatin1String("cr")) ? name.mid(2) : name; }

}  // namespace

TSeriesGeneralTab::TSeriesGeneralTab(QWidget* parent) : QWidget(parent)
{
  auto* grid = new QGridLayout(this);

  auto* general = new QGroupBox(QStringLiteral("General:"), this);
  auto* generalLayout = new QFormLayout(general);
  cbShowInLegend_ = new QCheckBox(QStringLiteral("&Show In Legend"), general);
  // Checked by default, before any Fill.
  cbShowInLegend_->setChecked(true);
  cbSeriesCursor_ = new QComboBox(general);
  cbSeriesCursor_->setObjectName(QStringLiteral("CBSeriesCursor"));
  generalLayout->addRow(cbShowInLegend_);
  auto* cursorLabel = new QLabel(QStringLiteral("&Cursor:"), general);
  cursorLabel->setBuddy(cbSeriesCursor_);
  generalLayout->addRow(cursorLabel, cbSeriesCursor_);
  grid->addWidget(general, 0, 0);

  auto* formats = new QGroupBox(QStringLiteral("Formats:"), this);
  auto* formatsLayout = new QFormLayout(formats);
  eValueFormat_ = new QLineEdit(formats);
  ePercentFormat_ = new QLineEdit(formats);
  auto* valuesLabel = new QLabel(QStringLiteral("&Values:"), formats);
  valuesLabel->setBuddy(eValueFormat_);
  auto* percentsLabel = new QLabel(QStringLiteral("&Percents:"), formats);
  percentsLabel->setBuddy(ePercentFormat_);
  formatsLayout->addRow(valuesLabel, eValueFormat_);
  formatsLayout->addRow(percentsLabel, ePercentFormat_);
  grid->addWidget(formats, 0, 1);

  rgHorizAxis_ = new platform::RadioGroup(this);
  rgHorizAxis_->setTitle(QStringLiteral("Horizontal Axis:"));
  // The items are in axis enum order, so ItemIndex converts straight to THorizAxis or TVertAxis.
  rgHorizAxis_->SetColumns(2);
  rgHorizAxis_->SetItems({QStringLiteral("&Top"), QStringLiteral("&Bottom"), QStringLiteral("B&oth")});
  rgVertAxis_ = new platform::RadioGroup(this);
  rgVertAxis_->setTitle(QStringLiteral("Vertical Axis:"));
  rgVertAxis_->SetColumns(2);
  rgVertAxis_->SetItems({QStringLiteral("&Left"), QStringLiteral("&Right"), QStringLiteral("Bo&th")});
  cbXDateTime_ = new QCheckBox(QStringLiteral("&DateTime"), this);
  cbYDateTime_ = new QCheckBox(QStringLiteral("D&ateTime"), this);
  grid->addWidget(rgHorizAxis_, 1, 0);
  grid->addWidget(rgVertAxis_, 1, 1);
  grid->addWidget(cbXDateTime_, 2, 0);
  grid->addWidget(cbYDateTime_, 2, 1);
  grid->setRowStretch(3, 1);

  // This is the shared guard: with no series yet, or while Fill runs, every handler does nothing.
  const auto ready = [this] { return series_ != nullptr && !filling_; };
  QObject::connect(cbShowInLegend_, &QCheckBox::toggled, this, [this, ready](bool on) {
    if (ready()) series_->SetShowInLegend(on);
  });
  QObject::connect(cbSeriesCursor_, &QComboBox::currentIndexChanged, this, [this, ready] {
    if (ready()) CBSeriesCursorChange();
  });
  // textEdited does not fire for setText in Fill. Each keystroke stores the text converted to
  // standard number format.
  QObject::connect(eValueFormat_, &QLineEdit::textEdited, this, [this, ready](const QString& text) {
    if (ready()) series_->SetValueFormat(ToStandardNumberFormat(text));
  });
  QObject::connect(ePercentFormat_, &QLineEdit::textEdited, this, [this, ready](const QString& text) {
    if (ready()) series_->SetPercentFormat(ToStandardNumberFormat(text));
  });
  rgHorizAxis_->OnClick = [this, ready] {
    // An ItemIndex below zero means no item is checked, as Fill sets for a custom axis, and
    // nothing is written then.
    if (ready() && rgHorizAxis_->ItemIndex() >= 0) series_->SetHorizAxis(THorizAxis(rgHorizAxis_->ItemIndex()));
  };
  rgVertAxis_->OnClick = [this, ready] {
    if (ready() && rgVertAxis_->ItemIndex() >= 0) series_->SetVertAxis(TVertAxis(rgVertAxis_->ItemIndex()));
  };
  QObject::connect(cbXDateTime_, &QCheckBox::toggled, this, [this, ready](bool on) {
    if (ready()) series_->XValues().SetDateTime(on);
  });
  QObject::connect(cbYDateTime_, &QCheckBox::toggled, this, [this, ready](bool on) {
    if (ready()) series_->YValues().SetDateTime(on);
  });
}

void TSeriesGeneralTab::Fill(TChartSeries& series)
{
  series_ = &series;
  filling_ = true;
  cbShowInLegend_->setChecked(series.ShowInLegend());
  eValueFormat_->setText(ToLocalNumberFormat(series.ValueFormat()));
  ePercentFormat_->setText(ToLocalNumberFormat(series.PercentFormat()));
  // A custom axis is none of the radio items, so the group is disabled and shows no choice, which
  // keeps the custom axis unchanged.
  const bool customHoriz = series.HorizAxis() == THorizAxis::aCustomHorizAxis;
  rgHorizAxis_->setEnabled(!customHoriz);
  rgHorizAxis_->SetItemIndex(customHoriz ? -1 : int(series.HorizAxis()));
  const bool customVert = series.VertAxis() == TVertAxis::aCustomVertAxis;
  rgVertAxis_->setEnabled(!customVert);
  rgVertAxis_->SetItemIndex(customVert ? -1 : int(series.VertAxis()));
  cbXDateTime_->setChecked(series.XValues().DateTime());
  cbYDateTime_->setChecked(series.YValues().DateTime());
  FillCursors();
  filling_ = false;
}

// This only hides or shows the controls; the series' axis settings are not touched.
void TSeriesGeneralTab::ShowAxisControls(bool on)
{
  rgHorizAxis_->setVisible(on);
  rgVertAxis_->setVisible(on);
  cbXDateTime_->setVisible(on);
  cbYDateTime_->setVisible(on);
}

void TSeriesGeneralTab::FillCursors()
{
  cbSeriesCursor_->clear();
  // The class library's cursors from crDefault down to crSizeAll, then the hand.
  QStringList names;
  // Walks cursor values downward from crDefault to crSizeAll and keeps those that CursorName can
  // name, each without its cr prefix.
  for (platform::TCursor cursor = platform::crDefault; cursor >= platform::crSizeAll; --cursor) {
    QString name;
    if (CursorName(cursor, name)) names.append(ShortCursorName(name));
  }
  // The hand cursor is added last, from kTeeHandName, with the same prefix stripped.
  names.append(ShortCursorName(QString::fromLatin1(kTeeHandName)));
  cbSeriesCursor_->addItems(names);
  QString current;
  // The series' cursor is matched by its short name. A cursor with no name, or a name not in the
  // list, selects nothing (-1).
  cbSeriesCursor_->setCurrentIndex(CursorName(series_->Cursor(), current) ? names.indexOf(ShortCursorName(current)) : -1);
}

void TSeriesGeneralTab::CBSeriesCursorChange()
{
  platform::TCursor cursor = platform::crDefault;
  // The cr prefix is restored before the lookup. A name that CursorFromName does not know leaves
  // the series' cursor unchanged.
  if (CursorFromName(QStringLiteral("cr") + cbSeriesCursor_->currentText(), cursor)) series_->SetCursor(cursor);
}

}  // namespace chart
