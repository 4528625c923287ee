// The floating stone and its shadow.
#include "match/FloatChess.h"

#include <new>

#include "kit/ZonNodeUtils.h"
#include "kit/ZonSpriteUtils.h"

// Shows a larger-than-life preview made of two sprites, the shadow added first and the stone over
// it; whoever owns it moves it, hides it and tells it which cell it stands for, and init must run
// before a colour is set.
FloatChess* FloatChess::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) FloatChess());
}

FloatChess::~FloatChess() = default;

bool FloatChess::init() {
    if (!engine::Node::init()) return false;
    addChild(ZonSpriteUtils::createFrameSprite("float_shadow.png"));
    _stone = ZonSpriteUtils::createFrameSprite("black_chess_float.png");
    addChild(_stone);
    setContentSize(_stone->getContentSize());
    return true;
}

void FloatChess::setChessColor(int color) {
    if (color == 1) {
        _stone->setFrame("white_chess_float.png");
    } else if (color == 0) {
        _stone->setFrame("black_chess_float.png");
    }
}
