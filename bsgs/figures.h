#pragma once
// What is known of a large G from its base and strong generators: orbits,
// blocks, transitivity, point stabilisers, the derived series, a proved
// name, random elements. Points count from 1 in every result.
#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bsgs/perm.h"
#include "bsgs/stabchain.h"

namespace zyk::bsgs {

using PointSets = std::vector<std::vector<int32_t>>;

// "2^7 · 3^2 · 5 · 7"; "1" for 1.
std::string FactoredText(const mpz_class &n);

// Each orbit sorted, ordered by its least point, fixed points as singletons.
PointSets Orbits(int32_t degree, const std::vector<Perm> &generators);

// The finest block system in which a and b (from 1) share a block; every
// point set sorted, ordered by least point.
PointSets MinimalBlocks(int32_t degree, const std::vector<Perm> &generators, int32_t a, int32_t b);
// For a transitive group: a block system other than the points and the
// whole set, or nothing when the group is primitive.
std::optional<PointSets> NontrivialBlocks(int32_t degree, const std::vector<Perm> &generators);

// 0 when G is not transitive on 1..degree, else the largest k <= 5 (and <=
// degree) for which G is k-transitive.
std::optional<int32_t> Transitivity(const StabChain &chain, const StopCheck &stop = {});

struct PointStabiliser {
    mpz_class order;
    std::vector<ImageArray> generators;  // generate the stabiliser; none for the trivial group
};
// Nothing when stopped or when point is not one of 1..degree.
std::optional<PointStabiliser> StabiliserOfPoint(const StabChain &chain, int32_t point, const StopCheck &stop = {});

// The smallest normal subgroup of <by> that holds every element of of.
std::optional<StabChain> NormalClosure(int32_t degree, const std::vector<Perm> &of, const std::vector<Perm> &by,
                                       const StopCheck &stop = {});
// |G|, |G'|, |G''|, ... until the order stays.
std::optional<std::vector<mpz_class>> DerivedOrders(const StabChain &chain, const StopCheck &stop = {});

// "S(m)" or "A(m)" on the m moved points, where the order proves it.
std::optional<std::string> ProvedName(const StabChain &chain);

struct RandomElement {
    std::string cycles;
    int64_t order = 1;
    std::vector<int32_t> cycleType;  // lengths of the cycles longer than 1, largest first
};
std::vector<RandomElement> RandomSample(const StabChain &chain, int32_t count, uint32_t seed = 7);
// Element order -> how many of count random elements have it: an estimate.
std::map<int64_t, int32_t> EstimatedOrderDistribution(const StabChain &chain, int32_t count = 1000, uint32_t seed = 11);

// Everything the window "Große Gruppe G" shows, as plain values; the large
// orders as decimal text.
struct LargeFigures {
    int32_t degree = 0;
    std::vector<std::string> generators;  // cycle texts
    std::string order;
    std::string orderFactored;
    std::string indexInSymmetric;  // [S(degree) : G]
    std::vector<int32_t> base;
    std::vector<int32_t> orbitLengths;
    std::vector<std::string> stabiliserOrders;  // |G_(i)|, i = 1..|base|
    PointSets orbits;
    bool transitive = false;
    int32_t transitivity = 0;
    std::optional<bool> primitive;     // nothing when intransitive
    std::optional<PointSets> blocks;   // a non-trivial block system
    std::string pointStabiliserOrder;  // |G_1|
    std::vector<std::string> derivedOrders;
    bool soluble = false;
    bool perfect = false;
    std::optional<std::string> name;
    std::optional<std::string> nameSource;  // "bewiesen" or "Bibliothek"
    std::vector<RandomElement> randomElements;
    std::map<int64_t, int32_t> orderEstimate;  // over 1000 random elements
};

struct LargeWork {
    StopCheck stop;
    std::function<void(int percent)> progress;
};

struct LargeGroup {
    StabChain chain;
    LargeFigures figures;
};

// generators: image arrays with slots 1..degree. libraryName is the name a
// library group came with; it is shown only where no name is proved.
std::optional<LargeGroup> ComputeLargeGroup(int32_t degree, const std::vector<ImageArray> &generators,
                                            const std::optional<std::string> &libraryName = std::nullopt,
                                            const LargeWork &work = {});

}  // namespace zyk::bsgs
