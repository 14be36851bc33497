#pragma once
// How a text file stands on disk: its coding, byte-order mark and line ends, read from its bytes so that a
// save writes its text back the same way. A file is read in one coding and written in one coding.

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace platform {

// UTF-16 after its byte-order mark (FF FE little-endian, FE FF big-endian); UTF-8 when the bytes are valid
// UTF-8 beyond plain ASCII (after its mark EF BB BF or without); else code page 1252 (platform/CodePage.h),
// which reads every byte.
enum class TFileCoding { CodePage, Utf8, Utf16LE, Utf16BE };

struct TFileForm {
  TFileCoding Coding = TFileCoding::CodePage;
  bool Mark = false;            // the file starts with its coding's byte-order mark
  std::string LineEnd = "\r\n";  // the file's first line end: CR LF, LF or CR (CR LF when it has none)
  bool FinalLineEnd = true;     // the last line has a line end too (so has an empty file)
};

bool IsUtf16(TFileCoding coding);

// A file's text, without its mark and with its line ends as they stand.
struct TFileText {
  QString Text;
  TFileForm Form;
  bool Valid = true;  // false for a UTF-16 mark before bytes that are no UTF-16 (Text reads them as the code page)
};
TFileText DecodedFileText(std::string_view bytes);
// DecodedFileText reads the bytes as the code page (no UTF-16 mark, no valid UTF-8 beyond plain ASCII).
bool ReadsAsCodePage(std::string_view bytes);

// Text in a file's form (its line ends already in it). The code page has no byte for some characters,
// and its bytes may read back as UTF-8: such text is written in UTF-8 without a mark, whole.
QByteArray EncodedFileText(const QString& text, const TFileForm& form);

// The form's line end and final line end of a text (CR LF when it has no line end).
void ReadLineEnds(std::string_view text, TFileForm& form);

// How 8-bit text (code page 1252) stands in a file: its characters in the file's coding, or the file's
// bytes as they are when the 8-bit text can't hold the file's text (a character the code page lacks, or
// bytes after a UTF-16 mark that are no UTF-16). Text held as bytes is not for editing: a change to it
// would put bytes of the code page among those of another coding.
struct TEightBitFileText {
  std::string Text;
  TFileForm Form;
  bool AsBytes = false;
  char32_t NotHeld = 0;  // with AsBytes: the first character the 8-bit text can't hold (0: no valid UTF-16)
};
TEightBitFileText EightBitFromFileBytes(std::string_view bytes);
// The file's bytes of 8-bit text (its line ends already in it): reading them gives the text back.
std::string FileBytesFromEightBit(std::string_view text, const TFileForm& form, bool asBytes = false);

// Why text is held as the file's bytes, for a message, from its NotHeld.
QString HeldAsBytesReason(char32_t notHeld);

}  // namespace platform
