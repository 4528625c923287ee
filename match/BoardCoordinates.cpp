// The board's coordinates, one label per column and per row.
#include "match/BoardCoordinates.h"

#include <new>
#include <string>

#include "engine/draw/Label.h"
#include "kit/ZonLabelUtils.h"
#include "kit/ZonNodeUtils.h"
#include "match/GameBoard.h"

using engine::Vec2;

namespace {
// Builds the labels once, in init, from the board's own cell positions, so they follow the grid
// picture's size. The board must already have its grid picture when this node is made, since both
// the pitch and the cell positions are read from it.
constexpr int kBoardSize = 13;
const engine::ColorRGBA kCoordinateColor{92, 52, 18, 255};
}  // namespace

BoardCoordinates* BoardCoordinates::create(const GameBoard* board) {
    return ZonNodeUtils::finishCreate(new (std::nothrow) BoardCoordinates(board));
}

BoardCoordinates::~BoardCoordinates() = default;

bool BoardCoordinates::init() {
    if (!engine::Node::init() || !_board) return false;
    // The grid's own formula places them: half a pitch and a bit beyond the outer lines.
    const float s = _board->getPitch();
    setName("coordinates");
    for (int i = 0; i < kBoardSize; ++i) {
        // Row 12 is the bottom one, so the letter hangs below the last line.
        Vec2 column = _board->getPosOnGameBoard(i, kBoardSize - 1);
        std::string letter(1, static_cast<char>('a' + i));
        engine::Label* under =
            ZonLabelUtils::createLabelWithFontSizeAndColor(letter, 0.46f * s, kCoordinateColor, "");
        under->setPosition(column.x, column.y - 0.62f * s);
        under->setName("coordinate " + letter);
        addChild(under);

        Vec2 row = _board->getPosOnGameBoard(0, i);
        // Rows count down from the top but labels count up from the bottom: row 0 gets 13, row 12
        // gets 1.
        std::string number = std::to_string(kBoardSize - i);
        engine::Label* beside =
            ZonLabelUtils::createLabelWithFontSizeAndColor(number, 0.46f * s, kCoordinateColor, "");
        beside->setPosition(row.x - 0.62f * s, row.y);
        beside->setName("coordinate " + number);
        addChild(beside);
    }
    setVisible(false);
    return true;
}
