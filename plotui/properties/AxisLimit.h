#pragma once
// A limit typed into an axis' minimum or maximum edit: it must read as a number within the limits
// an axis takes, be above 0 on a logarithmic axis, and stay on its side of the range's other end.

#include <QString>

namespace plotui {

// The largest magnitude a typed axis limit may have.
inline constexpr double kAxisLimitBound = 1e30;

struct TAxisLimitField {
  QString Name;          // as the messages name the field, "X axis minimum"
  bool IsMinimum = true;
  bool Logarithmic = false;
  double OtherEnd = 0;   // the other end of the range, in data units
};

struct TAxisLimitReading {
  bool Accepted = false;
  double Value = 0;
  QString Refusal;  // why it is refused, naming the field
};

TAxisLimitReading ReadAxisLimit(const QString& text, const TAxisLimitField& field);

}  // namespace plotui
