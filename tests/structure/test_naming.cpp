/*
 * Checks names and decompositions of finite groups by computing with plain permutations. A claimed
 * name is turned into a concrete model, integer vectors with a product; the witnesses are sent to
 * the model's generators, and a walk through the permutations decides whether this gives an
 * isomorphism. Decomposition trees are checked node by node, with that test for the leaves and
 * with normality, intersections and orders for the inner nodes. The code relies on shared
 * conventions: products mean "first a, then b", element 1 is the identity, and a model lists its
 * generators in the order of the witnesses.
 */
#include <gtest/gtest.h>

#include <functional>

#include <iostream>

#include "groups.h"
#include "structure/decomposition.h"
#include "structure/naming.h"
#include "structure/sylow.h"
#include "testkit/librarygroups.h"

using namespace zyk;
using namespace zyk::testing;

namespace {

// --- the named groups, built here from their usual descriptions --------------

using Elem = std::vector<int32_t>;

// A finite group given by its product on integer vectors. Each element must have exactly one
// vector, because equality, maps and sets below compare vectors directly. The order is computed
// from a formula, not counted, so comparing it with the number of images found is a real check.
struct Model {
    int64_t order = 1;
    Elem identity;
    std::vector<Elem> gens;  // in the order of the witnesses
    // Multiplies from left to right, as then() does for permutations; with the opposite order the
    // homomorphism test would fail for non-abelian groups.
    std::function<Elem(const Elem &, const Elem &)> mul;
};

// The remainder in 0..n-1 also for negative a, where % alone keeps the sign: for a = -3, n = 8 it
// gives -3, then 5, then 5.
int32_t mod(int64_t a, int64_t n) { return static_cast<int32_t>(((a % n) + n) % n); }

// Residues under addition. C(1) gets no generator at all, so a name C(1) must come without
// witnesses.
Model cyclicModel(int32_t n) {
    return {n, {0}, n > 1 ? std::vector<Elem>{{1}} : std::vector<Elem>{}, [n](const Elem &a, const Elem &b) {
                return Elem{mod(a[0] + b[0], n)};
            }};
}

// Permutations of 0..n-1, "a then b".
Model permutationModel(int32_t n, int64_t order, std::vector<Elem> gens) {
    Elem id(static_cast<size_t>(n));
    std::iota(id.begin(), id.end(), 0);
    // Point p goes through a first and then through b, hence b[a[p]].
    return {order, id, std::move(gens), [](const Elem &a, const Elem &b) {
                Elem c(a.size());
                for (size_t p = 0; p < a.size(); ++p) c[p] = b[static_cast<size_t>(a[p])];
                return c;
            }};
}

// Generated by the n - 1 swaps of neighbouring points, in ascending order; the witnesses of S(n)
// are matched to these one by one. The order is n!.
Model symmetricModel(int32_t n) {
    std::vector<Elem> gens;
    int64_t order = 1;
    for (int32_t i = 2; i <= n; ++i) order *= i;
    for (int32_t i = 0; i + 1 < n; ++i) {
        Elem t(static_cast<size_t>(n));
        std::iota(t.begin(), t.end(), 0);
        std::swap(t[static_cast<size_t>(i)], t[static_cast<size_t>(i + 1)]);
        gens.push_back(t);
    }
    return permutationModel(n, order, gens);
}

// The 3-cycles (1 2 k) for k = 3..n.
Model alternatingModel(int32_t n) {
    std::vector<Elem> gens;
    int64_t order = 1;
    // Starting the product at 3 gives n!/2 directly: for n = 5 it is 3 * 4 * 5 = 60.
    for (int32_t i = 3; i <= n; ++i) order *= i;
    for (int32_t k = 2; k < n; ++k) {
        Elem t(static_cast<size_t>(n));
        std::iota(t.begin(), t.end(), 0);
        // Points count from 0 here, so the cycle 0 -> 1 -> k -> 0 is (1 2 k+1) in the usual
        // numbering.
        t[0] = 1;
        t[1] = k;
        t[static_cast<size_t>(k)] = 0;
        gens.push_back(t);
    }
    return permutationModel(n, order, gens);
}

// r^i s^j with s r = r^-1 s.
Model dihedralModel(int32_t n) {
    // The pair (i, j) stands for r^i s^j. Moving s past r^i turns its exponent round, so a
    // reflection on the left negates b[0]: (0, 1)(1, 0) = (n - 1, 1), which is r^-1 s.
    return {2 * n, {0, 0}, {{1, 0}, {0, 1}}, [n](const Elem &a, const Elem &b) {
                return Elem{mod(a[0] + (a[1] != 0 ? -b[0] : b[0]), n), (a[1] + b[1]) % 2};
            }};
}

// a^i x^j with x a = a^-1 x and x^2 = a^m.
Model dicyclicModel(int32_t m) {
    return {4 * m, {0, 0}, {{1, 0}, {0, 1}}, [m](const Elem &a, const Elem &b) {
                // Two factors x meet as x^2 = a^m and add m to the exponent, which runs modulo 2m.
                // For m = 2, the group Q(8), (0, 1)(0, 1) = (2, 0), the one involution.
                const int64_t twist = a[1] != 0 && b[1] != 0 ? m : 0;
                return Elem{mod(a[0] + (a[1] != 0 ? -b[0] : b[0]) + twist, 2 * m), (a[1] + b[1]) % 2};
            }};
}

// a^i b^j with b a b^-1 = a^e and b^2 = 1.
Model twistedModel(int32_t n, int32_t e) {
    // The product is associative only if e * e = 1 modulo n, because b^2 = 1 has to act trivially
    // on a. The callers keep this: SD(16) uses n = 8, e = 3 with 9 = 1, and M(16) uses e = 5 with
    // 25 = 1, both modulo 8.
    return {2 * n, {0, 0}, {{1, 0}, {0, 1}}, [n, e](const Elem &a, const Elem &b) {
                return Elem{mod(a[0] + (a[1] != 0 ? static_cast<int64_t>(e) * b[0] : b[0]), n), (a[1] + b[1]) % 2};
            }};
}

// GF(q), q = p or 4, 8, 9, 16, by its own polynomial arithmetic: element e has
// the base-p digits of e as coefficients; x^2 = x + 1, x^3 = x + 1, x^2 = -1, x^4 = x + 1.
struct Gf {
    int32_t p, k, q;
    // The coefficients of x^k once it is reduced, lowest power first. For q = 9, {2, 0} says x^2 =
    // 2, which is -1 modulo 3. It is empty for a prime q, where nothing has to be reduced.
    std::vector<int32_t> low;
    // Lowest digit first and always k of them, so that add and mul can pair the slots: for p = 2,
    // k = 3 the element 5 gives 1, 0, 1.
    std::vector<int32_t> digits(int32_t e) const {
        std::vector<int32_t> d;
        for (int32_t i = 0; i < k; ++i, e /= p) d.push_back(e % p);
        return d;
    }
    // The inverse of digits, read from the highest slot down. The test i-- > 0 lets the unsigned
    // index reach 0 without wrapping inside the body.
    int32_t number(const std::vector<int32_t> &d) const {
        int32_t e = 0;
        for (size_t i = static_cast<size_t>(k); i-- > 0;) e = e * p + d[i];
        return e;
    }
    int32_t add(int32_t a, int32_t b) const {
        auto x = digits(a), y = digits(b);
        for (size_t i = 0; i < x.size(); ++i) x[i] = (x[i] + y[i]) % p;
        return number(x);
    }
    // Multiplies the polynomials and then folds the powers from x^k upwards back with low. In
    // GF(4), 2 * 2 is x * x = x^2 = x + 1, which is element 3.
    int32_t mul(int32_t a, int32_t b) const {
        const auto x = digits(a), y = digits(b);
        std::vector<int32_t> m(static_cast<size_t>(2 * k), 0);
        for (size_t i = 0; i < x.size(); ++i)
            for (size_t j = 0; j < y.size(); ++j) m[i + j] = (m[i + j] + x[i] * y[j]) % p;
        // From the top power down, so that a term folded into a slot still at or above k would be
        // folded again. The upper slots keep their old values and are cut off by the resize.
        for (size_t d = m.size(); d-- > static_cast<size_t>(k);)
            for (size_t j = 0; j < low.size(); ++j)
                m[d - static_cast<size_t>(k) + j] = mod(m[d - static_cast<size_t>(k) + j] + m[d] * low[j], p);
        m.resize(static_cast<size_t>(k));
        return number(m);
    }
    // Tries every non-zero element, which is cheap for these small fields. Zero has no inverse and
    // yields 0, so callers have to treat it apart.
    int32_t inv(int32_t a) const {
        for (int32_t b = 1; b < q; ++b)
            if (mul(a, b) == 1) return b;
        return 0;
    }
};

// The four prime powers have their own reduction rule; any other q is taken as a prime and
// computed modulo q. A prime power outside the list must not be passed, since the integers modulo
// such a number are not a field.
Gf gf(int32_t q) {
    if (q == 4) return {2, 2, 4, {1, 1}};
    if (q == 8) return {2, 3, 8, {1, 1, 0}};
    if (q == 9) return {3, 2, 9, {2, 0}};
    if (q == 16) return {2, 4, 16, {1, 1, 0, 0}};
    return {q, 1, q, {}};
}

// "(1 1 | 0 1)" with entries 3 or ω^k (ω the first element of order q - 1).
Elem parseMatrix(const Gf &f, const std::string &text) {
    // Finds the smallest element that generates all non-zero ones; the matrices in the proof text
    // are read with this choice of ω. In GF(9), 2 has order 2 and 3, that is x, has order 4, so ω
    // becomes 4 = x + 1 with order 8. For q = 2 there is none and omega stays 0.
    int32_t omega = 0;
    for (int32_t w = 2; w < f.q && omega == 0; ++w) {
        int32_t e = 1;
        for (int32_t y = w; y != 1; y = f.mul(y, w)) ++e;
        if (e == f.q - 1) omega = w;
    }
    Elem m;
    const std::string w = "\u03C9";
    // The index of each string is the value of the digit. The entries are UTF-8 texts of two or
    // three bytes, hence whole strings and their sizes instead of single characters.
    const std::vector<std::string> sup{"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                       "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    // Starts behind the opening bracket and stops after four entries, so whatever follows the
    // matrix in the text does not matter.
    for (size_t at = 1; m.size() < 4;) {
        while (text[at] == ' ' || text[at] == '|') ++at;
        if (text.compare(at, w.size(), w) == 0) {
            at += w.size();
            int32_t e = 0;
            bool any = false;
            // Takes superscript digits until a round finds none and builds the exponent in
            // decimal: ¹ then ² gives 1, then 12. A bare ω has no digit and counts as ω^1, which
            // the flag any tells apart from ω⁰.
            for (bool more = true; more;) {
                more = false;
                for (size_t d = 0; d < sup.size(); ++d) {
                    if (text.compare(at, sup[d].size(), sup[d]) == 0) {
                        e = e * 10 + static_cast<int32_t>(d);
                        at += sup[d].size();
                        more = any = true;
                    }
                }
            }
            int32_t v = 1;
            for (int32_t i = 0; i < (any ? e : 1); ++i) v = f.mul(v, omega);
            m.push_back(v);
        } else {
            size_t used = 0;
            // A plain number is used directly as an element number of the field; used tells how
            // many characters it took.
            m.push_back(std::stoi(text.substr(at), &used));
            at += used;
        }
    }
    return m;
}

// 2 x 2 matrices over GF(q); projective ones scaled so that the first
// non-zero entry is 1. The generators are the matrices of the proof text.
Model linearModel(const std::string &family, int32_t q, const std::string &relations) {
    const Gf f = gf(q);
    const bool projective = family == "PSL" || family == "PGL";
    // Picks one matrix from each class of scalar multiples, so that equal projective elements
    // become equal vectors. Looking at the first row is enough, because an invertible matrix has
    // no zero row. Over GF(5), (2 0 | 0 2) is scaled by inv(2) = 3 and becomes the identity.
    auto normal = [f, projective](Elem m) {
        if (!projective) return m;
        const int32_t first = m[0] != 0 ? m[0] : m[1];
        const int32_t s = f.inv(first);
        for (auto &x : m) x = f.mul(x, s);
        return m;
    };
    Model model;
    // GL(2,q) has (q^2 - 1)(q^2 - q) elements. Both SL and PGL divide this by q - 1, and PSL once
    // more by 2 if q is odd. For q = 7: 48 * 42 = 2016, then 336, then 168; for q = 4, PSL has 180
    // / 3 = 60.
    int64_t order = static_cast<int64_t>(q * q - 1) * (q * q - q);
    if (family != "GL") order /= q - 1;
    if (family == "PSL" && q % 2 == 1) order /= 2;
    model.order = order;
    model.identity = {1, 0, 0, 1};
    // The matrix of a comes before that of b, matching the order of the witnesses. If one is
    // missing, the failure is recorded and the trivial model returned, so that the caller can go
    // on without an exception.
    for (const std::string key : {"a \u21A6 ", "b \u21A6 "}) {
        const size_t at = relations.find(key);
        if (at == std::string::npos) {
            ADD_FAILURE() << "no matrix in " << relations;
            return cyclicModel(1);
        }
        Elem m = normal(parseMatrix(f, relations.substr(at + key.size())));
        // Computes m[0] m[3] - m[1] m[2]; the field has no subtraction, so the second term is
        // multiplied by element p - 1, which is -1.
        const int32_t det = f.add(f.mul(m[0], m[3]), f.mul(f.p - 1, f.mul(m[1], m[2])));
        // In SL and PSL the determinant is 1 (up to a square for PSL).
        bool square = false;
        // Scaling a matrix by s multiplies its determinant by s^2, so after normal() only the
        // square class is left to test for PSL. Zero is not among the squares tried, and a
        // singular matrix fails as well.
        for (int32_t y = 1; y < q; ++y) square = square || f.mul(y, y) == det;
        if ((family == "SL" && det != 1) || (family == "PSL" && !square)) ADD_FAILURE() << "determinant " << det;
        model.gens.push_back(m);
    }
    // The lambda holds copies of the field and of normal, since it outlives this function. Every
    // product is normalised again; otherwise one projective element could turn up under several
    // vectors.
    model.mul = [f, normal](const Elem &x, const Elem &y) {
        return normal({f.add(f.mul(x[0], y[0]), f.mul(x[1], y[2])), f.add(f.mul(x[0], y[1]), f.mul(x[1], y[3])),
                       f.add(f.mul(x[2], y[0]), f.mul(x[3], y[2])), f.add(f.mul(x[2], y[1]), f.mul(x[3], y[3]))});
    };
    return model;
}

// 3 x 3 matrices over GF(2), rows first; the generators are the matrices
// of the proof text, "(1 0 0 | 0 1 0 | 0 0 1)".
Model psl32Model(const std::string &relations) {
    Model model;
    // Invertible matrices counted row by row: 7 choices for the first row, 6 for the second, 4 for
    // the third, 7 * 6 * 4 = 168. Over GF(2) the only non-zero scalar is 1, so no projective
    // scaling is needed.
    model.order = 168;
    model.identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (const std::string key : {"a \u21A6 ", "b \u21A6 "}) {
        const size_t at = relations.find(key);
        Elem m;
        // Collects the first nine characters 0 or 1 behind the arrow and ignores blanks and bars.
        // A missing key starts the loop at the end of the text, which leaves m empty and leads to
        // the failure below.
        for (size_t i = at == std::string::npos ? relations.size() : at + key.size();
             i < relations.size() && m.size() < 9; ++i)
            if (relations[i] == '0' || relations[i] == '1') m.push_back(relations[i] - '0');
        if (m.size() != 9) {
            ADD_FAILURE() << "no matrix in " << relations;
            return cyclicModel(1);
        }
        model.gens.push_back(m);
    }
    model.mul = [](const Elem &x, const Elem &y) {
        Elem r(9, 0);
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j < 3; ++j)
                for (size_t k = 0; k < 3; ++k) r[3 * i + j] ^= x[3 * i + k] & y[3 * k + j];
        // Over GF(2), & is the product and ^= the sum, so r needs no reduction.
        return r;
    };
    return model;
}

Model factorModel(const std::string &text, const std::string &relations = {}) {
    // Must come before the general case for names with L, which handles 2 x 2 matrices only.
    if (text == "PSL(3,2)") return psl32Model(relations);
    const size_t open = text.find('(');
    const std::string family = text.substr(0, open);
    // Skips the bracket, the 2 and the comma: in PSL(2,7) the bracket is at 3, so the number is
    // read from position 6, and stoi stops at the closing bracket.
    if (family.find("L") != std::string::npos) return linearModel(family, std::stoi(text.substr(open + 3)), relations);
    const int32_t n = std::stoi(text.substr(open + 1));
    // For SD and M the number is the order, and the cyclic half has n / 2 elements. SD(16) acts on
    // it with exponent 16 / 4 - 1 = 3, M(16) with 5.
    if (family == "SD") return twistedModel(n / 2, n / 4 - 1);
    if (family == "M") return twistedModel(n / 2, n / 4 + 1);
    if (family == "C") return cyclicModel(n);
    if (family == "S") return symmetricModel(n);
    if (family == "A") return alternatingModel(n);
    if (family == "D") return dihedralModel(n);
    // Q is named by its order but Dic by a quarter of it, so Q(16) and Dic(4) would lead to the
    // same model.
    if (family == "Q") return dicyclicModel(n / 4);
    if (family == "Dic") return dicyclicModel(n);
    ADD_FAILURE() << "unknown family " << text;
    return cyclicModel(1);
}

// "F1 × F2 × ...": the tuples of the factors.
Model modelOf(const std::string &name, const std::string &relations = {}) {
    // Splits the name at " × " and joins the factors' vectors end to end. The one relations text
    // is handed to each factor, and factors without matrices ignore it.
    std::vector<Model> factors;
    const std::string times = " \xC3\x97 ";
    for (size_t from = 0;;) {
        const size_t at = name.find(times, from);
        factors.push_back(factorModel(name.substr(from, at - from), relations));
        if (at == std::string::npos) break;
        from = at + times.size();
    }
    if (factors.size() == 1) return factors[0];
    Model product;
    // Factor i owns the slots from offset[i] up to offset[i + 1]. For S(3) × C(2) the identity is
    // {0, 1, 2, 0} and the offsets are 0, 3, 4.
    std::vector<size_t> offset{0};
    for (const Model &f : factors) {
        product.order *= f.order;
        product.identity.insert(product.identity.end(), f.identity.begin(), f.identity.end());
        offset.push_back(product.identity.size());
    }
    // Each generator of a factor is placed in its own slots with the identity elsewhere, factor
    // after factor. The witnesses of a product have to be listed in the same order.
    for (size_t i = 0; i < factors.size(); ++i) {
        for (const Elem &g : factors[i].gens) {
            Elem e = product.identity;
            std::copy(g.begin(), g.end(), e.begin() + static_cast<std::ptrdiff_t>(offset[i]));
            product.gens.push_back(e);
        }
    }
    // Cuts both tuples at the offsets and multiplies factor by factor. The factors are captured by
    // value, because the local vector is gone when the model is used.
    product.mul = [factors, offset](const Elem &a, const Elem &b) {
        Elem c;
        for (size_t i = 0; i < factors.size(); ++i) {
            const auto from = static_cast<std::ptrdiff_t>(offset[i]), to = static_cast<std::ptrdiff_t>(offset[i + 1]);
            const Elem part =
                factors[i].mul(Elem(a.begin() + from, a.begin() + to), Elem(b.begin() + from, b.begin() + to));
            c.insert(c.end(), part.begin(), part.end());
        }
        return c;
    };
    return product;
}

// The witnesses, sent to the model's generators, extend to a map on H (the
// permutations reached from them) that keeps every product with a
// generator, is one-to-one and hits as many elements as the model has:
// an isomorphism from H onto the named group. With N given, the same for
// the cosets of N in H, each known by its smallest element: H/N.
::testing::AssertionResult isIsomorphism(const Built &b, const std::vector<int32_t> &H, const ProvedName &name,
                                         const std::vector<int32_t> &N = {1}) {
    const Model model = modelOf(name.text, name.relations);
    // Checked first because the walk pairs witness i with generator i.
    if (model.gens.size() != name.witnesses.size())
        return ::testing::AssertionFailure() << name.text << ": " << name.witnesses.size() << " witnesses";
    // Names the coset yN by its smallest element number. With the default N = {1} this is the
    // number of y itself, so one walk serves both groups and factor groups.
    auto key = [&b, &N](const Perm &y) {
        int32_t least = b.number.at(y);
        for (int32_t n : N) least = std::min(least, b.number.at(then(y, b.perm[static_cast<size_t>(n)])));
        return least;
    };
    const Perm id = cycles(b.G.PGrad, {});
    // The coset of the identity always has key 1, the smallest number there is, so the walk can
    // start from this entry.
    std::map<int32_t, Elem> image{{1, model.identity}};
    std::vector<Perm> queue{id};
    // Each coset enters the queue once, with one representative, and is multiplied by each
    // witness. Its image is fixed by the path that reaches it first; each later path must agree.
    // With C(4) claimed for a witness w of order 2, w^2 = 1 would need image 2 but already has 0,
    // so the map is refused.
    for (size_t head = 0; head < queue.size(); ++head) {
        for (size_t i = 0; i < model.gens.size(); ++i) {
            const Perm y = then(queue[head], b.perm[static_cast<size_t>(name.witnesses[i])]);
            const Elem e = model.mul(image.at(key(queue[head])), model.gens[i]);
            const auto [it, fresh] = image.emplace(key(y), e);
            if (fresh)
                queue.push_back(y);
            else if (it->second != e)
                return ::testing::AssertionFailure() << name.text << ": the map is no homomorphism";
        }
    }
    std::set<int32_t> reached;
    std::set<Elem> images;
    // The queue holds one representative per coset, so N is multiplied back in before the
    // comparison with H.
    for (const Perm &y : queue)
        for (int32_t n : N) reached.insert(b.number.at(then(y, b.perm[static_cast<size_t>(n)])));
    for (const auto &[k, e] : image) images.insert(e);
    if (reached != std::set<int32_t>(H.begin(), H.end()))
        return ::testing::AssertionFailure()
               << name.text << ": the witnesses generate " << reached.size() << " elements, H has " << H.size();
    // As many images as keys means one-to-one, and as many as the order of the model means onto. A
    // witness of order 4 claimed as C(2) passes the walk without a clash, but four elements share
    // two images and it fails here.
    if (static_cast<int64_t>(images.size()) != model.order || images.size() != image.size())
        return ::testing::AssertionFailure() << name.text << ": " << images.size() << " images for " << image.size()
                                             << " elements, the model has " << model.order;
    return ::testing::AssertionSuccess();
}

std::vector<int32_t> allOf(const Built &b) {
    std::vector<int32_t> v(static_cast<size_t>(b.order()));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

// The group acting on itself by right multiplication, points 1..order.
Input regular(const std::string &name) {
    // Works only for names whose model needs no matrices, since no relations text is passed.
    const Model m = modelOf(name);
    std::vector<Elem> elems{m.identity};
    std::map<Elem, int32_t> index{{m.identity, 1}};
    // Lists the elements in the order they are found while the list grows, so the identity is
    // point 1. A finite group is reached in full by multiplying with generators alone; no inverses
    // are needed.
    for (size_t head = 0; head < elems.size(); ++head) {
        for (const Elem &g : m.gens) {
            const Elem y = m.mul(elems[head], g);
            if (index.emplace(y, static_cast<int32_t>(elems.size()) + 1).second) elems.push_back(y);
        }
    }
    const auto degree = static_cast<int32_t>(elems.size());
    Input in{name + " regular", degree, {}};
    for (const Elem &g : m.gens) {
        // A Perm has an unused slot 0, so that points count from 1.
        Perm p{0};
        for (const Elem &x : elems) p.push_back(index.at(m.mul(x, g)));
        in.gens.push_back(p);
    }
    return in;
}

// Puts the parts on disjoint points, so that their generators commute across parts. The total
// degree has to be known first, because each generator is written on all points. In S(3) x C(2)
// the shift for the second part is 3, and its swap (1 2) becomes (4 5) on 5 points.
Input product(const std::string &label, std::vector<Input> parts) {
    Input in{label, 0, {}};
    for (const Input &part : parts) in.degree += part.degree;
    int32_t shift = 0;
    for (const Input &part : parts) {
        for (const Perm &g : part.gens) {
            Perm p = cycles(in.degree, {});
            for (int32_t i = 1; i <= part.degree; ++i)
                p[static_cast<size_t>(i + shift)] = g[static_cast<size_t>(i)] + shift;
            in.gens.push_back(p);
        }
        shift += part.degree;
    }
    return in;
}

Input cyclic(int32_t n) {
    std::vector<int32_t> all(static_cast<size_t>(n));
    std::iota(all.begin(), all.end(), 1);
    return {"C(" + std::to_string(n) + ")", n, {cycles(n, {all})}};
}

// The same separator as in modelOf, so expected names built with it can be compared with shown
// names byte for byte.
const std::string x = " \xC3\x97 ";

}  // namespace

namespace {

const std::string semi = " \u22CA ";

// The subgroup generated by element numbers, found without the group's own table: numbers are
// turned into permutations, multiplied and looked up again. An empty list gives {1}.
std::set<int32_t> closureOf(const Built &b, const std::vector<int32_t> &gens) {
    std::set<int32_t> seen{1};
    std::vector<int32_t> queue{1};
    for (size_t head = 0; head < queue.size(); ++head) {
        for (int32_t g : gens) {
            const int32_t y =
                b.number.at(then(b.perm[static_cast<size_t>(queue[head])], b.perm[static_cast<size_t>(g)]));
            if (seen.insert(y).second) queue.push_back(y);
        }
    }
    return seen;
}

// Every conjugate of an element of N by a generator of H lies in N.
bool normalIn(const Built &b, const std::vector<int32_t> &N, const std::vector<int32_t> &Hgens) {
    // Generators of H are enough: if each of them maps N into itself, so do their products. One
    // direction is enough too, since conjugation is one-to-one and N is finite, so N inside N
    // means N onto N.
    const std::set<int32_t> inN(N.begin(), N.end());
    for (int32_t n : N) {
        for (int32_t h : Hgens) {
            const Perm &hp = b.perm[static_cast<size_t>(h)];
            if (inN.count(b.number.at(then(then(inverse(hp), b.perm[static_cast<size_t>(n)]), hp))) == 0) return false;
        }
    }
    return true;
}

// Kinds that modelOf can build from the name alone or with the relations text. A node of such a
// kind is a leaf; other kinds have to explain themselves through their parts.
const std::set<std::string> kFamilyKinds{"cyclic",       "abelian", "dihedral",  "quaternion",  "dicyclic",
                                         "semidihedral", "modular", "symmetric", "alternating", "linear"};

// Tallies which branches of holds really ran, so a test can insist that a case occurred and not
// merely that nothing failed.
struct NodeCounts {
    int families = 0, direct = 0, semidirect = 0, extensions = 0, quotientsChecked = 0;
};

// What each node's kind claims, checked on the permutations.
::testing::AssertionResult holds(const Built &b, const Decomposition &d, NodeCounts &counts,
                                 const std::vector<int32_t> &parent = {}, const std::vector<int32_t> &kernel = {}) {
    auto fail = [&d]() { return ::testing::AssertionFailure() << d.kind << " node " << d.text << ": "; };
    if (d.text.empty()) return fail() << "no name";
    const ProvedName asName{d.text, d.witnesses, d.kind, d.relations};
    // A quotient node has no elements of its own; its witnesses are representatives in the parent.
    // It is therefore tested on the cosets of the kernel in the parent's members. If its kind is
    // no family it passes unchecked, and quotientsChecked stays as it was.
    if (d.quotient) {
        if (kFamilyKinds.count(d.kind) == 0) return ::testing::AssertionSuccess();
        ++counts.quotientsChecked;
        return isIsomorphism(b, parent, asName, kernel);
    }
    const std::set<int32_t> H(d.members.begin(), d.members.end());
    // Shown first, because the later checks use the generators in place of the whole member list.
    if (closureOf(b, d.generators) != H) return fail() << "its generators do not give its members";
    if (kFamilyKinds.count(d.kind) != 0) {
        ++counts.families;
        if (!d.parts.empty()) return fail() << "a family with parts";
        return isIsomorphism(b, d.members, asName);
    }
    if (d.parts.size() < 2) return fail() << d.parts.size() << " parts";
    // By convention the first part is the normal one, for direct, semidirect and extension nodes
    // alike.
    const Decomposition &N = d.parts[0];
    if (!normalIn(b, N.members, d.generators)) return fail() << "the first part is not normal";
    if (d.kind == "direct") {
        ++counts.direct;
        size_t product = 1;
        std::vector<int32_t> all;
        for (const Decomposition &p : d.parts) {
            if (!normalIn(b, p.members, d.generators)) return fail() << "a factor is not normal";
            // For S(3) × C(3) the orders give 6 * 3 = 18. If two factors shared more than the
            // identity, they would generate fewer elements than this product, so one of the two
            // comparisons below would fail.
            product *= p.members.size();
            all.insert(all.end(), p.generators.begin(), p.generators.end());
        }
        // Normal factors whose orders multiply to the order they generate.
        if (product != H.size() || closureOf(b, all) != H) return fail() << "the orders do not multiply";
    } else if (d.kind == "semidirect") {
        ++counts.semidirect;
        const Decomposition &K = d.parts[1];
        std::vector<int32_t> meet;
        // set_intersection needs both member lists in ascending order.
        std::set_intersection(N.members.begin(), N.members.end(), K.members.begin(), K.members.end(),
                              std::back_inserter(meet));
        if (meet != std::vector<int32_t>{1}) return fail() << "N and K meet in " << meet.size();
        // With N and K meeting only in 1, the products nk are all different, so |N| * |K| = |H|
        // shows that they fill H.
        if (N.members.size() * K.members.size() != H.size()) return fail() << "the orders do not multiply";
    } else if (d.kind == "extension") {
        ++counts.extensions;
        // The quotient's elements are cosets, so it must not list members of G; the recursion
        // below then checks it against parent and kernel.
        if (!d.parts[1].quotient || !d.parts[1].members.empty()) return fail() << "the quotient has members";
    } else {
        return fail() << "unknown kind";
    }
    for (const Decomposition &p : d.parts) {
        // Each part is given this node's members and N, but only a quotient part uses them.
        auto r = holds(b, p, counts, d.members, N.members);
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

// PSL(2,q) on the projective line, points z + 1 and q + 1 for infinity:
// z + 1, a square times z, and -1/z.
Input projectiveLine(int32_t q) {
    // Field element z is point z + 1, so 0 becomes point 1, and infinity comes last at q + 1. All
    // three maps start as the identity, which leaves infinity fixed under shift and stretch.
    const Gf f = gf(q);
    int32_t omega = 0;
    for (int32_t w = 2; w < q && omega == 0; ++w) {
        int32_t e = 1;
        for (int32_t y = w; y != 1; y = f.mul(y, w)) ++e;
        if (e == q - 1) omega = w;
    }
    // For odd q the factor must be a square, or the map would lie in PGL but outside PSL. For even
    // q every element is a square and ω itself can be used.
    const int32_t scale = q % 2 == 0 ? omega : f.mul(omega, omega);
    const int32_t minusOne = f.p == 2 ? 1 : f.p - 1;
    Perm shift = identity(q + 1), stretch = identity(q + 1), flip = identity(q + 1);
    for (int32_t z = 0; z < q; ++z) {
        shift[static_cast<size_t>(z + 1)] = f.add(z, 1) + 1;
        stretch[static_cast<size_t>(z + 1)] = f.mul(scale, z) + 1;
        // Zero goes to infinity and, two lines below, infinity to zero. For q = 5, z = 1 goes to
        // -1 = 4, so point 2 moves to point 5.
        flip[static_cast<size_t>(z + 1)] = z == 0 ? q + 1 : f.mul(minusOne, f.inv(z)) + 1;
    }
    flip[static_cast<size_t>(q + 1)] = 1;
    return {"PSL(2," + std::to_string(q) + ")", q + 1, {shift, stretch, flip}};
}

// SL(2,p) (GL(2,p) with the diagonal (2, 1) besides, 2 a primitive root for
// p = 3, 5) on the non-zero row vectors (u, y), point u p + y.
Input onVectors(int32_t p, bool general) {
    // The two shears generate SL(2,p). With general set, a matrix of determinant 2 is added, which
    // gives all of GL(2,p) if the powers of 2 reach every non-zero residue.
    std::vector<Elem> mats{{1, 1, 0, 1}, {1, 0, 1, 1}};
    if (general) mats.push_back({2, 0, 0, 1});
    Input in{(general ? "GL(2," : "SL(2,") + std::to_string(p) + ")", p * p - 1, {}};
    for (const Elem &m : mats) {
        // The zero vector would be point 0, the unused slot, so the points run from 1 to p^2 - 1.
        // For p = 3 the first matrix sends (1, 0), point 3, to (1, 1), point 4.
        Perm g = identity(p * p - 1);
        for (int32_t u = 0; u < p; ++u)
            for (int32_t y = 0; y < p; ++y)
                if (u != 0 || y != 0)
                    g[static_cast<size_t>(u * p + y)] = mod(u * m[0] + y * m[2], p) * p + mod(u * m[1] + y * m[3], p);
        in.gens.push_back(g);
    }
    return in;
}

// Every name with witnesses is an isomorphism to its model; the shown
// name's decomposition holds node by node.
::testing::AssertionResult provedAsClaimed(const Built &b, const Subgroup &H) {
    const NamedGroup named = NameAndDecompose(b.G, H);
    if (!named.name.proved()) return ::testing::AssertionFailure() << "no name";
    for (const ProvedName &n : named.name.names) {
        // A name without witnesses offers no map to test and is passed over. Cyclic names are
        // kept, because C(1) rightly has none and can still be checked.
        if (n.witnesses.empty() && n.kind != "cyclic") continue;
        auto r = isIsomorphism(b, H.elements, n);
        if (!r) return r;
    }
    NodeCounts counts;
    // The tree has to prove the very name that is shown, not another valid name of the same group.
    if (named.tree.text != named.name.shown())
        return ::testing::AssertionFailure() << "the tree proves " << named.tree.text;
    return holds(b, named.tree, counts);
}

}  // namespace

TEST(Names, OfKnownGroups) {
    struct Row {
        Input in;
        std::string shown;  // empty: no name
        std::vector<std::string> others;
    };
    // Both generators square to (1 3)(2 4)(5 7)(6 8), the single involution of the group.
    const Input q8{"Q(8)", 8, {cycles(8, {{1, 2, 3, 4}, {5, 6, 7, 8}}), cycles(8, {{1, 5, 3, 7}, {2, 8, 4, 6}})}};
    // The rows also fix which of several valid names is shown and in which order factors stand:
    // C(2) x C(3) is shown as C(6), and S(3) x D(4) puts D(4) first, whatever the order of the
    // input.
    const std::vector<Row> rows{
        {{"1", 2, {cycles(2, {})}}, "C(1)", {}},
        {symmetric(3), "S(3)", {"D(3)"}},
        {symmetric(4), "S(4)", {}},
        {symmetric(5), "S(5)", {"PGL(2,5)"}},
        {symmetric(6), "S(6)", {}},
        {alternating(4), "A(4)", {}},
        {alternating(5), "A(5)", {"PSL(2,4)", "PSL(2,5)"}},
        {alternating(6), "A(6)", {"PSL(2,9)"}},
        {polygon(4), "D(4)", {}},
        {polygon(5), "D(5)", {}},
        {polygon(6), "D(6)", {"S(3)" + x + "C(2)"}},
        {polygon(7), "D(7)", {}},
        {polygon(8), "D(8)", {}},
        {polygon(10), "D(10)", {"D(5)" + x + "C(2)"}},
        {q8, "Q(8)", {}},
        {regular("Q(16)"), "Q(16)", {}},
        {{"Dic(3)",
          12,
          {cycles(12, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}),
           cycles(12, {{1, 7, 4, 10}, {2, 12, 5, 9}, {3, 11, 6, 8}})}},
         "Dic(3)",
         {}},
        {regular("Dic(5)"), "Dic(5)", {}},
        {product("C(2) x C(4)", {cyclic(2), cyclic(4)}), "C(2)" + x + "C(4)", {}},
        {product("C(2) x C(3)", {cyclic(2), cyclic(3)}), "C(6)", {"C(2)" + x + "C(3)"}},
        {product("C(2)^3", {cyclic(2), cyclic(2), cyclic(2)}), "C(2)" + x + "C(2)" + x + "C(2)", {}},
        {product("C(16) x C(9) x C(5) x C(7)", {cyclic(16), cyclic(9), cyclic(5), cyclic(7)}),
         "C(5040)",
         {"C(5)" + x + "C(7)" + x + "C(9)" + x + "C(16)"}},
        {product("S(3) x S(3)", {symmetric(3), symmetric(3)}), "S(3)" + x + "S(3)", {}},
        {product("S(3)^3", {symmetric(3), symmetric(3), symmetric(3)}), "S(3)" + x + "S(3)" + x + "S(3)", {}},
        {product("A(4) x C(2)", {alternating(4), cyclic(2)}), "A(4)" + x + "C(2)", {}},
        {product("S(4) x C(2)", {symmetric(4), cyclic(2)}), "S(4)" + x + "C(2)", {}},
        {product("D(4) x C(2)", {polygon(4), cyclic(2)}), "D(4)" + x + "C(2)", {}},
        {product("D(4) x D(4)", {polygon(4), polygon(4)}), "D(4)" + x + "D(4)", {}},
        {product("D(4)^3", {polygon(4), polygon(4), polygon(4)}), "D(4)" + x + "D(4)" + x + "D(4)", {}},
        {product("Q(8) x D(4) x C(4)", {q8, polygon(4), cyclic(4)}), "D(4)" + x + "Q(8)" + x + "C(4)", {}},
        {product("S(3) x D(4)", {symmetric(3), polygon(4)}), "D(4)" + x + "S(3)", {}},
        {product("S(3) x C(2)^4", {symmetric(3), cyclic(2), cyclic(2), cyclic(2), cyclic(2)}),
         "S(3)" + x + "C(2)" + x + "C(2)" + x + "C(2)" + x + "C(2)",
         {}},
        // Products beside C(2)^k: a great many normal subgroups to search for the factors.
        {product("D(4) x C(2)^5", {polygon(4), cyclic(2), cyclic(2), cyclic(2), cyclic(2), cyclic(2)}),
         "D(4)" + x + "C(2)" + x + "C(2)" + x + "C(2)" + x + "C(2)" + x + "C(2)",
         {}},
        {product("Q(8) x C(2)^4", {q8, cyclic(2), cyclic(2), cyclic(2), cyclic(2)}),
         "Q(8)" + x + "C(2)" + x + "C(2)" + x + "C(2)" + x + "C(2)",
         {}},
        {product("D(4)^2 x C(2)^2", {polygon(4), polygon(4), cyclic(2), cyclic(2)}),
         "D(4)" + x + "D(4)" + x + "C(2)" + x + "C(2)",
         {}},
        {product("Q(8)^2 x C(2)", {q8, q8, cyclic(2)}), "Q(8)" + x + "Q(8)" + x + "C(2)", {}},
        {product("S(3)^2 x C(2)^3", {symmetric(3), symmetric(3), cyclic(2), cyclic(2), cyclic(2)}),
         "S(3)" + x + "S(3)" + x + "C(2)" + x + "C(2)" + x + "C(2)",
         {}},
        {product("Q(8) x C(3)", {q8, cyclic(3)}), "Q(8)" + x + "C(3)", {}},
        {product("S(3) x C(6)", {symmetric(3), cyclic(6)}), "S(3)" + x + "C(6)", {}},
        {product("A(5) x C(2) x C(2)", {alternating(5), cyclic(2), cyclic(2)}), "A(5)" + x + "C(2)" + x + "C(2)", {}},
        {{"PSL(2,7)", 7, {cycles(7, {{1, 2, 3, 4, 5, 6, 7}}), cycles(7, {{2, 3}, {4, 7}})}}, "PSL(2,7)", {"PSL(3,2)"}},
        // The same groups on other points: the other names do not hang on the action.
        {projectiveLine(5), "A(5)", {"PSL(2,4)", "PSL(2,5)"}},
        {projectiveLine(7), "PSL(2,7)", {"PSL(3,2)"}},
        {projectiveLine(9), "A(6)", {"PSL(2,9)"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.in.label);
        const auto b = build(row.in);
        const GroupName name = NameGroup(b->G, WholeGroup(b->G));
        EXPECT_EQ(name.shown(), row.shown);
        // A vector comparison, so the order of the other names counts as well.
        EXPECT_EQ(name.others(), row.others);
        EXPECT_TRUE(provedAsClaimed(*b, WholeGroup(b->G)));
    }
}

// PSL(2,7) on 7 points keeps a Fano plane (7 lines of 3 points, any two
// points on exactly one line), so it lies in the plane's collineation group
// PSL(3,2) of order 168 and, having 168 elements, is all of it.
TEST(Names, PSL27OnSevenPointsIsTheGroupOfTheFanoPlane) {
    const Input in{"PSL(2,7)", 7, {cycles(7, {{1, 2, 3, 4, 5, 6, 7}}), cycles(7, {{2, 3}, {4, 7}})}};
    const auto b = build(in);
    ASSERT_EQ(b->order(), 168);
    bool plane = false;
    for (int32_t x = 1; x <= 7 && !plane; ++x)
        for (int32_t y = x + 1; y <= 7 && !plane; ++y)
            for (int32_t z = y + 1; z <= 7 && !plane; ++z) {
                // The images of one triple under all 168 elements, as sets, so the order of the
                // points does not matter. Only a triple with exactly 7 images can be a line of the
                // plane.
                std::set<std::set<int32_t>> lines;
                for (int32_t k = 1; k <= b->order(); ++k) {
                    const Perm &g = b->perm[static_cast<size_t>(k)];
                    lines.insert({g[static_cast<size_t>(x)], g[static_cast<size_t>(y)], g[static_cast<size_t>(z)]});
                }
                if (lines.size() != 7) continue;
                std::map<std::pair<int32_t, int32_t>, int> through;
                for (const auto &line : lines)
                    for (int32_t u : line)
                        for (int32_t v : line)
                            if (u < v) ++through[{u, v}];
                // Seven lines with 3 pairs each give 21 pairs, and 7 points have exactly 7 * 6 / 2
                // = 21. If all 21 occur as keys, none can have been counted twice, so two points
                // lie on exactly one line.
                plane = through.size() == 21;
            }
    ASSERT_TRUE(plane);
    const GroupName name = NameGroup(b->G, WholeGroup(b->G));
    EXPECT_EQ(name.shown(), "PSL(2,7)");
    EXPECT_EQ(name.others(), std::vector<std::string>{"PSL(3,2)"});
    EXPECT_TRUE(provedAsClaimed(*b, WholeGroup(b->G)));
}

TEST(Names, OfSubgroups) {
    const auto b = build(symmetric(5));
    // Turns permutations into element numbers of S(5) and returns the whole subgroup they
    // generate. An empty list is the row for C(1).
    auto numbers = [&b](const std::vector<Perm> &gens) {
        std::vector<int32_t> out;
        for (const Perm &g : gens) out.push_back(b->number.at(g));
        return Generated(b->G, out).elements;
    };
    const std::vector<std::pair<std::vector<Perm>, std::string>> rows{
        {{}, "C(1)"},
        {{cycles(5, {{1, 2}})}, "C(2)"},
        {{cycles(5, {{1, 2}, {3, 4}}), cycles(5, {{1, 3}, {2, 4}})}, "C(2)" + x + "C(2)"},
        {{cycles(5, {{1, 2, 3, 4}}), cycles(5, {{1, 3}})}, "D(4)"},
        {{cycles(5, {{1, 2, 3}}), cycles(5, {{2, 3, 4}})}, "A(4)"},
        {{cycles(5, {{1, 2}}), cycles(5, {{1, 2, 3, 4}})}, "S(4)"},
        {{cycles(5, {{1, 2, 3}}), cycles(5, {{1, 2}}), cycles(5, {{4, 5}})}, "D(6)"},
        {{cycles(5, {{1, 2, 3, 4, 5}}), cycles(5, {{2, 3, 5, 4}})}, "C(5) \u22CA C(4)"},
        {{cycles(5, {{1, 2, 3, 4, 5}}), cycles(5, {{2, 5}, {3, 4}})}, "D(5)"},
        {{cycles(5, {{1, 2, 3}}), cycles(5, {{3, 4, 5}})}, "A(5)"},
    };
    for (const auto &[gens, shown] : rows) {
        const auto H = numbers(gens);
        SCOPED_TRACE(shown);
        const GroupName name = NameGroup(b->G, SubgroupOf(b->G, H));
        EXPECT_EQ(name.shown(), shown);
        EXPECT_TRUE(provedAsClaimed(*b, SubgroupOf(b->G, H)));
    }
}

// Whatever is named must be what it is called, in random groups and in
// random subgroups of them.
TEST(Names, EveryProvedNameIsAnIsomorphism) {
    std::mt19937 rng(5);
    int named = 0, subgroupsNamed = 0;
    for (const Input &in : randomGroups(100, 1500, 4242)) {
        SCOPED_TRACE(in.label);
        const auto b = build(in);
        const GroupName name = NameGroup(b->G, WholeGroup(b->G));
        if (name.proved()) ++named;
        EXPECT_TRUE(provedAsClaimed(*b, WholeGroup(b->G)));
        for (int t = 0; t < 3; ++t) {
            // The braces make the two draws happen from left to right, so the fixed seed picks the
            // same pair each time. Adding 1 moves the remainder into 1..order.
            const auto H = Generated(b->G, {1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(b->order())),
                                            1 + static_cast<int32_t>(rng() % static_cast<uint32_t>(b->order()))})
                               .elements;
            const GroupName sub = NameGroup(b->G, SubgroupOf(b->G, H));
            if (sub.proved()) ++subgroupsNamed;
            EXPECT_TRUE(provedAsClaimed(*b, SubgroupOf(b->G, H)));
        }
    }
    EXPECT_EQ(named, 100);
    // Three subgroups for each of the 100 groups; together with the line above, this demands that
    // none is left without a name.
    EXPECT_EQ(subgroupsNamed, 300);
}

TEST(Decomposition, NamesTheGroupsOfTheTable) {
    const std::vector<std::pair<Input, std::string>> rows{
        {projectiveLine(7), "PSL(2,7)"},
        {projectiveLine(8), "PSL(2,8)"},
        {projectiveLine(11), "PSL(2,11)"},
        {projectiveLine(13), "PSL(2,13)"},
        {onVectors(3, false), "SL(2,3)"},
        {onVectors(3, true), "GL(2,3)"},
        {onVectors(5, false), "SL(2,5)"},
        {regular("SD(16)"), "SD(16)"},
        {regular("M(16)"), "M(16)"},
        {{"C(7) : C(3)", 7, {cycles(7, {{1, 2, 3, 4, 5, 6, 7}}), cycles(7, {{2, 3, 5}, {4, 7, 6}})}},
         "C(7)" + semi + "C(3)"},
        {{"C(5) : C(4)", 5, {cycles(5, {{1, 2, 3, 4, 5}}), cycles(5, {{2, 3, 5, 4}})}}, "C(5)" + semi + "C(4)"},
        // (C(3) x C(3)) : C(2) twice: inverting both factors, and only one.
        {{"inverting both", 6, {cycles(6, {{1, 2, 3}}), cycles(6, {{4, 5, 6}}), cycles(6, {{2, 3}, {5, 6}})}},
         "(C(3)" + x + "C(3))" + semi + "C(2)"},
        {{"inverting one", 6, {cycles(6, {{1, 2, 3}}), cycles(6, {{4, 5, 6}}), cycles(6, {{2, 3}})}},
         "S(3)" + x + "C(3)"},
        // The affine maps of F(9) by the squares: the one with C(4) on top.
        {{"(C3 x C3) : C4",
          9,
          {cycles(9, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), cycles(9, {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}),
           cycles(9, {{2, 4, 3, 7}, {5, 6, 9, 8}})}},
         "(C(3)" + x + "C(3))" + semi + "C(4)"},
        {product("S(3) x (C(7) : C(3))",
                 {symmetric(3), {"", 7, {cycles(7, {{1, 2, 3, 4, 5, 6, 7}}), cycles(7, {{2, 3, 5}, {4, 7, 6}})}}}),
         "(C(7)" + semi + "C(3))" + x + "S(3)"},
    };
    for (const auto &[in, shown] : rows) {
        SCOPED_TRACE(in.label);
        const auto b = build(in);
        const NamedGroup named = NameAndDecompose(b->G, WholeGroup(b->G));
        EXPECT_EQ(named.name.shown(), shown);
        EXPECT_EQ(named.tree.text, shown);
        NodeCounts counts;
        EXPECT_TRUE(holds(*b, named.tree, counts));
        for (const ProvedName &n : named.name.names)
            if (!n.witnesses.empty()) {
                // Each name with witnesses is tested on the whole group, not just the one shown.
                EXPECT_TRUE(isIsomorphism(*b, allOf(*b), n));
            }
        EXPECT_FALSE(ProofLines(named.tree).empty());
    }
}

namespace {

// True for 1 as well, which is p^0; for n = 12, p = 2 the loop leaves 3 and the answer is false. n
// must not be 0, or the loop would never end.
bool isPowerOfPrime(size_t n, size_t p) {
    while (n % p == 0) n /= p;
    return n == 1;
}

// All subgroups of p-power order, grown one element at a time from {1}:
// every p-group has a chain of subgroups of index p up to it.
std::set<std::set<int32_t>> pSubgroups(const Built &b, int32_t p) {
    // The identity has order 1 and is collected too, but it lies in every subgroup and is skipped
    // in the loop.
    std::vector<int32_t> pElements;
    for (int32_t k = 1; k <= b.order(); ++k)
        if (isPowerOfPrime(static_cast<size_t>(orderOf(b.perm[static_cast<size_t>(k)])), static_cast<size_t>(p)))
            pElements.push_back(k);
    std::set<std::set<int32_t>> found{{1}};
    // Each subgroup keeps the generators it was built from, so a further element can be added
    // without closing over all its members.
    std::vector<std::pair<std::set<int32_t>, std::vector<int32_t>>> queue{{{1}, {}}};
    for (size_t head = 0; head < queue.size(); ++head) {
        for (int32_t e : pElements) {
            if (queue[head].first.count(e) != 0) continue;
            std::vector<int32_t> gens = queue[head].second;
            gens.push_back(e);
            std::set<int32_t> T = closureOf(b, gens);
            // Two elements of p-power order may generate more than a p-group, as two swaps
            // generate S(3); such a closure is dropped.
            if (!isPowerOfPrime(T.size(), static_cast<size_t>(p))) continue;
            if (found.insert(T).second) queue.push_back({T, gens});
        }
    }
    return found;
}

}  // namespace

TEST(Sylow, CountsAndSubgroupsAgainstEveryPSubgroup) {
    const std::vector<Input> groups{
        symmetric(4),
        alternating(5),
        polygon(6),
        {"C(7) : C(3)", 7, {cycles(7, {{1, 2, 3, 4, 5, 6, 7}}), cycles(7, {{2, 3, 5}, {4, 7, 6}})}},
        onVectors(3, false),
        {"PSL(2,7)", 7, {cycles(7, {{1, 2, 3, 4, 5, 6, 7}}), cycles(7, {{2, 3}, {4, 7}})}},
        product("S(3) x S(3)", {symmetric(3), symmetric(3)}),
        cyclic(12),
    };
    for (const Input &in : groups) {
        SCOPED_TRACE(in.label);
        const auto b = build(in);
        const auto sylows = SylowSubgroups(b->G, WholeGroup(b->G));
        size_t product = 1;
        int32_t lastP = 0;
        for (const SylowSubgroup &s : sylows) {
            SCOPED_TRACE(s.p);
            // Strictly rising primes also rule out that one prime is listed twice.
            EXPECT_GT(s.p, lastP);
            lastP = s.p;
            size_t largest = 1;
            // The largest p-subgroup is found by listing them all, with no use of Sylow's
            // theorems; the second pass counts how many have that size.
            for (const auto &P : pSubgroups(*b, s.p)) largest = std::max(largest, P.size());
            size_t count = 0;
            bool oneOfThem = false;
            for (const auto &P : pSubgroups(*b, s.p)) {
                if (P.size() != largest) continue;
                ++count;
                oneOfThem = oneOfThem || P == std::set<int32_t>(s.members.begin(), s.members.end());
            }
            EXPECT_EQ(static_cast<size_t>(s.order), largest);
            EXPECT_EQ(static_cast<size_t>(s.count), count);
            EXPECT_TRUE(oneOfThem);
            EXPECT_EQ(s.name, NameGroup(b->G, SubgroupOf(b->G, s.members)).shown());
            EXPECT_TRUE(provedAsClaimed(*b, SubgroupOf(b->G, s.members)));
            product *= largest;
        }
        // The orders for the listed primes multiply to the group order, so no prime may be
        // missing: for C(12) it is 4 * 3.
        EXPECT_EQ(product, static_cast<size_t>(b->order()));
    }
}

TEST(CompositionSeries, SimpleFactorsFromTheTop) {
    // An empty list leaves the factor names unchecked for that row; the series itself is still
    // tested in full.
    const std::vector<std::pair<Input, std::vector<std::string>>> rows{
        {symmetric(4), {"C(2)", "C(3)", "C(2)", "C(2)"}},
        {symmetric(5), {"C(2)", "A(5)"}},
        {onVectors(5, false), {"A(5)", "C(2)"}},
        // The top factor is SL(2,7) over its centre, named on that factor group.
        {onVectors(7, false), {"PSL(2,7)", "C(2)"}},
        {cyclic(12), {}},
        {product("A(5) x C(3)", {alternating(5), cyclic(3)}), {}},
        {projectiveLine(7), {"PSL(2,7)"}},
        {product("A(5) x A(5)", {alternating(5), alternating(5)}), {"A(5)", "A(5)"}},
    };
    for (const auto &[in, expected] : rows) {
        SCOPED_TRACE(in.label);
        const auto b = build(in);
        const CompositionSeries series = ComposeSeries(b->G, WholeGroup(b->G));
        // n + 1 terms enclose n factors, and factor i belongs to the step from term i to term i +
        // 1.
        ASSERT_EQ(series.terms.size(), series.factors.size() + 1);
        EXPECT_EQ(series.terms.front().order(), b->order());
        EXPECT_EQ(series.terms.back().order(), 1);
        int64_t product = 1;
        std::multiset<std::string> names;
        for (size_t i = 0; i + 1 < series.terms.size(); ++i) {
            const Subgroup &upper = series.terms[i], &lower = series.terms[i + 1];
            ASSERT_EQ(upper.order() % lower.order(), 0);
            product *= upper.order() / lower.order();
            EXPECT_TRUE(normalIn(*b, lower.elements, upper.generators));
            // Simple factor: any element outside, with the lower term, has
            // the whole upper term as its normal closure there: the lower
            // term and the conjugates of the element generate it.
            int checked = 0;
            for (int32_t outside : upper.elements) {
                // Up to order 200 every element outside the lower term is tried; above that, three
                // are taken as a sample to limit the time.
                if (lower.contains(outside) || (upper.order() > 200 && checked == 3)) continue;
                ++checked;
                std::vector<int32_t> gens = lower.generators;
                std::set<int32_t> orbit{outside};
                // Collects the conjugates under the generators of the upper term until a round
                // adds nothing. The copy in now keeps each round to the elements known at its
                // start.
                for (size_t before = 0; before != orbit.size();) {
                    before = orbit.size();
                    const std::vector<int32_t> now(orbit.begin(), orbit.end());
                    for (int32_t y : now)
                        for (int32_t g : upper.generators) {
                            const Perm &gp = b->perm[static_cast<size_t>(g)];
                            orbit.insert(b->number.at(then(then(inverse(gp), b->perm[static_cast<size_t>(y)]), gp)));
                        }
                }
                gens.insert(gens.end(), orbit.begin(), orbit.end());
                EXPECT_EQ(closureOf(*b, gens).size(), static_cast<size_t>(upper.order()));
            }
            names.insert(series.factors[i]);
        }
        // The indices telescope: for S(4) with factors of order 2, 3, 2, 2 they give 24.
        EXPECT_EQ(product, b->order());
        if (!expected.empty()) {
            // Multisets, so repeated factors count but their order does not.
            EXPECT_EQ(names, std::multiset<std::string>(expected.begin(), expected.end()));
        }
        for (const std::string &f : series.factors) EXPECT_FALSE(f.empty());
    }
}

// SL(2,5) has a single involution, so no subgroup of even order misses its
// centre: C(2) . A(5) does not split. The factor group is A(5).
TEST(Decomposition, FactorGroupOfSL25ByItsCentre) {
    const auto b = build(onVectors(5, false));
    int involutions = 0;
    for (int32_t k = 2; k <= b->order(); ++k) involutions += orderOf(b->perm[static_cast<size_t>(k)]) == 2 ? 1 : 0;
    ASSERT_EQ(involutions, 1);
    const Subgroup whole = WholeGroup(b->G);
    const Subgroup Z = Centre(b->G, whole);
    ASSERT_EQ(Z.order(), 2);
    std::vector<int32_t> cosetOf;
    const BaseGroup Q = FactorGroup(b->G, whole, Z, cosetOf);
    ASSERT_EQ(Q.OrdG, 60);
    const GroupName name = NameGroup(Q, WholeGroup(Q));
    ASSERT_EQ(name.shown(), "A(5)");
    // Witnesses found in the factor group are numbers of cosets. Each is replaced by the first
    // element of the big group lying in that coset, so the claim can be tested on the permutations
    // of SL(2,5) with the centre as kernel.
    ProvedName lifted = name.names.front();
    for (int32_t &w : lifted.witnesses)
        for (int32_t k = 1; k <= b->order(); ++k)
            if (cosetOf[static_cast<size_t>(k)] == w) {
                // The break has to follow at once: w now holds an element number and may no longer
                // be compared with coset numbers.
                w = k;
                break;
            }
    EXPECT_TRUE(isIsomorphism(*b, allOf(*b), lifted, Z.elements));
}

// The library's groups and every 25th of their products, degree 2 to 40
// (the benchmark names them all): every one named, and its decomposition
// holds node by node.
TEST(Decomposition, EveryLibraryGroupIsNamed) {
    NodeCounts counts;
    size_t groups = 0, seen = 0;
    for (const LibraryEntry &entry : LibraryGroups()) {
        // Because && stops early, seen advances for product labels only, and the products numbered
        // 0, 25, 50 and so on are kept.
        if (entry.label.find(" x ") != std::string::npos && seen++ % 25 != 0) continue;
        SCOPED_TRACE(entry.label);
        const auto G = BuildLibraryGroup(entry.text);
        // The group comes from a library text, not from an Input, so the permutation list and the
        // reverse map are filled here by hand in the way build() does it.
        Built b;
        b.G = std::move(*G);
        b.perm.resize(static_cast<size_t>(b.G.OrdG) + 1);
        for (int32_t k = 1; k <= b.G.OrdG; ++k) {
            Perm p{0};
            for (int32_t i = 1; i <= b.G.PGrad; ++i) p.push_back(b.G.ElemPerm.Row(k)[i]);
            b.number[p] = k;
            b.perm[static_cast<size_t>(k)] = std::move(p);
        }
        const NamedGroup named = NameAndDecompose(b.G, WholeGroup(b.G));
        ASSERT_FALSE(named.tree.text.empty());
        EXPECT_EQ(named.tree.text, named.name.shown());
        EXPECT_TRUE(holds(b, named.tree, counts));
        ++groups;
    }
    // Guards against a library or filter that leaves too little to test.
    EXPECT_GT(groups, 100U);
    std::cout << groups << " groups: " << counts.families << " family, " << counts.direct << " direct, "
              << counts.semidirect << " semidirect, " << counts.extensions << " extension nodes\n";
}

// Groups of random permutations of up to 9 points and random subgroups of
// them: every one named, every node holding.
TEST(Decomposition, RandomGroupsAndSubgroups) {
    std::mt19937 rng(11);
    NodeCounts counts;
    // A second generator for the subgroups, so that changing how many groups are drawn does not
    // depend on, or disturb, the picks below.
    std::mt19937 pick(3);
    std::vector<Input> inputs;
    while (inputs.size() < 120) {
        const int32_t degree = 4 + static_cast<int32_t>(rng() % 6);
        Input in{"random " + std::to_string(inputs.size()), degree, {}};
        for (size_t g = 0, n = 2 + rng() % 2; g < n; ++g) in.gens.push_back(randomGenerator(degree, rng));
        // A group above 1500 elements is thrown away and its number used again, so the labels stay
        // consecutive.
        if (orderUpTo(degree, in.gens, 1500) != 0) inputs.push_back(in);
    }
    for (const Input &in : inputs) {
        SCOPED_TRACE(in.label);
        const auto b = build(in);
        const NamedGroup whole = NameAndDecompose(b->G, WholeGroup(b->G));
        EXPECT_TRUE(holds(*b, whole.tree, counts));
        const auto H = Generated(b->G, {1 + static_cast<int32_t>(pick() % static_cast<uint32_t>(b->order())),
                                        1 + static_cast<int32_t>(pick() % static_cast<uint32_t>(b->order()))});
        const NamedGroup sub = NameAndDecompose(b->G, H);
        EXPECT_TRUE(holds(*b, sub.tree, counts));
    }
    EXPECT_GT(counts.semidirect, 0);
    std::cout << counts.families << " family, " << counts.direct << " direct, " << counts.semidirect << " semidirect, "
              << counts.extensions << " extension nodes, " << counts.quotientsChecked << " quotients checked\n";
}

// A subgroup of order 48 of SL(2,7) with an element of order 8: the
// binary octahedral group. Its one involution lies in every subgroup of
// even order, so its centre has no complement: C(2) . S(4).
TEST(Decomposition, NonSplitExtensionInSL27) {
    const auto b = build(onVectors(7, false));
    int involutions = 0;
    Subgroup H;
    // Searches for an element of order 8 and one of order 3 that generate 48 elements; the
    // condition on H ends the outer loop once such a pair is found.
    for (int32_t a = 2; a <= b->order() && H.order() != 48; ++a) {
        if (b->G.ElemOrd[static_cast<size_t>(a)] != 8) continue;
        for (int32_t c = 2; c <= b->order(); ++c) {
            if (b->G.ElemOrd[static_cast<size_t>(c)] != 3) continue;
            Subgroup S = Generated(b->G, {a, c});
            if (S.order() == 48) {
                H = std::move(S);
                break;
            }
        }
    }
    ASSERT_EQ(H.order(), 48);
    for (int32_t k : H.elements) involutions += orderOf(b->perm[static_cast<size_t>(k)]) == 2 ? 1 : 0;
    ASSERT_EQ(involutions, 1);
    const NamedGroup named = NameAndDecompose(b->G, H);
    EXPECT_EQ(named.name.shown(), "C(2) . S(4)");
    EXPECT_EQ(named.tree.kind, "extension");
    // The flag has to record that a complement was ruled out, not merely that none was found.
    EXPECT_TRUE(named.tree.splitExcluded);
    NodeCounts counts;
    EXPECT_TRUE(holds(*b, named.tree, counts));
    // Exactly one quotient node, S(4), which is a family and so is compared with its model on the
    // cosets of the centre.
    EXPECT_EQ(counts.quotientsChecked, 1);
}

// The German proof: each node's own line, the parts indented below it.
TEST(Decomposition, ProofLinesNameWitnessesAndReasons) {
    struct Row {
        Input in;
        std::vector<std::string> pieces;  // in this order, each in some line
    };
    const std::vector<Row> rows{
        {polygon(4),
         {"G = D(4): r = ", ", s = ",
          ": r\u2074 = s\u00B2 = 1, s\u00B7r\u00B7s\u207B\u00B9 = r\u207B\u00B9, \u27E8r, s\u27E9 = G"}},
        {{"(C3 x C3) : C4",
          9,
          {cycles(9, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), cycles(9, {{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}),
           cycles(9, {{2, 4, 3, 7}, {5, 6, 9, 8}})}},
         {"G = (C(3) \u00D7 C(3)) \u22CA C(4): N = \u27E8", "(9 Elemente, C(3) \u00D7 C(3)) ist normal, K = \u27E8",
          "(4 Elemente, C(4)), N \u2229 K = 1, 9 \u00B7 4 = 36", "  N = C(3) \u00D7 C(3): a = ", "  K = C(4): a = "}},
        {product("S(3) x C(3)", {symmetric(3), cyclic(3)}),
         {"G = S(3) \u00D7 C(3): \u27E8", "alle normal", "6 \u00B7 3 = 18",
          "  A = S(3): s\u2081 = ", "  B = C(3): a = "}},
        {onVectors(3, false), {"G = SL(2,3): a = ", "a \u21A6 (", "\u00FCber F(3)"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.in.label);
        const auto b = build(row.in);
        const std::vector<std::string> lines = ProofLines(NameAndDecompose(b->G, WholeGroup(b->G)).tree);
        std::string all;
        for (const std::string &line : lines) all += line + "\n";
        // Each search starts behind the piece before it, so the pieces must occur in the given
        // order. After a miss the position stays, and the remaining pieces are still tested.
        // Leading blanks in a piece check the indentation.
        size_t at = 0;
        for (const std::string &piece : row.pieces) {
            const size_t found = all.find(piece, at);
            EXPECT_NE(found, std::string::npos) << piece << "\nin\n" << all;
            if (found != std::string::npos) at = found + piece.size();
        }
    }
    // The extension's line says why it does not split and what G/N is.
    const auto b = build(onVectors(7, false));
    // The subgroup of order 48 once more, since its name is an extension and gives the line that
    // explains a missing complement.
    Subgroup H;
    for (int32_t a = 2; a <= b->order() && H.order() != 48; ++a)
        for (int32_t c = 2; c <= b->order() && H.order() != 48; ++c)
            if (b->G.ElemOrd[static_cast<size_t>(a)] == 8 && b->G.ElemOrd[static_cast<size_t>(c)] == 3)
                H = Generated(b->G, {a, c});
    const std::vector<std::string> lines = ProofLines(NameAndDecompose(b->G, H).tree);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("kein Komplement"), std::string::npos) << lines[0];
    // The quotient has 48 / 2 = 24 elements.
    EXPECT_NE(lines[0].find("G/N hat 24 Elemente und ist S(4)"), std::string::npos) << lines[0];
}

// A stop asked for at once leaves no half-proved decomposition behind: what
// comes back is empty or holds.
TEST(Decomposition, StoppedSearchClaimsNothingUnproved) {
    for (const Input &in :
         {projectiveLine(7),
          product("S(3) x (C(7) : C(3))",
                  {symmetric(3), {"", 7, {cycles(7, {{1, 2, 3, 4, 5, 6, 7}}), cycles(7, {{2, 3, 5}, {4, 7, 6}})}}})}) {
        SCOPED_TRACE(in.label);
        const auto b = build(in);
        // The last argument asks for a stop from the first call on, so the search may give up at
        // any point where it asks.
        const NamedGroup named = NameAndDecompose(b->G, WholeGroup(b->G), nullptr, [] { return true; });
        // An empty tree claims nothing and is accepted; anything else has to pass the full check.
        if (named.tree.text.empty()) continue;
        NodeCounts counts;
        EXPECT_TRUE(holds(*b, named.tree, counts));
        EXPECT_EQ(named.tree.text, named.name.shown());
    }
}
