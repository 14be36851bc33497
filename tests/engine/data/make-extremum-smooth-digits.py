#!/usr/bin/env python3
"""Writes extremum-smooth-digits.txt: smooth extrema (f'' not 0) at long constants c, on a constant
that leaves f level to its last place over a stretch around c: parabolas, cosh and Gaussian bumps
scaled by 1 down to 1E-10, at offsets 0 to 1E6. The true abscissa is c as typed (its 80-bit reading
differs from the decimal by parts in 1E19). minx and maxx lose no digits against the engine they are
checked against, the column `before`; the shortest decimal of the level stretch would cut them.

Row: kind lo hi function abscissa before
  kind      min or max
  function  the text of f(x), without blanks
  abscissa  c, the true abscissa
  before    minx or maxx as an earlier engine gave it (commit 40c8939), each search fresh

Run: python3 make-extremum-smooth-digits.py texts > texts.txt lists the searches; run them through
the earlier engine, one line each of "text abscissa" (%.21Lg) into before.txt; then
python3 make-extremum-smooth-digits.py before.txt > extremum-smooth-digits.txt. With `full` first
every constant goes with every shape, scale and offset (576 rows, a manual check); without it each
combination of shape, scale and offset takes one constant in turn (96 rows).
"""
import sys
from decimal import Decimal

CONSTANTS = ["2.718281828459045", "3.14159265358979", "1.4142135623730951", "0.5772156649015329",
             "-1.2345678901234567", "4.66920160910299"]
OFFSETS = ["0", "10", "1000", "1000000"]
SCALES = ["1", "1E-2", "1E-4", "1E-6", "1E-8", "1E-10"]
# kind, f(x) with S the scale and C the constant
SHAPES = [
    ("min", "S*(x-C)^2+1"),
    ("max", "-S*(x-C)^2+100"),
    ("min", "S*cosh(x-C)+2"),
    ("max", "S*exp(-(x-C)^2)+1"),
]


def rows(full):
    turn = 0
    for kind, shape in SHAPES:
        for scale in SCALES:
            for offset in OFFSETS:
                constants = CONSTANTS if full else [CONSTANTS[turn % len(CONSTANTS)]]
                turn += 1
                for constant in constants:
                    c = Decimal(offset) + Decimal(constant)
                    lo = Decimal(offset) - 3
                    hi = Decimal(offset) + 7
                    factor = "" if scale == "1" else scale + "*"
                    text = shape.replace("S*", factor).replace("C", f"({c})")
                    yield kind, str(lo), str(hi), text, str(c)


def main():
    args = sys.argv[1:]
    full = bool(args) and args[0] == "full"
    if full:
        args = args[1:]
    if args and args[0] == "texts":
        for kind, lo, hi, text, _ in rows(full):
            print(f"{kind}({lo},{hi},{text})")
        return
    before = {}
    with open(args[0]) as lines:
        for line in lines:
            search, abscissa = line.split()
            before[search] = abscissa
    print("# extremum-smooth-digits.txt: smooth extrema at long constants, scaled by 1 to 1E-10, at offsets")
    print("# 0 to 1E6: the true abscissa, and minx or maxx as an earlier engine gave it")
    print("# (make-extremum-smooth-digits.py).")
    print("# kind lo hi function abscissa before")
    for kind, lo, hi, text, c in rows(full):
        print(kind, lo, hi, text, c, before[f"{kind}({lo},{hi},{text})"])


main()
