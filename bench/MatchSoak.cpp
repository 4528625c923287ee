// A seeded soak of the game screen, headless on the virtual clock: whole games of a finger
// tapping random free cells against the primary AI, with random undo (and the advertisement
// when the points run out), restart, resignation (confirmed or cancelled) and leaving with
// back followed by coming back to the stored game. After every change the stones must match
// the record and the stored record must read back to the same moves; a finished game must
// leave its slot empty. Exits 1 on the first inconsistency.
//
//   match-soak [GAMES [SEED]]
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/MatchHarness.h"
#include "engine/core/Clock.h"
#include "engine/core/RandomEngine.h"
#include "engine/headless/LaunchOptions.h"
#include "engine/io/Log.h"
#include "kit/ZonTextManager.h"
#include "match/LevelDataRecord.h"
#include "panels/ConfirmPanel.h"
#include "panels/GameOverPanel.h"
#include "rules/Random.h"

using namespace engine;

namespace {

// Looks only at the current scene's direct children and returns the first whose dynamic type fits,
// or null when there is no scene or no match. A base class matches panels derived from it too, so
// step() asks for the specific kinds separately.
template <class T>
T* panelOnScene() {
    Scene* scene = Director::getInstance()->getCurrentScene();
    if (!scene) return nullptr;
    for (Node* child : scene->getChildren())
        if (T* panel = dynamic_cast<T*>(child)) return panel;
    return nullptr;
}

struct Soak {
    // Drives the finger's choices through pick(). The engine and the rules have generators of
    // their own, which main starts from the same seed.
    std::mt19937 rng;
    // Set by openScreen(), which must run before board(), check() or step(), since board() follows
    // it without a test.
    GameLayer* layer = nullptr;
    int games = 0, fives = 0, draws = 0, resigns = 0, restarts = 0, undos = 0, adverts = 0,
        leaves = 0, moves = 0;
    // Empty as long as everything agrees; once set it ends the main loop and decides the exit
    // code.
    std::string fault;

    // Uniform over 0 to n - 1, so n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    GameBoard* board() const { return layer->getBoard(); }

    // Waiting for the workers before each frame keeps the AI's answer from depending on how fast
    // the machine searches; otherwise the same seed could play out differently.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            waitForSearches();
            ScriptRunner::frame();
        }
    }

    // Compares the rules' cells, the stones on the board and the written record. Each later stage
    // runs only while no fault is set, so its message cannot replace an earlier stage's.
    bool check(const char* when) {
        GameBoard* b = board();
        const OXGame& game = b->getGame();
        size_t occupied = 0;
        for (int x = 0; x < 13 && fault.empty(); ++x)
            for (int y = 0; y < 13; ++y) {
                Chess* chess = b->getChessAt(x, y);
                if (game.cell[x][y] == PIECE_EMPTY) {
                    if (chess) fault = "a stone on an empty cell";
                    continue;
                }
                ++occupied;
                // The cell's value doubles as the index of the player who owns the stone.
                // Positions are compared exactly, so a stone even slightly off its grid point
                // counts as misplaced.
                if (!chess ||
                    chess->getChessColor() != b->getPlayer(game.cell[x][y])->getChessColor() ||
                    chess->getPosition() != b->getPosOnGameBoard(x, y))
                    fault = "a stone missing, misplaced or of the wrong colour";
            }
        // Catches what the cell walk cannot: with 10 occupied cells, a board still counting 11
        // stones fails here.
        if (fault.empty() &&
            (occupied != b->getChessCount() || occupied != static_cast<size_t>(game.moveCount)))
            fault = "stones and moves differ in number";
        if (fault.empty() && b->getGameState() == GameState::Playing &&
            b->getCurrentPlayerIndex() != static_cast<int>(game.who))
            fault = "the side to move differs from the record's";
        // The record is read into a new 13 x 13 game, leaving the board's own untouched. Records
        // of fewer than two moves are not tested, matching the count expected after leaving and
        // coming back.
        if (fault.empty() && b->getGameState() == GameState::Playing && game.moveCount >= 2) {
            std::vector<LevelDataRecord::Move> read;
            std::string why;
            OXGame fresh;
            fresh.start(13);
            if (!LevelDataRecord::read(b->getLevelData(), fresh, read, why) ||
                static_cast<int>(read.size()) != game.moveCount)
                fault = "the record does not read back: " + why;
        }
        if (!fault.empty()) fault = std::string(when) + ": " + fault;
        return fault.empty();
    }

    // Passes slot 0's record to the new screen, so an unfinished game resumes. Colour and order
    // are drawn anew on each visit.
    void openScreen() {
        GameData* data = GameData::getInstance();
        int color = pick(2), order = pick(2);
        layer = MatchBenchApp::openGame(0, 0, color, order, data->getLevelData(0));
        frames(30);
    }

    void answerConfirm(ConfirmPanel* confirm) {
        // One answer in four cancels, the rest confirm.
        std::string key = pick(4) == 0 ? "str_cancel" : "str_ok";
        Node* button =
            ScriptRunner::findNode("text=" + ZonTextManager::getInstance()->getStringByName(key));
        // If the button is not found the dialog stays open and the next step tries again, bounded
        // by the step limit in main.
        if (button) tapNode(button);
        frames(20);
        (void)confirm;
    }

    // Performs one action and checks the result. Open panels come first, then the AI's turn, and
    // only then a random act of the person. False is returned only with a fault set.
    bool step() {
        if (ConfirmPanel* confirm = panelOnScene<ConfirmPanel>()) {
            answerConfirm(confirm);
            return check("after a dialog");
        }
        // The platform's own dialogs (the stand-in for the rewarded video) close with OK.
        BasePanel* other = panelOnScene<BasePanel>();
        // The result panel is left to the branch below, which counts the game.
        if (other && !dynamic_cast<GameOverPanel*>(other)) {
            Node* ok = ScriptRunner::findNode(
                "text=" + ZonTextManager::getInstance()->getStringByName("str_ok"));
            if (!ok) {
                fault = "a dialog without an OK button";
                return false;
            }
            tapNode(ok);
            frames(20);
            return check("after the platform's dialog");
        }
        // A game counts towards the target only here, so one cut short by restart does not. The
        // slot is examined before the restart tap, while no new game can have written to it.
        if (GameOverPanel* over = panelOnScene<GameOverPanel>()) {
            ++games;
            int result = board()->getResult();
            if (result == 1) ++draws;
            if (GameData::getInstance()->isExistUnfinishedGame(0)) {
                fault = "a finished game left its record stored";
                return false;
            }
            tapNode(over->getRestartButton());
            frames(30);
            return check("after the result panel's restart");
        }
        GameBoard* b = board();
        // Also covers the states outside play, such as the display of a finished five. State and
        // move count are taken before the frames run, so a five is counted once, on the change
        // from Playing.
        if (b->getGameState() != GameState::Playing || b->isAITurn()) {
            int before = b->getGame().moveCount;
            GameState state = b->getGameState();
            frames(6);
            if (b->getGame().moveCount != before) ++moves;
            if (state == GameState::Playing && b->getGameState() == GameState::FiveInARow) ++fives;
            return check("after the AI's turn");
        }
        // Out of 100: 0 to 83 tap a cell, 84 to 90 undo, 91 to 93 restart, 94 to 96 resign, 97 to
        // 99 leave and return.
        int roll = pick(100);
        if (roll < 84) {
            std::vector<std::pair<int, int>> empty;
            for (int x = 0; x < 13; ++x)
                for (int y = 0; y < 13; ++y)
                    if (b->getGame().cell[x][y] == PIECE_EMPTY) empty.push_back({x, y});
            // Needs at least one free cell, so it relies on a full board no longer being in the
            // Playing state.
            auto cell = empty[pick(static_cast<int>(empty.size()))];
            GameState before = b->getGameState();
            tapCell(b, cell.first, cell.second);
            ++moves;
            if (before == GameState::Playing && b->getGameState() == GameState::FiveInARow) ++fives;
            frames(2);
            return check("after a tap");
        }
        if (roll < 91) {
            // Nothing was touched, so there is nothing to check.
            if (!layer->getUndoButton()->isEnabled()) return true;
            // Read before the tap, which may change the points.
            if (GameData::getInstance()->getUndoPoint() < 1) ++adverts;
            tapNode(layer->getUndoButton());
            ++undos;
            frames(2);
            return check("after undo");
        }
        if (roll < 94) {
            tapNode(layer->getRestartButton());
            ++restarts;
            frames(30);
            return check("after restart");
        }
        if (roll < 97) {
            // Counts taps, not lost games: a confirmation that opens is answered by the next step
            // and may be cancelled.
            tapNode(layer->getLoseButton());
            ++resigns;
            frames(20);
            return check("after resign");
        }
        // Leave with back (the record is stored) and come back to the game screen.
        std::string record = b->getLevelData();
        layer->onLayerKeyBack();
        frames(1);
        if (GameData::getInstance()->getLevelData(0) != record) {
            fault = "back did not store the game";
            return false;
        }
        ++leaves;
        // Taken from the old board, so it must precede openScreen(). A game of 7 moves must return
        // with 7, one of a single move with 0.
        int stored = b->getGame().moveCount >= 2 ? b->getGame().moveCount : 0;
        openScreen();
        if (board()->getGame().moveCount != stored) {
            fault = "the stored game came back with another number of moves";
            return false;
        }
        return check("after coming back");
    }
};

}  // namespace

int main(int argc, char** argv) {
    int target = argc > 1 ? std::atoi(argv[1]) : 200;
    uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1;
    std::string dir = prepareMatchBench();
    // Both generators are seeded before the launch, so that nothing random is drawn earlier from
    // another state.
    seedRandomEngine(seed);
    _setRandomSeed(seed);
    // The engine's own log would drown the report: one line per stored record.
    setLogSink([](const std::string&) {});
    LaunchOptions::instance().platform["reward"] = "ok";
    LaunchOptions::instance().platform["banner"] = "0";
    MatchBenchApp app;
    if (!app.launch(true)) return 1;
    Soak soak;
    soak.rng.seed(seed);
    soak.openScreen();
    long steps = 0;
    while (soak.games < target && soak.fault.empty()) {
        if (!soak.step()) break;
        // Stops a run in which steps keep succeeding but no game ends, such as a dialog that never
        // closes.
        if (++steps > 5000000) {
            soak.fault = "no progress";
            break;
        }
    }
    // A search may still be running when the loop ends; it has to finish before the app shuts
    // down.
    waitForSearches();
    setLogSink(nullptr);
    std::printf(
        "seed %u: %d games (%d by five in a row, %d draws), %d moves, %d resign taps, %d "
        "restarts, %d undos (%d through the advertisement), %d times left and came back, %.0f s "
        "of virtual time\n",
        seed, soak.games, soak.fives, soak.draws, soak.moves, soak.resigns, soak.restarts,
        soak.undos, soak.adverts, soak.leaves, engine::Clock::virtualSeconds());
    if (!soak.fault.empty())
        std::printf("FAULT after %d games: %s\n", soak.games, soak.fault.c_str());
    app.shutdown();
    std::string cmd = "rm -rf '" + dir + "'";
    if (std::system(cmd.c_str()) != 0) return 1;
    return soak.fault.empty() ? 0 : 1;
}
