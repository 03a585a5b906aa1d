; The Windows installer: Korva.exe with its licence texts under the program
; files folder and a Start-menu shortcut, Korva.clap in the common files' CLAP
; folder where CLAP hosts look, and an uninstaller listed in Add/Remove
; Programs; korva-render.exe, the command-line renderer, beside Korva.exe as
; a component that is on by default. `/S` installs, and the uninstaller
; uninstalls, without a window; `/NORENDERER` leaves the renderer out (and
; removes one an earlier install put there), with or without `/S`.
; The folder of an earlier install is the default of the folder page and of a
; silent install; installing into another folder first removes the earlier
; install, so no second copy is left behind.
;
; build-installer passes the files and the identity:
;   PRODUCT, PUBLISHER, VERSION, WEB_PAGE   the identity
;   EXE, CLAP, RENDERER                     the three Windows files
;   LICENCES                                the folder of the licence texts
;                                           (the files that LICENCE_FILES names)
;   ICON                                    Korva.exe's icon file
;   VERSION_BLOCK, VERSION_LANGUAGE         Korva.exe's version resource, raw
;   SIZE_KB                                 what the installed files take,
;                                           the renderer apart
;   RENDERER_KB                             what korva-render.exe takes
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

; The folder of an earlier install, as its uninstaller's entry records it,
; replaces the default above (a 64-bit installer reads the 64-bit registry).
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"

; The licence texts, installed beside Korva.exe: Korva's GPL-3, its
; copyright file (the font and artwork notices), and the notices of the
; libraries linked into Korva.exe, Korva.clap and korva-render.exe.
!macro LICENCE_FILES action
  !insertmacro ${action} "GPL-3.txt"
  !insertmacro ${action} "copyright.txt"
  !insertmacro ${action} "font-licence.txt"
  !insertmacro ${action} "libpng-LICENSE.txt"
  !insertmacro ${action} "libjpeg-turbo-LICENSE.txt"
  !insertmacro ${action} "libjpeg-turbo-README.ijg.txt"
  !insertmacro ${action} "libdeflate-COPYING.txt"
  !insertmacro ${action} "libsndfile-COPYING.txt"
  !insertmacro ${action} "libsamplerate-COPYING.txt"
  !insertmacro ${action} "libogg-COPYING.txt"
  !insertmacro ${action} "libvorbis-COPYING.txt"
  !insertmacro ${action} "flac-COPYING.Xiph.txt"
  !insertmacro ${action} "opus-COPYING.txt"
  !insertmacro ${action} "mpg123-COPYING.txt"
  !insertmacro ${action} "lame-COPYING.txt"
  !insertmacro ${action} "zlib-copyright.txt"
  !insertmacro ${action} "mingw-w64-copyright.txt"
!macroend
!macro install_licence name
  File "/oname=${name}" "${LICENCES}\${name}"
!macroend
!macro uninstall_licence name
  Delete "$INSTDIR\${name}"
!macroend

Page components
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Everything is for all users, in the 64-bit registry.
!macro for_all_users
  SetShellVarContext all
  SetRegView 64
!macroend

Function un.onInit
  !insertmacro for_all_users
FunctionEnd

; An earlier install in another folder is uninstalled first, silently and
; in place (`_?=`, so that ExecWait waits for it), and its uninstaller and
; folder go after it. An install into the same folder is an upgrade and
; overwrites the files.
Function RemoveEarlierInstall
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == ""
  ${OrIf} $0 == $INSTDIR
    Return
  ${EndIf}
  DetailPrint "Removing the earlier install in $0"
  ${If} ${FileExists} "$0\${UNINSTALLER}"
    ExecWait '"$0\${UNINSTALLER}" /S _?=$0' $1
    Delete "$0\${UNINSTALLER}"
    RMDir "$0"
  ${EndIf}
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
FunctionEnd

Section "${PRODUCT} (the program and the CLAP plug-in)" section_main
  SectionIn RO
  Call RemoveEarlierInstall
  SetOutPath "$INSTDIR"
  File "/oname=${PRODUCT}.exe" "${EXE}"
  !insertmacro LICENCE_FILES install_licence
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
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; korva-render renders audio files to PNG frames, or to a video through an
; ffmpeg.exe that the user puts beside it or on PATH.
Section "korva-render (audio files to pictures and video)" section_renderer
  SetOutPath "$INSTDIR"
  File "/oname=korva-render.exe" "${RENDERER}"
SectionEnd

; Left out, the renderer of an earlier install goes too. The size listed in
; Add/Remove Programs counts it only when it is there.
Section "-"
  ${If} ${SectionIsSelected} ${section_renderer}
    IntOp $0 ${SIZE_KB} + ${RENDERER_KB}
  ${Else}
    Delete "$INSTDIR\korva-render.exe"
    StrCpy $0 ${SIZE_KB}
  ${EndIf}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; (After the sections, whose numbers it uses.)
Function .onInit
  !insertmacro for_all_users
  ; NSIS has no command-line choice of components: the renderer's own switch.
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/NORENDERER" $1
  ${IfNot} ${Errors}
    !insertmacro UnselectSection ${section_renderer}
  ${EndIf}
FunctionEnd

; Removes what the installer put there, and the folders it made once they
; are empty; the CLAP folder stays while other plug-ins are in it.
Section "Uninstall"
  Delete "$INSTDIR\${PRODUCT}.exe"
  Delete "$INSTDIR\korva-render.exe"
  !insertmacro LICENCE_FILES uninstall_licence
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$COMMONFILES64\CLAP\${PRODUCT}.clap"
  RMDir "$COMMONFILES64\CLAP"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
