#pragma once
// The About page: the program's name and the two mail buttons.

#include <QObject>

class QPushButton;
class QWidget;

namespace app {

class TAboutPage : public QObject {
 public:
  TAboutPage();

  QWidget* tsAbout;
  QPushButton* BitBtn6;   // contact by mail
  QPushButton* BitBtn10;  // "Tech. support" by mail

  void BitBtn6Click();   // mail to the contact address
  void BitBtn10Click();  // mail to technical support
};

}  // namespace app
