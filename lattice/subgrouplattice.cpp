#include "lattice/subgrouplattice.h"

#include <algorithm>
#include <cassert>
#include <deque>
#include <queue>

// Every subgroup K != 1 is <M, g> for a maximal subgroup M of K and any g in
// K \ M, and K \ M holds an element of prime-power order (else every
// prime-power part of every element of K, hence K, would lie in M). So the
// classes are found by extending class representatives H, smallest first, by
// one element g of prime-power order outside H. <H, g> only depends on g up to
// the group that multiplies by H on either side, conjugates by N_G(H) and
// inverts, and conjugates <H, g> under N_G(H) when it moves g; so one g per
// orbit of that group suffices, and every <H, y> with y in the orbit of g has
// the order of <H, g>. The same orbits decide maximality: H is maximal in
// K = <H, g> unless some y in K \ H of prime-power order gives a smaller
// <H, y>.
//
// Results are recognised by an XOR of random keys over their elements; every
// conjugate of every class is indexed under its key with the class and the
// conjugating element, and a hit is confirmed by conjugating the class's
// generators, so a key collision can never merge two classes.

namespace zyk {

namespace {

inline size_t ix(int32_t k) { return static_cast<size_t>(k); }

uint64_t splitMix(uint64_t &state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool isPrimePower(int32_t m) {
    if (m < 2) return false;
    int32_t p = 2;
    while (m % p != 0) ++p;
    while (m % p == 0) m /= p;
    return m == 1;
}

bool isPrime(int32_t m) {
    if (m < 2) return false;
    for (int32_t d = 2; d * d <= m; ++d)
        if (m % d == 0) return false;
    return true;
}

// Every subgroup found, as the conjugate of a class representative by one
// element. Open addressing; key 0 marks an empty slot.
class SubgroupIndex {
public:
    SubgroupIndex() : slots_(size_t{1} << 12) {}

    size_t Size() const { return used_; }

    void Insert(uint64_t key, int32_t cls, int32_t by) {
        if (2 * (used_ + 1) > slots_.size()) grow();
        place(Entry{key, static_cast<uint32_t>(cls), static_cast<uint32_t>(by)});
        ++used_;
    }

    // The class of the first entry under `key` that `matches(cls, by)` confirms, or -1.
    template <typename Matches>
    int32_t Find(uint64_t key, const Matches &matches) const {
        const size_t mask = slots_.size() - 1;
        for (size_t i = key & mask;; i = (i + 1) & mask) {
            const Entry &e = slots_[i];
            if (e.key == 0) return -1;
            if (e.key == key && matches(static_cast<int32_t>(e.cls), static_cast<int32_t>(e.by)))
                return static_cast<int32_t>(e.cls);
        }
    }

private:
    struct Entry {
        uint64_t key = 0;
        uint32_t cls = 0;
        uint32_t by = 0;
    };

    void place(const Entry &e) {
        const size_t mask = slots_.size() - 1;
        size_t i = e.key & mask;
        while (slots_[i].key != 0) i = (i + 1) & mask;
        slots_[i] = e;
    }
    void grow() {
        std::vector<Entry> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Entry &e : old)
            if (e.key != 0) place(e);
    }

    std::vector<Entry> slots_;
    size_t used_ = 0;
};

struct ClassData {
    int32_t order = 0;
    int32_t conjugates = 1;
    uint64_t key = 0;  // XOR of the members' random keys
    std::vector<int32_t> gens;
    std::vector<int32_t> members;
    bool processed = false;
};

class LatticeEngine {
public:
    LatticeEngine(const BaseGroup &G, const LatticeLimits &limits, const Progress &progress)
        : G_(G), n_(G.OrdG), limits_(limits), progress_(progress) {}

    SubgroupLattice Run();

private:
    int32_t mul(int32_t a, int32_t b) const { return G_.MulTab.Row(a)[b]; }
    // a^-1 * y * a
    int32_t conj(int32_t y, int32_t a) const { return mul(mul(G_.ElemInv[ix(a)], y), a); }
    // The same, bracketed for a scan over a with y fixed: the row of y is read in order.
    int32_t conjScan(int32_t y, int32_t a) const { return mul(G_.ElemInv[ix(a)], mul(y, a)); }

    bool stopRequested() {
        if (stop_ == LatticeStop::None && progress_.Stopped()) stop_ = LatticeStop::Cancelled;
        return stop_ != LatticeStop::None;
    }

    uint64_t keyOf(uint64_t k) const { return k == 0 ? 1 : k; }

    bool extend(const std::vector<int32_t> &base, const std::vector<int32_t> &gens, int32_t g,
                std::vector<uint32_t> &stamp, uint32_t epoch, std::vector<int32_t> &out, std::vector<int32_t> &reps,
                uint64_t &key, size_t limit) const;
    int32_t generatedOrder(const std::vector<int32_t> &gens);
    void reduceGenerators(std::vector<int32_t> &gens, int32_t order);
    int32_t findClass(uint64_t key, int32_t order) const;
    int32_t wholeGroupClass(const std::vector<int32_t> &gens);
    int32_t addClass(std::vector<int32_t> members, std::vector<int32_t> gens, uint64_t key);
    void process(int32_t id);
    void tellProgress() const;
    SubgroupLattice result();

    const BaseGroup &G_;
    const int32_t n_;
    const LatticeLimits &limits_;
    const Progress &progress_;

    LatticeStop stop_ = LatticeStop::None;
    int32_t knownUpTo_ = 1;
    std::vector<int32_t> gensOfG_;
    std::vector<uint64_t> rnd_;
    std::vector<uint8_t> primePower_;
    std::deque<ClassData> classes_;  // stable references while classes are added
    int64_t subgroups_ = 0;
    int32_t wholeGroup_ = -1;
    int32_t processed_ = 0;
    SubgroupIndex index_;
    std::vector<std::pair<int32_t, int32_t>> edges_;
    using MinHeap = std::priority_queue<std::pair<int32_t, int32_t>, std::vector<std::pair<int32_t, int32_t>>,
                                        std::greater<std::pair<int32_t, int32_t>>>;
    MinHeap queue_;

    // Membership by epoch: H in work, a candidate K, scratch closures, cosets of N_G(K).
    std::vector<uint32_t> hStamp_, kStamp_, sStamp_, tStamp_;
    uint32_t hEpoch_ = 0, kEpoch_ = 0, sEpoch_ = 0, tEpoch_ = 0;
    std::vector<int32_t> scratch_, scratchReps_, normaliser_;
};

// <B, g> as the union of left cosets tB, grown by left multiplication with the
// generators of B and g. Stops (false) once more than `limit` elements are reached.
bool LatticeEngine::extend(const std::vector<int32_t> &base, const std::vector<int32_t> &gens, int32_t g,
                           std::vector<uint32_t> &stamp, uint32_t epoch, std::vector<int32_t> &out,
                           std::vector<int32_t> &reps, uint64_t &key, size_t limit) const {
    out.assign(base.begin(), base.end());
    for (int32_t b : base) stamp[ix(b)] = epoch;
    reps.assign(1, 1);
    auto tryGen = [&](int32_t s, int32_t t) {
        const int32_t u = mul(s, t);
        if (stamp[ix(u)] == epoch) return true;
        reps.push_back(u);
        const uint16_t *row = G_.MulTab.Row(u);
        for (int32_t b : base) {
            const int32_t y = row[b];
            stamp[ix(y)] = epoch;
            out.push_back(y);
            key ^= rnd_[ix(y)];
        }
        return out.size() <= limit;
    };
    for (size_t i = 0; i < reps.size(); ++i) {
        const int32_t t = reps[i];
        if (i > 0)
            for (int32_t s : gens)
                if (!tryGen(s, t)) return false;
        if (!tryGen(g, t)) return false;
    }
    return true;
}

int32_t LatticeEngine::generatedOrder(const std::vector<int32_t> &gens) {
    std::vector<int32_t> base{1}, prefix;
    uint64_t unused = 0;
    for (int32_t g : gens) {
        extend(base, prefix, g, sStamp_, ++sEpoch_, scratch_, scratchReps_, unused, ix(n_));
        base.swap(scratch_);
        prefix.push_back(g);
    }
    return static_cast<int32_t>(base.size());
}

// Drops generators the others already generate.
void LatticeEngine::reduceGenerators(std::vector<int32_t> &gens, int32_t order) {
    for (size_t i = 0; gens.size() > 1 && i < gens.size();) {
        std::vector<int32_t> trial = gens;
        trial.erase(trial.begin() + static_cast<std::ptrdiff_t>(i));
        if (generatedOrder(trial) == order)
            gens.swap(trial);
        else
            ++i;
    }
}

// Requires kStamp_ to hold the candidate.
int32_t LatticeEngine::findClass(uint64_t key, int32_t order) const {
    return index_.Find(key, [&](int32_t cls, int32_t by) {
        const ClassData &c = classes_[ix(cls)];
        if (c.order != order) return false;
        for (int32_t s : c.gens)
            if (kStamp_[ix(conj(s, by))] != kEpoch_) return false;
        return true;
    });
}

int32_t LatticeEngine::wholeGroupClass(const std::vector<int32_t> &gens) {
    if (wholeGroup_ >= 0) return wholeGroup_;
    if (static_cast<int64_t>(classes_.size()) + 1 > limits_.maxClasses) {
        stop_ = LatticeStop::TooManyClasses;
        return -1;
    }
    ClassData c;
    c.order = n_;
    c.gens = gens;
    reduceGenerators(c.gens, n_);
    c.members.resize(ix(n_));
    for (int32_t k = 1; k <= n_; ++k) c.members[ix(k - 1)] = k;
    wholeGroup_ = static_cast<int32_t>(classes_.size());
    classes_.push_back(std::move(c));
    ++subgroups_;
    return wholeGroup_;
}

// A new class from the candidate in kStamp_; indexes all its conjugates.
int32_t LatticeEngine::addClass(std::vector<int32_t> members, std::vector<int32_t> gens, uint64_t key) {
    const int32_t order = static_cast<int32_t>(members.size());
    reduceGenerators(gens, order);
    bool normal = true;
    for (int32_t x : gensOfG_)
        for (int32_t s : gens)
            if (kStamp_[ix(conj(s, x))] != kEpoch_) normal = false;
    normaliser_.clear();
    if (!normal) {
        for (int32_t x = 1; x <= n_; ++x) {
            bool inside = true;
            for (int32_t s : gens)
                if (kStamp_[ix(conjScan(s, x))] != kEpoch_) {
                    inside = false;
                    break;
                }
            if (inside) normaliser_.push_back(x);
        }
    }
    const int32_t conjugates = normal ? 1 : n_ / static_cast<int32_t>(normaliser_.size());
    if (static_cast<int64_t>(classes_.size()) + 1 > limits_.maxClasses) {
        stop_ = LatticeStop::TooManyClasses;
        return -1;
    }
    if (subgroups_ + conjugates > limits_.maxSubgroups) {
        stop_ = LatticeStop::TooManySubgroups;
        return -1;
    }
    const int32_t id = static_cast<int32_t>(classes_.size());
    ClassData c;
    c.order = order;
    c.conjugates = conjugates;
    c.key = key;
    c.gens = std::move(gens);
    c.members = std::move(members);
    classes_.push_back(std::move(c));
    const ClassData &cls = classes_.back();
    subgroups_ += conjugates;
    index_.Insert(keyOf(key), id, 1);
    queue_.push({order, id});
    if (normal) return id;

    // One conjugate per right coset N x of the normaliser.
    ++tEpoch_;
    int32_t done = 0;
    for (int32_t x = 1; x <= n_; ++x) {
        if (tStamp_[ix(x)] == tEpoch_) continue;
        for (int32_t v : normaliser_) tStamp_[ix(mul(v, x))] = tEpoch_;
        if (x == 1) continue;
        const uint16_t *inverseRow = G_.MulTab.Row(G_.ElemInv[ix(x)]);
        uint64_t k = 0;
        for (int32_t m : cls.members) k ^= rnd_[ix(mul(inverseRow[m], x))];
        index_.Insert(keyOf(k), id, x);
        if (++done % 64 == 0 && stopRequested()) break;
    }
    return id;
}

void LatticeEngine::process(int32_t id) {
    const ClassData &H = classes_[ix(id)];
    const int32_t hOrder = H.order;
    ++hEpoch_;
    for (int32_t h : H.members) hStamp_[ix(h)] = hEpoch_;

    // Generators of N_G(H) beyond those of H.
    std::vector<int32_t> normGens;
    if (H.conjugates == 1) {
        normGens = gensOfG_;
    } else {
        std::vector<int32_t> normaliser;
        for (int32_t x = 1; x <= n_; ++x) {
            bool inside = true;
            for (int32_t s : H.gens)
                if (hStamp_[ix(conjScan(s, x))] != hEpoch_) {
                    inside = false;
                    break;
                }
            if (inside) normaliser.push_back(x);
        }
        std::vector<int32_t> reached = H.members, gens = H.gens;
        uint64_t unused = 0;
        ++sEpoch_;
        for (int32_t h : reached) sStamp_[ix(h)] = sEpoch_;
        for (int32_t x : normaliser) {
            if (sStamp_[ix(x)] == sEpoch_) continue;
            normGens.push_back(x);
            extend(reached, gens, x, sStamp_, ++sEpoch_, scratch_, scratchReps_, unused, ix(n_));
            reached.swap(scratch_);
            gens.push_back(x);
        }
    }

    // Left cosets tH.
    std::vector<int32_t> cosetOf(ix(n_) + 1, -1), cosetRep;
    for (int32_t y = 1; y <= n_; ++y) {
        if (cosetOf[ix(y)] >= 0) continue;
        const int32_t c = static_cast<int32_t>(cosetRep.size());
        cosetRep.push_back(y);
        const uint16_t *row = G_.MulTab.Row(y);
        for (int32_t h : H.members) cosetOf[ix(row[h])] = c;
    }

    // Orbits of the cosets outside H under left multiplication by H,
    // conjugation by N_G(H) and inversion (the last two move within double
    // cosets, so the orbits are unions of those).
    std::vector<int32_t> compOf(cosetRep.size(), -1), pending;
    int32_t comps = 0;
    for (size_t c0 = 1; c0 < cosetRep.size(); ++c0) {
        if (compOf[c0] >= 0) continue;
        compOf[c0] = comps;
        pending.assign(1, static_cast<int32_t>(c0));
        auto reach = [&](int32_t y) {
            const int32_t c = cosetOf[ix(y)];
            if (compOf[ix(c)] >= 0) return;
            compOf[ix(c)] = comps;
            pending.push_back(c);
        };
        while (!pending.empty()) {
            const int32_t t = cosetRep[ix(pending.back())];
            pending.pop_back();
            for (int32_t s : H.gens) reach(mul(s, t));
            for (int32_t v : normGens) reach(conj(t, v));
            reach(G_.ElemInv[ix(t)]);
        }
        ++comps;
    }
    // The smallest element of prime-power order of each orbit.
    std::vector<int32_t> compRep(ix(comps), 0);
    for (int32_t y = 2; y <= n_; ++y) {
        if (!primePower_[ix(y)] || hStamp_[ix(y)] == hEpoch_) continue;
        int32_t &rep = compRep[ix(compOf[ix(cosetOf[ix(y)])])];
        if (rep == 0) rep = y;
    }

    std::vector<int32_t> compOrder(ix(comps), 0), compClass(ix(comps), -1);
    std::vector<size_t> cosetsFrom(ix(comps) + 1, 0);
    std::vector<int32_t> cosets;  // coset representatives of H in each <H, g>
    std::vector<int32_t> members;
    for (int32_t k = 0; k < comps; ++k) {
        cosetsFrom[ix(k)] = cosets.size();
        const int32_t g = compRep[ix(k)];
        if (g == 0) continue;
        if (stopRequested()) return;
        uint64_t key = H.key;
        const bool proper = extend(H.members, H.gens, g, kStamp_, ++kEpoch_, members, scratchReps_, key, ix(n_ / 2));
        std::vector<int32_t> gens = H.gens;
        gens.push_back(g);
        int32_t cls;
        if (!proper) {
            compOrder[ix(k)] = n_;
            cls = wholeGroupClass(gens);
        } else {
            compOrder[ix(k)] = static_cast<int32_t>(members.size());
            cosets.insert(cosets.end(), scratchReps_.begin(), scratchReps_.end());
            cls = findClass(keyOf(key), compOrder[ix(k)]);
            if (cls < 0) cls = addClass(members, std::move(gens), key);
        }
        if (cls < 0) return;
        compClass[ix(k)] = cls;
    }
    cosetsFrom[ix(comps)] = cosets.size();

    for (int32_t k = 0; k < comps; ++k) {
        if (compRep[ix(k)] == 0) continue;
        const int32_t order = compOrder[ix(k)];
        bool maximal = isPrime(order / hOrder);
        auto smaller = [&](int32_t k2) { return compRep[ix(k2)] != 0 && compOrder[ix(k2)] < order; };
        if (!maximal && order == n_) {
            maximal = true;
            for (int32_t k2 = 0; k2 < comps && maximal; ++k2) maximal = !smaller(k2);
        } else if (!maximal) {
            maximal = true;
            for (size_t i = cosetsFrom[ix(k)] + 1; i < cosetsFrom[ix(k) + 1] && maximal; ++i)
                maximal = !smaller(compOf[ix(cosetOf[ix(cosets[i])])]);
        }
        if (maximal) edges_.push_back({id, compClass[ix(k)]});
    }
}

SubgroupLattice LatticeEngine::Run() {
    uint64_t seed = 0x5A7C1E0D15EA5Eull;
    rnd_.resize(ix(n_) + 1);
    for (auto &r : rnd_) r = splitMix(seed);
    primePower_.resize(ix(n_) + 1);
    for (int32_t y = 1; y <= n_; ++y) primePower_[ix(y)] = isPrimePower(G_.ElemOrd[ix(y)]) ? 1 : 0;
    gensOfG_ = G_.GenRow;
    if (gensOfG_.empty())
        for (int32_t y = 2; y <= n_; ++y) gensOfG_.push_back(y);
    hStamp_.assign(ix(n_) + 1, 0);
    kStamp_.assign(ix(n_) + 1, 0);
    sStamp_.assign(ix(n_) + 1, 0);
    tStamp_.assign(ix(n_) + 1, 0);

    ClassData trivial;
    trivial.order = 1;
    trivial.key = rnd_[1];
    trivial.members = {1};
    classes_.push_back(std::move(trivial));
    subgroups_ = 1;
    if (n_ == 1) {
        wholeGroup_ = 0;
    } else {
        index_.Insert(keyOf(classes_[0].key), 0, 1);
        queue_.push({1, 0});
    }

    while (!queue_.empty() && !stopRequested()) {
        const auto [order, id] = queue_.top();
        knownUpTo_ = order;
        if (order == n_) break;
        queue_.pop();
        process(id);
        if (stop_ != LatticeStop::None) break;
        classes_[ix(id)].processed = true;
        ++processed_;
        tellProgress();
    }
    if (stop_ == LatticeStop::None) knownUpTo_ = n_;
    return result();
}

SubgroupLattice LatticeEngine::result() {
    SubgroupLattice out;
    out.complete = stop_ == LatticeStop::None;
    out.stop = stop_;
    out.knownUpToOrder = knownUpTo_;
    out.total = subgroups_;

    std::vector<int32_t> byRank(classes_.size());
    for (size_t i = 0; i < byRank.size(); ++i) byRank[i] = static_cast<int32_t>(i);
    std::sort(byRank.begin(), byRank.end(), [&](int32_t a, int32_t b) {
        const ClassData &x = classes_[ix(a)], &y = classes_[ix(b)];
        if (x.order != y.order) return x.order < y.order;
        if (x.conjugates != y.conjugates) return x.conjugates < y.conjugates;
        return a < b;
    });
    std::vector<int32_t> number(classes_.size());
    for (size_t i = 0; i < byRank.size(); ++i) number[ix(byRank[i])] = static_cast<int32_t>(i) + 1;

    for (const auto &[lower, upper] : edges_) out.edges.push_back({number[ix(lower)], number[ix(upper)]});
    std::sort(out.edges.begin(), out.edges.end());
    out.edges.erase(std::unique(out.edges.begin(), out.edges.end()), out.edges.end());

    out.classes.reserve(classes_.size());
    for (int32_t id : byRank) {
        ClassData &c = classes_[ix(id)];
        SubgroupClass s;
        s.order = c.order;
        s.conjugates = c.conjugates;
        s.normal = c.conjugates == 1;
        s.generators = std::move(c.gens);
        if (s.generators.empty()) s.generators = {1};  // the identity, so that it can be typed as UG
        s.members = std::move(c.members);
        std::sort(s.members.begin(), s.members.end());
        out.classes.push_back(std::move(s));
    }
    if (wholeGroup_ >= 0) {
        const int32_t top = number[ix(wholeGroup_)];
        for (const auto &[lower, upper] : out.edges)
            if (upper == top && lower != top) out.classes[ix(lower - 1)].maximal = true;
    }
    return out;
}

}  // namespace

int64_t SubgroupLattice::NormalCount() const {
    int64_t count = 0;
    for (const SubgroupClass &c : classes)
        if (c.normal) ++count;
    return count;
}

void LatticeEngine::tellProgress() const {
    if (!progress_.Listens()) return;
    const int64_t found = static_cast<int64_t>(classes_.size());
    const std::pair<int64_t, int64_t> ways[] = {{processed_, std::max<int64_t>(1, found)},
                                                {found, std::max<int64_t>(1, limits_.maxClasses)},
                                                {subgroups_, std::max<int64_t>(1, limits_.maxSubgroups)}};
    auto share = [](const std::pair<int64_t, int64_t> &w) {
        return static_cast<double>(w.first) / static_cast<double>(w.second);
    };
    const auto *farthest = &ways[0];
    for (const auto &w : ways)
        if (share(w) > share(*farthest)) farthest = &w;
    progress_.Tell(farthest->first, farthest->second);
}

SubgroupLattice ComputeSubgroupLattice(const BaseGroup &G, const LatticeLimits &limits, const Progress &progress) {
    LatticeEngine engine(G, limits, progress);
    return engine.Run();
}

}  // namespace zyk
