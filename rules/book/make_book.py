#!/usr/bin/env python3
# Builds the opening book's own records (rules/OpeningBook.cpp) with the engine's deep search:
# the 20 three-stone openings that are not fixed rows, then main lines of the openings, every
# continuation and every answer ranked by `tessel-ai book rank`.
#
#   python3 rules/book/make_book.py "build/app/tessel-ai book rank --depth 8 --top 12" search 4
#
# writes the rows to book_rows_search.inc in the current folder; paste them between the BEGIN
# and END RECORDS marks, then run `tessel-ai book check` and `tessel-ai book verify` (at two
# depths) and drop any answer verify does not confirm.
import subprocess, sys, json

def canon(stones):
    # stones: list of (x,y,side); canonical under 8 symmetries, normalized to min 0
    best=None
    for t in range(8):
        pts=[]
        for x,y,s in stones:
            a,b=x,y
            if t&4: a,b=b,a
            if t&1: a=-a
            if t&2: b=-b
            pts.append((a,b,s))
        mx=min(p[0] for p in pts); my=min(p[1] for p in pts)
        pts=tuple(sorted((a-mx,b-my,s) for a,b,s in pts))
        if best is None or pts<best: best=pts
    return best
def shape_table():
    # The 26 classic openings: side 0 at the origin, side 1 beside it (direct) or diagonal to
    # it, the third stone anywhere in the 5 x 5 square. Several coincide as stone sets.
    table={}
    for fam,w in (('direct',(0,1)),('diagonal',(1,1))):
        for bx in range(-2,3):
            for by in range(-2,3):
                if (bx,by) in ((0,0),w): continue
                c=canon([(0,0,0),(w[0],w[1],1),(bx,by,0)])
                table.setdefault(c,[]).append((fam,(bx,by)))
    return table
shapes=shape_table()
RANK = sys.argv[1]   # the ranking command, reading move lists on stdin
MODE = sys.argv[2]   # names the output file
WORKERS = int(sys.argv[3]) if len(sys.argv)>3 else 4
procs=[subprocess.Popen(RANK.split(), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) for _ in range(WORKERS)]
cache={}
def key(moves): return ' '.join('%d,%d'%m for m in moves)
def rank_many(positions):
    todo=[]
    for p in positions:
        k=key(p)
        if k not in cache and k not in todo: todo.append(k)
    for i,k in enumerate(todo):
        procs[i%WORKERS].stdin.write(k+'\n')
    for pr in procs: pr.stdin.flush()
    for i,k in enumerate(todo):
        out=procs[i%WORKERS].stdout.readline().split()
        r=[]
        for t in out:
            c,v=t.split(':'); x,y=map(int,c.split(',')); r.append(((x,y),int(v)))
        cache[k]=r
def rank(moves):
    rank_many([moves]); return cache[key(moves)]
def pick(moves, maxn):
    r=rank(moves)
    best=r[0][1]
    # answers within 25 of the best and not losing, at most maxn
    good=[m for m,v in r if v>=best-25 and v>-25000]
    return good[:maxn] if good else [r[0][0]]
P={1:(15,"4,0 0,0 1,1 2,3 2,2 4,2 5,3 3,4 3,3 5,5 4,3 3,6 4,5 6,5 5,4","3,1"),
   2:(11,"1,1 0,0 2,2 3,2 3,3 1,3 2,4 1,5 3,3 3,2 5,1","4,3"),
   27:(5,"2,2 0,0 1,0 1,1 0,1","2,1 1,2"),
   53:(3,"0,1 0,0 1,0","1,1"), 55:(3,"1,0 0,1 1,2","0,2 0,0 2,0 2,2"),
   64:(3,"0,0 1,1 2,2","1,-1 -1,1 3,1 1,3"), 75:(3,"0,0 1,0 2,0","1,1 1,-1 0,2 0,-2 2,2 2,-2"),
   77:(2,"0,0 1,1","0,2 2,0 1,2"), 78:(2,"0,0 1,0","-1,-1 0,-1 1,-1 2,-1 -1,1 0,1 1,1 2,1"),
   79:(2,"0,0 2,2","1,3 3,1"), 80:(1,"0,0","-1,0 1,0 0,1 0,-1 1,1 -1,1 1,-1 -1,-1")}
def pl(s): return [tuple(map(int,t.split(','))) for t in s.split()]
def norm(moves):
    mx=min(x for x,y in moves); my=min(y for x,y in moves)
    return [(x-mx,y-my) for x,y in moves], (mx,my)
def place(off):
    w=max(a for a,b in off); h=max(b for a,b in off)
    ox=(12-w)//2; oy=(12-h)//2
    return [(a+ox,b+oy) for a,b in off], (ox,oy)
def canon2(moves): return canon([(x,y,i%2) for i,(x,y) in enumerate(moves)])
printed3={canon2(pl(P[n][1])):n for n in (53,55,64,75)}
def famdesc(fam,b3):
    if fam=='direct':
        return 'direct opening (second stone beside the first): third stone at %+d,%+d from the first, the second at 0,+1' % b3
    return 'diagonal opening (second stone diagonal to the first): third stone at %+d,%+d from the first, the second at +1,+1' % b3
ours3=[]
for c,v in shapes.items():
    if c in printed3: continue
    fam,b3=v[0]
    wpos=(0,1) if fam=='direct' else (1,1)
    off,_=norm([(0,0),wpos,b3])
    ours3.append((fam,b3,off))
ours3.sort(key=lambda t:(t[0]!='direct',t[1]))
recs={}
def rel(moves_board, reps_board):
    off,(mx,my)=norm(moves_board)
    return off,[(x-mx,y-my) for x,y in reps_board]
for n,(g,m,r) in P.items():
    recs[n]=dict(moves=pl(m),replies=pl(r),desc=None)
D=recs
D[53]['desc']='direct opening: third stone diagonal to the first, beside the second'
D[55]['desc']='diagonal opening: third stone two from the first, beside the second'
D[64]['desc']='diagonal opening: three stones on one diagonal, the second between'
D[75]['desc']='direct opening: three stones in a row, the second between'
D[77]['desc']='two stones diagonally adjacent: the third stone of a diagonal opening'
D[78]['desc']='two stones side by side: the third stone of a direct opening'
D[79]['desc']='second stone two cells away on the diagonal'
D[80]['desc']='one stone: the second move, next to it'
D[27]['desc']='direct opening of record 53 after the answer 1,1 and the third stone of side 0 closing the diagonal'
D[1]['desc']='fifteen stones: a long middle game of two interlocked diagonals'
D[2]['desc']='eleven moves of which two repeat cells (kept as printed): a diagonal fight'
free3=[n for n in range(53,77) if n not in P]
boards={}
for n,(fam,b3,off) in zip(free3,ours3):
    recs[n]=dict(moves=off,replies=None,desc=famdesc(fam,b3))
    boards[n]=place(off)[0]
rank_many([boards[n] for n in free3])
for n in free3:
    reps=pick(boards[n],4); recs[n]['replies']=rel(boards[n],reps)[1]
for n in (53,55,64,75): boards[n]=place(recs[n]['moves'])[0]
def firstreply(n):
    off=recs[n]['moves']; bm,(ox,oy)=place(off); r=recs[n]['replies'][0]
    return bm+[(r[0]+ox,r[1]+oy)]
seen=set(canon2(pl(P[n][1])) for n in P if n!=2)
def uniq_ext(bm):
    for m,v in rank(bm):
        if canon2(bm+[m]) not in seen:
            seen.add(canon2(bm+[m])); return bm+[m]
    raise Exception('no new shape')
lines={}
def add_many(items):
    # items: (n, board moves, desc)
    rank_many([bm for n,bm,d in items])
    for n,bm,d in items:
        reps=pick(bm,4)
        off,ro=rel(bm,reps)
        recs[n]=dict(moves=off,replies=ro,desc=d); lines[n]=bm
def tail(b):
    d=recs[b]['desc']
    return d.split(' -- ')[0]
# g=4: the white answer of eleven openings
def shape_rec(fam,b3):
    for n,(f,bb,off) in zip(free3,ours3):
        c=canon2(place(off)[0])
        if (fam,b3) in shapes[c]: return n
    raise Exception((fam,b3))
# The shapes our own side 0 reaches through the two-stone records come first.
reach=[shape_rec('direct',(1,2)), shape_rec('direct',(1,-1)), shape_rec('direct',(1,0))]
others=[shape_rec('direct',(2,0)), shape_rec('direct',(2,1)), shape_rec('direct',(2,2)), shape_rec('diagonal',(-1,2)),
        shape_rec('direct',(0,-1)), shape_rec('diagonal',(1,-1)), shape_rec('diagonal',(-1,-1))]
base4=[53,55]+reach+[75,64]+others[:4]
extra5=others[4:7]
def newreply(b):
    # the record's first answer, or the next one when that transposes into a shape we have
    off=recs[b]['moves']; bm,(ox,oy)=place(off)
    opts=[(r[0]+ox,r[1]+oy) for r in recs[b]['replies']]+[m for m,v in rank(bm)]
    for m in opts:
        if canon2(bm+[m]) not in seen:
            seen.add(canon2(bm+[m])); return bm+[m]
    raise Exception('no new shape')
rank_many([boards[b] for b in base4])
add_many([(n, newreply(b), '%s -- then an answer of record %d' % (tail(b), b)) for n,b in zip(range(42,53),base4)])
# g=5: the best move of side 0 in each, plus three more openings two moves on
pre=[newreply(b) for b in extra5]
rank_many(pre)
items=[]
for n,b in zip(range(28,39),range(42,53)):
    items.append((n, uniq_ext(lines[b]), '%s -- record %d and the best move of side 0' % (tail(b), b)))
for n,b,p in zip(range(39,42),extra5,pre):
    items.append((n, uniq_ext(p), '%s -- the book answer of record %d and the best move of side 0' % (tail(b), b)))
add_many(items)
def chain(targets, bases, plies, who):
    for _ in range(plies-1):
        rank_many([lines[b] for b in bases])
    items=[]
    for n,b in zip(targets,bases):
        bm=lines[b]
        for i in range(plies-1): bm=bm+[rank(bm)[0][0]]
        if plies>1: rank_many([bm])
        bm=uniq_ext(bm)
        items.append((n,bm,'%s -- record %d, %d more moves' % (tail(b), b, plies) if plies>1 else '%s -- record %d and the best move of side %d' % (tail(b), b, who)))
    add_many(items)
chain(range(19,27), list(range(28,36)), 1, 1)
chain(range(12,19), list(range(19,26)), 1, 0)
chain([10,11], [12,13], 1, 1)
chain([4,5], [10,11], 1, 0)
chain(range(6,10), [14,15,16,17], 2, 0)
chain([3], [4], 2, 0)
def fmt(ps): return '{' + ', '.join('{%d, %d}'%tuple(p) for p in ps) + '}'
out=[]
for n in range(1,81):
    r=recs[n]
    out.append('    // %d: %s' % (n, r['desc'].replace(' -- ','; ')))
    out.append('    {%d, %d, %s, %s},' % (len(r['moves']), len(r['replies']), fmt(r['moves']), fmt(r['replies'])))
open('book_rows_%s.inc'%MODE,'w').write('\n'.join(out)+'\n')
for pr in procs: pr.stdin.close()
print('ok')
