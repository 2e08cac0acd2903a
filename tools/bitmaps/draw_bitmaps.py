#!/usr/bin/env python3
"""Draws the main window's toolbar bitmaps, their disabled forms and the window
icon with its mask, as uncompressed Windows bitmap files (24 bits per pixel; the
mask 1 bit per pixel, a 0 bit where the icon shows).

Usage: draw_bitmaps.py OUTPUT_DIR
"""
import math
import struct
import sys

SIZE = 20
FACE = (192, 192, 192)  # the buttons' own face colour, so the images blend in
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
DARK = (128, 128, 128)


class Canvas:
    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.pixels = [[background] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1 + 1):
            self.put(x, y0, colour)
            self.put(x, y1, colour)
        for y in range(y0, y1 + 1):
            self.put(x0, y, colour)
            self.put(x1, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.put(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)

    def disc(self, cx, cy, r, colour):
        for y in range(self.height):
            for x in range(self.width):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, colour)

    def arc(self, cx, cy, r, start_deg, end_deg, colour):
        for i in range(64):
            a = math.radians(start_deg + (end_deg - start_deg) * i / 63)
            self.put(round(cx + r * math.cos(a)), round(cy - r * math.sin(a)), colour)

    def polygon(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(min(ys), max(ys) + 1):
            xs = []
            for (xa, ya), (xb, yb) in zip(points, points[1:] + points[:1]):
                if (ya <= y < yb) or (yb <= y < ya):
                    xs.append(xa + (y - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for xa, xb in zip(xs[0::2], xs[1::2]):
                for x in range(math.ceil(xa), math.floor(xb) + 1):
                    self.put(x, y, colour)


def new_page(c):
    c.polygon([(4, 2), (12, 2), (16, 6), (16, 17), (4, 17)], WHITE)
    c.line(4, 2, 12, 2, BLACK); c.line(12, 2, 16, 6, BLACK); c.line(16, 6, 16, 17, BLACK)
    c.line(4, 17, 16, 17, BLACK); c.line(4, 2, 4, 17, BLACK)
    c.line(12, 2, 12, 6, BLACK); c.line(12, 6, 16, 6, BLACK)


def open_folder(c):
    yellow, dark_yellow = (255, 214, 64), (160, 120, 0)
    c.fill(2, 5, 8, 6, dark_yellow)
    c.fill(2, 7, 15, 16, dark_yellow)
    c.polygon([(5, 10), (18, 10), (15, 16), (2, 16)], yellow)
    c.frame(2, 7, 15, 16, BLACK)
    c.line(5, 10, 18, 10, BLACK); c.line(18, 10, 15, 16, BLACK)


def floppy(c):
    blue = (40, 70, 160)
    c.fill(3, 3, 16, 16, blue)
    c.frame(3, 3, 16, 16, BLACK)
    c.fill(6, 3, 13, 8, WHITE)
    c.fill(11, 4, 12, 7, blue)
    c.fill(6, 11, 13, 16, (220, 220, 220))
    c.line(6, 11, 13, 11, BLACK)


def pencil(c):
    wood, lead, rubber = (240, 200, 60), (60, 60, 60), (230, 110, 110)
    for i in range(10):
        c.line(5 + i, 14 - i, 7 + i, 16 - i, wood)
    c.line(4, 13, 14, 3, BLACK); c.line(7, 16, 17, 6, BLACK)
    c.fill(14, 2, 17, 5, rubber)
    c.line(3, 17, 5, 15, lead); c.put(3, 16, lead); c.put(4, 17, lead)


def go_arrow(c):
    green = (0, 160, 60)
    c.polygon([(5, 3), (16, 10), (5, 17)], green)
    c.line(5, 3, 16, 10, BLACK); c.line(16, 10, 5, 17, BLACK); c.line(5, 3, 5, 17, BLACK)


def chart(c):
    c.fill(3, 3, 16, 16, WHITE)
    c.frame(3, 3, 16, 16, BLACK)
    for x0, top, colour in ((5, 10, (200, 40, 40)), (8, 6, (40, 120, 200)), (11, 8, (0, 160, 60)), (14, 12, (240, 180, 0))):
        c.fill(x0, top, x0 + 1, 15, colour)


def antenna(c):
    mast = (60, 60, 60)
    c.line(10, 6, 10, 17, mast); c.line(6, 17, 10, 9, mast); c.line(14, 17, 10, 9, mast)
    c.disc(10, 6, 1, (200, 40, 40))
    for r in (4, 7):
        c.arc(10, 6, r, 20, 70, (40, 70, 160)); c.arc(10, 6, r, 110, 160, (40, 70, 160))


def station(c):
    wall, roof = (230, 220, 190), (180, 50, 40)
    c.fill(4, 10, 13, 17, wall); c.frame(4, 10, 13, 17, BLACK)
    c.polygon([(3, 10), (8, 5), (14, 10)], roof)
    c.fill(7, 13, 9, 17, (120, 80, 40))
    c.line(16, 3, 16, 17, BLACK); c.arc(16, 3, 3, 200, 340, (40, 70, 160))


def sun(c):
    yellow, orange = (255, 210, 0), (230, 120, 0)
    for k in range(8):
        a = math.radians(k * 45)
        c.line(round(10 + 5 * math.cos(a)), round(10 - 5 * math.sin(a)),
               round(10 + 8 * math.cos(a)), round(10 - 8 * math.sin(a)), orange)
    c.disc(10, 10, 4.5, yellow)
    c.arc(10, 10, 4.5, 0, 360, orange)


def printer(c):
    body = (210, 210, 210)
    c.fill(6, 2, 14, 8, WHITE); c.frame(6, 2, 14, 8, BLACK)
    c.fill(2, 8, 17, 14, body); c.frame(2, 8, 17, 14, BLACK)
    c.put(15, 10, (0, 160, 60))
    c.fill(5, 12, 14, 17, WHITE); c.frame(5, 12, 14, 17, BLACK)
    c.line(7, 14, 12, 14, DARK); c.line(7, 16, 11, 16, DARK)


def help_mark(c):
    blue = (40, 90, 200)
    c.disc(10, 10, 8.5, blue)
    for x0, y0, x1, y1 in ((7, 6, 8, 5), (8, 5, 12, 5), (12, 5, 13, 6), (13, 6, 13, 8), (13, 8, 10, 11), (10, 11, 10, 12)):
        c.line(x0, y0, x1, y1, WHITE)
    c.line(8, 6, 8, 7, WHITE); c.line(11, 6, 12, 7, WHITE); c.line(11, 10, 11, 11, WHITE)
    c.fill(10, 14, 11, 15, WHITE)


def disabled(source):
    """The classic greyed look: the drawing's shape in dark grey over a white
    copy shifted one pixel down and right."""
    c = Canvas(source.width, source.height, FACE)
    shape = [[source.pixels[y][x] != FACE for x in range(source.width)] for y in range(source.height)]
    for y in range(source.height):
        for x in range(source.width):
            if shape[y][x]:
                lum = sum(source.pixels[y][x]) / 3
                if lum < 200:
                    c.put(x + 1, y + 1, WHITE)
    for y in range(source.height):
        for x in range(source.width):
            if shape[y][x] and sum(source.pixels[y][x]) / 3 < 200:
                c.put(x, y, DARK)
    return c


def write_bmp24(path, canvas):
    row = (canvas.width * 3 + 3) & ~3
    data = bytearray()
    for y in reversed(range(canvas.height)):
        line = bytearray()
        for r, g, b in canvas.pixels[y]:
            line += bytes((b, g, r))
        data += line + bytes(row - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, canvas.width, canvas.height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, 'wb') as out:
        out.write(header + info + data)


def write_bmp1(path, width, height, shown):
    """shown(x, y) true where the icon shows: those pixels are 0 bits."""
    row = ((width + 31) // 32) * 4
    data = bytearray()
    for y in reversed(range(height)):
        bits = bytearray(row)
        for x in range(width):
            if not shown(x, y):
                bits[x // 8] |= 0x80 >> (x % 8)
        data += bits
    offset = 54 + 8
    header = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 1, 0, len(data), 2835, 2835, 2, 2)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    with open(path, 'wb') as out:
        out.write(header + info + palette + data)


def icon():
    """A 16 x 16 mast sending waves, on a transparent ground."""
    clear = (255, 0, 255)
    c = Canvas(16, 16, clear)
    c.disc(7.5, 7.5, 7.6, (40, 90, 200))
    c.line(7, 5, 7, 13, WHITE); c.line(8, 5, 8, 13, WHITE)
    c.line(4, 13, 7, 7, WHITE); c.line(11, 13, 8, 7, WHITE)
    c.disc(7.5, 4, 1.2, (255, 210, 0))
    c.arc(7.5, 4, 4, 20, 60, (255, 210, 0)); c.arc(7.5, 4, 4, 120, 160, (255, 210, 0))
    return c, clear


TOOLS = [
    ('New', new_page, False), ('Open', open_folder, False), ('Save', floppy, True), ('Edit', pencil, True),
    ('Go', go_arrow, True), ('Chart', chart, True), ('Antenne', antenna, False), ('Station', station, False),
    ('IR5', sun, False), ('Print', printer, True), ('Help', help_mark, False),
]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    for name, draw, has_disabled in TOOLS:
        c = Canvas(SIZE, SIZE, FACE)
        draw(c)
        write_bmp24(f'{out}/{name}.bmp', c)
        if has_disabled:
            write_bmp24(f'{out}/{name}Disabled.bmp', disabled(c))
    c, clear = icon()
    write_bmp24(f'{out}/IconeHlv16.bmp', c)
    write_bmp1(f'{out}/IconeHlv16Mask.bmp', 16, 16, lambda x, y: c.pixels[y][x] != clear)


if __name__ == '__main__':
    main()
