#pragma once
// The editor bound to a plain text file: one line of the file per paragraph, loaded whole (a line beyond
// the paragraph limit is split, never cut), saved with every character as held (tabs stay tabs),
// optionally keeping the previous file as a backup. Saving replaces the file atomically. The text is
// 8-bit (code page 1252) and is saved in the form of the file read (platform/FileCoding.h): its coding
// (code page, UTF-8, UTF-16 or UTF-32), its byte-order mark, each paragraph's own end as the text store
// carries it through edits (platform/LineEnds.h: a line split into paragraphs is one line again where no
// blanks were trimmed at the split), its final line end or its want of one, and what follows the
// end-of-file code as it was; a text as it was read is saved as the file's own bytes. A loaded text
// shows an empty paragraph after its lines, which is no line of the file while it stays empty: joined to
// the line above, it leaves that line's end and the final line end (or its want) as they were; text
// typed there is the last line, without an end. A file whose text the code page can't hold (a character
// it lacks, or a file platform::TUnreadable names) is held as the file's bytes and is read-only, so that
// nothing typed puts code-page bytes among those of another coding.

#include "controls/editor/Editor.h"
#include "platform/LineEnds.h"
#include "platform/TextFile.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
  // Writes the text to name (FileName stays); raises platform::EFileError "Can't create file ", and
  // platform::ETextNotWritable for a text that no coding writes so that it reads back (nothing written).
  // With MakeBackup the old file is first copied to its backup, with its permissions; a refused save
  // makes none.
  virtual void SaveToFile(const QString& name);
  // The file's bytes as SaveToFile writes them.
  std::string FileText() const;
  // The form of the file read, in which the text is saved (a new text's: code page, CR LF).
  const platform::TFileForm& Form() const { return form_; }
  // The text is the file's bytes, read-only (with NotHeld, the first character the 8-bit text can't
  // hold; 0 for a file Unreadable).
  bool HeldAsBytes() const { return asBytes_; }
  char32_t NotHeld() const { return notHeld_; }
  platform::TUnreadable Unreadable() const { return unreadable_; }

  // Shares other's text store and takes its file name.
  void Attach(TOvcCustomTextFileEditor& other);

 private:
  // The lines of the file the paragraphs stand for, and their ends.
  struct TFileLines {
    std::vector<std::string> Texts;
    platform::TLineEnds Ends;
    bool operator==(const TFileLines&) const = default;
  };

  void AppendPara(const TEndedPara& para);
  void LoadText(const platform::TEightBitFileText& text);
  // Takes the file's form and bytes, and the lines its paragraphs now hold as the lines read.
  void TakeFile(const platform::TEightBitFileText& text, const QByteArray& bytes);
  void ForgetFile();
  // The paragraphs as lines of the file: an empty last paragraph is no line, and in a file without a
  // final line end the last line has none (but an empty one, which would be no line). A text no file
  // was read into ends every line as the form does.
  TFileLines FileLines() const;
  void MakeBackupFile(const QString& name) const;

  std::string backupExt_ = "BAK";
  QString fileName_;
  bool makeBackup_ = false;
  bool isOpen_ = false;
  platform::TFileForm form_;
  bool asBytes_ = false;
  char32_t notHeld_ = 0;
  platform::TUnreadable unreadable_ = platform::TUnreadable::No;
  // The paragraphs' ends are those of a file read (else every line ends as the form does), and whether
  // its last line had an end; the file read and its lines as the paragraphs held them (these are saved
  // as its bytes); the text from its end-of-file code on.
  bool endsRead_ = false;
  bool finalLineEnd_ = true;
  TFileLines readLines_;
  std::string tail_;
  QByteArray readBytes_;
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
