#pragma once
// Exact numbers of a cyclotomic field Q(ζₙ) with integer coefficients, the
// values characters take. A value is held in the smallest field it lies in,
// on a fixed basis of powers of ζₙ, so that equal numbers are equal values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "structure/primes.h"

namespace zyk {

class Cyclotomic {
public:
    Cyclotomic() : Cyclotomic(0) {}
    explicit Cyclotomic(int64_t integer);
    // Σ coefficients[k] · ζₙ^k, k = 0..n−1.
    static Cyclotomic FromPowers(int32_t n, std::vector<int64_t> coefficients);
    static Cyclotomic RootOfUnity(int32_t n, int64_t k);

    // The conductor: the smallest n with the number in Q(ζₙ) (1 for integers;
    // never 2 mod 4).
    int32_t Conductor() const { return n_; }
    // Coefficient of ζₙ^k on the basis (0 off the basis).
    int64_t Coefficient(int32_t k) const { return c_[static_cast<size_t>(k)]; }
    bool IsInteger() const { return n_ == 1; }
    int64_t Integer() const { return c_[0]; }  // when IsInteger()

    // ζ ↦ ζ^a, a prime to the conductor (taken modulo it).
    Cyclotomic Galois(int64_t a) const;
    Cyclotomic Conjugate() const { return Galois(-1); }
    double Re() const;
    double Im() const;

    friend Cyclotomic operator+(const Cyclotomic &x, const Cyclotomic &y);
    friend Cyclotomic operator-(const Cyclotomic &x, const Cyclotomic &y);
    friend Cyclotomic operator*(const Cyclotomic &x, const Cyclotomic &y);
    Cyclotomic operator-() const;
    bool operator==(const Cyclotomic &other) const = default;
    bool operator<(const Cyclotomic &other) const { return n_ != other.n_ ? n_ < other.n_ : c_ < other.c_; }
    size_t Hash() const;

private:
    // In Q(ζₙ) for this n, not yet reduced to the conductor.
    Cyclotomic(int32_t n, std::vector<int64_t> coefficients);
    // Both in Q(ζₘ), m the lcm of the conductors, as unreduced coefficients.
    static std::vector<int64_t> Lifted(const Cyclotomic &x, int32_t m);

    int32_t n_ = 1;
    std::vector<int64_t> c_;
};

struct CyclotomicHash {
    size_t operator()(const Cyclotomic &x) const { return x.Hash(); }
};

// The exact text of a value: integers, a + bi, multiples of ω and ω̄
// (ω = ζ₃), forms with a square root such as (−1 + √5)/2 or i√7, and
// otherwise a sum of powers of ζₙ such as ζ₇ + ζ₇² + ζ₇⁴. Negative signs
// are "−" (U+2212).
std::string CyclotomicText(const Cyclotomic &x);
// How many terms the text has when it is a sum of powers of ζₙ; 0 for the
// other forms. Long ones get a short name in a table.
int32_t ZetaTermCount(const Cyclotomic &x);

// Generators of the units modulo n, one or two per prime power.
std::vector<int64_t> UnitGenerators(int64_t n);

}  // namespace zyk
