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
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/headless/EventRecorder.h"
#include "engine/headless/SceneDump.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/StopSignal.h"

namespace engine {

namespace {

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

bool effectivelyVisible(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool matches(Node* node, const std::string& key, const std::string& value) {
    if (key == "text") return node->describedText() == value;
    if (key == "frame") {
        if (node->describedFrame() == value) return true;
        std::string image = node->describedImage();
        if (image.empty()) return false;
        if (image == value) return true;
        size_t slash = image.rfind('/');
        return slash != std::string::npos && image.substr(slash + 1) == value;
    }
    if (key == "type") return node->typeName() == value;
    if (key == "name") return node->getName() == value;
    if (key == "tag") {
        char* end = nullptr;
        long tag = std::strtol(value.c_str(), &end, 10);
        return end && *end == '\0' && !value.empty() && node->getTag() == tag;
    }
    return false;
}

void collect(Node* node, const std::string& key, const std::string& value, Node*& best) {
    if (!node->isVisible()) return;
    const std::vector<Node*>& children = node->getSortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collect(children[i], key, value, best);
    if (matches(node, key, value)) best = node;  // later in draw order = further in front
    for (; i < children.size(); ++i) collect(children[i], key, value, best);
}

}  // namespace

void ScriptRunner::frame() {
    // After a stop signal no frame starts: the line in progress ends at once.
    if (stopSignal()) return;
    Director* director = Director::getInstance();
    director->mainLoop(static_cast<float>(director->getAnimationInterval()));
}

Node* ScriptRunner::findNode(const std::string& selector) {
    size_t eq = selector.find('=');
    if (eq == std::string::npos || eq == 0) return nullptr;
    std::string key = selector.substr(0, eq);
    std::string value = selector.substr(eq + 1);
    if (key != "text" && key != "frame" && key != "type" && key != "tag" && key != "name")
        return nullptr;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    Node* best = nullptr;
    collect(scene, key, value, best);
    if (best && !effectivelyVisible(best)) return nullptr;
    return best;
}

int ScriptRunner::runFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        _error = path + ": cannot read the script";
        std::fprintf(stderr, "%s\n", _error.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    return runText(text.str(), path);
}

int ScriptRunner::runText(const std::string& text, const std::string& sourceName) {
    EventRecorder::instance().setEnabled(true);
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        size_t hash = line.find('#');
        std::string body = trim(hash == std::string::npos ? line : line.substr(0, hash));
        if (body.empty()) continue;
        if (!execute(body)) {
            if (stopSignal()) return stopped(sourceName, number);
            _error = sourceName + ":" + std::to_string(number) + ": " + _error;
            std::fprintf(stderr, "%s\n", _error.c_str());
            return 2;
        }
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

int ScriptRunner::stopped(const std::string& sourceName, int line) {
    _error = sourceName + ":" + std::to_string(line) + ": stopped by " +
             (stopSignal() == SIGINT ? "SIGINT" : "SIGTERM");
    std::fprintf(stderr, "%s\n", _error.c_str());
    return stopSignalExitCode();
}

bool ScriptRunner::fail(const std::string& message) {
    _error = message;
    return false;
}

bool ScriptRunner::parseNumber(const std::string& token, double& out) {
    if (token.empty()) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(token.c_str(), &end);
    if (errno != 0 || !end || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

Vec2 ScriptRunner::toWorld(double x, double y) const {
    Vec2 origin = Director::getInstance()->getVisibleOrigin();
    return Vec2(origin.x + static_cast<float>(x), origin.y + static_cast<float>(y));
}

bool ScriptRunner::execute(const std::string& line) {
    std::vector<std::string> words = splitWords(line);
    const std::string& cmd = words[0];
    Director* director = Director::getInstance();
    EventDispatcher* dispatcher = director->getEventDispatcher();

    if (cmd == "tap" || cmd == "down" || cmd == "move" || cmd == "up") {
        double x = 0, y = 0;
        if (words.size() != 3) return fail(cmd + " needs X Y");
        if (!parseNumber(words[1], x) || !parseNumber(words[2], y))
            return fail("bad number in '" + line + "'");
        Vec2 p = toWorld(x, y);
        if (cmd == "tap" || cmd == "down") dispatcher->touchBegan(0, p);
        if (cmd == "tap") frame();
        if (cmd == "move") dispatcher->touchMoved(0, p);
        if (cmd == "tap" || cmd == "up") dispatcher->touchEnded(0, p);
        frame();
        return true;
    }
    if (cmd == "key") {
        if (words.size() != 2) return fail("key needs a NAME");
        KeyCode code = KeyCode::Unknown;
        int modifiers = 0;
        if (!parseKeyChord(words[1], code, modifiers))
            return fail("unknown key '" + words[1] + "'");
        // As the window delivers keys: its own shortcuts first, then the game's listeners.
        if (Application* app = Application::getInstance()) {
            app->pressKey(code, modifiers);
            app->releaseKey(code, modifiers);
        } else {
            dispatcher->keyPressed(code, modifiers);
            dispatcher->keyReleased(code, modifiers);
        }
        frame();
        return true;
    }
    if (cmd == "wait") {
        double seconds = 0;
        if (words.size() != 2 || !parseNumber(words[1], seconds) || seconds < 0 || seconds > 1e6)
            return fail("wait needs a number of seconds");
        long frames = std::lround(seconds / director->getAnimationInterval());
        for (long i = 0; i < frames && !stopSignal(); ++i) frame();
        return true;
    }
    if (cmd == "sync") {
        if (words.size() != 1) return fail("sync takes no arguments");
        // Real time passes, virtual time does not: the search's result waits in the queue.
        Scheduler* scheduler = director->getScheduler();
        auto start = std::chrono::steady_clock::now();
        while (scheduler->runningWorkers() > 0 && !stopSignal()) {
            if (std::chrono::steady_clock::now() - start >
                std::chrono::duration<double>(_syncTimeout))
                return fail("sync: background work still running after the timeout");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        scheduler->runFunctionsFromOtherThreads();
        return true;
    }
    if (cmd == "shot") {
        if (words.size() != 2) return fail("shot needs a FILE.png");
        if (!director->saveScreenshot(words[1])) return fail("shot: cannot write " + words[1]);
        return true;
    }
    if (cmd == "dump") {
        if (words.size() > 2) return fail("dump takes at most one FILE");
        std::string json = SceneDump::dumpRunningScene(EventRecorder::instance().take());
        if (words.size() == 1) {
            bool written = std::fwrite(json.data(), 1, json.size(), stdout) == json.size();
            if (std::fflush(stdout) != 0 || !written || std::ferror(stdout)) {
                int error = errno;
                std::clearerr(stdout);
                return fail(std::string("dump: cannot write to standard output: ") +
                            std::strerror(error));
            }
            return true;
        }
        // Beside the real name first, then renamed: a failed write leaves no half a dump.
        if (!FileUtils::instance().writeFileAtomically(words[1], json, false))
            return fail("dump: cannot write " + words[1]);
        return true;
    }
    if (cmd == "press") {
        std::string rest = trim(line.substr(5));
        double fx = 0.5, fy = 0.5;
        size_t at = rest.rfind(" at=");
        if (at != std::string::npos) {
            std::string fractions = rest.substr(at + 4);
            rest = trim(rest.substr(0, at));
            size_t comma = fractions.find(',');
            if (comma == std::string::npos || !parseNumber(fractions.substr(0, comma), fx) ||
                !parseNumber(fractions.substr(comma + 1), fy))
                return fail("press: bad at=FX,FY '" + fractions + "'");
        }
        if (rest.empty()) return fail("press needs a SELECTOR");
        Node* node = findNode(rest);
        if (!node) return fail("press: nothing visible matches '" + rest + "'");
        Rect box = node->getWorldBoundingBox();
        Vec2 p(box.origin.x + static_cast<float>(fx) * box.size.width,
               box.origin.y + static_cast<float>(fy) * box.size.height);
        dispatcher->touchBegan(0, p);
        frame();
        dispatcher->touchEnded(0, p);
        frame();
        return true;
    }
    return fail("unknown command '" + cmd + "'");
}

}  // namespace engine
