; The Windows installer: Korva.exe under the program files folder with a
; Start-menu shortcut, Korva.clap in the common files' CLAP folder where
; CLAP hosts look, and an uninstaller listed in Add/Remove Programs. `/S`
; installs, and the uninstaller uninstalls, without a window.
;
; build-installer passes the files and the identity:
;   PRODUCT, PUBLISHER, VERSION, WEB_PAGE   the identity
;   EXE, CLAP                               the two Windows files
;   ICON                                    Korva.exe's icon file
;   VERSION_BLOCK, VERSION_LANGUAGE         Korva.exe's version resource, raw
;   SIZE_KB                                 what the installed files take
;   OUTFILE                                 the installer to write

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
InstallDir "$PROGRAMFILES64\${PRODUCT}"
Icon "${ICON}"
UninstallIcon "${ICON}"
ShowInstDetails show
ShowUninstDetails show

; The installer and the uninstaller carry the program's own version block.
PEAddResource "${VERSION_BLOCK}" "#16" "#1" ${VERSION_LANGUAGE}

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define UNINSTALLER "Uninstall ${PRODUCT}.exe"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Everything is for all users, in the 64-bit registry.
!macro for_all_users
  SetShellVarContext all
  SetRegView 64
!macroend

Function .onInit
  !insertmacro for_all_users
FunctionEnd

Function un.onInit
  !insertmacro for_all_users
FunctionEnd

Section "${PRODUCT}"
  SetOutPath "$INSTDIR"
  File "/oname=${PRODUCT}.exe" "${EXE}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${PRODUCT}.exe" "" "$INSTDIR\${PRODUCT}.exe" 0

  SetOutPath "$COMMONFILES64\CLAP"
  File "/oname=${PRODUCT}.clap" "${CLAP}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${WEB_PAGE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PRODUCT}.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer put there, and the folders it made once they
; are empty; the CLAP folder stays while other plug-ins are in it.
Section "Uninstall"
  Delete "$INSTDIR\${PRODUCT}.exe"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$COMMONFILES64\CLAP\${PRODUCT}.clap"
  RMDir "$COMMONFILES64\CLAP"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
