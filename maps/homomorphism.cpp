/*
 * Decides whether chosen images of the generators of G extend to a homomorphism into H, and words
 * the broken relation if they do not. CheckHomomorphism first tries generator orders and commuting
 * pairs, which give short messages, and then walks all of G to settle the question. The walk also
 * yields the complete map, from which kernel, image and coset representatives are read off.
 * Element 1 is the identity in both groups, and 0 marks an element that has no image yet.
 */
#include "maps/homomorphism.h"

#include <algorithm>
#include <cstdlib>

namespace zyk {

namespace {

// Each superscript takes several bytes in UTF-8, so the table holds strings, not single
// characters.
const char *const kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

std::string superscript(int64_t n) {
    std::string r = n < 0 ? "⁻" : "";
    const std::string digits = std::to_string(n < 0 ? -n : n);
    for (const char c : digits) r += kSuperscripts[c - '0'];
    return r;
}

// A word with every letter x written as "φ(x)".
std::string imageText(const std::vector<int32_t> &word) {
    // Groups runs by the same rule as WordText, so both sides of a message show the same powers. A
    // change to one belongs in the other too.
    std::string r;
    for (size_t i = 0; i < word.size();) {
        size_t j = i;
        while (j < word.size() && word[j] == word[i]) ++j;
        const int64_t run = static_cast<int64_t>(j - i) * (word[i] < 0 ? -1 : 1);
        r += "φ(" + GeneratorLetter(std::abs(word[i])) + ")";
        if (run != 1) r += superscript(run);
        i = j;
    }
    return r.empty() ? "1" : r;
}

int32_t mul(const BaseGroup &X, int32_t a, int32_t b) { return X.MulTab.Row(a)[b]; }

// The relations a student checks first: the orders of the generators, then
// whether two generators commute. Empty when all of them hold in H.
std::string simpleFailure(const BaseGroup &G, const BaseGroup &H, const std::vector<int32_t> &gens,
                          const std::vector<int32_t> &images) {
    const int32_t k = static_cast<int32_t>(gens.size());
    for (int32_t i = 1; i <= k; ++i) {
        const int32_t n = G.ElemOrd[static_cast<size_t>(gens[static_cast<size_t>(i - 1)])];
        const int32_t m = H.ElemOrd[static_cast<size_t>(images[static_cast<size_t>(i - 1)])];
        // The image's order m must divide the generator's order n. With n = 2 and m = 3 the
        // remainder is 2, and the message reads a² = 1 in G, aber φ(a)² ≠ 1.
        if (n % m == 0) continue;
        const std::string a = GeneratorLetter(i);
        const std::string e = n == 1 ? "" : superscript(n);
        return a + e + " = 1 in G, aber φ(" + a + ")" + e + " ≠ 1";
    }
    for (int32_t i = 1; i <= k; ++i) {
        for (int32_t j = i + 1; j <= k; ++j) {
            const int32_t x = gens[static_cast<size_t>(i - 1)], y = gens[static_cast<size_t>(j - 1)];
            const int32_t u = images[static_cast<size_t>(i - 1)], v = images[static_cast<size_t>(j - 1)];
            // Only a pair that commutes in G but not in H is a failure; a pair that commutes only
            // in H breaks nothing.
            if (mul(G, x, y) != mul(G, y, x) || mul(H, u, v) == mul(H, v, u)) continue;
            const std::string a = GeneratorLetter(i), b = GeneratorLetter(j);
            return a + b + " = " + b + a + " in G, aber φ(" + a + ")φ(" + b + ") ≠ φ(" + b + ")φ(" + a + ")";
        }
    }
    // Empty is not yet a proof: longer relations are left to label().
    return {};
}

// Labels G's elements along a breadth-first walk with the generators in
// order, so each element's word is the shortest and first in the generators'
// order. The labelling is a homomorphism exactly when every edge of the walk
// agrees; the first edge that does not gives two words equal in G whose
// images differ.
struct Labelling {
    std::vector<int32_t> map;
    std::string failure;
};

Labelling label(const BaseGroup &G, const BaseGroup &H, const std::vector<int32_t> &gens,
                const std::vector<int32_t> &images) {
    const size_t n = static_cast<size_t>(G.OrdG) + 1;
    Labelling r;
    r.map.assign(n, 0);
    std::vector<int32_t> parent(n, 0), via(n, 0), order{1};
    r.map[1] = 1;
    // Follows the parents back to the identity, which collects the letters last to first, hence
    // the reversal.
    auto wordOf = [&](int32_t x) {
        std::vector<int32_t> w;
        for (; x != 1; x = parent[static_cast<size_t>(x)]) w.push_back(via[static_cast<size_t>(x)]);
        std::reverse(w.begin(), w.end());
        return w;
    };
    for (size_t head = 0; head < order.size(); ++head) {
        const int32_t x = order[head];
        for (size_t j = 0; j < gens.size(); ++j) {
            // Generators multiply on the right in both groups, so a word grows at its end and
            // reads from left to right.
            const int32_t y = mul(G, x, gens[j]);
            const int32_t v = mul(H, r.map[static_cast<size_t>(x)], images[j]);
            if (r.map[static_cast<size_t>(y)] == 0) {
                r.map[static_cast<size_t>(y)] = v;
                parent[static_cast<size_t>(y)] = x;
                via[static_cast<size_t>(y)] = static_cast<int32_t>(j) + 1;
                // The vector doubles as the queue: head runs over it while new elements are
                // appended.
                order.push_back(y);
            } else if (r.map[static_cast<size_t>(y)] != v) {
                // Both words name y in G, but their images differ. Take S(3) with a = ( 1 2 ), b =
                // ( 1 2 3 ) and commuting images of orders 2 and 3. The quick tests pass, then the
                // step from ab by a reaches b², already labelled φ(b)², with the value φ(b). The
                // message is aba = b² in G, aber φ(a)φ(b)φ(a) ≠ φ(b)².
                std::vector<int32_t> u = wordOf(x);
                u.push_back(static_cast<int32_t>(j) + 1);
                const std::vector<int32_t> w = wordOf(y);
                const std::string left = WordText(u), right = w.empty() ? "1" : WordText(w);
                r.failure = left + " = " + right + " in G, aber " + imageText(u) + " ≠ " + imageText(w);
                return r;
            }
        }
    }
    return r;
}

}  // namespace

std::string GeneratorLetter(int32_t i) {
    // Letter 7 is a plain g; from 27 on the number follows it, so the names stay distinct.
    if (i >= 1 && i <= 26) return std::string(1, static_cast<char>('a' + i - 1));
    std::string r = "g";
    r += std::to_string(i);
    return r;
}

std::string WordText(const std::vector<int32_t> &word) {
    std::string r;
    for (size_t i = 0; i < word.size();) {
        // Only equal neighbours are merged. A letter next to its own inverse is not cancelled, and
        // an empty word becomes 1.
        size_t j = i;
        while (j < word.size() && word[j] == word[i]) ++j;
        const int64_t run = static_cast<int64_t>(j - i) * (word[i] < 0 ? -1 : 1);
        r += GeneratorLetter(std::abs(word[i]));
        if (run != 1) r += superscript(run);
        i = j;
    }
    return r.empty() ? "1" : r;
}

Homomorphism CheckHomomorphism(const BaseGroup &G, const BaseGroup &H, const std::vector<int32_t> &images) {
    Homomorphism r;
    const std::vector<int32_t> &gens = G.GenRow;
    // A wrong number of images or an invalid one returns with failedRelation empty, which tells
    // such input apart from images that break a relation.
    if (images.size() != gens.size()) return r;
    for (const int32_t h : images)
        if (!H.ValidElement(h)) return r;

    r.failedRelation = simpleFailure(G, H, gens, images);
    if (!r.failedRelation.empty()) return r;
    Labelling l = label(G, H, gens, images);
    if (!l.failure.empty()) {
        r.failedRelation = std::move(l.failure);
        return r;
    }
    r.wellDefined = true;
    // Each slot from 1 up is filled only because G.GenRow generates G; the loops below use the
    // values as indices into H.
    r.map = std::move(l.map);

    std::vector<char> hit(static_cast<size_t>(H.OrdG) + 1, 0);
    for (int32_t x = 1; x <= G.OrdG; ++x) {
        const int32_t v = r.map[static_cast<size_t>(x)];
        if (v == 1) r.kernel.push_back(x);
        if (!hit[static_cast<size_t>(v)]) {
            hit[static_cast<size_t>(v)] = 1;
            // Elements are met in ascending order, so the first with an image
            // is the smallest of its coset of the kernel.
            r.cosetImages.emplace_back(x, v);
        }
    }
    // Scanning H by number gives the image in ascending order without sorting.
    for (int32_t v = 1; v <= H.OrdG; ++v)
        if (hit[static_cast<size_t>(v)]) r.image.push_back(v);
    // The identity is in the kernel, so size 1 means nothing else is. For S(4) onto S(3) the
    // kernel has 4 elements and cosetImages 6 pairs, and 4 · 6 = 24.
    r.injective = r.kernel.size() == 1;
    r.surjective = static_cast<int32_t>(r.image.size()) == H.OrdG;
    return r;
}

}  // namespace zyk
