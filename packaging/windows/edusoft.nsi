; SPDX-FileCopyrightText: 2026 Tím Edukačného softvéru <edusoft@example.org>
;
; SPDX-License-Identifier: GPL-3.0-or-later

; The Windows installer of Edukačný softvér, in Slovak. packaging/make-windows.sh
; builds it with
;   makensis -INPUTCHARSET UTF8 -DVERSION=<x.y.z> -DSTAGE=<folder> -DICON=<.ico>
;            -DOUTFILE=<setup.exe> edusoft.nsi
; where STAGE holds the programs, LICENSES\, obsah\ (the example content) and
; the two file lists the make script writes from it: subory.nsh (File lines)
; and zmaz.nsh (Delete and RMDir lines).
;
; A silent install for many computers: edusoft-<version>-setup.exe /S
; (add /NODESKTOP to leave out the desktop shortcut, /D=<folder> last to
; install elsewhere). The uninstaller takes /S as well.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "x64.nsh"

!define NAZOV "Edukačný softvér"
!define VYDAVATEL "Tím Edukačného softvéru"
!define ODINSTALACIA "Software\Microsoft\Windows\CurrentVersion\Uninstall\Edusoft"
; The program finds the example content in the subfolder obsah\. The
; shortcuts start it in the installation folder, not there: a working folder
; with content would come before the folder a teacher saved in the content
; editor.
!define ZASTUPCA "${NAZOV}.lnk"
; The content editor finds its folder itself: its shortcut names none.
!define ZASTUPCA_EDITORA "Úpravy obsahu – ${NAZOV}.lnk"
; Shared content: one file with the program's own extension (a zip inside).
; Windows chooses the program by a file's last extension only, so ".zip"
; stays Explorer's; ours opens in the editor, or plays with "Hrať".
!define PRIPONA ".edusoft"
!define PROGID "Edusoft.Obsah"
!define TRIEDY "Software\Classes"
!if /FileExists "${STAGE}/files/edusoft-editor.exe"
  !define OTVARA "edusoft-editor.exe"
!else
  !define OTVARA "edusoft.exe"
!endif

Name "${NAZOV}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAZOV}"
InstallDirRegKey HKLM "${ODINSTALACIA}" "InstallLocation"
BrandingText "${NAZOV} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1051 "ProductName" "${NAZOV}"
VIAddVersionKey /LANG=1051 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1051 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1051 "FileDescription" "Inštalácia programu ${NAZOV}"
VIAddVersionKey /LANG=1051 "CompanyName" "${VYDAVATEL}"
VIAddVersionKey /LANG=1051 "LegalCopyright" "© 2026 ${VYDAVATEL}, GNU GPL 3 alebo novšia"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Slovak"

Section "Program a ukážkový obsah" SecProgram
  SectionIn RO
  !include "${STAGE}/subory.nsh"

  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut's working folder is the output path in effect when it is made.
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\${ZASTUPCA}" "$INSTDIR\edusoft.exe" "" "$INSTDIR\edusoft.exe" 0 \
    SW_SHOWNORMAL "" "Hry pre žiakov o hardvéri počítača"
  CreateShortCut "$SMPROGRAMS\${ZASTUPCA_EDITORA}" "$INSTDIR\edusoft-editor.exe" "" "$INSTDIR\edusoft-editor.exe" 0 \
    SW_SHOWNORMAL "" "Zariadenia, druhy a obrázky hier: pridať, opraviť, skontrolovať a vyskúšať"

  WriteRegStr HKLM "${ODINSTALACIA}" "DisplayName" "${NAZOV}"
  WriteRegStr HKLM "${ODINSTALACIA}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${ODINSTALACIA}" "Publisher" "${VYDAVATEL}"
  WriteRegStr HKLM "${ODINSTALACIA}" "DisplayIcon" "$INSTDIR\edusoft.exe,0"
  WriteRegStr HKLM "${ODINSTALACIA}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${ODINSTALACIA}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${ODINSTALACIA}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${ODINSTALACIA}" "NoModify" 1
  WriteRegDWORD HKLM "${ODINSTALACIA}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${ODINSTALACIA}" "EstimatedSize" $0

  ; The file type of shared content, for every account.
  WriteRegStr HKLM "${TRIEDY}\${PRIPONA}" "" "${PROGID}"
  WriteRegStr HKLM "${TRIEDY}\${PRIPONA}" "Content Type" "application/x-edusoft-content"
  WriteRegStr HKLM "${TRIEDY}\${PRIPONA}" "PerceivedType" "compressed"
  WriteRegStr HKLM "${TRIEDY}\${PROGID}" "" "Obsah Edukačného softvéru"
  WriteRegStr HKLM "${TRIEDY}\${PROGID}\DefaultIcon" "" "$INSTDIR\edusoft.exe,0"
  WriteRegStr HKLM "${TRIEDY}\${PROGID}\shell" "" "open"
  WriteRegStr HKLM "${TRIEDY}\${PROGID}\shell\open\command" "" '"$INSTDIR\${OTVARA}" "%1"'
  WriteRegStr HKLM "${TRIEDY}\${PROGID}\shell\hrat" "" "Hrať"
  WriteRegStr HKLM "${TRIEDY}\${PROGID}\shell\hrat\command" "" '"$INSTDIR\edusoft.exe" "%1"'
  ; A zip of content plays too: offered under "Open with", never made the default.
  WriteRegStr HKLM "${TRIEDY}\.zip\OpenWithProgids" "${PROGID}" ""
  ; Explorer shows the new type's icon at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Zástupca na pracovnej ploche" SecPlocha
  SetOutPath "$INSTDIR"
  CreateShortCut "$DESKTOP\${ZASTUPCA}" "$INSTDIR\edusoft.exe" "" "$INSTDIR\edusoft.exe" 0 \
    SW_SHOWNORMAL "" "Hry pre žiakov o hardvéri počítača"
SectionEnd

Function .onInit
  ; Every pupil's account sees the shortcuts.
  SetShellVarContext all
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "${NAZOV} potrebuje 64-bitový Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/NODESKTOP" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${SecPlocha} 0
  ${EndIf}
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

; Only what the installer put there goes away: a teacher's own files in the
; content folder stay, and so does the folder that holds them.
Section "Uninstall"
  Delete "$SMPROGRAMS\${ZASTUPCA}"
  Delete "$SMPROGRAMS\${ZASTUPCA_EDITORA}"
  Delete "$DESKTOP\${ZASTUPCA}"
  !include "${STAGE}/zmaz.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${ODINSTALACIA}"

  ; The file type goes; the extension only while it is still ours (another
  ; program may have taken it since).
  DeleteRegKey HKLM "${TRIEDY}\${PROGID}"
  ReadRegStr $0 HKLM "${TRIEDY}\${PRIPONA}" ""
  ${If} $0 == "${PROGID}"
    DeleteRegKey HKLM "${TRIEDY}\${PRIPONA}"
  ${EndIf}
  DeleteRegValue HKLM "${TRIEDY}\.zip\OpenWithProgids" "${PROGID}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
