# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What every desktop test sets up around the game, once for all: an X
server of its own (Xvfb), a home of its own, the accessibility bus, waiting
for a condition, ending processes, keys typed with xdotool, and the checks
a test records.

The scripts that import it run inside a session bus (dbus-run-session)."""

import os
import select
import subprocess
import tempfile
import time

SCREEN = "1280x800x24"


def start_x_server():
    """Starts Xvfb on a free display and returns (process, display name), or
    None after saying why no server could run.

    Xvfb picks the display number itself and reports it once it accepts
    connections, so no other server can race for the number. Some sandboxes
    refuse the local socket; a server on loopback TCP is tried then. By
    default the server resets whenever its last client leaves (the check
    below, the bus launcher) and refuses whoever connects meanwhile: it must
    not."""
    log = tempfile.TemporaryFile()
    for transport in (["-nolisten", "tcp"], ["-listen", "tcp"]):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-noreset", "-ac", "-screen", "0", SCREEN, *transport],
            pass_fds=[write_end], stdout=log, stderr=log)
        os.close(write_end)
        with os.fdopen(read_end) as reported:
            # A server that runs on without reporting its number is given up on.
            ready, _, _ = select.select([reported], [], [], 20)
            number = reported.readline().strip() if ready else ""
        host = "127.0.0.1" if "-listen" in transport else ""
        display = f"{host}:{number}"
        if number and subprocess.run(["xdpyinfo", "-display", display], capture_output=True,
                                     timeout=20).returncode == 0:
            return server, display
        server.kill()
        server.wait()
    log.seek(0)
    print("no X server could be started here; Xvfb said:", flush=True)
    print(log.read().decode(errors="replace"), flush=True)
    return None


def home_places(root):
    """HOME and the XDG directories, made inside `root` (mode 0700)."""
    places = {"HOME": root, "XDG_CONFIG_HOME": f"{root}/config", "XDG_CACHE_HOME": f"{root}/cache",
              "XDG_DATA_HOME": f"{root}/data", "XDG_RUNTIME_DIR": f"{root}/runtime"}
    for place in places.values():
        os.makedirs(place, mode=0o700, exist_ok=True)
    return places


def private_home(root):
    """Gives this process and all it starts, also what the session bus
    starts on demand, a home of their own."""
    os.environ.update(home_places(root))


failures = []


def check(condition, what):
    """Records the check and returns its condition."""
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def poll(predicate, seconds, interval=0.05):
    """The predicate's first true value within the time, or None."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    return None


def wait_for(predicate, seconds, what):
    """The predicate's first true value within the time, checked."""
    value = poll(predicate, seconds)
    check(bool(value), what)
    return value


def wait_until(condition, seconds, what):
    """Waits for a condition that the test cannot do without."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError(f"{what} not ready within {seconds} s")
        time.sleep(0.02)


def stop(*processes):
    for process in processes:
        if process.poll() is None:
            process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def bus_name_owned(name, env=None):
    """Whether the name has an owner on the session bus, asked without
    starting whatever the bus would start for it."""
    reply = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
                           env=env, capture_output=True, text=True, timeout=10)
    return reply.returncode == 0 and reply.stdout.strip().endswith("true")


def start_accessibility_bus():
    """Starts the accessibility bus for the display in DISPLAY and waits until
    it owns its name: asked earlier, the session bus would start another
    launcher, one that knows nothing of this display. The launcher ends with
    the display, taking its own bus along."""
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stderr=subprocess.DEVNULL)
    wait_for(lambda: bus_name_owned("org.a11y.Bus"), 10, "the accessibility bus is up")
    return launcher


def xdotool(*args, env=None):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True,
                          timeout=10).stdout.strip()


def press(*keys):
    """Presses the keys (xdotool names) one after another, as fingers do."""
    for key in keys:
        xdotool("key", key)
        time.sleep(0.05)


def type_keys(text):
    press(*({"-": "minus"}.get(character, character) for character in text))
