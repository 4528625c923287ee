// The game data in a scratch settings store: the first run, reading back (also bad values),
// the saved-game slots, the point rules, and the listeners of both data holders.
#include "match/data/GameData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/Settings.h"
#include "kit/ZonSettings.h"
#include "match/data/LevelData.h"
#include "tests/engine/io/LogCapture.h"
#include "tests/engine/io/TempDir.h"

using engine::Settings;
using engine::Value;

namespace {

// A listener that writes down every call, in a log shared by several listeners.
class RecordingListener : public engine::Ref, public ZonDataChangeListener {
  public:
    RecordingListener(std::string name, std::vector<std::string>* log)
        : _name(std::move(name)), _log(log) {}
    void dataChangedHandle(int type) override {
        _log->push_back(_name + ":" + std::to_string(type));
        if (onCall) onCall();
    }
    std::function<void()> onCall;

  private:
    std::string _name;
    std::vector<std::string>* _log;
};

class GameDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        _liveBefore = engine::Ref::liveCount();
        reopen();
    }
    void TearDown() override {
        GameData::releaseInstance();
        LevelData::releaseInstance();
        ZonSettings::setStore(nullptr);
        _store.reset();
        EXPECT_EQ(engine::Ref::liveCount(), _liveBefore) << "engine objects leaked";
    }

    // As after a restart of the app: the store read again from its file, the data reloaded.
    GameData* reopen() {
        GameData::releaseInstance();
        ZonSettings::setStore(nullptr);
        _store = std::make_unique<Settings>(path());
        ZonSettings::setStore(_store.get());
        return GameData::getInstance();
    }
    // A store file with these values, then a fresh start on it.
    GameData* startWith(const engine::ValueMap& values) {
        GameData::releaseInstance();
        _store.reset();
        std::filesystem::remove(path());
        {
            Settings seed(path());
            for (const auto& entry : values) {
                if (entry.second.isString()) seed.setString(entry.first, entry.second.asString());
                if (entry.second.isInteger()) {
                    seed.setInteger(entry.first, static_cast<int>(entry.second.asInteger()));
                }
            }
            seed.flush();
        }
        return reopen();
    }
    std::string path() const { return _dir.file("settings.plist"); }
    Settings& store() { return *_store; }
    // What is on disk now.
    engine::ValueMap onDisk() const { return Settings(path()).values(); }

  private:
    TempDir _dir;
    std::unique_ptr<Settings> _store;
    long _liveBefore = 0;
};

TEST_F(GameDataTest, TheFirstRunWritesTheMarkerAndEveryDefault) {
    const engine::ValueMap expected = {
        {data_SaveFileMarker, Value(1)},   {data_Difficulty, Value(0)},
        {data_ChessColor, Value(0)},       {data_FristOrder, Value(0)},
        {data_IsGuided, Value(0)},         {data_LevelDataSingle, Value("")},
        {data_LevelDataDouble, Value("")}, {data_UndoPoint, Value(3)},
        {data_HintPoint, Value(3)},
    };
    EXPECT_EQ(onDisk(), expected);
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data->getUndoPoint(), 3);
    EXPECT_EQ(data->getHintPoint(), 3);
    EXPECT_FALSE(data->getIsGuided());
}

TEST_F(GameDataTest, StoredValuesComeBackButNotTheGameType) {
    GameData* data = GameData::getInstance();
    data->setGameType(1);
    data->setDifficulty(2);
    data->setChessColor(1);
    data->setFirstOrder(2);
    data->setIsGuided(true);
    data->setLevelData("6|6#7|7#", 1);  // saves everything set so far
    data = reopen();
    EXPECT_EQ(data->getGameType(), 0);
    EXPECT_EQ(data->getDifficulty(), 2);
    EXPECT_EQ(data->getChessColor(), 1);
    EXPECT_EQ(data->getFirstOrder(), 2);
    EXPECT_TRUE(data->getIsGuided());
    EXPECT_EQ(data->getLevelData(1), "6|6#7|7#");
    EXPECT_TRUE(data->isExistUnfinishedGame(1));
    EXPECT_FALSE(data->isExistUnfinishedGame(0));
}

TEST_F(GameDataTest, OddStoredValuesReadWithoutHarm) {
    // Out of range values stay as stored (screens show them as their first option); values
    // of the wrong type and missing keys read as the defaults; any non-zero marker counts.
    GameData* data = startWith({{data_SaveFileMarker, Value(5)},
                                {data_Difficulty, Value(7)},
                                {data_ChessColor, Value(-1)},
                                {data_FristOrder, Value("white")},
                                {data_IsGuided, Value(9)},
                                {data_LevelDataSingle, Value(42)},
                                {data_HintPoint, Value(-4)}});
    EXPECT_EQ(data->getDifficulty(), 7);
    EXPECT_EQ(data->getChessColor(), -1);
    EXPECT_EQ(data->getFirstOrder(), 0);
    EXPECT_TRUE(data->getIsGuided());
    EXPECT_EQ(data->getLevelData(0), "");
    EXPECT_EQ(data->getUndoPoint(), 3);
    EXPECT_EQ(data->getHintPoint(), -4);
    data->spendHintPoint();
    EXPECT_EQ(data->getHintPoint(), 0);
    EXPECT_EQ(onDisk().at(data_HintPoint), Value(0));
    EXPECT_EQ(onDisk().at(data_SaveFileMarker), Value(5));
}

TEST_F(GameDataTest, ABadMarkerIsOneBadKeyAndTheSavedGamesStay) {
    // The marker as a hand, another program or a damaged disk may leave it; the rest of the
    // store is the player's: both saved games, a level, undo points.
    const struct {
        const char* name;
        const char* marker;  // the marker's plist text, empty for none
    } cases[] = {
        {"a string", "<key>isHavaSaveFileXml_tessel</key><string>1</string>"},
        {"an integer past int",
         "<key>isHavaSaveFileXml_tessel</key><integer>99999999999</integer>"},
        {"an integer past every integer",
         "<key>isHavaSaveFileXml_tessel</key><integer>999999999999999999999999</integer>"},
        {"a boolean", "<key>isHavaSaveFileXml_tessel</key><true/>"},
        {"zero", "<key>isHavaSaveFileXml_tessel</key><integer>0</integer>"},
        {"missing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::releaseInstance();
        {
            std::ofstream out(path(), std::ios::binary | std::ios::trunc);
            out << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" << c.marker << "<key>"
                << data_Difficulty << "</key><integer>2</integer>"
                << "<key>" << data_UndoPoint << "</key><integer>7</integer>"
                << "<key>" << data_LevelDataSingle << "</key><string>6|6#7|5</string>"
                << "<key>" << data_LevelDataDouble << "</key><string>6|6#8|5#9|9</string>"
                << "</dict></plist>";
        }
        LogCapture log;
        GameData* data = reopen();
        EXPECT_EQ(data->getDifficulty(), 2);
        EXPECT_EQ(data->getUndoPoint(), 7);
        EXPECT_EQ(data->getLevelData(0), "6|6#7|5");
        EXPECT_EQ(data->getLevelData(1), "6|6#8|5#9|9");
        const engine::ValueMap disk = onDisk();
        EXPECT_EQ(disk.at(data_SaveFileMarker), Value(1));
        EXPECT_EQ(disk.at(data_LevelDataSingle), Value("6|6#7|5"));
        EXPECT_EQ(disk.at(data_LevelDataDouble), Value("6|6#8|5#9|9"));
        EXPECT_EQ(disk.at(data_UndoPoint), Value(7));
        EXPECT_EQ(disk.at(data_HintPoint), Value(3));  // missing, so its default, now written
        bool told = false;
        for (const std::string& line : log.lines)
            told = told || line.find(data_SaveFileMarker) != std::string::npos;
        EXPECT_TRUE(told) << "the bad marker is logged";
    }
}

// The first colour of the stored single-player game lives and dies with its record; a store
// without it (an older version's), a value that is no colour, or a colour without a record
// reads as not known (-1). The two-player slot keeps none.
TEST_F(GameDataTest, TheStoredGamesFirstColourIsWrittenAndClearedWithItsRecord) {
    GameData* data = GameData::getInstance();
    data->setLevelData("6|6#7|7", 0, 1);
    EXPECT_EQ(data->getLevelDataFirstColor(0), 1);
    EXPECT_EQ(onDisk().at(data_LevelDataSingleFirst), Value(1));
    data = reopen();
    EXPECT_EQ(data->getLevelDataFirstColor(0), 1);
    EXPECT_EQ(data->getLevelData(0), "6|6#7|7");

    // Cleared with the record, by either call; and a record without a colour has none.
    data->setLevelData("", 0);
    EXPECT_EQ(data->getLevelDataFirstColor(0), -1);
    EXPECT_EQ(onDisk().count(data_LevelDataSingleFirst), 0u);
    data->setLevelData("6|6#7|7", 0, 0);
    data->setLevelData("6|6#7|7#5|5", 0);
    EXPECT_EQ(data->getLevelDataFirstColor(0), -1);
    EXPECT_EQ(onDisk().count(data_LevelDataSingleFirst), 0u);
    data->setLevelData("", 0, 1);
    EXPECT_EQ(data->getLevelDataFirstColor(0), -1);
    data->setLevelData("6|6#7|7", 1, 1);
    EXPECT_EQ(data->getLevelDataFirstColor(1), -1);
    EXPECT_EQ(onDisk().count(data_LevelDataSingleFirst), 0u);

    struct Case {
        engine::ValueMap stored;
        int read;
    };
    const Value marker(1), record("6|6#7|7");
    const Case cases[] = {
        {{{data_SaveFileMarker, marker}, {data_LevelDataSingle, record}}, -1},
        {{{data_SaveFileMarker, marker},
          {data_LevelDataSingle, record},
          {data_LevelDataSingleFirst, Value(0)}},
         0},
        {{{data_SaveFileMarker, marker},
          {data_LevelDataSingle, record},
          {data_LevelDataSingleFirst, Value(2)}},
         -1},
        {{{data_SaveFileMarker, marker},
          {data_LevelDataSingle, record},
          {data_LevelDataSingleFirst, Value("white")}},
         -1},
        {{{data_SaveFileMarker, marker}, {data_LevelDataSingleFirst, Value(1)}}, -1},
    };
    for (const Case& c : cases) {
        data = startWith(c.stored);
        EXPECT_EQ(data->getLevelDataFirstColor(0), c.read);
    }
}

TEST_F(GameDataTest, SpendAndAddRules) {
    struct Case {
        int start;
        bool spend;  // else add n
        int n;
        int after;
        bool told;
    };
    const Case cases[] = {
        {3, true, 0, 2, true},    {1, true, 0, 0, true},  {0, true, 0, 0, true},
        {-5, true, 0, 0, true},   {3, false, 3, 6, true}, {3, false, 0, 3, true},
        {3, false, -2, 3, false}, {0, false, 1, 1, true},
    };
    using Spend = void (GameData::*)();
    using Add = void (GameData::*)(int);
    struct Counter {
        const char* key;
        Spend spend;
        Add add;
        int (GameData::*get)() const;
    };
    const Counter counters[] = {
        {data_UndoPoint, &GameData::spendUndoPoint, &GameData::addUndoPoint,
         &GameData::getUndoPoint},
        {data_HintPoint, &GameData::spendHintPoint, &GameData::addHintPoint,
         &GameData::getHintPoint},
    };
    for (const Counter& counter : counters) {
        for (const Case& c : cases) {
            GameData* data =
                startWith({{data_SaveFileMarker, Value(1)}, {counter.key, Value(c.start)}});
            std::vector<std::string> log;
            auto* listener = new RecordingListener("l", &log);
            data->addAListener(listener);
            listener->release();
            log.clear();
            if (c.spend) {
                (data->*counter.spend)();
            } else {
                (data->*counter.add)(c.n);
            }
            const std::string what = std::string(counter.key) + (c.spend ? " spend" : " add ") +
                                     std::to_string(c.n) + " from " + std::to_string(c.start);
            EXPECT_EQ((data->*counter.get)(), c.after) << what;
            EXPECT_EQ(log.size(), c.told ? 1u : 0u) << what;
            if (c.told) {
                EXPECT_EQ(log[0], "l:1") << what;
                // Saved: the whole record is on disk, the counter included.
                EXPECT_EQ(onDisk().at(counter.key), Value(c.after)) << what;
                EXPECT_EQ(onDisk().count(data_Difficulty), 1u) << what;
            } else {
                EXPECT_EQ(onDisk().count(data_Difficulty), 0u) << what << " wrote the store";
            }
        }
    }
}

TEST_F(GameDataTest, SavedGameSlotsIgnoreUnknownGameTypes) {
    GameData* data =
        startWith({{data_SaveFileMarker, Value(1)}, {data_LevelDataSingle, Value("a")}});
    data->setLevelData("6|6#", 2);
    EXPECT_EQ(data->getLevelData(0), "a");
    EXPECT_EQ(data->getLevelData(1), "");
    EXPECT_EQ(data->getLevelData(2), "");
    EXPECT_FALSE(data->isExistUnfinishedGame(2));
    EXPECT_EQ(onDisk().count(data_LevelDataDouble), 0u) << "type 2 wrote the store";
    data->setLevelData("", 0);
    EXPECT_FALSE(data->isExistUnfinishedGame(0));
    EXPECT_EQ(onDisk().at(data_LevelDataSingle), Value(""));
}

TEST_F(GameDataTest, ListenersAreToldAtOnceThenInRegistrationOrder) {
    GameData* data = GameData::getInstance();
    std::vector<std::string> log;
    auto* a = new RecordingListener("a", &log);
    auto* b = new RecordingListener("b", &log);
    // b sends a notification from inside its registration call: it is not in the list yet.
    b->onCall = [&] {
        b->onCall = nullptr;
        data->dataChanged();
    };
    data->addAListener(a);
    data->addAListener(b);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:1"}));

    log.clear();
    data->addAListener(a);  // twice: two entries
    data->spendUndoPoint();
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:1", "b:1", "a:1"}));

    log.clear();
    data->removeAListener(a);  // only the first entry goes
    data->addUndoPoint(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b:1", "a:1"}));

    // The registry keeps its listeners alive after their makers let go.
    const long live = engine::Ref::liveCount();
    a->release();
    b->release();
    EXPECT_EQ(engine::Ref::liveCount(), live);
    data->removeAListener(b);
    EXPECT_EQ(engine::Ref::liveCount(), live - 1);
    data->removeAListener(b);  // not registered: nothing happens
    log.clear();
    data->dataChanged();
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
}

TEST_F(GameDataTest, LevelDataTellsItsListenersWithTypeTwo) {
    std::vector<std::string> log;
    auto* a = new RecordingListener("a", &log);
    auto* b = new RecordingListener("b", &log);
    LevelData* level = LevelData::getInstance();
    level->addAListener(a);
    level->addAListener(b);
    level->resetLevelData();
    level->removeAListener(a);
    level->resetLevelData();
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2", "a:2", "b:2", "b:2"}));
    a->release();
    b->release();
}

}  // namespace
