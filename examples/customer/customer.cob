      * Shows an entry form from a panel file and prints what the user
      * entered. WYN edits and checks the fields; this program only
      * sees values that passed.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. CUSTOMER.

       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "kx4.cpy".

      * The form's fields, in the panel's order.
       01  CUSTOMER-FIELDS.
           05  CU-NAME         PIC X(30)     VALUE SPACES.
           05  CU-CITY         PIC X(20)     VALUE SPACES.
           05  CU-SINCE        PIC 9(8)      VALUE ZERO.
           05  CU-CREDIT       PIC 9(6)V99   VALUE 1000.
           05  CU-DISCOUNT     PIC 99        VALUE ZERO.
           05  CU-PAYMENT      PIC X         VALUE "I".
           05  CU-NEWSLETTER   PIC X         VALUE "n".

       01  SHOWN-DATE          PIC 9999/99/99.
       01  SHOWN-AMOUNT        PIC ZZZ,ZZ9.99.

       PROCEDURE DIVISION.
       MAIN.
           PERFORM OPEN-FORM
           MOVE "CUSTOMER" TO KX4-CD-NEXT-PANEL
           CALL "WYN" USING KX4-CONVERSE-PANEL KX4-CONVERSE-DATA
           IF KX4-CD-KEY = KX4-KEY-ENTER
               PERFORM PRINT-CUSTOMER
           ELSE
               DISPLAY "Cancelled"
           END-IF
           CALL "WYN" USING KX4-CLOSE-WINDOW KX4-NULL-PARM
           CALL "WYN" USING KX4-END-SESSION KX4-NULL-PARM
           STOP RUN.

       OPEN-FORM.
      * Asks for the visual styles of Windows.
           MOVE "WYNVST=1" TO KX4-BF-DATA
           MOVE 8 TO KX4-BF-LEN
           CALL "WYN" USING KX4-SET-CONFIGURATION KX4-BUFFER
           MOVE "customer.pan" TO KX4-FI-NAME
           MOVE "r" TO KX4-FI-MODE
           CALL "WYN" USING KX4-OPEN-FILE KX4-FILE-DEF
      * Without a width, the window takes its looks from the panel.
           MOVE 0 TO KX4-WD-WIDTH
           MOVE "CUSTOMER" TO KX4-WD-PANEL-NAME
           CALL "WYN" USING KX4-OPEN-WINDOW KX4-WINDOW-DEF
           IF KX4-WD-RET-CODE NOT = 0
               DISPLAY "Cannot open the form of customer.pan"
               STOP RUN RETURNING 1
           END-IF
           CALL "WYN" USING KX4-SET-PANEL-FIELDS CUSTOMER-FIELDS.

       PRINT-CUSTOMER.
           MOVE CU-SINCE TO SHOWN-DATE
           MOVE CU-CREDIT TO SHOWN-AMOUNT
           DISPLAY "Name:       " FUNCTION TRIM (CU-NAME)
           DISPLAY "City:       " FUNCTION TRIM (CU-CITY)
           DISPLAY "Since:      " SHOWN-DATE
           DISPLAY "Credit:     " FUNCTION TRIM (SHOWN-AMOUNT)
           DISPLAY "Discount:   " CU-DISCOUNT
           DISPLAY "Payment:    " CU-PAYMENT
           DISPLAY "Newsletter: " CU-NEWSLETTER.
