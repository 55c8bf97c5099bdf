#pragma once
// The 2 x 2 matrix groups over the small finite fields: PSL(2,q) and
// PGL(2,q) acting on the projective line, SL(2,q) and GL(2,q) on the
// non-zero vectors, and the proof that a subgroup H of G is one of them by
// an isomorphism checked product by product.
#include <optional>

#include "structure/naming.h"

namespace zyk {

// Tries every linear group of order |H| that no other family names.
std::optional<ProvedName> LinearName(const BaseGroup &G, const Subgroup &H, const std::vector<ConjugacyClass> &classes);

}  // namespace zyk
