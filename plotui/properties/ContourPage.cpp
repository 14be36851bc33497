/*
 * Edits the graph's first contour layer that has no colour map: its level range, the number of
 * levels or the interval between them, a list of manual levels, label settings and colour style.
 * Fill locates the layer and loads the controls while the dialog's Filling flag is set, and the
 * handlers made by Connect write each change straight into the layer. SyncContourLevels keeps the
 * count and interval edits consistent with the limits; it is called from Fill, the radio buttons,
 * typing and the limit handlers. Recalculate recomputes the layer and rebuilds its labels; it runs
 * on Apply, on leaving or confirming the count, and after manual or automatic level changes.
 */
#include "plotui/properties/ContourPage.h"

#include "plotui/properties/GraphProperties.h"
#include "plotui/properties/PropertiesWidgets.h"

#include "plot/contour/Contour.h"
#include "plot/graph/Graph.h"
#include "plot/support/GraphValidates.h"
#include "plot/support/NumberText.h"

#include "platform/MessageDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace plotui {

namespace {

bool ReadReal(const QString& text, double& value)
{
  bool ok = false;
  value = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(value);
}

bool ReadInt(const QString& text, int& value)
{
  bool ok = false;
  value = text.trimmed().toInt(&ok);
  // A number too large for an int fails the conversion, as does empty text; no range is checked
  // here.
  return ok;
}

// The lines of a memo as a list of lines counts them: a last line break opens no new line.
QStringList MemoLines(const QPlainTextEdit& memo)
{
  QString text = memo.toPlainText();
  if (text.isEmpty())
    return {};
  // For "1\n2\n" the result is "1" and "2"; for "1\n\n" it is "1" and an empty line, which
  // ApplyManual then refuses; an empty memo gives no lines at all.
  QStringList lines = text.split(QLatin1Char('\n'));
  if (lines.last().isEmpty())
    lines.removeLast();
  return lines;
}

const QString kColorShading = QStringLiteral("Color Shading");
const QString kMonoColor = QStringLiteral("Mono Color");

}  // namespace

QString FormatLevel(int decimals, double x)
{
  const double a = std::fabs(x);
  // Zero takes this branch too, since its magnitude is below 1e-5.
  if (a < 1e-5 || a > 100000)
    return QString::fromLatin1(plot::FloatToShortText(12, 0, x));
  // With 3 decimals, 2.5 gives "2.500", trimmed below to "2.5", and 2 gives "2.000", trimmed to
  // "2.0".
  QString s = QString::number(x, 'f', decimals).trimmed();
  // Only texts containing a point are trimmed, so with 0 decimals "100" keeps its zeros.
  if (s.contains(QLatin1Char('.')))
    while (s.endsWith(QLatin1Char('0')) && s.at(s.size() - 2) != QLatin1Char('.'))
      s.chop(1);
  return s;
}

TContourPage::TContourPage(TfmGraphProperties& dialog, QWidget* parent) : QWidget(parent), d_(dialog)
{
  edRMin = NamedEdit(this, "edRMin");
  edRMax = NamedEdit(this, "edRMax");
  // The data's own range is shown for reference and is never editable.
  edRMin->setEnabled(false);
  edRMax->setEnabled(false);
  edMin = NamedEdit(this, "edMin");
  edMax = NamedEdit(this, "edMax");
  // The limit edits open only while their Fixed box is checked.
  edMin->setEnabled(false);
  edMax->setEnabled(false);
  chLowLab = NamedCheck(this, "chLowLab", QStringLiteral("Fixed"));
  chUpLab = NamedCheck(this, "chUpLab", QStringLiteral("Fixed"));
  rbNum = new QRadioButton(QStringLiteral("Number of contours"), this);
  rbNum->setObjectName(QStringLiteral("rbNum"));
  rbInt = new QRadioButton(QStringLiteral("Contours Interval"), this);
  rbInt->setObjectName(QStringLiteral("rbInt"));
  // The page starts in count mode; Fill sets the layer's mode.
  rbNum->setChecked(true);
  edNum = NamedEdit(this, "edNum");
  edInt = NamedEdit(this, "edInt");
  Button1 = NamedButton(this, "Button1", QStringLiteral("Apply"));
  chkAuto = NamedCheck(this, "chkAuto", QStringLiteral("Automatic"));
  chkAuto->setChecked(true);
  chkManual = NamedCheck(this, "chkManual", QStringLiteral("Visible"));
  mmManual = new QPlainTextEdit(this);
  mmManual->setObjectName(QStringLiteral("mmManual"));
  btApplyManual = NamedButton(this, "btApplyManual", QStringLiteral("Apply"));
  chLabVisible = NamedCheck(this, "chLabVisible", QStringLiteral("Visible"));
  chLabVisible->setChecked(true);
  edLblInt = NamedEdit(this, "edLblInt");
  edPos = NamedEdit(this, "edPos");
  btConLabelFont = NamedButton(this, "btConLabelFont", QStringLiteral("Font ..."));
  cbColorStyle = NamedCombo(this, "cbColorStyle", {kColorShading, kMonoColor});
  btConColor = NamedButton(this, "btConColor", QStringLiteral("Color..."));

  auto* range = new QGroupBox(QStringLiteral("Contour in range"), this);
  auto* r = new QGridLayout(range);
  r->addWidget(Caption(range, QStringLiteral("Real Min.")), 0, 0);
  r->addWidget(edRMin, 0, 1);
  r->addWidget(Caption(range, QStringLiteral("Real Max.")), 0, 2);
  r->addWidget(edRMax, 0, 3);
  r->addWidget(Caption(range, QStringLiteral("Minimum")), 1, 0);
  r->addWidget(edMin, 1, 1);
  r->addWidget(chLowLab, 1, 2);
  r->addWidget(Caption(range, QStringLiteral("Maximum")), 2, 0);
  r->addWidget(edMax, 2, 1);
  r->addWidget(chUpLab, 2, 2);
  r->addWidget(rbNum, 3, 0);
  r->addWidget(edNum, 3, 1);
  r->addWidget(rbInt, 4, 0);
  r->addWidget(edInt, 4, 1);
  r->addWidget(chkAuto, 5, 0);
  r->addWidget(Button1, 5, 3);
  r->setRowStretch(6, 1);

  auto* manual = new QGroupBox(QStringLiteral("Manual Levels"), this);
  auto* m = new QVBoxLayout(manual);
  m->addWidget(chkManual);
  m->addWidget(mmManual);
  m->addWidget(btApplyManual);

  auto* labels = new QGroupBox(QStringLiteral("Labels"), this);
  auto* l = new QGridLayout(labels);
  l->addWidget(chLabVisible, 0, 0);
  l->addWidget(btConLabelFont, 0, 1);
  l->addWidget(Caption(labels, QStringLiteral("Labels interval")), 1, 0);
  l->addWidget(edLblInt, 1, 1);
  l->addWidget(Caption(labels, QStringLiteral("Decimal places")), 2, 0);
  l->addWidget(edPos, 2, 1);
  l->addWidget(Caption(labels, QStringLiteral("Color Style")), 3, 0);
  l->addWidget(cbColorStyle, 3, 1);
  l->addWidget(btConColor, 4, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(manual);
  right->addWidget(labels);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(range);
  layout->addLayout(right);
  Connect();
}

int TContourPage::Decimals() const
{
  int decimals = 0;
  // An entry that does not read or lies outside 0 to 10 falls back to the layer's decimal places,
  // or to 2 when there is no layer.
  if (!ReadInt(edPos->text(), decimals) || decimals < 0 || decimals > 10)
    return ContourLayer ? ContourLayer->DecimalPlaces : 2;
  return decimals;
}

bool TContourPage::Fill()
{
  // Cleared first, so a graph without such a layer keeps no layer from an earlier call.
  ContourLayer = nullptr;
  for (const auto& layer : d_.Graph->Layers)
    if (auto* contour = dynamic_cast<plot::TContour*>(layer.get()); contour && !contour->GetColorMap()) {
      ContourLayer = contour;
      break;
    }
  if (!ContourLayer)
    return false;
  plot::TContour& c = *ContourLayer;
  const double zMin = c.GetZMin(), zMax = c.GetZMax();
  // Limits never set are the data's own, as the layer's calculation takes them.
  const bool unset = c.ScaleMin == 0 && c.ScaleMax == 0;
  const double lower = unset ? zMin : c.ScaleMin;
  const double upper = unset ? zMax : c.ScaleMax;
  edRMin->setText(GeneralText(zMin, 7));
  edRMax->setText(GeneralText(zMax, 7));
  edMin->setText(GeneralText(lower, 7));
  edMax->setText(GeneralText(upper, 7));
  chLowLab->setChecked(c.LowerFixed);
  chUpLab->setChecked(c.UpperFixed);
  edMin->setEnabled(c.LowerFixed);
  edMax->setEnabled(c.UpperFixed);
  rbInt->setChecked(c.UseLevelStep);
  rbNum->setChecked(!c.UseLevelStep);
  // Index 0 is "Color Shading" (multicolour) and 1 is "Mono Color"; the colour button serves only
  // the mono style.
  cbColorStyle->setCurrentIndex(c.Multicolor ? 0 : 1);
  btConColor->setEnabled(!c.Multicolor);
  edNum->setText(QString::number(c.LevelCount));
  edLblInt->setText(QString::number(c.LabelInterval));
  edPos->setText(QString::number(c.DecimalPlaces));
  if (c.UseLevelStep) {
    edInt->setText(GeneralText(c.LevelStep, 7));
  } else {
    const double lo = c.LowerFixed ? lower : zMin;
    const double hi = c.UpperFixed ? upper : zMax;
    edInt->setText(GeneralText((hi - lo) / (c.LevelCount + 1), 7));
  }
  mmManual->setPlainText(c.UserLevels.join(QLatin1Char('\n')));
  chkAuto->setChecked(c.AutoLevels);
  chkManual->setChecked(c.UserLevelsVisible);
  chLabVisible->setChecked(c.LabelsVisible);
  // Enables the edit of the chosen mode and lets SyncContourLevels rewrite the other one; the
  // dialog still holds Filling, so no handler reacts to those texts.
  rbNumClick();
  return true;
}

void TContourPage::SyncContourLevels()
{
  if (!ContourLayer)
    return;
  double lo = 0, hi = 0, interval = 0;
  int count = 0;
  // All four fields must read, and any failure leaves both the edits and the layer untouched. The
  // limits come from the edits even when not fixed, because Fill puts the data range there.
  if (!ReadReal(edMin->text(), lo) || !ReadReal(edMax->text(), hi) || !ReadReal(edInt->text(), interval) ||
      !ReadInt(edNum->text(), count))
    return;
  plot::TContour& c = *ContourLayer;
  // The earlier flag is restored afterwards, so a call made during Fill leaves Filling set.
  const bool wasFilling = d_.Filling;
  d_.Filling = true;  // the texts written here start no handler
  if (rbNum->isChecked()) {
    // Count mode: the interval follows from the count. Limits 0 and 10 with 5 levels give 10 / 5 =
    // 2; one level gives twice the span, 20; zero levels give an interval of 0.
    if (count == 1)
      edInt->setText(FormatLevel(Decimals(), (hi - lo) * 2));
    else if (count == 0)
      edInt->setText(QStringLiteral("0"));
    else
      edInt->setText(FormatLevel(Decimals(), (hi - lo) / count));
    c.LevelCount = count;
    c.UseLevelStep = false;
  } else {
    // Interval mode: the count is the number of whole steps that fit, plus one. For 0 to 10 with
    // interval 3 this is trunc(3.33) + 1 = 4; an interval of 0 gives 0 levels.
    const double levels = interval == 0 ? 0 : std::trunc((hi - lo) / interval) + 1;
    // An interval giving more levels than a plot can hold is refused: the layer keeps its levels.
    if (levels <= kMaxLevels) {
      // A negative interval gives a negative count, which is clamped: 0 to 10 with -3 gives
      // trunc(-3.33) + 1 = -2, stored as 0.
      count = std::max(0, int(levels));
      // Only an accepted interval changes the count edit; one such as 0.05 over 0 to 10, which
      // would give 201 levels, leaves it as it was.
      edNum->setText(QString::number(count));
      c.UseLevelStep = true;
      c.LevelStep = interval;
      c.LevelCount = count;
    }
  }
  d_.Filling = wasFilling;
}

void TContourPage::rbNumClick()
{
  edNum->setEnabled(rbNum->isChecked());
  edInt->setEnabled(rbInt->isChecked());
  SyncContourLevels();
}

void TContourPage::Recalculate()
{
  if (!ContourLayer)
    return;
  ContourLayer->Calculate();
  ContourLayer->CreateLabels();
}

void TContourPage::MarkAndApply()
{
  // With live update on, the change is painted at once; otherwise the Apply button is enabled and
  // the change waits.
  d_.MarkChanged();
  d_.ApplyIfLive();
}

void TContourPage::LimitChange(bool lower)
{
  if (!ContourLayer)
    return;
  // Null while the dialog is filling or while the text does not pass the edit's validator, so such
  // text changes nothing.
  plot::TRealValidate* v = d_.TypedReal(lower ? edMin : edMax);
  if (!v)
    return;
  // The level fields are resynced from the edit's text before the limit itself is stored; the
  // layer is not recalculated here.
  SyncContourLevels();
  (lower ? ContourLayer->ScaleMin : ContourLayer->ScaleMax) = v->GetValue();
  d_.MarkChanged();
}

void TContourPage::FixedClick(bool lower)
{
  if (d_.Filling || !ContourLayer)
    return;
  QCheckBox* box = lower ? chLowLab : chUpLab;
  QLineEdit* edit = lower ? edMin : edMax;
  edit->setEnabled(box->isChecked());
  (lower ? ContourLayer->LowerFixed : ContourLayer->UpperFixed) = box->isChecked();
  if (!edit->isEnabled())
    return;
  double value = 0;
  // Checking a box commits the text already in its edit; text that does not read is reported, and
  // the limit keeps its old value while the switch stays set.
  if (!ReadReal(edit->text(), value)) {
    platform::MessageDlg(QStringLiteral("'%1' is not a valid floating point value").arg(edit->text()),
                         platform::mtError, platform::mbOK);
    return;
  }
  // Filling silences the edit handlers while the limit is stored and SyncContourLevels rewrites
  // the count or interval text.
  d_.Filling = true;
  (lower ? ContourLayer->ScaleMin : ContourLayer->ScaleMax) = value;
  SyncContourLevels();
  d_.Filling = false;
  d_.MarkChanged();
}

void TContourPage::ApplyManual()
{
  if (!ContourLayer)
    return;
  const QStringList lines = MemoLines(*mmManual);
  // Every line is read before the list changes: a bad one leaves the levels as they were.
  for (int i = 0; i < lines.size(); ++i) {
    double level = 0;
    if (!ReadReal(lines[i], level)) {
      // Lines are numbered from 1 in the message, and focus returns to the memo so that the line
      // can be corrected.
      platform::MessageDlg(QStringLiteral("Line %1 error.").arg(i + 1), platform::mtError, platform::mbOK);
      mmManual->setFocus();
      return;
    }
  }
  ContourLayer->UserLevels.clear();
  // The trimmed texts are kept, not the parsed numbers; an empty memo clears the manual levels.
  for (const QString& line : lines)
    ContourLayer->UserLevels << line.trimmed();
  Recalculate();
  MarkAndApply();
}

void TContourPage::Connect()
{
  connect(rbNum, &QRadioButton::clicked, this, [this] { rbNumClick(); });
  connect(rbInt, &QRadioButton::clicked, this, [this] { rbNumClick(); });
  // Used by Apply, by leaving or confirming the count, and by Enter in the interval; ApplyIfLive
  // paints only if something was marked changed beforehand.
  const auto recalculateAndApply = [this] {
    Recalculate();
    d_.ApplyIfLive();
  };
  // The number of levels and their interval set the levels as they are typed.
  const auto levelsTyped = [this] {
    SyncContourLevels();
    d_.MarkChanged();
  };
  // TypedInt is null while filling or for text the validator rejects, so only a valid typed count
  // reaches the layer.
  connect(edNum, &QLineEdit::textChanged, this, [this, levelsTyped] {
    if (ContourLayer && d_.TypedInt(edNum))
      levelsTyped();
  });
  // The count is recalculated when its edit is left or Enter is pressed; the interval only on
  // Enter.
  d_.OnExit(edNum, recalculateAndApply);
  d_.OnEnter(edNum, recalculateAndApply);
  connect(edInt, &QLineEdit::textChanged, this, [this, levelsTyped] {
    if (ContourLayer && d_.TypedReal(edInt))
      levelsTyped();
  });
  d_.OnEnter(edInt, recalculateAndApply);
  // Typing a limit passes through LimitChange, which ignores text that does not validate.
  connect(edMin, &QLineEdit::textChanged, this, [this] { LimitChange(true); });
  connect(edMax, &QLineEdit::textChanged, this, [this] { LimitChange(false); });
  connect(chLowLab, &QCheckBox::clicked, this, [this] { FixedClick(true); });
  connect(chUpLab, &QCheckBox::clicked, this, [this] { FixedClick(false); });
  connect(Button1, &QPushButton::clicked, this, recalculateAndApply);
  // Switching automatic levels or the visibility of manual levels recomputes the layer before it
  // is painted.
  connect(chkAuto, &QCheckBox::clicked, this, [this](bool on) {
    if (d_.Filling || !ContourLayer)
      return;
    ContourLayer->AutoLevels = on;
    Recalculate();
    MarkAndApply();
  });
  connect(chkManual, &QCheckBox::clicked, this, [this](bool on) {
    if (d_.Filling || !ContourLayer)
      return;
    ContourLayer->UserLevelsVisible = on;
    Recalculate();
    MarkAndApply();
  });
  connect(btApplyManual, &QPushButton::clicked, this, [this] { ApplyManual(); });
  connect(chLabVisible, &QCheckBox::clicked, this, [this](bool on) {
    if (d_.Filling || !ContourLayer)
      return;
    ContourLayer->LabelsVisible = on;
    MarkAndApply();
  });
  connect(btConLabelFont, &QPushButton::clicked, this, [this] {
    if (!ContourLayer)
      return;
    platform::TFont font;
    // A copy is edited so that a cancelled font choice leaves the layer's font as it was.
    font.Assign(ContourLayer->LabelFont);
    if (!ChooseFont(font))
      return;
    ContourLayer->LabelFont.Assign(font);
    // The labels are rebuilt so that they take the chosen font.
    ContourLayer->CreateLabels();
    MarkAndApply();
  });
  connect(edLblInt, &QLineEdit::textChanged, this, [this] {
    plot::TIntValidate* v = ContourLayer ? d_.TypedInt(edLblInt) : nullptr;
    if (!v)
      return;
    // The label interval is stored without rebuilding the labels, whereas a change of decimal
    // places below rebuilds them.
    ContourLayer->LabelInterval = v->GetValue();
    MarkAndApply();
  });
  connect(edPos, &QLineEdit::textChanged, this, [this] {
    plot::TIntValidate* v = ContourLayer ? d_.TypedInt(edPos) : nullptr;
    if (!v)
      return;
    ContourLayer->DecimalPlaces = v->GetValue();
    ContourLayer->CreateLabels();
    MarkAndApply();
  });
  // activated fires only on a user's choice, not for the setCurrentIndex call in Fill.
  connect(cbColorStyle, &QComboBox::activated, this, [this](int index) {
    if (d_.Filling || !ContourLayer)
      return;
    ContourLayer->Multicolor = index == 0;
    btConColor->setEnabled(index != 0);
    MarkAndApply();
  });
  connect(btConColor, &QPushButton::clicked, this, [this] {
    if (!ContourLayer)
      return;
    // A copy is edited, so cancelling the colour choice leaves the layer's colour unchanged.
    platform::TColor color = ContourLayer->MonoColor;
    if (!ChooseColor(color))
      return;
    ContourLayer->MonoColor = color;
    MarkAndApply();
  });
}

}  // namespace plotui
