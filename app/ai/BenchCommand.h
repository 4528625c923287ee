// tessel-ai bench [--depth D]: searches the fixed positions and prints the node signature.
#pragma once

class BenchCommand {
  public:
    static int run(int argc, char** argv);
};
