# Fails unless EXE is a GUI program that starts on any Windows from 7 on as it is: it imports
# system DLLs only (no DLL of the compiler's runtime), asks for no newer Windows than 7 (6.1),
# imports none of the per-display DPI functions that came with Windows 10 (the program looks
# them up while it runs: imported, they would keep it from starting on 7), and, as a 32-bit
# program, is large-address aware. It also fails when the program calls a
# system function in its ANSI form (ending in "A"): texts and paths go through the W functions,
# whatever the system's code page; only the compiler's runtime calls a few A functions, none
# with a text of ours.
# cmake -DOBJDUMP=<objdump> -DEXE=<program> -P check_imports.cmake
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot read ${EXE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
set(system comctl32.dll comdlg32.dll gdi32.dll gdiplus.dll kernel32.dll msvcrt.dll ole32.dll
    oleacc.dll oleaut32.dll shell32.dll shlwapi.dll user32.dll)
foreach(line IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${line}")
    string(TOLOWER "${dll}" dll)
    if(dll MATCHES "^(libgcc|libstdc|libwinpthread)")
        message(FATAL_ERROR "${EXE} needs ${dll} of the compiler's runtime")
    endif()
    list(FIND system "${dll}" known)
    if(known EQUAL -1)
        message(FATAL_ERROR "${EXE} imports ${dll}, which is not a system DLL")
    endif()
    message(STATUS "imports ${dll}")
endforeach()
# The A functions the compiler's runtime imports: thread events and semaphores without names,
# the start-up information, debug output, and (32-bit) the unwinder looking for a DLL of its own
# by an ASCII name.
set(runtime_ansi CreateEventA CreateSemaphoreA GetStartupInfoA OutputDebugStringA
    GetModuleHandleA LoadLibraryA)
string(REGEX MATCHALL "\t[0-9a-f]+\t +[0-9]+  [A-Za-z0-9_]+A\n" ansi "${headers}")
foreach(line IN LISTS ansi)
    string(REGEX REPLACE ".*  ([A-Za-z0-9_]+A)\n" "\\1" function "${line}")
    list(FIND runtime_ansi "${function}" known)
    if(known EQUAL -1)
        message(FATAL_ERROR "${EXE} calls ${function}, the ANSI form of a system function")
    endif()
endforeach()
set(newer_than_7 GetDpiForWindow GetDpiForSystem GetSystemMetricsForDpi AdjustWindowRectExForDpi
    SystemParametersInfoForDpi EnableNonClientDpiScaling SetThreadDpiAwarenessContext
    GetThreadDpiAwarenessContext SetProcessDpiAwarenessContext GetDpiForMonitor
    SetProcessDpiAwareness)
foreach(function IN LISTS newer_than_7)
    if(headers MATCHES "\t[0-9a-f]+\t +[0-9]+  ${function}\n")
        message(FATAL_ERROR "${EXE} imports ${function}, which Windows 7 does not have")
    endif()
endforeach()
if(NOT headers MATCHES "Subsystem[ \t]+0+2[ \t]+\\(Windows GUI\\)")
    message(FATAL_ERROR "${EXE} is not a GUI program")
endif()
# The loader refuses a program whose subsystem or OS version is newer than the running Windows.
foreach(kind Subsystem OSystem)
    if(NOT headers MATCHES "Major${kind}Version[ \t]+([0-9]+)\nMinor${kind}Version[ \t]+([0-9]+)")
        message(FATAL_ERROR "${EXE}: no ${kind} version in the header")
    endif()
    set(version "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}")
    if(version VERSION_GREATER 6.1)
        message(FATAL_ERROR "${EXE} asks for ${kind} version ${version}; Windows 7 is 6.1")
    endif()
    message(STATUS "${kind} version ${version}")
endforeach()
if(headers MATCHES "file format pei-i386" AND NOT headers MATCHES "\n[ \t]+large address aware\n")
    message(FATAL_ERROR "${EXE} is a 32-bit program that is not large-address aware")
endif()
