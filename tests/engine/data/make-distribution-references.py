#!/usr/bin/env python3
"""Writes distribution-references.txt: pkhi and psned as typed, and differences after them, with their
values to 40 digits at the arguments as read (a typed integer exactly, a decimal as the nearest 80-bit
value, 64-bit significand with ties to even).

Row: kind text reference scale
  kind       table (hand-picked: the widths and notations of the test) or sweep (random typed cases)
  text       the typed text, without blanks
  reference  its value at the arguments as read
  scale      the magnitude whose last place in Extended bounds the engine's error: the distribution's
             value itself, or the one a difference starts from

pkhi(nu, x) is Q(nu/2, x/2), the upper tail of the chi-square distribution; psned(n1, n2, f) is
I_x(n2/2, n1/2) at x = n2/(n2 + n1 f), the upper tail of the F distribution. Both are worked out here
by their series and continued fractions at 70 digits, which keeps up with degrees of freedom up to
2^31 - 1 near the narrow bulk where the general routines give up; they are checked first against those
routines where both reach.

Run: python3 make-distribution-references.py > distribution-references.txt
"""
import random

import mpmath as mp

mp.mp.dps = 70
random.seed(271828)

LARGEST_DEGREES = 2 ** 31 - 1


def read(text):
    """The nearest 80-bit value to a typed decimal: a division of exact integers rounded to 64 bits."""
    with mp.workprec(64):
        return mp.mpf(text)


def continued_fraction(term, first):
    """first + a1/(b1 + a2/(b2 + ...)) by the modified Lentz method; term(n) gives (a_n, b_n)."""
    tiny = mp.mpf(10) ** -200
    f = first if first != 0 else tiny
    c, d = f, mp.mpf(0)
    n = 1
    while True:
        a, b = term(n)
        d = b + a * d
        d = tiny if d == 0 else d
        c = b + a / c
        c = tiny if c == 0 else c
        d = 1 / d
        delta = c * d
        f *= delta
        if abs(delta - 1) < mp.mpf(10) ** -60:
            return f
        n += 1


def upper_gamma(a, z):
    """Q(a, z) = Gamma(a, z) / Gamma(a)."""
    if z == 0:
        return mp.mpf(1)
    prefactor = mp.exp(a * mp.log(z) - z - mp.loggamma(a))
    if z < a + 1:
        # P by its series, Q as its complement.
        total, term, n = mp.mpf(1), mp.mpf(1), 1
        while abs(term) > mp.mpf(10) ** -60 * total:
            term *= z / (a + n)
            total += term
            n += 1
        return 1 - prefactor * total / a
    # Q by its continued fraction: 1/(z+1-a- 1(1-a)/(z+3-a- 2(2-a)/(z+5-a- ...))).
    fraction = continued_fraction(lambda n: (-n * (n - a), z + 2 * n + 1 - a), z + 1 - a)
    return prefactor / fraction


def incomplete_beta(a, b, x, y):
    """I_x(a, b) with y = 1 - x given apart, by the continued fraction on the side where it converges."""
    if x == 0:
        return mp.mpf(0)
    if y == 0:
        return mp.mpf(1)
    if x > (a + 1) / (a + b + 2):
        return 1 - incomplete_beta(b, a, y, x)
    prefactor = mp.exp(a * mp.log(x) + b * mp.log(y) - mp.log(a) - mp.log(mp.beta(a, b)))

    def term(n):
        m = n // 2
        if n % 2 == 0:
            numerator = m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m))
        else:
            numerator = -(a + m) * (a + b + m) * x / ((a + 2 * m) * (a + 2 * m + 1))
        return numerator, mp.mpf(1)

    return prefactor / continued_fraction(term, mp.mpf(1))


def pkhi(nu, x):
    return upper_gamma(mp.mpf(nu) / 2, x / 2)


def psned(n1, n2, f):
    n1, n2 = mp.mpf(n1), mp.mpf(n2)
    return incomplete_beta(n2 / 2, n1 / 2, n2 / (n2 + n1 * f), n1 * f / (n2 + n1 * f))


def check_against_general_routines():
    for nu, x in [(1, "3.84"), (5, "0.5"), (30, "41.2"), (1000, "1100.5"), (100000, "99000")]:
        general = mp.gammainc(mp.mpf(nu) / 2, read(x) / 2, mp.inf, regularized=True)
        assert abs(pkhi(nu, read(x)) - general) <= mp.mpf(10) ** -50 * general, (nu, x)
    for n1, n2, f in [(3, 7, "2.5"), (1, 1, "0.3"), (20, 15, "1.7"), (400, 900, "1.1"), (5, 10000, "0.2")]:
        n1m, n2m, fm = mp.mpf(n1), mp.mpf(n2), read(f)
        general = mp.betainc(n2m / 2, n1m / 2, 0, n2m / (n2m + n1m * fm), regularized=True)
        assert abs(psned(n1, n2, fm) - general) <= mp.mpf(10) ** -50 * general, (n1, n2, f)


def digits40(value):
    return mp.nstr(value, 40, min_fixed=1, max_fixed=0)


def row(kind, text, reference, scale):
    return "{} {} {} {}".format(kind, text, digits40(reference), mp.nstr(abs(scale), 5, min_fixed=1, max_fixed=0))


def value_of(call):
    """The value of a call "pkhi(nu,x)" or "psned(n1,n2,f)" at its arguments as read."""
    name, arguments = call.rstrip(")").split("(")
    words = arguments.split(",")
    if name == "pkhi":
        return pkhi(int(words[0]), read(words[1]))
    return psned(int(words[0]), int(words[1]), read(words[2]))


# Direct values, and differences "call-decimal" or "decimal-call" whose leading digits cancel.
TABLE = [
    "pkhi(591592,592701)",
    "psned(7098577,4564,1)",
    "pkhi(1000000,1002000)",
    "psned(100000000,100000000,1.001)",
    "psned(50000000,200000000,1.0005)",
    "psned(100000000,100000000,0.999)",
    "pkhi(100000000,100070000.3)",
    "pkhi(1000000,1007000.7)",
    "pkhi(100000000,99990000.1)",
    "pkhi(3,2.5)",
    "pkhi(1,3.84)",
    "psned(3,7,2.5)",
    "psned(1,2147483647,3.84)",
    "pkhi(1000000,1002000)-0.0787186613861",
    "pkhi(591592,592701)-0.15397830212988",
    "psned(7098577,4564,1)-0.5027810780476",
    "1-psned(100000000,100000000,0.999)",
]


def table_rows():
    for text in TABLE:
        if "-" in text:
            left, right = text.split("-")
            if left.startswith("p"):
                scale = value_of(left)
                yield row("table", text, scale - read(right), scale)
            else:
                scale = value_of(right)
                yield row("table", text, read(left) - scale, scale)
        else:
            value = value_of(text)
            yield row("table", text, value, value)


def degrees():
    """Degrees of freedom spread evenly over their binary orders, 1 to 2^31 - 1."""
    return min(LARGEST_DEGREES, int(2 ** random.uniform(0, 31)))


def typed(value, digits):
    return mp.nstr(mp.mpf(value), digits, min_fixed=-100, max_fixed=100, strip_zeros=True)


def sweep_rows(count):
    """Arguments within a few widths of the bulk, typed with 4 to 12 digits, as a user would type them."""
    made = 0
    while made < count:
        spread = random.uniform(-6, 6)
        if made % 2 == 0:
            nu = degrees()
            x = nu + spread * (2 * nu) ** 0.5
            if x <= 0:
                continue
            text = "pkhi({},{})".format(nu, typed(x, random.randint(4, 12)))
        else:
            n1, n2 = degrees(), degrees()
            f = 1 + spread * (2.0 / n1 + 2.0 / n2) ** 0.5
            if f <= 0:
                continue
            text = "psned({},{},{})".format(n1, n2, typed(f, random.randint(4, 12)))
        value = value_of(text)
        # Values below about 1E-4000 leave Extended's normal range: they are not the point here.
        if value < mp.mpf(10) ** -4000:
            continue
        yield row("sweep", text, value, value)
        made += 1


check_against_general_routines()
print("# kind text reference scale (make-distribution-references.py)")
for line in table_rows():
    print(line)
for line in sweep_rows(400):
    print(line)
