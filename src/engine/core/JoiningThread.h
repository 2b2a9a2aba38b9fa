#pragma once

#include <thread>
#include <utility>

namespace engine {

// A thread that is joined when it goes out of scope (what std::jthread does, which not every
// C++ library we build with has yet).
class JoiningThread final {
 public:
  template <class F>
  explicit JoiningThread(F&& work) : thread_(std::forward<F>(work)) {}
  JoiningThread(JoiningThread&&) noexcept = default;
  JoiningThread& operator=(JoiningThread&&) = delete;
  ~JoiningThread() {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

}  // namespace engine
