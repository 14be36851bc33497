#pragma once
// Reading files once over a run of readers. While a scope is open (the program's start, its close), a file
// a reader parses through MadeFromFile (the settings file) comes from the disk once, and what each kind of
// reader makes of its bytes is made once; ReadFileBytes gives the same bytes, and a file written meanwhile
// (WriteFileAtomic) reads as it was written. Outside a scope every read goes to the disk. In or out of a
// scope, what a kind of reader made of a file's bytes is made again only when the bytes differ from
// those it last made it of.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <typeindex>

namespace platform {

class TFileReadScope {
public:
  // Opens a scope, or joins the one open, which then ends with the scope that opened it.
  TFileReadScope();
  ~TFileReadScope();
  TFileReadScope(const TFileReadScope&) = delete;
  TFileReadScope& operator=(const TFileReadScope&) = delete;

  struct TFiles;

private:
  std::unique_ptr<TFiles> own_;  // empty for a scope that joined another
};

// How often this program read the file from the disk through ReadFileBytes, in a scope or not.
int DiskReads(const QString& path);

// The bytes of a file: from the open scope when it holds them, else read by read (which may raise).
QByteArray ScopedFileBytes(const QString& path, const std::function<QByteArray()>& read);
// Takes the bytes just written to a file as its content in the open scope.
void RememberWrittenFile(const QString& path, const QByteArray& bytes);

// What make gives for the file's bytes (ReadFileBytes), made once per content of the file in an open scope,
// and again outside one only when the bytes changed. A kind (T) is made of bytes in one way only.
std::shared_ptr<const void> MadeOnce(const QString& path, std::type_index kind,
                                     const std::function<std::shared_ptr<const void>(const QByteArray&)>& make);

template <class T>
T MadeFromFile(const QString& path, const std::function<T(const QByteArray&)>& make)
{
  const auto made = MadeOnce(path, typeid(T), [&make](const QByteArray& bytes) -> std::shared_ptr<const void> {
    return std::make_shared<const T>(make(bytes));
  });
  return *std::static_pointer_cast<const T>(made);
}

}  // namespace platform
