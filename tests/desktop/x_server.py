# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""An X server of the test's own (Xvfb), for the desktop tests."""

import os
import select
import subprocess
import tempfile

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
