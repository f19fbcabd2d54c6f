#!/usr/bin/env python3
"""Writes the four unrolled edge-strip builders of metatile_expander.sm83.

Each builder is 12 identical tile steps and 12 identical attribute steps; this
prints them from the step tables below, with their guest addresses, for
pasting between the builders' frame lines in the listing (the listing stays
the translator's source). Run: python3 make_strip_builders.py [left|right|top|bottom]
"""
import sys

TILE_RECORD = ["ld a,(de)", "ld h,$00", "ld l,a", "add hl,hl", "add hl,hl", "ld a,l",
               "add a,$FD", "ld l,a", "ld a,h", "adc a,$D7", "ld h,a"]
ATTRIBUTE_RECORD = TILE_RECORD[:6] + ["add a,$30", "ld l,a", "ld a,h", "adc a,$DA", "ld h,a"]
COPY = ["ld a,(hl+)", "ld (bc),a"]
C_PLUS_24 = ["ld a,c", "add a,$18", "ld c,a"]
C_MINUS_23 = ["ld a,c", "sub $17", "ld c,a"]
C_PLUS_1 = ["inc c"]
C_PLUS_23 = ["ld a,$17", "add a,c", "ld c,a"]
NEXT_ROW = ["inc de"]
NEXT_COLUMN = ["ld a,(map_column_height)", "add a,e", "ld e,a", "ld a,d", "adc a,$00", "ld d,a"]
BANK_1 = ["ld a,$01", "ldh (wram_bank_shadow),a", "ldh (reg_svbk),a"]
BANK_2 = ["ld a,$02", "ldh (wram_bank_shadow),a", "ldh (reg_svbk),a"]

COLUMN_PLACEMENT = COPY + C_PLUS_24 + COPY + C_MINUS_23 + COPY + C_PLUS_24 + COPY + C_MINUS_23
ROW_PLACEMENT = COPY + C_PLUS_1 + COPY + C_PLUS_23 + COPY + C_PLUS_1 + COPY + C_MINUS_23
STEPS = {
    "column tile": TILE_RECORD + COLUMN_PLACEMENT + NEXT_ROW,
    "column attribute": BANK_1 + ATTRIBUTE_RECORD + BANK_2 + COLUMN_PLACEMENT + NEXT_ROW,
    "row tile": TILE_RECORD + ROW_PLACEMENT + NEXT_COLUMN,
    "row attribute": BANK_1 + ATTRIBUTE_RECORD + BANK_2 + ROW_PLACEMENT + BANK_1 + NEXT_COLUMN,
}
# builder: (tile steps' first address, attribute steps' first address, kind)
BUILDERS = {
    "left": (0x54C4, 0x569F, "column"),
    "right": (0x597A, 0x5B55, "column"),
    "top": (0x5E9C, 0x608F, "row"),
    "bottom": (0x63CA, 0x65BD, "row"),
}


def length(instruction):
    op, _, operands = instruction.partition(" ")
    if op in ("ldh", "jr", "sub", "and", "cp", "adc", "bit", "srl", "rr", "sra", "swap"):
        return 2 if op != "adc" or not operands.endswith(("a,b", "a,c", "a,d", "a,e", "a,h", "a,l")) else 1
    if op in ("jp", "call"):
        return 3
    if op == "add":
        return 1 if operands in ("hl,hl", "hl,de", "a,a", "a,b", "a,c", "a,d", "a,e", "a,h", "a,l") else 2
    if op == "ld":
        dst, src = operands.split(",", 1)
        if src.startswith("(") and src not in ("(de)", "(bc)", "(hl)", "(hl+)", "(hl-)"):
            return 3
        if dst.startswith("(") and dst not in ("(de)", "(bc)", "(hl)", "(hl+)", "(hl-)"):
            return 3
        if dst in ("bc", "de", "hl", "sp"):
            return 3
        return 1 if src in ("a", "b", "c", "d", "e", "h", "l", "(de)", "(bc)", "(hl)", "(hl+)", "(hl-)") else 2
    return 1


def steps(first, step):
    size = sum(length(i) for i in step)
    lines = []
    for k in range(12):
        addr = first + k * size
        lines.append(f"; step {k}")
        for i in step:
            lines.append(f"{addr:04X}: {i}")
            addr += length(i)
    return lines, first + 12 * size


def builder(name):
    tile_first, attribute_first, kind = BUILDERS[name]
    tiles, after_tiles = steps(tile_first, STEPS[kind + " tile"])
    attributes, after_attributes = steps(attribute_first, STEPS[kind + " attribute"])
    return tiles, after_tiles, attributes, after_attributes


if __name__ == "__main__":
    for name in sys.argv[1:] or BUILDERS:
        tiles, after_tiles, attributes, after_attributes = builder(name)
        print(f"; {name}: tile steps end at {after_tiles:04X}, attribute steps at {after_attributes:04X}")
        print("\n".join(tiles))
        print("\n".join(attributes))
