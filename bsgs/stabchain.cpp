/*
 * Builds and queries a base with strong generators. Each level holds a base point, its orbit under
 * the strong generators kept for that level and deeper ones, and a tree whose edges name the
 * generator that reached each point. Building sifts the given generators and then random elements,
 * keeping residues other than the identity as strong generators, until the orbit product meets a
 * bound or the Schreier test finds nothing new. Membership, transversals and orders are then read
 * from the finished levels.
 */
#include "bsgs/stabchain.h"

#include <algorithm>
#include <cassert>

#include "bsgs/figures.h"

namespace zyk::bsgs {

namespace {

// Sifts in a row that must go through before the random phase hands over
// to the verification; the verification decides, this only saves work.
constexpr int kQuietSifts = 30;

mpz_class factorial(size_t n) {
    mpz_class f;
    mpz_fac_ui(f.get_mpz_t(), n);
    return f;
}

}  // namespace

StabChain::StabChain(int32_t degree) : degree_(degree) {}

std::optional<StabChain> StabChain::Build(int32_t degree, const std::vector<ImageArray> &generators,
                                          const std::vector<int32_t> &basePrefix,
                                          const std::optional<mpz_class> &knownOrder, const StopCheck &stop) {
    std::vector<Perm> perms;
    for (const ImageArray &g : generators) perms.push_back(FromImages(g));
    return Build(degree, perms, basePrefix, knownOrder, stop);
}

std::optional<StabChain> StabChain::Build(int32_t degree, const std::vector<Perm> &generators,
                                          const std::vector<int32_t> &basePrefix,
                                          const std::optional<mpz_class> &knownOrder, const StopCheck &stop) {
    StabChain chain(degree);
    chain.generators_ = generators;
    // A repeated base point is dropped: it is fixed from its first level on, so a second level for
    // it would add nothing.
    for (const int32_t b : basePrefix) {
        const auto point = static_cast<uint8_t>(b - 1);
        bool known = false;
        for (const Level &l : chain.levels_) known = known || l.base == point;
        if (!known) chain.addLevel(point);
    }
    if (!chain.complete(knownOrder, stop)) return std::nullopt;
    return chain;
}

// The cache needs one slot per level before anything is sifted, and a copied chain arrives without
// one. It serves only the build and is released at the end, also after a stop, which gives false.
bool StabChain::complete(const std::optional<mpz_class> &knownOrder, const StopCheck &stop) {
    cache_.assign(levels_.size(), {});
    bound_ = knownOrder ? *knownOrder : upperBound();
    const bool done = randomPhase(knownOrder, stop) && (provedComplete(knownOrder) || verify(knownOrder, stop));
    cache_.clear();
    cache_.shrink_to_fit();
    return done;
}

// Works on a copy, so this chain stays as it is even after a stop. The strong generators already
// found are kept and the new elements are sifted against them.
std::optional<StabChain> StabChain::Extended(const std::vector<Perm> &more, const StopCheck &stop) const {
    StabChain chain = *this;
    chain.generators_.insert(chain.generators_.end(), more.begin(), more.end());
    if (!chain.complete(std::nullopt, stop)) return std::nullopt;
    return chain;
}

// The present order goes along as the known one, so the rebuild ends once its orbit product
// reaches it, without a Schreier test.
std::optional<StabChain> StabChain::WithBasePrefix(const std::vector<int32_t> &prefix, const StopCheck &stop) const {
    return Build(degree_, generators_, prefix, Order(), stop);
}

size_t StabChain::addLevel(uint8_t base) {
    Level level;
    level.base = base;
    level.orbit = {base};
    level.edge.assign(static_cast<size_t>(degree_), kNotInOrbit);
    level.edge[base] = kRoot;
    levels_.push_back(std::move(level));
    cache_.emplace_back();
    return levels_.size() - 1;
}

// r must not be the identity and must fix the base points before level. If it fixes all of them, a
// new level opens at the first point it moves. It belongs to the groups of levels 0 to level, so
// each of those orbits may grow, while deeper ones cannot.
void StabChain::addStrong(Perm r, size_t level) {
    if (level == levels_.size()) {
        size_t moved = 0;
        while (r[moved] == moved) ++moved;
        addLevel(static_cast<uint8_t>(moved));
    }
    strongInverse_.push_back(Inverse(r));
    strong_.push_back(std::move(r));
    strongLevel_.push_back(level);
    for (size_t l = 0; l <= level; ++l) extendOrbit(l, strong_.size() - 1);
}

// The tree stays valid as generators are only ever added: old points keep
// their edges, and a new point's parent always stands before it in the orbit.
void StabChain::extendOrbit(size_t level, size_t newGenerator) {
    Level &L = levels_[level];
    const size_t old = L.orbit.size();
    auto reach = [&L](uint8_t y, size_t k) {
        if (L.edge[y] != kNotInOrbit) return;
        L.edge[y] = static_cast<int16_t>(k);
        L.orbit.push_back(y);
    };
    // The old points are already closed under the older generators, so only the new one can lead
    // out of them. Points found on the way have met no generator yet and are tried with each one
    // of this level.
    for (size_t i = 0; i < old; ++i) reach(strong_[newGenerator][L.orbit[i]], newGenerator);
    for (size_t i = old; i < L.orbit.size(); ++i)
        for (size_t k = 0; k < strong_.size(); ++k)
            if (strongLevel_[k] >= level) reach(strong_[k][L.orbit[i]], k);
    // Cached transversals cover only the orbit as it was; with no new point the edges are
    // unchanged and the cache still holds.
    if (L.orbit.size() != old) cache_[level].clear();
}

std::vector<int32_t> StabChain::Base() const {
    std::vector<int32_t> base;
    for (const Level &l : levels_) base.push_back(l.base + 1);
    return base;
}

std::vector<int32_t> StabChain::OrbitLengths() const {
    std::vector<int32_t> lengths;
    for (const Level &l : levels_) lengths.push_back(static_cast<int32_t>(l.orbit.size()));
    return lengths;
}

// Multiplies from the last level up, storing before multiplying: orbit lengths 4, 3, 2 give 6, 2,
// 1, the orders left once one, two and three base points are fixed.
std::vector<mpz_class> StabChain::StabiliserOrders() const {
    std::vector<mpz_class> orders(levels_.size());
    mpz_class below = 1;
    for (size_t i = levels_.size(); i-- > 0;) {
        orders[i] = below;
        below *= static_cast<unsigned long>(levels_[i].orbit.size());
    }
    return orders;
}

mpz_class StabChain::Order() const {
    mpz_class order = 1;
    for (const Level &l : levels_) order *= static_cast<unsigned long>(l.orbit.size());
    return order;
}

std::vector<Perm> StabChain::LevelGenerators(size_t level) const {
    std::vector<Perm> gens;
    for (size_t k = 0; k < strong_.size(); ++k)
        if (strongLevel_[k] >= level) gens.push_back(strong_[k]);
    return gens;
}

// The result takes the base point to point, which must lie in the level's orbit, since the walk
// ends only at the root.
Perm StabChain::Transversal(size_t level, uint8_t point) const {
    // Walking up from the point meets the edges last first: that is u^-1.
    Perm inverse = IdentityPerm(degree_);
    const Level &L = levels_[level];
    for (uint8_t x = point; L.edge[x] != kRoot;) {
        const auto k = static_cast<size_t>(L.edge[x]);
        MultiplyInto(inverse, strongInverse_[k]);
        x = strongInverse_[k][x];
    }
    return Inverse(inverse);
}

// Each tree step multiplies g by an inverse generator and brings the base image one edge nearer
// the root, so g fixes one more base point after each level. The result is the level whose orbit
// misses the image, or the number of levels if all were passed; g keeps the residue, which must
// also be the identity for a member.
size_t StabChain::Sift(Perm &g, size_t from) const {
    for (size_t l = from; l < levels_.size(); ++l) {
        const Level &L = levels_[l];
        uint8_t x = g[L.base];
        if (L.edge[x] == kNotInOrbit) return l;
        while (L.edge[x] != kRoot) {
            const auto k = static_cast<size_t>(L.edge[x]);
            MultiplyInto(g, strongInverse_[k]);
            x = strongInverse_[k][x];
        }
    }
    return levels_.size();
}

bool StabChain::Contains(const Perm &g) const {
    if (g.size() != static_cast<size_t>(degree_)) return false;
    Perm h = g;
    return Sift(h) == levels_.size() && IsIdentity(h);
}

// The images are checked to be a true permutation first, because the conversion narrows them to
// bytes and would hide a value out of range.
bool StabChain::Contains(const ImageArray &images) const {
    if (images.size() != static_cast<size_t>(degree_) + 1) return false;
    std::vector<bool> hit(images.size(), false);
    for (size_t i = 1; i < images.size(); ++i) {
        if (images[i] < 1 || images[i] > degree_ || hit[static_cast<size_t>(images[i])]) return false;
        hit[static_cast<size_t>(images[i])] = true;
    }
    return Contains(FromImages(images));
}

// Parents stand before children in the orbit, so a parent's inverse is ready when needed. Points
// outside the orbit keep an empty Perm.
const std::vector<Perm> &StabChain::inverseTransversals(size_t level) {
    std::vector<Perm> &inv = cache_[level];
    if (!inv.empty()) return inv;
    const Level &L = levels_[level];
    inv.assign(static_cast<size_t>(degree_), Perm{});
    inv[L.base] = IdentityPerm(degree_);
    // u(child) = u(parent) s, so u(child)^-1 = s^-1 u(parent)^-1.
    for (size_t i = 1; i < L.orbit.size(); ++i) {
        const uint8_t x = L.orbit[i];
        const auto k = static_cast<size_t>(L.edge[x]);
        inv[x] = Multiply(strongInverse_[k], inv[strongInverse_[k][x]]);
    }
    return inv;
}

// The same division as Sift, but with one product per level instead of one per tree edge.
size_t StabChain::siftCached(Perm &g, size_t from) {
    for (size_t l = from; l < levels_.size(); ++l) {
        const uint8_t x = g[levels_[l].base];
        if (levels_[l].edge[x] == kNotInOrbit) return l;
        if (levels_[l].edge[x] != kRoot) MultiplyInto(g, inverseTransversals(l)[x]);
    }
    return levels_.size();
}

// G lies in the product over its orbits O of Sym(O), or of S(b) ≀ S(|O|/b)
// where O has blocks of b points; with even generators, in the even part.
mpz_class StabChain::upperBound() const {
    mpz_class bound = 1;
    bool moves = false;
    for (const std::vector<int32_t> &orbit : Orbits(degree_, generators_)) {
        const size_t n = orbit.size();
        moves = moves || n > 1;
        mpz_class best = factorial(n);
        // Joining the first point with each other point in turn finds the smallest blocks that
        // hold both. A block as large as the orbit gives no better bound.
        for (size_t k = 1; k < n; ++k) {
            size_t block = 0;
            for (const std::vector<int32_t> &b : MinimalBlocks(degree_, generators_, orbit[0], orbit[k]))
                if (b.front() == orbit[0]) block = b.size();
            if (block == n) continue;
            // For 6 points in blocks of 2 this is 3! · 2!^3 = 48, against 6! = 720.
            mpz_class wreath = factorial(n / block);
            for (size_t i = 0; i < n / block; ++i) wreath *= factorial(block);
            best = std::min(best, wreath);
        }
        bound *= best;
    }
    const bool even = std::all_of(generators_.begin(), generators_.end(), [](const Perm &g) { return IsEven(g); });
    // Once an orbit has two points, the product holds a transposition, inside an orbit or a block,
    // so its even part is exactly half.
    if (even && moves) bound /= 2;
    return bound;
}

// The product of the orbit lengths never exceeds |G|; where it reaches
// an order G cannot pass, the chain is complete.
bool StabChain::provedComplete(const std::optional<mpz_class> &) const { return Order() == bound_; }

bool StabChain::randomPhase(const std::optional<mpz_class> &knownOrder, const StopCheck &stop) {
    for (const Perm &g : generators_) {
        Perm h = g;
        const size_t l = siftCached(h, 0);
        if (l < levels_.size() || !IsIdentity(h)) addStrong(std::move(h), l);
    }
    if (provedComplete(knownOrder)) return true;
    RandomElements random(generators_, degree_);
    // Without a known order, a run of quiet sifts ends the loop and leaves the proof to verify.
    // With one, only reaching the order or a stop ends it, so the number given must be the true
    // order.
    for (int quiet = 0; quiet < kQuietSifts || knownOrder;) {
        if (stop && stop()) return false;
        Perm h = random.Next();
        const size_t l = siftCached(h, 0);
        if (l == levels_.size() && IsIdentity(h)) {
            ++quiet;
            continue;
        }
        addStrong(std::move(h), l);
        quiet = 0;
        if (provedComplete(knownOrder)) return true;
    }
    return true;
}

// Sims' test from the last level up: every Schreier generator of level i
// must sift through the levels below it; one that does not becomes a strong
// generator, and the levels it changed are tested again.
bool StabChain::verify(const std::optional<mpz_class> &knownOrder, const StopCheck &stop) {
    size_t i = levels_.size();
    int64_t work = 0;
    while (i-- > 0) {
        bool restarted = false;
        // Own copies, so the test does not depend on levels_ and cache_, which addStrong changes.
        const std::vector<Perm> inv = inverseTransversals(i);
        const Level L = levels_[i];
        for (size_t k = 0; k < strong_.size() && !restarted; ++k) {
            if (strongLevel_[k] < i) continue;
            for (const uint8_t beta : L.orbit) {
                const uint8_t gamma = strong_[k][beta];
                // A tree edge gives the identity.
                if (L.edge[gamma] == static_cast<int16_t>(k) && strongInverse_[k][gamma] == beta) continue;
                if ((++work & 1023) == 0 && stop && stop()) return false;
                // h is u(beta) s u(gamma)^-1, which takes the base point to beta, to gamma and
                // back. It fixes the base point of level i, so sifting starts one level below.
                Perm h = Inverse(inv[beta]);
                MultiplyInto(h, strong_[k]);
                MultiplyInto(h, inv[gamma]);
                const size_t l = siftCached(h, i + 1);
                if (l == levels_.size() && IsIdentity(h)) continue;
                addStrong(std::move(h), l);
                if (provedComplete(knownOrder)) return true;
                // The loop head subtracts one, so level l comes next. If level 1 fails with a
                // residue at level 3, levels 3, 2, 1 and 0 are tested again, while those below 3
                // are unchanged.
                i = l + 1;
                restarted = true;
                break;
            }
        }
    }
    return true;
}

// The slots start as the generators repeated to at least ten, or as identities when there are
// none. Sixty results are thrown away so that early ones are not just short products of
// generators.
RandomElements::RandomElements(const std::vector<Perm> &generators, int32_t degree, uint32_t seed)
    : accumulator_(IdentityPerm(degree)), rng_(seed) {
    std::vector<Perm> gens = generators;
    if (gens.empty()) gens.push_back(IdentityPerm(degree));
    for (size_t i = 0; i < std::max<size_t>(10, gens.size()); ++i) slots_.push_back(gens[i % gens.size()]);
    for (int i = 0; i < 60; ++i) Next();
}

const Perm &RandomElements::Next() {
    std::uniform_int_distribution<size_t> pick(0, slots_.size() - 1);
    const size_t i = pick(rng_);
    // Two different slots are needed: multiplying one by another can be undone, so the slots still
    // generate the same group, whereas squaring a slot could lose part of it.
    size_t j = pick(rng_);
    while (j == i) j = pick(rng_);
    if (rng_() & 1U)
        slots_[i] = Multiply(slots_[i], slots_[j]);
    else
        slots_[i] = Multiply(slots_[j], slots_[i]);
    // The reference returned is to the accumulator, which the next call overwrites.
    MultiplyInto(accumulator_, slots_[i]);
    return accumulator_;
}

}  // namespace zyk::bsgs
