/*
 * Builds named child controls for the properties pages, formats and parses numbers, and runs the
 * colour and font dialogs started at a value. The chosen value is written back only when the
 * dialog is accepted. Each builder gives its control an object name.
 */
#include "plotui/properties/PropertiesWidgets.h"

#include "platform/CommonDialogs.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace plotui {

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption)
{
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QComboBox* NamedCombo(QWidget* parent, const char* name, const QStringList& items)
{
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  combo->addItems(items);
  return combo;
}

platform::RadioGroup* NamedRadios(QWidget* parent, const char* name, const QString& caption, const QStringList& items)
{
  auto* group = new platform::RadioGroup(parent);
  group->setObjectName(QLatin1String(name));
  group->setTitle(caption);
  group->SetItems(items);
  return group;
}

QToolButton* StepButton(QWidget* parent, const char* name, bool up)
{
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
  button->setFixedSize(18, 12);
  return button;
}

QLabel* Caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

QString GeneralText(double v, int digits)
{
  // The 'g' format keeps at most digits significant digits. Upper-casing turns "e" into "E", and
  // dropping "+" turns "1E+30" into "1E30".
  QString text = QString::number(v, 'g', digits).toUpper();
  text.replace(QStringLiteral("E+"), QStringLiteral("E"));
  // "1E-05" -> "1E-5"
  const int e = int(text.indexOf(QLatin1Char('E')));
  if (e >= 0) {
    int digitsAt = e + 1;
    if (digitsAt < text.size() && text[digitsAt] == QLatin1Char('-'))
      ++digitsAt;
    // The "digitsAt + 1 < size" test always keeps the last exponent digit. For "1E-05": e = 1,
    // digitsAt moves past '-' to 3, the '0' is removed and "1E-5" is left.
    while (digitsAt + 1 < text.size() && text[digitsAt] == QLatin1Char('0'))
      text.remove(digitsAt, 1);
  }
  return text;
}

int TextToInt(const QString& text, int fallback, bool* ok)
{
  bool good = false;
  // Surrounding spaces are accepted. Text that is not an integer, or is out of int range, gives
  // fallback, and ok reports which case happened.
  const int value = text.trimmed().toInt(&good);
  if (ok)
    *ok = good;
  return good ? value : fallback;
}

bool ChooseColor(platform::TColor& color)
{
  platform::TColorDialog dialog;
  dialog.Color = color;
  if (!dialog.Execute())
    return false;
  color = dialog.Color;
  return true;
}

bool ChooseFont(platform::TFont& font)
{
  platform::TFontDialog dialog;
  QFont q(font.Name());
  // A size below 1 is raised to 1 so the dialog starts with a valid point size.
  q.setPointSize(std::max(font.Size(), 1));
  q.setBold(font.Style() & platform::fsBold);
  q.setItalic(font.Style() & platform::fsItalic);
  q.setUnderline(font.Style() & platform::fsUnderline);
  dialog.Font = q;
  dialog.Color = font.Color();
  if (!dialog.Execute())
    return false;
  font.SetName(dialog.Font.family());
  // pointSize() is -1 for a pixel-sized font, and then the old size stays.
  if (dialog.Font.pointSize() > 0)
    font.SetSize(dialog.Font.pointSize());
  // The style is rebuilt from only bold, italic and underline, not merged with the old flags.
  platform::TFontStyles style = 0;
  if (dialog.Font.bold())
    style |= platform::fsBold;
  if (dialog.Font.italic())
    style |= platform::fsItalic;
  if (dialog.Font.underline())
    style |= platform::fsUnderline;
  font.SetStyle(style);
  font.SetColor(dialog.Color);
  return true;
}

}  // namespace plotui
