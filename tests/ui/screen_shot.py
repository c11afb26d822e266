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
        """The box (left, top, right, bottom) of the rows and columns that hold at least `least`
        pixels of another colour than `background`: a window, without a pointer's few pixels."""
        other = bytes(background)
        columns = [0] * self.width
        rows = []
        for y in range(self.height):
            row = self.row(y)
            count = 0
            for x in range(self.width):
                if row[3 * x:3 * x + 3] != other:
                    columns[x] += 1
                    count += 1
            if count >= least:
                rows.append(y)
        xs = [x for x, count in enumerate(columns) if count >= least]
        if not rows or not xs:
            return None
        return xs[0], rows[0], xs[-1], rows[-1]
