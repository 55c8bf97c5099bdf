#include "structure/subgroups.h"

#include <algorithm>
#include <cassert>
#include <numeric>

#include "structure/primes.h"

namespace zyk {

int32_t Power(const BaseGroup &G, int32_t x, int64_t e) {
    const int64_t order = G.ElemOrd[static_cast<size_t>(x)];
    e %= order;
    if (e < 0) e += order;
    int32_t result = 1;
    for (int32_t base = x; e > 0; e >>= 1) {
        if ((e & 1) != 0) result = Mul(G, result, base);
        base = Mul(G, base, base);
    }
    return result;
}

SubgroupBuilder::SubgroupBuilder(const BaseGroup &G) : G_(&G), set_(G.OrdG) { reach(1); }

bool SubgroupBuilder::add(int32_t g) {
    if (set_.contains(g)) return false;
    gens_.push_back(g);
    // Dimino: the new subgroup is a union of cosets S r of the old one S.
    // It is closed once r h lies inside for every coset representative r
    // and every generator h, and each new coset costs |S| look-ups.
    const size_t old = found_.size();
    std::vector<int32_t> reps{1};
    auto addCoset = [&](int32_t r) {
        reps.push_back(r);
        for (size_t i = 0; i < old; ++i) reach(G_->MulTab.Row(found_[i])[r]);
    };
    addCoset(g);
    for (size_t i = 0; i < reps.size(); ++i) {
        const uint16_t *row = G_->MulTab.Row(reps[i]);
        for (int32_t h : gens_)
            if (!set_.contains(row[h])) addCoset(row[h]);
    }
    return true;
}

Subgroup SubgroupBuilder::take() {
    Subgroup H;
    H.elements = set_.members();
    H.generators = std::move(gens_);
    H.members = std::move(set_);
    found_.clear();
    gens_.clear();
    set_ = ElementSet(G_->OrdG);
    reach(1);
    return H;
}

Subgroup WholeGroup(const BaseGroup &G) {
    Subgroup H;
    H.elements.resize(static_cast<size_t>(G.OrdG));
    std::iota(H.elements.begin(), H.elements.end(), 1);
    H.members = ElementSet(G.OrdG);
    for (int32_t k : H.elements) H.members.insert(k);
    if (G.GenRow.empty() && G.OrdG > 1) return SubgroupOf(G, H.elements);
    H.generators = G.GenRow;
    return H;
}

Subgroup TrivialSubgroup(const BaseGroup &G) { return SubgroupBuilder(G).take(); }

Subgroup Generated(const BaseGroup &G, const std::vector<int32_t> &generators) {
    SubgroupBuilder b(G);
    for (int32_t g : generators) b.add(g);
    return b.take();
}

Subgroup SubgroupOf(const BaseGroup &G, const std::vector<int32_t> &elements) {
    // Elements of large order first: few generators, and every later step
    // multiplies by all of them.
    std::vector<int32_t> byOrder = elements;
    std::stable_sort(byOrder.begin(), byOrder.end(), [&G](int32_t a, int32_t b) {
        return G.ElemOrd[static_cast<size_t>(a)] > G.ElemOrd[static_cast<size_t>(b)];
    });
    SubgroupBuilder b(G);
    for (int32_t g : byOrder) {
        b.add(g);
        if (static_cast<size_t>(b.order()) == elements.size()) break;
    }
    Subgroup H = b.take();
    assert(H.elements.size() == std::max<size_t>(elements.size(), 1) && "the elements do not form a subgroup");
    return H;
}

Subgroup NormalClosure(const BaseGroup &G, const Subgroup &H, const std::vector<int32_t> &elements) {
    SubgroupBuilder b(G);
    for (int32_t x : elements) b.add(x);
    // Normal once the conjugate of every generator by every generator of H
    // lies inside; generators added here are checked in turn.
    for (size_t i = 0; i < b.generators().size(); ++i) {
        const int32_t x = b.generators()[i];
        for (int32_t h : H.generators) b.add(Conj(G, x, h));
    }
    return b.take();
}

bool IsAbelian(const BaseGroup &G, const Subgroup &H) {
    for (size_t i = 0; i < H.generators.size(); ++i)
        for (size_t j = i + 1; j < H.generators.size(); ++j)
            if (Mul(G, H.generators[i], H.generators[j]) != Mul(G, H.generators[j], H.generators[i])) return false;
    return true;
}

std::vector<int32_t> ElementCentraliser(const BaseGroup &G, const Subgroup &H, int32_t g) {
    std::vector<int32_t> out;
    for (int32_t x : H.elements)
        if (Mul(G, x, g) == Mul(G, g, x)) out.push_back(x);
    return out;
}

Subgroup Centraliser(const BaseGroup &G, const Subgroup &H, const Subgroup &K) {
    std::vector<int32_t> out;
    for (int32_t x : H.elements) {
        bool commutes = true;
        for (int32_t k : K.generators) {
            if (Mul(G, x, k) != Mul(G, k, x)) {
                commutes = false;
                break;
            }
        }
        if (commutes) out.push_back(x);
    }
    return SubgroupOf(G, out);
}

Subgroup Normaliser(const BaseGroup &G, const Subgroup &H, const Subgroup &K) {
    std::vector<int32_t> out;
    for (int32_t x : H.elements) {
        bool normalises = true;
        for (int32_t k : K.generators) {
            if (!K.contains(Conj(G, k, x))) {
                normalises = false;
                break;
            }
        }
        if (normalises) out.push_back(x);
    }
    return SubgroupOf(G, out);
}

Subgroup Centre(const BaseGroup &G, const Subgroup &H) { return Centraliser(G, H, H); }

Subgroup DerivedSubgroup(const BaseGroup &G, const Subgroup &H) {
    std::vector<int32_t> comms;
    for (size_t i = 0; i < H.generators.size(); ++i)
        for (size_t j = i + 1; j < H.generators.size(); ++j) comms.push_back(Comm(G, H.generators[i], H.generators[j]));
    return NormalClosure(G, H, comms);
}

std::vector<Subgroup> DerivedSeries(const BaseGroup &G, const Subgroup &H) {
    std::vector<Subgroup> series{H};
    while (series.back().order() > 1) {
        Subgroup next = DerivedSubgroup(G, series.back());
        if (next.order() == series.back().order()) break;
        series.push_back(std::move(next));
    }
    return series;
}

std::vector<Subgroup> LowerCentralSeries(const BaseGroup &G, const Subgroup &H) {
    std::vector<Subgroup> series{H};
    while (series.back().order() > 1) {
        // The last term is normal in H, so [term, H] is the normal closure
        // of the commutators of their generators.
        std::vector<int32_t> comms;
        for (int32_t x : series.back().generators)
            for (int32_t h : H.generators) comms.push_back(Comm(G, x, h));
        Subgroup next = NormalClosure(G, H, comms);
        if (next.order() == series.back().order()) break;
        series.push_back(std::move(next));
    }
    return series;
}

std::vector<Subgroup> UpperCentralSeries(const BaseGroup &G, const Subgroup &H) {
    std::vector<Subgroup> series{TrivialSubgroup(G)};
    while (series.back().order() < H.order()) {
        // x lies in the next term when x commutes with H modulo the last one;
        // commuting with the generators of H is enough.
        const Subgroup &last = series.back();
        std::vector<int32_t> next;
        for (int32_t x : H.elements) {
            bool central = true;
            for (int32_t h : H.generators) {
                if (!last.contains(Comm(G, x, h))) {
                    central = false;
                    break;
                }
            }
            if (central) next.push_back(x);
        }
        if (static_cast<int32_t>(next.size()) == last.order()) break;
        series.push_back(static_cast<int32_t>(next.size()) == H.order() ? H : SubgroupOf(G, next));
    }
    std::reverse(series.begin(), series.end());
    return series;
}

int32_t Exponent(const BaseGroup &G, const Subgroup &H) {
    int64_t e = 1;
    for (int32_t x : H.elements) e = std::lcm(e, static_cast<int64_t>(G.ElemOrd[static_cast<size_t>(x)]));
    return static_cast<int32_t>(e);
}

std::vector<int32_t> AbelianInvariants(const BaseGroup &G, const Subgroup &H) {
    const Subgroup D = DerivedSubgroup(G, H);
    const int64_t m = H.order() / D.order();
    std::vector<int32_t> invariants;
    for (int32_t p : PrimeDivisors(m)) {
        int64_t sylow = 1;
        int32_t top = 0;
        while (m % (sylow * p) == 0) {
            sylow *= p;
            ++top;
        }
        // a[x]: the coset xD's p-part has order p^a. The p-part of x itself
        // is x^(q / p^e) with q = ord(x) = p^e * r.
        std::vector<int64_t> atMost(static_cast<size_t>(top) + 1, 0);
        for (int32_t x : H.elements) {
            int64_t q = G.ElemOrd[static_cast<size_t>(x)];
            int64_t pe = 1;
            while (q % (pe * p) == 0) pe *= p;
            int32_t a = 0;
            if (D.order() == 1) {
                for (int64_t t = pe; t > 1; t /= p) ++a;
            } else {
                for (int32_t y = Power(G, x, q / pe); !D.contains(y); y = Power(G, y, p)) ++a;
            }
            ++atMost[static_cast<size_t>(a)];
        }
        for (size_t k = 1; k < atMost.size(); ++k) atMost[k] += atMost[k - 1];
        // atMost[k] is |P[p^k]| for the Sylow p-subgroup P of H/D times a
        // fixed factor; log_p of its growth is the number of cyclic factors
        // of order at least p^k.
        std::vector<int32_t> atLeast(static_cast<size_t>(top) + 2, 0);
        for (int32_t k = 1; k <= top; ++k) {
            int64_t ratio = atMost[static_cast<size_t>(k)] / atMost[static_cast<size_t>(k - 1)];
            int32_t r = 0;
            while (ratio > 1) {
                ratio /= p;
                ++r;
            }
            atLeast[static_cast<size_t>(k)] = r;
        }
        int32_t pk = 1;
        for (int32_t k = 1; k <= top; ++k) {
            pk *= p;
            for (int32_t c = atLeast[static_cast<size_t>(k)] - atLeast[static_cast<size_t>(k + 1)]; c > 0; --c)
                invariants.push_back(pk);
        }
    }
    std::sort(invariants.begin(), invariants.end());
    return invariants;
}

}  // namespace zyk
