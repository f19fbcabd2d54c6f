#!/usr/bin/env python3
"""Layout search for the door row search loops 01:6BDE-01:6CC6, with labels.

A program is a list of items:
  ('i', lens, text)          instruction(s), lens a tuple of byte lengths
  ('b', cond, label)         a branch, JR (2 bytes) or JP (3 bytes)
  ('L', name)                a label
  ('a', [items...], ...)     alternatives (each a list of items)
Constraints: listed instruction starts are starts, listed operand bytes lie
inside instructions, the block ends at 0x6CC7, every JP target is one of the
region's entries (the original translator gave each absolute jump target a
stub), JR targets within -128..127.
"""
import sys, itertools

STARTS = {0x6BDE, 0x6BEA, 0x6BFA, 0x6C0D, 0x6C21, 0x6C29, 0x6C4D, 0x6C65,
          0x6C75, 0x6C8A, 0x6CA0, 0x6CB8}
OPER = {0x6BDF, 0x6BFD, 0x6C00, 0x6C25, 0x6C39, 0x6C61, 0x6C76, 0x6C90,
        0x6CB4, 0x6CB9}
ENTRIES = STARTS | {0x6B14, 0x6B57, 0x6BDC}
BEGIN, END = 0x6BDE, 0x6CC7
JP_RULE = True


def ok_ins(p, n):
    if p in OPER:
        return False
    for q in range(p + 1, p + n):
        if q in STARTS:
            return False
    return True


def flatten_alts(items):
    """Yield flat item lists (alternatives expanded lazily by the DFS)."""
    return items


def dfs(items, p, labels, refs, out, trace, limit):
    # items: remaining list (may contain 'a' nodes)
    if not items:
        if p != END:
            return
        # every referenced label defined, jr ranges, jp targets
        for (kind, lab, src) in refs:
            if lab not in labels:
                return
            t = labels[lab]
            if kind == 'jr' and not (-128 <= t - (src + 2) <= 127):
                return
        out.append(list(trace))
        return
    if p > END or len(out) >= limit:
        return
    it = items[0]
    rest = items[1:]
    k = it[0]
    if k == 'a':
        for alt in it[1]:
            dfs(list(alt) + rest, p, labels, refs, out, trace, limit)
        return
    if k == 'i':
        q = p
        for n in it[1]:
            if not ok_ins(q, n):
                return
            q += n
        trace.append((p, it[1], it[2]))
        dfs(rest, q, labels, refs, out, trace, limit)
        trace.pop()
        return
    if k == 'L':
        name = it[1]
        if name in labels and labels[name] != p:
            return
        # pending jp refs need an entry here
        if JP_RULE and p not in ENTRIES:
            for (kind, lab, src) in refs:
                if lab == name and kind == 'jp':
                    return
        new = name not in labels
        labels[name] = p
        dfs(rest, p, labels, refs, out, trace, limit)
        if new:
            del labels[name]
        return
    if k == 'b':
        cond, lab = it[1], it[2]
        for kind, n in (('jr', 2), ('jp', 3)):
            if not ok_ins(p, n):
                continue
            if lab in labels:
                t = labels[lab]
                if kind == 'jr' and not (-128 <= t - (p + 2) <= 127):
                    continue
                if kind == 'jp' and JP_RULE and t not in ENTRIES:
                    continue
            refs.append((kind, lab, p))
            trace.append((p, (n,), f'{kind} {cond}{"," if cond else ""}{lab}'))
            dfs(rest, p + n, labels, refs, out, trace, limit)
            trace.pop()
            refs.pop()
        return
    raise ValueError(it)


def I(text, *lens):
    return ('i', tuple(lens), text)


def B(cond, lab):
    return ('b', cond, lab)


def Lb(name):
    return ('L', name)


def A(*alts):
    return ('a', [list(a) for a in alts])


def cmp16(tag, sense, form):
    """skip when the 16-bit compare gives `sense` (nc: row >= player, c: row < player)."""
    if form == 'join':      # ld a,b; cp d; j nz,J; ld a,c; cp e; J: j sense,skip
        return [I('ld a,b', 1), I('cp d', 1), B('nz', f'{tag}j'), I('ld a,c', 1), I('cp e', 1),
                Lb(f'{tag}j'), B(sense, f'{tag}skip')]
    if form == 'split':     # ld a,b; cp d; j c|nc ok|skip; j nz skip|ok; ld a,c; cp e; j sense skip
        other = 'c' if sense == 'nc' else 'nc'
        # row < player decided by carry of high compare
        if sense == 'nc':   # skip if row >= player: high c -> ok, high nz -> skip
            return [I('ld a,b', 1), I('cp d', 1), B('c', f'{tag}ok'), B('nz', f'{tag}skip'),
                    I('ld a,c', 1), I('cp e', 1), B('nc', f'{tag}skip'), Lb(f'{tag}ok')]
        else:               # skip if row < player: high c -> skip, high nz -> ok
            return [I('ld a,b', 1), I('cp d', 1), B('c', f'{tag}skip'), B('nz', f'{tag}ok'),
                    I('ld a,c', 1), I('cp e', 1), B('c', f'{tag}skip'), Lb(f'{tag}ok')]
    raise ValueError(form)


def loop(kind, s, first):
    """One row loop; s is the style dict."""
    t = f'l{kind}'
    items = [Lb(f'{t}top')]
    if s['skip'] == 'push':
        items.append(I('push hl', 1))
    items.append(I('ldh a,(scene_number)' if s['rs'] == 2 else 'ld a,(scene_number)', s['rs']))
    items.append(I('ld b,a', 1))
    items.append(I('ld a,(hl+)', 1))
    items.append(I('cp $FF', 2))
    if s['ff'] == 'jump':
        items.append(B('z', 'none'))
    else:
        items += [B('nz', f'{t}ffok'), I('pop hl' if s['skip'] == 'push' else '', *((1,) if s['skip'] == 'push' else ())),
                  I('sub a', 1), I('ret', 1), Lb(f'{t}ffok')]
    items.append(I('cp b', 1))
    items.append(B('nz', f'{t}s0skip'))
    r = s['rp']
    lo = 'ldh a,' if r == 2 else 'ld a,'
    items += [I(lo + '(player_x)', r), I('ld e,a', 1), I(lo + '(player_x+1)', r), I('ld d,a', 1)]
    items += [I('ld a,(hl+)', 1), I('ld c,a', 1), I('ld a,(hl+)', 1), I('ld b,a', 1)]
    items += cmp16(f'{t}s1', 'nc', s['cmp'])
    items += [I('ld a,(hl+)', 1), I('ld c,a', 1), I('ld a,(hl+)', 1), I('ld b,a', 1)]
    items += cmp16(f'{t}s2', 'c', s['cmp'])
    nsk = 3
    if kind == 16:
        if s['dy'] == 'direct':
            items += [I(lo + '(player_y)', r), I('sub $0A', 2), I('ld e,a', 1), I(lo + '(player_y+1)', r),
                      I('sbc a,$00', 2), I('ld d,a', 1)]
        else:
            items += [I(lo + '(player_y)', r), I('ld e,a', 1), I(lo + '(player_y+1)', r), I('ld d,a', 1),
                      I('ld a,e', 1), I('sub $0A', 2), I('ld e,a', 1), I('ld a,d', 1), I('sbc a,$00', 2),
                      I('ld d,a', 1)]
        items += [I('ld a,(hl+)', 1), I('ld c,a', 1), I('ld a,(hl+)', 1), I('ld b,a', 1)]
        items += cmp16(f'{t}s3', 'nc', s['cmp'])
        items += [I('ld a,(hl+)', 1), I('ld c,a', 1), I('ld a,(hl+)', 1), I('ld b,a', 1)]
        items += cmp16(f'{t}s4', 'c', s['cmp'])
        nsk = 5
    if s['skip'] == 'push':
        items.append(I('pop de', 1))
    items += [I('ld a,(hl+)', 1), I('or $80', 2), I('ret', 1)]
    # skips: HL after the scene byte +1, after x_min +3, x_max +5, y_min +7, y_max +9
    offs = [1, 3, 5, 7, 9][:nsk]
    sk = s['skip']
    if sk == 'push':
        for i in range(nsk):
            pass
        labs = [Lb(f'{t}s{i}skip') for i in range(nsk)]
        items += labs + [I('pop hl', 1), I(f'ld de,{kind}', 3), I('add hl,de', 1), B('', f'{t}top')]
    elif sk == 'chain':
        for i in range(nsk):
            n = (offs[i + 1] if i + 1 < nsk else kind) - offs[i]
            items += [Lb(f'{t}s{i}skip')] + [I('inc hl', 1)] * n
        items.append(B('', f'{t}top'))
    else:
        body = {'de': lambda n: [I(f'ld de,{n}', 3), I('add hl,de', 1)],
                'adc': lambda n: [I('ld a,l', 1), I(f'add a,{n}', 2), I('ld l,a', 1), I('ld a,h', 1),
                                  I('adc a,$00', 2), I('ld h,a', 1)],
                'jrnc': lambda n: [I('ld a,l', 1), I(f'add a,{n}', 2), I('ld l,a', 1), B('nc', f'+{n}'),
                                   I('inc h', 1), Lb(f'+{n}')]}[sk]
        order = list(range(nsk))
        for i in order:
            items += [Lb(f'{t}s{i}skip')] + body(kind - offs[i])
            items.append(B('', f'{t}top'))
    return items


def styles():
    for rs in (2, 3):
        for rp in (2, 3):
            for ff in ('jump', 'inline'):
                for cmp in ('join', 'split'):
                    for dy in ('direct', 'via_de'):
                        for skip in ('de', 'adc', 'jrnc', 'chain', 'push'):
                            yield dict(rs=rs, rp=rp, ff=ff, cmp=cmp, dy=dy, skip=skip)


def run(limit=5):
    total = 0
    for order in ((12, 16), (16, 12)):
        for s in styles():
            items = loop(order[0], s, True) + loop(order[1], s, False)
            labels = {'none': 0x6BDC}
            out = []
            dfs(items, BEGIN, labels, [], out, [], limit)
            if out:
                total += 1
                print(order, s, len(out), '(capped)' if len(out) >= limit else '')
                for p, lens, text in out[0]:
                    print(f'  {p:04X} {" ".join(str(x) for x in lens):8} {text}')
    print('fitting styles:', total)


if __name__ == '__main__' and (len(sys.argv) == 1 or sys.argv[1] == 'nojp'):
    if len(sys.argv) > 1 and sys.argv[1] == 'nojp':
        JP_RULE = False
    run()


# ---------------------------------------------------------------------------
# Per-loop fit table: for each loop kind and style, which (start, end) pairs
# fit; loop tops must be entries (the head reaches them by JP).

def loop_styles():
    for rs in (2, 3):
        for rp in (2, 3):
            for ff in ('jump', 'inline'):
                for cmp in ('join', 'split'):
                    for dy in ('direct', 'via_de'):
                        for skip in ('de', 'adc', 'jrnc', 'chain', 'push'):
                            yield dict(rs=rs, rp=rp, ff=ff, cmp=cmp, dy=dy, skip=skip)


def fit_table(limit=50):
    global END
    saved = END
    res = []
    tops = sorted(e for e in STARTS)
    for kind in (12, 16):
        for s in loop_styles():
            if kind == 12 and s['dy'] == 'via_de':
                continue
            for top in tops:
                for end in range(top + 20, saved + 1):
                    END = end
                    out = []
                    dfs(loop(kind, s, True), top, {'none': 0x6BDC}, [], out, [], limit)
                    if out:
                        res.append((kind, top, end, s, out))
    END = saved
    return res


if __name__ == '__main__' and len(sys.argv) > 1 and sys.argv[1] == 'table':
    if len(sys.argv) > 2 and sys.argv[2] == 'nojp':
        JP_RULE = False
    res = fit_table()
    for kind, top, end, s, out in res:
        print(kind, f'{top:04X}-{end - 1:04X}', s, len(out))


def chains(res):
    by_top = {}
    for r in res:
        by_top.setdefault(r[1], []).append(r)
    found = []

    def go(p, acc):
        if p == 0x6CC7:
            kinds = {r[0] for r in acc}
            if kinds == {12, 16}:
                found.append(list(acc))
            return
        for r in by_top.get(p, []):
            acc.append(r)
            go(r[2], acc)
            acc.pop()
    go(0x6BDE, [])
    return found


if __name__ == '__main__' and len(sys.argv) > 1 and sys.argv[1] == 'chains':
    if len(sys.argv) > 2 and sys.argv[2] == 'nojp':
        JP_RULE = False
    res = fit_table()
    ch = chains(res)
    print('chains:', len(ch))
    for c in ch[:20]:
        print('---')
        for kind, top, end, s, out in c:
            print(kind, f'{top:04X}-{end - 1:04X}', s, len(out))
            for p, lens, text in out[0]:
                print(f'    {p:04X} {" ".join(str(x) for x in lens):8} {text}')
