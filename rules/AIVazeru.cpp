// The strong AI's position model: every cell's line patterns and threat levels, the per-level
// counts, the candidate box, the position keys and the transposition table's memory.
#include "rules/AIVazeru.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "rules/Random.h"

int info_max_memory = 100000000;
int info_renju = 0;

namespace {

// Index steps of the four directions in the flat [x][y] cell array: (1,0) (0,1) (1,1) (1,-1).
constexpr int kStep[4] = {AIVazeru::MAX_Y, 1, AIVazeru::MAX_Y + 1, AIVazeru::MAX_Y - 1};
// Smallest table worth having when memory is short; below it the search runs without one.
constexpr uint64_t kMinTableEntries = 1024;

int64_t steadyMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void AIVazeru::OXCell::update4() {
    for (int s = 0; s < 2; ++s)
        status4[s] = STATUS4[1000 * status1[0][s] + 100 * status1[1][s] + 10 * status1[2][s] +
                             status1[3][s]];
}

AIVazeru::AIVazeru()
    : cell{},
      boardWidth(0),
      boardHeight(0),
      moveCount(0),
      who(PIECE_FIRST),
      opp(PIECE_SECOND),
      firstPlayer(PIECE_FIRST),
      statusCount{},
      moves{},
      stoneCells{},
      boxStack{},
      box{0, 0, 0, 0},
      hashCurrent(nullptr),
      hashSize(0),
      hashCapacity(0),
      hashIndex(0),
      hashCheck1(0),
      hashCheck2(0),
      hashTable(nullptr),
      totalNodes(0),
      nodes(0),
      startTime(0),
      lineBalance(0),
      nearRows{},
      stoneRows{},
      columnMask(0),
      terminateAI(0),
      clockCheck(0),
      timeoutTurn(0),
      timeLeft(0),
      searchDepth(0),
      searchValue(0),
      turnNodes(0),
      hashTouched(0),
      hashStepSize(0),
      hashStep{},
      clock(steadyMillis),
      undoTop4(0) {
    init();
}

AIVazeru::~AIVazeru() {
    freeTable();
    std::free(threatTable);
    std::free(proofTable);
}

void AIVazeru::start(int n) {
    start(n, n);
}

void AIVazeru::start(int width, int height) {
    _randomize();
    width = std::clamp(width, 1, MAX_X - 8);
    height = std::clamp(height, 1, MAX_Y - 8);
    // The board's edges are part of every line: what was proven on another board is not.
    if (threatTable != nullptr && (width != boardWidth || height != boardHeight))
        std::memset(threatTable, 0, kThreatEntries * sizeof(ThreatEntry));
    if (proofTable != nullptr && (width != boardWidth || height != boardHeight))
        std::memset(proofTable, 0, kProofEntries * sizeof(ProofEntry));
    boardWidth = width;
    boardHeight = height;
    for (int x = 0; x < width + 8; ++x)
        for (int y = 0; y < height + 8; ++y) {
            OXCell& c = cell[x][y];
            const bool on = x >= 4 && x <= width + 3 && y >= 4 && y <= height + 3;
            std::memset(&c, 0, sizeof c);
            c.piece = on ? PIECE_EMPTY : PIECE_OUTSIDE;
        }
    OXCell* base = &cell[0][0];
    for (int x = 4; x <= width + 3; ++x)
        for (int y = 4; y <= height + 3; ++y) {
            OXCell* q = base + x * MAX_Y + y;
            for (int i = 0; i < 4; ++i) {
                for (int t = 1; t <= 4; ++t) {
                    if (q[-t * kStep[i]].piece == PIECE_OUTSIDE) {
                        q->pattern[i][0] |= 1 << (4 - t);
                        q->pattern[i][1] |= 1 << (4 - t);
                    }
                    if (q[t * kStep[i]].piece == PIECE_OUTSIDE) {
                        q->pattern[i][0] |= 1 << (3 + t);
                        q->pattern[i][1] |= 1 << (3 + t);
                    }
                }
                q->status1[i][0] = STATUS1[q->pattern[i][0]][q->pattern[i][1]];
                q->status1[i][1] = STATUS1[q->pattern[i][1]][q->pattern[i][0]];
            }
            q->update4();
            q->near1 = q->near2 = 0;
        }
    std::memset(statusCount, 0, sizeof statusCount);
    moveCount = 0;
    lineBalance = 0;
    std::memset(nearRows, 0, sizeof nearRows);
    std::memset(stoneRows, 0, sizeof stoneRows);
    columnMask = width == 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
    undoTop4 = 0;
    who = PIECE_FIRST;
    opp = PIECE_SECOND;
    box = Box{99, 99, 0, 0};
    hashSize = 0;
    totalNodes = 0;
    pointHash();
}

void AIVazeru::move(int x, int y) {
    if (hashSize == 0) {
        reserveTable();
        growTable(2);
    }
    initExact5();
    _move(x + 4, y + 4, true);
}

namespace {

// Combined level of one side from its four line levels.
inline unsigned char combined(const AIVazeru::OXCell& c, int s) {
    return AIVazeru::STATUS4[1000 * c.status1[0][s] + 100 * c.status1[1][s] + 10 * c.status1[2][s] +
                             c.status1[3][s]];
}

// Two adjacent bytes as one little-endian word, read and written in one access.
inline unsigned loadPair(const unsigned char* p) {
    uint16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void storePair(unsigned char* p, unsigned v) {
    const auto w = static_cast<uint16_t>(v);
    std::memcpy(p, &w, sizeof w);
}

// A pattern pair seen from the other side: its two bytes exchanged.
inline unsigned swapSides(unsigned pair) {
    return (pair >> 8) | (pair & 0xFF) << 8;
}

// Entries of the combined-level log are 32 bits: the position of a cell's status4 pair in the
// cell array counted in pairs (the array is 69120 bytes, so it fits 16 bits), and the pair's
// value from before.
inline uint32_t undoEntry(unsigned pairIndex, unsigned value) {
    return pairIndex | value << 16;
}

// Slot of the cell at offset t along dir among the 32 cells a stone touches.
constexpr int lineSlot(int dir, int t) {
    return dir * 8 + (t < 0 ? -t - 1 : t + 3);
}

constexpr unsigned kPairsPerCell = sizeof(AIVazeru::OXCell) / 2;
constexpr unsigned kStatus4Pair = offsetof(AIVazeru::OXCell, status4) / 2;
static_assert(sizeof(AIVazeru::OXCell) % 2 == 0 && offsetof(AIVazeru::OXCell, status4) % 2 == 0,
              "the log addresses 2-byte pairs");
static_assert(sizeof(AIVazeru::cell) / 2 <= 0x10000, "pair positions fit 16 bits");

// Both combined levels of a cell from its eight line levels in one 64-bit word. The word
// holds status1[i][s] in byte 2i + s; masking out one side leaves its four levels 16 bits
// apart, and one multiplication sums 1000a + 100b + 10c + d into the top 16 bits (the lower
// partial sums stay below 1000, so nothing carries into them).
inline unsigned combinedPair(uint64_t levels) {
    constexpr uint64_t kMask = 0x00FF00FF00FF00FFull;
    constexpr uint64_t kWeights = 1ull | 10ull << 16 | 100ull << 32 | 1000ull << 48;
    return AIVazeru::STATUS4[((levels & kMask) * kWeights) >> 48] |
           AIVazeru::STATUS4[(((levels >> 8) & kMask) * kWeights) >> 48] << 8;
}

}  // namespace

// A stone changed bit `bit` of side SIDE's pattern of cell d along dir. When d is empty, its
// line levels, its combined levels and the counts follow; a side whose line level stayed the
// same keeps its combined level, which is the common case and stops early.
template <int SIDE, bool PLACE>
inline void AIVazeru::touchCell(OXCell& d, int dir, unsigned bit, bool renju) {
    unsigned own = d.pattern[dir][SIDE];
    own = PLACE ? (own | bit) : (own & ~bit);
    d.pattern[dir][SIDE] = static_cast<unsigned char>(own);
    if (d.piece != PIECE_EMPTY) return;
    const unsigned other = d.pattern[dir][!SIDE];
    const unsigned levels = SIDE == 0 ? PAIR_LEVEL[own | other << 8] : PAIR_LEVEL[other | own << 8];
    const unsigned l0 = levels & 0xFF, l1 = levels >> 8;
    const bool same0 = l0 == d.status1[dir][0], same1 = l1 == d.status1[dir][1];
    if (same0 && same1 && !renju) return;
    d.status1[dir][0] = static_cast<unsigned char>(l0);
    d.status1[dir][1] = static_cast<unsigned char>(l1);
    const unsigned char old0 = d.status4[0], old1 = d.status4[1];
    if (!same0 || renju) d.status4[0] = combined(d, 0);
    if (!same1 || renju) d.status4[1] = combined(d, 1);
    if (renju) {
        const auto i = static_cast<int>(&d - &cell[0][0]);
        checkForbid(i / MAX_Y, i % MAX_Y);
    }
    if (d.status4[0] != old0) {
        statusCount[0][old0] -= 1;
        statusCount[0][d.status4[0]] += 1;
    }
    if (d.status4[1] != old1) {
        statusCount[1][old1] -= 1;
        statusCount[1][d.status4[1]] += 1;
    }
}

// Without forbidden-move marking, each of the 32 cells takes a handful of instructions: set
// the pattern bit; for an empty cell, read both sides' line levels of the direction at once
// (the direction's two pattern bytes, side 0 first, read as one little-endian word index
// PAIR_LEVEL, whose entry is that direction's two status1 bytes in the same order). Most empty
// cells get new line levels, but few get a new combined level, so the counts are touched only
// then. The other directions' levels are read before the new ones are written and merged in a
// register: a wide read right after a narrow write to the same bytes would stall. A placed
// stone saves every touched cell's levels of the direction and logs the combined levels it
// changes, for undo.
template <int SIDE, bool PLACE, int DIR, int T>
[[gnu::always_inline]] inline void AIVazeru::setLevels(OXCell* q, unsigned qp, uint16_t* saved,
                                                       uint32_t*& log4) {
    constexpr int offset = T * kStep[DIR];
    constexpr unsigned bit = (T < 0 ? 1u << (3 - T) : 1u << (4 - T)) << (8 * SIDE);
    OXCell& d = q[offset];
    const unsigned word =
        PLACE ? (loadPair(d.pattern[DIR]) | bit) : (loadPair(d.pattern[DIR]) & ~bit);
    storePair(d.pattern[DIR], word);
    uint64_t all;
    std::memcpy(&all, d.status1, sizeof all);
    const unsigned old = (all >> (16 * DIR)) & 0xFFFF;
    if (PLACE) saved[lineSlot(DIR, T)] = static_cast<uint16_t>(old);
    if (d.piece != PIECE_EMPTY) return;
    const unsigned levels = PAIR_LEVEL[word];
    if (levels == old) return;
    storePair(d.status1[DIR], levels);
    const unsigned before = loadPair(d.status4);
    // The combined level only counts line levels of 4 and up: a change among 0-3 on both
    // sides (a third of the changes in a middle game) leaves it as it is.
    if (((levels | old) & 0xFCFC) == 0) return;
    all = (all & ~(0xFFFFull << (16 * DIR))) | static_cast<uint64_t>(levels) << (16 * DIR);
    const unsigned now = combinedPair(all);
    if (now == before) return;
    if (PLACE) *log4++ = undoEntry(qp + offset * kPairsPerCell + kStatus4Pair, before);
    statusCount[0][before & 0xFF] -= 1;
    statusCount[1][before >> 8] -= 1;
    statusCount[0][now & 0xFF] += 1;
    statusCount[1][now >> 8] += 1;
    storePair(d.status4, now);
}

template <int SIDE, bool PLACE, int DIR>
[[gnu::always_inline]] inline void AIVazeru::setLine(OXCell* q, unsigned qp, uint16_t* saved,
                                                     uint32_t*& log4) {
    setLevels<SIDE, PLACE, DIR, -1>(q, qp, saved, log4);
    setLevels<SIDE, PLACE, DIR, -2>(q, qp, saved, log4);
    setLevels<SIDE, PLACE, DIR, -3>(q, qp, saved, log4);
    setLevels<SIDE, PLACE, DIR, -4>(q, qp, saved, log4);
    setLevels<SIDE, PLACE, DIR, 1>(q, qp, saved, log4);
    setLevels<SIDE, PLACE, DIR, 2>(q, qp, saved, log4);
    setLevels<SIDE, PLACE, DIR, 3>(q, qp, saved, log4);
    setLevels<SIDE, PLACE, DIR, 4>(q, qp, saved, log4);
}

// The 8 cells around q along each direction, in direction order, the cells behind q first.
template <int SIDE, bool PLACE>
[[gnu::always_inline]] inline void AIVazeru::updateLines(OXCell* q, unsigned qp, bool renju) {
    if (renju) {
        for (int dir = 0; dir < 4; ++dir) {
            const int step = kStep[dir];
            for (int t = 1; t <= 4; ++t)
                touchCell<SIDE, PLACE>(q[-t * step], dir, 1u << (3 + t), true);
            for (int t = 1; t <= 4; ++t)
                touchCell<SIDE, PLACE>(q[t * step], dir, 1u << (4 - t), true);
        }
        return;
    }
    uint16_t* saved = PLACE ? undoLevels[moveCount - 1] : nullptr;
    uint32_t* log4 = undoLog4 + undoTop4;
    setLine<SIDE, PLACE, 0>(q, qp, saved, log4);
    setLine<SIDE, PLACE, 1>(q, qp, saved, log4);
    setLine<SIDE, PLACE, 2>(q, qp, saved, log4);
    setLine<SIDE, PLACE, 3>(q, qp, saved, log4);
    if (PLACE) undoTop4 = static_cast<uint32_t>(log4 - undoLog4);
}

// Undo of a logged stone: the pattern bits go, the 32 cells get their saved line levels back
// (a cell whose levels did not change gets the same value), and the logged cells their
// combined levels, the counts following.
template <int SIDE, int DIR, int T>
[[gnu::always_inline]] inline void AIVazeru::clearBit(OXCell* q, const uint16_t* saved) {
    constexpr unsigned bit = T < 0 ? 1u << (3 - T) : 1u << (4 - T);
    OXCell& d = q[T * kStep[DIR]];
    d.pattern[DIR][SIDE] &= static_cast<unsigned char>(~bit);
    storePair(d.status1[DIR], saved[lineSlot(DIR, T)]);
}

template <int SIDE, int DIR>
[[gnu::always_inline]] inline void AIVazeru::clearLine(OXCell* q, const uint16_t* saved) {
    clearBit<SIDE, DIR, -1>(q, saved);
    clearBit<SIDE, DIR, -2>(q, saved);
    clearBit<SIDE, DIR, -3>(q, saved);
    clearBit<SIDE, DIR, -4>(q, saved);
    clearBit<SIDE, DIR, 1>(q, saved);
    clearBit<SIDE, DIR, 2>(q, saved);
    clearBit<SIDE, DIR, 3>(q, saved);
    clearBit<SIDE, DIR, 4>(q, saved);
}

template <int SIDE>
[[gnu::always_inline]] inline void AIVazeru::restoreLines(OXCell* q, uint32_t mark4) {
    const uint16_t* saved = undoLevels[moveCount];
    clearLine<SIDE, 0>(q, saved);
    clearLine<SIDE, 1>(q, saved);
    clearLine<SIDE, 2>(q, saved);
    clearLine<SIDE, 3>(q, saved);
    auto* pairs = reinterpret_cast<unsigned char*>(&cell);
    for (uint32_t i = mark4; i != undoTop4; ++i) {
        unsigned char* p = pairs + 2 * (undoLog4[i] & 0xFFFF);
        const unsigned before = undoLog4[i] >> 16, now = loadPair(p);
        statusCount[0][now & 0xFF] -= 1;
        statusCount[1][now >> 8] -= 1;
        statusCount[0][before & 0xFF] += 1;
        statusCount[1][before >> 8] += 1;
        storePair(p, before);
    }
    undoTop4 = mark4;
}

// One of the 32 cells as setLevels would see it, the counts following, the cell untouched.
template <int SIDE, int DIR, int T>
[[gnu::always_inline]] inline void AIVazeru::countAfter(const OXCell* q,
                                                        int (&count)[2][10]) const {
    constexpr unsigned bit = (T < 0 ? 1u << (3 - T) : 1u << (4 - T)) << (8 * SIDE);
    const OXCell& d = q[T * kStep[DIR]];
    if (d.piece != PIECE_EMPTY) return;
    uint64_t all;
    std::memcpy(&all, d.status1, sizeof all);
    const unsigned old = (all >> (16 * DIR)) & 0xFFFF;
    const unsigned levels = PAIR_LEVEL[loadPair(d.pattern[DIR]) | bit];
    if (levels == old || ((levels | old) & 0xFCFC) == 0) return;
    all = (all & ~(0xFFFFull << (16 * DIR))) | static_cast<uint64_t>(levels) << (16 * DIR);
    const unsigned now = combinedPair(all), before = loadPair(d.status4);
    if (now == before) return;
    count[0][before & 0xFF] -= 1;
    count[1][before >> 8] -= 1;
    count[0][now & 0xFF] += 1;
    count[1][now >> 8] += 1;
}

template <int SIDE, int DIR>
[[gnu::always_inline]] inline void AIVazeru::countLine(const OXCell* q, int (&count)[2][10]) const {
    countAfter<SIDE, DIR, -1>(q, count);
    countAfter<SIDE, DIR, -2>(q, count);
    countAfter<SIDE, DIR, -3>(q, count);
    countAfter<SIDE, DIR, -4>(q, count);
    countAfter<SIDE, DIR, 1>(q, count);
    countAfter<SIDE, DIR, 2>(q, count);
    countAfter<SIDE, DIR, 3>(q, count);
    countAfter<SIDE, DIR, 4>(q, count);
}

template <int SIDE>
void AIVazeru::countsAfter(const OXCell* q, int (&count)[2][10]) const {
    std::memcpy(count, statusCount, sizeof statusCount);
    count[0][q->status4[0]] -= 1;
    count[1][q->status4[1]] -= 1;
    // Each cell lies on one line through q: its other lines keep their levels.
    countLine<SIDE, 0>(q, count);
    countLine<SIDE, 1>(q, count);
    countLine<SIDE, 2>(q, count);
    countLine<SIDE, 3>(q, count);
}

bool AIVazeru::leafValue(int x, int y, int& value) const {
    const OXCell* q = reinterpret_cast<const OXCell*>(&cell) + x * MAX_Y + y;
    // quickWinSearch after the move, for the side then to move (s) against the mover (o).
    const int s = opp, o = who;
    // A quiet leaf: a stone only blocks the other side's lines, so the other side, with no cell
    // of level 3 or more, gets none; and a move that makes no four leaves no five. The threat
    // solver finds nothing there, and the counts need not be worked out.
    const int* other = statusCount[s];
    const bool quietLeaf = q->status4[o] <= 3 && statusCount[o][8] == 0 && info_exact5 == 0 &&
                           (other[3] | other[4] | other[5] | other[6] | other[7] | other[8]) == 0;
    if (!quietLeaf) {
        int count[2][10];
        int win = 0;
        if (who == PIECE_FIRST)
            countsAfter<0>(q, count);
        else
            countsAfter<1>(q, count);
        if (count[s][8] > 0) {
            win = 1;
        } else if (count[o][8] > 1) {
            win = -2;
        } else if (count[o][8] == 1) {
            return false;  // the five must be blocked, and what follows looked at
        } else {
            const bool quiet =
                count[o][7] == 0 && count[o][6] == 0 && count[o][5] == 0 && count[o][4] == 0;
            if (count[s][7] > 0) {
                win = 3;
            } else if (count[s][6] > 0) {
                if (!quiet) return false;  // each three is tried against the threats
                win = 5;
            } else if (count[s][3] > 0 && quiet) {
                win = 5;
            }
        }
        if (win != 0) {
            value = (win > 0 ? WIN_MAX : -WIN_MAX) - win;
            return true;
        }
    }
    // The evaluation after the move, for the side then to move.
    int gain = 0;
    if (who == PIECE_FIRST) {
        for (int i = 0; i < 4; ++i) gain += LINE_GAIN[loadPair(q->pattern[i])];
    } else {
        for (int i = 0; i < 4; ++i) gain -= LINE_GAIN[swapSides(loadPair(q->pattern[i]))];
    }
    value = opp == PIECE_FIRST ? lineBalance + gain : -(lineBalance + gain);
    return true;
}

void AIVazeru::_move(int x, int y, bool updateHash) {
    // The neighbours are reached across the rows of the array, so the pointer is taken from
    // the whole board rather than from one row.
    OXCell* q = reinterpret_cast<OXCell*>(&cell) + x * MAX_Y + y;
    q->piece = who;
    statusCount[0][q->status4[0]] -= 1;
    statusCount[1][q->status4[1]] -= 1;

    nodes += 1;
    stoneCells[moveCount] = q;
    moves[moveCount][0] = static_cast<unsigned char>(x);
    moves[moveCount][1] = static_cast<unsigned char>(y);
    std::memcpy(boxStack[moveCount], &box, sizeof box);
    balanceBefore[moveCount] = lineBalance;
    moveCount += 1;

    if (x - 2 < box.left) box.left = static_cast<unsigned char>(std::max(x - 2, 4));
    if (y - 2 < box.top) box.top = static_cast<unsigned char>(std::max(y - 2, 4));
    if (x + 2 > box.right) box.right = static_cast<unsigned char>(std::min(x + 2, boardWidth + 3));
    if (y + 2 > box.bottom)
        box.bottom = static_cast<unsigned char>(std::min(y + 2, boardHeight + 3));

    const bool renju = info_renju != 0;
    undoMark[moveCount - 1] = renju ? kUnlogged : undoTop4;
    const unsigned qp = (x * MAX_Y + y) * kPairsPerCell;
    if (who == PIECE_FIRST)
        updateLines<0, true>(q, qp, renju);
    else
        updateLines<1, true>(q, qp, renju);

    // The cell's patterns are those of its lines before the stone, which is what the gains
    // are indexed by.
    int gain = 0;
    if (who == PIECE_FIRST) {
        for (int i = 0; i < 4; ++i) gain += LINE_GAIN[loadPair(q->pattern[i])];
    } else {
        for (int i = 0; i < 4; ++i) gain -= LINE_GAIN[swapSides(loadPair(q->pattern[i]))];
    }
    lineBalance += gain;

    for (int i = 0; i < 4; ++i) {
        q[kStep[i]].near1 += 1;
        q[-kStep[i]].near1 += 1;
        q[2 * kStep[i]].near2 += 1;
        q[-2 * kStep[i]].near2 += 1;
    }
    // The same 16 cells in the row masks: from two rows above to two below, the cells two
    // apart, the 3 x 3 block's rows, and the stone's own row without the stone. Bits the
    // shapes push past the board's columns are cut off.
    const int column = x - 4;
    auto shape = [column, this](unsigned bits) {  // bit 2 of `bits` is the stone's column
        const uint64_t b = bits;
        return (column >= 2 ? b << (column - 2) : b >> (2 - column)) & columnMask;
    };
    const uint64_t apart = shape(0b10101), block = shape(0b01110), own = shape(0b11011);
    uint64_t* rows = nearRows + y - 2;
    std::memcpy(nearBefore[moveCount - 1], rows, sizeof nearBefore[0]);
    rows[0] |= apart;
    rows[1] |= block;
    rows[2] |= own;
    rows[3] |= block;
    rows[4] |= apart;
    stoneRows[y] |= uint64_t{1} << column;

    if (updateHash) {
        const int k = keyIndex(x, y, who);
        hashCheck1 += hashValB[k];
        hashCheck2 += hashValC[k];
        if (hashSize != 0) {
            hashIndex += hashStep[k];
            if (hashIndex >= hashSize) hashIndex -= hashSize;
            hashCurrent = hashTable + hashIndex;
        }
    }

    who = otherSide(who);
    opp = otherSide(opp);
}

void AIVazeru::undo() {
    moveCount -= 1;
    std::memcpy(&box, boxStack[moveCount], sizeof box);
    lineBalance = balanceBefore[moveCount];
    const int x = moves[moveCount][0], y = moves[moveCount][1];
    OXCell* q = stoneCells[moveCount];

    const bool renju = info_renju != 0;
    const uint32_t mark = undoMark[moveCount];
    const bool logged = mark != kUnlogged && !renju;
    // A stone's cell keeps the levels it had when it was empty, and its patterns are back to
    // what they were then; only with forbidden-move marking are they worked out again.
    if (!logged) {
        uint64_t levels = 0;
        for (int i = 0; i < 4; ++i)
            levels |= static_cast<uint64_t>(PAIR_LEVEL[loadPair(q->pattern[i])]) << (16 * i);
        std::memcpy(q->status1, &levels, sizeof levels);
        storePair(q->status4, combinedPair(levels));
        if (renju) checkForbid(x, y);
    }
    q->piece = PIECE_EMPTY;
    statusCount[0][q->status4[0]] += 1;
    statusCount[1][q->status4[1]] += 1;

    // Undo restores the keys whether or not the move changed them; the search relies on it.
    const int k = keyIndex(x, y, otherSide(who));
    hashCheck1 -= hashValB[k];
    hashCheck2 -= hashValC[k];
    if (hashSize != 0) {
        hashIndex =
            hashIndex >= hashStep[k] ? hashIndex - hashStep[k] : hashIndex + hashSize - hashStep[k];
        hashCurrent = hashTable + hashIndex;
    }

    who = otherSide(who);
    opp = otherSide(opp);

    if (logged) {
        if (who == PIECE_FIRST)
            restoreLines<0>(q, mark);
        else
            restoreLines<1>(q, mark);
    } else {
        // Placed with forbidden-move marking, or marking switched on since: recompute.
        if (mark != kUnlogged) undoTop4 = mark;
        if (who == PIECE_FIRST)
            updateLines<0, false>(q, 0, renju);
        else
            updateLines<1, false>(q, 0, renju);
    }

    for (int i = 0; i < 4; ++i) {
        q[kStep[i]].near1 -= 1;
        q[-kStep[i]].near1 -= 1;
        q[2 * kStep[i]].near2 -= 1;
        q[-2 * kStep[i]].near2 -= 1;
    }
    std::memcpy(nearRows + y - 2, nearBefore[moveCount], sizeof nearBefore[0]);
    stoneRows[y] &= ~(uint64_t{1} << (x - 4));
}

int AIVazeru::undo(int x, int y) {
    if (moveCount == 0) return 1;
    if (moves[moveCount - 1][0] != x + 4 || moves[moveCount - 1][1] != y + 4) return 1;
    undo();
    return 0;
}

void AIVazeru::setWho(OXPiece p) {
    who = p;
    opp = otherSide(p);
    if (moveCount == 0) firstPlayer = p;
}

void AIVazeru::checkForbid(int x, int y) {
    OXCell* q = &cell[0][0] + x * MAX_Y + y;
    const int f = firstPlayer;
    const int level = q->status4[f];
    if (level < 3) return;
    if (level == 8) {
        bool overline = false;
        for (int i = 0; i < 4; ++i) {
            if (q->status1[i][f] < 9) continue;
            int run = 0;
            for (OXCell* d = q + kStep[i]; d->piece == f; d += kStep[i]) ++run;
            for (OXCell* d = q - kStep[i]; d->piece == f; d -= kStep[i]) ++run;
            if (run == 4) return;  // an exact five is always allowed
            if (run > 4) overline = true;
        }
        if (overline) q->status4[f] = 9;
        return;
    }
    int fours = 0, threes = 0;
    for (int i = 0; i < 4; ++i) {
        if (q->status1[i][f] == 7 || q->status1[i][f] == 8) ++fours;
        if (q->status1[i][f] == 6) ++threes;
    }
    if (fours >= 2 || threes >= 2) q->status4[f] = 9;
}

void AIVazeru::setClock(Clock c) {
    clock = c ? std::move(c) : Clock(steadyMillis);
}

int64_t AIVazeru::getTime() {
    return clock();
}

// After hashSize changed: the current slot follows hashIndex (no table, no current entry), and
// each key's step is taken modulo the new size once, so moves need no division.
void AIVazeru::pointHash() {
    if (hashSize == 0 || hashTable == nullptr) {
        hashCurrent = nullptr;
        return;
    }
    hashIndex %= hashSize;
    hashCurrent = hashTable + hashIndex;
    if (hashStepSize != hashSize) {
        for (int k = 0; k < 4096; ++k) hashStep[k] = hashValA[k] % hashSize;
        hashStepSize = hashSize;
    }
}

void AIVazeru::freeTable() {
    std::free(hashTable);
    hashTable = nullptr;
    hashCapacity = 0;
    hashTouched = 0;
}

// The table comes zero-filled from calloc, which maps a block this large straight from the
// system: its pages cost no resident memory until an entry on them is written.
void AIVazeru::reserveTable() {
    const int64_t memory = info_max_memory == 0 ? 1000000000 : info_max_memory;
    // The rest of the process takes about 7 MB; the tournament engine's threat searches keep
    // tables of their own besides.
    const int64_t own =
        7000000 + (threatSearch ? static_cast<int64_t>(kThreatEntries * sizeof(ThreatEntry) +
                                                       kProofEntries * sizeof(ProofEntry))
                                : 0);
    const int64_t budget = std::max<int64_t>(memory, own + 500000) - own;
    const uint64_t wanted = static_cast<uint64_t>(budget) / sizeof(HashEntry);
    if (hashCapacity <= wanted && wanted <= 2 * hashCapacity) return;
    freeTable();
    // Short of memory, settle for a smaller table, or none: the search then runs without it.
    for (uint64_t n = wanted; n >= kMinTableEntries; n /= 2) {
        void* p = std::calloc(n, sizeof(HashEntry));
        if (p != nullptr) {
            hashTable = static_cast<HashEntry*>(p);
            hashCapacity = n;
            break;
        }
    }
    hashSize = std::min(hashSize, hashCapacity);
    hashTouched = hashSize;
    pointHash();
}

void AIVazeru::growTable(uint64_t n) {
    if (hashSize >= n || hashSize >= hashCapacity) return;
    hashSize = std::min(n, hashCapacity);
    clearEntries(hashSize);
    pointHash();
}

// Zeroes entries 0..n-1. Entries from hashTouched on were never written since the table was
// mapped and are zero already; leaving them alone keeps their pages out of memory.
void AIVazeru::clearEntries(uint64_t n) {
    const uint64_t dirty = std::min(n, hashTouched);
    if (dirty != 0) std::memset(hashTable, 0, dirty * sizeof(HashEntry));
    hashTouched = std::max(hashTouched, n);
}
