#pragma once
// The main window's range validators: those of the plot library's number fields, with the bounds of
// a real range written as plain numbers, and an empty real field refused with the range message.

#include "plot/support/GraphValidates.h"

namespace app {

using plot::FindBadIntegerChar;
using plot::FindBadRealChar;
using plot::TIntValidate;

// A number as the main window's number fields show it, whatever the calculator's notation and base:
// plain decimal text that the validators read back.
inline QString PlainNumberText(double value) { return QString::number(value, 'g', 8); }

class TRealValidate : public plot::TRealValidate {
 public:
  using plot::TRealValidate::TRealValidate;
  QString BoundText(double value) const override { return PlainNumberText(value); }
  bool ReportsEmpty() const override { return true; }
};

}  // namespace app
