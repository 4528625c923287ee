// tessel-ai demo: one quick game between two AIs, the board printed after every move.
#pragma once

class DemoCommand {
  public:
    static int run(int argc, char** argv);
};
