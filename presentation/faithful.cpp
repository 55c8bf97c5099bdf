/*
 * Searches for a faithful permutation action of small degree for a finite group given by its
 * regular permutations, and tests given actions for faithfulness. Regular turns the table into
 * right multiplication by letters plus a breadth-first tree, from which words and left
 * multiplications are derived. CosetsOf merges elements under the left maps of a subgroup's
 * generators, ActionOf reads the generators' action on the resulting points, and Faithful walks
 * the tree looking for a non-identity element that moves nothing. FindFaithfulAction gathers
 * candidate subgroups, sorts them by index and hands them to ActionOnCosets until one is accepted.
 */
#include "presentation/faithful.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace zyk {

namespace {

// The regular action with both directions of each generator and a
// breadth-first tree from the identity (coset 1).
struct Regular {
    int32_t n = 0;
    std::vector<std::vector<int32_t>> by;  // by[letter][c]
    std::vector<int32_t> order;            // cosets in breadth-first order, order[0] = 1
    std::vector<int32_t> parent;           // parent[c]·letterTo[c] = c
    std::vector<Letter> letterTo;

    explicit Regular(const std::vector<std::vector<int32_t>> &regular) {
        // An empty table is taken as the trivial group. Otherwise slot 0 of a row is unused, so n
        // is one less than its length.
        n = regular.empty() ? 1 : static_cast<int32_t>(regular[0].size()) - 1;
        for (const auto &g : regular) {
            // Letter 2i is generator i and 2i + 1 its inverse, so the two pushes below must keep
            // their order; ActionOf relies on it through by[2 * g]. Each g must permute 1..n, or
            // slots of the inverse would stay 0.
            std::vector<int32_t> inverse(g.size(), 0);
            for (int32_t c = 1; c <= n; ++c) inverse[static_cast<size_t>(g[static_cast<size_t>(c)])] = c;
            by.push_back(g);
            by.push_back(std::move(inverse));
        }
        parent.assign(static_cast<size_t>(n) + 1, 0);
        letterTo.assign(static_cast<size_t>(n) + 1, 0);
        std::vector<char> seen(static_cast<size_t>(n) + 1, 0);
        order.push_back(1);
        seen[1] = 1;
        // order is both the queue and the result and grows while q walks it. A parent therefore
        // stands before its children, which Left and Faithful need.
        for (size_t q = 0; q < order.size(); ++q)
            for (Letter x = 0; x < static_cast<Letter>(by.size()); ++x) {
                const int32_t d = by[static_cast<size_t>(x)][static_cast<size_t>(order[q])];
                if (seen[static_cast<size_t>(d)]) continue;
                seen[static_cast<size_t>(d)] = 1;
                parent[static_cast<size_t>(d)] = order[q];
                letterTo[static_cast<size_t>(d)] = x;
                order.push_back(d);
            }
    }

    int32_t Trace(int32_t c, const Word &w) const {
        for (const Letter x : w) c = by[static_cast<size_t>(x)][static_cast<size_t>(c)];
        return c;
    }

    // The letters along the tree from the identity to c.
    Word WordOf(int32_t c) const {
        Word w;
        for (; c != 1; c = parent[static_cast<size_t>(c)]) w.push_back(letterTo[static_cast<size_t>(c)]);
        std::reverse(w.begin(), w.end());
        return w;
    }

    // Left multiplication by the element w: c = 1·g goes to 1·wg.
    std::vector<int32_t> Left(const Word &w) const {
        // From c = parent·x follows w·c = (w·parent)·x, so an entry is one lookup away from its
        // parent's. For C3 with a: 1→2→3→1 and w = a, l[1] = 2 and l[2] = 3; 3 hangs on 1 by a⁻¹,
        // so l[3] is the a⁻¹ image of 2, which is 1.
        std::vector<int32_t> l(static_cast<size_t>(n) + 1, 0);
        l[1] = Trace(1, w);
        for (size_t q = 1; q < order.size(); ++q) {
            const int32_t c = order[q];
            l[static_cast<size_t>(c)] = by[static_cast<size_t>(letterTo[static_cast<size_t>(c)])]
                                          [static_cast<size_t>(l[static_cast<size_t>(parent[static_cast<size_t>(c)])])];
        }
        return l;
    }
};

int32_t Find(std::vector<int32_t> &u, int32_t c) {
    while (u[static_cast<size_t>(c)] != c) {
        // Halves the path on the way up, which shortens later searches and changes no root.
        u[static_cast<size_t>(c)] = u[static_cast<size_t>(u[static_cast<size_t>(c)])];
        c = u[static_cast<size_t>(c)];
    }
    return c;
}

// The right cosets Hg of H = ⟨left maps⟩ as point numbers, H itself point 1.
struct Cosets {
    std::vector<int32_t> point;  // point[c] for each element c
    int32_t count = 0;
    std::vector<int32_t> members;  // the elements of H, ascending
};

Cosets CosetsOf(const Regular &r, const std::vector<std::vector<int32_t>> &lefts) {
    std::vector<int32_t> u(static_cast<size_t>(r.n) + 1);
    std::iota(u.begin(), u.end(), 0);
    // Joining c with h·c for the generators h makes the classes the orbits of left multiplication
    // by H, which are the cosets Hc. With no maps each element stays alone, and the points are the
    // elements themselves, renumbered breadth-first.
    for (const auto &l : lefts)
        for (int32_t c = 1; c <= r.n; ++c) {
            const int32_t a = Find(u, c), b = Find(u, l[static_cast<size_t>(c)]);
            // The smaller number becomes the root, so links only lead downwards and cannot form a
            // cycle.
            if (a != b) u[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
        }
    Cosets k;
    k.point.assign(static_cast<size_t>(r.n) + 1, 0);
    std::vector<int32_t> label(static_cast<size_t>(r.n) + 1, 0);
    // The identity comes first in this order, so its class, H, is labelled 1 and point 1 collects
    // the members.
    for (const int32_t c : r.order) {
        const int32_t root = Find(u, c);
        if (label[static_cast<size_t>(root)] == 0) label[static_cast<size_t>(root)] = ++k.count;
        k.point[static_cast<size_t>(c)] = label[static_cast<size_t>(root)];
        if (k.point[static_cast<size_t>(c)] == 1) k.members.push_back(c);
    }
    // NormaliserWords searches this list by bisection, and FindFaithfulAction compares subgroups
    // by it, so equal subgroups must give equal lists.
    std::sort(k.members.begin(), k.members.end());
    return k;
}

// Generator x takes Hc to H(cx), the same coset whichever c is picked from Hc, so the repeated
// writes to one point agree.
std::vector<std::vector<int32_t>> ActionOf(const Regular &r, const Cosets &k, size_t generators) {
    std::vector<std::vector<int32_t>> act(generators, std::vector<int32_t>(static_cast<size_t>(k.count) + 1, 0));
    for (size_t g = 0; g < generators; ++g)
        for (int32_t c = 1; c <= r.n; ++c)
            act[g][static_cast<size_t>(k.point[static_cast<size_t>(c)])] =
                k.point[static_cast<size_t>(r.by[2 * g][static_cast<size_t>(c)])];
    return act;
}

bool Faithful(const Regular &r, const std::vector<std::vector<int32_t>> &action) {
    const size_t d = action.empty() ? 0 : action[0].size() - 1;
    // Images are stored as bytes, hence the bound of 255. False here means that the test was not
    // made, not that an element acting trivially was found.
    if (static_cast<int64_t>(d) * r.n > kFaithfulCheckBytes || d > 255) return false;
    if (d == 0) return r.n == 1;
    std::vector<std::vector<uint8_t>> by;
    for (const auto &g : action) {
        std::vector<uint8_t> f(d + 1, 0), b(d + 1, 0);
        for (size_t p = 1; p <= d; ++p) {
            f[p] = static_cast<uint8_t>(g[p]);
            b[static_cast<size_t>(g[p])] = static_cast<uint8_t>(p);
        }
        by.push_back(std::move(f));
        by.push_back(std::move(b));
    }
    // images[c]: how the element c acts, as its parent's action followed by one letter.
    std::vector<uint8_t> images(static_cast<size_t>(r.n + 1) * d, 0);
    // Row 1 is the identity. Columns count from 0 but the stored points from 1, so a point is
    // fixed when to[p] == p + 1.
    for (size_t p = 0; p < d; ++p) images[d + p] = static_cast<uint8_t>(p + 1);
    for (size_t q = 1; q < r.order.size(); ++q) {
        const auto c = static_cast<size_t>(r.order[q]);
        const uint8_t *from = &images[static_cast<size_t>(r.parent[c]) * d];
        const std::vector<uint8_t> &step = by[static_cast<size_t>(r.letterTo[c])];
        uint8_t *to = &images[c * d];
        bool trivial = true;
        for (size_t p = 0; p < d; ++p) {
            to[p] = step[from[p]];
            trivial = trivial && to[p] == p + 1;
        }
        if (trivial) return false;
    }
    return true;
}

// Freely reduced words of length 1 to maxLength, shorter ones first.
std::vector<Word> ShortWords(int32_t generators, size_t maxLength, size_t cap) {
    // layer holds the words of the previous length and starts with the empty word, which is not
    // returned. Two generators and length 3 give 4 + 12 + 36 = 52 words; four give 8 + 56 + 392 =
    // 456, cut at a cap of 400.
    std::vector<Word> words, layer{{}};
    for (size_t len = 1; len <= maxLength && words.size() < cap; ++len) {
        std::vector<Word> next;
        for (const Word &w : layer)
            for (Letter x = 0; x < 2 * generators; ++x) {
                if (!w.empty() && w.back() == Inverse(x)) continue;
                Word v = w;
                v.push_back(x);
                next.push_back(std::move(v));
            }
        for (const Word &w : next)
            if (words.size() < cap) words.push_back(w);
        layer = std::move(next);
    }
    return words;
}

// Generators of the normaliser of H = ⟨w⟩ (left multiplication `left`,
// `order` elements): g normalises H when wg = gh for some h in H. Empty when
// that is too much work or the generators found fall short.
std::vector<Word> NormaliserWords(const Regular &r, const Word &w, const std::vector<int32_t> &left, size_t order) {
    if (static_cast<int64_t>(r.n) * static_cast<int64_t>(order) * static_cast<int64_t>(w.size()) > 50000000) return {};
    std::vector<int32_t> normaliser;
    for (int32_t c = 1; c <= r.n; ++c) {
        int32_t y = c;
        // y runs through c, cw, cw², ..., the coset cH, and is compared with wc. A hit means c⁻¹wc
        // lies in H, which for a finite H is enough for c to normalise it.
        for (size_t i = 0; i < order; ++i, y = r.Trace(y, w))
            if (y == left[static_cast<size_t>(c)]) {
                normaliser.push_back(c);
                break;
            }
    }
    std::vector<Word> words{w};
    std::vector<std::vector<int32_t>> lefts{left};
    std::vector<int32_t> members = CosetsOf(r, lefts).members;
    // Adds a normalising element not yet covered, so the subgroup at least doubles each time and
    // stays inside the normaliser. Equal sizes therefore mean equality; the search ends at seven
    // words.
    for (const int32_t c : normaliser) {
        if (members.size() == normaliser.size() || words.size() > 6) break;
        if (std::binary_search(members.begin(), members.end(), c)) continue;
        words.push_back(r.WordOf(c));
        lefts.push_back(r.Left(words.back()));
        members = CosetsOf(r, lefts).members;
    }
    // A single word means H is its own normaliser, which the caller already has as a cyclic
    // subgroup.
    if (members.size() != normaliser.size() || words.size() == 1) return {};
    return words;
}

struct Candidate {
    std::vector<Word> words;
    int32_t index = 0;
};

}  // namespace

bool IsFaithful(const std::vector<std::vector<int32_t>> &regular, const std::vector<std::vector<int32_t>> &action) {
    return Faithful(Regular(regular), action);
}

FaithfulAction ActionOnCosets(const std::vector<std::vector<int32_t>> &regular, const std::vector<Word> &subgroup,
                              int32_t maxDegree) {
    const Regular r(regular);
    std::vector<std::vector<int32_t>> lefts;
    for (const Word &w : subgroup) lefts.push_back(r.Left(w));
    const Cosets k = CosetsOf(r, lefts);
    FaithfulAction a;
    a.subgroup = subgroup;
    a.degree = k.count;
    a.permutations = ActionOf(r, k, regular.size());
    // The degree is tested first to spare the costly check. The other fields are filled even when
    // found is false.
    a.found = k.count <= maxDegree && Faithful(r, a.permutations);
    return a;
}

FaithfulAction FindFaithfulAction(const std::vector<std::vector<int32_t>> &regular, int32_t maxDegree,
                                  const std::function<bool()> &stop) {
    const Regular r(regular);
    const auto generators = static_cast<int32_t>(regular.size());
    std::vector<Candidate> candidates;
    // The trivial subgroup, with no words, stands for the regular action.
    if (r.n <= maxDegree) candidates.push_back({{}, r.n});
    // The cyclic subgroups, each once, the larger ones first for the pairs.
    std::set<std::vector<int32_t>> seen;
    struct Cyclic {
        Word word;
        std::vector<int32_t> left;
        size_t order;
    };
    std::vector<Cyclic> cyclic;
    for (const Word &w : ShortWords(generators, 3, 400)) {
        if (stop && stop()) return {};
        std::vector<int32_t> left = r.Left(w);
        const Cosets k = CosetsOf(r, {left});
        // Index 1 is the whole group, which moves nothing. Different words often generate the same
        // subgroup, and seen lets only the first through.
        if (k.count == 1 || !seen.insert(k.members).second) continue;
        if (k.count <= maxDegree) candidates.push_back({{w}, k.count});
        // Kept even when its index is above maxDegree, since its normaliser or a pair with it may
        // have a small enough index.
        cyclic.push_back({w, std::move(left), k.members.size()});
    }
    std::stable_sort(cyclic.begin(), cyclic.end(), [](const Cyclic &a, const Cyclic &b) { return a.order > b.order; });
    // Bounds the pairs below at 40 · 39 / 2 = 780.
    cyclic.resize(std::min<size_t>(cyclic.size(), 40));
    // Normalisers of cyclic subgroups are often maximal: the Borel
    // subgroup of PSL(2,p) normalises its cyclic group of order p.
    for (const Cyclic &c : cyclic) {
        if (stop && stop()) return {};
        const std::vector<Word> words = NormaliserWords(r, c.word, c.left, c.order);
        if (words.empty()) continue;
        std::vector<std::vector<int32_t>> lefts;
        for (const Word &w : words) lefts.push_back(r.Left(w));
        const Cosets k = CosetsOf(r, lefts);
        if (k.count == 1 || k.count > maxDegree || !seen.insert(k.members).second) continue;
        candidates.push_back({words, k.count});
    }
    for (size_t i = 0; i < cyclic.size(); ++i)
        for (size_t j = i + 1; j < cyclic.size(); ++j) {
            if (stop && stop()) return {};
            const Cosets k = CosetsOf(r, {cyclic[i].left, cyclic[j].left});
            if (k.count == 1 || k.count > maxDegree || !seen.insert(k.members).second) continue;
            candidates.push_back({{cyclic[i].word, cyclic[j].word}, k.count});
        }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.index < b.index; });
    // Ascending index makes the first success the smallest among the candidates. In S3 the
    // subgroup of order 3 comes first with index 2, but its own elements fix both points; one of
    // order 2 then succeeds with 3 points.
    for (const Candidate &c : candidates) {
        if (stop && stop()) return {};
        FaithfulAction a = ActionOnCosets(regular, c.words, maxDegree);
        if (a.found) return a;
    }
    return {};
}

}  // namespace zyk
