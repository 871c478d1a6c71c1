#!/usr/bin/env python3
"""Writes one icon image with a 256-colour palette (8 bits per pixel), the kind a Windows MAINICON
of 256 colours holds; ImageMagick writes a 32-bit image whenever the picture has transparency.

    convert icon.png -depth 8 rgba:- | ico256.py WIDTH HEIGHT OUT.ico

Pixels with alpha below 128 are transparent: set in the AND mask, palette entry 0 (black) in the
colour bitmap, as Windows draws them. The other pixels are opaque and must use at most 255 colours.
"""
import struct
import sys


def main():
    width, height, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    rgba = sys.stdin.buffer.read()
    if len(rgba) != width * height * 4:
        sys.exit(f"ico256: expected {width}x{height} RGBA pixels, got {len(rgba)} bytes")
    pixels = [rgba[i:i + 4] for i in range(0, len(rgba), 4)]
    opaque = sorted({p[:3] for p in pixels if p[3] >= 128} - {b"\0\0\0"})
    if len(opaque) > 255:
        sys.exit(f"ico256: {len(opaque)} opaque colours, at most 255 fit beside black")
    palette = [b"\0\0\0"] + opaque
    index = {c: i for i, c in enumerate(palette)}

    colour_row = (width + 3) // 4 * 4
    mask_row = ((width + 31) // 32) * 4
    colours, mask = bytearray(), bytearray()
    for y in reversed(range(height)):  # bottom-up, as in every BMP
        row = pixels[y * width:(y + 1) * width]
        colours += bytes(index[p[:3]] if p[3] >= 128 else 0 for p in row)
        colours += bytes(colour_row - width)
        bits = bytearray(mask_row)
        for x, p in enumerate(row):
            if p[3] < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits

    table = b"".join(bytes((c[2], c[1], c[0], 0)) for c in palette)
    table += bytes(4 * (256 - len(palette)))
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 8, 0,
                         len(colours) + len(mask), 0, 0, 256, 0)
    image = header + table + bytes(colours) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    directory += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 8, len(image), 22)
    with open(out, "wb") as f:
        f.write(directory + image)


main()
