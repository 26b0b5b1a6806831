#pragma once
// Small building blocks for the game's sounds: 22 050 samples a second,
// values from -1 to 1.
#include <cstdint>
#include <functional>
#include <vector>

typedef std::vector<double> tSamples;

enum { kSampleRate = 22050 };

// seconds of samples, each the function of its time in seconds.
tSamples Render(double seconds, const std::function<double(double)>& wave);

// A loop of exactly `seconds` made of `partials` sines between low and high
// Hz, each with a whole number of cycles in the loop and a random phase and
// weight: noise-like, and seamless when repeated.
tSamples PeriodicNoise(double seconds, double low, double high, int partials, std::uint32_t seed);

// White noise through a one-pole low-pass filter at about cutoff Hz.
tSamples FilteredNoise(double seconds, double cutoff, std::uint32_t seed);

// Attack then exponential decay to 1/e after `decay` seconds.
double Envelope(double t, double attack, double decay);

// Short fades at both ends, so a one-shot sound starts and stops without a click.
void FadeEdges(tSamples& samples, double seconds);

// Scales the sound so that its largest value is `peak`.
void Normalize(tSamples& samples, double peak);

// Sample-wise sum of b times weight into a (a grows to b's length).
void MixInto(tSamples& a, const tSamples& b, double weight);
