/*
 * Opens a Glide board for tests the way start-up does, at the resolution chosen for 640, with
 * pacing turned off. It records each traced call name into calls once Record is called, and reads
 * single pixels back from a frame buffer.
 */
#include "GlideTestBoard.h"

#include "drivers/glide/QVGlideStartup.h"
#include "drivers/glide2x/glide2x.h"

namespace {

void Append(const char* call, void* calls)
{
    static_cast<std::vector<std::string>*>(calls)->push_back(call);
}

} // namespace

cGlideTestBoard::cGlideTestBoard()
{
    Glide2xTestHooks hooks = {};
    hooks.noPacing = 1;
    glide2xSetTestHooks(&hooks);
    FindGlideBoard();
    OpenGlide(0, ChooseGlideResolution(640));
    SetGlideStartState();
}

cGlideTestBoard::~cGlideTestBoard()
{
    glide2xSetTrace(nullptr, nullptr);
    grGlideShutdown();
}

void cGlideTestBoard::Record()
{
    glide2xSetTrace(&Append, &calls);
}

int cGlideTestBoard::Count(const std::string& prefix) const
{
    int n = 0;
    for (const std::string& c : calls)
        n += c.compare(0, prefix.size(), prefix) == 0;
    return n;
}

unsigned short cGlideTestBoard::Pixel(int x, int y, int buffer)
{
    unsigned short pixel = 0;
    grLfbReadRegion(buffer, x, y, 1, 1, 2, &pixel);
    return pixel;
}
