// Replays a game move by move: each move's number, colour and cell, the board after it, and
// how the game ended.
#include "app/ai/ReplayCommand.h"

#include <cstdio>

#include "app/ai/Args.h"
#include "app/ai/GameInput.h"
#include "rules/MoveNotation.h"

// Prints a game one move at a time, with the board after each move and a closing line on how it
// ended. GameInput reads the game and replays it once on a record that serves only as a check; a
// second board then takes the same moves for printing. Bad options or a bad game return 2, a
// printed game 0.
int ReplayCommand::run(int argc, char** argv) {
    Args args;
    if (!args.parse(argc, argv, 2, {}, {}, true)) return 2;
    GameInput in;
    OXGame record;
    std::string error;
    // The whole game is checked before anything is printed: a bad token gets the error alone.
    if (!in.read(args.words(), error) || !in.replay(record, error)) {
        std::fprintf(stderr, "replay: %s\n", error.c_str());
        return 2;
    }
    if (in.fromHistory)
        std::printf("%04d-%02d-%02d %02d:%02d:%02d, %s, level %d, %s moved first\n", in.game.year,
                    in.game.month, in.game.day, in.game.hour, in.game.minute, in.game.second,
                    in.game.gameType == 1 ? "two players" : "against the AI", in.game.level,
                    in.colourOf(0));
    // Starts empty again, since record already stands at the final position and each intermediate
    // one has to be shown.
    OXGame board;
    board.start(MoveNotation::SIZE);
    char name[4];
    for (int i = 0; i < in.game.moves.count; ++i) {
        const int x = in.game.moves.cell[i][0], y = in.game.moves.cell[i][1];
        // Read before the move, because playing it changes whose turn it is.
        const int side = board.who;
        board.move(x, y);
        MoveNotation::cellName(x, y, name);
        std::printf("\nmove %d: %s %s\n", i + 1, in.colourOf(side), name);
        GameInput::printBoard(stdout, board, in.game.firstColour, x, y);
    }
    // The order matters: a winner other than 2 means a five, so a finished game reaching the next
    // test is a draw. A resignation leaves the board unfinished and is known only from the history
    // line's result.
    if (board.winner != 2)
        std::printf("\n%s made five after %d moves\n", in.colourOf(board.winner), board.moveCount);
    else if (board.finished)
        std::printf("\ndraw: the board is full\n");
    else if (in.fromHistory && in.game.result == HistoryLine::BLACK_RESIGNED)
        std::printf("\nblack resigned after %d moves\n", board.moveCount);
    else if (in.fromHistory && in.game.result == HistoryLine::WHITE_RESIGNED)
        std::printf("\nwhite resigned after %d moves\n", board.moveCount);
    else
        std::printf("\n%d moves, %s to move\n", board.moveCount, in.colourOf(board.who));
    return 0;
}
