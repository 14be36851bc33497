/*
 * Reads and writes the graph text file. The reader hands out lines one at a time, and TLineFields
 * splits a line into blank-separated fields, raising EGraphFileError with the line's number at the
 * first field it cannot take. TGraph::LoadFromFile reads the layer count. For each block it looks
 * up a factory by class name and lets the new layer read its own values line and closing
 * class-name line, showing one message for the first failure. The save path writes the same shape
 * through FileText and FileReal.
 */
#include "plot/graph/GraphFile.h"

#include "plot/graph/Graph.h"
#include "plot/graph/Layer.h"

#include "platform/MessageDlg.h"
#include "platform/TextFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace plot {

EGraphFileError::EGraphFileError(int line) : std::runtime_error("graph file line " + std::to_string(line)), Line(line) {}

TGraphFileReader TGraphFileReader::FromFile(const QString& path) { return TGraphFileReader(platform::ReadTextLines(path)); }

const std::string& TGraphFileReader::ReadLine()
{
  if (AtEnd())
    throw EGraphFileError(LineNo() + 1);
  return lines_[next_++];
}

void TGraphFileReader::ReportLoadError(const QString& message)
{
  // Later failures of the same reader return here, so at most one message box is shown per load.
  if (errorReported_)
    return;
  errorReported_ = true;
  platform::MessageDlg(message, platform::mtError, platform::mbOK);
}

namespace {

// The cast makes bytes above 127 count as text, while every byte up to and including the blank
// separates fields.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Trimmed(std::string_view s)
{
  while (!s.empty() && IsBlankOrControl(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && IsBlankOrControl(s.back()))
    s.remove_suffix(1);
  return s;
}

}  // namespace

std::string_view TLineFields::NextField()
{
  while (!rest_.empty() && IsBlankOrControl(rest_.front()))
    rest_.remove_prefix(1);
  std::size_t end = 0;
  while (end < rest_.size() && !IsBlankOrControl(rest_[end]))
    ++end;
  const std::string_view field = rest_.substr(0, end);
  rest_.remove_prefix(end);
  // An exhausted line gives an empty field, so callers always get at least one character and may
  // use front().
  if (field.empty())
    throw EGraphFileError(lineNo_);
  return field;
}

long long TLineFields::ReadInteger(long long min, long long max)
{
  std::string_view field = NextField();
  // from_chars does not take a leading '+', so it is dropped first: "+12" reads as 12.
  if (field.front() == '+')
    field.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field must be consumed ("12x" fails), and out-of-range text fails through from_chars
  // before the min/max check.
  if (error != std::errc() || end != field.data() + field.size() || value < min || value > max)
    throw EGraphFileError(lineNo_);
  return value;
}

int TLineFields::ReadInteger() { return static_cast<int>(ReadInteger(INT32_MIN, INT32_MAX)); }

double TLineFields::ReadReal()
{
  std::string_view field = NextField();
  if (field.front() == '+')
    field.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // from_chars accepts "inf" and "nan", so isfinite is what rejects them.
  if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
    throw EGraphFileError(lineNo_);
  return value;
}

std::string TLineFields::Rest()
{
  const std::string_view rest = Trimmed(rest_);
  // Rest consumes the remainder, so any later NextField on this line raises.
  rest_ = {};
  return std::string(rest);
}

void TGraphFileWriter::SaveTo(const QString& path) const { platform::WriteTextLines(path, lines_); }

std::string FileText(const QString& text)
{
  QByteArray bytes = text.toLatin1();
  // Control characters become blanks so the text cannot split or end a line of the file.
  for (char& c : bytes)
    if (static_cast<unsigned char>(c) < ' ')
      c = ' ';
  return bytes.toStdString();
}

std::string FileReal(double value)
{
  const long double v = std::isfinite(value) ? value : 0.0;  // the file takes finite numbers only
  char text[64];
  std::snprintf(text, sizeof text, "%.14Le", v);  // d.dddde+XX
  std::string s = text;
  const std::size_t e = s.find('e');
  const int exponent = std::atoi(s.c_str() + e + 1);
  char tail[16];
  // The exponent is rewritten with a capital E, a sign and four digits: 0.01 prints as
  // "1.00000000000000e-02", the exponent -2 becomes "E-0002", giving "1.00000000000000E-0002".
  std::snprintf(tail, sizeof tail, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  s = s.substr(0, e) + tail;
  // Non-negative values get a leading blank in place of the minus sign: " 1.00000000000000E-0002".
  return s.front() == '-' ? s : " " + s;
}

namespace {

std::map<QString, TLayerFactory>& LayerClasses()
{
  // A function-local static is built on first use, so registrations made during static
  // initialisation find the map ready.
  static std::map<QString, TLayerFactory> classes{
      {QStringLiteral("TLayer"), [](TGraph& graph) { return std::make_unique<TLayer>(graph); }}};
  return classes;
}

}  // namespace

// Registering an existing name replaces its factory.
void RegisterLayerClass(const QString& className, TLayerFactory factory) { LayerClasses()[className] = std::move(factory); }

TLayerFactory GetLayerClass(const QString& className)
{
  const auto& classes = LayerClasses();
  const auto it = classes.find(className);
  return it == classes.end() ? TLayerFactory() : it->second;
}

QString LoadErrorMessage(const QString& format, const QString& className, int line)
{
  QString text = format;
  // Every "%s" becomes the class name, then every "%d" the line number.
  text.replace(QStringLiteral("%s"), className);
  text.replace(QStringLiteral("%d"), QString::number(line));
  return text;
}

// The values line: Color, Visible, Tag, Interactive, Tolerance, Selected and the rest as Name.
void TLayer::ReadFromFile(TGraphFileReader& file)
{
  TLineFields fields = file.ReadFields();
  // Both signed and unsigned 32-bit forms load, so -1 and 4294967295 give the same colour.
  const auto color = static_cast<platform::TColor>(fields.ReadInteger(INT32_MIN, UINT32_MAX));
  const bool visible = fields.ReadFlag();
  const int tag = fields.ReadInteger();
  const bool interactive = fields.ReadFlag();
  const double tolerance = fields.ReadReal();
  const bool selected = fields.ReadFlag();
  // All fields are parsed before any member changes, so a bad field leaves the layer as it was.
  Name = QString::fromLatin1(fields.Rest());
  Selected = selected;
  SetVisible(visible);
  SetInteractive(interactive);
  Color = color;
  Tag = tag;
  Tolerance = tolerance;
  // The closing line must repeat the class name exactly after trimming, else the error carries
  // that line's number.
  if (QString::fromLatin1(Trimmed(file.ReadLine())) != ClassName())
    throw EGraphFileError(file.LineNo());
}

void TLayer::SaveToFile(TGraphFileWriter& file) const
{
  const std::string className = FileText(ClassName());
  const auto flag = [](bool on) { return std::string(on ? "1" : "0"); };
  file.WriteLine(className);
  // Name goes last because Rest reads everything after the flag, blanks included.
  file.WriteLine(std::to_string(static_cast<std::int32_t>(Color)) + ' ' + flag(GetVisible()) + ' ' +
                 std::to_string(Tag) + ' ' + flag(GetInteractive()) + ' ' + FileReal(Tolerance) + ' ' +
                 flag(GetSelected()) + ' ' + FileText(Name));
  file.WriteLine(className);
}

namespace {

const char* const kLoadErrorText = "Object %s can not load self from line: %d";
const char* const kInvalidClassName = "Invalid Class Name";

}  // namespace

bool TGraph::LoadFromFile(TGraphFileReader& file)
{
  const QString prefix = Plot ? Plot->LoadErrorPrefix() : QString();
  LoadErrorFormat = prefix + QString::fromLatin1(kLoadErrorText);
  LoadLineNo = 1;
  if (file.AtEnd())
    return true;  // an empty file holds no layers
  // This is the name the error message shows while the count line or a class-name line is being
  // read.
  QString className = QStringLiteral("TGraph");
  try {
    TLineFields countLine = file.ReadFields();
    // A negative or non-numeric count fails the whole load.
    const int count = static_cast<int>(countLine.ReadInteger(0, INT32_MAX));
    for (int i = 0; i < count; ++i) {
      className = QStringLiteral("TGraph");  // until the class-name line is read
      className = QString::fromLatin1(Trimmed(file.ReadLine()));
      LoadLineNo = file.LineNo();
      const TLayerFactory create = GetLayerClass(className);
      // The load stops with its own message quoting the name, and the layers added so far stay.
      if (!create) {
        file.ReportLoadError(prefix + QString::fromLatin1(kInvalidClassName) +
                             QStringLiteral(" \"%1\" in line %2").arg(className).arg(LoadLineNo));
        return false;
      }
      std::unique_ptr<TLayer> layer = create(*this);
      try {
        layer->ReadFromFile(file);
      } catch (const EGraphLoadEnded&) {
        AddLayer(std::move(layer));
        return false;
      }
      AddLayer(std::move(layer));
    }
  } catch (const EGraphFileError& error) {
    LoadLineNo = error.Line;
    file.ReportLoadError(LoadErrorText(className));
    return false;
  } catch (const std::exception&) {
    // Other exceptions have no line of their own and report the reader's current line.
    LoadLineNo = file.LineNo();
    file.ReportLoadError(LoadErrorText(className));
    return false;
  }
  return true;
}

void TGraph::SaveToFile(TGraphFileWriter& file) const
{
  int count = 0;
  // Null entries are skipped in both the count and the blocks, so the count matches the blocks
  // written.
  for (const auto& layer : Layers)
    count += layer ? 1 : 0;
  file.WriteLine(std::to_string(count));
  for (const auto& layer : Layers)
    if (layer)
      layer->SaveToFile(file);
}

QString TGraph::LoadErrorText(const QString& className) const
{
  return LoadErrorMessage(LoadErrorFormat, className, LoadLineNo);
}

}  // namespace plot
