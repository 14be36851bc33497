/*
 * Validators for integer and real edit fields. FindBadIntegerChar and FindBadRealChar find the
 * first character that cannot belong to the number typed so far, and FilterInput uses them to put
 * the last acceptable text back into the edit. ReadInteger and ReadReal decide whether a complete
 * text is a number. GetValue, InRange, Check and CheckSilent read the edit, store the last good
 * value in value_, and test it against the TValidateBounds range. The edit and the form are held
 * through QPointer, and the methods allow for a missing edit.
 */
#include "plot/support/GraphValidates.h"

#include "plot/support/NumberText.h"
#include "plot/support/PrinterServices.h"

#include "platform/MessageDlg.h"

#include <QLineEdit>
#include <algorithm>
#include <limits>
#include <optional>

namespace plot {

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IsSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }

// Reads an optionally signed run of digits. stop is 0 when the whole text is an integer in range,
// else the 1-based position where the reading stops (never past the last character).
struct TIntegerReading {
  int value = 0;
  int stop = 0;
};

TIntegerReading ReadIntegerText(const QString& text)
{
  const int n = int(text.size());
  // An empty text stops at position 1, and so is never a number.
  if (n == 0)
    return {0, 1};
  int i = IsSign(text[0]) ? 1 : 0;
  const bool negative = text[0] == QLatin1Char('-');
  // A lone sign stops at position 1.
  if (i == n)
    return {0, n};
  long long value = 0;
  for (; i < n && IsDigit(text[i]); ++i) {
    value = value * 10 + (text[i].unicode() - '0');
    // The bound depends on the sign, so "-2147483648" reads, while "2147483648" stops at its tenth
    // digit (stop 10).
    if (value > (negative ? -static_cast<long long>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max()))
      return {0, i + 1};
  }
  // A non-digit stops the reading at its position: "12a" gives stop 3.
  if (i < n)
    return {0, i + 1};
  return {int(negative ? -value : value), 0};
}

std::optional<int> ReadInteger(const QString& text)
{
  const TIntegerReading reading = ReadIntegerText(text);
  return reading.stop == 0 ? std::optional<int>(reading.value) : std::nullopt;
}

std::optional<double> ReadReal(const QString& text)
{
  // A text that passes the character check may still fail to convert, and is then no number.
  if (text.isEmpty() || FindBadRealChar(text) != 0)
    return std::nullopt;
  bool ok = false;
  const double value = text.toLatin1().toDouble(&ok);  // ignores the locale
  return ok ? std::optional<double>(value) : std::nullopt;
}

// The edit takes the focus when it can.
void FocusEdit(QLineEdit* edit)
{
  if (edit && edit->isEnabled() && edit->isVisibleTo(edit->window()))
    edit->setFocus();
}

// Puts the last acceptable text back, the caret before the refused character.
void Restore(QLineEdit* edit, const QString& lastText, int badPosition)
{
  edit->setText(lastText);
  // badPosition is 1-based, so typing "12x3" over "123" (bad 3) puts the caret at index 2, clamped
  // to the restored text's length.
  edit->setCursorPosition(std::min(badPosition - 1, int(lastText.size())));
}

QString CaptionOf(const QString& caption, const QLineEdit* edit)
{
  // The edit's object name stands in for an empty caption only when there is an edit.
  return caption.isEmpty() && edit ? edit->objectName() : caption;
}


}  // namespace

int FindBadIntegerChar(const QString& s)
{
  int lastSign = 0;
  for (int i = 0; i < int(s.size()); ++i) {
    if (IsSign(s[i]))
      lastSign = i + 1;
    else if (!IsDigit(s[i]))
      return i + 1;
  }
  // Only a sign past the first place is an error, and the last such sign is reported: "5-" gives
  // 2, while "-" and "+5" give 0.
  return lastSign >= 2 ? lastSign : 0;
}

int FindBadRealChar(const QString& s)
{
  if (s.isEmpty())
    return 0;
  int bad = 0;
  // The first character outside signs, digits, ".", "e" and "E".
  for (int i = 0; i < int(s.size()) && bad == 0; ++i)
    if (!IsSign(s[i]) && !IsDigit(s[i]) && s[i] != QLatin1Char('.') && s[i] != QLatin1Char('e') &&
        s[i] != QLatin1Char('E'))
      bad = i + 1;
  // d and e are 1-based positions, and 0 when the character is absent.
  const int d = int(s.indexOf(QLatin1Char('.'))) + 1;
  const int e = int(s.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive)) + 1;
  QString integer = s;
  QString fraction;
  QString exponent;
  if (e > 0) {
    // For "1.5e-3": d is 2 and e is 4, so the integer part is "1", the fraction ".5" and the
    // exponent "-3".
    integer = s.left((d > 0 && d < e ? d : e) - 1);
    exponent = s.mid(e);
    if (d > 0 && d < e)
      fraction = s.mid(d - 1, e - d);
  } else if (d > 0) {
    integer = s.left(d - 1);
    fraction = s.mid(d - 1);
  }
  // A point after the exponent mark stays in the exponent part, where it is refused.
  if (!fraction.isEmpty())
    fraction[0] = QLatin1Char('-');  // the point itself is fine; a sign after it is not
  const auto take = [&bad](int found, int shift) {
    // The smallest position among the three parts wins.
    if (found > 0 && (bad == 0 || found + shift < bad))
      bad = found + shift;
  };
  take(FindBadIntegerChar(integer), 0);
  // For "1.-5" the fraction ".-5" becomes "--5", which is bad at 2; shifted by d - 1, that gives
  // 3, the '-'.
  take(FindBadIntegerChar(fraction), d - 1);
  // The exponent's positions are shifted by e: in "1e5+" the "+" is at 2 in "5+", which gives 4.
  take(FindBadIntegerChar(exponent), e);
  return bad;
}

TIntValidate::TIntValidate(int min, int max, QLineEdit* edit, QWidget* form, const QString& caption)
    : edit_(edit), form_(form), caption_(CaptionOf(caption, edit))
{
  SetRange(min, max);
  QString text = edit ? edit->text() : QString();
  // The character where reading stops is dropped until the text reads or is empty: "1a2" stops at
  // 2 and becomes "12".
  while (!text.isEmpty() && !ReadInteger(text))
    text.remove(ReadIntegerText(text).stop - 1, 1);
  lastText_ = text;
}

int TIntValidate::GetValue()
{
  // While the text reads as no integer, the previous value_ stays.
  if (edit_)
    if (const auto v = ReadInteger(edit_->text()))
      value_ = *v;
  return value_;
}

void TIntValidate::FilterInput()
{
  if (!edit_)
    return;
  const QString text = edit_->text();
  // Unlike the real version, every change is checked, shrinking ones included; value_ is not
  // updated here.
  if (const int bad = FindBadIntegerChar(text); bad > 0) {
    Restore(edit_, lastText_, bad);
    return;
  }
  lastText_ = text;
}

bool TIntValidate::InRange()
{
  const auto v = edit_ ? ReadInteger(edit_->text()) : std::nullopt;
  if (!v)
    return false;
  // value_ is updated even when it falls outside the range.
  value_ = *v;
  return Contains(value_);
}

const QLineEdit* TIntValidate::Edit() const { return edit_; }

bool TIntValidate::Check()
{
  if (InRange())
    return true;
  platform::MessageDlg(caption_ + QStringLiteral(" must be in the range [%1..%2]").arg(Min()).arg(Max()),
                       platform::mtError, platform::mbOK);
  FocusEdit(edit_);
  return false;
}

bool TIntValidate::CheckSilent()
{
  if (InRange())
    return true;
  ErrorBeep();
  FocusEdit(edit_);
  return false;
}

TRealValidate::TRealValidate(double min, double max, QLineEdit* edit, QWidget* form, const QString& caption)
    : edit_(edit), form_(form), caption_(CaptionOf(caption, edit))
{
  SetRange(min, max);
  // An empty text fails ReadReal too, and clearing it changes nothing.
  if (edit && !ReadReal(edit->text()))
    edit->clear();
  lastText_ = edit ? edit->text() : QString();
}

double TRealValidate::GetValue()
{
  if (edit_)
    if (const auto v = ReadReal(edit_->text()))
      value_ = *v;
  return value_;
}

void TRealValidate::FilterInput()
{
  if (!edit_)
    return;
  const QString text = edit_->text();
  const int bad = text.size() > lastText_.size() ? FindBadChar(text) : 0;
  if (bad > 0)
    Restore(edit_, lastText_, bad);
  else
    lastText_ = text;
  // This reads the text after any restore, so value_ follows what the edit now shows.
  if (const auto v = ReadReal(edit_->text()))
    value_ = *v;
}

bool TRealValidate::InRange()
{
  const auto v = edit_ ? ReadReal(edit_->text()) : std::nullopt;
  if (!v)
    return false;
  value_ = *v;
  return Contains(value_);
}

const QLineEdit* TRealValidate::Edit() const { return edit_; }

QString TRealValidate::BoundText(double value) const { return QString::fromLatin1(FloatToShortText(8, 1, value)); }

bool TRealValidate::Check()
{
  if (InRange())
    return true;
  // With no edit there is no message; the edit still gets the focus attempt, and FocusEdit ignores
  // a null edit.
  if (edit_ && (ReportsEmpty() || !edit_->text().isEmpty()))
    platform::MessageDlg(caption_ + QStringLiteral(" must be in the range [") + BoundText(Min()) +
                             QStringLiteral(" ... ") + BoundText(Max()) + QLatin1Char(']'),
                         platform::mtError, platform::mbOK);
  FocusEdit(edit_);
  return false;
}

bool TRealValidate::CheckSilent()
{
  if (InRange())
    return true;
  ErrorBeep();
  FocusEdit(edit_);
  return false;
}

}  // namespace plot
