#pragma once
// The arithmetic of drawing pixel rectangles and bitmaps with OpenGL:
// which part of a bottom-up buffer to unpack, and where to put the raster
// position so that a rectangle crossing the window's edge is drawn clipped
// instead of not at all.

// The unpack settings that make glDrawPixels read a source part of a buffer
// whose rows are stored bottom-up.
struct sGLUnpack
{
    int rowLength;  // the buffer's width
    int skipRows;   // rows below the part, from the start of memory
    int skipPixels; // columns left of the part
};

// False, and nothing to draw, when the part (srcX, srcY, width, height),
// counted from the image's top-left corner, is empty or not wholly inside a
// bufferWidth x bufferHeight buffer: OpenGL would read outside its pixels.
bool DecideUnpack(int bufferWidth, int bufferHeight, int srcX, int srcY, int width, int height, sGLUnpack& unpack);

// OpenGL draws nothing at a raster position outside the window. A wanted
// position (x, y) in the window's pixels (y downward) is reached from a
// valid one inside the window (rasterX, rasterY) by a move of (moveX, moveY)
// window pixels (y upward, as OpenGL moves it); the move is 0 when the wanted
// position is inside already.
struct sGLRasterStart
{
    int rasterX, rasterY;
    float moveX, moveY;
};
sGLRasterStart PlaceRasterPos(int x, int y, int windowWidth, int windowHeight);
