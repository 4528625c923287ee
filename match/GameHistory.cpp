// Game history: HistoryLine text through the engine's durable line file, and the line of a
// game that ends on the board.
#include "match/GameHistory.h"

#include <algorithm>
#include <ctime>

#include "engine/io/DataFolderLock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/LineFile.h"
#include "engine/io/Log.h"
#include "match/GameBoard.h"
#include "match/data/GameData.h"
#include "rules/Player.h"

std::string GameHistory::path() {
    // The folder is made on demand and ends in '/'; empty when it cannot be made.
    std::string dir = engine::FileUtils::instance().writableDir();
    return dir.empty() ? std::string() : dir + kFileName;
}

bool GameHistory::append(const HistoryLine& game) {
    if (!engine::DataFolderLock::mayWrite()) {
        // The copy that holds the folder keeps its history; this one adds nothing to it.
        engine::log(
            "history: another copy of the game holds the data folder; this game is "
            "not added");
        return false;
    }
    std::string file = path();
    if (file.empty() || !engine::LineFile::append(file, game.format())) {
        engine::log("history: the finished game could not be added to %s", file.c_str());
        return false;
    }
    return true;
}

bool GameHistory::read(std::vector<HistoryLine>& out) {
    out.clear();
    std::vector<std::string> lines;
    std::vector<int> numbers;
    std::string file = path();
    if (file.empty()) return false;
    if (!engine::LineFile::readLines(file, lines, &numbers)) return false;
    for (size_t i = 0; i < lines.size(); ++i) {
        HistoryLine game;
        std::string error;
        if (!HistoryLine::parse(lines[i], game, error)) {
            engine::log("history: %s line %d is damaged (%s); skipped", file.c_str(), numbers[i],
                        error.c_str());
            continue;
        }
        out.push_back(game);
    }
    return true;
}

bool GameHistory::appendEnded(const GameBoard& board) {
    const OXGame& game = board.getGame();
    HistoryLine::Result result = HistoryLine::DRAW;
    if (game.finished && game.winner != 2) {
        // The side that made five.
        Player* winner = board.getPlayer(game.winner);
        result = winner && winner->getChessColor() == 1 ? HistoryLine::WHITE_FIVE
                                                        : HistoryLine::BLACK_FIVE;
    } else if (!game.finished) {
        // No five and no full board: the side to move gave the game up.
        Player* resigned = board.getPlayer(board.getCurrentPlayerIndex());
        result = resigned->getChessColor() == 1 ? HistoryLine::WHITE_RESIGNED
                                                : HistoryLine::BLACK_RESIGNED;
    }
    return append(lineOf(board, result));
}

HistoryLine GameHistory::lineOf(const GameBoard& board, HistoryLine::Result result) {
    HistoryLine line;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    line.year = local.tm_year + 1900;
    line.month = local.tm_mon + 1;
    line.day = local.tm_mday;
    line.hour = local.tm_hour;
    line.minute = local.tm_min;
    line.second = std::min(local.tm_sec, 59);  // a leap second is no field value
    GameData* data = GameData::getInstance();
    line.gameType = data->getGameType();
    // The level the board's AIs play, not the stored number: a hand-edited store may hold
    // any number, which the history's readers refuse.
    line.level = Player::playedLevel(data->getDifficulty());
    line.firstColour = board.getFirstPlayerChessColor();
    line.result = result;
    line.moves = MoveNotation::movesOf(board.getGame());
    return line;
}
