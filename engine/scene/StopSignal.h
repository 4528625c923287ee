// SIGTERM and SIGINT as a request to stop: the handler only notes the signal, and the frame
// loop and the script runner look at it between steps, so the program ends within a frame
// with its settings written. A second signal ends the program at once.
#pragma once

namespace engine {

// Installs the handlers (again after a test cleared them); safe to call more than once.
void installStopSignalHandlers();
// 0 until SIGTERM or SIGINT arrived, then that signal's number.
int stopSignal();
// The status a program stopped by that signal exits with: 128 plus its number.
int stopSignalExitCode();
// Forgets a noted signal (tests).
void clearStopSignal();

}  // namespace engine
