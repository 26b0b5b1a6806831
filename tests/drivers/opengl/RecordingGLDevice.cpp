/*
 * Implements the recording OpenGL device: most overrides append a one-line text of the call to
 * m_calls, writing known constants by name and floats in short stream form, then update the state
 * they mirror. Textures get growing names, and each one's parameters and image are filed under
 * whichever name is bound. Raster x is followed through RasterPos2i, which sets it, and through
 * MoveRasterPos and BlankBitmap. Those two move it, or between NewList and EndList add to the
 * compiled list's advance, which CallLists later applies for each list it calls. DrawPixels keeps
 * the first pixel row OpenGL would read under the current unpack settings.
 */
#include "tests/drivers/opengl/RecordingGLDevice.h"

#include <cstring>
#include <sstream>

namespace {

// Short names for the constants the tests check; any other value is written as its decimal number.
std::string Name(unsigned value)
{
    switch (value) {
    case kGLFog: return "FOG";
    case kGLDepthTest: return "DEPTH_TEST";
    case kGLAlphaTest: return "ALPHA_TEST";
    case kGLBlend: return "BLEND";
    case kGLTexture2D: return "TEXTURE_2D";
    case kGLGreater: return "GREATER";
    case kGLAlpha: return "ALPHA";
    case kGLRgba: return "RGBA";
    case kGLModulate: return "MODULATE";
    case kGLReplace: return "REPLACE";
    case kGLNearest: return "NEAREST";
    case kGLLinear: return "LINEAR";
    case kGLClamp: return "CLAMP";
    case kGLMagFilter: return "MAG_FILTER";
    case kGLMinFilter: return "MIN_FILTER";
    case kGLWrapS: return "WRAP_S";
    case kGLWrapT: return "WRAP_T";
    case kGLUnpackRowLength: return "ROW_LENGTH";
    case kGLUnpackSkipRows: return "SKIP_ROWS";
    case kGLUnpackSkipPixels: return "SKIP_PIXELS";
    case kGLLines: return "LINES";
    case kGLLineLoop: return "LINE_LOOP";
    case kGLTriangleFan: return "TRIANGLE_FAN";
    case kGLQuads: return "QUADS";
    }
    return std::to_string(value);
}

// Default stream formatting drops a zero fraction, so 5.0f prints as 5 and -33.0f as -33, matching
// texts such as "BlankBitmap 5 0".
std::string Number(float value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

void cRecordingGLDevice::SetPixelProjection(int width, int height)
{
    m_calls.push_back("SetPixelProjection " + std::to_string(width) + "x" + std::to_string(height));
}

void cRecordingGLDevice::Enable(unsigned capability)
{
    m_calls.push_back("Enable " + Name(capability));
    // A set, so enabling twice still takes just one disable to clear.
    m_enabled.insert(capability);
}

void cRecordingGLDevice::Disable(unsigned capability)
{
    m_calls.push_back("Disable " + Name(capability));
    m_enabled.erase(capability);
}

void cRecordingGLDevice::BlendFunc(unsigned source, unsigned destination)
{
    // Blend factors are written as numbers, not names.
    m_calls.push_back("BlendFunc " + std::to_string(source) + " " + std::to_string(destination));
}

void cRecordingGLDevice::AlphaFunc(unsigned function, float reference)
{
    m_calls.push_back("AlphaFunc " + Name(function) + " " + Number(reference));
}

void cRecordingGLDevice::DepthFunc(unsigned function)
{
    m_calls.push_back("DepthFunc " + Name(function));
    m_depthFunc = static_cast<int>(function);
}

void cRecordingGLDevice::DepthMask(bool write)
{
    m_calls.push_back(std::string("DepthMask ") + (write ? "1" : "0"));
    m_depthMask = write;
}

void cRecordingGLDevice::ClearDepth(double depth)
{
    m_calls.push_back("ClearDepth " + Number(static_cast<float>(depth)));
}

void cRecordingGLDevice::Clear(unsigned buffers)
{
    std::string call = "Clear";
    if (buffers & kGLColorBufferBit)
        call += " COLOR";
    if (buffers & kGLDepthBufferBit)
        call += std::string(" DEPTH(mask ") + (m_depthMask ? "1)" : "0)");
    m_calls.push_back(call);
}

unsigned cRecordingGLDevice::GenTexture()
{
    m_calls.push_back("GenTexture");
    // Names start at 1 and only grow, so none is reused and 0 stays free to mean nothing bound.
    m_liveTextures.insert(m_nextName);
    return m_nextName++;
}

void cRecordingGLDevice::DeleteTexture(unsigned name)
{
    m_calls.push_back("DeleteTexture " + std::to_string(name));
    m_liveTextures.erase(name);
    m_parameters.erase(name);
    m_images.erase(name);
    // Deleting the bound texture leaves nothing bound, as in OpenGL.
    if (m_bound == name)
        m_bound = 0;
}

void cRecordingGLDevice::BindTexture(unsigned name)
{
    m_calls.push_back("BindTexture " + std::to_string(name));
    m_bound = name;
}

void cRecordingGLDevice::TexParameter(unsigned parameter, int value)
{
    m_calls.push_back("TexParameter " + Name(parameter) + " " + Name(static_cast<unsigned>(value)));
    // Filed under the texture bound at the time of the call; with none bound it goes under name 0.
    m_parameters[m_bound][parameter] = value;
}

void cRecordingGLDevice::TexEnvMode(int mode)
{
    m_calls.push_back("TexEnvMode " + Name(static_cast<unsigned>(mode)));
    m_envMode = mode;
}

void cRecordingGLDevice::TexImage2D(int internalFormat, int width, int height, const void* rgba)
{
    m_calls.push_back("TexImage2D " + Name(static_cast<unsigned>(internalFormat)) + " " + std::to_string(width) +
                      "x" + std::to_string(height));
    sImage image = {internalFormat, width, height, {}};
    if (rgba && width > 0 && height > 0) {
        const unsigned char* bytes = static_cast<const unsigned char*>(rgba);
        // Copies width x height RGBA bytes; a null image or a zero size keeps an empty copy.
        image.rgba.assign(bytes, bytes + static_cast<size_t>(width) * height * 4);
    }
    // Replaces any earlier image of the bound texture.
    m_images[m_bound] = image;
}

void cRecordingGLDevice::PixelStore(unsigned parameter, int value)
{
    m_calls.push_back("PixelStore " + Name(parameter) + " " + std::to_string(value));
    // DrawPixels reads these values, and a parameter never set reads as 0.
    m_pixelStore[parameter] = value;
}

void cRecordingGLDevice::Begin(unsigned primitive)
{
    m_calls.push_back("Begin " + Name(primitive));
    // Begin starts a fresh vertex list, and End leaves it in place for the tests to read.
    m_lastPrimitive.clear();
}

void cRecordingGLDevice::End()
{
    m_calls.push_back("End");
}

void cRecordingGLDevice::Color3ub(unsigned char red, unsigned char green, unsigned char blue)
{
    Color4ub(red, green, blue, 255);
}

void cRecordingGLDevice::Color4ub(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha)
{
    m_calls.push_back("Color " + std::to_string(red) + " " + std::to_string(green) + " " + std::to_string(blue) +
                      " " + std::to_string(alpha));
    m_current.colour[0] = red;
    m_current.colour[1] = green;
    m_current.colour[2] = blue;
    m_current.colour[3] = alpha;
}

void cRecordingGLDevice::TexCoord2f(float s, float t)
{
    // Not recorded as a call; the coordinates ride on the next vertex.
    m_current.s = s;
    m_current.t = t;
}

void cRecordingGLDevice::Vertex2f(float x, float y)
{
    Vertex4f(x, y, 0.0f, 1.0f);
}

void cRecordingGLDevice::Vertex4f(float x, float y, float z, float w)
{
    m_current.x = x;
    m_current.y = y;
    m_current.z = z;
    m_current.w = w;
    // Each vertex keeps a copy of the colour and texture coordinates current when it was sent.
    m_lastPrimitive.push_back(m_current);
}

void cRecordingGLDevice::RasterPos2i(int x, int y)
{
    m_calls.push_back("RasterPos " + std::to_string(x) + " " + std::to_string(y));
    // Only x is followed; y is not kept.
    m_rasterX = static_cast<float>(x);
}

void cRecordingGLDevice::Advance(float dx)
{
    // Between NewList and EndList the move belongs to the list, so only a later CallLists of that
    // list moves the position.
    if (m_compiling)
        m_listAdvance[m_compiledList] += dx;
    else
        m_rasterX += dx;
}

void cRecordingGLDevice::MoveRasterPos(float dx, float dy)
{
    m_calls.push_back("MoveRasterPos " + Number(dx) + " " + Number(dy));
    Advance(dx);
}

void cRecordingGLDevice::DrawPixels(int width, int height, const void* rgba)
{
    m_calls.push_back("DrawPixels " + std::to_string(width) + "x" + std::to_string(height));
    // The first pixel row OpenGL would read: after the skipped rows and pixels.
    const unsigned char* bytes = static_cast<const unsigned char*>(rgba);
    // ROW_LENGTH sets the row stride: 64 pixels make 256-byte rows, so SKIP_ROWS 8 and SKIP_PIXELS
    // 16 start the copy 8 x 256 + 64 = 2112 bytes in. With ROW_LENGTH never set the stride is 0
    // and skipped rows have no effect.
    const size_t rowBytes = static_cast<size_t>(m_pixelStore[kGLUnpackRowLength]) * 4;
    const unsigned char* first = bytes + m_pixelStore[kGLUnpackSkipRows] * rowBytes +
                                 static_cast<size_t>(m_pixelStore[kGLUnpackSkipPixels]) * 4;
    // Only the first row is kept: width x 4 bytes.
    m_lastPixels.assign(first, first + static_cast<size_t>(width) * 4);
}

void cRecordingGLDevice::NewList(unsigned name)
{
    m_calls.push_back("NewList " + std::to_string(name));
    m_compiling = true;
    m_compiledList = name;
    // Forgets the list's old advance, so a list made again counts only its new content.
    m_listAdvance.erase(name);
}

void cRecordingGLDevice::EndList()
{
    m_calls.push_back("EndList");
    m_compiling = false;
}

void cRecordingGLDevice::BlankBitmap(float dx, float dy)
{
    m_calls.push_back("BlankBitmap " + Number(dx) + " " + Number(dy));
    Advance(dx);
}

void cRecordingGLDevice::ListBase(unsigned base)
{
    m_calls.push_back("ListBase " + std::to_string(base));
    m_listBase = base;
}

void cRecordingGLDevice::CallLists(int count, const unsigned char* lists)
{
    // The list bytes are recorded as characters, so text calls read as their text.
    m_calls.push_back("CallLists " + std::string(reinterpret_cast<const char*>(lists), count));
    for (int i = 0; i < count; ++i) {
        // The list name is the base plus the byte, as in OpenGL; a list with no recorded advance
        // moves nothing.
        const auto list = m_listAdvance.find(m_listBase + lists[i]);
        if (list != m_listAdvance.end())
            m_rasterX += list->second;
    }
}

int cRecordingGLDevice::TextureParameter(unsigned name, unsigned parameter) const
{
    const auto texture = m_parameters.find(name);
    // Returns -1 when the texture or the parameter was never set.
    if (texture == m_parameters.end())
        return -1;
    const auto value = texture->second.find(parameter);
    return value == texture->second.end() ? -1 : value->second;
}

int cRecordingGLDevice::CountCalls(const std::string& prefix) const
{
    int count = 0;
    for (const std::string& call : m_calls)
        count += call.compare(0, prefix.size(), prefix) == 0;
    return count;
}
