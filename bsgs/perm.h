#pragma once
// Permutations of at most 99 points as this folder holds them: 0-based
// bytes, slot p the image of p. The program's image arrays (slot 0 unused,
// points from 1) are converted at the border of every public function.
#include <cstdint>
#include <string>
#include <vector>

namespace zyk::bsgs {

using Perm = std::vector<uint8_t>;
// The program's layout: slot 0 unused, slot p the image of point p.
using ImageArray = std::vector<int32_t>;

Perm IdentityPerm(int32_t degree);
bool IsIdentity(const Perm &p);
// a then b: the image of x is b[a[x]], the product order of the whole program.
Perm Multiply(const Perm &a, const Perm &b);
// a := a then b.
void MultiplyInto(Perm &a, const Perm &b);
Perm Inverse(const Perm &p);
bool IsEven(const Perm &p);
// Lengths of the cycles longer than 1, largest first.
std::vector<int32_t> CycleType(const Perm &p);
// The least common multiple of the cycle lengths; fits 64 bits for 99 points.
int64_t PermOrder(const Perm &p);

Perm FromImages(const ImageArray &images);
ImageArray ToImages(const Perm &p);
// "(1 2 3)(4 5)", the identity as "(1)".
std::string CycleString(const Perm &p);

}  // namespace zyk::bsgs
