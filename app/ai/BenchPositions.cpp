// Reading the bench positions. The files are plain text so that a reader sees what is
// searched, and a changed file shows in review.
#include "app/ai/BenchPositions.h"

#include <dirent.h>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "rules/OXGame.h"

#ifndef TESSEL_SOURCE_DIR
// Fallback when the build names no source folder: the path is then relative to the working
// directory, so the bench must be started from the source root.
#define TESSEL_SOURCE_DIR "."
#endif

std::string BenchPositions::defaultFolder() {
    return std::string(TESSEL_SOURCE_DIR) + "/bench/positions";
}

// Plays each move on a scratch game as it is read, so a cell is judged against the stones before
// it. `out` is filled along the way: after false it may hold a name and some of the moves, and
// must not be used.
bool BenchPositions::parseLine(const std::string& line, BenchPosition& out, std::string& error) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) {
        error = "expected 'name: x,y x,y ...'";
        return false;
    }
    out.name = line.substr(0, colon);
    out.moves.clear();
    std::istringstream in(line.substr(colon + 1));
    std::string tok;
    OXGame game;
    game.start(13);
    while (in >> tok) {
        int x = -1, y = -1;
        char comma = 0, extra = 0;
        std::istringstream t(tok);
        // The last read has to fail: "3,4" leaves nothing after y, while "3,4x" yields an extra
        // character and is refused.
        if (!(t >> x >> comma >> y) || comma != ',' || (t >> extra)) {
            error = out.name + ": bad move '" + tok + "'";
            return false;
        }
        if (game.at(x, y) != PIECE_EMPTY) {
            error = out.name + ": move " + tok + " is off the board or on a stone";
            return false;
        }
        // This also refuses a line whose very last move ends the game, since nothing would be left
        // to search.
        if (game.move(x, y)) {
            error = out.name + ": the game is over after " + tok;
            return false;
        }
        out.moves.emplace_back(x, y);
    }
    if (out.moves.empty()) {
        error = out.name + ": no moves";
        return false;
    }
    return true;
}

bool BenchPositions::load(const std::string& folder, std::vector<BenchPosition>& out,
                          std::string& error) {
    std::vector<std::string> files;
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        error = "cannot open " + folder;
        return false;
    }
    while (dirent* e = readdir(dir)) {
        const std::string n = e->d_name;
        if (n.size() > 4 && n.compare(n.size() - 4, 4, ".txt") == 0) files.push_back(n);
    }
    closedir(dir);
    // readdir promises no order, and the positions must come in the same order on each run.
    std::sort(files.begin(), files.end());
    out.clear();
    for (const auto& f : files) {
        std::ifstream in(folder + "/" + f);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            // Skipped lines are still counted, so the number in an error matches the text file.
            if (line.empty() || line[0] == '#') continue;
            BenchPosition p;
            if (!parseLine(line, p, error)) {
                error = f + ":" + std::to_string(number) + ": " + error;
                return false;
            }
            out.push_back(std::move(p));
        }
    }
    if (out.empty()) {
        error = "no positions in " + folder;
        return false;
    }
    return true;
}
