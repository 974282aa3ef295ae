# Sourced by the scripts that drive the built program on the X server with_xvfb started
# for them: a work folder removed at the end, fail, and the steps of a window session.

work=$(mktemp -d)
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# start_program COMMAND...: the program on the private display, its output in app.log.
start_program() {
  [ -n "${DISPLAY:-}" ] || fail "no X server: run this under with_xvfb"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  LANG=en_US.UTF-8 LC_ALL= "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
}

# wait_window PATTERN: the id of the first visible window whose name matches.
wait_window() {
  local id=""
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/app.log")"
    sleep 0.05
  done
  [ -n "$id" ] || fail "no window named $1 appeared"
  echo "$id"
}

# exit_program: File > Exit, and the program ends well.
exit_program() {
  xdotool key --delay 100 alt+f x
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$app_pid" 2>/dev/null && fail "File > Exit did not end the program"
  wait "$app_pid" || fail "the program ended with status $?: $(cat "$work/app.log")"
  app_pid=""
}
