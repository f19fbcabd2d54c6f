// Thread pools for commands that must not run on the thread that delivers them:
// a fixed worker pool (frame ticks) and a growing pool for long blocking work
// (level starts).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dorvex::platform {

class task_pool {
public:
    // Keeps at least min_threads alive, starts more (up to max_threads) while
    // tasks wait, and lets the extra ones go after idle_timeout without work.
    task_pool(std::size_t min_threads, std::size_t max_threads, std::chrono::milliseconds idle_timeout,
              std::string name);
    ~task_pool();
    task_pool(const task_pool&) = delete;
    task_pool& operator=(const task_pool&) = delete;

    // Queues a task. Returns false once the pool is shutting down.
    bool post(std::function<void()> task);
    // Finishes the queued tasks and joins every thread.
    void shutdown();

    std::size_t thread_count() const;

private:
    void worker_loop();

    const std::size_t min_threads_;
    const std::size_t max_threads_;
    const std::chrono::milliseconds idle_timeout_;
    const std::string name_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable all_done_;
    std::deque<std::function<void()>> queue_;
    std::size_t threads_ = 0;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

} // namespace dorvex::platform
