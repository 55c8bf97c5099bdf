#include "presentation/ofgroup.h"

#include <algorithm>
#include <set>

#include "presentation/cosets.h"
#include "presentation/reader.h"

namespace zyk {

namespace {

struct Letters {
    const BaseGroup &G;
    std::vector<int32_t> of;  // of[letter]: the element

    Letters(const BaseGroup &group, const std::vector<int32_t> &generators) : G(group) {
        for (const int32_t g : generators) {
            of.push_back(g);
            of.push_back(G.ElemInv[static_cast<size_t>(g)]);
        }
    }
    int32_t Times(int32_t x, Letter l) const { return G.MulTab.Row(x)[of[static_cast<size_t>(l)]]; }
    int32_t Eval(const Word &w, size_t from, size_t count) const {
        int32_t x = 1;
        for (size_t i = 0; i < count; ++i) x = Times(x, w[(from + i) % w.size()]);
        return x;
    }
};

// A relator with a proper cyclic piece that is trivial in G is the product
// of two shorter relators, so it says nothing new.
bool Primitive(const Letters &L, const Word &w) {
    const size_t n = w.size();
    for (size_t len = 1; len < n; ++len)
        for (size_t s = 0; s < n; ++s)
            if (L.Eval(w, s, len) == 1) return false;
    return true;
}

// The primitive relators of G of length up to the largest that keeps the
// search near `budget` words, each once in normal form.
std::vector<Word> ShortRelators(const Letters &L, int32_t k, const std::function<bool()> &stop) {
    const int64_t budget = 60000;
    size_t maxLength = 1;
    for (int64_t count = 2 * k; maxLength < 12 && count * (2 * k - 1) <= budget; count *= (2 * k - 1)) ++maxLength;
    std::vector<Word> found;
    std::set<Word> seen;
    Word w;
    std::vector<int32_t> value{1};
    bool stopped = false;
    int64_t visited = 0;
    // Depth first through the freely reduced words, the element carried along.
    std::function<void()> walk = [&]() {
        if (stopped) return;
        if ((++visited & 0xfff) == 0 && stop && stop()) {
            stopped = true;
            return;
        }
        if (!w.empty() && value.back() == 1 && w.front() != Inverse(w.back())) {
            Word n = RelatorNormalForm(w);
            if (n == w && seen.insert(n).second && Primitive(L, w)) found.push_back(w);
        }
        if (w.size() == maxLength) return;
        for (Letter x = 0; x < 2 * k; ++x) {
            if (!w.empty() && w.back() == Inverse(x)) continue;
            w.push_back(x);
            value.push_back(L.Times(value.back(), x));
            walk();
            w.pop_back();
            value.pop_back();
        }
    };
    walk();
    return found;
}

int32_t Order(const BaseGroup &G, int32_t g) { return G.ElemOrd[static_cast<size_t>(g)]; }

// Where the cyclic groups of two generators meet: g^i = h^j with the least
// i, as the relator g^i h^-j. Dicyclic groups need one (a^n = b^2), and it
// is too long to be found among the short words.
std::vector<Word> PowerMeetings(const BaseGroup &G, const Letters &L, int32_t k) {
    std::vector<Word> out;
    for (int32_t g = 0; g < k; ++g)
        for (int32_t h = 0; h < k; ++h) {
            if (g == h) continue;
            const int32_t oh = Order(G, L.of[static_cast<size_t>(2 * h)]);
            std::vector<int32_t> power(static_cast<size_t>(G.OrdG) + 1, -1);
            for (int32_t j = 0, x = 1; j < oh; ++j, x = L.Times(x, GeneratorLetter(h)))
                power[static_cast<size_t>(x)] = j;
            const int32_t og = Order(G, L.of[static_cast<size_t>(2 * g)]);
            for (int32_t i = 1, x = L.Times(1, GeneratorLetter(g)); i < og; ++i, x = L.Times(x, GeneratorLetter(g))) {
                const int32_t j = power[static_cast<size_t>(x)];
                if (j < 0) continue;
                if (j > 0) {
                    Word r(static_cast<size_t>(i), GeneratorLetter(g));
                    // h^-j, or h^(oh - j) when that is shorter
                    if (2 * j <= oh)
                        r.insert(r.end(), static_cast<size_t>(j), Inverse(GeneratorLetter(h)));
                    else
                        r.insert(r.end(), static_cast<size_t>(oh - j), GeneratorLetter(h));
                    out.push_back(RelatorNormalForm(r));
                }
                break;
            }
        }
    return out;
}

// Schreier's relators: every edge of the Cayley graph outside a
// breadth-first spanning tree closes a cycle. Together they define G.
std::vector<Word> SchreierRelators(const BaseGroup &G, const Letters &L, int32_t k) {
    const auto n = static_cast<size_t>(G.OrdG);
    std::vector<Word> word(n + 1);
    std::vector<char> seen(n + 1, 0);
    std::vector<int32_t> order{1};
    seen[1] = 1;
    std::set<std::pair<int32_t, Letter>> tree;
    for (size_t q = 0; q < order.size(); ++q)
        for (Letter x = 0; x < 2 * k; ++x) {
            const int32_t d = L.Times(order[q], x);
            if (seen[static_cast<size_t>(d)]) continue;
            seen[static_cast<size_t>(d)] = 1;
            word[static_cast<size_t>(d)] = word[static_cast<size_t>(order[q])];
            word[static_cast<size_t>(d)].push_back(x);
            tree.insert({order[q], x});
            tree.insert({d, Inverse(x)});
            order.push_back(d);
        }
    std::set<Word> out;
    for (const int32_t c : order)
        for (Letter x = 0; x < 2 * k; x += 2) {
            if (tree.count({c, x})) continue;
            Word r = word[static_cast<size_t>(c)];
            r.push_back(x);
            const Word back = InverseWord(word[static_cast<size_t>(L.Times(c, x))]);
            r.insert(r.end(), back.begin(), back.end());
            r = RelatorNormalForm(r);
            if (!r.empty()) out.insert(r);
        }
    std::vector<Word> v(out.begin(), out.end());
    std::stable_sort(v.begin(), v.end(), [](const Word &a, const Word &b) { return a.size() < b.size(); });
    return v;
}

}  // namespace

int32_t EvaluateWord(const BaseGroup &G, const std::vector<int32_t> &generators, const Word &w) {
    const Letters L(G, generators);
    return L.Eval(w, 0, w.size());
}

GroupPresentation PresentationOfGroup(const BaseGroup &G, const std::function<bool()> &stop) {
    GroupPresentation p;
    if (!G.Exists()) return p;
    p.elements = G.GenRow;
    if (p.elements.size() > static_cast<size_t>(kMaxGenerators)) p.elements.resize(static_cast<size_t>(kMaxGenerators));
    const auto k = static_cast<int32_t>(p.elements.size());
    for (int32_t i = 0; i < k; ++i) p.generators.push_back(std::string(1, static_cast<char>('a' + i)));
    const Letters L(G, p.elements);
    // Trials run under a tight limit: a presentation of G rarely needs many
    // more cosets than G has elements, and a trial that fails only keeps a
    // relator that was not needed.
    CosetOptions trial;
    trial.stop = stop;
    trial.limit = 10 * static_cast<int64_t>(G.OrdG) + 10000;
    CosetOptions options;
    options.stop = stop;
    auto defines = [&](const std::vector<Word> &rels, const CosetOptions &how) {
        const CosetResult r = EnumerateCosets(k, rels, {}, how);
        if (r.end == CosetEnd::Stopped) p.complete = false;
        return r.Decided() && r.index == G.OrdG;
    };

    // The generators' orders first, then the short relators by length.
    std::vector<Word> pool;
    for (int32_t i = 0; i < k; ++i)
        pool.push_back(Word(static_cast<size_t>(Order(G, p.elements[static_cast<size_t>(i)])), GeneratorLetter(i)));
    for (Word &w : PowerMeetings(G, L, k))
        if (std::find(pool.begin(), pool.end(), w) == pool.end()) pool.push_back(std::move(w));
    for (Word &w : ShortRelators(L, k, stop))
        if (std::find(pool.begin(), pool.end(), w) == pool.end()) pool.push_back(std::move(w));
    std::stable_sort(pool.begin(), pool.end(), [](const Word &a, const Word &b) { return a.size() < b.size(); });

    std::vector<Word> chosen;
    // A few at a time: every relator more slows each later trial.
    size_t next = 0;
    const size_t chunk = static_cast<size_t>(k + 1);
    bool enough = defines(chosen, trial);
    for (int trials = 0; !enough && next < pool.size() && p.complete && trials < 16; ++trials) {
        const size_t end = std::min(pool.size(), next + chunk);
        chosen.insert(chosen.end(), pool.begin() + static_cast<std::ptrdiff_t>(next),
                      pool.begin() + static_cast<std::ptrdiff_t>(end));
        next = end;
        enough = defines(chosen, trial);
    }
    if (!enough && p.complete) {
        chosen.insert(chosen.end(), pool.begin() + static_cast<std::ptrdiff_t>(next), pool.end());
        const std::vector<Word> schreier = SchreierRelators(G, L, k);
        chosen.insert(chosen.end(), schreier.begin(), schreier.end());
        enough = defines(chosen, trial);
    }
    if (!enough) {
        p.relators = chosen;
        p.length = TotalLength(chosen);
        return p;
    }
    // Tietze: drop the relators the others already imply, the longest
    // first; in blocks while many are left, then one by one.
    for (size_t block = std::max<size_t>(1, chosen.size() / 2);; block /= 2) {
        for (size_t end = chosen.size(); end >= block && p.complete;) {
            std::vector<Word> without = chosen;
            without.erase(without.begin() + static_cast<std::ptrdiff_t>(end - block),
                          without.begin() + static_cast<std::ptrdiff_t>(end));
            if (defines(without, trial)) chosen = std::move(without);
            end -= block;
        }
        if (block == 1) break;
    }
    std::stable_sort(chosen.begin(), chosen.end(), [](const Word &a, const Word &b) { return a.size() < b.size(); });
    p.relators = chosen;
    p.length = TotalLength(chosen);
    p.checked = p.complete && defines(chosen, options);
    return p;
}

}  // namespace zyk
