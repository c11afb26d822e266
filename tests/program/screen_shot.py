"""The X display's root window as the screen shows it: what the X server, or a Wayland
compositor drawing into it, put there."""

import subprocess


class Screen:
    def __init__(self):
        ppm = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"],
                             check=True, capture_output=True).stdout
        # P6 header: magic, width, height, maximum value, each followed by white space.
        fields = ppm.split(maxsplit=4)
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = fields[4]

    def row(self, y):
        start = 3 * self.width * y
        return self.pixels[start:start + 3 * self.width]

    def find(self, colour):
        """The x and y of every pixel of `colour`, an (r, g, b) triple."""
        wanted = bytes(colour)
        found = []
        for y in range(self.height):
            row = self.row(y)
            at = row.find(wanted)
            while at >= 0:
                if at % 3 == 0:
                    found.append((at // 3, y))
                at = row.find(wanted, at + 1)
        return found

    def has(self, colour):
        wanted = bytes(colour)
        at = self.pixels.find(wanted)
        while at >= 0:
            if at % 3 == 0:
                return True
            at = self.pixels.find(wanted, at + 1)
        return False

    def box_unlike(self, background, least):
        """The box (left, top, right, bottom) of a window on a desktop of the colour `background`:
        its rows hold at least `least` pixels of another colour, which a pointer's few pixels do
        not, and its edges are where most of those rows begin and end."""
        # Per channel, a byte for each pixel: 1 where it differs from the background's.
        tables = [bytes(0 if value == channel else 1 for value in range(256))
                  for channel in background]
        rows = []
        for y in range(self.height):
            row = self.row(y)
            differs = 0
            for channel in range(3):
                differs |= int.from_bytes(row[channel::3].translate(tables[channel]), "big")
            if not differs:
                continue
            mask = differs.to_bytes(self.width, "big")
            if mask.count(1) >= least:
                rows.append((y, mask.index(1), self.width - 1 - mask[::-1].index(1)))
        if not rows:
            return None
        lefts = sorted(left for _, left, _ in rows)
        rights = sorted(right for _, _, right in rows)
        return lefts[len(lefts) // 2], rows[0][0], rights[len(rights) // 2], rows[-1][0]

if __name__ == "__main__":
    # screen_shot.py DESKTOP_RGB: prints the box of what is not the desktop's colour, as
    # "left top right bottom", or nothing when the desktop shows alone.
    import sys
    box = Screen().box_unlike(tuple(bytes.fromhex(sys.argv[1])), 200)
    if box:
        print(*box)
