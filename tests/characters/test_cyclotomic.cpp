// Exact cyclotomic numbers: equal numbers written differently are equal,
// arithmetic agrees with complex numbers, and the texts are the readable ones.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>

#include "characters/cyclotomic.h"

namespace {

using namespace zyk;
using C = std::complex<double>;

// Builds numbers from roots of unity and checks them by exact equality, by floating-point
// evaluation, by conductor and by printed text. Z is the short way to write ζₙ to the power k, and
// nearly all expected values are sums and products of such calls. Direct evaluates coefficients
// without using Cyclotomic, so it gives an independent result to hold against Re and Im. The
// square roots of 2, 3 and 5 are formed from roots of unity rather than entered as radicals.
Cyclotomic Z(int32_t n, int64_t k) { return Cyclotomic::RootOfUnity(n, k); }

// c[k] is the coefficient of e^(2πik/n), so with n = 4 the list {0, 1, 0, 0} gives i up to
// rounding.
C Direct(int32_t n, const std::vector<int64_t> &c) {
    C s = 0;
    for (size_t k = 0; k < c.size(); ++k)
        s += static_cast<double>(c[k]) * std::polar(1.0, 2 * std::numbers::pi * static_cast<double>(k) / n);
    return s;
}

C Complex(const Cyclotomic &x) { return {x.Re(), x.Im()}; }

TEST(Cyclotomic, EqualNumbersWrittenDifferentlyAreEqual) {
    EXPECT_EQ(Z(3, 0) + Z(3, 1) + Z(3, 2), Cyclotomic(0));
    EXPECT_EQ(Z(8, 2), Z(4, 1));
    // ζ₆ stands at 60° and ζ₃² at 240°, exactly opposite, hence the minus sign.
    EXPECT_EQ(Z(6, 1), -Z(3, 2));
    EXPECT_EQ(Z(12, 3), Z(4, 1));
    EXPECT_EQ(Z(10, 5), Cyclotomic(-1));
    // Gauss: ζ₅ − ζ₅² − ζ₅³ + ζ₅⁴ = √5, and ζ₈ + ζ₈⁻¹ = √2.
    const Cyclotomic sqrt5 = Z(5, 1) - Z(5, 2) - Z(5, 3) + Z(5, 4);
    EXPECT_EQ(sqrt5 * sqrt5, Cyclotomic(5));
    const Cyclotomic sqrt2 = Z(8, 1) + Z(8, 7);
    EXPECT_EQ(sqrt2 * sqrt2, Cyclotomic(2));
    // √2 needs the 8th roots of unity and √5 the 5th, so their product needs the 40th.
    EXPECT_EQ((sqrt2 * sqrt5).Conductor(), 40);
    EXPECT_EQ(Cyclotomic(7).Conductor(), 1);
    EXPECT_EQ((Z(15, 5) + Z(15, 10)).Conductor(), 1);  // ω + ω̄ = −1
}

TEST(Cyclotomic, ArithmeticAgreesWithComplexNumbers) {
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        // n and m are drawn separately from 1 to 60, so sums and products usually have to join two
        // different fields.
        const int32_t n = 1 + static_cast<int32_t>(rng() % 60), m = 1 + static_cast<int32_t>(rng() % 60);
        std::vector<int64_t> a(static_cast<size_t>(n)), b(static_cast<size_t>(m));
        for (auto &v : a) v = static_cast<int64_t>(rng() % 7) - 3;
        for (auto &v : b) v = static_cast<int64_t>(rng() % 7) - 3;
        const Cyclotomic x = Cyclotomic::FromPowers(n, a), y = Cyclotomic::FromPowers(m, b);
        EXPECT_LT(std::abs(Complex(x) - Direct(n, a)), 1e-9);
        EXPECT_LT(std::abs(Complex(x + y) - (Direct(n, a) + Direct(m, b))), 1e-9);
        // The product has larger values and more rounding than the sum, so its tolerance is ten
        // times wider.
        EXPECT_LT(std::abs(Complex(x * y) - Direct(n, a) * Direct(m, b)), 1e-8);
        EXPECT_LT(std::abs(Complex(x.Conjugate()) - std::conj(Direct(n, a))), 1e-9);
        EXPECT_EQ(x - x, Cyclotomic(0));
        EXPECT_EQ(x * y, y * x);
        // ζ ↦ ζ^a on the powers directly.
        const int64_t unit = 1 + 2 * static_cast<int64_t>(n) * m;  // prime to both
        std::vector<int64_t> moved(static_cast<size_t>(n), 0);
        for (size_t k = 0; k < a.size(); ++k) moved[static_cast<size_t>(static_cast<int64_t>(k) * unit % n)] += a[k];
        EXPECT_EQ(x.Galois(unit), Cyclotomic::FromPowers(n, moved));
    }
}

TEST(Cyclotomic, ConductorIsTheSmallestField) {
    // A number lies in Q(ζₘ) exactly when it is fixed by ζ ↦ ζ^(1+m) and the like;
    // here: sums over a subgroup of the units are the Gauss periods of smaller fields.
    const Cyclotomic period = Z(7, 1) + Z(7, 2) + Z(7, 4);
    EXPECT_EQ(period.Conductor(), 7);
    EXPECT_EQ((period + period.Conjugate()).Conductor(), 1);  // = −1
    EXPECT_EQ(Z(9, 3).Conductor(), 3);
    EXPECT_EQ((Z(9, 1) + Z(9, 4) + Z(9, 7)).Conductor(), 1);  // ζ₉(1 + ω + ω̄) = 0
    // ζ₁₆² is ζ₈ and ζ₁₆¹⁴ is ζ₈⁷, so this is √2 again, with conductor 8.
    EXPECT_EQ((Z(16, 2) + Z(16, 14)).Conductor(), 8);
}

TEST(Cyclotomic, Texts) {
    const Cyclotomic omega = Z(3, 1), i = Z(4, 1);
    const Cyclotomic sqrt5 = Z(5, 1) - Z(5, 2) - Z(5, 3) + Z(5, 4);
    const Cyclotomic sqrt2 = Z(8, 1) + Z(8, 7);
    // ζ₁₂ and its conjugate add up to 2 cos 30° = √3.
    const Cyclotomic sqrt3 = Z(12, 1) + Z(12, 11);
    const struct {
        Cyclotomic x;
        const char *text;
    } cases[] = {
        {Cyclotomic(0), "0"},
        {Cyclotomic(-3), "−3"},
        {i, "i"},
        {-i, "−i"},
        {Cyclotomic(1) - i - i, "1 − 2i"},
        {omega, "ω"},
        {omega.Conjugate(), "ω̄"},
        {-omega - omega, "−2ω"},
        {-Z(5, 2) - Z(5, 3), "(1 + √5)/2"},
        {-Z(5, 1) - Z(5, 4), "(1 − √5)/2"},
        {Z(5, 1) + Z(5, 4), "(−1 + √5)/2"},
        {sqrt2, "√2"},
        {-sqrt2 - sqrt2, "−2√2"},
        {sqrt3 + Cyclotomic(1), "1 + √3"},
        {sqrt5 * sqrt2, "√10"},
        {Z(7, 1) + Z(7, 2) + Z(7, 4), "ζ₇ + ζ₇² + ζ₇⁴"},
        {Z(15, 1), "ζ₁₅"},
        {-Z(5, 1) - Z(5, 1), "−2ζ₅"},
    };
    for (const auto &c : cases) EXPECT_EQ(CyclotomicText(c.x), c.text);
    EXPECT_EQ(ZetaTermCount(Z(7, 1) + Z(7, 2) + Z(7, 4)), 3);
    // √5 is shown as a radical, so although it was built from four powers of ζ₅ no ζ term is
    // counted.
    EXPECT_EQ(ZetaTermCount(sqrt5), 0);
}

}  // namespace
