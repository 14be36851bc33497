#include "app/pages/PageControls.h"

#include "app/ProgramFiles.h"

#include "controls/small/TextListBox.h"
#include "platform/RadioGroup.h"
#include "platform/Shell.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace app {

namespace {

// The width a push button needs to show its caption: the text with the style's margins and frame (the
// style's own minimum is wider, and a row of them would not fit a narrow page).
int CaptionWidth(const QPushButton& button)
{
  const QStyle* style = button.style();
  return button.fontMetrics().horizontalAdvance(button.text()) +
         style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
         2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
}

}  // namespace

QWidget* NamedPage(const char* name)
{
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  return page;
}

QLineEdit* NamedEdit(QWidget* parent, const char* name, const QString& text)
{
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

controls::TTextListBox* NamedListBox(QWidget* parent, const char* name)
{
  auto* list = new controls::TTextListBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  return list;
}

platform::RadioGroup* NamedRadioGroup(QWidget* parent, const char* name, const QString& title,
                                      const QStringList& items, int columns)
{
  auto* group = new platform::RadioGroup(parent);
  group->setObjectName(QString::fromLatin1(name));
  group->setTitle(title);
  group->SetColumns(columns);
  group->SetItems(items);
  group->SetItemIndex(0);
  return group;
}

QPushButton* ClickButton(QWidget* parent, const QString& caption, const QObject* receiver,
                         std::function<void()> onClick)
{
  auto* button = new QPushButton(caption, parent);
  QObject::connect(button, &QPushButton::clicked, receiver, std::move(onClick));
  return button;
}

void EditThenFocus(QPushButton* button, QWidget* box, std::function<void()> edit)
{
  QObject::connect(button, &QPushButton::clicked, box, [box, edit = std::move(edit)] {
    edit();
    box->setFocus();
  });
}

QPushButton* HelpButton(QWidget* parent)
{
  auto* button = new QPushButton(QStringLiteral("Help"), parent);
  QObject::connect(button, &QPushButton::clicked, parent, [] { platform::ShowHelp(HelpFileName()); });
  return button;
}

QPushButton* PageButton(QWidget* page, QBoxLayout* row, const char* name, const QString& caption,
                        const QString& hint)
{
  auto* button = new QPushButton(caption, page);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  button->setMinimumWidth(CaptionWidth(*button));  // narrower than usual where the row needs it
  row->addWidget(button);
  return button;
}

void FilterName(QLineEdit& edit)
{
  const QString text = edit.text();
  QString kept;
  kept.reserve(text.size());
  qsizetype firstGone = -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    if (letter)
      kept += c;
    else if (firstGone < 0)
      firstGone = i;
  }
  if (firstGone < 0)
    return;
  // Every such character in one pass (the change runs the filter again, which finds none); the caret
  // where the first one was.
  edit.setText(kept);
  edit.setCursorPosition(int(firstGone));
}

}  // namespace app
