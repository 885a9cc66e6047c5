// Lets a COBOL program that was compiled for Linux and linked by winegcc call the real WYN.dll.
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

int WYN(void* code, void* record) {
    typedef int(WINAPI * Entry)(void*, void*);
    static Entry entry;
    if (entry == NULL) entry = (Entry)GetProcAddress(LoadLibraryA("WYN.dll"), "WYN");
    if (entry == NULL) {
        fputs("WYN.dll is not on the PATH\n", stderr);
        exit(1);
    }
    return entry(code, record);
}
