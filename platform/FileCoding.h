#pragma once
// How a text file stands on disk: its coding, byte-order mark and line ends, read from its bytes so that a
// save writes its text back the same way. A file is read in one coding and written in one coding.

#include "platform/Exceptions.h"
#include "platform/LineEnds.h"

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace platform {

// UTF-32 after its byte-order mark (FF FE 00 00 little-endian, 00 00 FE FF big-endian); UTF-16 after its
// mark (FF FE, FE FF), or without one where its NUL bytes show mostly Latin text (more than half its
// characters from U+0001 to U+00FF; no NUL character, no control character but tab, line and page ends, no
// unpaired surrogate, no U+FFFE or U+FFFF); UTF-8 when the bytes are valid UTF-8 beyond plain ASCII (after
// its mark EF BB BF or without); else code page 1252 (platform/CodePage.h), which reads every byte.
enum class TFileCoding { CodePage, Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

struct TFileForm {
  TFileCoding Coding = TFileCoding::CodePage;
  bool Mark = false;            // the file starts with its coding's byte-order mark
  std::string LineEnd = "\r\n";  // the file's first line end: CR LF, LF or CR (CR LF when it has none)
  bool FinalLineEnd = true;     // the last line has a line end too (so has an empty file)
  TLineEnds Ends = {};          // each line's end, as platform::LineEndsOf reads the text
};

// Why a file is held as its bytes rather than read as text of its coding: bytes after a mark that are no
// text of the mark's coding, or NUL bytes in a file of even length that reads as no UTF-16, as text of 16
// or 32 bits without its mark would (a file of odd length is no such text: it reads as the code page).
enum class TUnreadable { No, NoUtf16AfterMark, NoUtf32AfterMark, NulBytes };

// A file's text, without its mark and with its line ends as they stand.
struct TFileText {
  QString Text;  // with Unreadable, the file's bytes read as the code page
  TFileForm Form;
  TUnreadable Unreadable = TUnreadable::No;
  bool Valid() const { return Unreadable == TUnreadable::No; }
};
TFileText DecodedFileText(std::string_view bytes);
// DecodedFileText reads the bytes as the code page (no mark, no UTF-16 and no valid UTF-8 beyond ASCII).
bool ReadsAsCodePage(std::string_view bytes);

// A save's bytes are read back as the file is opened before they are written: bytes that would read as
// other text are never written (platform/FileReadBack.cpp). Where no form writes a text so that it reads
// back, the writers below raise this error, its message saying why.
class ETextNotWritable : public EFileError {
 public:
  explicit ETextNotWritable(const QString& reason);
};

// Text in a file's form (its line ends already in it), bytes that DecodedFileText reads as the text. The
// code page has no byte for some characters, and its bytes may read back as another coding: such text is
// written in UTF-8 without a mark, whole. UTF-16 without a mark whose bytes would no longer read so gets
// the mark. Bytes of the form that still read as other text give way to the coding with its mark, then to
// UTF-8 with its mark; raises ETextNotWritable when none reads back (an unpaired surrogate).
QByteArray EncodedFileText(const QString& text, const TFileForm& form);

// The form's line ends of a text: each line's, the first (CR LF when it has none) and the final one.
void ReadLineEnds(std::string_view text, TFileForm& form);

// How 8-bit text (code page 1252) stands in a file: its characters in the file's coding, or the file's
// bytes as they are when the 8-bit text can't hold the file's text (a character the code page lacks, or
// the file Unreadable). Text held as bytes is not for editing: a change to it would put bytes of the code
// page among those of another coding. The form's line ends are those of Text.
struct TEightBitFileText {
  std::string Text;
  TFileForm Form;
  bool AsBytes = false;
  char32_t NotHeld = 0;  // with AsBytes: the first character the 8-bit text can't hold (0: Unreadable)
  TUnreadable Unreadable = TUnreadable::No;
};
TEightBitFileText EightBitFromFileBytes(std::string_view bytes);
// The file's bytes of 8-bit text (its line ends already in it): EightBitFromFileBytes reads them as the
// text (held as bytes with asBytes), in the form as EncodedFileText chooses it; text held as bytes is
// written as it is, and raises ETextNotWritable where those bytes would read as other text.
std::string FileBytesFromEightBit(std::string_view text, const TFileForm& form, bool asBytes = false);

// Why text is held as the file's bytes, for a message.
QString HeldAsBytesReason(char32_t notHeld, TUnreadable unreadable);

}  // namespace platform
