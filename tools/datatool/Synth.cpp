/*
 * Helpers that the sound builders chain together, all working on sample vectors at kSampleRate.
 * Render samples a function of time. The two noise generators draw from a cNoise built from the
 * given seed. Envelope, FadeEdges, Normalize and MixInto shape and combine vectors in place. The
 * builders call Normalize last, so the peak they ask for holds after mixing.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

namespace {

const double kTwoPi = 6.28318530717958647692;

} // namespace

tSamples Render(double seconds, const std::function<double(double)>& wave)
{
    // The length truncates: 0.045 s gives 992.25, so 992 samples.
    tSamples samples(static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = wave(static_cast<double>(i) / kSampleRate);
    return samples;
}

tSamples PeriodicNoise(double seconds, double low, double high, int partials, std::uint32_t seed)
{
    cNoise noise(seed);
    // Rounded here rather than truncated, and the true length is taken back from the sample count,
    // so each partial's whole number of cycles fits the samples that exist.
    tSamples samples(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0);
    const double length = static_cast<double>(samples.size()) / kSampleRate;
    for (int p = 0; p < partials; ++p) {
        // Example: a 2 s loop and a drawn 123.4 Hz give 247 cycles, so the partial plays at 123.5
        // Hz.
        const double cycles = std::round((low + (high - low) * noise.Next()) * length);
        const double phase = noise.Next() * kTwoPi;
        const double weight = 0.3 + noise.Next();
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] += weight * std::sin(kTwoPi * cycles * i / samples.size() + phase);
    }
    return samples;
}

tSamples FilteredNoise(double seconds, double cutoff, std::uint32_t seed)
{
    cNoise noise(seed);
    // One-pole coefficient. At a 5000 Hz cutoff, exp(-1.425) is about 0.24, so k is about 0.76.
    const double k = 1.0 - std::exp(-kTwoPi * cutoff / kSampleRate);
    // The filter state lives across calls, and Render calls the lambda in sample order.
    double state = 0;
    return Render(seconds, [&](double) {
        state += k * (noise.NextSigned() - state);
        return state;
    });
}

double Envelope(double t, double attack, double decay)
{
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

void FadeEdges(tSamples& samples, double seconds)
{
    // The fade is capped at half the length so the two ramps never overlap. kFade of 0.004 s gives
    // 88 samples.
    const size_t fade = std::min(samples.size() / 2, static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < fade; ++i) {
        const double gain = static_cast<double>(i) / fade;
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

void Normalize(tSamples& samples, double peak)
{
    double largest = 0;
    for (double s : samples)
        largest = std::max(largest, std::fabs(s));
    // Silent input is left as it is, which avoids dividing by zero.
    if (largest > 0)
        for (double& s : samples)
            s *= peak / largest;
}

void MixInto(tSamples& a, const tSamples& b, double weight)
{
    if (a.size() < b.size())
        a.resize(b.size(), 0.0);
    for (size_t i = 0; i < b.size(); ++i)
        a[i] += b[i] * weight;
}
