#pragma once
// Files planted in a library above the engine: compiled with that library's include folders, so they
// reach the engine as its own sources do.

#include "cmake/fence/LayerFence.h"
#include "tests/support/InstalledProgram.h"
#include "tests/support/ScratchFile.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace architecture {

// The engine's public headers as docs/ARCHITECTURE.md lists them.
inline std::set<std::string> EnginePublicHeaders()
{
  std::ifstream in(std::filesystem::path(VEXAL_SOURCE_DIR) / "docs/ARCHITECTURE.md", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return fence::ParseLayerTable(text.str()).publicHeaders["engine"];
}

// "-I folder" for each include folder the build gives the library's sources.
inline QStringList IncludeFlagsOf(const char* library)
{
  QFile list(QStringLiteral(VEXAL_TEST_OUTPUT_DIR "include-dirs/%1.txt").arg(QLatin1String(library)));
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
    ADD_FAILURE() << "the build wrote no include folders of " << library;
    return {};
  }
  QStringList flags;
  for (const QByteArray& line : list.readAll().split('\n'))
    if (!line.isEmpty())
      flags << QStringLiteral("-I") << QString::fromUtf8(line);
  return flags;
}

// Checks the file `name` holding `text` as a source of `library` would be compiled (syntax only).
inline testsupport::ProgramRun CompileIn(const char* library, const char* name, const std::string& text)
{
  const QString path = testsupport::ScratchFile(name, text);
  return testsupport::RunInstalledProgram(QString::fromUtf8(VEXAL_CXX_COMPILER),
                                          QStringList{QStringLiteral("-std=c++20"), QStringLiteral("-fsyntax-only")} +
                                              IncludeFlagsOf(library) + QStringList{path});
}

}  // namespace architecture
