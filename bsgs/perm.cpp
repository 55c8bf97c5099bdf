/*
 * Arithmetic on permutations held as 0-based bytes, where a product applies its left factor first.
 * Parity, cycle type and order share one cycle walk, which also reports fixed points as cycles of
 * length 1. Conversion to and from the 1-based arrays shifts slots and values by one.
 */
#include "bsgs/perm.h"

#include <algorithm>
#include <numeric>

namespace zyk::bsgs {

Perm IdentityPerm(int32_t degree) {
    Perm p(static_cast<size_t>(std::max(degree, 0)));
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i);
    return p;
}

bool IsIdentity(const Perm &p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (p[i] != i) return false;
    return true;
}

Perm Multiply(const Perm &a, const Perm &b) {
    Perm c(a.size());
    for (size_t i = 0; i < a.size(); ++i) c[i] = b[a[i]];
    return c;
}

// Each slot reads only its own old value and b, so no copy is needed; b must not be a itself, or
// entries already rewritten would be read again.
void MultiplyInto(Perm &a, const Perm &b) {
    for (uint8_t &x : a) x = b[x];
}

Perm Inverse(const Perm &p) {
    Perm q(p.size());
    for (size_t i = 0; i < p.size(); ++i) q[p[i]] = static_cast<uint8_t>(i);
    return q;
}

namespace {

template <typename Visit>
void eachCycle(const Perm &p, Visit visit) {
    std::vector<bool> seen(p.size(), false);
    for (size_t s = 0; s < p.size(); ++s) {
        if (seen[s]) continue;
        int32_t length = 0;
        for (size_t x = s; !seen[x]; x = p[x]) {
            seen[x] = true;
            ++length;
        }
        visit(s, length);
    }
}

}  // namespace

// A cycle of n points is n - 1 transpositions, so points minus cycles has the right parity: (1 2
// 3)(4 5) gives 5 - 2 = 3, odd.
bool IsEven(const Perm &p) {
    size_t cycles = 0;
    eachCycle(p, [&](size_t, int32_t) { ++cycles; });
    return (p.size() - cycles) % 2 == 0;
}

std::vector<int32_t> CycleType(const Perm &p) {
    std::vector<int32_t> type;
    eachCycle(p, [&](size_t, int32_t length) {
        if (length > 1) type.push_back(length);
    });
    std::sort(type.begin(), type.end(), std::greater<>());
    return type;
}

int64_t PermOrder(const Perm &p) {
    int64_t order = 1;
    eachCycle(p, [&](size_t, int32_t length) { order = std::lcm(order, static_cast<int64_t>(length)); });
    return order;
}

// Slot 0 is dropped: {0, 2, 3, 1} becomes {1, 2, 0}.
Perm FromImages(const ImageArray &images) {
    Perm p(images.empty() ? 0 : images.size() - 1);
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(images[i + 1] - 1);
    return p;
}

ImageArray ToImages(const Perm &p) {
    ImageArray images(p.size() + 1, 0);
    for (size_t i = 0; i < p.size(); ++i) images[i + 1] = p[i] + 1;
    return images;
}

std::string CycleString(const Perm &p) {
    std::string text;
    std::vector<bool> seen(p.size(), false);
    for (size_t s = 0; s < p.size(); ++s) {
        if (seen[s] || p[s] == s) continue;
        text += '(' + std::to_string(s + 1);
        seen[s] = true;
        for (size_t x = p[s]; x != s; x = p[x]) {
            text += ' ' + std::to_string(x + 1);
            seen[x] = true;
        }
        text += ')';
    }
    return text.empty() ? "(1)" : text;
}

}  // namespace zyk::bsgs
