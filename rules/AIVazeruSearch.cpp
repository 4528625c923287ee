// The strong AI's move choice: negamax alpha-beta over the position model, with a threat
// solver at every node, threat-driven candidate lists and the transposition table.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "rules/AIVazeru.h"

int info_timeout_turn = 1000;
int info_time_left = 1000000000;
int info_debug = 0;

namespace {

// A search result: best move x in the low 16 bits, y in the next 16, the value above.
inline int64_t pack(int x, int y, int value) {
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(value)) << 32 |
                                static_cast<uint64_t>(static_cast<uint16_t>(y)) << 16 |
                                static_cast<uint64_t>(static_cast<uint16_t>(x)));
}
inline int resultX(int64_t r) {
    return static_cast<int16_t>(r & 0xFFFF);
}
inline int resultY(int64_t r) {
    return static_cast<int16_t>(r >> 16 & 0xFFFF);
}
inline int resultValue(int64_t r) {
    return static_cast<int>(r >> 32);
}

// A cell's pattern bytes of one direction, side 0 low: the index of the pair tables.
inline unsigned patternPair(const AIVazeru::OXCell& c, int dir) {
    uint16_t v;
    std::memcpy(&v, c.pattern[dir], sizeof v);
    return v;
}

// The ordering value of the transposition table's stored reply: above every other candidate.
constexpr int kStoredReply = 10000;
// With boundsAndHistory, the priorities move up by these bits and history fills them.
constexpr int kHistoryBits = 12;
constexpr uint32_t kHistoryMax = (1u << kHistoryBits) - 1;
constexpr uint32_t kHistoryCap = 1u << 30;  // a long turn's sums stop here, never wrap

// The lowest set bit's column as an internal x, and the mask without it: the row masks'
// candidates in the order a left-to-right scan meets them.
inline int firstColumn(uint64_t m) {
    return __builtin_ctzll(m) + 4;
}
inline uint64_t withoutFirst(uint64_t m) {
    return m & (m - 1);
}

}  // namespace

void AIVazeru::yourTurn(int& x, int& y, int depth, int time) {
    terminateAI = 0;
    clockCheck = 0;
    searchDepth = 0;
    finishedDepth = 0;
    searchValue = 0;
    turnNodes = 0;
    rootFirstX = rootFirstY = 0;
    rootDone = false;
    rootFilter = false;
    rootThreat = false;
    threatNodes = 0;
    threatDeadline = 0;
    rootMoveCount = moveCount;
    // Other rules than freestyle are played as before: the threat levels the threat search
    // reads know nothing of forbidden cells.
    threatsOn = threatSearch && info_renju == 0 && info_exact5 == 0;
    if (threatsOn) useThreatTable();
    boundsAndHistory = threatsOn;
    if (boundsAndHistory) std::memset(history, 0, sizeof history);
    timeoutTurn = info_timeout_turn;
    timeLeft = info_time_left;
    startTime = getTime();
    if (hashSize < 50000) {
        reserveTable();
        growTable(100000);
    }
    initExact5();
    if (moveCount == 0) {
        x = boardWidth / 2;
        y = boardHeight / 2;
        return;
    }
    // The book's answers are the levels' own. The tournament engine searches every move from
    // the second stone on: in matches that scores as well overall, and better as the second
    // player.
    if (!threatsOn && databaseMove(x, y)) return;
    if (time >= 1) timeoutTurn = time * 1000;

    int value = 0;
    int reached = 0;
    if (depth > 0) {
        if (time == 0) timeoutTurn = 1000000;
        nodes = 0;
        const int64_t r = minimax(depth, true, -INF, INF);
        turnNodes = nodes;
        x = resultX(r) - 4;
        y = resultY(r) - 4;
        value = resultValue(r);
        reached = depth;
        finishedDepth = depth;
    } else if (threatsOn && threatRoot(x, y, value)) {
        reached = 1;  // a forced win, played at once
        threatDeadline = 0;
    } else {
        threatDeadline = 0;  // the leaves' short searches go by their node budget alone
        int previousNodes = -1;
        constexpr int kDeepest = 50;
        int values[kDeepest - 1];  // the finished depths' values, oldest first: one a depth
        int finished = 0;
        int stableDepths = 0;
        double growth[2] = {0, 0};  // node growth of the last two depths, newest first
        for (int d = 2; d <= kDeepest; ++d) {
            const int64_t t0 = getTime();
            nodes = 0;
            rootDone = false;
            if (growthDeepening && d > 2) rootFirstX = x + 4, rootFirstY = y + 4;
            const int64_t r = minimax(d, true, -INF, INF);
            turnNodes += nodes;
            if (terminateAI != 0 && d > 2) {
                // An unfinished depth has seen only some of the root's moves, in candidate
                // order: its best may be worse than the finished depth's. Keep that one,
                // unless the last best was searched first and finished: then the best of
                // the finished moves is the deeper view.
                reached = 0;
                // A move the threat check has just banned is no answer either.
                if (growthDeepening && rootDone &&
                    (rootFirstX != 0 || (rootFilter && rootBanned[x + 4][y + 4]))) {
                    x = rootDoneX - 4;
                    y = rootDoneY - 4;
                    value = rootDoneValue;
                }
                break;
            }
            if (threatsOn && std::abs(resultValue(r)) < WIN_MIN &&
                losesToThreats(resultX(r), resultY(r))) {
                --d;  // the same depth again, without the move that loses
                continue;
            }
            const int bestX = resultX(r) - 4, bestY = resultY(r) - 4;
            stableDepths = d > 2 && bestX == x && bestY == y ? stableDepths + 1 : 0;
            values[finished++] = resultValue(r);
            const bool dropped = valueFell(values, finished);
            x = bestX;
            y = bestY;
            value = resultValue(r);
            reached = d;
            finishedDepth = d;
            // Growing the table clears it: the tournament engine sized it for the whole turn
            // up front, and a clear of a hundred megabytes mid-turn would come late on the
            // clock.
            if (!threatsOn && hashSize < 2 * static_cast<uint64_t>(nodes)) growTable(2 * nodes);
            const int64_t now = getTime();
            if (terminateAI != 0 || nodes == previousNodes) break;
            if (previousNodes > 0) {
                growth[1] = growth[0];
                growth[0] = static_cast<double>(nodes) / previousNodes;
            }
            previousNodes = nodes;
            if (info_debug != 0) {
                const int64_t spent = now - startTime;
                std::printf("%6d%9d%6d%4d\n", value, nodes,
                            spent > 0 ? static_cast<int>(turnNodes * 1000 / spent) : 0, d);
            }
            if (threatsOn) {
                // A proven result needs no more; anything short of a best move that has held
                // for four depths with its value (a threat on the board, the best move still
                // changing, the value falling) gets the whole turn: a depth the clock cuts
                // short still keeps its best finished move.
                if (std::abs(value) >= WIN_MIN) break;
                if (rootThreat || stableDepths < 4 || dropped) {
                    if (now + 5 >= stopTime()) break;
                    continue;
                }
            }
            if (!growthDeepening) {
                if (now + 5 * (now - t0) >= stopTime()) break;
                continue;
            }
            // The next depth costs this one's nodes times the growth, at the turn's pace so
            // far. Odd and even depths grow differently: the depth two back, of the next
            // one's parity, is the better guess; until there is one, the last growth.
            const double g =
                std::min(40.0, std::max(1.5, growth[1] > 0   ? std::max(growth[1], 0.75 * growth[0])
                                             : growth[0] > 0 ? growth[0]
                                                             : 5.0));
            const double msPerNode =
                turnNodes > 0 ? static_cast<double>(now - startTime) / turnNodes : 0.0;
            const double expected = nodes * g * msPerNode;
            // Depths grow three- to fivefold, so waiting for a whole one to fit would leave
            // most turns half unused. A depth is started once its first half is expected to
            // fit: the last best move is searched first, and a depth the clock cuts short
            // keeps its best finished move, so the part that fits is not thrown away.
            if (static_cast<double>(now) + expected / 2 >= static_cast<double>(stopTime())) break;
        }
    }
    totalNodes += static_cast<int>(turnNodes);
    searchDepth = reached;
    searchValue = value;
    if (info_debug != 0) {
        const int64_t spent = getTime() - startTime;
        std::printf("%6d%9d%6d%4d\n", value, nodes,
                    spent > 0 ? static_cast<int>(turnNodes * 1000 / spent) : 0, reached);
        std::fflush(stdout);
    }
}

int64_t AIVazeru::stopTime() {
    const int turn = std::min(timeoutTurn, timeLeft / 7);
    // The tournament engine keeps a twentieth of the turn besides: it spends turns to their
    // end, and on a busy machine the last clock read, a table growing between depths or the
    // answer's way out can come late.
    return startTime + turn - 30 - (threatsOn ? turn / 20 : 0);
}

bool AIVazeru::valueFell(const int* values, int n) {
    return n >= 3 && values[n - 1] < values[n - 3] - 40;
}

int AIVazeru::candComp(const void* a, const void* b) {
    return static_cast<const OXMove*>(b)->value - static_cast<const OXMove*>(a)->value;
}

// Every empty cell of the box next to a stone, in scan order, value 0.
int AIVazeru::collectNear(OXMove* cand) {
    int n = 0;
    if (box.left > box.right) return 0;
    for (int y = box.top; y <= box.bottom; ++y)
        for (uint64_t m = freeNear(y); m != 0 && n < MAX_CAND; m = withoutFirst(m))
            cand[n++] = OXMove{static_cast<int16_t>(firstColumn(m)), static_cast<int16_t>(y), 0};
    return n;
}

// Every node counts towards the next clock read, which comes once in 1001 nodes.
void AIVazeru::tickClock() {
    if (clockCheck <= 0) {
        clockCheck = 1000;
        if (getTime() > stopTime()) terminateAI = 2;
    } else {
        clockCheck -= 1;
    }
}

int64_t AIVazeru::minimax(int depth, bool root, int alpha, int beta) {
    if (beta + 1 < alpha) return pack(0, 0, beta + 1);

    tickClock();

    const int q = quickWinSearch();
    if (q != 0 && !root) return pack(0, 0, (q > 0 ? WIN_MAX : -WIN_MAX) - q);
    if (root && q == 1 && box.left <= box.right) {
        for (int y = box.top; y <= box.bottom; ++y)
            for (uint64_t m = freeNear(y); m != 0; m = withoutFirst(m)) {
                const int x = firstColumn(m);
                if (cell[x][y].status4[who] == 8) return pack(x, y, WIN_MAX - 1);
            }
    }

    if (depth == 0) return pack(0, 0, evaluate());
    if (threatsOn && !root && moveCount - rootMoveCount <= 2 &&
        statusCount[who][4] + statusCount[who][5] + statusCount[who][6] > 0) {
        // The tournament engine looks for a run of fours one and two plies below the root, where
        // there are few nodes: a root move that allows the opponent one is seen to lose, and
        // an answer that allows one of ours is seen to fail, however deep the fours go.
        const int r = vcf(31, 400);
        clockCheck -= 400 - threatBudget;  // its nodes count towards the next clock read
        if (r > 0) return pack(0, 0, WIN_MAX - r);
    }

    int best = alpha - 1;
    int bestX = 0, bestY = 0;
    OXMove list[MAX_CAND];
    int n = 0;
    generateCand(list, n);
    if (n >= 1 && list[0].value == kStoredReply && hashSize != 0) {
        // The stored reply leads the list and is tried first: its entry loads while the list
        // is sorted, not when the loop below waits for it.
        uint64_t j = hashIndex + hashStep[keyIndex(list[0].x, list[0].y, who)];
        if (j >= hashSize) j -= hashSize;
        __builtin_prefetch(hashTable + j);
    }
    if (boundsAndHistory && n >= 2) {
        // History breaks the ties of the candidates' priorities; the stored reply stays first.
        for (int i = 0; i < n; ++i) {
            OXMove& m = list[i];
            m.value = m.value == kStoredReply ? kStoredReply << kHistoryBits
                                              : m.value << kHistoryBits |
                                                    static_cast<int>(std::min<uint32_t>(
                                                        history[who][m.x][m.y] >> 2, kHistoryMax));
        }
    }
    if (n >= 2) {
        std::sort(list, list + n,
                  [](const OXMove& a, const OXMove& b) { return candComp(&a, &b) < 0; });
        if (root && rootFirstX != 0) {
            // The deeper search of a turn tries the last depth's best first, so that a depth
            // cut short by the clock still has an answer at least as good (see yourTurn).
            for (int i = 1; i < n; ++i)
                if (list[i].x == rootFirstX && list[i].y == rootFirstY) {
                    std::rotate(list, list + i, list + i + 1);
                    break;
                }
        }
    } else if (n == 1) {
        if (root) return pack(list[0].x, list[0].y, 0);
    } else {
        n = collectNear(list);
        if (n == 0) return pack(0, 0, 0);
    }

    const int childAlpha = static_cast<int16_t>(beta < WIN_MIN ? -beta : -beta - 1);
    const bool forbidCheck = info_renju != 0 && who == firstPlayer;
    const bool leaves = depth == 1 && info_renju == 0;

    // Tries the moves of the list in order; false when every one was forbidden.
    auto tryMoves = [&](const OXMove* moveList, int count, bool& cut) {
        bool tried = false;
        for (int i = 0; i < count; ++i) {
            const OXMove& m = moveList[i];
            if (forbidCheck && cell[m.x][m.y].status4[who] == 9) continue;
            if (root && rootFilter && rootBanned[m.x][m.y]) continue;
            tried = true;
            const int childBeta = static_cast<int16_t>(best >= -WIN_MIN ? -best - 1 : -best);

            const int k = keyIndex(m.x, m.y, who);
            if (hashSize != 0) {
                // The next moves' entries are needed as soon as this one's search is done, and
                // near the leaves that is soon: start their loads two moves ahead (the first
                // time, for the next move too).
                for (int a = i == 0 ? 1 : 2; a <= 2 && i + a < count; ++a) {
                    const OXMove& next = moveList[i + a];
                    uint64_t j = hashIndex + hashStep[keyIndex(next.x, next.y, who)];
                    if (j >= hashSize) j -= hashSize;
                    __builtin_prefetch(hashTable + j);
                }
            }
            hashCheck1 += hashValB[k];
            hashCheck2 += hashValC[k];
            const uint64_t savedIndex = hashIndex;
            if (hashSize != 0) {
                hashIndex += hashStep[k];
                if (hashIndex >= hashSize) hashIndex -= hashSize;
                hashCurrent = hashTable + hashIndex;
            }
            const HashEntry* e = hashCurrent;
            int r;
            const bool same = e != nullptr && e->check1 == hashCheck1 && e->check2 == hashCheck2;
            const bool deepEnough =
                same && e->depth >= depth - 1 && (e->depth - (depth - 1)) % 2 == 0;
            // An exact entry settles the move; a bound only when it says enough here: the move
            // cannot beat the best so far, or it beats beta.
            const bool settled =
                same && (e->bound == kExact ? deepEnough || std::abs(e->value) >= WIN_MIN
                                            : deepEnough && !root &&
                                                  ((e->bound == kAtMost && e->value <= best) ||
                                                   (e->bound == kAtLeast && e->value > beta)));
            if (settled) {
                r = e->value;
                hashCheck1 -= hashValB[k];
                hashCheck2 -= hashValC[k];
                hashIndex = savedIndex;
                if (hashSize != 0) hashCurrent = hashTable + hashIndex;
                nodes += 1;
            } else {
                // A leaf's value mostly follows from the counts its move would leave: then the
                // stone is not placed and taken back. The leaf's own steps come in the same
                // order: its window check, its clock check, the threat solver, the evaluation.
                int64_t child = 0;
                bool placed = true;
                // A move that makes a four nearly always leaves a five to block: that leaf
                // is played out at once.
                const int made = cell[m.x][m.y].status4[who];
                if (leaves && (made < 4 || made > 7)) {
                    int v = 0;
                    if (childBeta + 1 < childAlpha) {
                        child = pack(0, 0, childBeta + 1);
                        placed = false;
                    } else if (leafValue(m.x, m.y, v)) {
                        tickClock();
                        child = pack(0, 0, v);
                        placed = false;
                    }
                }
                if (placed) {
                    _move(m.x, m.y, false);
                    child = minimax(depth - 1, false, childAlpha, childBeta);
                } else {
                    nodes += 1;  // the stone the leaf stands for
                }
                const int v = resultValue(child);
                r = -v;
                if (v >= WIN_MIN) r = -v + 1;
                if (v <= -WIN_MIN) r = -v - 1;
                if (terminateAI == 0 && hashCurrent != nullptr) {
                    HashEntry& w = *hashCurrent;
                    const bool exact = -childBeta <= r && r <= -childAlpha;
                    // Outside the window the value is a bound: below it the child's cut-off
                    // (its reply is the refutation the next depth tries first), above it a
                    // child that found nothing. An exact entry of this position stays.
                    const bool bound = !exact && boundsAndHistory && placed && depth >= 2 &&
                                       std::abs(r) < WIN_MIN &&
                                       !(w.check1 == hashCheck1 && w.check2 == hashCheck2 &&
                                         w.bound == kExact && w.depth >= depth - 1);
                    if (exact || bound) {
                        w.check1 = hashCheck1;
                        w.check2 = hashCheck2;
                        w.value = static_cast<int16_t>(r);
                        w.depth = static_cast<int16_t>(depth - 1);
                        w.x = static_cast<unsigned char>(resultX(child));
                        w.y = static_cast<unsigned char>(resultY(child));
                        w.bound = exact ? kExact : r < -childBeta ? kAtMost : kAtLeast;
                    }
                }
                if (placed) {
                    undo();
                } else {
                    hashCheck1 -= hashValB[k];
                    hashCheck2 -= hashValC[k];
                    hashIndex = savedIndex;
                    if (hashSize != 0) hashCurrent = hashTable + hashIndex;
                }
            }
            if (root && terminateAI == 0 && (!rootDone || r > rootDoneValue)) {
                rootDone = true;  // the best of the root's moves whose search finished
                rootDoneX = m.x;
                rootDoneY = m.y;
                rootDoneValue = r;
            }
            if (r > best) {
                best = r;
                bestX = m.x;
                bestY = m.y;
                if (r > beta) {
                    if (boundsAndHistory && !root) {
                        uint32_t& h = history[who][m.x][m.y];
                        h = std::min(h + static_cast<uint32_t>(depth * depth), kHistoryCap);
                    }
                    cut = true;
                    return true;
                }
            }
            if (terminateAI != 0) break;
        }
        return tried;
    };

    bool cut = false;
    bool tried = tryMoves(list, n, cut);
    if (!tried) {
        // Everything on the list was forbidden: fall back on every cell next to a stone.
        n = collectNear(list);
        tried = tryMoves(list, n, cut);
        if (!tried) return pack(0, 0, 0);
    }
    if (cut) return pack(bestX, bestY, beta + 1);
    return pack(bestX, bestY, best);
}

// The line values of the side to move's stones minus the other side's, kept by _move.
int AIVazeru::evaluate() const {
    return who == PIECE_FIRST ? lineBalance : -lineBalance;
}

void AIVazeru::generateCand(OXMove* cand, int& n) {
    n = 0;
    auto valueOf = [](const OXCell& c) {
        int v = c.near1 != 0 ? 1 : 0;
        for (int i = 0; i < 4; ++i) v += PAIR_PRIOR[patternPair(c, i)];
        return static_cast<int16_t>(v);
    };
    if (statusCount[who][8] < 1 && statusCount[opp][8] < 1 && statusCount[who][7] < 1 &&
        statusCount[opp][7] >= 1) {
        // The opponent's open four or double threat: only the cells that block it or make a
        // threat of our own.
        if (box.left > box.right) return;
        for (int y = box.top; y <= box.bottom; ++y)
            for (uint64_t m = freeNear(y); m != 0 && n < MAX_CAND; m = withoutFirst(m)) {
                const int x = firstColumn(m);
                const OXCell& c = cell[x][y];
                const int a = c.status4[who], b = c.status4[opp];
                if (!((a >= 4 && a <= 8) || (b >= 4 && b <= 8))) continue;
                const int v = valueOf(c);
                if (v >= 1) cand[n++] = OXMove{static_cast<int16_t>(x), static_cast<int16_t>(y), v};
            }
        return;
    }
    int hx = 0, hy = 0;
    const HashEntry* e = hashCurrent;
    // The stored reply leads; the emptiness check keeps a key collision from corrupting
    // the board.
    if (e != nullptr && e->check1 == hashCheck1 && e->check2 == hashCheck2 && e->depth >= 0 &&
        e->x != 0 && e->x < MAX_X && e->y < MAX_Y && cell[e->x][e->y].piece == PIECE_EMPTY) {
        hx = e->x;
        hy = e->y;
        cand[n++] = OXMove{static_cast<int16_t>(hx), static_cast<int16_t>(hy), kStoredReply};
    }
    // A threat on the board leaves one answer: the first candidate, in list order, that makes
    // or blocks it. While the box cannot fill the list, that cell is found without valuing
    // the others.
    int side = -1, level = 0;
    if (statusCount[who][8] >= 1) {
        side = who, level = 8;
    } else if (statusCount[opp][8] >= 1) {
        side = opp, level = 8;
    } else if (statusCount[who][7] >= 1) {
        side = who, level = 7;
    }
    if (side >= 0 && box.left <= box.right &&
        (box.right - box.left + 1) * (box.bottom - box.top + 1) < MAX_CAND) {
        if (n == 1 && cell[hx][hy].status4[side] == level) return;
        for (int y = box.top; y <= box.bottom; ++y)
            for (uint64_t m = freeNear(y); m != 0; m = withoutFirst(m)) {
                const int x = firstColumn(m);
                const OXCell& c = cell[x][y];
                if (c.status4[side] != level || (x == hx && y == hy)) continue;
                const int v = valueOf(c);
                if (v < 2) continue;
                cand[0] = OXMove{static_cast<int16_t>(x), static_cast<int16_t>(y), v};
                n = 1;
                return;
            }
    }
    if (box.left <= box.right) {
        for (int y = box.top; y <= box.bottom; ++y) {
            uint64_t m = freeNear(y);
            if (y == hy) m &= ~(uint64_t{1} << (hx - 4));  // the stored reply is listed already
            for (; m != 0 && n < MAX_CAND; m = withoutFirst(m)) {
                // Written either way, kept when the value says so: no branch to mispredict.
                const int x = firstColumn(m);
                const int v = valueOf(cell[x][y]);
                cand[n] = OXMove{static_cast<int16_t>(x), static_cast<int16_t>(y), v};
                n += v >= 2;
            }
        }
    }
    if (side >= 0) {
        for (int i = 0; i < n; ++i)
            if (cell[cand[i].x][cand[i].y].status4[side] == level) {
                cand[0] = cand[i];
                n = 1;
                return;
            }
    }
}

int AIVazeru::quickWinSearch() {
    const int s = who, o = opp;
    if (statusCount[s][8] > 0) return 1;
    if (statusCount[o][8] > 1) return -2;
    const bool boxed = box.left <= box.right;
    if (statusCount[o][8] == 1 && boxed) {
        for (int y = box.top; y <= box.bottom; ++y)
            for (uint64_t m = freeNear(y); m != 0; m = withoutFirst(m)) {
                const int x = firstColumn(m);
                if (cell[x][y].status4[o] != 8) continue;
                if (info_renju != 0 && s == firstPlayer && cell[x][y].status4[s] == 9) return -2;
                _move(x, y, true);
                const int q = quickWinSearch();
                undo();
                if (q >= 1) return -(q + 1);
                if (q < 0) return 1 - q;
                return 0;
            }
    }
    const bool quiet = statusCount[o][7] == 0 && statusCount[o][6] == 0 && statusCount[o][5] == 0 &&
                       statusCount[o][4] == 0;
    if (statusCount[s][7] > 0) return 3;
    if (statusCount[s][6] > 0) {
        if (quiet) return 5;
        if (boxed)
            for (int y = box.top; y <= box.bottom; ++y)
                for (uint64_t m = freeNear(y); m != 0; m = withoutFirst(m)) {
                    const int x = firstColumn(m);
                    if (cell[x][y].status4[s] != 6) continue;
                    _move(x, y, true);
                    const int q = quickWinSearch();
                    undo();
                    if (q < 0) return 1 - q;
                }
    }
    if (statusCount[s][3] > 0 && quiet) return 5;
    return 0;
}
