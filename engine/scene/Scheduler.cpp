// Scheduler: timed callbacks, the main-thread hand-over queue and the worker count.
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/io/Log.h"

namespace engine {

namespace {

// The hand-over queue belongs to the process, not to a scheduler: other threads (the phone's
// advertisement callbacks, an AI's worker) post to it without going through the director,
// which the main thread makes and destroys, and whatever they post finds the queue there.
struct HandOver {
    // The only lock in the program.
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
};

HandOver& handOver() {
    // Never freed: a detached worker may still post while the process ends.
    static HandOver* shared = new HandOver();
    return *shared;
}

}  // namespace

Scheduler::Scheduler() : _workers(std::make_shared<std::atomic<int>>(0)) {}

Scheduler::~Scheduler() {
    // What was queued for this engine's frames goes with it, as it always has; destroyed
    // outside the lock, in case a function's captures post again.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(handOver().mutex);
        dropped.swap(handOver().queue);
    }
}

Scheduler::Entry* Scheduler::find(const std::string& key, const void* target) const {
    for (const auto& e : _entries)
        if (!e->removed && e->target == target && e->key == key) return e.get();
    return nullptr;
}

void Scheduler::schedule(const std::function<void(float)>& callback, const void* target,
                         float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    if (Entry* e = find(key, target)) {
        e->interval = interval;
        return;
    }
    auto e = std::make_unique<Entry>();
    e->callback = callback;
    e->target = target;
    e->key = key;
    e->interval = interval;
    e->repeat = repeat;
    e->delay = delay;
    e->delayDone = delay <= 0;
    e->paused = paused;
    _entries.push_back(std::move(e));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Entry* e = find(key, target)) {
        e->removed = true;
        _needsCompact = true;
    }
    if (!_updating) compact();
}

void Scheduler::unscheduleTarget(const void* target) {
    for (auto& e : _entries)
        if (e->target == target) {
            e->removed = true;
            _needsCompact = true;
        }
    if (!_updating) compact();
}

void Scheduler::unscheduleAll() {
    for (auto& e : _entries) e->removed = true;
    _needsCompact = true;
    if (!_updating) compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return find(key, target) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    for (auto& e : _entries)
        if (e->target == target) e->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    for (auto& e : _entries)
        if (e->target == target) e->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    for (const auto& e : _entries)
        if (!e->removed && e->target == target) return e->paused;
    return false;
}

void Scheduler::compact() {
    if (!_needsCompact) return;
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [](const std::unique_ptr<Entry>& e) { return e->removed; }),
                   _entries.end());
    _needsCompact = false;
}

void Scheduler::update(float dt) {
    runQueuedFunctions();
    _updating = true;
    // Entries added during this frame wait for the next one.
    size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = _entries[i].get();
        if (e->removed || e->paused) continue;
        e->elapsed += dt;
        e->sinceCall += dt;
        if (!e->delayDone) {
            if (e->elapsed + 1e-6 < e->delay) continue;
            e->delayDone = true;
            float passed = static_cast<float>(e->sinceCall);
            e->elapsed = 0;
            e->sinceCall = 0;
            ++e->timesRun;
            if (e->repeat != kRepeatForever && e->timesRun > e->repeat) e->removed = true;
            // Copy: the callback may unschedule itself and drop the function it runs in.
            auto fn = e->callback;
            fn(passed);
            if (e->repeat != kRepeatForever && e->timesRun > e->repeat) _needsCompact = true;
            continue;
        }
        // A small tolerance so that 0.1 s fires every 6 frames of 1/60 s, not every 7.
        if (e->interval > 0 && e->elapsed + 1e-6 < e->interval) continue;
        // The time handed over is what passed since the last call, not the phase: what is
        // carried toward the next interval is handed over then, once. (Handing over the phase
        // counted each carry twice, and a clock summing the calls ran fast on uneven frames.)
        float passed = static_cast<float>(e->sinceCall);
        e->sinceCall = 0;
        if (e->interval > 0) {
            e->elapsed -= e->interval;
            // After a long stall fire once, not once per missed interval.
            if (e->elapsed >= e->interval) e->elapsed = 0;
            if (e->elapsed < 0) e->elapsed = 0;
        } else {
            e->elapsed = 0;
        }
        ++e->timesRun;
        bool last = e->repeat != kRepeatForever && e->timesRun > e->repeat;
        if (last) {
            e->removed = true;
            _needsCompact = true;
        }
        auto fn = e->callback;
        fn(passed);
    }
    _updating = false;
    compact();
}

double Scheduler::secondsUntilDue(double everyFrame) const {
    if (pendingFunctionCount() > 0) return 0;
    double soonest = kNothingDue;
    for (const auto& e : _entries) {
        if (e->removed || e->paused) continue;
        double left = everyFrame;
        if (!e->delayDone) {
            left = e->delay - e->elapsed;
        } else if (e->interval > 0) {
            left = e->interval - e->elapsed;
        }
        soonest = std::min(soonest, std::max(0.0, left));
    }
    return soonest;
}

void Scheduler::runOnMainThread(std::function<void()> fn) {
    handToMainThread(std::move(fn));
}

void Scheduler::handToMainThread(std::function<void()> fn) {
    HandOver& shared = handOver();
    std::lock_guard<std::mutex> lock(shared.mutex);
    shared.queue.push_back(std::move(fn));
}

void Scheduler::runQueuedFunctions() {
    std::vector<std::function<void()>> batch;
    {
        HandOver& shared = handOver();
        std::lock_guard<std::mutex> lock(shared.mutex);
        if (shared.queue.empty()) return;
        batch.swap(shared.queue);
    }
    // Run outside the lock: a function may queue another, which then waits a frame.
    for (auto& fn : batch) fn();
}

size_t Scheduler::pendingFunctionCount() const {
    HandOver& shared = handOver();
    std::lock_guard<std::mutex> lock(shared.mutex);
    return shared.queue.size();
}

bool Scheduler::startWorker(std::function<void()> body) {
    std::shared_ptr<std::atomic<int>> workers = _workers;
    workers->fetch_add(1);
    try {
        std::thread([workers, body = std::move(body)]() {
            body();
            workers->fetch_sub(1);
        }).detach();
    } catch (const std::system_error& e) {
        workers->fetch_sub(1);
        log("scheduler: cannot start a worker thread: %s", e.what());
        return false;
    }
    return true;
}

void Scheduler::workerStarted() {
    _workers->fetch_add(1);
}

void Scheduler::workerFinished() {
    _workers->fetch_sub(1);
}

int Scheduler::runningWorkers() const {
    return _workers->load();
}

}  // namespace engine
