/*
 * Value noise on a hashed integer lattice: each lattice point gets a fixed value in [0, 1) from
 * its coordinates and seed, cells are blended with smoothstep weights, and octaves of doubling
 * frequency and halving weight are averaged. Both public noise functions share SumOctaves and
 * differ only in period.
 */
#include "Noise.h"

#include <cmath>

namespace {

double Lattice(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

double Smooth(double t)
{
    return t * t * (3 - 2 * t);
}

int Wrap(int x, int period)
{
    // Handles negative x: with period 4, x = -1 gives ((-1 % 4) + 4) % 4 = 3.
    return period > 0 ? ((x % period) + period) % period : x;
}

// period 0: no wrapping.
double ValueNoise(double x, double y, std::uint32_t seed, int period = 0)
{
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    // Only x is wrapped, so the noise repeats across but not down.
    const int xa = Wrap(x0, period), xb = Wrap(x0 + 1, period);
    const double fx = Smooth(x - x0), fy = Smooth(y - y0);
    const double top = Lattice(xa, y0, seed) + (Lattice(xb, y0, seed) - Lattice(xa, y0, seed)) * fx;
    const double bottom = Lattice(xa, y0 + 1, seed) + (Lattice(xb, y0 + 1, seed) - Lattice(xa, y0 + 1, seed)) * fx;
    return top + (bottom - top) * fy;
}

double SumOctaves(double x, double y, int octaves, std::uint32_t seed, int period)
{
    double sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u, period) * amplitude;
        total += amplitude;
        amplitude *= 0.5;
        x *= 2;
        y *= 2;
        period *= 2;
    }
    // Dividing by the summed weights keeps the result in [0, 1]: three octaves weigh 1 + 0.5 +
    // 0.25 = 1.75.
    return sum / total;
}

} // namespace

double cNoise::Next()
{
    // xorshift32: plenty for art, and the same everywhere.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return (m_state >> 8) / static_cast<double>(1u << 24);
}

double FractalNoise(double x, double y, int octaves, std::uint32_t seed)
{
    return SumOctaves(x, y, octaves, seed, 0);
}

double PeriodicFractalNoise(double x, double y, int octaves, std::uint32_t seed, int period)
{
    return SumOctaves(x, y, octaves, seed, period);
}
