// One tournament-protocol session: the board as the manager sees it (own and opponent
// stones), the AI that follows it, and the answers to each input line. No I/O of its own, so
// tests and the fuzzer drive it line by line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ai/LevelAI.h"
#include "app/ai/ProtocolParser.h"

class EngineSession {
  public:
    static constexpr int MIN_SIZE = 5;
    static constexpr int MAX_SIZE = 32;

    // level: 0, 1, 2 as the game's levels, or LevelAI::FREE to search within INFO's clock.
    explicit EngineSession(int level);
    // Handles one input line and appends the answer lines (often none) to `out`. Returns
    // false once END has been read. cutShort: the line went on past what its reader kept,
    // so it is answered as too long wherever it stands (inside BOARD, at DONE).
    bool handle(const std::string& line, std::vector<std::string>& out, bool cutShort = false);

    // Milliseconds the FREE level may spend on the coming turn, from the INFO values.
    int turnBudgetMs() const;

  private:
    enum Field : unsigned char { NONE = 0, OWN = 1, OPP = 2 };
    struct Stone {
        int x, y;
        Field field;
    };

    void newGame(int n);
    bool onBoard(int x, int y) const { return x >= 0 && y >= 0 && x < size && y < size; }
    bool isOver() const;
    bool makesFive(int x, int y, Field f) const;
    // The side (0 moves first) of a stone of `f`.
    OXPiece sideOf(Field f) const { return static_cast<OXPiece>(f == OWN ? ownSide : !ownSide); }
    void addStone(int x, int y, Field f);
    // Gives the AI the whole position again, stone by stone in the recorded order.
    void rebuildAI();
    // Chooses, places and reports our move.
    void answer(std::vector<std::string>& out);
    void onInfo(const ProtocolLine& l, std::vector<std::string>& out);
    void commitBoard(std::vector<std::string>& out);
    // One line inside BOARD: a stone for `pending`, or the block's first error.
    void readBoardLine(const ProtocolLine& l, const std::string& text);

    int level;
    std::unique_ptr<LevelAI> ai;
    int size = 0;  // 0 until START
    Field grid[MAX_SIZE][MAX_SIZE] = {};
    std::vector<Stone> stones;  // in the order they were placed
    int ownSide = 0;            // side of our stones; fixed by the first stone of a game
    bool five = false;          // a stone has made five: the game is over
    bool inBoard = false;
    std::vector<Stone> pending;  // stones of the BOARD block being read
    std::string boardError;      // the block's first bad line, answered at DONE
    int boardLines = 0;          // lines of the block read so far

    // INFO values (milliseconds, bytes, rule bits).
    long long timeoutTurn = 5000;  // -1: unlimited
    long long timeoutMatch = 0;    // 0: no match limit
    long long timeLeft = -1;       // -1: not told, or unknown
    long long spentMs = 0;         // our own thinking time this session
    long long maxMemory = 0;
    int rule = 0;
};
