#pragma once
// The export dialog: a chart to the clipboard or to a file as a bitmap, a metafile, an enhanced
// metafile or a native chart file, the last through the native-save hook its opener sets.

#include "platform/FileDialogs.h"
#include "platform/Form.h"
#include "platform/RadioGroup.h"

#include <QPointer>
#include <QPushButton>
#include <functional>

namespace chart {

class TCustomTeePanel;

inline const QString kExportCaption = QStringLiteral("Export Vexal Chart");

// Writes the native file of a panel; empty unless an opener set it for its run.
using TNativeSaveHook = std::function<void(TCustomTeePanel& panel, const QString& fileName)>;
TNativeSaveHook& NativeSaveHook();

// Sets the hook for a scope and empties it when the scope ends, on every path.
class TNativeSaveHookScope {
public:
  explicit TNativeSaveHookScope(TNativeSaveHook hook) { NativeSaveHook() = std::move(hook); }
  ~TNativeSaveHookScope() { NativeSaveHook() = nullptr; }
  TNativeSaveHookScope(const TNativeSaveHookScope&) = delete;
  TNativeSaveHookScope& operator=(const TNativeSaveHookScope&) = delete;
};

// The formats, as the radio group and the save dialog's filter list them.
enum TExportFormat { efBitmap = 0, efMetafile = 1, efEnhancedMetafile = 2, efNative = 3 };

// The format a file name's extension names (case-insensitive), else -1.
int ExportFormatOfName(const QString& fileName);

class TTeeExportForm : public platform::Form {
public:
  explicit TTeeExportForm(TCustomTeePanel& panel, QWidget* owner = nullptr);

  platform::RadioGroup& RGFormat() const { return *rgFormat_; }
  QPushButton& Button1() const { return *button1_; }  // "&Copy to Clipboard"
  QPushButton& Button2() const { return *button2_; }  // "&Save To File..."
  QPushButton& Button3() const { return *button3_; }  // "Close"
  const platform::TSaveDialog& SaveDialog1() const { return saveDialog1_; }

  void RGFormatClick();
  void Button1Click();
  void Button2Click();

private:
  void SaveAs(int format, const QString& fileName);

  TCustomTeePanel& panel_;
  QPointer<platform::RadioGroup> rgFormat_;
  QPointer<QPushButton> button1_;
  QPointer<QPushButton> button2_;
  QPointer<QPushButton> button3_;
  platform::TSaveDialog saveDialog1_;
};

}  // namespace chart
