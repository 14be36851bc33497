#!/usr/bin/env python3
"""Writes extremum-sweep.txt: min, max and solve of unimodal and monotone functions over brackets
from 0.1 to 1E4000 wide, with the answers in closed form for the arguments as read (each typed
number taken as the nearest Extended value), to 40 digits.

Row: construct family c s d lo hi answer
  construct  min, max (of the negated function) or solve
  family     sq ((x-c)/s)^2+d, quart ((x-c)/s)^4+d, vee abs((x-c)/s)+d, cosh cosh((x-c)/s)+d,
             bump 1-1/(1+((x-c)/s)^2)+d, line (x-c)/s, atan atan((x-c)/s); s = 1 is left out
  answer     the extremum's value, the root, "none" where solve must give an error, or "inside" where
             solve may give any place inside the bracket (f there below the root level) or an error

Kinds over the widest brackets and beside their ends (rows after the first draw, from their own seed):
  families   gauss x*exp(-(x/c)^2), vc abs(x-c)-c, cx x^2-c*x, xlnx x*ln(x)+d, lgn the negated log-normal
             density -exp(-ln(x/c)^2/(2s))/x, cub x^3-3*s^2*x+d, rat (x-c)/(x^2+s), dbl x^2*(x-c)^2
  constructs min5 and max5 (the same search five times, each right), intmin (integral(1,3,min(...)-x)),
             solvemin (solve(p,q,min(...)+x), its root -m), formin (forJtoKstepMdo(min(...)+x*j) with X = 2,
             J = 1, K = 3, M = 1: m + 6)

Kinds of a search inside another, and of two features (rows after the second draw, from their own seed):
  constructs minofmaxE, maxofminE, minofminE, maxofmaxE: an outer search of the first kind over
             [-1E<E>, 1E<E>] of the inner search of the second kind over [lo, hi], plus or less
             abs(x-1) (minofmax: min(-W,W,max(lo,hi,-(f))+abs(x-1)), its answer -m; maxofmin:
             max(-W,W,min(lo,hi,f)-abs(x-1)), m)
  families   two -(d*exp(-x^2)+exp(-((x-c)/s)^2)): a bump at c, 0.3..1 of its distance to 0 wide, and
             a lower one at 0 (least -1); cubf (x-c)^2*(x-s)/(c-s) over a bracket from far beyond c to
             just short of s on the other side of 0 (least 0 at c), samples 64..25,000 apart

Natural forms (s = 1, c near 0) are kept where f stays within the range of Extended over the bracket
and where 40 samples can see the extremum (a dip narrower than the samples' spacing is beyond any
sampling); scaled forms (s a part of the width) cover every width.

Run: python3 make-extremum-sweep.py > extremum-sweep.txt
"""
import random
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 60
random.seed(4057)

WIDTHS = [-1, 0, 1, 2, 3, 5, 8, 12, 20, 30, 60, 100, 300, 1000, 2000, 3000, 4000]


def nearest_extended(text):
    """The nearest 80-bit value (64-bit significand, ties to even) to a decimal text, as a Fraction."""
    value = Fraction(Decimal(text))
    if value == 0:
        return value
    sign = -1 if value < 0 else 1
    value = abs(value)
    exponent = value.numerator.bit_length() - value.denominator.bit_length()
    while Fraction(2) ** exponent > value:
        exponent -= 1
    while Fraction(2) ** (exponent + 1) <= value:
        exponent += 1
    scaled = value / Fraction(2) ** (exponent - 63)
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return sign * whole * Fraction(2) ** (exponent - 63)


def dec(fraction):
    return Decimal(fraction.numerator) / Decimal(fraction.denominator)


def atan(y):
    """atan of a Decimal to the context's precision."""
    if y < 0:
        return -atan(-y)
    halvings = 0
    while y > Decimal("0.1"):
        y = y / (1 + (1 + y * y).sqrt())
        halvings += 1
    total, term, k, square = Decimal(0), y, 1, y * y
    while abs(term) > Decimal(10) ** -70:
        total += term / k
        term = -term * square
        k += 2
    return total * 2 ** halvings


def text(value, digits):
    """A decimal of `digits` significant digits near value (a float or Decimal), as typed."""
    return "{:.{}E}".format(Decimal(value), digits - 1)


def power_of_ten(exponent, mantissa):
    return "{:.6f}E{}".format(mantissa, exponent)


def answer_text(value):
    return "0" if value == 0 else "{:.40E}".format(value)


def extremum(family, c, s, d, lo, hi):
    """The least value of the family over [lo, hi] (c inside for the unimodal ones)."""
    fc, fs, fd, flo, fhi = (nearest_extended(v) for v in (c, s, d, lo, hi))
    if family in ("sq", "quart", "vee", "bump"):
        return dec(fd)
    if family == "cosh":
        return dec(1 + fd)
    if family == "line":
        return dec((flo - fc) / fs)
    return atan(dec((flo - fc) / fs))


def rows():
    for exponent in WIDTHS:
        for family in ("sq", "quart", "vee", "cosh", "bump", "line", "atan"):
            for scaled in (False, True):
                width = Decimal(10) ** exponent
                r = Decimal(random.uniform(0.15, 0.85))
                if scaled:
                    c = text(width * Decimal(random.uniform(-3, 3)), 9)
                    s = text(width * Decimal(random.uniform(0.03, 0.5)), 4)
                else:
                    if family == "bump" and exponent > 8:
                        continue
                    if family == "cosh" and exponent > 3:
                        continue
                    if family == "sq" and exponent > 2400:
                        continue
                    if family == "quart" and exponent > 1200:
                        continue
                    c = text(Decimal(random.choice((-1, 1))) * Decimal(10) ** random.randint(-3, 3)
                             * Decimal(random.uniform(1, 9.99)), 7)
                    s = "1"
                    if width <= 100 * abs(Decimal(c)):
                        c = text(width * Decimal(random.uniform(-2, 2)), 7)
                lo = text(Decimal(c) - r * width, 8)
                hi = text(Decimal(c) + (1 - r) * width, 8)
                if not nearest_extended(lo) < nearest_extended(c) < nearest_extended(hi):
                    continue
                choice = random.random()
                d = "0" if choice < 0.3 else text(Decimal(random.choice((-1, 1)) if choice < 0.6 else 1)
                                                  * Decimal(10) ** random.randint(-12, 4)
                                                  * Decimal(random.uniform(1, 9.99)), 6)
                if family in ("line", "atan"):
                    d = "0"
                least = extremum(family, c, s, d, lo, hi)
                construct = "max" if random.random() < 0.5 else "min"
                yield "{} {} {} {} {} {} {} {}".format(construct, family, c, s, d, lo, hi,
                                                       answer_text(-least if construct == "max" else least))
                # solve: a touching root where d is 0, a sign change for the monotone ones, none where
                # f stays above 0 or the root lies outside the bracket.
                if family in ("line", "atan"):
                    yield "solve {} {} {} 0 {} {} {}".format(family, c, s, lo, hi, answer_text(dec(nearest_extended(c))))
                    outside = text(Decimal(hi) + width * Decimal(random.uniform(0.1, 2)), 8)
                    yield "solve {} {} {} 0 {} {} none".format(family, outside, s, lo, hi)
                else:
                    if family != "cosh":
                        yield "solve {} {} {} 0 {} {} {}".format(family, c, s, lo, hi,
                                                                 answer_text(dec(nearest_extended(c))))
                    if Decimal(d) > Decimal("1E-10") or family == "cosh":
                        yield "solve {} {} {} {} {} {} none".format(family, c, s, d if Decimal(d) > 0 else "1", lo, hi)


E = Decimal(1).exp()


def scale_text(rng, low, high, digits=7):
    """A positive decimal 10^u times a mantissa, u uniform in [low, high]."""
    return text(Decimal(10) ** rng.randint(low, high) * Decimal(rng.uniform(1, 9.99)), digits)


def row(construct, family, c, s, d, lo, hi, least):
    """A row with the answer for min (the least value) or max (of the negated function)."""
    answer = least if isinstance(least, str) else answer_text(-least if construct.startswith("max") else least)
    return "{} {} {} {} {} {} {} {}".format(construct, family, c, s, d, lo, hi, answer)


def least_at_every_scale(family, c, s, d):
    """The least value of the families at every scale over brackets that hold their extremum."""
    fc, fs, fd = (nearest_extended(v) for v in (c, s, d))
    if family in ("sq", "quart"):
        return dec(fd)
    if family == "gauss":
        return -abs(dec(fc)) / Decimal(2).sqrt() / E.sqrt()
    if family == "vc":
        return -dec(fc)
    if family == "cx":
        return -dec(fc * fc / 4)
    if family == "xlnx":
        return -1 / E + dec(fd)
    if family == "lgn":
        return -(dec(fs) / 2).exp() / dec(fc)
    if family == "cub":
        return dec(-2 * fs ** 3 + fd)
    if family == "rat":
        a, b = dec(fc), dec(fs)
        return 1 / (2 * (a - (a * a + b).sqrt()))
    return Decimal(0)


def wide_rows():
    rng = random.Random(95)
    minmax = lambda: rng.choice(("min", "max"))
    limits = {"sq": 2400, "quart": 1200, "gauss": 2400, "vc": 4000, "cx": 2400}
    # Symmetric brackets 1E13..1E4000 (their middle sample lands on 0), the extremum at the scale of 1.
    for exponent in (13, 15, 20, 30, 50, 100, 300, 1000, 2000, 2400, 3000, 4000):
        for family, limit in limits.items():
            if exponent > limit:
                continue
            for _ in range(3):
                c = text(Decimal(rng.choice((-1, 1))) * Decimal(10) ** rng.randint(-3, 3) * Decimal(rng.uniform(1, 9.99)), 7)
                d = "0" if family in ("gauss", "vc", "cx") or rng.random() < 0.3 else scale_text(rng, -6, 3, 6)
                w = "1E{}".format(exponent)
                yield row(minmax(), family, c, "1", d, "-" + w, w, least_at_every_scale(family, c, "1", d))
    # One end at 0, the extremum 1E-6..100 away on either side.
    for exponent in (13, 30, 100, 300, 1000, 2400, 4000):
        for family in ("sq", "quart", "vc"):
            if exponent > limits[family]:
                continue
            for _ in range(4):
                side = rng.choice((-1, 1))
                c = text(side * Decimal(10) ** rng.randint(-6, 2) * Decimal(rng.uniform(1, 9.99)), 7)
                d = "0" if family == "vc" or rng.random() < 0.3 else scale_text(rng, -6, 3, 6)
                lo, hi = ("0", "1E{}".format(exponent)) if side > 0 else ("-1E{}".format(exponent), "0")
                yield row(minmax(), family, c, "1", d, lo, hi, least_at_every_scale(family, c, "1", d))
    # x ln x, log-normal densities and cubics beside the small end of brackets 1E1000..1E4000 wide.
    for exponent in (1000, 1500, 2000, 3000, 3790, 4000):
        for _ in range(3):
            lo = scale_text(rng, -12, -3, 3)
            d = "0" if rng.random() < 0.3 else text(Decimal(rng.choice((-1, 1))) * Decimal(rng.uniform(0.1, 9.99)), 6)
            yield row(minmax(), "xlnx", "0", "1", d, lo, "1E{}".format(exponent), least_at_every_scale("xlnx", "0", "1", d))
            m = scale_text(rng, -2, 2, 5)
            v = text(Decimal(rng.uniform(0.05, 1)), 3)
            lo = text(Decimal(m) * Decimal(10) ** rng.randint(-12, -3), 3)
            yield row(minmax(), "lgn", m, v, "0", lo, "1E{}".format(exponent), least_at_every_scale("lgn", m, v, "0"))
            if exponent <= 1500:
                s = scale_text(rng, -2, 2, 5)
                lo = text(Decimal(s) * Decimal(rng.uniform(0, 0.5)), 5)
                d = "0" if rng.random() < 0.5 else scale_text(rng, -3, 3, 5)
                yield row(minmax(), "cub", "0", s, d, lo, "1E{}".format(exponent), least_at_every_scale("cub", "0", s, d))
    # (x-a)/(x^2+b) with a wide negative side.
    for exponent in (13, 50, 300, 351, 1000, 2400):
        for _ in range(3):
            a = text(Decimal(rng.uniform(-30, 30)), 8)
            b = scale_text(rng, -2, 2, 5)
            hi = text(Decimal(a).copy_abs() + Decimal(rng.uniform(1, 100)), 8)
            yield row(minmax(), "rat", a, b, "0", "-{:.3f}E{}".format(rng.uniform(1, 9.99), exponent),
                      hi, least_at_every_scale("rat", a, b, "0"))
    # Double roots at 0 with the other root just beyond an end; solve finds the one at 0.
    for exponent in (0, 3, 10, 100, 1000):
        for _ in range(3):
            h = scale_text(rng, -3, 2, 5)
            c = text(Decimal(h) * (1 + Decimal(10) ** rng.randint(-4, -1)), 8)
            lo = "-1E{}".format(exponent)
            yield row(minmax(), "dbl", c, "1", "0", lo, h, Decimal(0))
            yield "solve dbl {} 1 0 {} {} 0".format(c, lo, h)
    # The same search five times; integral, solve and FOR around a wide search.
    for family, c, d, w in (("vc", "3.14159", "0", "1E300"), ("sq", "-3", "-9", "1E20"), ("gauss", "2.5", "0", "1E2000"),
                            ("vc", "-0.75", "0", "1E4000"), ("cx", "4", "0", "1E100")):
        least = least_at_every_scale(family, c, "1", d)
        yield row("min5" if family != "cx" else "max5", family, c, "1", d, "-" + w, w, least)
    for family, c, d, w in (("vc", "3", "0", "1E300"), ("sq", "-3", "-9", "1E1000")):
        m = least_at_every_scale(family, c, "1", d)
        yield row("intmin", family, c, "1", d, "-" + w, w, 2 * m - 4)
        yield row("solvemin", family, c, "1", d, "-" + w, w, -m)
        yield row("formin", family, c, "1", d, "-" + w, w, m + 6)
    # solve with an end within 1E-30..1E-2571 of 0: a root at 0 outside (any place inside, or an error)
    # or inside (0 itself).
    for exponent in (30, 50, 100, 300, 1000, 2000, 2571):
        e = "{:.3f}E-{}".format(rng.uniform(1, 9.99), exponent)
        far = scale_text(rng, -2, 300, 5)
        family = rng.choice(("line", "atan"))
        yield "solve {} 0 1 0 {} {} inside".format(family, e, far)
        yield "solve {} 0 1 0 -{} -{} inside".format(family, far, e)
        yield "solve {} 0 1 0 -{} {} 0".format(family, e, far)
        yield "solve {} 0 1 0 -{} {} 0".format(family, far, e)


def nested_rows():
    rng = random.Random(101)
    families = {"vc": 4000, "sq": 2400, "gauss": 2400, "cx": 2400}
    for outer in (1, 20, 300, 4000):
        for kinds in ("minofmax", "maxofmin", "minofmin", "maxofmax"):
            for _ in range(2):
                family = rng.choice(sorted(families))
                exponent = rng.choice([e for e in (1, 13, 100, 300, 2400, 4000) if e <= families[family]])
                c = text(Decimal(rng.choice((-1, 1))) * Decimal(10) ** rng.randint(-3, 0) * Decimal(rng.uniform(1, 9.99)), 7)
                d = "0" if family != "sq" or rng.random() < 0.3 else scale_text(rng, -6, 3, 6)
                m = least_at_every_scale(family, c, "1", d)
                inner_max = kinds.endswith("max")
                answer = -m if inner_max else m
                w = "1E{}".format(exponent)
                yield "{}{} {} {} 1 {} -{} {} {}".format(kinds, outer, family, c, d, w, w, answer_text(answer))
    # Two bumps, the higher one far from 0.
    for exponent in (8, 20, 30, 100, 300, 1000, 2400):
        for _ in range(5):
            k = rng.randint(3, exponent - 1)
            c = text(Decimal(rng.choice((-1, 1))) * Decimal(10) ** k * Decimal(rng.uniform(1, 9.99)), 6)
            s = text(abs(Decimal(c)) * Decimal(rng.uniform(0.3, 1)), 4)
            d = text(Decimal(rng.uniform(0.2, 0.55)), 3)
            w = "1E{}".format(exponent)
            yield row(rng.choice(("min", "max")), "two", c, s, d, "-" + w, w, Decimal(-1))
    # A double root on one side of 0 and the other root just beyond an end on the other, the samples
    # far apart.
    for _ in range(24):
        side = rng.choice((-1, 1))
        c = text(side * Decimal(rng.uniform(1, 100)), 10)
        gap = abs(Decimal(c)) + Decimal(rng.uniform(5, 150))
        short = gap * Decimal(10) ** Decimal(rng.uniform(-5, -1))
        far = Decimal(10) ** Decimal(rng.uniform(3.5, 6))
        if side < 0:
            e = text(Decimal(c) + gap, 12)
            lo, hi = text(Decimal(c) - far, 12), text(Decimal(e) - short, 12)
        else:
            e = text(Decimal(c) - gap, 12)
            lo, hi = text(Decimal(e) + short, 12), text(Decimal(c) + far, 12)
        if not nearest_extended(lo) < nearest_extended(c) < nearest_extended(hi):
            continue
        yield row(rng.choice(("min", "max")), "cubf", c, e, "0", lo, hi, Decimal(0))


print("# construct family c s d lo hi answer (make-extremum-sweep.py)")
for line in rows():
    print(line)
for line in wide_rows():
    print(line)
for line in nested_rows():
    print(line)
