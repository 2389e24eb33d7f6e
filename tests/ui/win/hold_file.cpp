// Another program that holds a file open: opens PATH for reading and writing, shared with
// nobody, sets the named event READY once it holds it, and lets it go when the named event
// RELEASE is set (or after a minute). Built only for the tests, which start it as a process of
// its own: the system keeps a file from a second process as it does from any other program.
//
// hold_file PATH READY RELEASE
// Exit status: 0 once it has let the file go; 2 bad arguments, 3 the file could not be opened.
#include <windows.h>

#include <shellapi.h>

int main() {
    int argc = 0;
    LPWSTR* argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 4) {
        return 2;
    }
    HANDLE ready = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2]);
    HANDLE release = ::OpenEventW(SYNCHRONIZE, FALSE, argv[3]);
    if (ready == nullptr || release == nullptr) {
        return 2;
    }
    HANDLE file = ::CreateFileW(argv[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 3;
    }
    ::SetEvent(ready);
    ::WaitForSingleObject(release, 60000);
    ::CloseHandle(file);
    return 0;
}
