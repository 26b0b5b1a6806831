// The game's ten sounds, 22 050 Hz 16-bit mono. One-shots fade in and out;
// the loops (hum, phaser, engine) hold a whole number of cycles of every
// component, so they repeat without a click at the seam.
#include <algorithm>
#include <cmath>

#include "Generators.h"
#include "Synth.h"
#include "WavWriter.h"

namespace {

const double kTwoPi = 6.28318530717958647692;
const double kFade = 0.004;

// A tone whose pitch glides exponentially from `from` to `to` Hz over `seconds`.
double GlidePhase(double t, double from, double to, double seconds)
{
    const double k = std::log(to / from) / seconds;
    return kTwoPi * from * (std::exp(k * t) - 1.0) / k;
}

tSamples Click()
{
    tSamples s = Render(0.045, [](double t) { return std::sin(kTwoPi * 2100 * t) * Envelope(t, 0.0006, 0.006); });
    tSamples tick = FilteredNoise(0.045, 5000, 3);
    for (size_t i = 0; i < tick.size(); ++i)
        tick[i] *= Envelope(static_cast<double>(i) / kSampleRate, 0.0003, 0.003);
    MixInto(s, tick, 0.8);
    FadeEdges(s, 0.001);
    Normalize(s, 0.45);
    return s;
}

// The bridge's background hum: mains-like partials under a soft air noise,
// swelling once per loop.
tSamples Hum()
{
    const double seconds = 2.0;
    tSamples s = Render(seconds, [&](double t) {
        const double swell = 0.85 + 0.15 * std::sin(kTwoPi * t / seconds);
        return swell * (std::sin(kTwoPi * 60 * t) + 0.5 * std::sin(kTwoPi * 120 * t + 0.7) +
                        0.2 * std::sin(kTwoPi * 180 * t + 1.3));
    });
    Normalize(s, 1.0);
    tSamples air = PeriodicNoise(seconds, 80, 400, 40, 5);
    Normalize(air, 1.0);
    MixInto(s, air, 0.25);
    Normalize(s, 0.3);
    return s;
}

// A bright whine with a fast shimmer and a slow beat.
tSamples Phaser()
{
    tSamples s = Render(1.0, [](double t) {
        const double shimmer = 6.0 * std::sin(kTwoPi * 8 * t); // 8 Hz vibrato, 48 Hz deep
        const double a = std::sin(kTwoPi * 880 * t + shimmer);
        const double b = std::sin(kTwoPi * 883 * t + shimmer); // beats 3 times a second
        const double overtone = 0.25 * std::sin(kTwoPi * 1760 * t + 2 * shimmer);
        return a + 0.6 * b + overtone;
    });
    Normalize(s, 0.4);
    return s;
}

tSamples Torpedo()
{
    const double seconds = 0.9;
    tSamples s = Render(seconds, [&](double t) {
        const double sweep = std::sin(GlidePhase(t, 1400, 180, seconds)) * Envelope(t, 0.008, 0.22);
        const double thump = std::sin(kTwoPi * 70 * t) * Envelope(t, 0.002, 0.07);
        return sweep + 1.2 * thump;
    });
    tSamples whoosh = FilteredNoise(seconds, 1800, 17);
    for (size_t i = 0; i < whoosh.size(); ++i)
        whoosh[i] *= Envelope(static_cast<double>(i) / kSampleRate, 0.03, 0.3) * 3.0;
    MixInto(s, whoosh, 1.0);
    FadeEdges(s, kFade);
    Normalize(s, 0.55);
    return s;
}

tSamples Explosion()
{
    const double seconds = 1.8;
    tSamples blast = FilteredNoise(seconds, 900, 29);
    tSamples rumble = FilteredNoise(seconds, 140, 31);
    Normalize(blast, 1.0);
    Normalize(rumble, 1.0);
    tSamples s = Render(seconds, [](double t) { return std::sin(kTwoPi * 45 * t) * Envelope(t, 0.004, 0.35); });
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        s[i] = 0.6 * s[i] + blast[i] * Envelope(t, 0.004, 0.35) + 0.9 * rumble[i] * Envelope(t, 0.02, 0.7);
    }
    FadeEdges(s, kFade);
    Normalize(s, 0.7);
    return s;
}

// Two soft-square pulses: the order cannot be carried out.
tSamples Buzz()
{
    tSamples s = Render(0.4, [](double t) {
        const bool on = t < 0.16 || (t >= 0.22 && t < 0.38);
        if (!on)
            return 0.0;
        double wave = 0;
        for (int k = 1; k <= 7; k += 2)
            wave += std::sin(kTwoPi * 150 * k * t) / k;
        const double local = t < 0.16 ? t : t - 0.22;
        const double gate = std::min(1.0, std::min(local, 0.16 - local) / 0.006);
        return wave * gate;
    });
    FadeEdges(s, kFade);
    Normalize(s, 0.4);
    return s;
}

// Thrusters easing down, then the touch of the landing struts.
tSamples Landing()
{
    const double seconds = 1.4;
    tSamples thrust = FilteredNoise(seconds, 600, 41);
    Normalize(thrust, 1.0);
    tSamples s = Render(seconds, [&](double t) {
        const double tone = std::sin(GlidePhase(t, 520, 230, seconds)) * 0.35 * std::min(1.0, t / 0.15) *
                            std::exp(-t / 0.9);
        const double touch = t >= 1.05 ? std::sin(kTwoPi * 85 * (t - 1.05)) * Envelope(t - 1.05, 0.003, 0.06) : 0;
        return tone + touch;
    });
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double swell = std::min(1.0, t / 0.2) * (t < 1.05 ? 1.0 : std::exp(-(t - 1.05) / 0.08));
        s[i] += 0.6 * thrust[i] * swell;
    }
    FadeEdges(s, kFade);
    Normalize(s, 0.5);
    return s;
}

double Clank(double t)
{
    if (t < 0)
        return 0;
    const double partials[][2] = {{420, 1.0}, {1130, 0.6}, {2280, 0.35}, {3150, 0.2}};
    double sum = 0;
    for (const auto& p : partials)
        sum += p[1] * std::sin(kTwoPi * p[0] * t) * Envelope(t, 0.001, 0.12 * 420 / p[0] + 0.03);
    return sum;
}

// Two docking clamps closing, then the seal's short hiss.
tSamples Docking()
{
    const double seconds = 1.0;
    tSamples hiss = FilteredNoise(seconds, 3000, 53);
    Normalize(hiss, 1.0);
    tSamples s = Render(seconds, [](double t) { return Clank(t - 0.02) + 0.8 * Clank(t - 0.4); });
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        if (t > 0.62)
            s[i] += 0.25 * hiss[i] * Envelope(t - 0.62, 0.02, 0.12);
    }
    FadeEdges(s, kFade);
    Normalize(s, 0.5);
    return s;
}

// A low drive rumble that throbs twice per loop.
tSamples Engine()
{
    const double seconds = 2.0;
    tSamples s = PeriodicNoise(seconds, 30, 160, 48, 61);
    Normalize(s, 1.0);
    tSamples drone = Render(seconds, [&](double t) {
        const double throb = 0.8 + 0.2 * std::sin(kTwoPi * 2 * t / seconds);
        return throb * (std::sin(kTwoPi * 55 * t) + 0.5 * std::sin(kTwoPi * 110 * t + 0.4));
    });
    Normalize(drone, 1.0);
    MixInto(s, drone, 0.8);
    Normalize(s, 0.4);
    return s;
}

// A short rising chirp when a panel is chosen.
tSamples Panel()
{
    const double seconds = 0.12;
    tSamples s = Render(seconds, [&](double t) {
        return std::sin(GlidePhase(t, 1200, 2400, seconds)) * Envelope(t, 0.003, 0.045);
    });
    FadeEdges(s, 0.002);
    Normalize(s, 0.35);
    return s;
}

} // namespace

void AddSounds(tAssets& assets)
{
    const struct
    {
        const char* name;
        tSamples (*make)();
    } sounds[] = {
        {"sounds\\click.wav", Click},     {"sounds\\hum.wav", Hum},       {"sounds\\phaser.wav", Phaser},
        {"sounds\\torpedo.wav", Torpedo}, {"sounds\\explode.wav", Explosion}, {"sounds\\buzz.wav", Buzz},
        {"sounds\\land.wav", Landing},    {"sounds\\dock.wav", Docking},  {"sounds\\engine.wav", Engine},
        {"sounds\\panel.wav", Panel},
    };
    for (const auto& sound : sounds)
        assets.push_back({sound.name, EncodeWav16Mono(sound.make(), kSampleRate)});
}
