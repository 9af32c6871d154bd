#!/usr/bin/env python3
"""Tells whether the statuses' colours stay apart for the common colour-vision deficiencies.

Reads the settings' status legend from screenshots of the Display page (tools/shots/display.sh
writes them), simulates deuteranopia, protanopia and tritanopia on each state's colour (Machado,
Oliveira and Fernandes 2009, full severity, in linear RGB) and prints the smallest CIELAB
difference (Delta E*ab, 1976) between the states of each group, per palette and deficiency.
Exits 1 when a pair of the colour-safe palette is closer than the limit.

    tools/colours/check_colours.py [SHOT_DIR] [--limit 20]
"""
import argparse
import itertools
import json
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# Row-major 3x3 matrices on linear RGB.
DEFICIENCIES = {
    "deuteranopia": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413],
                     [-0.011820, 0.042940, 0.968881]],
    "protanopia": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216],
                   [-0.003882, -0.048116, 1.051998]],
    "tritanopia": [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602],
                   [0.004733, 0.691367, 0.303900]],
}


def read_png(path):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB or RGBA PNG without interlacing."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB or RGBA PNGs without interlacing are read")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        filt, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if filt == 1:
                line[x] = (line[x] + a) & 255
            elif filt == 2:
                line[x] = (line[x] + b) & 255
            elif filt == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif filt == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        prev = line
    return width, height, rows


def to_linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(c):
    c = min(1.0, max(0.0, c))
    return 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def simulate(rgb, matrix):
    lin = [to_linear(v) for v in rgb]
    if matrix is None:
        return lin
    return [min(1.0, max(0.0, sum(m * v for m, v in zip(row, lin)))) for row in matrix]


def lab(lin):
    x = 0.4124564 * lin[0] + 0.3575761 * lin[1] + 0.1804375 * lin[2]
    y = 0.2126729 * lin[0] + 0.7151522 * lin[1] + 0.0721750 * lin[2]
    z = 0.0193339 * lin[0] + 0.1191920 * lin[1] + 0.9503041 * lin[2]
    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116
    fx, fy, fz = f(x / 0.95047), f(y), f(z / 1.08883)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def mean_colour(rows, rect):
    x0, y0, x1, y1 = rect
    px = [rows[y][x] for y in range(y0, y1) for x in range(x0, x1)]
    return tuple(sum(p[i] for p in px) / len(px) for i in range(3))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("shots", nargs="?", default=os.path.join(HERE, "..", "..", "docs", "screenshots"))
    ap.add_argument("--limit", type=float, default=20)
    args = ap.parse_args()
    with open(os.path.join(HERE, "states.json")) as f:
        manifest = json.load(f)
    failed, report = False, []
    for palette, shot in manifest["shots"].items():
        path = os.path.join(args.shots, shot)
        if not os.path.exists(path):
            print(f"missing shot {path}: run tools/shots/display.sh first", file=sys.stderr)
            return 2
        _, _, rows = read_png(path)
        colours = {name: mean_colour(rows, rect) for name, rect in manifest["states"].items()}
        for deficiency, matrix in [("normal", None)] + list(DEFICIENCIES.items()):
            labs = {n: lab(simulate(c, matrix)) for n, c in colours.items()}
            for group, names in manifest["groups"].items():
                worst = min(((math.dist(labs[a], labs[b]), a, b) for a, b in itertools.combinations(names, 2)))
                report.append((palette, deficiency, group, worst))
                if palette == "safe" and worst[0] < args.limit:
                    failed = True
    print(f"{'palette':8} {'vision':13} {'states':10} smallest Delta E*ab (pair)")
    for palette, deficiency, group, (d, a, b) in report:
        flag = "  < limit" if palette == "safe" and d < args.limit else ""
        print(f"{palette:8} {deficiency:13} {group:10} {d:6.1f}  ({a} / {b}){flag}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
