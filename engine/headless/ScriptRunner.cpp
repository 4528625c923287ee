// Script runner: one command per line; '#' starts a comment.
#include "engine/headless/ScriptRunner.h"

#include <SDL.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/draw/RenderView.h"
#include "engine/headless/EventRecorder.h"
#include "engine/headless/SceneDump.h"
#include "engine/headless/ScriptLine.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/io/FileUtils.h"
#include "engine/io/LineReader.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/StopSignal.h"

namespace engine {

namespace {

// Plays a script against the running game, one line at a time. runFile and runText differ only in
// where the LineReader gets its text; both go on to run, which strips each line, passes it to
// execute and turns the outcome into an exit code: 0 when the script ends or the game quits, 2 for
// an error, and the signal's own code after a stop. execute parses the line, feeds input to the
// game and lets time pass by calling frame. A failing command leaves its message in _error, where
// run puts the source name and line number in front.
bool effectivelyVisible(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Compares whole strings exactly, with no partial or case-blind match. An unknown key matches
// nothing.
bool matches(Node* node, const std::string& key, const std::string& value) {
    if (key == "text") return node->describedText() == value;
    if (key == "frame") {
        if (node->describedFrame() == value) return true;
        std::string image = node->describedImage();
        if (image.empty()) return false;
        if (image == value) return true;
        // The last part of the path is enough: an image "ui/ok.png" is found by "frame=ok.png" as
        // well as by its full path.
        size_t slash = image.rfind('/');
        return slash != std::string::npos && image.substr(slash + 1) == value;
    }
    if (key == "type") return node->typeName() == value;
    if (key == "name") return node->getName() == value;
    if (key == "tag") {
        char* end = nullptr;
        long tag = std::strtol(value.c_str(), &end, 10);
        // The whole value must be a number. strtol gives 0 for empty text with end on the
        // terminator, so without the empty test "tag=" would match nodes whose tag is 0.
        return end && *end == '\0' && !value.empty() && node->getTag() == tag;
    }
    return false;
}

// Visits nodes in draw order and overwrites best at each match, so the match drawn last, in front
// of the others, is what remains. A hidden node ends the walk of its whole branch, so a hidden
// match cannot displace a visible one.
void collect(Node* node, const std::string& key, const std::string& value, Node*& best) {
    if (!node->isVisible()) return;
    const std::vector<Node*>& children = node->getSortedChildren();
    size_t i = 0;
    // Children with a negative z are drawn behind their parent, so they come before it. i keeps
    // its place for the second loop: with z values of -1, 0 and 2, one child is visited, then the
    // node is tested, then the other two are visited. This needs the list sorted by z.
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
        collect(children[i], key, value, best);
    if (matches(node, key, value)) best = node;  // later in draw order = further in front
    for (; i < children.size(); ++i) collect(children[i], key, value, best);
}

}  // namespace

// Passes the director's fixed interval and not measured time, so a script takes the same steps on
// a slow machine as on a fast one.
void ScriptRunner::frame() {
    // After a stop signal no frame starts: the line in progress ends at once.
    if (stopSignal()) return;
    Director* director = Director::getInstance();
    director->mainLoop(static_cast<float>(director->getFrameInterval()));
}

// Returns null alike for a selector without a key, an unknown key, no running scene and no match;
// press reports them all with one message.
Node* ScriptRunner::findNode(const std::string& selector) {
    // The first '=' ends the key, so the value may contain more of them.
    size_t eq = selector.find('=');
    if (eq == std::string::npos || eq == 0) return nullptr;
    std::string key = selector.substr(0, eq);
    std::string value = selector.substr(eq + 1);
    if (key != "text" && key != "frame" && key != "type" && key != "tag" && key != "name")
        return nullptr;
    Scene* scene = Director::getInstance()->getCurrentScene();
    if (!scene) return nullptr;
    Node* best = nullptr;
    collect(scene, key, value, best);
    if (best && !effectivelyVisible(best)) return nullptr;
    return best;
}

int ScriptRunner::runFile(const std::string& path) {
    LineReader reader(kMaxLine, kMaxScript);
    std::string why;
    if (!reader.open(path, why)) {
        // The reader's reason is compared as text, so this branch depends on its exact wording.
        _error = path + (why == "is a folder" ? ": is a folder, not a script"
                                              : ": cannot read the script: " + why);
        std::fprintf(stderr, "%s\n", _error.c_str());
        return 2;
    }
    // Line by line as the game runs: a script from a pipe plays as it arrives, and what is
    // held is one line, never the whole of an endless input.
    return run(reader, path);
}

int ScriptRunner::runText(const std::string& text, const std::string& sourceName) {
    LineReader reader(kMaxLine, kMaxScript);
    reader.openText(text);
    return run(reader, sourceName);
}

// Reads, runs and checks one line per turn, so a bad line is found only after the lines before it
// have taken effect.
int ScriptRunner::run(LineReader& reader, const std::string& sourceName) {
    // Switched on before the first line, so that a dump has the events of everything the script
    // sets off.
    EventRecorder::instance().setEnabled(true);
    std::string line, why;
    int number = 0;
    for (;;) {
        LineReader::Result result = reader.next(line, why);
        if (result == LineReader::Result::End) break;
        // Counts blank and comment lines too, so that the number in a message is the line's place
        // in the source.
        ++number;
        // Tested ahead of the other results, so that a read broken off by a signal is reported as
        // a stop and not as an error.
        if (result == LineReader::Result::Stopped || stopSignal())
            return stopped(sourceName, number);
        if (result != LineReader::Result::Line) {
            _error = sourceName + ":" + std::to_string(number) + ": " + why;
            std::fprintf(stderr, "%s\n", _error.c_str());
            return 2;
        }
        std::string body = ScriptLine::body(line);
        if (body.empty()) continue;
        if (!execute(body)) {
            // A command may fail while a stop signal is pending; the stop then decides the message
            // and the exit code.
            if (stopSignal()) return stopped(sourceName, number);
            _error = sourceName + ":" + std::to_string(number) + ": " + _error;
            std::fprintf(stderr, "%s\n", _error.c_str());
            return 2;
        }
        // A command cut short by a signal can still return true, as wait does when its loop ends
        // early, so a stop has to be looked for after success too.
        if (stopSignal()) return stopped(sourceName, number);
        Application* app = Application::getInstance();
        if (app && app->isQuitRequested()) {
            // The game ended itself (its exit view said yes): the rest of the script is moot.
            std::fprintf(stderr, "%s:%d: the game quit; the script stops here\n",
                         sourceName.c_str(), number);
            return 0;
        }
    }
    return 0;
}

// Called once a stop is known. A signal other than SIGINT is named SIGTERM, so handling a further
// signal means changing this text as well.
int ScriptRunner::stopped(const std::string& sourceName, int line) {
    _error = sourceName + ":" + std::to_string(line) + ": stopped by " +
             (stopSignal() == SIGINT ? "SIGINT" : "SIGTERM");
    std::fprintf(stderr, "%s\n", _error.c_str());
    return stopSignalExitCode();
}

// Returns false so that execute can store its message and leave in one statement.
bool ScriptRunner::fail(const std::string& message) {
    _error = message;
    return false;
}

// The reverse of what SceneDump does to a box, so numbers read from a dump can be used as tap
// points.
Vec2 ScriptRunner::toWorld(double x, double y) const {
    Vec2 origin = Director::getInstance()->getVisibleOrigin();
    return Vec2(origin.x + static_cast<float>(x), origin.y + static_cast<float>(y));
}

// Runs one stripped line. True means that the command was carried out or that a stop signal cut it
// short; false means that _error holds the reason.
bool ScriptRunner::execute(const std::string& body) {
    ScriptLine line;
    std::string error;
    if (!ScriptLine::parse(body, line, error)) return fail(error);
    Director* director = Director::getInstance();
    EventDispatcher* dispatcher = director->getEventDispatcher();

    switch (line.command) {
        case ScriptLine::Command::Tap:
        case ScriptLine::Command::Down:
        case ScriptLine::Command::Move:
        case ScriptLine::Command::Up: {
            ScriptLine::Command cmd = line.command;
            Vec2 p = toWorld(line.x, line.y);
            // A tap is a press, a frame, a release and another frame, so the game runs once with
            // the finger down. The separate commands do one step and one frame each. They all use
            // touch 0, so a script has a single finger, and its down lasts until its up.
            if (cmd == ScriptLine::Command::Tap || cmd == ScriptLine::Command::Down)
                dispatcher->touchBegan(0, p);
            if (cmd == ScriptLine::Command::Tap) frame();
            if (cmd == ScriptLine::Command::Move) dispatcher->touchMoved(0, p);
            if (cmd == ScriptLine::Command::Tap || cmd == ScriptLine::Command::Up)
                dispatcher->touchEnded(0, p);
            frame();
            return true;
        }
        case ScriptLine::Command::Key:
            // As the window delivers keys: its own shortcuts first, then the game's listeners.
            if (Application* app = Application::getInstance()) {
                // Press and release both come before the frame, so no frame runs while the key is
                // held.
                app->pressKey(line.key, line.modifiers);
                app->releaseKey(line.key, line.modifiers);
            } else {
                dispatcher->keyPressed(line.key, line.modifiers);
                dispatcher->keyReleased(line.key, line.modifiers);
            }
            frame();
            return true;
        case ScriptLine::Command::Wait: {
            // Rounded to the nearest frame: at an interval of 1/60, half a second is 30 frames
            // even if the division comes out just under 30. A wait shorter than half an interval
            // runs none.
            long frames = std::lround(line.seconds / director->getFrameInterval());
            for (long i = 0; i < frames && !stopSignal(); ++i) frame();
            return true;
        }
        case ScriptLine::Command::Window: {
            RenderView* view = director->getRenderView();
            if (!view || !view->isHeadless()) return fail("window: no headless view to resize");
            view->setFrameSize(Size(static_cast<float>(line.x), static_cast<float>(line.y)));
            // Recorded ahead of the layout and the frame, so in a dump the resize stands before
            // the events it leads to.
            EventRecorder::instance().record("window", "resize",
                                             {std::to_string(static_cast<int>(line.x)),
                                              std::to_string(static_cast<int>(line.y))});
            // Has to follow setFrameSize and precede the frame, so that the frame runs with the
            // layout for the new size.
            director->updateLayout();
            frame();
            return true;
        }
        case ScriptLine::Command::Sync: {
            // Real time passes, virtual time does not: the search's result waits in the queue.
            Scheduler* scheduler = director->getScheduler();
            auto start = std::chrono::steady_clock::now();
            // Polls by the steady clock, because the virtual one stands still here and could not
            // run out. The short sleep leaves the processor to the workers.
            while (scheduler->runningWorkers() > 0 && !stopSignal()) {
                if (std::chrono::steady_clock::now() - start >
                    std::chrono::duration<double>(_syncTimeout))
                    return fail("sync: background work still running after the timeout");
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Runs after the workers have finished, so that what they queued is handled now. No
            // frame follows, so a script needs a wait or another command before the game moves on.
            scheduler->runQueuedFunctions();
            return true;
        }
        case ScriptLine::Command::Shot:
            if (!director->saveScreenshot(line.argument))
                return fail("shot: cannot write " + ScriptLine::quoted(line.argument));
            return true;
        case ScriptLine::Command::Dump: {
            std::string json = SceneDump::dumpCurrentScene(EventRecorder::instance().take());
            if (line.argument.empty()) {
                bool written = std::fwrite(json.data(), 1, json.size(), stdout) == json.size();
                // fwrite may only fill the buffer, so a full disk or a closed pipe can show up
                // first in the flush. Flushing also lets a program reading the output see the dump
                // before the next line runs.
                if (std::fflush(stdout) != 0 || !written || std::ferror(stdout)) {
                    // errno is kept first, since later library calls may change it. Clearing the
                    // stream's error mark keeps this failure from being counted against a later
                    // dump.
                    int code = errno;
                    std::clearerr(stdout);
                    return fail(std::string("dump: cannot write to standard output: ") +
                                std::strerror(code));
                }
                return true;
            }
            // Beside the real name first, then renamed: a failed write leaves no half a dump.
            if (!FileUtils::instance().writeFileAtomically(line.argument, json, false))
                return fail("dump: cannot write " + ScriptLine::quoted(line.argument));
            return true;
        }
        case ScriptLine::Command::Press: {
            Node* node = findNode(line.argument);
            if (!node)
                return fail("press: nothing visible matches " + ScriptLine::quoted(line.argument));
            Rect box = node->getWorldBoundingBox();
            // The box is already in world coordinates, so toWorld is not used. For a box at x 100
            // with width 40, a fraction of 0.25 gives 110, and the default 0.5 gives the middle,
            // 120.
            Vec2 p(box.origin.x + static_cast<float>(line.x) * box.size.width,
                   box.origin.y + static_cast<float>(line.y) * box.size.height);
            dispatcher->touchBegan(0, p);
            frame();
            // Released at the point worked out before the frame, even if the node has moved since.
            // The node is not used again, as the frame may have removed it.
            dispatcher->touchEnded(0, p);
            frame();
            return true;
        }
    }
    // Reached only by a command without a case above. The switch has no default, so compilers can
    // warn when a new Command is not handled.
    return fail("unknown command");
}

}  // namespace engine
