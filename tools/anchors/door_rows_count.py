#!/usr/bin/env python3
"""Layout search for the door row search loops 01:6BDE-01:6CC6.

Counts, by dynamic programming over byte positions, the encodings built
from the routine's steps (each step a list of alternative instruction
length tuples) that put every listed instruction start on an instruction
start and every listed operand byte inside an instruction.
"""
import itertools, sys
from functools import lru_cache

S = {0x6BDE, 0x6BEA, 0x6BFA, 0x6C0D, 0x6C21, 0x6C29, 0x6C4D, 0x6C65, 0x6C75,
     0x6C8A, 0x6CA0, 0x6CB8}
O = {0x6BDF, 0x6BFD, 0x6C00, 0x6C25, 0x6C39, 0x6C61, 0x6C76, 0x6C90, 0x6CB4,
     0x6CB9}
START, END = 0x6BDE, 0x6CC7


def fits(p, lens):
    for n in lens:
        if p in O:
            return None
        for q in range(p + 1, p + n):
            if q in S:
                return None
        p += n
    return p


J = [('jr', 2), ('jp', 3)]


def alts(*parts):
    """Cartesian product of parts; each part a list of (name, lens)."""
    out = []
    for combo in itertools.product(*parts):
        name = ' '.join(c[0] for c in combo if c[0])
        lens = tuple(l for c in combo for l in c[1])
        out.append((name, lens))
    return out


def one(name, *lens):
    return [(name, tuple(lens))]


def br(cond):
    return [(f'{k} {cond}', (n,)) for k, n in J]


def hram_read(var):
    return [(f'ldh a,({var})', (2,)), (f'ld a,({var})', (3,))]


def cmp16(sense):
    # high bytes first, low bytes only when equal
    v1 = alts(one('ld a,b/cp d', 1, 1), br('nz,L'), one('ld a,c/cp e', 1, 1), br(f'{sense},skip'))
    v2 = alts(one('ld a,b/cp d', 1, 1), br('c|nc,ok/skip'), br('nz,skip/ok'),
              one('ld a,c/cp e', 1, 1), br(f'{sense},skip'))
    # reversed operands (player value in A), 'or equal' needs a second branch
    v3 = alts(one('ld a,d/cp b', 1, 1), br('nz,L'), one('ld a,e/cp c', 1, 1), br('c|nc,skip'),
              [('', ()), *br('z,skip')])
    return v1 + v2 + v3


def loop_steps(kind, opts):
    st = []
    if opts.get('push'):
        st.append(one('push hl', 1))
    st.append(alts(hram_read('scene'), one('ld b,a', 1)))
    st.append(one('ld a,(hl+)', 1))
    none = opts.get('none', 'any')
    ff = []
    ff += alts(one('cp $FF', 2), br('z,none'))
    ff += alts(one('cp $FF', 2), br('nz,+'), one('sub a/ret', 1, 1))
    if opts.get('push'):
        ff += alts(one('cp $FF', 2), br('nz,+'), one('pop/sub a/ret', 1, 1, 1))
    st.append(ff)
    st.append(alts(one('cp b', 1), br('nz,skip0')))
    st.append(alts(hram_read('px'), one('ld e,a', 1), hram_read('px+1'), one('ld d,a', 1)))
    st.append(one('bc=xmin', 1, 1, 1, 1))
    st.append(cmp16('nc'))
    st.append(one('bc=xmax', 1, 1, 1, 1))
    st.append(cmp16('c'))
    nskip = 3
    if kind == 16:
        dy = []
        for r in (2, 3):
            dy.append((f'py-10 direct r{r}', (r, 2, 1, r, 2, 1)))
            dy.append((f'py then -10 r{r}', (r, 1, r, 1, 1, 2, 1, 1, 2, 1)))
        st.append(dy)
        st.append(one('bc=ymin', 1, 1, 1, 1))
        st.append(cmp16('nc'))
        st.append(one('bc=ymax', 1, 1, 1, 1))
        st.append(cmp16('c'))
        nskip = 5
    m = [('ld a,(hl+)/or $80/ret', (1, 2, 1)), ('ld a,(hl)/inc hl/or $80/ret', (1, 1, 2, 1))]
    if opts.get('push'):
        m = [(n + ' +pop', l + (1,)) for n, l in m] + [(n + ' +add sp', l + (2,)) for n, l in m]
    if opts.get('shared_match'):
        m += br('match')
    st.append(m)
    if opts.get('push'):
        sk = [('pop hl/ld de,N/add hl,de', (1, 3, 1)), ('pop hl/add-adc', (1, 1, 2, 1, 1, 2, 1))]
        st.append(alts(sk, br('top')))
        if opts.get('extra_none'):
            st.append([('', ()), ('pop/sub a/ret', (1, 1, 1))])
        return st
    skips = [('ld de,N/add hl,de', (3, 1)),
             ('add-adc', (1, 2, 1, 1, 2, 1)),
             ('add/jr nc/inc h', (1, 2, 1, 2, 1)),
             ]
    for i in range(nskip):
        st.append(alts(skips, br('top')) + [(f'inc hl chain part {i}', ())])
    if opts.get('chain'):
        st.append([('inc-chain', tuple([1] * c)) for c in range(0, 16)])
        st.append(br('top') + [('', ())])
    if opts.get('extra_none'):
        st.append([('', ()), ('sub a/ret', (1, 1))])
    return st


def count(steps, start, end):
    @lru_cache(maxsize=None)
    def f(i, p):
        if i == len(steps):
            return 1 if p == end else 0
        if p >= end:
            return 0
        tot = 0
        for name, lens in steps[i]:
            q = fits(p, lens)
            if q is not None and q <= end:
                tot += f(i + 1, q)
        return tot

    def sample(i, p, k):
        if i == len(steps):
            return [[]]
        out = []
        for name, lens in steps[i]:
            q = fits(p, lens)
            if q is not None and q <= end and f(i + 1, q):
                for rest in sample(i + 1, q, k):
                    out.append([(p, name, lens)] + rest)
                    if len(out) >= k:
                        return out
        return out

    return f(0, start), (lambda k: sample(0, start, k))


def main():
    variants = []
    for push in (False, True):
        for shared in (False, True):
            for chain in (False, True):
                if push and chain:
                    continue
                for extra in (False, True):
                    variants.append(dict(push=push, shared_match=shared, chain=chain, extra_none=extra))
    for order in ((12, 16), (16, 12)):
        for o1 in variants:
            for o2 in variants:
                steps = loop_steps(order[0], o1) + loop_steps(order[1], o2)
                n, smp = count(steps, START, END)
                if n:
                    print(order, o1, o2, n)
                    for s in smp(1):
                        for p, name, lens in s:
                            print(f'  {p:04X} {lens} {name}')
    print('done')


if __name__ == "__main__" and len(sys.argv) == 1:
    main()


# ---------------------------------------------------------------------------
# Consistent styles: both loops written with the same idioms; only the
# branch sizes of the back jumps stay free.

def style_loop(kind, st, first):
    rs, rp, ff, sm, cmpv, dy, match, skip, none_blk = st
    steps = []
    if skip == 'push':
        steps.append(one('push hl', 1))
    steps.append(one(f'scene r{rs}/ld b,a', rs, 1))
    steps.append(one('ld a,(hl+)', 1))
    if ff[0] == 'z':
        steps.append(one(f'cp $FF/j z,none', 2, ff[1]))
    else:
        steps.append(one('cp $FF/j nz,+/sub a/ret', 2, ff[1], *((1, 1, 1) if skip == 'push' else (1, 1))))
    steps.append(one('cp b/j nz,skip', 1, sm))
    steps.append(one(f'px r{rp}', rp, 1, rp, 1))
    c = cmpv_lens(cmpv)
    steps.append(one('bc=xmin', 1, 1, 1, 1))
    steps.append(one('cmp xmin', *c))
    steps.append(one('bc=xmax', 1, 1, 1, 1))
    steps.append(one('cmp xmax', *c))
    nskip = 3
    if kind == 16:
        if dy == 'direct':
            steps.append(one('py-10', rp, 2, 1, rp, 2, 1))
        else:
            steps.append(one('py,-10', rp, 1, rp, 1, 1, 2, 1, 1, 2, 1))
        steps.append(one('bc=ymin', 1, 1, 1, 1))
        steps.append(one('cmp ymin', *c))
        steps.append(one('bc=ymax', 1, 1, 1, 1))
        steps.append(one('cmp ymax', *c))
        nskip = 5
    mname, mlens = match
    if not first and match[0] == 'shared':
        steps.append(br('match'))
    else:
        ml = (1, 2, 1) if mlens == 'hl+' else (1, 1, 2, 1)
        if skip == 'push':
            ml = (1,) + ml
        steps.append(one('match', *ml))
    rowsize = kind
    if skip == 'push':
        steps.append(alts(one('pop hl/ld de,N/add hl,de', 1, 3, 1), br('top')))
    elif skip == 'chain':
        steps.append(one('inc hl chain', *([1] * (rowsize - 1))))
        steps.append(br('top'))
    else:
        body = {'de': (3, 1), 'adc': (1, 2, 1, 1, 2, 1), 'jrnc': (1, 2, 1, 2, 1)}[skip]
        for i in range(nskip):
            steps.append(alts(one(f'skip{i} {skip}', *body), br('top')))
    if none_blk:
        steps.append(one('none: sub a/ret', *((1, 1, 1) if skip == 'push' else (1, 1))))
    return steps


def cmpv_lens(cmpv):
    v, a, b, c = cmpv
    if v == 1:
        return (1, 1, a, 1, 1, b)
    if v == 2:
        return (1, 1, a, b, 1, 1, c)
    return (1, 1, a, 1, 1, b) + ((c,) if c else ())


def styles():
    cmpvs = [(1, a, b, 0) for a in (2, 3) for b in (2, 3)]
    cmpvs += [(2, a, b, c) for a in (2, 3) for b in (2, 3) for c in (2, 3)]
    cmpvs += [(3, a, b, c) for a in (2, 3) for b in (2, 3) for c in (0, 2, 3)]
    for rs in (2, 3):
        for rp in (2, 3):
            for ff in (('z', 2), ('z', 3), ('nz', 2), ('nz', 3)):
                for sm in (2, 3):
                    for cmpv in cmpvs:
                        for dy in ('direct', 'via de'):
                            for match in (('own', 'hl+'), ('own', 'inc'), ('shared', 'hl+'), ('shared', 'inc')):
                                for skip in ('de', 'adc', 'jrnc', 'chain', 'push'):
                                    for none_blk in (0, 1):
                                        yield (rs, rp, ff, sm, cmpv, dy, match, skip, none_blk)


def main2():
    found = 0
    for order in ((12, 16), (16, 12)):
        for st in styles():
            steps = style_loop(order[0], st, True) + style_loop(order[1], st, False)
            n, smp = count(steps, START, END)
            if n:
                found += 1
                print(order, st, n)
                for s in smp(1):
                    for p, name, lens in s:
                        print(f'  {p:04X} {lens} {name}')
    print('styles fitting:', found)


if __name__ == '__main__' and len(sys.argv) > 1 and sys.argv[1] == 'styles':
    main2()
