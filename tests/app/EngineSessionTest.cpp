// A tournament-protocol session line by line: answers, errors that change nothing, and
// test boards that do not alternate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ai/EngineSession.h"
#include "app/ai/ProtocolParser.h"
#include "rules/Random.h"

namespace {

// "x,y" with two non-negative numbers.
bool isMove(const std::string& s) {
    const size_t comma = s.find(',');
    if (comma == std::string::npos || comma == 0 || comma + 1 == s.size()) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (i != comma && (s[i] < '0' || s[i] > '9')) return false;
    return true;
}

// "<move>" stands for any cell "x,y".
struct Step {
    std::string in;
    std::vector<std::string> out;
};

void runSession(const std::vector<Step>& steps, int level = 0) {
    _setRandomSeed(3);
    EngineSession s(level);
    for (const auto& st : steps) {
        std::vector<std::string> out;
        s.handle(st.in, out);
        ASSERT_EQ(out.size(), st.out.size())
            << "after '" << st.in << "'" << (out.empty() ? "" : ": " + out[0]);
        for (size_t i = 0; i < out.size(); ++i) {
            if (st.out[i] == "<five>")
                EXPECT_TRUE(out[i] == "2,3" || out[i] == "7,3") << st.in << " -> " << out[i];
            else if (st.out[i] == "<move>")
                EXPECT_TRUE(isMove(out[i])) << st.in << " -> " << out[i];
            else
                EXPECT_EQ(out[i], st.out[i]) << "after '" << st.in << "'";
        }
    }
}

TEST(EngineSession, SessionWithErrors) {
    runSession({
        {"ABOUT",
         {"name=\"Tessel\", version=\"0.1\", author=\"The Tessel team\", "
          "country=\"International\""}},
        {"TURN 3,3", {"ERROR no game: START first"}},
        {"BEGIN", {"ERROR no game: START first"}},
        {"START 4", {"ERROR unsupported board size (5 to 32)"}},
        {"START 33", {"ERROR unsupported board size (5 to 32)"}},
        {"START", {"ERROR expected START size"}},
        {"START 15", {"OK"}},
        {"INFO timeout_turn 1000", {}},
        {"INFO time_left nine", {"ERROR INFO time_left needs a non-negative number"}},
        {"INFO folder /tmp/x", {}},
        {"", {}},
        {"BEGIN", {"7,7"}},  // the centre of an empty 15 x 15 board
        {"BEGIN", {"ERROR BEGIN on a board with stones"}},
        {"TURN 7,7", {"ERROR cell is taken"}},
        {"TURN 15,0", {"ERROR move off the board"}},
        {"TURN -1,0", {"ERROR expected TURN x,y"}},
        {"TURN 3,", {"ERROR expected TURN x,y"}},
        {"TURN 1,2,3", {"ERROR expected TURN x,y"}},
        {"turn 8 , 8", {"<move>"}},
        {"TAKEBACK 0,0", {"ERROR no stone to take back there"}},
        {"DONE", {"ERROR stone line outside BOARD"}},
        {"1,1,1", {"ERROR stone line outside BOARD"}},
        {"SWAP2BOARD", {"ERROR unknown command SWAP2BOARD"}},
        {"RESTART", {"OK"}},
        {"TURN 0,0", {"<move>"}},
        {"END", {}},
    });
}

TEST(EngineSession, BoardBlockRefusesBadStonesOneByOne) {
    runSession({
        {"START 10", {"OK"}},
        {"BOARD", {}},
        {"4,4,1", {}},
        {"4,4,2", {"ERROR two stones on one cell"}},
        {"10,4,2", {"ERROR stone off the board"}},
        {"4,5,3", {"ERROR stone field must be 1 (own) or 2 (opponent)"}},
        {"4,5", {"ERROR expected x,y,c"}},
        {"BEGIN", {"ERROR expected x,y,c or DONE inside BOARD"}},
        {"5,5,2", {}},
        {"DONE", {"<move>"}},
        {"TURN 4,4", {"ERROR cell is taken"}},
    });
}

TEST(EngineSession, NonAlternatingBoardsPlayForTheRightSide) {
    // Own four in a row (with two extra opponent stones): we must complete five, whichever
    // side moved first.
    runSession({
        {"START 15", {"OK"}},
        {"BOARD", {}},
        {"3,3,1", {}},
        {"4,3,1", {}},
        {"5,3,1", {}},
        {"6,3,1", {}},
        {"3,9,2", {}},
        {"4,9,2", {}},
        {"5,9,2", {}},
        {"0,14,2", {}},
        {"14,14,2", {}},
        {"9,1,2", {}},
        {"DONE", {"2,3"}},
        {"TURN 10,10", {"ERROR game is over"}},
        // Taking the winning stone back reopens the game.
        {"TAKEBACK 2,3", {"OK"}},
        {"TURN 2,3", {"7,3"}},
    });
    // The opponent has an open-ended four with fewer stones than we have: block it.
    runSession({
        {"START 15", {"OK"}},
        {"BOARD", {}},
        {"3,9,2", {}},
        {"4,9,2", {}},
        {"5,9,2", {}},
        {"6,9,2", {}},
        {"2,9,1", {}},
        {"0,0,1", {}},
        {"14,0,1", {}},
        {"0,14,1", {}},
        {"14,14,1", {}},
        {"12,3,1", {}},
        {"DONE", {"7,9"}},
    });
}

TEST(EngineSession, StrongAIPlaysForTheSideToMoveOnUnevenBoards) {
    // The same uneven boards through the strong AI, which places every stone with its own
    // side: it must take its five, then block the opponent's four.
    for (int level : {1, LevelAI::FREE}) {
        SCOPED_TRACE(level);
        runSession(
            {
                {"START 15", {"OK"}},
                {"INFO timeout_turn 2000", {}},
                {"BOARD", {}},
                {"3,3,1", {}},
                {"4,3,1", {}},
                {"5,3,1", {}},
                {"6,3,1", {}},
                {"3,9,2", {}},
                {"4,9,2", {}},
                {"5,9,2", {}},
                {"0,14,2", {}},
                {"14,14,2", {}},
                {"9,1,2", {}},
                {"DONE", {"<five>"}},
            },
            level);
        runSession(
            {
                {"START 15", {"OK"}},
                {"BOARD", {}},
                {"3,9,2", {}},
                {"4,9,2", {}},
                {"5,9,2", {}},
                {"6,9,2", {}},
                {"2,9,1", {}},
                {"0,0,1", {}},
                {"14,0,1", {}},
                {"0,14,1", {}},
                {"14,14,1", {}},
                {"12,3,1", {}},
                {"DONE", {"7,9"}},
                {"TAKEBACK 7,9", {"OK"}},
                {"TURN 11,11", {"7,9"}},
            },
            level);
    }
}

TEST(EngineSession, ARuleChangeMidGameReadsTheBoardAgain) {
    // Own stones 0..3 and 5 in the top row: the gap makes six. A vertical open four at x = 10
    // makes an exact five. Freestyle takes the gap (the first five in scan order); once
    // exactly five is the rule, the gap wins nothing and the four must be completed.
    std::vector<Step> steps = {{"START 13", {"OK"}}, {"INFO rule 0", {}}, {"BOARD", {}}};
    for (auto [x, y] :
         {std::pair{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}, {10, 5}, {10, 6}, {10, 7}, {10, 8}})
        steps.push_back({std::to_string(x) + "," + std::to_string(y) + ",1", {}});
    for (int x = 0; x <= 12; x += 2) steps.push_back({std::to_string(x) + ",12,2", {}});
    steps.push_back({"0,10,2", {}});
    steps.push_back({"3,10,2", {}});
    steps.push_back({"DONE", {"4,0"}});
    steps.push_back({"TAKEBACK 4,0", {"OK"}});
    steps.push_back({"TAKEBACK 3,10", {"OK"}});
    steps.push_back({"INFO rule 1", {}});
    steps.push_back({"TURN 3,10", {"10,4"}});
    runSession(steps, 1);
    info_exact5 = 0;  // the process-wide setting goes back to the game's
}

TEST(EngineSession, FullBoardAndTooLongLines) {
    std::vector<Step> steps = {{"START 5", {"OK"}}, {"BOARD", {}}};
    // A drawn 5 x 5 board minus one cell, in a pattern with no five: columns of 2 alternate.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            if (x == 4 && y == 4) continue;
            const int f = ((x / 2 + y) % 2) + 1;
            steps.push_back(
                {std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(f), {}});
        }
    steps.push_back({"DONE", {"4,4"}});
    steps.push_back({"TURN 0,0", {"ERROR cell is taken"}});
    steps.push_back({std::string(ProtocolParser::MAX_LINE + 1, 'A'), {"ERROR line too long"}});
    runSession(steps);
}

TEST(ProtocolParser, Forms) {
    struct Case {
        const char* line;
        ProtocolLine::Kind kind;
        int a, b, c;
    };
    const Case cases[] = {
        {"START 20\r", ProtocolLine::START, 20, 0, 0},
        {"  turn 3,4  ", ProtocolLine::TURN, 3, 4, 0},
        {"12 , 3 , 2", ProtocolLine::STONE, 12, 3, 2},
        {"TAKEBACK 0,19", ProtocolLine::TAKEBACK, 0, 19, 0},
        {"TURN 1234567890,1", ProtocolLine::BAD, 0, 0, 0},
        {"TURN 1 2", ProtocolLine::BAD, 0, 0, 0},
        {"BEGIN now", ProtocolLine::BAD, 0, 0, 0},
        {"   ", ProtocolLine::EMPTY, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const ProtocolLine l = ProtocolParser::parse(c.line);
        EXPECT_EQ(l.kind, c.kind) << c.line;
        if (l.kind != ProtocolLine::BAD) {
            EXPECT_EQ(l.a, c.a) << c.line;
            EXPECT_EQ(l.b, c.b) << c.line;
            EXPECT_EQ(l.c, c.c) << c.line;
        }
    }
    const ProtocolLine mem = ProtocolParser::parse("INFO MAX_MEMORY 83886080000");
    EXPECT_EQ(mem.kind, ProtocolLine::INFO);
    EXPECT_EQ(mem.key, "max_memory");
    EXPECT_TRUE(mem.valueIsNumber);
    EXPECT_EQ(mem.value, 83886080000LL);
}

TEST(EngineSession, TurnBudgetFollowsInfo) {
    EngineSession s(0);
    std::vector<std::string> out;
    s.handle("INFO timeout_turn 1000", out);
    EXPECT_EQ(s.turnBudgetMs(), 880);
    s.handle("INFO time_left 3500", out);
    EXPECT_EQ(s.turnBudgetMs(), 500);  // a seventh of what is left
    s.handle("INFO timeout_turn 0", out);
    EXPECT_EQ(s.turnBudgetMs(), 70);
    EXPECT_TRUE(out.empty());
}

}  // namespace
