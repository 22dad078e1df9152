"""logoview's window on a virtual X display (Xvfb): it shows the same pixels as the PNG that
--output writes, scaled up by a whole factor, and a key closes it with exit code 0. Without a
display it says so rather than wait for a key in a window nobody sees."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from test_logoview import LOGOVIEW, netpbm, read_bytes, read_ppm, test_picture, write_ppm  # noqa: E402,E501

TOOLS = ("xvfb-run", "xdotool", "xwd")

# Inside the virtual display: start the viewer, wait for its window, photograph it, press a
# key in it, and report the viewer's exit code.
SESSION = r"""
"$LOGOVIEW" "$PICTURE" > /dev/null &
viewer=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^logoview$' | head -n 1)
[ -n "$window" ] || { kill $viewer; exit 90; }
sleep 1
xwd -silent -id "$window" > "$SHOT"
xdotool key --window "$window" space
timeout 20 tail --pid=$viewer -f /dev/null || { kill $viewer; exit 91; }
wait $viewer
"""


def read_xwd(data):
    """(width, height, rows of (r, g, b)) from an X window dump of a true-color window."""
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks, color_entries = fields[14:17], fields[19]
    assert bits_per_pixel == 32, bits_per_pixel
    pixels = data[header_size + 12 * color_entries:]
    order = "big" if byte_order else "little"

    def component(value, mask):
        shift = (mask & -mask).bit_length() - 1
        return (value & mask) >> shift

    rows = []
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + 4 * width]
        values = [int.from_bytes(line[4 * x:4 * x + 4], order) for x in range(width)]
        rows.append([tuple(component(v, m) for m in masks) for v in values])
    return width, height, rows


@unittest.skipUnless(all(shutil.which(tool) for tool in TOOLS),
                     "needs " + ", ".join(TOOLS) + " (Debian: xvfb xdotool x11-apps)")
class WindowTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="logoview-window-")

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def check_window(self, picture):
        png = os.path.join(self.dir, "screen.png")
        subprocess.run([LOGOVIEW, "--output", png, picture], check=True, timeout=60,
                       stdout=subprocess.DEVNULL)
        width, height, expected = read_ppm(netpbm(["pngtopnm", png]))

        shot = os.path.join(self.dir, "shot.xwd")
        env = dict(os.environ, LOGOVIEW=LOGOVIEW, PICTURE=picture, SHOT=shot)
        result = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1920x1200x24",
                                 "sh", "-c", SESSION], env=env, timeout=120,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.assertEqual(result.returncode, 0, result.stderr.decode(errors="replace"))

        shot_width, shot_height, rows = read_xwd(read_bytes(shot))
        scale = shot_width // width
        self.assertGreater(scale, 1)
        self.assertEqual((shot_width, shot_height), (width * scale, height * scale))
        wrong = [(x, y) for y in range(shot_height) for x in range(shot_width)
                 if rows[y][x] != expected[y // scale][x // scale]]
        self.assertEqual(wrong[:5], [], "%d window pixels differ" % len(wrong))

    def test_a_256_color_picture(self):
        self.check_window("/usr/share/games/heroes/pics/heroes.pcx")

    def test_a_16_color_picture(self):
        ppm = os.path.join(self.dir, "ega.ppm")
        write_ppm(ppm, test_picture(600, 300, 16))
        picture = os.path.join(self.dir, "ega.pcx")
        with open(picture, "wb") as f:
            f.write(netpbm(["ppmtopcx", "-planes=4"], ppm))
        self.check_window(picture)


class NoDisplayTest(unittest.TestCase):
    def test_without_a_display_the_viewer_says_so_instead_of_waiting(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        result = subprocess.run([LOGOVIEW, "/usr/share/games/heroes/pics/heroes.pcx"],
                                env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                timeout=30)
        self.assertEqual(result.returncode, 2)
        self.assertIn(b"logoview: no display to open a window on", result.stderr)


if __name__ == "__main__":
    unittest.main()
