// The game screen where the AI's worker thread meets the buttons: a tap on resign or restart
// just after a stone, while the senior AI searches. Run under ThreadSanitizer by the
// threading label, so a board changed under a running search fails the run.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <fstream>
#include <string>

#include "tests/scenarios/ScenarioFixture.h"

namespace {

class GameThreadsScenarioTest : public ScenarioFixture {};

TEST_F(GameThreadsScenarioTest, ResignWaitsForThePersonsTurnAndRestartDropsTheSearch) {
    // Senior level, the person black and first, a stored middle game with black to move.
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/data'").c_str()), 0);
    std::ofstream(dir + "/data/settings.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        << "<key>isHavaSaveFileXml_tessel</key><integer>1</integer>"
        << "<key>sdjksfldsffmmf3743f</key><integer>2</integer>"
        << "<key>ajadyhgerjhacjskkdsds</key><string>6|6#7|7#5|5#8|8</string>"
        << "</dict></plist>\n";
    std::string cmd = "cd '" + dir + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                      "SDL_NO_SIGNAL_HANDLERS=1 '" + TESSEL_BINARY +
                      "' --headless --game single --lang en --seed 7 --data-dir '" + dir +
                      "/data' --script '" + SCENARIO_DIR + "/game_search_race.txt' 2> '" + dir +
                      "/err.txt'";
    int status = std::system(cmd.c_str());
    std::string err = readFile(dir + "/err.txt");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
    EXPECT_EQ(err.find("ThreadSanitizer"), std::string::npos) << err;

    Json restarted = dump("restarted.json");
    const Json* board = findBy(restarted["scene"], "type", "GameBoard");
    ASSERT_NE(board, nullptr);
    // No confirm dialog and no result: the AI was to move, so nobody resigned.
    EXPECT_EQ(findBy(restarted["scene"], "type", "ConfirmPanel"), nullptr);
    EXPECT_EQ(findBy(restarted["scene"], "type", "GameOverPanel"), nullptr);
    EXPECT_EQ((*board)["result"].number, 0);
    // The restart brought the stored game back, with the person to move.
    EXPECT_EQ((*board)["state"].number, 2);
    EXPECT_EQ((*board)["moves"].number, 4);
    EXPECT_FALSE((*board)["aiTurn"].flag);

    Json answered = dump("answered.json");
    board = findBy(answered["scene"], "type", "GameBoard");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ((*board)["moves"].number, 6);
    EXPECT_FALSE((*board)["aiTurn"].flag);
}

}  // namespace
