# Identity of both deliverables; the same values reach the code through
# packaging/korva_identity.h.
set(KORVA_PRODUCT_NAME "Korva")
set(KORVA_VENDOR "quillfen")
set(KORVA_VERSION "1.0.0")
set(KORVA_CLAP_ID "com.quillfen.Korva")
set(KORVA_DESCRIPTION "Cool oscilloscope.")
set(KORVA_WEB_PAGE "https://quillfen.net")
set(KORVA_SUPPORT_EMAIL "support@quillfen.net" CACHE STRING "Address that shader error reports ask the user to write to")
