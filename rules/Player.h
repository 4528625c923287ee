// One side of a match: its stone colour, whether the AI plays it, and the AI of the chosen
// level, which searches on a worker thread and hands its move back to the main thread.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "rules/OXPlayer.h"

namespace engine {
class Scheduler;
}

class Player : public engine::Ref {
  public:
    // Level 0 the simple AI, 1 and 2 the strong AI; other levels play as the nearest of them.
    static Player* create(int level);
    // The same with an AI of the caller's (tests and tools); null when ai is null.
    static Player* createWithAI(int level, std::unique_ptr<OXPlayer> ai);

    virtual int getChessColor() const { return chessColor; }
    virtual void setChessColor(int color) { chessColor = color; }
    virtual bool getIsAI() const { return isAI; }
    virtual void setIsAI(bool ai) { isAI = ai; }
    // 0 idle, 1 to move (a person: waiting for a touch; the AI: searching), 2 the AI's move
    // is ready.
    virtual int getPlayerState() const { return playerState; }
    virtual int getChessGridX() const { return chessGridX; }
    virtual int getChessGridY() const { return chessGridY; }
    virtual int64_t getStartTime() const { return startTime; }

    // Main thread only; never while this side's search runs.
    void start(int n);
    void move(int x, int y);
    void undo();
    void printBoardData();

    // Gives this side the turn: an AI side starts its search on a worker thread.
    void turnToPlay();
    // The worker's body: the search, then the hand-over to the main thread.
    void asyncAIThink();
    void resetState() { playerState = 0; }

    int getLevel() const { return level; }
    const char* getAIName() const { return ai->name(); }
    // The level actually played for a requested one, and its search arguments.
    static int playedLevel(int requested);
    static void searchArgs(int level, int& depth, int& time);

  protected:
    explicit Player(int level);
    Player(int level, std::unique_ptr<OXPlayer> ai);
    ~Player() override;

  private:
    int chessColor = 0;
    bool isAI = false;
    int playerState = 0;
    int chessGridX = -1;
    int chessGridY = -1;
    int64_t startTime = 0;
    std::unique_ptr<OXPlayer> ai;
    int level;
    // Where the search's answer goes; set on the main thread before the worker starts.
    engine::Scheduler* _scheduler = nullptr;
};
