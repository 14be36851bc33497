// The plot's section of its settings file: the plot's own keys, then those of its property
// objects in a fixed order.
#include "plotui/Plot.h"

#include "plot/support/GraphMemIniFile.h"

#include "platform/Exceptions.h"
#include "platform/IniRange.h"

#include <limits>
#include <optional>

namespace plotui {

namespace {

// What the properties dialog's fields take.
constexpr double kMaxExaggerate = 1e30;
// Top of the range accepted when Plot_View3D is read back; zero is the bottom.
constexpr double kMaxView3D = 100;

}  // namespace

// Does nothing when no settings file name is set. Otherwise it writes the plot's own keys, then
// lets each property object add its keys to the same section, in the order LoadFromIni reads them.
void TPlot::SaveToIni()
{
  if (iniFileName_.isEmpty())
    return;
  plot::TGraphMemIniFile file(iniFileName_);
  const QString section = SectionName();
  // This marker makes the section count as saved. LoadFromIni stops early when it reads "No", so
  // the marker must be written for anything to load.
  file.WriteString(section, "Plot_Saved", "Yes");
  // Colours are stored as plain integers and cast back to TColor on load.
  file.WriteInteger(section, "Plot_Color", static_cast<int>(PlotColor()));
  file.WriteInteger(section, "Plot_BackColor", static_cast<int>(BackColor()));
  file.WriteFloat(section, "Plot_Exaggerate", Exaggerate());
  file.WriteBool(section, "Plot_ClipMarkers", ClipMarkers());
  file.WriteBool(section, "Plot_StatusBarVisible", StatusBarVisible());
  file.WriteFloat(section, "Plot_View3D", View3D());
  file.WriteBool(section, "Plot_StatusBarGrip", StatusBarGrip());
  file.WriteFloat(section, "Plot_MinLogVAlue", MinimumLogValue());
  XAxis->SaveToIni(file, section);
  YAxis->SaveToIni(file, section);
  Title->SaveToIni(file, section);
  Foot->SaveToIni(file, section);
  Gradient->SaveToIni(file, section);
  Zoom->SaveToIni(file, section);
  Info->SaveToIni(file, section);
  Legend->SaveToIni(file, section);
  ColorLegend->SaveToIni(file, section);
  Picture->SaveToIni(file, section);
  Frame->SaveToIni(file, section);
  // The file is written back as the object goes; a file that can't be written is shown then.
}

void TPlot::LoadFromIni()
{
  if (iniFileName_.isEmpty())
    return;
  // The file is held in an optional so its constructor can throw inside the try while the object
  // stays usable after the try ends.
  std::optional<plot::TGraphMemIniFile> read;
  try {
    read.emplace(iniFileName_);
  } catch (const platform::EFileError&) {
    return;  // an unreadable settings file (a FIFO, no permission) leaves the settings as they are
  }
  const plot::TGraphMemIniFile& file = *read;
  const QString section = SectionName();
  // An absent section or key reads as "No", so a file this plot never saved leaves every setting
  // unchanged.
  if (file.ReadString(section, "Plot_Saved", "No") == QLatin1String("No"))
    return;
  // Reads a colour key as an integer, using the current colour as the default, so an absent key
  // keeps that colour.
  const auto color = [&](const char* key, platform::TColor current) {
    return static_cast<platform::TColor>(file.ReadInteger(section, key, static_cast<int>(current)));
  };
  SetPlotColor(color("Plot_Color", PlotColor()));
  SetBackColor(color("Plot_BackColor", BackColor()));
  // Each float is read with its current value as default, between 0 and the given upper bound.
  SetExaggerate(platform::ReadFloatIn(file, section, "Plot_Exaggerate", Exaggerate(), 0, kMaxExaggerate));
  SetClipMarkers(file.ReadBool(section, "Plot_ClipMarkers", ClipMarkers()));
  SetStatusBarVisible(file.ReadBool(section, "Plot_StatusBarVisible", StatusBarVisible()));
  SetView3D(platform::ReadFloatIn(file, section, "Plot_View3D", View3D(), 0, kMaxView3D));
  SetStatusBarGrip(file.ReadBool(section, "Plot_StatusBarGrip", StatusBarGrip()));
  // Set on the graph rather than through a plot setter, with a range from zero up to the largest
  // double.
  Graph->SetMinimumLogValue(platform::ReadFloatIn(file, section, "Plot_MinLogValue", MinimumLogValue(), 0,
                                                  std::numeric_limits<double>::max()));
  // Each property object reads its own keys from this section, in the same order SaveToIni wrote
  // them.
  XAxis->LoadFromIni(file, section);
  YAxis->LoadFromIni(file, section);
  Title->LoadFromIni(file, section);
  Foot->LoadFromIni(file, section);
  Gradient->LoadFromIni(file, section);
  Zoom->LoadFromIni(file, section);
  Info->LoadFromIni(file, section);
  Legend->LoadFromIni(file, section);
  ColorLegend->LoadFromIni(file, section);
  Picture->LoadFromIni(file, section);
  Frame->LoadFromIni(file, section);
}

}  // namespace plotui
