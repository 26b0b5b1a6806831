#pragma once
// The driver's single factory: the program reaches a driver only through it
// and the objects it makes. Every Destroy operation ignores null.
//
// Binary contract: the order of the virtual operations is the virtual-table
// layout the program and every driver share (tests/platform/ContractSlotTests.cpp).

class cIQVApplication;
class cIQVGraphicSurface;
class cIQVPlatformWindow;
class cIQVFont;
class cIQVDigitalSound;
class cIQVDataStream;
class cIQVDirectory;

class cIQVPlatformFactory
{
public:
    virtual ~cIQVPlatformFactory() {}
    virtual void Initialize() = 0;
    virtual void Shutdown() = 0;
    virtual cIQVGraphicSurface* CreateSurfaceFromFile(const char* name) = 0;
    virtual cIQVGraphicSurface* CreateSurface() = 0;
    virtual void DestroySurface(cIQVGraphicSurface* surface) = 0;
    virtual cIQVPlatformWindow* CreateWindow() = 0;
    virtual void DestroyWindow(cIQVPlatformWindow* window) = 0;
    virtual cIQVFont* CreateFont(int width, int height) = 0;
    virtual void DestroyFont(cIQVFont* font) = 0;
    virtual cIQVDigitalSound* CreateSound(const char* name) = 0;
    virtual void DestroySound(cIQVDigitalSound* sound) = 0;
    virtual cIQVDataStream* CreateDataStream() = 0;
    virtual void DestroyDataStream(cIQVDataStream* stream) = 0;
    virtual cIQVDirectory* CreateDirectory() = 0;
    virtual void DestroyDirectory(cIQVDirectory* directory) = 0;
    virtual void SetApplication(cIQVApplication* application) = 0;
    virtual void GetDisplayFormat(int* out) = 0; // room for 20 ints
};

// The one export of every driver library, looked up by this undecorated name.
// The instance handle is passed as an opaque pointer (the program's HINSTANCE).
typedef cIQVPlatformFactory* (*tGetPlatformFactory)(void* instance);
