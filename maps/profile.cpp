/*
 * Computes what every isomorphism preserves, so that two groups can be told apart without a
 * search. Conjugacy classes come first, then a colour per element that starts from order, class
 * size and root counts and is refined by the colours of its prime powers. Both groups are painted
 * from one palette in each round, which is what makes their colours comparable. FirstDifference
 * then walks through the invariants and puts the first mismatch into words.
 */
#include "maps/profile.h"

#include <algorithm>
#include <map>

#include "structure/primes.h"
#include "structure/subgroups.h"

namespace zyk {

namespace {

using Palette = std::map<std::vector<int64_t>, int32_t>;

// Fills the class data that the colouring needs, so it has to run before firstColours and refine.
void classesOf(GroupProfile &p) {
    const BaseGroup &X = *p.group;
    p.classes = ConjugacyClasses(X, WholeGroup(X));
    p.classOf.assign(static_cast<size_t>(X.OrdG) + 1, 0);
    for (size_t c = 0; c < p.classes.size(); ++c)
        for (const int32_t x : p.classes[c].members) p.classOf[static_cast<size_t>(x)] = static_cast<int32_t>(c);
    // A group is abelian exactly when each class holds a single element, so that there are as many
    // classes as elements. S3 has 3 classes for 6 elements and fails this.
    p.abelian = static_cast<int32_t>(p.classes.size()) == X.OrdG;
    p.centreOrder = 0;
    // An element is central exactly when it is alone in its class, so the classes of size 1 add up
    // to the order of the centre.
    for (const ConjugacyClass &c : p.classes)
        if (c.size == 1) ++p.centreOrder;
}

struct PowerMaps {
    std::vector<std::vector<int32_t>> power;  // power[i][x] = x^(primes[i])
    std::vector<std::vector<int32_t>> roots;  // roots[i][x] = #{y : y^(primes[i]) = x}
};

// One pass per prime fills both tables. In the cyclic group of order 4 with q = 2, the identity
// and the element of order 2 get two roots each and the two generators get none.
PowerMaps powerMaps(const BaseGroup &X, const std::vector<int32_t> &primes) {
    PowerMaps m;
    const size_t n = static_cast<size_t>(X.OrdG) + 1;
    for (const int32_t q : primes) {
        std::vector<int32_t> pw(n, 0), rt(n, 0);
        for (int32_t x = 1; x <= X.OrdG; ++x) {
            const int32_t y = Power(X, x, q);
            pw[static_cast<size_t>(x)] = y;
            ++rt[static_cast<size_t>(y)];
        }
        m.power.push_back(std::move(pw));
        m.roots.push_back(std::move(rt));
    }
    return m;
}

// Returns the number of a known key or gives a new key the next free one. The size is read before
// the insertion, so colours run from 0 without gaps.
int32_t paint(Palette &palette, std::vector<int64_t> key) {
    const auto [it, added] = palette.emplace(std::move(key), static_cast<int32_t>(palette.size()));
    (void)added;
    return it->second;
}

// Colours are computed on class representatives only: every ingredient is
// the same for conjugate elements.
std::vector<int32_t> firstColours(const GroupProfile &p, const PowerMaps &m, Palette &palette) {
    const BaseGroup &X = *p.group;
    std::vector<int32_t> colour(static_cast<size_t>(X.OrdG) + 1, 0);
    for (const ConjugacyClass &c : p.classes) {
        // Root counts belong in the first key because equal order and class size do not imply
        // equally many roots.
        std::vector<int64_t> key{c.order, c.size};
        for (const auto &rt : m.roots) key.push_back(rt[static_cast<size_t>(c.rep)]);
        const int32_t k = paint(palette, std::move(key));
        for (const int32_t x : c.members) colour[static_cast<size_t>(x)] = k;
    }
    return colour;
}

// Splits colours by looking one power step further. Repeated rounds therefore carry differences
// along chains of powers.
std::vector<int32_t> refine(const GroupProfile &p, const PowerMaps &m, const std::vector<int32_t> &colour,
                            Palette &palette) {
    std::vector<int32_t> next(colour.size(), 0);
    for (const ConjugacyClass &c : p.classes) {
        // The old colour leads the key, so two classes once told apart can never fall together
        // again.
        std::vector<int64_t> key{colour[static_cast<size_t>(c.rep)]};
        for (const auto &pw : m.power) key.push_back(colour[static_cast<size_t>(pw[static_cast<size_t>(c.rep)])]);
        const int32_t k = paint(palette, std::move(key));
        for (const int32_t x : c.members) next[static_cast<size_t>(x)] = k;
    }
    return next;
}

// Colour counts as a sorted list, to compare two groups.
std::vector<int32_t> histogram(const std::vector<int32_t> &colour, int32_t colours) {
    std::vector<int32_t> h(static_cast<size_t>(colours), 0);
    for (size_t x = 1; x < colour.size(); ++x) ++h[static_cast<size_t>(colour[x])];
    return h;
}

// Renumbers the colours in order of first appearance, G's elements before H's, with one table for
// both. Colours met as 2, 0, 2 become 0, 1, 0. Each incoming colour must be below the given bound,
// since it indexes the table.
void compact(GroupProfile &pG, GroupProfile &pH, int32_t colours) {
    std::vector<int32_t> to(static_cast<size_t>(colours), -1);
    int32_t next = 0;
    for (GroupProfile *p : {&pG, &pH})
        for (size_t x = 1; x < p->colour.size(); ++x) {
            int32_t &t = to[static_cast<size_t>(p->colour[x])];
            if (t < 0) t = next++;
            p->colour[x] = t;
        }
    pG.colourCount = pH.colourCount = next;
}

std::string join(const std::vector<int32_t> &v, const char *sep) {
    std::string r;
    for (size_t i = 0; i < v.size(); ++i) r += (i ? sep : "") + std::to_string(v[i]);
    return r;
}

// An empty list stands for the trivial group and gives "1"; the list 2, 4 gives "C(2) × C(4)".
std::string cyclicFactors(const std::vector<int32_t> &v) {
    if (v.empty()) return "1";
    std::string r;
    for (size_t i = 0; i < v.size(); ++i) r += (i ? " × C(" : "C(") + std::to_string(v[i]) + ")";
    return r;
}

std::vector<int32_t> derivedOrders(const BaseGroup &X) {
    std::vector<int32_t> r;
    for (const Subgroup &S : DerivedSeries(X, WholeGroup(X))) r.push_back(S.order());
    return r;
}

std::vector<int32_t> sortedClassSizes(const GroupProfile &p) {
    std::vector<int32_t> r;
    for (const ConjugacyClass &c : p.classes) r.push_back(c.size);
    std::sort(r.begin(), r.end());
    return r;
}

}  // namespace

void ProfilePair(const BaseGroup &G, const BaseGroup &H, GroupProfile &pG, GroupProfile &pH) {
    pG.group = &G;
    pH.group = &H;
    classesOf(pG);
    classesOf(pH);
    // Both groups use the primes of |G|: where the orders differ the colours
    // are never compared.
    const std::vector<int32_t> primes = PrimeDivisors(std::max(G.OrdG, 1));
    const PowerMaps mG = powerMaps(G, primes), mH = powerMaps(H, primes);
    // One palette for both calls: the same key gets the same number in G and in H.
    Palette palette;
    pG.colour = firstColours(pG, mG, palette);
    pH.colour = firstColours(pH, mH, palette);
    // A round only splits colours (the key holds the old colour); stop when
    // it splits none.
    size_t count = palette.size();
    for (int round = 0; round < 8; ++round) {
        // Numbers start again at 0 in each round, so both groups must be repainted from this
        // palette before any comparison.
        Palette next;
        pG.colour = refine(pG, mG, pG.colour, next);
        pH.colour = refine(pH, mH, pH.colour, next);
        // As rounds only split, an equal count means the partition stayed the same and further
        // rounds would change nothing.
        if (next.size() == count) break;
        count = next.size();
    }
    compact(pG, pH, static_cast<int32_t>(std::max<size_t>(count, 1)));
}

// Pairs G with itself; both profiles come out alike, so one is dropped.
GroupProfile ProfileOne(const BaseGroup &G) {
    GroupProfile p, q;
    ProfilePair(G, G, p, q);
    return p;
}

// The order of the tests decides which reason the user reads. Later tests may rely on the earlier
// ones having agreed, for instance on equal group orders.
std::string FirstDifference(const GroupProfile &pG, const GroupProfile &pH) {
    const BaseGroup &G = *pG.group, &H = *pH.group;
    if (G.OrdG != H.OrdG)
        return "Die Ordnungen sind verschieden: |G| = " + std::to_string(G.OrdG) + ", |H| = " + std::to_string(H.OrdG) +
               ".";
    if (pG.abelian != pH.abelian) return pG.abelian ? "G ist kommutativ, H nicht." : "H ist kommutativ, G nicht.";
    std::map<int32_t, int32_t> oG, oH;
    for (int32_t x = 1; x <= G.OrdG; ++x) ++oG[G.ElemOrd[static_cast<size_t>(x)]];
    for (int32_t x = 1; x <= H.OrdG; ++x) ++oH[H.ElemOrd[static_cast<size_t>(x)]];
    // Indexing a missing order yields 0, and the second loop catches orders that occur in H only.
    // For the dihedral group of order 8 against the quaternion group, order 2 is reported with 5
    // against 1.
    for (auto [order, count] : oG)
        if (oH[order] != count)
            return "Die Anzahl der Elemente der Ordnung " + std::to_string(order) + " ist verschieden: G hat " +
                   std::to_string(count) + ", H hat " + std::to_string(oH[order]) + ".";
    for (auto [order, count] : oH)
        if (oG[order] != count)
            return "Die Anzahl der Elemente der Ordnung " + std::to_string(order) + " ist verschieden: G hat " +
                   std::to_string(oG[order]) + ", H hat " + std::to_string(count) + ".";
    if (pG.centreOrder != pH.centreOrder)
        return "Die Zentren sind verschieden groß: |Z(G)| = " + std::to_string(pG.centreOrder) +
               ", |Z(H)| = " + std::to_string(pH.centreOrder) + ".";
    if (sortedClassSizes(pG) != sortedClassSizes(pH))
        return "Die Klassengleichungen sind verschieden: G: " + ClassEquation(pG.classes) +
               ", H: " + ClassEquation(pH.classes) + ".";
    const std::vector<int32_t> dG = derivedOrders(G), dH = derivedOrders(H);
    if (dG != dH) {
        // Lengths are compared only if both series come down to order 1. The length is one less
        // than the number of terms: 24 > 12 > 4 > 1 gives 3.
        if (dG.size() != dH.size() && dG.back() == 1 && dH.back() == 1)
            return "Die abgeleiteten Längen sind verschieden: G hat " + std::to_string(dG.size() - 1) + ", H hat " +
                   std::to_string(dH.size() - 1) + ".";
        return "Die abgeleiteten Reihen sind verschieden: G: " + join(dG, " > ") + ", H: " + join(dH, " > ") + ".";
    }
    const std::vector<int32_t> aG = AbelianInvariants(G, WholeGroup(G)), aH = AbelianInvariants(H, WholeGroup(H));
    if (aG != aH)
        return "Die Faktorgruppen nach der Kommutatorgruppe sind verschieden: G/G' = " + cyclicFactors(aG) +
               ", H/H' = " + cyclicFactors(aH) + ".";
    // Pairs of order and size are finer than the sorted sizes above, which can agree while the
    // sizes belong to elements of different orders.
    std::map<std::pair<int32_t, int32_t>, int32_t> cG, cH;
    for (const ConjugacyClass &c : pG.classes) ++cG[{c.order, c.size}];
    for (const ConjugacyClass &c : pH.classes) ++cH[{c.order, c.size}];
    for (auto [key, count] : cG)
        if (cH[key] != count)
            return "Die Anzahl der Klassen der Größe " + std::to_string(key.second) + " aus Elementen der Ordnung " +
                   std::to_string(key.first) + " ist verschieden: G hat " + std::to_string(count) + ", H hat " +
                   std::to_string(cH[key]) + ".";
    for (auto [key, count] : cH)
        if (cG[key] != count)
            return "Die Anzahl der Klassen der Größe " + std::to_string(key.second) + " aus Elementen der Ordnung " +
                   std::to_string(key.first) + " ist verschieden: G hat " + std::to_string(cG[key]) + ", H hat " +
                   std::to_string(count) + ".";
    // Comparing counts slot by slot is meaningful only because both profiles come from one
    // ProfilePair call.
    if (histogram(pG.colour, pG.colourCount) != histogram(pH.colour, pH.colourCount))
        return "Die Potenzen und Wurzeln der Elemente passen nicht zusammen: gleich viele Elemente jeder Ordnung "
               "und Klassengröße, aber verschieden viele p-te Wurzeln (oder Potenzen anderer Art).";
    return {};
}

}  // namespace zyk
