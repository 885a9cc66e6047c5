      * The function codes, key codes and records of WYN:
      *
      *     CALL "WYN" USING KX4-OPEN-FILE KX4-FILE-DEF
      *
      * Every record begins with its return code. Its LENS words say how
      * long its parts are, and the library reads and writes nothing
      * beyond them. An option that is not given is LOW-VALUE, so MOVE
      * LOW-VALUES to a record's DATA before filling it in.

      * The first argument of every call.
       01  KX4-FUNCTION-CODES.
           05  KX4-OPEN-WINDOW          PIC S9(4) COMP-5 VALUE 0.
           05  KX4-OPEN-FILE            PIC S9(4) COMP-5 VALUE 1.
           05  KX4-READ-PANEL           PIC S9(4) COMP-5 VALUE 2.
           05  KX4-DISPLAY-WINDOW       PIC S9(4) COMP-5 VALUE 3.
           05  KX4-GET-INPUT            PIC S9(4) COMP-5 VALUE 4.
           05  KX4-SET-PANEL-DEF        PIC S9(4) COMP-5 VALUE 5.
           05  KX4-GET-PANEL-DEF        PIC S9(4) COMP-5 VALUE 6.
           05  KX4-SET-FIELD-DEF        PIC S9(4) COMP-5 VALUE 7.
           05  KX4-GET-FIELD-DEF        PIC S9(4) COMP-5 VALUE 8.
           05  KX4-SET-STATIC-DEF       PIC S9(4) COMP-5 VALUE 9.
           05  KX4-GET-STATIC-DEF       PIC S9(4) COMP-5 VALUE 10.
           05  KX4-CLEAR-WINDOW         PIC S9(4) COMP-5 VALUE 11.
           05  KX4-CLOSE-WINDOW         PIC S9(4) COMP-5 VALUE 12.
           05  KX4-SET-PANEL-FIELDS     PIC S9(4) COMP-5 VALUE 13.
           05  KX4-GET-PANEL-FIELDS     PIC S9(4) COMP-5 VALUE 14.
           05  KX4-ACTIVATE-WINDOW      PIC S9(4) COMP-5 VALUE 15.
           05  KX4-END-SESSION          PIC S9(4) COMP-5 VALUE 16.
           05  KX4-SET-MENU-DEF         PIC S9(4) COMP-5 VALUE 17.
           05  KX4-ACTIVATE-PANEL       PIC S9(4) COMP-5 VALUE 18.
           05  KX4-CONVERSE-PANEL       PIC S9(4) COMP-5 VALUE 19.
           05  KX4-SET-REPEAT-DEF       PIC S9(4) COMP-5 VALUE 20.
           05  KX4-GET-REPEAT-DEF       PIC S9(4) COMP-5 VALUE 21.
           05  KX4-WRITE-PANEL          PIC S9(4) COMP-5 VALUE 22.
           05  KX4-CLOSE-FILE           PIC S9(4) COMP-5 VALUE 23.
           05  KX4-CREATE-FILE          PIC S9(4) COMP-5 VALUE 24.
           05  KX4-READ-MENU            PIC S9(4) COMP-5 VALUE 25.
           05  KX4-WRITE-MENU           PIC S9(4) COMP-5 VALUE 26.
           05  KX4-SET-PANEL-STATES     PIC S9(4) COMP-5 VALUE 27.
           05  KX4-SET-GROUP-DEF        PIC S9(4) COMP-5 VALUE 28.
           05  KX4-GET-GROUP-DEF        PIC S9(4) COMP-5 VALUE 29.
           05  KX4-SET-FONT-DEF         PIC S9(4) COMP-5 VALUE 30.
           05  KX4-GET-FONT-DEF         PIC S9(4) COMP-5 VALUE 31.
           05  KX4-WRITE-FONTS          PIC S9(4) COMP-5 VALUE 32.
           05  KX4-SET-WINDOW-DEF       PIC S9(4) COMP-5 VALUE 33.
           05  KX4-GET-WINDOW-DEF       PIC S9(4) COMP-5 VALUE 34.
           05  KX4-COPY-PANEL           PIC S9(4) COMP-5 VALUE 35.
           05  KX4-DELETE-FIELD         PIC S9(4) COMP-5 VALUE 36.
           05  KX4-DELETE-REPEAT        PIC S9(4) COMP-5 VALUE 37.
           05  KX4-GET-MENU-DEF         PIC S9(4) COMP-5 VALUE 38.
           05  KX4-DELETE-GROUP         PIC S9(4) COMP-5 VALUE 39.
           05  KX4-SET-COLOR-DEF        PIC S9(4) COMP-5 VALUE 40.
           05  KX4-WRITE-COLORS         PIC S9(4) COMP-5 VALUE 41.
           05  KX4-SET-PANEL-COLORS     PIC S9(4) COMP-5 VALUE 42.
           05  KX4-SET-PANEL-TYPES      PIC S9(4) COMP-5 VALUE 43.
           05  KX4-CHECK-OLD-VERSION    PIC S9(4) COMP-5 VALUE 44.
           05  KX4-GET-COLOR-DEF        PIC S9(4) COMP-5 VALUE 45.
           05  KX4-SET-MENU-OPTION      PIC S9(4) COMP-5 VALUE 46.
           05  KX4-GET-MENU-OPTION      PIC S9(4) COMP-5 VALUE 47.
           05  KX4-DISPLAY-MESSAGE      PIC S9(4) COMP-5 VALUE 48.
           05  KX4-LOAD-PANEL-IMAGES    PIC S9(4) COMP-5 VALUE 49.
           05  KX4-RESTORE-PANEL-IMAGE  PIC S9(4) COMP-5 VALUE 50.
           05  KX4-INSERT-MENU-OPTION   PIC S9(4) COMP-5 VALUE 51.
           05  KX4-DELETE-MENU-OPTION   PIC S9(4) COMP-5 VALUE 52.
           05  KX4-SET-CLIPBOARD        PIC S9(4) COMP-5 VALUE 53.
           05  KX4-GET-CLIPBOARD        PIC S9(4) COMP-5 VALUE 54.
           05  KX4-CLEAR-MENU           PIC S9(4) COMP-5 VALUE 55.
           05  KX4-READ-NEXT-PANEL      PIC S9(4) COMP-5 VALUE 56.
           05  KX4-SET-REPEAT-EXT       PIC S9(4) COMP-5 VALUE 57.
           05  KX4-DISPLAY-FIELD        PIC S9(4) COMP-5 VALUE 58.
           05  KX4-SET-MOUSE-SHAPE      PIC S9(4) COMP-5 VALUE 59.
           05  KX4-DELETE-RECORD        PIC S9(4) COMP-5 VALUE 60.
           05  KX4-QUERY-FONT           PIC S9(4) COMP-5 VALUE 61.
           05  KX4-QUERY-COLOR          PIC S9(4) COMP-5 VALUE 62.
           05  KX4-QUERY-FILE           PIC S9(4) COMP-5 VALUE 63.
           05  KX4-GET-VERSION          PIC S9(4) COMP-5 VALUE 64.
           05  KX4-EDIT-PANELS          PIC S9(4) COMP-5 VALUE 65.
           05  KX4-SET-TEXT-MODE        PIC S9(4) COMP-5 VALUE 66.
           05  KX4-GET-NEXT-FIELD-DEF   PIC S9(4) COMP-5 VALUE 67.
           05  KX4-GET-NEXT-STATIC-DEF  PIC S9(4) COMP-5 VALUE 68.
           05  KX4-GET-NEXT-GROUP-DEF   PIC S9(4) COMP-5 VALUE 69.
           05  KX4-DISPLAY-PANEL        PIC S9(4) COMP-5 VALUE 70.
           05  KX4-CLEAR-PANEL          PIC S9(4) COMP-5 VALUE 71.
           05  KX4-ACTIVATE-INTERNAL    PIC S9(4) COMP-5 VALUE 73.
           05  KX4-PRINT-PANEL-DC       PIC S9(4) COMP-5 VALUE 74.
           05  KX4-OPEN-TOOLBAR         PIC S9(4) COMP-5 VALUE 75.
           05  KX4-ACTIVATE-TOOLBAR     PIC S9(4) COMP-5 VALUE 76.
           05  KX4-DEACTIVATE-TOOLBAR   PIC S9(4) COMP-5 VALUE 77.
           05  KX4-DISPLAY-TOOLBAR      PIC S9(4) COMP-5 VALUE 78.
           05  KX4-CLOSE-TOOLBAR        PIC S9(4) COMP-5 VALUE 79.
           05  KX4-SET-OCX              PIC S9(4) COMP-5 VALUE 80.
           05  KX4-SET-VBX              PIC S9(4) COMP-5 VALUE 80.
           05  KX4-GET-OCX              PIC S9(4) COMP-5 VALUE 81.
           05  KX4-GET-VBX              PIC S9(4) COMP-5 VALUE 81.
           05  KX4-DELETE-STATIC        PIC S9(4) COMP-5 VALUE 82.
           05  KX4-SET-ICON-FILE-NAME   PIC S9(4) COMP-5 VALUE 83.
           05  KX4-MARK-FIELD           PIC S9(4) COMP-5 VALUE 84.
           05  KX4-SET-KEYBOARD-BUFFER  PIC S9(4) COMP-5 VALUE 85.
           05  KX4-SET-PREFIX           PIC S9(4) COMP-5 VALUE 86.
           05  KX4-RESERVE-MEMORY       PIC S9(4) COMP-5 VALUE 88.
           05  KX4-GET-FIELD-DATA       PIC S9(4) COMP-5 VALUE 89.
           05  KX4-SET-CONFIGURATION    PIC S9(4) COMP-5 VALUE 92.
           05  KX4-SET-PROPERTY         PIC S9(4) COMP-5 VALUE 93.
           05  KX4-FORGET-CONVERSE-DATA PIC S9(4) COMP-5 VALUE 96.
           05  KX4-EXECUTE-PROGRAM      PIC S9(4) COMP-5 VALUE 97.
           05  KX4-EXECUTE-PROGRAM-2    PIC S9(4) COMP-5 VALUE 97.
           05  KX4-GET-REPEAT-EXT       PIC S9(4) COMP-5 VALUE 106.
           05  KX4-SET-HOST-WINDOW      PIC S9(4) COMP-5 VALUE 117.
           05  KX4-TEXT-HOOK            PIC S9(4) COMP-5 VALUE 120.
           05  KX4-GET-PROPERTY         PIC S9(4) COMP-5 VALUE 121.
           05  KX4-DELETE-FONT          PIC S9(4) COMP-5 VALUE 122.
           05  KX4-DELETE-COLOR         PIC S9(4) COMP-5 VALUE 123.
           05  KX4-READ-RECORD          PIC S9(4) COMP-5 VALUE 124.
           05  KX4-WRITE-RECORD         PIC S9(4) COMP-5 VALUE 125.
           05  KX4-SET-FILE-CALLBACK    PIC S9(4) COMP-5 VALUE 126.
           05  KX4-GET-FILE-HANDLE      PIC S9(4) COMP-5 VALUE 127.
           05  KX4-SET-RECORD           PIC S9(4) COMP-5 VALUE 128.
           05  KX4-DEACTIVATE-WINDOW    PIC S9(4) COMP-5 VALUE 131.
           05  KX4-PRINT-SCREEN         PIC S9(4) COMP-5 VALUE 132.
           05  KX4-SNAPSHOT-FIELDS      PIC S9(4) COMP-5 VALUE 133.
           05  KX4-TRACE-TEXT           PIC S9(4) COMP-5 VALUE 135.
           05  KX4-CLEAR-OVERLAID-PANELS PIC S9(4) COMP-5 VALUE 137.
           05  KX4-GET-TAB-COUNT        PIC S9(4) COMP-5 VALUE 138.
           05  KX4-BRING-TO-FOREGROUND  PIC S9(4) COMP-5 VALUE 139.
           05  KX4-SET-NOTIFY-ICON      PIC S9(4) COMP-5 VALUE 141.
           05  KX4-EXECUTE-FILE         PIC S9(4) COMP-5 VALUE 142.
           05  KX4-FIND-TEXT            PIC S9(4) COMP-5 VALUE 143.
           05  KX4-INVERT-RECTANGLE     PIC S9(4) COMP-5 VALUE 144.
           05  KX4-SET-MULTIPLE         PIC S9(4) COMP-5 VALUE 145.
           05  KX4-SET-RECORD-BY-LANG   PIC S9(4) COMP-5 VALUE 146.
           05  KX4-GET-CONFIGURATION    PIC S9(4) COMP-5 VALUE 147.
           05  KX4-SET-MOUSE-FILE       PIC S9(4) COMP-5 VALUE 149.
           05  KX4-LAYOUT-PROGRAM-DATA  PIC S9(4) COMP-5 VALUE 150.
           05  KX4-GET-NEXT-REPEAT-DEF  PIC S9(4) COMP-5 VALUE 151.
           05  KX4-CONVERT-SIGN         PIC S9(4) COMP-5 VALUE 152.

      * Codes of functions that this library does not have. A program
      * may still call them: they do nothing and answer 1.
       01  KX4-RESERVED-CODES.
           05  KX4-EXECUTE-CLIENT-PROG  PIC S9(4) COMP-5 VALUE 107.
           05  KX4-COPY-FILE-TO-CLIENT  PIC S9(4) COMP-5 VALUE 108.
           05  KX4-COPY-FILE-TO-SERVER  PIC S9(4) COMP-5 VALUE 112.
           05  KX4-GET-COMMAND-LINE     PIC S9(4) COMP-5 VALUE 113.
           05  KX4-GET-CLIENT-IP        PIC S9(4) COMP-5 VALUE 119.
           05  KX4-TOGGLE-THREAD-MODE   PIC S9(4) COMP-5 VALUE 140.
           05  KX4-DELETE-CLIENT-FILE   PIC S9(4) COMP-5 VALUE 148.

      * Characters are their own codes, other keys 256 plus their scan
      * code; events are negative.
       01  KX4-KEYS.
           05  KX4-KEY-CTRL-A           PIC S9(4) COMP-5 VALUE 1.
           05  KX4-KEY-CTRL-B           PIC S9(4) COMP-5 VALUE 2.
           05  KX4-KEY-CTRL-C           PIC S9(4) COMP-5 VALUE 3.
           05  KX4-KEY-CTRL-D           PIC S9(4) COMP-5 VALUE 4.
           05  KX4-KEY-CTRL-E           PIC S9(4) COMP-5 VALUE 5.
           05  KX4-KEY-CTRL-F           PIC S9(4) COMP-5 VALUE 6.
           05  KX4-KEY-CTRL-G           PIC S9(4) COMP-5 VALUE 7.
           05  KX4-KEY-BACKSPAC         PIC S9(4) COMP-5 VALUE 8.
           05  KX4-KEY-TAB              PIC S9(4) COMP-5 VALUE 9.
           05  KX4-KEY-CTRL-J           PIC S9(4) COMP-5 VALUE 10.
           05  KX4-KEY-CTRL-K           PIC S9(4) COMP-5 VALUE 11.
           05  KX4-KEY-CTRL-L           PIC S9(4) COMP-5 VALUE 12.
           05  KX4-KEY-ENTER            PIC S9(4) COMP-5 VALUE 13.
           05  KX4-KEY-CTRL-N           PIC S9(4) COMP-5 VALUE 14.
           05  KX4-KEY-CTRL-O           PIC S9(4) COMP-5 VALUE 15.
           05  KX4-KEY-CTRL-P           PIC S9(4) COMP-5 VALUE 16.
           05  KX4-KEY-CTRL-Q           PIC S9(4) COMP-5 VALUE 17.
           05  KX4-KEY-CTRL-R           PIC S9(4) COMP-5 VALUE 18.
           05  KX4-KEY-CTRL-S           PIC S9(4) COMP-5 VALUE 19.
           05  KX4-KEY-CTRL-T           PIC S9(4) COMP-5 VALUE 20.
           05  KX4-KEY-CTRL-U           PIC S9(4) COMP-5 VALUE 21.
           05  KX4-KEY-CTRL-V           PIC S9(4) COMP-5 VALUE 22.
           05  KX4-KEY-CTRL-W           PIC S9(4) COMP-5 VALUE 23.
           05  KX4-KEY-CTRL-X           PIC S9(4) COMP-5 VALUE 24.
           05  KX4-KEY-CTRL-Y           PIC S9(4) COMP-5 VALUE 25.
           05  KX4-KEY-CTRL-Z           PIC S9(4) COMP-5 VALUE 26.
           05  KX4-KEY-ESC              PIC S9(4) COMP-5 VALUE 27.
           05  KX4-KEY-ESCAPE           PIC S9(4) COMP-5 VALUE 27.
           05  KX4-KEY-CTRL-BACKSLASH   PIC S9(4) COMP-5 VALUE 28.
           05  KX4-KEY-CTRL-BRACKET     PIC S9(4) COMP-5 VALUE 29.
           05  KX4-KEY-CTRL-MINUS       PIC S9(4) COMP-5 VALUE 31.
           05  KX4-KEY-SPACEBAR         PIC S9(4) COMP-5 VALUE 32.
           05  KX4-KEY-BACKTAB          PIC S9(4) COMP-5 VALUE 271.
           05  KX4-KEY-ALT-Q            PIC S9(4) COMP-5 VALUE 272.
           05  KX4-KEY-ALT-W            PIC S9(4) COMP-5 VALUE 273.
           05  KX4-KEY-ALT-E            PIC S9(4) COMP-5 VALUE 274.
           05  KX4-KEY-ALT-R            PIC S9(4) COMP-5 VALUE 275.
           05  KX4-KEY-ALT-T            PIC S9(4) COMP-5 VALUE 276.
           05  KX4-KEY-ALT-Y            PIC S9(4) COMP-5 VALUE 277.
           05  KX4-KEY-ALT-U            PIC S9(4) COMP-5 VALUE 278.
           05  KX4-KEY-ALT-I            PIC S9(4) COMP-5 VALUE 279.
           05  KX4-KEY-ALT-O            PIC S9(4) COMP-5 VALUE 280.
           05  KX4-KEY-ALT-P            PIC S9(4) COMP-5 VALUE 281.
           05  KX4-KEY-ALT-A            PIC S9(4) COMP-5 VALUE 286.
           05  KX4-KEY-ALT-S            PIC S9(4) COMP-5 VALUE 287.
           05  KX4-KEY-ALT-D            PIC S9(4) COMP-5 VALUE 288.
           05  KX4-KEY-ALT-F            PIC S9(4) COMP-5 VALUE 289.
           05  KX4-KEY-ALT-G            PIC S9(4) COMP-5 VALUE 290.
           05  KX4-KEY-ALT-H            PIC S9(4) COMP-5 VALUE 291.
           05  KX4-KEY-ALT-J            PIC S9(4) COMP-5 VALUE 292.
           05  KX4-KEY-ALT-K            PIC S9(4) COMP-5 VALUE 293.
           05  KX4-KEY-ALT-L            PIC S9(4) COMP-5 VALUE 294.
           05  KX4-KEY-ALT-Z            PIC S9(4) COMP-5 VALUE 300.
           05  KX4-KEY-ALT-X            PIC S9(4) COMP-5 VALUE 301.
           05  KX4-KEY-ALT-C            PIC S9(4) COMP-5 VALUE 302.
           05  KX4-KEY-ALT-V            PIC S9(4) COMP-5 VALUE 303.
           05  KX4-KEY-ALT-B            PIC S9(4) COMP-5 VALUE 304.
           05  KX4-KEY-ALT-N            PIC S9(4) COMP-5 VALUE 305.
           05  KX4-KEY-ALT-M            PIC S9(4) COMP-5 VALUE 306.
           05  KX4-KEY-F1               PIC S9(4) COMP-5 VALUE 315.
           05  KX4-KEY-F2               PIC S9(4) COMP-5 VALUE 316.
           05  KX4-KEY-F3               PIC S9(4) COMP-5 VALUE 317.
           05  KX4-KEY-F4               PIC S9(4) COMP-5 VALUE 318.
           05  KX4-KEY-F5               PIC S9(4) COMP-5 VALUE 319.
           05  KX4-KEY-F6               PIC S9(4) COMP-5 VALUE 320.
           05  KX4-KEY-F7               PIC S9(4) COMP-5 VALUE 321.
           05  KX4-KEY-F8               PIC S9(4) COMP-5 VALUE 322.
           05  KX4-KEY-F9               PIC S9(4) COMP-5 VALUE 323.
           05  KX4-KEY-F10              PIC S9(4) COMP-5 VALUE 324.
           05  KX4-KEY-HOME             PIC S9(4) COMP-5 VALUE 327.
           05  KX4-KEY-UP               PIC S9(4) COMP-5 VALUE 328.
           05  KX4-KEY-PGUP             PIC S9(4) COMP-5 VALUE 329.
           05  KX4-KEY-LEFT             PIC S9(4) COMP-5 VALUE 331.
           05  KX4-KEY-RIGHT            PIC S9(4) COMP-5 VALUE 333.
           05  KX4-KEY-END              PIC S9(4) COMP-5 VALUE 335.
           05  KX4-KEY-DOWN             PIC S9(4) COMP-5 VALUE 336.
           05  KX4-KEY-PGDN             PIC S9(4) COMP-5 VALUE 337.
           05  KX4-KEY-INSERT           PIC S9(4) COMP-5 VALUE 338.
           05  KX4-KEY-DELETE           PIC S9(4) COMP-5 VALUE 339.
           05  KX4-KEY-SHIFT-F1         PIC S9(4) COMP-5 VALUE 340.
           05  KX4-KEY-SHIFT-F2         PIC S9(4) COMP-5 VALUE 341.
           05  KX4-KEY-SHIFT-F3         PIC S9(4) COMP-5 VALUE 342.
           05  KX4-KEY-SHIFT-F4         PIC S9(4) COMP-5 VALUE 343.
           05  KX4-KEY-SHIFT-F5         PIC S9(4) COMP-5 VALUE 344.
           05  KX4-KEY-SHIFT-F6         PIC S9(4) COMP-5 VALUE 345.
           05  KX4-KEY-SHIFT-F7         PIC S9(4) COMP-5 VALUE 346.
           05  KX4-KEY-SHIFT-F8         PIC S9(4) COMP-5 VALUE 347.
           05  KX4-KEY-SHIFT-F9         PIC S9(4) COMP-5 VALUE 348.
           05  KX4-KEY-SHIFT-F10        PIC S9(4) COMP-5 VALUE 349.
           05  KX4-KEY-CTRL-F1          PIC S9(4) COMP-5 VALUE 350.
           05  KX4-KEY-CTRL-F2          PIC S9(4) COMP-5 VALUE 351.
           05  KX4-KEY-CTRL-F3          PIC S9(4) COMP-5 VALUE 352.
           05  KX4-KEY-CTRL-F4          PIC S9(4) COMP-5 VALUE 353.
           05  KX4-KEY-CTRL-F5          PIC S9(4) COMP-5 VALUE 354.
           05  KX4-KEY-CTRL-F6          PIC S9(4) COMP-5 VALUE 355.
           05  KX4-KEY-CTRL-F7          PIC S9(4) COMP-5 VALUE 356.
           05  KX4-KEY-CTRL-F8          PIC S9(4) COMP-5 VALUE 357.
           05  KX4-KEY-CTRL-F9          PIC S9(4) COMP-5 VALUE 358.
           05  KX4-KEY-CTRL-F10         PIC S9(4) COMP-5 VALUE 359.
           05  KX4-KEY-ALT-F1           PIC S9(4) COMP-5 VALUE 360.
           05  KX4-KEY-ALT-F2           PIC S9(4) COMP-5 VALUE 361.
           05  KX4-KEY-ALT-F3           PIC S9(4) COMP-5 VALUE 362.
           05  KX4-KEY-ALT-F4           PIC S9(4) COMP-5 VALUE 363.
           05  KX4-KEY-ALT-F5           PIC S9(4) COMP-5 VALUE 364.
           05  KX4-KEY-ALT-F6           PIC S9(4) COMP-5 VALUE 365.
           05  KX4-KEY-ALT-F7           PIC S9(4) COMP-5 VALUE 366.
           05  KX4-KEY-ALT-F8           PIC S9(4) COMP-5 VALUE 367.
           05  KX4-KEY-ALT-F9           PIC S9(4) COMP-5 VALUE 368.
           05  KX4-KEY-ALT-F10          PIC S9(4) COMP-5 VALUE 369.
           05  KX4-KEY-CTRL-PRTSC       PIC S9(4) COMP-5 VALUE 370.
           05  KX4-KEY-CTRL-LEFT        PIC S9(4) COMP-5 VALUE 371.
           05  KX4-KEY-CTRL-RIGHT       PIC S9(4) COMP-5 VALUE 372.
           05  KX4-KEY-CTRL-END         PIC S9(4) COMP-5 VALUE 373.
           05  KX4-KEY-CTRL-PGDN        PIC S9(4) COMP-5 VALUE 374.
           05  KX4-KEY-CTRL-HOME        PIC S9(4) COMP-5 VALUE 375.
           05  KX4-KEY-ALT-1            PIC S9(4) COMP-5 VALUE 376.
           05  KX4-KEY-ALT-2            PIC S9(4) COMP-5 VALUE 377.
           05  KX4-KEY-ALT-3            PIC S9(4) COMP-5 VALUE 378.
           05  KX4-KEY-ALT-4            PIC S9(4) COMP-5 VALUE 379.
           05  KX4-KEY-ALT-5            PIC S9(4) COMP-5 VALUE 380.
           05  KX4-KEY-ALT-6            PIC S9(4) COMP-5 VALUE 381.
           05  KX4-KEY-ALT-7            PIC S9(4) COMP-5 VALUE 382.
           05  KX4-KEY-ALT-8            PIC S9(4) COMP-5 VALUE 383.
           05  KX4-KEY-ALT-9            PIC S9(4) COMP-5 VALUE 384.
           05  KX4-KEY-ALT-0            PIC S9(4) COMP-5 VALUE 385.
           05  KX4-KEY-ALT-MINUS        PIC S9(4) COMP-5 VALUE 386.
           05  KX4-KEY-ALT-EQUAL        PIC S9(4) COMP-5 VALUE 387.
           05  KX4-KEY-CTRL-PGUP        PIC S9(4) COMP-5 VALUE 388.
           05  KX4-KEY-F11              PIC S9(4) COMP-5 VALUE 389.
           05  KX4-KEY-F12              PIC S9(4) COMP-5 VALUE 390.
           05  KX4-KEY-SHIFT-F11        PIC S9(4) COMP-5 VALUE 391.
           05  KX4-KEY-SHIFT-F12        PIC S9(4) COMP-5 VALUE 392.
           05  KX4-KEY-CTRL-F11         PIC S9(4) COMP-5 VALUE 393.
           05  KX4-KEY-CTRL-F12         PIC S9(4) COMP-5 VALUE 394.
           05  KX4-KEY-ALT-F11          PIC S9(4) COMP-5 VALUE 395.
           05  KX4-KEY-ALT-F12          PIC S9(4) COMP-5 VALUE 396.
           05  KX4-KEY-CTRL-UP          PIC S9(4) COMP-5 VALUE 397.
           05  KX4-KEY-CTRL-DOWN        PIC S9(4) COMP-5 VALUE 401.
           05  KX4-KEY-CTRL-INSERT      PIC S9(4) COMP-5 VALUE 402.
           05  KX4-KEY-CTRL-DELETE      PIC S9(4) COMP-5 VALUE 403.
           05  KX4-KEY-CTRL-TAB         PIC S9(4) COMP-5 VALUE 404.
           05  KX4-KEY-TIMEOUT          PIC S9(4) COMP-5 VALUE -1.
           05  KX4-KEY-SELECT           PIC S9(4) COMP-5 VALUE -2.
           05  KX4-KEY-SWITCH           PIC S9(4) COMP-5 VALUE -3.
           05  KX4-KEY-CTRL-FIELD       PIC S9(4) COMP-5 VALUE -4.
           05  KX4-KEY-CLOSE            PIC S9(4) COMP-5 VALUE -5.
           05  KX4-KEY-MENU             PIC S9(4) COMP-5 VALUE -6.
           05  KX4-KEY-MORE             PIC S9(4) COMP-5 VALUE -7.
           05  KX4-KEY-SIZE             PIC S9(4) COMP-5 VALUE -9.
           05  KX4-KEY-MOUSE            PIC S9(4) COMP-5 VALUE -10.
           05  KX4-KEY-CLICK-RIGHT      PIC S9(4) COMP-5 VALUE -11.
           05  KX4-KEY-DOUBLE-CLICK     PIC S9(4) COMP-5 VALUE -12.
           05  KX4-KEY-DOUBLE-RIGHT     PIC S9(4) COMP-5 VALUE -13.
           05  KX4-KEY-CLICK-OUTSIDE    PIC S9(4) COMP-5 VALUE -14.
           05  KX4-KEY-TOOLBAR          PIC S9(4) COMP-5 VALUE -15.
           05  KX4-KEY-VBX              PIC S9(4) COMP-5 VALUE -16.
           05  KX4-KEY-OCX              PIC S9(4) COMP-5 VALUE -16.
           05  KX4-KEY-SCROLL-CLICK     PIC S9(4) COMP-5 VALUE -18.
           05  KX4-KEY-SWITCH-DENIED    PIC S9(4) COMP-5 VALUE -19.
           05  KX4-KEY-SYS-SHUTDOWN     PIC S9(4) COMP-5 VALUE -22.
           05  KX4-KEY-APP-CLOSE        PIC S9(4) COMP-5 VALUE -23.
           05  KX4-KEY-WINDOW-OPENED    PIC S9(4) COMP-5 VALUE -26.
           05  KX4-KEY-WINDOW-CLOSED    PIC S9(4) COMP-5 VALUE -27.
           05  KX4-KEY-WINDOW-ENTERED   PIC S9(4) COMP-5 VALUE -28.
           05  KX4-KEY-WINDOW-EXITED    PIC S9(4) COMP-5 VALUE -29.
           05  KX4-KEY-NOTIFY-ICON      PIC S9(4) COMP-5 VALUE -30.
           05  KX4-KEY-ENTER-FIELD      PIC S9(4) COMP-5 VALUE -31.
           05  KX4-KEY-SPLIT            PIC S9(4) COMP-5 VALUE -32.
           05  KX4-KEY-CHANGE-FIELD     PIC S9(4) COMP-5 VALUE -33.
           05  KX4-KEY-MOUSE-MOVE       PIC S9(4) COMP-5 VALUE -34.

      * For SET-MOUSE-SHAPE, in the RET-CODE of KX4-NULL-PARM.
       01  KX4-MOUSE-SHAPES.
           05  KX4-MOUSE-ARROW          PIC S9(4) COMP-5 VALUE 0.
           05  KX4-MOUSE-LOCATE         PIC S9(4) COMP-5 VALUE 1.
           05  KX4-MOUSE-TOP-LEFT       PIC S9(4) COMP-5 VALUE 2.
           05  KX4-MOUSE-TOP            PIC S9(4) COMP-5 VALUE 3.
           05  KX4-MOUSE-TOP-RIGHT      PIC S9(4) COMP-5 VALUE 4.
           05  KX4-MOUSE-RIGHT          PIC S9(4) COMP-5 VALUE 5.
           05  KX4-MOUSE-WAIT           PIC S9(4) COMP-5 VALUE 6.
           05  KX4-MOUSE-BOTTOM-RIGHT   PIC S9(4) COMP-5 VALUE 7.
           05  KX4-MOUSE-BOTTOM         PIC S9(4) COMP-5 VALUE 8.
           05  KX4-MOUSE-BOTTOM-LEFT    PIC S9(4) COMP-5 VALUE 9.
           05  KX4-MOUSE-LEFT           PIC S9(4) COMP-5 VALUE 10.

      * Colour bytes.
       01  KX4-SYSTEM-COLRS.
           05  KX4-COLR-DEFAULT         PIC X VALUE X"00".
           05  KX4-COLR-WINDOW          PIC X VALUE X"01".
           05  KX4-COLR-HIGHLIGHT       PIC X VALUE X"02".
           05  KX4-COLR-MENU            PIC X VALUE X"03".

      * Bytes of the type area.
       01  KX4-FIELD-TYPES.
           05  KX4-DISPLAY-ONLY         PIC X VALUE "o".
           05  KX4-GREYED-OUT           PIC X VALUE "g".

      * The texts of line statics.
       01  KX4-LINES.
           05  KX4-LINE-TOP-LEFT        PIC X VALUE X"DA".
           05  KX4-LINE-HORIZONTAL      PIC X VALUE X"C4".
           05  KX4-LINE-TOP-RIGHT       PIC X VALUE X"BF".
           05  KX4-LINE-VERTICAL        PIC X VALUE X"B3".
           05  KX4-LINE-BOTTOM-LEFT     PIC X VALUE X"C0".
           05  KX4-LINE-BOTTOM-RIGHT    PIC X VALUE X"D9".

      * For the functions that take nothing.
       01  KX4-NULL-PARM.
           05  KX4-NP-RET-CODE          PIC S9(4) COMP-5.

      * The name of a panel, window or menu.
       01  KX4-NAME-DEF.
           05  KX4-ND-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-ND-NAME              PIC X(8).

      * A length and a text.
       01  KX4-BUFFER.
           05  KX4-BF-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-BF-LEN               PIC S9(4) COMP-5 VALUE 80.
           05  KX4-BF-DATA              PIC X(80).

      * A panel file. MODE "w" opens it for writing, SHARE "y" together
      * with other programs.
       01  KX4-FILE-DEF.
           05  KX4-FI-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-FI-LENS.
               10  KX4-FI-LEN-LEN       PIC S9(4) COMP-5 VALUE 10.
               10  KX4-FI-NUM-LEN       PIC S9(4) COMP-5 VALUE 0.
               10  KX4-FI-CHAR-LEN      PIC S9(4) COMP-5 VALUE 2.
               10  KX4-FI-VAR-LEN       PIC S9(4) COMP-5 VALUE 80.
               10  KX4-FI-NAME-LEN      PIC S9(4) COMP-5 VALUE 80.
           05  KX4-FI-DATA.
               10  KX4-FI-CHAR-DATA.
                   15  KX4-FI-MODE      PIC X.
                   15  KX4-FI-SHARE     PIC X.
               10  KX4-FI-VAR-DATA.
                   15  KX4-FI-NAME      PIC X(80).

      * CONVERSE-PANEL and GET-INPUT. The program's field, colour and
      * type areas follow it, as long as its lens words say.
       01  KX4-CONVERSE-DATA.
           05  KX4-CD-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-CD-LENS.
               10  KX4-CD-LEN-LEN       PIC S9(4) COMP-5 VALUE 38.
               10  KX4-CD-IP-NUM-LEN    PIC S9(4) COMP-5 VALUE 40.
               10  KX4-CD-IP-CHAR-LEN   PIC S9(4) COMP-5 VALUE 122.
               10  KX4-CD-OP-NUM-LEN    PIC S9(4) COMP-5 VALUE 6.
               10  KX4-CD-OP-CHAR-LEN   PIC S9(4) COMP-5 VALUE 2.
               10  KX4-CD-FIELD-LEN     PIC S9(4) COMP-5 VALUE 0.
               10  KX4-CD-COLR-LEN      PIC S9(4) COMP-5 VALUE 0.
               10  KX4-CD-TYPE-LEN      PIC S9(4) COMP-5 VALUE 0.
               10  FILLER               PIC S9(4) COMP-5 VALUE 0.
               10  FILLER               PIC S9(4) COMP-5 VALUE 0.
               10  FILLER               PIC S9(4) COMP-5 VALUE 0.
               10  KX4-CD-LENL-LEN      PIC S9(4) COMP-5 VALUE -1.
               10  KX4-CD-NUML-LEN      PIC S9(4) COMP-5 VALUE 0.
               10  KX4-CD-FIELD-LEN-L   PIC S9(8) COMP-5 VALUE 0.
               10  KX4-CD-COLR-LEN-L    PIC S9(8) COMP-5 VALUE 0.
               10  KX4-CD-TYPE-LEN-L    PIC S9(8) COMP-5 VALUE 0.
           05  KX4-CD-DATA.
               10  KX4-CD-IP-NUM-DATA.
                   15  KX4-CD-KEY       PIC S9(4) COMP-5.
                   15  KX4-CD-NEXT-FLD-ID PIC S9(4) COMP-5.
                   15  KX4-CD-NEXT-FLD-NUM PIC S9(4) COMP-5.
                   15  KX4-CD-NEXT-TAB-NUM PIC S9(4) COMP-5.
                   15  KX4-CD-NEXT-OCCURS PIC S9(4) COMP-5.
                   15  KX4-CD-LAST-FLD-ID PIC S9(4) COMP-5.
                   15  KX4-CD-LAST-FLD-NUM PIC S9(4) COMP-5.
                   15  KX4-CD-LAST-TAB-NUM PIC S9(4) COMP-5.
                   15  KX4-CD-LAST-OCCURS PIC S9(4) COMP-5.
                   15  KX4-CD-MENU-ID   PIC S9(4) COMP-5.
                   15  KX4-CD-CTRL-FIELD-KEY REDEFINES KX4-CD-MENU-ID
                                                       PIC S9(4) COMP-5.
                   15  KX4-CD-BUTTON-ID REDEFINES KX4-CD-MENU-ID
                                                       PIC S9(4) COMP-5.
                   15  KX4-CD-ROW-COL-SW PIC S9(4) COMP-5.
                   15  KX4-CD-CURSOR-ROW PIC S9(4) COMP-5.
                   15  KX4-CD-CURSOR-COL PIC S9(4) COMP-5.
                   15  KX4-CD-LAST-ROW  PIC S9(4) COMP-5.
                   15  KX4-CD-LAST-COL  PIC S9(4) COMP-5.
                   15  KX4-CD-DISP-SW   PIC S9(4) COMP-5.
                   15  KX4-CD-NEXT-VERT PIC S9(4) COMP-5.
                   15  KX4-CD-LAST-VERT PIC S9(4) COMP-5.
                   15  KX4-CD-NEXT-HOR  PIC S9(4) COMP-5.
                   15  KX4-CD-LAST-HOR  PIC S9(4) COMP-5.
               10  KX4-CD-IP-CHAR-DATA.
                   15  KX4-CD-NEXT-PANEL PIC X(8).
                   15  KX4-CD-NEXT-FIELD PIC X(30).
                   15  KX4-CD-LAST-FIELD PIC X(30).
                   15  KX4-CD-MENU-OPTION PIC X(30).
                   15  KX4-CD-SWITCH-SW PIC X.
                   15  KX4-CD-SIZE-SW   PIC X.
                   15  KX4-CD-MOUSE-SW  PIC X.
                   15  KX4-CD-CAPTURE-SW PIC X.
                   15  KX4-CD-WAIT-SW   PIC X.
                   15  KX4-CD-CURS-SW   PIC X.
                   15  KX4-CD-CHG-SW    PIC X.
                   15  KX4-CD-TIMEOUT   PIC X.
                   15  KX4-CD-NEXT-SUBPANEL PIC X(8).
                   15  KX4-CD-LAST-SUBPANEL PIC X(8).
               10  KX4-CD-OP-NUM-DATA.
                   15  KX4-CD-PAN-POS-SW PIC S9(4) COMP-5.
                   15  KX4-CD-PAN-ROW   PIC S9(4) COMP-5.
                   15  KX4-CD-PAN-COL   PIC S9(4) COMP-5.
               10  KX4-CD-OP-CHAR-DATA.
                   15  KX4-CD-NEW-WINDOW PIC X.
                   15  KX4-CD-DISPLAY-SW PIC X.

      * A window. Its size is in cells.
       01  KX4-WINDOW-DEF.
           05  KX4-WD-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-WD-LENS.
               10  KX4-WD-LEN-LEN       PIC S9(4) COMP-5 VALUE 10.
               10  KX4-WD-NUM-LEN       PIC S9(4) COMP-5 VALUE 38.
               10  KX4-WD-CHAR-LEN      PIC S9(4) COMP-5 VALUE 38.
               10  KX4-WD-VAR-LEN       PIC S9(4) COMP-5 VALUE 80.
               10  KX4-WD-TITLE-LEN     PIC S9(4) COMP-5 VALUE 80.
           05  KX4-WD-DATA.
               10  KX4-WD-NUM-DATA.
                   15  KX4-WD-WINDOW-ID PIC S9(4) COMP-5.
                   15  KX4-WD-OWNR-ID   PIC S9(4) COMP-5.
                   15  KX4-WD-GUI-ID    PIC S9(4) COMP-5.
                   15  KX4-WD-GUI-ID2   PIC S9(4) COMP-5.
                   15  KX4-WD-WIDTH     PIC S9(4) COMP-5.
                   15  KX4-WD-HEIGHT    PIC S9(4) COMP-5.
                   15  KX4-WD-ROW       PIC S9(4) COMP-5.
                   15  KX4-WD-COL       PIC S9(4) COMP-5.
                   15  KX4-WD-TOT-WIDTH PIC S9(4) COMP-5.
                   15  KX4-WD-TOT-HEIGHT PIC S9(4) COMP-5.
                   15  KX4-WD-HOR-DISP  PIC S9(4) COMP-5.
                   15  KX4-WD-VERT-DISP PIC S9(4) COMP-5.
                   15  KX4-WD-TITLE-ROWS PIC S9(4) COMP-5.
                   15  KX4-WD-MENU-ROWS PIC S9(4) COMP-5.
                   15  KX4-WD-MENU-ID   PIC S9(4) COMP-5.
                   15  KX4-WD-MENU-ID2  PIC S9(4) COMP-5.
                   15  KX4-WD-CELL-WIDTH PIC S9(4) COMP-5.
                   15  KX4-WD-CELL-HEIGHT PIC S9(4) COMP-5.
                   15  KX4-WD-TOOLBAR-ROWS PIC S9(4) COMP-5.
               10  KX4-WD-CHAR-DATA.
                   15  KX4-WD-NAME      PIC X(8).
                   15  KX4-WD-PANEL-NAME PIC X(8).
                   15  KX4-WD-MENU-NAME PIC X(8).
                   15  KX4-WD-COLR      PIC X.
                   15  KX4-WD-BOR-TYPE  PIC X.
                   15  KX4-WD-INIT-SW   PIC X.
                   15  KX4-WD-PAINT-SW  PIC X.
                   15  KX4-WD-OPTS-SW   PIC X.
                   15  KX4-WD-HIDE-SW   PIC X.
                   15  KX4-WD-SBAR-SW   PIC X.
                   15  KX4-WD-NO-TABS-SW PIC X.
                   15  KX4-WD-MORE-OPTIONS PIC X.
                   15  KX4-WD-CELL-SIZE PIC X.
                   15  KX4-WD-DIV-WIDTH PIC X.
                   15  KX4-WD-DIV-HEIGHT PIC X.
                   15  KX4-WD-OPTIONS-3 PIC X.
                   15  KX4-WD-SYSTEM-MENU PIC X.
               10  KX4-WD-VAR-DATA.
                   15  KX4-WD-TITLE     PIC X(80).

      * A panel. The variable items lie where these lengths put them.
       01  KX4-PANEL-DEF.
           05  KX4-PD-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-PD-LENS.
               10  KX4-PD-LEN-LEN       PIC S9(4) COMP-5 VALUE 30.
               10  KX4-PD-NUM-LEN       PIC S9(4) COMP-5 VALUE 48.
               10  KX4-PD-CHAR-LEN      PIC S9(4) COMP-5 VALUE 76.
               10  KX4-PD-VAR-LEN       PIC S9(4) COMP-5 VALUE 291.
               10  KX4-PD-DESC-LEN      PIC S9(4) COMP-5 VALUE 40.
               10  KX4-PD-TITLE-LEN     PIC S9(4) COMP-5 VALUE 40.
               10  KX4-PD-CURS-KEY-LEN  PIC S9(4) COMP-5 VALUE 50.
               10  KX4-PD-CTRL-KEY-LEN  PIC S9(4) COMP-5 VALUE 40.
               10  KX4-PD-SYNS-LEN      PIC S9(4) COMP-5 VALUE 0.
               10  KX4-PD-MSG-TEXT-LEN  PIC S9(4) COMP-5 VALUE 80.
               10  KX4-PD-USER-LEN      PIC S9(4) COMP-5 VALUE 1.
               10  KX4-PD-HELP-LEN      PIC S9(4) COMP-5 VALUE 40.
               10  FILLER               PIC S9(4) COMP-5 VALUE 0.
               10  KX4-PD-LENL-LEN      PIC S9(4) COMP-5 VALUE -1.
               10  KX4-PD-NUML-LEN      PIC S9(4) COMP-5 VALUE 40.
           05  KX4-PD-DATA.
               10  KX4-PD-NUM-DATA.
                   15  KX4-PD-WIDTH     PIC S9(4) COMP-5.
                   15  KX4-PD-HEIGHT    PIC S9(4) COMP-5.
                   15  KX4-PD-ROW       PIC S9(4) COMP-5.
                   15  KX4-PD-COL       PIC S9(4) COMP-5.
                   15  KX4-PD-FLD-CNT   PIC S9(4) COMP-5.
                   15  KX4-PD-PROG-CNT  PIC S9(4) COMP-5.
                   15  KX4-PD-PROG-LEN  PIC S9(4) COMP-5.
                   15  KX4-PD-HELP-KEY  PIC S9(4) COMP-5.
                   15  KX4-PD-EDIT-OV-KEY PIC S9(4) COMP-5.
                   15  KX4-PD-MSG-REFRESH PIC S9(4) COMP-5.
                   15  KX4-PD-TITLE-ROWS PIC S9(4) COMP-5.
                   15  KX4-PD-DEF-PB    PIC S9(4) COMP-5.
                   15  FILLER           PIC S9(4) COMP-5.
                   15  KX4-PD-MENU-ROWS PIC S9(4) COMP-5.
                   15  KX4-PD-TOT-WIDTH PIC S9(4) COMP-5.
                   15  KX4-PD-TOT-HEIGHT PIC S9(4) COMP-5.
                   15  KX4-PD-MSG-LEN   PIC S9(4) COMP-5.
                   15  KX4-PD-CELL-WIDTH PIC S9(4) COMP-5.
                   15  KX4-PD-CELL-HEIGHT PIC S9(4) COMP-5.
                   15  KX4-PD-FONT-ID   PIC S9(4) COMP-5.
                   15  KX4-PD-PROG-LEN-L PIC S9(8) COMP-5.
                   15  KX4-PD-PROG-CNT-L PIC S9(8) COMP-5.
               10  KX4-PD-CHAR-DATA.
                   15  KX4-PD-NAME      PIC X(8).
                   15  KX4-PD-MENU-NAME PIC X(8).
                   15  FILLER           PIC X.
                   15  KX4-PD-CUR-FLD-COLR PIC X.
                   15  KX4-PD-CURS-SKIP PIC X.
                   15  KX4-PD-CURS-SHOW PIC X.
                   15  KX4-PD-CURS-IN-FLD PIC X.
                   15  KX4-PD-SHIFT-NUMS PIC X.
                   15  KX4-PD-BLANK-NUMS PIC X.
                   15  KX4-PD-ASSUME-DEC PIC X.
                   15  KX4-PD-FORMAT-NUMS PIC X.
                   15  KX4-PD-CURS-WRAP PIC X.
                   15  KX4-PD-INIT-NUMS PIC X.
                   15  KX4-PD-OVERRIDE-REQ PIC X.
                   15  KX4-PD-CELL-SIZE PIC X.
                   15  FILLER           PIC X.
                   15  KX4-PD-MISC-OPTIONS PIC X.
                   15  KX4-PD-DIV-WIDTH PIC X.
                   15  KX4-PD-DIV-HEIGHT PIC X.
                   15  FILLER           PIC X(5).
                   15  KX4-PD-COLR      PIC X.
                   15  KX4-PD-PROG-DATE PIC X.
                   15  KX4-PD-HELP      PIC X(8).
                   15  KX4-PD-TEXT-OPTIONS PIC X.
                   15  FILLER           PIC X(8).
                   15  KX4-PD-TOOLBAR-NAME PIC X(8).
                   15  KX4-PD-MSG-COLR  PIC X.
                   15  KX4-PD-MORE-OPTIONS PIC X.
                   15  KX4-PD-OPTIONS-3 PIC X.
                   15  KX4-PD-OPTIONS-4 PIC X.
                   15  KX4-PD-OPTIONS-5 PIC X.
                   15  KX4-PD-TAB-OPTIONS PIC X.
                   15  KX4-PD-OPTIONS-6 PIC X.
                   15  KX4-PD-OPTIONS-7 PIC X.
                   15  KX4-PD-SYSTEM-MENU PIC X.
                   15  KX4-PD-WIN-BOR-TYPE PIC X.
                   15  KX4-PD-INITIAL-SW PIC X.
               10  KX4-PD-VAR-DATA.
                   15  KX4-PD-DESCRIPTION PIC X(40).
                   15  KX4-PD-TITLE     PIC X(40).
                   15  KX4-PD-CURS-KEYS.
                       20  KX4-PD-LEFT      PIC S9(4) COMP-5.
                       20  KX4-PD-RIGHT     PIC S9(4) COMP-5.
                       20  KX4-PD-UP        PIC S9(4) COMP-5.
                       20  KX4-PD-DOWN      PIC S9(4) COMP-5.
                       20  KX4-PD-TAB       PIC S9(4) COMP-5.
                       20  KX4-PD-BACKTAB   PIC S9(4) COMP-5.
                       20  KX4-PD-TB-ERASE  PIC S9(4) COMP-5.
                       20  KX4-PD-BT-ERASE  PIC S9(4) COMP-5.
                       20  KX4-PD-DELETE    PIC S9(4) COMP-5.
                       20  KX4-PD-BACKSPAC  PIC S9(4) COMP-5.
                       20  KX4-PD-ERASE     PIC S9(4) COMP-5.
                       20  KX4-PD-INSERT    PIC S9(4) COMP-5.
                       20  KX4-PD-HOME      PIC S9(4) COMP-5.
                       20  KX4-PD-END       PIC S9(4) COMP-5.
                       20  KX4-PD-SCRL-UP   PIC S9(4) COMP-5.
                       20  KX4-PD-SCRL-DN   PIC S9(4) COMP-5.
                       20  KX4-PD-SCRL-LT   PIC S9(4) COMP-5.
                       20  KX4-PD-SCRL-RT   PIC S9(4) COMP-5.
                       20  FILLER           PIC X(10).
                       20  KX4-PD-HOME-PAN  PIC S9(4) COMP-5.
                       20  KX4-PD-END-PAN   PIC S9(4) COMP-5.
                   15  KX4-PD-CTRL-KEY  PIC S9(4) COMP-5 OCCURS 20.
                   15  KX4-PD-MSG-TEXT  PIC X(80).
                   15  KX4-PD-USER-DATA PIC X.
                   15  KX4-PD-HELP-KEYWORD PIC X(40).

      * A field. WIDTH and HEIGHT are in tenths of a cell. VAR-DATA
      * holds format, caption, initial value, class, range, discrete
      * values, message text, user data and help keyword, one behind the
      * other.
       01  KX4-FIELD-DEF.
           05  KX4-FD-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-FD-LENS.
               10  KX4-FD-LEN-LEN       PIC S9(4) COMP-5 VALUE 30.
               10  KX4-FD-NUM-LEN       PIC S9(4) COMP-5 VALUE 52.
               10  KX4-FD-CHAR-LEN      PIC S9(4) COMP-5 VALUE 74.
               10  KX4-FD-VAR-LEN       PIC S9(4) COMP-5 VALUE 2000.
               10  KX4-FD-FORMAT-LEN    PIC S9(4) COMP-5 VALUE 0.
               10  KX4-FD-CAPTION-LEN   PIC S9(4) COMP-5 VALUE 0.
               10  KX4-FD-INITIAL-LEN   PIC S9(4) COMP-5 VALUE 0.
               10  KX4-FD-CLASS-LEN     PIC S9(4) COMP-5 VALUE 0.
               10  KX4-FD-RANGE-LEN     PIC S9(4) COMP-5 VALUE 0.
               10  KX4-FD-DISCRETE-LEN  PIC S9(4) COMP-5 VALUE 0.
               10  KX4-FD-MSG-TEXT-LEN  PIC S9(4) COMP-5 VALUE 0.
               10  KX4-FD-USER-LEN      PIC S9(4) COMP-5 VALUE 0.
               10  KX4-FD-HELP-LEN      PIC S9(4) COMP-5 VALUE 0.
               10  KX4-FD-LENL-LEN      PIC S9(4) COMP-5 VALUE -1.
               10  KX4-FD-NUML-LEN      PIC S9(4) COMP-5 VALUE 44.
           05  KX4-FD-DATA.
               10  KX4-FD-NUM-DATA.
                   15  KX4-FD-ID        PIC S9(4) COMP-5.
                   15  KX4-FD-GUI-ID    PIC S9(4) COMP-5.
                   15  KX4-FD-GUI-ID-2  PIC S9(4) COMP-5.
                   15  KX4-FD-OCCURRENCE PIC S9(4) COMP-5.
                   15  KX4-FD-BASE-ID   PIC S9(4) COMP-5.
                   15  KX4-FD-ROW       PIC S9(4) COMP-5.
                   15  KX4-FD-COL       PIC S9(4) COMP-5.
                   15  KX4-FD-PROG-OFF  PIC S9(4) COMP-5.
                   15  KX4-FD-FLD-NUM   PIC S9(4) COMP-5.
                   15  KX4-FD-TAB-NUM   PIC S9(4) COMP-5.
                   15  KX4-FD-PROG-NUM  PIC S9(4) COMP-5.
                   15  KX4-FD-WIDTH     PIC S9(4) COMP-5.
                   15  KX4-FD-HEIGHT    PIC S9(4) COMP-5.
                   15  KX4-FD-MAX-LEN   PIC S9(4) COMP-5.
                   15  KX4-FD-PROG-LEN  PIC S9(4) COMP-5.
                   15  KX4-FD-ITEM-LEN  PIC S9(4) COMP-5.
                   15  FILLER           PIC S9(4) COMP-5.
                   15  KX4-FD-HELP-KEY  PIC S9(4) COMP-5.
                   15  FILLER           PIC S9(4) COMP-5.
                   15  KX4-FD-GROUP-ID  PIC S9(4) COMP-5.
                   15  KX4-FD-REPEAT-ID PIC S9(4) COMP-5.
                   15  KX4-FD-FONT-ID   PIC S9(4) COMP-5.
                   15  KX4-FD-PROG-OFF-L PIC S9(8) COMP-5.
                   15  KX4-FD-PROG-NUM-L PIC S9(8) COMP-5.
               10  KX4-FD-CHAR-DATA.
                   15  KX4-FD-NAME      PIC X(30).
                   15  KX4-FD-TYPE      PIC X.
                   15  KX4-FD-OUTPUT    PIC X.
                   15  KX4-FD-PROG-DEC  PIC X.
                   15  FILLER           PIC X(4).
                   15  KX4-FD-INIT-NUMS PIC X.
                   15  KX4-FD-MISC-OPTIONS PIC X.
                   15  FILLER           PIC X.
                   15  KX4-FD-HELP      PIC X(8).
                   15  KX4-FD-MORE-OPTIONS PIC X.
                   15  KX4-FD-BOR-COLR  PIC X.
                   15  KX4-FD-ANCHOR    PIC X.
                   15  KX4-FD-OPTIONS-3 PIC X.
                   15  KX4-FD-OPTIONS-4 PIC X.
                   15  KX4-FD-OPTIONS-5 PIC X.
                   15  FILLER           PIC X(2).
                   15  KX4-FD-REQUIRED  PIC X.
                   15  KX4-FD-PROG-CTRL PIC X.
                   15  KX4-FD-JUSTIFY   PIC X.
                   15  KX4-FD-FILL      PIC X.
                   15  KX4-FD-ASSUME-DEC PIC X.
                   15  KX4-FD-SPEC-FMT  PIC X.
                   15  KX4-FD-CASE      PIC X.
                   15  KX4-FD-IMBED-BLANKS PIC X.
                   15  KX4-FD-CUR-COLR  PIC X.
                   15  KX4-FD-CURS-SKIP PIC X.
                   15  KX4-FD-CURS-SHOW PIC X.
                   15  KX4-FD-BLANK-FIRST PIC X.
                   15  KX4-FD-BLANK-ZERO PIC X.
                   15  KX4-FD-CTRL-TYPE PIC X.
                   15  KX4-FD-COLR      PIC X.
                   15  KX4-FD-MNEMONIC  PIC X.
                   15  KX4-FD-BOR-TYPE  PIC X.
                   15  KX4-FD-PROG-SPEC PIC X.
               10  KX4-FD-VAR-DATA      PIC X(2000).

      * A fixed text or a line.
       01  KX4-STATIC-DEF.
           05  KX4-SD-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-SD-LENS.
               10  KX4-SD-LEN-LEN       PIC S9(4) COMP-5 VALUE 10.
               10  KX4-SD-NUM-LEN       PIC S9(4) COMP-5 VALUE 12.
               10  KX4-SD-CHAR-LEN      PIC S9(4) COMP-5 VALUE 4.
               10  KX4-SD-VAR-LEN       PIC S9(4) COMP-5 VALUE 80.
               10  KX4-SD-TEXT-LEN      PIC S9(4) COMP-5 VALUE 80.
           05  KX4-SD-DATA.
               10  KX4-SD-NUM-DATA.
                   15  KX4-SD-ID        PIC S9(4) COMP-5.
                   15  KX4-SD-ROW       PIC S9(4) COMP-5.
                   15  KX4-SD-COL       PIC S9(4) COMP-5.
                   15  KX4-SD-WIDTH     PIC S9(4) COMP-5.
                   15  KX4-SD-HEIGHT    PIC S9(4) COMP-5.
                   15  KX4-SD-FONT-ID   PIC S9(4) COMP-5.
               10  KX4-SD-CHAR-DATA.
                   15  KX4-SD-COLR      PIC X.
                   15  KX4-SD-TYPE      PIC X.
                   15  KX4-SD-JUSTIFY   PIC X.
                   15  KX4-SD-MISC-OPTIONS PIC X.
               10  KX4-SD-VAR-DATA.
                   15  KX4-SD-TEXT      PIC X(80).

      * A group of fields.
       01  KX4-GROUP-DEF.
           05  KX4-GD-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-GD-LENS.
               10  KX4-GD-LEN-LEN       PIC S9(4) COMP-5 VALUE 12.
               10  KX4-GD-NUM-LEN       PIC S9(4) COMP-5 VALUE 14.
               10  KX4-GD-CHAR-LEN      PIC S9(4) COMP-5 VALUE 48.
               10  KX4-GD-VAR-LEN       PIC S9(4) COMP-5 VALUE 130.
               10  KX4-GD-ID-LEN        PIC S9(4) COMP-5 VALUE 100.
               10  KX4-GD-TITLE-LEN     PIC S9(4) COMP-5 VALUE 30.
           05  KX4-GD-DATA.
               10  KX4-GD-NUM-DATA.
                   15  KX4-GD-ID        PIC S9(4) COMP-5.
                   15  KX4-GD-ROW       PIC S9(4) COMP-5.
                   15  KX4-GD-COL       PIC S9(4) COMP-5.
                   15  KX4-GD-WIDTH     PIC S9(4) COMP-5.
                   15  KX4-GD-HEIGHT    PIC S9(4) COMP-5.
                   15  KX4-GD-FLD-CNT   PIC S9(4) COMP-5.
                   15  KX4-GD-FONT-ID   PIC S9(4) COMP-5.
               10  KX4-GD-CHAR-DATA.
                   15  KX4-GD-NAME      PIC X(30).
                   15  KX4-GD-TAB-WITHIN PIC X.
                   15  KX4-GD-CUR-COLR  PIC X.
                   15  FILLER           PIC X.
                   15  KX4-GD-SELECT-TYPE PIC X.
                   15  FILLER           PIC X(8).
                   15  KX4-GD-TITLE-COLR PIC X.
                   15  KX4-GD-MISC-OPTIONS PIC X.
                   15  KX4-GD-COLR      PIC X.
                   15  KX4-GD-ANCHOR    PIC X.
                   15  KX4-GD-BOR-TYPE  PIC X.
                   15  FILLER           PIC X.
               10  KX4-GD-VAR-DATA.
                   15  KX4-GD-FLD-ID    PIC S9(4) COMP-5 OCCURS 50.
                   15  KX4-GD-TITLE     PIC X(30).

      * A repeat group. FILE-IND -1 says that its rows come from a file.
       01  KX4-REPEAT-DEF.
           05  KX4-RD-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-RD-LENS.
               10  KX4-RD-LEN-LEN       PIC S9(4) COMP-5 VALUE 10.
               10  KX4-RD-NUM-LEN       PIC S9(4) COMP-5 VALUE 44.
               10  KX4-RD-CHAR-LEN      PIC S9(4) COMP-5 VALUE 36.
               10  KX4-RD-VAR-LEN       PIC S9(4) COMP-5 VALUE 184.
               10  KX4-RD-BASE-LEN      PIC S9(4) COMP-5 VALUE 100.
           05  KX4-RD-DATA.
               10  KX4-RD-NUM-DATA.
                   15  KX4-RD-ID        PIC S9(4) COMP-5.
                   15  KX4-RD-ROW       PIC S9(4) COMP-5.
                   15  KX4-RD-COL       PIC S9(4) COMP-5.
                   15  KX4-RD-WIDTH     PIC S9(4) COMP-5.
                   15  KX4-RD-HEIGHT    PIC S9(4) COMP-5.
                   15  KX4-RD-VERT-OCC  PIC S9(4) COMP-5.
                   15  KX4-RD-VERT-VIS  PIC S9(4) COMP-5.
                   15  KX4-RD-VERT-GAP  PIC S9(4) COMP-5.
                   15  KX4-RD-VERT-DISP PIC S9(4) COMP-5.
                   15  KX4-RD-VERT-SHIFT PIC S9(4) COMP-5.
                   15  KX4-RD-VERT-BAR-ID PIC S9(4) COMP-5.
                   15  KX4-RD-HOR-OCC   PIC S9(4) COMP-5.
                   15  KX4-RD-HOR-VIS   PIC S9(4) COMP-5.
                   15  KX4-RD-HOR-GAP   PIC S9(4) COMP-5.
                   15  KX4-RD-HOR-DISP  PIC S9(4) COMP-5.
                   15  KX4-RD-HOR-SHIFT PIC S9(4) COMP-5.
                   15  KX4-RD-HOR-BAR-ID PIC S9(4) COMP-5.
                   15  KX4-RD-LAST-OCCURS PIC S9(4) COMP-5.
                   15  KX4-RD-BEG-LINE-NUM PIC S9(4) COMP-5.
                   15  KX4-RD-PROG-NUM  PIC S9(4) COMP-5.
                   15  KX4-RD-PROG-LEN  PIC S9(4) COMP-5.
                   15  KX4-RD-FLD-CNT   PIC S9(4) COMP-5.
               10  KX4-RD-CHAR-DATA.
                   15  KX4-RD-BOR-TYPE  PIC X.
                   15  KX4-RD-TAB-SW    PIC X.
                   15  KX4-RD-MISC-OPTIONS PIC X.
                   15  KX4-RD-ANCHOR    PIC X.
                   15  KX4-RD-NAME      PIC X(30).
                   15  KX4-RD-COLR      PIC X.
                   15  FILLER           PIC X.
               10  KX4-RD-VAR-DATA.
                   15  KX4-RD-BASE-ID   PIC S9(4) COMP-5 OCCURS 50.
                   15  KX4-RD-FILE-IND  PIC S9(4) COMP-5.
                   15  KX4-RD-FILE-LEN  PIC S9(4) COMP-5.
                   15  KX4-RD-FILE-NAME PIC X(80).

      * Paging of a repeat group, and its own data areas. Areas whose
      * lengths are given here lie between the pointers and the long
      * numbers.
       01  KX4-REPEAT-EXT.
           05  KX4-RX-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-RX-LENS.
               10  KX4-RX-LEN-LEN       PIC S9(4) COMP-5 VALUE 18.
               10  KX4-RX-NUM-LEN       PIC S9(4) COMP-5 VALUE 20.
               10  KX4-RX-CHAR-LEN      PIC S9(4) COMP-5 VALUE 0.
               10  KX4-RX-PTR-LEN       PIC S9(4) COMP-5 VALUE 24.
               10  KX4-RX-FIELD-LEN     PIC S9(4) COMP-5 VALUE 0.
               10  KX4-RX-COLR-LEN      PIC S9(4) COMP-5 VALUE 0.
               10  KX4-RX-TYPE-LEN      PIC S9(4) COMP-5 VALUE 0.
               10  KX4-RX-LONG-LEN      PIC S9(4) COMP-5 VALUE 16.
               10  FILLER               PIC S9(4) COMP-5 VALUE 0.
           05  KX4-RX-DATA.
               10  KX4-RX-NUM-DATA.
                   15  KX4-RX-ID        PIC S9(4) COMP-5.
                   15  KX4-RX-NEXT-OCC  PIC S9(4) COMP-5.
                   15  KX4-RX-DISP-SW   PIC S9(4) COMP-5.
                   15  KX4-RX-NEW-DISP  PIC S9(4) COMP-5.
                   15  KX4-RX-BLOCK-SW  PIC S9(4) COMP-5.
                   15  KX4-RX-BLOCK-DISP PIC S9(4) COMP-5.
                   15  KX4-RX-BLOCK-OCCS PIC S9(4) COMP-5.
                   15  KX4-RX-TOTAL-SW  PIC S9(4) COMP-5.
                   15  KX4-RX-TOTAL-OCCS PIC S9(4) COMP-5.
                   15  FILLER           PIC S9(4) COMP-5.
               10  KX4-RX-PTR-DATA.
                   15  KX4-RX-FIELD-PTR USAGE POINTER.
                   15  KX4-RX-COLR-PTR  USAGE POINTER.
                   15  KX4-RX-TYPE-PTR  USAGE POINTER.
               10  KX4-RX-LONG-DATA.
                   15  KX4-RX-NEXT-OCC-L PIC S9(8) COMP-5.
                   15  KX4-RX-NEW-DISP-L PIC S9(8) COMP-5.
                   15  KX4-RX-BLOCK-DISP-L PIC S9(8) COMP-5.
                   15  KX4-RX-TOTAL-OCCS-L PIC S9(8) COMP-5.

      * A menu. Each option follows the submenu that owns it.
       01  KX4-MENU-DEF.
           05  KX4-MD-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-MD-LENS.
               10  KX4-MD-LEN-LEN       PIC S9(4) COMP-5 VALUE 18.
               10  KX4-MD-NUM-LEN       PIC S9(4) COMP-5 VALUE 2.
               10  KX4-MD-CHAR-LEN      PIC S9(4) COMP-5 VALUE 18.
               10  KX4-MD-VAR-LEN       PIC S9(4) COMP-5 VALUE 3800.
               10  KX4-MD-OPTN-LEN      PIC S9(4) COMP-5 VALUE 6.
               10  KX4-MD-OPTC-LEN      PIC S9(4) COMP-5 VALUE 2.
               10  KX4-MD-OPTV-LEN      PIC S9(4) COMP-5 VALUE 30.
               10  KX4-MD-NAME-LEN      PIC S9(4) COMP-5 VALUE 0.
               10  KX4-MD-TEXT-LEN      PIC S9(4) COMP-5 VALUE 30.
           05  KX4-MD-DATA.
               10  KX4-MD-NUM-DATA.
                   15  KX4-MD-OPTION-CNT PIC S9(4) COMP-5.
               10  KX4-MD-CHAR-DATA.
                   15  KX4-MD-NAME      PIC X(8).
                   15  KX4-MD-DRAW-SW   PIC X.
                   15  FILLER           PIC X(9).
               10  KX4-MD-OPTION        OCCURS 100.
                   15  KX4-MDO-ID       PIC S9(4) COMP-5.
                   15  KX4-MDO-OWNR-ID  PIC S9(4) COMP-5.
                   15  KX4-MDO-ACC-KEY  PIC S9(4) COMP-5.
                   15  KX4-MDO-TYPE     PIC X.
                   15  KX4-MDO-STATE    PIC X.
                   15  KX4-MDO-TEXT     PIC X(30).

      * One option of a menu.
       01  KX4-MENU-OPTION.
           05  KX4-MO-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-MO-LENS.
               10  KX4-MO-LEN-LEN       PIC S9(4) COMP-5 VALUE 12.
               10  KX4-MO-NUM-LEN       PIC S9(4) COMP-5 VALUE 6.
               10  KX4-MO-CHAR-LEN      PIC S9(4) COMP-5 VALUE 2.
               10  KX4-MO-VAR-LEN       PIC S9(4) COMP-5 VALUE 60.
               10  KX4-MO-NAME-LEN      PIC S9(4) COMP-5 VALUE 30.
               10  KX4-MO-TEXT-LEN      PIC S9(4) COMP-5 VALUE 30.
           05  KX4-MO-DATA.
               10  KX4-MO-NUM-DATA.
                   15  KX4-MO-ID        PIC S9(4) COMP-5.
                   15  KX4-MO-OWNR-ID   PIC S9(4) COMP-5.
                   15  KX4-MO-ACC-KEY   PIC S9(4) COMP-5.
               10  KX4-MO-CHAR-DATA.
                   15  KX4-MO-TYPE      PIC X.
                   15  KX4-MO-STATE     PIC X.
               10  KX4-MO-VAR-DATA.
                   15  KX4-MO-NAME      PIC X(30).
                   15  KX4-MO-TEXT      PIC X(30).

      * A font.
       01  KX4-FONT-DEF.
           05  KX4-FO-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-FO-LENS.
               10  KX4-FO-LEN-LEN       PIC S9(4) COMP-5 VALUE 8.
               10  KX4-FO-NUM-LEN       PIC S9(4) COMP-5 VALUE 16.
               10  KX4-FO-CHAR-LEN      PIC S9(4) COMP-5 VALUE 6.
               10  KX4-FO-VAR-LEN       PIC S9(4) COMP-5 VALUE 30.
           05  KX4-FO-DATA.
               10  KX4-FO-NUM-DATA.
                   15  KX4-FO-ID        PIC S9(4) COMP-5.
                   15  KX4-FO-WIDTH     PIC S9(4) COMP-5.
                   15  KX4-FO-HEIGHT    PIC S9(4) COMP-5.
                   15  KX4-FO-GUI-ID    PIC S9(4) COMP-5.
                   15  KX4-FO-GUI-ID-2  PIC S9(4) COMP-5.
                   15  KX4-FO-DECIPOINTS PIC S9(4) COMP-5.
                   15  FILLER           PIC S9(4) COMP-5.
                   15  KX4-FO-ROTATION  PIC S9(4) COMP-5.
               10  KX4-FO-CHAR-DATA.
                   15  KX4-FO-PITCH     PIC X.
                   15  KX4-FO-WEIGHT    PIC X.
                   15  KX4-FO-ITALIC    PIC X.
                   15  KX4-FO-STRIKE-OUT PIC X.
                   15  KX4-FO-UNDERLINE PIC X.
                   15  KX4-FO-CHAR-SET  PIC X.
               10  KX4-FO-VAR-DATA.
                   15  KX4-FO-NAME      PIC X(30).

      * A colour: foreground, background and the end of a gradient. NAME
      * counts only when VAR-LEN is set to its length.
       01  KX4-COLOR-DEF.
           05  KX4-CO-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-CO-LENS.
               10  KX4-CO-LEN-LEN       PIC S9(4) COMP-5 VALUE 8.
               10  KX4-CO-NUM-LEN       PIC S9(4) COMP-5 VALUE 2.
               10  KX4-CO-CHAR-LEN      PIC S9(4) COMP-5 VALUE 24.
               10  KX4-CO-VAR-LEN       PIC S9(4) COMP-5 VALUE 0.
           05  KX4-CO-DATA.
               10  KX4-CO-NUM-DATA.
                   15  KX4-CO-ID        PIC S9(4) COMP-5.
               10  KX4-CO-FG-BG         OCCURS 3.
                   15  KX4-CO-NUM       PIC X.
                   15  KX4-CO-TYPE      PIC X.
                   15  KX4-CO-SYSTEM    PIC X.
                   15  KX4-CO-TEXT      PIC X.
                   15  KX4-CO-RED       PIC X.
                   15  KX4-CO-GREEN     PIC X.
                   15  KX4-CO-BLUE      PIC X.
                   15  FILLER           PIC X.
               10  KX4-CO-NAME          PIC X(30).

      * A message box. For more lines, copy the record with a longer
      * TEXT.
       01  KX4-MESSAGE-DATA.
           05  KX4-MS-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-MS-LENS.
               10  KX4-MS-LEN-LEN       PIC S9(4) COMP-5 VALUE 12.
               10  KX4-MS-NUM-LEN       PIC S9(4) COMP-5 VALUE 2.
               10  KX4-MS-CHAR-LEN      PIC S9(4) COMP-5 VALUE 4.
               10  KX4-MS-VAR-LEN       PIC S9(4) COMP-5 VALUE 160.
               10  KX4-MS-TITLE-LEN     PIC S9(4) COMP-5 VALUE 80.
               10  KX4-MS-LINE-LEN      PIC S9(4) COMP-5 VALUE 80.
           05  KX4-MS-DATA.
               10  KX4-MS-NUM-DATA.
                   15  KX4-MS-LINE-CNT  PIC S9(4) COMP-5.
               10  KX4-MS-CHAR-DATA.
                   15  KX4-MS-ICON      PIC X.
                   15  KX4-MS-BUTTON    PIC X.
                   15  KX4-MS-CANCEL    PIC X.
                   15  KX4-MS-REPLY     PIC X.
               10  KX4-MS-VAR-DATA.
                   15  KX4-MS-TITLE     PIC X(80).
                   15  KX4-MS-TEXT      PIC X(80).

      * Text for or from the clipboard. With VAR-LEN 0 its length is
      * VAR-LEN-L.
       01  KX4-CLIPBOARD-DATA.
           05  KX4-CB-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-CB-LENS.
               10  KX4-CB-LEN-LEN       PIC S9(4) COMP-5 VALUE 18.
               10  KX4-CB-NUM-LEN       PIC S9(4) COMP-5 VALUE 2.
               10  KX4-CB-CHAR-LEN      PIC S9(4) COMP-5 VALUE 0.
               10  KX4-CB-VAR-LEN       PIC S9(4) COMP-5 VALUE 80.
               10  KX4-CB-TEXT-LEN      PIC S9(4) COMP-5 VALUE 80.
               10  KX4-CB-LENL-LEN      PIC S9(4) COMP-5 VALUE -1.
               10  KX4-CB-NUML-LEN      PIC S9(4) COMP-5 VALUE 0.
               10  KX4-CB-VAR-LEN-L     PIC S9(8) COMP-5 VALUE 0.
           05  KX4-CB-DATA.
               10  FILLER               PIC S9(4) COMP-5.
               10  KX4-CB-TEXT          PIC X(80).

      * One item of a definition, by its part and offset.
       01  KX4-PROPERTY.
           05  KX4-PR-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-PR-LENS.
               10  KX4-PR-LEN-LEN       PIC S9(4) COMP-5 VALUE 18.
               10  KX4-PR-NUM-LEN       PIC S9(4) COMP-5 VALUE 6.
               10  KX4-PR-CHAR-LEN      PIC S9(4) COMP-5 VALUE 20.
               10  KX4-PR-VAR-LEN       PIC S9(4) COMP-5 VALUE 2000.
               10  FILLER               PIC S9(4) COMP-5 VALUE 0.
               10  KX4-PR-LENL-LEN      PIC S9(4) COMP-5 VALUE -1.
               10  KX4-PR-NUML-LEN      PIC S9(4) COMP-5 VALUE 0.
               10  KX4-PR-VAR-LEN-L     PIC S9(8) COMP-5 VALUE 0.
           05  KX4-PR-DATA.
               10  KX4-PR-NUM-DATA.
                   15  KX4-PR-ID        PIC S9(4) COMP-5.
                   15  KX4-PR-ROW       PIC S9(4) COMP-5.
                   15  KX4-PR-COL       PIC S9(4) COMP-5.
               10  KX4-PR-KEY.
                   15  KX4-PR-OBJECT-TYPE PIC X.
                   15  KX4-PR-TYPE      PIC X.
                   15  KX4-PR-VAR-TYPE  PIC X.
                   15  KX4-PR-OFFSET    PIC 9(5).
                   15  KX4-PR-LEN       PIC 9(5).
                   15  KX4-PR-FORMAT    PIC X.
                   15  KX4-PR-ACTION    PIC X.
                   15  KX4-PR-VAR-ACT   PIC X.
               10  FILLER               PIC X(4).
               10  KX4-PR-VALUE         PIC X(30000).
               10  KX4-PR-NUM-VALUE REDEFINES KX4-PR-VALUE PIC 9(5).
               10  KX4-PR-LONG-VALUE REDEFINES KX4-PR-VALUE PIC 9(8).
               10  KX4-PR-BIN-VALUE REDEFINES KX4-PR-VALUE.
                   15  KX4-PR-BIT-VALUE PIC X OCCURS 8.
                   15  KX4-PR-BYTE-VALUE PIC X.

      * A property or method of a hosted control.
       01  KX4-OCX-PARM.
           05  KX4-OC-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-OC-LENS.
               10  KX4-OC-LEN-LEN       PIC S9(4) COMP-5 VALUE 50.
               10  KX4-OC-NUM-LEN       PIC S9(4) COMP-5 VALUE 12.
               10  KX4-OC-CHAR-LEN      PIC S9(4) COMP-5 VALUE 110.
               10  KX4-OC-VAR-LEN       PIC S9(4) COMP-5 VALUE 1890.
               10  KX4-OC-VALUE-LEN     PIC S9(4) COMP-5 VALUE 80.
               10  KX4-OC-TYPE-LEN      PIC S9(4) COMP-5 VALUE 10.
               10  FILLER               PIC S9(4) COMP-5 VALUE 0.
               10  KX4-OC-LENL-LEN      PIC S9(4) COMP-5 VALUE -1.
               10  KX4-OC-NUML-LEN      PIC S9(4) COMP-5 VALUE 0.
               10  KX4-OC-VAR-LEN-L     PIC S9(8) COMP-5 VALUE 0.
               10  KX4-OC-VALUE-LEN-L   PIC S9(8) COMP-5 VALUE 0.
               10  KX4-OC-PARM-LEN-LEN-L PIC S9(8) COMP-5 VALUE 20.
               10  KX4-OC-PARM-LEN-1-L  PIC S9(8) COMP-5 VALUE 0.
               10  KX4-OC-PARM-LEN-2-L  PIC S9(8) COMP-5 VALUE 0.
               10  KX4-OC-PARM-LEN-3-L  PIC S9(8) COMP-5 VALUE 0.
               10  KX4-OC-PARM-LEN-4-L  PIC S9(8) COMP-5 VALUE 0.
               10  KX4-OC-PARM-LEN-5-L  PIC S9(8) COMP-5 VALUE 0.
           05  KX4-OC-DATA.
               10  KX4-OC-NUM-DATA.
                   15  KX4-OC-ID        PIC S9(4) COMP-5.
                   15  KX4-OC-OPTIONS   PIC S9(4) COMP-5.
                   15  KX4-OC-INDEX     PIC S9(4) COMP-5.
                   15  KX4-OC-GET-TYPE  PIC S9(4) COMP-5.
                   15  KX4-OC-ACCESS-TYPE PIC S9(4) COMP-5.
                   15  KX4-OC-PARM-CNT  PIC S9(4) COMP-5.
               10  KX4-OC-CHAR-DATA.
                   15  KX4-OC-PROP-NAME PIC X(80).
                   15  KX4-OC-OBJECT-PTR PIC X(30).
               10  KX4-OC-VALUE         PIC X(80).
               10  KX4-OC-VALUE-TYPE    PIC X(10).
               10  KX4-OC-PARM          OCCURS 20.
                   15  KX4-OC-PARM-VALUE PIC X(80).
                   15  KX4-OC-PARM-TYPE PIC X(10).

      * The older record for a property of a hosted control.
       01  KX4-VBX-PARM.
           05  KX4-VB-RET-CODE          PIC S9(4) COMP-5.
           05  KX4-VB-LENS.
               10  KX4-VB-LEN-LEN       PIC S9(4) COMP-5 VALUE 8.
               10  KX4-VB-NUM-LEN       PIC S9(4) COMP-5 VALUE 6.
               10  KX4-VB-CHAR-LEN      PIC S9(4) COMP-5 VALUE 30.
               10  KX4-VB-VAR-LEN       PIC S9(4) COMP-5 VALUE 80.
           05  KX4-VB-DATA.
               10  KX4-VB-NUM-DATA.
                   15  KX4-VB-ID        PIC S9(4) COMP-5.
                   15  KX4-VB-PROP      PIC S9(4) COMP-5.
                   15  KX4-VB-INDEX     PIC S9(4) COMP-5.
               10  KX4-VB-CHAR-DATA.
                   15  KX4-VB-PROP-NAME PIC X(30).
               10  KX4-VB-VAR-DATA.
                   15  KX4-VB-VALUE     PIC X(80).
