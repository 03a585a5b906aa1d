-- Run by ardour7-lua: makes a session on Ardour's dummy audio engine with
-- COUNT stereo tracks, each with Korva's VST3 plug-in, and saves it; the GUI
-- check (tests/support/ardour-gui-check) then opens it in Ardour's window.
-- Arguments: the session folder, the plug-in's VST3 class id, COUNT.
local folder, vst3_id, count = arg[1], arg[2], tonumber (arg[3] or "1")

local function check (what, ok)
  print ((ok and "ok: " or "FAIL: ") .. what)
  io.stdout:flush ()
  if not ok then error (what) end
end

AudioEngine:set_backend ("None (Dummy)", "", "")
check ("a session is made", create_session (folder, "korva", 48000) ~= nil)
local made = 0
for t in Session:new_audio_track (2, 2, nil, count, "Korva", ARDOUR.PresentationInfo.max_order,
                                  ARDOUR.TrackMode.Normal, true):iter () do
  local proc = ARDOUR.LuaAPI.new_plugin (Session, vst3_id, ARDOUR.PluginType.VST3, "")
  check (t:name () .. ": Ardour makes a Korva", not proc:isnil ())
  check (t:name () .. ": it goes on the track", t:add_processor_by_index (proc, 0, nil, true) == 0)
  made = made + 1
end
check (made .. " tracks with Korva", made == count)
Session:save_state ("", false, false, false, false, false)
close_session ()
print ("PASS: session made")
