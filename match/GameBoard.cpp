// The match controller: set-up by game type and settings, the 0.1 s turn cycle with the AI's
// stone held back to 2001 ms after its search began, the end of a game, undo, resignation,
// restart, the saved-game record and touch placement.
#include "match/GameBoard.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/actions/Delay.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Clock.h"
#include "engine/core/Rect.h"
#include "engine/headless/JsonWriter.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonSoundEngine.h"
#include "kit/ZonSpriteUtils.h"
#include "kit/ZonTextManager.h"
#include "match/BoardCoordinates.h"
#include "match/BoardCursor.h"
#include "match/GameHistory.h"
#include "match/LevelDataRecord.h"
#include "match/data/GameData.h"
#include "panels/GameOverPanel.h"
#include "panels/RandomColorPanel.h"

using engine::RefPtr;
using engine::Vec2;

namespace {
// Runs one match as a state machine: Wait leads to Prepare, Prepare to Playing, and Playing to
// GameOver, by way of FiveInARow when a five decides it. boardLoop drives the waiting, the AI's
// turns and the five's show, while touches and cursor keys bring a person's stones in through
// placeByPlayer. New stones of either side go through addAChessOnBoard, which keeps the match
// record, both players' boards and the pictures in step, and then through playerPlayEndHandle,
// which ends the game or passes the turn. A player's index gives the order of play, not the
// colour: player 0 moves first.
constexpr int kBoardSize = 13;
// An AI's stone never lands sooner than this after its search began, however fast it was.
constexpr int64_t kAIMoveDelayMs = 2001;
// Longer than the banner's 2.2 s, so the banner is gone before the result appears.
constexpr float kFiveInARowShowSeconds = 3.5f;
constexpr double kWaitSeconds = 0.3;
}  // namespace

GameBoard* GameBoard::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) GameBoard());
}

GameBoard::~GameBoard() = default;

// Builds the parts that last through every game on this board. The grid picture comes first
// because the cursor and the coordinates ask the board for its pitch and cell positions while they
// are made.
bool GameBoard::init() {
    if (!engine::Node::init()) return false;
    _gridSprite = ZonSpriteUtils::createFrameSprite("game_grid.png");
    _gridSprite->setPosition(0, 0);
    addChild(_gridSprite);
    setContentSize(_gridSprite->getContentSize());

    int difficulty = GameData::getInstance()->getDifficulty();
    for (int i = 0; i < 2; ++i) {
        Player* player = Player::create(difficulty);
        if (!player) return false;
        player->setChessColor(i);
        // Both sides start as persons; initSingleGame or initDoubleGame decides who is an AI once
        // the game type is known.
        player->setIsAI(false);
        _players.emplace_back(player);
    }

    _floatChess = FloatChess::create();
    if (!_floatChess) return false;
    _floatChess->setChessColor(0);
    _floatChess->setPosition(0, 0);
    _floatChess->setVisible(false);
    // Among the grid's children the coordinates have order 1, the floating stone 2 and the cursor
    // 3; a winning stone raises itself to 99, above them all.
    _gridSprite->addChild(_floatChess, 2);
    _cursor = BoardCursor::create(this);
    if (!_cursor) return false;
    _gridSprite->addChild(_cursor, 3);
    _coordinates = BoardCoordinates::create(this);
    if (!_coordinates) return false;
    _gridSprite->addChild(_coordinates, 1);
    _gameState = GameState::Wait;
    return true;
}

void GameBoard::onEnter() {
    engine::Node::onEnter();
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setBlockBelow(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBeganHandle(t, e);
    };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) {
        onTouchMovedHandle(t, e);
    };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) {
        onTouchEndedHandle(t, e);
    };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
        onTouchCancelledHandle(t, e);
    };
    // The callbacks hold a plain pointer to this board, so onExit has to take the listener away
    // again.
    engine::Director::getInstance()->getEventDispatcher()->addListener(listener, this);
}

void GameBoard::onExit() {
    engine::Director::getInstance()->getEventDispatcher()->removeListenersOf(this);
    engine::Node::onExit();
}

Player* GameBoard::getPlayer(int index) const {
    if (index < 0 || index >= static_cast<int>(_players.size())) return nullptr;
    return _players[index].get();
}

// Null for a cell without a stone picture.
Chess* GameBoard::getChessAt(int x, int y) const {
    auto it = _chesses.find(keyOf(x, y));
    return it == _chesses.end() ? nullptr : it->second.get();
}

// Player state 1 is a search under way: state 0 is where boardLoop starts one, and state 2 means
// the chosen cell can be read.
bool GameBoard::isSearchRunning() const {
    for (const auto& player : _players)
        if (player->getIsAI() && player->getPlayerState() == 1) return true;
    return false;
}

void GameBoard::playEffect(const char* name) {
    ZonSoundEngine::getInstance()->playEffect(name);
}

// ---- The turn cycle ----

void GameBoard::boardLoop(float dt) {
    // Time in the current state, unlike _gameTime, which grows only while playing. nextPlayer also
    // sets it back to 0 at each turn.
    _stateTime += dt;
    _cursor->refresh();
    switch (_gameState) {
        case GameState::FiveInARow:
            if (_stateTime > kFiveInARowShowSeconds) {
                setGameState(GameState::GameOver);
            } else {
                // Runs on each tick of the show and does one piece of the result's preparation at
                // a time.
                prepareGameOver();
            }
            return;
        case GameState::Wait:
            if (static_cast<double>(_stateTime) >= kWaitSeconds) initGame();
            return;
        case GameState::Playing:
            break;
        // Prepare and GameOver wait for a callback or a player's action, so a tick has nothing to
        // do in them.
        default:
            return;
    }
    _gameTime += dt;
    // Made on a quiet tick, so that the frame of a five only puts it on the screen.
    if (!_banner) _banner = makeBanner();
    Player* p = currentPlayer();
    if (!p->getIsAI()) return;
    // This is what starts the AI when it has the first move, or the next move of a restored game:
    // beginGame itself starts no search.
    if (p->getPlayerState() == 0) {
        p->turnToPlay();
        return;
    }
    if (p->getPlayerState() != 2) return;
    // The answer stays with the player until its time comes: a search that took 300 ms waits about
    // 1700 ms more, and one that took 5 s is played on the next tick.
    if (engine::Clock::nowMs() - p->getStartTime() < kAIMoveDelayMs) return;
    if (addAChessOnBoard(p->getChessGridX(), p->getChessGridY())) {
        playEffect("sound/effect_put.wav");
        playerPlayEndHandle();
    } else {
        engine::log("board: the AI chose (%d, %d), which is not free; it thinks again",
                    p->getChessGridX(), p->getChessGridY());
        p->turnToPlay();
    }
}

// Picks the way to start: two persons, a fixed first colour, the first colour of a stored game, or
// the lottery. While the lottery runs the state stays Prepare, so touches, keys and ticks cannot
// play a stone.
void GameBoard::initGame() {
    if (_gameState != GameState::Prepare) {
        _gameState = GameState::Prepare;
        _stateTime = 0;
    }
    GameData* data = GameData::getInstance();
    if (data->getGameType() == 1) {
        initDoubleGame();
        return;
    }
    int order = data->getFirstOrder();
    if (order == 0 || order == 1) {
        initSingleGame(order);
        return;
    }
    // A stored game goes on with the colour that moved first when it was played; the
    // lottery is for new games (a store of an older version does not know it: draw then).
    int type = data->getGameType();
    int stored = data->getLevelDataFirstColor(type);
    if (data->isExistUnfinishedGame(type) && (stored == 0 || stored == 1)) {
        initSingleGame(stored);
        return;
    }
    RandomColorPanel* lottery = RandomColorPanel::create();
    if (!lottery) {
        // Better a game with black first than a board that never starts.
        engine::log("board: the first-move lottery could not be made; black moves first");
        initSingleGame(0);
        return;
    }
    // The callback holds a counted reference, so the board is still there when the lottery ends,
    // even if the scene has let go of it.
    RefPtr<GameBoard> self(this);
    lottery->setRandomEndCallback([self](int firstColor) { self->initSingleGame(firstColor); });
    lottery->showPanel();
    lottery->delayStartRandom(0.5f);
}

// Player 0 gets the colour that moves first and player 1 the other one; the AI is whichever does
// not have the person's colour. With a person on white (1) and black (0) first, player 0 is a
// black AI and player 1 the white person.
void GameBoard::initSingleGame(int firstColor) {
    int human = GameData::getInstance()->getChessColor();
    Player* first = getPlayer(0);
    Player* second = getPlayer(1);
    first->setChessColor(firstColor != 0 ? 1 : 0);
    first->setIsAI(human != firstColor);
    second->setChessColor(first->getChessColor() == 0 ? 1 : 0);
    second->setIsAI(human == firstColor);
    beginGame();
}

void GameBoard::initDoubleGame() {
    getPlayer(0)->setChessColor(0);
    getPlayer(0)->setIsAI(false);
    getPlayer(1)->setChessColor(1);
    getPlayer(1)->setIsAI(false);
    beginGame();
}

void GameBoard::beginGame() {
    // The empty record and the players' boards must be started before the stored moves are played
    // into them.
    initBoardData();
    loadUnfishedGame();
    if (_gameState != GameState::Playing) {
        _gameState = GameState::Playing;
        _stateTime = 0;
    }
    playEffect("sound/game_open.mp3");
}

// Starts the match record and each player's own board together. They receive the same moves from
// here on, so starting one without the others would let them drift apart.
void GameBoard::startRecordAndPlayers() {
    _game.start(kBoardSize);
    _currentPlayerIndex = 0;
    for (auto& player : _players) player->start(kBoardSize);
}

void GameBoard::initBoardData() {
    startRecordAndPlayers();
}

// Callers set _result before asking for an ended state, because the result panel takes its text
// from it. The history entry is written while _gameState still says Playing.
void GameBoard::setGameState(GameState state) {
    if (state == _gameState) return;
    // A game counts as finished the moment its end is known: a five (before its 3.5 s show,
    // which the player may leave), a full board or a resignation. Only play ends a game, so
    // the five's show giving way to the result writes nothing more.
    if ((state == GameState::FiveInARow || state == GameState::GameOver) &&
        _gameState == GameState::Playing)
        GameHistory::appendEnded(*this);
    _gameState = state;
    _stateTime = 0;
    // Back to the first step, so that the coming show prepares its result from the beginning.
    _gameOverSteps = 0;
    if (state == GameState::FiveInARow) {
        showFiveInARow();
        playEffect("sound/effect_fir.mp3");
    } else if (state == GameState::GameOver) {
        GameData* data = GameData::getInstance();
        // An ended game must not be offered again as unfinished. After a five the show has
        // normally cleared it already; a draw or a resignation depends on this call.
        data->setLevelData("", data->getGameType());
        showGameOver();
        playEffect("sound/game_over.mp3");
    }
}

// Places a stone for the side to move and returns false for a cell off the board or taken. It
// neither looks for the end of the game nor passes the turn: the caller follows a success with
// playerPlayEndHandle.
bool GameBoard::addAChessOnBoard(int x, int y) {
    // Touches near the picture's edge give cells such as -1 or 13, and this check is what turns
    // them away.
    if (x < 0 || y < 0 || x >= _game.size || y >= _game.size) return false;
    if (_game.at(x, y) != PIECE_EMPTY) return false;
    if (_lastChess) _lastChess->showSelect(false);
    int color = currentPlayer()->getChessColor();
    int key = keyOf(x, y);
    Chess* chess = nullptr;
    auto it = _chesses.find(key);
    if (it != _chesses.end()) {
        chess = it->second.get();
        chess->setChessColor(color);
    } else {
        chess = Chess::create();
        if (!chess) return false;
        chess->setChessColor(color);
        chess->setPosition(getPosOnGameBoard(x, y));
        _gridSprite->addChild(chess);
        _chesses[key] = chess;
    }
    _lastChess = chess;
    chess->showSelect(true);
    // The record and the players learn of the move only after the picture exists, so a stone that
    // could not be made leaves them unchanged.
    _game.move(x, y);
    for (auto& player : _players) player->move(x, y);
    return true;
}

void GameBoard::playerPlayEndHandle() {
    // Winner 2 stands for a full board without a five; otherwise winner is the index of a player.
    if (_game.finished && _game.winner == 2) {
        _result = 1;
        setGameState(GameState::GameOver);
        return;
    }
    if (_game.finished) {
        Player* winner = getPlayer(_game.winner);
        // _result is 0 while nothing is decided, 1 for a draw, 2 for a black win and 3 for a white
        // one. The winner's index has to be turned into a colour first, since player 0 may be
        // either.
        _result = winner && winner->getChessColor() == 1 ? 3 : 2;
        setGameState(GameState::FiveInARow);
        return;
    }
    nextPlayer();
}

void GameBoard::nextPlayer() {
    // The side that has just moved is reset before the index changes, so its old answer is not
    // taken for a new one at its next turn.
    currentPlayer()->resetState();
    _stateTime = 0;
    _currentPlayerIndex = _currentPlayerIndex == 0 ? 1 : 0;
    currentPlayer()->turnToPlay();
}

bool GameBoard::isAITurn() const {
    Player* p = currentPlayer();
    return p && p->getIsAI();
}

int GameBoard::getFirstPlayerChessColor() const {
    return getPlayer(0)->getChessColor();
}

// Undo takes back a pair of moves, so a single stone is not enough.
bool GameBoard::isCanUndo() const {
    return _game.moveCount > 1;
}

// ---- Ending a game ----

GameOverPanel* GameBoard::makeResultPanel() const {
    GameOverPanel* panel = GameOverPanel::create();
    if (!panel) {
        engine::log("board: the result panel could not be made");
        return nullptr;
    }
    const char* key = _result == 2 ? "str_black_win" : _result == 1 ? "str_tie" : "str_white_win";
    panel->setGameOverStr(key);
    return panel;
}

void GameBoard::prepareGameOver() {
    // The five's show has 35 ticks to spare and the frame that brings in the result has
    // none: what that frame would do is done here, one piece per tick. A draw or a
    // resignation has no show and does it all at once, as before.
    switch (_gameOverSteps++) {
        case 0: {
            // The game is over: its record goes now, so the result's frame writes nothing.
            GameData* data = GameData::getInstance();
            data->setLevelData("", data->getGameType());
            break;
        }
        case 1:
            _resultPanel = makeResultPanel();
            break;
        case 2:
            if (_resultPanel) _resultPanel->prepareShow();
            break;
        default:
            break;
    }
}

void GameBoard::showGameOver() {
    // Takes the panel prepared during the five's show. After a draw or a resignation there is
    // none, and it is made on the spot.
    RefPtr<GameOverPanel> panel = std::move(_resultPanel);
    if (!panel) panel = makeResultPanel();
    if (!panel) return;
    RefPtr<GameBoard> self(this);
    panel->setRestartCallback([self] {
        // The old game is cleared before the new one is chosen, and the counted reference keeps
        // the board alive until the panel drops its callback.
        self->resetGameBoard();
        self->initGame();
    });
    panel->showPanel();
}

engine::Sprite* GameBoard::makeBanner() const {
    engine::Sprite* banner = ZonSpriteUtils::createFrameSprite("fir_bg.png");
    // Anchored at the middle of its lower edge, so the position given in showFiveInARow is where
    // its bottom stands.
    banner->setAnchorPoint(Vec2(0.5f, 0));
    std::string text = ZonTextManager::getInstance()->getStringByName("str_fir");
    engine::Label* label = ZonLabelUtils::createLabelWithSizeColorAndOutline(
        text, 60, engine::ColorRGBA{255, 234, 90, 255}, 4, engine::ColorRGBA{132, 15, 0, 255}, "");
    const engine::Size& size = banner->getContentSize();
    label->setPosition(0.55f * size.width, 0.39f * size.height);
    banner->addChild(label);
    // Its text as it shows once the banner has shrunk into place.
    label->prepareDraw();
    return banner;
}

// Starts the pulse of each winning stone and remembers the height of the topmost one, so that the
// banner stands at that height and leaves the five in view.
void GameBoard::showFiveInARow() {
    float top = 0;
    for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
            if (!_game.isWinPoint(x, y)) continue;
            Chess* chess = getChessAt(x, y);
            if (!chess) continue;
            chess->showWinState();
            top = std::max(top, chess->getPositionY());
        }
    }
    engine::Node* scene = engine::Director::getInstance()->getCurrentScene();
    if (!scene) return;
    // Each five gets a banner of its own, made on a tick of the game before it.
    RefPtr<engine::Sprite> banner = std::move(_banner);
    if (!banner) banner = makeBanner();
    Vec2 onBoard(getContentSize().width / 2, top);
    // The banner becomes a child of the scene and not of the board, so its place is converted to
    // world coordinates.
    banner->setPosition(_gridSprite->toWorld(onBoard));
    scene->addChild(banner.get(), 99);

    // Drops in from 2.5 times its size within 0.2 s, stays for 2 s and then removes itself from
    // the scene.
    banner->setScale(2.5f);
    banner->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.0f),
                                               engine::Delay::create(2.0f),
                                               engine::RemoveSelf::create()));
}

void GameBoard::loseGame() {
    if (_gameState != GameState::Playing) return;
    if (isAITurn() || isSearchRunning()) {
        // The side to move resigns, and resigning belongs to a person's turn: with the AI to
        // move (a tap on the button just after a stone, before the screen greys it) the
        // wrong side would lose.
        engine::log("board: no resignation while the AI is to move");
        return;
    }
    Player* other = getPlayer(_currentPlayerIndex == 0 ? 1 : 0);
    // The win goes to the side not on turn: if black is to move and resigns, the other side is
    // white and the result is 3.
    _result = other->getChessColor() == 1 ? 3 : 2;
    setGameState(GameState::GameOver);
}

// ---- Undo and restart ----

bool GameBoard::undoGame() {
    if (_game.moveCount <= 1) {
        playEffect("sound/effect_wrong.wav");
        return false;
    }
    if (isAITurn() || isSearchRunning()) {
        // Undo belongs to a person's turn; a running search reads its side's AI board on
        // another thread, which must not change under it.
        engine::log("board: no undo while the AI is to move");
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        int x = 0, y = 0;
        // The record gives back the cell of the move it dropped, which tells which stone picture
        // has to go.
        _game.undo(x, y);
        for (auto& player : _players) player->undo();
        auto it = _chesses.find(keyOf(x, y));
        if (it != _chesses.end()) {
            if (it->second.get() == _lastChess) _lastChess = nullptr;
            it->second->removeFromParent();
            _chesses.erase(it);
        }
    }
    _lastChess = nullptr;
    if (_game.moveCount > 0) {
        int x = 0, y = 0;
        // The marker returns to the newest stone left: after undoing from 5 moves to 3, that is
        // the move with index 2.
        _game.getMoveByIndex(_game.moveCount - 1, x, y);
        _lastChess = getChessAt(x, y);
        if (_lastChess) _lastChess->showSelect(true);
    }
    return true;
}

void GameBoard::restartGame() {
    resetGameBoard();
    initGame();
}

void GameBoard::clearChesses() {
    // Dropping the map's entries alone would leave the pictures on the board, since the grid
    // sprite holds them too.
    for (auto& entry : _chesses) entry.second->removeFromParent();
    _chesses.clear();
    _lastChess = nullptr;
}

// The loop variable is a reference to the list's entry, so assigning to it replaces the player.
// The new side keeps level and colour but has no board yet; beginGame starts it with the other
// one.
void GameBoard::dropRunningSearches() {
    for (auto& player : _players) {
        if (!player->getIsAI() || player->getPlayerState() != 1) continue;
        // A search cannot be stopped, and its AI must not be started afresh under it: the
        // side goes on with a new Player, and the old one, kept alive by its worker, takes
        // the answer nobody waits for any more.
        Player* fresh = Player::create(player->getLevel());
        if (!fresh) {
            engine::log("board: no new side for the one still searching; it is kept");
            continue;
        }
        engine::log("board: the AI's running search is dropped");
        fresh->setChessColor(player->getChessColor());
        fresh->setIsAI(true);
        player = fresh;
    }
}

// A null player or an index out of range changes nothing. The new player is taken as it is: it is
// not started here and does not learn the moves already played.
void GameBoard::setPlayer(int index, Player* player) {
    if (!player || index < 0 || index >= static_cast<int>(_players.size())) return;
    _players[index] = player;
}

// Clears what belongs to the old game but leaves the state and the match record alone: initGame,
// which callers run next, moves the state on, and beginGame starts the record afresh.
void GameBoard::resetGameBoard() {
    _currentPlayerIndex = 0;
    clearChesses();
    // A running search is recognised by its player's state, so this has to come before the states
    // are reset.
    dropRunningSearches();
    for (auto& player : _players) player->resetState();
    _gameTime = 0;
    _stateTime = 0;
    _result = 0;
    _resultPanel.reset();
}

// ---- The saved-game record ----

void GameBoard::loadUnfishedGame() {
    GameData* data = GameData::getInstance();
    int type = data->getGameType();
    if (!data->isExistUnfinishedGame(type)) return;
    setLevelData(data->getLevelData(type));
}

// The record to store for later, or an empty text when there is nothing worth resuming: outside
// play, or with fewer than two stones.
std::string GameBoard::getLevelData() {
    std::string text;
    if (_gameState == GameState::Playing && _game.moveCount >= 2)
        text = LevelDataRecord::write(_game);
    engine::log("kestrel: level data->%s", text.c_str());
    return text;
}

// Replays a stored game onto the freshly started board. The whole record is read before the first
// move is played, and a failure at any point ends in discardLevelData, which also removes the
// stones placed so far.
void GameBoard::setLevelData(const std::string& record) {
    std::vector<LevelDataRecord::Move> moves;
    std::string why;
    if (!LevelDataRecord::read(record, _game, moves, why)) {
        discardLevelData(why);
        return;
    }
    for (const auto& move : moves) {
        int x = move.first, y = move.second;
        // Read before the move is played, because the move hands the turn to the other side.
        Player* side = getPlayer(_game.who);
        _game.move(x, y);
        for (auto& player : _players) player->move(x, y);
        Chess* chess = Chess::create();
        if (!chess) {
            discardLevelData("a stone could not be made");
            return;
        }
        chess->setChessColor(side->getChessColor());
        chess->setPosition(getPosOnGameBoard(x, y));
        auto it = _chesses.find(keyOf(x, y));
        if (it != _chesses.end()) it->second->removeFromParent();
        _gridSprite->addChild(chess);
        _chesses[keyOf(x, y)] = chess;
    }
    // The turn goes to the side the record names, so play resumes where it stopped.
    _currentPlayerIndex = _game.who;
}

void GameBoard::discardLevelData(const std::string& why) {
    engine::log(
        "board: the stored game is not usable (%s); it is cleared and the board starts "
        "empty",
        why.c_str());
    GameData* data = GameData::getInstance();
    // The stored text is cleared too, or the next start would stumble over the same record.
    data->setLevelData("", data->getGameType());
    clearChesses();
    startRecordAndPlayers();
}

// ---- Geometry and touch ----

float GameBoard::getPitch() const {
    return _gridSprite->getContentSize().width * 0.068f;
}

// The centre of a cell in the grid picture's own coordinates. Columns count from the left and rows
// from the top, while the picture's y grows upwards. On a 1000 by 1000 picture the pitch is 68, so
// cell (0, 0) lies at (93, 907) and cell (6, 6) at (501, 499).
Vec2 GameBoard::getPosOnGameBoard(int x, int y) const {
    const engine::Size& size = _gridSprite->getContentSize();
    float s = getPitch();
    float across = static_cast<float>(x + 1) * s;
    float down = static_cast<float>(y + 1) * s;
    double px = 0.025 * size.width + static_cast<double>(across);
    double py = 0.975 * size.height - static_cast<double>(down);
    return Vec2(static_cast<float>(px), static_cast<float>(py));
}

// The reverse of getPosOnGameBoard. Taking off half a pitch before rounding down centres each cell
// on its crossing: on a 1000 by 1000 picture column 0 runs from x 59 to 127, around its centre at
// 93. The result is not clamped, so x 40 gives column -1 and callers must check the range.
std::pair<float, float> GameBoard::getGridXY(const Vec2& point) const {
    const engine::Size& size = _gridSprite->getContentSize();
    double s = getPitch();
    double gx = std::floor((point.x - 0.025 * size.width - 0.5 * s) / s);
    double gy = 12 - std::floor((point.y - 0.025 * size.height - 0.5 * s) / s);
    return {static_cast<float>(gx), static_cast<float>(gy)};
}

bool GameBoard::isOnGridSprite(const Vec2& point) const {
    const engine::Size& size = _gridSprite->getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(point);
}

bool GameBoard::isTouchOnBoard(const engine::Touch* touch) const {
    return isOnGridSprite(_gridSprite->touchToLocal(touch));
}

// Snaps the floating stone to the free cell under the finger. Over a taken cell or outside the
// lines it stays at the last cell it snapped to.
void GameBoard::adjustFloatChess(const engine::Touch* touch) {
    std::pair<float, float> grid = getGridXY(_gridSprite->touchToLocal(touch));
    float gx = grid.first, gy = grid.second;
    if (gx < 0 || gy < 0 || gx >= kBoardSize || gy >= kBoardSize) return;
    int x = static_cast<int>(gx), y = static_cast<int>(gy);
    if (_game.at(x, y) != PIECE_EMPTY) return;
    _floatChess->setGridXY(grid);
    _floatChess->setPosition(getPosOnGameBoard(x, y));
}

// Accepts a touch only on the grid picture, during play and on a person's turn; the floating stone
// then appears in that person's colour.
bool GameBoard::onTouchBeganHandle(engine::Touch* touch, engine::Event*) {
    if (_gameState != GameState::Playing) return false;
    if (isAITurn()) return false;
    if (!isTouchOnBoard(touch)) return false;
    _floatChess->setVisible(true);
    _floatChess->setChessColor(currentPlayer()->getChessColor());
    adjustFloatChess(touch);
    return true;
}

void GameBoard::onTouchMovedHandle(engine::Touch* touch, engine::Event*) {
    if (isTouchOnBoard(touch)) adjustFloatChess(touch);
}

void GameBoard::onTouchEndedHandle(engine::Touch* touch, engine::Event*) {
    // Hidden before any check, so none of the early returns leaves it hanging over the board.
    _floatChess->setVisible(false);
    if (!isTouchOnBoard(touch)) return;
    // The game may have moved on while the finger was down (a result panel, say).
    if (_gameState != GameState::Playing || isAITurn()) return;
    // The stone goes to the cell under the finger at release, not to the cell the floating stone
    // last snapped to; over a taken cell the two differ and the move is refused.
    std::pair<float, float> grid = getGridXY(_gridSprite->touchToLocal(touch));
    placeByPlayer(static_cast<int>(grid.first), static_cast<int>(grid.second));
}

// The common way in for a lifted finger and for the cursor's Enter or Space. It checks state and
// turn itself because the keys arrive without the touch handler's checks. A refused cell gives the
// warning sound and leaves the turn where it is.
void GameBoard::placeByPlayer(int x, int y) {
    if (_gameState != GameState::Playing || isAITurn()) return;
    if (addAChessOnBoard(x, y)) {
        playEffect("sound/effect_put.wav");
        playerPlayEndHandle();
    } else {
        playEffect("sound/effect_wrong.wav");
    }
}

void GameBoard::onTouchCancelledHandle(engine::Touch*, engine::Event*) {
    _floatChess->setVisible(false);
}

void GameBoard::dumpExtraFields(engine::JsonWriter& writer) const {
    writer.key("state");
    writer.value(static_cast<int>(_gameState));
    writer.key("currentPlayer");
    writer.value(_currentPlayerIndex);
    writer.key("moves");
    writer.value(_game.moveCount);
    writer.key("result");
    writer.value(_result);
    writer.key("aiTurn");
    writer.value(isAITurn());
    writer.key("record");
    // Written from the match record in any state, whereas getLevelData gives an empty text outside
    // play.
    writer.value(LevelDataRecord::write(_game));
    // The desktop's additions, read with the board's state.
    writer.key("cursor");
    writer.beginInlineArray();
    writer.value(_cursor->getCellX());
    writer.value(_cursor->getCellY());
    writer.endArray();
    writer.key("cursorShown");
    writer.value(_cursor->isVisible());
    writer.key("coordinates");
    writer.value(_coordinates->isVisible());
}

// ---- The focus ring's stop ----

bool GameBoard::isFocusable() const {
    if (!isRunning()) return false;
    // A hidden ancestor hides the board as well, so the whole chain up to the root is checked.
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

engine::Rect GameBoard::getFocusBox() const {
    return _gridSprite ? _gridSprite->getWorldBoundingBox() : getWorldBoundingBox();
}

bool GameBoard::onFocusKey(engine::KeyCode code, int modifiers) {
    // False hands the key back as unused, also while there is no cursor yet.
    return _cursor && _cursor->onKey(code, modifiers);
}
