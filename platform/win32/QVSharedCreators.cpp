// Creators of the classes every driver shares.
#include "platform/core/QVBlobFile.h"
#include "platform/core/QVGraphicSurface3d.h"
#include "platform/core/QVNullSound.h"
#include "platform/win32/QVDirectSound.h"
#include "platform/win32/QVMSDataFile.h"
#include "platform/win32/QVMSWinDirectory.h"
#include "platform/win32/QVPlatformFactory.h"

// The factory owns each creator returned here and deletes it in Shutdown. The tiled surface is
// cQVGraphicSurface3d, chosen unless use_blit is set.
cQVPlatformFactory::tSurfaceCreator* MakeTiledSurfaceCreator()
{
    return new cQVConcreteFactoryT<cIQVGraphicSurface, cQVGraphicSurface3d>;
}

// Chosen for nosound; otherwise Initialize makes the DirectSound creator.
cQVPlatformFactory::tSoundCreator* MakeNullSoundCreator()
{
    return new cQVConcreteFactoryT<cIQVDigitalSound, cQVNullSound>;
}

cQVPlatformFactory::tSoundCreator* MakeDirectSoundCreator()
{
    return new cQVConcreteFactoryT<cIQVDigitalSound, cQVDirectSound>;
}

cQVPlatformFactory::tDataStreamCreator* MakeFileStreamCreator()
{
    return new cQVConcreteFactoryT<cIQVDataStream, cQVMSDataFile>;
}

// Streams read from the archive data.blb, chosen unless use_files is set.
cQVPlatformFactory::tDataStreamCreator* MakeBlobStreamCreator()
{
    return new cQVConcreteFactoryT<cIQVDataStream, cQVBlobFile>;
}

cQVPlatformFactory::tDirectoryCreator* MakeDirectoryCreator()
{
    // Each directory made starts at the process's current directory and lists it at once.
    return new cQVConcreteFactoryT<cIQVDirectory, cQVMSWinDirectory>;
}
