# Sourced by the scripts that run Ardour's own window (Debian's ardour,
# version 7) with Korva's VST3 plug-in, in a throwaway HOME (with-jack makes
# one) next to a running JACK server.
#   ardour_gui_session VST3_DIR VST3_ID TRACKS OPEN WORK
# makes the session WORK/session/korva.ardour with TRACKS stereo tracks, each
# with Korva's VST3, as Ardour saves it with the plug-in windows open (OPEN=1)
# or closed (0), and prepares Ardour's settings so that its window opens the
# session without asking anything. Returns non-zero, with a message, if any
# step fails.
#   ardour_gui_start WORK [ENV=VALUE...]   starts Ardour on it ($ardour_pid,
#                                          its output in WORK/ardour.log)
#   ardour_gui_stop                        ends it
#   ardour_gui_cpu SECONDS                 Ardour's processor time over that
#                                          long, in per cent of one core

ardour_gui_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ardour_pid=

ardour_gui_session() {
  local vst3_dir=$1 vst3_id=$2 tracks=$3 open=$4 work=$5
  unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
  mkdir -p "$work" "$HOME/.vst3" "$HOME/.config/ardour7/plugin_metadata" "$HOME/.local/share"
  ln -sfn "$vst3_dir/Korva.vst3" "$HOME/.vst3/Korva.vst3"
  # Not a first start: no welcome wizard.
  touch "$HOME/.config/ardour7/.a7"

  # The scanner fills Ardour's VST3 cache, as when a user asks for a scan;
  # the scan log tells the window that plug-ins have been indexed, so it
  # offers no scan of its own; the engine set-up takes the running JACK
  # server without its dialog.
  if ! LD_LIBRARY_PATH=/usr/lib/ardour7 timeout 60 /usr/lib/ardour7/ardour-vst3-scanner -f -v \
       "$HOME/.vst3/Korva.vst3" >"$work/scan.log" 2>&1 \
     || ! grep -qF 'Found Plugin: Korva' "$work/scan.log"; then
    cat "$work/scan.log"; echo "FAIL: Ardour's VST3 scanner found no Korva"; return 1
  fi
  cat >"$HOME/.config/ardour7/plugin_metadata/scan_log" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<PluginScanLog version="1">
  <PluginScanLogEntry type="VST3" path="$HOME/.vst3/Korva.vst3" scan-log="" scan-result="0"/>
</PluginScanLog>
EOF
  cat >"$HOME/.config/ardour7/config" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<Ardour>
  <Config>
    <Option name="discover-plugins-on-start" value="0"/>
  </Config>
  <Extra>
    <AudioMIDISetup>
      <EngineStates>
        <State backend="JACK" driver="" device="" input-device="" output-device="" sample-rate="0" buffer-size="512" n-periods="0" input-latency="0" output-latency="0" lm-input="" lm-output="" active="1" use-buffered-io="0" midi-option="" lru="1">
          <MIDIDevices/>
        </State>
      </EngineStates>
    </AudioMIDISetup>
  </Extra>
</Ardour>
EOF

  timeout 120 ardour7-lua "$ardour_gui_here/../ardour/korva_gui_session.lua" "$work/session" "$vst3_id" "$tracks" 2>&1 \
    | grep -vE 'Falling back|call.slot|^Butler drops'
  [ "${PIPESTATUS[0]}" = 0 ] || { echo "FAIL: the session with Korva"; return 1; }

  # As Ardour saves a session: each plug-in window's state in the session's
  # UI node. The engine hints of the dummy engine go, as when the session
  # was last saved on JACK (Ardour would warn of a changed device).
  /usr/bin/python3 - "$work/session/korva.ardour" "$open" <<'EOF' || { echo "FAIL: the session file"; return 1; }
import sys
import xml.etree.ElementTree as ET
path, visible = sys.argv[1], sys.argv[2]
tree = ET.parse(path)
session = tree.getroot()
for hints in session.findall("EngineHints"):
    session.remove(hints)
extra = session.find("Extra")
if extra is None:
    extra = ET.SubElement(session, "Extra")
ui = extra.find("UI")
if ui is None:
    ui = ET.SubElement(extra, "UI")
n = 0
for route in session.iter("Route"):
    for proc in route.iter("Processor"):
        if proc.get("type") == "vst3":
            ET.SubElement(ui, "Window", {"name": "P-%s-%s" % (route.get("id"), proc.get("id")), "visible": visible,
                                         "x-off": str(40 + 560 * n), "y-off": "40", "x-size": "533", "y-size": "455",
                                         "custom-ui": "1"})
            n += 1
if n == 0:
    sys.exit("no VST3 processor in the session")
tree.write(path, encoding="UTF-8", xml_declaration=True)
EOF
}

ardour_gui_start() {
  local work=$1
  shift
  env "$@" ardour -n -a "$work/session/korva.ardour" >"$work/ardour.log" 2>&1 &
  ardour_pid=$!
}

ardour_gui_stop() {
  [ -n "$ardour_pid" ] || return 0
  kill "$ardour_pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$ardour_pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$ardour_pid" 2>/dev/null
  wait "$ardour_pid" 2>/dev/null
  ardour_pid=
}

# utime + stime of the process, in clock ticks (the name in field 2 may hold
# spaces, so fields are counted after its closing parenthesis).
ardour_gui_ticks() {
  sed -e 's/^.*) //' "/proc/$ardour_pid/stat" | awk '{ print $12 + $13 }'
}

ardour_gui_cpu() {
  local seconds=$1 t0 t1 start end
  t0=$(ardour_gui_ticks)
  start=$(date +%s.%N)
  sleep "$seconds"
  t1=$(ardour_gui_ticks)
  end=$(date +%s.%N)
  awk -v a="$t0" -v b="$t1" -v s="$start" -v e="$end" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.1f\n", 100 * (b - a) / hz / (e - s) }'
}
