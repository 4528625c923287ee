// One writer per data folder: the running game holds an advisory lock on its data folder, so
// a second copy started on the same folder learns it at once and writes nothing there (two
// writers would each put their own view of the settings and saved games over the other's).
#pragma once

#include <string>

namespace engine {

class DataFolderLock {
  public:
    enum class State {
        None,       // not asked for (tests, tools): nothing is held back
        Held,       // this process holds the folder
        Elsewhere,  // another process holds it: this one must write nothing there
        Unlockable  // the folder takes no lock (an odd file system): written as before
    };

    // Takes the lock on dir for the rest of the process (the descriptor stays open; the
    // kernel lets go when the process ends, however it ends). Asking again does nothing and
    // returns the state of the first call.
    static State acquire(const std::string& dir);
    static State state();
    // False only when another copy of the game holds the folder.
    static bool mayWrite() { return state() != State::Elsewhere; }
    // The folder asked for, as given.
    static const std::string& folder();

    // Lets go of the lock and forgets the state (tests).
    static void reset();
};

}  // namespace engine
