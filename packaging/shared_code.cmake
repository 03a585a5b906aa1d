# The shared-code library `Korva`, a static library with JUCE and the whole
# product in it, and JUCE's own wrappers around it: the standalone program
# (Korva_Standalone) and, on Linux, the LV2 and VST3 plug-ins. The rooms add
# their sources to it; the CLAP plug-in (formats/clap) and korva-render
# (apps/render) link it.
juce_add_plugin(Korva
  PRODUCT_NAME "${KORVA_PRODUCT_NAME}"
  COMPANY_NAME "${KORVA_VENDOR}"
  VERSION "${KORVA_VERSION}"
  FORMATS ${KORVA_JUCE_FORMATS}
  LV2URI "${KORVA_LV2_URI}"
  LV2_SHARED_LIBRARY_NAME "${KORVA_PRODUCT_NAME}"
  VST3_CATEGORIES Analyzer Fx
  DESCRIPTION "${KORVA_DESCRIPTION}"
  COMPANY_WEBSITE "${KORVA_WEB_PAGE}"
  # A URI, as the LV2 maintainer's mailbox and the VST3 factory's address take it.
  COMPANY_EMAIL "mailto:${KORVA_SUPPORT_EMAIL}"
  IS_SYNTH FALSE
  NEEDS_MIDI_INPUT FALSE
  NEEDS_MIDI_OUTPUT FALSE
  IS_MIDI_EFFECT FALSE
  EDITOR_WANTS_KEYBOARD_FOCUS FALSE
  COPY_PLUGIN_AFTER_BUILD FALSE
  PLUGIN_MANUFACTURER_CODE Qfen
  PLUGIN_CODE Krva)

# The VST3 plug-in keeps VST3 state only (there is no VST2 Korva to replace).
# The LV2 wrapper's sources would otherwise take the product name for the
# plug-in's URI before they read the one generated for them, so the URI is
# given to them directly.
if(TARGET Korva_VST3)
  target_compile_definitions(Korva_VST3 PRIVATE JUCE_VST3_CAN_REPLACE_VST2=0)
  target_compile_definitions(Korva_LV2 PRIVATE "JucePlugin_LV2URI=\"${KORVA_LV2_URI}\"")
endif()

target_compile_definitions(Korva
  PUBLIC
    JUCE_USE_CUSTOM_PLUGIN_STANDALONE_APP=1
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_STRICT_REFCOUNTEDPOINTER=1)

target_link_libraries(Korva
  PRIVATE
    juce::juce_audio_utils
    juce::juce_opengl
  PUBLIC
    juce::juce_recommended_config_flags
    juce::juce_recommended_warning_flags)
