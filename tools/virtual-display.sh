# SPDX-FileCopyrightText: 2026 Mnevola developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034  # display and server are for the caller
# A private X server (Xvfb) for scripts; source it, then call
#   start_virtual_display LOG
# which sets `display` (":N", or "127.0.0.1:N") and `server` (its process id),
# or returns 1 with Xvfb's own words in LOG. The caller stops the server.
#
# Xvfb picks a free display itself and reports its number once it accepts
# connections, so no other server can race for the number. Some sandboxes
# refuse the local socket: loopback TCP then. It must not reset when a client
# leaves (the check below, for one): a reset refuses whoever connects meanwhile.

start_virtual_display() {
    local log=$1 reported transport number host
    reported=$(mktemp -u)
    display=""
    server=""
    : >"$log"
    for transport in "-nolisten tcp" "-listen tcp"; do
        mkfifo "$reported"
        # shellcheck disable=SC2086
        Xvfb -displayfd 3 -ac -noreset -screen 0 1280x800x24 $transport 3>"$reported" >>"$log" 2>&1 &
        server=$!
        number=""
        read -r -t 20 number <"$reported" || true
        rm -f "$reported"
        host=""
        [[ "$transport" == "-listen tcp" ]] && host=127.0.0.1
        if [[ -n "$number" ]] && DISPLAY="$host:$number" xdpyinfo >/dev/null 2>&1; then
            display="$host:$number"
            return 0
        fi
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
        server=""
    done
    return 1
}
