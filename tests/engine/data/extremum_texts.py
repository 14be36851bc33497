"""The numbers of the extremum tables' texts, as typed, and their answers, as written (shared by the
generators make-extremum-bumps.py and make-extremum-rule.py)."""
import mpmath as mp


def short(value, digits=3):
    """A decimal text of the value to a few significant digits, as typed."""
    text = mp.nstr(mp.mpf(value), digits, min_fixed=-4, max_fixed=7)
    text = text.replace("e", "E").replace("E+", "E")
    return text[:-2] if text.endswith(".0") else text


def full(value):
    """The value to 20 significant digits."""
    return mp.nstr(value, 20, min_fixed=-4, max_fixed=7).replace("e", "E").replace("E+", "E")


def at_least(value):
    """The value to 3 significant digits, rounded up."""
    scale = mp.mpf(10) ** (mp.floor(mp.log10(value)) - 2)
    return mp.ceil(value / scale) * scale


def shifted(c):
    """x-c, as typed."""
    return f"(x-{c})" if c[0] != "-" else f"(x+{c[1:]})"
