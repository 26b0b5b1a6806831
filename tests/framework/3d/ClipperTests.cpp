/*
 * Tests cQVPipeline's polygon clipper against a view frustum whose near plane in the fixture lies
 * at z = -1. Fixed cases pin down behaviour at planes, colour interpolation, growth and buffer
 * limits. Random polygons then check two things: that ClipPolygon matches the six-stage clipper
 * bit for bit, and that clipped triangles stay inside every plane with the area of a
 * double-precision Sutherland-Hodgman reference. Each output slot starts as a sentinel vertex, so
 * any slot the clipper writes shows up.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "framework/3d/QVPipeline.h"
#include "tests/framework/3d/SixStageClipper.h"

namespace {

const int kBuffer = cQVPipeline::kClipBufferSize;
// Output slots are filled with this vertex, so comparing a slot against it bit for bit shows
// whether the clipper wrote there.
const cQVVertex kSentinel(-99, -99, -99, -99, -99, -99, 0xDEADBEEF);

// Only position and colour vary between test vertices; w is 1 and the next two fields are fixed.
cQVVertex At(float x, float y, float z, u32 colour = 0xFF808080)
{
    return cQVVertex(x, y, z, 1, 0.25f, 0.75f, colour);
}

// Compares raw bytes, so an unclipped vertex must be copied exactly; a recomputed value such as -0
// for 0 would fail.
bool SameBits(const cQVVertex& a, const cQVVertex& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class Clipper : public ::testing::Test
{
protected:
    Clipper()
    {
        m_pipeline.SetFrustum(-1, 1, -1, 1, 1, 100);
        m_out.fill(kSentinel);
    }
    // Capacity defaults to the full output array; the result is the vertex count the clipper
    // reports.
    int Clip(const std::vector<cQVVertex>& polygon, int capacity = kBuffer)
    {
        return m_pipeline.ClipPolygon(polygon.data(), m_out.data(), static_cast<int>(polygon.size()), capacity);
    }
    bool OutUntouched() const
    {
        for (const cQVVertex& v : m_out)
            if (!SameBits(v, kSentinel))
                return false;
        return true;
    }

    cQVPipeline m_pipeline;
    std::array<cQVVertex, kBuffer> m_out;
};

TEST_F(Clipper, APolygonWhollyInsidePassesUnchangedBitForBit)
{
    // Each colour has distinct bytes, so any recomputation of an inside vertex would change the
    // bits.
    const std::vector<cQVVertex> triangle = {At(0, 0, -5, 0x01020304), At(1, 0, -5, 0xFFFFFFFF), At(0, 1, -6, 0x80FF0080)};
    ASSERT_EQ(3, Clip(triangle));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(SameBits(triangle[i], m_out[i])) << i;
}

TEST_F(Clipper, NearPlaneCuts)
{
    // Wholly behind the near plane, a vertex exactly on it counting as outside.
    EXPECT_EQ(0, Clip({At(0, 0, -1), At(0.1f, 0, 0), At(0, 0.1f, 5)}));
    // A rejected polygon writes nothing at all, not even a partial result.
    EXPECT_TRUE(OutUntouched());
    // One vertex in front: a triangle; two in front: a quadrilateral.
    EXPECT_EQ(3, Clip({At(0, 0, -5), At(0, 0, 1), At(0.1f, 0.1f, 1)}));
    // Two inside vertices plus one cut point on each of the two crossing edges give 4.
    EXPECT_EQ(4, Clip({At(0, 0, -5), At(0.1f, 0, -5), At(0.1f, 0.1f, 1)}));
    // Cut vertices land on the near plane, never in front of it.
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(m_out[i].z, -1.0f);
}

TEST_F(Clipper, AVertexOnASidePlaneCountsAsOutside)
{
    // p0 lies exactly on the left plane, as the next line asserts through the plane's dot product.
    const cQVVertex p0 = At(-5, 0, -5), p1 = At(0, 0, -5), p2 = At(0, 1, -5);
    ASSERT_EQ(0.0f, m_pipeline.leftPlane.x * p0.x + m_pipeline.leftPlane.z * p0.z);
    // Both edges touching p0 change side at distance zero, so each yields a cut point at p0
    // itself; the result has p0 first and again fourth.
    ASSERT_EQ(4, Clip({p0, p1, p2}));
    EXPECT_TRUE(SameBits(p0, m_out[0]));
    EXPECT_TRUE(SameBits(p1, m_out[1]));
    EXPECT_TRUE(SameBits(p2, m_out[2]));
    EXPECT_TRUE(SameBits(p0, m_out[3]));
}

TEST_F(Clipper, ColourBytesAreInterpolatedApartAndClamped)
{
    // The near plane at z = -1 halves the edge from z = 0 to z = -2.
    const std::vector<cQVVertex> triangle = {At(0, 0, 0, 0x000000FF), At(0, 0, -2, 0x0000FF00),
                                             At(0.5f, 0.5f, -2, 0x0000FF00)};
    ASSERT_EQ(4, Clip(triangle));
    // The cut at t = 0.5 takes the low byte from 255 to 0 and the next byte from 0 to 255, giving
    // 127.5 in each.
    EXPECT_EQ(0x00007F7Fu, m_out[3].colour); // 127.5 truncated in both bytes
    EXPECT_EQ(-1.0f, m_out[3].z);

    // Equal colours at both ends come through exactly, whatever the byte.
    for (u32 byte = 0; byte < 256; ++byte) {
        // Puts the same byte in all four channels, so interpolating between equal ends must give
        // back every byte from 0 to 255 without drift.
        const u32 colour = byte * 0x01010101u;
        ASSERT_EQ(4, Clip({At(0, 0, 0, colour), At(0, 0, -3, colour), At(0.5f, 0.5f, -3, colour)}));
        ASSERT_EQ(colour, m_out[3].colour) << byte;
    }
}

TEST_F(Clipper, ACoveringTriangleGrowsToAtMostNine)
{
    // Cut by the near plane and all four sides.
    const int count = Clip({At(-100, -100, -50), At(100, -100, 0), At(0, 200, -150)});
    // Each of the six planes can add at most one vertex to a convex polygon, so a triangle ends
    // with at most 3 + 6 = 9.
    EXPECT_GE(count, 6);
    EXPECT_LE(count, 9);
}

TEST_F(Clipper, BuffersAreNeverOverrun)
{
    // Above 128 vertices: refused.
    std::vector<cQVVertex> big(kBuffer + 1, At(0, 0, -5));
    // Refusal is reported as 0.
    EXPECT_EQ(0, Clip(big));
    // A zig-zag across the near plane whose cut would need 192 vertices.
    std::vector<cQVVertex> zigzag;
    for (int i = 0; i < kBuffer; ++i) {
        const float angle = 6.2831853f * i / kBuffer;
        // Even vertices lie inside at z = -5 and odd ones outside at z = 0. Each of the 64 inside
        // vertices stays and each of the 128 crossing edges adds a cut point: 64 + 128 = 192.
        zigzag.push_back(At(0.1f * std::cos(angle), 0.1f * std::sin(angle), i % 2 ? 0.0f : -5.0f));
    }
    // An overflowing cut is reported as 0 and leaves the output untouched rather than truncated.
    EXPECT_EQ(0, Clip(zigzag));
    EXPECT_TRUE(OutUntouched());
    // A result larger than the caller's buffer is not written.
    const std::vector<cQVVertex> covering = {At(-100, -100, -50), At(100, -100, 0), At(0, 200, -150)};
    const int needed = Clip(covering);
    // The first clip of the covering triangle wrote the buffer, so it is reset before the
    // one-short attempt.
    m_out.fill(kSentinel);
    EXPECT_EQ(0, Clip(covering, needed - 1));
    EXPECT_TRUE(OutUntouched());
}

TEST_F(Clipper, ClipIndexedTakesTheVerticesInIndexOrder)
{
    // Vertex 0 lies outside the frustum and is never indexed; colours 1 to 3 tag the others so
    // their output order can be read back.
    const cQVVertex vertices[4] = {At(9, 9, 9), At(0, 0, -5, 1), At(0.5f, 0, -5, 2), At(0, 0.5f, -5, 3)};
    const int indices[3] = {3, 1, 2};
    ASSERT_EQ(3, m_pipeline.ClipIndexed(vertices, indices, m_out.data(), 3, kBuffer));
    EXPECT_EQ(3u, m_out[0].colour);
    EXPECT_EQ(1u, m_out[1].colour);
    EXPECT_EQ(2u, m_out[2].colour);
}

// --- Properties over random polygons --------------------------------------

struct sRandomPolygons
{
    // With ties, vertices are put exactly on planes and repeated now and then.
    sRandomPolygons(unsigned seed, bool ties) : random(seed), ties(ties) {}

    // Random frustum, then a polygon with vertices anywhere around it,
    // sometimes exactly on a plane, sometimes repeated.
    std::vector<cQVVertex> Next(cQVPipeline& pipeline)
    {
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        // Half-widths run from 0.2 to 2.2.
        const float halfWidth = 0.2f + 2 * unit(random), halfHeight = 0.2f + 2 * unit(random);
        // The near distance runs from 0.5 to 5.5, and the far plane lies 1 to 201 beyond it.
        const float n = 0.5f + 5 * unit(random), f = n + 1 + 200 * unit(random);
        // The right edge is 0.5 to 1.5 times the half-width, so the frustum is often lopsided.
        pipeline.SetFrustum(-halfWidth, halfWidth * (0.5f + unit(random)), -halfHeight, halfHeight, n, f);
        // Gives 1 to 8 vertices, so one- and two-vertex polygons are included.
        const int count = 1 + static_cast<int>(random() % 8);
        std::vector<cQVVertex> polygon;
        for (int i = 0; i < count; ++i) {
            // z runs from 0.2f down to -1.2f, covering points behind the eye, inside the frustum
            // and beyond the far plane.
            const float z = -(f * 1.4f) * unit(random) + 0.2f * f;
            // The x and y spread grows with depth, like the frustum, so vertices fall on both
            // sides of the side planes at every depth.
            const float spread = 2.5f * std::fabs(z) + 1;
            cQVVertex v((unit(random) - 0.5f) * spread, (unit(random) - 0.5f) * spread, z, 1 + unit(random),
                        unit(random), unit(random), static_cast<u32>(random()));
            // Without ties the switch always takes the default branch; with ties each of cases 0
            // to 3 comes up about one time in eight.
            switch (ties ? random() % 8 : 7) {
            case 0: v.z = pipeline.nearZ; break;
            case 1: v.z = pipeline.farZ; break;
            // x = z * halfWidth / n puts the vertex exactly on the left plane at that depth.
            case 2: v.x = v.z * -halfWidth / -n; break;
            // Repeating the previous vertex makes a zero-length edge.
            case 3: if (!polygon.empty()) v = polygon.back(); break;
            default: break;
            }
            polygon.push_back(v);
        }
        return polygon;
    }

    std::mt19937 random;
    bool ties;
};

TEST_F(Clipper, FastPathMatchesTheSixStagesExactly)
{
    // A fixed seed makes a failing round reproducible.
    sRandomPolygons source(2024, true);
    std::array<cQVVertex, kBuffer> expected;
    int cut = 0, inside = 0, gone = 0;
    for (int round = 0; round < 200000; ++round) {
        const std::vector<cQVVertex> polygon = source.Next(m_pipeline);
        const int count = static_cast<int>(polygon.size());
        m_out.fill(kSentinel);
        expected.fill(kSentinel);
        const int fast = m_pipeline.ClipPolygon(polygon.data(), m_out.data(), count, kBuffer);
        // Both clippers run on the same frustum, which Next just set.
        const int slow = ClipBySixStages(m_pipeline, polygon.data(), expected.data(), count);
        ASSERT_EQ(slow, fast) << "round " << round;
        // Counts below 3 are treated as nothing written: past the written prefix, the reference
        // buffer must still hold the sentinel.
        const int written = slow >= 3 ? slow : 0;
        for (int i = 0; i < kBuffer; ++i)
            ASSERT_TRUE(SameBits(expected[i], i < written ? m_out[i] : kSentinel)) << "round " << round << " vertex " << i;
        // A polygon counts as inside when it keeps its vertex count and its first vertex
        // unchanged.
        if (slow >= 3 && slow == count && SameBits(polygon[0], m_out[0]))
            ++inside;
        else if (slow >= 3)
            ++cut;
        else
            ++gone;
    }
    // The random polygons exercise all three outcomes.
    EXPECT_GT(cut, 10000);
    EXPECT_GT(inside, 2000);
    EXPECT_GT(gone, 10000);
}

// The side planes pass through the origin, so only x, y and z of the plane vertex are used; a
// positive result counts as inside.
double Dot(const cQVVertex& plane, double x, double y, double z)
{
    return plane.x * x + plane.y * y + plane.z * z;
}

typedef std::array<double, 3> tPoint;

// Sutherland-Hodgman in double precision on positions only.
std::vector<tPoint> ReferenceClip(const cQVPipeline& p, std::vector<tPoint> polygon)
{
    // Keeps each vertex with positive distance and adds a crossing point at t = da / (da - db).
    // For example, da = 2 and db = -2 give the midpoint; zero distance counts as outside, as in
    // the clipper.
    auto stage = [&polygon](auto signedDistance) {
        std::vector<tPoint> out;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const tPoint& a = polygon[i];
            const tPoint& b = polygon[(i + 1) % polygon.size()];
            const double da = signedDistance(a), db = signedDistance(b);
            if (da > 0)
                out.push_back(a);
            if ((da > 0) != (db > 0)) {
                const double t = da / (da - db);
                out.push_back({a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t});
            }
        }
        polygon = out;
    };
    // Inside the near plane means z below nearZ; inside the far plane means z above farZ.
    stage([&](const tPoint& v) { return p.nearZ - v[2]; });
    stage([&](const tPoint& v) { return v[2] - p.farZ; });
    for (const cQVVertex* plane : {&p.leftPlane, &p.rightPlane, &p.bottomPlane, &p.topPlane})
        stage([&](const tPoint& v) { return Dot(*plane, v[0], v[1], v[2]); });
    return polygon;
}

// Half the length of the summed edge cross products gives the area of a planar polygon, and
// clipping a planar triangle keeps it planar.
double Area(const std::vector<tPoint>& polygon)
{
    double sx = 0, sy = 0, sz = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const tPoint& a = polygon[i];
        const tPoint& b = polygon[(i + 1) % polygon.size()];
        sx += a[1] * b[2] - a[2] * b[1];
        sy += a[2] * b[0] - a[0] * b[2];
        sz += a[0] * b[1] - a[1] * b[0];
    }
    return 0.5 * std::sqrt(sx * sx + sy * sy + sz * sz);
}

TEST_F(Clipper, ClippedTrianglesLieInsideAndKeepTheReferenceArea)
{
    sRandomPolygons source(99, false);
    int compared = 0;
    for (int round = 0; round < 20000; ++round) {
        std::vector<cQVVertex> polygon = source.Next(m_pipeline);
        // Shorter polygons are padded with copies of the first vertex, and longer ones are cut to
        // their first three vertices.
        polygon.resize(3, polygon.front()); // convex: triangles
        const int count = Clip(polygon);
        std::vector<tPoint> points;
        for (const cQVVertex& v : polygon)
            points.push_back({v.x, v.y, v.z});
        const std::vector<tPoint> reference = ReferenceClip(m_pipeline, points);
        // The reference is still computed for rejected triangles; only survivors are compared.
        if (count < 3)
            continue;
        EXPECT_LE(count, 9);
        std::vector<tPoint> clipped;
        double scale = 1;
        for (int i = 0; i < count; ++i) {
            const cQVVertex& v = m_out[i];
            clipped.push_back({v.x, v.y, v.z});
            scale = std::max(scale, std::fabs(double(v.z)));
            // The tolerance grows with the largest |z| so far, because float error grows with
            // magnitude; at z = -150 it is 1.5e-3.
            const double tolerance = 1e-5 * scale;
            ASSERT_LE(v.z, m_pipeline.nearZ + tolerance);
            ASSERT_GE(v.z, m_pipeline.farZ - tolerance);
            for (const cQVVertex* plane : {&m_pipeline.leftPlane, &m_pipeline.rightPlane, &m_pipeline.bottomPlane,
                                           &m_pipeline.topPlane})
                ASSERT_GE(Dot(*plane, v.x, v.y, v.z), -tolerance) << "round " << round;
        }
        const double expected = Area(reference), actual = Area(clipped);
        // Area is quadratic in the coordinates, so the absolute slack grows with the scale
        // squared.
        ASSERT_NEAR(expected, actual, 1e-4 * std::max(1.0, expected) + 1e-5 * scale * scale) << "round " << round;
        ++compared;
    }
    // Ensures enough triangles survived for the comparison to mean something.
    EXPECT_GT(compared, 1000);
}

} // namespace
