/*
 * Setters of the caret description keep the size and alignment that depend on the shape
 * consistent, then call every subscribed hook. The hooks are held with ids, so a holder can
 * unsubscribe its own.
 */
#include "controls/editor/Caret.h"

#include <algorithm>

namespace controls {

void TOvcCaret::SetShape(TOvcCaretShape shape)
{
  shape_ = shape;
  // Block and half-block change only the alignment; the line shapes also force their thin side to
  // 2 pixels; a bitmap takes its size only when not empty and keeps the alignment; custom keeps
  // everything.
  switch (shape) {
    case csBlock:
      align_ = caLeft;
      break;
    case csHalfBlock:
      align_ = caBottom;
      break;
    case csVertLine:
      align_ = caLeft;
      caretWidth_ = 2;
      break;
    case csHorzLine:
      align_ = caBottom;
      caretHeight_ = 2;
      break;
    case csBitmap:
      if (!bitmap_.Empty()) {
        caretHeight_ = bitmap_.Height;
        caretWidth_ = bitmap_.Width;
      }
      break;
    case csCustom:
      break;
  }
  Changed();
}

void TOvcCaret::SetCaretHeight(int height)
{
  if (height <= 0)
    return;
  caretHeight_ = height;
  Changed();
}

void TOvcCaret::SetCaretWidth(int width)
{
  if (width <= 0)
    return;
  caretWidth_ = width;
  Changed();
}

// The hot spot matters only for the bitmap shape, so other shapes store it without notifying.
void TOvcCaret::SetBitmapHotSpotX(int x)
{
  hotSpotX_ = x;
  if (shape_ == csBitmap)
    Changed();
}

void TOvcCaret::SetBitmapHotSpotY(int y)
{
  hotSpotY_ = y;
  if (shape_ == csBitmap)
    Changed();
}

int TOvcCaret::Subscribe(std::function<void()> onChange)
{
  // Ids start at 1 and only grow, so an id is never handed out twice.
  hooks_.emplace_back(nextHook_, std::move(onChange));
  return nextHook_++;
}

void TOvcCaret::Unsubscribe(int id)
{
  // An unknown id removes nothing.
  std::erase_if(hooks_, [id](const auto& hook) { return hook.first == id; });
}

void TOvcCaret::Changed()
{
  // Iterating a copy lets a hook subscribe or unsubscribe during the call; a hook removed mid-loop
  // still gets this round.
  const auto hooks = hooks_;
  for (const auto& [id, hook] : hooks)
    if (hook)
      hook();
}

}  // namespace controls
