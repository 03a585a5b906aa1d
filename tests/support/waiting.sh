# Sourced by the test scripts: waits for an event instead of sleeping for a
# fixed time before a check.
#   wait_for SECONDS COMMAND [ARGS...]
# runs COMMAND every fifth of a second until it succeeds, and fails once
# SECONDS have passed without it succeeding (COMMAND runs a last time then).
# The deadline is for a run that goes wrong: a run that goes right ends as
# soon as COMMAND succeeds, so deadlines are generous (a busy machine's
# software OpenGL can take seconds per frame). KORVA_TEST_TIME_SCALE, the
# factor the build gives its slower test runs, stretches them.
wait_for() {
  local seconds=$1
  shift
  local end
  end=$(awk -v s="$seconds" -v f="${KORVA_TEST_TIME_SCALE:-1}" -v now="$SECONDS" 'BEGIN { printf "%d", now + s * f + 0.999 }')
  until "$@"; do
    [ "$SECONDS" -ge "$end" ] && { "$@"; return; }
    sleep 0.2
  done
}
