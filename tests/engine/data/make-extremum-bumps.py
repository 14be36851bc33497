#!/usr/bin/env python3
"""Writes extremum-bumps.txt: a narrow bump beside a broader, higher one, in brackets far wider than
both: max of h*exp(-((x-c)/w)^2)+H*exp(-((x-C)/W)^2), and min of its negation. The narrow bump, of
width w from a fifth of its distance to 0 (or to the bracket's nearer end) up to that distance, sits on
the broad one's slope, where their sum still rises above the broad one's peak; its peak is the answer,
worked out by mpmath at 40 digits as the root of f' near c. The typed numbers' 80-bit readings differ
from their decimals by parts in 1E19, far below the 12 digits the rows are read to.

Row: kind lo hi function value abscissa
  kind      max, or min of the negated function (value and abscissa of that)
  function  the text of f(x), without blanks
  value     the extremum's value, to 20 digits
  abscissa  its place, to 20 digits

The rows: the bumps of 1.7 and 4.4 at 15000 and 190000, 3600 and 350000 wide, in brackets from 1E6 to
1E150 wide (the broad one's 4.4 is not the answer); then drawn ones (seeded): the narrow bump at every
scale from 1E-3 to 1E100 on either side of 0, on either slope of the broad one, in brackets around 0
from 1E6 to 1E150 and in brackets of one sign from a thousandth of its distance out; beside an end,
the bump at distance d from it with d far below its distance from 0; and the narrow bump where the
broad one, around 0, has fallen below f's level near 0 by more than half the narrow one's height. The
broad one's slope at the narrow one stays below 0.6 of its height per distance, 1.5 in the last kind
(where a search that refined the rounding steps of f's level near 0 missed the narrow bump).

Run: python3 make-extremum-bumps.py > extremum-bumps.txt (or with a number of draws and a seed, for a
longer sweep apart from the tests)
"""
import random
import sys

import mpmath as mp

from extremum_texts import at_least, full, short, shifted

mp.mp.dps = 40
random.seed(int(sys.argv[2]) if len(sys.argv) > 2 else 1105)
DRAWS = int(sys.argv[1]) if len(sys.argv) > 1 else 60

WIDTHS = [6, 10, 20, 30, 60, 100, 150]


def bumps(h, c, w, H, C, W):
    """The text and the function of the bumps, their places to 10 digits, the rest to 3."""
    typed = [short(h), short(c, 10), short(w), short(H), short(C, 10), short(W)]
    h, c, w, H, C, W = typed
    text = f"{h}*exp(-({shifted(c)}/{w})^2)+{H}*exp(-({shifted(C)}/{W})^2)"
    # The function of the numbers as typed.
    h, c, w, H, C, W = (mp.mpf(t) for t in typed)

    def f(x):
        return h * mp.exp(-((x - c) / w) ** 2) + H * mp.exp(-((x - C) / W) ** 2)

    return text, f, (h, c, w, H, C, W)


def critical(params, centre, width):
    """The root of f' near centre, found in (x - centre) / width."""
    h, c, w, H, C, W = params

    def slope(u):
        x = centre + u * width
        return -2 * h * (x - c) / w**2 * mp.exp(-((x - c) / w) ** 2) - 2 * H * (x - C) / W**2 * mp.exp(-((x - C) / W) ** 2)

    return centre + mp.findroot(slope, mp.mpf(0)) * width


rows = []


def add(lo, hi, text, f, params, distance=None, steepest="0.6"):
    h, c, w, H, C, W = params
    peak = critical(params, c, w)
    # Only where the narrow bump's peak is the greatest value by a clear margin (beyond it, f stays a
    # hundredth of h below, on a fine grid over both bumps), and where the broad one's slope at c is
    # below `steepest` h per distance (from 0, or from the end): steeper, the sum may have no peak there,
    # or one that places a factor 2^(1/2) apart do not tell from the slope.
    away = [x for x in [C + W * k / 100 for k in range(-400, 401)] + [c + w * k / 100 for k in range(-400, 401)]
            if abs(x - peak) > 2 * w]
    slope = 2 * H * abs(c - C) / W**2 * mp.exp(-((c - C) / W) ** 2)
    if slope * (distance or abs(c)) > mp.mpf(steepest) * h:
        return
    if not (abs(peak - c) < w and f(peak) > max(map(f, away)) + h / 100 and mp.mpf(lo) < peak < mp.mpf(hi)):
        return
    rows.append(("max", lo, hi, text, full(f(peak)), full(peak)))
    rows.append(("min", lo, hi, f"-({text})", full(-f(peak)), full(peak)))


# The bumps of 1.7 and 4.4 in brackets 1E6 to 1E150 wide.
example = bumps(mp.mpf("1.7"), mp.mpf(15000), mp.mpf(3600), mp.mpf("4.4"), mp.mpf(190000), mp.mpf(350000))
for e in [6, 10, 20, 30, 100, 150]:
    add(f"-1E{e}", f"1E{e}", *example)


def broad_beside(h, c, w):
    """A broad, higher bump whose slope carries the narrow one at c: the sum still rises above its peak."""
    H = h * random.choice([1.5, 2.6])
    W = abs(c) * random.choice([10, 23, 50]) if c != 0 else w * 20
    # Its value at c exceeds H - h by a margin: |c - C| / W below 0.9 of the place where it is H - h.
    reach = 0.9 * mp.sqrt(-mp.log((H - h) / H))
    C = c + random.choice([-1, 1]) * random.uniform(0.3, 1) * reach * W
    return H, C, W


def draw_scale():
    return mp.mpf(random.uniform(1, 9.9)) * mp.mpf(10) ** random.choice([-3, -1, 0, 2, 4, 7, 12, 20, 35, 50, 75, 100])


for _ in range(DRAWS):
    # Around 0 or of one sign: the bump w >= |c|/5.
    c = draw_scale() * random.choice([-1, 1])
    h = mp.mpf(random.choice(["1.7", "0.35", "12"]))
    w = at_least(abs(c) * random.choice([0.2, 0.24, 0.35, 0.5, 1.0]))
    H, C, W = broad_beside(h, c, w)
    text, f, params = bumps(h, c, w, H, C, W)
    reach = max(abs(params[4]) + 4 * params[5], abs(params[1]) + 4 * params[2])
    widths = [e for e in WIDTHS if mp.mpf(10) ** e >= 1000 * reach]
    if random.random() < 0.7:
        e = random.choice(widths)
        add(f"-1E{e}", f"1E{e}", text, f, params)
    else:
        near = short(abs(c) / mp.mpf(10) ** random.choice([3, 5, 8]), 2)
        far = f"1E{random.choice(widths)}"
        add(near, far, text, f, params) if c > 0 else add(f"-{far}", f"-{near}", text, f, params)

    # Beside an end: the bump at distance d from the end E, d far below |E|, w >= d/5.
    e = random.choice(WIDTHS[:-1])
    end = mp.mpf(short(mp.mpf(random.uniform(1, 9.9)) * mp.mpf(10) ** e, 6))
    d = end * mp.mpf(10) ** -random.choice([2, 3, 4, 5])
    w = at_least(d * random.choice([0.2, 0.3, 0.5, 1.0]))
    H = h * random.choice([1.5, 2.6])
    W = d * random.choice([10, 23])
    reach = 0.9 * mp.sqrt(-mp.log((H - h) / H))
    c = end - d
    C = c - random.uniform(0.3, 1) * reach * W
    other = f"1E{random.choice([x for x in WIDTHS if x > e])}"
    E = short(end, 6)
    if random.random() < 0.5:
        text, f, params = bumps(h, c, w, H, C, W)
        add(f"-{other}", E, text, f, params, d)
    else:
        text, f, params = bumps(h, -c, w, H, -C, W)
        add(f"-{E}", other, text, f, params, d)

    # Below the broad one's level near 0: the broad bump around 0, the narrow one where the broad one has
    # fallen by 0.55 to 0.95 of h, so that the nearest places to it may lie below f near 0, where f is
    # level but for its rounding, while its peak rises above the broad one's.
    W = draw_scale()
    C = W * random.uniform(-0.25, 0.25)
    H = mp.mpf("4.4")
    h = mp.mpf(random.choice(["0.45", "0.6", "1"]))
    c = C + random.choice([-1, 1]) * W * mp.sqrt(mp.log(H / (H - h * random.uniform(0.55, 0.95))))
    w = at_least(abs(c) * random.choice([0.2, 0.25, 0.3]))
    text, f, params = bumps(h, c, w, H, C, W)
    e = random.choice([x for x in WIDTHS if mp.mpf(10) ** x >= 1000 * (abs(C) + 4 * W)])
    add(f"-1E{e}", f"1E{e}", text, f, params, steepest="1.5")

print("# extremum-bumps.txt: a narrow bump beside a broader, higher one in brackets far wider than both,")
print("# its peak worked out by mpmath at 40 digits (make-extremum-bumps.py).")
print("# kind lo hi function value abscissa")
for row in rows:
    print(" ".join(row))
