#pragma once
// "Format Help": a read-only text on the number formats of the plot's info bubble.

#include "platform/Form.h"

class QPlainTextEdit;

namespace plotui {

class TfmGraphFormatHelp : public platform::Form {
public:
  explicit TfmGraphFormatHelp(QWidget* parent = nullptr);

  QPlainTextEdit* Memo1;
};

// The text the window shows, one line per entry.
const QStringList& FormatHelpLines();

}  // namespace plotui
