// Creators of the classes every driver shares. The readers and sounds are not
// part of this build yet: asking for them fails loudly.
#include "framework/app/QVParamException.h"
#include "platform/core/QVArchive.h"
#include "platform/core/QVGraphicSurface3d.h"
#include "platform/win32/QVPlatformFactory.h"

namespace {

[[noreturn]] void NotBuilt(const char* what)
{
    throw cQVParamException("%s are not available in this build", what);
}

} // namespace

cQVPlatformFactory::tSurfaceCreator* MakeTiledSurfaceCreator()
{
    return new cQVConcreteFactoryT<cIQVGraphicSurface, cQVGraphicSurface3d>;
}
cQVPlatformFactory::tSoundCreator* MakeNullSoundCreator() { NotBuilt("silent sounds"); }
cQVPlatformFactory::tSoundCreator* MakeDirectSoundCreator() { NotBuilt("DirectSound sounds"); }
cQVPlatformFactory::tDataStreamCreator* MakeFileStreamCreator() { NotBuilt("file streams"); }
cQVPlatformFactory::tDataStreamCreator* MakeBlobStreamCreator() { NotBuilt("archive streams"); }
cQVPlatformFactory::tDirectoryCreator* MakeDirectoryCreator() { NotBuilt("directory listings"); }

