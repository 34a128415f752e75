#!/usr/bin/python3
"""Plays Quorvane from its accessibility tree and the keyboard alone.

Starts Xvfb, a D-Bus session with the accessibility bus in it and the built
game with Qt's AT-SPI bridge on, then reads the game as a screen reader does,
through pyatspi: the application, its window, the table "Spielfeld" and its
cells, the lists and the message boxes. Every number comes from the cells'
names; the test's own solver finds a covering; the keys (XTest, never a
pointer event) Tab to the board and lay it, in 6 x 5 and then in 5 x 4, up to
the congratulation. The cursor's cell must hold the focus state and send a
focus event on every move, and the laid cells must change their names and
descriptions, with an event for each.

The script runs twice: outside, it starts Xvfb and dbus-run-session, which
runs the script again inside the session to start the accessibility bus and
the game. Each level ends what it started by its PID, within one deadline.
"""

import argparse
import importlib.util
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play_e2e  # noqa: E402  (its Xvfb start and tool runner)

# The whole run inside dbus-run-session; the outer level adds Xvfb and ending
# the processes, which keeps the run inside CTest's timeout of 90 s.
DEADLINE_SECONDS = 60
# How long one step may take to show its effect in the tree.
STEP_SECONDS = 10

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
CONGRATULATION = "Gratulation! Das Puzzle wurde korrekt gelöst!"
HELP_START = "Unter den Zahlen liegen Domino-Steine verborgen"
AVAIL_NAME = "Verfügbare Domino-Steine"
BOARD_NAME = "Spielfeld"
FREE_CELL = r"(\d+), frei"
ADDED_NAME = "Verwendete Domino-Steine"
# The tab chain from "Neues Puzzle" on, as a screen reader names its stops;
# each radio group is one stop, at its checked button, named by any of its items.
# "Menü" comes after the board, before the chain wraps.
SIZES = ("5 x 4", "6 x 5", "7 x 6", "8 x 7", "9 x 8", "10 x 9")
LEVELS = ("Zufall", "Leicht", "Mittel", "Schwer", "Sehr schwer")
CHAIN = [("push button", "Neues Puzzle"), ("push button", "Lösung"), ("radio button", SIZES),
         ("push button", "Zurücksetzen"), ("push button", "Tipp"), ("radio button", LEVELS), ("list", AVAIL_NAME),
         ("list", ADDED_NAME), ("table", "Spielfeld"), ("push button", "Menü")]
BOARD_STOP = CHAIN.index(("table", "Spielfeld"))


def names_stop(nm, name):
    """Whether a stop of the chain, named nm (a name or the names of a group's items), is the one named name."""
    return nm == name or (isinstance(nm, tuple) and name in nm)

Failure = play_e2e.Failure


class Deadline(play_e2e.Deadline):
    def __init__(self, seconds):
        super().__init__(seconds)
        self.seconds = seconds

    def bound(self, seconds):
        left = self.left()
        if left <= 0:
            raise Failure("the overall deadline of %d s has passed" % self.seconds)
        return min(seconds, left)


def label(a, b):
    """A domino's label as the lists show it: larger value first, each in two places."""
    return "%2d - %2d" % (max(a, b), min(a, b))


def solve(numbers, labels):
    """An exact cover of the board by dominoes, each label of the set used once.

    numbers: {(row, col): value}, 0-based. Returns [((row, col), (row, col))]
    with the first cell of each domino before the second in reading order."""
    cells = sorted(numbers)
    rows = 1 + max(r for r, _ in cells)
    cols = 1 + max(c for _, c in cells)
    if len(labels) * 2 != len(cells) or len(set(labels)) != len(labels):
        raise Failure("%d distinct labels cannot cover %d cells: %s" % (len(set(labels)), len(cells), labels))
    left = set(labels)
    covered = set()
    dominoes = []

    def search():
        free = next((cell for cell in cells if cell not in covered), None)
        if free is None:
            return True
        r, c = free
        # The first free cell in reading order pairs with its right or lower neighbour.
        for other in ((r, c + 1), (r + 1, c)):
            if other[0] >= rows or other[1] >= cols or other in covered:
                continue
            name = label(numbers[free], numbers[other])
            if name not in left:
                continue
            left.discard(name)
            covered.update((free, other))
            dominoes.append((free, other))
            if search():
                return True
            dominoes.pop()
            covered.difference_update((free, other))
            left.add(name)
        return False

    if not search():
        raise Failure("the numbers read from the tree admit no covering by the listed dominoes")
    return dominoes


# ---- outside: Xvfb and the D-Bus session ---------------------------------

def outer(args):
    deadline = Deadline(DEADLINE_SECONDS + 15)
    session = play_e2e.Session(None, args.artifacts, deadline)
    bus = None
    try:
        session.start_xvfb()
        env = dict(session.env)
        # Nothing of a desktop session outside may reach the private one.
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE"):
            env.pop(name, None)
        # The error stream carries the buses' messages; the run inside reports on stdout.
        with open(os.path.join(args.artifacts, "dbus.log"), "wb") as log:
            # A session of its own, so that whatever the session bus starts
            # can be ended with it if the inside does not end in time.
            bus = subprocess.Popen(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                    "--inside", "--binary", args.binary, "--artifacts", args.artifacts],
                                   env=env, stdin=subprocess.DEVNULL, stderr=log, start_new_session=True)
        print("e2e: dbus-run-session pid %d" % bus.pid, flush=True)
        try:
            return bus.wait(timeout=deadline.bound(DEADLINE_SECONDS + 10))
        except subprocess.TimeoutExpired:
            print("e2e: FAIL: the run inside the D-Bus session did not end in time", file=sys.stderr)
            return 1
    except Failure as failure:
        print("e2e: FAIL: %s" % failure, file=sys.stderr)
        return 1
    finally:
        if bus is not None and bus.poll() is None:
            os.killpg(bus.pid, signal.SIGTERM)
            try:
                bus.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(bus.pid, signal.SIGKILL)
                bus.wait(timeout=3)
        session.stop()


# ---- inside: the accessibility bus, the game, the play -------------------

class Inside:
    def __init__(self, binary, artifacts, deadline):
        self.binary = binary
        self.artifacts = artifacts
        self.deadline = deadline
        self.launcher = None
        self.game = None
        self.game_log = None
        self.runtime = None
        # A tool runner on the same display, for xdotool.
        self.x = play_e2e.Session(binary, artifacts, deadline)
        self.x.env = dict(os.environ)
        self.events = []

    # ---- processes -------------------------------------------------------

    def start_bus(self):
        from gi.repository import Gio, GLib
        self.launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], stdin=subprocess.DEVNULL,
                                         stdout=subprocess.DEVNULL)
        print("e2e: at-spi-bus-launcher pid %d" % self.launcher.pid, flush=True)
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        # Nobody may ask for the bus before the launcher owns its name, or
        # the session bus would start another launcher of its own.
        def probe():
            if self.launcher.poll() is not None:
                raise Failure("at-spi-bus-launcher exited with code %d" % self.launcher.returncode)
            reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                      "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                                      Gio.DBusCallFlags.NONE, 2000, None)
            return reply.unpack()[0], "org.a11y.Bus has no owner"
        self.wait_for("the accessibility bus starts", probe)

    def start_game(self):
        self.runtime = tempfile.mkdtemp(prefix="quorvane-a11y-")
        # Fresh data and settings folders: a new puzzle, no saved game read or written.
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   XDG_RUNTIME_DIR=self.runtime, XDG_DATA_HOME=os.path.join(self.runtime, "data"),
                   XDG_CONFIG_HOME=os.path.join(self.runtime, "config"))
        self.game_log = open(os.path.join(self.artifacts, "a11y-game.log"), "wb")
        self.game = subprocess.Popen([self.binary], env=env, stdin=subprocess.DEVNULL, stdout=self.game_log,
                                     stderr=subprocess.STDOUT)
        self.x.game = self.game
        self.x.game_log = self.game_log
        print("e2e: game pid %d" % self.game.pid, flush=True)

    def stop(self):
        play_e2e.end_processes((("game", self.game), ("at-spi-bus-launcher", self.launcher)))
        if self.game_log:
            self.game_log.close()
        if self.runtime:
            shutil.rmtree(self.runtime, ignore_errors=True)

    def check_game_alive(self):
        self.x.check_game_alive()

    def wait_for(self, what, probe, seconds=STEP_SECONDS):
        """Polls probe() until it returns a true value, letting the tree's events in between."""
        end = time.monotonic() + seconds
        while True:
            self.check_game_alive()
            self.pump()
            result, last = probe()
            if result:
                return result
            if time.monotonic() > end:
                raise Failure("%s: not within %d s; last seen: %s" % (what, seconds, last))
            self.deadline.bound(seconds)
            time.sleep(0.02)

    # ---- the tree --------------------------------------------------------

    def listen(self):
        import pyatspi
        self.pyatspi = pyatspi
        from gi.repository import GLib
        self.context = GLib.MainContext.default()

        def record(event):
            try:
                source = (event.source.getRoleName(), event.source.name)
            except Exception:
                source = (None, None)
            self.events.append((event.type, source, event.detail1))
        self.listener = record
        pyatspi.Registry.registerEventListener(record, "object:state-changed:focused",
                                               "object:property-change:accessible-name",
                                               "object:property-change:accessible-description")

    def pump(self):
        if hasattr(self, "context"):
            while self.context.iteration(False):
                pass

    def fresh(self, acc):
        """acc with what the library cached about it and below it dropped."""
        acc.clearCache()
        return acc

    def states(self, acc):
        return {self.pyatspi.stateToString(s) for s in acc.getState().getStates()}

    def children(self, acc):
        # A child that goes while it is listed (a box closing) is no child.
        found = (acc.getChildAtIndex(i) for i in range(acc.childCount))
        return [child for child in found if child is not None]

    def walk(self, acc, into_views=False):
        """acc and everything below it; the cells of the board and the entries of the lists only with into_views."""
        yield acc
        if not into_views and acc.getRoleName() in ("table", "list"):
            return
        for child in self.children(acc):
            if child is not None:
                yield from self.walk(child, into_views)

    def save_tree(self, name):
        """The window's tree as text, an artefact: role, name, description and states, one object a line."""
        path = os.path.join(self.artifacts, name)
        with open(path, "w") as out:
            for top in self.children(self.fresh(self.app)):
                for acc, depth in self.walk_depth(top):
                    out.write("%s%s %r %r %s\n" % ("  " * depth, acc.getRoleName(), acc.name, acc.description,
                                                   sorted(self.states(acc))))
        print("e2e: artefact %s" % path)

    def walk_depth(self, acc, depth=0):
        yield acc, depth
        for child in self.children(acc):
            if child is not None:
                yield from self.walk_depth(child, depth + 1)

    def find_app(self):
        desktop = self.pyatspi.Registry.getDesktop(0)

        def probe():
            self.fresh(desktop)
            apps = [a for a in self.children(desktop) if a is not None and a.name == "quorvane"]
            return (apps[0] if len(apps) == 1 else None), "applications %s" % [a.name for a in self.children(desktop)
                                                                               if a is not None]
        self.app = self.wait_for("the application 'quorvane' appears on the desktop", probe, seconds=20)
        if self.app.get_process_id() != self.game.pid:
            raise Failure("'quorvane' on the desktop is process %d, not the game %d"
                          % (self.app.get_process_id(), self.game.pid))

        def frame():
            self.fresh(self.app)
            tops = [(t.getRoleName(), t.name) for t in self.children(self.app)]
            found = [t for t in self.children(self.app) if t.getRoleName() == "frame" and t.name == "Quorvane"]
            return (found[0] if len(found) == 1 and len(tops) == 1 else None), "top-level objects %s" % tops
        self.frame = self.wait_for("the application shows one frame 'Quorvane'", frame)
        print("e2e: application 'quorvane' (pid %d) with its frame 'Quorvane'" % self.game.pid)

    def find_one(self, role, name):
        self.fresh(self.frame)
        found = [a for a in self.walk(self.frame) if a.getRoleName() == role and a.name == name]
        if len(found) != 1:
            raise Failure("%d objects with role %s named %r in the window" % (len(found), role, name))
        return found[0]

    def focused(self):
        """(role, name) of the one object of the window, not a cell or entry, with the focused state."""
        self.fresh(self.frame)
        found = [a for a in self.walk(self.frame) if "focused" in self.states(a)]
        return [(a.getRoleName(), a.name) for a in found]

    def entries(self, role_name):
        lst = self.find_one("list", role_name)
        return [e.name for e in self.children(lst)]

    # ---- the board in the tree -------------------------------------------

    def read_board(self):
        self.table = self.find_one("table", BOARD_NAME)
        t = self.table.queryTable()
        self.rows, self.cols = t.nRows, t.nColumns
        if self.table.childCount != self.rows * self.cols:
            raise Failure("the table has %d children for %d x %d cells" % (self.table.childCount, self.rows,
                                                                         self.cols))
        numbers = {}
        for r in range(self.rows):
            for c in range(self.cols):
                cell = t.getAccessibleAt(r, c)
                got = cell.name
                m = re.fullmatch(FREE_CELL, got)
                if cell.getRoleName() != "table cell" or not m:
                    raise Failure("cell (%d, %d) is a %s named %r, not a free numbered table cell"
                                  % (r, c, cell.getRoleName(), got))
                # Row by row, as on screen (Qt 6.4's bridge has no table cell interface to ask).
                index = r * self.cols + c
                where = (t.getIndexAt(r, c), t.getRowAtIndex(index), t.getColumnAtIndex(index),
                         cell.getIndexInParent())
                if where != (index, r, c, index):
                    raise Failure("cell (%d, %d): index %d, at row %d, column %d, child %d" % ((r, c) + where))
                numbers[(r, c)] = int(m.group(1))
        return numbers

    def cell(self, r, c):
        return self.table.queryTable().getAccessibleAt(r, c)

    def expect_cell(self, what, r, c, name, description=None, state=None):
        def probe():
            self.fresh(self.table)
            acc = self.cell(r, c)
            seen = (acc.name, acc.description, sorted(self.states(acc)))
            ok = acc.name == name and (description is None or acc.description == description) and \
                (state is None or state in seen[2])
            return ok, "cell (%d, %d): %s" % (r, c, seen)
        self.wait_for(what, probe)

    def focused_cells(self):
        self.fresh(self.table)
        t = self.table.queryTable()
        return [(r, c) for r in range(self.rows) for c in range(self.cols)
                if "focused" in self.states(t.getAccessibleAt(r, c))]

    # ---- keys ------------------------------------------------------------

    def key(self, *names):
        self.x.xdotool("key", *names)

    def main_window(self):
        def probe():
            done = self.x.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid)], check=False)
            wins = [int(w) for w in done.stdout.split()]
            return (wins[0] if len(wins) == 1 else None), "windows %s" % wins
        self.wid = self.wait_for("the game's window is mapped", probe)
        # The keyboard's focus, no pointer: there is no window manager to give it.
        self.x.xdotool("windowfocus", "--sync", self.wid)

    def tab_to(self, role, name):
        """Tabs until (role, name) holds the focus, checking each stop against the chain; the stops taken."""
        stops = 0
        now = self.focused()
        while not (len(now) == 1 and now[0][0] == role and (name is None or now[0][1] == name)):
            if stops > len(CHAIN):
                raise Failure("%d Tabs did not reach %s %r" % (stops, role, name))
            before = now
            self.key("Tab")
            stops += 1
            now = self.wait_for("Tab moves the focus from %s" % before,
                                lambda: (self.focused() != before and len(self.focused()) == 1 and self.focused(),
                                         self.focused()))
            place = [i for i, (rl, nm) in enumerate(CHAIN) if rl == now[0][0] and names_stop(nm, now[0][1])]
            was = [i for i, (rl, nm) in enumerate(CHAIN) if before and rl == before[0][0] and
                   names_stop(nm, before[0][1])]
            if not place:
                raise Failure("Tab put the focus on %s, not a stop of the chain" % now)
            if was and place[0] != (was[0] + 1) % len(CHAIN):
                raise Failure("Tab went from %s to %s, out of the chain's order" % (before, now))
        return stops

    def dialog(self, what, match):
        """The message box of the game, waited for, with a label whose text match() accepts."""
        def probe():
            self.fresh(self.app)
            tops = [t for t in self.children(self.app) if t.getRoleName() in ("dialog", "alert")]
            for top in tops:
                labels = [a.name for a in self.walk(top) if a.getRoleName() == "label"]
                if any(match(text) for text in labels):
                    return top, "ok"
            return None, "dialogs %s" % [(t.getRoleName(), t.name, [a.name for a in self.walk(t)]) for t in tops]
        box = self.wait_for("a message box shows %s" % what, probe)
        if box.name != "Quorvane":
            raise Failure("the box with %s is named %r, not 'Quorvane'" % (what, box.name))
        return box

    def help_window(self):
        """F1's help window, waited for: "Hilfe – Quorvane", its text focused and whole."""
        def probe():
            self.fresh(self.app)
            for top in self.children(self.app):
                if top.name != "Hilfe – Quorvane":
                    continue
                focused = [a for a in self.walk(top) if "focused" in self.states(a)]
                for a in focused:
                    try:
                        text = a.queryText()
                    except NotImplementedError:
                        continue
                    words = text.getText(0, text.characterCount)
                    if words.startswith(HELP_START) and "Pfeiltasten" in words:
                        return top, "ok"
                    return None, "the focus is on %s %r" % (a.getRoleName(), words[:60])
                return None, "focused without text: %s" % [(a.getRoleName(), a.name) for a in focused]
            return None, "top-level objects %s" % [(t.getRoleName(), t.name) for t in self.children(self.app)]
        return self.wait_for("the help window shows the help, its text focused", probe)

    def close_dialog(self, box, key):
        def window():
            done = self.x.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid)], check=False)
            wins = [int(w) for w in done.stdout.split() if int(w) != self.wid]
            return (wins[0] if len(wins) == 1 else None), "windows %s" % wins
        self.x.xdotool("windowfocus", "--sync", self.wait_for("the box is mapped", window))
        self.key(key)

        def gone():
            self.fresh(self.app)
            tops = [(t.getRoleName(), t.name) for t in self.children(self.app)]
            return tops == [("frame", "Quorvane")], "top-level objects %s" % tops
        self.wait_for("the box closes on %s" % key, gone)
        self.x.xdotool("windowfocus", "--sync", self.wid)

    # ---- play ------------------------------------------------------------

    def move_cursor(self, at, to):
        """Arrows from cell at to cell to, row first; each step's cell must take the focus."""
        r, c = at
        while (r, c) != to:
            if r != to[0]:
                step, r = ("Down", r + 1) if to[0] > r else ("Up", r - 1)
            else:
                step, c = ("Right", c + 1) if to[1] > c else ("Left", c - 1)
            mark = len(self.events)
            self.key(step)
            self.expect_focus_event("%s to cell (%d, %d)" % (step, r, c), r, c, mark)
        return to

    def expect_focus_event(self, what, r, c, mark):
        name = self.names[(r, c)]

        def probe():
            got = [e for e in self.events[mark:] if e[0] == "object:state-changed:focused" and e[2] == 1]
            focused = self.focused_cells()
            return (focused == [(r, c)] and got and got[-1][1] == ("table cell", name)), \
                "focused cells %s, focus events %s" % (focused, got)
        self.wait_for(what + ": the cell takes the focus and says so", probe)

    def lay(self, first, second, pick_key, labels_left, used):
        """Picks first, lays toward second with an arrow; checks the cells, the events and the lists."""
        (r1, c1), (r2, c2) = first, second
        self.key(pick_key)
        self.expect_cell("%s picks cell %s" % (pick_key, first), r1, c1, self.names[first], "", "selected")
        arrow = {(0, 1): "Right", (0, -1): "Left", (1, 0): "Down", (-1, 0): "Up"}[(r2 - r1, c2 - c1)]
        mark = len(self.events)
        self.key(arrow)
        a, b = self.numbers[first], self.numbers[second]
        name = label(a, b)
        description = "Stein %d - %d, %s" % (max(a, b), min(a, b), "waagerecht" if r1 == r2 else "senkrecht")
        for r, c in (first, second):
            self.names[(r, c)] = "%d, belegt" % self.numbers[(r, c)]
            self.expect_cell("%s lays %s on (%d, %d)" % (arrow, name, r, c), r, c, self.names[(r, c)], description)
        if labels_left != {name}:
            self.expect_focus_event("the cursor rests on the second cell %s" % (second,), r2, c2, mark)
        # else the congratulation takes the focus; the cursor is checked once it is closed
        self.wait_for("the name changes of %s are sent" % name, lambda: self.renamed(mark, first, second))
        labels_left.discard(name)
        used.append(name)
        self.expect_lists(labels_left, used)
        if "selected" in self.states(self.cell(r1, c1)):
            raise Failure("cell %s stays selected after its domino was laid" % (first,))

    def renamed(self, mark, *cells):
        names = {self.names[cell] for cell in cells}
        got = {e[1][1] for e in self.events[mark:] if e[0] == "object:property-change:accessible-name"}
        return names <= got, "name changes %s, expected %s" % (sorted(got), sorted(names))

    def expect_lists(self, labels_left, used):
        def probe():
            avail = self.entries(AVAIL_NAME)
            added = self.entries(ADDED_NAME)
            ok = {e for e in avail if e.strip()} == labels_left and sorted(added) == sorted(used)
            return ok, "available %s, used %s" % (avail, added)
        self.wait_for("the lists show %d available and %d used dominoes" % (len(labels_left), len(used)), probe)

    def play(self, pick_key, retake=None):
        """Reads the board, solves it and lays it by keys; the cursor starts on the top-left cell."""
        self.numbers = self.read_board()
        self.names = {cell: "%d, frei" % n for cell, n in self.numbers.items()}
        labels = self.entries(AVAIL_NAME)
        for entry in labels:
            if not re.fullmatch(r"[ \d]\d - [ \d]\d", entry):
                raise Failure("an entry of the available list reads %r, not a domino's label" % entry)
        labels_left = set(labels)
        solution = solve(self.numbers, labels)
        print("e2e: %d x %d board read from the tree, solved with %d dominoes" % (self.cols, self.rows,
                                                                                len(solution)))
        if self.focused_cells() != [(0, 0)]:
            raise Failure("the focused cell is %s, not the top-left one" % self.focused_cells())
        at = (0, 0)
        used = []
        for k, (first, second) in enumerate(solution):
            # Every other domino is laid leftward or upward.
            if k % 2:
                first, second = second, first
            at = self.move_cursor(at, first)
            self.lay(first, second, pick_key, labels_left, used)
            at = second
            if k == retake:
                # Off again by Delete on the cell under the cursor, and back from there.
                mark = len(self.events)
                self.key("Delete")
                for cell in (first, second):
                    self.names[cell] = "%d, frei" % self.numbers[cell]
                    self.expect_cell("Delete takes %s off" % (cell,), cell[0], cell[1], self.names[cell], "")
                self.wait_for("the name changes of the domino taken off are sent",
                              lambda: self.renamed(mark, first, second))
                labels_left.add(used.pop())
                self.expect_lists(labels_left, used)
                print("e2e: Delete took %s off" % label(self.numbers[first], self.numbers[second]))
                self.lay(second, first, pick_key, labels_left, used)
                at = first
        if labels_left:
            raise Failure("dominoes left in the available list: %s" % labels_left)
        return at

    def finish(self, at, key):
        """Closes the congratulation by key; the focus returns to the board's cursor on the last domino."""
        box = self.dialog("the congratulation", lambda text: text == CONGRATULATION)
        self.close_dialog(box, key)
        self.wait_for("the board and the cursor's cell %s take the focus back after the box" % (at,),
                      lambda: (self.focused() == [("table", "Spielfeld")] and self.focused_cells() == [at],
                               (self.focused(), self.focused_cells())))

    def run(self):
        self.find_app()
        self.main_window()
        avail = self.find_one("list", AVAIL_NAME)
        added = self.find_one("list", ADDED_NAME)
        if avail.childCount != 15 or added.childCount != 0:
            raise Failure("the lists hold %d and %d entries, not 15 and 0" % (avail.childCount, added.childCount))
        pointer = self.x.pointer()

        # F1's help reaches the tree.
        self.wait_for("the window has the focus", lambda: (self.focused() == [("push button", "Neues Puzzle")],
                                                             self.focused()))
        self.key("F1")
        box = self.help_window()
        self.close_dialog(box, "Escape")
        print("e2e: F1 shows the help window in the tree, its text focused, Escape closes it")

        stops = self.tab_to("table", "Spielfeld")
        if stops != BOARD_STOP:
            raise Failure("the board is %d Tabs from 'Neues Puzzle', not %d" % (stops, BOARD_STOP))
        print("e2e: %d Tabs from 'Neues Puzzle' to the board, every stop in the chain's order" % stops)
        self.finish(self.play("space", retake=2), "Return")
        self.save_tree("tree-6x5-solved.txt")
        print("e2e: the 6 x 5 game is solved by keys; the congratulation is in the tree, Return closes it")

        self.tab_to("radio button", "6 x 5")
        self.key("Up")
        self.wait_for("Up checks '5 x 4'", lambda: (self.checked_size() == "5 x 4", self.checked_size()))
        self.tab_to("table", "Spielfeld")
        self.wait_for("the 5 x 4 board is in the tree",
                      lambda: (self.find_one("table", "Spielfeld").queryTable().nRows == 4, "no"))
        self.finish(self.play("Return"), "space")
        print("e2e: the 5 x 4 game is solved by keys; Space closes the congratulation")

        if self.x.pointer() != pointer:
            raise Failure("the pointer moved from %s to %s during keyboard play" % (pointer, self.x.pointer()))
        self.x.screenshot("a11y-end.png")
        print("e2e: artefact %s" % self.x.saved[-1])

    def checked_size(self):
        self.fresh(self.frame)
        group = self.find_one("panel", "Spielfeldgröße")
        checked = [b.name for b in self.children(group) if "checked" in self.states(b)]
        return checked[0] if len(checked) == 1 else checked


def inside(args):
    deadline = Deadline(DEADLINE_SECONDS)
    run = Inside(os.path.abspath(args.binary), args.artifacts, deadline)
    started = time.monotonic()
    outcome = 1
    try:
        run.start_bus()
        run.listen()
        run.start_game()
        run.run()
        outcome = 0
    except Exception as failure:
        # On stdout: the buses' own noise has the error stream, into a log.
        if isinstance(failure, Failure):
            print("e2e: FAIL: %s" % failure)
        else:
            print("e2e: FAIL: the driver broke:\n%s" % traceback.format_exc())
        if getattr(run, "app", None) is not None and run.game.poll() is None:
            try:
                run.deadline = Deadline(5)
                run.save_tree("failure-tree.txt")
            except Exception as again:
                print("e2e: no tree saved: %s" % again)
    finally:
        run.stop()
    print("e2e: %s after %.1f s" % ("passed" if outcome == 0 else "failed", time.monotonic() - started))
    return outcome


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()

    def on_signal(number, frame):
        raise Failure("stopped by signal %d" % number)
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)

    if args.inside:
        return inside(args)

    os.makedirs(args.artifacts, exist_ok=True)
    missing = [tool for tool in ("Xvfb", "xdotool", "dbus-run-session") if shutil.which(tool) is None]
    missing += [tool for tool in (BUS_LAUNCHER,) if not os.access(tool, os.X_OK)]
    # Only looked for: imported here, it would look for a session bus outside.
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("pyatspi for %s" % sys.executable)
    if missing:
        print("e2e: FAIL: missing %s (scripts/deps installs them)" % missing, file=sys.stderr)
        return 1
    return outer(args)


if __name__ == "__main__":
    sys.exit(main())
