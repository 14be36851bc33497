// The files the architecture document lists as beneath all their users: an include that leads back to a
// file including them is caught, in small planted trees and planted in the real one.

#include "cmake/fence/LayerFence.h"
#include "cmake/fence/TreeCheck.h"
#include "tests/architecture/FenceFindings.h"
#include "tests/architecture/PlantedCompiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace beneath_users_fence {
namespace {

namespace fs = std::filesystem;
using fence::SourceTree;
using fence_findings::ExpectFinding;
using fence_findings::Joined;
using fence_findings::ReadAll;

// These are the two files the document lists, in its order; the tests compare vectors, so order
// counts.
const std::vector<std::string> kModalRun{"platform/ModalRun.h", "platform/ModalRun.cpp"};

TEST(BeneathUsersFenceTest, TheDocumentListsModalRunBeneathItsDialogs) {
  EXPECT_EQ(fence::ParseBeneathUsers(ReadAll(fs::path(VEXAL_SOURCE_DIR) / "docs/ARCHITECTURE.md")), kModalRun);
  // Only the item that begins "Beneath all their users" is read. The name after "(not" is left
  // out, and the "Other:" item is ignored, which leaves {"a/B.h", "a/B.cpp"}.
  EXPECT_EQ(fence::ParseBeneathUsers("- Beneath all their users: `a/B.h` and\n  `a/B.cpp` (not `a/C`).\n- Other: `a/D.h`.\n"),
            (std::vector<std::string>{"a/B.h", "a/B.cpp"}));
}

// One planted tree of path-to-text pairs and the single finding expected from it.
struct PlantedCase {
  const char* what;
  SourceTree sources;
  const char* violation;  // "" when the tree keeps the rule
};

TEST(BeneathUsersFenceTest, AnIncludeLeadingBackToAUserIsCaughtWithItsChain) {
  const std::string run = "#include \"platform/ModalRun.h\"\n";
  const PlantedCase cases[] = {
      {"users below, nothing back",
       {{"platform/ModalRun.h", "#include \"platform/Color.h\"\n"},
        {"platform/ModalRun.cpp", run + "#include \"platform/ScopedValue.h\"\n#include <QTimer>\n"},
        {"platform/MessageDlg.h", run},
        {"platform/MessageDlg.cpp", "#include \"platform/MessageDlg.h\"\n"}},
       ""},
      {"a dialog's header",
       {{"platform/ModalRun.h", ""}, {"platform/ModalRun.cpp", run + "#include \"platform/MessageDlg.h\"\n"}, {"platform/MessageDlg.h", run}},
       "platform/ModalRun.cpp:2: platform/MessageDlg.h (platform/MessageDlg.h includes platform/ModalRun.h)"},
      {"a header whose source uses it",
       {{"platform/ModalRun.h", "#include \"platform/Menus.h\"\n"}, {"platform/ModalRun.cpp", run}, {"platform/Menus.h", ""}, {"platform/Menus.cpp", run}},
       "platform/ModalRun.h:1: platform/Menus.h (platform/Menus.cpp includes platform/ModalRun.h)"},
      {"through another file",
       {{"platform/ModalRun.h", ""},
        {"platform/ModalRun.cpp", run + "#include \"platform/Steps.h\"\n"},
        {"platform/Steps.h", "#include \"platform/InputBox.h\"\n"},
        {"platform/InputBox.h", "#include \"platform/Form.h\"\n" + run}},
       "platform/ModalRun.cpp:2: platform/Steps.h -> platform/InputBox.h (platform/InputBox.h includes platform/ModalRun.h)"},
      {"a listed file that is gone", {{"platform/ModalRun.h", ""}},
       "docs/ARCHITECTURE.md lists platform/ModalRun.cpp beneath all its users, which is not a source"},
  };
  for (const auto& planted : cases) {
    // PlantedIncludes turns the planted texts into the include graph that ReachBackViolations
    // walks.
    const auto found = fence::ReachBackViolations(kModalRun, planted_compiles::PlantedIncludes(planted.sources));
    ExpectFinding(found, planted.what, planted.violation);
  }
}

// The platform folder as the build compiles it keeps the rule; an include of any dialog planted in
// ModalRun breaks it.
TEST(BeneathUsersFenceTest, ADialogIncludedByModalRunIsCaughtInTheRealTree) {
  const auto check = fence::CheckTree({VEXAL_SOURCE_DIR, VEXAL_QT_WIDGETS_DIR, VEXAL_BUILD_DIR, 4});
  // Without ModalRun.cpp in the graph, the empty finding below would pass without checking
  // anything.
  ASSERT_TRUE(check.includes.count("platform/ModalRun.cpp"));
  EXPECT_EQ(Joined(fence::ReachBackViolations(kModalRun, check.includes)), "");
  // The real graph is copied so that the planted edges never touch the tree's own result.
  fence::IncludeGraph planted = check.includes;
  auto& modalRun = planted["platform/ModalRun.cpp"];
  for (const char* dialog : {"platform/CommonDialogs.h", "platform/FileDialogs.h", "platform/InputBox.h", "platform/Menus.h",
                             "platform/MessageDlg.h", "platform/PrinterSetupDialogs.h", "platform/Form.h"}) {
    // Each dialog is added alone and removed again before the next one, so every finding comes
    // from exactly one planted include.
    modalRun.push_back({dialog, false, 1000, dialog, ""});
    const auto found = fence::ReachBackViolations(kModalRun, planted);
    modalRun.pop_back();
    ASSERT_EQ(found.size(), 1u) << dialog << ":\n" << Joined(found);
    // The single finding must name the planted dialog, not some other file.
    EXPECT_NE(found[0].find(dialog), std::string::npos) << found[0];
  }
}

}  // namespace
}  // namespace beneath_users_fence
