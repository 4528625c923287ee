// tessel-ai engine [--level L]: the tournament text protocol on standard input and output.
#pragma once

class EngineCommand {
  public:
    static int run(int argc, char** argv);
};
