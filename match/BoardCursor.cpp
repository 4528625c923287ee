// The board's keyboard cursor: its look, its cell, and the keys that move it and place a stone.
#include "match/BoardCursor.h"

#include <algorithm>
#include <new>

#include "engine/scene/ColorLayer.h"
#include "engine/widgets/FocusRing.h"
#include "kit/ZonNodeUtils.h"
#include "match/GameBoard.h"

using engine::Vec2;

namespace {
constexpr int kBoardSize = 13;
}  // namespace

BoardCursor* BoardCursor::create(GameBoard* board) {
    return ZonNodeUtils::finishCreate(new (std::nothrow) BoardCursor(board));
}

BoardCursor::~BoardCursor() = default;

bool BoardCursor::init() {
    if (!engine::Node::init() || !_board) return false;
    build(_board->getPitch());
    setCell(6, 6);
    return true;
}

namespace {
// The cursor's look: a bright outline of the cell, drawn over the stones but with nothing
// inside it, so the stone it stands on shows its colour undimmed.
const engine::ColorRGBA kCursorEdge{40, 220, 255, 255};
}  // namespace

void BoardCursor::build(float pitch) {
    const float s = pitch;
    const float t = std::max(3.0f, 0.12f * s);
    setContentSize(engine::Size(s, s));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setName("board cursor");
    struct Bar {
        float x, y, w, h;
        const engine::ColorRGBA& colour;
    };
    const Bar bars[] = {
        {0, 0, s, t, kCursorEdge},
        {0, s - t, s, t, kCursorEdge},
        {0, 0, t, s, kCursorEdge},
        {s - t, 0, t, s, kCursorEdge},
    };
    for (const Bar& b : bars) {
        engine::ColorLayer* bar = engine::ColorLayer::create(b.colour, b.w, b.h);
        if (!bar) continue;
        bar->setPosition(b.x, b.y);
        addChild(bar);
    }
    setVisible(false);
}

void BoardCursor::setCell(int x, int y) {
    _x = std::min(std::max(x, 0), kBoardSize - 1);
    _y = std::min(std::max(y, 0), kBoardSize - 1);
    setPosition(_board->getPosOnGameBoard(_x, _y));
    // A hidden cursor following the last stone shows nothing.
    if (isVisible()) engine::Node::markVisualChange();
}

void BoardCursor::refresh() {
    const OXGame& game = _board->getGame();
    if (game.moveCount != _moves) {
        _moves = game.moveCount;
        int x = 6, y = 6;
        if (game.moveCount > 0) {
            x = game.moves[game.moveCount - 1][0];
            y = game.moves[game.moveCount - 1][1];
        }
        setCell(x, y);
    }
    bool shown = _board->getGameState() == GameState::Playing &&
                 engine::FocusRing::instance().getFocused() == _board;
    if (isVisible() != shown) {
        setVisible(shown);
        engine::Node::markVisualChange();
    }
}

bool BoardCursor::onKey(engine::KeyCode code, int modifiers) {
    if (modifiers != 0) return false;
    switch (code) {
        case engine::KeyCode::Left:
            setCell(_x - 1, _y);
            break;
        case engine::KeyCode::Right:
            setCell(_x + 1, _y);
            break;
        case engine::KeyCode::Up:
            setCell(_x, _y - 1);
            break;
        case engine::KeyCode::Down:
            setCell(_x, _y + 1);
            break;
        case engine::KeyCode::Enter:
        case engine::KeyCode::Space:
            _board->placeByPlayer(_x, _y);
            break;
        default:
            return false;
    }
    // The first key may come before the board had the ring.
    engine::FocusRing::instance().setFocused(_board);
    refresh();
    return true;
}
