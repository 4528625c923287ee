// The stone node: its picture by colour, the two rings, and the winning pulse.
#include "match/Chess.h"

#include <new>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "kit/ZonNodeUtils.h"
#include "kit/ZonSpriteUtils.h"

namespace {
// Draws one stone from three sprites that init creates and the later calls only switch, recolour
// or animate. The stone node itself stays unscaled, so the pulse of a win touches the stone's
// picture and not its rings.
const char* const kBlackStone = "black_chess.png";
const char* const kWhiteStone = "white_chess.png";
}  // namespace

Chess* Chess::create() {
    return ZonNodeUtils::finishCreate(new (std::nothrow) Chess());
}

Chess::~Chess() = default;

bool Chess::init() {
    if (!engine::Node::init()) return false;
    _stone = ZonSpriteUtils::createFrameSprite(kBlackStone);
    _light = ZonSpriteUtils::createFrameSprite("chess_light.png");
    _select = ZonSpriteUtils::createFrameSprite("chess_select.png");
    // The rings lie under the stone; the marker over the winning ring.
    addChild(_stone, 1);
    _light->setVisible(false);
    addChild(_light, 0);
    _select->setVisible(false);
    addChild(_select, 0);
    // The node takes the size of the stone's picture; the rings do not count towards it.
    setContentSize(_stone->getContentSize());
    return true;
}

void Chess::setChessColor(int color) {
    // Any other value leaves both the stored colour and the picture alone, so the two cannot
    // disagree.
    if (color != 0 && color != 1) return;
    _chessColor = color;
    _stone->setFrame(color == 1 ? kWhiteStone : kBlackStone);
}

void Chess::showSelect(bool show) {
    _select->setVisible(show);
}

void Chess::showHighLight(bool show) {
    _light->setVisible(show);
}

void Chess::showWinState() {
    showHighLight(true);
    // This order counts among the stone's siblings on the board, not among its own sprites.
    setZOrder(99);
    // One pulse takes 0.4 s: 0.2 s up to 1.2 times the size and 0.2 s back.
    _stone->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f))));
}
