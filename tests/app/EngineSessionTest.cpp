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
        {"INFO time_left nine", {"MESSAGE INFO time_left: cannot use 'nine', ignored"}},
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
        {"DONE", {"ERROR DONE without BOARD"}},
        {"-1,0,1", {"ERROR bad stone line: expected x,y,c"}},
        {"1,1,1", {"ERROR stone line outside BOARD"}},
        {"SWAP2BOARD", {"ERROR unknown command SWAP2BOARD"}},
        {"RESTART", {"OK"}},
        {"TURN 0,0", {"<move>"}},
        {"END", {}},
    });
}

// A BOARD block is one command: nothing is answered before DONE, and a block with a bad line
// gets one ERROR naming its first bad line, no move, and leaves the board as it was.
TEST(EngineSession, BoardBlockIsAnsweredOnceAfterDone) {
    const struct {
        const char* bad;  // the second line of the block
        const char* answer;
    } cases[] = {
        {"13,4,2", "ERROR bad stone line 2 '13,4,2': off the board"},
        {"4,5,3", "ERROR bad stone line 2 '4,5,3': colour must be 1 (own) or 2 (opponent)"},
        {"4,4,2", "ERROR bad stone line 2 '4,4,2': a second stone on one cell"},
        {"4,5", "ERROR bad stone line 2 '4,5': expected x,y,c"},
        {"-4,5,1", "ERROR bad stone line 2 '-4,5,1': expected x,y,c"},
        {"4,99999999999999999999,1",
         "ERROR bad stone line 2 '4,99999999999999999999,1': "
         "expected x,y,c"},
        {"BEGIN", "ERROR bad stone line 2 'BEGIN': expected x,y,c or DONE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bad);
        runSession({
            {"START 13", {"OK"}},
            {"TURN 0,0", {"<move>"}},
            {"BOARD", {}},
            {"4,4,1", {}},
            {c.bad, {}},
            {"6,6,2", {}},
            {"9,9,1", {}},  // a later bad line is not the one named
            {"9,9,1", {}},
            {"DONE", {c.answer}},
            {"TURN 4,4", {"<move>"}},  // the block changed nothing: (4,4) is still free
            {"TURN 0,0", {"ERROR cell is taken"}},
        });
    }
    runSession({
        {"START 10", {"OK"}},
        {"BOARD", {}},
        {"4,4,1", {}},
        {"", {}},
        {"5,5,2", {}},
        {"DONE", {"<move>"}},
        {"TURN 4,4", {"ERROR cell is taken"}},
    });
}

// INFO never answers with ERROR: the manager would take it for the answer to its next move
// request. Negative times mean unlimited or unknown, fractions round, the rest is ignored
// with at most a MESSAGE line.
TEST(EngineSession, InfoNeverAnswersAnError) {
    const struct {
        const char* line;
        int budget;  // turnBudgetMs afterwards, with timeout_turn 1000 before
        bool message;
    } cases[] = {
        {"INFO time_left -1", 938, false},
        {"INFO timeout_match -1", 938, false},
        {"INFO max_memory -1", 938, false},
        {"INFO timeout_turn 1.5", 10, false},  // rounds to 2 ms: the smallest budget
        {"INFO timeout_turn 2000.4", 1875, false},
        {"INFO timeout_turn -1", 5000, false},  // unlimited, and no game clock either
        {"INFO timeout_turn 9999999999999999999", 938, true},
        {"INFO timeout_turn -99999999999999999999", 938, true},
        {"INFO time_left 1e5", 938, true},
        {"INFO timeout_turn 10 ms", 938, true},
        {"INFO rule -1", 938, true},
        {"INFO max_memory lots", 938, true},
        {"INFO evaluate 3,4", 938, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EngineSession s(LevelAI::FREE);
        std::vector<std::string> out;
        s.handle("START 13", out);
        out.clear();
        s.handle("INFO timeout_turn 1000", out);
        s.handle(c.line, out);
        EXPECT_EQ(s.turnBudgetMs(), c.budget);
        ASSERT_EQ(out.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(out[0].rfind("MESSAGE ", 0), 0u) << out[0];
        }
    }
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
        {"TURN 1234567890,1", ProtocolLine::TURN, 1234567890, 1, 0},
        {"TURN 2147483647,1", ProtocolLine::TURN, 2147483647, 1, 0},
        {"TURN 2147483648,1", ProtocolLine::BAD, 0, 0, 0},
        {"TURN 9999999999999999999,1", ProtocolLine::BAD, 0, 0, 0},
        {"TURN +1,1", ProtocolLine::BAD, 0, 0, 0},
        {"1,2,99999999999999999999", ProtocolLine::BAD, 0, 0, 0},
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
    // INFO values: any long long, fractions rounded half away from zero; past the range, or
    // not a number, they are no number (the session ignores them).
    const struct {
        const char* line;
        bool number;
        long long value;
    } infos[] = {
        {"INFO MAX_MEMORY 83886080000", true, 83886080000LL},
        {"INFO time_left -1", true, -1},
        {"INFO timeout_turn 1.5", true, 2},
        {"INFO timeout_turn 1.49", true, 1},
        {"INFO timeout_turn -2.5", true, -3},
        {"INFO timeout_turn 9223372036854775807", true, 9223372036854775807LL},
        {"INFO timeout_turn 9223372036854775807.5", false, 0},
        {"INFO timeout_turn 9223372036854775808", false, 0},
        {"INFO timeout_turn 9999999999999999999", false, 0},
        {"INFO timeout_turn 99999999999999999999999999999", false, 0},
        {"INFO timeout_turn 1.", false, 0},
        {"INFO timeout_turn .5", false, 0},
        {"INFO timeout_turn -", false, 0},
        {"INFO timeout_turn 12abc", false, 0},
    };
    for (const auto& c : infos) {
        const ProtocolLine l = ProtocolParser::parse(c.line);
        EXPECT_EQ(l.kind, ProtocolLine::INFO) << c.line;
        EXPECT_EQ(l.valueIsNumber, c.number) << c.line;
        if (c.number) {
            EXPECT_EQ(l.value, c.value) << c.line;
        }
    }
    EXPECT_EQ(ProtocolParser::parse("INFO MAX_MEMORY 1").key, "max_memory");
}

// The turn's budget: the turn less a margin, and a tenth of the game's clock at most, whether
// the manager says what is left or only the match's time.
TEST(EngineSession, TurnBudgetFollowsInfo) {
    EngineSession s(0);
    std::vector<std::string> out;
    EXPECT_EQ(s.turnBudgetMs(), 4688);  // nothing said: the protocol's default of 5 s
    s.handle("INFO timeout_turn 1000", out);
    EXPECT_EQ(s.turnBudgetMs(), 938);
    s.handle("INFO timeout_match 5000", out);
    EXPECT_EQ(s.turnBudgetMs(), 490);  // nothing thought yet: a tenth of the match
    s.handle("INFO time_left 3500", out);
    EXPECT_EQ(s.turnBudgetMs(), 340);  // the manager's count wins
    s.handle("INFO time_left 0", out);
    EXPECT_EQ(s.turnBudgetMs(), 10);
    s.handle("INFO time_left -1", out);
    s.handle("INFO timeout_match 0", out);
    s.handle("INFO timeout_turn 0", out);
    EXPECT_EQ(s.turnBudgetMs(), 70);
    s.handle("INFO timeout_turn 100", out);
    EXPECT_EQ(s.turnBudgetMs(), 75);
    EXPECT_TRUE(out.empty());
}

}  // namespace
