/*
 * Ends the process with a printed stack when a test hangs, faults or aborts. Exception handlers, a
 * signal handler and a timing thread all lead to print_stack_and_end(), which unwinds a saved set
 * of registers and does not return. The timing thread measures from the last noted progress, which
 * is atomic because the test's thread writes it. It relies on the thread handle that
 * start_watchdog() opens before starting it.
 */
#include "tests/support/watchdog.h"

#include <windows.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace wyn::test {
namespace {

constexpr DWORD longest_test_ms = 110'000;
constexpr int deepest_stack = 60;
constexpr UINT failure_status = 99;

HANDLE test_thread = nullptr;
std::atomic<DWORD> last_progress = GetTickCount();

[[noreturn]] void print_stack_and_end(CONTEXT context) {
    const auto program = reinterpret_cast<DWORD64>(GetModuleHandleA(nullptr));
    int printed = 0;
    // The limit ends the walk even if a damaged stack leads in circles.
    for (int depth = 0; depth < deepest_stack && context.Rip != 0; ++depth) {
        DWORD64 module = 0;
        RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &module, nullptr);
        if (function == nullptr) {
            if (depth > 0) break;
            // A thread that waits stands in a system call, which has no frame.
            context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
            // Does what a return would: takes the address off the stack and moves the pointer up
            // by 8 bytes.
            context.Rsp += sizeof context.Rip;
            continue;
        }
        // Frames of other modules are walked through but not printed. A new line starts at the
        // first address, the 13th, the 25th and so on.
        if (module == program) std::printf("%s 0x%llx", printed++ % 12 == 0 ? "\nstack:" : "", context.Rip);
        void* handler_data = nullptr;
        DWORD64 frame = 0;
        // Puts the caller's registers into the context, so the next pass looks at the caller.
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, module, context.Rip, function, &context, &handler_data, &frame, nullptr);
    }
    std::printf("\n");
    // Ends at once, without exit handlers or destructors that could hang in their turn.
    TerminateProcess(GetCurrentProcess(), failure_status);
    std::_Exit(failure_status);
}

// Sees a fault first: Windows swallows some of those that happen inside a window procedure.
LONG WINAPI on_exception(EXCEPTION_POINTERS* exception) {
    // A vectored handler is also shown exceptions that the code goes on to catch, C++ ones
    // included, so those must pass.
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    if (code != EXCEPTION_ACCESS_VIOLATION && code != EXCEPTION_ILLEGAL_INSTRUCTION &&
        code != EXCEPTION_INT_DIVIDE_BY_ZERO && code != EXCEPTION_STACK_OVERFLOW)
        return EXCEPTION_CONTINUE_SEARCH;
    // The C runtime counts as well as the program, since a bad pointer handed to one of its
    // functions faults there.
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const char*>(exception->ExceptionRecord->ExceptionAddress), &module);
    // Windows itself probes addresses, and handles the faults.
    if (module != GetModuleHandleA(nullptr) && module != GetModuleHandleA("msvcrt.dll"))
        return EXCEPTION_CONTINUE_SEARCH;
    std::printf("Crashed: %s (0x%lx)", code == EXCEPTION_ILLEGAL_INSTRUCTION ? "undefined behaviour" : "fault", code);
    print_stack_and_end(*exception->ContextRecord);
}

LONG WINAPI on_unhandled_exception(EXCEPTION_POINTERS* exception) {
    std::printf("Crashed: exception 0x%lx", exception->ExceptionRecord->ExceptionCode);
    print_stack_and_end(*exception->ContextRecord);
}

void on_abort(int) {
    CONTEXT context{};
    RtlCaptureContext(&context);
    std::printf("Aborted");
    print_stack_and_end(context);
}

} // namespace

void start_watchdog() {
    // GetCurrentThread() would not do: its pseudo-handle means whichever thread uses it, here the
    // watchdog's own.
    test_thread = OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId());
    AddVectoredExceptionHandler(1, on_exception);
    SetUnhandledExceptionFilter(on_unhandled_exception);
    std::signal(SIGABRT, on_abort);
    std::thread{[] {
        // The progress is read before the clock, so the difference cannot fall below zero and
        // wrap. Progress at 5,000 ms gives the test until 115,000.
        for (DWORD since = last_progress; GetTickCount() - since < longest_test_ms; since = last_progress) Sleep(1000);
        give_up("The test hangs");
    }}.detach();
}

void note_progress() { last_progress = GetTickCount(); }

void give_up(const char* reason) {
    std::printf("%s", reason);
    // The registers of a running thread cannot be read reliably. On the test's own thread this
    // line would stop for good.
    SuspendThread(test_thread);
    CONTEXT context{};
    context.ContextFlags = CONTEXT_FULL;
    GetThreadContext(test_thread, &context);
    print_stack_and_end(context);
}

} // namespace wyn::test
