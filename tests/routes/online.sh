#!/bin/sh
# The online mode end to end, with a game server of its own on a free loopback port:
#
#   1. online_store.yaml: the device logs in through Start_NetSence (a new player), continues its
#      local save into Level_2 and walks back into the tunnel, which stores the progress on the
#      server;
#   2. the server is stopped with SIGTERM and started again on the same database;
#   3. online_restore.yaml, in a fresh data folder (the same device, no save file): the login
#      brings the stored progress back, and continue leads into the scene it names;
#   4. online_no_net.yaml, with the server stopped: the no-network pop-up, and its retry bringing
#      it back while the server is still down.
#
# Nothing but the logs is written outside a temporary folder, which is removed at the end; the
# device identifier is never printed and must appear in no log.
#
#   online.sh PLAYTEST SERVER CONTENT_DIR
set -eu

if [ $# -ne 3 ]; then
  echo "usage: $0 PLAYTEST SERVER CONTENT_DIR" >&2
  exit 2
fi
playtest=$1
server=$2
content=$3
routes=$(cd "$(dirname "$0")" && pwd)
# Bounds, in seconds: the server's first line, and one route (each takes a few seconds); all of
# them together stay below the test's own time-out. A server outlives no run of this script by
# more than its life, even one killed without the chance to stop it.
start_seconds=10
route_seconds=30
server_life=150
bounded=
if command -v timeout >/dev/null 2>&1; then bounded=timeout; fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/houndfall-online-XXXXXX")
server_pid=
port=
runs=0

stop_server() {
  [ -n "$server_pid" ] || return 0
  pid=$server_pid
  server_pid=
  kill -TERM "$pid" 2>/dev/null || true
  status=0
  wait "$pid" || status=$?
  return "$status"
}
cleanup() {
  stop_server || true
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

fail() {
  echo "online: $*" >&2
  for log in "$tmp"/*.log; do
    [ -f "$log" ] || continue
    echo "--- the end of $(basename "$log")" >&2
    tail -n 40 "$log" >&2
  done
  exit 1
}

# Starts the server on the database of this test; sets server_pid and port.
start_server() {
  out="$tmp/server-$1.out"
  # timeout hands SIGTERM on to the server and answers with the server's own exit status.
  ${bounded:+$bounded $server_life} "$server" --port 0 --database "$tmp/saves.db" --content "$content" \
    >"$out" 2>"$tmp/server-$1.log" &
  server_pid=$!
  waited=0
  port=
  while :; do
    # The shell may not have made the server's output file yet: no file is no port yet.
    port=$(sed -n 's/^listening on .*:\([0-9][0-9]*\)$/\1/p' "$out" 2>/dev/null || true)
    [ -n "$port" ] && break
    kill -0 "$server_pid" 2>/dev/null || { server_pid=; fail "the server ended before it listened"; }
    waited=$((waited + 1))
    [ "$waited" -le $((start_seconds * 10)) ] || fail "the server told no port within $start_seconds s"
    sleep 0.1
  done
}

# The game's online settings for the server on `port`; the probe asks the server itself.
write_settings() {
  printf '{"isNet": true, "serverHost": "127.0.0.1", "serverPort": %s, "probeHost": "127.0.0.1", "probePort": %s}\n' \
    "$port" "$port" >"$tmp/online.json"
}

# A data folder for one run holding only the device's identifier: the same device every run.
data_folder() {
  mkdir -p "$tmp/$1"
  printf '{"deviceId": "%s"}\n' "$device" >"$tmp/$1/prefs.json"
  echo "$tmp/$1"
}

# Plays a route against the current settings: run_route NAME DATA_FOLDER [playtest options].
run_route() {
  name=$1
  data=$2
  shift 2
  runs=$((runs + 1))
  log="$tmp/$runs-$name.log"
  if ! ${bounded:+$bounded $route_seconds} "$playtest" run "$routes/$name.yaml" --language cn --data-dir "$data" --settings "$tmp/online.json" \
    "$@" >"$log" 2>&1; then
    grep -v '\] \[\(info\|debug\)\]' "$log" | tail -n 20 >&2 || true
    fail "route $name failed (see above)"
  fi
  grep 'passed in' "$log" || true
}

device=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
[ ${#device} -eq 32 ] || fail "no device identifier could be made"

start_server first
write_settings
run_route online_store "$(data_folder store)" --save "$routes/online_save.json"
stop_server || fail "the server did not stop cleanly on SIGTERM"

start_server again
write_settings
restore=$(data_folder restore)
[ ! -e "$restore/MemeryData.txt" ] || fail "the second run's data folder is not fresh"
run_route online_restore "$restore"
stop_server || fail "the restarted server did not stop cleanly on SIGTERM"

# Nothing listens on the last port now: the probe fails as it does without a network.
run_route online_no_net "$(data_folder no_net)"

if grep -q 'refused' "$tmp"/server-*.log; then fail "the server refused a request of the game"; fi
if grep -qF "$device" "$tmp"/*.log "$tmp"/*.out; then fail "the device identifier was logged in the clear"; fi
echo "online: passed"
