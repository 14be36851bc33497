/*
 * Keeps a font whose face must be a fixed-pitch one. The face list comes from the platform's
 * fixed-pitch families, or the system fixed font when there are none. A name is accepted only when
 * it matches a listed face without regard to case, and it is then stored in the list's own
 * spelling. Each setter and Assign calls OnChange after the change, and ApplyTo copies name, size,
 * style and colour onto a platform font.
 */
#include "controls/editor/FixedFont.h"

#include "controls/editor/Exceptions.h"
#include "platform/Font.h"
#include "platform/FontList.h"

#include <strings.h>

namespace controls {

const std::vector<std::string>& FixedPitchFaces()
{
  // The list is built once, on the first call, and then shared by every TOvcFixedFont made with
  // the default constructor.
  static const std::vector<std::string> faces = [] {
    std::vector<std::string> list = platform::FixedPitchFontFamilies();
    if (list.empty())
      list.push_back(platform::SystemFixedFontFamily());
    return list;
  }();
  return faces;
}

TOvcFixedFont::TOvcFixedFont() : TOvcFixedFont(FixedPitchFaces()) {}

TOvcFixedFont::TOvcFixedFont(std::vector<std::string> faces) : faces_(std::move(faces))
{
  if (faces_.empty())
    faces_.push_back(platform::SystemFixedFontFamily());
  font_.Name = faces_.front();
}

const std::string* TOvcFixedFont::FindFace(const std::string& name) const
{
  for (const std::string& face : faces_)
    if (strcasecmp(face.c_str(), name.c_str()) == 0)
      return &face;
  return nullptr;
}

bool TOvcFixedFont::IsFixedFace(const std::string& name) const { return FindFace(name) != nullptr; }

void TOvcFixedFont::ApplyTo(platform::TFont& font) const
{
  font.SetName(QString::fromStdString(font_.Name));
  font.SetSize(font_.Size);
  font.SetStyle(font_.Style);
  font.SetColor(font_.Color);
}

// A name that matches no listed face is ignored: the face and OnChange stay untouched.
void TOvcFixedFont::SetName(const std::string& name)
{
  const std::string* face = FindFace(name);
  if (!face)
    return;
  font_.Name = *face;
  Changed();
}

void TOvcFixedFont::SetSize(int size)
{
  font_.Size = size;
  Changed();
}

void TOvcFixedFont::SetStyle(TFontStyles style)
{
  font_.Style = style;
  Changed();
}

void TOvcFixedFont::SetColor(platform::TColor color)
{
  font_.Color = color;
  Changed();
}

// A face this font doesn't list falls back to the current face, while size, style and colour are
// still taken.
void TOvcFixedFont::Assign(const TOvcFixedFont& source)
{
  TOvcFont font = source.font_;
  if (!FindFace(font.Name))
    font.Name = font_.Name;
  font_ = font;
  Changed();
}

// Unlike the other Assign, an unknown face throws EInvalidFixedFont and leaves font_ unchanged.
void TOvcFixedFont::Assign(const TOvcFont& source)
{
  const std::string* face = FindFace(source.Name);
  if (!face)
    throw EInvalidFixedFont();
  font_ = source;
  font_.Name = *face;
  Changed();
}

void TOvcFixedFont::Changed()
{
  if (OnChange)
    OnChange();
}

}  // namespace controls
