#!/usr/bin/env python3
"""Forms of purge_flag_handler (04:5ED8-5EEA) against its anchors.

The routine: A = purge_objects_flag (LD A,(0xDCE2) at 0x5ED8); AND A; if not
0, HL = work_pointer (H from 0xFFAB, L from 0xFFAA) and CALL 0x3376; then
CALL 0x3457; RET at 0x5EEA. Nine instructions in 19 bytes.

The byte copy 0x2000 higher has entry stubs that begin instructions at
0x7EDC, 0x7EE1 and 0x7EEA and stubs inside instructions at 0x7ED9, 0x7EDD
and 0x7EDF; the same bytes 0x2000 lower give the same boundaries.

Every form below is listed with its instruction count and whether it fits
the boundaries of the copy's stubs.
"""
from itertools import product

START, END = 0x5ED8, 0x5EEB
STARTS = {0x5ED8, 0x5EDC, 0x5EE1, 0x5EEA}
MIDS = {0x5ED9, 0x5EDD, 0x5EDF}

# HL = (0xFFAB:0xFFAA), A free to clobber, flags kept
HL_LOADS = {
    'ld a,(FFAB); ld h,a; ld a,(FFAA); ld l,a (LD/LDH each)':
        [[r1, 1, r2, 1] for r1, r2 in product((2, 3), repeat=2)],
    'ld hl,$FFAA; ld a,(hl+); ld h,(hl); ld l,a': [[3, 1, 1, 1]],
    'ld hl,$FFAB; ld a,(hl-); ld l,(hl); ld h,a': [[3, 1, 1, 1]],
    'ld de,$FFAB; ld a,(de); ld h,a; dec de; ld a,(de); ld l,a': [[3, 1, 1, 1, 1, 1]],
    'ld c,$AB; ld a,(c); ld h,a; dec c; ld a,(c); ld l,a': [[2, 1, 1, 1, 1, 1]],
}
SHAPES = {
    'call nz': lambda hl: [3, 1] + hl + [3, 3, 1],      # ld a,(..); and a; HL; call nz; call; ret
    'jr z over': lambda hl: [3, 1, 2] + hl + [3, 3, 1],  # ld a,(..); and a; jr z; HL; call; call; ret
}


def fits(lens):
    p, ok = START, True
    for n in lens:
        if p in MIDS or any(q in STARTS for q in range(p + 1, p + n)):
            ok = False
        p += n
    return ok and p == END


def main():
    for shape, make in SHAPES.items():
        for name, forms in HL_LOADS.items():
            for hl in forms:
                lens = make(hl)
                total = sum(lens)
                mark = 'fits' if fits(lens) else ('' if total != 19 else 'against the stubs')
                if total == 19 or fits(lens):
                    print(f'{shape:10} {len(lens):2} instructions {total} bytes {lens} {name}: {mark}')


if __name__ == '__main__':
    main()
