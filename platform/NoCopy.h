#pragma once
// A base for a class whose objects own something a copy must not share (a device, a cursor held, the
// link to pending work): it cannot be copied or assigned.

namespace platform {

struct NoCopy {
  NoCopy() = default;
  NoCopy(const NoCopy&) = delete;
  NoCopy& operator=(const NoCopy&) = delete;
};

}  // namespace platform
