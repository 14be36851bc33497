/*
 * Tests the layer fence's checks against small planted cases, against the real architecture
 * document and against the real source tree. A table parsed from a document (the real one or the
 * small one below) goes into a FenceInput together with the includes of the planted files and a
 * set of Qt header names. The folder, widget and subfolder checks read that input. The per-file
 * checks for lambda member calls, modal loops and parent includes take a SourceTree or its
 * includes directly. ExpectFinding then asks for either no finding or exactly the one the case
 * names, and the last test runs the whole check over the program's own sources.
 */
#include "cmake/fence/LayerFence.h"

#include "cmake/fence/LambdaRule.h"
#include "cmake/fence/ModalRule.h"
#include "cmake/fence/TreeCheck.h"
#include "tests/architecture/FenceFindings.h"
#include "tests/architecture/PlantedCompiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using fence::FenceInput;
using fence::LayerTable;
using fence::SourceTree;
using fence_findings::ExpectFinding;
using fence_findings::Joined;
using fence_findings::ReadAll;
using planted_compiles::PlantedIncludes;

// Reads the real docs/ARCHITECTURE.md under VEXAL_SOURCE_DIR, so the tests that use this table
// follow the document as it stands and fail when its rows or lists change.
LayerTable DocumentTable() { return fence::ParseLayerTable(ReadAll(fs::path(VEXAL_SOURCE_DIR) / "docs/ARCHITECTURE.md")); }

// A small document shaped like the real one, so that its parse can be checked exactly. It has five
// rows and bullets that run over two lines. Its folder-order list has a middle entry on two lines,
// and a plain paragraph ends that list.
const char* const kSmallDocument = R"(# Architecture
| folder | library | what it is | may use |
|---|---|---|---|
| `platform/` | platform | layer | Qt 6 |
| `engine/` | engine | engine | nothing (the C++ standard library only) |
| `plot/` | plot | plot engine | platform |
| `plotui/` | plotui | component | plot, platform |
| `app/` | app | main window | platform, engine, plot, plotui |

- Model code without Qt Widgets, even through the headers it includes: `engine/`,
  `plot/axes/`.
- Errors are data.
- The public headers of `engine/`, the only ones the folders above it include: `engine/constructs/Engine.h`,
  `engine/evaluator/Modes.h` (`app/` reaches them).

The plot component. Its folders, lowest first (each uses only those before it):
- `plotui/series/`: the series.
- `plotui/`: the component,
  on two lines.
- `plotui/properties/`: the dialogs.

The plot windows live elsewhere.
)";

TEST(LayerFenceTest, TheDocumentTableReadsAsTheLayersOfTheProgram) {
  const auto table = DocumentTable();
  // An ASSERT rather than an EXPECT, so the test stops when the document reads as fewer than nine
  // libraries, before the at() lookups below, which throw on a missing key.
  ASSERT_GE(table.mayUse.size(), 9u);
  EXPECT_TRUE(table.mayUse.at("engine").empty());
  EXPECT_FALSE(table.mayUseQt.count("engine"));
  EXPECT_EQ(table.mayUse.at("plotui"), (std::set<std::string>{"plot", "platform"}));
  EXPECT_TRUE(table.mayUse.at("app").count("tools"));
  EXPECT_FALSE(table.mayUse.at("tools").count("app"));
  EXPECT_TRUE(table.mayUseQt.count("platform"));
  EXPECT_TRUE(std::count(table.widgetFreePaths.begin(), table.widgetFreePaths.end(), "plot/contour/"));
  EXPECT_EQ(table.subfolderOrder.at("chart").front(), "support");
  EXPECT_EQ(table.subfolderOrder.at("plotui").front(), "series");
  // An empty first entry means tools' order starts with the library's top folder, just as
  // "plotui/" reads as "" in the small document.
  EXPECT_EQ(table.subfolderOrder.at("tools").front(), "");
  EXPECT_EQ(table.subfolderOrder.at("controls").front(), "editor");
  EXPECT_EQ(table.subfolderOrder.at("engine").front(), "number");
  EXPECT_TRUE(table.publicHeaders.at("engine").count("engine/evaluator/Calculation.h"));
  EXPECT_FALSE(table.publicHeaders.at("engine").count("engine/builtins/Constructs.h"));
  EXPECT_FALSE(table.publicHeaders.count("plot"));
  const auto small = fence::ParseLayerTable(kSmallDocument);
  // Only plotui has an order in the small document: "plotui/: the component, on two lines" becomes
  // the single entry "", and the paragraph after the list adds nothing.
  EXPECT_EQ(small.subfolderOrder, (std::map<std::string, std::vector<std::string>>{{"plotui", {"series", "", "properties"}}}));
  // The parenthesis "(`app/` reaches them)" adds no header; only the two .h paths of the bullet
  // are listed, under engine.
  EXPECT_EQ(small.publicHeaders, (std::map<std::string, std::set<std::string>>{{"engine", {"engine/constructs/Engine.h", "engine/evaluator/Modes.h"}}}));
  // The widget-free bullet continues onto its second line for "plot/axes/", and the unrelated
  // "Errors are data." bullet adds no path.
  EXPECT_EQ(small.widgetFreePaths, (std::vector<std::string>{"engine/", "plot/axes/"}));
}

// One case of the include checks: a whole tree of its own, so that no case sees another case's
// files.
struct PlantedCase {
  const char* what;
  SourceTree sources;
  const char* violation;  // "" when the tree keeps the fence
};

// The planted files are compiled without Qt's folders: a Qt header the compiler does not find is known by
// its name.
TEST(LayerFenceTest, PlantedIncludesAreCaughtByTheirFolderAndLine) {
  // The small table makes plot sit below plotui, gives engine two public headers, and orders
  // plotui as series, then its top, then properties.
  const auto table = fence::ParseLayerTable(kSmallDocument);
  // Only the list of header names is relied on here. A chain ending in <QLabel> or
  // <QtWidgets/QLabel> is a widget include, while <QWidget> in plotui/, which is no model path, is
  // allowed.
  const fence::QtHeaders qt{"", "", {"QWidget", "QLabel"}};
  // Worth noting among the cases: an indented "  #  include" still counts. "tests" is a folder a
  // library may not use. Axis.cpp and Axis.h include each other yet give no finding, so the widget
  // walk ends on a cycle. plot/parts/ is allowed only because plot has no folder order.
  const PlantedCase cases[] = {
      {"engine on platform", {{"engine/A.cpp", "#include \"engine/A.h\"\n#include \"platform/Canvas.h\"\n"}},
       "engine/A.cpp:2: platform/Canvas.h (engine may not use platform)"},
      {"engine on Qt", {{"engine/A.cpp", "#include <cmath>\n#include <QString>\n"}}, "engine/A.cpp:2: QString (engine may not use Qt)"},
      {"plot up to plotui", {{"plot/B.h", "  #  include \"plotui/Plot.h\"\n"}}, "plot/B.h:1: plotui/Plot.h (plot may not use plotui)"},
      {"plot up to the tests", {{"plot/B.h", "#include \"tests/support/KeyInput.h\"\n"}}, "plot/B.h:1: tests/support/KeyInput.h (plot may not use tests)"},
      {"plotui down to plot", {{"plotui/C.cpp", "#include \"plot/graph/Graph.h\"\n#include <QWidget>\n"}}, ""},
      {"app on everything", {{"app/D.cpp", "#include \"plotui/Plot.h\"\n#include \"engine/constructs/Engine.h\"\n"}}, ""},
      {"app on a public engine header", {{"app/E.cpp", "#include \"engine/evaluator/Modes.h\"\n"}}, ""},
      {"app on an engine header the list leaves out", {{"app/E.cpp", "#include \"engine/evaluator/Modes.h\"\n#include \"engine/builtins/Constructs.h\"\n"}},
       "app/E.cpp:2: engine/builtins/Constructs.h (not a public header of engine)"},
      {"engine on its own inner headers", {{"engine/A.cpp", "#include \"engine/builtins/Constructs.h\"\n"}}, ""},
      {"a public header on an inner one", {{"engine/constructs/Engine.h", "#include \"engine/evaluator/Modes.h\"\n#include \"engine/builtins/Constructs.h\"\n"}},
       "engine/constructs/Engine.h:2: engine/builtins/Constructs.h (a public header of engine includes a header its list leaves out)"},
      {"a public header on a public one", {{"engine/evaluator/Modes.h", "#include <string>\n#include \"engine/constructs/Engine.h\"\n"}}, ""},
      {"an inner header on an inner one", {{"engine/builtins/Constructs.h", "#include \"engine/Inner.h\"\n#include \"engine/evaluator/Modes.h\"\n"}}, ""},
      {"plot on an inner engine header", {{"plot/B.cpp", "#include \"engine/builtins/Constructs.h\"\n"}}, "plot/B.cpp:1: engine/builtins/Constructs.h (plot may not use engine)"},
      {"model file through a header to widgets",
       {{"plot/axes/Axis.cpp", "#include \"plot/graph/Layer.h\"\n"},
        {"plot/graph/Layer.h", "#include <QString>\n#include \"platform/CustomControl.h\"\n"},
        {"platform/CustomControl.h", "#include <QLabel>\n"}},
       "plot/axes/Axis.cpp -> plot/graph/Layer.h -> platform/CustomControl.h -> <QLabel>"},
      {"model file on the module path", {{"plot/axes/Axis.cpp", "#include <QtWidgets/QLabel>\n"}}, "plot/axes/Axis.cpp -> <QtWidgets/QLabel>"},
      {"model file on Qt Core only",
       {{"plot/axes/Axis.cpp", "#include <QString>\n#include \"plot/axes/Axis.h\"\n"}, {"plot/axes/Axis.h", "#pragma once\n#include \"plot/axes/Axis.cpp\"\n"}},
       ""},
      {"window file of the same folder on widgets", {{"plot/graph/Graph.cpp", "#include <QWidget>\n"}}, ""},
      {"component top up to its dialogs", {{"plotui/Plot.h", "#include \"plotui/properties/Page.h\"\n"}},
       "plotui/Plot.h:1: plotui/properties/Page.h (plotui/ is below plotui/properties/)"},
      {"series up to the component top",
       {{"plotui/series/Series.cpp", "#include \"plot/graph/Graph.h\"\n#include \"plotui/Plot.h\"\n"}},
       "plotui/series/Series.cpp:2: plotui/Plot.h (plotui/series/ is below plotui/)"},
      {"dialogs down to the top and the series",
       {{"plotui/properties/Page.cpp",
         "#include \"plotui/properties/Page.h\"\n#include \"plotui/Plot.h\"\n#include \"plotui/series/Series.h\"\n"}},
       ""},
      {"a subfolder left out of the order", {{"plotui/extra/X.cpp", "#include \"plotui/series/Series.h\"\n"}},
       "plotui/extra/X.cpp (plotui/extra/ is not in plotui's folder order)"},
      {"a library without an order", {{"plot/parts/A.cpp", "#include \"plot/graph/Graph.h\"\n"}}, ""},
  };
  // The findings of all three checks go into one vector, so the "exactly one" of ExpectFinding
  // counts across them: a case that two checks both caught would fail.
  for (const auto& planted : cases) {
    const auto includes = PlantedIncludes(planted.sources);
    const FenceInput input{table, includes, qt};
    auto found = fence::FolderViolations(input);
    const auto widgetFound = fence::WidgetViolations(input);
    found.insert(found.end(), widgetFound.begin(), widgetFound.end());
    const auto orderFound = fence::SubfolderViolations(input);
    found.insert(found.end(), orderFound.begin(), orderFound.end());
    ExpectFinding(found, planted.what, planted.violation);
  }
}

// The engine's folders keep the document's order: an include of a folder listed later is caught, naming
// both files, and so is a file left at the engine's top.
TEST(LayerFenceTest, AnIncludeAgainstTheEnginesOrderIsCaught) {
  const auto table = DocumentTable();
  // The engine's order from the real document, lowest first. Each folder may include only those
  // listed before it, so constructs, which is last, may include all the others.
  EXPECT_EQ(table.subfolderOrder.at("engine"),
            (std::vector<std::string>{"number", "state", "transcendental", "builtins", "evaluator", "compiler", "constructs"}));
  // A default QtHeaders names no Qt headers. None of the cases below plants a Qt include, and no
  // widget check runs on them.
  const fence::QtHeaders qt;
  // Unlike plotui in the small document, engine's order has no "" entry. A file at engine/'s top,
  // such as engine/Stray.cpp, is therefore a finding even though its include goes down.
  const PlantedCase cases[] = {
      {"the number core on the state", {{"engine/number/DoubleExtended.h", "#include <cmath>\n#include \"engine/state/EngineState.h\"\n"}},
       "engine/number/DoubleExtended.h:2: engine/state/EngineState.h (engine/number/ is below engine/state/)"},
      {"a special function on the evaluator's stop", {{"engine/transcendental/BesselFunctions.cpp", "#include \"engine/evaluator/UserBreak.h\"\n"}},
       "engine/transcendental/BesselFunctions.cpp:1: engine/evaluator/UserBreak.h (engine/transcendental/ is below engine/evaluator/)"},
      {"a built-in on a search", {{"engine/builtins/BuiltinRoutines.cpp", "#include \"engine/constructs/FunctionText.h\"\n"}},
       "engine/builtins/BuiltinRoutines.cpp:1: engine/constructs/FunctionText.h (engine/builtins/ is below engine/constructs/)"},
      {"the evaluator on the compiler", {{"engine/evaluator/Variables.cpp", "#include \"engine/compiler/CompiledProgram.h\"\n"}},
       "engine/evaluator/Variables.cpp:1: engine/compiler/CompiledProgram.h (engine/evaluator/ is below engine/compiler/)"},
      {"a search on the folders below",
       {{"engine/constructs/SolveEquation.cpp",
         "#include \"engine/evaluator/Evaluator.h\"\n#include \"engine/number/KnownDigits.h\"\n#include \"engine/state/UserBreakSeam.h\"\n"}},
       ""},
      {"a file left at the engine's top", {{"engine/Stray.cpp", "#include \"engine/number/Extended.h\"\n"}},
       "engine/Stray.cpp (engine/ is not in engine's folder order)"},
      {"a folder the order leaves out", {{"engine/extra/Stray.h", "#pragma once\n"}},
       "engine/extra/Stray.h (engine/extra/ is not in engine's folder order)"},
  };
  // Only the folder and subfolder checks run here, gathered into one list for the same
  // single-finding count as above.
  for (const auto& planted : cases) {
    const auto includes = PlantedIncludes(planted.sources);
    const FenceInput input{table, includes, qt};
    auto found = fence::FolderViolations(input);
    const auto orderFound = fence::SubfolderViolations(input);
    found.insert(found.end(), orderFound.begin(), orderFound.end());
    ExpectFinding(found, planted.what, planted.violation);
  }
}

// plot declaring plotui is a finding because plotui sits above it in the table. plotui's own
// DEPENDS list stays inside its "may use" row, and its QT keyword is not a finding.
TEST(LayerFenceTest, ALibraryDeclaringALayerAboveItIsCaught) {
  const auto table = fence::ParseLayerTable(kSmallDocument);
  const std::map<std::string, std::string> cmake{{"plot", "vexal_library(plot DEPENDS platform plotui)\n"},
                                                 {"plotui", "vexal_library(plotui QT DEPENDS plot platform)\n"}};
  // The finding names the library's CMakeLists.txt, built from the map's key, and the layer it
  // declares.
  EXPECT_EQ(fence::DependsViolations(table, cmake), std::vector<std::string>{"plot/CMakeLists.txt declares plotui"});
}

// Engine.h is listed and present, and Constructs.h is present but unlisted, which is no finding.
// Modes.h is listed but absent, which gives the one finding below.
TEST(LayerFenceTest, APublicHeaderTheSourcesLackIsCaught) {
  const auto table = fence::ParseLayerTable(kSmallDocument);
  const SourceTree sources{{"engine/constructs/Engine.h", ""}, {"engine/builtins/Constructs.h", ""}};
  EXPECT_EQ(fence::MissingPublicHeaders(table, sources),
            std::vector<std::string>{"docs/ARCHITECTURE.md lists engine/evaluator/Modes.h, which is not a header of engine"});
}

// Each finding is the file, the line of the member-pointer operator and the call's left part with
// its spaces removed, followed by this advice.
TEST(LayerFenceTest, ACallThroughAMemberPointerInsideALambdaIsCaughtByItsLine) {
  const char* const kAdvice = "(...) inside a lambda (write std::invoke(member, object, args...))";
  struct LambdaCase {
    const char* what;
    const char* text;
    const char* violation;  // the call's file, line and left part; "" when the text keeps the rule
  };
  // The cases that must not be caught show what opens a lambda. A "[" after "if (...)", "else" or
  // "for (...)" opens one, but one after a call such as "Row(x)[1]", an attribute "[[" or a
  // structured binding does not. A member pointer read as data rather than called, text in
  // comments and raw strings, and a call outside any lambda are not caught either. "1'000" must
  // not start a character literal, and a backslash-continued macro body keeps its own line count.
  const LambdaCase cases[] = {
      {"through the captured this", "void G::Read() {\n  const auto each = [&](auto read) {\n    (this->*read)(1);\n  };\n}\n",
       "a.cpp:3: (this->*read)"},
      {"through a parameter", "auto f = [set](G& g, int v) { (g.*set)(v); };\n", "a.cpp:1: (g.*set)"},
      {"in a block inside the body", "auto f = [&] {\n  if (on) {\n    for (;;) (o.*m)();\n  }\n};\n", "a.cpp:3: (o.*m)"},
      {"a value of the call", "auto f = [&](int a) -> int { return 1 + (o->*m)(a); };\n", "a.cpp:1: (o->*m)"},
      {"a template lambda", "auto f = []<class T>(T& o) noexcept { (o.*T::m)(); };\n", "a.cpp:1: (o.*T::m)"},
      {"a mutable lambda passed on", "Run(x, [m, o]() mutable { (o.*m)(); });\n", "a.cpp:1: (o.*m)"},
      {"over two lines", "auto f = [&] {\n  (object\n     .*member)(1);\n};\n", "a.cpp:3: (object.*member)"},
      {"a lambda inside a lambda", "auto f = [&] { Run([&](G& g) { (g.*set)(2); }); };\n", "a.cpp:1: (g.*set)"},
      {"std::invoke", "auto f = [&](G& g) { std::invoke(set, g, std::invoke(get, g)); };\n", ""},
      {"outside a lambda", "void N(E* e, void (E::*tell)(int)) {\n  (e->*tell)(1);\n}\n", ""},
      {"a data member", "auto f = [field](G& g) { g.*field = 1; (d.*button)->click(); };\n", ""},
      {"in a comment and a text", "auto f = [&] {\n  // (o.*m)();\n  /* (o.*m)(); */ Say(\"(o.*m)()\", '(');\n};\n", ""},
      {"a raw text", "auto f = [&] { Say(R\"x(\"(o.*m)()\")x\"); };\n", ""},
      {"a structured binding", "for (const auto& [box, set] : list)\n  (o.*set)(box);\n", ""},
      {"an attribute and a subscript", "[[nodiscard]] int F() { return (o.*m)(a[1]); }\nint b[2] = {1, 2};\n", ""},
      {"digits apart", "auto f = [&] { return 1'000 + (o.*m)(); };\n", "a.cpp:1: (o.*m)"},
      {"a lambda after if (...)", "void F() {\n  if (on) [&] { (o.*m)(); }();\n}\n", "a.cpp:2: (o.*m)"},
      {"a lambda after else", "if (on) Run(); else [&](G& g) {\n  (g.*set)(1);\n}(g);\n", "a.cpp:2: (g.*set)"},
      {"a lambda after for (...)", "for (auto m : all) [&] { return (o->*m)(); }();\n", "a.cpp:1: (o->*m)"},
      {"an attribute after if (...)", "void F() {\n  if (on) [[likely]] { (o.*m)(); }\n}\n", ""},
      {"a subscript after a call", "int v = Row(x)[1];\nauto f = Get(y)[2] + (o.*m)();\n", ""},
      {"a lambda a macro makes", "#define EACH(f) [&](G& g) { \\\n  (g.*f)(); \\\n}\n", "a.cpp:2: (g.*f)"},
      {"a lambda an object-like macro makes", "#  define RUN \\\n  [this] { (this->*m)(); }\n", "a.cpp:2: (this->*m)"},
  };
  // Each case is a one-file tree named a.cpp, so every expected finding starts "a.cpp:".
  for (const auto& planted : cases) {
    const auto found = fence::LambdaMemberCallViolations({{"a.cpp", planted.text}});
    ExpectFinding(found, planted.what, *planted.violation == '\0' ? "" : planted.violation + std::string(kAdvice));
  }
}

// The call written in a macro reaches the lambda the macro is used in.
TEST(LayerFenceTest, AMacroCallingThroughAMemberPointerIsCaughtInsideALambda) {
  // Same advice as the test above, appended after the macro's name and the call its body holds.
  const char* const kAdvice = "(...) inside a lambda (write std::invoke(member, object, args...))";
  const SourceTree sources{
      {"a/Call.h", "#define CALL(o, m) (o.*m)()\n#define TELL(o, m, v) \\\n  (o->*m)(v)\n#define NAME o.name\n"},
      {"b.cpp", "#include \"a/Call.h\"\nvoid F() { CALL(g, set); }\nauto f = [&] {\n  CALL(g, set);\n  RECALL(g);\n};\n"},
      {"c.cpp", "auto f = [&](E* e) { if (e) TELL(e, tell, 1); return NAME; };\n"}};
  EXPECT_EQ(Joined(fence::LambdaMemberCallViolations(sources)),
            Joined({std::string("b.cpp:4: CALL, a macro of (o.*m)") + kAdvice, std::string("c.cpp:1: TELL, a macro of (o->*m)") + kAdvice}));
}

// A case planted in one file, and the finding before the advice ("" when the text keeps the rule).
struct FileCase {
  // The case's name, shown when its check fails.
  const char* what;
  // The planted file's path from the source root; its folder decides which rules apply, such as
  // platform/ for modal runs and tests/ or bench/ for includes.
  const char* path;
  const char* text;
  const char* violation;
};

// The advice is appended only to an expected finding. An empty violation stays "", which
// ExpectFinding reads as "nothing found", so that "app/A.cpp:3: exec" becomes "app/A.cpp:3: exec"
// plus kAdvice.
void ExpectFileFinding(const std::vector<std::string>& found, const FileCase& planted, const char* advice) {
  ExpectFinding(found, planted.what, *planted.violation == '\0' ? "" : planted.violation + std::string(advice));
}

// A modal loop outside platform/ is caught by its line: a close of the program ends the runs of RunModal only.
TEST(LayerFenceTest, AModalLoopOfItsOwnOutsidePlatformIsCaughtByItsLine) {
  // Appended after the file, line and name of what runs the loop.
  const char* const kAdvice = " runs a modal loop outside platform/ (a modal run goes through platform::RunModal)";
  // Caught forms include "exec ()" with a space, a pointer "&QDialog::exec", a macro body, and
  // "QFileDialog ::" split over two lines, which is reported at its first line with the spaces
  // removed. Words such as execute, execvp, execCount, QMessageBox::Warning, QFileDialog::Options
  // and open() are not caught.
  const FileCase cases[] = {  // the finding is the file, line and what runs the loop
      {"a dialog", "app/A.cpp", "void A() {\n  QDialog dialog;\n  if (dialog.exec() == QDialog::Accepted) Go();\n}\n", "app/A.cpp:3: exec"},
      {"a menu through a pointer", "tools/T.cpp", "void T(QMenu* menu) { menu->exec(QCursor::pos()); }\n", "tools/T.cpp:1: exec"},
      {"the menu's static run", "chart/C.cpp", "QMenu::exec(actions, at);\n", "chart/C.cpp:1: exec"},
      {"a form's own, unqualified", "app/F.h", "class F : public QDialog {\n  void Run() { exec (); }\n};\n", "app/F.h:2: exec"},
      {"a pointer to it", "grid/G.cpp", "Call(&QDialog::exec);\n", "grid/G.cpp:1: exec"},
      {"an event loop", "grid/L.cpp", "QEventLoop loop;\nloop.exec();\n", "grid/L.cpp:2: exec"},
      {"a macro", "plot/M.cpp", "#define RUN(d) (d).exec()\n", "plot/M.cpp:1: exec"},
      {"a message box", "tools/B.cpp", "QMessageBox::warning(this, title, text);\n", "tools/B.cpp:1: QMessageBox::warning"},
      {"a file dialog", "plotui/D.cpp", "const QString name = QFileDialog ::\n  getOpenFileName(this);\n",
       "plotui/D.cpp:1: QFileDialog::getOpenFileName"},
      {"an input dialog", "controls/I.cpp", "auto t = QInputDialog::getText(w, a, b);\n", "controls/I.cpp:1: QInputDialog::getText"},
      {"a colour dialog", "chart/K.cpp", "auto c = QColorDialog::getColor();\n", "chart/K.cpp:1: QColorDialog::getColor"},
      {"inside platform/", "platform/MessageDlg.cpp", "box.exec();\nQMessageBox::warning(w, a, b);\n", ""},
      {"in a comment and a text", "app/N.cpp", "// dialog.exec()\nSay(\"exec()\"); /* QMessageBox::warning */\n", ""},
      {"other words", "app/P.cpp",
       "QProcess::execute(p);\nexecvp(f, a);\nint execCount = 0;\nRunModal(d, [&] { return Show(); });\n"
       "QMessageBox box;\nbox.setIcon(QMessageBox::Warning);\nQFileDialog::Options o;\nd.open();\n",
       ""},
  };
  // Each case is checked as a tree of its one file.
  for (const auto& planted : cases)
    ExpectFileFinding(fence::DirectModalRunViolations({{planted.path, planted.text}}), planted, kAdvice);
}

// An include names its file from the source root: no include goes up a folder, in the libraries (as the
// compiler reads them, through a macro too), the tests or the benchmarks (as they are written).
TEST(LayerFenceTest, AnIncludeGoingUpAFolderIsCaught) {
  // Appended after the include's name as it reaches the compiler, or as written for the tests and
  // benchmarks.
  const char* const kAdvice = " (an include names its file from the source root, without \"..\")";
  // "through a macro" is reported on the #include line with the name UP stands for. In "dots
  // inside a name", ".." is no folder of its own, so "..Hidden.h" and "Name...h" pass.
  const FileCase cases[] = {  // the finding names the include
      {"through its own folder", "app/E.cpp", "#include \"app/Main.h\"\n#include \"app/../engine/MathError.h\"\n",
       "app/E.cpp:2: app/../engine/MathError.h"},
      {"through a macro", "app/E.cpp", "#define UP \"app/../engine/MathError.h\"\n#include UP\n", "app/E.cpp:2: app/../engine/MathError.h"},
      {"from its own place", "engine/A.cpp", "#include \"../engine/A.h\"\n", "engine/A.cpp:1: ../engine/A.h"},
      {"a test beside another", "tests/plot/axes/T.cpp", "  # include \"../graph/GraphDoubles.h\"\n",
       "tests/plot/axes/T.cpp:1: ../graph/GraphDoubles.h"},
      {"angled", "bench/B.cc", "#include <cmath>\n#include <engine/../platform/X.h>\n", "bench/B.cc:2: engine/../platform/X.h"},
      {"dots inside a name", "app/F.cpp", "#include \"app/..Hidden.h\"\n#include \"app/Name...h\"\n", ""},
  };
  for (const auto& planted : cases) {
    const fence::SourceTree sources{{planted.path, planted.text}};
    // A path outside tests/ and bench/ is a library file. Its includes come from PlantedIncludes,
    // which resolves a macro include, while tests and benchmarks are read through WrittenIncludes
    // as their text stands.
    const bool library = !std::string(planted.path).starts_with("tests/") && !std::string(planted.path).starts_with("bench/");
    ExpectFileFinding(fence::ParentIncludeViolations(library ? PlantedIncludes(sources) : fence::WrittenIncludes(sources)),
                      planted, kAdvice);
  }
}

TEST(LayerFenceTest, TheSourceTreeKeepsTheTable) {
  // Compares the joined findings with "", so a failure prints every finding of the real tree, one
  // per line. The tree is checked against the real Qt Widgets folder and the build folder.
  EXPECT_EQ(Joined(fence::TreeViolations(VEXAL_SOURCE_DIR, VEXAL_QT_WIDGETS_DIR, VEXAL_BUILD_DIR)), "");
}

}  // namespace
