#!/usr/bin/env python3
"""Writes search-memory-nests.txt: texts with an extremum search inside a search, an integral, a solve,
a loop or a user function, whose texts write what a text reads (assignments to named and letter
variables, counters, user functions that assign, random draws, a loop's "?") or read what others
write (minx, "?", the named and letter variables). SearchMemoryTest calculates each twice over (as
Enter pressed twice) from the same start, with the searches' answers from memory and without, and
the two must leave everything the same, bit for bit.

The start (SearchMemoryTrace.cpp, NestsStartState): Y=0.5, Z=-0.25, J=1, K=2, M=1, N=0.125; V defined
as y/2 without a value (its first reading calculates it); X, W and I without a value; named t=1, cnt=0, s=0.5; user functions GT(a) assigns t=a, CT(a) counts in
cnt, HS(a) searches, RY(a) reads y and t, PR(a) draws a random number, HW(a) searches with an
assignment, HN(a) searches a search that reads y, RT(a) fails within 1E-9 of 0.

Row: the Enters (1 or 2: the second refines every search), the text and, where it is known in closed
form, the result text both ways at 14 digits; separated by tabs. A second Enter costs four times the
first where a search inside a search is run anew at every probe, so a few rows of each kind have one.

Run: python3 make-search-memory-nests.py > search-memory-nests.txt
"""

rows = []


def row(text, shown=None, enters=1):
    rows.append("\t".join([str(enters), text] + ([shown] if shown else [])))


# Every evaluation of the inner text sets t (or Y, K) to 7, whatever the outer text set before it, so
# the outer text reads 7 after the inner search: the answer is 7, in a search, an integral and a solve.
row("min(-1,1,(t=5)*0+min(-2,2,(t=7)*0+abs(x-0.3))+t)", "7.0E+0")
for v in ["t", "y", "k"]:
    inner = f"min(-2,2,({v}=7)*0+abs(x-0.3))"
    row(f"integral(0,1,({v}=5)*0+{inner}+{v})", "7.0E+0")
    row(f"solve(0,20,({v}=5)*0+{inner}+{v}-x)", "7.0E+0")
# An outer function level in x is searched at every scale, thousands of calculations of the inner
# search: the rows below add a slope or a bowl in x to keep them few.
row("min(-1,1,(y=5)*0+min(-2,2,(y=7)*0+abs(x-0.3))+y+x^2)", "7.0E+0")
row("max(-1,1,(k=5)*0+max(-2,2,(k=7)*0-abs(x-0.3))+k-x^2)", "7.0E+0")
row("min(-1,1,(t=5)*0+GT(7)*0+min(-2,2,GT(7)*0+abs(x-0.3))+t+x^2)", "7.0E+0")
# A counter in the inner text counts every evaluation of it, the same both ways.
row("min(-1,1,min(-2,2,(cnt=cnt+1)*0+abs(x-0.3))+x^2)+0*cnt")
row("integral(0,1,max(-2,2,CT(0)*0-abs(x-0.3)))+0*cnt")

# Where the inner search stands: around it a search of either kind, an integral, a solve, a loop of two
# turns.
searches = ["min(-1,1,x^2+{})", "max(-1,1,{}-x^2)"]
others = ["integral(0,1,{})", "solve(0,20,{}-x+6)", "forJtoKstepMdo({})"]
inners = ["min(-2,2,{}abs(x-0.3))", "max(-2,2,{}0-abs(x-0.3))"]
# What the inner text does beside its function, what the outer text does before it that the inner
# text undoes (a search answered from memory would leave the outer text's value) and reads after it.
effects = [
    ("(t=7)*0+", "(t=5)*0+", "+t"),
    ("(cnt=cnt+1)*0+", "(cnt=0)*0+", "+cnt"),
    ("(n=n+1)*0+", "(n=0)*0+", "+n"),
    ("(y=7)*0+", "(y=5)*0+", "+y"),
    ("(k=x)*0+", "(k=0.5)*0+", "+k"),
    ("GT(7)*0+", "GT(5)*0+", "+t"),
    ("CT(0)*0+", "(cnt=2)*0+", "+cnt"),
    ("0*random+", "", "+random"),
    ("PR(0)*0+", "", "+random"),
    ("forJtoKstepMdo(0*j+x)*0+", "forJtoKstepMdo(j)*0+", "+?"),
    ("0*std(1,x,2)+", "0*std(5,9)+", ""),
    ("", "", ""),
    ("0*minx+", "", "+minx"),
    ("0*?+", "", "+?"),
    ("RY(x)*0+", "(y=5)*0+", "+y"),
]
# What the outer text does before the inner search, and reads after it.
befores = ["", "(t=5)*0+", "(y=5)*0+", "(cnt=cnt+1)*0+", "(k=x)*0+"]
afters = ["", "+t", "+y", "+cnt", "+k", "+minx", "+n"]
unsettled = ["+cnt", "+n", "+random"]


def nest(outer, inner, effect, before, after):
    # An integral or a solve of a counter or a random number would never settle.
    if after in unsettled and not outer.startswith(("min", "max", "for")):
        after = "+minx"
    return outer.format(before + inner.format(effect) + after)


k = 0
for e, (effect, undo, read) in enumerate(effects):
    for o, outer in enumerate(others):
        # The outer text undoing the inner text's write and reading it; then other writes and reads.
        row(nest(outer, inners[0], effect, undo, read), enters=2 if o == e % len(others) else 1)
        row(nest(outer, inners[1], effect, befores[k % len(befores)], afters[(3 * k + 1) % len(afters)]))
        k += 1
    # In a search, an inner search of the kind the turn gives.
    row(nest(searches[k % 2], inners[(k // 2) % 2], effect, undo, read), enters=2)
    k += 1

# Every write before with every read after, around an inner search whose text writes nothing: in a
# loop, and in an integral where it reads no counter.
for before in befores:
    for after in afters:
        row(f"forJtoKstepMdo({before}max(-2,2,-abs(x-0.3)*y){after})")
        if after not in unsettled:
            row(f"integral(0,1,{before}max(-2,2,-abs(x-0.3)*y){after})")
for before, after in zip(befores, afters[1:]):
    row(f"min(-1,1,x^2+{before}max(-2,2,-abs(x-0.3)*y){after})")

# The same inner search in a user function's body called again, and three deep (a search run anew at
# every probe three deep would take minutes); a bracket moving with x.
row("HS(0.25)+HS(0.25)+HS(y)", enters=2)
row("HW(0.25)+HW(0.25)+t", enters=2)
# A search answered from memory whose text holds a search: it leaves the bounds that one left, and the
# variables its text read are recorded again, as a body's text called again records them.
row("HN(0.3)+HN(0.3)", enters=2)
row("HN(0.3)+(t=HN(0.3))+t", enters=2)
row("HN(0.3)+(y=0.25)*0+HN(0.3)", enters=2)
row("min(-1,1,HS(0.25)*x+t+x^2)", enters=2)
row("min(-1,1,HW(0.25)*x+t+x^2)", enters=2)
row("forJtoKstepMdo(HS(j/4)+HW(j/4))+t", enters=2)
row("forJtoKstepMdo(min(-1,1,max(-1,1,-abs(x-0.3))+x^2)+minx)", enters=2)
row("forJtoKstepMdo(min(-1,1,max(-1,1,(s=s+1)*0-abs(x-0.3))+x^2)+j)+0*s", enters=2)
row("forJtoKstepMdo(min(-1,1,max(-1,1,-abs(x-j/8))+x^2)+minx)", enters=2)
row("min(-1,1,max(x-1,x+1,-abs(x-0.3)+t)+x^2)", enters=2)
row("min(-1,1,max(x-1,x+1,(t=x)*0-abs(x-0.3)+t)+x^2)", enters=2)
# A variable calculated from its definition at its first reading, inside the inner text and outside.
row("min(-1,1,min(-2,2,abs(x-v))+x^2)+v", "2.5E-1", enters=2)
row("integral(0,1,max(-2,2,0-abs(x-v))+v)", "2.5E-1", enters=2)
row("forJtoKstepMdo(max(-2,2,0-abs(x-v))+v+(y=j))", enters=2)
# Errors inside: a variable without a value, a logarithm without one, a pole, a user function that fails
# at a sample, and one that fails only where the refinement looks near 0.31 (its error kept, and shown
# where the text fails in a call of it after).
row("min(-1,1,min(-2,2,RT(abs(x-0.31)))+x^2)", enters=2)
row("min(-1,1,min(-2,2,RT(abs(x-0.31)))+x^2)+RT(0)", enters=2)
row("forJtoKstepMdo(max(-1,1,-RT(abs(x-0.31))-x^2)+min(-1,1,RT(abs(x+0.31))+x^2))", enters=2)
row("min(-1,1,min(-2,2,abs(x-0.3)+w)+x^2)", enters=2)
row("min(-1,1,min(-2,2,ln(x-0.5)+(t=x)*0)+t+x^2)", enters=2)
row("min(-1,1,max(-2,2,1/(x-0.3))+t+x^2)", enters=2)
row("min(-1,1,min(-2,2,GT(ln(x))*0+abs(x-0.3))+t+x^2)", enters=2)

print("# search-memory-nests.txt: nested searches whose texts write and read what others read and write,")
print("# calculated with the searches' answers from memory and without (make-search-memory-nests.py).")
print("# Enters, text[, result text at 14 digits where it is known in closed form], separated by tabs")
for r in rows:
    print(r)
