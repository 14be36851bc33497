#!/usr/bin/env python3
"""Writes extremum-abscissae.txt: the abscissae of smooth and flat extrema (minx, maxx) at many scales,
in radians and degrees, worked out apart from the engine: in closed form where there is one, else as
the root of f' by mpmath at 50 digits from the closed-form neighbourhood. The typed numbers' 80-bit
readings differ from their decimals by parts in 1E19, far below the tolerance the rows are read with.

Row: mode kind lo hi function abscissa
  mode      rad or deg (the angle mode of the calculation)
  kind      min or max for a smooth extremum (f'' not 0: the abscissa to 1E-12 of itself), flatmin or
            flatmax for a flat one (f'' = 0: the search's own abscissa, near the one given)
  function  the text of f(x), without blanks

Run: python3 make-extremum-abscissae.py > extremum-abscissae.txt
"""
import mpmath as mp

mp.mp.dps = 50

rows = []


def row(mode, kind, lo, hi, text, abscissa):
    rows.append((mode, kind, lo, hi, text, mp.nstr(mp.mpf(abscissa), 20, min_fixed=1, max_fixed=0)))


def critical(f, guess):
    """The root of f' near the guess."""
    return mp.findroot(lambda t: mp.diff(f, t), mp.mpf(guess))


def deg(t):
    return t * mp.pi / 180


# Symmetric smooth extrema at a centre c, of width s, in brackets around c at every scale.
for c, s, lo, hi in [
    ("0.37", "1", "-2", "3"),
    ("-2.5E-7", "1E-7", "-1E-6", "1E-6"),
    ("3.1E5", "2E4", "1E5", "5E5"),
    ("1.3E-300", "3E-301", "1E-300", "2E-300"),
    ("-4.2E300", "1E300", "-1E301", "-1E300"),
    ("5.00000000013", "1E-9", "4.99999999", "5.00000001"),
    ("7.25E3000", "1E2999", "5E3000", "9E3000"),
]:
    row("rad", "min", lo, hi, f"cosh((x-({c}))/{s})+2", c)
    row("rad", "max", lo, hi, f"exp(-((x-({c}))/{s})^2)", c)

# Asymmetric ones, scaled by s.
for s in ["1", "2.7E-9", "6.1E7", "4.4E-200", "3.3E250"]:
    S = mp.mpf(s)
    def at(k):
        return mp.nstr(mp.mpf(k) * S, 12, min_fixed=1, max_fixed=0).upper().replace("+", "")
    row("rad", "min", at("0.1"), at(2), f"x*ln(x/{s})", S / mp.e)
    row("rad", "max", at("0.2"), at(5), f"x*exp(-x/{s})", S)
    row("rad", "max", at("0.5"), at(9), f"ln(x/{s})/x", S * mp.e)
    row("rad", "min", at("0.1"), at(3), f"(x/{s})^3-3*(x/{s})", S)
    row("rad", "max", at(-2), at(4), f"(x/{s}-0.25)/(1+(x/{s}-0.25)^2)", S * mp.mpf("1.25"))

row("rad", "min", "0.1", "1", "x^x", 1 / mp.e)
row("rad", "max", "0", "3", "sin(x)+x/10", mp.acos(mp.mpf("-0.1")))
row("rad", "min", "1000000", "1000006", "sin(x)",
    3 * mp.pi / 2 + 2 * mp.pi * mp.ceil((1000000 - 3 * mp.pi / 2) / (2 * mp.pi)))
row("rad", "max", "-1", "2", "arctan(x)-x^2/3", critical(lambda t: mp.atan(t) - t**2 / 3, "0.7"))

# Wien's peak: x^-5/(exp(a/x)-1) is greatest at a/(5+W(-5 e^-5)).
for temperature in ["5778", "300"]:
    a = mp.mpf("1.438776877E-2") / mp.mpf(temperature)
    peak = a / (5 + mp.lambertw(-5 * mp.exp(-5)))
    lo, hi = ("1E-7", "1E-5") if temperature == "5778" else ("1E-6", "1E-4")
    row("rad", "max", lo, hi, f"1/(x^5*(exp(1.438776877E-2/(x*{temperature}))-1))", peak)

# Degrees: the projectile's range over the launch angle, and others.
g = mp.mpf("9.80665")


def projectile(t):
    return 20 * mp.cos(deg(t)) / g * (20 * mp.sin(deg(t)) + mp.sqrt(400 * mp.sin(deg(t)) ** 2 + 2 * g * mp.mpf("1.8")))


row("deg", "max", "0", "90", "20*cos(x)/9.80665*(20*sin(x)+sqrt(400*sin(x)^2+2*9.80665*1.8))", critical(projectile, 43.8))
row("deg", "max", "0", "90", "sin(x)*cos(x)^2", mp.atan(1 / mp.sqrt(2)) * 180 / mp.pi)
row("deg", "max", "0", "180", "sin(x)+x/100", mp.acos(-mp.mpf(180) / (100 * mp.pi)) * 180 / mp.pi)
row("deg", "min", "100", "300", "cos(x)+0.2*sin(2*x)",
    critical(lambda t: mp.cos(deg(t)) + mp.mpf("0.2") * mp.sin(2 * deg(t)), 200))
row("deg", "max", "0", "90", "sin(2*x)*exp(-x/50)", critical(lambda t: mp.sin(2 * deg(t)) * mp.exp(-t / 50), 40))
row("deg", "min", "3700", "3900", "cos(x)", 3780)

# Beside an end: an extremum 1, 2, 4, ... of the differences' least spacing (about 2^-12 of the width w)
# from the lower end or from the upper one, the other end a few widths away, or both ends near it. The
# maximum of -4 ln(1 + u^2) and the minimum of 1 - cos u are 0, rounded as 4 and 1 are: f is level to its
# last place around them, and steps by that place beside them.
row("rad", "max", "-0.0437", "0.012", "-4*ln(1+((x-0.011999999)/0.3)^2)", "0.011999999")
def typed(v):
    """A number as typed, to 22 digits."""
    return mp.nstr(mp.mpf(v), 22, min_fixed=1, max_fixed=0).upper().replace("+", "")


def beside_ends(mode, kind, text, centre, width, farther=3, first=0):
    C, W = mp.mpf(centre), mp.mpf(width)
    for k in range(first, 24, 2):
        d = W * mp.mpf(2) ** (2 - k)
        row(mode, kind, typed(C - d), typed(C + farther * W), text, C)
        row(mode, kind, typed(C - farther * W), typed(C + d), text, C)
    for k in [3, 6, 9, 12]:
        d = W * mp.mpf(2) ** -k
        row(mode, kind, typed(C - d), typed(C + 2 * d), text, C)


for c, w in [
    ("0.37", "1"),
    ("0.011999999", "0.3"),
    ("-2.5E-7", "1E-7"),
    ("3.1E5", "2E4"),
    ("1.3E-300", "3E-301"),
    ("-4.2E300", "1E300"),
    ("7.25E3000", "1E2999"),
    ("5.00000000013", "1E-9"),
]:
    beside_ends("rad", "min", f"cosh((x-({c}))/{w})+2", c, w)
    beside_ends("rad", "max", f"exp(-((x-({c}))/{w})^2)", c, w)
    beside_ends("rad", "max", f"-4*ln(1+((x-({c}))/{w})^2)", c, w)
    beside_ends("rad", "min", f"1-cos((x-({c}))/{w})", c, w)
for s in ["1", "2.7E-9", "3.3E250"]:
    S = mp.mpf(s)
    beside_ends("rad", "min", f"x*ln(x/{s})", S / mp.e, S / 4, farther=1.25, first=2)
beside_ends("deg", "min", "cos(x)", 180, 60)
beside_ends("deg", "max", "sin(x)", 90, 60)
for c, w in [("1E-5", "1E-7"), ("4.4E8", "3E5")]:
    beside_ends("deg", "max", f"cos((x-({c}))/{w})", c, mp.mpf(w) * 60)


# A hair inside an end: the extremum 1E-9 to 1E-13 of the width w from the end, where f is level to its
# last place from the extremum over the end, the other end three widths, a tenth of one or a
# four-hundredth of one away (the room there keeps the differences' spacings small).
def hair_inside(mode, kind, text, centre, width, farther=("3", "0.1", "0.0025")):
    C, W = mp.mpf(centre), mp.mpf(width)
    for k in range(9, 14):
        h = W * mp.mpf(10) ** -k
        for far in farther:
            F = W * mp.mpf(far)
            row(mode, kind, typed(C - F), typed(C + h), text, C)
            row(mode, kind, typed(C - h), typed(C + F), text, C)


# Two that stayed at the end, or 8E-5 from the extremum.
row("rad", "max", "-1.9021568716913423931E-2", "1.2000000025619447048E-2",
    "-4*ln(1+((x-(1.2E-2))/3E-1)^2)+(-1.633458700780267)", "1.2E-2")
row("rad", "max", "1.83E4", "2.0000000237917153868E4", "3*cos((x-(2E4))/6.8E5)+1", "2E4")
for c, w in [("1.2E-2", "0.3"), ("2E4", "6.8E5"), ("-2.5E-7", "1E-7"), ("1.3E-300", "3E-301")]:
    hair_inside("rad", "max", f"-4*ln(1+((x-({c}))/{w})^2)-1.633458700780267", c, w)
    hair_inside("rad", "max", f"3*cos((x-({c}))/{w})+1", c, w)
    hair_inside("rad", "min", f"cosh((x-({c}))/{w})+2", c, w)
for s in ["1", "3.3E250"]:
    S = mp.mpf(s)
    hair_inside("rad", "min", f"x*ln(x/{s})", S / mp.e, S / 4, farther=("1", "0.1", "0.0025"))

# Flat extrema (f'' = 0): the search's own abscissa.
row("rad", "flatmin", "-1", "2", "(x-0.3)^4+1", "0.3")
row("rad", "flatmax", "0", "2", "-(x-1.2)^6", "1.2")
row("rad", "flatmin", "-2", "1", "cosh(x+0.5)-(x+0.5)^2/2", "-0.5")
row("deg", "flatmin", "-30", "60", "cos(x-7)+((x-7)*pi/180)^2/2", "7")

print(__doc__.split("\n\n")[0].replace("Writes ", "# ").replace("\n", "\n# "))
print("# mode kind lo hi function abscissa (make-extremum-abscissae.py)")
for r in rows:
    print(" ".join(r))
