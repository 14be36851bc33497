/*
 * Keeps a map from nonzero 32-bit handles to slots that may own a paragraph. New hands out a free
 * handle. Take empties a slot but keeps the handle, so Contains stays true while Owns turns false.
 * Store refills a slot, and Release erases the slot with anything it owns.
 */
#include "controls/editor/ParaHandles.h"

namespace controls {

std::uint32_t TParaHandles::New(std::unique_ptr<TParaNode> node)
{
  // Skips zero and every handle still in the map, so a wrapped counter never hands out a live
  // handle twice.
  while (next_ == 0 || slots_.contains(next_))
    ++next_;
  const std::uint32_t handle = next_++;
  slots_.emplace(handle, std::move(node));
  return handle;
}

std::unique_ptr<TParaNode> TParaHandles::Take(std::uint32_t handle)
{
  const auto it = slots_.find(handle);
  if (it == slots_.end())
    return nullptr;
  return std::move(it->second);
}

void TParaHandles::Store(std::uint32_t handle, std::unique_ptr<TParaNode> node)
{
  slots_[handle] = std::move(node);
}

bool TParaHandles::Owns(std::uint32_t handle) const
{
  const auto it = slots_.find(handle);
  return it != slots_.end() && it->second != nullptr;
}

void TParaHandles::Release(std::uint32_t handle) { slots_.erase(handle); }

std::size_t TParaHandles::OwnedCount() const
{
  std::size_t count = 0;
  for (const auto& [handle, node] : slots_)
    count += node ? 1 : 0;
  return count;
}

}  // namespace controls
