/*
 * Computes exactly with sums of roots of unity stored as integer coefficient vectors indexed by
 * exponent. Results built from such a vector go through the private constructor, which first
 * rewrites it on a fixed basis and then descends to the smallest field, so comparing and hashing
 * can work on the stored vectors directly. Sums and products lift both operands to a common order
 * before they combine coefficients. The text functions sort a value into an integer, quadratic or
 * general form with the help of its Galois conjugates, and floating point serves there only to
 * pick a sign.
 */
#include "characters/cyclotomic.h"

#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace zyk {

namespace {

// The built-in remainder takes the sign of a, so negative results are shifted up to 0..n−1:
// Mod(−1, 4) is 3. Exponents from here can index a vector.
int64_t Mod(int64_t a, int64_t n) {
    const int64_t r = a % n;
    return r < 0 ? r + n : r;
}

// Square and multiply over the bits of e. Starting from 1 % n gives 0 for n = 1, and n² has to fit
// in 64 bits because products are formed before they are reduced.
int64_t PowMod(int64_t b, int64_t e, int64_t n) {
    int64_t r = 1 % n;
    b = Mod(b, n);
    for (; e > 0; e >>= 1) {
        if (e & 1) r = r * b % n;
        b = b * b % n;
    }
    return r;
}

// Extended Euclid, keeping t·a ≡ r modulo n. For a = 3, n = 7 the last t is −2, returned as 5, and
// 3·5 = 15 ≡ 1. The result is an inverse only when a and n are coprime.
int64_t InverseMod(int64_t a, int64_t n) {
    int64_t t = 0, newT = 1, r = n, newR = Mod(a, n);
    while (newR != 0) {
        const int64_t q = r / newR;
        t = std::exchange(newT, t - q * newT);
        r = std::exchange(newR, r - q * newR);
    }
    return Mod(t, n);
}

// x ≡ a mod m, x ≡ b mod q, m and q coprime.
int64_t Crt(int64_t a, int64_t m, int64_t b, int64_t q) {
    // t is the number of steps of m needed to reach residue b. Crt(1, 4, 2, 3) gets t = 1 and
    // returns 5, which is 1 mod 4 and 2 mod 3.
    const int64_t t = Mod((b - a) % q * InverseMod(m, q), q);
    return Mod(a + m * t, m * q);
}

// The full power of p dividing n, which must be positive; 1 when p does not divide it.
int64_t PrimePower(int64_t n, int64_t p) {
    int64_t q = 1;
    while (n % p == 0) {
        n /= p;
        q *= p;
    }
    return q;
}

// g generates the units when no power g^((p−1)/f), f a prime factor of p − 1, equals 1. For p = 7,
// 2 fails because 2³ = 8 ≡ 1, and 3 is returned.
int64_t PrimitiveRoot(int64_t p) {
    const std::vector<int32_t> factors = PrimeDivisors(p - 1);
    for (int64_t g = 2;; ++g) {
        bool primitive = true;
        for (int32_t f : factors) primitive = primitive && PowMod(g, (p - 1) / f, p) != 1;
        if (primitive) return g;
    }
}

// The basis of Q(ζₙ): for each prime p, with pᵃ ‖ n, the residue of k mod pᵃ
// has a top digit (in base p) that is not the excluded one: 0 for odd p, 1
// for p = 2. The p exponents k + t·n/p differ only in that digit and their
// powers sum to 0, so each excluded power is minus the sum of the others.
void Reduce(int64_t n, std::vector<int64_t> &c) {
    for (int32_t p : PrimeDivisors(n)) {
        const int64_t q = PrimePower(n, p);
        const int64_t low = q / p;
        const int64_t excluded = p == 2 ? 1 : 0;
        const int64_t step = n / p;
        for (int64_t k = 0; k < n; ++k) {
            const int64_t v = c[static_cast<size_t>(k)];
            // The shifts by n/p are multiples of the other prime powers, so digits settled for an
            // earlier prime stay settled. They also never land on an excluded digit of p, so one
            // pass is enough. For n = 3 the number 1 turns from (1, 0, 0) into (0, −1, −1).
            if (v == 0 || (k % q) / low != excluded) continue;
            c[static_cast<size_t>(k)] = 0;
            for (int64_t t = 1; t < p; ++t) c[static_cast<size_t>((k + t * step) % n)] -= v;
        }
    }
}

// Whether the reduced c, in Q(ζₙ), is fixed by ζ ↦ ζ^a.
bool FixedBy(int64_t n, const std::vector<int64_t> &c, int64_t a) {
    // The map only permutes exponents, since a is prime to n, but may move them off the basis. The
    // image must be reduced again before comparing coefficients means comparing numbers.
    std::vector<int64_t> d(c.size(), 0);
    for (int64_t k = 0; k < n; ++k)
        if (c[static_cast<size_t>(k)] != 0) d[static_cast<size_t>(k * a % n)] += c[static_cast<size_t>(k)];
    Reduce(n, d);
    return d == c;
}

// The same number in Q(ζ_{n/p}), given that it lies there.
std::vector<int64_t> Down(int64_t n, int64_t p, const std::vector<int64_t> &c) {
    const int64_t m = n / p;
    std::vector<int64_t> d(static_cast<size_t>(m), 0);
    if (m % p == 0) {
        // The average over ζ ↦ ζ^(1+t·m) keeps the powers with p | k alone.
        for (int64_t k = 0; k < n; k += p) d[static_cast<size_t>(k / p)] += c[static_cast<size_t>(k)];
        Reduce(m, d);
        return d;
    }
    // p ‖ n: the average over the p − 1 maps fixing ζ_m; the powers with p ∤ k
    // average to minus their part in Q(ζ_m).
    for (int64_t k = 0; k < n; ++k) {
        const int64_t v = c[static_cast<size_t>(k)];
        if (v == 0) continue;
        if (k % p == 0) {
            d[static_cast<size_t>(k / p)] += (p - 1) * v;
        } else {
            // ka agrees with k modulo m and is divisible by p, so ζₙ^k is ζₘ^(ka/p) times a
            // nontrivial p-th root of unity. The conjugates of that root sum to −1, hence the
            // subtraction.
            const int64_t ka = Crt(k % m, m, 0, p);
            d[static_cast<size_t>(ka / p)] -= v;
        }
    }
    Reduce(m, d);
    for (int64_t &v : d) {
        // d now holds p − 1 times the number on the smaller basis. For n = p = 3 the vector (0,
        // −1, −1) gives d = 2, and dividing by 2 returns 1.
        if (v % (p - 1) != 0) throw std::logic_error("cyclotomic: inexact descent");
        v /= p - 1;
    }
    return d;
}

// Removes one prime at a time and starts over after each success, because n and its prime divisors
// have changed. c must be reduced on entry, and Down returns it reduced for the next round.
void Shrink(int64_t &n, std::vector<int64_t> &c) {
    for (bool again = true; again && n > 1;) {
        again = false;
        for (int32_t p : PrimeDivisors(n)) {
            const int64_t m = n / p;
            // a generates the group of maps fixing Q(ζₘ), so this single test decides whether the
            // number lies there. When 2 divides n exactly both fields coincide; a stays 1 and the
            // step down needs no test.
            int64_t a = 1;
            if (m % p == 0)
                a = 1 + m;
            else if (p != 2)
                a = Crt(1, m, PrimitiveRoot(p), p);
            if (a != 1 && !FixedBy(n, c, a)) continue;
            c = Down(n, p, c);
            n = m;
            again = true;
            break;
        }
    }
}

}  // namespace

Cyclotomic::Cyclotomic(int64_t integer) : n_(1), c_{integer} {}

// Reduce has to run before Shrink, whose fixed-point test compares against a reduced vector.
Cyclotomic::Cyclotomic(int32_t n, std::vector<int64_t> coefficients) {
    int64_t m = n;
    Reduce(m, coefficients);
    Shrink(m, coefficients);
    n_ = static_cast<int32_t>(m);
    c_ = std::move(coefficients);
}

Cyclotomic Cyclotomic::FromPowers(int32_t n, std::vector<int64_t> coefficients) {
    if (n < 1 || coefficients.size() != static_cast<size_t>(n)) throw std::invalid_argument("cyclotomic: size");
    return Cyclotomic(n, std::move(coefficients));
}

// k may be negative or exceed n. RootOfUnity(2, 1) reduces to −1 and ends as an integer with
// conductor 1.
Cyclotomic Cyclotomic::RootOfUnity(int32_t n, int64_t k) {
    std::vector<int64_t> c(static_cast<size_t>(n), 0);
    c[static_cast<size_t>(Mod(k, n))] = 1;
    return Cyclotomic(n, std::move(c));
}

std::vector<int64_t> Cyclotomic::Lifted(const Cyclotomic &x, int32_t m) {
    std::vector<int64_t> d(static_cast<size_t>(m), 0);
    // ζₙ = ζₘ^(m/n), so exponents are stretched by this factor; m must be a multiple of the
    // conductor.
    const int64_t f = m / x.n_;
    for (int64_t k = 0; k < x.n_; ++k) d[static_cast<size_t>(k * f)] += x.c_[static_cast<size_t>(k)];
    return d;
}

// The sum can fall into a smaller field, as ζ₃ + ζ₃² = −1 does, so it is built through the
// reducing constructor.
Cyclotomic operator+(const Cyclotomic &x, const Cyclotomic &y) {
    const int32_t m = std::lcm(x.n_, y.n_);
    std::vector<int64_t> a = Cyclotomic::Lifted(x, m);
    const std::vector<int64_t> b = Cyclotomic::Lifted(y, m);
    for (size_t k = 0; k < a.size(); ++k) a[k] += b[k];
    return Cyclotomic(m, std::move(a));
}

// Changing signs leaves both basis and conductor as they are, so no reduction is needed.
Cyclotomic Cyclotomic::operator-() const {
    Cyclotomic r = *this;
    for (int64_t &v : r.c_) v = -v;
    return r;
}

Cyclotomic operator-(const Cyclotomic &x, const Cyclotomic &y) { return x + (-y); }

Cyclotomic operator*(const Cyclotomic &x, const Cyclotomic &y) {
    const int32_t m = std::lcm(x.n_, y.n_);
    const std::vector<int64_t> a = Cyclotomic::Lifted(x, m);
    const std::vector<int64_t> b = Cyclotomic::Lifted(y, m);
    std::vector<int64_t> d(static_cast<size_t>(m), 0);
    for (size_t i = 0; i < a.size(); ++i) {
        // Lifted vectors are mostly zeros when the conductors differ widely, so zero factors are
        // skipped. Exponents add modulo m since ζₘ^m = 1.
        if (a[i] == 0) continue;
        for (size_t j = 0; j < b.size(); ++j)
            if (b[j] != 0) d[(i + j) % static_cast<size_t>(m)] += a[i] * b[j];
    }
    return Cyclotomic(m, std::move(d));
}

Cyclotomic Cyclotomic::Galois(int64_t a) const {
    std::vector<int64_t> d(c_.size(), 0);
    const int64_t am = Mod(a, n_);
    for (int64_t k = 0; k < n_; ++k)
        if (c_[static_cast<size_t>(k)] != 0) d[static_cast<size_t>(k * am % n_)] += c_[static_cast<size_t>(k)];
    return Cyclotomic(n_, std::move(d));
}

double Cyclotomic::Re() const {
    double s = 0;
    for (int32_t k = 0; k < n_; ++k)
        if (c_[static_cast<size_t>(k)] != 0)
            s += static_cast<double>(c_[static_cast<size_t>(k)]) * std::cos(2 * std::numbers::pi * k / n_);
    return s;
}

double Cyclotomic::Im() const {
    double s = 0;
    for (int32_t k = 0; k < n_; ++k)
        if (c_[static_cast<size_t>(k)] != 0)
            s += static_cast<double>(c_[static_cast<size_t>(k)]) * std::sin(2 * std::numbers::pi * k / n_);
    // Sines that cancel only up to rounding would leave a tiny imaginary part on a real number; it
    // is set to zero.
    return std::abs(s) < 1e-12 ? 0.0 : s;
}

// Folds in the same two members that equality compares, so equal numbers hash alike.
size_t Cyclotomic::Hash() const {
    size_t h = std::hash<int32_t>()(n_);
    for (int64_t v : c_) h = h * 1000003U ^ std::hash<int64_t>()(v);
    return h;
}

namespace {

const char *const kSub[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
const char *const kSup[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
const std::string kMinus = "−";

// Each digit maps to a multi-byte string, so 12 becomes ₁₂. v must not be negative, as a sign has
// no table entry.
std::string Digits(int64_t v, const char *const *table) {
    std::string out;
    for (char ch : std::to_string(v)) out += table[ch - '0'];
    return out;
}

std::string IntegerText(int64_t v) { return v < 0 ? kMinus + std::to_string(-v) : std::to_string(v); }

// "a + b·unit" with unit a text such as "i" or "√5": 1 and −1 drop the
// coefficient, and a zero part drops out.
std::string Combination(int64_t a, int64_t b, const std::string &unit) {
    auto unitPart = [&unit](int64_t v) {
        const int64_t m = v < 0 ? -v : v;
        return (m == 1 ? std::string() : std::to_string(m)) + unit;
    };
    // Testing b first makes 0, 0 print as 0. With a = −1, b = −1 and unit √5 the last line gives
    // −1 − √5.
    if (b == 0) return IntegerText(a);
    if (a == 0) return (b < 0 ? kMinus : std::string()) + unitPart(b);
    return IntegerText(a) + (b < 0 ? " " + kMinus + " " : std::string(" + ")) + unitPart(b);
}

}  // namespace

// Works per prime power q and lifts each local generator to be 1 modulo the rest of n, so the
// generators act independently. For n = 12 they are 7 (3 mod 4, 1 mod 3) and 5 (1 mod 4, 2 mod 3).
std::vector<int64_t> UnitGenerators(int64_t n) {
    std::vector<int64_t> gens;
    for (int32_t p : PrimeDivisors(n)) {
        const int64_t q = PrimePower(n, p);
        const int64_t rest = n / q;
        std::vector<int64_t> local;
        if (p == 2) {
            // The units modulo 4 are generated by −1, from 8 on 5 is needed too, and modulo 2
            // there is nothing to generate.
            if (q >= 4) local.push_back(q - 1);
            if (q >= 8) local.push_back(5);
        } else {
            int64_t g = PrimitiveRoot(p);
            // A primitive root modulo p generates the units of the higher powers unless its
            // (p−1)-th power is already 1 modulo p²; then g + p does.
            if (q > p && PowMod(g, p - 1, static_cast<int64_t>(p) * p) == 1) g += p;
            local.push_back(g);
        }
        for (int64_t g : local) gens.push_back(rest == 1 ? g : Crt(1, rest, g, q));
    }
    return gens;
}

namespace {

enum class Form { Integer, Gaussian, Omega, Root, Zeta };

struct Quadratic {
    int64_t s = 0;  // x = (s + f·√d)/2
    int64_t f = 0;
    int64_t d = 0;
};

// Takes the first conjugate y that differs from x and checks that the generators keep {x, y}
// together, so x has exactly two conjugates. Then x + y and (x − y)² are integers. For ζ₅ + ζ₅⁴
// they are −1 and 5, which gives (−1 + √5)/2. out is written only on success.
bool AsQuadratic(const Cyclotomic &x, Quadratic &out) {
    const std::vector<int64_t> gens = UnitGenerators(x.Conductor());
    Cyclotomic y = x;
    for (int64_t g : gens) {
        const Cyclotomic z = x.Galois(g);
        if (z != x) {
            y = z;
            break;
        }
    }
    if (y == x) return false;
    for (int64_t g : gens) {
        const Cyclotomic zx = x.Galois(g), zy = y.Galois(g);
        if ((zx != x && zx != y) || (zy != x && zy != y)) return false;
    }
    const Cyclotomic s = x + y;
    const Cyclotomic diff = x - y;
    const Cyclotomic D = diff * diff;
    if (!s.IsInteger() || !D.IsInteger()) return false;
    int64_t d = D.Integer(), f = 1;
    // Moves square factors from d into f: 20 becomes d = 5, f = 2.
    for (int64_t p = 2; p * p <= (d < 0 ? -d : d); ++p)
        while (d % (p * p) == 0) {
            d /= p * p;
            f *= p;
        }
    // The square forgets which of x and y is the larger, so the approximate difference supplies
    // the sign of f.
    const double part = d > 0 ? diff.Re() : diff.Im();
    out = {s.Integer(), part < 0 ? -f : f, d};
    return true;
}

Form FormOf(const Cyclotomic &x, Quadratic *q) {
    if (x.IsInteger()) return Form::Integer;
    if (x.Conductor() == 4) return Form::Gaussian;
    // The basis for conductor 3 is ω and ω̄ without 1, so a single nonzero coefficient means a
    // plain multiple of one of them.
    if (x.Conductor() == 3 && (x.Coefficient(1) == 0 || x.Coefficient(2) == 0)) return Form::Omega;
    // Real ones only: an imaginary one such as ζ₇ + ζ₇² + ζ₇⁴ reads better as it is.
    Quadratic local;
    if (x.Conjugate() == x && AsQuadratic(x, q ? *q : local)) return Form::Root;
    return Form::Zeta;
}

}  // namespace

int32_t ZetaTermCount(const Cyclotomic &x) {
    if (FormOf(x, nullptr) != Form::Zeta) return 0;
    int32_t count = 0;
    for (int32_t k = 0; k < x.Conductor(); ++k) count += x.Coefficient(k) != 0 ? 1 : 0;
    return count;
}

std::string CyclotomicText(const Cyclotomic &x) {
    Quadratic q;
    switch (FormOf(x, &q)) {
    case Form::Integer: return IntegerText(x.Integer());
    case Form::Gaussian: return Combination(x.Coefficient(0), x.Coefficient(1), "i");
    case Form::Omega:
        return x.Coefficient(2) == 0 ? Combination(0, x.Coefficient(1), "ω") : Combination(0, x.Coefficient(2), "ω̄");
    case Form::Root: {
        const int64_t ad = q.d < 0 ? -q.d : q.d;
        const std::string unit = q.d < 0 ? (ad == 1 ? "i" : "i√" + std::to_string(ad)) : "√" + std::to_string(ad);
        // When both parts are even the denominator cancels: √2 arrives as s = 0, f = 2, d = 2 and
        // prints without a fraction.
        if (q.s % 2 == 0 && q.f % 2 == 0) return Combination(q.s / 2, q.f / 2, unit);
        if (q.s == 0) return (q.f < 0 ? kMinus : std::string()) + Combination(0, q.f < 0 ? -q.f : q.f, unit) + "/2";
        std::string text = "(";
        text += Combination(q.s, q.f, unit);
        return text + ")/2";
    }
    case Form::Zeta: break;
    }
    std::string out;
    std::string zeta = "ζ";
    zeta += Digits(x.Conductor(), kSub);
    for (int32_t k = 0; k < x.Conductor(); ++k) {
        const int64_t v = x.Coefficient(k);
        if (v == 0) continue;
        const int64_t m = v < 0 ? -v : v;
        // The sign goes out before the magnitude, so the first term gets a bare minus and later
        // ones a spaced operator.
        if (out.empty())
            out += v < 0 ? kMinus : "";
        else
            out += v < 0 ? " " + kMinus + " " : " + ";
        // The constant term has no power to print, so its coefficient must be written even when it
        // is 1.
        const std::string power = k == 0 ? "" : zeta + (k == 1 ? "" : Digits(k, kSup));
        if (power.empty())
            out += std::to_string(m);
        else
            out += (m == 1 ? "" : std::to_string(m)) + power;
    }
    return out;
}

}  // namespace zyk
