# Search texts for search_trace: families x brackets, the texts of the engine's tests and benchmarks, and
# random f, one a line, each once. Run from the source tree: python3 bench/trace/search-texts.py > texts
import glob
import random
import re

out = []
fs = ["x^2", "(x-0.3)^2", "(x-0.{d})^2", "sin(x)", "cos(x)*x", "exp(-x^2)", "x^3-x", "1/(1+x^2)", "x*exp(-x)",
      "sin(x)/x", "abs(x-1.3)", "abs(x-3.{d})+1", "sqrt(abs(x))", "ln(1+x^2)", "floor(x)", "tanh(x)", "atan(x)",
      "gamma(x)", "1/(x^2+1E-12)", "exp(-(x-3)^2*1E6)", "x^4-3*x^2", "abs(x-0.{d})+1E10", "x*ln(abs(x)+1E-300)",
      "sin(1/(abs(x)+0.01))", "cos(50*x)+x/100", "exp(x)", "-exp(-x)", "1E300*x", "x/(1+abs(x))", "(x-1E-8)^2",
      "sqrt(x)", "ln(x)", "1/x", "tan(x)", "x^2-1E-30", "sinh(x)/cosh(x)^2", "erf(x-0.{d})", "abs(sin(x))",
      "x*sin(x)", "(x-7.{d})^2*(x+2)", "max(-1,1,(x-y)^2)", "1/abs(x-3.{d})", "ln(abs(x-0.{d}))",
      "(x-0.{d})/abs(x-0.{d})", "sin(x-3.3)/(x-3.3)", "x^0.5-x", "exp(-1/x^2)", "abs(x)^0.25", "-abs(x-2)^0.1"]
bs = ["-1,1", "0,1", "-150,1", "0,1E6", "-1E6,1E6", "1E-10,1E-5", "-1E300,0", "0,1E4000", "2,3", "-3.7,12.2",
      "-1E10,1E10", "0.5,100", "-0.5,1E10", "-1E4,1E4", "1,2"]
rnd = random.Random(7)
for f in fs:
    for b in bs:
        for kind in ("min", "max"):
            g = f.replace("{d}", str(rnd.randint(1, 999)))
            out.append(f"{kind}({b},{g})")
# texts from the tests and benchmarks
for path in sorted(glob.glob("tests/engine/*.cpp")) + sorted(glob.glob("bench/engine/*.cpp")):
    for m in re.finditer(r'"((?:min|max)\([^"]*\))"', open(path).read()):
        out.append(m.group(1))
# random f
names = ["sin", "cos", "exp", "ln", "sqrt", "abs", "atan", "tanh", "gamma", "erf"]
def expr(depth):
    r = rnd.random()
    if depth == 0 or r < 0.25:
        return rnd.choice(["x", "x", "x", "2", "0.5", "3.7", "1E-3", "(x-1.{})".format(rnd.randint(1, 99))])
    if r < 0.55:
        return "{}({})".format(rnd.choice(names), expr(depth - 1))
    return "({}{}{})".format(expr(depth - 1), rnd.choice("+-*/^") if rnd.random() < 0.9 else "+", expr(depth - 1))
for i in range(16000):
    f = expr(3)
    if "x" not in f:
        f += "+x"
    out.append("{}({},{})".format(rnd.choice(["min", "max"]), rnd.choice(bs), f))
seen = set()
for t in out:
    if t not in seen:
        seen.add(t)
        print(t)
