/*
 * Runs queued tasks on detached threads started on demand. post() wakes an idle worker or, below
 * the maximum, starts a new one; worker_loop() takes tasks from the front until it times out or
 * the pool stops. One mutex guards the queue and the counters, and shutdown() waits for the thread
 * count to reach 0.
 */
#include "task_pool.h"

#include <pthread.h>

namespace dorvex::platform {

task_pool::task_pool(std::size_t min_threads, std::size_t max_threads, std::chrono::milliseconds idle_timeout,
                     std::string name)
    : min_threads_(min_threads), max_threads_(max_threads < 1 ? 1 : max_threads), idle_timeout_(idle_timeout),
      name_(std::move(name)) {}

task_pool::~task_pool() { shutdown(); }

bool task_pool::post(std::function<void()> task) {
    std::unique_lock lock(mutex_);
    if (stopping_) return false;
    queue_.push_back(std::move(task));
    // A woken worker counts as idle until it has the mutex back, so the whole queue is compared:
    // with one idle worker and two queued tasks, 1 >= 2 fails and another thread may start.
    if (idle_ >= queue_.size()) {
        wake_.notify_one();
        return true;
    }
    if (threads_ < max_threads_) {
        ++threads_;
        std::thread t([this] { worker_loop(); });
        t.detach();
    } else {
        wake_.notify_one();
    }
    return true;
}

void task_pool::worker_loop() {
    if (!name_.empty()) pthread_setname_np(pthread_self(), name_.substr(0, 15).c_str());
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!queue_.empty()) {
            auto task = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            task();
            // Destroys what the task captured while the mutex is still free.
            task = nullptr;
            lock.lock();
            continue;
        }
        // Reached only with an empty queue, so stopping still drains it.
        if (stopping_) break;
        ++idle_;
        bool woke = wake_.wait_for(lock, idle_timeout_, [this] { return stopping_ || !queue_.empty(); });
        --idle_;
        if (!woke && queue_.empty() && threads_ > min_threads_) break;
    }
    --threads_;
    all_done_.notify_all();
}

void task_pool::shutdown() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
    all_done_.wait(lock, [this] { return threads_ == 0; });
}

std::size_t task_pool::thread_count() const {
    std::lock_guard lock(mutex_);
    return threads_;
}

} // namespace dorvex::platform
