#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A screen reader session of a test's own: what Orca says, line by line.

On a private X server (Xvfb) it starts the accessibility bus, with the
org.a11y.Status properties IsEnabled and ScreenReaderEnabled set, Speech
Dispatcher with one output module that writes every utterance to a file
with the time it began and ended (speech-dispatcher/), and Orca with speech
on, settings of its own at a punctuation level of the test's and debug
output in orca_log (orca_instance.py). The session is ready once Orca has
said its greeting, about a second after the start. A program started
through the session runs on that display with Qt's accessibility bridge on;
the test reads what Orca said from the file. Nothing outside a temporary
directory is read or written: HOME and the XDG directories point into it and
GSettings keeps to memory. The directory is kept when the session ends with
an exception.

The session's language is English (C.UTF-8) or Chinese (zh_CN.UTF-8, made
with localedef: chinese_locale.py): Orca, Speech Dispatcher and the program
all run in it, so Orca's words, its voice's language and the symbol names of
Speech Dispatcher's tables are that language's.

Orca speaks at Speech Dispatcher's "message" priority: its utterances queue
and none cuts off another; only Orca's own stop (a key press) does. A voiced
session holds each utterance for as long as espeak-ng takes to say it at its
default rate (Mandarin with latin as pinyin for Chinese, English otherwise),
so queueing and cutting off show as they would with that voice: an
utterance cut off has no end time.

Run it inside a session bus of its own:
    dbus-run-session -- /usr/bin/python3 test.py
    with ScreenReaderSession() as session:
        game = session.start(["build/mnevola"])
        session.wait_for_speech(lambda said: "开始" in said, seconds=10)

From the command line it plays a program and prints what Orca said
(it starts its own session bus):
    tests/desktop/screen_reader_session.py [--language zh] [--punctuation none] [--voiced]
                                           [--seconds S] -- PROGRAM [ARGS]

Where no X server can be started it raises Unavailable; a test exits with
77 then, which CTest counts as skipped. Debian packages: orca (with
speech-dispatcher and python3-pyatspi), at-spi2-core, xvfb, xdotool,
dbus-daemon, dbus-bin, espeak-ng and locales.
"""

import argparse
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
from typing import Callable, NamedTuple, Optional

from chinese_locale import chinese_session
from desktop_session import bus_name_owned, home_places, start_x_server, stop, wait_until, xdotool

HERE = os.path.dirname(os.path.abspath(__file__))
SPEECH_CONFIG = os.path.join(HERE, "speech-dispatcher")
# How Orca's greeting begins in each language.
ORCA_GREETINGS = {"en": "Screen reader on", "zh": "屏幕阅读器启用"}


class Unavailable(Exception):
    """A part the session needs cannot run on this machine."""


class Utterance(NamedTuple):
    """One utterance as the voice got it; end is None while it is spoken and
    for good when a stop cut it off."""

    start: float
    end: Optional[float]
    text: str


class ScreenReaderSession:
    """Everything a screen reader user has, on a display of its own; a
    context manager that ends all it started."""

    def __init__(self, language: str = "en", punctuation: str = "most", voiced: bool = False,
                 keep_files: bool = False):
        """language: "en" or "zh"; punctuation: Orca's level, "none", "some",
        "most" or "all"; voiced: each utterance takes as long as a voice
        would take to say it."""
        self.language = language
        self.punctuation = punctuation
        self.voiced = voiced
        self.keep_files = keep_files
        self.processes = []
        self.directory = ""
        self.display = ""
        self.env = {}
        self.speech_log = ""
        self.orca_log = ""
        self.program_log = ""
        self.orca = None

    def __enter__(self):
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            raise RuntimeError("no session bus: run the test under dbus-run-session")
        self.directory = tempfile.mkdtemp(prefix="screen-reader-")
        try:
            self._make_environment()
            self._start_x_server()
            self._start_accessibility_bus()
            self._start_speech_dispatcher()
            self._start_orca()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, *exception):
        # Orca's handler of SIGTERM runs only when its main loop next wakes,
        # seconds later; it has nothing to save here.
        if self.orca is not None and self.orca.poll() is None:
            self.orca.kill()
        stop(*reversed(self.processes))
        self.processes = []
        if exception[0] is not None or self.keep_files:
            print(f"screen reader session files kept in {self.directory}", file=sys.stderr)
        elif self.directory:
            shutil.rmtree(self.directory, ignore_errors=True)
        return False

    def _path(self, *parts):
        return os.path.join(self.directory, *parts)

    def _make_environment(self):
        places = home_places(self._path("home"))
        os.makedirs(self._path("logs"), mode=0o700)
        self.speech_log = self._path("speech.log")
        self.orca_log = self._path("logs", "orca-debug.log")
        self.program_log = self._path("logs", "program.log")
        open(self.speech_log, "w").close()
        keep = ("PATH", "DBUS_SESSION_BUS_ADDRESS", "TMPDIR", "ASAN_OPTIONS", "UBSAN_OPTIONS",
                "LSAN_OPTIONS")
        self.env = {name: os.environ[name] for name in keep if name in os.environ}
        self.env.update(chinese_session() if self.language == "zh" else {"LANG": "C.UTF-8"})
        self.env.update({
            **places,
            # A setting written through GSettings (the bus launcher writes the
            # screen reader flag) must not reach the user's dconf database.
            "GSETTINGS_BACKEND": "memory",
            "SPEECHD_ADDRESS": "unix_socket:"
                               + os.path.join(places["XDG_RUNTIME_DIR"], "speechd.sock"),
            "SPEECH_LOG": self.speech_log,
            "SPEECH_RECORDER": os.path.join(SPEECH_CONFIG, "record-utterance"),
            "SPEECH_VOICED": "1" if self.voiced else "0",
        })

    def _spawn(self, argv, log_name, env=None, **options):
        path = self._path("logs", log_name)
        log = open(path, "ab")
        process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, **options)
        log.close()
        process.log_path = path
        self.processes.append(process)
        return process

    def _wait_while_running(self, process, condition, seconds, what):
        """Waits for the condition; a process that ended meanwhile fails at
        once, with what it printed."""
        def ready():
            if process.poll() is not None:
                with open(process.log_path, errors="replace") as log:
                    raise RuntimeError(f"{what} ended with code {process.returncode}:\n"
                                       + log.read()[-3000:])
            return condition()

        wait_until(ready, seconds, what)

    def _start_x_server(self):
        started = start_x_server()
        if started is None:
            raise Unavailable("no X server could be started here")
        server, self.display = started
        self.processes.append(server)
        self.env["DISPLAY"] = self.display

    def _start_accessibility_bus(self):
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    "at-spi-bus-launcher.log")
        # Asked before the launcher owns its name, the session bus would start
        # another launcher, one that knows nothing of this display.
        wait_until(lambda: bus_name_owned("org.a11y.Bus", self.env), 10,
                   "the accessibility bus launcher")
        # Qt builds its tree for IsEnabled; a program that speaks for itself
        # asks ScreenReaderEnabled, which a desktop sets with Orca's start.
        for name in ("IsEnabled", "ScreenReaderEnabled"):
            self._dbus_reply("org.a11y.Bus", "/org/a11y/bus",
                             "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                             f"string:{name}", "variant:boolean:true")

    def _dbus_reply(self, destination, path, method, *arguments):
        reply = subprocess.run(["dbus-send", "--session", "--print-reply=literal",
                                f"--dest={destination}", path, method, *arguments],
                               env=self.env, capture_output=True, text=True, timeout=10)
        return reply.stdout.strip() if reply.returncode == 0 else ""

    def _start_speech_dispatcher(self):
        address = self.env["SPEECHD_ADDRESS"].split(":", 1)[1]
        server = self._spawn(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", SPEECH_CONFIG,
             "--communication-method", "unix_socket", "--socket-path", address,
             "--log-dir", self._path("logs"), "--pid-file", self._path("speechd.pid")],
            "speech-dispatcher.out")

        def accepts():
            with socket.socket(socket.AF_UNIX) as probe:
                try:
                    probe.connect(address)
                    return True
                except OSError:
                    return False

        # Orca's client would start a speech-dispatcher of its own, with the
        # system's configuration, if it found none listening.
        self._wait_while_running(server, accepts, 10, "speech-dispatcher")

    def _start_orca(self):
        self.orca = self._spawn(["/usr/bin/python3", os.path.join(HERE, "orca_instance.py"),
                                 self._path("orca-settings"), self.orca_log, self.punctuation],
                                "orca.out")
        # Orca greets once it listens to the accessibility bus and speaks; the
        # program starts to an idle voice.
        greeting = ORCA_GREETINGS[self.language]
        self._wait_while_running(
            self.orca, lambda: any(said.end and said.text.startswith(greeting)
                                   for said in self.utterances()), 30, "Orca")

    def start(self, argv, extra_env=None):
        """Starts a program on the session's display, in the session's
        language, Qt's accessibility bridge on, its output in program_log."""
        env = {**self.env, "QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        env.update(extra_env or {})
        return self._spawn(argv, "program.log", env)

    def utterances(self, since=0.0):
        """Every utterance begun at or after `since` (time.time()), in the
        order spoken."""
        said = []
        with open(self.speech_log, encoding="utf-8", errors="replace") as log:
            for line in log:
                fields = line.rstrip("\n").split("\t", 2)
                if fields[0] == "say" and len(fields) == 3:
                    said.append(Utterance(float(fields[1]), None, fields[2]))
                elif fields[0] == "end" and said and said[-1].end is None:
                    said[-1] = said[-1]._replace(end=float(fields[1]))
        return [utterance for utterance in said if utterance.start >= since]

    def utterances_of(self, text, since=0.0):
        return [utterance for utterance in self.utterances(since) if utterance.text == text]

    def wait_for_speech(self, wanted: Callable[[str], bool], seconds: float, since: float = 0.0):
        """The first utterance begun at or after `since` whose text is wanted,
        or None when none came within the seconds."""
        deadline = time.monotonic() + seconds
        while True:
            found = [u for u in self.utterances(since) if wanted(u.text)]
            if found:
                return found[0]
            if time.monotonic() > deadline:
                return None
            time.sleep(0.02)

    def key(self, *keys):
        """Types keys (xdotool names) into the focused window."""
        xdotool("key", "--clearmodifiers", *keys, env=self.env)


def main():
    parser = argparse.ArgumentParser(
        description="Plays a program with Orca and prints what it said.")
    parser.add_argument("--language", choices=["en", "zh"], default="en")
    parser.add_argument("--punctuation", choices=["none", "some", "most", "all"], default="most")
    parser.add_argument("--voiced", action="store_true",
                        help="hold each utterance as long as espeak-ng takes to say it")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--keep", action="store_true", help="keep the session's files")
    parser.add_argument("program", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    program = args.program[1:] if args.program[:1] == ["--"] else args.program
    if not program:
        parser.error("no program given")
    if not os.environ.get("SCREEN_READER_OWN_BUS"):
        os.execvpe("dbus-run-session", ["dbus-run-session", "--", "/usr/bin/python3", *sys.argv],
                   {**os.environ, "SCREEN_READER_OWN_BUS": "1"})
    started = time.monotonic()
    with ScreenReaderSession(args.language, args.punctuation, args.voiced, args.keep) as session:
        print(f"ready in {time.monotonic() - started:.2f} s", flush=True)
        begun = time.time()
        process = session.start(program)
        try:
            process.wait(args.seconds)
        except subprocess.TimeoutExpired:
            pass
        for said in session.utterances():
            if said.start >= begun:
                end = f"{said.end - begun:7.3f}" if said.end else "    cut"
                print(f"{said.start - begun:7.3f} {end}  {said.text}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
