#!/usr/bin/env python3
"""Writes extremum-sweep.txt: min, max and solve of unimodal and monotone functions over brackets
from 0.1 to 1E4000 wide, with the answers in closed form for the arguments as read (each typed
number taken as the nearest Extended value), to 40 digits.

Row: construct family c s d lo hi answer
  construct  min, max (of the negated function) or solve
  family     sq ((x-c)/s)^2+d, quart ((x-c)/s)^4+d, vee abs((x-c)/s)+d, cosh cosh((x-c)/s)+d,
             bump 1-1/(1+((x-c)/s)^2)+d, line (x-c)/s, atan atan((x-c)/s); s = 1 is left out
  answer     the extremum's value, the root, or "none" where solve must give an error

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


print("# construct family c s d lo hi answer (make-extremum-sweep.py)")
for row in rows():
    print(row)
