#pragma once
// The one place that includes <windows.h>. Its A/W macros collide with the
// system's own operation names (cIQVPlatformFactory::CreateWindow,
// cIQVGraphicSurface::LoadImage, ...), so they are undefined here; Win32 code
// calls the explicit ...A functions instead.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <mmsystem.h>

#undef CreateWindow
#undef CreateFont
#undef CreateDirectory
#undef DrawText
#undef LoadImage
#undef GetMessage
#undef PostMessage
#undef SendMessage
#undef GetObject
#undef FindWindow
#undef CopyFile
#undef DeleteFile
#undef MoveFile
#undef GetCommandLine
#undef Yield
