/*
 * Builds the menu items a program uses, shows them as a Qt menu bar or a one-shot popup, and
 * routes key presses to item shortcuts. Items form a tree of owned TMenuItem objects, and any
 * change reports to the root's OnChange. TMainMenu uses that to mark its bar stale and queue one
 * rebuild; TPopupMenu builds a fresh QMenu for each Popup. Both Qt views hold references to the
 * items, so they must be rebuilt before an item they show is destroyed. Clicks run through
 * TMenuItem::Click, which skips disabled items and separators.
 */
#include "platform/Menus.h"

#include "platform/ExceptionBoundary.h"
#include "platform/KeyTranslation.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <map>

namespace platform {

namespace {

// Names the key part of a shortcut for display: F1 to F24 by number (VK_F1 + 4 gives "F5"), digits
// and capital letters as themselves, and a fixed word for the listed keys.
QString ShortcutKeyName(int key)
{
  if (key >= VK_F1 && key <= VK_F1 + 23)
    return QStringLiteral("F%1").arg(key - VK_F1 + 1);
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
    return QString(QChar(key));
  switch (key) {
  case VK_DELETE: return QStringLiteral("Del");
  case VK_INSERT: return QStringLiteral("Ins");
  case VK_RETURN: return QStringLiteral("Enter");
  case VK_ESCAPE: return QStringLiteral("Esc");
  case VK_BACK: return QStringLiteral("BkSp");
  case VK_TAB: return QStringLiteral("Tab");
  case VK_SPACE: return QStringLiteral("Space");
  case VK_HOME: return QStringLiteral("Home");
  case VK_END: return QStringLiteral("End");
  case VK_PRIOR: return QStringLiteral("PgUp");
  case VK_NEXT: return QStringLiteral("PgDn");
  case VK_LEFT: return QStringLiteral("Left");
  case VK_RIGHT: return QStringLiteral("Right");
  case VK_UP: return QStringLiteral("Up");
  case VK_DOWN: return QStringLiteral("Down");
  // Any other code shows as its number after "#", so every key still gets visible text.
  default: return QStringLiteral("#%1").arg(key);
  }
}

// Removes the accelerator marks: "&&" first becomes a placeholder so it can survive the removal of
// single "&" as one literal "&". For example, "Save && &Exit" gives "Save & Exit".
QString PlainCaption(QString caption)
{
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return caption;
}

// Depth-first search for the first leaf that is not a separator, matched by name or by caption
// without accelerators. Visibility and enabling are left to the caller.
TMenuItem* FindChoice(TMenuItem& item, const QString& name)
{
  for (int i = 0; i < item.Count(); ++i) {
    TMenuItem& sub = item.Item(i);
    if (!sub.IsLine() && sub.Count() == 0 && (sub.Name() == name || PlainCaption(sub.Caption()) == name))
      return &sub;
    if (TMenuItem* found = FindChoice(sub, name))
      return found;
  }
  return nullptr;
}

// Depth-first search for the first leaf item whose shortcut equals the combined code. A sub-menu
// is never matched itself, only searched.
TMenuItem* FindShortCut(TMenuItem& item, TShortCut shortCut)
{
  for (int i = 0; i < item.Count(); ++i) {
    TMenuItem& sub = item.Item(i);
    if (sub.ShortCutKey() == shortCut && sub.Count() == 0)
      return &sub;
    if (TMenuItem* found = FindShortCut(sub, shortCut))
      return found;
  }
  return nullptr;
}

// Flattens the visible items into one list, so items from sub-menus appear inline and a disabled
// leaf gets " (disabled)".
void ListCaptions(const TMenuItem& item, QStringList& out)
{
  for (int i = 0; i < item.Count(); ++i) {
    const TMenuItem& sub = item.Item(i);
    if (!sub.Visible() || sub.IsLine())
      continue;
    if (sub.Count() > 0)
      ListCaptions(sub, out);
    else
      out << PlainCaption(sub.Caption()) + (sub.Enabled() ? QString() : QStringLiteral(" (disabled)"));
  }
}

// Hands every key pressed in the menu's window to IsShortCut first; a key it uses goes no further.
class TMenuKeyFilter : public QObject {
public:
  // Installed on the application rather than the window, so the filter sees key presses before any
  // child widget of the window handles them.
  TMenuKeyFilter(TMainMenu& menu, QWidget& window) : menu_(menu), window_(&window)
  {
    qApp->installEventFilter(this);
  }
  ~TMenuKeyFilter() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // window_ turns null when the window is destroyed, and from then on every event passes through
    // untouched.
    if (event->type() != QEvent::KeyPress || !window_)
      return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only the widget that first receives the key in this window counts. Parents that see the same
    // unhandled key later are ignored, so a shortcut cannot fire twice.
    if (!widget || widget->window() != window_->window() || widget != Receiver())
      return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    const int virtualKey = VirtualKeyFromQt(key.key(), key.modifiers());
    // Zero means the Qt key has no virtual-key code, so no shortcut can match it.
    if (virtualKey == 0)
      return false;
    bool used = false;
    // Returning true consumes the key, so the focused control never sees a key that clicked an
    // item.
    Guard([&] { used = menu_.IsShortCut(virtualKey, ShiftStateFromQt(key.modifiers())); });
    return used;
  }

private:
  // A key travels up the parents when unhandled; it is offered once, where it arrived first.
  QWidget* Receiver() const
  {
    // A window with no focused widget receives keys itself.
    QWidget* focus = window_->window()->focusWidget();
    return focus ? focus : window_->window();
  }

  TMainMenu& menu_;
  QPointer<QWidget> window_;
};

}  // namespace

// ORs the modifier bits above the key code: 'P' with ssCtrl gives 'P' | 0x4000.
TShortCut ShortCut(int key, TShiftState shift)
{
  return key | ((shift & ssShift) ? scShift : 0) | ((shift & ssCtrl) ? scCtrl : 0) | ((shift & ssAlt) ? scAlt : 0);
}

// Zero means no shortcut and gives empty text. Modifiers are always written in the order Ctrl,
// Shift, Alt.
QString ShortCutToText(TShortCut shortCut)
{
  if (shortCut == 0)
    return {};
  QString text;
  if (shortCut & scCtrl)
    text += QStringLiteral("Ctrl+");
  if (shortCut & scShift)
    text += QStringLiteral("Shift+");
  if (shortCut & scAlt)
    text += QStringLiteral("Alt+");
  // The low byte is the key; the modifier flags all lie above it.
  return text + ShortcutKeyName(shortCut & 0xFF);
}

TMenuItem::TMenuItem(QString name, QString caption) : name_(std::move(name)), caption_(std::move(caption)) {}

// Walks the parent links to the top item, so a change at any depth reaches the one OnChange set on
// the root.
void TMenuItem::Changed()
{
  TMenuItem* root = this;
  while (root->parent_)
    root = root->parent_;
  if (root->OnChange)
    root->OnChange();
}

void TMenuItem::SetChecked(bool on)
{
  checked_ = on;
  // Only siblings under the same parent with the same GroupIndex are unchecked, and only when this
  // item is itself a checked radio item.
  if (on && radio_ && parent_)
    for (const auto& other : parent_->items_)
      if (other.get() != this && other->radio_ && other->group_ == group_)
        other->checked_ = false;
  // One notification covers this item and every sibling it unchecked.
  Changed();
}

TMenuItem& TMenuItem::Add(const QString& name, const QString& caption, std::function<void()> onClick)
{
  // Each item is held by unique_ptr, so the returned reference and parent_ pointers stay valid
  // when items_ grows.
  auto item = std::make_unique<TMenuItem>(name, caption);
  item->parent_ = this;
  item->OnClick = std::move(onClick);
  items_.push_back(std::move(item));
  Changed();
  return *items_.back();
}

TMenuItem& TMenuItem::AddLine()
{
  // The caption "-" is what makes IsLine true. The generated name is "N" plus the new position, so
  // the third item added as a line is named "N3".
  return Add(QStringLiteral("N%1").arg(items_.size() + 1), QStringLiteral("-"));
}

// Pre-order: this item matches before any of its sub-items, and the first match in insertion order
// wins.
TMenuItem* TMenuItem::Find(const QString& name)
{
  if (name_ == name)
    return this;
  for (const auto& item : items_)
    if (TMenuItem* found = item->Find(name))
      return found;
  return nullptr;
}

bool TMenuItem::Reachable() const
{
  // The loop stops at the item without a parent, so the root's own enabled and visible flags are
  // never tested.
  for (const TMenuItem* item = this; item && item->parent_; item = item->parent_)
    if (!item->enabled_ || !item->visible_)
      return false;
  return true;
}

void TMenuItem::Click()
{
  // Visibility is not checked here; callers that need it use Reachable first.
  if (!enabled_ || IsLine())
    return;
  if (OnClick)
    OnClick();
}

// Each level keeps its own map of radio groups, so equal GroupIndex values in different sub-menus
// do not share a group.
void FillQtMenu(QMenu& menu, const TMenuItem& items, const std::function<void(TMenuItem&)>& chosen)
{
  std::map<int, QActionGroup*> groups;
  for (int i = 0; i < items.Count(); ++i) {
    TMenuItem& item = items.Item(i);
    if (!item.Visible())
      continue;
    if (item.IsLine()) {
      menu.addSeparator();
      continue;
    }
    if (item.Count() > 0) {
      QMenu* sub = menu.addMenu(item.Caption());
      sub->setEnabled(item.Enabled());
      FillQtMenu(*sub, item, chosen);
      continue;
    }
    const QString shortCut = ShortCutToText(item.ShortCutKey());
    // The text after the tab shows the shortcut beside the caption. No QKeySequence is set, so the
    // key itself works only through IsShortCut.
    QAction* action = menu.addAction(shortCut.isEmpty() ? item.Caption() : item.Caption() + QLatin1Char('\t') + shortCut);
    action->setObjectName(item.Name());
    action->setEnabled(item.Enabled());
    action->setStatusTip(item.Hint);
    // A radio item is always checkable even when unchecked, and a plain item only while it is
    // checked.
    if (item.Checked() || item.RadioItem()) {
      action->setCheckable(true);
      action->setChecked(item.Checked());
    }
    if (item.RadioItem()) {
      QActionGroup*& group = groups[item.GroupIndex()];
      if (!group)
        group = new QActionGroup(&menu);  // owned by the menu
      group->addAction(action);
    }
    // The lambda keeps a reference to the item, valid only while the item lives, and a copy of
    // chosen. The menu is the context, so the connection ends with the menu.
    QObject::connect(action, &QAction::triggered, &menu, [&item, chosen] { chosen(item); });
  }
}

// The bar is parented to the window, so Qt deletes it with the window; bar_ then turns null and
// rebuilds stop.
TMainMenu::TMainMenu(QWidget& window)
    : root_(QStringLiteral("MainMenu"), {}), bar_(new QMenuBar(&window)),
      keys_(std::make_unique<TMenuKeyFilter>(*this, window))
{
  root_.OnChange = [this] {
    // While a rebuild is already queued, further changes add nothing, so many changes in one
    // handler cost a single rebuild.
    if (stale_ || !bar_)
      return;
    stale_ = true;
    QMetaObject::invokeMethod(&context_, [this] { Rebuild(); }, Qt::QueuedConnection);
  };
  // stale_ starts true, so this first call fills the bar at once.
  Rebuild();
}

QMenuBar& TMainMenu::Bar()
{
  // Rebuilds at once when a change is still waiting, so the caller never sees outdated menus.
  if (stale_)
    Rebuild();
  return *bar_;
}

TMainMenu::~TMainMenu()
{
  // Changes made to the items after this point no longer queue rebuilds.
  root_.OnChange = nullptr;
}

void TMainMenu::Rebuild()
{
  if (!bar_ || !stale_)
    return;
  // Cleared before building, so a change made while building queues a fresh rebuild.
  stale_ = false;
  // The old menus go once the running event is over: one of them may be the sender.
  for (QAction* action : bar_->actions()) {
    bar_->removeAction(action);
    if (QMenu* menu = action->menu())
      menu->deleteLater();
    // Only actions the bar itself created are deleted; a sub-menu's action belongs to its menu.
    if (action->parent() == bar_)
      action->deleteLater();
  }
  for (int i = 0; i < root_.Count(); ++i) {
    TMenuItem& top = root_.Item(i);
    if (!top.Visible())
      continue;
    // A top-level item without sub-items becomes a bar action that clicks directly.
    if (top.Count() == 0) {
      QAction* action = bar_->addAction(top.Caption());
      action->setObjectName(top.Name());
      action->setEnabled(top.Enabled());
      QObject::connect(action, &QAction::triggered, bar_, [&top] { Guard([&] { top.Click(); }); });
      continue;
    }
    QMenu* menu = bar_->addMenu(top.Caption());
    menu->setObjectName(top.Name());
    menu->setEnabled(top.Enabled());
    FillQtMenu(*menu, top, [](TMenuItem& item) { Guard([&] { item.Click(); }); });
  }
}

bool TMainMenu::IsShortCut(int key, TShiftState shift)
{
  // Only the first match in depth-first order is tried; if it is hidden or disabled, or an item
  // above it is, the key is not used.
  TMenuItem* item = FindShortCut(root_, ShortCut(key, shift));
  if (!item || !item->Reachable())
    return false;
  item->Click();
  return true;
}

TPopupMenu::TPopupMenu() : root_(QStringLiteral("PopupMenu"), {}) {}

QString TPopupMenu::Describe() const
{
  QStringList captions;
  // Lists every visible choice for script error messages, for example "popup menu: Copy, Paste
  // (disabled)".
  ListCaptions(root_, captions);
  return QStringLiteral("popup menu: ") + captions.join(QStringLiteral(", "));
}

bool TPopupMenu::ChooseItem(const QString& name)
{
  // Records the choice only; Popup clicks it after the modal run returns.
  TMenuItem* item = FindChoice(root_, name);
  if (!item || !item->Reachable())
    return false;
  chosen_ = item;
  return true;
}

bool TPopupMenu::Popup(int screenX, int screenY)
{
  // Runs before the Qt menu is built, so items changed here show in this popup.
  if (OnPopup)
    OnPopup();
  // chosen_ is set either by the Qt menu's callback or by ChooseItem when a script answers. The
  // lambda's result is a modal result, but Popup decides only by chosen_.
  chosen_ = nullptr;
  RunModal(*this, [this, screenX, screenY] {
    QMenu menu;
    FillQtMenu(menu, root_, [this](TMenuItem& item) { chosen_ = &item; });
    menu.exec(QPoint(screenX, screenY));
    return chosen_ ? mrOk : mrCancel;
  });
  // Copied and cleared before Click, so an OnClick that opens this popup again starts with no
  // choice.
  TMenuItem* chosen = chosen_;
  chosen_ = nullptr;
  if (!chosen)
    return false;
  chosen->Click();
  return true;
}

// The script step that answers a popup menu.
ModalScript& ModalScript::ChooseItem(const QString& name)
{
  // An unknown, hidden or disabled item is reported and answered as a cancel.
  return On<TPopupMenu>("a popup menu", [this, name](TPopupMenu& menu) {
    if (!menu.ChooseItem(name)) {
      Report(QStringLiteral("Modal script found no enabled item \"%1\" in the %2").arg(name, menu.Describe()));
      return mrCancel;
    }
    return mrOk;
  });
}

}  // namespace platform
