#include "structure/naming.h"

#include <algorithm>

#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include "structure/decomposition.h"
#include "structure/linear.h"

namespace zyk {

std::string Superscript(int64_t n) {
    static const char *const digits[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                         "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string out = n < 0 ? "\u207B" : "";
    for (char c : std::to_string(n < 0 ? -n : n)) out += digits[c - '0'];
    return out;
}

std::vector<std::string> GroupName::others() const {
    std::vector<std::string> out;
    for (size_t i = 1; i < names.size(); ++i) out.push_back(names[i].text);
    return out;
}

namespace {

const char *const kTimes = " \xC3\x97 ";  // " × "

std::string named(const char *family, int64_t n) { return std::string(family) + "(" + std::to_string(n) + ")"; }

int32_t ord(const BaseGroup &G, int32_t x) { return G.ElemOrd[static_cast<size_t>(x)]; }

bool generates(const BaseGroup &G, const Subgroup &H, const std::vector<int32_t> &gens) {
    SubgroupBuilder b(G);
    for (int32_t g : gens) b.add(g);
    return b.order() == H.order();
}

bool isPowerOf2(int64_t m) { return m > 0 && (m & (m - 1)) == 0; }

int64_t factorial(int32_t n) {
    int64_t f = 1;
    for (int32_t i = 2; i <= n; ++i) f *= i;
    return f;
}

// n with n! = order * scale, or 0.
int32_t factorialRoot(int64_t order, int64_t scale) {
    for (int32_t n = 1; n <= 20; ++n) {
        const int64_t f = factorial(n);
        if (f == order * scale) return n;
        if (f > order * scale) break;
    }
    return 0;
}

// --- abelian groups ---------------------------------------------------------

// A basis of an abelian H: elements of prime-power order whose orders
// multiply to |H| and that generate H, ascending by order. Per prime, each
// step takes an element whose order modulo the part built so far is largest
// and equals its own order, so that it meets that part trivially.
std::optional<std::vector<int32_t>> abelianBasis(const BaseGroup &G, const Subgroup &H) {
    std::map<int32_t, std::vector<int32_t>> byPrime;  // the Sylow subgroups without 1
    for (int32_t x : H.elements) {
        int32_t q = ord(G, x);
        if (q == 1) continue;
        int32_t p = 2;
        while (q % p != 0) ++p;
        while (q % p == 0) q /= p;
        if (q == 1) byPrime[p].push_back(x);
    }
    std::vector<int32_t> basis;
    for (const auto &[p, sylow] : byPrime) {
        SubgroupBuilder part(G);
        while (static_cast<size_t>(part.order()) < sylow.size() + 1) {
            int32_t most = 0, pick = 0, pickExp = -1;
            for (int32_t x : sylow) {
                int32_t f = 0;
                int32_t pf = 1;
                for (int32_t y = x; !part.contains(y); y = Power(G, y, p)) {
                    ++f;
                    pf *= p;
                }
                most = std::max(most, f);
                if (f > pickExp && ord(G, x) == pf) {
                    pick = x;
                    pickExp = f;
                }
            }
            if (pick == 0 || pickExp != most) return std::nullopt;
            part.add(pick);
            basis.push_back(pick);
        }
    }
    std::stable_sort(basis.begin(), basis.end(), [&G](int32_t a, int32_t b) { return ord(G, a) < ord(G, b); });
    int64_t product = 1;
    for (int32_t x : basis) product *= ord(G, x);
    if (product != H.order() || !generates(G, H, basis)) return std::nullopt;
    return basis;
}

std::vector<ProvedName> abelianNames(const BaseGroup &G, const Subgroup &H) {
    if (H.order() == 1) return {ProvedName{"C(1)", {}, "cyclic", "G = {1}"}};
    std::vector<ProvedName> names;
    for (int32_t x : H.elements) {
        if (ord(G, x) == H.order()) {
            names.push_back({named("C", H.order()), {x}, "cyclic", "a" + Superscript(H.order()) + " = 1"});
            break;
        }
    }
    const auto basis = abelianBasis(G, H);
    if (basis && (names.empty() || basis->size() > 1)) {
        ProvedName product;
        for (int32_t x : *basis) {
            if (!product.text.empty()) product.text += kTimes;
            product.text += named("C", ord(G, x));
        }
        product.witnesses = *basis;
        product.kind = "abelian";
        for (size_t i = 0; i < basis->size(); ++i) {
            if (i > 0) product.relations += " = ";
            product.relations += std::string(1, static_cast<char>('a' + i)) + Superscript(ord(G, (*basis)[i]));
        }
        product.relations += " = 1, alle vertauschen";
        names.push_back(std::move(product));
    }
    return names;
}

// --- S(n) and A(n): generators found class by class -------------------------

constexpr int64_t kSearchBudget = 200000;

using PairTest = std::function<bool(size_t i, size_t j, int32_t a, int32_t b)>;

// Finds x_1..x_len, x_1 among `firsts`, the others from `pool`, every pair
// passing `ok`, that generate H. Stops after `budget` candidates tried.
struct ChainSearch {
    const BaseGroup &G;
    const Subgroup &H;
    size_t length;
    const std::vector<int32_t> &firsts;
    const std::vector<int32_t> &pool;
    PairTest ok;
    int64_t budget;
    std::vector<int32_t> chain;

    bool run() {
        if (chain.size() == length) return generates(G, H, chain);
        for (int32_t c : chain.empty() ? firsts : pool) {
            if (--budget < 0) return false;
            bool fits = true;
            for (size_t k = 0; k < chain.size() && fits; ++k) fits = ok(k, chain.size(), chain[k], c);
            if (!fits) continue;
            chain.push_back(c);
            if (run()) return true;
            chain.pop_back();
        }
        return false;
    }
};

std::optional<ProvedName> symmetricName(const BaseGroup &G, const Subgroup &H,
                                        const std::vector<ConjugacyClass> &classes) {
    const int32_t n = factorialRoot(H.order(), 1);
    if (n < 3) return std::nullopt;
    // The transpositions: one class of involutions of size n(n-1)/2; in
    // S(6) an outer automorphism gives a second such class, which serves too.
    for (const ConjugacyClass &c : classes) {
        if (c.order != 2 || c.size != n * (n - 1) / 2) continue;
        const std::vector<int32_t> first{c.rep};
        ChainSearch search{G,
                           H,
                           static_cast<size_t>(n - 1),
                           first,
                           c.members,
                           [&G](size_t i, size_t j, int32_t a, int32_t b) {
                               if (j == i + 1) return ord(G, Mul(G, a, b)) == 3;
                               return a != b && Mul(G, a, b) == Mul(G, b, a);
                           },
                           kSearchBudget,
                           {}};
        if (search.run())
            return ProvedName{named("S", n), search.chain, "symmetric",
                              "s\u1D62\u00B2 = (s\u1D62\u00B7s\u1D62\u208A\u2081)\u00B3 = 1, "
                              "(s\u1D62\u00B7s\u2C7C)\u00B2 = 1 f\u00FCr |i \u2212 j| \u2265 2"};
    }
    return std::nullopt;
}

std::optional<ProvedName> alternatingName(const BaseGroup &G, const Subgroup &H,
                                          const std::vector<ConjugacyClass> &classes) {
    const int32_t n = factorialRoot(H.order(), 2);
    if (n < 4) return std::nullopt;
    // The 3-cycles: one class of size n(n-1)(n-2)/3, two of size 4 in A(4).
    const int32_t size = n == 4 ? 4 : n * (n - 1) * (n - 2) / 3;
    std::vector<int32_t> firsts, pool;
    for (const ConjugacyClass &c : classes) {
        if (c.order != 3 || c.size != size) continue;
        firsts.push_back(c.rep);
        pool.insert(pool.end(), c.members.begin(), c.members.end());
    }
    if (firsts.empty()) return std::nullopt;
    ChainSearch search{G,
                       H,
                       static_cast<size_t>(n - 2),
                       firsts,
                       pool,
                       [&G](size_t, size_t, int32_t a, int32_t b) { return ord(G, Mul(G, a, b)) == 2; },
                       kSearchBudget,
                       {}};
    if (search.run())
        return ProvedName{named("A", n), search.chain, "alternating",
                          "u\u1D62\u00B3 = (u\u1D62\u00B7u\u2C7C)\u00B2 = 1 f\u00FCr i \u2260 j"};
    return std::nullopt;
}

// --- D(n), Q(2^k), Dic(n): a cyclic subgroup of index 2 and one more element --

// r of order n = |H|/2 and x outside <r> with x^2 = r^square and
// x^-1 r x = r^exponent.
std::optional<std::vector<int32_t>> indexTwoCyclic(const BaseGroup &G, const Subgroup &H, int32_t square,
                                                   int32_t exponent) {
    const int32_t n = H.order() / 2;
    ElementSet tried(G.OrdG);
    for (int32_t r : H.elements) {
        if (ord(G, r) != n || tried.contains(r)) continue;
        ElementSet cyclic(G.OrdG);
        for (int32_t y = 1, i = 0; i < n; ++i, y = Mul(G, y, r)) {
            cyclic.insert(y);
            tried.insert(y);
        }
        const int32_t xx = Power(G, r, square);
        const int32_t image = Power(G, r, exponent);
        for (int32_t x : H.elements) {
            if (cyclic.contains(x) || Mul(G, x, x) != xx || Conj(G, r, x) != image) continue;
            if (generates(G, H, {r, x})) return std::vector<int32_t>{r, x};
        }
    }
    return std::nullopt;
}

std::optional<ProvedName> dihedralName(const BaseGroup &G, const Subgroup &H) {
    if (H.order() % 2 != 0 || H.order() < 6) return std::nullopt;
    const int32_t n = H.order() / 2;
    if (auto w = indexTwoCyclic(G, H, 0, -1))
        return ProvedName{named("D", n), *w, "dihedral",
                          "r" + Superscript(n) + " = s\u00B2 = 1, s\u00B7r\u00B7s\u207B\u00B9 = r\u207B\u00B9"};
    return std::nullopt;
}

std::optional<ProvedName> dicyclicName(const BaseGroup &G, const Subgroup &H) {
    if (H.order() % 4 != 0 || H.order() < 8) return std::nullopt;
    const int32_t m = H.order() / 4;
    if (auto w = indexTwoCyclic(G, H, m, -1))
        return ProvedName{isPowerOf2(m) ? named("Q", H.order()) : named("Dic", m), *w,
                          isPowerOf2(m) ? "quaternion" : "dicyclic",
                          "a" + Superscript(2 * m) + " = 1, x\u00B2 = a" + Superscript(m) +
                              ", x\u207B\u00B9\u00B7a\u00B7x = a\u207B\u00B9"};
    return std::nullopt;
}

// SD(2^k) and M(2^k), k >= 4: a of order 2^(k-1), b an involution outside
// <a> with b a b = a^(2^(k-2) - 1), or + 1.
std::optional<ProvedName> twoPowerName(const BaseGroup &G, const Subgroup &H, bool semidihedral) {
    if (H.order() < 16 || !isPowerOf2(H.order())) return std::nullopt;
    const int32_t n = H.order() / 2;
    const int32_t e = semidihedral ? n / 2 - 1 : n / 2 + 1;
    if (auto w = indexTwoCyclic(G, H, 0, e))
        return ProvedName{named(semidihedral ? "SD" : "M", H.order()), *w, semidihedral ? "semidihedral" : "modular",
                          "a" + Superscript(n) + " = b\u00B2 = 1, b\u00B7a\u00B7b\u207B\u00B9 = a" + Superscript(e)};
    return std::nullopt;
}

// --- direct products --------------------------------------------------------

constexpr size_t kNormalLimit = 400;

enum class SplitResult { Found, Indecomposable, GaveUp };

// A complement K of Z = Z(N) in C = C_H(N) that is normal in H, so that
// H = N x K; N normal in H. Any such K contains W = [C, H] and the elements
// of C of order prime to |Z|, and every subgroup of C above W is normal in
// H; the rest is taken greedily, larger orders first, keeping K and Z apart.
// A miss proves nothing, it only leaves the product unnamed.
std::optional<Subgroup> complementOfCentre(const BaseGroup &G, const Subgroup &H, const Subgroup &N,
                                           const Subgroup &C) {
    std::vector<int32_t> centre;
    for (int32_t z : N.elements)
        if (C.contains(z)) centre.push_back(z);
    const auto z = static_cast<int64_t>(centre.size());
    if (static_cast<int64_t>(N.order()) * C.order() != H.order() * z) return std::nullopt;
    auto meetsCentre = [&centre](const SubgroupBuilder &b) {
        return std::any_of(centre.begin() + 1, centre.end(), [&b](int32_t c) { return b.contains(c); });
    };
    std::vector<int32_t> comms;
    for (int32_t c : C.generators)
        for (int32_t h : H.generators) comms.push_back(Comm(G, c, h));
    SubgroupBuilder K(G);
    for (int32_t w : NormalClosure(G, H, comms).generators) K.add(w);
    for (int32_t c : C.elements)
        if (std::gcd(static_cast<int64_t>(ord(G, c)), z) == 1) K.add(c);
    if (meetsCentre(K)) return std::nullopt;
    std::vector<int32_t> byOrder = C.elements;
    std::stable_sort(byOrder.begin(), byOrder.end(), [&G](int32_t a, int32_t b) { return ord(G, a) > ord(G, b); });
    while (K.order() * z < C.order()) {
        bool grown = false;
        for (int32_t c : byOrder) {
            if (K.contains(c)) continue;
            SubgroupBuilder tried = K;
            tried.add(c);
            if (meetsCentre(tried) || tried.order() * z > C.order()) continue;
            K = std::move(tried);
            grown = true;
            break;
        }
        if (!grown) return std::nullopt;
    }
    return K.take();
}

// Looks for H = N x K with N, K normal, N meeting K in 1 and |N||K| = |H|.
// The normal subgroups are met as normal closures of single classes and
// joins of those; each new one is tried at once, first against its own
// centraliser (the complement when its centre is trivial), then against
// the ones met before. Only a search that met every normal subgroup may
// answer Indecomposable.
SplitResult splitOnce(const BaseGroup &G, const Subgroup &H, Subgroup &left, Subgroup &right, const Progress &stop) {
    std::vector<Subgroup> found;
    auto tryNew = [&](Subgroup N) -> bool {
        if (N.order() == H.order()) return false;
        for (const Subgroup &M : found)
            if (M.order() == N.order() && M.members == N.members) return false;
        Subgroup C = Centraliser(G, H, N);
        if (static_cast<int64_t>(N.order()) * C.order() == H.order() && N.members.meetsOnlyInIdentity(C.members)) {
            left = std::move(N);
            right = std::move(C);
            return true;
        }
        if (auto K = complementOfCentre(G, H, N, C)) {
            left = std::move(N);
            right = std::move(*K);
            return true;
        }
        for (const Subgroup &K : found) {
            if (static_cast<int64_t>(N.order()) * K.order() == H.order() && N.members.meetsOnlyInIdentity(K.members)) {
                left = std::move(N);
                right = K;
                return true;
            }
        }
        found.push_back(std::move(N));
        return false;
    };
    auto inside = [](const Subgroup &A, const Subgroup &B) {
        return std::all_of(A.generators.begin(), A.generators.end(), [&B](int32_t g) { return B.contains(g); });
    };
    for (const ConjugacyClass &c : ConjugacyClasses(G, H)) {
        if (c.rep == 1) continue;
        if (tryNew(NormalClosure(G, H, {c.rep}))) return SplitResult::Found;
        if (found.size() > kNormalLimit || stop.Stopped()) return SplitResult::GaveUp;
    }
    for (size_t i = 0; i < found.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (inside(found[i], found[j]) || inside(found[j], found[i])) continue;
            SubgroupBuilder b(G);
            for (int32_t g : found[i].generators) b.add(g);
            for (int32_t g : found[j].generators) b.add(g);
            if (tryNew(b.take())) return SplitResult::Found;
            if (found.size() > kNormalLimit || stop.Stopped()) return SplitResult::GaveUp;
        }
    }
    return SplitResult::Indecomposable;
}

// The directly indecomposable factors of H; nullopt past the limits.
std::optional<std::vector<Subgroup>> indecomposableFactors(const BaseGroup &G, const Subgroup &H,
                                                           const Progress &stop) {
    if (IsAbelian(G, H)) return std::vector<Subgroup>{H};
    Subgroup N, K;
    switch (splitOnce(G, H, N, K, stop)) {
    case SplitResult::GaveUp: return std::nullopt;
    case SplitResult::Indecomposable: return std::vector<Subgroup>{H};
    case SplitResult::Found: break;
    }
    auto left = indecomposableFactors(G, N, stop);
    auto right = indecomposableFactors(G, K, stop);
    if (!left || !right) return std::nullopt;
    left->insert(left->end(), right->begin(), right->end());
    return left;
}

}  // namespace

std::vector<ProvedName> FamilyNames(const BaseGroup &G, const Subgroup &H, const std::vector<ConjugacyClass> &classes) {
    if (IsAbelian(G, H)) return abelianNames(G, H);
    std::vector<ProvedName> names;
    auto add = [&names](std::optional<ProvedName> name) {
        if (name) names.push_back(std::move(*name));
    };
    add(symmetricName(G, H, classes));
    add(alternatingName(G, H, classes));
    add(dihedralName(G, H));
    add(dicyclicName(G, H));
    add(twoPowerName(G, H, true));
    add(twoPowerName(G, H, false));
    if (names.empty()) add(LinearName(G, H, classes));
    if (!names.empty())
        for (ProvedName &other : LinearOtherNames(G, H, classes, names.front().text)) names.push_back(std::move(other));
    return names;
}

std::string GroupName::all() const {
    std::string text;
    for (const ProvedName &n : names) text += (text.empty() ? "" : " ≅ ") + n.text;
    return text;
}

std::string UnnamedGroupText() {
    return "keine der hier erkannten Familien (C(n), abelsche Produkte, D(n), Q(2^k), Dic(n), S(n), A(n) "
           "und direkte Produkte daraus)";
}

std::vector<Subgroup> DirectFactors(const BaseGroup &G, const Subgroup &H, const Progress &stop) {
    auto factors = indecomposableFactors(G, H, stop);
    return factors ? std::move(*factors) : std::vector<Subgroup>{};
}

GroupName NameGroup(const BaseGroup &G, const Subgroup &H, const std::vector<ConjugacyClass> *classes,
                    const Progress &stop) {
    return NameAndDecompose(G, H, classes, stop).name;
}

}  // namespace zyk
