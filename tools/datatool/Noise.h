#pragma once
// Deterministic pseudo-random values, so that the tool writes the same
// files on every machine and every run.
#include <cstdint>

class cNoise
{
public:
    explicit cNoise(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    // Uniform in [0, 1).
    double Next();
    // Uniform in [-1, 1).
    double NextSigned() { return Next() * 2.0 - 1.0; }

private:
    std::uint32_t m_state;
};

// Smooth value noise in [0, 1] over the plane, summed over octaves.
double FractalNoise(double x, double y, int octaves, std::uint32_t seed);

// The same noise wrapping in x: period is the number of lattice cells across
// one repeat at the first octave (each octave doubles it), so a texture that
// spans x from 0 to period joins seamlessly at its left and right edges.
double PeriodicFractalNoise(double x, double y, int octaves, std::uint32_t seed, int period);
