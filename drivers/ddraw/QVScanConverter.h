#pragma once
// The drawing core of the software rasterizer, machine-independent and
// templated over the pixel type: affine-textured triangles, 1:1 sprites with
// colour 0 transparent, lines and single pixels, written into a locked block
// of memory. Every primitive is clipped to the target once per span or per
// line, and to the texture likewise, so the inner loops never test bounds.
// Vertices with a non-finite or absurd coordinate are refused whole.
#include <cmath>
#include <cstdint>

#include "drivers/softcore/QVLinearRange.h"
#include "drivers/softcore/QVPixelBuffer.h"
#include "drivers/softcore/QVTexelRows.h"
#include "platform/QVVertex.h"

template <class tPixel>
class cQVScanConverterT
{
public:
    typedef sQVPixelBufferT<tPixel> tTarget;
    typedef sQVTexelRowsT<tPixel> tTexture;

    // Positions and texel coordinates beyond this are a projection gone
    // wrong, not a picture; 16.16 fixed point holds them without overflow.
    static constexpr float kCoordinateLimit = 32767.0f;

    void SetTarget(const tTarget& target) { m_target = target; }
    void ClearTarget() { m_target = tTarget(); }
    void SetTexture(const tTexture& texture) { m_texture = texture; }
    void ClearTexture() { m_texture = tTexture(); }

    // With sign 1 a triangle running counter-clockwise on the screen (y down)
    // faces away; -1 reverses the test.
    static bool IsBackFacing(const cQVVertex* v, int sign);

    // cullSign 0 draws both faces; otherwise triangles IsBackFacing with that
    // sign are skipped.
    void DrawTriangle(const cQVVertex* v, int cullSign);
    void DrawSprite(const cQVVertex* v);
    void DrawLine(const cQVVertex* v, tPixel colour);
    void SetPixel(int x, int y, tPixel value);

private:
    struct sPoint
    {
        int x, y, u, v;
    };

    // One side of a triangle: from the top vertex over a middle vertex to
    // the last one, in two segments.
    struct sEdge
    {
        int start, end, next;
        bool onSecondSegment;
    };

    // A span end: screen x and texel coordinates.
    struct sSpanEnd
    {
        int x, u, v;
    };

    static bool IsUsable(float value) { return std::isfinite(value) && std::fabs(value) <= kCoordinateLimit; }
    static bool IsUsablePosition(const cQVVertex& v) { return IsUsable(v.x) && IsUsable(v.y); }
    static bool IsUsableVertex(const cQVVertex& v) { return IsUsablePosition(v) && IsUsable(v.u) && IsUsable(v.v); }
    static sPoint Truncate(const cQVVertex& v);

    bool AdvanceEdge(sEdge& edge, const sPoint* p, int y) const;
    static sSpanEnd EdgeAt(const sEdge& edge, const sPoint* p, int y);
    void DrawSpan(int y, sSpanEnd left, sSpanEnd right);

    tTarget m_target;
    tTexture m_texture;
};

template <class tPixel>
typename cQVScanConverterT<tPixel>::sPoint cQVScanConverterT<tPixel>::Truncate(const cQVVertex& v)
{
    return sPoint{static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.u), static_cast<int>(v.v)};
}

template <class tPixel>
bool cQVScanConverterT<tPixel>::IsBackFacing(const cQVVertex* v, int sign)
{
    const sPoint p0 = Truncate(v[0]);
    const sPoint p1 = Truncate(v[1]);
    const sPoint p2 = Truncate(v[2]);
    const std::int64_t ax = p1.x - p0.x;
    const std::int64_t ay = p1.y - p0.y;
    const std::int64_t bx = p1.x - p2.x;
    const std::int64_t by = p1.y - p2.y;
    return (ax * by - ay * bx) * sign > 0;
}

template <class tPixel>
void cQVScanConverterT<tPixel>::DrawTriangle(const cQVVertex* v, int cullSign)
{
    if (!m_target.IsSet() || !m_texture.IsSet())
        return;
    if (!IsUsableVertex(v[0]) || !IsUsableVertex(v[1]) || !IsUsableVertex(v[2]))
        return;
    if (cullSign != 0 && IsBackFacing(v, cullSign))
        return;

    const sPoint p[3] = {Truncate(v[0]), Truncate(v[1]), Truncate(v[2])};
    int top = 0;
    int bottom = 0;
    for (int i = 1; i < 3; ++i) {
        if (p[i].y < p[top].y)
            top = i;
        if (p[i].y > p[bottom].y)
            bottom = i;
    }
    const int firstRow = v[top].y > 0.0f ? p[top].y : 0;
    const int endRow = p[bottom].y < m_target.height ? p[bottom].y : m_target.height;
    if (firstRow >= endRow)
        return;

    sEdge a = {top, (top + 1) % 3, (top + 2) % 3, false};
    sEdge b = {top, (top + 2) % 3, (top + 1) % 3, false};
    for (int y = firstRow; y < endRow; ++y) {
        if (!AdvanceEdge(a, p, y) || !AdvanceEdge(b, p, y))
            return;
        const sSpanEnd ea = EdgeAt(a, p, y);
        const sSpanEnd eb = EdgeAt(b, p, y);
        if (ea.x == eb.x)
            continue;
        if (ea.x < eb.x)
            DrawSpan(y, ea, eb);
        else
            DrawSpan(y, eb, ea);
    }
}

// Moves the edge to its second segment once the row reaches the end of the
// first; false when the segment to draw has no height, which ends the
// triangle.
template <class tPixel>
bool cQVScanConverterT<tPixel>::AdvanceEdge(sEdge& edge, const sPoint* p, int y) const
{
    if (y >= p[edge.end].y) {
        if (edge.onSecondSegment)
            return false;
        edge.start = edge.end;
        edge.end = edge.next;
        edge.onSecondSegment = true;
    }
    return p[edge.end].y != p[edge.start].y;
}

// Every row is computed afresh from the segment's ends, so nothing drifts.
template <class tPixel>
typename cQVScanConverterT<tPixel>::sSpanEnd cQVScanConverterT<tPixel>::EdgeAt(const sEdge& edge, const sPoint* p,
                                                                               int y)
{
    const sPoint& s = p[edge.start];
    const sPoint& e = p[edge.end];
    const std::int64_t n = y - s.y;
    const std::int64_t height = e.y - s.y;
    sSpanEnd end;
    end.x = s.x + static_cast<int>((static_cast<std::int64_t>(e.x - s.x) * n) / height);
    end.u = s.u + static_cast<int>((static_cast<std::int64_t>(e.u - s.u) * n) / height);
    end.v = s.v + static_cast<int>((static_cast<std::int64_t>(e.v - s.v) * n) / height);
    return end;
}

template <class tPixel>
void cQVScanConverterT<tPixel>::DrawSpan(int y, sSpanEnd left, sSpanEnd right)
{
    if (left.x >= m_target.width || right.x <= 0)
        return;
    const std::int64_t length = right.x - left.x;
    const std::int64_t du = (static_cast<std::int64_t>(right.u - left.u) * 65536) / length;
    const std::int64_t dv = (static_cast<std::int64_t>(right.v - left.v) * 65536) / length;
    std::int64_t u = static_cast<std::int64_t>(left.u) * 65536;
    std::int64_t v = static_cast<std::int64_t>(left.v) * 65536;
    int x0 = left.x;
    const int x1 = right.x > m_target.width ? m_target.width : right.x;
    if (x0 < 0) {
        u += du * -x0;
        v += dv * -x0;
        x0 = 0;
    }

    // Only the pixels whose texels lie inside the texture are drawn.
    const std::int64_t count = x1 - x0;
    sQVLinearRange inside = ClipLinearRange(u, du, 0, static_cast<std::int64_t>(m_texture.width) * 65536, count);
    const sQVLinearRange insideV =
        ClipLinearRange(v, dv, 0, static_cast<std::int64_t>(m_texture.height) * 65536, count);
    if (insideV.first > inside.first)
        inside.first = insideV.first;
    if (insideV.last < inside.last)
        inside.last = insideV.last;
    if (inside.IsEmpty())
        return;

    const int pixels = static_cast<int>(inside.last - inside.first + 1);
    // Inside the texture both coordinates fit 16.16; a single pixel never
    // steps, so its step may be anything.
    int fu = static_cast<int>(u + du * inside.first);
    int fv = static_cast<int>(v + dv * inside.first);
    const int stepU = pixels > 1 ? static_cast<int>(du) : 0;
    const int stepV = pixels > 1 ? static_cast<int>(dv) : 0;
    tPixel* out = m_target.Row(y) + x0 + inside.first;
    tPixel* const* rows = m_texture.rows;
    if (m_texture.keyed) {
        const tPixel key = m_texture.key;
        for (int i = 0; i < pixels; ++i, ++out) {
            const tPixel texel = rows[fv >> 16][fu >> 16];
            if (texel != key)
                *out = texel;
            fu += stepU;
            fv += stepV;
        }
        return;
    }
    for (int i = 0; i < pixels; ++i) {
        *out++ = rows[fv >> 16][fu >> 16];
        fu += stepU;
        fv += stepV;
    }
}

template <class tPixel>
void cQVScanConverterT<tPixel>::DrawSprite(const cQVVertex* v)
{
    if (!m_target.IsSet() || !m_texture.IsSet() || !IsUsableVertex(v[0]) || !IsUsablePosition(v[1]))
        return;
    const sPoint a = Truncate(v[0]);
    const sPoint b = Truncate(v[1]);
    const int width = m_target.width;
    const int height = m_target.height;
    const int dirX = b.x - a.x >= 1 ? 1 : -1;
    const int dirY = b.y - a.y >= 1 ? 1 : -1;
    int x0 = a.x, x1 = b.x, y0 = a.y, y1 = b.y;
    int srcX = a.u, srcY = a.v;

    // Clip to the display; skipped pixels skip their source texels.
    if (dirX > 0) {
        if (x0 < 0) {
            srcX -= x0;
            x0 = 0;
        }
        if (x0 > width || x1 < 0)
            return;
        if (x1 > width)
            x1 = width;
    } else {
        if (x0 > width - 1) {
            srcX += x0 - (width - 1);
            x0 = width - 1;
        }
        if (x0 < 0 || x1 > width)
            return;
        if (x1 < -1)
            x1 = -1;
    }
    if (dirY > 0) {
        if (y0 < 0) {
            srcY -= y0;
            y0 = 0;
        }
        if (y0 > height || y1 < 0)
            return;
        if (y1 > height)
            y1 = height;
    } else {
        if (y0 > height - 1) {
            srcY += y0 - (height - 1);
            y0 = height - 1;
        }
        if (y0 < 0 || y1 > height)
            return;
        if (y1 < -1)
            y1 = -1;
    }
    int columns = (x1 - x0) * dirX;
    int rows = (y1 - y0) * dirY;

    // Clip to the texture likewise.
    if (srcX < 0) {
        x0 -= srcX * dirX;
        columns += srcX;
        srcX = 0;
    }
    if (srcY < 0) {
        y0 -= srcY * dirY;
        rows += srcY;
        srcY = 0;
    }
    if (srcX + columns > m_texture.width)
        columns = m_texture.width - srcX;
    if (srcY + rows > m_texture.height)
        rows = m_texture.height - srcY;
    if (columns <= 0 || rows <= 0)
        return;

    for (int r = 0; r < rows; ++r) {
        const tPixel* source = m_texture.rows[srcY + r] + srcX;
        tPixel* out = m_target.Row(y0 + r * dirY) + x0;
        for (int c = 0; c < columns; ++c) {
            const tPixel texel = source[c];
            if (texel != 0)
                *out = texel;
            out += dirX;
        }
    }
}

template <class tPixel>
void cQVScanConverterT<tPixel>::DrawLine(const cQVVertex* v, tPixel colour)
{
    if (!m_target.IsSet() || !IsUsablePosition(v[0]) || !IsUsablePosition(v[1]))
        return;
    const sPoint a = Truncate(v[0]);
    const sPoint b = Truncate(v[1]);
    const std::int64_t dx = b.x - a.x;
    const std::int64_t dy = b.y - a.y;
    const std::int64_t length = static_cast<std::int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    if (length == 0)
        return;
    const std::int64_t sx = dx * 65536 / length;
    const std::int64_t sy = dy * 65536 / length;
    const std::int64_t px = static_cast<std::int64_t>(a.x) * 65536;
    const std::int64_t py = static_cast<std::int64_t>(a.y) * 65536;

    // Only the points that land inside the display are walked.
    sQVLinearRange inside = ClipLinearRange(px, sx, 0, static_cast<std::int64_t>(m_target.width) * 65536, length);
    const sQVLinearRange insideY =
        ClipLinearRange(py, sy, 0, static_cast<std::int64_t>(m_target.height) * 65536, length);
    if (insideY.first > inside.first)
        inside.first = insideY.first;
    if (insideY.last < inside.last)
        inside.last = insideY.last;
    for (std::int64_t i = inside.first; i <= inside.last; ++i) {
        const int x = static_cast<int>((px + i * sx) >> 16);
        const int y = static_cast<int>((py + i * sy) >> 16);
        m_target.Row(y)[x] = colour;
    }
}

template <class tPixel>
void cQVScanConverterT<tPixel>::SetPixel(int x, int y, tPixel value)
{
    if (m_target.IsSet() && x >= 0 && x < m_target.width && y >= 0 && y < m_target.height)
        m_target.Row(y)[x] = value;
}
