#pragma once
// Controls the pages build alike: named edits, radio groups and buttons, and the "Help" button.

#include <QString>
#include <QStringList>

#include <functional>

class QBoxLayout;
class QObject;
class QLineEdit;
class QPushButton;
class QWidget;
namespace controls {
class TTextListBox;
}
namespace platform {
class RadioGroup;
}

namespace app {

inline const QString kLoadFileHint = QStringLiteral("Load expressions from file...   < Ctrl+O>");
inline const QString kSaveFileHint = QStringLiteral("Save to file... <Ctrl+S>");
inline const QString kTextFileFilter = QStringLiteral("Text files (*.txt)|*.txt|All files (*.*)|*.*");

// A page of the main window's tabs.
QWidget* NamedPage(const char* name);
QLineEdit* NamedEdit(QWidget* parent, const char* name, const QString& text = {});
controls::TTextListBox* NamedListBox(QWidget* parent, const char* name);
// A radio group of the items in the columns given, the first item chosen.
platform::RadioGroup* NamedRadioGroup(QWidget* parent, const char* name, const QString& title,
                                      const QStringList& items, int columns);
// A button whose click runs onClick while receiver lives.
QPushButton* ClickButton(QWidget* parent, const QString& caption, const QObject* receiver,
                         std::function<void()> onClick);
// A click of the button runs edit and gives the focus back to box, where the keys go on from the edit.
void EditThenFocus(QPushButton* button, QWidget* box, std::function<void()> edit);
// A "Help" button: the program's help.
QPushButton* HelpButton(QWidget* parent);
// A button added to a page's row of buttons, as narrow as its caption allows.
QPushButton* PageButton(QWidget* page, QBoxLayout* row, const char* name, const QString& caption,
                        const QString& hint = {});

// Deletes from the edit what is not an ASCII letter.
void FilterName(QLineEdit& edit);

}  // namespace app
