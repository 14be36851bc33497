#pragma once
// A limit on the size of the files this process writes, for as long as it lives: a write past it fails
// part of the way through, for root as well, and raises SIGXFSZ, which goes to the handler given. The
// limit and the handler before are restored when it goes.

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes, void (*onSignal)(int) = SIG_IGN)
  {
    if (getrlimit(RLIMIT_FSIZE, &old_) != 0)
      return;
    oldHandler_ = std::signal(SIGXFSZ, onSignal);
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    applied_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  ~TFileSizeLimit()
  {
    if (oldHandler_ == SIG_ERR)
      return;
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

  bool Applied() const { return applied_; }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_ERR;
  bool applied_ = false;
};

}  // namespace testsupport
