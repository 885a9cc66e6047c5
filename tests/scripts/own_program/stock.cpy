      * The stock item that the program writes its panel for.
       01  STOCK-ITEM.
           05  STOCK-PANEL         PIC X(8)  VALUE "STOCK".
           05  STOCK-TITLE         PIC X(30) VALUE "Stock item".
