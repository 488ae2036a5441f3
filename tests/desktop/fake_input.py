# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Keys and clicks for KWin on Wayland, sent as a player's would arrive:
through KWin's fake input protocol (org_kde_kwin_fake_input, whose XML
plasma-wayland-protocols ships), spoken here on the Wayland wire directly.

KWin lets a client use it when started with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
Keys are Linux input event codes (linux/input-event-codes.h).
"""

import os
import socket
import struct

KEYS = {"Escape": 1, "Return": 28, "space": 57, "Super": 125, "Up": 103,
        **{str(digit): 2 + (digit + 9) % 10 for digit in range(10)}}
BUTTON_LEFT = 0x110

DISPLAY_ID, REGISTRY_ID, CALLBACK_ID, FAKE_INPUT_ID = 1, 2, 3, 4
# Requests by opcode, in the order of their protocol's XML.
GET_REGISTRY, SYNC, BIND = 1, 0, 0
AUTHENTICATE, BUTTON, POINTER_MOTION_ABSOLUTE, KEYBOARD_KEY = 0, 2, 9, 10


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)


def _fixed(value):
    return struct.pack("=i", int(value * 256))


class FakeInput:
    """A connection to the compositor's fake input, ready once built."""

    def __init__(self, runtime_dir, display):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(os.path.join(runtime_dir, display))
        self.pending = b""
        self._send(DISPLAY_ID, GET_REGISTRY, struct.pack("=I", REGISTRY_ID))
        globals_ = self._roundtrip()
        if "org_kde_kwin_fake_input" not in globals_:
            raise RuntimeError("the compositor offers no org_kde_kwin_fake_input")
        name, version = globals_["org_kde_kwin_fake_input"]
        self._send(REGISTRY_ID, BIND, struct.pack("=I", name) + _string("org_kde_kwin_fake_input") +
                   struct.pack("=II", min(version, 4), FAKE_INPUT_ID))
        self._send(FAKE_INPUT_ID, AUTHENTICATE, _string("mnevola tests") + _string("plays the game"))
        self._roundtrip()

    def key(self, name):
        for state in (1, 0):
            self._send(FAKE_INPUT_ID, KEYBOARD_KEY, struct.pack("=II", KEYS[name], state))
        self._roundtrip()

    def chord(self, *names):
        """Holds each key down in turn, then lets them go in reverse."""
        for name in names:
            self._send(FAKE_INPUT_ID, KEYBOARD_KEY, struct.pack("=II", KEYS[name], 1))
        for name in reversed(names):
            self._send(FAKE_INPUT_ID, KEYBOARD_KEY, struct.pack("=II", KEYS[name], 0))
        self._roundtrip()

    def move(self, x, y):
        self._send(FAKE_INPUT_ID, POINTER_MOTION_ABSOLUTE, _fixed(x) + _fixed(y))
        self._roundtrip()

    def click(self, x, y):
        self.move(x, y)
        for state in (1, 0):
            self._send(FAKE_INPUT_ID, BUTTON, struct.pack("=II", BUTTON_LEFT, state))
        self._roundtrip()

    def close(self):
        self.socket.close()

    def _send(self, object_id, opcode, arguments):
        self.socket.sendall(struct.pack("=II", object_id, (8 + len(arguments)) << 16 | opcode) +
                            arguments)

    def _roundtrip(self):
        """Waits until the compositor has handled every request sent; returns
        the globals it announced meanwhile, by interface: (name, version)."""
        self._send(DISPLAY_ID, SYNC, struct.pack("=I", CALLBACK_ID))
        announced = {}
        while True:
            object_id, opcode, body = self._event()
            if object_id == CALLBACK_ID:
                return announced
            if object_id == DISPLAY_ID and opcode == 0:
                raise RuntimeError(f"the compositor refused a request: {body[12:-1]!r}")
            if object_id == REGISTRY_ID and opcode == 0:
                name, length = struct.unpack_from("=II", body)
                interface = body[8:8 + length - 1].decode()
                version = struct.unpack_from("=I", body, 8 + length + (-length % 4))[0]
                announced[interface] = (name, version)

    def _event(self):
        while True:
            if len(self.pending) >= 8:
                object_id, word = struct.unpack_from("=II", self.pending)
                size = word >> 16
                if len(self.pending) >= size:
                    body, self.pending = self.pending[8:size], self.pending[size:]
                    return object_id, word & 0xFFFF, body
            data = self.socket.recv(65536)
            if not data:
                raise RuntimeError("the compositor closed the connection")
            self.pending += data
