#!/usr/bin/python3
"""Start-up benchmark: the game's first frame and peak memory against a bare Qt window.

usage: startup_bench.py [options] [GAME]

GAME defaults to build/default/game_window/pomvarel (relative to the project root); the
reference is bench/bare_window of the same build tree (--bare to choose another). The script
starts an X server of its own (Xvfb, 1280x1024, 24 bits, 96 dpi; no window manager unless
--wm openbox), then runs the game and the bare window in turn, A B A B ..., and for every
run measures, from the moment just before the spawn:

  frame   the first complete frame: every pixel of the program's window (the first window
          with the expected title to become viewable) has been drawn at least once since it
          became viewable, as the X server reports it through the DAMAGE extension
  hwm     the process's peak resident set (VmHWM) at that moment; the process is stopped
          with SIGSTOP first, so the figure is of that moment
  cpu     the CPU time its threads have used by then

then kills it and waits until its windows are gone. It prints the medians of both programs
and the ratios game / bare taken pair by pair: two neighbouring runs share the machine's
load, so a pair's ratio is steadier than a ratio of two medians.

Why the frame is seen honestly: Qt gives its windows no background, so the server paints
nothing into a newly mapped window of its own accord; every damaged pixel inside it was put
there by the program. The root window is painted in a colour no program here uses, and
--verify reads the window's pixels back at the frame and counts any still in that colour.

Needs python3-xlib (Debian) and Xvfb; openbox for --wm openbox. Run it with /usr/bin/python3.
"""
import argparse
import json
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

try:
    from Xlib import X, display as xdisplay
    from Xlib.ext import damage
    from Xlib.protocol import request
except ImportError:
    # Debian's python3-xlib belongs to the system interpreter; another python3 first on PATH
    # does not see it.
    if sys.executable != "/usr/bin/python3" and os.access("/usr/bin/python3", os.X_OK):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("startup_bench.py: needs python3-xlib (Debian) under /usr/bin/python3")

PROJECT_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_GAME = os.path.join(PROJECT_ROOT, "build", "default", "game_window", "pomvarel")
GAME_TITLE = "Pomvarel!"
BARE_TITLE = "bare_window"
SCREEN = "1280x1024x24"
UNPAINTED = (0xFF, 0x00, 0xFF)  # the root's colour; nothing in either window is magenta


class BenchError(Exception):
    pass


def now_ns():
    return time.monotonic_ns()


def median(values):
    return statistics.median(values) if values else None


# ---------------------------------------------------------------------------------------------
# The X server


class XServer:
    """A private Xvfb (and, if asked, openbox on it); the display number is Xvfb's own choice."""

    def __init__(self, logdir, wm):
        self.logdir = logdir
        self.wm = wm
        self.processes = []
        self.name = None

    def _spawn(self, argv, log_name, **kw):
        with open(os.path.join(self.logdir, log_name), "wb") as log:
            proc = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=log,
                                    stderr=subprocess.STDOUT, **kw)
        self.processes.append(proc)
        return proc

    def start(self):
        read_end, write_end = os.pipe()
        xvfb = self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN,
                            "-dpi", "96", "-nolisten", "tcp", "-noreset"], "xvfb.log",
                           pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 10
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk or xvfb.poll() is not None:
                os.close(read_end)
                raise BenchError(f"Xvfb did not start (its log is in {self.logdir})")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()
        return self.name

    def start_wm(self, watcher):
        if self.wm != "openbox":
            return
        openbox = self._spawn(["openbox", "--sm-disable"], "openbox.log",
                              env=dict(os.environ, DISPLAY=self.name))
        watcher.wait_for_window_manager(openbox)

    def stop(self):
        for proc in reversed(self.processes):
            proc.terminate()
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()


# ---------------------------------------------------------------------------------------------
# What the server tells: the window tree, titles, and every drawing on the screen


class Window:
    def __init__(self, wid, parent, x, y, width, height, border):
        self.wid = wid
        self.parent = parent
        self.x, self.y, self.width, self.height, self.border = x, y, width, height, border
        self.mapped = False
        self.title = None
        self.viewable_at = None  # (time, index into the damage log)


class Coverage:
    """Which pixels of a rectangle have been drawn: one integer bit mask per row."""

    def __init__(self, left, top, width, height):
        self.left, self.top, self.width, self.height = left, top, width, height
        self.rows = [0] * height
        self.full = (1 << width) - 1
        self.rows_left = height

    def add(self, x, y, width, height):
        x0, x1 = max(x, self.left), min(x + width, self.left + self.width)
        y0, y1 = max(y, self.top), min(y + height, self.top + self.height)
        if x0 >= x1 or y0 >= y1 or not self.rows_left:
            return
        span = ((1 << (x1 - x0)) - 1) << (x0 - self.left)
        rows, full = self.rows, self.full
        for row in range(y0 - self.top, y1 - self.top):
            if rows[row] != full:
                rows[row] |= span
                if rows[row] == full:
                    self.rows_left -= 1

    def complete(self):
        return self.rows_left == 0


class Watcher:
    """Follows the server from its events alone, so nothing waits on a round trip while a
    program starts; every event is stamped when its bytes are found on the socket."""

    EVENTS = X.SubstructureNotifyMask | X.PropertyChangeMask

    def __init__(self, display_name):
        self.d = xdisplay.Display(display_name)
        self.d.set_error_handler(lambda *args: None)  # windows go away under us; that is fine
        if not self.d.has_extension("DAMAGE"):
            raise BenchError("the X server has no DAMAGE extension")
        self.d.damage_query_version()
        self.screen = self.d.screen()
        self.root = self.screen.root
        self.screen_size = (self.screen.width_in_pixels, self.screen.height_in_pixels)
        self.atoms = {name: self.d.intern_atom(name)
                      for name in ("WM_NAME", "_NET_WM_NAME", "UTF8_STRING",
                                   "_NET_SUPPORTING_WM_CHECK")}
        red, green, blue = UNPAINTED
        self.unpainted = (red << 16) | (green << 8) | blue
        self.root.change_attributes(background_pixel=self.unpainted, event_mask=self.EVENTS)
        self.root.clear_area()
        self.root.damage_create(damage.DamageReportRawRectangles)
        self.damage_event = self.d.extension_event.DamageNotify
        self.d.sync()
        self.windows = {}
        self.damage_log = []  # (time, x, y, width, height) in root coordinates
        self.title_requests = []
        self.run_started = 0
        self.viewable_order = []

    # -- reading -------------------------------------------------------------------------------
    def pump(self, timeout):
        """Waits up to timeout seconds for events and handles all that came; False if none."""
        self.d.flush()
        if not self.d.pending_events():
            ready, _, _ = select.select([self.d], [], [], max(0.0, timeout))
            if not ready:
                self._collect_titles()
                return False
        stamp = now_ns()
        while self.d.pending_events():
            self._handle(self.d.next_event(), stamp)
        self._collect_titles()
        return True

    def _handle(self, e, stamp):
        windows = self.windows
        if e.type == self.damage_event:
            a = e.area
            self.damage_log.append((stamp, a.x, a.y, a.width, a.height))
        elif e.type == X.CreateNotify:
            w = Window(e.window.id, e.parent.id, e.x, e.y, e.width, e.height, e.border_width)
            windows[w.wid] = w
            # No reply is awaited: the event mask first, so a title set after the first
            # GetProperty below shows as a PropertyNotify.
            e.window.change_attributes(event_mask=self.EVENTS)
            self._ask_title(w.wid)
        elif e.type == X.ConfigureNotify:
            w = windows.get(e.window.id)
            if w:
                w.x, w.y, w.width, w.height, w.border = (e.x, e.y, e.width, e.height,
                                                         e.border_width)
        elif e.type == X.ReparentNotify:
            w = windows.get(e.window.id)
            if w:
                w.parent, w.x, w.y = e.parent.id, e.x, e.y
                self._update_viewable(stamp)
        elif e.type == X.MapNotify:
            w = windows.get(e.window.id)
            if w:
                w.mapped = True
                self._update_viewable(stamp)
        elif e.type == X.UnmapNotify:
            w = windows.get(e.window.id)
            if w:
                w.mapped = False
        elif e.type == X.DestroyNotify:
            windows.pop(e.window.id, None)
        elif e.type == X.PropertyNotify:
            if e.atom in (self.atoms["WM_NAME"], self.atoms["_NET_WM_NAME"]):
                self._ask_title(e.window.id)

    def _ask_title(self, wid):
        for atom in (self.atoms["_NET_WM_NAME"], self.atoms["WM_NAME"]):
            self.title_requests.append((wid, request.GetProperty(
                display=self.d.display, defer=True, delete=False, window=wid, property=atom,
                type=X.AnyPropertyType, long_offset=0, long_length=256)))

    def _collect_titles(self):
        waiting = []
        for wid, req in self.title_requests:
            if req._data is None and req._error is None:
                waiting.append((wid, req))
                continue
            w = self.windows.get(wid)
            if w is None or req._error is not None or not req.property_type:
                continue
            _, value = req.value  # (format, data)
            raw = value.encode("latin-1") if isinstance(value, str) else bytes(value)
            encoding = "utf-8" if req.property_type == self.atoms["UTF8_STRING"] else "latin-1"
            w.title = raw.decode(encoding, "replace")
        self.title_requests = waiting

    def _viewable(self, w):
        while w is not None:
            if not w.mapped:
                return False
            if w.parent == self.root.id:
                return True
            w = self.windows.get(w.parent)
        return False

    def _update_viewable(self, stamp):
        for w in self.windows.values():
            if w.viewable_at is None and self._viewable(w):
                w.viewable_at = (stamp, len(self.damage_log))
                self.viewable_order.append(w)

    def origin(self, w):
        """The window's inside top-left corner in root coordinates."""
        x = y = 0
        while w is not None:
            x += w.x + w.border
            y += w.y + w.border
            w = self.windows.get(w.parent)
        return x, y

    # -- one run -------------------------------------------------------------------------------
    def begin_run(self):
        self.pump(0)
        self.damage_log = []
        self.viewable_order = [w for w in self.viewable_order if w.wid in self.windows]
        self.run_started = now_ns()

    def target(self, title):
        """The first window with this title that became viewable in this run."""
        for w in self.viewable_order:
            if w.title == title and w.viewable_at[0] >= self.run_started:
                return w
        return None

    def count_unpainted(self, w):
        left, top = self.origin(w)
        x0, y0 = max(0, left), max(0, top)
        x1 = min(self.screen_size[0], left + w.width)
        y1 = min(self.screen_size[1], top + w.height)
        image = self.root.get_image(x0, y0, x1 - x0, y1 - y0, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        pixel = self.unpainted.to_bytes(4, "little")[:3]
        return sum(1 for i in range(0, len(data), 4) if data[i:i + 3] == pixel)

    def wait_for_window_manager(self, wm):
        check = self.atoms["_NET_SUPPORTING_WM_CHECK"]
        deadline = time.monotonic() + 10
        while self.root.get_full_property(check, X.AnyPropertyType) is None:
            if time.monotonic() > deadline or wm.poll() is not None:
                raise BenchError("openbox did not start")
            time.sleep(0.02)
        # The property comes before openbox manages windows, and a window mapped in between
        # stays unmanaged: map a probe until openbox has framed it.
        probe = self.root.create_window(0, 0, 8, 8, 0, X.CopyFromParent)
        probe.set_wm_name("startup_bench probe")
        remap_at = 0
        while probe.query_tree().parent.id == self.root.id:
            now = time.monotonic()
            if now > deadline:
                raise BenchError("openbox manages no window")
            if now >= remap_at:
                probe.unmap()
                probe.map()
                remap_at = now + 0.5
            self.pump(0.05)
        probe.destroy()
        self.d.sync()
        self.pump(0.1)


# ---------------------------------------------------------------------------------------------
# Running a program


def thread_cpu_ns(pid):
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total


def status_kib(pid, field):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return None


def run_once(watcher, argv, title, env, log_path, timeout, verify):
    watcher.begin_run()
    log = os.open(log_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    actions = [(os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
               (os.POSIX_SPAWN_DUP2, log, 1), (os.POSIX_SPAWN_DUP2, log, 2),
               (os.POSIX_SPAWN_CLOSE, log)]
    started = now_ns()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=actions, setpgroup=0,
                         setsigdef=(signal.SIGINT, signal.SIGTERM, signal.SIGPIPE))
    os.close(log)
    result = {"ok": False}
    try:
        coverage, window, next_damage = None, None, 0
        deadline = time.monotonic() + timeout
        while True:
            if time.monotonic() > deadline:
                raise BenchError(f"no complete frame of {title!r} in {timeout} s")
            if os.waitpid(pid, os.WNOHANG)[0]:
                raise BenchError(f"{argv[0]} exited before its first frame (log {log_path})")
            watcher.pump(0.05)
            if window is None:
                window = watcher.target(title)
                if window is None:
                    continue
                left, top = watcher.origin(window)
                coverage = Coverage(left, top, window.width, window.height)
                next_damage = window.viewable_at[1]
            log = watcher.damage_log
            frame_at = None
            while next_damage < len(log):
                stamp, x, y, width, height = log[next_damage]
                next_damage += 1
                coverage.add(x, y, width, height)
                if coverage.complete():
                    frame_at = stamp
                    break
            if frame_at is not None:
                break
        os.kill(pid, signal.SIGSTOP)
        os.waitid(os.P_PID, pid, os.WSTOPPED | os.WNOWAIT)
        result.update(ok=True, frame_ms=(frame_at - started) / 1e6,
                      viewable_ms=(window.viewable_at[0] - started) / 1e6,
                      hwm_kib=status_kib(pid, "VmHWM"), cpu_ms=thread_cpu_ns(pid) / 1e6,
                      size=(window.width, window.height))
        if verify:
            result["unpainted"] = watcher.count_unpainted(window)
    finally:
        try:
            os.killpg(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        os.waitpid(pid, 0)
        settle_after_run(watcher, started)
    return result


def settle_after_run(watcher, started):
    """Waits until the windows the run made are gone and the server has gone quiet."""
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        mine = [w for w in watcher.viewable_order if w.viewable_at[0] >= started]
        if not any(w.wid in watcher.windows for w in mine):
            break
        watcher.pump(0.05)
    while watcher.pump(0.02):
        pass


# ---------------------------------------------------------------------------------------------


def summary_line(name, values, unit, scale=1.0):
    if not values:
        return f"  {name:<22}{'-':>10}"
    v = sorted(x * scale for x in values)
    return f"  {name:<22}{v[0]:>10.2f}{median(v):>10.2f}{v[-1]:>10.2f}  {unit}"


def main():
    parser = argparse.ArgumentParser(
        description=__doc__.split("\n", 2)[0],
        epilog="Medians and pair-by-pair ratios are printed; see the top of this file.")
    parser.add_argument("game", nargs="?", default=DEFAULT_GAME, help="the game's executable")
    parser.add_argument("--bare", help="the bare window (default: bench/bare_window of the "
                        "game's build tree)")
    parser.add_argument("--runs", type=int, default=20, help="measured pairs (default 20)")
    parser.add_argument("--warmup", type=int, default=2,
                        help="pairs run first and not counted (default 2)")
    parser.add_argument("--wm", choices=("none", "openbox"), default="none",
                        help="window manager on the private display (default none)")
    parser.add_argument("--verify", action="store_true",
                        help="read each window back at its frame and count unpainted pixels")
    parser.add_argument("--timeout", type=float, default=20, help="bound on one run, s")
    parser.add_argument("--json", metavar="FILE", help="write every run's figures to FILE")
    args = parser.parse_args()
    if args.runs < 1 or args.warmup < 0:
        parser.error("--runs must be at least 1 and --warmup at least 0")

    game = os.path.abspath(args.game)
    bare = os.path.abspath(args.bare or os.path.join(
        os.path.dirname(os.path.dirname(game)), "bench", "bare_window"))
    for path in (game, bare):
        if not os.access(path, os.X_OK):
            sys.exit(f"startup_bench.py: {path} is not an executable; build it first")
    programs = [("game", [game], GAME_TITLE), ("bare", [bare, BARE_TITLE], BARE_TITLE)]

    logdir = tempfile.mkdtemp(prefix="startup-bench-")
    server = XServer(logdir, args.wm)
    results = {"game": [], "bare": []}
    failures = 0
    try:
        try:
            name = server.start()
            watcher = Watcher(name)
            server.start_wm(watcher)
        except BenchError as e:
            sys.exit(f"startup_bench.py: {e}")
        env = {k: v for k, v in os.environ.items()
               if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR")}
        env["DISPLAY"] = name
        print(f"display {name}, wm {args.wm}, {args.warmup} warm-up + {args.runs} pairs "
              f"(game, bare, game, bare ...)", file=sys.stderr)
        for k in range(args.warmup + args.runs):
            for label, argv, title in programs:
                log_path = os.path.join(logdir, f"{label}-{k}.log")
                try:
                    r = run_once(watcher, argv, title, env, log_path, args.timeout,
                                 args.verify)
                except BenchError as e:
                    failures += 1
                    r = {"ok": False, "error": str(e)}
                    print(f"  {label} run {k}: {e}", file=sys.stderr)
                if k >= args.warmup:
                    results[label].append(r)
    finally:
        server.stop()

    out = sys.stdout
    for label, argv, _ in programs:
        good = [r for r in results[label] if r["ok"]]
        print(f"\n{label}: {argv[0]}  ({len(good)} good runs of {len(results[label])})",
              file=out)
        print(f"  {'':<22}{'min':>10}{'median':>10}{'max':>10}", file=out)
        print(summary_line("window viewable", [r["viewable_ms"] for r in good], "ms"), file=out)
        print(summary_line("first complete frame", [r["frame_ms"] for r in good], "ms"),
              file=out)
        print(summary_line("peak RSS (VmHWM)", [r["hwm_kib"] for r in good], "MiB", 1 / 1024),
              file=out)
        print(summary_line("CPU time", [r["cpu_ms"] for r in good], "ms"), file=out)
        if args.verify:
            print(f"  unpainted pixels at the frame, worst run: "
                  f"{max((r['unpainted'] for r in good), default=0)}", file=out)
    pairs = [(a, b) for a, b in zip(results["game"], results["bare"]) if a["ok"] and b["ok"]]
    ratios = {}
    print(f"\ngame / bare, pair by pair ({len(pairs)} pairs):", file=out)
    print(f"  {'':<22}{'min':>10}{'median':>10}{'max':>10}", file=out)
    for key, name in (("frame_ms", "first complete frame"), ("hwm_kib", "peak RSS (VmHWM)"),
                      ("cpu_ms", "CPU time")):
        values = [a[key] / b[key] for a, b in pairs if b[key]]
        ratios[key] = median(values)
        print(summary_line(name, values, "x"), file=out)
    load = open("/proc/loadavg").read().split()[:3]
    print(f"\nmachine: {os.cpu_count()} cores, load average {' '.join(load)}", file=out)
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"game": game, "bare": bare, "wm": args.wm, "results": results,
                       "ratios": ratios, "cores": os.cpu_count()}, f, indent=1)
    if failures:
        print(f"{failures} runs failed; logs kept in {logdir}", file=sys.stderr)
    else:
        for entry in os.listdir(logdir):
            os.unlink(os.path.join(logdir, entry))
        os.rmdir(logdir)
    return 0 if pairs else 1


if __name__ == "__main__":
    sys.exit(main())
