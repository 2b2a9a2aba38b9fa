/*
 * Checks how a background task reports progress, completion, its result and an exception to the
 * thread that waits for it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/BackgroundTask.h"

namespace {

// The work waits for the test's go, so the test sees it half way.
struct Gate {
  std::mutex m;
  std::condition_variable cv;
  bool go = false;
  void open() {
    std::lock_guard lock(m);
    go = true;
    cv.notify_all();
  }
  void wait() {
    std::unique_lock lock(m);
    // The flag, not the signal, decides, so an open() that comes before the wait is not lost.
    cv.wait(lock, [this] { return go; });
  }
};

void wait_done(const auto& task) {
  while (!task.done()) std::this_thread::yield();
}

TEST(BackgroundTaskTest, ProgressReachesOneOnlyWhenTheResultIsThere) {
  // Declared before the task, so they outlive it: the work uses both by reference.
  Gate reported;
  Gate finish;
  engine::BackgroundTask<std::string> task([&](const auto& progress) {
    progress(1.0f);  // a work that claims to be complete before it returns
    reported.open();
    finish.wait();
    return std::string("level");
  });
  reported.wait();
  EXPECT_FALSE(task.done());
  // The work has already reported 1.0 here, yet the task stays below it until the result exists.
  EXPECT_LT(task.progress(), 1.0f);
  EXPECT_FALSE(task.wait_for(std::chrono::milliseconds(1)));
  finish.open();
  task.wait();
  EXPECT_TRUE(task.done());
  EXPECT_EQ(task.progress(), 1.0f);
  EXPECT_EQ(task.take(), "level");
}

TEST(BackgroundTaskTest, WhatTheWorkThrowsComesBackOnTake) {
  engine::BackgroundTask<int> task([](const auto&) -> int { throw std::runtime_error("broken"); });
  wait_done(task);
  EXPECT_THROW(task.take(), std::runtime_error);
}

}  // namespace
