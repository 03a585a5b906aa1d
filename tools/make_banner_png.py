#!/usr/bin/python3
"""Makes assets/banner.png: a 494 x 21 RGB image holding two lines of white on
black, anti-aliased, italic sans-serif lettering, one per colour channel:

- red: the notice that the banner strip shows, within columns 5 to 424 so that
  it repeats every 426 columns with a small gap, framed by five-pointed stars;
- green: a longer notice from column 5 on (up to column 492), which the strip
  does not show.

Blue stays 0. The lettering is rendered by ImageMagick's convert with the
DejaVu Sans Oblique font (Debian packages imagemagick and fonts-dejavu-extra),
as large as the shown line allows, glyphs between pixel rows 4 and 18; the
longer line must fit at the same size.

Usage: tools/make_banner_png.py [output.png]
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_writer import write_png  # noqa: E402

CONVERT = "/usr/bin/convert"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf"
WIDTH, HEIGHT = 494, 21
LEFT = 5
BASELINE = 15
SHOWN = "★ Korva, the phosphor oscilloscope by quillfen ★ quillfen.net ★"
SHOWN_LAST_COLUMN = 424
LONGER = "★ Korva, the phosphor oscilloscope by quillfen ★ thank you for listening ★"
LONGER_LAST_COLUMN = 492
TOP_ROW, BOTTOM_ROW = 4, 18


def lettering(text, pointsize, canvas_width=WIDTH):
    """Renders one line; returns its rows of grey bytes and its ink box."""
    drawn = [CONVERT, "-size", "%dx%d" % (canvas_width, HEIGHT), "xc:black",
             "-font", FONT, "-pointsize", str(pointsize), "-fill", "white",
             "-annotate", "+%d+%d" % (LEFT, BASELINE), text]
    box = subprocess.run(drawn + ["-format", "%@", "info:"], check=True,
                         capture_output=True, text=True).stdout
    size, x, y = box.split("+")
    w, h = (int(v) for v in size.split("x"))
    pixels = subprocess.run(drawn + ["-depth", "8", "gray:-"], check=True,
                            capture_output=True).stdout
    rows = [pixels[r * canvas_width:(r + 1) * canvas_width] for r in range(HEIGHT)]
    return rows, (int(x), int(y), w, h)


def fits(box, last_column):
    x, y, w, h = box
    return x >= LEFT and x + w - 1 <= last_column and y >= TOP_ROW and y + h - 1 <= BOTTOM_ROW


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "assets", "banner.png")

    # The largest size, in quarter points, at which the shown line fits;
    # measured on a wide canvas so that nothing is clipped while measuring.
    chosen = None
    for quarter in range(40, 80):
        _, box = lettering(SHOWN, quarter / 4, 1000)
        if fits(box, SHOWN_LAST_COLUMN):
            chosen = quarter / 4
    if chosen is None:
        raise SystemExit("the shown line does not fit at any size")
    _, box = lettering(LONGER, chosen, 1000)
    if not fits(box, LONGER_LAST_COLUMN):
        raise SystemExit("the longer line does not fit at %s pt" % chosen)

    red, _ = lettering(SHOWN, chosen)
    green, _ = lettering(LONGER, chosen)
    rows = []
    for r, g in zip(red, green):
        rows.append(b"".join(bytes((rv, gv, 0)) for rv, gv in zip(r, g)))
    write_png(out, WIDTH, HEIGHT, 8, 2, rows)
    print("%s: %s pt" % (out, chosen))


if __name__ == "__main__":
    main()
