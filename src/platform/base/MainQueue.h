// Work handed to the main thread. Any thread may post; the director drains
// the queue at the start of every frame, running the tasks in posting order.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace platform {

class MainQueue {
  public:
    using Task = std::function<void()>;

    void post(Task task) {
        std::lock_guard<std::mutex> lock(mutex_);
        tasks_.push_back(std::move(task));
    }

    // Runs every task posted before the call. Tasks posted while draining
    // wait for the next drain, so a task that re-posts itself cannot stall a
    // frame.
    void drain() {
        std::deque<Task> now;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            now.swap(tasks_);
        }
        for (auto& t : now) t();
    }

    bool empty() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return tasks_.empty();
    }

  private:
    mutable std::mutex mutex_;
    std::deque<Task> tasks_;
};

}  // namespace platform
