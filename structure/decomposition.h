#pragma once
// Every group taken apart until each piece carries a family name: direct
// products, semidirect products N ⋊ K (N normal, K a complement) and
// extensions N . Q that do not split (N normal, no complement, Q = G/N
// named as a group of cosets). Each node states what it claims so that a
// window can show the proof and a test can check it.
#include <cstdint>
#include <string>
#include <vector>

#include "structure/naming.h"

namespace zyk {

struct Decomposition {
    std::string text;  // this node's name; empty when nothing was proved
    // A kind of ProvedName (see naming.h).
    std::string kind;
    // The element numbers of this subgroup of G, ascending; empty for the
    // factor group of an extension (quotient).
    std::vector<int32_t> members;
    std::vector<int32_t> generators;  // element numbers generating it
    bool quotient = false;
    // direct: the factors; semidirect: [N, K]; extension: [N, Q]. A family
    // node and a quotient have none.
    std::vector<Decomposition> parts;
    // A family node's witnesses (see naming.h) and their relations. For a
    // quotient they are the smallest elements of the witnessing cosets.
    std::vector<int32_t> witnesses;
    std::string relations;
    // An extension: every choice of K was tried and none is a complement.
    bool splitExcluded = false;
};

struct NamedGroup {
    GroupName name;
    Decomposition tree;  // its root proves name.names.front()
};

// `classes` may hand in the classes of H. A stopped search returns what it
// has proved, an empty tree at worst.
NamedGroup NameAndDecompose(const BaseGroup &G, const Subgroup &H, const std::vector<ConjugacyClass> *classes = nullptr,
                            const Progress &stop = {});

// The proof of a decomposition in German, a line per node from the root,
// nested nodes indented by two blanks each: the witnesses by element
// number and their relations, or the subgroups and why they form the
// product.
std::vector<std::string> ProofLines(const Decomposition &tree);

// The factor group H/N as a group of its own: element 1 is N, the others
// numbered in the order of their smallest element of H. `cosetOf` gets, for
// each element of H, its coset's number.
BaseGroup FactorGroup(const BaseGroup &G, const Subgroup &H, const Subgroup &N, std::vector<int32_t> &cosetOf);

// "C(n)" or "A(5)", "PSL(2,7)", ...: the simple group of that order in range
// (every simple group of at most 5050 elements is fixed by its order);
// empty when there is none.
std::string SimpleGroupName(int64_t order);

}  // namespace zyk
