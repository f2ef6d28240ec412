/*
 * Holds one clock-seeded Mersenne Twister and a queue of preset numbers, both shared by all
 * callers: Rnd and Sla use up the queue first, then draw from the generator.
 */
#include "Willekeur.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

namespace Willekeur {

namespace {

std::mt19937 &generator()
{
    static std::mt19937 g{std::uint32_t(QDateTime::currentMSecsSinceEpoch())};
    return g;
}

std::deque<float> &reeks()
{
    static std::deque<float> r;
    return r;
}

constexpr float Bijna1 = 0.99999994f; // the largest float below 1

} // namespace

float Rnd()
{
    if (!reeks().empty()) {
        const float r = reeks().front();
        reeks().pop_front();
        return std::clamp(r, 0.0f, Bijna1);
    }
    // Capped at the largest float below 1, so the result stays under 1 whatever the float
    // distribution returns.
    return std::min(std::uniform_real_distribution<float>(0.0f, 1.0f)(generator()), Bijna1);
}

void Sla(long long n)
{
    for (; n > 0 && !reeks().empty(); --n)
        reeks().pop_front();
    std::uniform_real_distribution<float> verdeling(0.0f, 1.0f);
    for (; n > 0; --n)
        verdeling(generator());
}

void Randomize() { generator().seed(std::uint32_t(QDateTime::currentMSecsSinceEpoch())); }

int Kies(int n)
{
    if (n < 1)
        return 0;
    // The min keeps the result at most n - 1; n = 3 and Rnd 0.5 give floor(1.5) = 1.
    return std::min(n - 1, int(std::floor(double(Rnd()) * n)));
}

void ZetReeks(std::vector<float> r) { reeks().assign(r.begin(), r.end()); }

int Resterend() { return int(reeks().size()); }

} // namespace Willekeur
