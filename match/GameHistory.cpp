// Game history: HistoryLine text through the engine's durable line file.
#include "match/GameHistory.h"

#include "engine/io/DataFolderLock.h"
#include "engine/io/FileUtils.h"
#include "engine/io/LineFile.h"
#include "engine/io/Log.h"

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
