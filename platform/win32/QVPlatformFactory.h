#pragma once
// The one factory class that every driver shares. Its creators are chosen at
// start-up from the application's options; each driver adds its own window,
// font and buffer creators in InitializeDriver.
#include "platform/IQVPlatformFactory.h"
#include "platform/QVFactoryT.h"

class cQVPlatformFactory : public cIQVPlatformFactory
{
public:
    typedef cIQVAbstractFactoryT<cIQVGraphicSurface> tSurfaceCreator;
    typedef cIQVAbstractFactoryT<cIQVPlatformWindow> tWindowCreator;
    typedef cIQVAbstractFactoryT<cIQVFont> tFontCreator;
    typedef cIQVAbstractFactoryT<cIQVDigitalSound> tSoundCreator;
    typedef cIQVAbstractFactoryT<cIQVDataStream> tDataStreamCreator;
    typedef cIQVAbstractFactoryT<cIQVDirectory> tDirectoryCreator;

    void Initialize() override;
    void Shutdown() override;
    cIQVGraphicSurface* CreateSurfaceFromFile(const char* name) override;
    cIQVGraphicSurface* CreateSurface() override;
    void DestroySurface(cIQVGraphicSurface* surface) override;
    cIQVPlatformWindow* CreateWindow() override;
    void DestroyWindow(cIQVPlatformWindow* window) override;
    cIQVFont* CreateFont(int width, int height) override;
    void DestroyFont(cIQVFont* font) override;
    cIQVDigitalSound* CreateSound(const char* name) override;
    void DestroySound(cIQVDigitalSound* sound) override;
    cIQVDataStream* CreateDataStream() override;
    void DestroyDataStream(cIQVDataStream* stream) override;
    cIQVDirectory* CreateDirectory() override;
    void DestroyDirectory(cIQVDirectory* directory) override;
    void SetApplication(cIQVApplication* application) override;
    void GetDisplayFormat(int* out) override;

    // For the driver's own start-up steps.
    bool HasSurfaceCreator() const { return m_surfaceCreator != nullptr; }
    void SetSurfaceCreator(tSurfaceCreator* creator) { m_surfaceCreator = creator; }
    void SetWindowCreator(tWindowCreator* creator) { m_windowCreator = creator; }
    void SetFontCreator(tFontCreator* creator) { m_fontCreator = creator; }

private:
    void ChooseDataStreams();
    void DeleteCreators();

    tSurfaceCreator* m_surfaceCreator = nullptr;
    tWindowCreator* m_windowCreator = nullptr;
    tFontCreator* m_fontCreator = nullptr;
    tSoundCreator* m_soundCreator = nullptr;
    tDataStreamCreator* m_dataStreamCreator = nullptr;
    tDirectoryCreator* m_directoryCreator = nullptr;
};

// Each driver library supplies its own start-up and shutdown steps. The
// driver's steps finish by setting its buffer as the surface creator when none
// is set ("use_blit"), and by setting the window and font creators.
void InitializeDriver(cQVPlatformFactory& factory);
void ShutdownDriver();

// The creators of the classes that every driver shares.
cQVPlatformFactory::tSurfaceCreator* MakeTiledSurfaceCreator();
cQVPlatformFactory::tSoundCreator* MakeNullSoundCreator();
cQVPlatformFactory::tSoundCreator* MakeDirectSoundCreator();
cQVPlatformFactory::tDataStreamCreator* MakeFileStreamCreator();
cQVPlatformFactory::tDataStreamCreator* MakeBlobStreamCreator();
cQVPlatformFactory::tDirectoryCreator* MakeDirectoryCreator();
