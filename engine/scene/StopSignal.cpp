// The stop-signal flag and its handlers.
#include "engine/scene/StopSignal.h"

#include <signal.h>

#include <atomic>

#include "engine/io/FileUtils.h"

namespace engine {

namespace {

std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch a lock-free flag");

void onStopSignal(int number) {
    if (g_signal.exchange(number) != 0) {
        // Asked twice: whatever keeps the loop from looking, stop now.
        ::signal(number, SIG_DFL);
        ::raise(number);
    }
}

}  // namespace

void installStopSignalHandlers() {
    // A file operation that waits (a pipe, a script that sends nothing) looks at the flag too.
    FileUtils::setStopCheck([] { return g_signal.load() != 0; });
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

int stopSignal() {
    return g_signal.load();
}

int stopSignalExitCode() {
    int number = g_signal.load();
    return number == 0 ? 0 : 128 + number;
}

void clearStopSignal() {
    g_signal.store(0);
}

}  // namespace engine
