#include "drivers/opengl/QVGLPixelTransfer.h"

namespace {

int Clamp(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

} // namespace

bool DecideUnpack(int bufferWidth, int bufferHeight, int srcX, int srcY, int width, int height, sGLUnpack& unpack)
{
    if (width <= 0 || height <= 0 || srcX < 0 || srcY < 0 || srcX > bufferWidth - width ||
        srcY > bufferHeight - height)
        return false;
    unpack = {bufferWidth, bufferHeight - srcY - height, srcX};
    return true;
}

sGLRasterStart PlaceRasterPos(int x, int y, int windowWidth, int windowHeight)
{
    // A pixel in from the edges: the edges themselves lie on the view
    // volume's border, where rounding may put them outside.
    const int rasterX = Clamp(x, 1, windowWidth - 1);
    const int rasterY = Clamp(y, 1, windowHeight - 1);
    return {rasterX, rasterY, static_cast<float>(x - rasterX), static_cast<float>(rasterY - y)};
}
