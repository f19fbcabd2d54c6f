#!/usr/bin/env python3
"""Layout search for the patrol movement step's record scan, 04:5A31-5ADA.

The scan's bytes are not known; what is known of them:
  - 0x5A31 (after PUSH AF at 0x5A30), 0x5A47, 0x5ABF, 0x5ACF and 0x5ADA
    begin instructions; 0x5ADA is the RET that the JP at 0x5A2B reaches;
  - 0x5A71, 0x5A79 and 0x5AD9 lie inside instructions, and so do 0x5AC0 and
    0x5AC1: the instruction at 0x5ABF is LD (patrol_target_x),A (EA D9 DC);
  - the only absolute jump targets in 0x5A31-0x5ADA are 0x5A47, 0x5ACF and
    0x5ADA (every absolute jump target has an entry stub, and these are the
    stubs that begin instructions there), and the scan has JPs to 0x5A47
    and 0x5ACF;
  - 235 instructions for 0x5930-0x5ADA, 130 of them in 0x5930-0x5A30 as
    listed, leave 105 for the scan.

The loop over the eight records is longer than a relative jump reaches, so
its back jump is a JP, to the loop head 0x5A47. The tail 0x5ACF-0x5ADA is
fixed by its anchors (see END below): the advance to the next record, the
count and the back jump, then POP AF / LDH (script_step),A / RET. So
0x5ACF is where every skipped record goes.

Each step of the scan (a-h) is given by alternatives, each a list of
tokens: an int (an instruction of that many bytes), 'S' (a conditional
skip to 0x5ACF: JR where it reaches, else JP; JP always allowed), 'X' (the
store LD (patrol_target_x),A, which must sit at 0x5ABF). Steps are chosen
freely and independently (a free grammar); a dynamic program over byte
positions counts the layouts and the instruction counts they give.

Usage: patrol_scan_count.py [jrfirst | style]
  jrfirst: a skip that a JR reaches is a JR (no JP where JR would do).
  style:   jrfirst, and the forms of the listed 0x5930-0x5A30 wherever a
           step has one there: LDH for high RAM, sums through A with the
           other operand in a register, AND A before a zero test, stores
           low byte first, the steps in their stated order, a constant
           through A to a WRAM byte.
"""
import sys
from collections import defaultdict
from itertools import permutations

LOOP, STORE, SKIP, END = 0x5A47, 0x5ABF, 0x5ACF, 0x5ADA
STARTS = {0x5A31, 0x5A47, 0x5ABF, 0x5ACF, 0x5ADA}
MIDS = {0x5A71, 0x5A79, 0x5AC0, 0x5AC1, 0x5AD9}
SCAN_INSTRUCTIONS = 105
STYLE = len(sys.argv) > 1 and sys.argv[1] == 'style'
JR_FIRST = STYLE or (len(sys.argv) > 1 and sys.argv[1] == 'jrfirst')


def fits(p, n):
    if p in MIDS:
        return False
    return not any(q in STARTS for q in range(p + 1, p + n))


def layouts(tokens, p):
    """Yield (end, instructions, ways) for one alternative placed at p."""
    out = defaultdict(int)

    def go(i, q, n):
        if i == len(tokens):
            out[(q, n)] += 1
            return
        t = tokens[i]
        if t == 'S':
            opts = []
            if -128 <= SKIP - (q + 2) <= 127:
                opts.append(2)
            if not (JR_FIRST and opts):
                opts.append(3)
            for k in opts:
                if fits(q, k):
                    go(i + 1, q + k, n + 1)
            return
        if t == 'X':
            if q == STORE:
                go(i + 1, q + 3, n + 1)
            return
        if q == STORE or not fits(q, t):   # only the store begins at 0x5ABF
            return
        go(i + 1, q + t, n + 1)

    go(0, p, 0)
    for (q, n), w in out.items():
        yield q, n, w


# --- the steps -------------------------------------------------------------

def reads(offset):
    """A = record byte +offset, the record pointer kept (HL or DE)."""
    return [
        [1, 2, 1, 1, 1],            # ld a,l; add a,n; ld e,a; ld d,h; ld a,(de)
        [1, 2, 1, 1, 1, 1],         # ld a,l; add a,n; ld e,a; ld a,h; ld d,a; ld a,(de)
        [1, 3, 1, 1, 1],            # push hl; ld de,n; add hl,de; ld a,(hl); pop hl
        [3, 1, 1],                  # ld hl,n; add hl,de; ld a,(hl)   (pointer in DE)
        [1, 1] + [1] * offset + [1],  # ld e,l; ld d,h; inc de...; ld a,(de)
        [1] + [1] * offset + [1, 1],  # push hl; inc hl...; ld a,(hl); pop hl
    ]


STEP_A = [r + [2, 'S', 2, 'S'] for r in reads(4)]          # cp $FD / cp $F0
STEP_B = [s + [2, 'S'] for s in (                           # status, cp $FE
    [1, 2, 1],                      # ld e,a; ld d,$C4; ld a,(de)
    [1, 2, 1, 1],                   # ld e,a; ld a,$C4; ld d,a; ld a,(de)
    [1, 1, 2, 1, 1],                # push hl; ld l,a; ld h,$C4; ld a,(hl); pop hl
)]
KIND_TESTS = (
    [2, 2, 2, 2, 2, 'S'],           # cp 8; jr z; cp 9; jr z; cp $0A; j nz skip
    [2, 'S', 2, 'S'],               # cp 8; j c skip; cp $0B; j nc skip
    [2, 2, 2, 2, 2, 2, 'S'],        # three jr z to the match, then a skip
    [2, 2, 'S'],                    # sub 8; cp 3; j nc skip
)
STEP_C = [r + t for r in reads(8) for t in KIND_TESTS]


def step_d():
    forms = []
    for s in (2, 3):                # LDH or LD to 0xFFAC-0xFFAF
        forms += [
            [1] + [1, s] * 4 + [1],                     # push hl; (ld a,(hl+); st)x4; pop hl
            [1, 1] + [1, s, 1] * 3 + [1, s],            # ld e,l; ld d,h; (ld a,(de); st; inc de)...
            [1, s] * 4 + [1] * 4,                       # (ld a,(hl+); st)x4; dec hl x4
            [1, s] * 4 + [1, 2, 1],                     # ...; ld a,l; sub 4; ld l,a
            [1, s, 1] * 3 + [1, s] + [1] * 3,           # (ld a,(hl); st; inc hl)...; dec hl x3
            [1, s, 1] * 3 + [1, s] + [1, 2, 1],         # ...; ld a,l; sub 3; ld l,a
        ]
    forms += [
        [1, 3] + [1, 1, 1] * 3 + [1, 1] + [1],          # push hl; ld de,$FFAC; (ld a,(hl+); ld (de),a; inc de)...; pop hl
        [1, 2] + [1, 1, 1] * 3 + [1, 1] + [1],          # push hl; ld c,$AC; (ld a,(hl+); ld (c),a; inc c)...; pop hl
        [2] + [1, 1, 1] * 3 + [1, 1] + [1] * 3,         # ld c,$AC; ...; dec hl x3
    ]
    return forms


STEP_D = step_d()


def step_e():
    forms = []
    for r in (2, 3):                # LDH or LD from 0xFFAE/0xFFAF, object_x
        forms += [
            [r, 1, r, 1, 1] * 2,                         # ldh a,(AE); ld b,a; ldh a,(CD); sub b; ld e,a ...
            [r, 1, r, 1, r, 1, r, 1] + [1] * 6,          # all four into registers, then the sums
            [1, 3, r, 1, 1, 1, r, 1, 1, 1],              # push hl; ld hl,$FFAE; ldh a,(CD); sub (hl)...; pop hl
        ]
    tests = (
        [2, 2],                     # bit 7,d; jr z
        [1, 2, 2],                  # ld a,d; bit 7,a / and $80; jr z
        [1, 1, 2],                  # ld a,d; rla / add a,a; jr nc
    )
    negs = (
        [1] * 7,                    # ld a,e; cpl; ld e,a; ld a,d; cpl; ld d,a; inc de
        [1, 1, 1, 2, 1, 1],         # xor a; sub e; ld e,a; ld a,0; sbc a,d; ld d,a
        [1, 1, 1, 1, 1, 1],         # xor a; sub e; ld e,a; sbc a,a; sub d; ld d,a
        [1, 1, 2, 1, 1, 1, 2, 1],   # ld a,e; cpl; add a,1; ld e,a; ld a,d; cpl; adc a,0; ld d,a
    )
    return [f + t + n for f in forms for t in tests for n in negs]


STEP_E = step_e()
STEP_F = [
    [1, 1, 'S', 1, 2, 'S'],         # ld a,d; and a; j nz; ld a,e; cp $30; j nc
    [1, 2, 'S', 1, 2, 'S'],         # ld a,d; cp 0; ...
]
STEP_G = [
    [3, 1, 'S', 3, 1, 'S'],         # ld a,(cooldown); and a; j nz; ld a,(timer); and a; j nz
    [3, 1, 3, 1, 'S'],              # ld a,(..); ld b,a; ld a,(..); or b; j nz
    [3, 2, 'S', 3, 2, 'S'],         # cp 0
]


def step_h():
    forms = []
    for r in (2, 3):
        y = {'lohi': [r, 3, r, 3], 'hilo': [r, 3, r, 3]}
        xs = {'lohi': [r, 'X', r, 3], 'hilo': [r, 3, r, 'X']}
        for ts in ([2, 3], [1, 3, 2, 1]):   # ld a,$F0; ld (timer),a | push hl; ld hl,..; ld (hl),$F0; pop hl
            for yo in y.values():
                for xo in xs.values():
                    for order in permutations(('y', 'x', 't')):
                        parts = {'y': yo, 'x': xo, 't': ts}
                        forms.append(sum((parts[k] for k in order), []))
    return forms


STEP_H = step_h()

# 0x5ACF-0x5ADA: ld a,l; add a,$10; ld l,a; dec c; jp nz,$5A47; pop af;
# ldh (script_step),a; ret. The only form of the tail with 0x5ACF, 0x5AD9 and
# 0x5ADA as anchored; 8 instructions.
END_COUNT = 8

if STYLE:
    STEP_D = [f for f in STEP_D if 3 not in f]             # LDH to 0xFFAC-0xFFAF
    STEP_E = [f for f in STEP_E if f[:5] == [2, 1, 2, 1, 1]]
    STEP_F = STEP_F[:1]
    STEP_G = STEP_G[:1]
    STEP_H = [[2, 3, 2, 3, 2, 'X', 2, 3, 2, 3]]

BODY = [('a', STEP_A), ('b', STEP_B), ('c', STEP_C), ('d', STEP_D), ('e', STEP_E),
        ('f', STEP_F), ('g', STEP_G), ('h', STEP_H)]


def body_counts(steps, start, end):
    """{instructions: ways} for the steps laid from start to exactly end."""
    state = {start: {0: 1}}
    for name, alts in steps:
        nxt = defaultdict(lambda: defaultdict(int))
        for p, counts in state.items():
            for alt in alts:
                for q, n, w in layouts(alt, p):
                    if q > end:
                        continue
                    for c, ways in counts.items():
                        nxt[q][c + n] += ways * w
        state = nxt
    return dict(state.get(end, {}))


def setup_counts():
    """Instruction counts of 22 bytes at 0x5A31-0x5A46 from the set-up steps:
    a record pointer (3), a count in a register (2); the rest unexplained."""
    need = 22 - 3 - 2
    # the 17 other bytes as any instructions of 1-3 bytes: 6 to 17 of them
    return 2, need, range((need + 2) // 3, need + 1)


def main():
    counts = body_counts(BODY, LOOP, SKIP)
    print('record scan 04:5A31-5ADA, loop head 0x5A47, skips to 0x5ACF',
          '(the listed part\'s forms)' if STYLE else '(JR where it reaches)' if JR_FIRST else '(JR or JP)')
    print('step forms:', ', '.join(f'{n} {len(a)}' for n, a in BODY))
    total = sum(counts.values())
    print(f'body 0x5A47-0x5ACE layouts that fit every anchor: {total}')
    for c in sorted(counts):
        print(f'  {c:3d} instructions: {counts[c]} layouts')
    base, gap, gap_counts = setup_counts()
    print(f'set-up 0x5A31-0x5A46: {base} instructions in 5 bytes for the steps,'
          f' {gap} bytes unexplained ({gap_counts.start}-{gap_counts.stop - 1} instructions)')
    print(f'tail 0x5ACF-0x5ADA: {END_COUNT} instructions')
    need = {SCAN_INSTRUCTIONS - END_COUNT - base - g for g in gap_counts}
    print(f'body counts that 105 would need: {min(need)}-{max(need)}')
    hit = sorted(c for c in counts if c in need)
    print('body counts in that range:', hit if hit else 'none')
    # Other splits of the routine's 235 between 0x5930-0x5A30 and the scan.
    for first in range(125, 141, 5):
        scan = 235 - first
        need = {scan - END_COUNT - base - g for g in gap_counts}
        reach = sum(counts.get(c, 0) for c in need)
        print(f'  {first} before the scan: {scan} in it, body {min(need)}-{max(need)}: {reach} layouts')
    return 0


if __name__ == '__main__':
    sys.exit(main())
