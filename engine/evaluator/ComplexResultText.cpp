// The display text of complex values, and the text of the complex-syntax message.
#include "engine/evaluator/ComplexEvaluator.h"

#include "engine/state/EngineState.h"
#include "engine/evaluator/ResultText.h"

#include <cmath>

namespace engine {

namespace {

// The text of one part of a complex number: magnitude p with its sign text s.
std::string ComplexPartText(Extended p, const std::string& s, int digits)
{
  // Outside the decimal base a part has no text, so the result holds only the sign characters and
  // "i".
  if (NumberBase != nbDecimal)
    return {};
  // Fixed layout applies only in Fix notation and for magnitudes strictly between 0.000001 and
  // 1000000000; outside that range fixed is false.
  const bool fixed = NotationMode == nmFix && p > 0.000001L && p < 1000000000.0L;
  // The count passed on is 1 for a part with a sign text and 0 without. In fixed layout it starts
  // at 3, one less for an unsigned fraction such as 0.5 (giving 2) and one more for a part above 1
  // after "-", such as 2.5 (giving 4).
  int q = s.empty() ? 0 : 1;
  if (fixed) {
    q = 3;
    if (s.empty() && p > 0 && p < 1)
      q -= 1;
    if (s == "-" && p > 1)
      q += 1;
  }
  return MagnitudeText(p, CurrentNumberFormat(digits), q, fixed);
}

}  // namespace

std::string ComplexToText(const TComplex& value, int digits)
{
  // Both parts are read after conversion to the chosen form, so in polar form X is the modulus and
  // Y the angle.
  const TComplex z = ConvertComplexForm(value, ComplexForm);
  // The first part shows "-" only when negative, while the second always carries "+" or "-": 3-4i
  // gives first "3", sign "-" and second the text of 4.
  const std::string firstSign = z.X < 0 ? "-" : "";
  const std::string secondSign = z.Y < 0 ? "-" : "+";
  const std::string first = firstSign + ComplexPartText(std::fabs(z.X), firstSign, digits);
  const std::string second = ComplexPartText(std::fabs(z.Y), secondSign, digits);
  if (ComplexForm == cfRectangular)
    return first + secondSign + second + "i";
  // Polar text drops a "+" inside exp, so angle 1 gives "…*exp(1i)" and angle -1 gives
  // "…*exp(-1i)".
  return first + "*exp(" + (secondSign == "+" ? "" : secondSign) + second + "i)";
}

std::span<const std::string_view> ComplexSyntaxLines()
{
  // Static storage keeps the strings alive after the span is returned.
  static constexpr std::string_view Lines[] = {
      "Complex number:",
      "     comp(Real, Image) -wher Real and Image is  any real ",
      "expresion.",
      "",
      "Examples:",
      "     comp(integral(1,pi/2,sin(X)),sin(Y)+ln(pi)/2)",
      "     sin(comp(1+2/3,pi/4+ln(2)))",
      "     comp(sin(pi/2),1+exp(X))/comp(2,0)",
      "etc.",
      "",
      "Complex radio group",
      "  o Polar  -  Z  =  p * exp(theta*i)   - where theta = -pi..pi in ",
      "canonical form ",
      "  o Rect   -  Z  =  X +  Yi ",
  };
  return Lines;
}

}  // namespace engine
