// Frame callbacks per target (every frame or every N seconds), the queue of functions that
// other threads hand to the main thread, and the count of background workers in flight.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scheduler {
  public:
    static constexpr unsigned kRepeatForever = 0xffffffffu;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls callback every interval seconds (0: every frame) after an initial delay, repeat + 1
    // times (kRepeatForever: until unscheduled). Scheduling the same key for the same target
    // again only changes its interval.
    void schedule(const std::function<void(float)>& callback, const void* target, float interval,
                  unsigned repeat, float delay, bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    void unscheduleTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // One frame: runs the queued main-thread functions, then every due callback.
    void update(float dt);
    // Seconds of frames until the next callback with an interval or a first delay is due
    // (0 when one is due now or a handed-over function waits); a callback of every frame
    // counts as due in everyFrame. kNothingDue when nothing is scheduled.
    static constexpr double kNothingDue = 1e30;
    double secondsUntilDue(double everyFrame) const;

    // Any thread: runs fn on the main thread at the start of the next frame.
    void runOnMainThread(std::function<void()> fn);
    // The same without a scheduler at hand, for threads that must not read the director
    // (the main thread makes and destroys it): fn waits for the next frame of the engine's
    // scheduler. What is still queued when that scheduler is destroyed is dropped.
    static void handToMainThread(std::function<void()> fn);
    // Main thread: runs what is queued now (the headless `sync` uses it between frames).
    void runQueuedFunctions();
    size_t pendingFunctionCount() const;

    // Background workers. startWorker runs body on a new detached thread and counts it until
    // body returns; false when no thread could be started. The headless `sync` waits for
    // the count to reach zero.
    bool startWorker(std::function<void()> body);
    void workerStarted();
    void workerFinished();
    int runningWorkers() const;

  private:
    struct Entry {
        std::function<void(float)> callback;
        const void* target = nullptr;
        std::string key;
        float interval = 0;
        unsigned repeat = kRepeatForever;
        float delay = 0;
        bool paused = false;
        bool removed = false;
        bool delayDone = false;
        unsigned timesRun = 0;
        double elapsed = 0;    // toward the next call: keeps the interval's phase
        double sinceCall = 0;  // what the next call is handed: the time since the last one
    };
    Entry* find(const std::string& key, const void* target) const;
    void compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    bool _updating = false;
    bool _needsCompact = false;

    // The hand-over queue and its lock, the only one in the program, are the process's
    // (Scheduler.cpp). Shared with detached worker threads, which may outlive this object's users.
    std::shared_ptr<std::atomic<int>> _workers;
};

}  // namespace engine
