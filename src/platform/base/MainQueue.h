// Work handed to the main thread. Any thread may post; the director drains
// the queue at the start of every frame, running the tasks in posting order.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <mutex>

#include "platform/base/Log.h"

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
    // frame. A task that throws is reported and the next one runs.
    void drain() {
        std::deque<Task> now;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            now.swap(tasks_);
        }
        for (auto& t : now) {
            try {
                t();
            } catch (const std::exception& e) {
                reportFailure(e.what());
            } catch (...) {
                reportFailure("unknown exception");
            }
        }
    }

    // Where failed tasks are reported (main thread); the debug log until set.
    void setFailureReporter(std::function<void(const char*)> report) { report_ = std::move(report); }

    bool empty() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return tasks_.empty();
    }

  private:
    void reportFailure(const char* what) {
        if (report_)
            report_(what);
        else
            log("main-thread task failed: %s", what);
    }

    std::function<void(const char*)> report_;
    mutable std::mutex mutex_;
    std::deque<Task> tasks_;
};

}  // namespace platform
