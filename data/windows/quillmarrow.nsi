; The Windows installer: the three programs, a Start menu entry, the .CHA association and "Open
; with" entries for item files, the command line on the PATH when asked, and an uninstaller that
; removes exactly what was installed. Built by tools/build-windows.sh:
;   makensis -DVERSION=5.0.0 -DSTAGE=<folder of the programs> -DSOURCE=<project> -DOUTFILE=<setup.exe>
;
; Per user by default (%LOCALAPPDATA%\Programs\Quillmarrow, no administrator rights); for every
; user of the computer (Program Files) when run as administrator and chosen, or with /ALLUSERS.
; Silent: /S, with /ALLUSERS, /PATH (add the folder to the PATH) and /ASSOCIATE (open .CHA files
; even where another program does); the uninstaller takes /S and /REMOVESETTINGS.

Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "nsDialogs.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WordFunc.nsh"
!include "x64.nsh"

!define APP "Quillmarrow"
!define PROGID "Quillmarrow.Character"
!define ITEM_PROGID "Quillmarrow.ItemFile"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmarrow"
!define OUR_KEY "Software\Quillmarrow\Installation"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP} ${VERSION} Setup"
VIAddVersionKey "CompanyName" "The Quillmarrow developers"
VIAddVersionKey "LegalCopyright" "MIT licence"

!define MUI_ICON "${SOURCE}\data\icons\quillmarrow.ico"
!define MUI_UNICON "${SOURCE}\data\icons\quillmarrow.ico"
!define MUI_ABORTWARNING

Var AllUsers         ; 1: for every user of the computer
Var AddToPath        ; 1: the folder goes on the PATH
Var TakeAssociation  ; 1: .CHA files open with the editor
Var HeldBy           ; the program that opens .CHA files now, if another
Var RemoveSettings   ; uninstaller: 1 removes the editor's settings too
Var GivenFolder      ; 1: the folder was given with /D=, and stays as given
Var ScopeAll
Var ScopeMe
Var PathBox
Var AssociateBox
Var SettingsBox

!insertmacro MUI_PAGE_LICENSE "${SOURCE}\LICENSE"
Page custom OptionsPage OptionsLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

UninstPage custom un.OptionsPage un.OptionsLeave
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; The registry root and the shell folders of the chosen scope.
!macro UseScope
  ${If} $AllUsers == 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "${APP} needs a 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  ; Setup takes /D= off the command line and sets the folder itself.
  StrCpy $GivenFolder 0
  ${If} $INSTDIR != "$LOCALAPPDATA\Programs\${APP}"
    StrCpy $GivenFolder 1
  ${EndIf}
  StrCpy $AllUsers 0
  StrCpy $AddToPath 0
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    UserInfo::GetAccountType
    Pop $R2
    ${If} $R2 != "Admin"
      MessageBox MB_ICONSTOP "An installation for every user needs administrator rights." /SD IDOK
      SetErrorLevel 740
      Quit
    ${EndIf}
    StrCpy $AllUsers 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/PATH" $R1
  ${IfNot} ${Errors}
    StrCpy $AddToPath 1
  ${EndIf}
  ; Another program that opens .CHA files keeps them unless the user agrees.
  ReadRegStr $HeldBy HKCU "Software\Classes\.CHA" ""
  ${If} $HeldBy == ""
    ReadRegStr $HeldBy HKLM "Software\Classes\.CHA" ""
  ${EndIf}
  ${If} $HeldBy == "${PROGID}"
    StrCpy $HeldBy ""
  ${EndIf}
  StrCpy $TakeAssociation 0
  ${If} $HeldBy == ""
    StrCpy $TakeAssociation 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/ASSOCIATE" $R1
  ${IfNot} ${Errors}
    StrCpy $TakeAssociation 1
  ${EndIf}
  Call ChooseFolder
FunctionEnd

Function ChooseFolder
  ${If} $GivenFolder == 1
    Return
  ${EndIf}
  ; Installed before in this scope: there again, over the old version.
  ${If} $AllUsers == 1
    ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $INSTDIR "$PROGRAMFILES64\${APP}"
  ${Else}
    ReadRegStr $R1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${APP}"
  ${EndIf}
  ${If} $R1 != ""
    StrCpy $INSTDIR $R1
  ${EndIf}
FunctionEnd

Function OptionsPage
  !insertmacro MUI_HEADER_TEXT "Options" "Who uses ${APP}, and how Windows starts it."
  nsDialogs::Create 1018
  Pop $0
  UserInfo::GetAccountType
  Pop $R2
  ${NSD_CreateRadioButton} 0 0 100% 12u "Install for me only (no administrator rights needed)"
  Pop $ScopeMe
  ${NSD_CreateRadioButton} 0 14u 100% 12u "Install for every user of this computer (Program Files)"
  Pop $ScopeAll
  ${If} $AllUsers == 1
    ${NSD_Check} $ScopeAll
  ${Else}
    ${NSD_Check} $ScopeMe
  ${EndIf}
  ${If} $R2 != "Admin"
    EnableWindow $ScopeAll 0
  ${EndIf}
  ${If} $HeldBy == ""
    ${NSD_CreateCheckBox} 0 40u 100% 12u "Open .CHA files with ${APP} when they are double-clicked"
  ${Else}
    ${NSD_CreateCheckBox} 0 40u 100% 24u "Open .CHA files with ${APP} when they are double-clicked, instead of the program that opens them now ($HeldBy)"
  ${EndIf}
  Pop $AssociateBox
  ${If} $TakeAssociation == 1
    ${NSD_Check} $AssociateBox
  ${EndIf}
  ${NSD_CreateCheckBox} 0 68u 100% 24u "Add the program's folder to the PATH, to run quillmarrow-cli from any command prompt"
  Pop $PathBox
  ${If} $AddToPath == 1
    ${NSD_Check} $PathBox
  ${EndIf}
  ${NSD_CreateLabel} 0 100u 100% 24u "Item files (.ITM, .DID, .MIF, .DIE) get ${APP} among their $\"Open with$\" programs; the program that opens them now keeps them."
  Pop $0
  nsDialogs::Show
FunctionEnd

Function OptionsLeave
  ${NSD_GetState} $ScopeAll $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $AllUsers 1
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  ${NSD_GetState} $AssociateBox $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $TakeAssociation 1
  ${Else}
    StrCpy $TakeAssociation 0
  ${EndIf}
  ${NSD_GetState} $PathBox $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $AddToPath 1
  ${Else}
    StrCpy $AddToPath 0
  ${EndIf}
  Call ChooseFolder
FunctionEnd

; The scope's PATH: the user's own, or the computer's.
!macro PathKey ROOT KEY
  ${If} $AllUsers == 1
    StrCpy ${ROOT} HKLM
    StrCpy ${KEY} "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
  ${Else}
    StrCpy ${ROOT} HKCU
    StrCpy ${KEY} "Environment"
  ${EndIf}
!macroend

!macro OpenWith EXTENSION
  WriteRegStr SHCTX "Software\Classes\${EXTENSION}\OpenWithProgids" "${ITEM_PROGID}" ""
  WriteRegStr SHCTX "Software\Classes\Applications\quillmarrow.exe\SupportedTypes" "${EXTENSION}" ""
!macroend

Section "Quillmarrow"
  !insertmacro UseScope
  SetOutPath "$INSTDIR"
  File "${STAGE}\quillmarrow.exe"
  File "${STAGE}\quillmarrow-cli.exe"
  File "${STAGE}\quillmarrow-pictures.exe"
  File "/oname=LICENSE.txt" "${STAGE}\LICENSE.txt"
  File "/oname=README.txt" "${STAGE}\README.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\quillmarrow.exe" "" "$INSTDIR\quillmarrow.exe" 0

  ; The character file type, its icon and the editor that opens it.
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "Quillmarrow character file"
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "FriendlyTypeName" "Quillmarrow character file"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" '"$INSTDIR\quillmarrow.exe",0'
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open" "FriendlyAppName" "${APP}"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\quillmarrow.exe" "%1"'
  WriteRegStr SHCTX "Software\Classes\${ITEM_PROGID}" "" "Quillmarrow item file"
  WriteRegStr SHCTX "Software\Classes\${ITEM_PROGID}\DefaultIcon" "" '"$INSTDIR\quillmarrow.exe",0'
  WriteRegStr SHCTX "Software\Classes\${ITEM_PROGID}\shell\open" "FriendlyAppName" "${APP}"
  WriteRegStr SHCTX "Software\Classes\${ITEM_PROGID}\shell\open\command" "" '"$INSTDIR\quillmarrow.exe" "%1"'
  ; "Open with" for every file the editor reads.
  WriteRegStr SHCTX "Software\Classes\.CHA\OpenWithProgids" "${PROGID}" ""
  !insertmacro OpenWith ".ITM"
  !insertmacro OpenWith ".DID"
  !insertmacro OpenWith ".MIF"
  !insertmacro OpenWith ".DIE"
  WriteRegStr SHCTX "Software\Classes\Applications\quillmarrow.exe" "FriendlyAppName" "${APP}"
  WriteRegStr SHCTX "Software\Classes\Applications\quillmarrow.exe\shell\open\command" "" '"$INSTDIR\quillmarrow.exe" "%1"'
  ; .CHA itself: taken where no other program holds it, or where the user agreed. What it was is
  ; kept, for the uninstaller to give it back.
  ${If} $TakeAssociation == 1
    ReadRegStr $0 SHCTX "Software\Classes\.CHA" ""
    ${If} $0 != "${PROGID}"
      WriteRegStr SHCTX "${OUR_KEY}" "PreviousCharacterProgram" $0
      WriteRegStr SHCTX "Software\Classes\.CHA" "" "${PROGID}"
    ${EndIf}
  ${EndIf}

  ; The PATH, when asked; the uninstaller takes away what was added.
  ${If} $AddToPath == 1
    !insertmacro PathKey $1 $2
    ${If} $1 == HKLM
      ReadRegStr $0 HKLM $2 "Path"
    ${Else}
      ReadRegStr $0 HKCU $2 "Path"
    ${EndIf}
    ${WordAdd} $0 ";" "+$INSTDIR" $3
    ${If} $1 == HKLM
      WriteRegExpandStr HKLM $2 "Path" $3
    ${Else}
      WriteRegExpandStr HKCU $2 "Path" $3
    ${EndIf}
    WriteRegDWORD SHCTX "${OUR_KEY}" "AddedToPath" 1
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=2000
  ${EndIf}

  ; Apps & features.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Quillmarrow developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\quillmarrow.exe",0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegDWORD SHCTX "${OUR_KEY}" "AllUsers" $AllUsers

  ; Explorer shows the new icons and "Open with" entries at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; ---- The uninstaller ------------------------------------------------------------------------------

Function un.onInit
  SetRegView 64
  ; The scope the installation was made in: its key is under HKLM for every user.
  ReadRegDWORD $AllUsers HKLM "${OUR_KEY}" "AllUsers"
  ${If} $AllUsers != 1
    StrCpy $AllUsers 0
  ${Else}
    UserInfo::GetAccountType
    Pop $R2
    ${If} $R2 != "Admin"
      MessageBox MB_ICONSTOP "${APP} was installed for every user: removing it needs administrator rights." /SD IDOK
      SetErrorLevel 740
      Quit
    ${EndIf}
  ${EndIf}
  StrCpy $RemoveSettings 0
  ${un.GetParameters} $R0
  ClearErrors
  ${un.GetOptions} $R0 "/REMOVESETTINGS" $R1
  ${IfNot} ${Errors}
    StrCpy $RemoveSettings 1
  ${EndIf}
FunctionEnd

Function un.OptionsPage
  !insertmacro MUI_HEADER_TEXT "Uninstall ${APP}" "The programs and what the installer registered are removed."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateCheckBox} 0 0 100% 24u "Also remove my settings (the chosen game folder, the library's folder, the window's layout)"
  Pop $SettingsBox
  nsDialogs::Show
FunctionEnd

Function un.OptionsLeave
  ${NSD_GetState} $SettingsBox $0
  ${If} $0 == ${BST_CHECKED}
    StrCpy $RemoveSettings 1
  ${EndIf}
FunctionEnd

!macro un.OpenWith EXTENSION
  DeleteRegValue SHCTX "Software\Classes\${EXTENSION}\OpenWithProgids" "${ITEM_PROGID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${EXTENSION}\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${EXTENSION}"
!macroend

Section "Uninstall"
  !insertmacro UseScope
  Delete "$INSTDIR\quillmarrow.exe"
  Delete "$INSTDIR\quillmarrow-cli.exe"
  Delete "$INSTDIR\quillmarrow-pictures.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${APP}.lnk"

  ; .CHA goes back to the program that had it, if it is still ours.
  ReadRegStr $0 SHCTX "Software\Classes\.CHA" ""
  ${If} $0 == "${PROGID}"
    ReadRegStr $1 SHCTX "${OUR_KEY}" "PreviousCharacterProgram"
    ${If} $1 == ""
      DeleteRegValue SHCTX "Software\Classes\.CHA" ""
    ${Else}
      WriteRegStr SHCTX "Software\Classes\.CHA" "" $1
    ${EndIf}
  ${EndIf}
  DeleteRegValue SHCTX "Software\Classes\.CHA\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.CHA\OpenWithProgids"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.CHA"
  !insertmacro un.OpenWith ".ITM"
  !insertmacro un.OpenWith ".DID"
  !insertmacro un.OpenWith ".MIF"
  !insertmacro un.OpenWith ".DIE"
  DeleteRegKey SHCTX "Software\Classes\${PROGID}"
  DeleteRegKey SHCTX "Software\Classes\${ITEM_PROGID}"
  DeleteRegKey SHCTX "Software\Classes\Applications\quillmarrow.exe"

  ReadRegDWORD $0 SHCTX "${OUR_KEY}" "AddedToPath"
  ${If} $0 == 1
    !insertmacro PathKey $1 $2
    ${If} $1 == HKLM
      ReadRegStr $0 HKLM $2 "Path"
    ${Else}
      ReadRegStr $0 HKCU $2 "Path"
    ${EndIf}
    ${un.WordAdd} $0 ";" "-$INSTDIR" $3
    ${If} $1 == HKLM
      WriteRegExpandStr HKLM $2 "Path" $3
    ${Else}
      WriteRegExpandStr HKCU $2 "Path" $3
    ${EndIf}
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=2000
  ${EndIf}

  DeleteRegKey SHCTX "${OUR_KEY}"
  DeleteRegKey /ifempty SHCTX "Software\Quillmarrow"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; The settings are the user's: kept unless asked.
  ${If} $RemoveSettings == 1
    DeleteRegKey HKCU "Software\Quillmarrow"
  ${EndIf}
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
