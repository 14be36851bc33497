/*
 * Builds the Marks tab and applies each control's change straight to the marks of the edited
 * series. Fill copies the mark settings into the controls with filling_ set, so the resulting
 * change signals do nothing. The arrow pen, border pen and font are edited through shared dialogs,
 * and the series is repainted after each of them. The back color comes from a color dialog, and
 * picking one also turns Transparent off.
 */
#include "chart/editor/series/SeriesMarksTab.h"

#include "chart/editor/EditDialogs.h"
#include "chart/editor/series/NumberEntry.h"
#include "chart/model/ChartSeries.h"
#include "chart/model/SeriesMarks.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace chart {

namespace {

QPushButton* MarksButton(const QString& caption, QWidget* parent)
{
  auto* button = new QPushButton(caption, parent);
  // The button is not auto-default, so focusing it does not make Enter press it.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TSeriesMarksTab::TSeriesMarksTab(QWidget* parent) : QWidget(parent)
{
  auto* grid = new QGridLayout(this);
  cbMarksVisible_ = new QCheckBox(QStringLiteral("&Visible"), this);
  grid->addWidget(cbMarksVisible_, 0, 0);

  auto* arrows = new QGroupBox(QStringLiteral("Arrows"), this);
  auto* arrowsLayout = new QHBoxLayout(arrows);
  auto* lengthLabel = new QLabel(QStringLiteral("&Length:"), arrows);
  // The arrow length is typed as free text and parsed by SEArrowLengthChange.
  seArrowLength_ = new QLineEdit(QStringLiteral("0"), arrows);
  seArrowLength_->setObjectName(QStringLiteral("SEArrowLength"));
  lengthLabel->setBuddy(seArrowLength_);
  bMarkLinCol_ = MarksButton(QStringLiteral("&Color..."), arrows);
  arrowsLayout->addWidget(lengthLabel);
  arrowsLayout->addWidget(seArrowLength_);
  arrowsLayout->addWidget(bMarkLinCol_);
  grid->addWidget(arrows, 1, 0);

  rgMarkStyle_ = new platform::RadioGroup(this);
  rgMarkStyle_->setTitle(QStringLiteral("St&yle:"));
  // The items are in marks style enum order, so ItemIndex converts straight to TSeriesMarksStyle.
  // A doubled ampersand shows as one.
  rgMarkStyle_->SetItems({QStringLiteral("Value"), QStringLiteral("Percent"), QStringLiteral("Label"),
                          QStringLiteral("Label and Percent"), QStringLiteral("Label and Value"),
                          QStringLiteral("Legend"), QStringLiteral("Percent Total"),
                          QStringLiteral("Label && Percent Total"), QStringLiteral("X Value")});
  grid->addWidget(rgMarkStyle_, 0, 1, 3, 1);

  auto* format = new QGroupBox(QStringLiteral("Format"), this);
  auto* formatLayout = new QVBoxLayout(format);
  bMarksBackColor_ = MarksButton(QStringLiteral("&Back Color..."), format);
  cbTransparent_ = new QCheckBox(QStringLiteral("&Transparent"), format);
  bMarkFont_ = MarksButton(QStringLiteral("F&ont"), format);
  bMarksFrame_ = MarksButton(QStringLiteral("Bo&rder..."), format);
  cbMarkClip_ = new QCheckBox(QStringLiteral("Cl&ipped"), format);
  for (QWidget* control : {static_cast<QWidget*>(bMarksBackColor_), static_cast<QWidget*>(cbTransparent_),
                           static_cast<QWidget*>(bMarkFont_), static_cast<QWidget*>(bMarksFrame_),
                           static_cast<QWidget*>(cbMarkClip_)})
    formatLayout->addWidget(control);
  grid->addWidget(format, 2, 0);
  grid->setRowStretch(3, 1);

  const auto ready = [this] { return series_ != nullptr && !filling_; };
  QObject::connect(cbMarksVisible_, &QCheckBox::toggled, this, [this, ready](bool on) {
    if (ready()) series_->Marks().SetVisible(on);
  });
  // textChanged also fires for setText in Fill; filling_ makes that call do nothing.
  QObject::connect(seArrowLength_, &QLineEdit::textChanged, this, [this, ready] {
    if (ready()) SEArrowLengthChange();
  });
  QObject::connect(bMarkLinCol_, &QPushButton::clicked, this, [this, ready] {
    if (!ready()) return;
    // The repaint runs after the dialog returns, whatever was chosen in it.
    EditChartPen(this, series_->Marks().Arrow());
    series_->Repaint();
  });
  rgMarkStyle_->OnClick = [this, ready] {
    // A negative ItemIndex, meaning nothing is checked, writes nothing.
    if (ready() && rgMarkStyle_->ItemIndex() >= 0)
      series_->Marks().SetStyle(TSeriesMarksStyle(rgMarkStyle_->ItemIndex()));
  };
  QObject::connect(bMarksBackColor_, &QPushButton::clicked, this, [this, ready] {
    if (ready()) BMarksBackColorClick();
  });
  QObject::connect(cbTransparent_, &QCheckBox::toggled, this, [this, ready](bool on) {
    if (ready()) series_->Marks().SetTransparent(on);
  });
  QObject::connect(bMarkFont_, &QPushButton::clicked, this, [this, ready] {
    if (!ready()) return;
    EditFont(this, series_->Marks().Font());
    series_->Repaint();
  });
  QObject::connect(bMarksFrame_, &QPushButton::clicked, this, [this, ready] {
    if (!ready()) return;
    EditChartPen(this, series_->Marks().Frame());
    series_->Repaint();
  });
  QObject::connect(cbMarkClip_, &QCheckBox::toggled, this, [this, ready](bool on) {
    if (ready()) series_->Marks().SetClip(on);
  });
}

void TSeriesMarksTab::Fill(TChartSeries& series)
{
  series_ = &series;
  filling_ = true;
  const TSeriesMarks& marks = series.Marks();
  rgMarkStyle_->SetItemIndex(int(marks.Style()));
  cbMarksVisible_->setChecked(marks.Visible());
  // The length is shown as a plain integer, which TypedWholeNumber reads back unchanged.
  seArrowLength_->setText(QString::number(marks.ArrowLength()));
  cbTransparent_->setChecked(marks.Transparent());
  cbMarkClip_->setChecked(marks.Clip());
  filling_ = false;
}

// Runs on every text change, so each complete whole number is stored as it is typed.
void TSeriesMarksTab::SEArrowLengthChange()
{
  // Text on its way to a whole number ("", "-") keeps the length and shows nothing.
  if (const std::optional<int> length = TypedWholeNumber(seArrowLength_->text()))
    series_->Marks().SetArrowLength(*length);
}

void TSeriesMarksTab::BMarksBackColorClick()
{
  TSeriesMarks& marks = series_->Marks();
  // EditColor starts from the current back color and returns the color to store.
  marks.SetBackColor(EditColor(this, marks.BackColor()));
  // If the box was checked, unchecking it fires toggled, which calls SetTransparent(false) because
  // filling_ is clear, so the new color shows. If it was already clear, no signal fires.
  cbTransparent_->setChecked(false);
}

}  // namespace chart
