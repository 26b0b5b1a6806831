#pragma once
// An exception must not unwind through the system's message dispatch: the
// system's own frames between DispatchMessageA and a window procedure cannot
// be unwound, and the process would abort without a report. So a window
// procedure catches every exception and keeps it here, and the message pump
// throws it again as soon as DispatchMessageA has returned, on its way to the
// program entry.

// Keeps the exception being handled; call only inside a catch block. A kept
// exception that was not yet thrown again stays: the first failure is the one
// reported.
void KeepCurrentException();

// Throws the kept exception, if any, and forgets it.
void RethrowKeptException();
