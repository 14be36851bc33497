#pragma once
// Random texts for the compiled evaluation's tests, and random points to evaluate them at.

#include "engine/number/Extended.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace engine {

// User functions that call each other, read variables of their own and fail at some points.
inline const char* const UserFunctionLines[] = {
    "UF(a,b)=a*exp(-(a^2+b^2)/4)+cos(a*b)", "NEST(a,b)=UF(a,b)*UF(b,a)-UF(a/2,b^3)", "ID(t)=t",
    "TWICE(t)=t+t",                          "LOGQ(a,b)=ln(a)/(b-1)",                  "G(s)=-s^2*z+ID(s)",
};

// Random texts over numbers, x, y, operators, postfix signs, parentheses, built-in and user functions,
// some of them damaged (UserFunctionLines and the named variables a and Rate defined).
class RandomText {
public:
  explicit RandomText(std::uint64_t start) : random_(start) {}

  std::string Next()
  {
    std::string text = Expression(2);
    if (Chance(8))
      Damage(text);
    return text;
  }

  Extended Point()
  {
    static const Extended special[] = {0, 1, -1, 2, 0.5L, -0.5L, 3, -3, 1e10L, -1e10L, 1e-20L, 170, 1e300L};
    if (Chance(3))
      return special[Below(std::size(special))];
    return std::uniform_real_distribution<double>(-5, 5)(random_);
  }

  bool Chance(int oneIn) { return Below(static_cast<std::size_t>(oneIn)) == 0; }

private:
  std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

  template <std::size_t N>
  const char* Pick(const char* const (&choices)[N])
  {
    return choices[Below(N)];
  }

  std::string Expression(int depth)
  {
    std::string text = Term(depth);
    while (Chance(4))
      text += std::string(Chance(2) ? "+" : "-") + Blank() + Term(depth);
    return text;
  }

  std::string Term(int depth)
  {
    std::string text = Chance(8) ? "-" : "";
    text += Factor(depth);
    while (Chance(4))
      text += std::string(Pick({"*", "*", "/", "/", "%"})) + Blank() + Factor(depth);
    return text;
  }

  std::string Factor(int depth)
  {
    std::string text = Chance(20) ? "-" : "";
    text += Primary(depth);
    if (Chance(6))
      text += "^" + Factor(depth - 1);
    if (Chance(10))
      text += "\xB2";
    if (Chance(20))
      text += "\xBD";
    if (Chance(15))
      text += "\xB3";
    return text + Blank();
  }

  std::string Primary(int depth)
  {
    static const char* const numbers[] = {"0", "1", "2", "3", "10", "0.5", ".25", "1E3", "2.5E-3", "7", "100"};
    static const char* const rareNumbers[] = {"1E5000", "123456789012345678901", "1:30", "1e3", "1E-4950"};
    static const char* const names[] = {"x", "y", "x", "y", "X", "Y", "pi", "e", "\xB6", "z", "a", "Rate", "RATE"};
    static const char* const functions[] = {"sin(", "cos(", "tan(", "exp(", "ln(", "log(", "sqrt(", "abs(",
                                            "arctan(", "arcsin(", "sinh(", "cosh(", "tanh(", "gamma(", "erf(",
                                            "round(", "frac(", "trunc(", "ceil(", "sign(", "sec(", "n!(",
                                            "lgamma(", "log2(", "10^(", "2^("};
    static const char* const twoArgs[] = {"arctan2(", "logN(", "perm(", "gcd("};
    const std::size_t kind = depth <= 0 ? Below(2) : Below(7);
    if (kind == 0)
      return Chance(30) ? Pick(rareNumbers) : Pick(numbers);
    if (kind == 1 || kind == 5)
      return Pick(names);
    if (kind == 2)
      return "(" + Expression(depth - 1) + ")";
    if (kind == 3)
      return Pick(functions) + Expression(depth - 1) + ")";
    if (kind == 6)
      return UserCall(depth);
    if (Chance(10))  // a second argument where only one belongs, or none where two do
      return Chance(2) ? Pick(functions) + Expression(depth - 1) + "," + Expression(depth - 1) + ")"
                       : Pick(twoArgs) + Expression(depth - 1) + ")";
    return Pick(twoArgs) + Expression(depth - 1) + "," + Blank() + Expression(depth - 1) + ")";
  }

  // A call of one of UserFunctionLines, now and then with an argument too few or too many.
  std::string UserCall(int depth)
  {
    static const char* const oneArg[] = {"ID(", "TWICE(", "g("};
    static const char* const twoArgs[] = {"UF(", "NEST(", "LOGQ("};
    const bool two = Chance(2);
    std::string text = two ? Pick(twoArgs) : Pick(oneArg);
    text += Expression(depth - 1);
    if (two != Chance(15))
      text += "," + Blank() + Expression(depth - 1);
    return text + ")";
  }

  std::string Blank() { return Chance(10) ? " " : ""; }

  void Damage(std::string& text)
  {
    static const char marks[] = "+-*/^()\xB2\xB3\xBD,.xye1?&|%";
    const std::size_t at = Below(text.size() + 1);
    if (Chance(2) && at < text.size())
      text.erase(at, 1);
    else
      text.insert(at, 1, marks[Below(sizeof marks - 1)]);
  }

  std::mt19937_64 random_;
};

}  // namespace engine
