#include "engine/constructs/AbscissaNewton.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace engine::abscissa {

namespace {

// f at the outermost points moves as f'' says to within this part, or the extremum is no simple one.
constexpr Extended QuadraticPart = 0.25L;

// The weights of the eighth-order central differences: f'(0) s = sum a_k (f(ks) - f(-ks)), and
// f''(0) s^2 = b_0 f(0) + sum b_k (f(ks) + f(-ks)).
constexpr std::array<Extended, 4> FirstWeights{4.0L / 5, -1.0L / 5, 4.0L / 105, -1.0L / 280};
constexpr Extended CentreWeight = -205.0L / 72;
constexpr std::array<Extended, 4> SecondWeights{8.0L / 5, -1.0L / 5, 8.0L / 315, -1.0L / 560};

// The weights of the derivatives 1 and 2 at 0 of the polynomial through f at the n points
// shift - n / 2 .. shift + n / 2 (in spacings from the place found), by Fornberg's recurrence.
template <int N>
struct ShiftedWeights {
  std::array<Extended, N> first{};
  std::array<Extended, N> second{};
};

template <int N>
ShiftedWeights<N> FornbergWeights(int shift)
{
  std::array<std::array<Extended, N>, 3> c{};
  const auto node = [shift](int i) { return Extended(shift - N / 2 + i); };
  c[0][0] = 1;
  Extended c1 = 1;
  Extended c4 = node(0);
  for (int i = 1; i < N; ++i) {
    const int orders = std::min(i, 2);
    Extended c2 = 1;
    const Extended c5 = c4;
    c4 = node(i);
    for (int j = 0; j < i; ++j) {
      const Extended c3 = node(i) - node(j);
      c2 *= c3;
      if (j == i - 1) {
        for (int k = orders; k >= 1; --k)
          c[k][i] = c1 * (k * c[k - 1][i - 1] - c5 * c[k][i - 1]) / c2;
        c[0][i] = -c1 * c5 * c[0][i - 1] / c2;
      }
      for (int k = orders; k >= 1; --k)
        c[k][j] = (c4 * c[k][j] - k * c[k - 1][j]) / c3;
      c[0][j] = c4 * c[0][j] / c3;
    }
    c1 = c2;
  }
  return {c[1], c[2]};
}

// The weights for a shift of -N / 2 .. N / 2 spacings (as many as the points may move inwards), each
// computed once, as the floating unit rounds them: a step beside an end would spend more on them than
// on f.
template <int N>
const ShiftedWeights<N>& WeightsAt(int shift)
{
  static const std::array<ShiftedWeights<N>, N> weights = [] {
    std::array<ShiftedWeights<N>, N> all{};
    for (int k = 0; k < N; ++k)
      all[static_cast<std::size_t>(k)] = FornbergWeights<N>(k - N / 2);
    return all;
  }();
  return weights[static_cast<std::size_t>(shift + N / 2)];
}

}  // namespace

template <int N>
bool TNewtonSteps::Step(int level, TNewtonTrial& step)
{
  const int stride = 1 << level;
  const Extended spacing = stride * place_.Unit();
  step.spacing = spacing;
  step.stride = stride;
  const std::optional<int> shift = Shift(spacing, N / 2);
  if (!shift)
    return true;
  Differences d;
  const bool central = N == Points && *shift == 0;
  if (!(central ? Central(stride, d) : Shifted<N>(*shift, stride, d)) || d.unmoved)
    return false;
  // f'' without the extremum's sign makes no step; where it is 0 (beside a kink) the quotients below
  // would be infinities and NaNs, on which the floating unit is slow.
  if (!(sign_ * d.second > 0)) {
    step.valid = false;
    return true;
  }
  const Extended x0 = place_.X0();
  const bool quadratic = std::fabs(2 * d.curvature / d.second - 1) <= QuadraticPart;
  step.x = x0 - d.first / d.second * spacing;
  step.noise = std::max(LastPlace * move_.size, move_.granule) * d.gain / std::fabs(d.second) * spacing;
  // f'' x^2 / 2 is f's last place at this distance.
  step.stretch = std::sqrt(2 * LastPlace * move_.size / std::fabs(d.second)) * spacing;
  step.curvature = d.second / (spacing * spacing);
  step.valid = quadratic && std::isfinite(step.x) && std::fabs(step.x - x0) <= spacing;
  return true;
}

// The whole spacings the n points move inwards to stay inside the bracket: 0 where the central ones
// fit; nothing where no n fit.
std::optional<int> TNewtonSteps::Shift(Extended spacing, int half) const
{
  const auto room = [spacing, half](Extended side) {
    return static_cast<int>(std::min(std::floor(side / spacing), Extended(2 * half)));
  };
  const int below = room(place_.Below());
  const int above = room(place_.Above());
  if (below >= half && above >= half)
    return 0;
  if (below + above < 2 * half)
    return std::nullopt;
  return above < half ? above - half : half - below;
}

// The central differences at `stride` units. False where f has no value at a point, or on a stop.
bool TNewtonSteps::Central(int stride, Differences& d)
{
  const Extended f0 = place_.F0();
  d.second = CentreWeight * f0;
  Extended right = 0;
  Extended left = 0;
  for (int k = 1; k <= HalfPoints; ++k) {
    if (!place_.At(k * stride, right) || !place_.At(-k * stride, left))
      return false;
    d.first += FirstWeights[k - 1] * (right - left);
    d.second += SecondWeights[k - 1] * (right + left);
    d.gain += 2 * std::fabs(FirstWeights[k - 1]);
    d.unmoved = d.unmoved && right == f0 && left == f0;
  }
  // f at the outermost points, +-4 spacings, moves by 16 f'' spacing^2 together.
  d.curvature = (right + left - 2 * f0) / (2 * HalfPoints * HalfPoints);
  return true;
}

// The differences of the polynomial through the n points moved by `shift` spacings.
template <int N>
bool TNewtonSteps::Shifted(int shift, int stride, Differences& d)
{
  const Extended f0 = place_.F0();
  const ShiftedWeights<N>& weights = WeightsAt<N>(shift);
  std::array<Extended, N> values{};
  for (int i = 0; i < N; ++i) {
    if (!place_.At((shift - N / 2 + i) * stride, values[i]))
      return false;
    d.first += weights.first[i] * values[i];
    d.second += weights.second[i] * values[i];
    d.gain += std::fabs(weights.first[i]);
    d.unmoved = d.unmoved && values[i] == f0;
  }
  // The outermost point on the far side, less f's slope there, moves by f'' spacing^2 k^2 / 2.
  const int far = shift > 0 ? N - 1 : 0;
  const int k = shift - N / 2 + far;
  d.curvature = (values[far] - f0 - k * d.first) / (k * k);
  return true;
}

template bool TNewtonSteps::Step<Points>(int level, TNewtonTrial& step);
template bool TNewtonSteps::Step<CoarsePoints>(int level, TNewtonTrial& step);

}  // namespace engine::abscissa
