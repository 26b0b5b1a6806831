#pragma once
// The application entry and the failure report, shared by the program entry
// and the tests.

class cQVApplication;

// Supplied by the program built on the framework (the game).
cQVApplication* CreateApplication();

// Shows the text and writes it to "ExceptionReport.txt".
void ReportException(const char* text);

// Creates the application, connects it to the factory in gPlatformFactory,
// starts the driver and runs the application. Returns Run's result (1) after
// a normal run and 0 after a reported failure.
int RunApplication(const char* commandLine);
