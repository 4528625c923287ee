// The bench's fixed positions: text files of named move lists, read and checked.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct BenchPosition {
    std::string name;
    std::vector<std::pair<int, int>> moves;  // in order, side 0 first
};

class BenchPositions {
  public:
    // The folder in the source tree that holds them.
    static std::string defaultFolder();
    // Reads every *.txt of `folder` in name order. Each line is "name: x,y x,y ..." or a
    // comment (#). False, with the reason in `error`, for a bad line, a move off the 13 x 13
    // board or onto a stone, or a position whose game is already over.
    static bool load(const std::string& folder, std::vector<BenchPosition>& out,
                     std::string& error);
    // One line's position, checked the same way.
    static bool parseLine(const std::string& line, BenchPosition& out, std::string& error);
};
