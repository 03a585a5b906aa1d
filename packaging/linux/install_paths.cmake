# Runs at install time, when the prefix is final (cmake --install --prefix).
# Writes the desktop entry with the installed program's path and puts the
# CLAP plug-in where Linux hosts look for it: ~/.clap when installing for one
# user (a prefix inside the home folder), /usr/lib/clap otherwise, unless
# KORVA_CLAP_INSTALL_DIR names another folder. DESTDIR is honoured.
#
# Set by the caller: KORVA_DESKTOP_TEMPLATE, KORVA_CLAP_FILE,
# KORVA_CLAP_INSTALL_DIR, KORVA_BINDIR, KORVA_DATADIR and the identity.

set(KORVA_EXEC "${CMAKE_INSTALL_PREFIX}/${KORVA_BINDIR}/${KORVA_PRODUCT_NAME}")
set(generated "${CMAKE_CURRENT_BINARY_DIR}/${KORVA_APP_ID}.desktop")
configure_file("${KORVA_DESKTOP_TEMPLATE}" "${generated}" @ONLY)
file(INSTALL "${generated}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${KORVA_DATADIR}/applications")

set(clap_dir "${KORVA_CLAP_INSTALL_DIR}")
if(clap_dir STREQUAL "")
  set(home "$ENV{HOME}")
  cmake_path(IS_PREFIX home "${CMAKE_INSTALL_PREFIX}" NORMALIZE for_one_user)
  if(NOT home STREQUAL "" AND for_one_user)
    set(clap_dir "${home}/.clap")
  else()
    set(clap_dir "/usr/lib/clap")
  endif()
endif()
file(INSTALL "${KORVA_CLAP_FILE}" DESTINATION "${clap_dir}")
