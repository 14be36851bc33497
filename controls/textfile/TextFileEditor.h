#pragma once
// The editor bound to a plain text file: one line of the file per paragraph, loaded whole (a line beyond
// the paragraph limit is split, never cut), saved with CR LF line ends and every character as held
// (tabs stay tabs), optionally keeping the previous file as a backup. Saving replaces the file
// atomically. The text is 8-bit (code page 1252): a file of valid UTF-8 is read as UTF-8 and saved as
// UTF-8 again; one with a character the code page lacks is held as the file's bytes and saved unchanged.

#include "controls/editor/Editor.h"
#include "platform/TextFile.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace controls {

class TOvcCustomTextFileEditor : public TOvcCustomEditor {
 public:
  explicit TOvcCustomTextFileEditor(QWidget* parent = nullptr);

  // Extension of the backup file without the dot, at most 3 characters.
  const std::string& BackupExt() const { return backupExt_; }
  void SetBackupExt(std::string_view ext);
  const QString& FileName() const { return fileName_; }
  // A name that differs ignoring case closes the file (the text stays); one trailing full stop goes.
  void SetFileName(const QString& name);
  bool MakeBackup() const { return makeBackup_; }
  void SetMakeBackup(bool on) { makeBackup_ = on; }
  bool IsOpen() const { return isOpen_; }
  // True loads FileName; false empties the editor. Nothing without a file name.
  void SetIsOpen(bool open);

  // Replaces the text by the file's lines. Raises platform::EFileError when the file can't be read and
  // EEditorError when the text store's limits are exceeded; a failed load closes the file.
  virtual void LoadFromFile(const QString& name);
  // As LoadFromFile, as one step of the undo history, so that Undo brings the text back. When the
  // history can't hold the step, mayDiscard is asked first: on false nothing changes and the result is
  // false. A load refused by the text store's limits leaves the text as it was.
  bool ReplaceFromFile(const QString& name, const std::function<bool()>& mayDiscard);
  // Where the last ReplaceFromFile's step is: Gone once a load or a later history dropped it.
  TOvcParaList::TReplacedState ReplacedState() const;
  // Writes the text to name (FileName stays); raises platform::EFileError "Can't create file ". With
  // MakeBackup the old file is first copied to its backup, with its permissions; a refused save makes none.
  virtual void SaveToFile(const QString& name);
  // The file's bytes as SaveToFile writes them.
  std::string FileText() const;
  // How the text stands in its file (platform/TextFile.h): as code-page bytes, UTF-8 or the bytes read.
  platform::TFileCoding Coding() const { return coding_; }
  // The first character of the file loaded that the 8-bit text can't hold (then held as the file's
  // bytes); 0 when it holds every one.
  char32_t NotHeld() const { return notHeld_; }

  // Shares other's text store and takes its file name.
  void Attach(TOvcCustomTextFileEditor& other);

 private:
  int AppendPara(std::string_view text);
  void AppendLine(std::string_view text);
  void LoadText(const platform::TEightBitFileText& text);
  void MakeBackupFile(const QString& name) const;

  std::string backupExt_ = "BAK";
  QString fileName_;
  bool makeBackup_ = false;
  bool isOpen_ = false;
  platform::TFileCoding coding_ = platform::TFileCoding::CodePage;
  char32_t notHeld_ = 0;
  // The last ReplaceFromFile: its text store and its step.
  const TOvcParaList* replacedList_ = nullptr;
  std::uint32_t replacedStep_ = 0;
};

class TOvcTextFileEditor : public TOvcCustomTextFileEditor {
 public:
  using TOvcCustomTextFileEditor::TOvcCustomTextFileEditor;
};

// The backup name of a file: its extension replaced by a full stop and ext.
QString BackupFileName(const QString& name, std::string_view ext);

}  // namespace controls
