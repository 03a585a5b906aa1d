# Identity of both deliverables; the same values reach the code through
# packaging/korva_identity.h.
set(KORVA_PRODUCT_NAME "Korva")
set(KORVA_VENDOR "quillfen")
set(KORVA_VERSION "1.0.0")
set(KORVA_CLAP_ID "com.quillfen.Korva")
set(KORVA_DESCRIPTION "Cool oscilloscope.")
set(KORVA_WEB_PAGE "https://quillfen.net")
# The LV2 plug-in's URI, under the maker's web address; hosts keep it in
# their projects, so it never changes.
set(KORVA_LV2_URI "${KORVA_WEB_PAGE}/plugins/korva")
set(KORVA_SUPPORT_EMAIL "support@quillfen.net" CACHE STRING "Address that shader error reports ask the user to write to")

# The categories a CLAP host lists the plug-in under, in this order.
set(KORVA_CLAP_FEATURES analyzer utility mono stereo)
# The name desktops know the standalone program by: its desktop entry and
# icon are installed under this name.
set(KORVA_APP_ID "com.quillfen.Korva")
# A one-line summary for desktop menus.
set(KORVA_GENERIC_NAME "Audio oscilloscope")

# The feature list as a C initialiser: "analyzer", "utility", ...
list(TRANSFORM KORVA_CLAP_FEATURES PREPEND "\"" OUTPUT_VARIABLE _korva_quoted_features)
list(TRANSFORM _korva_quoted_features APPEND "\"")
list(JOIN _korva_quoted_features ", " KORVA_CLAP_FEATURES_C)
