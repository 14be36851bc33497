#!/usr/bin/env python3
"""Writes extremum-rule.txt: a bump h*exp(-((x-c)/w)^2) of width w a third to a fifth of its distance d
from 0 (or from the bracket's nearer end), d from a millionth of the bracket's width to an eighth of it,
beside a term that is not level: a slope, a parabola, a lower bump farther off, or a broader, higher
bump on whose slope the narrow one sits; first, three bumps that a slope or a lower bump farther off hid
in brackets of 10 and 100 on each side of 0. Brackets from 10 to 1E6 on each side of 0, most of them
symmetric, and of one sign. max of f, and min of its negation; the narrow bump's peak is the answer,
worked out by mpmath at 40 digits as the root of f' near c, in rows as make-extremum-bumps.py writes
them (kind lo hi function value abscissa).

Only bumps whose peak is the greatest value by a clear margin (beyond it, f stays a hundredth of h
below, on a grid over the bracket and fine ones over both terms), and where the other term's slope at
c is below 0.6 h per distance d (steeper, the sum may have no peak there) are written.

Run: python3 make-extremum-rule.py > extremum-rule.txt (or with a number of draws and a seed, for a
longer sweep apart from the tests); python3 make-extremum-rule.py 150 2222 wide > extremum-rule-wide.txt
writes the same in brackets from 1E10 to 1E300 on each side (over them the places beside 0 and the ends
span the orders far below the spacing, and a bump must show through a term that follows a power law
there); python3 make-extremum-rule.py 200 3333 steep > extremum-rule-steep.txt writes steep bumps
(steep_draw below) in brackets from 10 to 1E300.
"""
import math
import random
import sys

import mpmath as mp

from extremum_texts import at_least, full, short, shifted

mp.mp.dps = 40
random.seed(int(sys.argv[2]) if len(sys.argv) > 2 else 1111)
DRAWS = int(sys.argv[1]) if len(sys.argv) > 1 else 150

WIDE = len(sys.argv) > 3 and sys.argv[3] == "wide"
STEEP = len(sys.argv) > 3 and sys.argv[3] == "steep"
SIDES = [mp.mpf(10) ** n for n in (10, 30, 100, 300)] if WIDE else [10, 100, 1000, 10000, 1000000]
HEIGHTS = ["0.7", "1.7", "12"]


def log_uniform(low, high):
    return mp.mpf(math.exp(random.uniform(math.log(low), math.log(high))))


class Term:
    """A term of f: its text (with its sign), and its value and slope."""

    def __init__(self, text, value, slope):
        self.text = text
        self.value = value
        self.slope = slope


def signed(factor, rest):
    """factor*rest as typed after another term: +... or -..."""
    return f"+{short(factor)}*{rest}" if factor > 0 else f"-{short(-factor)}*{rest}"


def bump(h, c, w):
    """h*exp(-((x-c)/w)^2), its place to 12 digits, the rest to 3."""
    h, c, w = (mp.mpf(short(h)), mp.mpf(short(c, 12)), mp.mpf(short(w)))
    text = signed(h, f"exp(-({shifted(short(c, 12))}/{short(w)})^2)")
    return Term(text, lambda x: h * mp.exp(-((x - c) / w) ** 2),
                lambda x: -2 * h * (x - c) / w**2 * mp.exp(-((x - c) / w) ** 2))


def slope(s):
    s = mp.mpf(short(s))
    return Term(signed(s, "x"), lambda x: s * x, lambda x: s)


def parabola(p, x0):
    """-p*(x-x0)^2."""
    p, x0 = mp.mpf(short(p)), mp.mpf(short(x0, 12))
    return Term(signed(-p, f"{shifted(short(x0, 12))}^2"), lambda x: -p * (x - x0) ** 2, lambda x: -2 * p * (x - x0))


def other_term(h, c, d, width):
    """A term beside the bump at c, d from its origin: a slope, a parabola, a lower bump farther off, or
    a broader, higher one on whose slope the narrow one sits; and its places of interest."""
    side = random.choice([-1, 1])
    kind = random.choice(["slope", "parabola", "lower", "broader"])
    if kind == "slope":
        return slope(side * h * log_uniform(1E-7, 0.45) / width), []
    if kind == "parabola":
        # Below the bump's peak by a tenth to six tenths of h, its vertex 4 to 300 distances off.
        away = d * log_uniform(4, 300)
        return parabola(random.uniform(0.1, 0.6) * h / away**2, c + side * away), [c + side * away]
    if kind == "lower":
        away = d * log_uniform(5, 500)
        return bump(h * random.uniform(0.2, 0.6), c + side * away, away * random.uniform(0.1, 0.5)), [c + side * away]
    # Its value at c exceeds H - h by a margin: |c - C| / W below 0.9 of the place where it is H - h.
    H = h * random.choice([1.5, 2.6])
    W = d * random.choice([10, 23, 50])
    reach = 0.9 * mp.sqrt(-mp.log((H - h) / H))
    C = c + side * random.uniform(0.3, 1) * reach * W
    return bump(H, C, W), [C]


def peak(f, df, c, w):
    """The root of f' near c, found in (x - c) / w."""
    return c + mp.findroot(lambda u: df(c + u * w), mp.mpf(0)) * w


def clear_peak(f, x, h, w, lo, hi, places):
    """Whether f stays a hundredth of h below f(x) beyond 2 w of x, on a grid over the bracket and fine
    ones over the bump and the other term's places."""
    grid = [lo + (hi - lo) * k / 4000 for k in range(4001)]
    for place in [x] + places:
        grid += [place + w * k / 100 for k in range(-400, 401)]
    top = f(x) - h / 100
    return all(f(p) < top for p in grid if lo <= p <= hi and abs(p - x) > 2 * w)


rows = []


def add(lo, hi, h, c, w, d, narrow, other, places):
    """The rows of max and min of the narrow bump of h, c and w (as typed) beside the other term, its
    distance d from its origin, where they pass the filters."""

    def f(x):
        return narrow.value(x) + other.value(x)

    if abs(other.slope(c)) * d > mp.mpf("0.6") * h:
        return
    x = peak(f, lambda t: narrow.slope(t) + other.slope(t), c, w)
    if not (abs(x - c) < w and lo < x < hi and clear_peak(f, x, h, w, lo, hi, places)):
        return
    text = (narrow.text + other.text).lstrip("+")
    bounds = [short(lo, 6), short(hi, 6)]
    rows.append(("max", *bounds, text, full(f(x)), full(x)))
    rows.append(("min", *bounds, f"-({text})", full(-f(x)), full(x)))


def bracket_and_distance(sides, unsampled_zero=0.45):
    """A bracket from one of the sides, most of them symmetric, some of one sign, some whose 0 is no
    sample; an origin (0 or an end) and a distance d from it, from a millionth of the bracket's width
    to an eighth of it or a third of the origin's nearest end."""
    side = random.choice(sides)
    lo, hi = mp.mpf(-side), mp.mpf(side)
    shape = random.random()
    if shape < 0.2:
        # A bracket of one sign.
        lo = mp.mpf(short(side * random.uniform(0.05, 0.5)))
        lo, hi = (lo, hi) if random.random() < 0.5 else (-hi, -lo)
    elif shape < unsampled_zero:
        # A bracket whose 0 is no sample.
        if random.random() < 0.5:
            lo = -mp.mpf(short(side * random.uniform(0.3, 0.8)))
        else:
            hi = mp.mpf(short(side * random.uniform(0.3, 0.8)))
    width = hi - lo
    origin = random.choice([0, 0, lo, hi] if lo < 0 < hi else [lo, hi])
    nearest = min(-lo, hi) if origin == 0 else abs(origin)
    return lo, hi, width, origin, log_uniform(1.2E-6 * width, min(width / 8, nearest / 3))


def draw():
    lo, hi, width, origin, d = bracket_and_distance(SIDES)
    if origin == 0:
        c = random.choice([-1, 1]) * d
    else:
        c = origin - d if origin > 0 else origin + d
    h = mp.mpf(random.choice(HEIGHTS))
    w = at_least(d / random.uniform(3, 5))
    narrow = bump(h, c, w)
    other, places = other_term(h, c, d, width)
    add(lo, hi, h, mp.mpf(short(c, 12)), mp.mpf(short(w)), d, narrow, other, places)


# Bumps that a slope or a lower bump farther off hid in brackets of 10 and 100 on each side.
for side, c, w, other, places in [] if WIDE or STEEP else [(10, "0.028", "0.007", slope(mp.mpf("1E-6")), []),
                                  (10, "-0.028", "0.007", bump(mp.mpf("0.3"), mp.mpf("-3.5"), 1), [-3.5]),
                                  (100, "0.28", "0.07", bump(mp.mpf("0.3"), mp.mpf("-3.5"), 1), [-3.5])]:
    c, w = mp.mpf(c), mp.mpf(w)
    add(mp.mpf(-side), mp.mpf(side), mp.mpf("0.7"), c, w, abs(c), bump(mp.mpf("0.7"), c, w), other, places)

STEEP_SIDES = [10, 100, 10000, 1000000] + [mp.mpf(10) ** n for n in (10, 30, 100, 300)]


def steep_draw():
    """A steep bump h*exp(-|(x-c)/w|^p), p from 2 to 8, of width a third to a fifth of its distance d
    from 0 or from the nearer end, on a power law a + b*|x-o|^q (o 0 or an end, q from 0.5 to 4, b of
    either sign), the bump's peak just the maximum: above the power law's greatest value in the bracket
    by a twentieth to a half of h (b < 0: the power law falls from o, and at c it lies below its top
    by the rest of h; b > 0: it rises to the farther end, which the bump's peak just passes)."""
    lo, hi, width, origin, d = bracket_and_distance(STEEP_SIDES, 0.4)
    c = mp.mpf(short(random.choice([-1, 1]) * d if origin == 0 else (origin - d if origin > 0 else origin + d), 12))
    w = at_least(abs(c - origin) / random.uniform(3, 5))
    p = random.randint(2, 8)
    q = mp.mpf(random.choice(["0.5", "1", "1.5", "2", "3", "4"]))
    o = mp.mpf(random.choice([0, lo, hi] if lo < 0 < hi else [lo, hi]))
    h = mp.mpf(random.choice(HEIGHTS))
    a = mp.mpf(random.choice(["0", "0", "1", "-2.5"])) * h
    margin = random.uniform(0.05, 0.5)
    far = max(abs(lo - o), abs(hi - o))
    if random.random() < 0.5 and abs(c - o) > 0:
        b = -(1 - margin) * h / abs(c - o) ** q
    else:
        b = (1 - margin) * h / (far**q - abs(c - o) ** q)
    b = mp.mpf(short(b))  # as signed() types it
    bump_text = f"{short(h)}*exp(-abs({shifted(short(c, 12))}/{short(w)})^{p})"
    power_text = signed(b, f"abs({shifted(short(o, 12))})^{short(q)}" if o != 0 else f"abs(x)^{short(q)}")
    text = (f"{short(a)}+" if a != 0 else "") + bump_text + power_text

    def f(x):
        return a + h * mp.exp(-abs((x - c) / w) ** p) + b * abs(x - o) ** q

    def df(x):
        u = (x - c) / w
        bump_slope = -h * p * mp.sign(u) * abs(u) ** (p - 1) / w * mp.exp(-abs(u) ** p)
        return bump_slope + (b * q * mp.sign(x - o) * abs(x - o) ** (q - 1) if x != o else 0)

    try:
        x = steep_peak(f, df, c, w)
    except (ValueError, ZeroDivisionError):
        return
    if not (abs(x - c) < w and lo < x < hi and clear_peak(f, x, h * margin, w, lo, hi, [o])):
        return
    bounds = [short(lo, 6), short(hi, 6)]
    rows.append(("max", *bounds, text, full(f(x)), full(x), full(w)))
    rows.append(("min", *bounds, f"-({text})", full(-f(x)), full(x), full(w)))


def steep_peak(f, df, c, w):
    """The root of f' from the best of a grid over c +- 1.5 w (a flat top may hold other roots)."""
    grid = [c + w * (k - 300) / 200 for k in range(601)]
    start = max(grid, key=f)
    x = mp.findroot(df, start)
    if abs(x - start) > w / 100 or f(x) < f(start):
        raise ValueError("no peak")
    return x


def steep_fixed(lo, hi, text, f, df, c, w):
    """A steep bump typed as it stands, its peak near c."""
    x = steep_peak(f, df, mp.mpf(c), mp.mpf(w))
    rows.append(("max", lo, hi, text, full(f(x)), full(x), w))
    rows.append(("min", lo, hi, f"-({text})", full(-f(x)), full(x), w))


if STEEP:
    # Two that a shortcut for power laws skipped, in brackets of 1E6 and 1E10.
    steep_fixed("-1E6", "1E6", "-5E-8*x^2+2E-3*exp(-((x-100)/25)^4)",
                lambda x: -mp.mpf("5E-8") * x**2 + mp.mpf("2E-3") * mp.exp(-((x - 100) / 25) ** 4),
                lambda x: -mp.mpf("1E-7") * x - mp.mpf("2E-3") * 4 * ((x - 100) / 25) ** 3 / 25 * mp.exp(-((x - 100) / 25) ** 4),
                100, "25")
    steep_fixed("-1E10", "1E10", "-5E-14*x^2+2E-3*exp(-((x-1E5)/2.5E4)^6)",
                lambda x: -mp.mpf("5E-14") * x**2 + mp.mpf("2E-3") * mp.exp(-((x - 100000) / 25000) ** 6),
                lambda x: -mp.mpf("1E-13") * x - mp.mpf("2E-3") * 6 * ((x - 100000) / 25000) ** 5 / 25000
                * mp.exp(-((x - 100000) / 25000) ** 6), 100000, "2.5E4")

for _ in range(DRAWS):
    steep_draw() if STEEP else draw()

name = "-steep" if STEEP else "-wide" if WIDE else ""
if STEEP:
    print("# extremum-rule-steep.txt: a steep bump h*exp(-|(x-c)/w|^p), p 2 to 8, of width a third to a fifth of its")
    print("# distance from 0 or from the nearer end, on a power law a+b*|x-o|^q, its peak just the extremum, worked")
    print("# out by mpmath at 40 digits (make-extremum-rule.py). kind lo hi function value abscissa width")
else:
    print(f"# extremum-rule{name}.txt: a bump of width a third to a fifth of its distance from 0 or from the nearer")
    print("# end beside a term that is not level, its peak worked out by mpmath at 40 digits (make-extremum-rule.py).")
if not STEEP:
    print("# kind lo hi function value abscissa")
for row in rows:
    print(" ".join(row))
