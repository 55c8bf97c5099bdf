#pragma once
// A map G -> H given by the images of G's generators (G.GenRow, in order):
// whether it extends to a homomorphism, and then its kernel, image and the
// bijection of the first isomorphism theorem. Element numbers count from 1.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "group/workspace.h"

namespace zyk {

struct Homomorphism {
    bool wellDefined = false;
    // A relation of G that the images break, in German; empty when well defined.
    std::string failedRelation;
    // The rest only when well defined.
    std::vector<int32_t> map;     // slot x = phi(x), slot 0 unused
    std::vector<int32_t> kernel;  // G's numbers, ascending
    std::vector<int32_t> image;   // H's numbers, ascending
    bool injective = false;
    bool surjective = false;
    // The induced bijection G/ker -> im: each coset's smallest element r
    // with phi(r), in the order of r.
    std::vector<std::pair<int32_t, int32_t>> cosetImages;

    bool bijective() const { return injective && surjective; }
};

// images[i] is the image (an element number of H) of G.GenRow[i]; one
// image per generator, each valid in H.
Homomorphism CheckHomomorphism(const BaseGroup &G, const BaseGroup &H, const std::vector<int32_t> &images);

// The letter of generator i (from 1): a, b, c, ..., then g27, g28, ...
std::string GeneratorLetter(int32_t i);
// "a²ba⁻¹": a word as letter indices from 1 (negative for an inverse),
// runs written as powers.
std::string WordText(const std::vector<int32_t> &word);

}  // namespace zyk
