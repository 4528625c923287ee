// tessel-ai match: whole games between two levels, with a results table.
#pragma once

class MatchCommand {
  public:
    static int run(int argc, char** argv);
};
