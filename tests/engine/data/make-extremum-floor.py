#!/usr/bin/env python3
"""Writes extremum-rule-floor.txt: bumps at the depth the program's rule ends at. A Gaussian
h*exp(-((x-c)/w)^2) or a steep bump h*exp(-((x-c)/w)^4) at a distance d of 1.0 to 2.0 millionths of the
bracket's width from 0 (on either side of it) or from an end, of width w a fifth to a third of d, on a
slope of either sign; in lopsided brackets from 1E-2 to 1E4 wide around 0. max of f and min of its
negation; the bump's peak is the answer, worked out by mpmath at 40 digits as the root of f' near c.
First the texts that showed where places spared by f's bounds were no longer neighbours of a place
refined (min of its negation for max, as written).

Rows: kind lo hi function value abscissa, as make-extremum-bumps.py writes them, and the bump's width.

Run: python3 make-extremum-floor.py > extremum-rule-floor.txt (or with a number of draws and a seed,
for a longer sweep apart from the tests).
"""
import math
import random
import sys

import mpmath as mp

from extremum_texts import at_least, full, short, shifted

mp.mp.dps = 40
random.seed(int(sys.argv[2]) if len(sys.argv) > 2 else 777)
DRAWS = int(sys.argv[1]) if len(sys.argv) > 1 else 600


def log_uniform(low, high):
    return mp.mpf(math.exp(random.uniform(math.log(low), math.log(high))))


rows = []


def add(kind, lo, hi, h, c, w, p, s):
    """The row of the bump of height h (negative for a dip), place c, width w and power p on the slope
    s, where its peak is the extremum by a hundredth of |h| beyond 2 w of it."""
    sign = 1 if kind == "max" else -1

    def f(x):
        return h * mp.exp(-(((x - c) / w) ** p)) + s * x

    def df(x):
        u = (x - c) / w
        return -h * p * u ** (p - 1) / w * mp.exp(-(u**p)) + s

    g = lambda u: df(c + u * w)  # noqa: E731
    if g(mp.mpf(-0.99)) * g(mp.mpf(0.99)) > 0:
        return
    a, b = mp.mpf(-0.99), mp.mpf(0.99)
    for _ in range(140):  # bisection: a flat peak (p = 4) defeats Newton's steps
        m = (a + b) / 2
        a, b = (m, b) if g(m) * g(a) > 0 else (a, m)
    x = c + (a + b) / 2 * w
    if not (abs(x - c) < w and lo < x < hi):
        return
    grid = [lo + (hi - lo) * k / 2000 for k in range(2001)] + [x + w * k / 50 for k in range(-200, 201)]
    top = sign * f(x) - abs(h) / 100
    if any(sign * f(t) > top for t in grid if lo <= t <= hi and abs(t - x) > 2 * w):
        return
    bump = f"exp(-({shifted(short(c, 12))}/{short(w)})^{p})"
    height = "" if abs(h) == 1 else f"{short(abs(h))}*"
    slope = f"+{short(s)}*x" if s > 0 else f"-{short(-s)}*x"
    text = ("-" if h < 0 else "") + height + bump + slope
    rows.append((kind, short(lo, 6), short(hi, 6), text, full(f(x)), full(x), short(w)))


def draw():
    width = log_uniform(1E-2, 1E4)
    share = random.choice([random.uniform(0.003, 0.2), random.uniform(0.8, 0.997)])
    lo = mp.mpf(short(-width * share, 3))
    hi = mp.mpf(short(width * (1 - share), 3))
    width = hi - lo
    d = width * mp.mpf(random.uniform(1.0, 2.0)) * mp.mpf("1E-6")
    origin = random.choice([0, 0, lo, hi])
    if origin == 0:
        c = random.choice([-1, 1]) * d
    else:
        c = origin + d if origin == lo else origin - d
    c = mp.mpf(short(c, 12))
    w = at_least(abs(c - origin) / random.uniform(3, 5))
    p = random.choice([2, 4])
    kind = random.choice(["max", "min"])
    h = mp.mpf(random.choice(["1", "1.7", "12"])) * (1 if kind == "max" else -1)
    s = random.choice([-1, 1]) * abs(h) * log_uniform(1E-4, 0.5) / max(-lo, hi)
    add(kind, lo, hi, h, c, mp.mpf(short(w)), p, mp.mpf(short(s)))


for kind, lo, hi, c, w, s in [("min", "-10", "0.85", "1.1E-5", "2.7E-6", "1E-3"),
                              ("min", "-0.6", "0.05", "6.7E-7", "2.2E-7", "0.15"),
                              ("min", "-7", "690", "-7.3E-4", "2.4E-4", "-2.3E-4")]:
    add(kind, mp.mpf(lo), mp.mpf(hi), mp.mpf(-1), mp.mpf(c), mp.mpf(w), 2, mp.mpf(s))
for _ in range(DRAWS):
    draw()

print("# extremum-rule-floor.txt: a Gaussian or steep bump at 1.0 to 2.0 millionths of a lopsided bracket")
print("# from 0 or an end, on a slope, its peak worked out by mpmath at 40 digits (make-extremum-floor.py).")
print("# kind lo hi function value abscissa width")
for row in rows:
    print(" ".join(row))
