// The tournament engine's threat-space search: victory by continuous fours (VCF) and by threes
// and fours (VCT) for the side to move, over the same position model as the main search. The
// attacker tries only moves that make a four (or, for VCT, an open three); the defender must
// answer a four at its one cell, and an open three at any cell where the attacker would make a
// four, or with a four of its own. A line is proven only when every such answer loses, and a
// search that runs out of nodes or plies proves nothing, so a reported win is a real one as
// far as the model's line levels go.
#include <algorithm>
#include <cstdlib>

#include "rules/AIVazeru.h"

namespace {

// The status4 levels that make a four (4..7, 7 being an open or double four) and those that
// make an open three without a four (1..3).
inline bool makesFour(int s) {
    return s >= 4 && s <= 7;
}
inline bool makesThree(int s) {
    return s >= 1 && s <= 3;
}

}  // namespace

bool AIVazeru::threatOutOfTime() {
    if (threatBudget <= 0) return true;
    --threatBudget;
    if ((threatBudget & 255) == 0 && threatDeadline > 0 && getTime() > threatDeadline) {
        threatBudget = 0;
        return true;
    }
    return false;
}

void AIVazeru::useThreatTable() {
    // Zero pages from the system: an entry costs memory once a threat search writes it.
    if (threatTable == nullptr)
        threatTable = static_cast<ThreatEntry*>(std::calloc(kThreatEntries, sizeof(ThreatEntry)));
}

int AIVazeru::rootCandidates(OXMove* cand) {
    int n = 0;
    generateCand(cand, n);
    return n > 0 ? n : collectNear(cand);
}

bool AIVazeru::findLevel(int side, int level, int& cx, int& cy) const {
    if (box.left > box.right) return false;
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x) {
            const OXCell& c = cell[x][y];
            if (c.piece == PIECE_EMPTY && c.status4[side] == level) {
                cx = x, cy = y;
                return true;
            }
        }
    return false;
}

bool AIVazeru::blockKeepsInitiative(int bx, int by, bool threes) const {
    const int s = cell[bx][by].status4[who];
    return makesFour(s) || (threes && (makesThree(s) || statusCount[who][7] > 0));
}

int AIVazeru::threatAttackMoves(bool threes, OXMove* list) const {
    int n = 0;
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right && n < MAX_CAND; ++x) {
            const OXCell& c = cell[x][y];
            if (c.piece != PIECE_EMPTY) continue;
            const int s = c.status4[who];
            if (!makesFour(s) && !(threes && makesThree(s))) continue;
            // Fours first (a four with a three first of all), then double threes; the
            // defender's level at the cell breaks ties: attacking there also blocks.
            const int o = c.status4[opp];
            const int v = (makesFour(s) ? 100 + 10 * s : 10 * s) + (o >= 1 && o <= 8 ? o : 0);
            list[n++] =
                OXMove{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(v)};
        }
    std::stable_sort(list, list + n,
                     [](const OXMove& a, const OXMove& b) { return a.value > b.value; });
    return n;
}

int AIVazeru::threatDefenceMoves(OXMove* list) const {
    // Against an open three: every cell where the attacker would make a four, and every four
    // of the defender's own. A list cut short could leave out the answer that holds.
    int n = 0;
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x) {
            const OXCell& c = cell[x][y];
            if (c.piece != PIECE_EMPTY) continue;
            const int a = c.status4[who], b = c.status4[opp];
            if (!makesFour(a) && !(b >= 4 && b <= 8)) continue;
            if (n == MAX_CAND) return -1;
            list[n++] = OXMove{static_cast<int16_t>(x), static_cast<int16_t>(y),
                               static_cast<int16_t>(b * 10 + a)};
        }
    std::stable_sort(list, list + n,
                     [](const OXMove& a, const OXMove& b) { return a.value > b.value; });
    return n;
}

int AIVazeru::threatAttack(int plies, bool threes, bool top) {
    ThreatEntry* e = nullptr;
    uint64_t key = 0;
    if (threatTable != nullptr) {
        key = (hashCheck1 * 0x9E3779B97F4A7C15ull) ^ hashCheck2 ^ (threes ? 0x5555ull << 40 : 0) ^
              (static_cast<uint64_t>(who) << 62);
        e = &threatTable[key & (kThreatEntries - 1)];
        if (e->key == key) {
            if (e->value > 0 && e->value <= plies) {
                if (top) threatX = e->x, threatY = e->y;
                return e->value;
            }
            if (e->value == 0 && e->plies >= plies) return 0;
        }
    }
    int mx = 0, my = 0;
    const int r = threatAttackAt(plies, threes, mx, my);
    if (top) threatX = mx, threatY = my;
    // A line cut short by the budget proves nothing either way and is not kept.
    if (e != nullptr && (r > 0 || threatBudget > 0)) {
        e->key = key;
        e->value = static_cast<int8_t>(r);
        e->plies = static_cast<int8_t>(plies);
        e->x = static_cast<unsigned char>(mx);
        e->y = static_cast<unsigned char>(my);
    }
    return r;
}

int AIVazeru::threatAttackAt(int plies, bool threes, int& mx, int& my) {
    if (statusCount[who][8] > 0) {
        findLevel(who, 8, mx, my);
        return 1;
    }
    if (statusCount[opp][8] > 1 || plies < 3) return 0;
    if (statusCount[opp][8] == 1) {
        // The defender's four must be blocked first; the block goes on only when it keeps the
        // initiative (the defender's turn then meets a threat, or the line ends).
        int bx = 0, by = 0;
        if (!findLevel(opp, 8, bx, by) || threatOutOfTime()) return 0;
        if (!blockKeepsInitiative(bx, by, threes)) return 0;
        _move(bx, by, true);
        const int r = threatDefend(plies - 1, threes);
        undo();
        if (r == 0) return 0;
        mx = bx, my = by;
        return r + 1;
    }
    if (statusCount[who][7] > 0) {
        // An open four or two fours at once: the defender cannot block both cells.
        findLevel(who, 7, mx, my);
        return 3;
    }
    if (threatOutOfTime()) return 0;
    // A pending open three of the defender's answers any three of ours with an open four:
    // then only fours keep the initiative.
    const bool tryThrees = threes && plies >= 5 && statusCount[opp][7] == 0;
    OXMove list[MAX_CAND];
    const int n = threatAttackMoves(tryThrees, list);
    for (int i = 0; i < n; ++i) {
        _move(list[i].x, list[i].y, true);
        const int r = threatDefend(plies - 1, threes);
        undo();
        if (r > 0) {
            mx = list[i].x, my = list[i].y;
            return r + 1;
        }
        if (threatBudget <= 0) break;
    }
    return 0;
}

int AIVazeru::threatDefend(int plies, bool threes) {
    if (statusCount[who][8] > 0) return 0;  // the defender makes five first
    const int fives = statusCount[opp][8];
    if (fives >= 2) return 2;
    if (fives == 1) {
        int bx = 0, by = 0;
        if (!findLevel(opp, 8, bx, by)) return 0;
        _move(bx, by, true);
        const int r = threatAttack(plies - 1, threes, false);
        undo();
        return r > 0 ? r + 1 : 0;
    }
    if (!threes || statusCount[opp][7] == 0) return 0;  // nothing forces the defender
    if (threatOutOfTime()) return 0;
    OXMove list[MAX_CAND];
    const int n = threatDefenceMoves(list);
    if (n < 0) return 0;
    int longest = 0;
    for (int i = 0; i < n; ++i) {
        _move(list[i].x, list[i].y, true);
        const int r = threatAttack(plies - 1, true, false);
        undo();
        if (r == 0) return 0;
        longest = std::max(longest, r);
    }
    return n > 0 ? longest + 1 : 0;
}

int AIVazeru::vcf(int maxPlies, int budget) {
    threatBudget = budget;
    threatX = threatY = 0;
    const int r = threatAttack(maxPlies, false, true);
    threatNodes += budget - threatBudget;
    return r;
}

int AIVazeru::vct(int maxPlies, int budget) {
    threatBudget = budget;
    threatX = threatY = 0;
    // Short wins first, two attacking moves longer each round: one deep try would spend the
    // whole budget on the first long line it meets. The threat table keeps what the shorter
    // rounds proved, so a round repeats little of the one before.
    int r = 0;
    for (int p = std::min(maxPlies, 7); r == 0 && threatBudget > 0; p += 4) {
        r = threatAttack(std::min(p, maxPlies), true, true);
        if (p >= maxPlies) break;
    }
    threatNodes += budget - threatBudget;
    return r;
}

bool AIVazeru::threatRoot(int& x, int& y, int& value) {
    rootFilter = false;
    rootThreat = false;
    rootMoves = -1;
    std::fill(&rootBanned[0][0], &rootBanned[0][0] + MAX_X * MAX_Y, false);
    std::fill(&rootChecked[0][0], &rootChecked[0][0] + MAX_X * MAX_Y, false);
    if (info_renju != 0 || box.left > box.right) return false;
    // The threat searches may take a third of the turn; deepening gets the rest.
    threatDeadline = startTime + (stopTime() - startTime) / 3;
    const auto found = [&](int r) {
        if (r <= 0 || threatX == 0) return false;
        x = threatX - 4;
        y = threatY - 4;
        value = WIN_MAX - r;
        return true;
    };
    if (found(vcf(40, 40000)) || found(vct(17, 60000))) return true;

    // The opponent's forced wins, as if we passed.
    setWho(opp);
    const bool theirs = vcf(40, 20000) > 0 || vct(17, 40000) > 0;
    setWho(opp);
    if (!theirs) return false;
    rootThreat = true;

    OXMove list[MAX_CAND];
    const int n = rootCandidates(list);
    if (n < 2) return false;  // forced anyway
    int safe = 0, banned = 0;
    for (int i = 0; i < n; ++i) {
        if (getTime() > threatDeadline) break;  // the rest stay allowed
        const OXMove& m = list[i];
        _move(m.x, m.y, true);
        const bool lost = quickWinSearch() > 0 || vcf(40, 4000) > 0 || vct(17, 6000) > 0;
        undo();
        rootBanned[m.x][m.y] = lost;
        (lost ? banned : safe) += 1;
    }
    const int unknown = n - safe - banned;
    rootFilter = banned > 0 && safe + unknown > 0;
    // Marks count only with the filter: when every move lost, none is banned.
    if (!rootFilter) std::fill(&rootBanned[0][0], &rootBanned[0][0] + MAX_X * MAX_Y, false);
    return false;
}

bool AIVazeru::losesToThreats(int bx, int by) {
    if (bx == 0 || rootChecked[bx][by] || (rootFilter && rootBanned[bx][by])) return false;
    rootChecked[bx][by] = true;
    const int64_t now = getTime();
    const int64_t stop = stopTime();
    if (now + 20 >= stop) return false;
    if (rootMoves < 0) {
        OXMove list[MAX_CAND];
        const int n = rootCandidates(list);
        rootMoves = 0;
        for (int i = 0; i < n; ++i) rootMoves += rootBanned[list[i].x][list[i].y] ? 0 : 1;
    }
    if (rootMoves <= 1) return false;  // the last move left is played, lost or not
    // Half of what is left of the turn at most: the deepening needs the rest to search again.
    threatDeadline = now + (stop - now) / 2;
    _move(bx, by, true);
    const bool lost =
        quickWinSearch() > 0 || vcf(40, kCheckBudget / 3) > 0 || proveWin(kCheckBudget);
    undo();
    threatDeadline = 0;
    if (!lost) return false;
    rootBanned[bx][by] = true;
    rootFilter = true;
    rootMoves -= 1;
    return true;
}
