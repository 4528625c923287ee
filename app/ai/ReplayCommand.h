// tessel-ai replay: a game in the players' notation or a history line, the board after every
// move.
#pragma once

class ReplayCommand {
  public:
    static int run(int argc, char** argv);
};
