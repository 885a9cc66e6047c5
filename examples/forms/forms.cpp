// dlked.exe: the forms editor as a program of its own.
#include <windows.h>

extern "C" int DLKW();

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    SetEnvironmentVariableA("DLKVST", "1"); // visual styles
    return DLKW();
}
