#pragma once
// Triangles, fans and lines of the board: vertices snapped to 1/16 pixel,
// coverage by pixel centres with the top-left rule, values interpolated on
// planes across the triangle and shaded span by span.
#include <cstdint>

#include "drivers/glide2x/core/GlideFrameBuffers.h"
#include "drivers/glide2x/core/GlidePixelPipeline.h"

class cGlideScanConverter
{
public:
    static constexpr float kCoordinateLimit = 32767.0f;

    cGlideScanConverter(const sGlideState& state, cGlideFrameBuffers& buffers, const cGlideTextureMemory& memory)
        : m_state(state), m_buffers(buffers), m_memory(memory) {}

    void DrawTriangle(const GrVertex& a, const GrVertex& b, const GrVertex& c);
    void DrawLine(const GrVertex& a, const GrVertex& b);

    // Shades every span through the general path (for tests: the narrower
    // paths must give the same pixels).
    void SetGeneralPathOnly(bool on) { m_generalOnly = on; }

    // Non-finite or far-off x, y or 1/w, or 1/w <= 0, drop a primitive.
    static bool IsDrawable(const GrVertex& v);

private:
    typedef void (*tSpanShader)(const sGlideSpanContext&, std::uint16_t*, std::uint16_t*, int, sGlideSpanValues,
                                const sGlideSpanValues&);
    struct sTarget
    {
        cGlideFrameBuffers::tBuffer colour;
        cGlideFrameBuffers::tBuffer depth;
        bool IsSet() const { return colour.IsSet() && depth.IsSet(); }
    };

    sGlideSpanContext MakeContext(bool perspective, float w) const;
    tSpanShader ChooseShader(unsigned features) const;
    sTarget Target() const;

    const sGlideState& m_state;
    cGlideFrameBuffers& m_buffers;
    const cGlideTextureMemory& m_memory;
    bool m_generalOnly = false;
};
