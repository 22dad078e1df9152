"""logoview against independent tools: pictures written by netpbm's ppmtopcx (or by hand),
decoded by pcxtoppm, and the screen the PC would show worked out here from that decoding and
the mode's rules; logoview --output must write exactly that screen. Messages are read from a
pseudo-terminal through pyte."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from ansi_terminal import Program, build_dir  # noqa: E402

LOGOVIEW = os.path.join(build_dir(), "logo", "logoview")
HEROES_PICTURES = "/usr/share/games/heroes/pics"

# ---------------------------------------------------------------------------------------------
# What the PC shows: modes, colors.


class Mode:
    def __init__(self, number, width, height, last_row_offset):
        self.number, self.width, self.height = number, width, height
        self.last_row_offset = last_row_offset


CGA_640 = Mode(0x06, 640, 200, 199)
CGA_320 = Mode(0x04, 320, 200, 199)
EGA_640 = Mode(0x10, 640, 350, 349)
VGA_640 = Mode(0x12, 640, 480, 479)
MCGA_320 = Mode(0x13, 320, 200, 199)


def eight_bits(six):
    """A color register's 6-bit component as the screen's 8-bit one."""
    return (six << 2) | (six >> 4)


def six_to_eight(color):
    return tuple(eight_bits(c) for c in color)


# The CGA monitor's 16 colors (6-bit), in the order of their palette values 00h-07h, 10h-17h.
CGA_COLORS = [(0, 0, 0), (0, 0, 42), (0, 42, 0), (0, 42, 42), (42, 0, 0), (42, 0, 42),
               (42, 21, 0), (42, 42, 42), (21, 21, 21), (21, 21, 63), (21, 63, 21),
               (21, 63, 63), (63, 21, 21), (63, 21, 63), (63, 63, 21), (63, 63, 63)]


def cga_color(palette_value):
    return CGA_COLORS[(palette_value & 7) | (8 if palette_value & 0x10 else 0)]


def ega_color(palette_value):
    """The EGA monitor: bits 5..0 are r g b R G B; capitals two thirds, small letters one."""
    def component(high_bit, low_bit):
        return 42 * ((palette_value >> high_bit) & 1) + 21 * ((palette_value >> low_bit) & 1)
    return (component(2, 5), component(1, 4), component(0, 3))


# The VGA's color registers after setting mode 13h (6-bit), 8 to a line.
VGA_256 = """
000000 00002a 002a00 002a2a 2a0000 2a002a 2a1500 2a2a2a 151515 15153f 153f15 153f3f 3f1515 3f153f 3f3f15 3f3f3f
000000 050505 080808 0b0b0b 0e0e0e 111111 141414 181818 1c1c1c 202020 242424 282828 2d2d2d 323232 383838 3f3f3f
00003f 10003f 1f003f 2f003f 3f003f 3f002f 3f001f 3f0010 3f0000 3f1000 3f1f00 3f2f00 3f3f00 2f3f00 1f3f00 103f00
003f00 003f10 003f1f 003f2f 003f3f 002f3f 001f3f 00103f 1f1f3f 271f3f 2f1f3f 371f3f 3f1f3f 3f1f37 3f1f2f 3f1f27
3f1f1f 3f271f 3f2f1f 3f371f 3f3f1f 373f1f 2f3f1f 273f1f 1f3f1f 1f3f27 1f3f2f 1f3f37 1f3f3f 1f373f 1f2f3f 1f273f
2d2d3f 312d3f 362d3f 3a2d3f 3f2d3f 3f2d3a 3f2d36 3f2d31 3f2d2d 3f312d 3f362d 3f3a2d 3f3f2d 3a3f2d 363f2d 313f2d
2d3f2d 2d3f31 2d3f36 2d3f3a 2d3f3f 2d3a3f 2d363f 2d313f 00001c 07001c 0e001c 15001c 1c001c 1c0015 1c000e 1c0007
1c0000 1c0700 1c0e00 1c1500 1c1c00 151c00 0e1c00 071c00 001c00 001c07 001c0e 001c15 001c1c 00151c 000e1c 00071c
0e0e1c 110e1c 150e1c 180e1c 1c0e1c 1c0e18 1c0e15 1c0e11 1c0e0e 1c110e 1c150e 1c180e 1c1c0e 181c0e 151c0e 111c0e
0e1c0e 0e1c11 0e1c15 0e1c18 0e1c1c 0e181c 0e151c 0e111c 14141c 16141c 18141c 1a141c 1c141c 1c141a 1c1418 1c1416
1c1414 1c1614 1c1814 1c1a14 1c1c14 1a1c14 181c14 161c14 141c14 141c16 141c18 141c1a 141c1c 141a1c 14181c 14161c
000010 040010 080010 0c0010 100010 10000c 100008 100004 100000 100400 100800 100c00 101000 0c1000 081000 041000
001000 001004 001008 00100c 001010 000c10 000810 000410 080810 0a0810 0c0810 0e0810 100810 10080e 10080c 10080a
100808 100a08 100c08 100e08 101008 0e1008 0c1008 0a1008 081008 08100a 08100c 08100e 081010 080e10 080c10 080a10
0b0b10 0c0b10 0d0b10 0f0b10 100b10 100b0f 100b0d 100b0c 100b0b 100c0b 100d0b 100f0b 10100b 0f100b 0d100b 0c100b
0b100b 0b100c 0b100d 0b100f 0b1010 0b0f10 0b0d10 0b0c10 000000 000000 000000 000000 000000 000000 000000 000000
"""
VGA_256_COLORS = [tuple(int(word[i:i + 2], 16) for i in (0, 2, 4)) for word in VGA_256.split()]
assert len(VGA_256_COLORS) == 256

# Palette registers as the BIOS sets them.
DEFAULT_REGISTERS = {
    0x04: [0x00, 0x13, 0x15, 0x17],
    0x06: [0x00, 0x17],
    0x10: [0, 1, 2, 3, 4, 5, 0x14, 7, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F],
    0x12: [0, 1, 2, 3, 4, 5, 0x14, 7, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F],
}


def nearest_cga_color(color):
    """The CGA color nearest to a file color cut to four levels (0, 21, 42, 63 of 63);
    the first in palette-value order on a tie."""
    wanted = [c // 64 * 21 for c in color]
    return min(CGA_COLORS, key=lambda shown: sum((s - w) ** 2 for s, w in zip(shown, wanted)))


def color_rule(mode, pcx):
    """The screen color (8-bit) of each pixel value for this picture in this mode."""
    if pcx.version == 5:
        if mode is MCGA_320:
            if pcx.block is None:
                return lambda v: six_to_eight(VGA_256_COLORS[v])
            return lambda v: six_to_eight([c // 4 for c in pcx.block[v]])
        if mode is VGA_640:
            return lambda v: six_to_eight([c // 4 for c in pcx.palette[v]])
        if mode is EGA_640:
            # The EGA shows every mix of four levels of red, green and blue.
            return lambda v: tuple(c // 64 * 85 for c in pcx.palette[v])
        return lambda v: six_to_eight(nearest_cga_color(pcx.palette[v]))
    if mode is MCGA_320:
        return lambda v: six_to_eight(VGA_256_COLORS[v])
    registers = DEFAULT_REGISTERS[mode.number]
    if mode in (CGA_320, CGA_640):
        return lambda v: six_to_eight(cga_color(registers[v]))
    return lambda v: six_to_eight(ega_color(registers[v]))


def expected_screen(mode, pcx, values):
    """The screen as rows of 8-bit colors: the picture's pixel values (rows from its top) at
    screen rows ymin on, from the left edge, cut at the mode's last row and the screen's width;
    the rest value 0."""
    color_of = color_rule(mode, pcx)
    screen = [[0] * mode.width for _ in range(mode.height)]
    width = min(pcx.xmax - pcx.xmin + 1, mode.width)
    last = min(pcx.ymin + mode.last_row_offset, pcx.ymax)
    for y in range(pcx.ymin, min(last, mode.height - 1) + 1):
        screen[y][:width] = values[y - pcx.ymin][:width]
    return [[color_of(v) for v in row] for row in screen]


# ---------------------------------------------------------------------------------------------
# Files: PCX headers, PPM/PNG through netpbm.


class Pcx:
    def __init__(self, data):
        self.data = data
        word = lambda offset: data[offset] | data[offset + 1] << 8  # noqa: E731
        self.version, self.bits = data[1], data[3]
        self.xmin, self.ymin, self.xmax, self.ymax = (word(o) for o in (4, 6, 8, 10))
        self.palette = [tuple(data[16 + 3 * i:19 + 3 * i]) for i in range(16)]
        self.planes, self.bytes_per_line = data[65], word(66)
        tail = data[-769:]
        self.block = None
        if self.version == 5 and self.bits == 8 and len(data) >= 769 + 128 and tail[0] == 12:
            self.block = [tuple(tail[1 + 3 * i:4 + 3 * i]) for i in range(256)]


def read_ppm(data):
    """(width, height, rows of (r, g, b)) from binary PPM bytes."""
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        if data[position:position + 1] == b"#":
            position = data.index(b"\n", position)
            continue
        end = position
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[position:end])
        position = end
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    width, height = int(fields[1]), int(fields[2])
    pixels = data[position + 1:]
    rows = []
    for y in range(height):
        row = pixels[3 * width * y:3 * width * (y + 1)]
        rows.append([tuple(row[3 * x:3 * x + 3]) for x in range(width)])
    return width, height, rows


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def write_ppm(path, rows):
    height, width = len(rows), len(rows[0])
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (width, height))
        f.write(bytes(c for row in rows for pixel in row for c in pixel))


def netpbm(argv, stdin_path=None):
    with open(stdin_path, "rb") if stdin_path else open(os.devnull, "rb") as stdin:
        return subprocess.run(argv, stdin=stdin, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, check=True).stdout


def decoded_values(pcx_path, pcx):
    """pcxtoppm's decoding of the picture as pixel values: each color's first place in the
    file's palette (the header's 16, or the 256 of the palette block)."""
    _, _, rows = read_ppm(netpbm(["pcxtoppm", pcx_path]))
    palette = pcx.block if pcx.bits == 8 else pcx.palette
    index = {}
    for i, color in enumerate(palette):
        index.setdefault(color, i)
    return [[index[pixel] for pixel in row] for row in rows]


def test_picture(width, height, colors, seed=1):
    """A picture using `colors` colors in stripes, blocks and edges, distinct per pixel
    neighbourhood so that shifts and cuts show."""
    palette = [((i * 97 + seed * 31) % 256, (i * 53 + 40) % 256, (i * 181 + 7 * seed) % 256)
               for i in range(colors)]
    rows = []
    for y in range(height):
        rows.append([palette[(x // 3 + y // 2 + (x * y) // 50 + (x >> 5 ^ y >> 4)) % colors]
                     for x in range(width)])
    return rows


# ---------------------------------------------------------------------------------------------
# Hand-made files: one run-length stream over all rows, so that runs cross row ends.


def encode_stream(data):
    out, i = bytearray(), 0
    while i < len(data):
        run = 1
        while i + run < len(data) and run < 63 and data[i + run] == data[i]:
            run += 1
        if run > 1 or data[i] >= 0xC0:
            out.append(0xC0 | run)
        out.append(data[i])
        i += run
    return bytes(out)


def make_header(bits, planes, width, height, bytes_per_line, palette, version=5):
    header = bytearray(128)
    header[0:4] = bytes([10, version, 1, bits])
    for offset, value in ((8, width - 1), (10, height - 1), (66, bytes_per_line)):
        header[offset:offset + 2] = value.to_bytes(2, "little")
    for i, color in enumerate(palette[:16]):
        header[16 + 3 * i:19 + 3 * i] = bytes(color)
    header[65] = planes
    return bytes(header)


def planar_row(values, bytes_per_line):
    """One row of 16-color pixel values as four planes, most significant bit first."""
    planes = bytearray()
    for plane in range(4):
        for b in range(bytes_per_line):
            byte = 0
            for bit in range(8):
                x = 8 * b + bit
                if x < len(values) and values[x] >> plane & 1:
                    byte |= 0x80 >> bit
            planes.append(byte)
    return bytes(planes)


# ---------------------------------------------------------------------------------------------


class LogoViewTestCase(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="logoview-")

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.dir, name)

    def make_pcx(self, name, rows, *options):
        ppm = self.path(name + ".ppm")
        write_ppm(ppm, rows)
        data = netpbm(["ppmtopcx"] + list(options), ppm)
        with open(self.path(name), "wb") as f:
            f.write(data)
        return self.path(name)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)
        return self.path(name)

    def show(self, argument, cwd=None):
        """logoview --output on the picture; the screen it wrote as rows of colors."""
        png = self.path("screen.png")
        if os.path.exists(png):
            os.remove(png)
        result = subprocess.run([LOGOVIEW, "--output", png, argument], cwd=cwd or self.dir,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(os.path.exists(png), result.stdout.decode(errors="replace"))
        return read_ppm(netpbm(["pngtopnm", png]))

    def assertScreen(self, got, expected):
        width, height, rows = got
        self.assertEqual((width, height), (len(expected[0]), len(expected)))
        wrong = [(x, y, rows[y][x], expected[y][x]) for y in range(height)
                 for x in range(width) if rows[y][x] != expected[y][x]]
        self.assertEqual(len(wrong), 0, "%d pixels differ, first (x, y, got, wanted): %s"
                         % (len(wrong), wrong[:5]))

    def check_picture(self, path, mode, pcx=None, values_from=None):
        """Shows the file and compares with the PC's screen from pcxtoppm's decoding (of
        `values_from` when the file itself is a variant pcxtoppm would read otherwise)."""
        pcx = pcx or Pcx(read_bytes(path))
        source = values_from or path
        values = decoded_values(source, Pcx(read_bytes(source)))
        self.assertScreen(self.show(os.path.basename(path)), expected_screen(mode, pcx, values))
        return values


class PicturesTest(LogoViewTestCase):
    """ppmtopcx's variants, each in the mode it needs, with its palette and with the mode's
    own colors (version 3)."""

    def check_both_versions(self, path, mode):
        self.check_picture(path, mode)
        data = bytearray(read_bytes(path))
        data[1] = 3
        old = self.write("v3-" + os.path.basename(path), bytes(data))
        self.check_picture(old, mode, values_from=path)

    def test_two_colors_640x200(self):
        path = self.make_pcx("mono.pcx", test_picture(637, 200, 2))
        self.assertEqual(Pcx(read_bytes(path)).bits, 1)
        self.check_both_versions(path, CGA_640)

    def test_four_colors_320x200(self):
        rows = test_picture(319, 200, 3)
        rows[5][7] = (0x55, 0xFF, 0xFF)  # a fourth color, exactly light cyan
        path = self.make_pcx("cga.pcx", rows, "-packed")
        self.assertEqual(Pcx(read_bytes(path)).bits, 2)
        self.check_both_versions(path, CGA_320)

    def test_sixteen_colors_640x350(self):
        path = self.make_pcx("ega.pcx", test_picture(636, 350, 16), "-planes=4")
        self.check_both_versions(path, EGA_640)

    def test_sixteen_colors_640x480(self):
        path = self.make_pcx("vga.pcx", test_picture(640, 351, 16, seed=2), "-planes=4")
        self.check_both_versions(path, VGA_640)

    def test_256_colors_320x200(self):
        path = self.make_pcx("mcga.pcx", test_picture(320, 200, 250), "-8bit")
        self.check_both_versions(path, MCGA_320)

    def test_256_colors_without_the_palette_block(self):
        path = self.make_pcx("mcga.pcx", test_picture(320, 200, 250, seed=3), "-8bit")
        data = read_bytes(path)
        stripped = data[:-769]
        self.assertNotEqual(stripped[-769], 12)  # no marker by chance
        cut = self.write("noblock.pcx", stripped)
        pcx = Pcx(stripped)
        self.assertIsNone(pcx.block)
        self.check_picture(cut, MCGA_320, pcx=pcx, values_from=path)

    def test_sixteen_colors_taller_than_the_screen_are_cut(self):
        path = self.make_pcx("tall.pcx", test_picture(200, 600, 16), "-planes=4")
        self.check_picture(path, VGA_640)
        path = self.make_pcx("tall8.pcx", test_picture(100, 260, 200), "-8bit")
        self.check_picture(path, MCGA_320)

    def test_a_picture_placed_down_the_screen_is_drawn_at_its_own_rows(self):
        path = self.make_pcx("placed.pcx", test_picture(120, 190, 200), "-8bit",
                             "-xpos=30", "-ypos=25")
        pcx = Pcx(read_bytes(path))
        self.assertEqual((pcx.xmin, pcx.ymin), (30, 25))
        self.check_picture(path, MCGA_320)

    def test_nothing_shows_beyond_the_right_edge(self):
        # A full 640-pixel picture whose header then claims 636 or 612 pixels: the bits of the
        # last pixels are in the file but lie beyond the picture's edge.
        rows = [[(255, 255, 255)] * 640 for _ in range(40)]
        rows[0][0] = (0, 0, 0)
        full = self.make_pcx("full.pcx", rows, "-planes=4")
        for width in (636, 612):
            data = bytearray(read_bytes(full))
            data[8:10] = (width - 1).to_bytes(2, "little")
            narrow = self.write("narrow%d.pcx" % width, bytes(data))
            pcx = Pcx(bytes(data))
            values = decoded_values(full, Pcx(read_bytes(full)))
            expected = expected_screen(EGA_640, pcx, values)
            self.assertEqual(expected[1][width - 1], (255, 255, 255))
            self.assertEqual(expected[1][width], (0, 0, 0))
            self.assertScreen(self.show(os.path.basename(narrow)), expected)

    def test_four_color_rows_end_at_the_picture_edge(self):
        rows = [[(200, 0, 0)] * 320 for _ in range(30)]
        rows[0][0] = (0, 0, 0)
        rows[0][1] = (0, 0, 200)  # three colors: two bits a pixel
        full = self.make_pcx("full4.pcx", rows, "-packed")
        self.assertEqual(Pcx(read_bytes(full)).bits, 2)
        data = bytearray(read_bytes(full))
        data[8:10] = (317 - 1).to_bytes(2, "little")
        narrow = self.write("narrow4.pcx", bytes(data))
        self.check_picture(narrow, CGA_320, values_from=full)


class HandMadeTest(LogoViewTestCase):
    """Runs that cross the end of a row, which no encoder writes."""

    def test_runs_crossing_row_ends_in_256_colors(self):
        width, height = 320, 200
        values = [[(x // 40 + y // 3) % 7 * 30 + (1 if x > 300 or x < 20 else 0)
                   for x in range(width)] for y in range(height)]
        stream = bytes(v for row in values for v in row)
        data = encode_stream(stream)
        palette = [(i, 255 - i, (i * 7) % 256) for i in range(256)]
        block = bytes([12]) + bytes(c for color in palette for c in color)
        header = make_header(8, 1, width, height, width, [])
        path = self.write("runs.pcx", header + data + block)
        pcx = Pcx(header + data + block)
        self.assertTrue(any(self.crosses_row_end(data, width)))
        self.assertScreen(self.show("runs.pcx"), expected_screen(MCGA_320, pcx, values))
        self.assertTrue(os.path.exists(path))

    def test_runs_crossing_plane_and_row_ends_in_sixteen_colors(self):
        width, height, bytes_per_line = 640, 350, 80
        values = [[15 if x >= 600 or x < 24 else (x // 64 + y // 50) % 16
                   for x in range(width)] for y in range(height)]
        stream = b"".join(planar_row(row, bytes_per_line) for row in values)
        data = encode_stream(stream)
        palette = [(i * 16, 255 - i * 16, 128) for i in range(16)]
        header = make_header(1, 4, width, height, bytes_per_line, palette)
        self.write("runs16.pcx", header + data)
        self.assertTrue(any(self.crosses_row_end(data, 4 * bytes_per_line)))
        self.assertScreen(self.show("runs16.pcx"),
                          expected_screen(EGA_640, Pcx(header + data), values))

    @staticmethod
    def crosses_row_end(data, row_length):
        """For each run, whether it ends beyond the end of the row it starts in."""
        position, i = 0, 0
        while i < len(data):
            count = 1
            if data[i] >= 0xC0:
                count = data[i] & 0x3F
                i += 1
            start_row = position // row_length
            position += count
            i += 1
            yield (position - 1) // row_length != start_row


class RealPictureTest(LogoViewTestCase):
    """Pictures from the Debian package heroes-data, 320 x 200 (and 320 x 400) in 256
    colors with their palettes."""

    def test_heroes_pictures(self):
        for name, picture_height in (("heroes.pcx", 200), ("bonusa.pcx", 400)):
            with self.subTest(name):
                source = os.path.join(HEROES_PICTURES, name)
                path = self.write(name, read_bytes(source))
                pcx = Pcx(read_bytes(path))
                self.assertEqual((pcx.version, pcx.bits, pcx.planes), (5, 8, 1))
                self.assertEqual(pcx.ymax - pcx.ymin + 1, picture_height)
                self.assertIsNotNone(pcx.block)
                self.check_picture(path, MCGA_320)


class FileNamesTest(LogoViewTestCase):
    def test_a_name_without_a_dot_gets_pcx(self):
        path = self.make_pcx("LOGO.pcx", test_picture(50, 40, 5), "-planes=4")
        values = decoded_values(path, Pcx(read_bytes(path)))
        screen = self.show("LOGO")
        self.assertScreen(screen, expected_screen(EGA_640, Pcx(read_bytes(path)), values))

    def test_a_name_with_a_dot_is_used_as_it_is(self):
        # On Linux "..\LOGO" is a file of that name in the current directory.
        self.make_pcx("..\\LOGO", test_picture(50, 40, 5), "-planes=4")
        self.show("..\\LOGO")
        os.rename(self.path("..\\LOGO"), self.path("..\\LOGO.pcx"))
        screen = run_on_terminal(["--output", self.path("o.png"), "..\\LOGO"], self.dir)
        self.assertEqual(error_lines(screen), ["ERROR", "Can't open file - ..\\LOGO"])

    def test_the_logo_file_by_default(self):
        path = self.make_pcx("rodiviz.pcx", test_picture(64, 64, 100, seed=5), "-8bit")
        png = self.path("default.png")
        result = subprocess.run([LOGOVIEW, "--output", png], cwd=self.dir,
                                stdout=subprocess.PIPE, timeout=60)
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stdout, b"\n")  # the empty line; not a terminal, no clearing
        values = decoded_values(path, Pcx(read_bytes(path)))
        self.assertScreen(read_ppm(netpbm(["pngtopnm", png])),
                          expected_screen(MCGA_320, Pcx(read_bytes(path)), values))


def run_on_terminal(arguments, cwd):
    program = Program([LOGOVIEW] + arguments, cwd)
    status = program.wait_exit(timeout=30)
    assert status == 0, "exit code %s" % status
    return program.console.screen


def error_lines(screen):
    """The non-blank lines of the text screen."""
    return [line for line in screen.dump().split("\n") if line.strip()]


class MessagesTest(LogoViewTestCase):
    """Each message on a cleared text screen under "ERROR", exit code 0, nothing written."""

    def check_message(self, name, message):
        png = self.path("never.png")
        screen = run_on_terminal(["--output", png, name], self.dir)
        self.assertEqual(screen.row_text(1).rstrip(), "ERROR")
        self.assertEqual(screen.row_text(2).rstrip(), message)
        self.assertEqual(error_lines(screen), ["ERROR", message])
        self.assertFalse(os.path.exists(png))

    def good_file(self):
        return read_bytes(self.make_pcx("good.pcx", test_picture(20, 10, 4), "-packed"))

    def test_missing_file(self):
        self.check_message("nothere", "Can't open file - nothere.pcx")

    def test_short_header(self):
        self.write("short.pcx", self.good_file()[:100])
        self.check_message("short.pcx", "Error reading file - short.pcx")

    def test_bad_manufacturer(self):
        data = bytearray(self.good_file())
        data[0] = 11
        self.write("maker.pcx", bytes(data))
        self.check_message("maker.pcx", "This is not a valid PCX image file.")

    def test_bad_encoding(self):
        data = bytearray(self.good_file())
        data[2] = 0
        self.write("enc.pcx", bytes(data))
        self.check_message("enc.pcx", "This is not a valid PCX image file.")

    def test_unsupported_formats(self):
        self.make_pcx("true.pcx", test_picture(20, 10, 4), "-24bit")
        self.make_pcx("three.pcx", test_picture(20, 10, 5))  # 3 planes of 1 bit
        for name in ("true.pcx", "three.pcx"):
            with self.subTest(name):
                self.check_message(name, "PCX file is in wrong format - It must be a CGA, EGA, "
                                   "VGA, or MCGA image")

    def test_a_version_five_256_color_file_too_short_for_its_palette(self):
        data = read_bytes(self.make_pcx("tiny.pcx", test_picture(8, 2, 20), "-8bit"))
        self.write("tiny2.pcx", data[:-769])
        result = subprocess.run([LOGOVIEW, "--output", self.path("x.png"), "tiny2.pcx"],
                                cwd=self.dir, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                timeout=30)
        self.assertEqual(result.returncode, 2)
        self.assertIn(b"tiny2.pcx", result.stderr)
        self.assertEqual(result.stderr.count(b"\n"), 1)
        self.assertFalse(os.path.exists(self.path("x.png")))


if __name__ == "__main__":
    unittest.main()
