# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktops most players run, started headless for the tests: GNOME Shell
(mutter) and KDE Plasma's KWin, each a Wayland compositor with an XWayland of
its own, and what a player does and sees there: keys and clicks sent through
the compositor's own input, and its window list (title, frame, taskbar entry,
maximised state, keyboard focus, whether the window came through XWayland).

Both compositors take the lowest free X display for their XWayland and have
no option to choose it, so the test runs in mount and network namespaces of
its own (root only), with a private /tmp, runtime directory and home, and
buses of its own: enter_private_namespace() first. Whatever the desktop
starts there ends with the test: the test is the first process of a process
namespace of its own too.
"""

import glob
import json
import os
import shutil
import subprocess
import sys
import time
from dataclasses import dataclass

from desktop_session import bus_name_owned, poll, private_home, stop
from fake_input import FakeInput

SCREEN = (1280, 1024)
SOCKET = "mnevola"
NAMESPACE_MARK = "MNEVOLA_PRIVATE_NAMESPACE"


def enter_private_namespace():
    """Runs the calling script again inside namespaces of its own, in place
    of this process; returns once inside them. Where namespaces cannot be made
    (not root), says so and exits with 77, which CTest counts as skipped."""
    if os.environ.get(NAMESPACE_MARK):
        _set_up_namespace()
        return
    if subprocess.run(["unshare", "--mount", "--net", "--pid", "--fork", "true"],
                      capture_output=True).returncode != 0:
        print("SKIP: the test needs mount, network and process namespaces of its own (root)",
              flush=True)
        sys.exit(77)
    # Killed (a test timeout), unshare takes the namespace's processes along.
    os.execvpe("unshare", ["unshare", "--mount", "--net", "--pid", "--fork", "--kill-child",
                           "--mount-proc", "--", sys.executable, "-B", *sys.argv],
               {**os.environ, NAMESPACE_MARK: "1"})


def _set_up_namespace():
    subprocess.run(["mount", "-t", "tmpfs", "tmpfs", "/tmp"], check=True)
    os.mkdir("/tmp/.X11-unix")
    os.chmod("/tmp/.X11-unix", 0o1777)
    private_home("/tmp/home")
    for variable in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM"):
        os.environ.pop(variable, None)


def start_bus(address_variable, address):
    """A bus daemon (the session configuration) at the address, named in the
    environment variable; returns the daemon."""
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address",
                               f"--address={address}"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    os.environ[address_variable] = daemon.stdout.readline().strip()
    return daemon


def hide_wayland_plugin():
    """Hides Qt's Wayland platform plugin in this namespace, as on a machine
    without qt6-wayland: the other platform plugins stay."""
    plugins = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_PLUGINS"], capture_output=True,
                             text=True).stdout.strip() or "/usr/lib/x86_64-linux-gnu/qt6/plugins"
    platforms = os.path.join(plugins, "platforms")
    kept = "/tmp/platforms-without-wayland"
    os.mkdir(kept)
    for plugin in os.listdir(platforms):
        if "wayland" not in plugin:
            shutil.copy(os.path.join(platforms, plugin), kept)
    subprocess.run(["mount", "--bind", kept, platforms], check=True)


@dataclass
class Window:
    title: str
    x: int
    y: int
    width: int
    height: int
    skip_taskbar: bool
    maximized: bool
    maximizable: bool
    active: bool
    x11: bool

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def contains(self, point):
        return (self.x <= point[0] < self.x + self.width and
                self.y <= point[1] < self.y + self.height)


class Desktop:
    """What both compositors offer the test."""

    name = ""
    desktop = ""

    def __init__(self):
        self.log = open(f"/tmp/{self.name}.log", "w+")
        self.processes = []

    def window(self, title):
        """The window with this title, once it has a size, or None."""
        return next((w for w in self.windows() if w.title == title and w.width > 0), None)

    def game_environment(self, native):
        """The game's environment in this desktop's Wayland session: natively
        on Wayland when asked for, else the game's own choice."""
        environment = {key: value for key, value in os.environ.items()
                       if not key.startswith("DBUS_SYSTEM")}
        environment.update({"WAYLAND_DISPLAY": SOCKET, "DISPLAY": self.x_display(),
                            "XDG_SESSION_TYPE": "wayland", "XDG_CURRENT_DESKTOP": self.desktop})
        if native:
            environment["QT_QPA_PLATFORM"] = "wayland"
        return environment

    def x_display(self):
        sockets = glob.glob("/tmp/.X11-unix/X*")
        return ":" + sockets[0][len("/tmp/.X11-unix/X"):] if sockets else ""

    def said(self, lines=40):
        self.log.seek(0)
        return "".join(self.log.readlines()[-lines:])

    def stop(self):
        stop(*reversed(self.processes))


class Kwin(Desktop):
    """KWin 5.27 headless (--virtual): input through its fake input protocol,
    the windows through its scripting and its window information on D-Bus,
    screenshots through its ScreenShot2 interface."""

    name = "kwin"
    desktop = "KDE"
    # A Wayland window's request to activate another after a click is granted.
    grants_activation_after_click = True
    # Its frames (server-side decorations) go round Wayland windows too.
    draws_no_frame_natively = False

    def start(self):
        self.processes.append(start_bus("DBUS_SESSION_BUS_ADDRESS",
                                        f"unix:path={os.environ['XDG_RUNTIME_DIR']}/bus"))
        # Debian's binary carries a file capability (cap_sys_resource), which
        # a container without it refuses to exec; a copy carries none.
        shutil.copy("/usr/bin/kwin_wayland", "/tmp/kwin_wayland")
        environment = {**os.environ, "KWIN_WAYLAND_NO_PERMISSION_CHECKS": "1",
                       "KWIN_SCREENSHOT_NO_PERMISSION_CHECKS": "1"}
        self.processes.append(subprocess.Popen(
            ["/tmp/kwin_wayland", "--virtual", "--width", str(SCREEN[0]), "--height",
             str(SCREEN[1]), "--xwayland", "--socket", SOCKET],
            env=environment, stdout=self.log, stderr=self.log))
        if not poll(lambda: self.x_display() and bus_name_owned("org.kde.KWin"), 60):
            return False
        self.input = FakeInput(os.environ["XDG_RUNTIME_DIR"], SOCKET)
        self.scripts = 0
        return True

    def windows(self):
        # A script lists the windows' ids; KWin's window information adds the rest.
        self.scripts += 1
        tag = f"MNEVOLA-WINDOWS-{self.scripts}"
        path = f"/tmp/{tag}.js"
        with open(path, "w") as script:
            script.write("print('%s ' + JSON.stringify(workspace.clientList().map(w => "
                         "[w.internalId.toString(), w.active, w.maximizable, "
                         "w.windowId > 0])));" % tag)
        number = _call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript",
                       "(ss)", (path, tag))[0]
        _call("org.kde.KWin", f"/{number}", "org.kde.kwin.Script", "run")
        listed = poll(lambda: self._printed(tag), 5) or []
        _call("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "unloadScript", "(s)",
              (tag,))
        windows = []
        for uuid, active, maximizable, x11 in listed:
            info = _call("org.kde.KWin", "/KWin", "org.kde.KWin", "getWindowInfo", "(s)",
                         (uuid,))[0]
            if info:
                windows.append(Window(
                    info["caption"], int(info["x"]), int(info["y"]), int(info["width"]),
                    int(info["height"]), info["skipTaskbar"],
                    bool(info["maximizeHorizontal"] or info["maximizeVertical"]), maximizable,
                    active, x11))
        return windows

    def _printed(self, tag):
        self.log.seek(0)
        for line in self.log:
            if tag + " " in line:
                return json.loads(line.split(tag + " ", 1)[1])
        return None

    def key(self, name):
        self.input.key(name)

    def chord(self, *names):
        self.input.chord(*names)

    def click(self, x, y):
        self.input.move(x, y)
        time.sleep(0.2)
        self.input.click(x, y)

    def screenshot(self, path):
        from gi.repository import Gio, GLib
        read_end, write_end = os.pipe()
        fds = Gio.UnixFDList.new_from_array([write_end])
        reply, _ = Gio.bus_get_sync(Gio.BusType.SESSION).call_with_unix_fd_list_sync(
            "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2",
            "CaptureArea", GLib.Variant("(iiuua{sv}h)", (0, 0, *SCREEN, {}, 0)), None, 0,
            10000, fds, None)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pixels:
            data = pixels.read()
        details = reply.unpack()[0]
        subprocess.run(["convert", "-size", f"{details['width']}x{details['height']}",
                        "-depth", "8", "bgra:-", path], input=data, check=True)


class GnomeShell(Desktop):
    """GNOME Shell 43 headless (mutter's --headless with a virtual monitor),
    in its unsafe mode, which lets the test read its window list (Eval) and
    take screenshots: input through virtual devices of mutter's own seat."""

    name = "gnome-shell"
    desktop = "GNOME"
    # Qt's activation request after a click carries the serial of the button's
    # release, which mutter does not take for one of the click.
    grants_activation_after_click = False
    # No frames for Wayland windows: Qt draws its own title bar there.
    draws_no_frame_natively = True
    KEYVALS = {"Escape": 0xff1b, "Return": 0xff0d, "space": 0x20, "Super": 0xffeb,
               "Up": 0xff52, **{str(digit): 0x30 + digit for digit in range(10)}}

    def start(self):
        # The shell wants a system bus; a private one answers for it.
        self.processes.append(start_bus("DBUS_SYSTEM_BUS_ADDRESS",
                                        f"unix:path={os.environ['XDG_RUNTIME_DIR']}/system-bus"))
        self.processes.append(start_bus("DBUS_SESSION_BUS_ADDRESS",
                                        f"unix:path={os.environ['XDG_RUNTIME_DIR']}/bus"))
        self.processes.append(subprocess.Popen(
            ["gnome-shell", "--headless", "--virtual-monitor", f"{SCREEN[0]}x{SCREEN[1]}",
             "--wayland", "--wayland-display", SOCKET, "--unsafe-mode"],
            stdout=self.log, stderr=self.log, stdin=subprocess.DEVNULL))
        if not poll(lambda: self.x_display() and self._eval("global.display !== null"), 90):
            return False
        self._eval("""
            const Clutter = imports.gi.Clutter;
            const seat = Clutter.get_default_backend().get_default_seat();
            global.mnevolaKeyboard =
                seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
            global.mnevolaPointer =
                seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
            true""")
        # Its banners ("Screen Lock disabled") would cover the windows' title bars.
        self._eval("Main.messageTray.bannerBlocked = true")
        if not poll(lambda: self._eval("Main.layoutManager._startingUp") is False, 60):
            return False
        # The shell ends its start in the Overview; Esc leaves it, and gives
        # headless mutter a keyboard at all.
        return bool(poll(self._left_overview, 30))

    def _left_overview(self):
        """Whether the Overview has stayed closed for a second; Esc otherwise."""
        if self._eval("Main.overview.visible || Main.overview.animationInProgress") is False:
            time.sleep(1)
            return self._eval("Main.overview.visible") is False
        self.key("Escape")
        time.sleep(0.5)
        return False

    def game_environment(self, native):
        environment = super().game_environment(native)
        authority = glob.glob(f"{os.environ['XDG_RUNTIME_DIR']}/.mutter-Xwaylandauth.*")
        if authority:
            environment["XAUTHORITY"] = authority[0]
        return environment

    def windows(self):
        listed = self._eval("""
            global.get_window_actors().map(a => a.meta_window).map(w => {
                const r = w.get_frame_rect();
                return [w.get_title(), r.x, r.y, r.width, r.height, w.is_skip_taskbar(),
                        w.get_maximized() !== 0, w.can_maximize(), w.has_focus(),
                        w.get_client_type() === 1];
            })""")
        return [Window(*fields) for fields in listed or []]

    def key(self, name):
        self.chord(name)

    def chord(self, *names):
        keyvals = [self.KEYVALS[name] for name in names]
        self._eval(f"""
            const Clutter = imports.gi.Clutter;
            const keys = {keyvals};
            for (const key of keys)
                global.mnevolaKeyboard.notify_keyval(0, key, Clutter.KeyState.PRESSED);
            for (const key of keys.reverse())
                global.mnevolaKeyboard.notify_keyval(0, key, Clutter.KeyState.RELEASED);
            true""")

    def click(self, x, y):
        # The pointer enters the surface first; a press in the same moment
        # reaches no client.
        self._eval(f"global.mnevolaPointer.notify_absolute_motion(0, {x}, {y}); true")
        time.sleep(0.2)
        self._eval("""
            const Clutter = imports.gi.Clutter;
            for (const state of [Clutter.ButtonState.PRESSED, Clutter.ButtonState.RELEASED])
                global.mnevolaPointer.notify_button(0, Clutter.BUTTON_PRIMARY, state);
            true""")

    def screenshot(self, path):
        _call("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
              "org.gnome.Shell.Screenshot", "Screenshot", "(bbs)", (False, False, path))

    def _eval(self, code):
        """The value of the JavaScript in the shell, or None."""
        try:
            succeeded, value = _call("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell",
                                     "Eval", "(s)", (code,))
        except Exception:
            return None
        return json.loads(value) if succeeded and value else None


def _call(name, path, interface, method, signature=None, arguments=None):
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    parameters = GLib.Variant(signature, arguments) if signature else None
    return bus.call_sync(name, path, interface, method, parameters, None, 0, 10000,
                         None).unpack()


DESKTOPS = {"gnome": GnomeShell, "kde": Kwin}
