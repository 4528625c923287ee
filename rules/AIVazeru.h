// The strong AI: a board model kept up to date move by move (threat levels per cell, read from
// process-wide line tables), a transposition table, and the alpha-beta search over that model.
#pragma once

#include <cstdint>
#include <functional>

#include "rules/OXMove.h"
#include "rules/OXPiece.h"
#include "rules/OXPlayer.h"

// Threat level 0-9 of playing a cell along one line, [own pattern][other pattern]. Built once by
// AIVazeru::init; only initExact5 rewrites its overline entries.
extern unsigned char STATUS1[256][256];

// Process-wide settings of the strong AI. Nothing in the game changes them; engines read them.
extern int info_exact5;        // not 0: a line of six or more is worth nothing (start 0)
extern int info_max_memory;    // transposition-table budget in bytes; 0 means 1000000000
extern int info_renju;         // not 0: mark cells forbidden to the first player (start 0)
extern int info_timeout_turn;  // turn budget in ms, copied by each engine when its turn starts
extern int info_time_left;     // game time left in ms; a seventh of it caps the turn budget
extern int info_debug;         // not 0: each search writes its summary line to standard output

// Position keys: fixed pseudo-random values below 2^30, indexed x + 64 * y + 2048 * side.
extern uint64_t hashValA[4096];
extern uint64_t hashValB[4096];
extern uint64_t hashValC[4096];

class AIVazeru : public OXPlayer {
  public:
    static constexpr int MAX_X = 72;  // internal board: the game's board plus a margin of 4
    static constexpr int MAX_Y = 40;
    static constexpr int MAX_MOVES = 2048;
    static constexpr int LINE_CLASSES = 107;

    static constexpr int WIN_MIN = 25000;  // values of this magnitude count as decided
    static constexpr int WIN_MAX = 30000;  // a win in n plies scores WIN_MAX - n
    static constexpr int INF = 32000;
    static constexpr int MAX_CAND = 256;

    // One internal cell. status1 and status4 are current for empty cells only; pattern and
    // the proximity counters are kept for every cell.
    struct OXCell {
        OXPiece piece;
        unsigned char pattern[4][2];  // [direction][side]: bit k = cell at -4..-1, +1..+4
        unsigned char status1[4][2];  // [direction][side]: line threat level
        unsigned char status4[2];     // [side]: combined level 0-8, 9 = forbidden
        unsigned char near1;          // stones in the 3 x 3 block around
        unsigned char near2;          // stones at distance 2 along the four lines

        // Recomputes both status4 entries from the status1 entries.
        void update4();
    };

    // One transposition-table entry: the position after a move, seen by the node that made it.
    struct HashEntry {
        uint64_t check1;
        uint64_t check2;
        int16_t value;
        int16_t depth;
        unsigned char x;  // best reply, internal coordinates; x = 0 means none
        unsigned char y;
        unsigned char bound;  // kExact, or which side of the true value the value lies
    };
    static constexpr unsigned char kExact = 0;
    static constexpr unsigned char kAtMost = 1;   // the move is worth value or less
    static constexpr unsigned char kAtLeast = 2;  // the move is worth value or more

    // The candidate rectangle, internal coordinates; empty while left > right.
    struct Box {
        unsigned char left, top, right, bottom;
    };

    // A millisecond clock. Each engine reads time through its own, so tests can drive it.
    using Clock = std::function<int64_t()>;

    // Line tables shared by all engines (built once by init).
    static unsigned char STATUS4[10000];        // combined level of four line levels abcd
    static unsigned char LINE_CLASS[256][256];  // line class of a stone's line
    static int RANK[LINE_CLASSES];              // line value by class
    static int PRIOR[256][256];                 // candidate priority along one line

    AIVazeru();
    ~AIVazeru() override;
    AIVazeru(const AIVazeru&) = delete;
    AIVazeru& operator=(const AIVazeru&) = delete;

    // Line tables (thread-safe; the work happens once per process).
    static void init();
    static void initExact5();
    static int getStatus4(unsigned char a, unsigned char b, unsigned char c, unsigned char d);
    static int getRank(char c);
    static int getPrior(unsigned char a, unsigned char b);

    // OXPlayer
    void start(int n) override;
    void move(int x, int y) override;
    void yourTurn(int& x, int& y, int depth, int time) override;
    void undo() override;
    const char* name() const override { return "AIVazeru"; }

    void start(int width, int height);
    // Places a stone of who on the empty internal cell (x, y) and passes the turn.
    void _move(int x, int y, bool updateHash);
    // Takes the last stone back when it stands at board cell (x, y): 0; otherwise 1.
    int undo(int x, int y);
    void setWho(OXPiece p);
    // Marks the empty internal cell forbidden for firstPlayer when it is (needs info_renju).
    void checkForbid(int x, int y);

    // Search.
    int64_t minimax(int depth, bool root, int alpha, int beta);
    int evaluate() const;
    // The leaves: what minimax(0) would say of the position after the side to move plays the
    // internal cell (x, y), worked out from the counts that move would leave, without playing
    // it. False when the threat solver would have to look at the board (a five to block, a
    // three against threats): then the move must be played. Without forbidden-move marking
    // only (info_renju 0), which would change the counts too.
    bool leafValue(int x, int y, int& value) const;
    void generateCand(OXMove* cand, int& n);
    static int candComp(const void* a, const void* b);
    int quickWinSearch();
    int64_t stopTime();
    // Whether the newest of a turn's finished depths (values, oldest first, n of them) has lost
    // more than 40 against the depth two back. A depth that ends on the mover's own stone reads
    // about 150 higher than one that ends on the opponent's, so only depths that end on the
    // same side's stone can be compared.
    static bool valueFell(const int* values, int n);
    int64_t getTime();
    // The opening book: true with a board cell when the position is a known shape.
    bool databaseMove(int& x, int& y);

    // Replaces this engine's clock; an empty function restores the steady clock.
    void setClock(Clock c);

    // Transposition table: reserve the capacity for the memory budget; grow the part in use.
    void reserveTable();
    void growTable(uint64_t n);

    // The model, in this order.
    OXCell cell[MAX_X][MAX_Y];
    int boardWidth;
    int boardHeight;
    int moveCount;
    OXPiece who;
    OXPiece opp;
    OXPiece firstPlayer;
    int statusCount[2][10];
    unsigned char moves[MAX_MOVES][2];
    OXCell* stoneCells[MAX_MOVES];
    uint16_t boxStack[MAX_MOVES][2];  // box before each stone: (left, top), (right, bottom)
    Box box;
    HashEntry* hashCurrent;
    uint64_t hashSize;
    uint64_t hashCapacity;
    uint64_t hashIndex;
    uint64_t hashCheck1;
    uint64_t hashCheck2;
    HashEntry* hashTable;
    int totalNodes;
    int nodes;
    int64_t startTime;
    // The static evaluation kept up to date: the line values of side 0's stones minus those of
    // side 1's. _move adds what its stone changes (LINE_GAIN), so that evaluate need not walk
    // every stone at every leaf; undo takes back the value from before the stone.
    int lineBalance;
    int balanceBefore[MAX_MOVES];
    // The free cells next to a stone, row by row, for the scans that look for candidates: bit
    // x - 4 of nearRows[y] is set once cell (x, y) has a stone within its near1 or near2 reach,
    // and of stoneRows[y] while it holds a stone. The set bits of freeNear(y) come in the order
    // a scan of the box meets its candidates, without the stones and far cells in between.
    uint64_t nearRows[MAX_Y];
    uint64_t stoneRows[MAX_Y];
    uint64_t columnMask;                // the board's columns
    uint64_t nearBefore[MAX_MOVES][5];  // nearRows[y - 2 .. y + 2] before each stone
    uint64_t freeNear(int y) const { return nearRows[y] & ~stoneRows[y]; }

    // Per-engine search state, so that two overlapping searches never stop each other.
    int terminateAI;        // 0 while the search may run on; 2 once it is out of time
    int clockCheck;         // minimax calls until the next clock read
    int timeoutTurn;        // this turn's budget in ms (from info_timeout_turn or the caller)
    int timeLeft;           // this turn's copy of info_time_left
    int searchDepth;        // depth the last yourTurn reached (0 when it kept an earlier result)
    int finishedDepth = 0;  // the deepest depth the last yourTurn searched to its end
    int searchValue;        // value of the last yourTurn's search
    int64_t turnNodes;      // stones placed by the last yourTurn's searches
    // Iterative deepening starts a depth only when the growth of the depths before says at
    // least its first half ends within the turn, tries the last depth's best move first and
    // keeps the best finished move of a depth cut short (the tournament engine); false: a
    // depth starts when five times the last one fits (the default).
    bool growthDeepening = false;
    // With growthDeepening: the root's move tried first (internal cell, x = 0 for none), and
    // the best root move whose search finished before the clock ran out.
    int rootFirstX = 0, rootFirstY = 0;
    bool rootDone = false;
    int rootDoneX = 0, rootDoneY = 0, rootDoneValue = 0;

    // Threat-space search (the tournament engine, with threatSearch): plies to a five for the
    // side to move by fours alone (vcf) or by threes and fours (vct), 0 when none was found
    // within maxPlies and budget nodes (or before threatDeadline, when not 0). threatX/Y is
    // the first move of a win found, internal coordinates.
    int vcf(int maxPlies, int budget);
    int vct(int maxPlies, int budget);
    // The question vct asks, by proof-number search: true when the side to move wins by
    // threes and fours within budget nodes (and before threatDeadline, when not 0). It goes
    // first where the defender has fewest answers, so it proves the long attacks that vct
    // needs many times the nodes for, but it gives no length. Its own table, made on the first
    // call, keeps what it learnt over the game.
    bool proveWin(int budget);
    bool threatSearch = false;  // the tournament engine's threat search, under freestyle rules
    bool threatsOn = false;     // this turn's: threatSearch, and the rules are freestyle
    int threatX = 0, threatY = 0;
    int64_t threatDeadline = 0;
    int64_t threatNodes = 0;  // threat-search nodes of this turn
    // With threatSearch, the root's moves that were found to let the opponent win by force;
    // rootFilter is set when some other move avoids that.
    bool rootFilter = false;
    bool rootBanned[MAX_X][MAX_Y] = {};
    bool rootThreat = false;  // the opponent had a forced win if we passed (the turn is unclear)
    // Makes the threat searches' own table (below), if it is not made yet.
    void useThreatTable();
    // This turn's (threatsOn): a search outside its window also leaves an entry, its bound and
    // the reply that refuted the move, and candidates of equal priority are ordered by the
    // cut-offs they made earlier in the turn (history).
    bool boundsAndHistory = false;

  private:
    uint32_t history[2][MAX_X][MAX_Y] = {};  // [side][cell]: depth squared per cut-off
    // The threat searches' own table: attack positions proven won (plies and first move) or
    // searched to some plies without a win, by side to move and kind of search. Made on the
    // first turn with threatsOn, kept over the game (a position's threats do not change),
    // cleared when a board of another size starts.
    struct ThreatEntry {
        uint64_t key;
        int8_t value;
        int8_t plies;
        unsigned char x, y;
    };
    static constexpr uint64_t kThreatEntries = uint64_t{1} << 17;  // 2 MB
    ThreatEntry* threatTable = nullptr;
    // proveWin's table: a position's proof and disproof numbers, by side to move and
    // attacker. A proven win (proof 0) holds wherever the position comes up again; a
    // disproof may only mean the attack ran past kProofPlies, which costs a win found, never a
    // false one.
    struct ProofEntry {
        uint64_t key;
        uint32_t proof, disproof;
    };
    static constexpr uint64_t kProofEntries = uint64_t{1} << 20;  // 16 MB
    static constexpr int kProofPlies = 41;
    ProofEntry* proofTable = nullptr;
    int proofAttacker = 0;
    int64_t proofBudget = 0;
    int64_t proofCount = 0;
    uint64_t proofKey(uint64_t check1, uint64_t check2, int toMove) const;
    int proofMoves(bool attack, int ply, OXMove* list, int& n);
    void proveNode(uint32_t maxProof, uint32_t maxDisproof, int ply, uint32_t& proof,
                   uint32_t& disproof);
    // Both sides' line levels of one direction, STATUS1[a][b] | STATUS1[b][a] << 8 at index
    // a | b << 8 for the cell's pattern bytes a, b: one lookup per changed line.
    static uint16_t PAIR_LEVEL[65536];
    static void buildPairLevels();
    // The search's per-line sums read with one lookup of a direction's pattern pair (index:
    // the cell's pattern bytes of side 0 | side 1 << 8). PAIR_PRIOR is PRIOR both ways round,
    // a byte table that stays in cache where the int table it comes from did not.
    static unsigned char PAIR_PRIOR[65536];
    // How much the line balance grows when side 0 plays the centre of a line, by the line's
    // pattern pair. A stone's line value (RANK of its line class) is a sum over the five-cell
    // windows through it, so the balance is a sum over windows, and a stone changes only the
    // five windows through it in each direction: four lookups instead of a walk along the
    // lines of the stones around.
    static int16_t LINE_GAIN[65536];
    static void buildPairSums();

    // Key index of a stone; the mask only matters on boards larger than the game's.
    static int keyIndex(int x, int y, int side) { return (x + 64 * y + 2048 * side) & 4095; }

    void pointHash();
    void clearEntries(uint64_t n);
    void freeTable();
    template <int SIDE, bool PLACE>
    void updateLines(OXCell* q, unsigned qp, bool renju);
    template <int SIDE, bool PLACE>
    void touchCell(OXCell& d, int dir, unsigned bit, bool renju);
    template <int SIDE, bool PLACE, int DIR, int T>
    void setLevels(OXCell* q, unsigned qp, uint16_t* saved, uint32_t*& log4);
    template <int SIDE, bool PLACE, int DIR>
    void setLine(OXCell* q, unsigned qp, uint16_t* saved, uint32_t*& log4);
    template <int SIDE, int DIR, int T>
    void clearBit(OXCell* q, const uint16_t* saved);
    template <int SIDE, int DIR>
    void clearLine(OXCell* q, const uint16_t* saved);
    template <int SIDE>
    void restoreLines(OXCell* q, uint32_t mark4);
    int collectNear(OXMove* cand);
    // The root's candidates as the threat checks see them: the generated list, or every cell
    // next to a stone when it is empty. Returns their number.
    int rootCandidates(OXMove* cand);
    void tickClock();
    template <int SIDE>
    void countsAfter(const OXCell* q, int (&count)[2][10]) const;
    template <int SIDE, int DIR>
    void countLine(const OXCell* q, int (&count)[2][10]) const;
    template <int SIDE, int DIR, int T>
    void countAfter(const OXCell* q, int (&count)[2][10]) const;
    // Whether the attacker's block of the defender's four at (bx, by) keeps the attack going:
    // the block makes a four, or (with threes) an open three, or an open four stands ready.
    bool blockKeepsInitiative(int bx, int by, bool threes) const;
    // The attacker's moves, best first: its fours, and its open threes too when `threes`.
    int threatAttackMoves(bool threes, OXMove* list) const;
    // The defender's answers to the attacker's open three, best first: -1 when there are
    // more than a list holds.
    int threatDefenceMoves(OXMove* list) const;
    int threatAttack(int plies, bool threes, bool top);
    int threatAttackAt(int plies, bool threes, int& mx, int& my);
    int threatDefend(int plies, bool threes);
    bool threatOutOfTime();
    bool findLevel(int side, int level, int& cx, int& cy) const;
    // The tournament engine's look at the root before deepening: a win of ours by force is
    // played at once (true); a forced win the opponent holds bans the root moves that leave it.
    bool threatRoot(int& x, int& y, int& value);
    // The best move of each finished depth, checked once with a long threat search from the
    // opponent's side: true when it loses by force and has been banned, so that the depth is
    // searched again without it (unless no other move is left).
    bool losesToThreats(int bx, int by);
    static constexpr int kCheckBudget = 150000;
    bool rootChecked[MAX_X][MAX_Y] = {};
    int rootMoves = -1;  // root moves not banned, counted at the first check of a turn
    int threatBudget = 0;
    int rootMoveCount = 0;  // stones on the board when the turn began

    uint64_t hashTouched;     // entries below this may have been written since allocation
    uint64_t hashStepSize;    // the hashSize that hashStep was made for
    uint64_t hashStep[4096];  // hashValA[k] % hashSize
    Clock clock;

    // Undo log. Without forbidden-move marking, each stone saves the line levels of the 32
    // cells it touches (one per cell: each lies on one of its lines) and logs the combined
    // levels it changed with their values from before, so that undo writes them back instead
    // of looking them up again. The pages are only touched as deep as the game and the
    // search go.
    static constexpr uint32_t kUnlogged = 0xFFFFFFFFu;  // mark of a stone placed unlogged
    uint32_t undoTop4;                                  // first free entry of undoLog4
    uint32_t undoMark[MAX_MOVES];                       // each stone's first undoLog4 entry
    uint16_t undoLevels[MAX_MOVES][32];                 // status1 pairs before each stone
    uint32_t undoLog4[MAX_MOVES * 32];  // combined levels: pair position, levels before
};
