#pragma once

#include <sys/resource.h>

#include <csignal>

namespace test {

// Files may grow no more than a few bytes while it lives: every write of the data folder fails.
class FullDisk final {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved_;
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit saved_{};
};

}  // namespace test
