#pragma once
// The bytes of a text as a file's form writes it, not yet read back: they may read as other text (NUL
// bytes that make code-page text look like UTF-16, a UTF-16 mark followed by U+0000 that reads as the
// UTF-32 mark). Only the checked writers of platform/FileCoding.h use these.

#include "platform/FileCoding.h"

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace platform {

QByteArray FormBytes(const QString& text, const TFileForm& form);
// 8-bit text (code page 1252): code-page bytes as they are, other codings through FormBytes; text held as
// the file's bytes (asBytes) as it is.
std::string EightBitFormBytes(std::string_view text, const TFileForm& form, bool asBytes);

}  // namespace platform
