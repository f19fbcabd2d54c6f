// The task pools behind the asynchronous commands: growth up to the limit,
// shrinking when idle, and no task lost at shutdown.
#include "task_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using dorvex::platform::task_pool;
using namespace std::chrono_literals;

namespace {

bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// Six tasks meet a limit of three: three block on cv while the others stay queued, so the count
// settles at 3 until release is set.
TEST(TaskPool, GrowsToItsLimitThenQueuesAndShrinksWhenIdle) {
  task_pool pool(0, 3, 100ms, "grow-test");
  std::mutex m;
  std::condition_variable cv;
  bool release = false;
  std::atomic<int> running{0}, max_running{0}, finished{0};
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(pool.post([&] {
      int now = ++running;
      int seen = max_running.load();
      // Raises the recorded maximum without a lock. A failed exchange reloads seen: with now 2 and
      // another task having just stored 3, seen becomes 3 and the loop ends without lowering it.
      while (now > seen && !max_running.compare_exchange_weak(seen, now)) {
      }
      std::unique_lock lock(m);
      cv.wait(lock, [&] { return release; });
      --running;
      ++finished;
    }));
  }
  ASSERT_TRUE(wait_for([&] { return running.load() == 3; }));
  EXPECT_EQ(pool.thread_count(), 3u);
  {
    // Setting the flag under m keeps a task from checking it, missing the notification and then
    // sleeping for good.
    std::lock_guard lock(m);
    release = true;
  }
  cv.notify_all();
  ASSERT_TRUE(wait_for([&] { return finished.load() == 6; }));
  EXPECT_EQ(max_running.load(), 3);
  EXPECT_TRUE(wait_for([&] { return pool.thread_count() == 0; })) << "idle threads were kept";
  // It grows again afterwards.
  std::atomic<bool> ran{false};
  pool.post([&] { ran = true; });
  EXPECT_TRUE(wait_for([&] { return ran.load(); }));
}

TEST(TaskPool, KeepsItsMinimumAndFinishesQueuedTasksAtShutdown) {
  std::atomic<int> done{0};
  {
    task_pool pool(2, 2, 20ms, "fixed-test");
    for (int i = 0; i < 50; ++i)
      pool.post([&] {
        std::this_thread::sleep_for(1ms);
        ++done;
      });
    // Fifty 1 ms sleeps on two threads take about 25 ms, so the pool then sits idle well past 20
    // ms; the count of 2 shows the minimum holding.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(pool.thread_count(), 2u);
    pool.shutdown();
    EXPECT_EQ(done.load(), 50);
    EXPECT_EQ(pool.thread_count(), 0u);
    EXPECT_FALSE(pool.post([&] { ++done; })) << "a task was accepted after shutdown";
  }
  // Checked again once the pool is destroyed, so a refused task that ran anyway would show as 51.
  EXPECT_EQ(done.load(), 50);
}

}  // namespace
