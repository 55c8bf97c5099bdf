/*
 * Recognises a subgroup H as a small linear group by comparing it with a concrete copy of that
 * group. A copy is built on first use: field tables, then all elements by closure from a few
 * matrices, then two generators g1, g2 with multiplication tables, after which it stays cached.
 * asModel looks in H for a pair a, b with matching orders and lets extendsToIsomorphism confirm it
 * by walking both groups in step. The two public functions choose which entries to try and share
 * one scratch vector between tries, which has to be all -1 whenever a walk starts.
 */
#include "structure/linear.h"

#include <array>
#include <map>
#include <memory>
#include <mutex>

namespace zyk {

namespace {

// GF(q) for the q in range; element e stands for the polynomial whose
// coefficient of x^i is the i-th base-p digit of e.
struct Field {
    // q = p^k. Both tables are q x q, with the row given by the left operand.
    int32_t p = 0, k = 1, q = 0;
    std::vector<int32_t> addTab, mulTab;
    int32_t primitive = 0;

    int32_t add(int32_t a, int32_t b) const { return addTab[static_cast<size_t>(a * q + b)]; }
    int32_t mul(int32_t a, int32_t b) const { return mulTab[static_cast<size_t>(a * q + b)]; }
    int32_t neg(int32_t a) const {
        for (int32_t b = 0; b < q; ++b)
            if (add(a, b) == 0) return b;
        return 0;
    }
    // Scans for the inverse. Zero has none and yields 0, so permOf asks only for non-zero v.
    int32_t inv(int32_t a) const {
        for (int32_t b = 1; b < q; ++b)
            if (mul(a, b) == 1) return b;
        return 0;
    }
    // "3", or "ω²" beyond the prime fields.
    std::string text(int32_t a) const {
        if (k == 1 || a <= 1) return std::to_string(a);
        // Counts the power of the primitive element that equals a. The loop ends because a is not
        // zero and the powers run through all non-zero elements. In F(4) the primitive element is
        // 2 and 2·2 = 3, so 3 prints as ω².
        int32_t e = 1;
        for (int32_t w = primitive; w != a; w = mul(w, primitive)) ++e;
        static const char *const sup[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                          "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
        std::string s = "\u03C9";
        if (e > 1) {
            const std::string digits = std::to_string(e);
            for (char c : digits) s += sup[c - '0'];
        }
        return s;
    }
};

// Fills the tables by polynomial arithmetic on base-p digits. A q other than 4, 8, 9 and 16 is
// taken to be prime; then k is 1, `low` stays empty and the reduction loop has nothing to do.
Field makeField(int32_t q) {
    Field f;
    f.q = q;
    // x^k = -(low part): x^3 + x + 1, x^2 + 1, x^4 + x + 1 are irreducible.
    std::vector<int32_t> low;
    if (q == 4) {
        f.p = 2;
        f.k = 2;
        low = {1, 1};
    } else if (q == 8) {
        f.p = 2;
        f.k = 3;
        low = {1, 1, 0};
    } else if (q == 9) {
        f.p = 3;
        f.k = 2;
        low = {1, 0};
    } else if (q == 16) {
        f.p = 2;
        f.k = 4;
        low = {1, 1, 0, 0};
    } else {
        f.p = q;
    }
    const auto digits = [&f](int32_t e) {
        std::vector<int32_t> d(static_cast<size_t>(f.k));
        for (auto &x : d) {
            x = e % f.p;
            e /= f.p;
        }
        return d;
    };
    const auto number = [&f](const std::vector<int32_t> &d) {
        int32_t e = 0;
        for (size_t i = d.size(); i-- > 0;) e = e * f.p + d[i];
        return e;
    };
    const auto Q = static_cast<size_t>(q);
    f.addTab.resize(Q * Q);
    f.mulTab.resize(Q * Q);
    for (int32_t a = 0; a < q; ++a) {
        const auto da = digits(a);
        for (int32_t b = 0; b < q; ++b) {
            const auto db = digits(b);
            std::vector<int32_t> s(static_cast<size_t>(f.k));
            for (size_t i = 0; i < s.size(); ++i) s[i] = (da[i] + db[i]) % f.p;
            std::vector<int32_t> m(static_cast<size_t>(2 * f.k - 1), 0);
            for (size_t i = 0; i < da.size(); ++i)
                for (size_t j = 0; j < db.size(); ++j) m[i + j] = (m[i + j] + da[i] * db[j]) % f.p;
            // Replaces c·x^d by -c·x^(d-k) times the low part, from the highest degree down. In
            // F(9), element 3 is x; 3·3 gives the digits 0, 0, 1, the leading 1 turns into -1 at
            // x^0, and the product is 2.
            for (size_t d = m.size(); d-- > static_cast<size_t>(f.k);) {
                const int32_t c = m[d];
                m[d] = 0;
                for (size_t j = 0; j < low.size(); ++j) {
                    size_t at = d - static_cast<size_t>(f.k) + j;
                    // The remainder of a negative number is not positive in C++, so p is added
                    // before the second reduction.
                    m[at] = ((m[at] - c * low[j]) % f.p + f.p) % f.p;
                }
            }
            m.resize(static_cast<size_t>(f.k));
            f.addTab[static_cast<size_t>(a) * Q + static_cast<size_t>(b)] = number(s);
            f.mulTab[static_cast<size_t>(a) * Q + static_cast<size_t>(b)] = number(m);
        }
    }
    // Takes the first element whose powers reach all q - 1 non-zero elements. For q = 7, 2 has
    // order 3 and is passed over, and 3 has order 6 and is kept.
    for (int32_t w = 2; w < q && f.primitive == 0; ++w) {
        int32_t e = 1;
        for (int32_t x = w; x != 1; x = f.mul(x, w)) ++e;
        if (e == q - 1) f.primitive = w;
    }
    // For q = 2 the loop above has no candidate, and 1 generates the trivial group of units. For q
    // = 3 this gives the same 2 as the loop.
    if (q == 2 || q == 3) f.primitive = q - 1;
    return f;
}

using Matrix = std::array<int32_t, 4>;  // (a b; c d), acting on row vectors

// The kind decides the points acted on, q + 1 projective points for PSL and PGL and q² - 1 vectors
// for SL and GL, and whether a diagonal generator is added.
enum class Kind { PSL, SL, PGL, GL };

// One linear group as a permutation group, with two generators g1, g2 and
// right multiplication by each as index tables.
struct Model {
    // next[s][i] is the number of element i times generator s. Both tables stay empty when no
    // generating pair was found, which asModel tests. The four orders belong to g1, g2, g1·g2 and
    // g1·g2·g2 and serve as a filter on candidate pairs. `field` and `matrices` are not filled for
    // PSL(3,2).
    std::string name;
    int32_t order = 0;
    Field field;
    std::vector<Matrix> matrices;  // of each element; element 0 is the identity
    std::array<int32_t, 2> gen{};
    std::array<std::vector<int32_t>, 2> next;
    int32_t ord1 = 0, ord2 = 0, ord12 = 0, ord122 = 0;
    std::array<std::string, 2> genText;  // the matrices of g1 and g2
    std::string over;                    // " über F(q)", and how the matrices act
};

// With row vectors the product x·y means x first, then y, the same order as in compose. The
// closure and the multiplication tables rely on that agreement.
Matrix times(const Field &f, const Matrix &x, const Matrix &y) {
    return {f.add(f.mul(x[0], y[0]), f.mul(x[1], y[2])), f.add(f.mul(x[0], y[1]), f.mul(x[1], y[3])),
            f.add(f.mul(x[2], y[0]), f.mul(x[3], y[2])), f.add(f.mul(x[2], y[1]), f.mul(x[3], y[3]))};
}

using Perm = std::vector<uint16_t>;

Perm permOf(const Field &f, Kind kind, const Matrix &m) {
    const int32_t q = f.q;
    Perm p;
    if (kind == Kind::PSL || kind == Kind::PGL) {
        // Points 0..q-1 are (z, 1), point q is (1, 0).
        for (int32_t pt = 0; pt <= q; ++pt) {
            // Each point stands for a row vector up to a scalar. The image (u, v) is scaled back
            // to (u/v, 1), or is point q when v is 0. For q = 7 the matrix (1 0 | 1 1) acts as z
            // -> z + 1: it sends 6 to 0 and fixes point 7. Scalar matrices fix all points, so
            // matrices that differ by a scalar share one permutation.
            const int32_t x = pt == q ? 1 : pt, y = pt == q ? 0 : 1;
            const int32_t u = f.add(f.mul(x, m[0]), f.mul(y, m[2]));
            const int32_t v = f.add(f.mul(x, m[1]), f.mul(y, m[3]));
            p.push_back(static_cast<uint16_t>(v == 0 ? q : f.mul(u, f.inv(v))));
        }
    } else {
        // The vector (x, y) has code x·q + y and point number one less, so for q = 3 the vector
        // (1, 2) is point 4. Code 0 is left out; an invertible matrix sends no other vector there,
        // so the subtraction never goes below 0.
        for (int32_t pt = 1; pt < q * q; ++pt) {
            const int32_t x = pt / q, y = pt % q;
            const int32_t u = f.add(f.mul(x, m[0]), f.mul(y, m[2]));
            const int32_t v = f.add(f.mul(x, m[1]), f.mul(y, m[3]));
            p.push_back(static_cast<uint16_t>(u * q + v - 1));
        }
    }
    return p;
}

// Rows are parted by a bar, as in "(1 1 | 0 1)".
std::string matrixText(const Field &f, const Matrix &m) {
    std::string s = "(";
    for (size_t i = 0; i < 4; ++i) {
        s += f.text(m[i]);
        s += i == 1 ? " | " : i == 3 ? ")" : " ";
    }
    return s;
}

Perm compose(const Perm &a, const Perm &b) {  // a then b
    Perm c(a.size());
    for (size_t i = 0; i < a.size(); ++i) c[i] = b[a[i]];
    return c;
}

// Two generators g1, g2 of the group of `perms` (perms[0] the identity):
// g1 of the largest order, g2 the first element that generates with it.
void chooseGenerators(Model &model, const std::vector<Perm> &perms, const std::map<Perm, int32_t> &index) {
    // `index` has to be the inverse of `perms`, and `perms` closed under products; otherwise the
    // lookups with at() below would throw.
    Model *m = &model;
    m->order = static_cast<int32_t>(perms.size());
    const auto elementOrder = [&perms](const Perm &p) {
        int32_t e = 1;
        for (Perm x = p; x != perms[0]; x = compose(x, p)) ++e;
        return e;
    };
    // g1 of the largest order, g2 the first element that generates with it.
    int32_t best = 0, bestOrder = 1;
    // The strict comparison keeps the first element among those of equal order, so the choice
    // depends only on the order in which the elements were built.
    for (int32_t i = 0; i < m->order; ++i) {
        const int32_t o = elementOrder(perms[static_cast<size_t>(i)]);
        if (o > bestOrder) {
            best = i;
            bestOrder = o;
        }
    }
    const Perm &g1 = perms[static_cast<size_t>(best)];
    for (int32_t j = 1; j < m->order; ++j) {
        const Perm &g2 = perms[static_cast<size_t>(j)];
        // Closes {identity} under right multiplication by g1 and g2. In a finite group this
        // reaches the whole subgroup they generate, so the pair is good exactly when the queue
        // holds all elements.
        std::vector<char> seen(static_cast<size_t>(m->order), 0);
        std::vector<int32_t> queue{0};
        seen[0] = 1;
        for (size_t head = 0; head < queue.size(); ++head) {
            for (const Perm *g : {&g1, &g2}) {
                const int32_t y = index.at(compose(perms[static_cast<size_t>(queue[head])], *g));
                if (seen[static_cast<size_t>(y)] == 0) {
                    seen[static_cast<size_t>(y)] = 1;
                    queue.push_back(y);
                }
            }
        }
        if (static_cast<int32_t>(queue.size()) != m->order) continue;
        m->gen = {best, j};
        // Tabulated once, so that the walks in extendsToIsomorphism need only a lookup per step on
        // the model's side.
        for (int32_t s = 0; s < 2; ++s) {
            const Perm &g = s == 0 ? g1 : g2;
            auto &next = m->next[static_cast<size_t>(s)];
            next.resize(static_cast<size_t>(m->order));
            for (int32_t i = 0; i < m->order; ++i)
                next[static_cast<size_t>(i)] = index.at(compose(perms[static_cast<size_t>(i)], g));
        }
        m->ord1 = bestOrder;
        m->ord2 = elementOrder(g2);
        m->ord12 = elementOrder(compose(g1, g2));
        m->ord122 = elementOrder(compose(compose(g1, g2), g2));
        break;
    }
}

// Lists the group breadth first from generating matrices; `perms` and `matrices` grow in step, so
// one number serves both.
std::unique_ptr<Model> buildModel(const std::string &name, Kind kind, int32_t q) {
    auto m = std::make_unique<Model>();
    m->name = name;
    m->field = makeField(q);
    const Field &f = m->field;
    std::vector<Matrix> gens;
    // t runs over 1, p, p², ..., a basis of the field over its prime field: for q = 9 these are 1
    // and 3. Products of the matrices then have every field element in the corner, and these upper
    // and lower matrices generate SL(2,q).
    for (int32_t t = 1; t < q; t *= f.p) {
        gens.push_back({1, t, 0, 1});
        gens.push_back({1, 0, t, 1});
    }
    // Its determinant is primitive, so together with SL(2,q) every non-zero determinant is
    // reached.
    if (kind == Kind::PGL || kind == Kind::GL) gens.push_back({f.primitive, 0, 0, 1});
    std::vector<Perm> perms{permOf(f, kind, {1, 0, 0, 1})};
    std::map<Perm, int32_t> index{{perms[0], 0}};
    m->matrices.push_back({1, 0, 0, 1});
    for (size_t head = 0; head < perms.size(); ++head) {
        for (const Matrix &g : gens) {
            const Matrix y = times(f, m->matrices[head], g);
            Perm p = permOf(f, kind, y);
            // Elements are told apart by permutation, not by matrix. For PSL(2,7) a matrix and its
            // negative are therefore one element, and the first one met stays as its printed
            // representative. The map stores its own copy of p, so p may be moved afterwards.
            if (index.emplace(p, static_cast<int32_t>(perms.size())).second) {
                perms.push_back(std::move(p));
                m->matrices.push_back(y);
            }
        }
    }
    chooseGenerators(*m, perms, index);
    for (size_t s = 0; s < 2; ++s) m->genText[s] = matrixText(f, m->matrices[static_cast<size_t>(m->gen[s])]);
    m->over = " \u00FCber F(" + std::to_string(q) + ")" +
              (kind == Kind::PSL || kind == Kind::PGL ? " (bis auf Skalare)" : "");
    return m;
}

// GL(3,2) = PSL(3,2) on the 7 non-zero vectors of F(2)³; a matrix is 9 bits,
// row i in bits 3i..3i+2, a vector 3 bits, acting on row vectors.
std::unique_ptr<Model> buildPSL32() {
    auto m = std::make_unique<Model>();
    m->name = "PSL(3,2)";
    const auto apply = [](int32_t mat, int32_t v) {
        // A row vector times a matrix is the sum of the rows its bits select, and over F(2) the
        // sum is XOR.
        int32_t out = 0;
        for (int32_t i = 0; i < 3; ++i)
            if ((v >> i) & 1) out ^= (mat >> (3 * i)) & 7;
        return out;
    };
    const auto permOf3 = [&apply](int32_t mat) {
        Perm p;
        for (int32_t v = 1; v < 8; ++v) p.push_back(static_cast<uint16_t>(apply(mat, v) - 1));
        return p;
    };
    // Row i of the product is row i of x sent through y, so here too x acts first.
    const auto times3 = [&apply](int32_t x, int32_t y) {
        int32_t out = 0;
        for (int32_t i = 0; i < 3; ++i) out |= apply(y, (x >> (3 * i)) & 7) << (3 * i);
        return out;
    };
    // Rows 1, 2 and 4 have their single bit on the diagonal: the identity, 1 + 16 + 256 = 273.
    const int32_t one = 1 | (2 << 3) | (4 << 6);
    // Elementary matrices: row i plus row j.
    std::vector<int32_t> gens;
    // The six elementary matrices generate GL(3,2). Over F(2) the only non-zero scalar is 1, so
    // this is already PSL(3,2), and the closure finds its 168 elements.
    for (int32_t i = 0; i < 3; ++i)
        for (int32_t j = 0; j < 3; ++j)
            if (i != j) gens.push_back(one ^ ((1 << j) << (3 * i)));
    std::vector<int32_t> mats{one};
    std::vector<Perm> perms{permOf3(one)};
    std::map<Perm, int32_t> index{{perms[0], 0}};
    for (size_t head = 0; head < perms.size(); ++head) {
        for (int32_t g : gens) {
            const int32_t y = times3(mats[head], g);
            Perm p = permOf3(y);
            if (index.emplace(p, static_cast<int32_t>(perms.size())).second) {
                perms.push_back(std::move(p));
                mats.push_back(y);
            }
        }
    }
    chooseGenerators(*m, perms, index);
    for (size_t s = 0; s < 2; ++s) {
        const int32_t mat = mats[static_cast<size_t>(m->gen[s])];
        std::string t = "(";
        for (int32_t i = 0; i < 3; ++i) {
            for (int32_t j = 0; j < 3; ++j) t += std::to_string((mat >> (3 * i + j)) & 1) + (j < 2 ? " " : "");
            t += i < 2 ? " | " : ")";
        }
        m->genText[s] = t;
    }
    m->over = " \u00FCber F(2)";
    return m;
}

// The order is stored beside the name so that an entry of the wrong order is passed over without
// building its model.
struct Entry {
    const char *name;
    Kind kind;
    int32_t q;
    int32_t order;
};

// The linear groups of at most 5050 elements that are neither S(n), A(n)
// nor a direct product of smaller groups.
constexpr Entry kEntries[] = {
    {"SL(2,3)", Kind::SL, 3, 24},       {"GL(2,3)", Kind::GL, 3, 48},       {"SL(2,5)", Kind::SL, 5, 120},
    {"PSL(2,7)", Kind::PSL, 7, 168},    {"SL(2,7)", Kind::SL, 7, 336},      {"PGL(2,7)", Kind::PGL, 7, 336},
    {"GL(2,5)", Kind::GL, 5, 480},      {"PSL(2,8)", Kind::PSL, 8, 504},    {"PSL(2,11)", Kind::PSL, 11, 660},
    {"SL(2,9)", Kind::SL, 9, 720},      {"PGL(2,9)", Kind::PGL, 9, 720},    {"PSL(2,13)", Kind::PSL, 13, 1092},
    {"SL(2,11)", Kind::SL, 11, 1320},   {"PGL(2,11)", Kind::PGL, 11, 1320}, {"GL(2,7)", Kind::GL, 7, 2016},
    {"SL(2,13)", Kind::SL, 13, 2184},   {"PGL(2,13)", Kind::PGL, 13, 2184}, {"PSL(2,17)", Kind::PSL, 17, 2448},
    {"PSL(2,19)", Kind::PSL, 19, 3420}, {"PSL(2,16)", Kind::PSL, 16, 4080}, {"SL(2,17)", Kind::SL, 17, 4896},
    {"PGL(2,17)", Kind::PGL, 17, 4896},
};

// The linear names of groups another family names first, by that name
// (A(5) = PSL(2,4) = PSL(2,5), S(5) = PGL(2,5), A(6) = PSL(2,9)), and
// PSL(3,2), which the isomorphism to PSL(2,7) adds beside it.
struct Alias {
    const char *shown;
    Entry entry;  // q = 0: PSL(3,2)
};
constexpr Alias kAliases[] = {
    {"A(5)", {"PSL(2,4)", Kind::PSL, 4, 60}},      {"A(5)", {"PSL(2,5)", Kind::PSL, 5, 60}},
    {"S(5)", {"PGL(2,5)", Kind::PGL, 5, 120}},     {"A(6)", {"PSL(2,9)", Kind::PSL, 9, 360}},
    {"PSL(2,7)", {"PSL(3,2)", Kind::PSL, 0, 168}},
};

// Builds each model once, keyed by name, and hands out a reference that stays valid because
// entries are never removed. The lock is held during the build, so a second thread waits instead
// of building the same model again.
const Model &model(const Entry &e) {
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<Model>> built;
    const std::lock_guard<std::mutex> guard(lock);
    auto &slot = built[e.name];
    if (!slot) slot = e.q == 0 ? buildPSL32() : buildModel(e.name, e.kind, e.q);
    return *slot;
}

int32_t ord(const BaseGroup &G, int32_t x) { return G.ElemOrd[static_cast<size_t>(x)]; }

// a -> g1 and b -> g2 extend to an isomorphism from H onto the model: every
// element of H reached by a word in a and b gets the model's element of the
// same word, and no element gets two.
bool extendsToIsomorphism(const BaseGroup &G, const Subgroup &H, const Model &m, int32_t a, int32_t b,
                          std::vector<int32_t> &image) {
    // `image` must be -1 for all elements of H on entry. It maps an element of H to its model
    // number, and a set slot also marks the element as visited.
    std::vector<int32_t> queue{1};
    image[1] = 0;
    bool ok = true;
    for (size_t head = 0; head < queue.size() && ok; ++head) {
        const int32_t x = queue[head];
        const int32_t mx = image[static_cast<size_t>(x)];
        for (int32_t s = 0; s < 2 && ok; ++s) {
            // Both sides take the same step. A second path to y must arrive at the same model
            // element: if a and b commute while g1 and g2 do not, a·b and b·a share a slot but
            // bring two different numbers, and the pair fails.
            const int32_t y = Mul(G, x, s == 0 ? a : b);
            const int32_t my = m.next[static_cast<size_t>(s)][static_cast<size_t>(mx)];
            int32_t &slot = image[static_cast<size_t>(y)];
            if (slot < 0) {
                slot = my;
                queue.push_back(y);
            } else if (slot != my) {
                ok = false;
            }
        }
    }
    // A full queue shows that a and b generate H. The map is onto because g1 and g2 generate the
    // model, and asModel has already compared the orders, so it is one to one as well.
    ok = ok && static_cast<int32_t>(queue.size()) == H.order();
    // Undoes exactly the slots that were set, after a failure too, so the next pair starts from a
    // clean vector without a pass over all of G.
    for (int32_t x : queue) image[static_cast<size_t>(x)] = -1;
    return ok;
}

// H as the group of `e`, proved by an isomorphism.
std::optional<ProvedName> asModel(const BaseGroup &G, const Subgroup &H, const std::vector<ConjugacyClass> &classes,
                                  const Entry &e, std::vector<int32_t> &image) {
    const Model &m = model(e);
    if (m.order != H.order() || m.next[0].empty()) return std::nullopt;
    // Allocated on the first model that fits and then reused; the callers keep it across entries.
    if (image.empty()) image.assign(static_cast<size_t>(G.OrdG) + 1, -1);
    std::vector<int32_t> seconds;
    for (int32_t b : H.elements)
        if (ord(G, b) == m.ord2) seconds.push_back(b);
    // g1 is fixed up to conjugacy: one a per class suffices.
    for (const ConjugacyClass &c : classes) {
        if (c.order != m.ord1) continue;
        // Conjugating by an element of H carries one isomorphism into another, with g1's partner
        // moved to the representative. Since b runs through every element of the right order in H,
        // no solution is lost.
        const int32_t a = c.rep;
        for (int32_t b : seconds) {
            const int32_t ab = Mul(G, a, b);
            // An isomorphism preserves orders, so a pair that differs in a·b or a·b·b is dropped
            // here, before the walk over all of H.
            if (ord(G, ab) != m.ord12 || ord(G, Mul(G, ab, b)) != m.ord122) continue;
            if (!extendsToIsomorphism(G, H, m, a, b, image)) continue;
            ProvedName name{e.name, {a, b}, "linear", {}};
            name.relations = "a \u21A6 " + m.genText[0] + ", b \u21A6 " + m.genText[1] + m.over +
                             ", mit jedem Produkt vertr\u00E4glich und umkehrbar";
            return name;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<ProvedName> LinearOtherNames(const BaseGroup &G, const Subgroup &H,
                                         const std::vector<ConjugacyClass> &classes, const std::string &shown) {
    std::vector<ProvedName> out;
    std::vector<int32_t> image;
    for (const Alias &a : kAliases) {
        // More than one alias can match, and each is proved separately: for A(5) both PSL(2,4) and
        // PSL(2,5) are tried. The comparison is with the exact text of the name already shown.
        if (shown != a.shown || a.entry.order != H.order()) continue;
        if (auto name = asModel(G, H, classes, a.entry, image)) out.push_back(std::move(*name));
    }
    return out;
}

std::optional<ProvedName> LinearName(const BaseGroup &G, const Subgroup &H,
                                     const std::vector<ConjugacyClass> &classes) {
    std::vector<int32_t> image;
    // Equal orders do not settle the name: SL(2,7) and PGL(2,7) both have 336 elements. An entry
    // without an isomorphism is passed over and the next one of that order is tried.
    for (const Entry &e : kEntries) {
        if (e.order != H.order()) continue;
        if (auto name = asModel(G, H, classes, e, image)) return name;
    }
    return std::nullopt;
}

}  // namespace zyk
