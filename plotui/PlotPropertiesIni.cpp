// The settings keys of the property objects. Every read takes the current value as its default,
// so a key that is missing or not a number leaves the property as it is and the load goes on;
// reals are written and read with "." whatever the locale.
#include "plotui/PlotProperties.h"

#include "plot/support/FloatUtils.h"

#include "platform/IniRange.h"

namespace plotui {

using plot::TCustomGraphIniFile;

namespace {

// Joined with an axis or title prefix and a suffix: "Plot_" + "XAxis" + "_Name" gives
// "Plot_XAxis_Name".
const QString kPlot = QStringLiteral("Plot_");

// Reads an enum stored as its integer. A missing key gives back current, and a stored -1 or a
// value past last is refused and keeps current.
template <typename TEnum>
TEnum ReadEnum(const TCustomGraphIniFile& file, const QString& section, const QString& key, TEnum current, int last)
{
  const int value = file.ReadInteger(section, key, static_cast<int>(current));
  return value >= 0 && value <= last ? static_cast<TEnum>(value) : current;
}

// An integer or a real within the range its dialog field allows; a value beyond keeps the current one.
using platform::ReadFloatIn;
using platform::ReadIntegerIn;

// The tick length fields' range, the zoom fields', the legend's thickness buttons', the font
// dialog's sizes (kMaxFontSize), an axis limit's fields, and the font's character sets (a byte).
constexpr int kMaxTickLength = 3000;
constexpr int kMaxZoomSteps = 1000;
constexpr double kMaxZoomPerStep = 1000;
constexpr double kMaxAxisLimit = 1e30;
constexpr int kMaxCharset = 255;

// An axis limit its fields take, or the mark of no limit the file holds.
double ReadStoredAxisLimit(const TCustomGraphIniFile& file, const QString& section, const QString& key, double current)
{
  // The no-limit mark is tested first, so it passes whatever the range. Any other value outside
  // ±kMaxAxisLimit keeps current; for example 5e30 is refused and the current limit stays.
  const double value = file.ReadFloat(section, key, current);
  return value == plot::MissingValue || (value >= -kMaxAxisLimit && value <= kMaxAxisLimit) ? value : current;
}

}  // namespace

// Writes five keys under the prefix: with "Plot_XAxis_Label_", the size goes to
// "Plot_XAxis_Label_Font_Size".
void WriteFontSettings(TCustomGraphIniFile& file, const QString& section, const QString& prefix,
                       const platform::TFont& font)
{
  file.WriteString(section, prefix + "Font_Name", font.Name());
  file.WriteInteger(section, prefix + "Font_Size", font.Size());
  file.WriteInteger(section, prefix + "Font_Color", static_cast<int>(font.Color()));
  file.WriteInteger(section, prefix + "Font_CharSet", font.Charset());
  // The style is saved as letters: bold and italic give "BI", and a plain font gives an empty
  // string.
  QString style;
  if (font.Style() & platform::fsBold)
    style += 'B';
  if (font.Style() & platform::fsItalic)
    style += 'I';
  if (font.Style() & platform::fsUnderline)
    style += 'U';
  if (font.Style() & platform::fsStrikeOut)
    style += 'S';
  file.WriteString(section, prefix + "Font_Style", style);
}

void ReadFontSettings(const TCustomGraphIniFile& file, const QString& section, const QString& prefix,
                      platform::TFont& font)
{
  // Each read defaults to the font's current value, so a missing key leaves that part of the font
  // unchanged.
  font.SetName(file.ReadString(section, prefix + "Font_Name", font.Name()));
  // The size must lie in 1..kMaxFontSize; 0 or a larger size keeps the current size.
  font.SetSize(ReadIntegerIn(file, section, prefix + "Font_Size", font.Size(), 1, kMaxFontSize));
  // Any integer is taken as the colour, with no range test.
  font.SetColor(static_cast<platform::TColor>(
      file.ReadInteger(section, prefix + "Font_Color", static_cast<int>(font.Color()))));
  font.SetCharset(ReadIntegerIn(file, section, prefix + "Font_CharSet", font.Charset(), 0, kMaxCharset));
  // "T" is the default and is a letter none of the style tests look for. So a missing key returns
  // here and leaves the style as it is, while a stored empty string, as written for a plain font,
  // clears all four styles.
  const QString style = file.ReadString(section, prefix + "Font_Style", QStringLiteral("T"));
  if (style == QLatin1String("T"))
    return;
  // Built from zero, so a letter missing from the string clears that style. "BU" gives bold and
  // underline with italic and strike-out off; other letters are ignored.
  platform::TFontStyles styles = 0;
  if (style.contains('B'))
    styles |= platform::fsBold;
  if (style.contains('I'))
    styles |= platform::fsItalic;
  if (style.contains('U'))
    styles |= platform::fsUnderline;
  if (style.contains('S'))
    styles |= platform::fsStrikeOut;
  font.SetStyle(styles);
}

// Keys follow the axis prefix: "Plot_XAxis" gives "Plot_XAxis_Ticks_Direction" and so on.
void TPlotTicks::SaveToIni(TCustomGraphIniFile& file, const QString& section, const QString& prefix) const
{
  file.WriteInteger(section, prefix + "_Ticks_Direction", Direction());
  file.WriteInteger(section, prefix + "_Ticks_MajorLength", MajorLength());
  file.WriteInteger(section, prefix + "_Ticks_MinorLength", MinorLength());
  file.WriteBool(section, prefix + "_Ticks_MajorVisible", MajorVisible());
  file.WriteBool(section, prefix + "_Ticks_MinorVisible", MinorVisible());
}

void TPlotTicks::LoadFromIni(const TCustomGraphIniFile& file, const QString& section, const QString& prefix)
{
  // Goes through the setters, so each changed value repaints when live; lengths outside
  // 0..kMaxTickLength keep the current length.
  SetDirection(ReadEnum(file, section, prefix + "_Ticks_Direction", Direction(), plot::tdIN));
  SetMajorLength(ReadIntegerIn(file, section, prefix + "_Ticks_MajorLength", MajorLength(), 0, kMaxTickLength));
  SetMinorLength(ReadIntegerIn(file, section, prefix + "_Ticks_MinorLength", MinorLength(), 0, kMaxTickLength));
  SetMajorVisible(file.ReadBool(section, prefix + "_Ticks_MajorVisible", MajorVisible()));
  SetMinorVisible(file.ReadBool(section, prefix + "_Ticks_MinorVisible", MinorVisible()));
}

void TPlotAxis::SaveToIni(TCustomGraphIniFile& file, const QString& section) const
{
  const QString a = kPlot + prefix_;
  file.WriteString(section, a + "_Name", Name());
  // No limit survives from one run to the next: the axes take the data range.
  file.WriteFloat(section, a + "_Minimum", plot::MissingValue);
  file.WriteFloat(section, a + "_Maximum", plot::MissingValue);
  file.WriteInteger(section, a + "_Color", static_cast<int>(Color()));
  file.WriteInteger(section, a + "_GridColor", static_cast<int>(GridColor()));
  file.WriteBool(section, a + "_Visible", Visible());
  file.WriteBool(section, a + "_Grid", Grid());
  file.WriteBool(section, a + "_AutoMin", AutoMin());
  file.WriteBool(section, a + "_AutoMax", AutoMax());
  file.WriteBool(section, a + "_Log", Log());
  file.WriteBool(section, a + "_Invert", Inverted());
  file.WriteBool(section, a + "_RegularLabelsVisible", axis_->RegularLabelsVisible);
  const auto& labels = axis_->Labels;
  // Labels are saved as a count and numbered pairs. Two labels give _LabelCount 2, then
  // _LabelLegend0/_LabelValue0 and _LabelLegend1/_LabelValue1.
  file.WriteInteger(section, a + "_LabelCount", static_cast<int>(labels.size()));
  for (std::size_t i = 0; i < labels.size(); ++i) {
    file.WriteString(section, a + "_LabelLegend" + QString::number(i), labels[i].first);
    file.WriteFloat(section, a + "_LabelValue" + QString::number(i), labels[i].second);
  }
  WriteFontSettings(file, section, a + "_Label_", Font());
  WriteFontSettings(file, section, a + "_Name_", NameFont());
  ticks_.SaveToIni(file, section, a);
}

void TPlotAxis::LoadFromIni(const TCustomGraphIniFile& file, const QString& section)
{
  const QString a = kPlot + prefix_;
  SetName(file.ReadString(section, a + "_Name", Name()));
  // Accepts the no-limit mark that SaveToIni writes, so a file saved here loads with no manual
  // limits.
  SetMinimum(ReadStoredAxisLimit(file, section, a + "_Minimum", GetMinimum()));
  SetMaximum(ReadStoredAxisLimit(file, section, a + "_Maximum", GetMaximum()));
  SetColor(static_cast<platform::TColor>(file.ReadInteger(section, a + "_Color", static_cast<int>(Color()))));
  SetGridColor(
      static_cast<platform::TColor>(file.ReadInteger(section, a + "_GridColor", static_cast<int>(GridColor()))));
  SetVisible(file.ReadBool(section, a + "_Visible", Visible()));
  SetGrid(file.ReadBool(section, a + "_Grid", Grid()));
  SetAutoMin(file.ReadBool(section, a + "_AutoMin", AutoMin()));
  SetAutoMax(file.ReadBool(section, a + "_AutoMax", AutoMax()));
  SetLog(file.ReadBool(section, a + "_Log", Log()));
  SetInverted(file.ReadBool(section, a + "_Invert", Inverted()));
  // Defaults to true rather than the current value, so a missing key turns regular labels on.
  axis_->RegularLabelsVisible = file.ReadBool(section, a + "_RegularLabelsVisible", true);
  // Each label has keys of its own: a count beyond the keys of the section is no count at all.
  QStringList keys;
  file.ReadSection(section, keys);
  // Both the default and the current value are 0, so a count that fails the bound gives no labels:
  // a section of 40 keys refuses a count of 41, and no label is read.
  const int count = ReadIntegerIn(file, section, a + "_LabelCount", 0, 0, static_cast<int>(keys.size()));
  for (int i = 0; i < count; ++i) {
    // A missing or out-of-range value gives 0, and a missing legend gives an empty string.
    const double value =
        ReadFloatIn(file, section, a + "_LabelValue" + QString::number(i), 0, -kMaxAxisLimit, kMaxAxisLimit);
    axis_->AddLabel(file.ReadString(section, a + "_LabelLegend" + QString::number(i), {}), value);
  }
  // Reads straight into the axis fonts rather than through SetFont, so no repaint follows.
  ReadFontSettings(file, section, a + "_Label_", axis_->Font);
  ReadFontSettings(file, section, a + "_Name_", axis_->NameFont);
  // The ticks are read last, with the same "Plot_" + prefix stem as the axis keys.
  ticks_.LoadFromIni(file, section, a);
}

void TPlotTitles::SaveToIni(TCustomGraphIniFile& file, const QString& section) const
{
  const QString t = kPlot + prefix_;
  // Lines are joined with '#', which SetText splits again on load.
  file.WriteString(section, t + "_Text", Text());
  file.WriteInteger(section, t + "_Style", Style());
  file.WriteInteger(section, t + "_Alignment", Alignment());
  file.WriteBool(section, t + "_Visible", Visible());
  WriteFontSettings(file, section, t + "_", Font());
}

void TPlotTitles::LoadFromIni(const TCustomGraphIniFile& file, const QString& section)
{
  const QString t = kPlot + prefix_;
  // The text goes back through SetText, which clears the title and adds one line for each piece
  // between the '#' marks.
  SetText(file.ReadString(section, t + "_Text", Text()));
  // The style must lie in 0..tsRaised and the alignment in 0..taCenter; other values keep the
  // current one.
  SetStyle(ReadEnum(file, section, t + "_Style", Style(), plot::tsRaised));
  SetAlignment(ReadEnum(file, section, t + "_Alignment", Alignment(), plot::taCenter));
  SetVisible(file.ReadBool(section, t + "_Visible", Visible()));
  // Prefix "Title" gives keys such as "Plot_Title_Font_Name"; the font is read directly, with no
  // repaint.
  ReadFontSettings(file, section, t + "_", title_->Font);
}

void TPlotGradient::SaveToIni(TCustomGraphIniFile& file, const QString& section) const
{
  // Fixed key names, since the wrapper serves the graph's one gradient.
  file.WriteInteger(section, "Plot_Gradient_Style", Style());
  file.WriteInteger(section, "Plot_Gradient_StartColor", static_cast<int>(StartColor()));
  file.WriteInteger(section, "Plot_Gradient_EndColor", static_cast<int>(EndColor()));
  file.WriteBool(section, "Plot_Gradient_Visible", Visible());
}

void TPlotGradient::LoadFromIni(const TCustomGraphIniFile& file, const QString& section)
{
  SetStyle(ReadEnum(file, section, "Plot_Gradient_Style", Style(), plot::gsTopBottom));
  SetStartColor(static_cast<platform::TColor>(
      file.ReadInteger(section, "Plot_Gradient_StartColor", static_cast<int>(StartColor()))));
  SetEndColor(
      static_cast<platform::TColor>(file.ReadInteger(section, "Plot_Gradient_EndColor", static_cast<int>(EndColor()))));
  SetVisible(file.ReadBool(section, "Plot_Gradient_Visible", Visible()));
}

void TPlotZoom::SaveToIni(TCustomGraphIniFile& file, const QString& section) const
{
  file.WriteInteger(section, "Plot_Zoom_Style", Style());
  file.WriteBool(section, "Plot_Zoom_ZoomAutoStop", ZoomAutoStop());
  file.WriteInteger(section, "Plot_Zoom_Steps", Steps());
  // The colour comes from the graph's zoom, not from a copy here.
  file.WriteInteger(section, "Plot_Zoom_Color", static_cast<int>(Color()));
  file.WriteFloat(section, "Plot_Zoom_ChangePerStep", ChangePerStep());
}

void TPlotZoom::LoadFromIni(const TCustomGraphIniFile& file, const QString& section)
{
  // Each setter writes both this object's copy and the graph's zoom, with no repaint. Steps may be
  // 0..kMaxZoomSteps and the change per step 0..kMaxZoomPerStep.
  SetStyle(ReadEnum(file, section, "Plot_Zoom_Style", Style(), plot::zsOut));
  SetZoomAutoStop(file.ReadBool(section, "Plot_Zoom_ZoomAutoStop", ZoomAutoStop()));
  SetSteps(ReadIntegerIn(file, section, "Plot_Zoom_Steps", Steps(), 0, kMaxZoomSteps));
  SetColor(static_cast<platform::TColor>(file.ReadInteger(section, "Plot_Zoom_Color", static_cast<int>(Color()))));
  SetChangePerStep(ReadFloatIn(file, section, "Plot_Zoom_ChangePerStep", ChangePerStep(), 0.0, kMaxZoomPerStep));
}

void TPlotInfo::SaveToIni(TCustomGraphIniFile& file, const QString& section) const
{
  file.WriteInteger(section, "Plot_Info_Style", Style());
  file.WriteInteger(section, "Plot_Info_Position", Position());
  file.WriteInteger(section, "Plot_Info_Color", static_cast<int>(Color()));
  file.WriteBool(section, "Plot_Info_Visible", Visible());
  WriteFontSettings(file, section, "Plot_Info_Font", Font());
}

void TPlotInfo::LoadFromIni(const TCustomGraphIniFile& file, const QString& section)
{
  // The style must lie in 0..isNoBubble and the position in 0..ipLeftBottom; other values keep the
  // current one.
  SetStyle(ReadEnum(file, section, "Plot_Info_Style", Style(), plot::isNoBubble));
  SetPosition(ReadEnum(file, section, "Plot_Info_Position", Position(), plot::ipLeftBottom));
  SetColor(static_cast<platform::TColor>(file.ReadInteger(section, "Plot_Info_Color", static_cast<int>(Color()))));
  SetVisible(file.ReadBool(section, "Plot_Info_Visible", Visible()));
  // Reads straight into the bubble font, with no repaint.
  ReadFontSettings(file, section, "Plot_Info_Font", Info().Font);
}

void TPlotLegendBase::SaveToIni(TCustomGraphIniFile& file, const QString& section) const
{
  // Keys are the legend's prefix plus a name, e.g. "Plot_Color_Legend_FrameColor".
  const QString& p = keyPrefix_;
  file.WriteInteger(section, p + "Style", Style());
  file.WriteInteger(section, p + "Color", static_cast<int>(Color()));
  file.WriteInteger(section, p + "ShadowColor", static_cast<int>(ShadowColor()));
  file.WriteInteger(section, p + "ShadowThickness", ShadowThickness());
  file.WriteBool(section, p + "ShadowVisible", ShadowVisible());
  file.WriteInteger(section, p + "FrameColor", static_cast<int>(FrameColor()));
  file.WriteInteger(section, p + "FrameThickness", FrameThickness());
  file.WriteInteger(section, p + "FrameStyle", static_cast<int>(FrameStyle()));
  file.WriteBool(section, p + "FrameVisible", FrameVisible());
  file.WriteBool(section, p + "Visible", Visible());
  file.WriteBool(section, p + "TransparentBackGround", TransparentBackGround());
}

void TPlotLegendBase::LoadFromIni(const TCustomGraphIniFile& file, const QString& section)
{
  const QString& p = keyPrefix_;
  // Reads a colour key under the prefix, defaulting to the current colour; any integer is
  // accepted.
  const auto color = [&](const char* key, platform::TColor current) {
    return static_cast<platform::TColor>(file.ReadInteger(section, p + key, static_cast<int>(current)));
  };
  SetStyle(ReadEnum(file, section, p + "Style", Style(), plot::lsInside));
  SetColor(color("Color", Color()));
  SetShadowColor(color("ShadowColor", ShadowColor()));
  // Shadow thickness may be 0, but frame thickness must be at least 1. Both stop at
  // kMaxLegendThickness, and a stored value outside the range keeps the current one.
  SetShadowThickness(ReadIntegerIn(file, section, p + "ShadowThickness", ShadowThickness(), 0, kMaxLegendThickness));
  SetShadowVisible(file.ReadBool(section, p + "ShadowVisible", ShadowVisible()));
  SetFrameColor(color("FrameColor", FrameColor()));
  SetFrameThickness(ReadIntegerIn(file, section, p + "FrameThickness", FrameThickness(), 1, kMaxLegendThickness));
  // FrameStyle is stored as its integer and must lie in 0..psInsideFrame.
  SetFrameStyle(ReadEnum(file, section, p + "FrameStyle", FrameStyle(),
                         static_cast<int>(platform::TPenStyle::psInsideFrame)));
  SetFrameVisible(file.ReadBool(section, p + "FrameVisible", FrameVisible()));
  // These setters write the legend with no repaint.
  SetVisible(file.ReadBool(section, p + "Visible", Visible()));
  SetTransparentBackGround(file.ReadBool(section, p + "TransparentBackGround", TransparentBackGround()));
}

void TPlotPicture::SaveToIni(TCustomGraphIniFile& file, const QString& section) const
{
  file.WriteInteger(section, "Plot_Picture_Style", Style());
  // The file name is stored under the Plot_Picture_Color key, and LoadFromIni reads it from that
  // same key.
  file.WriteString(section, "Plot_Picture_Color", PictureFileName());
  file.WriteBool(section, "Plot_Picture_Visible", Visible());
}

void TPlotPicture::LoadFromIni(const TCustomGraphIniFile& file, const QString& section)
{
  SetStyle(ReadEnum(file, section, "Plot_Picture_Style", Style(), plot::psAsIsInside));
  // A changed name loads the picture and paints the graph; an unchanged one does nothing.
  SetPictureFileName(file.ReadString(section, "Plot_Picture_Color", PictureFileName()));
  SetVisible(file.ReadBool(section, "Plot_Picture_Visible", Visible()));
}

void TPlotFrame::SaveToIni(TCustomGraphIniFile& file, const QString& section) const
{
  file.WriteInteger(section, "Plot_Frame_Style", Style());
  // Saves the stored colour rather than Color(), which gives the effective one; LoadFromIni
  // compares with the same stored value.
  file.WriteInteger(section, "Plot_Frame_Color", static_cast<int>(Frame().Color));
  file.WriteInteger(section, "Plot_Frame_Width", Width());
  file.WriteBool(section, "Plot_Frame_Visible", Visible());
}

void TPlotFrame::LoadFromIni(const TCustomGraphIniFile& file, const QString& section)
{
  // Style holds the frame's style byte, so it must lie in 0..255.
  SetStyle(ReadIntegerIn(file, section, "Plot_Frame_Style", Style(), 0, 255));
  // Read and compared against the stored colour, not the effective one, so a value equal to what
  // SaveToIni wrote changes nothing and skips the repaint.
  const int color = file.ReadInteger(section, "Plot_Frame_Color", static_cast<int>(Frame().Color));
  if (static_cast<platform::TColor>(color) != Frame().Color) {
    Frame().SetColor(static_cast<platform::TColor>(color));
    RepaintWhenLive(*graph_);
  }
  // The width must lie in 0..kMaxFrameWidth; a larger value keeps the current width.
  SetWidth(ReadIntegerIn(file, section, "Plot_Frame_Width", Width(), 0, kMaxFrameWidth));
  SetVisible(file.ReadBool(section, "Plot_Frame_Visible", Visible()));
}

}  // namespace plotui
