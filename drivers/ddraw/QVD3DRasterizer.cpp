/*
 * The Direct3D rasterizer and its textures. Each texture keeps a 16-bit system copy that Lock
 * hands out; Unlock converts it into the managed texture surface in that surface's own layout, and
 * RestoreTexture rebuilds a lost surface and uploads the copy again. All textures sit in one list
 * so restoring and the rasterizer's destructor reach them, and one rasterizer pointer lets device
 * set-up attach or detach it. SetRenderTarget makes the device on a back-buffer target and hands
 * it to the rasterizer.
 */
#include "drivers/ddraw/QVD3DRasterizer.h"

#include <algorithm>
#include <cstring>

#include "drivers/ddraw/IQVBackBufferTarget.h"
#include "drivers/ddraw/QVD3DDevice.h"
#include "drivers/ddraw/QVPixelFormat.h"
#include "drivers/ddraw/QVResultCodeNames.h"
#include "drivers/ddraw/QVSurfaceLock.h"
#include "drivers/ddraw/QVThrowIfFailed.h"
#include "platform/IQVDataStream.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/IQVRenderTarget.h"
#include "platform/QVParamException.h"
#include "platform/core/QVDisplayFormat.h"
#include "platform/core/QVDriverState.h"
#include "platform/core/QVMemorySurface.h"
#include "platform/win32/QVReleaseInterface.h"

namespace {

// Every live texture, in order of creation.
std::vector<cQVD3DRasterizer::D3DTexture*> sTextures;
// The last rasterizer constructed; cleared only when that one is destroyed.
cQVD3DRasterizer* sRasterizer = nullptr;

// The pixel data of an 8-bit BMP starts after the headers and the palette.
const int kEightBitPixelOffset = 1078;

sTexelFormat DisplayTexelFormat()
{
    // The layout of a display texture's system copy: 16 bits per texel with the display's colour
    // masks and no alpha.
    const sPixelLayout& layout = GetPixelLayout();
    return {16, static_cast<u32>(layout.redMask), static_cast<u32>(layout.greenMask),
            static_cast<u32>(layout.blueMask), 0};
}

sTexelFormat TexelFormatOf(const DDPIXELFORMAT& format)
{
    // The alpha mask counts only when the format says it has alpha pixels.
    const u32 alpha = (format.dwFlags & DDPF_ALPHAPIXELS) ? format.dwRGBAlphaBitMask : 0;
    return {static_cast<int>(format.dwRGBBitCount), format.dwRBitMask, format.dwGBitMask, format.dwBBitMask, alpha};
}

void ReadAlphaTexels(const char* name, int count, unsigned char* into)
{
    cIQVDataStream* stream = gDriverFactory->CreateDataStream();
    // Without a stream or an openable file nothing is written, so the caller's buffer keeps what
    // it held; a short file fills only the bytes it has.
    if (!stream)
        return;
    if (stream->Open(name, cIQVDataStream::kRead) == 0) {
        int got = 0;
        stream->Seek(kEightBitPixelOffset, cIQVDataStream::kFromStart);
        stream->Read(into, count, &got);
        stream->Close();
    }
    gDriverFactory->DestroyDataStream(stream);
}

} // namespace

// ---- D3DTexture ------------------------------------------------------------

cQVD3DRasterizer::D3DTexture::D3DTexture(int width, int height, int format)
    : m_width(width), m_height(height), m_pitch(width * 2), m_format(format),
      m_systemCopy(static_cast<size_t>(width) * height * 2),
      m_systemFormat(format == kTextureAlpha ? AlphaTexelFormat() : DisplayTexelFormat())
{
    // m_pitch is width * 2 because the system copy holds 16-bit texels: 64 texels wide gives 128
    // bytes a row. The surface is made before the texture interface is asked of it, and a failure
    // in either throws out of the constructor.
    CreateSurface("Texture create surface1 %s");
    QueryTexture("Texture create texture2 QueryInterface");
}

cQVD3DRasterizer::D3DTexture::~D3DTexture()
{
    ReleaseSurface();
}

void cQVD3DRasterizer::D3DTexture::CreateSurface(const char* failure)
{
    DDSURFACEDESC2 desc;
    std::memset(&desc, 0, sizeof desc);
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    desc.dwWidth = static_cast<DWORD>(m_width);
    desc.dwHeight = static_cast<DWORD>(m_height);
    desc.ddsCaps.dwCaps = DDSCAPS_TEXTURE;
    // The surface is texture-managed, so Direct3D decides where its texels live.
    desc.ddsCaps.dwCaps2 = DDSCAPS2_TEXTUREMANAGE;
    if (m_format == kTextureAlpha) {
        desc.dwFlags |= DDSD_PIXELFORMAT;
        // Alpha textures take the format found by the device's enumeration; all others take the
        // offscreen pixel format.
        desc.ddpfPixelFormat = gAlphaTextureFormat.format;
    } else {
        ApplyOffscreenPixelFormat(desc);
    }
    IDirectDrawSurface4* surface = nullptr;
    const HRESULT result = gDirectDraw->CreateSurface(&desc, &surface, nullptr);
    ThrowIfFailed(result, failure);
    // m_surface is set only after creation succeeded.
    m_surface = surface;
}

void cQVD3DRasterizer::D3DTexture::QueryTexture(const char* failure)
{
    ReleaseInterface(m_texture);
    void* texture = nullptr;
    if (FAILED(m_surface->QueryInterface(IID_IDirect3DTexture2, &texture))) {
        // A surface without the texture interface is released too, so a failed texture keeps
        // neither interface.
        ReleaseSurface();
        throw cQVParamException("%s", failure);
    }
    m_texture = static_cast<IDirect3DTexture2*>(texture);
}

void cQVD3DRasterizer::D3DTexture::ReleaseSurface()
{
    ReleaseInterface(m_texture);
    ReleaseInterface(m_surface);
}

void* cQVD3DRasterizer::D3DTexture::Lock()
{
    // Writes land in system memory; nothing reaches the surface until Unlock.
    return m_systemCopy.data();
}

void cQVD3DRasterizer::D3DTexture::Unlock()
{
    Upload();
}

void cQVD3DRasterizer::D3DTexture::Upload()
{
    LockTextureSurface();
    // Row by row at the pitch the surface reports, in the surface's own layout.
    CopyTexels(m_systemCopy.data(), m_pitch, m_systemFormat, m_lockedTexels, m_lockedPitch, m_lockedFormat,
               m_width, m_height);
    UnlockTextureSurface();
}

void* cQVD3DRasterizer::D3DTexture::LockTextureSurface()
{
    // Nested locks only count; the surface is unlocked when the count falls back to zero.
    if (m_lockCount > 0) {
        ++m_lockCount;
        return m_lockedTexels;
    }
    // A surface released by an earlier restore is made again before locking.
    if (!m_surface)
        RestoreSurface();
    DDSURFACEDESC2 desc;
    const HRESULT result =
        LockRetrying(m_surface, desc, DDLOCK_WAIT | DDLOCK_WRITEONLY, [this] { RestoreSurface(); });
    if (FAILED(result)) {
        UnlockSurface(m_surface);
        throw cQVParamException("Texture restore lock %s", ResultCodeName(result));
    }
    m_lockedTexels = desc.lpSurface;
    m_lockedPitch = static_cast<int>(desc.lPitch);
    // The layout is read back from the locked surface, so the upload converts into whatever layout
    // the surface really has.
    m_lockedFormat = TexelFormatOf(desc.ddpfPixelFormat);
    ++m_lockCount;
    return m_lockedTexels;
}

void cQVD3DRasterizer::D3DTexture::UnlockTextureSurface()
{
    if (m_lockCount <= 0)
        return;
    if (--m_lockCount == 0) {
        UnlockSurface(m_surface);
        m_lockedTexels = nullptr;
    }
}

void cQVD3DRasterizer::D3DTexture::SetColorKey(bool on, u32 colour)
{
    m_colourKeyed = on;
    // Turning the key off keeps the stored key, so a recreated surface still gets it while
    // m_hasKey is set.
    if (!on)
        return;
    m_hasKey = true;
    m_key = colour;
    ApplyColourKey();
}

void cQVD3DRasterizer::D3DTexture::ApplyColourKey()
{
    // The key is a display pixel of the packed colour, told to the surface in its own layout.
    const int red = static_cast<int>(m_key >> 24 & 0xFFu);
    const int blue = static_cast<int>(m_key >> 16 & 0xFFu);
    const int green = static_cast<int>(m_key >> 8 & 0xFFu);
    // Packed as an opaque display pixel and cut to its 16 bits; a key of 0xFF00FF00 gives red 255,
    // blue 0, green 255.
    const u32 displayKey = static_cast<u32>(PackColor(red, green, blue, 255)) & 0xFFFFu;
    DDPIXELFORMAT format;
    std::memset(&format, 0, sizeof format);
    format.dwSize = sizeof format;
    m_surface->GetPixelFormat(&format);
    const u32 key = ConvertTexel(displayKey, DisplayTexelFormat(), TexelFormatOf(format));
    // The same value is both ends of the key range, so exactly one colour becomes transparent.
    DDCOLORKEY colourKey = {key, key};
    m_surface->SetColorKey(DDCKEY_SRCBLT, &colourKey);
}

void cQVD3DRasterizer::D3DTexture::RestoreSurface()
{
    // A lock held across a loss is dropped entirely, whatever its count.
    if (m_lockCount > 0) {
        UnlockSurface(m_surface);
        m_lockCount = 0;
        m_lockedTexels = nullptr;
    }
    const HRESULT result = m_surface ? m_surface->Restore() : DDERR_WRONGMODE;
    // Only a wrong mode or a missing surface makes a new surface; other results keep the old one,
    // and the texture interface is asked for again either way.
    if (result == DDERR_WRONGMODE) {
        ReleaseSurface();
        CreateSurface("Texture restore create %s");
        // A new surface knows no key yet.
        if (m_hasKey)
            ApplyColourKey();
    }
    QueryTexture("RESTORE: QueryInterface");
}

void cQVD3DRasterizer::D3DTexture::RestoreTexture()
{
    RestoreSurface();
    // The system copy outlives the loss, so uploading it brings the contents back.
    Upload();
}

// ---- cQVD3DRasterizer --------------------------------------------------------

cQVD3DRasterizer::cQVD3DRasterizer()
{
    sRasterizer = this;
}

cQVD3DRasterizer::~cQVD3DRasterizer()
{
    // The device is released and the rasterizer detached before the textures go.
    ReleaseD3DRasterizerDevice();
    // Textures must go before their rasterizer; whatever is left goes with it.
    for (D3DTexture* texture : sTextures)
        delete texture;
    sTextures.clear();
    if (sRasterizer == this)
        sRasterizer = nullptr;
}

void cQVD3DRasterizer::SetRenderTarget(cIQVRenderTarget* target)
{
    // Only a back-buffer target makes a new device, and the rasterizer is detached first so it
    // never holds the device being released. Other targets keep whatever device exists, which may
    // be none.
    if (cIQVBackBufferTarget* drawn = dynamic_cast<cIQVBackBufferTarget*>(target)) {
        AttachD3DRasterizer(nullptr);
        MakeD3DDevice(drawn->GetBackBuffer());
    }
    UseDevice(GetD3DDevice());
    // Every new target starts with the texture modulated by the vertex colours.
    SetBlendMode(kSourceTexture, kSourceVertex, kSourceConstant, kBlendModulate);
}

cIQVRasterizer::cIQVTexture* cQVD3DRasterizer::CreateTexture(int width, int height, int format)
{
    D3DTexture* texture = new D3DTexture(width, height, format);
    // Listed so that restoring and the destructor reach it.
    sTextures.push_back(texture);
    return texture;
}

cIQVRasterizer::cIQVTexture* cQVD3DRasterizer::CreateTextureFromFile(const char* bmpName, int format)
{
    // A plain memory surface: a factory surface would make tile textures of its own.
    cQVMemorySurface image;
    image.LoadImage(bmpName);
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    cIQVTexture* texture = CreateTexture(width, height, format);
    if (format == kTextureAlpha) {
        std::vector<unsigned char> alphas(static_cast<size_t>(width) * height, 0);
        ReadAlphaTexels(bmpName, static_cast<int>(alphas.size()), alphas.data());
        // The alpha texels are written straight across, which relies on the system copy's pitch
        // being exactly width * 2 bytes.
        unsigned short* texels = static_cast<unsigned short*>(texture->Lock());
        for (size_t i = 0; i < alphas.size(); ++i)
            texels[i] = static_cast<unsigned short>(AlphaTexel(alphas[i]));
    } else {
        const sTexelFormat display = DisplayTexelFormat();
        // Both sides use the display layout, so the rows are only copied at their own pitches.
        CopyTexels(image.Lock(), image.GetPitch(), display, texture->Lock(), texture->GetPitch(), display, width,
                   height);
    }
    // This one Unlock uploads the filled system copy.
    texture->Unlock();
    return texture;
}

void cQVD3DRasterizer::DestroyTexture(cIQVTexture* texture)
{
    const auto found = std::find(sTextures.begin(), sTextures.end(), texture);
    // A texture not in the list, such as one already destroyed, is ignored.
    if (found == sTextures.end())
        return;
    D3DTexture* d3dTexture = *found;
    sTextures.erase(std::remove(sTextures.begin(), sTextures.end(), d3dTexture), sTextures.end());
    // The rasterizer is told to forget the texture before it is deleted.
    ForgetTexture(d3dTexture);
    delete d3dTexture;
}

void RestoreD3DTextures()
{
    // Each texture is restored and uploaded again in creation order.
    for (cQVD3DRasterizer::D3DTexture* texture : sTextures)
        texture->RestoreTexture();
}

void AttachD3DRasterizer(cIQVD3DDevice* device)
{
    // Does nothing while no rasterizer exists.
    if (sRasterizer)
        sRasterizer->UseDevice(device);
}

void ReleaseD3DRasterizerDevice()
{
    // Detached first, so the rasterizer never points at a released device.
    AttachD3DRasterizer(nullptr);
    ReleaseD3DDevice();
}
