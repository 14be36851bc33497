/*
 * Makes the tool-bar buttons and the menu items that run their commands, for both the Qt menus and
 * the platform menus. A button keeps its command in OnClick. Each AddButtonItem reads OnClick when
 * it is called, so the item is wired and enabled only if the button already has a command. The
 * item holds a reference to the button, so the button must outlive the item.
 */
#include "tools/plots/PlotCommandButtons.h"

#include "tools/plots/PlotWindowPictures.h"

#include "platform/ExceptionBoundary.h"
#include "platform/Menus.h"
#include "platform/ToolBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tools {

platform::TSpeedButton& AddCommandButton(platform::TToolBar& bar, const QString& name, const QString& hint,
                                         std::function<void()> run, const QString& glyphName)
{
  // An empty run means the command is not available yet: the button is added without a command and
  // its hint says so.
  const bool available = bool(run);
  platform::TSpeedButton& button =
      available ? bar.AddButton(name, hint, [run = std::move(run)] { platform::Guard(run); })
                : bar.AddButton(name, hint + QStringLiteral(" (Not available yet)"));
  button.SetGlyph(ToolButtonGlyph(glyphName.isEmpty() ? name : glyphName));
  button.SetEnabled(available);
  return button;
}

platform::TSpeedButton& AddPrintButton(platform::TToolBar& bar, std::function<void()> print)
{
  return AddCommandButton(bar, QStringLiteral("sbPrint"), QStringLiteral("Print graphic"), std::move(print));
}

platform::TSpeedButton& AddGroupPartner(platform::TToolBar& bar, const QString& name, int group)
{
  platform::TSpeedButton& partner = bar.AddButton(name, QString());
  partner.SetGroupIndex(group);
  partner.hide();
  return partner;
}

namespace {

QAction* RunsButton(QAction* action, const platform::TSpeedButton& button)
{
  if (!button.OnClick) {
    action->setEnabled(false);
    return action;
  }
  // The action is the connection's context, so the link ends when the action is destroyed. The
  // item calls OnClick directly, so it works even while the button is disabled.
  QObject::connect(action, &QAction::triggered, action, [&button] { button.OnClick(); });
  return action;
}

}  // namespace

QAction* AddButtonItem(QMenu& menu, const QString& caption, const platform::TSpeedButton& button)
{
  return RunsButton(menu.addAction(caption), button);
}

QAction* AddButtonItem(QMenuBar& bar, const QString& caption, const platform::TSpeedButton& button)
{
  return RunsButton(bar.addAction(caption), button);
}

platform::TMenuItem& AddButtonItem(platform::TMenuItem& menu, const QString& name, const QString& caption,
                                   const platform::TSpeedButton& button)
{
  platform::TMenuItem& item = menu.Add(name, caption, [&button] { button.OnClick(); });
  item.SetEnabled(bool(button.OnClick));
  return item;
}

}  // namespace tools
