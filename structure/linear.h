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

// The linear names of H beside `shown`, the name another family proved
// (A(5): PSL(2,4), PSL(2,5); S(5): PGL(2,5); A(6): PSL(2,9); PSL(2,7):
// PSL(3,2)), each proved by an isomorphism of its own.
std::vector<ProvedName> LinearOtherNames(const BaseGroup &G, const Subgroup &H,
                                         const std::vector<ConjugacyClass> &classes, const std::string &shown);

}  // namespace zyk
