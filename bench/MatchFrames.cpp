// Frame cost of the game screen in a window (run it under xvfb-run): a full board of 169
// stones with the winning five pulsing, and the frames drawn while a senior-level search
// runs on its worker thread. Frames are paced at 60 per second as the game runs them; the
// main thread's time per frame (its work, not the pacing sleep) is set against 16.7 ms.
// That time includes the wait for the picture in the present: with llvmpipe the drawing
// itself runs on the GL's own threads, which the main-thread CPU time leaves out. On a
// machine shared with other work the wall time of every frame swings by several ms; the
// CPU time shows what the frame itself asked for.
//
//   match-frames full [SECONDS] | search [AI TURNS]
//
// To look at what the window showed: MATCH_FRAMES_SHOTS=DIR photographs the screen (with
// ImageMagick's import) after each of the five's first frames and the frames around the
// result panel's coming in, and MATCH_FRAMES_WHOLE=1 draws every frame whole; the game runs
// on a fixed step, so the two runs' photographs can be compared frame by frame.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/MatchHarness.h"
#include "engine/core/Clock.h"
#include "engine/headless/LaunchOptions.h"

using namespace engine;

namespace {

double wallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double threadCpuMs() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The final position, row by row from the top: black (B) 85, white (W) 84, and one five,
// black's on row 6 from column 4 to 8, made by the last stone at (6, 6).
const char* const kFullBoard[13] = {
    "BBWWBBWWBBWWB", "WWBBWWBBWWBBW", "BBWWBBWWBBBWB", "WWBBWWBBWWBBW", "BBWWBBWWBBWWB",
    "WWBBWWBBWWBBW", "BBWWBBBBBWWWB", "WWBBWWBBWWBBW", "BBWWBBWWBBWWB", "WWWBWWBBWWBBW",
    "BBWWBBWWBBWWB", "WWBBWWBBWWBBW", "BBWWBBWWBBWWW",
};

// Black and white alternate, black's (6, 6) last; the first 168 moves as a stored record.
std::string fullBoardRecord() {
    std::vector<std::pair<int, int>> black, white;
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            if (x == 6 && y == 6) continue;
            (kFullBoard[y][x] == 'B' ? black : white).push_back({x, y});
        }
    std::string record;
    for (size_t i = 0; i < white.size(); ++i) {
        for (const auto& m : {black[i], white[i]}) {
            if (!record.empty()) record += "#";
            record += std::to_string(m.first) + "|" + std::to_string(m.second);
        }
    }
    return record;
}

// The position of the rules' benchmark list on which the strong search works longest
// (middle-07, 34 stones), black (the AI) to move.
const char* const kMiddleGame =
    "6|6#5|7#8|5#6|7#7|7#5|5#5|6#4|6#6|8#8|6#6|4#7|4#4|5#6|3#7|3#7|8#8|4#9|5#9|6#9|3#8|2#8|3#"
    "9|2#7|2#9|4#10|3#10|4#3|7#4|7#3|8#3|6#5|8#4|9#5|9";

struct Frames {
    std::vector<double> work;  // wall time of the frame's work on the main thread
    std::vector<double> cpu;   // main thread CPU
    unsigned long long drawnBefore = 0;
    unsigned long long wholeBefore = 0;
    void start() {
        drawnBefore = Director::getInstance()->getDrawnFrames();
        wholeBefore = Director::getInstance()->getFullRedrawFrames();
    }
};

// One paced frame: events (and the finger's input, which a window would deliver among
// them), the frame, then sleep out the rest of its 1/60 s.
void pacedFrame(MatchBenchApp& app, Frames& f, const std::function<void()>& input = {}) {
    static const bool whole = std::getenv("MATCH_FRAMES_WHOLE") != nullptr;
    double start = wallMs(), cpu0 = threadCpuMs();
    SDL_Event e;
    while (SDL_PollEvent(&e)) app.handleEvent(e);
    if (input) input();
    if (whole) Node::markVisualChange();
    Director::getInstance()->mainLoop(1.0f / 60);
    double took = wallMs() - start;
    f.work.push_back(took);
    f.cpu.push_back(threadCpuMs() - cpu0);
    double rest = 1000.0 / 60 - took;
    if (rest > 0)
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(rest * 1000)));
}

void report(const char* what, const Frames& f) {
    if (std::getenv("MATCH_FRAMES_TRACE"))
        for (size_t i = 0; i < f.work.size(); ++i)
            if (f.work[i] > 1000.0 / 60)
                std::printf("  frame %zu: %.2f ms (CPU %.2f)\n", i, f.work[i], f.cpu[i]);
    std::vector<double> w = f.work, c = f.cpu;
    std::sort(w.begin(), w.end());
    std::sort(c.begin(), c.end());
    size_t over = static_cast<size_t>(
        std::count_if(w.begin(), w.end(), [](double v) { return v > 1000.0 / 60; }));
    unsigned long long drawn = Director::getInstance()->getDrawnFrames() - f.drawnBefore;
    unsigned long long whole = Director::getInstance()->getFullRedrawFrames() - f.wholeBefore;
    std::printf(
        "%s: %zu frames (%llu drawn, %llu of them whole); main-thread time per frame median %.2f "
        "ms, p99 %.2f ms, "
        "worst %.2f ms (budget 16.7 ms, %zu over); main-thread CPU median %.2f ms, worst %.2f ms\n",
        what, w.size(), drawn, whole, w[w.size() / 2], w[w.size() * 99 / 100], w.back(), over,
        c[c.size() / 2], c.back());
}

const char* rendererName() {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(Director::getInstance()->getRenderView()->getSdlRenderer(), &info) != 0)
        return "?";
    return info.name;
}

int fullBoard(MatchBenchApp& app, double seconds) {
    GameLayer* layer = MatchBenchApp::openGame(1, 0, 0, 0, fullBoardRecord());
    if (!layer) return 1;
    Frames warm;
    for (int i = 0; i < 40; ++i) pacedFrame(app, warm);  // the board starts after 0.3 s
    GameBoard* board = layer->getBoard();
    if (board->getGame().moveCount != 168) {
        std::fprintf(stderr, "the stored board did not load (%d moves)\n",
                     board->getGame().moveCount);
        return 1;
    }
    // The last stone is the first measured frame: the five, its banner and the game's
    // history line come with it. The display lasts 3.5 s; past it the result panel comes
    // over the still pulsing stones.
    Frames f;
    f.start();
    pacedFrame(app, f, [board] { tapCell(board, 6, 6); });
    if (board->getGameState() != GameState::FiveInARow || board->getChessCount() != 169) {
        std::fprintf(stderr, "no five on a full board\n");
        return 1;
    }
    const char* shots = std::getenv("MATCH_FRAMES_SHOTS");
    auto photograph = [shots](size_t frame) {
        char name[64];
        std::snprintf(name, sizeof name, "/f%03zu.png", frame);
        std::string cmd = std::string("import -window root '") + shots + name + "'";
        if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "no photograph: %s\n", cmd.c_str());
    };
    if (shots) photograph(0);
    size_t panelFrame = 0;
    int n = static_cast<int>(seconds * 60);
    for (int i = 1; i < n; ++i) {
        pacedFrame(app, f);
        if (!panelFrame && board->getGameState() == GameState::GameOver)
            panelFrame = f.work.size() - 1;
        // The five and its banner, and the result panel from a frame before it to the
        // frames after its body has grown.
        if (shots && (i < 16 || (panelFrame ? i <= static_cast<int>(panelFrame) + 14
                                            : i >= static_cast<int>(3.4 * 60))))
            photograph(static_cast<size_t>(i));
    }
    std::printf("renderer %s, window %.0fx%.0f\n", rendererName(),
                Director::getInstance()->getRenderView()->getFrameSize().width,
                Director::getInstance()->getRenderView()->getFrameSize().height);
    report("full board, 169 stones, five pulsing (banner, then the result panel)", f);
    std::printf("the five's frame: %.2f ms (CPU %.2f)\n", f.work[0], f.cpu[0]);
    if (panelFrame)
        std::printf("the result panel's frame (%zu): %.2f ms (CPU %.2f)\n", panelFrame,
                    f.work[panelFrame], f.cpu[panelFrame]);
    else
        std::printf("no result panel within %.1f s\n", seconds);
    return 0;
}

int search(MatchBenchApp& app, int turns) {
    // The person is white; black (the AI, senior level) is to move. After each of its
    // stones the person answers on the free cell nearest the centre.
    GameLayer* layer = MatchBenchApp::openGame(0, 2, 1, 0, kMiddleGame);
    if (!layer) return 1;
    GameBoard* board = layer->getBoard();
    Frames warm;
    while (board->getGameState() != GameState::Playing) pacedFrame(app, warm);
    Frames turn, searching;
    turn.start();
    searching.start();
    std::vector<double> searchMs;
    for (int t = 0; t < turns && board->getGameState() == GameState::Playing; ++t) {
        int moves = board->getGame().moveCount;
        Player* ai = board->getPlayer(board->getCurrentPlayerIndex());
        bool measured = false;
        while (board->getGame().moveCount == moves && board->getGameState() == GameState::Playing) {
            // State 1: the search runs on the worker (its answer reaches this thread as 2).
            bool running = ai->getIsAI() && ai->getPlayerState() == 1;
            pacedFrame(app, turn);
            if (running) {
                searching.work.push_back(turn.work.back());
                searching.cpu.push_back(turn.cpu.back());
            }
            if (!measured && ai->getPlayerState() == 2) {
                searchMs.push_back(static_cast<double>(Clock::nowMs() - ai->getStartTime()));
                measured = true;
            }
            if (turn.work.size() > 60u * 60 * 10) {
                std::fprintf(stderr, "the AI did not move in time\n");
                return 1;
            }
        }
        if (board->getGameState() != GameState::Playing) break;
        int best = -1, bx = 0, by = 0;
        for (int x = 0; x < 13; ++x)
            for (int y = 0; y < 13; ++y) {
                int d = (x - 6) * (x - 6) + (y - 6) * (y - 6);
                if (board->getGame().cell[x][y] == PIECE_EMPTY && (best < 0 || d < best))
                    best = d, bx = x, by = y;
            }
        tapCell(board, bx, by);
    }
    std::sort(searchMs.begin(), searchMs.end());
    std::printf(
        "renderer %s; %zu senior searches, start to answer on the main thread (to the "
        "frame) median %.0f ms, longest %.0f ms\n",
        rendererName(), searchMs.size(), searchMs.empty() ? 0 : searchMs[searchMs.size() / 2],
        searchMs.empty() ? 0 : searchMs.back());
    if (!searching.work.empty()) report("frames while a search ran on the worker", searching);
    report("frames of the AI's turns (search, then the wait to 2001 ms)", turn);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "full" && mode != "search") {
        std::fprintf(stderr, "usage: match-frames full [SECONDS] | search [AI TURNS]\n");
        return 2;
    }
    double seconds = argc > 2 ? std::atof(argv[2]) : 3.0;
    std::string dir = prepareMatchBench();
    LaunchOptions::instance().platform["banner"] = "0";
    MatchBenchApp app;
    if (!app.launch(false)) return 1;
    int rc =
        mode == "full" ? fullBoard(app, seconds) : search(app, argc > 2 ? std::atoi(argv[2]) : 8);
    waitForSearches();
    app.shutdown();
    std::string cmd = "rm -rf '" + dir + "'";
    return std::system(cmd.c_str()) == 0 ? rc : rc;
}
