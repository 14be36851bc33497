// Every box and dialog run modally, shown as the user sees it over a window that runs modally itself:
// no minimise button, hung on that window, and back at once, with its owner, when minimised.
#include "platform/CommonDialogs.h"
#include "platform/FileDialogs.h"
#include "platform/Form.h"
#include "platform/InputBox.h"
#include "platform/MessageDlg.h"
#include "platform/PrinterSetupDialogs.h"
#include "tests/platform/ScriptReporter.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::FailTest;

// The window whose native window shown is transient for, or its parent's window.
const QWidget* OwnerOf(const QWidget& shown)
{
  if (const QWidget* parent = shown.parentWidget())
    return parent->window();
  const QWindow* owner = shown.windowHandle() ? shown.windowHandle()->transientParent() : nullptr;
  for (const QWidget* candidate : QApplication::topLevelWidgets())
    if (owner && candidate->windowHandle() == owner)
      return candidate;
  return nullptr;
}

void Settle()
{
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// What a modal window shown over owner must be; then both are minimised, as a window manager may do.
void ExpectHeldModal(QWidget& shown, QWidget& owner)
{
  EXPECT_FALSE(shown.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(shown.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(OwnerOf(shown), &owner);
  owner.setWindowState(owner.windowState() | Qt::WindowMinimized);
  shown.setWindowState(shown.windowState() | Qt::WindowMinimized);
  Settle();
  EXPECT_FALSE(shown.isMinimized());
  EXPECT_FALSE(owner.isMinimized());
  EXPECT_TRUE(shown.isVisible());
}

// A box or dialog opened by open, shown for real; whileShown looks at it, then it is cancelled.
std::function<void(const std::function<void(QWidget&)>&)> ShownForReal(std::function<void()> open)
{
  return [open = std::move(open)](const std::function<void(QWidget&)>& whileShown) {
    ModalScript script(FailTest());
    script.ShowAsForReal([&](QWidget& shown) {
      whileShown(shown);
      static_cast<QDialog&>(shown).reject();
    });
    open();
    EXPECT_EQ(script.StepsLeft(), 0);
  };
}

TEST(ModalFrame, NoModalWindowCanBeMinimisedAwayFromItsOwner)
{
  struct TCase {
    const char* Name;
    std::function<void(const std::function<void(QWidget&)>&)> Run;
  };
  const TCase cases[] = {
      {"message box", ShownForReal([] { MessageDlg(QStringLiteral("Delete Series1?"), mtConfirmation, mbYesNo); })},
      {"input box", ShownForReal([] {
         QString text = QStringLiteral("Series1");
         InputQuery(QStringLiteral("Change Series Title"), QStringLiteral("New Series Title:"), text);
       })},
      {"colour dialog", ShownForReal([] { TColorDialog().Execute(); })},
      {"font dialog", ShownForReal([] { TFontDialog().Execute(); })},
      {"open dialog", ShownForReal([] { TOpenDialog().Execute(); })},
      {"printer set-up dialog", ShownForReal([] { TPrinterSetupDialog().Execute(); })},
      {"page set-up dialog", ShownForReal([] { TPageSetupDialog().Execute(); })},
      // A window that asks for a minimise button of its own, run modally.
      {"window", [](const std::function<void(QWidget&)>& whileShown) {
         Form window;
         window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
         ModalScript script(FailTest());
         script.Act([&](Form& shown) {
           whileShown(shown);
           shown.SetModalResult(mrCancel);
         });
         window.ShowModal();
         EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);  // its own again afterwards
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Form owner;
    owner.setWindowTitle(QStringLiteral("Owner"));
    bool shown = false;
    ModalScript script(FailTest());
    script.Act([&](Form& running) {
      c.Run([&](QWidget& modal) {
        shown = true;
        ExpectHeldModal(modal, running);
      });
      running.SetModalResult(mrOk);
    });
    owner.ShowModal();
    EXPECT_TRUE(shown);
  }
}

}  // namespace
}  // namespace platform
