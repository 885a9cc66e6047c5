      * A program of the user's own: it takes a copy file from its
      * own folder and writes a panel file there.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. STOCK.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "kx4.cpy".
       COPY "stock.cpy".
       PROCEDURE DIVISION.
           MOVE "stock.pan" TO KX4-FI-NAME
           MOVE "w" TO KX4-FI-MODE
           CALL "WYN" USING KX4-CREATE-FILE KX4-FILE-DEF
           MOVE STOCK-PANEL TO KX4-PD-NAME
           MOVE STOCK-TITLE TO KX4-PD-DESCRIPTION
           MOVE 40 TO KX4-PD-WIDTH
           CALL "WYN" USING KX4-SET-PANEL-DEF KX4-PANEL-DEF
           CALL "WYN" USING KX4-WRITE-PANEL KX4-NULL-PARM
           IF KX4-NP-RET-CODE = 0
               DISPLAY "Wrote " STOCK-PANEL
           END-IF
           CALL "WYN" USING KX4-END-SESSION KX4-NULL-PARM
           STOP RUN.
