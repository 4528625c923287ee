// The side of a match, its AI by level, and the search on a detached worker thread.
#include "rules/Player.h"

#include <new>

#include "engine/core/Clock.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "rules/AILevel.h"

int Player::playedLevel(int requested) {
    return AILevel::played(requested);
}

void Player::searchArgs(int level, int& depth, int& time) {
    AILevel::searchArgs(level, depth, time);
}

Player* Player::create(int level) {
    Player* player = new (std::nothrow) Player(level);
    if (!player) return nullptr;
    if (!player->ai) {
        delete player;
        return nullptr;
    }
    player->autorelease();
    return player;
}

Player* Player::createWithAI(int level, std::unique_ptr<OXPlayer> ai) {
    if (!ai) return nullptr;
    Player* player = new (std::nothrow) Player(level, std::move(ai));
    if (!player) return nullptr;
    player->autorelease();
    return player;
}

Player::Player(int requested) : ai(AILevel::create(requested)), level(playedLevel(requested)) {}

Player::Player(int requested, std::unique_ptr<OXPlayer> own)
    : ai(std::move(own)), level(playedLevel(requested)) {}

Player::~Player() = default;

void Player::start(int n) {
    ai->start(n);
}

void Player::move(int x, int y) {
    ai->move(x, y);
}

void Player::undo() {
    ai->undo();
}

void Player::printBoardData() {
    ai->printBoardData();
}

void Player::turnToPlay() {
    playerState = 1;
    if (!isAI) return;
    startTime = engine::Clock::nowMs();
    // Keeps this side, and its AI, alive until the search's answer has reached the main
    // thread, even when the match lets go of it meanwhile.
    retain();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    _scheduler = scheduler;
    if (!scheduler->startWorker([this] { asyncAIThink(); })) {
        // Better a frame that stalls for one search than a game that waits for ever.
        engine::log("player: no worker thread for the AI's search; searching on the main thread");
        asyncAIThink();
    }
}

void Player::asyncAIThink() {
    int depth = 0, time = 0;
    searchArgs(level, depth, time);
    // The AI answers into locals; the fields change on the main thread, together with the
    // state, so the main thread never reads them while the worker writes. The locals start
    // as the fields, so an AI that leaves the cell alone leaves the fields alone too (the
    // fields were last written before this thread started, so reading them here is safe).
    int x = chessGridX, y = chessGridY;
    ai->yourTurn(x, y, depth, time);
    _scheduler->runOnMainThread([this, x, y] {
        chessGridX = x;
        chessGridY = y;
        playerState = 2;
        release();
    });
}
