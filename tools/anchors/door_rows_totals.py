import door_rows_count as m
tot=0; nv=0; fit=0
variants=[]
for push in (False,True):
    for shared in (False,True):
        for chain in (False,True):
            if push and chain: continue
            for extra in (False,True):
                variants.append(dict(push=push,shared_match=shared,chain=chain,extra_none=extra))
for order in ((12,16),(16,12)):
    for o1 in variants:
        for o2 in variants:
            n,_=m.count(m.loop_steps(order[0],o1)+m.loop_steps(order[1],o2),m.START,m.END)
            nv+=1; tot+=n; fit+= n>0
print('free grammar: structure variants',nv,'fitting',fit,'layouts',tot)
ns=0
for order in ((12,16),(16,12)):
    for st in m.styles():
        ns+=1
print('consistent styles tried', ns)
