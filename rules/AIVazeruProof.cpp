// The tournament engine's proof-number threat search (depth-first, with thresholds): the
// same attack and defence moves as vct, but the next node to expand is the one that takes
// fewest proofs to settle, so lines where the defender has one answer (fours) are followed
// first and a long attack is proven in far fewer nodes than a depth-by-depth search needs.
#include <algorithm>
#include <cstdlib>

#include "rules/AIVazeru.h"

namespace {

constexpr uint32_t kInfinite = 1u << 28;

inline uint32_t sum(uint32_t a, uint32_t b) {
    return std::min(kInfinite, a + b);
}

}  // namespace

uint64_t AIVazeru::proofKey(uint64_t check1, uint64_t check2, int toMove) const {
    return (check1 * 0x9E3779B97F4A7C15ull) ^ check2 ^ static_cast<uint64_t>(toMove) << 62 ^
           static_cast<uint64_t>(proofAttacker) << 61;
}

// 1: the node is proven (the attacker wins), -1: disproven, 0: its moves are in list.
int AIVazeru::proofMoves(bool attack, int ply, OXMove* list, int& n) {
    n = 0;
    int bx = 0, by = 0;
    if (attack) {
        if (statusCount[who][8] > 0) return 1;
        if (statusCount[opp][8] > 1 || ply >= kProofPlies) return -1;
        if (statusCount[opp][8] == 1) {
            // The defender's four is blocked first, and the attack goes on only when the
            // block keeps the initiative.
            if (!findLevel(opp, 8, bx, by) || !blockKeepsInitiative(bx, by, true)) return -1;
            list[n++] = OXMove{static_cast<int16_t>(bx), static_cast<int16_t>(by), 0};
            return 0;
        }
        if (statusCount[who][7] > 0) return 1;
        // Under the defender's open three, a three of ours would be answered by its open
        // four: then only fours.
        const bool threes = statusCount[opp][7] == 0;
        n = threatAttackMoves(threes, list);
        return n == 0 ? -1 : 0;
    }
    if (statusCount[who][8] > 0) return -1;  // the defender makes five first
    if (statusCount[opp][8] >= 2) return 1;
    if (statusCount[opp][8] == 1) {
        if (!findLevel(opp, 8, bx, by)) return -1;
        list[n++] = OXMove{static_cast<int16_t>(bx), static_cast<int16_t>(by), 0};
        return 0;
    }
    if (statusCount[opp][7] == 0) return -1;  // nothing forces the defender
    n = threatDefenceMoves(list);
    if (n < 0) return -1;  // a list cut short could leave out the answer that holds
    return n == 0 ? 1 : 0;
}

void AIVazeru::proveNode(uint32_t maxProof, uint32_t maxDisproof, int ply, uint32_t& proof,
                         uint32_t& disproof) {
    ++proofCount;
    if ((proofCount & 1023) == 0 && threatDeadline > 0 && getTime() > threatDeadline)
        proofBudget = proofCount;
    const bool attack = who == proofAttacker;
    const uint64_t key = proofKey(hashCheck1, hashCheck2, who);
    ProofEntry& entry = proofTable[key & (kProofEntries - 1)];
    OXMove list[MAX_CAND];
    int n = 0;
    const int settled = proofMoves(attack, ply, list, n);
    if (settled != 0) {
        proof = settled > 0 ? 0 : kInfinite;
        disproof = settled > 0 ? kInfinite : 0;
        entry = ProofEntry{key, proof, disproof};
        return;
    }
    // The children's numbers, from the table or 1 and 1 when new; the child's key follows
    // from this one's without playing its stone.
    uint32_t childProof[MAX_CAND], childDisproof[MAX_CAND];
    for (int i = 0; i < n; ++i) {
        const int k = keyIndex(list[i].x, list[i].y, who);
        const uint64_t ck = proofKey(hashCheck1 + hashValB[k], hashCheck2 + hashValC[k], opp);
        const ProofEntry& e = proofTable[ck & (kProofEntries - 1)];
        const bool known = e.key == ck;
        childProof[i] = known ? e.proof : 1;
        childDisproof[i] = known ? e.disproof : 1;
    }
    for (;;) {
        // The attacker needs one child proven, the defender all of them: at the attacker's
        // node the proof number is the children's least and the disproof number their sum,
        // at the defender's the other way round. The child expanded is the one with the least
        // number of the kind its parent needs.
        uint32_t least = kInfinite, next = kInfinite, total = 0;
        int best = 0;
        for (int i = 0; i < n; ++i) {
            const uint32_t mine = attack ? childProof[i] : childDisproof[i];
            total = sum(total, attack ? childDisproof[i] : childProof[i]);
            if (mine < least) {
                next = least;
                least = mine;
                best = i;
            } else if (mine < next) {
                next = mine;
            }
        }
        proof = attack ? least : total;
        disproof = attack ? total : least;
        if (proof >= maxProof || disproof >= maxDisproof || proofCount >= proofBudget) break;
        // The child may go on until it stops being the cheapest, or its numbers reach the
        // part of this node's thresholds that is left to it.
        uint32_t childMaxProof, childMaxDisproof;
        if (attack) {
            childMaxProof = std::min(maxProof, sum(next, 1));
            childMaxDisproof = sum(maxDisproof - disproof, childDisproof[best]);
        } else {
            childMaxDisproof = std::min(maxDisproof, sum(next, 1));
            childMaxProof = sum(maxProof - proof, childProof[best]);
        }
        _move(list[best].x, list[best].y, true);
        proveNode(childMaxProof, childMaxDisproof, ply + 1, childProof[best], childDisproof[best]);
        undo();
    }
    entry = ProofEntry{key, proof, disproof};
}

bool AIVazeru::proveWin(int budget) {
    if (proofTable == nullptr)
        proofTable = static_cast<ProofEntry*>(std::calloc(kProofEntries, sizeof(ProofEntry)));
    if (proofTable == nullptr || box.left > box.right) return false;
    proofAttacker = who;
    proofBudget = budget;
    proofCount = 0;
    uint32_t proof = 0, disproof = 0;
    proveNode(kInfinite - 1, kInfinite - 1, 0, proof, disproof);
    threatNodes += proofCount;
    return proof == 0;
}
