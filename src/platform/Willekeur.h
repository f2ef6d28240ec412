#pragma once
// The platform's random numbers: one generator for the whole program, seeded
// from the clock at start (and again by Randomize). Tests replace the next
// numbers by a sequence of their own.

#include <vector>

namespace Willekeur {

// The next number, 0 <= r < 1, in single precision.
float Rnd();
// Seeds the generator from the clock again.
void Randomize();
// A random whole number from 0 to n - 1, as Int(Rnd * n) gives it (0 when n < 1).
int Kies(int n);
// Passes over the next n numbers, as n calls of Rnd would take them.
void Sla(long long n);

// Tests: the next calls of Rnd return these numbers, in order; afterwards
// the generator goes on. A number outside [0, 1) is clamped into it.
void ZetReeks(std::vector<float> reeks);
// How many numbers of the sequence are still to come (tests: every draw was taken).
int Resterend();

} // namespace Willekeur
