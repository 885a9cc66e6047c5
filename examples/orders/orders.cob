      * An order screen with a menu, a toolbar, a status bar and a
      * scrolling table. WYN edits the order's lines in place in the
      * table below; "Save" prints them.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. ORDERS.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "kx4.cpy".

      * The screen's fields, in the panel's order.
       01  ORDER-FIELDS.
           05  OR-CUSTOMER     PIC X(24)   VALUE "Harbour Supplies".
           05  OR-DELIVERY     PIC X(8)    VALUE "Standard".
           05  OR-TOTAL        PIC 9(7)V99 VALUE ZERO.
           05  OR-LINE         OCCURS 50.
               10  OR-ITEM     PIC X(6)    VALUE SPACES.
               10  OR-TEXT     PIC X(24)   VALUE SPACES.
               10  OR-QUANTITY PIC 999     VALUE ZERO.
               10  OR-PRICE    PIC 9(4)V99 VALUE ZERO.

      * A menu option's id, or the key of a toolbar button.
       01  COMMAND             PIC S9(4) COMP-5 VALUE 0.
           88  SAVE-ORDER      VALUE 501.
           88  LEAVE-PROGRAM   VALUE 503.

       01  LINE-NUMBER         PIC 99.
       01  SHOWN-AMOUNT        PIC Z,ZZZ,ZZ9.99.

       PROCEDURE DIVISION.
       MAIN.
           PERFORM MAKE-UP-AN-ORDER
           PERFORM OPEN-SCREEN
           PERFORM UNTIL LEAVE-PROGRAM
               PERFORM ADD-UP
               PERFORM TAKE-COMMAND
               IF SAVE-ORDER
                   PERFORM ADD-UP
                   PERFORM PRINT-ORDER
               END-IF
           END-PERFORM
           CALL "WYN" USING KX4-CLOSE-WINDOW KX4-NULL-PARM
           CALL "WYN" USING KX4-END-SESSION KX4-NULL-PARM
           STOP RUN.

       MAKE-UP-AN-ORDER.
           PERFORM VARYING LINE-NUMBER FROM 1 BY 1
                   UNTIL LINE-NUMBER > 12
               STRING "RP-0" LINE-NUMBER DELIMITED BY SIZE
                   INTO OR-ITEM (LINE-NUMBER)
               STRING "Mooring rope, " LINE-NUMBER " m"
                   DELIMITED BY SIZE INTO OR-TEXT (LINE-NUMBER)
               MOVE 2 TO OR-QUANTITY (LINE-NUMBER)
               COMPUTE OR-PRICE (LINE-NUMBER) = LINE-NUMBER * 3.25
           END-PERFORM.

       OPEN-SCREEN.
      * Asks for the visual styles of Windows.
           MOVE "WYNVST=1" TO KX4-BF-DATA
           MOVE 8 TO KX4-BF-LEN
           CALL "WYN" USING KX4-SET-CONFIGURATION KX4-BUFFER
           MOVE "orders.pan" TO KX4-FI-NAME
           MOVE "r" TO KX4-FI-MODE
           CALL "WYN" USING KX4-OPEN-FILE KX4-FILE-DEF
      * Without a width, the window takes its looks from the panel.
           MOVE 0 TO KX4-WD-WIDTH
           MOVE "ORDER" TO KX4-WD-PANEL-NAME KX4-ND-NAME
           CALL "WYN" USING KX4-OPEN-WINDOW KX4-WINDOW-DEF
           IF KX4-WD-RET-CODE NOT = 0
               DISPLAY "Cannot open the screen of orders.pan"
               STOP RUN RETURNING 1
           END-IF
           CALL "WYN" USING KX4-ACTIVATE-PANEL KX4-NAME-DEF
           CALL "WYN" USING KX4-SET-PANEL-FIELDS ORDER-FIELDS.

       TAKE-COMMAND.
           MOVE "ORDER" TO KX4-CD-NEXT-PANEL
           CALL "WYN" USING KX4-CONVERSE-PANEL KX4-CONVERSE-DATA
           EVALUATE TRUE
               WHEN KX4-CD-RET-CODE NOT = 0
               WHEN KX4-CD-KEY = KX4-KEY-CLOSE
                   SET LEAVE-PROGRAM TO TRUE
               WHEN KX4-CD-KEY = KX4-KEY-MENU OR KX4-KEY-TOOLBAR
                   MOVE KX4-CD-MENU-ID TO COMMAND
               WHEN OTHER
                   MOVE 0 TO COMMAND
           END-EVALUATE.

       ADD-UP.
           MOVE ZERO TO OR-TOTAL
           PERFORM VARYING LINE-NUMBER FROM 1 BY 1
                   UNTIL LINE-NUMBER > 50
               COMPUTE OR-TOTAL = OR-TOTAL
                   + OR-QUANTITY (LINE-NUMBER) * OR-PRICE (LINE-NUMBER)
           END-PERFORM.

       PRINT-ORDER.
           DISPLAY FUNCTION TRIM (OR-CUSTOMER) ", delivery: "
               FUNCTION TRIM (OR-DELIVERY)
           PERFORM VARYING LINE-NUMBER FROM 1 BY 1
                   UNTIL LINE-NUMBER > 50
               IF OR-ITEM (LINE-NUMBER) NOT = SPACES
                   MOVE OR-PRICE (LINE-NUMBER) TO SHOWN-AMOUNT
                   DISPLAY LINE-NUMBER " " OR-ITEM (LINE-NUMBER) " "
                       OR-TEXT (LINE-NUMBER) OR-QUANTITY (LINE-NUMBER)
                       SHOWN-AMOUNT
               END-IF
           END-PERFORM
           MOVE OR-TOTAL TO SHOWN-AMOUNT
           DISPLAY "Total: " FUNCTION TRIM (SHOWN-AMOUNT).
