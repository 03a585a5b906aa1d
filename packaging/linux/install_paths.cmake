# Runs at install time, when the prefix is final (cmake --install --prefix).
# Writes the desktop entry with the installed program's path and puts the
# plug-ins where Linux hosts look for them: ~/.clap, ~/.lv2 and ~/.vst3 when
# installing for one user (a prefix inside the home folder), /usr/lib/clap,
# /usr/lib/lv2 and /usr/lib/vst3 otherwise, unless KORVA_CLAP_INSTALL_DIR,
# KORVA_LV2_INSTALL_DIR or KORVA_VST3_INSTALL_DIR names another folder.
# DESTDIR is honoured.
#
# Set by the caller: KORVA_DESKTOP_TEMPLATE, KORVA_CLAP_FILE, KORVA_LV2_BUNDLE
# and KORVA_VST3_BUNDLE (empty where that format is not built), the three
# KORVA_*_INSTALL_DIR, KORVA_BINDIR, KORVA_DATADIR and the identity.

set(KORVA_EXEC "${CMAKE_INSTALL_PREFIX}/${KORVA_BINDIR}/${KORVA_PRODUCT_NAME}")
set(generated "${CMAKE_CURRENT_BINARY_DIR}/${KORVA_APP_ID}.desktop")
configure_file("${KORVA_DESKTOP_TEMPLATE}" "${generated}" @ONLY)
file(INSTALL "${generated}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${KORVA_DATADIR}/applications")

# Each plug-in goes to the folder its hosts search: under the home folder when
# installing for one user (a prefix inside it), under /usr/lib otherwise,
# unless the folder is named.
set(home "$ENV{HOME}")
cmake_path(IS_PREFIX home "${CMAKE_INSTALL_PREFIX}" NORMALIZE for_one_user)
function(korva_plugin_dir named user_folder system_folder out)
  if(NOT named STREQUAL "")
    set(${out} "${named}" PARENT_SCOPE)
  elseif(NOT home STREQUAL "" AND for_one_user)
    set(${out} "${home}/${user_folder}" PARENT_SCOPE)
  else()
    set(${out} "${system_folder}" PARENT_SCOPE)
  endif()
endfunction()

korva_plugin_dir("${KORVA_CLAP_INSTALL_DIR}" .clap /usr/lib/clap clap_dir)
file(INSTALL "${KORVA_CLAP_FILE}" DESTINATION "${clap_dir}")

# The LV2 and VST3 bundles are folders; a bundle installed again loses the
# files an older build left in it.
foreach(format LV2 VST3)
  if(NOT KORVA_${format}_BUNDLE STREQUAL "")
    string(TOLOWER "${format}" lower)
    korva_plugin_dir("${KORVA_${format}_INSTALL_DIR}" ".${lower}" "/usr/lib/${lower}" bundle_dir)
    get_filename_component(bundle_name "${KORVA_${format}_BUNDLE}" NAME)
    file(REMOVE_RECURSE "$ENV{DESTDIR}${bundle_dir}/${bundle_name}")
    file(INSTALL "${KORVA_${format}_BUNDLE}" DESTINATION "${bundle_dir}" USE_SOURCE_PERMISSIONS)
  endif()
endforeach()
