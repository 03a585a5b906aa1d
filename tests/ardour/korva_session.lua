-- Run by ardour7-lua, twice.
-- "make": a new session on Ardour's dummy audio engine, whose inputs play a
-- sine, with three stereo tracks: Korva's VST3 on the first, Korva's LV2 on
-- the second, nothing on the third. Checks what Ardour makes of each plug-in,
-- that the sine leaves both plug-in tracks as it leaves the plain one, and
-- sets two parameters of the VST3 before saving the session.
-- "reopen": the saved session opens again, both plug-ins come back on their
-- tracks, and the VST3 has the parameter values that were set. With
-- KORVA_DIRTY_LOG set (the file that tests/ardour/dirty_probe.cpp writes a
-- line to whenever Ardour marks the session changed), the transport then
-- rolls over the VST3's Hue automation lane, which plays, and the session
-- must stay unchanged until a parameter is set as a user sets it.
-- Arguments: make or reopen, the session folder, the plug-in's VST3 class
-- id, its LV2 URI.
local mode, folder, vst3_id, lv2_uri = arg[1], arg[2], arg[3], arg[4]

local function check (what, ok)
  print ((ok and "ok: " or "FAIL: ") .. what)
  io.stdout:flush ()
  if not ok then error (what) end
end

-- Looks every tenth of a second until cond () holds, for up to a minute
-- (the deadline of a run that goes wrong: a busy machine slows the dummy
-- engine's cycles).
local function wait_for (cond)
  for _ = 1, 600 do
    if cond () then return true end
    ARDOUR.LuaAPI.usleep (100000)
  end
  return cond ()
end

AudioEngine:set_backend ("None (Dummy)", "", "")

-- The automation control of a plug-in's Hue parameter.
local function hue_control (proc)
  local auto = proc:to_automatable ()
  for p in auto:all_automatable_params ():iter () do
    local control = auto:automation_control (p, false)
    if not control:isnil () and control:name () == "Hue" then return control end
  end
  return nil
end

-- The lines that the dirty probe has written so far.
local function dirty_marks (file)
  local f = io.open (file, "r")
  if not f then return 0 end
  local n = 0
  for _ in f:lines () do n = n + 1 end
  f:close ()
  return n
end

-- Opened again, nothing is changed until the user changes something: the
-- transport rolls over the Hue lane, which plays (Ardour sets the value at
-- every cycle and the plug-in hears it), and Ardour must not be told of a
-- change. Then a parameter set as a user sets it must mark the session,
-- which shows that the probe hears Ardour.
local function stays_clean (probe, vst3_insert)
  local clean = dirty_marks (probe)
  local lane = hue_control (vst3_insert)
  check ("VST3: the Hue lane came back in Play", lane ~= nil and lane:automation_state () == ARDOUR.AutoState.Play)
  local start = Session:transport_sample ()
  Session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
  local function hue () return ARDOUR.LuaAPI.get_plugin_insert_param (vst3_insert:to_insert (), 7, false) end
  wait_for (function () return Session:transport_sample () - start >= 96000 and hue () > 0.26 end)
  local rolled, played = Session:transport_sample () - start, hue ()
  Session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
  check (string.format ("the transport rolled two seconds (%d samples) and Hue followed its lane (%.3f)", rolled, played),
         rolled >= 96000 and played > 0.26)
  local marks = dirty_marks (probe) - clean
  check ("the session stayed unchanged while it played (" .. marks .. " marks)", marks == 0)

  ARDOUR.LuaAPI.set_processor_param (vst3_insert, 3, 0.5) -- Scale, as by hand
  wait_for (function () return dirty_marks (probe) > clean end)
  check ("a parameter set by hand marks the session changed", dirty_marks (probe) > clean)
end

local function reopen ()
  check ("the session opens", load_session (folder, "korva") ~= nil)
  local types = {}
  local vst3_insert
  for r in Session:get_routes ():iter () do
    local proc = r:nth_plugin (0)
    if not proc:isnil () then
      local insert = proc:to_insert ()
      check (r:name () .. ": Korva is back", insert:plugin (0):name () == "Korva")
      types[#types + 1] = insert:type ()
      if insert:type () == ARDOUR.PluginType.VST3 then
        local xy = ARDOUR.LuaAPI.get_plugin_insert_param (insert, 0, false)
        local hue = ARDOUR.LuaAPI.get_plugin_insert_param (insert, 7, false)
        check (string.format ("VST3: XY %.3f and Hue %.3f as saved", xy, hue),
               xy == 1.0 and math.abs (hue - 0.25) < 1e-6)
        vst3_insert = proc
      end
    end
  end
  check ("both plug-ins came back", #types == 2)
  local probe = os.getenv ("KORVA_DIRTY_LOG")
  if probe then stays_clean (probe, vst3_insert) end
  close_session ()
  print ("PASS: session reopened")
end

if mode == "reopen" then
  reopen ()
  return
end

AudioEngine:set_device_name ("Sine Wave")
check ("a session is made", create_session (folder, "korva", 48000) ~= nil)

local infos = {}
for p in ARDOUR.LuaAPI.list_plugins ():iter () do
  if p.unique_id == vst3_id or p.unique_id == lv2_uri then infos[p.unique_id] = p end
end
check ("Ardour lists the VST3 plug-in", infos[vst3_id] ~= nil and infos[vst3_id].name == "Korva")
check ("Ardour lists the LV2 plug-in", infos[lv2_uri] ~= nil and infos[lv2_uri].name == "Korva")
check ("the VST3 plug-in is filed under Fx|Analyzer", infos[vst3_id].category == "Fx|Analyzer")

local tracks = {}
for t in Session:new_audio_track (2, 2, nil, 3, "Korva", ARDOUR.PresentationInfo.max_order,
                                  ARDOUR.TrackMode.Normal, true):iter () do
  tracks[#tracks + 1] = t
end
check ("three stereo tracks", #tracks == 3)

local kinds = { { vst3_id, ARDOUR.PluginType.VST3, "VST3" }, { lv2_uri, ARDOUR.PluginType.LV2, "LV2" } }
local vst3_proc
for n, k in ipairs (kinds) do
  local proc = ARDOUR.LuaAPI.new_plugin (Session, k[1], k[2], "")
  check (k[3] .. ": Ardour makes an instance", not proc:isnil ())
  check (k[3] .. ": it goes on its track", tracks[n]:add_processor_by_index (proc, 0, nil, true) == 0)
  local insert = proc:to_insert ()
  local plugin = insert:plugin (0)
  check (k[3] .. ": named Korva by quillfen", plugin:name () == "Korva" and plugin:maker () == "quillfen")
  check (k[3] .. ": two inputs and two outputs",
         insert:input_streams ():n_audio () == 2 and insert:output_streams ():n_audio () == 2)
  local labels = { "Default" }
  for i = 1, 19 do labels[#labels + 1] = "Program " .. i end
  local found = 0
  for _, label in ipairs (labels) do
    local preset = plugin:preset_by_label (label)
    if preset and preset.valid then found = found + 1 end
  end
  check (k[3] .. ": the 20 programs are presets (" .. found .. ")", found == 20)
  if k[2] == ARDOUR.PluginType.VST3 then vst3_proc = proc end
end

-- The VST3 parameters as Ardour lists them: the ten, then the host's bypass.
local expected = { "XY", "Time", "Time XY", "Scale", "Hold", "Sync", "Grid", "Hue", "Saturation", "Value", "Bypass" }
local vst3 = vst3_proc:to_insert ():plugin (0)
local labels = {}
for j = 0, vst3:parameter_count () - 1 do
  local _, pd = vst3:get_parameter_descriptor (j, ARDOUR.ParameterDescriptor ())
  labels[#labels + 1] = pd[2].label
end
check ("VST3: the parameters are " .. table.concat (labels, ", "),
       table.concat (labels, "|") == table.concat (expected, "|"))
ARDOUR.LuaAPI.set_processor_param (vst3_proc, 0, 1.0)   -- XY on
ARDOUR.LuaAPI.set_processor_param (vst3_proc, 7, 0.25)  -- Hue

-- A Hue automation lane on the VST3, in Play: from the value set above at
-- the start to 0.75 twenty seconds later.
local hue_lane = hue_control (vst3_proc)
check ("VST3: Hue can be automated", hue_lane ~= nil)
hue_lane:alist ():add (Temporal.timepos_t (0), 0.25, false, true)
hue_lane:alist ():add (Temporal.timepos_t (48000 * 20), 0.75, false, true)
hue_lane:set_automation_state (ARDOUR.AutoState.Play)

-- Every track hears its input; once the sine reaches the plain track, its
-- peak leaves both plug-in tracks as it leaves the plain one. The level
-- compared is each meter's highest peak so far: the engine runs on while the
-- meters are read one after the other, and the peak of a single cycle moves
-- a little with where the sine's crests fall in it (-18.015 against -18.000
-- dB from one read to the next), while the highest peak of a sine that
-- passes through unchanged comes to the same crest on every track. Each
-- track's peak of the moment must still be near its highest: the sine goes
-- on passing through.
for _, t in ipairs (tracks) do
  check (t:name () .. ": its input is connected", t:input ():audio (0):connected ())
  t:monitoring_control ():set_value (ARDOUR.MonitorChoice.MonitorInput, PBD.GroupControlDisposition.NoGroup)
end
local function levels (t, kind)
  local m = t:peak_meter ()
  return m:meter_level (0, kind), m:meter_level (1, kind)
end
local function highest (t) return levels (t, ARDOUR.MeterType.MeterMaxPeak) end
local function flowing (t)
  local l, r = levels (t, ARDOUR.MeterType.MeterPeak)
  local max_l, max_r = highest (t)
  return math.abs (l - max_l) < 0.1 and math.abs (r - max_r) < 0.1, l, r
end
wait_for (function ()
  local ref_l, ref_r = highest (tracks[3])
  if not (ref_l > -30 and ref_r > -30) then return false end
  for n = 1, #kinds do
    local l, r = highest (tracks[n])
    if not (math.abs (l - ref_l) < 0.01 and math.abs (r - ref_r) < 0.01 and flowing (tracks[n])) then return false end
  end
  return true
end)
local ref_l, ref_r = highest (tracks[3])
check (string.format ("the plain track carries the sine (%.3f dB, %.3f dB)", ref_l, ref_r), ref_l > -30 and ref_r > -30)
for n, k in ipairs (kinds) do
  local l, r = highest (tracks[n])
  check (string.format ("%s: the sine leaves its track as it came (%.4f dB, %.4f dB)", k[3], l, r),
         math.abs (l - ref_l) < 0.01 and math.abs (r - ref_r) < 0.01)
  local now, now_l, now_r = flowing (tracks[n])
  check (string.format ("%s: and goes on passing through (%.4f dB, %.4f dB now)", k[3], now_l, now_r), now)
end

-- The transport rolls with both plug-ins in the chain.
local start = Session:transport_sample ()
Session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
wait_for (function () return Session:transport_sample () - start >= 48000 end)
local rolled = Session:transport_sample () - start
Session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
ARDOUR.LuaAPI.usleep (300000)
check ("the transport rolled a second or more (" .. rolled .. " samples)", rolled >= 48000)

Session:save_state ("", false, false, false, false, false)
close_session ()
print ("PASS: session made and saved")
