#!/usr/bin/env python3
"""Plays Quorvane on a private Xvfb display the way a person does.

Starts Xvfb and the built game, then drives the pointer with xdotool and reads
the screen with ImageMagick: the caption and the place of the window, the
pointer's jump on a press, a domino dragged and taken off again, and a whole
5 x 4 game solved from the numbers on the screen, with one domino refused on
the way, up to the congratulation.
The screenshots are kept as artefacts. Everything started here is ended by its
PID in the end, and the whole run is bounded by one deadline.
"""

import argparse
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import traceback

# The whole play. Ending the processes afterwards takes at most 16 s more,
# which keeps the run inside CTest's timeout of 120 s.
DEADLINE_SECONDS = 90
# How long one step may take to show its effect on the screen.
STEP_SECONDS = 10

SCREEN_W, SCREEN_H = 1280, 800

# Layout of the window, in client pixels.
PANEL_WIDTH = 265
IMAGE_LAID_OUT = (613, 529)
SIZE_GROUP = (16, 16, 233, 65)
AVAIL_LIST = (16, 320, 100, 260)
ADDED_LIST = (136, 320, 100, 265)
BACK_RGB = (0xFF, 0xFF, 0xF0)  # BackColor 0xF0FFFF is stored blue-green-red
DARK = 110  # mean channel value below which a pixel belongs to text

IMPORT = "/usr/bin/import"
CONVERT = "/usr/bin/convert"


class Failure(Exception):
    pass


class Deadline:
    def __init__(self, seconds):
        self.end = time.monotonic() + seconds

    def left(self):
        return self.end - time.monotonic()

    def bound(self, seconds):
        left = self.left()
        if left <= 0:
            raise Failure("the overall deadline of %d s has passed" % DEADLINE_SECONDS)
        return min(seconds, left)


def end_processes(named):
    """Ends each (name, process) that still runs: politely first, then by force."""
    for name, proc in named:
        if proc is None or proc.poll() is not None:
            continue
        proc.terminate()
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            try:
                proc.wait(timeout=3)
            except subprocess.TimeoutExpired:
                print("e2e: %s pid %d did not end" % (name, proc.pid), file=sys.stderr)


def trunc_div(a, b):
    """Integer division that truncates toward zero, as the window's layout code does."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


class Image:
    """A screenshot as 8-bit RGB pixels."""

    @classmethod
    def from_xwd(cls, xwd):
        """Reads xwd's dump of a 24-bit screen: a header of 25 big-endian words, a colour map, the pixels."""
        if len(xwd) < 100:
            raise Failure("truncated xwd dump")
        head = struct.unpack(">25I", xwd[:100])
        header_size, pixmap_format, depth, width, height = head[0], head[2], head[3], head[4], head[5]
        byte_order, bits_per_pixel, bytes_per_line = head[7], head[11], head[12]
        masks, ncolors = head[14:17], head[19]
        if pixmap_format != 2 or depth != 24 or bits_per_pixel not in (24, 32) or \
                tuple(sorted(masks)) != (0xFF, 0xFF00, 0xFF0000):
            raise Failure("unexpected xwd dump: format %d, depth %d, %d bits per pixel, masks %s"
                          % (pixmap_format, depth, bits_per_pixel, masks))
        start = header_size + 12 * ncolors
        pixels = xwd[start:start + height * bytes_per_line]
        if len(pixels) != height * bytes_per_line:
            raise Failure("truncated xwd dump")
        size = bits_per_pixel // 8
        if bytes_per_line != size * width:
            pixels = b"".join(pixels[y * bytes_per_line:y * bytes_per_line + size * width] for y in range(height))

        # Where a channel's byte lies within a pixel's bytes.
        def offset(mask):
            shift = {0xFF: 0, 0xFF00: 1, 0xFF0000: 2}[mask]
            return shift if byte_order == 0 else size - 1 - shift
        rgb = bytearray(3 * width * height)
        for channel, mask in enumerate(masks):
            rgb[channel::3] = pixels[offset(mask)::size]
        return cls(b"P6 %d %d 255\n" % (width, height) + bytes(rgb))

    def __init__(self, ppm):
        fields = []
        pos = 0
        while len(fields) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            if ppm[pos:pos + 1] == b"#":
                pos = ppm.index(b"\n", pos)
                continue
            start = pos
            while not ppm[pos:pos + 1].isspace():
                pos += 1
            fields.append(ppm[start:pos])
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure("unexpected screenshot format %r" % fields)
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = ppm[pos + 1:pos + 1 + 3 * self.width * self.height]
        if len(self.data) != 3 * self.width * self.height:
            raise Failure("truncated screenshot")

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def crop(self, x, y, w, h):
        rows = []
        for yy in range(y, y + h):
            i = 3 * (yy * self.width + x)
            rows.append(self.data[i:i + 3 * w])
        return b"".join(rows)

    def bbox_of(self, rgb, x0, y0, x1, y1):
        """Bounding box (left, top, right, bottom), inclusive, of the pixels of one colour in a region."""
        target = bytes(rgb)
        left = top = None
        right = bottom = -1
        for y in range(y0, y1):
            row = self.data[3 * (y * self.width + x0):3 * (y * self.width + x1)]
            first = -1
            for i in range(0, len(row), 3):
                if row[i:i + 3] == target:
                    first = i // 3
                    break
            if first < 0:
                continue
            last = first
            for i in range(len(row) - 3, 3 * first - 1, -3):
                if row[i:i + 3] == target:
                    last = i // 3
                    break
            left = x0 + first if left is None else min(left, x0 + first)
            right = max(right, x0 + last)
            top = y if top is None else top
            bottom = y
        return None if left is None else (left, top, right, bottom)

    def text_lines(self, x, y, w, h, dark_below=DARK):
        """Number of separate runs of rows that hold dark pixels: the lines of text in a list box."""
        runs = 0
        inside = False
        for yy in range(y, y + h):
            i = 3 * (yy * self.width + x)
            row = self.data[i:i + 3 * w]
            # No channel that dark, no pixel that dark: most rows end here.
            dark = min(row) < dark_below and \
                any(sum(row[j:j + 3]) < 3 * dark_below for j in range(0, len(row), 3))
            if dark and not inside:
                runs += 1
            inside = dark
        return runs

    def has_dark(self, x, y, w, h):
        return self.text_lines(x, y, w, h) > 0


class Session:
    def __init__(self, binary, artifacts, deadline):
        self.binary = binary
        self.artifacts = artifacts
        self.deadline = deadline
        self.xvfb = None
        self.game = None
        self.game_log = None
        self.env = None
        self.folders = None
        self.saved = []

    # ---- processes -------------------------------------------------------

    def start_xvfb(self):
        # Another test may look for a free display at the same moment: a
        # number whose lock appears meanwhile makes Xvfb exit, and the next
        # number is tried. Xvfb names its display on the pipe once it accepts
        # clients. Low numbers are left to real servers and other tools.
        first = 100 + os.getpid() % 800
        for n in list(range(first, 900)) + list(range(100, first)):
            if os.path.exists("/tmp/.X%d-lock" % n) or os.path.exists("/tmp/.X11-unix/X%d" % n):
                continue
            text = self.try_xvfb(n)
            if text:
                break
            self.xvfb = None
        else:
            raise Failure("no free X display between :100 and :899")
        display = ":" + text
        self.env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                     "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"):
            self.env.pop(name, None)
        self.env["DISPLAY"] = display
        self.env["QT_QPA_PLATFORM"] = "xcb"
        # A fresh data and settings folder: the game starts on a new puzzle,
        # and no player's or other run's saved game is read or written.
        self.folders = tempfile.mkdtemp(prefix="quorvane-e2e-")
        self.env["XDG_DATA_HOME"] = os.path.join(self.folders, "data")
        self.env["XDG_CONFIG_HOME"] = os.path.join(self.folders, "config")
        print("e2e: Xvfb pid %d on display %s" % (self.xvfb.pid, display))

    def try_xvfb(self, n):
        """Starts Xvfb on display n: the number it reports once ready, or None if n was taken."""
        read_end, write_end = os.pipe()
        try:
            # No reset when the last client leaves: between two xdotool calls
            # the server must stay as it is.
            with open(os.path.join(self.artifacts, "xvfb.log"), "wb") as log:
                self.xvfb = subprocess.Popen(
                    ["Xvfb", ":%d" % n, "-displayfd", str(write_end), "-screen", "0",
                     "%dx%dx24" % (SCREEN_W, SCREEN_H), "-nolisten", "tcp", "-noreset"],
                    pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log)
            os.close(write_end)
            write_end = -1
            text = b""
            while not text.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], self.deadline.bound(STEP_SECONDS))
                if not ready:
                    raise Failure("Xvfb on :%d did not get ready within %d s" % (n, STEP_SECONDS))
                chunk = os.read(read_end, 64)
                if not chunk:
                    self.xvfb.wait(timeout=self.deadline.bound(STEP_SECONDS))
                    return None
                text += chunk
            return text.decode().strip()
        finally:
            os.close(read_end)
            if write_end >= 0:
                os.close(write_end)

    def start_game(self):
        self.game_log = open(os.path.join(self.artifacts, "game.log"), "wb")
        # Started as the menu starts it. Any argument, also one Qt would act on, is
        # refused before a window exists (tests/app/test_command_line).
        self.game = subprocess.Popen([self.binary], env=self.env, stdin=subprocess.DEVNULL,
                                     stdout=self.game_log, stderr=subprocess.STDOUT)
        print("e2e: game pid %d" % self.game.pid)

    def check_game_alive(self):
        code = self.game.poll() if self.game else None
        if code is not None:
            self.game_log.flush()
            with open(self.game_log.name, "rb") as log:
                tail = log.read()[-2000:].decode(errors="replace")
            raise Failure("the game exited with code %d; its output:\n%s" % (code, tail))

    def stop(self):
        end_processes((("game", self.game), ("Xvfb", self.xvfb)))
        if self.game_log:
            self.game_log.close()
        if self.folders:
            shutil.rmtree(self.folders, ignore_errors=True)

    # ---- tools -----------------------------------------------------------

    def run(self, args, timeout=STEP_SECONDS, check=True):
        try:
            done = subprocess.run(args, env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                                  timeout=self.deadline.bound(timeout))
        except subprocess.TimeoutExpired:
            raise Failure("%s did not finish within %d s" % (args[0], timeout))
        if check and done.returncode != 0:
            raise Failure("%s failed (%d): %s" % (" ".join(args), done.returncode,
                                                  done.stderr.decode(errors="replace").strip()))
        return done

    def xdotool(self, *args):
        return self.run(["xdotool"] + [str(a) for a in args]).stdout.decode()

    def screenshot(self, name=None):
        # xwd is quick enough to poll with; the artefacts are kept as PNG.
        if name is None:
            return Image.from_xwd(self.run(["xwd", "-root", "-silent"]).stdout)
        path = os.path.join(self.artifacts, name)
        self.run([IMPORT, "-silent", "-window", "root", path])
        self.saved.append(path)
        return Image(self.run([CONVERT, path, "-depth", "8", "ppm:-"]).stdout)

    def save_window(self, wid, name):
        path = os.path.join(self.artifacts, name)
        self.run([IMPORT, "-silent", "-window", str(wid), path])
        self.saved.append(path)

    def pointer(self):
        values = dict(line.split("=", 1) for line in self.xdotool("getmouselocation", "--shell").split())
        return int(values["X"]), int(values["Y"])

    def visible_windows(self, name_pattern):
        done = self.run(["xdotool", "search", "--onlyvisible", "--name", name_pattern], check=False)
        return [int(w) for w in done.stdout.split()]

    def geometry(self, wid):
        out = self.run(["xwininfo", "-id", str(wid)]).stdout.decode()
        fields = {}
        for line in out.splitlines():
            if ":" in line:
                key, value = line.split(":", 1)
                fields[key.strip()] = value.strip()
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]))

    def prop(self, wid, name):
        return self.run(["xprop", "-id", str(wid), name]).stdout.decode().strip()

    def wait_for(self, what, probe, seconds=STEP_SECONDS):
        """Polls probe() until it returns a true value; fails with what it last saw."""
        end = time.monotonic() + seconds
        last = None
        while True:
            self.check_game_alive()
            result, last = probe()
            if result:
                return result
            if time.monotonic() > end:
                raise Failure("%s: not within %d s; last seen: %s" % (what, seconds, last))
            self.deadline.bound(seconds)
            time.sleep(0.05)


class Board:
    """Where the picture and its cells lie on the screen, by the window's own layout rules."""

    def __init__(self, window, cols, rows, left_top=None):
        """left_top: where the picture lies in the window; by default where the window's
        sizing puts it, centred right of the panel in the outer size less 40 pixels."""
        self.window = window
        self.cols, self.rows = cols, rows
        # The laid-out picture shrunk to whole cells.
        self.cell = min(IMAGE_LAID_OUT[0] // cols, IMAGE_LAID_OUT[1] // rows)
        self.width, self.height = cols * self.cell, rows * self.cell
        if left_top is None:
            outer_w, outer_h = window[2], window[3]
            left_top = (PANEL_WIDTH + trunc_div(outer_w - PANEL_WIDTH - self.width, 2),
                        trunc_div(outer_h - self.height - 40, 2))
        self.left, self.top = left_top

    def screen_of(self, x, y):
        """Screen point of a picture pixel."""
        return self.window[0] + self.left + x, self.window[1] + self.top + y

    def corner(self, c, r):
        return (c - 1) * self.cell, (r - 1) * self.cell

    def centre(self, c, r):
        x, y = self.corner(c, r)
        half = self.cell // 2
        return x + half, y + half

    def cells(self):
        return [(c, r) for r in range(1, self.rows + 1) for c in range(1, self.cols + 1)]

    def neighbours(self):
        """Every pair of edge-adjacent cells, each once."""
        pairs = []
        for c, r in self.cells():
            if c < self.cols:
                pairs.append(((c, r), (c + 1, r)))
            if r < self.rows:
                pairs.append(((c, r), (c, r + 1)))
        return pairs

    def fill_colour(self, img, c, r):
        """A pixel of the cell away from its number, its edges and any drag line."""
        x, y = self.corner(c, r)
        return img.pixel(*self.screen_of(x + 8, y + 8))

    def digit_crop(self, img, c, r):
        x, y = self.corner(c, r)
        q = self.cell // 4
        sx, sy = self.screen_of(x + q, y + q)
        return img.crop(sx, sy, self.cell - 2 * q, self.cell - 2 * q)

    def has_digit(self, img, c, r):
        x, y = self.corner(c, r)
        q = self.cell // 4
        sx, sy = self.screen_of(x + q, y + q)
        return img.has_dark(sx, sy, self.cell - 2 * q, self.cell - 2 * q)

    def check_picture(self, img):
        """The board's background fills exactly the picture, up to its outline."""
        wx, wy, ww, wh = self.window
        found = img.bbox_of(BACK_RGB, wx, wy, wx + ww, wy + wh)
        want = (wx + self.left, wy + self.top, wx + self.left + self.width - 1, wy + self.top + self.height - 1)
        if found is None:
            return False, "no board background on the screen"
        ok = all(want[i] <= found[i] <= want[i] + 3 for i in (0, 1)) and \
            all(want[i] - 3 <= found[i] <= want[i] for i in (2, 3))
        return ok, "background %s, picture %s" % (found, want)


def list_lines(img, window, box, dark_below=DARK):
    x, y, w, h = box
    # Inset past the frame of the used list; the entries start further in.
    return img.text_lines(window[0] + x + 3, window[1] + y + 3, w - 6, h - 6, dark_below)


def group_cells(board, img):
    """Cells with identical pixels in their middle show the same number."""
    groups = {}
    for cell in board.cells():
        if not board.has_digit(img, *cell):
            raise Failure("cell %s shows no number" % (cell,))
        groups.setdefault(board.digit_crop(img, *cell), []).append(cell)
    by_cell = {}
    for gid, cells in enumerate(groups.values()):
        for cell in cells:
            by_cell[cell] = gid
    sizes = sorted(len(cells) for cells in groups.values())
    # A full set of values 1..Rows shows every value on Rows + 1 cells.
    if sizes != [board.rows + 1] * board.rows:
        raise Failure("the numbers on the %d x %d board fall into groups of %s, not %d groups of %d"
                      % (board.cols, board.rows, sizes, board.rows, board.rows + 1))
    return by_cell


def solve(board, groups):
    """Covers the board with dominoes, every unordered pair of numbers exactly once."""
    order = board.cells()
    covered = set()
    used = set()
    dominoes = []

    def search():
        free = next((cell for cell in order if cell not in covered), None)
        if free is None:
            return True
        c, r = free
        for other in ((c + 1, r), (c, r + 1)):
            if other[0] > board.cols or other[1] > board.rows or other in covered:
                continue
            pair = frozenset((groups[free], groups[other]))
            if pair in used:
                continue
            covered.update((free, other))
            used.add(pair)
            dominoes.append((free, other))
            if search():
                return True
            dominoes.pop()
            used.discard(pair)
            covered.difference_update((free, other))
        return False

    if not search():
        raise Failure("the numbers on the board admit no covering by the domino set")
    return dominoes


class Play:
    def __init__(self, session):
        self.s = session
        self.main = None
        self.window = None

    def find_main_window(self):
        # Found by its process, so that a wrong caption is reported as such.
        def probe():
            done = self.s.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.s.game.pid)], check=False)
            wins = [int(w) for w in done.stdout.split()]
            return (wins[0] if len(wins) == 1 else None), "windows %s" % wins
        self.main = self.s.wait_for("the game's window appears", probe, seconds=20)
        name = self.s.xdotool("getwindowname", self.main).rstrip("\n")
        if name != "Quorvane":
            raise Failure("caption %r, expected 'Quorvane'" % name)
        if self.s.visible_windows("^Quorvane$") != [self.main]:
            raise Failure("another window is captioned Quorvane: %s" % self.s.visible_windows("^Quorvane$"))
        self.window = self.s.geometry(self.main)
        x, y, w, h = self.window
        if (w, h) != (900, 598):
            raise Failure("client area %d x %d, expected 900 x 598" % (w, h))
        hints = self.s.prop(self.main, "WM_NORMAL_HINTS")
        if "minimum size: 900 by 598" not in hints or "maximum size: 900 by 598" not in hints:
            raise Failure("the window can be resized: %s" % hints)
        # No window manager adds a frame here, so the outer and the client position agree.
        if (x, y) != ((SCREEN_W - w) // 2, (SCREEN_H - h) // 2):
            raise Failure("window at (%d, %d), not centred on the %d x %d screen" % (x, y, SCREEN_W, SCREEN_H))
        print("e2e: window 0x%x captioned 'Quorvane' at (%d, %d), %d x %d" % (self.main, x, y, w, h))

    def board_state(self, board, img, placed):
        """Whether the picture shows exactly the dominoes in placed, each in one colour."""
        colours = {}
        for cell in board.cells():
            colours[cell] = board.fill_colour(img, *cell)
        seen = set()
        for a, b in placed:
            if colours[a] != colours[b] or colours[a] == BACK_RGB:
                return False, "domino %s-%s shows %s and %s" % (a, b, colours[a], colours[b])
            seen.update((a, b))
        for cell in board.cells():
            if cell not in seen and colours[cell] != BACK_RGB:
                return False, "free cell %s shows %s" % (cell, colours[cell])
        return True, "ok"

    def expect_screen(self, what, board, placed, avail, added, name=None):
        def probe():
            self.no_box()
            img = self.s.screenshot()
            ok, seen = board.check_picture(img)
            if not ok:
                return None, seen
            ok, seen = self.board_state(board, img, placed)
            if not ok:
                return None, seen
            lines = (list_lines(img, self.window, AVAIL_LIST), list_lines(img, self.window, ADDED_LIST))
            if lines != (avail, added):
                return None, "available/used lists show %d/%d entries, expected %d/%d" % (lines + (avail, added))
            return img, "ok"
        img = self.s.wait_for(what, probe)
        if name:
            img = self.s.screenshot(name)
        return img

    def press(self, board, c, r, expect_jump):
        """Presses the left button inside a cell; on a free cell the pointer must jump."""
        x, y = board.corner(c, r)
        start = board.screen_of(x + 10, y + board.cell - 10)
        self.s.xdotool("mousemove", *start)
        self.s.wait_for("the pointer reaches %s" % (start,),
                        lambda: (self.s.pointer() == start, self.s.pointer()), seconds=5)
        self.s.xdotool("mousedown", 1)
        if not expect_jump:
            return start
        fx, fy = board.centre(c, r)
        wx, wy = self.window[0], self.window[1]
        target = (wx + board.left + fx + 8, wy + board.top + fy - 20)
        self.s.wait_for("a press on free cell (%d, %d) moves the pointer to %s" % (c, r, target),
                        lambda: (self.s.pointer() == target, self.s.pointer()), seconds=5)
        return target

    def drag(self, board, start, end):
        self.press(board, *start, expect_jump=True)
        # The press moved the pointer, so go to the end cell from wherever it is now.
        target = board.screen_of(*board.centre(*end))
        self.s.xdotool("mousemove", *target)
        self.s.wait_for("the pointer reaches %s" % (target,),
                        lambda: (self.s.pointer() == target, self.s.pointer()), seconds=5)
        self.s.xdotool("mouseup", 1)

    def no_box(self):
        wins = [w for w in self.s.visible_windows("^Quorvane$") if w != self.main]
        if wins:
            self.s.save_window(wins[0], "unexpected-box.png")
            raise Failure("a message box appeared while the game was not finished (unexpected-box.png)")

    def run(self):
        s = self.s
        self.find_main_window()

        # The first puzzle is 6 x 5. No window manager adds a frame here, so
        # the outer size is the client area's.
        board = Board(self.window, 6, 5)
        img = self.expect_screen("the 6 x 5 puzzle is drawn", board, [], 15, 0, name="01-start.png")
        group_cells(board, img)

        # A press on a free cell moves the pointer; a release on the same cell places nothing.
        jumped = self.press(board, 3, 2, expect_jump=True)
        print("e2e: a press on cell (3, 2) moved the pointer to %s" % (jumped,))
        s.xdotool("mouseup", 1)
        self.expect_screen("a release on the pressed cell places nothing", board, [], 15, 0, name="02-press.png")

        # A domino dragged to the right, then taken off by a press on its right cell.
        domino = ((3, 2), (4, 2))
        self.drag(board, *domino)
        self.expect_screen("the dragged domino lies on the board", board, [domino], 14, 1, name="03-domino.png")
        pressed_at = self.press(board, 4, 2, expect_jump=False)
        self.expect_screen("a press on the domino takes it off", board, [], 15, 0)
        if s.pointer() != pressed_at:
            raise Failure("a press on a covered cell moved the pointer from %s to %s" % (pressed_at, s.pointer()))
        s.xdotool("mouseup", 1)
        self.expect_screen("the release after a removal places nothing", board, [], 15, 0, name="04-removed.png")

        # "5 x 4" is the first item of the size group: the upper one, below the
        # caption, of the two in the left of its three columns.
        gx, gy, gw, gh = SIZE_GROUP
        s.xdotool("mousemove", self.window[0] + gx + gw // 6, self.window[1] + gy + 29, "click", 1)
        # A new puzzle does not move the picture; only its size changes.
        board = Board(self.window, 5, 4, (board.left, board.top))
        # Away from the board, so that nothing but numbers is read.
        s.xdotool("mousemove", 5, 5)
        img = self.expect_screen("the 5 x 4 puzzle is drawn", board, [], 10, 0, name="05-board-5x4.png")
        groups = group_cells(board, img)
        solution = solve(board, groups)

        # A second pair of neighbours with the numbers of a solution domino,
        # to be refused once that domino lies on the board.
        refused = None
        for k, (a, b) in enumerate(solution):
            twin = next((pair for pair in board.neighbours()
                         if not set(pair) & {a, b}
                         and frozenset(groups[x] for x in pair) == frozenset((groups[a], groups[b]))), None)
            if twin:
                solution.insert(0, solution.pop(k))
                refused = twin
                break

        print("e2e: solved the 5 x 4 board from its pixels: %s" % solution)
        if refused:
            print("e2e: %s-%s repeats the numbers of the first domino" % refused)
        placed = []
        refusal = None
        total = len(solution)
        for k, (a, b) in enumerate(solution):
            # Every other domino is dragged leftward or upward.
            self.drag(board, *((b, a) if k % 2 else (a, b)))
            placed.append((a, b))
            if k + 1 < total:
                self.expect_screen("domino %d of %d lies on the board" % (k + 1, total), board, placed,
                                   total - k - 1, k + 1, name="06-first-domino.png" if k == 0 else None)
            if k == 0 and refused:
                self.drag(board, *refused)
                box = self.wait_box("a box refuses the domino %s-%s that lies on the board already" % refused)
                s.screenshot("07-refused.png")
                refusal = self.check_box(box, "07-refused-box.png", beside=board)
                self.close_box(box)
                self.expect_screen("the refused domino changes nothing", board, placed, total - 1, 1)
        if refused is None:
            print("e2e: note: no two neighbours repeat a domino on this board; no refusal tried")

        box = self.wait_box("the congratulation box appears after the last domino")
        s.screenshot("08-solved.png")
        congratulation = self.check_box(box, "09-box.png")
        if refusal is not None and congratulation == refusal:
            raise Failure("the box after the last domino looks like the box that refused a domino")
        self.close_box(box)
        self.expect_screen("the solved board stays after the box", board, placed, 0, total, name="10-end.png")
        s.check_game_alive()

    def wait_box(self, what):
        def probe():
            wins = [w for w in self.s.visible_windows("^Quorvane$") if w != self.main]
            return (wins[0] if len(wins) == 1 else None), "other windows %s" % wins
        return self.s.wait_for(what, probe)

    def close_box(self, box):
        self.s.xdotool("windowfocus", "--sync", box)
        self.s.xdotool("key", "Return")

        def probe():
            wins = self.s.visible_windows("^Quorvane$")
            return wins == [self.main], "windows %s" % wins
        self.s.wait_for("the box closes on Return", probe)

    def check_box(self, box, name, beside=None):
        """Checks a message box of the game and returns the pixels of its text.
        Beside a board, the box covers none of its cells; else it is centred."""
        s = self.s
        caption = s.xdotool("getwindowname", box).rstrip("\n")
        if caption != "Quorvane":
            raise Failure("the box is captioned %r, expected 'Quorvane'" % caption)
        if not s.prop(box, "_NET_WM_PID").endswith("= %d" % s.game.pid):
            raise Failure("the box belongs to another process")
        state = s.prop(box, "_NET_WM_STATE")
        if "_NET_WM_STATE_MODAL" not in state:
            raise Failure("the box is not modal: %s" % state)
        x, y, w, h = s.geometry(box)
        if not (100 <= w < self.window[2] and 40 <= h < 200):
            raise Failure("the box is %d x %d, not a small message box" % (w, h))
        if beside is not None:
            bx, by = beside.screen_of(0, 0)
            if x < bx + beside.width and bx < x + w and y < by + beside.height and by < y + h:
                raise Failure("the box at (%d, %d), %d x %d, covers the board at (%d, %d), %d x %d"
                              % (x, y, w, h, bx, by, beside.width, beside.height))
            if x < 0 or y < 0 or x + w > SCREEN_W or y + h > SCREEN_H:
                raise Failure("the box at (%d, %d), %d x %d, is not on the screen whole" % (x, y, w, h))
        elif abs(2 * x + w - SCREEN_W) > 2 or abs(2 * y + h - SCREEN_H) > 2:
            raise Failure("the box at (%d, %d), %d x %d, is not centred on the screen" % (x, y, w, h))
        s.save_window(box, name)
        img = s.screenshot()
        if not img.has_dark(x, y, w, h // 2):
            raise Failure("the box shows no text")
        print("e2e: box 'Quorvane' %d x %d at (%d, %d), modal" % (w, h, x, y))
        return (w, h, img.crop(x, y, w, h // 2))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--artifacts", required=True)
    args = parser.parse_args()

    deadline = Deadline(DEADLINE_SECONDS)
    os.makedirs(args.artifacts, exist_ok=True)
    for old in os.listdir(args.artifacts):
        path = os.path.join(args.artifacts, old)
        if os.path.isfile(path):
            os.remove(path)

    # Stopped by a signal (Ctrl+C, a runner giving up), the processes are still ended.
    def on_signal(number, frame):
        raise Failure("stopped by signal %d" % number)
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)

    missing = [tool for tool in ("Xvfb", "xdotool", "xwininfo", "xprop", "xwd") if shutil.which(tool) is None]
    missing += [tool for tool in (IMPORT, CONVERT) if not os.access(tool, os.X_OK)]
    if missing:
        print("e2e: FAIL: missing tools %s (scripts/deps installs them)" % missing, file=sys.stderr)
        return 1

    session = Session(os.path.abspath(args.binary), args.artifacts, deadline)
    started = time.monotonic()
    try:
        session.start_xvfb()
        session.start_game()
        Play(session).run()
        outcome = 0
    except Exception as failure:
        if isinstance(failure, Failure):
            print("e2e: FAIL: %s" % failure, file=sys.stderr)
        else:
            print("e2e: FAIL: the driver broke:\n%s" % traceback.format_exc(), file=sys.stderr)
        outcome = 1
        if session.xvfb and session.xvfb.poll() is None:
            try:
                session.deadline = Deadline(5)
                session.screenshot("failure.png")
            except Failure:
                pass
    finally:
        session.stop()
    for path in session.saved:
        print("e2e: artefact %s" % path)
    print("e2e: %s after %.1f s" % ("passed" if outcome == 0 else "failed", time.monotonic() - started))
    return outcome


if __name__ == "__main__":
    sys.exit(main())
