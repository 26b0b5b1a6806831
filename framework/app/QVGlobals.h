#pragma once
// The two process-wide pointers through which framework classes reach the
// driver and the application. The program entry sets them.

class cIQVPlatformFactory;
class cIQVApplication;

extern cIQVPlatformFactory* gPlatformFactory;
extern cIQVApplication* gApplication;
