/*
 * Shows a fixed help text on number format specifiers in a read-only window. FormatHelpLines holds
 * the text as a list of paragraphs, and the window's constructor joins them into one plain-text
 * memo that fills the form.
 */
#include "plotui/dialogs/GraphFormatHelp.h"

#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>

namespace plotui {

const QStringList& FormatHelpLines()
{
  // A function-local static is built on the first call and returned by reference to every later
  // caller, so the list is made only once.
  static const QStringList lines{
      QStringLiteral("Description"),
      QStringLiteral("Format specifiers have the following form:"),
      QStringLiteral("\"%\" [\"-\"] [width] [\".\" precision] type"),
      QStringLiteral("A format specifier begins with a % character. After the % come the following, in this order:"),
      QStringLiteral("  An optional left justification indicator, [\"-\"]."),
      QStringLiteral("  An optional width specifier, [width]."),
      QStringLiteral("  An optional precision specifier, [\".\" precision]."),
      QStringLiteral("The conversion type character, type, is one of these:"),
      QStringLiteral("e  Scientific. The value is converted to a string of the form \"-d.ddd...E+ddd\". The string "
                     "starts with a minus sign when the number is negative; one digit always precedes the decimal "
                     "point. The precision gives the total number of digits (default 15). The \"E\" is always "
                     "followed by a plus or minus sign and at least three digits."),
      QStringLiteral("f  Fixed. The value is converted to a string of the form \"-ddd.ddd...\". The precision gives "
                     "the number of digits after the decimal point (default 2)."),
      QStringLiteral("g  General. The value is converted to the shortest string using fixed or scientific format. "
                     "The precision gives the number of significant digits (default 15). Trailing zeros are "
                     "removed, and the decimal point appears only when needed. Fixed format is used when the "
                     "number of digits to the left of the decimal point is at most the precision and the value is "
                     "at least 0.00001; otherwise scientific format is used."),
      QStringLiteral("n  Number. As \"f\", with thousand separators between each group of three digits to the "
                     "left of the decimal point: \"-d,ddd,ddd.ddd...\"."),
      QStringLiteral("Conversion characters may be given in upper or lower case."),
      QStringLiteral("The decimal and thousand separators are those of the locale settings."),
      QStringLiteral("Width and precision may be given as digits (\"%10.4f\") or as an asterisk (\"%*.*f\"), "
                     "which takes the value from the argument list."),
      QStringLiteral("A width pads the result with blanks to at least that many characters: on the left, or on "
                     "the right when the \"-\" indicator is given."),
  };
  return lines;
}

TfmGraphFormatHelp::TfmGraphFormatHelp(QWidget* parent) : Form(parent)
{
  setObjectName(QStringLiteral("fmGraphFormatHelp"));
  setWindowTitle(QStringLiteral("Format Help"));
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  // The vertical scroll bar stays visible even when the whole text fits.
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Each entry becomes one line of the memo; with the memo's default wrapping, a long entry wraps
  // to the window width instead of scrolling sideways.
  Memo1->setPlainText(FormatHelpLines().join(QLatin1Char('\n')));
  auto* layout = new QVBoxLayout(this);
  // Zero margins let the memo fill the whole form.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo1);
  // This is only the starting size; the layout follows when the user resizes the window.
  resize(480, 360);
}

}  // namespace plotui
