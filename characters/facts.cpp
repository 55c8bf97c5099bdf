/*
 * Derives facts about a group from its finished character table and checks the table itself. The
 * heavier sums are taken modulo a prime: an Embedding maps the table's values and their conjugates
 * to residues, and small integer results are read back with a sign. The orthogonality checks first
 * make sure that Galois conjugation permutes the rows, since only then does one embedding speak
 * for the others. Kernels and the centre are decided by exact comparison instead, and normal
 * subgroups are built from kernels as sets of classes.
 */
#include "characters/facts.h"

#include <flint/nmod_mat.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace zyk {

namespace {

using u64 = uint64_t;

size_t At(int64_t k) { return static_cast<size_t>(k); }

// Every value of the table mapped into F_P by ζₑ ↦ w, P ≡ 1 mod e. Every
// sum the facts take has all its conjugates below |G|² + |G| < P/2 in
// absolute value, so a sum known to be an integer is read off its residue,
// and one that vanishes modulo P under every embedding vanishes.
struct Embedding {
    u64 P = 0;
    std::vector<u64> image;      // per value index
    std::vector<u64> conjugate;  // of the complex conjugate

    explicit Embedding(const CharacterTable &T) {
        const u64 e = static_cast<u64>(T.data.exponent);
        // The search starts near 2²⁸ and moves in steps of e, which keeps P ≡ 1 modulo e; for e =
        // 12 it starts at 268435453. With P of this size, products of two residues fit easily in
        // 64 bits.
        P = (u64{1} << 28) / e * e + 1;
        while (!n_is_prime(P)) P += e;
        // A primitive root raised to (P − 1)/e has order exactly e, so w can stand for ζₑ.
        const u64 w = n_powmod2(n_primitive_root_prime(P), static_cast<slong>((P - 1) / e), P);
        for (const Cyclotomic &x : T.values) {
            // The image of ζₙ is taken as a power of the same w for each conductor n, so sums and
            // products of values from different fields stay consistent. This needs n to divide e.
            const u64 wn = n_powmod2(w, static_cast<slong>(e / static_cast<u64>(x.Conductor())), P);
            const u64 wbar = n_invmod(wn, P);
            u64 s = 0, sbar = 0, z = 1, zbar = 1;
            // z and zbar run through the powers of the root and of its inverse side by side, so
            // the conjugate comes from the same coefficients.
            for (int32_t k = 0; k < x.Conductor(); ++k, z = z * wn % P, zbar = zbar * wbar % P) {
                const int64_t c = x.Coefficient(k);
                if (c == 0) continue;
                const u64 cm = c >= 0 ? static_cast<u64>(c) % P : P - static_cast<u64>(-c) % P;
                s = (s + cm * z) % P;
                sbar = (sbar + cm * zbar) % P;
            }
            image.push_back(s);
            conjugate.push_back(sbar);
        }
    }
    u64 Of(int64_t v) const { return v >= 0 ? static_cast<u64>(v) % P : P - static_cast<u64>(-v) % P; }
    // Residues above P/2 stand for negative numbers: P − 3 is read as −3. This is right only for
    // integers smaller than P/2 in absolute value.
    int64_t Signed(u64 v) const { return v > P / 2 ? -static_cast<int64_t>(P - v) : static_cast<int64_t>(v); }
};

struct RowHash {
    size_t operator()(const std::vector<int32_t> &row) const {
        size_t h = row.size();
        for (int32_t v : row) h = h * 1000003U ^ static_cast<size_t>(v);
        return h;
    }
};

// The Galois group permutes the rows: each generator maps every row onto a row.
bool GaloisStable(const CharacterTable &T) {
    // Since each value is stored once, a number has one index and rows can be compared as lists of
    // indices.
    std::unordered_map<Cyclotomic, int32_t, CyclotomicHash> index;
    for (size_t v = 0; v < T.values.size(); ++v) index.emplace(T.values[v], static_cast<int32_t>(v));
    std::set<std::vector<int32_t>> rows;
    for (const Irreducible &irr : T.irreducibles) rows.insert(irr.values);
    // Generators are enough, because a set of rows mapped into itself by each of them is mapped
    // into itself by their products.
    for (int64_t a : UnitGenerators(T.data.exponent)) {
        std::vector<int32_t> image(T.values.size());
        for (size_t v = 0; v < T.values.size(); ++v) {
            const auto it = index.find(T.values[v].Galois(a));
            // A conjugate that is not among the table's values cannot belong to a row, so the
            // answer is known already.
            if (it == index.end()) return false;
            image[v] = it->second;
        }
        for (const Irreducible &irr : T.irreducibles) {
            std::vector<int32_t> row;
            row.reserve(irr.values.size());
            for (int32_t v : irr.values) row.push_back(image[At(v)]);
            if (!rows.contains(row)) return false;
        }
    }
    return true;
}

// X (values) and X̄ (conjugates) as matrices over F_P.
struct Matrices {
    nmod_mat_t X, Xbar;
    // Reads as many rows as there are classes, so callers compare the number of characters with
    // the number of classes before building this.
    Matrices(const CharacterTable &T, const Embedding &E) {
        const slong r = T.ClassCount();
        nmod_mat_init(X, r, r, E.P);
        nmod_mat_init(Xbar, r, r, E.P);
        for (slong i = 0; i < r; ++i)
            for (slong k = 0; k < r; ++k) {
                const int32_t v = T.irreducibles[At(i)].values[At(k)];
                nmod_mat_entry(X, i, k) = E.image[At(v)];
                nmod_mat_entry(Xbar, i, k) = E.conjugate[At(v)];
            }
    }
    ~Matrices() {
        nmod_mat_clear(X);
        nmod_mat_clear(Xbar);
    }
    // The FLINT matrices own their memory; a member-wise copy would clear the same memory twice.
    Matrices(const Matrices &) = delete;
    Matrices &operator=(const Matrices &) = delete;
};

}  // namespace

// Prints the sum actually reached and not the group order, so S₃ gives 1² + 1² + 2² = 6 only if
// its degrees add up that way.
std::string DegreeSquareSum(const CharacterTable &T) {
    std::string out;
    int64_t sum = 0;
    for (const Irreducible &irr : T.irreducibles) {
        if (!out.empty()) out += " + ";
        out += std::to_string(irr.degree) + "²";
        sum += int64_t{irr.degree} * irr.degree;
    }
    return out + " = " + std::to_string(sum);
}

bool DegreesSquareToOrder(const CharacterTable &T) {
    int64_t sum = 0;
    for (const Irreducible &irr : T.irreducibles) sum += int64_t{irr.degree} * irr.degree;
    return sum == T.order;
}

bool RowsOrthogonal(const CharacterTable &T) {
    // The tests run in this order because a non-square table cannot fill the matrices, and without
    // Galois stability a residue of 0 would not prove that the sum itself is 0.
    if (T.irreducibles.size() != T.data.classes.size() || !GaloisStable(T)) return false;
    const Embedding E(T);
    const Matrices M(T, E);
    const slong r = T.ClassCount();
    // X·diag(|Cₖ|)·X̄ᵀ = |G|·I.
    nmod_mat_t XD, XbarT, product;
    nmod_mat_init_set(XD, M.X);
    // Weighting column k by its class size turns a sum over classes into a sum over group
    // elements. For the degree 2 character of S₃, with values 2, 0, −1 on classes of size 1, 3, 2,
    // this gives 4 + 0 + 2 = 6.
    for (slong i = 0; i < r; ++i)
        for (slong k = 0; k < r; ++k)
            nmod_mat_entry(XD, i, k) = nmod_mat_entry(XD, i, k) * E.Of(T.data.classes[At(k)].size) % E.P;
    nmod_mat_init(XbarT, r, r, E.P);
    nmod_mat_transpose(XbarT, M.Xbar);
    nmod_mat_init(product, r, r, E.P);
    nmod_mat_mul(product, XD, XbarT);
    bool ok = true;
    // A mismatch ends the loops through ok rather than by returning, so the matrices below are
    // still cleared.
    for (slong i = 0; i < r && ok; ++i)
        for (slong j = 0; j < r && ok; ++j) ok = nmod_mat_entry(product, i, j) == (i == j ? E.Of(T.order) : 0);
    nmod_mat_clear(product);
    nmod_mat_clear(XbarT);
    nmod_mat_clear(XD);
    return ok;
}

// Works as RowsOrthogonal does but without class weights, since each column is summed over the
// characters. In S₃ the column of a transposition is 1, −1, 0 and gives 2, the order of its
// centraliser.
bool ColumnsOrthogonal(const CharacterTable &T) {
    if (T.irreducibles.size() != T.data.classes.size() || !GaloisStable(T)) return false;
    const Embedding E(T);
    const Matrices M(T, E);
    const slong r = T.ClassCount();
    // X̄ᵀ·X = diag(|C_G(gₖ)|).
    nmod_mat_t XbarT, product;
    nmod_mat_init(XbarT, r, r, E.P);
    nmod_mat_transpose(XbarT, M.Xbar);
    nmod_mat_init(product, r, r, E.P);
    nmod_mat_mul(product, XbarT, M.X);
    bool ok = true;
    for (slong k = 0; k < r && ok; ++k)
        for (slong l = 0; l < r && ok; ++l)
            ok = nmod_mat_entry(product, k, l) == (k == l ? E.Of(T.data.classes[At(k)].centraliser) : 0);
    nmod_mat_clear(product);
    nmod_mat_clear(XbarT);
    return ok;
}

int32_t LinearCount(const CharacterTable &T) {
    return static_cast<int32_t>(std::count_if(T.irreducibles.begin(), T.irreducibles.end(),
                                              [](const Irreducible &irr) { return irr.degree == 1; }));
}

// Compares exact values, so no tolerance is involved. The class of the identity qualifies, its
// value being the degree.
std::vector<int32_t> KernelClasses(const CharacterTable &T, size_t chi) {
    const Cyclotomic degree(T.irreducibles[chi].degree);
    std::vector<int32_t> out;
    for (int32_t k = 0; k < T.ClassCount(); ++k)
        if (T.Value(chi, At(k)) == degree) out.push_back(k);
    return out;
}

std::vector<int32_t> KernelElements(const CharacterTable &T, size_t chi) {
    std::vector<int32_t> out;
    for (int32_t k : KernelClasses(T, chi))
        out.insert(out.end(), T.data.classes[At(k)].members.begin(), T.data.classes[At(k)].members.end());
    // Members arrive class by class, which need not be in the order of element numbers.
    std::sort(out.begin(), out.end());
    return out;
}

// An element is central exactly when each irreducible representation maps it to a scalar, which
// shows as |χ(g)| = χ(1). Whole classes are accepted or dropped.
std::vector<int32_t> CentreFromTable(const CharacterTable &T) {
    // |x|² = x·x̄ exactly, once per value, where the complex value comes near.
    std::vector<double> modulus;
    for (const Cyclotomic &x : T.values) modulus.push_back(std::hypot(x.Re(), x.Im()));
    std::map<std::pair<int32_t, int32_t>, bool> exact;
    auto full = [&](int32_t v, int32_t degree) {
        // The floating-point modulus only rejects clear misses cheaply; acceptance rests on the
        // exact product below.
        if (std::abs(modulus[At(v)] - degree) > 1e-6) return false;
        // Results are remembered per value and degree, because the same pair recurs across many
        // classes and the product of two cyclotomic numbers is costly.
        const auto [it, fresh] = exact.try_emplace({v, degree}, false);
        if (fresh) it->second = T.values[At(v)] * T.values[At(v)].Conjugate() == Cyclotomic(int64_t{degree} * degree);
        return it->second;
    };
    std::vector<int32_t> out;
    for (size_t k = 0; k < T.data.classes.size(); ++k) {
        bool central = true;
        for (const Irreducible &irr : T.irreducibles) central = central && full(irr.values[k], irr.degree);
        if (central) out.insert(out.end(), T.data.classes[k].members.begin(), T.data.classes[k].members.end());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Sums χ(g²) over the group class by class. For the degree 2 character of S₃ this is 1·2 + 3·2 +
// 2·(−1) = 6, and dividing by the order gives 1.
std::vector<int32_t> Indicators(const CharacterTable &T) {
    // χ(g²) by the square's class, which the representatives' squares give.
    const Embedding E(T);
    std::vector<int32_t> out;
    for (const Irreducible &irr : T.irreducibles) {
        u64 sum = 0;
        for (size_t k = 0; k < T.data.classes.size(); ++k) {
            const int32_t square = T.data.squareClass[k];
            sum = (sum + E.Of(T.data.classes[k].size) * E.image[At(irr.values[At(square)])]) % E.P;
        }
        // The signed reading has to come before the division, otherwise a sum of −|G| would appear
        // as a large positive residue.
        out.push_back(static_cast<int32_t>(E.Signed(sum) / T.order));
    }
    return out;
}

// Each normal subgroup is an intersection of kernels, so closing the kernels under intersection
// finds them. Sets of classes stand in for sets of elements until the end, which keeps the
// intersections short.
NormalSubgroupsFromTable NormalSubgroupsOf(const CharacterTable &T, size_t limit) {
    const size_t r = T.data.classes.size();
    using Classes = std::vector<bool>;
    std::set<Classes> found;
    std::vector<Classes> kernels;
    for (size_t chi = 0; chi < T.irreducibles.size(); ++chi) {
        Classes c(r, false);
        for (int32_t k : KernelClasses(T, chi)) c[At(k)] = true;
        kernels.push_back(c);
    }
    NormalSubgroupsFromTable out;
    // Closed under intersection: start from G and meet with each kernel in turn.
    found.insert(Classes(r, true));
    for (const Classes &kernel : kernels) {
        // New intersections are gathered apart so that the loop over found does not meet its own
        // additions. The same set may be gathered twice; the insertion below drops the repeat.
        std::vector<Classes> fresh;
        for (const Classes &N : found) {
            Classes meet(r);
            for (size_t k = 0; k < r; ++k) meet[k] = N[k] && kernel[k];
            if (!found.contains(meet)) fresh.push_back(std::move(meet));
        }
        for (Classes &N : fresh) {
            // The break leaves only this inner loop. Later kernels are still tried, but a full set
            // takes nothing more, and the result stays marked as incomplete.
            if (found.size() >= limit) {
                out.complete = false;
                break;
            }
            found.insert(std::move(N));
        }
    }
    for (const Classes &N : found) {
        NormalFromKernels n;
        for (size_t k = 0; k < r; ++k)
            if (N[k])
                n.elements.insert(n.elements.end(), T.data.classes[k].members.begin(), T.data.classes[k].members.end());
        std::sort(n.elements.begin(), n.elements.end());
        for (size_t chi = 0; chi < kernels.size(); ++chi) {
            bool inside = true;
            // N lies in the kernel when no class of N is missing from it. The trivial subgroup
            // therefore lists every character.
            for (size_t k = 0; k < r && inside; ++k) inside = !N[k] || kernels[chi][k];
            if (inside) n.characters.push_back(static_cast<int32_t>(chi));
        }
        out.subgroups.push_back(std::move(n));
    }
    std::sort(out.subgroups.begin(), out.subgroups.end(), [](const NormalFromKernels &a, const NormalFromKernels &b) {
        return a.elements.size() != b.elements.size() ? a.elements.size() < b.elements.size() : a.elements < b.elements;
    });
    return out;
}

// Takes one integer per class and computes its inner product with each irreducible. For S₃ acting
// on three points the values 3, 1, 0 on classes of size 1, 3, 2 give norm 12/6 = 2 and
// multiplicities 1, 0, 1.
std::optional<Decomposition> Decompose(const CharacterTable &T, const std::vector<int64_t> &values) {
    const Embedding E(T);
    Decomposition d;
    int64_t norm = 0;
    for (size_t k = 0; k < values.size(); ++k) norm += int64_t{T.data.classes[k].size} * values[k] * values[k];
    // The norm is plain integer arithmetic, as the values are their own conjugates, and it can
    // rule out a function before any residue is summed.
    if (norm % T.order != 0) return std::nullopt;
    d.normSquared = norm / T.order;
    for (const Irreducible &irr : T.irreducibles) {
        u64 sum = 0;
        for (size_t k = 0; k < values.size(); ++k)
            sum =
                (sum + E.Of(int64_t{T.data.classes[k].size} * values[k]) % E.P * E.conjugate[At(irr.values[k])]) % E.P;
        const int64_t m = E.Signed(sum);
        // Negative multiplicities are refused as well as fractional ones, so a difference of
        // characters that needs a minus sign yields nothing.
        if (m % T.order != 0 || m < 0) return std::nullopt;
        d.multiplicities.push_back(m / T.order);
    }
    return d;
}

// Counting for the representative is enough, since conjugate permutations fix equally many points.
// Points are numbered from 1 in the image row.
std::vector<int64_t> PointCharacter(const BaseGroup &G, const CharacterTable &T) {
    std::vector<int64_t> out;
    for (const ConjugacyClass &c : T.data.classes) {
        const uint8_t *images = G.ElemPerm.Row(c.rep);
        int64_t fixed = 0;
        for (int32_t p = 1; p <= G.PGrad; ++p) fixed += images[p] == p ? 1 : 0;
        out.push_back(fixed);
    }
    return out;
}

// Counts the elements of U in each class and scales by centraliser order over |U|. For U of order
// 2 in S₃ this gives 6·1/2 = 3, 2·1/2 = 1 and 0. The division is exact when U is a subgroup, and U
// must not be empty.
std::vector<int64_t> CosetCharacter(const CharacterTable &T, const std::vector<int32_t> &U) {
    std::vector<int64_t> inClass(T.data.classes.size(), 0);
    for (int32_t u : U) ++inClass[At(T.data.classOf[At(u)])];
    std::vector<int64_t> out;
    for (size_t k = 0; k < T.data.classes.size(); ++k)
        out.push_back(int64_t{T.data.classes[k].centraliser} * inClass[k] / static_cast<int64_t>(U.size()));
    return out;
}

// Zero multiplicities are left out and 1 is not written, while character numbers start from 1: (1,
// 0, 2) becomes π = χ₁ + 2χ₃. If nothing remains the text is π = 0.
std::string DecompositionText(const std::vector<int64_t> &multiplicities) {
    static const char *const kSub[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string out;
    for (size_t i = 0; i < multiplicities.size(); ++i) {
        if (multiplicities[i] == 0) continue;
        if (!out.empty()) out += " + ";
        if (multiplicities[i] != 1) out += std::to_string(multiplicities[i]);
        out += "χ";
        for (char ch : std::to_string(i + 1)) out += kSub[ch - '0'];
    }
    return "π = " + (out.empty() ? std::string("0") : out);
}

}  // namespace zyk
