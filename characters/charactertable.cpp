/*
 * Computes the irreducible characters of a finite group exactly, by finding them modulo a prime
 * and lifting each value back to a sum of roots of unity. Class data comes first and feeds
 * everything later. A commutative group is then handled by extending characters one generator at a
 * time. For other groups the class matrices cut F_p^r into common eigenlines, with a cheap path
 * for central classes and a general one for the rest; each line gives a degree and a character mod
 * p, and a Fourier transform over the powers of an element turns residues into eigenvalue
 * multiplicities. Both paths store each distinct value once, refer to it by index, and sort at the
 * end.
 */
#include "characters/charactertable.h"

#include <flint/nmod_mat.h>
#include <flint/nmod_poly.h>
#include <flint/nmod_poly_factor.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <stdexcept>
#include <unordered_map>

namespace zyk {

namespace {

using u64 = uint64_t;

// A negative k turns into a huge index, so markers of -1 have to be tested before they are used as
// an index.
size_t At(int64_t k) { return static_cast<size_t>(k); }

// Arithmetic modulo a prime below 2³¹: products fit into 64 bits.
struct Field {
    // Must be set before any operation, since every one of them reduces modulo p. Operands are
    // expected to be reduced already.
    u64 p = 0;
    u64 Mul(u64 a, u64 b) const { return a * b % p; }
    u64 Add(u64 a, u64 b) const { return (a + b) % p; }
    // p is added before subtracting because the numbers are unsigned: with p = 7, 2 - 5 is
    // computed as (2 + 7 - 5) % 7 = 4 and does not wrap.
    u64 Sub(u64 a, u64 b) const { return (a + p - b) % p; }
    // a must not be 0 mod p. The class sizes and element orders passed here divide the group order
    // and so are nonzero as long as p exceeds it.
    u64 Inv(u64 a) const { return n_invmod(a, p); }
    u64 Pow(u64 a, u64 e) const { return n_powmod2(a, static_cast<slong>(e), p); }
};

// p ≡ 1 mod e, well above |G| so that the degrees and the multiplicities,
// all below |G|, are read off their residues.
u64 FieldPrime(int64_t e) {
    const u64 step = static_cast<u64>(e);
    // The search starts at the last number that is 1 mod e and at most 2²⁴ + 1. For e = 60 that is
    // 279620 · 60 + 1 = 16777201, and steps of 60 keep the residue. Since e divides p - 1, the
    // field holds all e-th roots of unity.
    u64 p = (u64{1} << 24) / step * step + 1;
    while (!n_is_prime(p)) p += step;
    // The upper limit keeps residues below 2²⁵, which the unreduced sums in Split rely on.
    if (p >= u64{1} << 25) throw std::logic_error("characters: no prime below 2^25");
    return p;
}

// One A_j as sparse rows: rows[i] holds (k, a_jik) for a_jik ≠ 0.
std::vector<std::vector<std::pair<int32_t, int64_t>>> SparseClassMatrix(const BaseGroup &G, const ClassData &data,
                                                                        int32_t j) {
    const size_t r = data.classes.size();
    std::vector<std::vector<std::pair<int32_t, int64_t>>> rows(r);
    // A scratch counter per class i, all zero at the start of each k.
    std::vector<int64_t> count(r, 0);
    std::vector<int32_t> touched;
    for (size_t k = 0; k < r; ++k) {
        const int32_t z = data.classes[k].rep;
        for (int32_t x : data.classes[At(j)].members) {
            // With z = x·y fixed, y = x⁻¹z is determined by x, so one pass over the class j counts
            // all factorisations of z by the class of y. In S(3), with j the transpositions and z
            // a 3-cycle, all three x give a transposition y, so that entry is 3.
            const int32_t i = data.classOf[At(Mul(G, G.ElemInv[At(x)], z))];
            if (count[At(i)]++ == 0) touched.push_back(i);
        }
        // Clearing only the touched counters keeps the work per k proportional to the size of
        // class j rather than to r. As k ascends, each row comes out sorted by k.
        for (int32_t i : touched) {
            rows[At(i)].emplace_back(static_cast<int32_t>(k), count[At(i)]);
            count[At(i)] = 0;
        }
        touched.clear();
    }
    return rows;
}

// F(j) = Σ_t f(t)·w^(jt), w of order f.size(): split by the smallest prime
// q of the length into q transforms of length n/q.
std::vector<u64> Dft(const Field &F, const std::vector<u64> &f, u64 w) {
    const size_t n = f.size();
    if (n == 1) return f;
    // n is at least 2 here, so the search ends at n itself at the latest.
    size_t q = 2;
    while (n % q != 0) ++q;
    const size_t m = n / q;
    std::vector<std::vector<u64>> parts(q);
    if (m > 1) {
        // w^q has order m, which is what the transforms of length m need.
        const u64 wq = F.Pow(w, q);
        std::vector<u64> sub(m);
        for (size_t a = 0; a < q; ++a) {
            // Part a takes the entries whose index is a mod q.
            for (size_t s = 0; s < m; ++s) sub[s] = f[q * s + a];
            parts[a] = Dft(F, sub, wq);
        }
    } else {
        // Here n is prime and the parts are single entries, so the loop below becomes the plain
        // sum with n² products.
        for (size_t a = 0; a < q; ++a) parts[a] = {f[a]};
    }
    std::vector<u64> out(n);
    u64 wj = 1;
    for (size_t j = 0; j < n; ++j, wj = F.Mul(wj, w)) {
        u64 sum = 0, wja = 1;
        // F(j) = Σ_a w^(ja)·parts[a][j mod m], because each part's transform has period m. For n =
        // 6, q = 2, m = 3 this reads F(4) = parts[0][1] + w⁴·parts[1][1].
        for (size_t a = 0; a < q; ++a, wja = F.Mul(wja, wj)) sum = F.Add(sum, F.Mul(wja, parts[a][j % m]));
        out[j] = sum;
    }
    return out;
}

// A subspace of F_p^r in reduced row echelon form.
struct Space {
    // Row i has a 1 at pivots[i] and the other rows have 0 there, so the coordinates of a vector
    // of the space are its entries at the pivots. The splitting functions do not depend on the
    // order of the rows.
    std::vector<std::vector<u64>> rows;
    std::vector<int32_t> pivots;
    // Set for the whole space and for the pieces of SplitMonomial; Echelon leaves it false, which
    // sends the space to Split.
    bool disjoint = false;  // the rows have pairwise disjoint supports
};

// A central element z moves the classes: shift[c] is the class of z·repᶜ,
// and (A_z w)_c = w_shift[c]. On a space whose basis vectors have disjoint
// supports that A_z permutes, A_z is monomial, and its eigenvectors come
// from its cycles: along a cycle b₀ → b₁ → … with A_z bₛ = μₛ·bₛ₊₁, the
// eigenvalues are the roots λ (of order dividing ord z) of λ^L = Π μₛ.
// Nothing when the space is not of that kind.
std::optional<std::vector<Space>> SplitMonomial(const Field &F, const Space &s, const std::vector<int32_t> &shift,
                                                const std::vector<u64> &roots) {
    const size_t d = s.rows.size();
    const size_t r = shift.size();
    // Stays -1 for a class on which every basis vector is zero.
    std::vector<int32_t> owner(r, -1);  // the basis vector a class lies in
    for (size_t b = 0; b < d; ++b)
        for (size_t c = 0; c < r; ++c)
            if (s.rows[b][c] != 0) owner[c] = static_cast<int32_t>(b);
    // A_z b is supported on shift⁻¹(supp b); it must be μ·b' for one b'.
    std::vector<int32_t> next(d, -1);
    std::vector<u64> mu(d, 0);
    std::vector<int32_t> inverse(r);
    // Multiplication by a central element permutes the classes, so shift is a bijection and has an
    // inverse.
    for (size_t c = 0; c < r; ++c) inverse[At(shift[c])] = static_cast<int32_t>(c);
    for (size_t b = 0; b < d; ++b) {
        // The pivot entry of b moves to the class that shift sends to the pivot, so the vector
        // that owns this class is the one candidate for b'.
        const int32_t target = owner[At(inverse[At(s.pivots[b])])];
        if (target < 0) return std::nullopt;
        // The image's pivot entry is b at shift(pivot of the target).
        next[b] = target;
        mu[b] = s.rows[b][At(shift[At(s.pivots[At(target)])])];
        // One matching entry is not enough, so the whole image is compared. Passing also shows
        // mu[b] ≠ 0, as the image is a rearrangement of b and cannot vanish.
        for (size_t c = 0; c < r; ++c) {
            const u64 image = s.rows[b][At(shift[c])];
            if (image != F.Mul(mu[b], s.rows[At(target)][c])) return std::nullopt;
        }
    }
    // Pieces are collected by eigenvalue over all cycles; the ordered map makes their order
    // repeatable.
    std::map<u64, Space> byValue;
    std::vector<bool> seen(d, false);
    for (size_t start = 0; start < d; ++start) {
        if (seen[start]) continue;
        std::vector<size_t> cycle;
        u64 product = 1;
        // A_z is invertible, so next is a permutation and the walk comes back to start.
        for (size_t b = start; !seen[b]; b = At(next[b])) {
            seen[b] = true;
            cycle.push_back(b);
            product = F.Mul(product, mu[b]);
        }
        size_t found = 0;
        for (u64 lambda : roots) {
            // Going once round the cycle multiplies by Π μₛ, and an eigenvector must see λ^L
            // there.
            if (F.Pow(lambda, cycle.size()) != product) continue;
            ++found;
            const u64 inverseLambda = F.Inv(lambda);
            std::vector<u64> v(r, 0);
            u64 coefficient = 1;
            // Comparing coefficients in A_z v = λv gives cₛ₊₁ = cₛ·μₛ/λ, beginning with c₀ = 1.
            // For a cycle of two with both μ = 1, the roots 1 and -1 give b₀ + b₁ and b₀ - b₁.
            for (size_t b : cycle) {
                for (size_t c = 0; c < r; ++c)
                    if (s.rows[b][c] != 0) v[c] = F.Mul(coefficient, s.rows[b][c]);
                coefficient = F.Mul(F.Mul(coefficient, mu[b]), inverseLambda);
            }
            const auto first = std::find_if(v.begin(), v.end(), [](u64 x) { return x != 0; });
            // v is nonzero because no coefficient vanishes; scaling makes the pivot entry 1, as
            // Space requires.
            const u64 scale = F.Inv(*first);
            for (u64 &x : v) x = F.Mul(x, scale);
            // A cycle gives at most one vector per λ, and different cycles have disjoint supports,
            // so the piece keeps the property that the next central class needs.
            Space &piece = byValue[lambda];
            piece.disjoint = true;
            piece.pivots.push_back(static_cast<int32_t>(first - v.begin()));
            piece.rows.push_back(std::move(v));
        }
        // With fewer roots than the cycle's length, some dimensions would be lost without notice,
        // so the space goes to the general method instead.
        if (found != cycle.size()) return std::nullopt;
    }
    std::vector<Space> pieces;
    for (auto &[lambda, piece] : byValue) pieces.push_back(std::move(piece));
    return pieces;
}

// Reduces m in place and keeps the nonzero rows; the caller still owns m and has to clear it.
Space Echelon(nmod_mat_t m) {
    const slong rank = nmod_mat_rref(m);
    Space s;
    for (slong i = 0; i < rank; ++i) {
        std::vector<u64> row(At(m->c));
        for (slong c = 0; c < m->c; ++c) row[At(c)] = nmod_mat_entry(m, i, c);
        const auto first = std::find_if(row.begin(), row.end(), [](u64 v) { return v != 0; });
        s.pivots.push_back(static_cast<int32_t>(first - row.begin()));
        s.rows.push_back(std::move(row));
    }
    return s;
}

// The eigenspaces of A_j on the invariant space s; one piece when A_j acts
// as a scalar there.
std::vector<Space> Split(const Field &F, const Space &s,
                         const std::vector<std::vector<std::pair<int32_t, int64_t>>> &A) {
    // s must have at least one row, and A must map the space into itself. R, a d × d matrix, is
    // the action of A in the basis of s, so the algebra below costs by d and not by r.
    const slong d = static_cast<slong>(s.rows.size());
    const size_t r = s.rows[0].size();
    nmod_mat_t R;
    nmod_mat_init(R, d, d, F.p);
    // The coordinates of A·b_s in the basis are its entries at the pivots.
    for (slong t = 0; t < d; ++t)
        for (const auto &[k, a] : A[At(s.pivots[At(t)])]) {
            const u64 av = static_cast<u64>(a) % F.p;
            for (slong c = 0; c < d; ++c) {
                const u64 b = s.rows[At(c)][At(k)];
                if (b != 0) nmod_mat_entry(R, t, c) = F.Add(nmod_mat_entry(R, t, c), F.Mul(av, b));
            }
        }
    nmod_poly_t minimal;
    nmod_poly_init(minimal, F.p);
    nmod_mat_minpoly(minimal, R);
    std::vector<Space> pieces;
    // Degree 1 means that A is a scalar on the space. The copy returned keeps the disjoint flag,
    // so another central class can still try SplitMonomial on it.
    if (nmod_poly_degree(minimal) <= 1) {
        nmod_poly_clear(minimal);
        nmod_mat_clear(R);
        return {s};
    }
    nmod_poly_factor_t roots;
    nmod_poly_factor_init(roots);
    // The last argument asks for distinct roots without multiplicities. Their number equals the
    // degree exactly when R can be diagonalised over F_p.
    nmod_poly_roots(roots, minimal, 0);
    if (roots->num != nmod_poly_degree(minimal)) throw std::logic_error("characters: class matrix not split");
    // For a root λ of the minimal polynomial μ, q(R) with q = μ/(x − λ) maps
    // every vector into the λ-eigenspace. Two random vectors mapped there
    // and found proportional show (but for a chance of about 1/p) that the
    // eigenspace is a line; only the others need a null space.
    const slong k = nmod_poly_degree(minimal);
    // The seed depends on d and k alone, so equal input gives an equal run.
    std::mt19937_64 random(static_cast<uint64_t>(d) * 7919U + static_cast<uint64_t>(k));
    // With d distinct roots every eigenspace is a line: one vector does.
    const int vectors = k == d ? 1 : 2;
    // krylov[which][i] is Rⁱv for the random vector v. The powers are computed once and serve
    // every root, as q(R)v is a combination of them.
    std::vector<std::vector<u64>> krylov[2];
    for (int which = 0; which < vectors; ++which) {
        std::vector<std::vector<u64>> &K = krylov[which];
        K.assign(At(k), std::vector<u64>(At(d)));
        for (slong t = 0; t < d; ++t) K[0][At(t)] = random() % F.p;
        // Residues below 2²⁵: a sum of up to 2¹³ products fits into 64 bits.
        for (slong i = 1; i < k; ++i)
            for (slong t = 0; t < d; ++t) {
                u64 sum = 0;
                const mp_limb_t *row = R->rows[t];
                const std::vector<u64> &previous = K[At(i - 1)];
                for (slong c = 0; c < d; ++c) sum += row[c] * previous[At(c)];
                K[At(i)][At(t)] = sum % F.p;
            }
    }
    // Turns coordinates in the basis of s into a vector over the r classes.
    auto inSpace = [&](const std::vector<u64> &u) {
        std::vector<u64> v(r, 0);
        for (slong t = 0; t < d; ++t) {
            if (u[At(t)] == 0) continue;
            const std::vector<u64> &b = s.rows[At(t)];
            for (size_t c = 0; c < r; ++c)
                if (b[c] != 0) v[c] = F.Add(v[c], F.Mul(u[At(t)], b[c]));
        }
        return v;
    };
    for (slong f = 0; f < roots->num; ++f) {
        // The factor is the monic x - λ, so its constant coefficient is -λ.
        const u64 lambda = F.Sub(0, nmod_poly_get_coeff_ui(roots->p + f, 0));
        std::vector<u64> q(At(k));
        // Synthetic division of μ by x - λ from the top down: q's leading coefficient is 1, and
        // each lower one is μᵢ + λ·qᵢ. For μ = x² - 3x + 2 and λ = 1 this gives q₁ = 1, q₀ = -3 +
        // 1 = -2, that is x - 2.
        q[At(k - 1)] = 1;
        for (slong i = k - 1; i > 0; --i)
            q[At(i - 1)] = F.Add(nmod_poly_get_coeff_ui(minimal, i), F.Mul(lambda, q[At(i)]));
        std::vector<u64> u[2];
        for (int which = 0; which < vectors; ++which) {
            // u = Σ qᵢ·Rⁱv, summed unreduced under the same bound as the powers.
            u[which].assign(At(d), 0);
            for (slong i = 0; i < k; ++i) {
                const std::vector<u64> &Ki = krylov[which][At(i)];
                for (slong t = 0; t < d; ++t) u[which][At(t)] += q[At(i)] * Ki[At(t)];
            }
            for (u64 &x : u[which]) x %= F.p;
        }
        const auto lead = std::find_if(u[0].begin(), u[0].end(), [](u64 x) { return x != 0; });
        // A zero u[0] means the random vector had no part in this eigenspace and says nothing
        // about its dimension; the null space then decides.
        bool line = lead != u[0].end();
        if (line && vectors == 2) {
            const size_t t0 = static_cast<size_t>(lead - u[0].begin());
            const u64 ratio = F.Mul(u[1][t0], F.Inv(*lead));
            for (slong t = 0; t < d && line; ++t) line = u[1][At(t)] == F.Mul(ratio, u[0][At(t)]);
        }
        // Taking a larger eigenspace for a line by bad luck would lose dimensions.
        // CharacterTableOf would then end with fewer than r lines and throw, so no wrong table
        // comes out of it.
        if (line) {
            std::vector<u64> v = inSpace(u[0]);
            const auto first = std::find_if(v.begin(), v.end(), [](u64 x) { return x != 0; });
            const u64 scale = F.Inv(*first);
            for (u64 &x : v) x = F.Mul(x, scale);
            Space piece;
            piece.pivots.push_back(static_cast<int32_t>(first - v.begin()));
            piece.rows.push_back(std::move(v));
            pieces.push_back(std::move(piece));
            continue;
        }
        nmod_mat_t M, X;
        nmod_mat_init_set(M, R);
        // The kernel of R - λ is the eigenspace in coordinates; its basis is returned in the
        // columns of X.
        for (slong t = 0; t < d; ++t) nmod_mat_entry(M, t, t) = F.Sub(nmod_mat_entry(M, t, t), lambda);
        nmod_mat_init(X, d, d, F.p);
        const slong nullity = nmod_mat_nullspace(X, M);
        nmod_mat_t V;
        nmod_mat_init(V, nullity, static_cast<slong>(r), F.p);
        for (slong c = 0; c < nullity; ++c) {
            std::vector<u64> x(At(d));
            for (slong t = 0; t < d; ++t) x[At(t)] = nmod_mat_entry(X, t, c);
            const std::vector<u64> v = inSpace(x);
            for (size_t col = 0; col < r; ++col) nmod_mat_entry(V, c, static_cast<slong>(col)) = v[col];
        }
        // The kernel basis has no pivots that fit the r classes, so it is reduced again before it
        // can serve as a Space.
        pieces.push_back(Echelon(V));
        nmod_mat_clear(V);
        nmod_mat_clear(X);
        nmod_mat_clear(M);
    }
    nmod_poly_factor_clear(roots);
    nmod_poly_clear(minimal);
    nmod_mat_clear(R);
    return pieces;
}

// Characters ordered as the table shows them.
struct Shown {
    // These arrays are indexed by value number, the same numbers that Irreducible::values holds.
    std::vector<double> re, im;
    bool integer(int32_t v) const { return integers[At(v)]; }
    std::vector<bool> integers;

    bool operator()(const Irreducible &a, const Irreducible &b) const {
        if (a.degree != b.degree) return a.degree < b.degree;
        for (size_t k = 0; k < a.values.size(); ++k) {
            const int32_t x = a.values[k], y = b.values[k];
            // Equal numbers mean equal values, since ValueStore gives each value one number; the
            // first class where they differ decides.
            if (x == y) continue;
            // The trivial character's 1 before anything else.
            if (integer(x) != integer(y)) return integer(x);
            if (re[At(x)] != re[At(y)]) return re[At(x)] > re[At(y)];
            if (im[At(x)] != im[At(y)]) return im[At(x)] > im[At(y)];
        }
        return false;
    }
};

// The hash depends on the order of the entries, which matters as a key mixes exponents with
// multiplicities.
struct RootsHash {
    size_t operator()(const std::vector<int32_t> &key) const {
        size_t h = key.size();
        for (int32_t v : key) h = h * 1000003U ^ static_cast<size_t>(v);
        return h;
    }
};

// Gives each distinct value one index into the vector it is attached to. That vector must outlive
// the store, be empty at the start and grow through Index alone, or the indices stop matching.
class ValueStore {
public:
    explicit ValueStore(std::vector<Cyclotomic> &values) : values_(values) {}
    int32_t Index(Cyclotomic x) {
        // The map keeps its own copy of x, so x can still be moved into the vector afterwards. The
        // new index is the vector's size before the push.
        const auto [it, fresh] = index_.try_emplace(x, static_cast<int32_t>(values_.size()));
        if (fresh) values_.push_back(std::move(x));
        return it->second;
    }

private:
    std::vector<Cyclotomic> &values_;
    std::unordered_map<Cyclotomic, int32_t, CyclotomicHash> index_;
};

// Real and imaginary parts are computed once per distinct value instead of in each comparison.
// Only the characters are reordered, so the value numbers in them stay valid.
void Sort(CharacterTable &T) {
    Shown shown;
    for (const Cyclotomic &x : T.values) {
        shown.re.push_back(x.Re());
        shown.im.push_back(x.Im());
        shown.integers.push_back(x.IsInteger());
    }
    std::stable_sort(T.irreducibles.begin(), T.irreducibles.end(), shown);
}

// Commutative G: the characters of ⟨g₁, …, g_s⟩ extend to ⟨g₁, …, g_{s+1}⟩
// in m ways each, m the least power of g_{s+1} inside the smaller group.
// Values are kept as exponents of ζₑ.
std::optional<CharacterTable> CommutativeTable(const BaseGroup &G, ClassData data, const Progress &progress) {
    const int32_t N = G.OrdG;
    const int64_t e = data.exponent;
    // Elements are numbered from 1, with 1 the identity; slot 0 is not used.
    std::vector<int32_t> inH(At(N) + 1, 0);
    std::vector<int32_t> H{1};
    inH[1] = 1;
    // The start is the trivial group with its one character, whose exponent is 0.
    std::vector<std::vector<int32_t>> chars{std::vector<int32_t>(At(N) + 1, 0)};
    for (int32_t g : G.GenRow) {
        // A generator already inside H adds no elements and no characters.
        if (inH[At(g)] != 0) continue;
        if (progress.Stopped()) return std::nullopt;
        std::vector<int32_t> powers{1};  // g^t, t < m
        int32_t m = 1;
        // Ends with m as the least power that lies in H and with powers holding g⁰ to g^(m-1).
        for (int32_t x = g; inH[At(x)] == 0; x = Mul(G, x, g), ++m) powers.push_back(x);
        const int32_t gm = Mul(G, powers.back(), g);
        const size_t old = chars.size();
        for (size_t c = 0; c < old; ++c) {
            const int64_t b0 = chars[c][At(gm)] / m;  // m divides it: g^m lies in H
            for (int32_t s = 0; s < m; ++s) {
                // The last extension takes over the old vector, the earlier ones copy it. This is
                // why b0 is read before the loop.
                std::vector<int32_t> mu = s + 1 < m ? chars[c] : std::move(chars[c]);
                // b is the exponent of χ(g) and must satisfy m·b ≡ that of χ(g^m) mod e, which has
                // the m solutions b0 + s·e/m. With e = 4, m = 2 and exponent 2 at g², b0 = 1 and b
                // is 1 or 3, so χ(g) is i or -i.
                const int64_t b = b0 + s * (e / m);
                // χ(h·g^t) = χ(h)·χ(g)^t, so exponents add. Starting at t = 1 leaves the entries
                // on H untouched, and they are read throughout.
                for (int32_t t = 1; t < m; ++t)
                    for (int32_t h : H)
                        mu[At(Mul(G, h, powers[At(t)]))] = static_cast<int32_t>((mu[At(h)] + t * b) % e);
                if (s + 1 < m)
                    chars.push_back(std::move(mu));
                else
                    chars[c] = std::move(mu);
            }
        }
        // H grows only after all characters are extended, because they loop over the old subgroup.
        // Its old size is fixed here, as the pushes below lengthen it.
        const size_t h0 = H.size();
        for (int32_t t = 1; t < m; ++t)
            for (size_t i = 0; i < h0; ++i) {
                const int32_t x = Mul(G, H[i], powers[At(t)]);
                inH[At(x)] = 1;
                H.push_back(x);
            }
    }
    CharacterTable T;
    T.order = N;
    // Maps an exponent of ζₑ to its value number, so each root of unity is built once.
    std::vector<int32_t> rootIndex(At(e), -1);
    ValueStore store(T.values);
    for (auto &chi : chars) {
        Irreducible irr;
        irr.values.reserve(data.classes.size());
        for (const ConjugacyClass &c : data.classes) {
            int32_t &slot = rootIndex[At(chi[At(c.rep)])];
            if (slot < 0) slot = store.Index(Cyclotomic::RootOfUnity(static_cast<int32_t>(e), chi[At(c.rep)]));
            irr.values.push_back(slot);
        }
        std::vector<int32_t>().swap(chi);  // a table of 5040 classes holds 100 MB
        T.irreducibles.push_back(std::move(irr));
    }
    T.data = std::move(data);
    Sort(T);
    return T;
}

}  // namespace

// Everything is read off class representatives, which is enough because powers and inverses of
// conjugate elements are conjugate.
ClassData ClassDataOf(const BaseGroup &G) {
    ClassData d;
    d.classes = ConjugacyClasses(G, WholeGroup(G));
    d.classOf = ClassNumbers(G, d.classes);
    // After this step the numbers count from 0 and index classes directly.
    for (int32_t &c : d.classOf) --c;
    for (const ConjugacyClass &c : d.classes) {
        d.inverseClass.push_back(d.classOf[At(G.ElemInv[At(c.rep)])]);
        d.squareClass.push_back(d.classOf[At(Mul(G, c.rep, c.rep))]);
        // Conjugate elements have equal order, so the lcm over representatives is the exponent of
        // the group.
        d.exponent = std::lcm(d.exponent, c.order);
    }
    d.primes = PrimeDivisors(G.OrdG);
    for (int32_t p : d.primes) {
        std::vector<int32_t> map;
        // powerMaps[i] belongs to primes[i] and sends the class of g to the class of g^p.
        for (const ConjugacyClass &c : d.classes) map.push_back(d.classOf[At(Power(G, c.rep, p))]);
        d.powerMaps.push_back(std::move(map));
    }
    return d;
}

// The dense form, with a_jik at a[i][k]; it takes r² entries even where most are zero.
std::vector<std::vector<int64_t>> ClassMatrix(const BaseGroup &G, const ClassData &data, int32_t j) {
    const size_t r = data.classes.size();
    std::vector<std::vector<int64_t>> a(r, std::vector<int64_t>(r, 0));
    const auto rows = SparseClassMatrix(G, data, j);
    for (size_t i = 0; i < r; ++i)
        for (const auto &[k, v] : rows[i]) a[i][At(k)] = v;
    return a;
}

std::optional<CharacterTable> CharacterTableOf(const BaseGroup &G, const Progress &progress) {
    if (!G.Exists()) return std::nullopt;
    ClassData data = ClassDataOf(G);
    const auto r = static_cast<int32_t>(data.classes.size());
    // As many classes as elements means that each class is a single element, so G is commutative.
    if (r == G.OrdG) return CommutativeTable(G, std::move(data), progress);

    const Field F{FieldPrime(data.exponent)};
    // A primitive root raised to (p - 1)/e has order exactly e; the smaller roots of unity below
    // are powers of this one, so they all fit together.
    const u64 zetaE = F.Pow(n_primitive_root_prime(F.p), (F.p - 1) / static_cast<u64>(data.exponent));

    // The central characters ω(Cₖ) = |Cₖ|·χ(gₖ)/χ(1) are the common
    // eigenvectors of the class matrices.
    std::vector<Space> open, done;
    {
        nmod_mat_t I;
        nmod_mat_init(I, r, r, F.p);
        nmod_mat_one(I);
        // The whole space starts with unit vectors, whose supports are disjoint.
        open.push_back(Echelon(I));
        open.back().disjoint = true;
        nmod_mat_clear(I);
    }
    // Class 0 is left out: it is the identity's class, whose matrix is the identity and splits
    // nothing.
    std::vector<int32_t> order(At(r) - 1);
    std::iota(order.begin(), order.end(), 1);
    // Small classes come first because their matrices are cheaper to build. Central classes thus
    // precede the others and meet spaces that are still disjoint.
    std::stable_sort(order.begin(), order.end(),
                     [&data](int32_t a, int32_t b) { return data.classes[At(a)].size < data.classes[At(b)].size; });
    for (int32_t j : order) {
        if (open.empty()) break;
        if (progress.Stopped()) return std::nullopt;
        std::vector<Space> next;
        const ConjugacyClass &cj = data.classes[At(j)];
        if (cj.size == 1) {
            std::vector<int32_t> shift;
            for (const ConjugacyClass &c : data.classes) shift.push_back(data.classOf[At(Mul(G, cj.rep, c.rep))]);
            std::vector<u64> roots{1};
            // Raising ζₑ to e/ord(z) gives a root of order ord(z), whose powers are the possible
            // eigenvalues of A_z.
            const u64 zeta = F.Pow(zetaE, static_cast<u64>(data.exponent / cj.order));
            while (roots.size() < static_cast<size_t>(cj.order)) roots.push_back(F.Mul(roots.back(), zeta));
            std::vector<Space> rest;
            for (Space &s : open) {
                const auto pieces = s.disjoint ? SplitMonomial(F, s, shift, roots) : std::nullopt;
                if (!pieces) {
                    rest.push_back(std::move(s));
                    continue;
                }
                for (const Space &piece : *pieces) (piece.rows.size() == 1 ? done : next).push_back(piece);
            }
            // What the monomial method could not treat goes through Split below. If nothing is
            // left, the matrix is not even built.
            open = std::move(rest);
        }
        const auto A = open.empty() ? decltype(SparseClassMatrix(G, data, j)){} : SparseClassMatrix(G, data, j);
        for (const Space &s : open)
            for (Space &piece : Split(F, s, A)) (piece.rows.size() == 1 ? done : next).push_back(std::move(piece));
        open = std::move(next);
        // Finding the lines counts for the first r of 2r steps, lifting them for the rest.
        progress.Tell(static_cast<int64_t>(done.size()), 2 * int64_t{r});
    }
    if (!open.empty() || static_cast<int32_t>(done.size()) != r)
        throw std::logic_error("characters: the class matrices left a space unsplit");

    // The class of each power g^t of a class's representative.
    struct Powers {
        int32_t o = 1;
        std::vector<int32_t> classes;  // slot t: the class of g^t
        u64 inverseZeta = 1;           // ζ_o⁻¹
    };
    // The eigenvalues of g^t are those of g raised to t: only the classes
    // that are no power of a class of larger order are lifted, the largest
    // orders first.
    std::vector<int32_t> byOrder(At(r));
    std::iota(byOrder.begin(), byOrder.end(), 0);
    std::stable_sort(byOrder.begin(), byOrder.end(),
                     [&data](int32_t a, int32_t b) { return data.classes[At(a)].order > data.classes[At(b)].order; });
    // leader[k] is the class whose lift serves k, and twist[k] the power t that leads there. If g
    // has order 6, the class of g² gets leader g and twist 2, unless an earlier leader already
    // took it; g⁵ can be taken the same way.
    std::vector<int32_t> leader(At(r), -1), twist(At(r), 1);
    for (int32_t k : byOrder) {
        if (leader[At(k)] >= 0) continue;
        leader[At(k)] = k;
        const ConjugacyClass &c = data.classes[At(k)];
        int32_t x = c.rep;
        for (int32_t t = 1; t < c.order; ++t, x = Mul(G, x, c.rep)) {
            const int32_t other = data.classOf[At(x)];
            // The first claim stands, and a leader is never reassigned, so followers point
            // directly at a class that is lifted itself.
            if (leader[At(other)] < 0) {
                leader[At(other)] = k;
                twist[At(other)] = t;
            }
        }
    }
    std::vector<Powers> powers(At(r));
    for (int32_t k = 0; k < r; ++k) {
        if (leader[At(k)] != k) continue;
        Powers &P = powers[At(k)];
        P.o = data.classes[At(k)].order;
        P.inverseZeta = F.Inv(F.Pow(zetaE, static_cast<u64>(data.exponent / P.o)));
        int32_t x = 1;
        for (int32_t t = 0; t < P.o; ++t, x = Mul(G, x, data.classes[At(k)].rep))
            P.classes.push_back(data.classOf[At(x)]);
    }

    CharacterTable T;
    T.order = G.OrdG;
    ValueStore store(T.values);
    // Values by their eigenvalues: (o, then (j, multiplicity of ζ_o^j) for
    // the nonzero ones, ascending), so that a value met again costs no field
    // arithmetic.
    std::unordered_map<std::vector<int32_t>, int32_t, RootsHash> byRoots;
    // In S(3) the character of degree 2 has eigenvalues ζ₃ and ζ₃² at a 3-cycle, so its key is (3,
    // 1, 1, 2, 1) and the value is -1. The 0 inserted for a fresh key is a placeholder, replaced
    // before it is returned.
    auto valueOf = [&](int32_t o, std::vector<int32_t> &key) {
        const auto [it, fresh] = byRoots.try_emplace(key, 0);
        if (fresh) {
            std::vector<int64_t> multiplicity(At(o), 0);
            for (size_t i = 1; i < key.size(); i += 2) multiplicity[At(key[i])] = key[i + 1];
            it->second = store.Index(Cyclotomic::FromPowers(o, std::move(multiplicity)));
        }
        return it->second;
    };
    const u64 orderMod = static_cast<u64>(G.OrdG) % F.p;
    int64_t lifted = 0;
    for (const Space &s : done) {
        if (progress.Stopped()) return std::nullopt;
        const std::vector<u64> &w = s.rows[0];  // ω(C₁) = 1 at the pivot
        // Orthogonality gives Σ ω(Cₖ)·ω(Cₖ⁻¹)/|Cₖ| = |G|/χ(1)². For the degree 2 character of
        // S(3), ω is 1, 0, -1 on classes of size 1, 3, 2, so the sum is 1 + 0 + 1/2 = 3/2 and
        // 6/(3/2) = 4.
        u64 sum = 0;
        for (int32_t k = 0; k < r; ++k)
            sum = F.Add(sum, F.Mul(F.Mul(w[At(k)], w[At(data.inverseClass[At(k)])]),
                                   F.Inv(static_cast<u64>(data.classes[At(k)].size))));
        const u64 square = F.Mul(orderMod, F.Inv(sum));
        // The residue is the true square, because χ(1)² is at most |G| and lies below p. The
        // integer root is then the degree, and the next test catches a residue that is no square.
        const u64 degree = n_sqrt(square);
        if (degree * degree != square) throw std::logic_error("characters: degree not found");
        std::vector<u64> chi(At(r));
        for (int32_t k = 0; k < r; ++k)
            chi[At(k)] = F.Mul(F.Mul(degree, w[At(k)]), F.Inv(static_cast<u64>(data.classes[At(k)].size)));
        Irreducible irr;
        irr.degree = static_cast<int32_t>(degree);
        // Filled for leaders alone, as pairs of exponent j and multiplicity; the followers derive
        // theirs from it.
        std::vector<std::vector<std::pair<int32_t, int32_t>>> roots(At(r));
        std::vector<int32_t> key;
        // Sorting makes equal sets of eigenvalues give equal keys. The key is one shared buffer,
        // so a result must be used before the next call.
        auto keyOf = [&key](int32_t o, std::vector<std::pair<int32_t, int32_t>> &terms) {
            std::sort(terms.begin(), terms.end());
            key.assign(1, o);
            for (const auto &[j, m] : terms) {
                key.push_back(j);
                key.push_back(m);
            }
            return std::ref(key);
        };
        std::vector<int32_t> values(At(r));
        // This order visits a leader before its followers, so its eigenvalues are known when they
        // are needed.
        for (int32_t k : byOrder) {
            if (leader[At(k)] != k) {
                // ζ_o^(jt) = ζ_{o/h}^(j·t/h), h = gcd(o, t).
                const int32_t o = data.classes[At(leader[At(k)])].order, t = twist[At(k)];
                // With o = 6 and t = 2, h = 2 and ok = 3: j = 4 becomes 4·1 % 3 = 1, in line with
                // ζ₆⁸ = ζ₆² = ζ₃.
                const int32_t h = std::gcd(o, t), ok = o / h;
                std::vector<std::pair<int32_t, int32_t>> terms;
                for (const auto &[j, m] : roots[At(leader[At(k)])])
                    terms.emplace_back(static_cast<int32_t>(int64_t{j} * (t / h) % ok), m);
                std::sort(terms.begin(), terms.end());
                // Different j can fall together, as 1 and 4 do for o = 6 and t = 2, and their
                // multiplicities then add up. Unmerged, the later entry would overwrite the
                // earlier one in valueOf.
                std::vector<std::pair<int32_t, int32_t>> merged;
                for (const auto &term : terms) {
                    if (!merged.empty() && merged.back().first == term.first)
                        merged.back().second += term.second;
                    else
                        merged.push_back(term);
                }
                values[At(k)] = valueOf(ok, keyOf(ok, merged));
                continue;
            }
            // The multiplicity of the eigenvalue ζ^j is (1/o)·Σ_t χ(g^t)·ζ^(−jt).
            const Powers &P = powers[At(k)];
            std::vector<u64> f(At(P.o));
            // Slot t holds χ(g^t) mod p. For the degree 2 character of S(3) at a 3-cycle, f = (2,
            // -1, -1), and the multiplicities come out as 0, 1, 1.
            for (int32_t t = 0; t < P.o; ++t) f[At(t)] = chi[At(P.classes[At(t)])];
            const std::vector<u64> transform = Dft(F, f, P.inverseZeta);
            const u64 inverseO = F.Inv(static_cast<u64>(P.o));
            std::vector<std::pair<int32_t, int32_t>> &terms = roots[At(k)];
            for (int32_t j = 0; j < P.o; ++j) {
                const u64 m = F.Mul(transform[At(j)], inverseO);
                // A multiplicity cannot exceed the degree. A negative or fractional result would
                // usually show up as a large residue and be caught here.
                if (m > degree) throw std::logic_error("characters: multiplicity out of range");
                if (m != 0) terms.emplace_back(j, static_cast<int32_t>(m));
            }
            std::vector<std::pair<int32_t, int32_t>> sorted = terms;
            values[At(k)] = valueOf(P.o, keyOf(P.o, sorted));
        }
        irr.values = std::move(values);
        T.irreducibles.push_back(std::move(irr));
        progress.Tell(r + ++lifted, 2 * int64_t{r});
    }
    // Moved only now, because the loops above still read the classes through data.
    T.data = std::move(data);
    Sort(T);
    return T;
}

}  // namespace zyk
