#!/usr/bin/python3
"""What a screen reader finds in the running program.

Starts a private session bus and the accessibility bus on it, runs the built program in the
X server of DISPLAY (with_xvfb gives a private one), reads the program's tree of accessible
objects the way a screen reader does, and checks the names of the fields, buttons and groups,
the payment table's headers and cells, the table's keyboard focus, and the disclaimer, the
about box and the afford window, which it opens from the menus. Everything it started is
stopped in every outcome.

Usage: with_xvfb a11y_test.py PATH_TO_QUORBEL [--no-update-check]
Exit status 0 when every check holds, 1 when one fails, 77 (skipped) when the accessibility
tools are missing; with CI set a missing tool is a failure.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def missing_tool(what):
    print(f"a11y_test: {what}", file=sys.stderr)
    sys.exit(1 if os.environ.get("CI") else SKIPPED)


def wait_for(condition, seconds=20.0, step=0.1):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(step)
    return None


class Processes:
    """The processes this test started, each in a group of its own, stopped at the end."""

    def __init__(self):
        self.started = []

    def start(self, args, env, **kwargs):
        process = subprocess.Popen(args, env=env, start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def stop(self):
        for process in reversed(self.started):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in self.started:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()


def start_buses(processes, env, folder):
    """A session bus of the test's own, then the accessibility bus announced on it."""
    daemon = processes.start(
        ["dbus-daemon", "--config-file=/usr/share/dbus-1/session.conf", "--nofork",
         "--print-address=1", f"--address=unix:path={folder}/session-bus"],
        env, stdout=subprocess.PIPE, text=True)
    address = daemon.stdout.readline().strip()
    if not address:
        raise AssertionError("the session bus did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    processes.start([LAUNCHER, "--launch-immediately"], env)
    ask = ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
           "org.a11y.Bus.GetAddress"]
    if not wait_for(lambda: subprocess.run(ask, env=env, capture_output=True).returncode == 0):
        raise AssertionError("the accessibility bus did not start")


def tree(accessible, depth=0):
    """Every object under accessible; a table's cells are read through its table interface."""
    found = []
    if depth > 30:
        return found
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is None:
            continue
        found.append(child)
        if child.getRoleName() != "table":
            found += tree(child, depth + 1)
    return found


def main():
    if len(sys.argv) < 2 or sys.argv[2:] not in ([], ["--no-update-check"]):
        print(__doc__, file=sys.stderr)
        return 2
    program = sys.argv[1]
    if not os.path.exists(LAUNCHER):
        missing_tool(f"{LAUNCHER} is missing (package at-spi2-core)")
    if not os.environ.get("DISPLAY"):
        missing_tool("no X server: run it under with_xvfb")

    processes = Processes()
    folder = tempfile.TemporaryDirectory()
    failures = []
    try:
        root = folder.name
        env = dict(os.environ)
        # TMPDIR too: the program is stopped from outside, and what it keeps in a temporary
        # folder goes with this one.
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                     "XDG_RUNTIME_DIR", "TMPDIR"):
            path = os.path.join(root, name.lower())
            os.makedirs(path, mode=0o700)
            env[name] = path
        env.pop("AT_SPI_BUS_ADDRESS", None)
        env.pop("WAYLAND_DISPLAY", None)
        start_buses(processes, env, root)

        # pyatspi connects when it is imported: the buses and their addresses come first.
        os.environ.update(env)
        try:
            import pyatspi
        except ImportError:
            missing_tool("pyatspi is missing (package python3-pyatspi)")

        app_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_ACCESSIBILITY="1", QUORBEL_CONFIG_DIR=os.path.join(root, "config"),
                       LANG="en_US.UTF-8", LC_ALL="")
        os.makedirs(app_env["QUORBEL_CONFIG_DIR"])
        app = processes.start([program], app_env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)

        desktop = pyatspi.Registry.getDesktop(0)

        def main_window():
            if app.poll() is not None:
                raise AssertionError(f"the program ended with status {app.returncode}")
            for i in range(desktop.childCount):
                application = desktop.getChildAtIndex(i)
                if application is None:
                    continue
                for j in range(application.childCount):
                    window = application.getChildAtIndex(j)
                    if window is not None and window.name.startswith("Quorbel, "):
                        return application, window
            return None

        found = wait_for(main_window)
        if not found:
            raise AssertionError("the main window never reached the accessibility bus")
        application, window = found
        objects = wait_for(lambda: [o for o in tree(window)] or None)

        def check(condition, what):
            if not condition:
                failures.append(what)

        def named(name, roles):
            return [o for o in objects if o.name == name and o.getRoleName() in roles]

        for field in ("Loan", "Years", "Rate"):
            check(named(field, ("text", "entry", "spin button")), f"no field named {field}")
        for group in ("Increment Loan Amounts By", "Increment Interest Rates By"):
            check(named(group, ("panel", "grouping", "filler")), f"no group named {group}")
        # A build without the update check has no update button.
        hints = ["Print Preview ...", "Show Disclaimer ...", "Check for update ...", "Help ...",
                 "Exit"]
        if sys.argv[2:]:
            hints.remove("Check for update ...")
        for hint in hints:
            check(named(hint, ("push button",)), f"no button named {hint}")
        lines = [o for o in objects if o.name == "Status line"]
        check(lines, "no status line")
        clock = None
        if lines:
            panes = {o.description: o.name for o in tree(lines[0])}
            check(panes.get("Hint") == "Welcome to Corvella Software's Quorbel",
                  f"the status line's panes read {panes}")
            # The clock keeps its name and tells the time it shows as its description.
            clocks = [o for o in tree(lines[0]) if "Date and time" in (o.name, o.description)]
            check(clocks and clocks[0].name == "Date and time" and
                  any(c.isdigit() for c in clocks[0].description),
                  f"the status line's panes read {panes}")
            clock = clocks[0] if clocks else None
        # No name starts or ends with a blank a screen reader would say first.
        for o in objects:
            check(o.name == o.name.strip(), f"a {o.getRoleName()} named '{o.name}'")

        # Whatever a person can press, pick or type into says what it is.
        for o in objects:
            states = o.getState()
            if o.getRoleName() in ("push button", "radio button", "text", "entry", "table") \
                    and states.contains(pyatspi.STATE_SHOWING):
                check(o.name.strip(), f"a {o.getRoleName()} without a name")

        tables = named("Payment table", ("table",))
        check(tables, "no table named Payment table")
        if tables:
            table = tables[0]
            check(table.getState().contains(pyatspi.STATE_FOCUSABLE),
                  "the payment table takes no keyboard focus")
            cells = table.queryTable()
            headers = [cells.getColumnHeader(c) for c in range(1, cells.nColumns)]
            check([h.name if h else None for h in headers] ==
                  ["8.00%", "8.25%", "8.50%", "8.75%", "9.00%", "9.25%", "9.50%"],
                  f"column headers read {[h.name if h else None for h in headers]}")
            row_header = cells.getRowHeader(6)
            check(row_header is not None and row_header.name == "$100,000.00",
                  f"row 6 is headed {row_header.name if row_header else None}")
            cell = cells.getAccessibleAt(6, 4)
            check(cell is not None and cell.name == "payment at $100,000.00 and 8.75%",
                  f"cell (6, 4) is named {cell.name if cell else None}")
            # The corner and the first headings are headed by the loan and the rate.
            corner = (cells.getColumnHeader(0), cells.getRowHeader(0))
            check([h.name if h else None for h in corner] == ["Loan", "Rate"],
                  f"the corner is headed {[h.name if h else None for h in corner]}")

        # What a screen reader is told as the keyboard reaches the table, and while the clock
        # ticks: the selected payment at once, and nothing of the clock.
        from gi.repository import Atspi, GLib
        focused = []
        renamed = []

        def heard(event):
            if event.type.startswith("object:state-changed:focused") and event.detail1:
                focused.append((event.source.getRoleName(), event.source.name))
            elif event.type.startswith("object:property-change:accessible"):
                renamed.append(event.source)

        listener = Atspi.EventListener.new(heard)
        for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
                     "object:property-change:accessible-description"):
            listener.register(kind)

        def listen(seconds):
            # Events are handed out while a call waits for its answer, and by the main loop.
            end = time.monotonic() + seconds
            while time.monotonic() < end:
                while GLib.MainContext.default().iteration(False):
                    pass
                window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                time.sleep(0.05)

        listen(1.0)
        if clock is not None:
            renamed.clear()
            listen(2.5)
            check(not renamed, f"{len(renamed)} name changes while the clock ticked")
        if tables:
            # Shift+Tab from the loan field, where the keyboard starts, as a person presses it.
            Atspi.generate_keyboard_event(1, None, Atspi.KeySynthType.LOCKMODIFIERS)
            Atspi.generate_keyboard_event(0xff09, None, Atspi.KeySynthType.SYM)
            Atspi.generate_keyboard_event(1, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
            listen(2.0)
            check(focused and focused[-1][0] == "table cell" and
                  focused[-1][1].startswith("payment at $100,000.00 and 8.75%"),
                  f"the focus was heard on {focused}")

        # The Help menu's items open the disclaimer and the about box, and the File menu's the
        # afford window, whose controls have names too; each is closed with its own button.
        # The help button opens the help window; the windows read as dialogs.

        def press(accessible):
            # A modal window's loop answers everything but the call that opened it.
            Atspi.set_timeout(1000, -1)
            try:
                accessible.queryAction().doAction(0)
            except GLib.GError:
                pass
            Atspi.set_timeout(-1, -1)

        def window_named(title):
            for j in range(application.childCount):
                w = application.getChildAtIndex(j)
                if w is not None and w.name.startswith(title) and \
                        w.getState().contains(pyatspi.STATE_SHOWING):
                    return w
            return None

        menu_items = [o for o in tree(window) if o.getRoleName() == "menu item"]
        menu_items += named("Help ...", ("push button",))
        for item_name, title in (("Disclaimer ...", "Disclaimer"), ("About...", "About "),
                                 ("What Can I Afford ...", "What Can I Afford"),
                                 ("Help ...", "Quorbel Help")):
            items = [o for o in menu_items if o.name == item_name]
            check(items, f"no menu item {item_name}")
            if not items:
                continue
            press(items[0])
            dialog = wait_for(lambda: window_named(title), 10)
            check(dialog, f"{item_name} did not open {title}")
            if not dialog:
                continue
            check(dialog.getRoleName() == "dialog", f"{title} reads as a {dialog.getRoleName()}")
            inside = tree(dialog)
            check(all(o.name == o.name.strip() for o in inside),
                  f"names in {title}: {[o.name for o in inside if o.name != o.name.strip()]}")
            lists = [o for o in inside if o.getRoleName() in ("list", "text")
                     and o.getState().contains(pyatspi.STATE_SHOWING)]
            check(all(o.name for o in lists),
                  f"unnamed {[o.getRoleName() for o in lists if not o.name]} in {title}")
            buttons = [o for o in inside if o.getRoleName() == "push button"]
            check(buttons and all(b.name.strip() for b in buttons),
                  f"the buttons of {title} are named {[b.name for b in buttons]}")
            fields = [o for o in inside if o.getRoleName() in ("text", "entry", "table")]
            check(all(f.name.strip() for f in fields),
                  f"the fields of {title} are named {[f.name for f in fields]}")
            buttons = [b for b in buttons if b.name == "Close"] or buttons
            # The help window has no button to close it; it ends with the program.
            if buttons and title != "Quorbel Help":
                press(buttons[0])
                check(wait_for(lambda: not window_named(title), 10), f"{title} stayed open")
    except AssertionError as error:
        failures.append(str(error))
    finally:
        processes.stop()
        folder.cleanup()

    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    if not failures:
        print("a11y_test: names, headers, the table's focus and the Help menu's windows are there")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
