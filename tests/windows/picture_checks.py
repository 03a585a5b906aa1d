#!/usr/bin/python3
"""Checks of a read-back editor picture (the editor's OpenGL surface alone),
as a person would judge it:
    picture_checks.py scope IMAGE
The scope shows a lit tube face (teal-blue, brighter in the middle than in
the masked corners), the graticule's vertical lines darker than the face
between them, and along the bottom the dark banner strip with light text.
Prints PASS or FAIL with the figures; exit code 0 only on PASS."""

import subprocess
import sys

BANNER_UNITS = 21  # the strip's height in UI units; the display is 4:3 above it


def load(path):
    size = subprocess.run(["/usr/bin/identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    raw = subprocess.run(["/usr/bin/convert", path, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    return width, height, raw


class picture:
    def __init__(self, path):
        self.width, self.height, self.raw = load(path)

    def rgb(self, x, y):
        i = (y * self.width + x) * 3
        return self.raw[i] / 255.0, self.raw[i + 1] / 255.0, self.raw[i + 2] / 255.0

    def mean(self, x, y, w, h):
        """Mean red, green, blue and grey of a rectangle."""
        total, n = [0.0, 0.0, 0.0], 0
        for yy in range(max(0, y), min(self.height, y + h)):
            for xx in range(max(0, x), min(self.width, x + w)):
                for c, v in enumerate(self.rgb(xx, yy)):
                    total[c] += v
                n += 1
        r, g, b = (t / max(1, n) for t in total)
        return r, g, b, (r + g + b) / 3.0

    def bright_share(self, x, y, w, h, level=0.75):
        pixels = [(xx, yy) for yy in range(y, y + h) for xx in range(x, x + w)]
        return sum(1 for xx, yy in pixels if sum(self.rgb(xx, yy)) / 3.0 > level) / max(1, len(pixels))


def check_scope(path):
    p = picture(path)
    failures, figures = [], []
    if p.width < 200 or p.height < 150:
        return ["picture too small: %dx%d" % (p.width, p.height)], figures

    # The display is 4:3 above the strip: the strip is what is left below.
    display_h = round(p.width * 3 / 4)
    banner_h = p.height - display_h
    if not 0 < banner_h <= p.height // 8:
        # A display that is not 4:3 (a wide window) keeps the strip's share.
        banner_h = round(p.height * BANNER_UNITS / (BANNER_UNITS + 400))
        display_h = p.height - banner_h
    figures.append("display %dx%d, strip %d rows" % (p.width, display_h, banner_h))

    # Tube face: the middle is lit and blue-green, the corners darker.
    cx, cy = p.width // 2, display_h // 2
    r, g, b, face = p.mean(cx - 60, cy - 100, 40, 60)
    _, _, _, corner = p.mean(0, 0, 8, 8)
    figures.append("face grey %.2f (r %.2f g %.2f b %.2f), corner %.2f" % (face, r, g, b, corner))
    if not 0.15 < face < 0.8:
        failures.append("the tube face is not lit (%.2f)" % face)
    if not (b > r + 0.15 and g > r + 0.05):
        failures.append("the tube face is not teal-blue")
    if not corner < face - 0.1:
        failures.append("the corners are not darker than the face")

    # Graticule: ten divisions across 800 image units, lines at 29.5 + 74.1 k;
    # a line column is darker than the middle of its division.
    scale = p.width / 800.0
    contrasts = []
    for k in (1, 2, 3, 6, 7, 8):
        line_x = round((29.5 + 74.1 * k) * scale)
        between_x = round((29.5 + 74.1 * (k + 0.5)) * scale)
        rows = (round(display_h * 0.12), round(display_h * 0.2))
        line = min(p.mean(x, rows[0], 1, rows[1])[3] for x in range(line_x - 1, line_x + 2))
        between = p.mean(between_x - 1, rows[0], 3, rows[1])[3]
        contrasts.append(between - line)
    figures.append("graticule contrast %s" % " ".join("%.2f" % c for c in contrasts))
    if min(contrasts) < 0.05:
        failures.append("the graticule's lines are not darker than the face")

    # Banner strip: darker than the face, with light text across it.
    _, _, _, strip = p.mean(0, p.height - banner_h, p.width, banner_h)
    text = p.bright_share(0, p.height - banner_h, p.width, banner_h)
    figures.append("strip grey %.2f, light share %.3f" % (strip, text))
    if not strip < face - 0.1:
        failures.append("no dark strip along the bottom")
    if not 0.02 < text < 0.5:
        failures.append("no text in the strip")
    return failures, figures


def main():
    if len(sys.argv) != 3 or sys.argv[1] != "scope":
        sys.exit(__doc__)
    failures, figures = check_scope(sys.argv[2])
    print(("FAIL: " + "; ".join(failures) if failures else "PASS: scope drawn") + " (" + ", ".join(figures) + ")")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
