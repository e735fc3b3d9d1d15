#!/usr/bin/env python3
"""The Windows icon holds the window's own drawings at every size Windows asks
for, and the program carries them all.

The .ico's directory must list each size once, as 32-bit images whose data
lies in the file and says the same size; a size that is a whole multiple of
16 or 32 must be that drawing's pixels repeated (the 256 one from the 32
drawing), so that no blurred or foreign picture passes. In the .exe, the
icon group that the resource compiler wrote must list the same sizes.

Usage: windows_icon_test.py ICO EXE XPM16 XPM32 SIZE...
"""
import struct
import sys


def fail(message):
    sys.exit(f"windows_icon_test: {message}")


def read_xpm(path):
    """The drawing's rows of (r, g, b, a), from the XPM the window uses."""
    with open(path, encoding="ascii") as file:
        strings = [line.split('"')[1] for line in file if line.startswith('"')]
    width, height, colours, per = map(int, strings[0].split())
    palette = {}
    for entry in strings[1:1 + colours]:
        key, value = entry[:per], entry[per:].split()[-1]
        if value == "None":
            palette[key] = (0, 0, 0, 0)
        else:
            palette[key] = (int(value[1:3], 16), int(value[3:5], 16), int(value[5:7], 16), 255)
    rows = strings[1 + colours:1 + colours + height]
    return [[palette[row[x * per:(x + 1) * per]] for x in range(width)] for row in rows]


def bitmap_pixels(data, size):
    """The rows, top first, of a 32-bit image as an .ico holds it."""
    header, width, height, planes, bits = struct.unpack_from("<IiiHH", data, 0)
    if header != 40 or width != size or height != 2 * size or planes != 1 or bits != 32:
        fail(f"the {size} px image's header says {width}x{height // 2}, {bits} bits")
    stride = 4 * size
    if len(data) < header + stride * size:
        fail(f"the {size} px image is cut short")
    rows = []
    for y in range(size):
        row = data[header + stride * (size - 1 - y):header + stride * (size - y)]
        rows.append([(row[x + 2], row[x + 1], row[x], row[x + 3]) for x in range(0, stride, 4)])
    return rows


def same_picture(pixels, drawing, size):
    factor = size // len(drawing)
    for y in range(size):
        for x in range(size):
            want = drawing[y // factor][x // factor]
            got = pixels[y][x]
            # A transparent pixel's colour is never seen.
            if want[3] != got[3] or (want[3] and want[:3] != got[:3]):
                return f"pixel {x},{y} is {got}, the drawing's {want}"
    return None


def main():
    ico_path, exe_path, xpm16, xpm32 = sys.argv[1:5]
    sizes = sorted(int(size) for size in sys.argv[5:])
    drawings = {16: read_xpm(xpm16), 32: read_xpm(xpm32)}

    with open(ico_path, "rb") as file:
        ico = file.read()
    reserved, kind, count = struct.unpack_from("<HHH", ico, 0)
    if reserved != 0 or kind != 1:
        fail(f"{ico_path} is no icon file")
    listed = []
    for i in range(count):
        width, height, _, _, planes, bits, length, offset = struct.unpack_from(
            "<BBBBHHII", ico, 6 + 16 * i)
        size = width or 256  # 0 stands for 256
        if (height or 256) != size or bits != 32:
            fail(f"entry {i} is {width}x{height} in {bits} bits, not a square 32-bit image")
        if offset + length > len(ico):
            fail(f"the {size} px image lies beyond the file's end")
        listed.append(size)
        pixels = bitmap_pixels(ico[offset:offset + length], size)
        for drawn in (32, 16):
            if size % drawn == 0:
                problem = same_picture(pixels, drawings[drawn], size)
                if problem:
                    fail(f"the {size} px image is not the {drawn} px drawing: {problem}")
                break
        else:
            if not any(pixel[3] for row in pixels for pixel in row):
                fail(f"the {size} px image is empty")
    if sorted(listed) != sizes:
        fail(f"{ico_path} holds the sizes {sorted(listed)}, not {sizes}")

    # The icon group (GRPICONDIR) in the program's resources: the header,
    # then 14 bytes for each image, the last two its resource number.
    with open(exe_path, "rb") as file:
        exe = file.read()
    header = struct.pack("<HHH", 0, 1, len(sizes))
    start = exe.find(header)
    while start >= 0:
        entries = [struct.unpack_from("<BBBBHHIH", exe, start + 6 + 14 * i)
                   for i in range(len(sizes))]
        if sorted(entry[0] or 256 for entry in entries) == sizes and all(
                entry[1] == entry[0] and entry[5] == 32 for entry in entries):
            print(f"windows_icon_test: the icon and {exe_path} hold {sizes} px")
            return
        start = exe.find(header, start + 1)
    fail(f"{exe_path} carries no icon group of the sizes {sizes}")


main()
