/*
 * Sits in front of a cIQVGLDevice and forwards its calls, dropping those that would set a state to
 * the value it last sent. The cached states are the five capabilities, the depth function and
 * mask, the texture environment mode, the three unpack settings, the current colour, the bound
 * texture and four parameters of each texture. Every slot is unknown until first set, so the first
 * call always goes through. With no device every call does nothing and GenTexture returns 0.
 * m_counts tallies forwarded and skipped state calls, binds, uploads and primitives.
 */
#include "drivers/opengl/QVGLStateCache.h"

void cQVGLStateCache::SetDevice(cIQVGLDevice* device)
{
    m_device = device;
    // Every known value is forgotten, even when the same device is set again, because the cache
    // knows only what passed through it.
    for (sKnown& state : m_states)
        state = sKnown();
    m_bound = sKnown();
    m_textures.clear();
}

// Only these five capabilities have slots; any other goes to the device on every call.
int cQVGLStateCache::CapabilitySlot(unsigned capability)
{
    switch (capability) {
    case kGLFog: return kSlotFog;
    case kGLDepthTest: return kSlotDepthTest;
    case kGLAlphaTest: return kSlotAlphaTest;
    case kGLBlend: return kSlotBlend;
    case kGLTexture2D: return kSlotTexture2D;
    }
    return kNoSlot;
}

int cQVGLStateCache::PixelStoreSlot(unsigned parameter)
{
    switch (parameter) {
    case kGLUnpackRowLength: return kSlotRowLength;
    case kGLUnpackSkipRows: return kSlotSkipRows;
    case kGLUnpackSkipPixels: return kSlotSkipPixels;
    }
    return kNoSlot;
}

int cQVGLStateCache::TextureParameterIndex(unsigned parameter)
{
    switch (parameter) {
    case kGLMagFilter: return 0;
    case kGLMinFilter: return 1;
    case kGLWrapS: return 2;
    case kGLWrapT: return 3;
    }
    return -1;
}

// Reports whether the call must reach OpenGL and records the value. For example, Enable(kGLBlend)
// twice forwards the first call, setting the slot to 1, and only counts the second as skipped.
bool cQVGLStateCache::Changes(sKnown& known, int value)
{
    if (known.known && known.value == value) {
        ++m_counts.skipped;
        return false;
    }
    ++m_counts.stateCalls;
    known.known = true;
    known.value = value;
    return true;
}

void cQVGLStateCache::SetPixelProjection(int width, int height)
{
    if (m_device)
        m_device->SetPixelProjection(width, height);
}

void cQVGLStateCache::Enable(unsigned capability)
{
    if (!m_device)
        return;
    const int slot = CapabilitySlot(capability);
    // kNoSlot is tested first, so m_states is never indexed with it.
    if (slot == kNoSlot || Changes(m_states[slot], 1))
        m_device->Enable(capability);
}

void cQVGLStateCache::Disable(unsigned capability)
{
    if (!m_device)
        return;
    const int slot = CapabilitySlot(capability);
    if (slot == kNoSlot || Changes(m_states[slot], 0))
        m_device->Disable(capability);
}

void cQVGLStateCache::BlendFunc(unsigned source, unsigned destination)
{
    if (m_device)
        m_device->BlendFunc(source, destination);
}

void cQVGLStateCache::AlphaFunc(unsigned function, float reference)
{
    if (m_device)
        m_device->AlphaFunc(function, reference);
}

void cQVGLStateCache::DepthFunc(unsigned function)
{
    // The function is stored as an int, which is enough to compare it with the next one.
    if (m_device && Changes(m_states[kSlotDepthFunc], static_cast<int>(function)))
        m_device->DepthFunc(function);
}

void cQVGLStateCache::DepthMask(bool write)
{
    if (m_device && Changes(m_states[kSlotDepthMask], write ? 1 : 0))
        m_device->DepthMask(write);
}

void cQVGLStateCache::ClearDepth(double depth)
{
    if (m_device)
        m_device->ClearDepth(depth);
}

void cQVGLStateCache::Clear(unsigned buffers)
{
    if (m_device)
        m_device->Clear(buffers);
}

unsigned cQVGLStateCache::GenTexture()
{
    if (!m_device)
        return 0;
    const unsigned name = m_device->GenTexture();
    // A name given again after its texture was deleted starts afresh.
    m_textures.erase(name);
    return name;
}

void cQVGLStateCache::DeleteTexture(unsigned name)
{
    if (!m_device)
        return;
    m_device->DeleteTexture(name);
    m_textures.erase(name);
    // OpenGL binds the default texture in place of a deleted bound one.
    if (m_bound.known && m_bound.value == static_cast<int>(name))
        m_bound.value = 0;
}

void cQVGLStateCache::BindTexture(unsigned name)
{
    if (!m_device)
        return;
    // Kept apart from Changes, so binds are tallied in textureBinds and not in stateCalls.
    if (m_bound.known && m_bound.value == static_cast<int>(name)) {
        ++m_counts.skipped;
        return;
    }
    m_bound.known = true;
    m_bound.value = static_cast<int>(name);
    ++m_counts.textureBinds;
    m_device->BindTexture(name);
}

void cQVGLStateCache::TexParameter(unsigned parameter, int value)
{
    if (!m_device)
        return;
    const int index = TextureParameterIndex(parameter);
    // Parameters belong to the bound texture: only known while it is.
    if (index < 0 || !m_bound.known || Changes(m_textures[m_bound.value].values[index], value))
        m_device->TexParameter(parameter, value);
}

void cQVGLStateCache::TexEnvMode(int mode)
{
    if (m_device && Changes(m_states[kSlotTexEnvMode], mode))
        m_device->TexEnvMode(mode);
}

void cQVGLStateCache::TexImage2D(int internalFormat, int width, int height, const void* rgba)
{
    if (!m_device)
        return;
    // Uploads are never skipped; each one is counted.
    ++m_counts.uploads;
    m_device->TexImage2D(internalFormat, width, height, rgba);
}

void cQVGLStateCache::PixelStore(unsigned parameter, int value)
{
    if (!m_device)
        return;
    const int slot = PixelStoreSlot(parameter);
    // Only row length and the two skips are cached; any other parameter is forwarded every time.
    if (slot == kNoSlot || Changes(m_states[slot], value))
        m_device->PixelStore(parameter, value);
}

void cQVGLStateCache::Begin(unsigned primitive)
{
    if (!m_device)
        return;
    // Each Begin counts as one primitive batch, whatever its vertex count.
    ++m_counts.primitives;
    m_device->Begin(primitive);
}

void cQVGLStateCache::End()
{
    if (m_device)
        m_device->End();
}

bool cQVGLStateCache::ColourChanges(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha)
{
    // Each vertex may bring its colour; most bring the one before again.
    const int packed = static_cast<int>(static_cast<unsigned>(red) | static_cast<unsigned>(green) << 8 |
                                        static_cast<unsigned>(blue) << 16 | static_cast<unsigned>(alpha) << 24);
    // Red is in the low byte. For example, Color3ub(255, 0, 0) packs as 0xFF0000FF, the same as
    // Color4ub(255, 0, 0, 255), so either form of one opaque colour skips the other.
    return Changes(m_states[kSlotColour], packed);
}

void cQVGLStateCache::Color3ub(unsigned char red, unsigned char green, unsigned char blue)
{
    // Recorded as alpha 255, the alpha glColor3ub sets.
    if (m_device && ColourChanges(red, green, blue, 255))
        m_device->Color3ub(red, green, blue);
}

void cQVGLStateCache::Color4ub(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha)
{
    if (m_device && ColourChanges(red, green, blue, alpha))
        m_device->Color4ub(red, green, blue, alpha);
}

// From here on, vertex data, raster positions, pixel drawing and display lists are not cached:
// each call reaches the device whenever one is set.
void cQVGLStateCache::TexCoord2f(float s, float t)
{
    if (m_device)
        m_device->TexCoord2f(s, t);
}

void cQVGLStateCache::Vertex2f(float x, float y)
{
    if (m_device)
        m_device->Vertex2f(x, y);
}

void cQVGLStateCache::Vertex4f(float x, float y, float z, float w)
{
    if (m_device)
        m_device->Vertex4f(x, y, z, w);
}

void cQVGLStateCache::RasterPos2i(int x, int y)
{
    if (m_device)
        m_device->RasterPos2i(x, y);
}

void cQVGLStateCache::MoveRasterPos(float dx, float dy)
{
    if (m_device)
        m_device->MoveRasterPos(dx, dy);
}

void cQVGLStateCache::DrawPixels(int width, int height, const void* rgba)
{
    if (m_device)
        m_device->DrawPixels(width, height, rgba);
}

void cQVGLStateCache::NewList(unsigned name)
{
    if (m_device)
        m_device->NewList(name);
}

void cQVGLStateCache::EndList()
{
    if (m_device)
        m_device->EndList();
}

void cQVGLStateCache::BlankBitmap(float dx, float dy)
{
    if (m_device)
        m_device->BlankBitmap(dx, dy);
}

void cQVGLStateCache::ListBase(unsigned base)
{
    if (m_device)
        m_device->ListBase(base);
}

void cQVGLStateCache::CallLists(int count, const unsigned char* lists)
{
    if (m_device)
        m_device->CallLists(count, lists);
}
