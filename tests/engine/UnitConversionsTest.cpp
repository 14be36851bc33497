// The built-in unit conversions typed as a user types them, against their units' legal definitions
// (40-digit references at the arguments as typed), and each with its reverse giving the number back.
#include "EngineFixture.h"

#include "engine/evaluator/Calculation.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

class UnitConversionsTest : public EngineFixture {};

struct ConversionPair {
  const char* forward;  // name with its "("
  const char* reverse;
  Extended ofOne;       // forward(1): the factor
  Extended ofArgument;  // forward(26.2188)
  Extended reverseOfOne;
  Extended reverseOfArgument;
};

// foot 0.3048 m, mile 1609.344 m, pound 453.59237 g, US pint 0.473176473 L, US gallon 3.785411784 L,
// yard 0.9144 m, inch 0.0254 m, ounce 28.349523125 g, imperial gallon 4.54609 L; the barrel pair keeps
// its old factor, as no unit of that size is defined.
constexpr ConversionPair Pairs[] = {
    {"ft_m(", "m_ft(", 0.3048L, 7.99149024L, 3.280839895013123359580052493438320209974L,
     86.01968503937007874015748031496062992126L},
    {"ml_km(", "km_ml(", 1.609344L, 42.1950684672L, 0.6213711922373339696174341843633182215859L,
     16.29160701503221188260558339298496778812L},
    {"lb_g(", "g_lb(", 453.59237L, 11892.647630556L, 0.002204622621848775807229738013450270338542L,
     0.05780255959772868313459505502704994795217L},
    {"pt_l(", "l_pt(", 0.473176473L, 12.4061193102924L, 2.113376418865187323039199372873300063674L,
     55.41019365094257338530016051749047970946L},
    {"gl_l(", "l_gl(", 3.785411784L, 99.2489544823392L, 0.2641720523581484153798999216091625079593L,
     6.926274206367821673162520064686309963682L},
    {"yd_m(", "m_yd(", 0.9144L, 23.97447072L, 1.093613298337707786526684164479440069991L,
     28.67322834645669291338582677165354330709L},
    {"in_m(", "m_in(", 0.0254L, 0.66595752L, 39.37007874015748031496062992125984251969L,
     1032.236220472440944881889763779527559055L},
    {"oc_g(", "g_oc(", 28.349523125L, 743.29047690975L, 0.03527396194958041291567580821520432541667L,
     0.9248409535636589301535208804327991672347L},
    {"br_l(", "br_oc(", 123.02224999999351L, 3225.495768299829839988L,
     0.008128610881365385161502249075672881528313L, 0.2131224229763427604723951680652521462145L},
    {"usgl_cm(", "cm_usgl(", 0.003785411784L, 0.0992489544823392L, 264.1720523581484153798999216091625079593L,
     6926.274206367821673162520064686309963682L},
    {"bigl_cm(", "cm_bigl(", 0.00454609L, 0.119193024492L, 219.9692482990877875273036829451242716268L,
     5767.329727304122883620869802401624252929L},
};

// One multiplication or division by the nearest Extended of an exact factor: within two units in the
// last place of the exact value.
constexpr Extended RelativeTolerance = 2.5E-19L;

TCalculation Calculated(const std::string& typed)
{
  const TCalculation result = Calculate(typed, {.Digits = 20});
  EXPECT_FALSE(result.Failed) << typed << ": error " << result.ErrorCode;
  return result;
}

void ExpectReference(const std::string& typed, Extended reference)
{
  const Extended value = Calculated(typed).Value;
  EXPECT_LE(std::fabs(value - reference), RelativeTolerance * std::fabs(reference))
      << typed << " = " << static_cast<double>(value);
}

TEST_F(UnitConversionsTest, EachConversionAndItsReverseUseTheLegalFactor)
{
  for (const ConversionPair& pair : Pairs) {
    const std::string forward = pair.forward;
    const std::string reverse = pair.reverse;
    ExpectReference(forward + "1)", pair.ofOne);
    ExpectReference(forward + "26.2188)", pair.ofArgument);
    ExpectReference(forward + "-26.2188)", -pair.ofArgument);
    ExpectReference(reverse + "1)", pair.reverseOfOne);
    ExpectReference(reverse + "26.2188)", pair.reverseOfArgument);
    EXPECT_EQ(Calculated(forward + "0)").Value, 0) << forward;
    EXPECT_EQ(Calculated(reverse + "0)").Value, 0) << reverse;
  }
}

// What the issue saw, as the result line shows it: the unit's own numbers, no noise digits.
TEST_F(UnitConversionsTest, ResultTextsShowTheUnitsOwnNumbers)
{
  const struct {
    const char* typed;
    const char* text;
  } cases[] = {
      {"ft_m(1)", "3.048E-1"},          {"lb_g(1)", "4.5359237E+2"},          {"m_ft(0.3048)", "1.0E+0"},
      {"gl_l(1)", "3.785411784E+0"},    {"pt_l(1)", "4.73176473E-1"},         {"ml_km(26.2188)", "4.21950684672E+1"},
      {"usgl_cm(1)", "3.785411784E-3"}, {"bigl_cm(1)", "4.54609E-3"},         {"oc_g(16)", "4.5359237E+2"},
      {"yd_m(1)/3", "3.048E-1"},        {"in_m(12)", "3.048E-1"},             {"gl_l(1)/8", "4.73176473E-1"},
      {"km_ml(1.609344)", "1.0E+0"},    {"cm_bigl(0.00454609)", "1.0E+0"},    {"g_oc(28.349523125)", "1.0E+0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Calculated(c.typed).Text, c.text) << c.typed;
}

// A conversion and its reverse, either way round, give the number typed back: the same text, and the
// same value but for the last bit where the product was rounded.
TEST_F(UnitConversionsTest, AConversionAndItsReverseGiveTheNumberBack)
{
  const char* numbers[] = {"1", "0.1", "26.2188", "1/3", "-7.25", "123456789.987654321", "1E-4000", "-9.87E4000"};
  for (const ConversionPair& pair : Pairs) {
    for (const char* number : numbers) {
      const TCalculation typed = Calculated(number);
      for (const std::string& text : {std::string(pair.reverse) + pair.forward + number + "))",
                                      std::string(pair.forward) + pair.reverse + number + "))"}) {
        const TCalculation back = Calculated(text);
        EXPECT_EQ(back.Text, typed.Text) << text;
        EXPECT_LE(std::fabs(back.Value - typed.Value), std::fabs(typed.Value) * 0x1p-63L) << text;
      }
    }
  }
}

}  // namespace
}  // namespace engine
