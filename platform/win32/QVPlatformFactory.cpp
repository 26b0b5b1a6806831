/*
 * Implements the driver library's exported factory. GetPlatformFactory hands out one static
 * instance, and Initialize picks creators from the application's command options. Each Create call
 * forwards to the chosen creator, and each Destroy deletes the object. Initialize reads
 * gDriverApplication without a check, so the application must be set, as SetApplication does,
 * beforehand. Shutdown runs the driver's own steps, clears the archive and deletes every creator.
 */
#include "platform/win32/QVPlatformFactory.h"

#include <memory>

#include "platform/IQVApplication.h"
#include "platform/IQVDataStream.h"
#include "platform/IQVDigitalSound.h"
#include "platform/IQVDirectory.h"
#include "platform/IQVFont.h"
#include "platform/IQVGraphicSurface.h"
#include "platform/IQVPlatformWindow.h"
#include "platform/QVParamException.h"
#include "platform/core/QVArchive.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"
#include "platform/core/QVScreenOption.h"
#include "platform/win32/QVDriverWin32.h"

namespace {

const int kDefaultWidth = 640;
const int kDefaultHeight = 480;

// The one factory lives as long as the library, and every caller of GetPlatformFactory gets its
// address.
cQVPlatformFactory sFactory;

template <class tCreator>
void DeleteCreator(tCreator*& creator)
{
    // Nulling after delete makes a second deletion of the same creator do nothing.
    delete creator;
    creator = nullptr;
}

} // namespace

extern "C" __declspec(dllexport) cIQVPlatformFactory* GetPlatformFactory(HINSTANCE instance)
{
    // Kept for window class registration, which reads gInstance.
    gInstance = instance;
    gDriverFactory = &sFactory;
    return &sFactory;
}

void cQVPlatformFactory::Initialize()
{
    SetDisplaySize(kDefaultWidth, kDefaultHeight);
    // Clearing both lets the steps below tell whether an option has already chosen a creator.
    m_surfaceCreator = nullptr;
    m_soundCreator = nullptr;
    SetBitsPerPixel(16);

    if (!gDriverApplication->IsCommandSet("use_blit"))
        m_surfaceCreator = MakeTiledSurfaceCreator();
    if (gDriverApplication->IsCommandSet("nosound"))
        m_soundCreator = MakeNullSoundCreator();
    // Streams are chosen before the screen option and the sound, so a missing archive throws
    // before DirectSound or DirectInput is made.
    ChooseDataStreams();
    ApplyScreenOption(*gDriverApplication);
    // When nosound has already chosen the null sound, no DirectSound creator is made.
    if (!m_soundCreator)
        m_soundCreator = MakeDirectSoundCreator();
    CreateDirectInputMouse();
    InitializeDriver(*this);
}

void cQVPlatformFactory::ChooseDataStreams()
{
    tDataStreamCreator* fileCreator = MakeFileStreamCreator();
    m_directoryCreator = MakeDirectoryCreator();
    if (gDriverApplication->IsCommandSet("use_files")) {
        m_dataStreamCreator = fileCreator;
        return;
    }
    // The file creator goes to the archive as gArchiveFileCreator, and the program's streams come
    // from the blob creator. With use_files the file creator is the stream creator and
    // gArchiveFileCreator stays unset.
    gArchiveFileCreator = fileCreator;
    if (!LoadArchive("data.blb"))
        throw cQVParamException("failed to open blob file");
    m_dataStreamCreator = MakeBlobStreamCreator();
}

void cQVPlatformFactory::Shutdown()
{
    ShutdownDriver();
    // Set only when the archive was chosen; with use_files the file creator is deleted among the
    // others below.
    if (gArchiveFileCreator) {
        ClearArchive();
        DeleteCreator(gArchiveFileCreator);
    }
    DeleteCreators();
}

void cQVPlatformFactory::DeleteCreators()
{
    DeleteCreator(m_surfaceCreator);
    DeleteCreator(m_windowCreator);
    DeleteCreator(m_fontCreator);
    DeleteCreator(m_soundCreator);
    DeleteCreator(m_dataStreamCreator);
    DeleteCreator(m_directoryCreator);
}

// A load that throws destroys the surface before the failure goes on.
cIQVGraphicSurface* cQVPlatformFactory::CreateSurfaceFromFile(const char* name)
{
    std::unique_ptr<cIQVGraphicSurface> surface(CreateSurface());
    if (surface)
        surface->LoadImage(name);
    return surface.release();
}

cIQVGraphicSurface* cQVPlatformFactory::CreateSurface()
{
    return m_surfaceCreator->Create();
}

void cQVPlatformFactory::DestroySurface(cIQVGraphicSurface* surface)
{
    delete surface;
}

cIQVPlatformWindow* cQVPlatformFactory::CreateWindow()
{
    return m_windowCreator->Create();
}

void cQVPlatformFactory::DestroyWindow(cIQVPlatformWindow* window)
{
    delete window;
}

cIQVFont* cQVPlatformFactory::CreateFont(int width, int height)
{
    cIQVFont* font = m_fontCreator->Create();
    // A creator that returns null gives null; otherwise the new font is created at the asked width
    // and height.
    if (font)
        font->Create(nullptr, width, height);
    return font;
}

void cQVPlatformFactory::DestroyFont(cIQVFont* font)
{
    delete font;
}

cIQVDigitalSound* cQVPlatformFactory::CreateSound(const char* name)
{
    // The sound creator is null before Initialize and after Shutdown; Initialize always sets one.
    if (!m_soundCreator)
        return nullptr;
    cIQVDigitalSound* sound = m_soundCreator->Create();
    if (sound)
        sound->Load(name);
    return sound;
}

void cQVPlatformFactory::DestroySound(cIQVDigitalSound* sound)
{
    if (m_soundCreator)
        delete sound;
}

cIQVDataStream* cQVPlatformFactory::CreateDataStream()
{
    return m_dataStreamCreator->Create();
}

void cQVPlatformFactory::DestroyDataStream(cIQVDataStream* stream)
{
    delete stream;
}

cIQVDirectory* cQVPlatformFactory::CreateDirectory()
{
    return m_directoryCreator->Create();
}

void cQVPlatformFactory::DestroyDirectory(cIQVDirectory* directory)
{
    delete directory;
}

void cQVPlatformFactory::SetApplication(cIQVApplication* application)
{
    gDriverApplication = application;
}

void cQVPlatformFactory::GetDisplayFormat(int* out)
{
    PackDisplayFormat(out);
}
